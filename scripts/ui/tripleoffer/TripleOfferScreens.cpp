/*
 * Registers BuildPanel under the popup's resource path, so that loading this path builds the panel
 * in code.
 */
#include "scripts/ui/tripleoffer/TripleOfferScreens.h"

#include "engine/res/Resources.h"
#include "scripts/ui/UI.h"

namespace Game {

void TripleOfferScreens::Register() {
    Engine::Resources::RegisterBuilder(UI::TripleOfferPanel.resourcePath,
                                       Engine::Resources::Builder(&TripleOfferScreens::BuildPanel));
}

}  // namespace Game
