/*
 * Builds the profile tab in code and fills it from the saved profile data. Build creates the
 * object tree while the root is inactive and leaves references to the changing parts in the panel,
 * so Awake finds them when it hooks up the listeners. OnShow runs Refresh, which fills each part
 * through a method of its own. A new nickname or avatar redraws just that part, while a new
 * language redraws everything. The refresh methods read the profile afresh and test the references
 * they hold, so they can be called at any time after Build and in any order.
 */
#include "scripts/ui/menu/ProfilePanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/TextAnchor.h"
#include "libs/core/ListExtensions.h"
#include "libs/core/StringUtils.h"
#include "libs/lang/Lang.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/core/Application.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileMarathon.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/ProfileStats.h"
#include "scripts/ui/menu/BottomMenuComponent.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/menu/ProfileAvatarPanel.h"

namespace Game {

namespace {

using VardixGames::Core::StringUtils;
using VardixGames::Lang::LangText;
using W = MenuWidgets;

const Engine::Color BodyText = Engine::Color::FromRgb(0x3A2E2A);
const Engine::Color SoftText = Engine::Color::FromRgb(0x8A7A6A);
const Engine::Color Card = Engine::Color::FromRgb(0xFFF8EC);
const Engine::Color Secondary = Engine::Color::FromRgb(0x4A7BD0);
// A bar's width runs from 16 to 600, and the track behind it is 600 wide, so the bar with the
// largest count covers its track exactly. Bars are 28 high in rows 40 apart, which leaves 12
// between them.
constexpr float BarMinWidth = 16;
constexpr float BarMaxWidth = 600;
constexpr float BarRowStep = 40;

Engine::Text* LeftText(Engine::GameObject* object, int size, Engine::Color color) {
    Engine::Text* text = W::AddText(object, size, color, Card);
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    return text;
}

// One count of the statistics: its icon, its caption and its number at the row's right end.
Engine::Text* CountRow(const char* name, Engine::GameObject* card, float y, const char* emoji,
                       const char* captionKey) {
    Engine::GameObject* row = W::Pill(name, card, {860, 80}, {0, y}, Engine::Color::FromRgb(0xF3E6D0));
    // The row is for display, so its image takes no taps. The result of GetComponent is used
    // untested: the pill has to come with an Image.
    row->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    W::Emoji("Icon", row, {60, 60}, {-385, 0}, emoji);
    auto* caption = W::Place("Caption", row, {560, 64}, {-60, 0});
    LeftText(caption, 38, BodyText);
    caption->AddComponent<LangText>()->SetStartKey(captionKey);
    Engine::Text* value = W::AddText(W::Place("Value", row, {180, 64}, {320, 0}), 44, Secondary, Card);
    // Aligned right, the digits grow to the left as the count gets longer. The box is 180 wide
    // around x = 320, so it ends at 410, 20 short of the row's edge at 430.
    value->SetAlignment(Engine::TextAnchor::MiddleRight);
    return value;
}

// Builds one row of the chart: the word length, the track with the bar over it, and the count. The
// behaviour it returns gets its references and limits here; RefreshBars supplies the numbers
// later.
ProfileStatBarBehaviour* BarRow(Engine::GameObject* chart, int length, float y) {
    Engine::GameObject* row = W::Place("Length_" + std::to_string(length), chart, {860, BarRowStep}, {0, y});
    W::AddText(W::Place("Length", row, {60, 36}, {-400, 0}), 30, SoftText, Card)
        ->SetText(std::to_string(length));
    // The full width drawn faintly behind the bar.
    Engine::GameObject* track = W::Pill("Track", row, {BarMaxWidth, 28}, {-350 + BarMaxWidth / 2, 0},
                                        Engine::Color::FromRgb(0xF3E6D0));
    track->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    Engine::GameObject* bar = Engine::GameObject::Create("Bar", row);
    bar->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot on the left edge makes the bar grow to the right from x = -350 when its width
    // changes. The track is centred at -350 + 300 = -50 and is 600 wide, so it starts at the same
    // x.
    bar->Transform().SetPivot({0, 0.5f});
    bar->Transform().SetSizeDelta({BarMinWidth, 28});
    bar->Transform().SetAnchoredPosition({-350, 0});
    auto* fill = bar->AddComponent<Engine::Image>();
    fill->SetSprite(Engine::ShapeSprites::RoundedRectangle(14));
    fill->SetType(Engine::Image::Type::Sliced);
    fill->SetColor(Engine::Color::FromRgb(0xF5A524));
    fill->SetRaycastTarget(false);
    auto* stat = row->AddComponent<ProfileStatBarBehaviour>();
    // Both limits default to 0, so they must be in place before the first Set, which would
    // otherwise give the bar no width at all.
    stat->minSize = BarMinWidth;
    stat->maxSize = BarMaxWidth;
    stat->rt = bar;
    Engine::Text* value = W::AddText(W::Place("Value", row, {140, 36}, {360, 0}), 30, BodyText, Card);
    value->SetAlignment(Engine::TextAnchor::MiddleRight);
    stat->value = value;
    return stat;
}

// Only "ru" gets Russian month names; any other code, known or not, falls back to the invariant
// culture.
Engine::DateTimeCulture CultureOf(const std::string& language) {
    return language == "ru" ? Engine::DateTimeCulture::Russian : Engine::DateTimeCulture::Invariant;
}

// The chapter must have a level list with at least one entry, since front() on an empty one is
// undefined; RefreshCounts tests both before calling. The list is not taken to be sorted: levels
// 23, 21, 22 give 21.
std::int32_t FirstLevel(const Scheme::ChapterData& chapter) {
    std::int32_t first = chapter.levels->front().level;
    for (const Scheme::LevelData& level : *chapter.levels)
        first = std::min(first, level.level);
    return first;
}

}  // namespace

Engine::GameObject* ProfilePanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("ProfilePanel", parent);
    // Stays inactive until the tree is complete. Awake hooks up the avatar button once, and if it
    // ran before that button existed it would find an empty reference and taps would do nothing.
    root->SetActive(false);
    // Anchors on opposite corners with a size delta of zero stretch the root over its whole
    // parent.
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    auto* ground = root->AddComponent<Engine::Image>();
    ground->SetColor(Engine::Color::White());
    ground->SetGradient(
        Engine::CornerGradient::Vertical(Engine::Color::FromRgb(0x1B1F5C), Engine::Color::FromRgb(0x3B3F9E)));
    auto* panel = root->AddComponent<ProfilePanel>();
    panel->avatarsCfg = AvatarsCfg::Default();
    panel->marathonStyle = MarathonUIStyle::Default();

    Engine::GameObject* card = W::Place("Card", root, {960, 1300}, {0, 50});
    auto* body = card->AddComponent<Engine::Image>();
    body->SetSprite(Engine::ShapeSprites::RoundedRectangle(48));
    body->SetType(Engine::Image::Type::Sliced);
    body->SetColor(Card);

    Engine::GameObject* avatar = W::Place("AvatarButton", card, {250, 250}, {-300, 460});
    auto* ring = avatar->AddComponent<Engine::Image>();
    ring->SetSprite(Engine::ShapeSprites::Circle(250));
    ring->SetColor(Secondary);
    panel->avatarButton = avatar->AddComponent<Engine::Button>();
    // The picture is 180 wide inside a circle of 250, so a ring of 35 stays visible around it.
    Engine::GameObject* picture = W::Place("Avatar", avatar, {180, 180}, {0, 0});
    panel->avatarImage = picture->AddComponent<Engine::Image>();
    panel->avatarImage.Get()->SetPreserveAspect(true);
    // Taps pass through the picture to the circle below, whose object holds the button.
    panel->avatarImage.Get()->SetRaycastTarget(false);
    W::Emoji("Edit", avatar, {72, 72}, {92, -92}, "\u270F\uFE0F");
    Engine::Image* crown = W::Emoji("Crown", card, {120, 100}, {-300, 620}, "");
    panel->crownImage = crown;
    // Both are kept because RefreshCrown sets the sprite on the image but shows or hides the
    // object.
    panel->crownGo = &crown->Object();

    panel->playerName = LeftText(W::Place("PlayerName", card, {560, 100}, {150, 500}), 64, BodyText);
    auto* since = W::Place("StartDate", card, {560, 64}, {150, 410});
    LeftText(since, 36, SoftText);
    // Gets no start key, unlike the captions: its text needs the date as a parameter, which
    // RefreshStartDate supplies.
    panel->startDate = since->AddComponent<LangText>();

    // The five rows are 80 high and step down by 90, from 250 to -110, which leaves gaps of 10.
    panel->levelsAmount = CountRow("LevelsAmount", card, 250, "\U0001F3C1", "#profile_levels");
    panel->goldLevelsAmount = CountRow("GoldLevelsAmount", card, 160, "\u2B50", "#profile_gold_levels");
    panel->locationsAmount = CountRow("LocationsAmount", card, 70, "\U0001F5FA\uFE0F", "#profile_chapters");
    panel->completeLocationsAmount =
        CountRow("CompleteLocationsAmount", card, -20, "\U0001F3C6", "#profile_complete_chapters");
    panel->wordsAmount = CountRow("WordsAmount", card, -110, "\U0001F4D6", "#profile_words");

    auto* chartTitle = W::Place("ChartTitle", card, {860, 60}, {0, -195});
    LeftText(chartTitle, 36, BodyText);
    chartTitle->AddComponent<LangText>()->SetStartKey("#profile_words_by_length");
    Engine::GameObject* chart = W::Place("WordStatBars", card, {860, 340}, {0, -400});
    // Centres the rows on the chart: 40 * (9 - 2) / 2 = 140, so the bar for length 2 lies at 140
    // and the one for length 9 at 140 - 40 * 7 = -140.
    float top = BarRowStep * (LongestWord - ShortestWord) / 2;
    // The bars must be added in order of length without gaps, as RefreshBars works out a bar's
    // length from its index.
    for (int length = ShortestWord; length <= LongestWord; ++length)
        panel->wordStatBars.emplace_back(
            BarRow(chart, length, top - BarRowStep * static_cast<float>(length - ShortestWord)));

    BottomMenuComponent::Build(root);
    HudBehaviour::Build(root, false);
    root->SetActive(true);
    return root;
}

std::string ProfilePanel::DisplayedNickname() {
    const auto& nickname = Profile::settings->data->nickname;
    // A nickname that is set but empty counts as none. With a hash of "7f3a" the fallback reads
    // "Player_7f3a"; without a hash it is the bare prefix.
    if (nickname && !nickname->empty())
        return *nickname;
    return NicknamePrefix + Profile::stats->data->uniqueHash.value_or("");
}

void ProfilePanel::Awake() {
    if (auto* button = avatarButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &ProfilePanel::OnAvatar));
    // These events belong to the settings and the language system, not to the panel, so each Add
    // needs its Remove in OnDestroy with the same object and method. A listener left behind would
    // still point at the destroyed panel.
    Profile::settings->onNicknameChanged.Add(Engine::Action::Bind(this, &ProfilePanel::RefreshName));
    Profile::settings->onAvatarChanged.Add(Engine::Action::Bind(this, &ProfilePanel::RefreshAvatar));
    // The start date's month is written in the language's own words.
    VardixGames::Lang::Lang::onLanguageChanged.Add(Engine::Action::Bind(this, &ProfilePanel::Refresh));
}

void ProfilePanel::OnDestroy() {
    // The button may already be gone when the tree is torn down, hence the test.
    if (auto* button = avatarButton.Get())
        button->OnClick().RemoveListener(Engine::Action::Bind(this, &ProfilePanel::OnAvatar));
    Profile::settings->onNicknameChanged.Remove(Engine::Action::Bind(this, &ProfilePanel::RefreshName));
    Profile::settings->onAvatarChanged.Remove(Engine::Action::Bind(this, &ProfilePanel::RefreshAvatar));
    VardixGames::Lang::Lang::onLanguageChanged.Remove(Engine::Action::Bind(this, &ProfilePanel::Refresh));
}

void ProfilePanel::OnShow(const Tav::ShowData&) {
    // The profile tab is shown without banners, so any left by the previous screen are hidden
    // first.
    AppLovinBannerController::HideAll();
    Refresh();
}

// Waits for no result from the editor: changed settings reach this panel through the listeners
// added in Awake.
void ProfilePanel::OnAvatar() {
    Application::snd().tapBtn.PlayEffect();
    ProfileAvatarPanel::Show();
}

void ProfilePanel::RefreshName() {
    if (auto* name = playerName.Get())
        name->SetText(DisplayedNickname());
}

void ProfilePanel::RefreshAvatar() {
    auto* image = avatarImage.Get();
    if (!image)
        return;
    // When the lookup finds no sprite for the stored avatar, the first common avatar stands in for
    // it.
    auto sprite = avatarsCfg.GetAvatarSprite(Profile::settings->data->avatar);
    // With no avatars configured the picture stays empty.
    if (!sprite && !avatarsCfg.commonAvatars.empty())
        sprite = avatarsCfg.commonAvatars.front().sprite;
    image->SetSprite(sprite);
}

void ProfilePanel::Refresh() {
    RefreshName();
    RefreshAvatar();
    RefreshStartDate();
    RefreshCounts();
    RefreshBars();
    RefreshCrown();
}

void ProfilePanel::RefreshStartDate() {
    auto* label = startDate.Get();
    if (!label)
        return;
    std::string date = Profile::stats->data->installTime.ToString(
        StartDateFormat, CultureOf(Profile::settings->GetLanguage()));
    // Russian month names are written in lower case, so the first letter is raised for a date that
    // starts with its month.
    label->Set(std::string(StartDateKey)).Add("date", StringUtils::FirstCharToUpper(date)).Render();
}

void ProfilePanel::RefreshCounts() {
    std::int32_t current = Profile::levels->CurrentLevel();
    int reached = 0;
    int completed = 0;
    // The two counts are independent. A chapter is reached once its lowest level is not above the
    // current one: a chapter starting at 21 counts at level 21 but not at 20. One without levels
    // is never reached, yet is still asked whether it is complete.
    for (const Scheme::ChapterData* chapter : LevelsManager::Instance().Chapters()) {
        if (chapter->levels && !chapter->levels->empty() && FirstLevel(*chapter) <= current)
            ++reached;
        if (chapter->IsChapterFullComplete())
            ++completed;
    }
    auto show = [](const Engine::Weak<Engine::Text>& text, std::int32_t count) {
        if (auto* label = text.Get())
            label->SetText(std::to_string(count));
    };
    // The current level is still to be played, so it is left out: a player at level 12 has 11
    // behind them.
    show(levelsAmount, current - 1);
    show(goldLevelsAmount, Profile::levels->CountLevelsWithStars(3));
    show(locationsAmount, reached);
    show(completeLocationsAmount, completed);
    show(wordsAmount, Profile::stats->FoundWordsCount());
}

void ProfilePanel::RefreshBars() {
    const auto& byLength = Profile::stats->data->numberOfFoundWordsByLength;
    // At least 1, so a map of zero counts draws every bar at its smallest.
    std::int32_t max = 1;
    // The largest count is taken over the whole map, including lengths the chart has no bar for.
    // Starting from 1 also keeps the division in Set away from zero.
    if (byLength) {
        for (const auto& [length, count] : *byLength)
            max = std::max(max, count);
    }
    // Bar 0 stands for words of 2 letters and bar 7 for words of 9. A length missing from the map,
    // or a missing map, draws a count of 0, so old numbers are overwritten.
    for (std::size_t i = 0; i < wordStatBars.size(); ++i) {
        const std::int32_t* count =
            byLength ? byLength->find(static_cast<std::int32_t>(i) + ShortestWord) : nullptr;
        if (auto* bar = wordStatBars[i].Get())
            bar->Set(count ? *count : 0, max);
    }
}

void ProfilePanel::RefreshCrown() {
    auto* crown = crownGo.Get();
    if (!crown)
        return;
    // A negative value means no crown, which is also how missing marathon data is treated.
    std::int32_t last = Profile::marathon->data ? Profile::marathon->data->lastCrown : -1;
    crown->SetActive(last >= 0);
    // The sprite is picked only when there is a crown, so a negative index never reaches AtBounds.
    if (auto* image = crownImage.Get(); image && last >= 0)
        image->SetSprite(VardixGames::Core::ListExtensions::AtBounds(marathonStyle.crowns, last));
}

}  // namespace Game
