#include "libs/ui/TapScaler.h"

#include "engine/scene/RectTransform.h"

namespace VardixGames::UI {

void TapScaler::OnPointerDown(Engine::PointerEventData&) {
    Transform().SetLocalScale({downScale, downScale, downScale});
}

void TapScaler::OnPointerUp(Engine::PointerEventData&) {
    Transform().SetLocalScale({normalScale, normalScale, normalScale});
}

}  // namespace VardixGames::UI
