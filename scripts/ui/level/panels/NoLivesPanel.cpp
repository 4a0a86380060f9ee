/*
 * Builds and runs the popup that sells lives for coins while counting down to the next recovered
 * one. Show passes two callbacks as indexed arguments, OnShow stores them, and Refresh draws one
 * of two layouts depending on whether a life is visible. A purchase goes through Buy, which
 * charges, credits, closes and then runs onLifeReceiving, while the close button runs onClose
 * instead. When the countdown ends, OnTimer credits recovered lives and either redraws or closes.
 * Build has to fill the widget fields before Awake runs, since Awake binds the buttons it finds in
 * them.
 */
#include "scripts/ui/level/panels/NoLivesPanel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "libs/ui/timers/CountdownTimer.h"
#include "scripts/core/Application.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/profile/ProfileEvents.h"
#include "scripts/profile/ProfileItems.h"
#include "scripts/stats/BalanceChangeSource.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/level/panels/LevelPopups.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using P = LevelPopups;
using W = MenuWidgets;
using Engine::Color;
using VardixGames::UI::CountdownTimer;

constexpr const char* Heart = "\u2764\uFE0F";
constexpr const char* Coin = "\U0001FA99";

Engine::GameObject* Icon(const char* name, Engine::GameObject* parent, const char* emoji,
                         Engine::Vector2 size, Engine::Vector2 position) {
    Engine::GameObject* object = W::Place(name, parent, size, position);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji(emoji));
    image->SetPreserveAspect(true);
    // Icons ignore taps, so one laid over a buy button, such as the coin, does not take the tap
    // away from the button.
    image->SetRaycastTarget(false);
    return object;
}

// A buy button: what it gives on the left, the coin price on the right.
Engine::Button* BuyButton(const char* name, Engine::GameObject* card, float y, const char* labelKey,
                          Engine::Text*& price) {
    Engine::Button* button = P::Button(name, card, {700, 150}, {0, y}, P::Positive);
    W::AddLabel(W::Place("Label", &button->Object(), {380, 110}, {-130, 0}), 52, Color::White(),
                P::Positive.edge)
        ->SetStartKey(labelKey);
    Icon("Coin", &button->Object(), Coin, {80, 80}, {140, 0});
    // Handed back through the reference because the amount is not set here: Build keeps the text
    // in the panel and Refresh writes the configured price into it.
    price = W::AddText(W::Place("Price", &button->Object(), {160, 110}, {260, 0}), 56, Color::White(),
                       P::Positive.edge);
    return button;
}

}  // namespace

// The order in the list is the contract with OnShow, which reads index 0 as the life action and
// index 1 as the close action.
void NoLivesPanel::Show(const Engine::Action& onLifeReceiving, const Engine::Action& onClose) {
    UI::NoLivesPanel.Show({onLifeReceiving, onClose});
}

bool NoLivesPanel::IsItRefillState() {
    return Profile::items->GetVisibleAmountOfLives() == 0;
}

Engine::GameObject* NoLivesPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = P::Card("NoLivesPanel", parent, {900, 1120});
    Engine::GameObject* root = card->Parent();
    auto* panel = root->AddComponent<NoLivesPanel>();
    panel->panelRt = &card->Transform();

    // The header and the close button keep to the top edge, whatever the height.
    Engine::GameObject* top = W::Place("Top", card, {900, 0}, {0, 0});
    // Refresh changes the card's height between 1120 and 900, which moves the top edge by 110
    // relative to the card's middle. Anchoring here keeps the children at fixed distances below
    // the edge, hence their negative offsets.
    top->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->header = P::Header(top, 900, 0);
    panel->closeButton = P::CloseButton(top, {390, 0});

    Engine::GameObject* heart = Icon("Heart", top, Heart, {300, 300}, {0, -260});
    auto* counter =
        W::AddText(W::Place("LivesCounter", heart, {200, 160}, {0, -6}), 120, Color::White(), P::Danger.edge);
    panel->livesCounter = counter;
    panel->plusLifeImageGo = Icon("PlusLifeImage", top, "\u2795", {90, 90}, {140, -150});
    panel->refillImageGo = Icon("RefillImage", top, "\u23F3", {110, 110}, {150, -150});

    Engine::GameObject* timerPill = W::Pill("Timer", top, {420, 100}, {0, -470}, P::Secondary.face);
    auto* timerLabel =
        W::AddLabel(W::Place("Label", timerPill, {380, 84}, {0, 0}), 52, Color::White(), P::Secondary.edge);
    auto* timer = timerPill->AddComponent<CountdownTimer>();
    timer->label = timerLabel;
    panel->timer = timer;

    Engine::Text* plusPrice = nullptr;
    Engine::Text* refillPrice = nullptr;
    // The buttons keep to the bottom edge.
    Engine::GameObject* bottom = W::Place("Bottom", card, {900, 0}, {0, 0});
    // Offsets count upward from the bottom edge. The buttons are 150 high and sit at 130 and 320,
    // which leaves a gap of 40, and hiding the refill button does not move the other one.
    bottom->Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    panel->plusButton = BuyButton("PlusButton", bottom, 130, "#no_lives_plus_btn", plusPrice);
    panel->refillButton = BuyButton("RefillButton", bottom, 320, "#no_lives_refill_btn", refillPrice);
    panel->plusPriceText = plusPrice;
    panel->refillPriceText = refillPrice;
    // Activated last, after the fields that Awake and OnShow read have been filled.
    root->SetActive(true);
    return root;
}

void NoLivesPanel::Awake() {
    if (auto* button = closeButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &NoLivesPanel::OnCloseClick));
    if (auto* button = plusButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &NoLivesPanel::OnPlus));
    if (auto* button = refillButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &NoLivesPanel::OnRefill));
}

void NoLivesPanel::OnDestroy() {
    // Removal works by binding the same object and method again, which matches the listener added
    // in OnShow. The timer may already be gone at this point, so the weak pointer is checked.
    if (auto* countdown = timer.Get())
        countdown->onComplete.Remove(Engine::Action::Bind(this, &NoLivesPanel::OnTimer));
}

void NoLivesPanel::OnShow(const Tav::ShowData& data) {
    Application::snd().windowOpen.PlayEffect();
    const auto* lifeAction = Tav::ShowArg<Engine::Action>(data, 0);
    // A missing argument resets the field to an empty action, so a callback from an earlier
    // showing cannot run in this one.
    onLifeReceiving = lifeAction ? *lifeAction : Engine::Action{};
    const auto* closeAction = Tav::ShowArg<Engine::Action>(data, 1);
    onClose = closeAction ? *closeAction : Engine::Action{};
    Refresh();
    if (auto* countdown = timer.Get())
        countdown->onComplete.Add(Engine::Action::Bind(this, &NoLivesPanel::OnTimer));
}

void NoLivesPanel::Refresh() {
    const Scheme::ProfileData& config = ProfileConfig::Profile();
    const bool refill = IsItRefillState();
    if (auto* counter = livesCounter.Get()) {
        counter->SetText(std::to_string(Profile::items->GetVisibleAmountOfLives()));
        counter->SetFontSize(refill ? refillFont : plusLifeFont);
        // The smallest fitted size is two thirds of the full one: 120 * 2 / 3 = 80 in the normal
        // layout and 150 * 2 / 3 = 100 in the refill one. Multiplying first matters, as 2 / 3
        // alone is 0 in integers.
        counter->SetBestFitSizes((refill ? refillFont : plusLifeFont) * 2 / 3,
                                 refill ? refillFont : plusLifeFont);
    }
    if (auto* text = plusPriceText.Get())
        text->SetText(std::to_string(config.lifeCost));
    if (auto* text = refillPriceText.Get())
        text->SetText(std::to_string(config.livesRefillCost));
    if (auto* text = header.Get())
        text->Set(std::string(refill ? RefillHeaderKey : PlusLifeHeaderKey)).Render();
    if (auto* rect = panelRt.Get())
        rect->SetSizeDelta({rect->SizeDelta().x, refill ? refillStateSize : plusLifeStateSize});
    // The plus button is left alone because a single life is on sale in both layouts; only the
    // refill offer depends on having no visible life.
    if (auto* button = refillButton.Get())
        button->Object().SetActive(refill);
    if (auto* image = refillImageGo.Get())
        image->SetActive(refill);
    if (auto* image = plusLifeImageGo.Get())
        image->SetActive(!refill);
    if (auto* countdown = timer.Get()) {
        // The countdown gets an absolute end, not a remaining duration: a recovery that started at
        // 10:00:00 and takes 1800 seconds ends at 10:30:00 on the game clock.
        const Engine::DateTime finish = Profile::items->data->lifeRecoveryStart +
                                        Engine::TimeSpan::FromSeconds(config.lifeRecoverySeconds);
        countdown->SetKeys(VardixGames::Lang::LangKey(TimerKey))
            .SetProvider(CountdownTimer::TimeProvider(&ProfileEvents::GameClock))
            .Countdown(finish);
    }
}

// The lives the countdown reached are credited first, so the panel shows them and counts to the
// next one instead of to the moment just passed.
void NoLivesPanel::OnTimer() {
    if (auto* countdown = timer.Get())
        countdown->Stop();
    Profile::items->UpdateLives();
    // Below the limit another life is still to come, so Refresh starts the next countdown. At the
    // limit, say 5 of 5, there is nothing left to wait for.
    if (Profile::items->GetVisibleAmountOfLives() < ProfileConfig::Profile().livesLimit)
        Refresh();
    else
        Close();
}

void NoLivesPanel::OnCloseClick() {
    Application::snd().tapBtn.PlayEffect();
    // Copied to a local so that the call after Close does not depend on the panel's own field.
    const Engine::Action action = onClose;
    Close();
    if (action.IsAlive())
        action();
}

void NoLivesPanel::OnPlus() {
    Application::snd().tapBtn.PlayEffect();
    Buy(ProfileConfig::Profile().lifeCost, 1);
}

void NoLivesPanel::OnRefill() {
    Application::snd().tapBtn.PlayEffect();
    // Asks for the whole limit, not the difference. The button is offered when no life is visible,
    // so with a limit of 5 all 5 are missing.
    Buy(ProfileConfig::Profile().livesRefillCost, ProfileConfig::Profile().livesLimit);
}

void NoLivesPanel::Buy(std::int32_t price, std::int32_t lives) {
    const auto source = BalanceChangeSource::Named(BalanceChangeSource::SourceBuyLives);
    // The charge decides everything that follows: if it fails, no life is added, onLifeReceiving
    // does not run, and this popup stays open for another try after the bank.
    if (!Profile::items->BuyVirtual(price, source)) {
        UI::BankPanel.Show();
        return;
    }
    Profile::items->AddLives(lives, source);
    // The popup closes before the action runs because the action may show this same popup again,
    // as a restart that still finds no lives does. Closing afterwards would shut that new showing.
    const Engine::Action action = onLifeReceiving;
    Close();
    if (action.IsAlive())
        action();
}

}  // namespace Game
