/*
 * Draws one wedge of a wheel and fills it with its prize. Build makes a hidden template; a copy
 * gets its references moved by RemapReferences, its colour and prize from SetData, and its angle
 * and width from UpdateView, which needs the index that SetData stored. After a win LevelUp
 * rereads the level from the profile, shows the new amount and plays a burst.
 */
#include "scripts/ui/wheel/WheelSector.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "libs/core/StringUtils.h"
#include "scripts/core/Application.h"
#include "scripts/feature/wheel/WheelManager.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileWheel.h"
#include "scripts/ui/components/EffectController.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

constexpr float FullTurn = 360;
constexpr std::int32_t TopOrigin = 2;

// The colour's bytes as the picture's, always opaque.
Engine::Color OpaqueColor(const Scheme::WheelSlotData& slot) {
    // FromRgb gets only the low three bytes: 0xFF3A2E2A becomes 0x3A2E2A.
    return Engine::Color::FromRgb(slot.OpaqueColor() & 0x00FFFFFFu);
}

}  // namespace

WheelSector* WheelSector::Build(Engine::GameObject* parent, float radius) {
    Engine::GameObject* root = W::Place("Sector", parent, {2 * radius, 2 * radius}, {0, 0});
    auto* sector = root->AddComponent<WheelSector>();

    // The wedge fills clockwise from the top, so it is turned back by half its width later.
    Engine::GameObject* wedge = W::Place("Background", root, {2 * radius, 2 * radius}, {0, 0});
    auto* ground = wedge->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::Circle(static_cast<int>(2 * radius)));
    ground->SetType(Engine::Image::Type::Filled);
    ground->SetFillMethod(Engine::Image::FillMethod::Radial360);
    ground->SetFillOrigin(TopOrigin);
    ground->SetFillClockwise(true);
    ground->SetRaycastTarget(false);
    sector->bg = ground;

    // The amount sits outermost, where the wedge is widest; the icon below it.
    Engine::GameObject* item = W::Place("Item", root, {radius * 0.4f, radius * 0.62f}, {0, radius * 0.6f});
    // For a radius of 100 the item is centred at 60, the icon at 60 - 7 = 53 and the amount at 60
    // + 21 = 81.
    sector->item = item;
    sector->icon =
        W::Emoji("Icon", item, {radius * 0.28f, radius * 0.28f}, {0, -radius * 0.07f}, "\U0001FA99");
    sector->count = W::AddText(W::Place("Count", item, {radius * 0.4f, radius * 0.14f}, {0, radius * 0.21f}),
                               static_cast<int>(radius * 0.12f), Engine::Color::White(),
                               Engine::Color::FromRgb(0x3A2E2A));

    Engine::GameObject* gold = W::Place("Gold", root, {radius * 0.4f, radius * 0.5f}, {0, radius * 0.66f});
    sector->extra = gold;
    auto* halo =
        W::Place("Halo", gold, {radius * 0.38f, radius * 0.38f}, {0, 0})->AddComponent<Engine::Image>();
    halo->SetSprite(Engine::ShapeSprites::Circle(static_cast<int>(radius * 0.38f)));
    halo->SetColor(Engine::Color::FromRgb(0xFFF3B0).WithAlpha(0.7f));
    halo->SetRaycastTarget(false);
    W::Emoji("Mark", gold, {radius * 0.3f, radius * 0.3f}, {0, 0}, "\U0001F3A1");

    root->SetActive(false);
    return sector;
}

void WheelSector::SetData(const WheelSectorInfo& data) {
    info = data;
    if (auto* ground = bg.Get())
        ground->SetColor(OpaqueColor(info.data));
    const bool gold = info.data.give && *info.data.give == WheelManager::GoldSector;
    if (auto* mark = extra.Get())
        mark->SetActive(gold);
    if (auto* prize = item.Get())
        prize->SetActive(!gold);
    // The item is hidden for a gold sector, so its icon and amount need no update.
    if (gold)
        return;
    if (auto* picture = icon.Get()) {
        const ItemsCfg::Item* known = Application::items().GetItemById(info.data.give.value_or(""));
        // An unknown item id clears the picture; the amount is still written below.
        picture->SetSprite(known ? Engine::Sprites::Emoji(known->image) : nullptr);
    }
    if (auto* label = count.Get())
        label->SetText(VardixGames::Core::StringUtils::ToDelimiterString(info.GetCount()));
}

void WheelSector::UpdateView(std::int32_t sectorCount) {
    // Guards the divisions below against an empty wheel.
    if (sectorCount <= 0)
        return;
    // With 8 sectors each share is 45 degrees, so the sector of index 3 turns by 135 and its wedge
    // fills 0.125 of the circle.
    const float share = FullTurn / static_cast<float>(sectorCount);
    Transform().SetLocalRotationZ(static_cast<float>(info.index) * share);
    if (auto* ground = bg.Get()) {
        ground->SetFillAmount(1.0f / static_cast<float>(sectorCount));
        // Only the background turns back, by 22.5 degrees for 8 sectors, which centres the wedge
        // on the prize at the sector's top.
        ground->Transform().SetLocalRotationZ(share / 2);
    }
}

void WheelSector::UpdateSector() {
    const auto& levels = Profile::wheel->data->slotsLevels;
    const auto index = static_cast<std::size_t>(info.index);
    info.level = levels && index < levels->size() ? (*levels)[index] : 0;
    // SetData takes its argument by reference and assigns it to info, here to itself, so it must
    // keep accepting its own member.
    SetData(info);
}

void WheelSector::LevelUp() {
    UpdateSector();
    PlayEffect();
}

void WheelSector::PlayEffect() {
    EffectController* effect = levelUpEffect.Get();
    Engine::GameObject* layer = effectsLayer.Get();
    if (!effect || !layer)
        return;
    auto* burst = Engine::Scene::Instantiate(*effect, layer);
    // The burst goes to the icon, or to the item or the sector's own position where those
    // references are empty.
    const Engine::GameObject* at = icon.Get() ? &icon.Get()->Object() : item.Get();
    burst->Transform().SetPosition(at ? at->Transform().Position() : Transform().Position());
    burst->Object().SetActive(true);
    burst->PlayEffect();
}

void WheelSector::RemapReferences(const Engine::CloneMap& map) {
    // A copied sector's references still point into the template until they are remapped, so a new
    // Weak field needs a line here too.
    map.Remap(bg);
    map.Remap(item);
    map.Remap(extra);
    map.Remap(icon);
    map.Remap(count);
    map.Remap(effectsLayer);
    map.Remap(levelUpEffect);
}

}  // namespace Game
