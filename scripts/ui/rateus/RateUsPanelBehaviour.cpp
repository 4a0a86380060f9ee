#include "scripts/ui/rateus/RateUsPanelBehaviour.h"

#include <memory>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/os/UrlOpener.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Routines.h"
#include "engine/routine/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "libs/lang/Lang.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/TutorialProgress.h"
#include "scripts/scheme/SupportConfigData.h"
#include "scripts/ui/level/panels/LevelPopups.h"
#include "scripts/ui/menu/MenuWidgets.h"
#include "scripts/ui/rateus/RateUsStar.h"
#include "sdk/review/Review.h"

namespace RateUs {

namespace {

using P = Game::LevelPopups;
using W = Game::MenuWidgets;
using VardixGames::Lang::Lang;

constexpr int StarCount = 5;
constexpr float StarSize = 130;
constexpr float StarSpacing = 150;

Engine::Button* LabelledButton(const std::string& name, Engine::GameObject* card, const P::Colours& colours,
                               const std::string& key) {
    Engine::Button* button = P::Button(name, card, {520, 140}, {0, -270}, colours);
    P::ButtonLabel(*button, 52, colours)->SetStartKey(key);
    return button;
}

template <typename T>
void Show(const Engine::Weak<T>& object, bool shown) {
    if (T* target = object.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            target->SetActive(shown);
        else
            target->Object().SetActive(shown);
    }
}

}  // namespace

Engine::GameObject* RateUsPanelBehaviour::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = P::Card("RateUsPanel", parent, {900, 860});
    Engine::GameObject* root = card->Parent();
    auto* panel = root->AddComponent<RateUsPanelBehaviour>();
    P::Header(card, 900, 360)->SetStartKey("#rateus_header");
    panel->CloseButton = P::CloseButton(card, {390, 360});
    P::Text("Description", card, {780, 200}, {0, 170}, 46)->SetStartKey("#rateus_text");

    Engine::GameObject* row = W::Place("Stars", card, {StarSpacing * StarCount, StarSize}, {0, -20});
    for (int i = 0; i < StarCount; ++i)
        panel->stars.emplace_back(RateUsStar::Build(
            i, row, StarSize, (static_cast<float>(i) - (StarCount - 1) / 2.0f) * StarSpacing));

    Engine::GameObject* empty = W::Place("EmptyState", card, {780, 140}, {0, -270});
    P::Text("Hint", empty, {780, 140}, {0, 0}, 40)->SetStartKey("#rateus_empty");
    panel->EmptyState = empty;
    panel->RateButton = LabelledButton("RateButton", card, P::Positive, "#rateus_rate_btn");
    panel->HelpButton = LabelledButton("HelpButton", card, P::Secondary, "#rateus_help_btn");
    root->SetActive(true);
    return root;
}

void RateUsPanelBehaviour::OnShow(const Tav::ShowData& data) {
    Tav::PanelBehaviour::OnShow(data);
    if (auto* button = CloseButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &RateUsPanelBehaviour::CloseByUser));
    if (auto* button = RateButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &RateUsPanelBehaviour::Rate));
    if (auto* button = HelpButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &RateUsPanelBehaviour::Help));
    for (const auto& star : stars)
        if (RateUsStar* s = star.Get())
            s->Init(RateUsStar::TapCallback::Bind(this, &RateUsPanelBehaviour::RefreshStars));
    // Nothing to confirm until a star is chosen.
    Show(RateButton, false);
    Show(HelpButton, false);
    Show(EmptyState, true);
    Game::Application::snd().windowOpen.PlayEffect();
}

void RateUsPanelBehaviour::RefreshStars(RateUsStar& star) {
    Game::Application::snd().tapBtn.PlayEffect();
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i].Get() == &star)
            currentStar = static_cast<int>(i) + 1;
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (RateUsStar* s = stars[i].Get())
            static_cast<int>(i) < currentStar ? s->Fill() : s->UnFill();
    Show(EmptyState, false);
    const bool best = currentStar == static_cast<int>(stars.size());
    Show(RateButton, best);
    Show(HelpButton, !best);
}

void RateUsPanelBehaviour::Rate() {
    Game::Application::snd().tapBtn.PlayEffect();
    MarkCompleted();
    Engine::Routines::Stop(sequence_);
    sequence_ = Engine::Routines::Start(*this, ReviewSequence());
}

void RateUsPanelBehaviour::Help() {
    Game::Application::snd().tapBtn.PlayEffect();
    MarkCompleted();
    const std::string email =
        Game::Cfg::support && Game::Cfg::support->emailAddress ? *Game::Cfg::support->emailAddress : "";
    MailTo(email, Lang::Translate(MailSubjectKey), Lang::Translate(MailBodyKey));
    Close();
}

void RateUsPanelBehaviour::CloseByUser() {
    Game::Application::snd().tapBtn.PlayEffect();
    MarkCompleted();
    Close();
}

void RateUsPanelBehaviour::OpenStore() {
    Game::Application::OpenStoreLink();
    Close();
}

void RateUsPanelBehaviour::MailTo(const std::string& email, std::string_view subject, std::string_view body) {
    if (const std::optional<std::string> link = Game::Application::MailLink(email, subject, body))
        if (!Engine::UrlOpener::Open(*link))
            Engine::Log::Warning("The link could not be opened");
}

std::string RateUsPanelBehaviour::MyEscapeURL(std::string_view text) {
    return Game::Application::MyEscapeURL(text);
}

void RateUsPanelBehaviour::MarkCompleted() {
    if (Game::Profile::tutorialProgress)
        Game::Profile::tutorialProgress->AddCompleted(CompletedName);
}

Engine::Routine RateUsPanelBehaviour::ReviewSequence() {
    if (!reviewInfo_)
        co_await RequestReview();
    if (!reviewInfo_)
        co_return;
    // The answer may come after the panel is gone: it lands in a shared slot, never in the panel.
    auto launched = std::make_shared<std::optional<Sdk::ReviewErrorCode>>();
    Sdk::Review::Current().LaunchReviewFlow(
        *reviewInfo_,
        Sdk::ReviewFlow::LaunchCallback([launched](Sdk::ReviewErrorCode code) { *launched = code; }));
    Engine::Wait answered = Engine::Wait::Until([launched] { return launched->has_value(); });
    co_await answered;
    reviewInfo_.reset();
    Engine::Log::Message(Engine::Format("LaunchGooglePlayReview: {0}", Sdk::ReviewErrorCodeName(**launched)));
    if (**launched != Sdk::ReviewErrorCode::NoError)
        Game::Application::OpenStoreLink();
    Close();
}

Engine::Routine RateUsPanelBehaviour::RequestReview() {
    struct Answer {
        Sdk::ReviewErrorCode code = Sdk::ReviewErrorCode::NoError;
        std::optional<Sdk::ReviewInfo> info;
        bool received = false;
    };
    auto answer = std::make_shared<Answer>();
    Sdk::Review::Current().RequestReviewFlow(Sdk::ReviewFlow::RequestCallback(
        [answer](Sdk::ReviewErrorCode code, std::optional<Sdk::ReviewInfo> info) {
            *answer = {code, info, true};
        }));
    Engine::Wait answered = Engine::Wait::Until([answer] { return answer->received; });
    co_await answered;
    Engine::Log::Message(Engine::Format("InitGooglePlayReview: {0}", Sdk::ReviewErrorCodeName(answer->code)));
    if (answer->code != Sdk::ReviewErrorCode::NoError || !answer->info) {
        OpenStore();
        co_return;
    }
    reviewInfo_ = answer->info;
}

}  // namespace RateUs
