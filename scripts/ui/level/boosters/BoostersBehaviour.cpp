/*
 * Starts the holder with the hammer's overlay and its dimming switched off and the overlay canvas
 * in the front layer, skipping parts not set.
 */
#include "scripts/ui/level/boosters/BoostersBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scripts/ui/level/boosters/HammerBoosterOverlay.h"

namespace Game {

void BoostersBehaviour::Start() {
    if (overlayBackground)
        overlayBackground->SetActive(false);
    if (overlayCanvas)
        overlayCanvas->SetSortingLayerName(OverlaySortingLayer);
    if (hammerOverlay)
        hammerOverlay->Object().SetActive(false);
}

}  // namespace Game
