#include "scripts/ui/bank/BankScreens.h"

#include "engine/res/Resources.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/bank/BankPanel.h"

namespace Game::Bank {

void BankScreens::Register() {
    Engine::Resources::RegisterBuilder(UI::BankPanel.resourcePath,
                                       Engine::Resources::Builder(&BankPanel::Build));
}

}  // namespace Game::Bank
