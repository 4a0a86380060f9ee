/*
 * Builds the bar with its four tabs and one shared highlighter, then ties them to the state of the
 * panels. Start hands each tab its click handler and marks the current one. TabOfTopScreen works
 * out that tab from the panels on every call, so the bar stores no selection of its own. The click
 * handlers only switch panels; the mark moves when SetActive runs.
 */
#include "scripts/ui/menu/BottomMenuComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "libs/tav/PanelManager.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MainMenuShowParam.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

constexpr float BarHeight = 220;
constexpr float TabStep = 270;

// Being shown is not enough: a panel beneath another one is shown too, but is not the top panel.
bool IsOnTop(const Tav::Panel& panel) {
    return panel.isShow && Tav::PanelManager::GetTopPanel() == &panel;
}

void CloseTopPanel() {
    if (Tav::Panel* top = Tav::PanelManager::GetTopPanel())
        top->Close();
}

}  // namespace

BottomMenuComponent* BottomMenuComponent::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("BottomMenu", parent);
    // Off until the end of Build, so Start doesn't run before the tab fields it reads are filled.
    root->SetActive(false);
    root->Transform().SetAnchors({0, 0}, {1, 0});
    root->Transform().SetPivot({0.5f, 0});
    root->Transform().SetSizeDelta({0, BarHeight});
    root->Transform().SetAnchoredPosition({0, 0});
    auto* bar = root->AddComponent<Engine::Image>();
    bar->SetColor(Engine::Color::White());
    bar->SetGradient(Engine::CornerGradient::Vertical(Engine::Color::FromRgb(0x141746).WithAlpha(0.95f),
                                                      Engine::Color::FromRgb(0x2A2E7E).WithAlpha(0.9f)));
    auto* menu = root->AddComponent<BottomMenuComponent>();

    Engine::GameObject* highlighter = W::Place("ActiveHighlighter", root, {220, 184}, {0, 0});
    auto* glow = highlighter->AddComponent<Engine::Image>();
    glow->SetSprite(Engine::ShapeSprites::RoundedRectangle(48));
    glow->SetType(Engine::Image::Type::Sliced);
    glow->SetColor(Engine::Color::FromRgb(0xF5A524).WithAlpha(0.9f));
    // Taps must pass through the glow to the tab it lies on.
    glow->SetRaycastTarget(false);
    menu->activeHighlighter = highlighter;

    struct Tab {
        const char* name;
        const char* emoji;
        Engine::Weak<BottomMenuElement> BottomMenuComponent::*field;
    };
    const Tab tabs[] = {
        {"MainMenuTab", "\U0001F3E0", &BottomMenuComponent::mainMenuElement},
        {"AdventureTab", "\U0001F5FA\uFE0F", &BottomMenuComponent::adventureElement},
        {"BankTab", "\U0001F3E6", &BottomMenuComponent::bankElement},
        {"ProfileTab", "\U0001F464", &BottomMenuComponent::profileElement},
    };
    // Centres four tabs around the middle: their x values are -405, -135, 135 and 405. Another tab
    // in the array needs a new start factor.
    float x = -1.5f * TabStep;
    for (const Tab& tab : tabs) {
        BottomMenuElement* element = BottomMenuElement::Build(tab.name, root, tab.emoji);
        element->Transform().SetAnchoredPosition({x, 0});
        menu->*tab.field = element;
        x += TabStep;
    }
    root->SetActive(true);
    return menu;
}

void BottomMenuComponent::Start() {
    auto bind = [this](void (BottomMenuComponent::*handler)()) {
        return Engine::Action::Bind(this, handler);
    };
    if (auto* tab = mainMenuElement.Get())
        tab->SetData(true, bind(&BottomMenuComponent::OnMainMenuClicked));
    if (auto* tab = adventureElement.Get())
        tab->SetData(true, bind(&BottomMenuComponent::OnAdventureClicked));
    if (auto* tab = bankElement.Get())
        tab->SetData(true, bind(&BottomMenuComponent::OnBankClicked));
    if (auto* tab = profileElement.Get())
        tab->SetData(true, bind(&BottomMenuComponent::OnProfileClicked));
    SetActive();
}

// The main menu tab is the fallback, also when no panel is open or the top one is not listed here.
// The result is null if the chosen tab no longer exists.
BottomMenuElement* BottomMenuComponent::TabOfTopScreen() const {
    // The later rules win.
    Engine::Weak<BottomMenuElement> tab = mainMenuElement;
    if (IsOnTop(UI::AdventurePanel) || IsOnTop(UI::ChapterLevelPanel))
        tab = adventureElement;
    if (IsOnTop(UI::BankPanel))
        tab = bankElement;
    if (IsOnTop(UI::ProfilePanel))
        tab = profileElement;
    return tab.Get();
}

void BottomMenuComponent::SetActive() {
    BottomMenuElement* tab = TabOfTopScreen();
    if (!tab)
        return;
    // False keeps the highlighter's local placement, so it lands centred on the new tab instead of
    // staying where it was on screen.
    if (auto* highlighter = activeHighlighter.Get(); highlighter && tab->ActiveState.Get())
        highlighter->SetParent(tab->ActiveState.Get(), false);
    tab->SetActive();
}

void BottomMenuComponent::OnMainMenuClicked() {
    // This tests for the top position, so a main menu covered by another panel still reacts to the
    // tap.
    if (IsOnTop(UI::MainMenuPanel))
        return;
    // Close before Show: the other way round, the new panel could be the top one and be closed at
    // once.
    CloseTopPanel();
    UI::MainMenuPanel.Show({MainMenuShowParam{}});
}

void BottomMenuComponent::OnAdventureClicked() {
    // The tap is ignored when the chapter screen is on top, and also when the adventure panel is
    // shown at all, even beneath another panel.
    if (IsOnTop(UI::ChapterLevelPanel) || UI::AdventurePanel.isShow)
        return;
    CloseTopPanel();
    UI::AdventurePanel.Show();
}

void BottomMenuComponent::OnBankClicked() {
    if (UI::BankPanel.isShow)
        return;
    CloseTopPanel();
    UI::BankPanel.Show();
}

void BottomMenuComponent::OnProfileClicked() {
    if (UI::ProfilePanel.isShow)
        return;
    CloseTopPanel();
    UI::ProfilePanel.Show();
}

}  // namespace Game
