#include "libs/ab/AB.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace VardixGames::AB {

namespace {

using Tests = std::vector<std::unique_ptr<ABTest>>;

Tests& Embedded() {
    // Lives for the process (never destroyed at exit); FreshGame resets it.
    static Tests& tests = *new Tests;
    return tests;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <typename Pick>
std::vector<const ABTest*> Select(Pick pick) {
    std::vector<const ABTest*> selected;
    for (const auto& test : Embedded()) {
        if (pick(*test))
            selected.push_back(test.get());
    }
    return selected;
}

}  // namespace

void AB::EmbedTest(std::unique_ptr<ABTest> test) {
    if (GetTest(test->GetId())) {
        Engine::Log::Message("[AB] Test " + test->GetId() + " is embedded already");
        return;
    }
    Embedded().push_back(std::move(test));
}

void AB::Init(const Engine::OrderedMap<std::string, std::int32_t>& activeIds,
              const std::vector<std::string>& completedIds, const std::vector<std::string>* forceStopped,
              Core::IRNG* rng) {
    for (const auto& [id, group] : activeIds) {
        ABTest* test = GetTest(id);
        if (!test)
            continue;
        test->isActive = true;
        test->abGroup = group;
        if (test->StopRequirements() || (forceStopped && Contains(*forceStopped, id))) {
            test->isActive = false;
            test->isCompleted = true;
            test->Stop();
        }
    }
    for (const auto& test : Embedded()) {
        if (test->isActive || test->isCompleted)
            continue;
        if (Contains(completedIds, test->GetId())) {
            test->isCompleted = true;
        } else if (test->StartRequirements()) {
            test->isActive = true;
            test->abGroup = test->GetGroups().GetRandomElement(rng);
            test->Start();
        }
    }
    for (const auto& test : Embedded()) {
        if (test->isActive)
            test->Activate();
    }
}

ABTest* AB::GetTest(const std::string& id) {
    for (const auto& test : Embedded()) {
        if (test->GetId() == id)
            return test.get();
    }
    return nullptr;
}

const std::vector<std::unique_ptr<ABTest>>& AB::EmbeddedTests() {
    return Embedded();
}

std::vector<const ABTest*> AB::GetActiveTests() {
    return Select([](const ABTest& test) { return test.isActive; });
}

std::vector<const ABTest*> AB::GetCompletedTests() {
    return Select([](const ABTest& test) { return test.isCompleted; });
}

void AB::Reset() {
    Embedded().clear();
}

}  // namespace VardixGames::AB
