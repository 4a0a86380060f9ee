#include "scripts/ui/marathon/MarathonHtpPanel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/profile/ProfileConfig.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

// Three stars and the extra goal.
constexpr int BestLevelSteps = 4;

}  // namespace

void MarathonHtpPanel::Show(const Engine::Action& callback) {
    UI::MarathonHtpPanel.Show();
    if (!callback.IsEmpty())
        UI::MarathonHtpPanel.onClosed.Once(callback);
}

Engine::GameObject* MarathonHtpPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("MarathonHtpPanel", parent, {920, 1180});
    Engine::GameObject* root = card->Parent();
    auto* panel = root->AddComponent<MarathonHtpPanel>();
    W::Header(card, 920, 520, "#marathon_rules_header");
    const Engine::Color ink = Engine::Color::FromRgb(0x3A2E2A);
    const Engine::Color paper = Engine::Color::FromRgb(0xFFF8EC);
    struct Rule {
        const char* emoji;
        const char* key;
    };
    const Rule rules[] = {{"\u2B50", "#marathon_rules_win"},
                          {"\U0001F3C6", "#marathon_rules_place"},
                          {"\U0001F381", "#marathon_rules_prize"}};
    float y = 300;
    for (const Rule& rule : rules) {
        W::Emoji(rule.key, card, {120, 120}, {-340, y}, rule.emoji);
        auto* text = W::AddLabel(W::Place("Text", card, {620, 170}, {80, y}), 42, ink, paper);
        text->SetStartKey(rule.key);
        y -= 190;
    }
    W::AddLabel(W::Place("MaxScoreTitle", card, {780, 70}, {0, -270}), 40, ink, paper)
        ->SetStartKey("#marathon_rules_max");
    panel->maxScoreText = W::AddText(W::Place("MaxScore", card, {400, 100}, {0, -350}), 80,
                                     Engine::Color::FromRgb(0xF5A524), Engine::Color::FromRgb(0xC77C0E));
    Engine::Button* ok = W::PillButton("OkButton", card, {440, 140}, {0, -490},
                                       Engine::Color::FromRgb(0xF5A524), Engine::Color::FromRgb(0xC77C0E));
    W::AddLabel(W::Place("Label", &ok->Object(), {400, 110}, {0, 0}), 56, Engine::Color::White(),
                Engine::Color::FromRgb(0xC77C0E))
        ->SetStartKey("#default_ok_btn");
    ok->OnClick().AddListener(Engine::Action::Bind(panel, &MarathonHtpPanel::WhenButton));
    panel->button = ok;
    return root;
}

void MarathonHtpPanel::OnShow(const Tav::ShowData&) {
    if (auto* text = maxScoreText.Get())
        text->SetText(std::to_string(BestLevelSteps * ProfileConfig::Profile().ratingScoreStep));
}

void MarathonHtpPanel::WhenButton() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

}  // namespace Game
