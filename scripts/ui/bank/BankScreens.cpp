/*
 * Links the resource paths of the bank, the two offer popups and the ads offer to functions that
 * build those panels in code. Both offer paths lead to OfferPanel and differ only in the builder,
 * which picks the title.
 */
#include "scripts/ui/bank/BankScreens.h"

#include "engine/res/Resources.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/bank/AdsOfferPanel.h"
#include "scripts/ui/bank/BankPanel.h"
#include "scripts/ui/bank/OfferPanel.h"

namespace Game::Bank {

// Has to run before one of these paths is first requested.
void BankScreens::Register() {
    Engine::Resources::RegisterBuilder(UI::BankPanel.resourcePath,
                                       Engine::Resources::Builder(&BankPanel::Build));
    Engine::Resources::RegisterBuilder(UI::OfferPanel.resourcePath,
                                       Engine::Resources::Builder(&OfferPanel::BuildStarter));
    Engine::Resources::RegisterBuilder(UI::OfferProPanel.resourcePath,
                                       Engine::Resources::Builder(&OfferPanel::BuildPro));
    Engine::Resources::RegisterBuilder(UI::AdsOfferPanel.resourcePath,
                                       Engine::Resources::Builder(&AdsOfferPanel::Build));
}

}  // namespace Game::Bank
