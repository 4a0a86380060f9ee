/*
 * Puts buttons in the admin console that add stars to the gift or start it over; Init registers
 * AddCheats as the factory that creates them.
 */
#include "scripts/debug/StarsGiftCheats.h"

#include <string>

#include "libs/admin/Admin.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"

namespace Game {

using Feature::StarsGift::StarsGiftManager;
using VardixGames::Admin::Admin;

void StarsGiftCheats::Init() {
    Admin::AddFactory(Engine::Action(&StarsGiftCheats::AddCheats));
}

void StarsGiftCheats::AddCheats() {
    for (std::int32_t stars : {1, 5, 25}) {
        // `stars` is captured by value because the loop is over by the time the button runs.
        Admin::AddAction(Category, "Add " + std::to_string(stars),
                         [stars] { StarsGiftManager::Instance().IncreaseStars(stars); });
    }
    Admin::AddAction(Category, "Reset progress", [] { StarsGiftManager::Instance().ResetProgress(); });
}

}  // namespace Game
