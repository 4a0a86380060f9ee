#include "scripts/profile/ProfileTests.h"

namespace Game {

void ProfileTests::SetTestStates(const std::vector<const VardixGames::AB::ABTest*>& activeTests,
                                 const std::vector<const VardixGames::AB::ABTest*>& completedTests) {
    Scheme::ProfileTestsData& d = *data;
    d.activeTests.emplace();
    for (const VardixGames::AB::ABTest* test : activeTests) {
        d.activeTests->set(test->GetId(), test->abGroup);
    }
    d.completedTests.emplace();
    for (const VardixGames::AB::ABTest* test : completedTests) {
        d.completedTests->push_back(test->GetId());
    }
    Engine::OrderedMap<std::string, Scheme::TestData> kept;
    if (d.testsData) {
        for (const auto& [id, testData] : *d.testsData) {
            if (d.activeTests->contains(id)) {
                kept.set(id, testData);
            }
        }
    }
    d.testsData = std::move(kept);
    SetDirty();
}

void ProfileTests::UpdateGroup(const std::string& activeTestName, std::int32_t value) {
    std::int32_t* group = data->activeTests ? data->activeTests->find(activeTestName) : nullptr;
    if (!group) {
        return;
    }
    *group = value;
    SetDirty();
}

void ProfileTests::SetRoom(std::int32_t room) {
    data->room = room;
    SetDirty();
}

Scheme::TestData& ProfileTests::GetTestData(const std::string& testName) {
    if (!data->testsData) {
        data->testsData.emplace();
    }
    return (*data->testsData)[testName];
}

}  // namespace Game
