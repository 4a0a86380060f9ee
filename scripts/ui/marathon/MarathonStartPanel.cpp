/*
 * Builds the announcement card in code and leads from it to the score table. Show goes through the
 * panel's UI entry, Build assembles the object tree with the panel component on its root, and the
 * start button's listener runs WhenStart, which swaps this panel for the table.
 */
#include "scripts/ui/marathon/MarathonStartPanel.h"

#include "engine/scene/GameObject.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

}  // namespace

void MarathonStartPanel::Show() {
    UI::MarathonStartPanel.Show();
}

Engine::GameObject* MarathonStartPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("MarathonStartPanel", parent, {900, 1000});
    // The panel component goes on the card's parent, which is also what Build returns, so the
    // panel governs the whole popup and not just the card.
    Engine::GameObject* root = card->Parent();
    auto* panel = root->AddComponent<MarathonStartPanel>();
    W::Header(card, 900, 430, "#marathon_start_header");
    W::Emoji("Trophy", card, {300, 300}, {0, 180}, "\U0001F3C6");
    W::AddLabel(W::Place("Text", card, {780, 300}, {0, -110}), 48, Engine::Color::FromRgb(0x3A2E2A),
                Engine::Color::FromRgb(0xFFF8EC))
        ->SetStartKey("#marathon_start_desc");
    Engine::Button* start = W::PillButton("StartButton", card, {520, 150}, {0, -370},
                                          Engine::Color::FromRgb(0x3BA55C), Engine::Color::FromRgb(0x23793E));
    W::AddLabel(W::Place("Label", &start->Object(), {480, 120}, {0, 0}), 60, Engine::Color::White(),
                Engine::Color::FromRgb(0x23793E))
        ->SetStartKey("#marathon_start_btn");
    start->OnClick().AddListener(Engine::Action::Bind(panel, &MarathonStartPanel::WhenStart));
    panel->startButton = start;
    return root;
}

void MarathonStartPanel::WhenStart() {
    Application::snd().tapBtn.PlayEffect();
    // Closing comes first, so the table doesn't open over this panel.
    Close();
    UI::MarathonPanel.Show();
}

}  // namespace Game
