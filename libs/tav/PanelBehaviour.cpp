#include "libs/tav/PanelBehaviour.h"

#include <utility>

#include "libs/tav/Panel.h"

namespace Tav {

void PanelBehaviour::Init(Panel& shownPanel) {
    panel = &shownPanel;
    // Bound through the virtual member, so the most derived OnTapOutside runs.
    if (auto* area = outside.Get())
        area->onTap.Add(TapOutsideCall());
}

void PanelBehaviour::Close() {
    if (auto* area = outside.Get())
        area->onTap.Remove(TapOutsideCall());
    if (panel)
        panel->Close();
}

Engine::Action PanelBehaviour::WhileAlive(std::function<void()> handler) const {
    return Engine::Action(std::move(handler)).WatchedBy(LifeWatch());
}

void PanelBehaviour::OnShow(const ShowData&) {}

void PanelBehaviour::OpenComplete() {
    isOpened = true;
    OnOpened();
}

void PanelBehaviour::CloseAnimation() {
    OnClosed();
    if (panel)
        panel->Destroy();
}

}  // namespace Tav
