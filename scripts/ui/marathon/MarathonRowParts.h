#pragma once
// The pieces every marathon row shows (the list's rows, the pinned player row, the end panel's
// rows) and how they show a place, a score, a crown, a chest and who holds the row.

#include <cstdint>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/ui/effects/GradientGraphic.h"
#include "scripts/feature/marathon/MarathonUIStyle.h"
#include "scripts/feature/marathon/bots/PlayerResultData.h"
#include "scripts/ui/components/GoodsTooltipBehaviour.h"
#include "scripts/ui/menu/Avatar.h"

namespace Engine {
class CloneMap;
class GameObject;
}  // namespace Engine

namespace Game {

class MarathonRowParts {
public:
    static constexpr float Width = 960;
    static constexpr float Height = 180;
    static constexpr float TooltipSeconds = 3;

    Engine::Weak<Engine::Text> placeLabel;
    Engine::Weak<Engine::Text> nicknameLabel;
    Engine::Weak<Engine::Text> ratingLabel;
    Engine::Weak<Avatar> avatar;
    Engine::Weak<Engine::Image> badge;
    Engine::Weak<Engine::Image> avatarFrame;
    Engine::Weak<Engine::Image> crown;
    Engine::Weak<Engine::Image> box;
    Engine::Weak<Engine::Button> giftButton;
    Engine::Weak<GoodsTooltipBehaviour> tooltip;
    Engine::Weak<VardixGames::UI::GradientGraphic> bgGradient;
    Engine::Weak<VardixGames::UI::GradientGraphic> bgAdditionalGradient;
    // The shown chest's place has a prize whose goods the hint lists.
    bool hasGoods = false;

    // Builds the pieces under `row`, a box of Width x Height.
    static MarathonRowParts Build(Engine::GameObject* row);

    // The badge of the place when the style has one, else the number.
    void ShowPlace(const MarathonUIStyle& style, std::int32_t place);
    void ShowRating(std::int32_t score);
    // None for -1, else the crown at the index, clamped.
    void ShowCrown(const MarathonUIStyle& style, std::int32_t crownIndex);
    // The chest of the place with its prize's goods; none past the chests or the prizes.
    void ShowChest(const MarathonUIStyle& style, std::int32_t index);
    // Ground, colours, nickname and avatar: the player's own, or the opponent's of the row.
    void ShowHolder(const MarathonUIStyle& style, const PlayerResultData& row, std::int32_t index);
    // Shows the chest's goods for a while (nothing without a prize); a second tap hides them.
    void ToggleTooltip();

    void Remap(const Engine::CloneMap& map);
};

}  // namespace Game
