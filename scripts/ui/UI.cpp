#include "scripts/ui/UI.h"

#include "libs/tav/PanelManager.h"

namespace Game {

namespace {

constexpr int kFront = static_cast<int>(UI::Canvas::Front);
constexpr int kLevelField = static_cast<int>(UI::Canvas::LevelField);

}  // namespace

// Defined in the order of the registry; every panel has sort order 0 and is destroyed on close.
Tav::Panel UI::PreloaderPanel{"UI/Menu/Prefabs/PreloaderPanel", kFront};
Tav::Panel UI::MainMenuPanel{"UI/Menu/Prefabs/MainMenuPanel", kFront};
Tav::Panel UI::NoLivesPanel{"UI/Menu/Prefabs/NoLivesPanel", kFront};
Tav::Panel UI::DailyGiftPanel{"UI/Menu/Prefabs/DailyGiftPanel", kFront};
Tav::Panel UI::MessagePanel{"UI/Menu/Prefabs/MessagePanel", kFront};
Tav::Panel UI::SettingsPanel{"UI/Menu/Prefabs/SettingsPanel", kFront};
Tav::Panel UI::PrivacyPanel{"UI/Menu/Prefabs/PrivacyPanel", kFront};
Tav::Panel UI::GoodsReceivingPanel{"UI/Menu/Prefabs/GoodsReceivingPanel", kFront};
Tav::Panel UI::LanguagePanel{"UI/Menu/Prefabs/LanguagePanel", kFront};
Tav::Panel UI::LevelPanel{"UI/Level/Prefabs/LevelPanel", kLevelField};
Tav::Panel UI::QuitPanel{"UI/Level/Prefabs/QuitPanel", kFront};
Tav::Panel UI::WinPanel{"UI/Level/Prefabs/WinPanel", kFront};
Tav::Panel UI::RewardGiftPanel{"UI/Reward/RewardGiftPanel", kFront};
Tav::Panel UI::PrelevelPanel{"UI/Menu/Prefabs/PrelevelPanel", kFront};
Tav::Panel UI::RestartPanel{"UI/Level/Prefabs/RestartPanel", kFront};
Tav::Panel UI::UseBoosterPanel{"UI/Level/Prefabs/UseBoosterPanel", kFront};
Tav::Panel UI::LevelTutorialPanel{"UI/Tutorial/TutorialPanel", kLevelField};
Tav::Panel UI::BuyCardsPanel{"UI/Level/Prefabs/BuyCardsPanel", kFront};
Tav::Panel UI::BuyCardsOptionsPanel{"UI/Level/Prefabs/BuyCardsOptionsPanel", kFront};
Tav::Panel UI::AdventurePanel{"UI/Adventure/Prefabs/AdventurePanel", kFront};
Tav::Panel UI::ChapterLevelPanel{"UI/Adventure/Prefabs/ChapterLevelsPanel", kFront};
Tav::Panel UI::NewChapterPanel{"UI/Level/Prefabs/NewChapterPanel", kFront};
Tav::Panel UI::BankPanel{"UI/Bank/Prefabs/BankPanel", kFront};
Tav::Panel UI::OfferPanel{"UI/Bank/Prefabs/OfferPanel", kFront};
Tav::Panel UI::OfferProPanel{"UI/Bank/Prefabs/OfferProPanel", kFront};
Tav::Panel UI::AdsOfferPanel{"UI/Bank/Prefabs/AdsOfferPanel", kFront};
Tav::Panel UI::RatePanel{"UI/RateUs/RateUsPanel", kFront};
Tav::Panel UI::ProfilePanel{"UI/Profile/Prefabs/ProfilePanel", kFront};
Tav::Panel UI::GlossaryPanel{"UI/Glossary/GlossaryPanel", kFront};
Tav::Panel UI::PiggyBankPanel{"UI/PiggyBank/PiggyPanel", kFront};
Tav::Panel UI::WheelPanel{"UI/Wheel/WheelPanel", kFront};
Tav::Panel UI::GoldWheelPanel{"UI/Wheel/GoldWheelPanel", kFront};
Tav::Panel UI::TripleOfferPanel{"UI/Triple Offer/Prefabs/Triple Offer Panel", kFront};
Tav::Panel UI::ProfileAvatarPanel{"UI/Profile/Prefabs/ProfileAvatarPanel", kFront};
Tav::Panel UI::MarathonStartPanel{"Ui/Marathon/Prefabs/MarathonStartPanel", kFront};
Tav::Panel UI::MarathonPanel{"UI/Marathon/Prefabs/MarathonPanel", kFront};
Tav::Panel UI::MarathonPopupPanel{"UI/Marathon/Prefabs/MarathonPopupPanel", kFront};
Tav::Panel UI::MarathonEndPanel{"UI/Marathon/Prefabs/MarathonEndPanel", kFront};
Tav::Panel UI::MarathonHtpPanel{"UI/Marathon/Prefabs/MarathonHTPPanel", kFront};

const std::vector<Tav::Panel*>& UI::All() {
    static const std::vector<Tav::Panel*> all{
        &PreloaderPanel,       &MainMenuPanel,       &NoLivesPanel,
        &DailyGiftPanel,       &MessagePanel,        &SettingsPanel,
        &PrivacyPanel,         &GoodsReceivingPanel, &LanguagePanel,
        &LevelPanel,           &QuitPanel,           &WinPanel,
        &RewardGiftPanel,      &PrelevelPanel,       &RestartPanel,
        &UseBoosterPanel,      &LevelTutorialPanel,  &BuyCardsPanel,
        &BuyCardsOptionsPanel, &AdventurePanel,      &ChapterLevelPanel,
        &NewChapterPanel,      &BankPanel,           &OfferPanel,
        &OfferProPanel,        &AdsOfferPanel,       &RatePanel,
        &ProfilePanel,         &GlossaryPanel,       &PiggyBankPanel,
        &WheelPanel,           &GoldWheelPanel,      &TripleOfferPanel,
        &ProfileAvatarPanel,   &MarathonStartPanel,  &MarathonPanel,
        &MarathonPopupPanel,   &MarathonEndPanel,    &MarathonHtpPanel,
    };
    return all;
}

void UI::Reset() {
    Tav::PanelManager::Reset();
    for (Tav::Panel* panel : All())
        panel->Reset();
}

}  // namespace Game
