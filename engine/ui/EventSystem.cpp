#include "engine/ui/EventSystem.h"

#include "engine/app/Host.h"
#include "engine/app/Input.h"
#include "engine/app/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
namespace {

constexpr float kPixelsPerWheelStep = 30;

struct State {
    std::vector<LifeWatch> disabledBy;  // input is on while no owner of a switch-off lives
    float dragThreshold = 10;
    bool pressed = false;
    PointerEventData data;
    Vector2 lastPosition;
    Weak<GameObject> press;
    Weak<GameObject> rawPress;
    Weak<GameObject> drag;
    Weak<GameObject> selected;
};

State& S() {
    static State& state = *new State;
    return state;
}

// The nearest object from `object` upwards with an active handler of the interface.
template <typename Handler>
GameObject* HandlerOf(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent()) {
        for (const auto& component : o->AllComponents()) {
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
                return o;
        }
    }
    return nullptr;
}

// Sends to every handler active on the object when the event arrives, so one handler that
// hides the object does not keep the event from the others; a handler may destroy things, so the
// object and the handlers are watched throughout.
template <typename Handler, typename Call>
void Send(GameObject* object, Call call) {
    if (!object)
        return;
    Weak<GameObject> target(object);
    std::vector<Weak<Component>> handlers;
    for (const auto& component : object->AllComponents()) {
        if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled())
            handlers.emplace_back(component.get());
    }
    for (const Weak<Component>& handler : handlers) {
        if (!target.IsAlive())
            return;
        Component* component = handler.Get();
        if (component && !component->IsDestroyed())
            call(*dynamic_cast<Handler*>(component));
    }
}

void Refresh(PointerEventData& data) {
    State& s = S();
    data.pointerPress = s.press.Get();
    data.rawPointerPress = s.rawPress.Get();
    data.pointerDrag = s.drag.Get();
}

void ChangeSelection(GameObject* object) {
    State& s = S();
    if (s.selected.Get() == object)
        return;
    GameObject* previous = s.selected.Get();
    s.selected = Weak<GameObject>(object);
    Send<ISelectHandler>(previous, [](ISelectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void PointerDown(Vector2 position) {
    State& s = S();
    PointerEventData& d = s.data;
    d = PointerEventData{};
    d.position = position;
    d.pressPosition = position;
    d.eligibleForClick = true;
    s.lastPosition = position;
    s.pressed = true;
    GameObject* over = EventSystem::Raycast(position);
    d.pointerEnter = over;
    // A press elsewhere takes the keyboard focus away.
    if (HandlerOf<ISelectHandler>(over) != s.selected.Get())
        ChangeSelection(nullptr);
    GameObject* press = HandlerOf<IPointerDownHandler>(over);
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    if (!press)
        press = HandlerOf<IPointerClickHandler>(over);
    s.press = Weak<GameObject>(press);
    s.rawPress = Weak<GameObject>(over);
    s.drag = Weak<GameObject>(HandlerOf<IDragHandler>(over));
    Refresh(d);
    Send<IInitializePotentialDragHandler>(
        s.drag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void PointerMove(Vector2 position) {
    State& s = S();
    PointerEventData& d = s.data;
    d.delta = position - s.lastPosition;
    d.position = position;
    s.lastPosition = position;
    if (!s.pressed || !s.drag.IsAlive() || (d.delta.x == 0 && d.delta.y == 0))
        return;
    Refresh(d);
    if (!d.dragging) {
        Vector2 moved = position - d.pressPosition;
        float threshold = s.dragThreshold;
        if (!d.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            Send<IBeginDragHandler>(s.drag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
            d.dragging = true;
        }
    }
    if (!d.dragging)
        return;
    // A drag taken by another object ends the press: no click follows.
    if (s.press.Get() != s.drag.Get()) {
        Send<IPointerUpHandler>(s.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        s.press.Reset();
        s.rawPress.Reset();
        Refresh(d);
    }
    Send<IDragHandler>(s.drag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void PointerUp(Vector2 position, bool allowClick) {
    State& s = S();
    if (!s.pressed)
        return;
    if (position.x != s.lastPosition.x || position.y != s.lastPosition.y)
        PointerMove(position);
    PointerEventData& d = s.data;
    d.position = position;
    s.pressed = false;
    Refresh(d);
    GameObject* over = allowClick ? EventSystem::Raycast(position) : nullptr;
    d.pointerEnter = over;
    GameObject* press = s.press.Get();
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (allowClick && press && press == HandlerOf<IPointerClickHandler>(over) && d.eligibleForClick) {
        Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    d.eligibleForClick = false;
    if (d.dragging)
        Send<IEndDragHandler>(s.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    s.press.Reset();
    s.rawPress.Reset();
    s.drag.Reset();
    Refresh(d);
}

void Scroll(Vector2 steps) {
    State& s = S();
    PointerEventData d = s.data;
    d.position = s.lastPosition;
    d.scrollDelta = steps * kPixelsPerWheelStep;
    GameObject* target = HandlerOf<IScrollHandler>(EventSystem::Raycast(d.position));
    Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
}

}  // namespace

void EventSystem::Install() {
    Host::AddPhaseHandler(FramePhase::Input, Action(&EventSystem::Process));
}

bool EventSystem::IsEnabled() {
    auto& owners = S().disabledBy;
    std::erase_if(owners, [](const LifeWatch& owner) { return !owner.IsAlive(); });
    return owners.empty();
}

void EventSystem::SetEnabled(bool enabled) {
    if (enabled)
        S().disabledBy.clear();
    else
        Disable(LifeWatch());  // no owner: it lasts until switched on
}

void EventSystem::Disable(LifeWatch owner) {
    State& s = S();
    if (IsEnabled())
        PointerUp(s.lastPosition, false);
    s.disabledBy.push_back(std::move(owner));
}

float EventSystem::DragThreshold() {
    return S().dragThreshold;
}
void EventSystem::SetDragThreshold(float pixels) {
    S().dragThreshold = pixels;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<GameObject*> hits;
    std::vector<DrawnGraphic> order = DrawOrder::Collect();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* graphic = it->graphic;
        if (!graphic->RaycastTarget() || !it->blocksRaycasts)
            continue;
        if (it->clip && !it->clip->Contains(screen))
            continue;
        if (it->clipShape && !it->clipShape->Contains(screen))
            continue;
        if (!graphic->Transform().ContainsScreenPoint(screen))
            continue;
        if (!graphic->IsRaycastLocationValid(screen))
            continue;
        hits.push_back(&graphic->Object());
    }
    return hits;
}

GameObject* EventSystem::Raycast(Vector2 screen) {
    std::vector<GameObject*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject() {
    return Raycast(S().lastPosition) != nullptr;
}

GameObject* EventSystem::CurrentSelected() {
    return S().selected.Get();
}
void EventSystem::SetSelected(GameObject* object) {
    ChangeSelection(object);
}

void EventSystem::Process() {
    for (const InputEvent& event : Input::FrameEvents())
        Handle(event);
}

void EventSystem::Handle(const InputEvent& event) {
    if (!IsEnabled())
        return;
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            if (S().pressed)
                PointerUp(event.position, true);
            PointerDown(event.position);
            break;
        case InputEvent::Type::PointerMove:
            PointerMove(event.position);
            break;
        case InputEvent::Type::PointerUp:
            PointerUp(event.position, true);
            break;
        case InputEvent::Type::Scroll:
            Scroll(event.scroll);
            break;
        default:
            break;
    }
}

void EventSystem::Reset() {
    S() = State{};
}

}  // namespace Engine
