#pragma once
// The player's profile, a tab of the bottom menu: nickname and avatar (a tap opens the editor),
// the day the game was installed, the counts of levels, chapters and words, a chart of found
// words by length and the crown of the last marathon.

#include <string>
#include <vector>

#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "libs/tav/PanelBehaviour.h"
#include "scripts/feature/avatars/AvatarsCfg.h"
#include "scripts/feature/marathon/MarathonUIStyle.h"
#include "scripts/ui/menu/ProfileStatBarBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Game {

class ProfilePanel : public Tav::PanelBehaviour {
public:
    static constexpr const char* StartDateKey = "#profile_start_date";
    static constexpr const char* StartDateFormat = "MMM d, yyyy";
    static constexpr const char* NicknamePrefix = "Player_";
    // The chart's bars count words of 2 letters up to the input board's 9.
    static constexpr int ShortestWord = 2;
    static constexpr int LongestWord = 9;

    AvatarsCfg avatarsCfg;
    Engine::Weak<Engine::Button> avatarButton;
    Engine::Weak<Engine::Image> avatarImage;
    Engine::Weak<Engine::Text> playerName;
    Engine::Weak<VardixGames::Lang::LangText> startDate;
    Engine::Weak<Engine::Text> levelsAmount;
    Engine::Weak<Engine::Text> goldLevelsAmount;
    Engine::Weak<Engine::Text> locationsAmount;
    Engine::Weak<Engine::Text> completeLocationsAmount;
    Engine::Weak<Engine::Text> wordsAmount;
    std::vector<Engine::Weak<ProfileStatBarBehaviour>> wordStatBars;
    MarathonUIStyle marathonStyle;
    Engine::Weak<Engine::GameObject> crownGo;
    Engine::Weak<Engine::Image> crownImage;

    static Engine::GameObject* Build(Engine::GameObject* parent);

    // The settings' nickname, or "Player_" and the player's unique hash while there is none.
    static std::string DisplayedNickname();

    void OnShow(const Tav::ShowData& data) override;
    void Refresh();
    void RefreshName();
    void RefreshAvatar();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAvatar();
    void RefreshStartDate();
    void RefreshCounts();
    void RefreshBars();
    void RefreshCrown();
};

}  // namespace Game
