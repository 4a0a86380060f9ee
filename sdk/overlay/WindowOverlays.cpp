#include "sdk/overlay/WindowOverlays.h"

#include <memory>

#include "sdk/overlay/AdPlaceholders.h"
#include "sdk/overlay/PurchaseSheetPanel.h"
#include "sdk/store/SimulatedStore.h"

namespace Sdk {

namespace {

struct Installed {
    std::unique_ptr<AdPlaceholders> ads;
    std::unique_ptr<PurchaseSheetPanel> sheet;
};

Installed& State() {
    static Installed* installed = new Installed;  // outlives every static user
    return *installed;
}

}  // namespace

void WindowOverlays::Install() {
    if (IsInstalled())
        return;
    State().ads = std::make_unique<AdPlaceholders>(SimulatedAdNetwork::Shared());
    State().sheet = std::make_unique<PurchaseSheetPanel>();
    SimulatedAdNetwork::Shared().SetOverlay(State().ads.get());
    SimulatedStore::Shared().SetSheet(State().sheet.get());
}

void WindowOverlays::Uninstall() {
    if (!IsInstalled())
        return;
    SimulatedAdNetwork::Shared().SetOverlay(nullptr);
    SimulatedStore::Shared().SetSheet(nullptr);
    State() = {};
}

bool WindowOverlays::IsInstalled() {
    return State().ads != nullptr;
}

}  // namespace Sdk
