/*
 * Connects the marathon to its user interface. Register gives the resource system a build function
 * for each marathon panel, keyed by that panel's resource path, and puts ShowPrize into the
 * marathon's static callback slot.
 */
#include "scripts/ui/marathon/MarathonScreens.h"

#include "engine/res/Resources.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/marathon/MarathonEndPanel.h"
#include "scripts/ui/marathon/MarathonHtpPanel.h"
#include "scripts/ui/marathon/MarathonPanel.h"
#include "scripts/ui/marathon/MarathonPopupPanel.h"
#include "scripts/ui/marathon/MarathonStartPanel.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"

namespace Game {

namespace {

// Fits the callback's two arguments to the goods panel, whose third argument is fixed at true
// here; onClosed is passed on, not called.
void ShowPrize(const Marathon::Items& items, const Engine::Action& onClosed) {
    GoodsReceivingPanel::Show(items, onClosed, true);
}

}  // namespace

void MarathonScreens::Register() {
    using Engine::Resources;
    Resources::RegisterBuilder(UI::MarathonStartPanel.resourcePath,
                               Resources::Builder(&MarathonStartPanel::Build));
    Resources::RegisterBuilder(UI::MarathonHtpPanel.resourcePath,
                               Resources::Builder(&MarathonHtpPanel::Build));
    Resources::RegisterBuilder(UI::MarathonEndPanel.resourcePath,
                               Resources::Builder(&MarathonEndPanel::Build));
    Resources::RegisterBuilder(UI::MarathonPanel.resourcePath, Resources::Builder(&MarathonPanel::Build));
    Resources::RegisterBuilder(UI::MarathonPopupPanel.resourcePath,
                               Resources::Builder(&MarathonPopupPanel::Build));
    // Assignment replaces an earlier handler, so a repeated Register still leaves one.
    Marathon::showReceived = Marathon::ShowReceived(&ShowPrize);
}

}  // namespace Game
