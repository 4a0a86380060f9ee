#include "scripts/ab/AB.h"

#include "scripts/ab/AbTest.h"

namespace Game {

namespace {

using Tests = std::vector<std::unique_ptr<VardixGames::AB::ABTest>>;

Tests& Embedded() {
    // Lives for the process (never destroyed at exit); FreshGame resets it.
    static Tests& tests = *new Tests;
    return tests;
}

Tests& Active() {
    // Lives for the process (never destroyed at exit); FreshGame resets it.
    static Tests& tests = *new Tests;
    return tests;
}

Tests& Completed() {
    // Lives for the process (never destroyed at exit); FreshGame resets it.
    static Tests& tests = *new Tests;
    return tests;
}

std::vector<const VardixGames::AB::ABTest*> View(const Tests& tests) {
    std::vector<const VardixGames::AB::ABTest*> view;
    for (const auto& test : tests)
        view.push_back(test.get());
    return view;
}

}  // namespace

void AB::EmbedTest(std::unique_ptr<VardixGames::AB::ABTest> test) {
    Embedded().push_back(std::move(test));
}

void AB::Init(const Engine::OrderedMap<std::string, std::int32_t>& activeTests,
              const std::vector<std::string>& completedTests,
              const std::vector<std::string>& /*forceStopped*/) {
    Active().clear();
    Completed().clear();
    for (const auto& [id, group] : activeTests)
        Active().push_back(std::make_unique<AbTest>(id, group));
    for (const std::string& id : completedTests)
        Completed().push_back(std::make_unique<AbTest>(id));
}

const std::vector<std::unique_ptr<VardixGames::AB::ABTest>>& AB::EmbeddedTests() {
    return Embedded();
}

std::vector<const VardixGames::AB::ABTest*> AB::GetActiveTests() {
    return View(Active());
}

std::vector<const VardixGames::AB::ABTest*> AB::GetCompletedTests() {
    return View(Completed());
}

void AB::Reset() {
    Embedded().clear();
    Active().clear();
    Completed().clear();
}

}  // namespace Game
