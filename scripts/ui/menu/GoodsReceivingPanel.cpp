#include "scripts/ui/menu/GoodsReceivingPanel.h"

#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextEffects.h"
#include "libs/core/StringUtils.h"
#include "libs/ui/flying/TransformTweenExtensions.h"
#include "scripts/core/Application.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/profile/ProfilePiggyBank.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/ItemIcon.h"

namespace Game {

namespace {

constexpr float PopScale = 1.2f;
constexpr float PopSeconds = 0.5f;
constexpr float SettleSeconds = 0.2f;
constexpr float HoldBeforeFlightSeconds = 0.3f;
constexpr float HoldWithoutCounterSeconds = 1.0f;
constexpr float FlightScale = 0.2f;
// The curve of the flight: a slight bend to a side picked at random.
constexpr float FlightPerpendicularPower = 0.2f;
constexpr float FlightDirectionPower = 0.2f;
constexpr float FlightSide = 0;
constexpr float FadeOutSeconds = 0.1f;
constexpr float IconSize = 300;

void ShowPiggyBankCoins(std::int32_t coins) {
    GoodsReceivingPanel::Items items;
    items[ProfileItems::Coins] = coins;
    GoodsReceivingPanel::Show(items);
}

Engine::Image* AddIcon(Engine::GameObject* parent, const std::string& itemId) {
    Engine::GameObject* object = Engine::GameObject::Create("Icon_" + itemId, parent);
    object->Transform().SetSizeDelta({IconSize, IconSize});
    object->Transform().SetAnchoredPosition({0, 40});
    return ItemIcon::Add(*object, itemId);
}

}  // namespace

void GoodsReceivingPanel::Show(const Items& items, const Engine::Action& onClosed, bool removeCountBefore) {
    UI::GoodsReceivingPanel.Show({items, removeCountBefore});
    if (!onClosed.IsEmpty())
        UI::GoodsReceivingPanel.onClosed.Once(onClosed);
}

void GoodsReceivingPanel::Install() {
    Engine::Resources::RegisterBuilder(UI::GoodsReceivingPanel.resourcePath,
                                       Engine::Resources::Builder(&GoodsReceivingPanel::Build));
    ProfilePiggyBank::showBoughtCoins = &ShowPiggyBankCoins;
}

Engine::GameObject* GoodsReceivingPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("GoodsReceivingPanel", parent);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    // The dimmed backdrop also keeps taps from the screen below while the goods are shown.
    root->AddComponent<Engine::Image>()->SetColor(Engine::Color::Black().WithAlpha(0.55f));

    Engine::GameObject* itemObject = Engine::GameObject::Create("Item", root);
    itemObject->Transform().SetSizeDelta({520, 520});
    auto* group = itemObject->AddComponent<Engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);

    Engine::GameObject* goods = Engine::GameObject::Create("Goods", itemObject);
    goods->Transform().SetSizeDelta({520, 520});
    Engine::GameObject* glow = Engine::GameObject::Create("Glow", goods);
    glow->Transform().SetSizeDelta({460, 460});
    glow->Transform().SetAnchoredPosition({0, 40});
    auto* halo = glow->AddComponent<Engine::Image>();
    halo->SetSprite(Engine::ShapeSprites::Circle(460));
    halo->SetColor(Engine::Color::FromRgb(0xFFD23F).WithAlpha(0.25f));
    halo->SetRaycastTarget(false);

    auto* panel = root->AddComponent<GoodsReceivingPanel>();
    panel->itemGroup = group;
    panel->itemRt = &goods->Transform();
    panel->coinsIcon = AddIcon(goods, ProfileItems::Coins);
    panel->wildCardIcon = AddIcon(goods, ProfileItems::BoosterWildCard);
    panel->hammerIcon = AddIcon(goods, ProfileItems::BoosterHammer);
    panel->finderIcon = AddIcon(goods, ProfileItems::BoosterWordFinder);
    panel->randomizerIcon = AddIcon(goods, ProfileItems::BoosterRandomizer);
    panel->adsIcon = AddIcon(goods, RemoveAdsId);

    Engine::GameObject* count = Engine::GameObject::Create("Count", goods);
    count->Transform().SetSizeDelta({480, 120});
    count->Transform().SetAnchoredPosition({0, -190});
    auto* label = count->AddComponent<Engine::Text>();
    label->SetFont("fonts/DejaVuSans-Bold");
    label->SetFontSize(96);
    label->SetColor(Engine::Color::White());
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetOutline(Engine::TextOutline{Engine::Color::FromRgb(0xC77C0E), 5});
    label->SetShadow(Engine::TextShadow{Engine::Color::Black().WithAlpha(0.4f), {0, -6}});
    label->SetRaycastTarget(false);
    panel->countLabel = label;
    return root;
}

void GoodsReceivingPanel::Awake() {
    if (auto* rt = itemRt.Get())
        itemHome_ = rt->AnchoredPosition();
}

void GoodsReceivingPanel::OnShow(const Tav::ShowData& data) {
    items.clear();
    if (const auto* given = Tav::ShowArg<Items>(data, 0))
        for (const auto& [id, amount] : *given)
            items[id] = amount;
    if (const auto* flag = Tav::ShowArg<bool>(data, 1))
        removeCountBefore = *flag;
    Application::snd().starProgress.PlayEffect();
    ShowNextItem();
}

void GoodsReceivingPanel::ShowNextItem() {
    if (items.empty()) {
        Close();
        return;
    }
    const auto& first = *items.begin();
    item = {first.first, first.second};
    items.erase(item.first);
    counter.Reset();
    for (HudCounterBehaviour* found : Engine::Scene::FindObjectsOfType<HudCounterBehaviour>()) {
        if (found->itemId == item.first) {
            counter = found;
            break;
        }
    }
    Refresh();
    ShowItem(counter.Get() ? Engine::Action::Bind(this, &GoodsReceivingPanel::MoveItem)
                           : Engine::Action::Bind(this, &GoodsReceivingPanel::ShowNextItem));
}

Engine::Image* GoodsReceivingPanel::IconOf(const std::string& itemId) const {
    if (itemId == ProfileItems::Coins)
        return coinsIcon.Get();
    if (itemId == ProfileItems::BoosterWildCard)
        return wildCardIcon.Get();
    if (itemId == ProfileItems::BoosterHammer)
        return hammerIcon.Get();
    if (itemId == ProfileItems::BoosterWordFinder)
        return finderIcon.Get();
    if (itemId == ProfileItems::BoosterRandomizer)
        return randomizerIcon.Get();
    if (itemId == RemoveAdsId)
        return adsIcon.Get();
    return nullptr;
}

void GoodsReceivingPanel::Refresh() {
    Engine::Text* label = countLabel.Get();
    if (label) {
        label->SetText("\u00D7" + std::to_string(item.second));
        label->Object().SetActive(true);
    }
    for (const auto* icon : {&coinsIcon, &wildCardIcon, &hammerIcon, &finderIcon, &randomizerIcon, &adsIcon})
        if (Engine::Image* image = icon->Get())
            image->Object().SetActive(false);
    if (Engine::Image* image = IconOf(item.first))
        image->Object().SetActive(true);
    if (label && item.first == RemoveAdsId)
        label->Object().SetActive(false);

    if (HudCounterBehaviour* target = counter.Get()) {
        if (removeCountBefore)
            target->UpdateAmount(Profile::items->GetCount(item.first) - item.second);
        target->ShowOnTop();
    }
}

void GoodsReceivingPanel::ShowItem(const Engine::Action& next) {
    Engine::CanvasGroup* group = itemGroup.Get();
    if (!group)
        return;
    Engine::RectTransform& groupTransform = group->Transform();
    Engine::Tweens::Kill(group, true);
    Engine::Tweens::Kill(&groupTransform, true);
    groupTransform.SetLocalScale({0, 0, 1});
    group->SetAlpha(0);
    showTween.Kill(true);
    // The flying part comes back from the last counter it flew to.
    flyTween.Kill(true);
    if (auto* rt = itemRt.Get()) {
        rt->SetAnchoredPosition(itemHome_);
        rt->SetLocalScale(Engine::Vector3::One());
    }

    const float hold = counter.Get() ? HoldBeforeFlightSeconds : HoldWithoutCounterSeconds;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::TransformTweens::Scale(groupTransform, PopScale, PopSeconds))
        .Join(Engine::UiTweens::Fade(*group, 1, PopSeconds))
        .Append(Engine::TransformTweens::Scale(groupTransform, 1, SettleSeconds))
        .AppendInterval(hold)
        .AppendCallback(next)
        .SetLink(*this);
    showTween = sequence;
}

void GoodsReceivingPanel::MoveItem() {
    HudCounterBehaviour* target = counter.Get();
    Engine::Image* icon = target ? target->icon.Get() : nullptr;
    if (!icon) {
        ShowNextItem();
        return;
    }
    const std::int32_t startAmount = Profile::items->GetCount(item.first) - item.second;
    PlayItemFlyAnimation(icon->Transform().Position(), Engine::Action([this, startAmount] {
                                                           AfterFlight(startAmount);
                                                       }).WatchedBy(LifeWatch()));
    Application::snd().starFly.PlayEffect();
}

void GoodsReceivingPanel::PlayItemFlyAnimation(Engine::Vector3 target, const Engine::Action& callback,
                                               float duration) {
    Engine::RectTransform* rt = itemRt.Get();
    if (!rt)
        return;
    const Engine::RectTransform* parent = rt->Parent();
    const Engine::Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
    flyTween.Kill(true);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence
        .Append(VardixGames::UI::TransformTweenExtensions::DoLocalFly2D(
            *rt, rt->AnchoredPosition(), {local.x, local.y}, duration, FlightPerpendicularPower,
            FlightDirectionPower, FlightSide))
        .Join(Engine::TransformTweens::Scale(*rt, FlightScale, duration))
        .AppendCallback(callback)
        .SetLink(*this);
    flyTween = sequence;
}

void GoodsReceivingPanel::AfterFlight(std::int32_t startAmount) {
    if (Engine::CanvasGroup* group = itemGroup.Get())
        Engine::UiTweens::Fade(*group, 0, FadeOutSeconds).SetEase(Engine::Ease::Linear).SetLink(*this);
    if (HudCounterBehaviour* target = counter.Get())
        target->PlayAddAnimation(startAmount, item.second,
                                 Engine::Action::Bind(this, &GoodsReceivingPanel::ShowNextItem));
}

}  // namespace Game
