#include "scripts/ui/menu/MainMenuPanel.h"

#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextEffects.h"
#include "libs/core/DelayedCall.h"
#include "libs/iap/IAP.h"
#include "libs/lang/Lang.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/audio/SoundController.h"
#include "scripts/core/Application.h"
#include "scripts/core/DevTools.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/feature/starsgift/StarsGiftManager.h"
#include "scripts/iap/offers/OffersManager.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/notifications/GameNotifications.h"
#include "scripts/profile/LevelsProgress.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/tutorial/TutorialManager.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/menu/DailyGiftButton.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "scripts/ui/menu/MarathonButton.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/menu/MessagePanel.h"
#include "scripts/ui/menu/PiggyMenuButton.h"
#include "scripts/ui/menu/PiggyPanel.h"

namespace Game {

namespace {

using VardixGames::Lang::LangText;
using W = MenuWidgets;
using Feature::StarsGift::StarsGiftManager;
using VardixGames::Core::TimedOperation;

constexpr const char* RateUsTutorial = "rateus";
constexpr float StoreWaitSeconds = 5;
constexpr float TopBannerClearance = 104;

// The game's name drawn in bold over a soft glow, one per language.
Engine::GameObject* Logo(const char* name, Engine::GameObject* parent, const char* title) {
    Engine::GameObject* logo = W::Place(name, parent, {900, 300}, {0, 560 - TopBannerClearance / 2});
    auto* glow = logo->AddComponent<Engine::Image>();
    glow->SetSprite(Engine::ShapeSprites::RoundedRectangle(150));
    glow->SetType(Engine::Image::Type::Sliced);
    glow->SetColor(Engine::Color::FromRgb(0xFFD23F).WithAlpha(0.18f));
    glow->SetRaycastTarget(false);
    Engine::GameObject* label = W::Place("Title", logo, {860, 260}, {0, 0});
    Engine::Text* text =
        W::AddText(label, 120, Engine::Color::FromRgb(0xFFD23F), Engine::Color::FromRgb(0xC77C0E));
    text->SetShadow(Engine::TextShadow{Engine::Color::Black().WithAlpha(0.35f), {0, -8}});
    text->SetText(title);
    return logo;
}

std::int32_t LastLevel(const Scheme::ChapterData& chapter) {
    return chapter.levels && !chapter.levels->empty() ? chapter.levels->back().level : 0;
}

}  // namespace

Engine::GameObject* MainMenuPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("MainMenuPanel", parent);
    root->SetActive(false);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    auto* panel = root->AddComponent<MainMenuPanel>();

    Engine::GameObject* background = Engine::GameObject::Create("Background", root);
    background->Transform().SetAnchors({0, 0}, {1, 1});
    background->Transform().SetSizeDelta({0, 0});
    panel->backgroundImage = background->AddComponent<Engine::Image>();

    panel->logoEn = Logo("LogoEn", root, "WORD CARDS");
    panel->logoRu = Logo("LogoRu", root, "КАРТЫ СЛОВ");

    // The stars tooltip is the stars gift button's own.
    Feature::StarsGift::StarsGiftButton* gift = Feature::StarsGift::StarsGiftButton::Build(root, {0, 250});
    panel->stars = gift;
    panel->starsTooltip = gift->tooltipText;

    panel->featureButtons = W::Place("FeatureButtons", root, {1000, 180}, {0, 60});
    MarathonButton::Build(panel->featureButtons.Get(), {-380, -40});
    if (!addWheelButton.IsEmpty())
        addWheelButton(*panel->featureButtons.Get());
    DailyGiftButton::Build(panel->featureButtons.Get(), {-127, -200});
    PiggyMenuButton::Build(panel->featureButtons.Get(), {127, -200});
    for (const ButtonBuilder& build : featureButtonBuilders)
        build(panel->featureButtons.Get());

    Engine::GameObject* chapter = W::Pill("NextChapterLabel", root, {760, 96}, {0, -320},
                                          Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.55f));
    panel->nextChapterLabelGo = chapter;
    panel->nextChapterText = W::AddLabel(W::Place("Label", chapter, {720, 80}, {0, 0}), 40,
                                         Engine::Color::FromRgb(0xFFF8EC), Engine::Color::FromRgb(0x1B1F5C));

    Engine::Button* play = W::PillButton("LevelButton", root, {620, 190}, {0, -494},
                                         Engine::Color::FromRgb(0xF5A524), Engine::Color::FromRgb(0xC77C0E));
    panel->levelButton = play;
    panel->levelLabel = W::AddLabel(W::Place("Label", &play->Object(), {560, 150}, {0, 0}), 76,
                                    Engine::Color::White(), Engine::Color::FromRgb(0xC77C0E));

    panel->bottomMenu = BottomMenuComponent::Build(root);
    panel->hud = HudBehaviour::Build(root, true);
    // The top banner takes the highest 50 points of a window at the reference width.
    panel->hud->Transform().SetAnchoredPosition({0, -TopBannerClearance});
    DevTools::AddDebugActivator(*root);
    root->SetActive(true);
    return root;
}

void MainMenuPanel::Awake() {
    if (auto* button = levelButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &MainMenuPanel::PlayLevel));
    VardixGames::Lang::Lang::onLanguageChanged.Add(Engine::Action::Bind(this, &MainMenuPanel::Refresh));
}

void MainMenuPanel::OnDestroy() {
    VardixGames::Lang::Lang::onLanguageChanged.Remove(Engine::Action::Bind(this, &MainMenuPanel::Refresh));
    storeWait_.Cancel();
    storeWait_.Dispose();
    if (OffersManager::HasInstance())
        OffersManager::Instance().Dispose();
    VardixGames::Core::DelayedCall::Remove(Engine::Action::Bind(this, &MainMenuPanel::OnEnterMenu));
    StopWaiting();
}

void MainMenuPanel::OnShow(const Tav::ShowData& data) {
    if (const auto* param = Tav::ShowArg<MainMenuShowParam>(data, 0))
        menuParam = *param;
    Refresh();
    Application::snd().menuMusic.SetMusic();
    AppLovinBannerController::ShowCustom(UI::BottomBanner, Scheme::PlacementPosition::TopCenter,
                                         UI::BannerMainScreenPlacement);
    Profile::events->CheckEvents(true);
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &MainMenuPanel::OnEnterMenu),
                                         Engine::TimeSpan::FromSeconds(menuParam.animationDelay));
}

void MainMenuPanel::Refresh() {
    bool russian = Profile::settings->GetLanguage() == "ru";
    if (auto* logo = logoRu.Get())
        logo->SetActive(russian);
    if (auto* logo = logoEn.Get())
        logo->SetActive(!russian);
    if (auto* label = levelLabel.Get())
        label->Set(std::string(LevelLabelKey)).Add("level", Profile::levels->CurrentLevel()).Render();
    if (auto* tooltip = starsTooltip.Get()) {
        const StarsGiftManager& gift = StarsGiftManager::Instance();
        tooltip->Set(std::string(StarsTooltipKey))
            .Add("value", gift.CurrentCapacity() - gift.CurrentStars())
            .Render();
    }
    LevelsManager& levels = LevelsManager::Instance();
    bool endless = levels.IsItEndlessChaptersState();
    if (auto* holder = nextChapterLabelGo.Get())
        holder->SetActive(!endless);
    if (auto* label = nextChapterText.Get(); label && !endless) {
        const Scheme::ChapterData& chapter = levels.GetCurrentChapter();
        std::int32_t last = LastLevel(chapter);
        label->Set(std::string(NextChapterKey)).Add("level", last + 1).Render();
    }
    SetBackgroundImage();
}

void MainMenuPanel::SetBackgroundImage() {
    LevelsManager& levels = LevelsManager::Instance();
    const Scheme::ChapterData* chapter = &levels.GetCurrentChapter();
    const std::int32_t level = Profile::levels->CurrentLevel();
    const bool untried = !Profile::levels->data || Profile::levels->data->triesCount == 0;
    // The new chapter's picture waits until its first level has been played.
    if (untried && levels.OpensNewChapter(level)) {
        chapter = &levels.GetPreviousChapter();
        if (auto* label = nextChapterText.Get())
            label->Set(std::string(NextChapterKey)).Add("level", level).Render();
    }
    backgroundPath = chapter->GetBackgroundSpritePath();
    auto* image = backgroundImage.Get();
    if (!image)
        return;
    image->SetSprite(ChapterBackgrounds::Get(backgroundPath));
    image->SetColor(Engine::Color::White());
}

void MainMenuPanel::PlayLevel() {
    Application::snd().tapBtn.PlayEffect();
    if (auto level = LevelsManager::Instance().GetLevel(Profile::levels->CurrentLevel()))
        UI::PrelevelPanel.Show({*level});
    else
        MessagePanel::Show(NoLevelsKey);
}

void MainMenuPanel::OnEnterMenu() {
    StopWaiting();
    Application::EnableTouchInput();
    if (StartStarsGiftReward())
        return;
    TutorialManager::OnEnterMenu();
    if (TutorialManager::Current())
        return;
    // An announcement shows alone: the chain does not go on when it closes.
    if (Marathon::NeedShowEventStart) {
        Marathon::NeedShowEventStart = false;
        UI::MarathonStartPanel.Show();
        return;
    }
    // The results are due while the marathon waits for its claim.
    if (Marathon::IsRewardState()) {
        UI::MarathonEndPanel.Show();
        WaitForClose(UI::MarathonEndPanel);
        return;
    }
    if (StartPiggyAnimation())
        return;
    if (Profile::piggyBank->NeedToShow()) {
        AwaitStoreForPiggyPanel();
        return;
    }
    if (Tav::Panel* offer = TryShowOffer()) {
        AwaitClose(*offer);
        return;
    }
    if (Tav::Panel* wheel = ShowWheel()) {
        WaitForClose(*wheel);
        return;
    }
    std::int32_t level = Profile::levels->CurrentLevel();
    if (level == RateUsLevel && !Profile::tutorialProgress->IsCompleted(RateUsTutorial)) {
        UI::RatePanel.Show();
        WaitForClose(UI::RatePanel);
        return;
    }
    if (level >= NotificationsLevel)
        GameNotifications::Initialize();
}

bool MainMenuPanel::StartStarsGiftReward() {
    StarsGiftManager& gift = StarsGiftManager::Instance();
    if (!menuParam.afterLevelWin || !gift.CanConsumeReward())
        return false;
    currentAnimation =
        TimedOperation::Create("stars_gift", Engine::Action::Bind(this, &MainMenuPanel::OnStarsGiftRewarded));
    currentAnimation->Start(TimedOperation::AnimationHandler::Bind(&gift, &StarsGiftManager::ConsumeReward));
    return true;
}

bool MainMenuPanel::StartPiggyAnimation() {
    PiggyMenuButton* piggy = PiggyMenuButton::instance;
    if (!menuParam.afterLevelWin || !piggy || !piggy->NeedAddAnimation())
        return false;
    piggy->UpdateView(true);
    // The next run of the chain switches touches on again.
    Application::DisableTouchInput();
    currentAnimation =
        TimedOperation::Create("piggy_add", Engine::Action::Bind(this, &MainMenuPanel::OnEnterMenu));
    currentAnimation->Start(
        TimedOperation::AnimationHandler::Bind(piggy, &PiggyMenuButton::PlayAddAnimation));
    return true;
}

void MainMenuPanel::AwaitStoreForPiggyPanel() {
    storeWait_.Cancel();
    storeWait_ = Engine::CancellationSource();
    VardixGames::IAP::IAP::AsyncAwaitOnInit(Engine::Action::Bind(this, &MainMenuPanel::ShowPiggyPanel),
                                            storeWait_.Token(), StoreWaitSeconds);
}

void MainMenuPanel::ShowPiggyPanel() {
    PiggyPanel::Show();
    WaitForClose(UI::PiggyBankPanel);
}

Tav::Panel* MainMenuPanel::TryShowOffer() {
    OffersManager& offers = OffersManager::Instance();
    OfferBehaviour* triple = offers.GetOfferBehaviour(OfferType::Triple);
    if (triple && triple->NeedShow()) {
        triple->TryShow();
        return &triple->GetPanel();
    }
    if (!allreadyShowOffer && offers.NeedShowOffer()) {
        allreadyShowOffer = true;
        offers.TryShowOffer();
        return &offers.GetActiveOfferPanel();
    }
    if (offers.NeedShowAdsPopup())
        return &offers.ShowAdsPopup();
    if (offers.NeedShowAdsOffer()) {
        offers.TryShowAdsOffer();
        return &UI::AdsOfferPanel;
    }
    return nullptr;
}

Tav::Panel* MainMenuPanel::ShowWheel() {
    return showDueWheel.IsEmpty() ? nullptr : showDueWheel();
}

void MainMenuPanel::OnStarsGiftRewarded() {
    if (auto* button = stars.Get())
        button->AnimationComplete();
    OnEnterMenu();
}

void MainMenuPanel::WaitForClose(Tav::Panel& panel) {
    StopWaiting();
    if (panel.isShow)
        AwaitClose(panel);
}

void MainMenuPanel::AwaitClose(Tav::Panel& panel) {
    StopWaiting();
    awaitedPanel_ = &panel;
    panel.onClosed.Once(Engine::Action::Bind(this, &MainMenuPanel::OnEnterMenu));
}

void MainMenuPanel::StopWaiting() {
    if (awaitedPanel_)
        awaitedPanel_->onClosed.Remove(Engine::Action::Bind(this, &MainMenuPanel::OnEnterMenu));
    awaitedPanel_ = nullptr;
}

}  // namespace Game
