/*
 * Creates the widgets of one table row and fills them from a style and a result row; list rows and
 * the pinned player row build on the same parts. Build makes the tree once, and the Show methods
 * then repaint it and can be called repeatedly, since they also hide what the new data lacks.
 * ShowChest decides through hasGoods whether a later tap may open the prize hint. Places count
 * from 1, while the style and prize lists are indexed from 0.
 */
#include "scripts/ui/marathon/MarathonRowParts.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ShapeSprites.h"
#include "libs/core/StringUtils.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/ui/components/GoodsItemComponent.h"
#include "scripts/ui/menu/ItemIcon.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/menu/ProfilePanel.h"

namespace Game {

namespace {

using W = MenuWidgets;

// The goods a prize can hold, each with a row in the hint.
constexpr const char* PrizeGoods[] = {"coins", "lives", "wild", "hammer", "finder", "randomizer"};

// Strict lookup for things that belong to certain places only, such as badges and chests: outside
// the list the answer is null and the picture is hidden. The sign is tested before the cast, which
// would turn -1 into a huge index.
template <typename T>
const T* At(const std::vector<T>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? &list[static_cast<std::size_t>(index)]
               : nullptr;
}

// Forgiving lookup for things a row should have whatever its place. With three entries, index 7
// gives the last one and -2 the first; only an empty list gives null.
template <typename T>
const T* Clamped(const std::vector<T>& list, std::int32_t index) {
    if (list.empty())
        return nullptr;
    return &list[static_cast<std::size_t>(
        std::clamp<std::int32_t>(index, 0, static_cast<std::int32_t>(list.size()) - 1))];
}

// Accepts both a null pointer, meaning no entry, and an entry with an empty sprite. Either one
// clears and hides the image, so a reused row doesn't keep the picture of its previous holder.
void SetSprite(Engine::Image* image, const std::shared_ptr<Engine::Sprite>* sprite) {
    if (!image)
        return;
    image->SetSprite(sprite ? *sprite : nullptr);
    image->Object().SetActive(sprite && *sprite);
}

// Ignores raycasts, so a picture lying over a button doesn't swallow its taps.
Engine::Image* Picture(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                       Engine::Vector2 at) {
    Engine::Image* image = W::Place(name, parent, size, at)->AddComponent<Engine::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

Engine::Text* Label(const char* name, Engine::GameObject* parent, Engine::Vector2 size, Engine::Vector2 at,
                    int fontSize, Engine::TextAnchor anchor) {
    Engine::Text* text = W::AddText(W::Place(name, parent, size, at), fontSize, Engine::Color::White(),
                                    Engine::Color::Black().WithAlpha(0.0f));
    text->SetAlignment(anchor);
    return text;
}

// Creates a line for each possible good up front, so showing another prize needs no new objects.
// Six lines of 90 plus a margin of 30 make the bubble 570 high.
GoodsTooltipBehaviour* BuildTooltip(Engine::GameObject* parent, Engine::Vector2 at) {
    Engine::GameObject* bubble = W::Place("Tooltip", parent, {300, 90.0f * std::size(PrizeGoods) + 30}, at);
    auto* ground = bubble->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(32));
    ground->SetType(Engine::Image::Type::Sliced);
    ground->SetColor(Engine::Color::FromRgb(0x3A2E2A).WithAlpha(0.92f));
    ground->SetRaycastTarget(false);
    auto* tooltip = bubble->AddComponent<GoodsTooltipBehaviour>();
    tooltip->canvas = bubble->AddComponent<Engine::Canvas>();
    // Centre of the first line: 45 x 5 = 225 above the middle. Stepping down by 90 puts the sixth
    // at -225, so the block is centred.
    float top = 45.0f * (std::size(PrizeGoods) - 1);
    for (std::size_t i = 0; i < std::size(PrizeGoods); ++i) {
        Engine::GameObject* row = W::Place(PrizeGoods[i], bubble, {260, 90}, {0, top - 90.0f * i});
        Engine::GameObject* icon = W::Place("Icon", row, {80, 80}, {-80, 0});
        ItemIcon::Add(*icon, PrizeGoods[i]);
        auto* item = row->AddComponent<GoodsItemComponent>();
        item->id = PrizeGoods[i];
        item->amount = Label("Amount", row, {160, 80}, {50, 0}, 48, Engine::TextAnchor::MiddleLeft);
        tooltip->goodsItems.emplace_back(item);
    }
    // Starts hidden and disabled; ToggleTooltip brings it up on a tap.
    bubble->SetActive(false);
    tooltip->SetEnabled(false);
    return tooltip;
}

}  // namespace

// Order of creation is also drawing order, so the grounds come first and the hint last. The
// returned struct just refers to the widgets, which belong to the scene tree under the row.
MarathonRowParts MarathonRowParts::Build(Engine::GameObject* row) {
    MarathonRowParts parts;
    auto* ground = row->AddComponent<Engine::Image>();
    ground->SetSprite(Engine::ShapeSprites::RoundedRectangle(40));
    ground->SetType(Engine::Image::Type::Sliced);
    parts.bgGradient = row->AddComponent<VardixGames::UI::GradientGraphic>();
    parts.bgGradient->direction = VardixGames::UI::GradientGraphic::Direction::Vertical;

    // Smaller than the row by 16 both ways, so 8 units of the outer gradient show around it as a
    // border. When ShowHolder hides it, the outer gradient fills the whole row.
    Engine::GameObject* inner = W::Place("Ground", row, {Width - 16, Height - 16}, {0, 0});
    auto* innerImage = inner->AddComponent<Engine::Image>();
    innerImage->SetSprite(Engine::ShapeSprites::RoundedRectangle(34));
    innerImage->SetType(Engine::Image::Type::Sliced);
    innerImage->SetRaycastTarget(false);
    parts.bgAdditionalGradient = inner->AddComponent<VardixGames::UI::GradientGraphic>();
    parts.bgAdditionalGradient->direction = VardixGames::UI::GradientGraphic::Direction::Vertical;

    parts.placeLabel = Label("Place", row, {120, 110}, {-400, 0}, 64, Engine::TextAnchor::MiddleCenter);
    // Takes the same spot as the place number, and ShowPlace shows one or the other.
    parts.badge = Picture("Badge", row, {120, 120}, {-400, 0});

    Engine::GameObject* frame = W::Place("AvatarFrame", row, {150, 150}, {-250, 0});
    parts.avatarFrame = frame->AddComponent<Engine::Image>();
    parts.avatarFrame->SetSprite(Engine::ShapeSprites::Circle(150));
    parts.avatarFrame->SetRaycastTarget(false);
    Engine::GameObject* picture = W::Place("Avatar", frame, {130, 130}, {0, 0});
    auto* avatar = picture->AddComponent<Avatar>();
    avatar->image = picture->AddComponent<Engine::RawImage>();
    avatar->image->SetRaycastTarget(false);
    parts.avatar = avatar;
    parts.crown = Picture("Crown", frame, {90, 90}, {0, 85});

    parts.nicknameLabel = Label("Nickname", row, {380, 90}, {30, 25}, 52, Engine::TextAnchor::MiddleLeft);
    parts.ratingLabel = Label("Rating", row, {380, 70}, {30, -45}, 44, Engine::TextAnchor::MiddleLeft);

    Engine::GameObject* gift = W::Place("Gift", row, {150, 150}, {380, 0});
    // A fully transparent image gives the button an area that receives taps, as the chest picture
    // above it ignores them.
    gift->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    parts.giftButton = gift->AddComponent<Engine::Button>();
    parts.box = Picture("Box", gift, {130, 130}, {0, 0});
    // The bubble is 570 high, so a centre 300 above the row's top edge leaves 15 units between its
    // lower side and the row.
    parts.tooltip = BuildTooltip(row, {250, Height / 2 + 300});
    return parts;
}

// Place 1 looks up badge 0. The number is written even under a badge, but its label is visible
// only where no badge picture exists.
void MarathonRowParts::ShowPlace(const MarathonUIStyle& style, std::int32_t place) {
    const std::shared_ptr<Engine::Sprite>* picture = At(style.badges, place - 1);
    SetSprite(badge.Get(), picture);
    if (auto* label = placeLabel.Get()) {
        label->SetText(std::to_string(place));
        label->Object().SetActive(!(picture && *picture));
    }
}

void MarathonRowParts::ShowRating(std::int32_t score) {
    if (auto* label = ratingLabel.Get())
        label->SetText(VardixGames::Core::StringUtils::ToDelimiterString(score));
}

// Only -1 means no crown. Other values are clamped, so an index past the last crown shows the last
// one.
void MarathonRowParts::ShowCrown(const MarathonUIStyle& style, std::int32_t crownIndex) {
    SetSprite(crown.Get(), crownIndex == -1 ? nullptr : Clamped(style.crowns, crownIndex));
}

// Takes the place less one. The chest picture comes from the style and its contents from the
// config, so either may exist without the other.
void MarathonRowParts::ShowChest(const MarathonUIStyle& style, std::int32_t index) {
    const std::shared_ptr<Engine::Sprite>* chest = At(style.boxes, index);
    SetSprite(box.Get(), chest);
    if (auto* gift = giftButton.Get())
        gift->Object().SetActive(chest && *chest);
    // Cleared before the early return, so a row without a hint can't keep the flag of an earlier
    // prize.
    hasGoods = false;
    auto* hint = tooltip.Get();
    if (!hint)
        return;
    std::map<std::string, int> goods;
    // A chest beyond the configured prizes has no goods to list.
    const Scheme::MarathonGiftData* prize =
        Cfg::marathon && Cfg::marathon->prizes ? At(*Cfg::marathon->prizes, index) : nullptr;
    if (prize && prize->items) {
        // A map keeps the first entry for an id, so a good listed twice shows the amount of its
        // first mention and the two are not added up.
        for (const Scheme::MarathonGiftItemData& item : *prize->items)
            goods.emplace(item.id.value_or(""), item.amount);
    }
    // Called with an empty map too, so that a row moving to a place without a prize passes on no
    // goods from the last one.
    hint->Set(goods);
    hasGoods = prize != nullptr;
}

// Paints everything that depends on who holds the row. For the player, name and avatar come from
// the profile and not from the row, so calling this again after a profile change is enough to
// refresh them.
void MarathonRowParts::ShowHolder(const MarathonUIStyle& style, const PlayerResultData& row,
                                  std::int32_t index) {
    const bool player = row.isPlayer();
    if (auto* ground = bgGradient.Get()) {
        // The player's colours don't depend on the place. Rivals take the gradient of their place,
        // and those beyond the list share the last one.
        const Engine::Gradient* gradient = player ? &style.playerGradient : Clamped(style.placeColors, index);
        if (gradient)
            ground->gradient = *gradient;
        ground->UpdateSetup(true);
    }
    if (auto* second = bgAdditionalGradient.Get()) {
        const Engine::Gradient* gradient = Clamped(style.addPlaceColors, index);
        // The inner ground is for rivals only. Its gradient is still copied while hidden, so it is
        // up to date if the row passes to a rival.
        second->Object().SetActive(!player && gradient);
        if (gradient)
            second->gradient = *gradient;
        second->UpdateSetup(true);
    }
    if (auto* label = nicknameLabel.Get()) {
        label->SetColor(player ? style.playerNickColor : style.botNickColor);
        label->SetText(player ? ProfilePanel::DisplayedNickname() : row.nickname);
    }
    if (auto* label = placeLabel.Get())
        label->SetColor(player ? style.playerPlaceColor : style.botPlaceColor);
    if (auto* label = ratingLabel.Get())
        label->SetColor(player ? style.playerNickColor : style.botNickColor);
    if (auto* frame = avatarFrame.Get())
        frame->SetColor(player ? style.playerFrameColor : style.botFrameColor);
    if (auto* picture = avatar.Get()) {
        const auto& settings = Profile::settings->data;
        // The settings, and the avatar within them, may both be absent, and then an empty name is
        // passed on.
        picture->SetAvatar(player ? (settings ? settings->avatar.value_or("") : "") : row.avatar);
    }
}

// Does nothing until ShowChest has found a configured prize for the row, so a chest with only a
// picture opens no bubble.
void MarathonRowParts::ToggleTooltip() {
    if (auto* hint = tooltip.Get(); hint && hasGoods)
        hint->EnableTooltip(Engine::TimeSpan::FromSeconds(TooltipSeconds), true);
}

// A cloned row starts with references to the original's widgets, and this points them at the
// copies. Every reference Build fills is listed; a new one left out would make the clone repaint
// the original row.
void MarathonRowParts::Remap(const Engine::CloneMap& map) {
    map.Remap(placeLabel);
    map.Remap(nicknameLabel);
    map.Remap(ratingLabel);
    map.Remap(avatar);
    map.Remap(badge);
    map.Remap(avatarFrame);
    map.Remap(crown);
    map.Remap(box);
    map.Remap(giftButton);
    map.Remap(tooltip);
    map.Remap(bgGradient);
    map.Remap(bgAdditionalGradient);
}

}  // namespace Game
