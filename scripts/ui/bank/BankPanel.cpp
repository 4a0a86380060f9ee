/*
 * Builds the bank screen and decides which pack cards it shows. Build lays out one section per
 * kind of card inside a scrolled list, under a top bar and above the bottom menu. The bundle and
 * coin cards serve as hidden templates that Refresh copies for each pack on offer, while the
 * remove-ads and piggy bank cards are shown directly. Refresh runs on each OnShow and after each
 * successful purchase: it drops the old copies, makes new ones, hides empty sections and rebuilds
 * the layout.
 */
#include "scripts/ui/bank/BankPanel.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "libs/core/StringUtils.h"
#include "libs/iap/IAP.h"
#include "libs/tav/PanelManager.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/iap/BankPackRules.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/scheme/BankConfigData.h"
#include "scripts/scheme/PiggyBankData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/bank/BankCards.h"
#include "scripts/ui/menu/GoodsReceivingPanel.h"
#include "scripts/ui/menu/MainMenuShowParam.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game::Bank {

namespace {

using W = MenuWidgets;
// The signal's own handler type: a converted delegate would lose the identity Remove needs.
using PaymentHandler = VardixGames::Core::Signal<VardixGames::IAP::IAPPayment>::Handler;

// The scroll view leaves out exactly these two strips, so a change of TopBarHeight moves the bar
// and the list together.
constexpr float TopBarHeight = 170;
constexpr float BottomMenuHeight = 220;
constexpr float SectionSpacing = 36;

// Gives null both while the bank configuration is missing and for an id it does not know, so
// callers have to check the result.
const Scheme::BankPackData* Pack(const std::string& id) {
    return Cfg::bank ? Cfg::bank->GetPackData(id) : nullptr;
}

bool IsGoldId(const std::string& id) {
    // The id is a std::string, so this compares the characters and not the pointers.
    return std::ranges::any_of(BankPanel::GoldIds, [&](const char* gold) { return id == gold; });
}

// The layout stacks the cards but leaves their sizes alone, because each card is built with a
// fixed size. Copies join the section of their template, so they are stacked there too.
Engine::GameObject* Section(const char* name, Engine::GameObject* content) {
    Engine::GameObject* section = Engine::GameObject::Create(name, content);
    auto* layout = section->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(SectionSpacing);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return section;
}

Engine::GameObject* TopBar(BankPanel& panel, Engine::GameObject* root) {
    Engine::GameObject* bar = Engine::GameObject::Create("TopBar", root);
    // Anchored to both top corners with the pivot at the top edge: the bar spans the full width
    // and hangs down by TopBarHeight.
    bar->Transform().SetAnchors({0, 1}, {1, 1});
    bar->Transform().SetPivot({0.5f, 1});
    bar->Transform().SetSizeDelta({0, TopBarHeight});
    bar->Transform().SetAnchoredPosition({0, 0});
    auto* ground = bar->AddComponent<Engine::Image>();
    ground->SetColor(Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.6f));

    Engine::Button* back = W::PillButton("ReturnButton", bar, {130, 110}, {-440, 0},
                                         Engine::Color::FromRgb(0x4A7BD0), Engine::Color::FromRgb(0x2F5AA3));
    W::AddText(W::Place("Label", &back->Object(), {100, 90}, {0, 0}), 64, Engine::Color::White(),
               Engine::Color::FromRgb(0x2F5AA3))
        ->SetText("\u276E");
    panel.returnButton = back;

    W::AddLabel(W::Place("Title", bar, {460, 120}, {-70, 0}), 76, Engine::Color::White(),
                Engine::Color::FromRgb(0x1B1F5C))
        ->SetStartKey(BankPanel::TitleKey);

    Engine::GameObject* coins =
        W::Pill("Coins", bar, {300, 100}, {350, 0}, Engine::Color::FromRgb(0x1B1F5C).WithAlpha(0.7f));
    W::Emoji("Icon", coins, {80, 80}, {-100, 0}, "\U0001FA99");
    panel.coinsText = W::AddText(W::Place("Count", coins, {190, 84}, {40, 0}), 52,
                                 Engine::Color::FromRgb(0xFFD23F), Engine::Color::FromRgb(0x1B1F5C));
    return bar;
}

Engine::RectTransform* ScrolledContent(Engine::GameObject* root) {
    Engine::GameObject* view = Engine::GameObject::Create("Scroll", root);
    view->Transform().SetAnchors({0, 0}, {1, 1});
    // With the view stretched over its parent, the offsets cut off the menu at the bottom and the
    // bar at the top: in a parent 1920 high, 1920 - 220 - 170 = 1530 remain.
    view->Transform().SetOffsetMin({0, BottomMenuHeight});
    view->Transform().SetOffsetMax({0, -TopBarHeight});
    // Invisible, but needed: the mask takes its shape from this image, and drags between the cards
    // have something to land on.
    view->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    view->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    auto* scroll = view->AddComponent<Engine::ScrollRect>();

    Engine::GameObject* content = Engine::GameObject::Create("Content", view);
    content->Transform().SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top the content grows downwards, so its start stays in place when
    // cards are added.
    content->Transform().SetPivot({0.5f, 1});
    content->Transform().SetSizeDelta({0, 0});
    content->Transform().SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({0, 0, 40, 60});
    layout->SetSpacing(SectionSpacing);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    // Sets the content's height from what the layout asks for, which is why its size delta starts
    // at zero; the scroll range follows from it.
    content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);

    scroll->SetViewport(&view->Transform());
    scroll->SetContent(&content->Transform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Elastic);
    return &content->Transform();
}

}  // namespace

Engine::GameObject* BankPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("BankPanel", parent);
    // Kept inactive until the end, so that Awake finds the return button and the cards already
    // set.
    root->SetActive(false);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    auto* background = root->AddComponent<Engine::Image>();
    background->SetColor(Engine::Color::White());
    background->SetGradient(
        Engine::CornerGradient::Vertical(Engine::Color::FromRgb(0x1B1F5C), Engine::Color::FromRgb(0x3B3F9E)));
    auto* panel = root->AddComponent<BankPanel>();

    Engine::RectTransform* content = ScrolledContent(root);
    panel->content = content;
    Engine::GameObject* list = &content->Object();
    // The sections appear on the screen in the order in which they are created here.
    panel->removeAdsBundle = BankCards::RemoveAds("RemoveAdsBundle", Section("RemoveAdsSection", list));
    panel->piggyBundle = BankCards::Piggy("PiggyBundle", Section("PiggySection", list));
    panel->starterBundle =
        BankCards::Bundle("StarterBundle", Section("StarterSection", list), Engine::Color::FromRgb(0xF5A524));
    panel->proBundle =
        BankCards::Bundle("ProBundle", Section("ProSection", list), Engine::Color::FromRgb(0x8E5BD0));
    panel->standardBundle = BankCards::Bundle("StandardBundle", Section("BundlesSection", list),
                                              Engine::Color::FromRgb(0x4A7BD0));
    panel->standardPack = BankCards::CoinPack("StandardPack", Section("GoldSection", list));

    // Bar and menu come after the scroll view, so they are drawn over it.
    TopBar(*panel, root);
    panel->menu = BottomMenuComponent::Build(root);
    root->SetActive(true);
    return root;
}

void BankPanel::Awake() {
    if (auto* back = returnButton.Get())
        back->OnClick().AddListener(Engine::Action::Bind(this, &BankPanel::Return));
    // Hides the cards until Refresh decides. The bundle and coin cards stay hidden for good, since
    // only their copies are shown. The cast gives the piggy card the same type as the others,
    // which the list in braces needs.
    for (BankPackBehaviour* card :
         {removeAdsBundle.Get(), starterBundle.Get(), proBundle.Get(), standardBundle.Get(),
          standardPack.Get(), static_cast<BankPackBehaviour*>(piggyBundle.Get())}) {
        if (card)
            card->Object().SetActive(false);
    }
    VardixGames::IAP::IAP::onPurchaseSuccess.Add(PaymentHandler::Bind(this, &BankPanel::OnPurchase));
}

void BankPanel::OnDestroy() {
    VardixGames::IAP::IAP::onPurchaseSuccess.Remove(PaymentHandler::Bind(this, &BankPanel::OnPurchase));
}

void BankPanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    // Return brings the banner back with ShowLast.
    AppLovinBannerController::HideAll();
    if (auto* back = returnButton.Get())
        back->Object().SetActive(true);
    if (auto* bar = menu.Get())
        bar->Object().SetActive(!UI::LevelPanel.isShow);
    Refresh();
}

void BankPanel::Refresh() {
    ClearCopies();
    if (auto* card = removeAdsBundle.Get()) {
        // Hidden first, so the card stays hidden when the pack is missing or its requirements are
        // no longer met.
        card->Object().SetActive(false);
        if (const Scheme::BankPackData* pack = Pack(RemoveAdsId); pack && BankPackRules::IsMet(*pack)) {
            card->Set(*pack);
            card->Object().SetActive(true);
        }
    }
    if (auto* card = piggyBundle.Get()) {
        card->Object().SetActive(false);
        const Scheme::BankPackData* pack = Pack(PiggyBankId);
        // The piggy bank goes on sale only from a minimum of saved coins: if buyFromCoins were
        // 1000, 999 coins would keep the card hidden. A missing configuration counts as not
        // enough.
        const bool saved = Cfg::piggyBank && Profile::piggyBank->GetCoins() >= Cfg::piggyBank->buyFromCoins;
        if (pack && Profile::piggyBank->IsOpenedByLevel() && saved && BankPackRules::IsMet(*pack)) {
            card->Object().SetActive(true);
            card->Set(*pack);
        }
    }
    const Scheme::BankPackData* starter = Pack(StarterBundleId);
    // The pro bundle takes its turn only when the starter is not on offer. This flag does not look
    // at the item count, so a starter whose requirements are met holds the pro bundle back even if
    // it has too few items for a card.
    const bool starterOffered = starter && BankPackRules::IsMet(*starter);
    if (starterOffered && BankPackRules::ItemCount(*starter) > 1)
        bundles.push_back(Copy(starterBundle, *starter));
    if (!starterOffered) {
        const Scheme::BankPackData* pro = Pack(ProBundleId);
        if (pro && BankPackRules::ItemCount(*pro) > 1 && BankPackRules::IsMet(*pro))
            bundles.push_back(Copy(proBundle, *pro));
    }
    for (const char* id : BundleIds) {
        if (const Scheme::BankPackData* pack = Pack(id); pack && BankPackRules::ItemCount(*pack) > 1)
            bundles.push_back(Copy(standardBundle, *pack));
    }
    if (Cfg::bank) {
        for (const Scheme::BankPackData* pack : BankPackRules::GetMetPackDataList(*Cfg::bank)) {
            // Exactly one item and a gold id make a coin row; the bundle cards above need more
            // than one item.
            if (BankPackRules::ItemCount(*pack) == 1 && IsGoldId(pack->id.value_or("")))
                packs.push_back(Copy(standardPack, *pack));
        }
    }
    if (auto* coins = coinsText.Get())
        coins->SetText(
            VardixGames::Core::StringUtils::ToDelimiterString(Profile::items->GetCount(ProfileItems::Coins)));
    // Has to come before the rebuild, since hidden sections change the content's height. The
    // rebuild is immediate, so the list does not appear with its old layout first.
    ShowSectionsWithCards();
    if (auto* list = content.Get())
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
}

// Removes what the last Refresh copied; without it each call would add the same cards again. An
// entry is empty if its card is already gone or its template was missing, hence the check.
void BankPanel::ClearCopies() {
    for (auto* copies : {&bundles, &packs}) {
        for (const Engine::Weak<BankPackBehaviour>& card : *copies) {
            if (auto* copy = card.Get())
                Engine::Scene::Destroy(&copy->Object());
        }
        copies->clear();
    }
}

// Places the new card beside its template, in the same section. Returns null if the template is
// gone, which the callers store as an empty reference.
BankPackBehaviour* BankPanel::Copy(const Engine::Weak<BankPackBehaviour>& card,
                                   const Scheme::BankPackData& pack) {
    BankPackBehaviour* original = card.Get();
    if (!original)
        return nullptr;
    BankPackBehaviour* copy = Engine::Scene::Instantiate(*original, original->Object().Parent());
    copy->Object().SetName(pack.id.value_or(""));
    // The template is inactive, and so is its copy at first. Activating it lets its Awake run,
    // which connects the buy button.
    copy->Object().SetActive(true);
    copy->Set(pack);
    return copy;
}

void BankPanel::ShowSectionsWithCards() {
    auto* list = content.Get();
    if (!list)
        return;
    // A section with no card takes no room, so the gaps stay even.
    for (Engine::GameObject* section : list->Object().Children()) {
        bool anyCard = false;
        for (Engine::GameObject* card : section->Children())
            anyCard = anyCard || (card->ActiveSelf() && !card->IsDestroyed());
        section->SetActive(anyCard);
    }
}

void BankPanel::OnPurchase(VardixGames::IAP::IAPPayment payment) {
    // Comes first because the purchase can change which packs meet their requirements, so the
    // cards are already right behind the goods panel.
    Refresh();
    const Scheme::BankPackData* pack = Pack(payment.alias);
    // The count is checked before the items are dereferenced; a pack without items opens no goods
    // panel from here.
    if (pack && BankPackRules::ItemCount(*pack) > 0)
        GoodsReceivingPanel::Show(*pack->items, {}, true);
}

void BankPanel::Return() {
    AppLovinBannerController::ShowLast(UI::BottomBanner);
    // Read before anything is closed, so it is the panel that was on top at the moment of the tap.
    Tav::Panel* top = Tav::PanelManager::GetTopPanel();
    Application::snd().tapBtn.PlayEffect();
    // During a level only the bank closes and the level stays. Otherwise the top panel closes and
    // the main menu is shown.
    if (UI::LevelPanel.isShow) {
        Close();
        return;
    }
    if (top)
        top->Close();
    UI::MainMenuPanel.Show({MainMenuShowParam{}});
}

}  // namespace Game::Bank
