/*
 * Builds the switch row and keeps its look in step with the state the record reports. Create makes
 * a track that is the button and a knob that slides on it; Init stores the record and draws the
 * first state, so it must run before a press or a refresh. A press runs the action and then reads
 * the getter again, and the console's Refresh enters through the same UpdateState.
 */
#include "libs/admin/AdminToggle.h"

#include "libs/admin/Admin.h"
#include "libs/admin/AdminLook.h"

namespace VardixGames::Admin {

namespace {

constexpr Engine::Vector2 kTrackSize{270, 80};
constexpr float kKnobSize = 64;

}  // namespace

AdminToggle* AdminToggle::Create(Engine::GameObject* parent) {
    Engine::GameObject* row = AdminLook::ListRow("AdminToggle", parent);
    auto* component = row->AddComponent<AdminToggle>();
    component->label =
        AdminLook::Label(AdminLook::Stretch("Label", row, {0, 0}, {0.7f, 1}, AdminLook::Margin), "");

    Engine::GameObject* track = Engine::GameObject::Create("Switch", row);
    // Anchor and pivot both sit at the middle of the right edge, so the 270 x 80 track keeps its
    // size and stays 20 units from the row's right side whatever the row's width.
    track->Transform().SetAnchors({1, 0.5f}, {1, 0.5f});
    track->Transform().SetPivot({1, 0.5f});
    track->Transform().SetSizeDelta(kTrackSize);
    track->Transform().SetAnchoredPosition({-AdminLook::Margin, 0});
    component->buttonImage = AdminLook::Box(track, OffColor);
    component->button = track->AddComponent<Engine::Button>();

    Engine::GameObject* knob = Engine::GameObject::Create("Knob", track);
    // Anchored to the track's left end, from which the two knob positions are measured: 50 is 50
    // units from the left end, and 220 is 270 - 220 = 50 from the right.
    knob->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    knob->Transform().SetSizeDelta({kKnobSize, kKnobSize});
    // The knob lets presses through to the track behind it, which holds the button.
    AdminLook::Box(knob, Engine::Color::White())->SetRaycastTarget(false);
    component->toggle = &knob->Transform();
    return component;
}

void AdminToggle::Init(std::shared_ptr<const AdminToggleAction> record) {
    cheat = std::move(record);
    label->SetText(cheat->name);
    button->OnClick().AddListener(Engine::Action::Bind(this, &AdminToggle::WhenToggle));
    UpdateState();
}

void AdminToggle::WhenToggle() {
    if (cheat->toggleAction)
        Admin::Guard(cheat->name, cheat->toggleAction);
    // The state is read back, not flipped, so an action that changed nothing leaves the switch
    // where it was.
    UpdateState();
}

void AdminToggle::UpdateState() {
    // A record without a getter shows as off.
    bool on = false;
    if (cheat->getter)
        Admin::Guard(cheat->name, [this, &on] { on = cheat->getter(); });
    buttonImage->SetColor(on ? OnColor : OffColor);
    toggle->SetAnchoredPosition({on ? onPosition : offPosition, 0});
}

}  // namespace VardixGames::Admin
