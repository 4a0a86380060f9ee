#include "libs/tav/Panel.h"

#include <utility>

#include "libs/tav/PanelBehaviour.h"
#include "libs/tav/PanelManager.h"

namespace Tav {

Panel::Panel(std::string resourcePath, int canvas, int sortOrder, bool isDestroyAfterClose)
    : canvas(canvas),
      resourcePath(std::move(resourcePath)),
      sortOrder(sortOrder),
      isDestroyAfterClose(isDestroyAfterClose),
      initialCanvas_(canvas) {}

void Panel::Show(ShowData data) {
    PanelManager::Show(*this, std::move(data));
}

void Panel::Close() {
    PanelManager::Close(*this);
}

void Panel::Destroy() {
    PanelManager::Destroy(*this);
}

void Panel::Drawn() {
    if (auto* b = behaviour.Get())
        b->OnDrown();
}

void Panel::Float() {
    if (auto* b = behaviour.Get())
        b->OnFloat();
}

void Panel::Reset() {
    behaviour.Reset();
    isShow = false;
    onShown.RemoveAll();
    onClosed.RemoveAll();
    canvas = initialCanvas_;
}

}  // namespace Tav
