#include "scripts/debug/EventsCheats.h"

#include <regex>

#include "libs/admin/Admin.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileStats.h"

namespace Game {

using VardixGames::Admin::Admin;

std::optional<Scheme::CalendarSpan> EventsCheats::ParseSpan(std::string_view text) {
    std::string compact;
    for (char c : text) {
        if (c != ' ')
            compact += c;
    }
    static const std::regex form("-?([0-9]+[dhms])+");
    if (!std::regex_match(compact, form))
        return std::nullopt;
    Scheme::CalendarSpan span = Scheme::CalendarSpan::FromString(compact);
    // Terms are never negative, so a zero total from non-zero digits is the refused overflow.
    const bool anyDigit = compact.find_first_of("123456789") != std::string::npos;
    if (anyDigit && span.value == Engine::TimeSpan::Zero)
        return std::nullopt;
    return span;
}

std::string EventsCheats::TimeOffset() {
    return Profile::events->data->clockSpan.ToString();
}

bool EventsCheats::SetTimeOffset(std::string_view text) {
    const std::optional<Scheme::CalendarSpan> span = ParseSpan(text);
    if (!span)
        return false;
    Profile::events->data->clockSpan = *span;
    Profile::events->SetDirty();
    return true;
}

std::string EventsCheats::CurrentTime() {
    return ProfileEvents::GameClock().ToString();
}

std::string EventsCheats::TimeFromInstall() {
    return Scheme::CalendarSpan::GetString(ProfileEvents::GameClock() - Profile::stats->data->installTime);
}

void EventsCheats::Init() {
    Admin::AddFactory(Engine::Action(&EventsCheats::AddCheats));
}

void EventsCheats::AddCheats() {
    Admin::AddInput(Category, "Time offset:", &TimeOffset, &SetTimeOffset);
    Admin::ShowValue(Category, "Current time:", &CurrentTime);
    Admin::ShowValue(Category, "Time from install:", &TimeFromInstall);
    CheatForms::AddProfileData(Category, Profile::events);
    CheatForms::AddCleanAllData(Category, Profile::events);
}

}  // namespace Game
