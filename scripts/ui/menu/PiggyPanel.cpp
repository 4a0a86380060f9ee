#include "scripts/ui/menu/PiggyPanel.h"

#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/ui/UI.h"

namespace Game {

void PiggyPanel::Show() {
    Profile::piggyBank->Show();
    UI::PiggyBankPanel.Show();
}

}  // namespace Game
