#pragma once
// The registry of every panel of the game and of the ad placement names: whoever opens or closes
// a screen does it through one of these fields (UI::MainMenuPanel.Show(...)).

#include <vector>

#include "libs/tav/Panel.h"

namespace Game {

class UI {
public:
    UI() = delete;

    // The canvases panels are placed on, bottom to top.
    enum class Canvas : int { LevelField = 0, Front = 1, Effect = 2 };

    static constexpr const char* BannerMainScreenPlacement = "main_screen";
    static constexpr const char* BannerLevelScreenPlacement = "level_screen";
    static constexpr const char* BannerLevelFinishScreenPlacement = "finish_level_screen";
    static constexpr const char* BannerChapterScreenPlacement = "chapter_screen";
    static constexpr const char* BannerListLevelScreenPlacement = "list_level_screen";
    static constexpr const char* BottomBanner = "bottomBanner";
    static constexpr const char* Interstitial = "interstitial";
    static constexpr const char* Rewarded = "rewarded";

    static Tav::Panel& PreloaderPanel;
    static Tav::Panel& MainMenuPanel;
    static Tav::Panel& NoLivesPanel;
    static Tav::Panel& DailyGiftPanel;
    static Tav::Panel& MessagePanel;
    static Tav::Panel& SettingsPanel;
    static Tav::Panel& PrivacyPanel;
    static Tav::Panel& GoodsReceivingPanel;
    static Tav::Panel& LanguagePanel;
    static Tav::Panel& LevelPanel;
    static Tav::Panel& QuitPanel;
    static Tav::Panel& WinPanel;
    static Tav::Panel& RewardGiftPanel;
    static Tav::Panel& PrelevelPanel;
    static Tav::Panel& RestartPanel;
    static Tav::Panel& UseBoosterPanel;
    static Tav::Panel& LevelTutorialPanel;
    static Tav::Panel& BuyCardsPanel;
    static Tav::Panel& BuyCardsOptionsPanel;
    static Tav::Panel& AdventurePanel;
    static Tav::Panel& ChapterLevelPanel;
    static Tav::Panel& NewChapterPanel;
    static Tav::Panel& BankPanel;
    static Tav::Panel& OfferPanel;
    static Tav::Panel& OfferProPanel;
    static Tav::Panel& AdsOfferPanel;
    static Tav::Panel& RatePanel;
    static Tav::Panel& ProfilePanel;
    static Tav::Panel& GlossaryPanel;
    static Tav::Panel& PiggyBankPanel;
    static Tav::Panel& WheelPanel;
    static Tav::Panel& GoldWheelPanel;
    static Tav::Panel& TripleOfferPanel;
    static Tav::Panel& ProfileAvatarPanel;
    static Tav::Panel& MarathonStartPanel;
    static Tav::Panel& MarathonPanel;
    static Tav::Panel& MarathonPopupPanel;
    static Tav::Panel& MarathonEndPanel;
    static Tav::Panel& MarathonHtpPanel;

    // Every panel, in the order of the fields above.
    static const std::vector<Tav::Panel*>& All();

    // Every panel not shown and without handlers, and an empty stack (tests).
    static void Reset();
};

}  // namespace Game
