#include "scripts/debug/ItemsCheats.h"

#include "libs/admin/Admin.h"
#include "scripts/debug/CheatForms.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"

namespace Game {

using VardixGames::Admin::Admin;

const std::vector<std::string>& ItemsCheats::Items() {
    static const std::vector<std::string>& items =
        *new std::vector<std::string>{ProfileItems::Coins,
                                      ProfileItems::Lives,
                                      ProfileItems::BoosterWildCard,
                                      ProfileItems::BoosterHammer,
                                      ProfileItems::BoosterWordFinder,
                                      ProfileItems::BoosterRandomizer,
                                      ProfileItems::GoldSpin};
    return items;
}

std::string ItemsCheats::Count(const std::string& item) {
    return std::to_string(Profile::items->GetCount(item));
}

bool ItemsCheats::SetCount(const std::string& item, std::string_view text) {
    const std::optional<std::int32_t> count = CheatForms::ParseInt(text);
    if (!count)
        return false;
    Profile::items->SetCountByCheat(item, *count);
    return true;
}

void ItemsCheats::Init() {
    Admin::AddFactory(Engine::Action(&ItemsCheats::AddCheats));
}

void ItemsCheats::AddCheats() {
    for (const std::string& item : Items()) {
        Admin::AddInput(
            Category, item, [item] { return Count(item); },
            [item](const std::string& text) { return SetCount(item, text); });
    }
}

}  // namespace Game
