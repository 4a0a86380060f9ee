#include "scripts/debug/AbTestsCheats.h"

#include "engine/base/OrderedMap.h"
#include "engine/base/TimeSpan.h"
#include "libs/ab/AB.h"
#include "libs/admin/Admin.h"
#include "libs/core/DelayedCall.h"
#include "scripts/core/Application.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/scheme/ActiveAbTestsData.h"

namespace Game {

using VardixGames::Admin::Admin;

using VardixGames::AB::AB;

std::string AbTestsCheats::FirebaseRoom() {
    return Scheme::ActiveAbTestsData::GetFirebaseRoom();
}

std::string AbTestsCheats::Room() {
    return std::to_string(Profile::tests->GetRoom());
}

bool AbTestsCheats::SetRoom(std::string_view text) {
    const std::optional<std::int32_t> room = CheatForms::ParseInt(text);
    if (!room)
        return false;
    Profile::tests->SetRoom(*room);
    return true;
}

bool AbTestsCheats::SetGroup(const std::string& testId, std::string_view text) {
    const std::optional<std::int32_t> group = CheatForms::ParseInt(text);
    if (!group)
        return false;
    Profile::tests->UpdateGroup(testId, *group);
    if (VardixGames::AB::ABTest* test = AB::GetTest(testId)) {
        test->abGroup = *group;
        test->Activate();
    }
    return true;
}

void AbTestsCheats::Stop(const std::string& testId) {
    if (VardixGames::AB::ABTest* test = AB::GetTest(testId)) {
        test->isActive = false;
        test->isCompleted = true;
        test->Stop();
    }
    Profile::tests->SetTestStates(AB::GetActiveTests(), AB::GetCompletedTests());
    // The quit must not lose the states the next start reads.
    Profile::tests->SaveLocal();
    VardixGames::Core::DelayedCall::Once(Engine::Action(&Application::Quit),
                                         Engine::TimeSpan::FromSeconds(1));
}

void AbTestsCheats::Init() {
    Admin::AddFactory(Engine::Action(&AbTestsCheats::AddCheats));
}

void AbTestsCheats::AddCheats() {
    Admin::AddInput(Category, "Комната Firebase", &FirebaseRoom);
    Admin::AddInput(Category, "Текущая комната (-1: Используется Firebase)", &Room, &SetRoom);
    // The tests and groups of the moment the console opens.
    const Engine::OrderedMap<std::string, std::int32_t> active =
        Profile::tests->data->activeTests.value_or(Engine::OrderedMap<std::string, std::int32_t>{});
    for (const auto& [id, group] : active) {
        const std::string shown = std::to_string(group);
        Admin::AddInput(
            Category, "Group \"" + id + "\"", [shown] { return shown; },
            [id](const std::string& text) { return SetGroup(id, text); });
    }
    for (const auto& [id, group] : active)
        Admin::AddAction(Category, "Stop \"" + id + "\"", [id] { Stop(id); });
    CheatForms::AddProfileData(Category, Profile::tests);
    CheatForms::AddCleanAllData(Category, Profile::tests);
}

}  // namespace Game
