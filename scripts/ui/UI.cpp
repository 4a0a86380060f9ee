#include "scripts/ui/UI.h"

#include "libs/tav/PanelManager.h"

namespace Game {

namespace {

constexpr int kFront = static_cast<int>(UI::Canvas::Front);
constexpr int kLevelField = static_cast<int>(UI::Canvas::LevelField);

}  // namespace

// Defined in the order of the registry; every panel has sort order 0 and is destroyed on close.
Tav::Panel& UI::PreloaderPanel = *new Tav::Panel{"UI/Menu/Prefabs/PreloaderPanel", kFront};
Tav::Panel& UI::MainMenuPanel = *new Tav::Panel{"UI/Menu/Prefabs/MainMenuPanel", kFront};
Tav::Panel& UI::NoLivesPanel = *new Tav::Panel{"UI/Menu/Prefabs/NoLivesPanel", kFront};
Tav::Panel& UI::DailyGiftPanel = *new Tav::Panel{"UI/Menu/Prefabs/DailyGiftPanel", kFront};
Tav::Panel& UI::MessagePanel = *new Tav::Panel{"UI/Menu/Prefabs/MessagePanel", kFront};
Tav::Panel& UI::SettingsPanel = *new Tav::Panel{"UI/Menu/Prefabs/SettingsPanel", kFront};
Tav::Panel& UI::PrivacyPanel = *new Tav::Panel{"UI/Menu/Prefabs/PrivacyPanel", kFront};
Tav::Panel& UI::GoodsReceivingPanel = *new Tav::Panel{"UI/Menu/Prefabs/GoodsReceivingPanel", kFront};
Tav::Panel& UI::LanguagePanel = *new Tav::Panel{"UI/Menu/Prefabs/LanguagePanel", kFront};
Tav::Panel& UI::LevelPanel = *new Tav::Panel{"UI/Level/Prefabs/LevelPanel", kLevelField};
Tav::Panel& UI::QuitPanel = *new Tav::Panel{"UI/Level/Prefabs/QuitPanel", kFront};
Tav::Panel& UI::WinPanel = *new Tav::Panel{"UI/Level/Prefabs/WinPanel", kFront};
Tav::Panel& UI::RewardGiftPanel = *new Tav::Panel{"UI/Reward/RewardGiftPanel", kFront};
Tav::Panel& UI::PrelevelPanel = *new Tav::Panel{"UI/Menu/Prefabs/PrelevelPanel", kFront};
Tav::Panel& UI::RestartPanel = *new Tav::Panel{"UI/Level/Prefabs/RestartPanel", kFront};
Tav::Panel& UI::UseBoosterPanel = *new Tav::Panel{"UI/Level/Prefabs/UseBoosterPanel", kFront};
Tav::Panel& UI::LevelTutorialPanel = *new Tav::Panel{"UI/Tutorial/TutorialPanel", kLevelField};
Tav::Panel& UI::BuyCardsPanel = *new Tav::Panel{"UI/Level/Prefabs/BuyCardsPanel", kFront};
Tav::Panel& UI::BuyCardsOptionsPanel = *new Tav::Panel{"UI/Level/Prefabs/BuyCardsOptionsPanel", kFront};
Tav::Panel& UI::AdventurePanel = *new Tav::Panel{"UI/Adventure/Prefabs/AdventurePanel", kFront};
Tav::Panel& UI::ChapterLevelPanel = *new Tav::Panel{"UI/Adventure/Prefabs/ChapterLevelsPanel", kFront};
Tav::Panel& UI::NewChapterPanel = *new Tav::Panel{"UI/Level/Prefabs/NewChapterPanel", kFront};
Tav::Panel& UI::BankPanel = *new Tav::Panel{"UI/Bank/Prefabs/BankPanel", kFront};
Tav::Panel& UI::OfferPanel = *new Tav::Panel{"UI/Bank/Prefabs/OfferPanel", kFront};
Tav::Panel& UI::OfferProPanel = *new Tav::Panel{"UI/Bank/Prefabs/OfferProPanel", kFront};
Tav::Panel& UI::AdsOfferPanel = *new Tav::Panel{"UI/Bank/Prefabs/AdsOfferPanel", kFront};
Tav::Panel& UI::RatePanel = *new Tav::Panel{"UI/RateUs/RateUsPanel", kFront};
Tav::Panel& UI::ProfilePanel = *new Tav::Panel{"UI/Profile/Prefabs/ProfilePanel", kFront};
Tav::Panel& UI::GlossaryPanel = *new Tav::Panel{"UI/Glossary/GlossaryPanel", kFront};
Tav::Panel& UI::PiggyBankPanel = *new Tav::Panel{"UI/PiggyBank/PiggyPanel", kFront};
Tav::Panel& UI::WheelPanel = *new Tav::Panel{"UI/Wheel/WheelPanel", kFront};
Tav::Panel& UI::GoldWheelPanel = *new Tav::Panel{"UI/Wheel/GoldWheelPanel", kFront};
Tav::Panel& UI::TripleOfferPanel = *new Tav::Panel{"UI/Triple Offer/Prefabs/Triple Offer Panel", kFront};
Tav::Panel& UI::ProfileAvatarPanel = *new Tav::Panel{"UI/Profile/Prefabs/ProfileAvatarPanel", kFront};
Tav::Panel& UI::MarathonStartPanel = *new Tav::Panel{"Ui/Marathon/Prefabs/MarathonStartPanel", kFront};
Tav::Panel& UI::MarathonPanel = *new Tav::Panel{"UI/Marathon/Prefabs/MarathonPanel", kFront};
Tav::Panel& UI::MarathonPopupPanel = *new Tav::Panel{"UI/Marathon/Prefabs/MarathonPopupPanel", kFront};
Tav::Panel& UI::MarathonEndPanel = *new Tav::Panel{"UI/Marathon/Prefabs/MarathonEndPanel", kFront};
Tav::Panel& UI::MarathonHtpPanel = *new Tav::Panel{"UI/Marathon/Prefabs/MarathonHTPPanel", kFront};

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
