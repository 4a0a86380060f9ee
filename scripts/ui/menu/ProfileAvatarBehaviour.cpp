/*
 * Builds the avatar cell that serves as a template and gives its copies their behaviour. A copy is
 * made through Clone and RemapReferences, then Set gives it an avatar and a handler. A tap only
 * reports the cell to that handler; the owner decides what is chosen and calls Refresh on the
 * cells concerned.
 */
#include "scripts/ui/menu/ProfileAvatarBehaviour.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ShapeSprites.h"
#include "scripts/core/Application.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

constexpr float CellSize = 180;

}  // namespace

ProfileAvatarBehaviour* ProfileAvatarBehaviour::Build(Engine::GameObject* parent) {
    Engine::GameObject* cell = W::Place("AvatarCell", parent, {CellSize, CellSize}, {0, 0});
    auto* ground = cell->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::Circle(static_cast<int>(CellSize)));
    ground->SetColor(Engine::Color::FromRgb(0xF3E6D0));
    auto* behaviour = cell->AddComponent<ProfileAvatarBehaviour>();
    behaviour->button = cell->AddComponent<Engine::Button>();

    // The frame is 196 across against the cell's 180, so it stands out by 8 on each side. The
    // picture is created after it and lies on top.
    Engine::GameObject* frame = W::Place("SelectFrame", cell, {CellSize + 16, CellSize + 16}, {0, 0});
    auto* ring = frame->AddComponent<Engine::Image>();
    ring->SetSprite(Engine::ShapeSprites::Circle(static_cast<int>(CellSize + 16)));
    ring->SetColor(Engine::Color::FromRgb(0xF5A524));
    ring->SetRaycastTarget(false);
    behaviour->selectFrameGo = frame;

    auto* picture =
        W::Place("Avatar", cell, {CellSize - 40, CellSize - 40}, {0, 0})->AddComponent<Engine::Image>();
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);
    behaviour->avatarImage = picture;

    behaviour->selectTickGo = &W::Emoji("SelectTick", cell, {64, 64}, {62, -62}, "\u2705")->Object();
    behaviour->Refresh(false);
    return behaviour;
}

void ProfileAvatarBehaviour::Set(const std::string& id, std::shared_ptr<Engine::Sprite> sprite,
                                 ChangeHandler onChange) {
    avatarId_ = id;
    Object().SetName("Avatar_" + id);
    if (auto* picture = avatarImage.Get())
        picture->SetSprite(std::move(sprite));
    onAvatarChange = std::move(onChange);
    if (auto* tap = button.Get()) {
        // Removing the listener before adding it keeps a repeated Set from leaving two, which
        // would report each tap twice.
        tap->OnClick().RemoveListener(Engine::Action::Bind(this, &ProfileAvatarBehaviour::OnTap));
        tap->OnClick().AddListener(Engine::Action::Bind(this, &ProfileAvatarBehaviour::OnTap));
    }
}

void ProfileAvatarBehaviour::Refresh(bool selected) {
    if (auto* frame = selectFrameGo.Get())
        frame->SetActive(selected);
    if (auto* tick = selectTickGo.Get())
        tick->SetActive(selected);
}

void ProfileAvatarBehaviour::OnTap() {
    Application::snd().tapBtn.PlayEffect();
    // The handler's target may be gone before the cell, so it is checked before the call.
    if (onAvatarChange.IsAlive())
        onAvatarChange(this);
}

void ProfileAvatarBehaviour::OnDestroy() {
    if (auto* tap = button.Get())
        tap->OnClick().RemoveListener(Engine::Action::Bind(this, &ProfileAvatarBehaviour::OnTap));
}

std::unique_ptr<Engine::Component> ProfileAvatarBehaviour::Clone() const {
    // The copy constructor is protected, so std::make_unique could not reach it; a plain new
    // inside the class can.
    return std::unique_ptr<Engine::Component>(new ProfileAvatarBehaviour(*this));
}

// After the copy these references still point at the template's own parts, and Refresh on the copy
// would switch the template's frame. A new reference to a part of the cell must be added here too.
// The id and the handler need no remapping, as Set replaces them.
void ProfileAvatarBehaviour::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(avatarImage);
    map.Remap(selectFrameGo);
    map.Remap(selectTickGo);
    map.Remap(button);
}

}  // namespace Game
