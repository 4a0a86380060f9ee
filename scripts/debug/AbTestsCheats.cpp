#include "scripts/debug/AbTestsCheats.h"

#include "engine/base/TimeSpan.h"
#include "libs/ab/AB.h"
#include "libs/core/DelayedCall.h"
#include "scripts/core/Application.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileTests.h"
#include "scripts/scheme/ActiveAbTestsData.h"

namespace Game {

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
    VardixGames::Core::DelayedCall::Once(Engine::Action(&Application::Quit), Engine::TimeSpan::FromSeconds(1));
}

}  // namespace Game
