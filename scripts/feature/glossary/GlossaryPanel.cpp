/*
 * Builds the glossary popup and fills it in one of four ways: an offline message, the board's
 * word, the empty state or the pages. OnShow hides the variable parts first, and the chosen branch
 * switches on what it needs. A lookup of the board's word returns through OnResponse, either
 * within the call or later. Page taps and arrows meet in OnPageTap, which moves the text, the
 * highlighted page and the scroll position together. Register ties Build to the panel's resource
 * path.
 */
#include "scripts/feature/glossary/GlossaryPanel.h"

#include <algorithm>
#include <string>

#include "engine/base/Utf8.h"
#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "libs/lang/Lang.h"
#include "libs/lang/LangText.h"
#include "libs/net/InternetChecker.h"
#include "scripts/feature/glossary/GlossaryManager.h"
#include "scripts/feature/glossary/GlossaryPage.h"
#include "scripts/level/InputBoardBehaviour.h"
#include "scripts/level/LevelController.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;
using Feature::ExplanatoryDictionary::GlossaryManager;
using VardixGames::Lang::Lang;
using W = MenuWidgets;

constexpr Engine::Vector2 CardSize{920, 1080};
constexpr Engine::Vector2 PageSize{190, 96};
constexpr float PageSpacing = 16;
const Color BodyText = Color::FromRgb(0x3A2E2A);
const Color Body = Color::FromRgb(0xFFF8EC);

Engine::Text* BodyLabel(const char* name, Engine::GameObject* card, Engine::Vector2 size,
                        Engine::Vector2 position, int fontSize) {
    Engine::Text* text = W::AddText(W::Place(name, card, size, position), fontSize, BodyText, Body);
    text->SetOutline(std::nullopt);
    return text;
}

// The arrows stand at x -390 and 390 and are 100 wide, so their inner edges at -340 and 340 clear
// the 640 wide strip, which ends at -320 and 320.
Engine::Button* ArrowButton(const char* name, Engine::GameObject* card, float x, const char* arrow) {
    Engine::Button* button =
        W::PillButton(name, card, {100, 100}, {x, -380}, Color::FromRgb(0x4A7BD0), Color::FromRgb(0x2F5AA3));
    W::AddText(W::Place("Label", &button->Object(), {80, 80}, {0, 0}), 56, Color::White(),
               Color::FromRgb(0x2F5AA3))
        ->SetText(arrow);
    return button;
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// For components: switches the whole object that holds the part, and skips a part that is gone.
// emptyState refers to an object rather than a component, so its Get() goes to the overload above.
template <typename T>
void SetShown(const Engine::Weak<T>& part, bool shown) {
    if (auto* shownPart = part.Get())
        shownPart->Object().SetActive(shown);
}

}  // namespace

void GlossaryPanel::Register() {
    Engine::Resources::RegisterBuilder(UI::GlossaryPanel.resourcePath,
                                       Engine::Resources::Builder(&GlossaryPanel::Build));
}

Engine::GameObject* GlossaryPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("GlossaryPanel", parent, CardSize);
    Engine::GameObject* root = card->Parent();
    // The root stays off while the parts are added and linked, and goes on just before it is
    // returned.
    root->SetActive(false);
    auto* panel = root->AddComponent<GlossaryPanel>();
    W::Header(card, CardSize.x, CardSize.y / 2 - 40, "#glossary_title");
    panel->closeButton = W::CloseButton(card, {CardSize.x / 2 - 70, CardSize.y / 2 - 40});

    panel->descriptionWord = BodyLabel("Word", card, {820, 110}, {0, 330}, 64);
    Engine::Text* definition = BodyLabel("Definition", card, {800, 520}, {0, -10}, 42);
    // A long definition shrinks from 42 down to 26 to fit its box.
    definition->SetBestFitSizes(26, 42);
    definition->SetAlignment(Engine::TextAnchor::UpperCenter);
    panel->descriptionDefinition = definition;

    Engine::GameObject* empty = W::Place("Empty", card, {800, 600}, {0, 0});
    W::Emoji("Book", empty, {220, 220}, {0, 120}, "\U0001F4D6");
    BodyLabel("Text", empty, {760, 220}, {0, -150}, 44)
        ->Object()
        .AddComponent<VardixGames::Lang::LangText>()
        ->SetStartKey("#glossary_empty");
    panel->emptyState = empty;

    // The strip of pages: a masked window, its content growing with the pages.
    Engine::GameObject* viewport = W::Place("Pages", card, {640, PageSize.y + 20}, {0, -380});
    // The image gives the mask its shape, and the mask is told not to draw it.
    viewport->AddComponent<Engine::Image>()->SetColor(Color::White().WithAlpha(0.01f));
    viewport->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    Engine::GameObject* content = W::Place("Content", viewport, {0, PageSize.y}, {0, 0});
    // Anchored and pivoted at the left edge, so the content grows to the right when ShowPages sets
    // its width, which is 0 until then.
    content->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
    content->Transform().SetPivot({0, 0.5f});
    auto* strip = viewport->AddComponent<Engine::ScrollRect>();
    strip->SetContent(&content->Transform());
    strip->SetViewport(&viewport->Transform());
    strip->SetHorizontal(true);
    strip->SetVertical(false);
    strip->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    panel->scroll = strip;
    panel->scrollContent = &content->Transform();
    // The template stays outside the content, so only real pages count there.
    panel->pageTemplate = GlossaryPage::Build(*card, PageSize);
    panel->previousButton = ArrowButton("PreviousButton", card, -390, "\u2039");
    panel->nextButton = ArrowButton("NextButton", card, 390, "\u203A");
    root->SetActive(true);
    return root;
}

void GlossaryPanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    if (auto* close = closeButton.Get())
        close->OnClick().AddListener(Engine::Action::Bind<PanelBehaviour>(this, &PanelBehaviour::Close));
    // The template is hidden too, since it sits on the card itself and would show as a stray page.
    SetShown(pageTemplate, false);
    SetShown(descriptionWord, false);
    SetShown(descriptionDefinition, false);
    SetShown(nextButton, false);
    SetShown(previousButton, false);
    SetShown(emptyState.Get(), false);

    // Checked before both branches, so definitions already found are not shown offline either.
    if (!VardixGames::Net::InternetChecker::IsInternetConnected()) {
        SetShown(descriptionDefinition, true);
        descriptionDefinition->SetText(Lang::Translate("#glossary_error"));
        return;
    }
    // A missing argument gives null, which leads to the pages.
    const bool* hasCorrectWord = Tav::ShowArg<bool>(data, 0);
    if (hasCorrectWord && *hasCorrectWord) {
        ShowBoardWord();
        return;
    }
    ShowPages();
}

void GlossaryPanel::ShowBoardWord() {
    SetShown(descriptionWord, true);
    SetShown(descriptionDefinition, true);
    std::string word;
    // Called for the word it writes into the second argument; the caller has already said that the
    // letters form a correct one.
    LevelController::IsWordCorrect(InputBoardBehaviour::CurrentLetters(), word);
    descriptionWord->SetText(Engine::Utf8::ToUpper(word));
    // Must be set before the request: a cached word is answered inside GetDefinition, and setting
    // the waiting text afterwards would cover the definition.
    descriptionDefinition->SetText(Lang::Translate("#glossary_wait"));
    GlossaryManager::Instance().GetDefinition(
        word, GlossaryManager::Callback::Bind(this, &GlossaryPanel::OnResponse));
}

void GlossaryPanel::ShowPages() {
    const std::vector<Scheme::GlossaryResponse>& found = GlossaryManager::Instance().CurrentLevelCache;
    if (found.empty()) {
        SetShown(emptyState.Get(), true);
        return;
    }
    SetShown(descriptionWord, true);
    SetShown(descriptionDefinition, true);
    // The manager appends, so the list is reversed into a copy: A, B, C becomes C, B, A.
    const std::vector<Scheme::GlossaryResponse> newestFirst(found.rbegin(), found.rend());
    ShowEntry(newestFirst.front());
    // A single entry needs no strip: the arrows stay hidden and pages stays empty, which Step and
    // the scrolling check for.
    if (newestFirst.size() < 2)
        return;
    SetShown(nextButton, true);
    SetShown(previousButton, false);
    nextButton->OnClick().AddListener(Engine::Action::Bind(this, &GlossaryPanel::OnNextButton));
    previousButton->OnClick().AddListener(Engine::Action::Bind(this, &GlossaryPanel::OnPreviousButton));
    Engine::GameObject& content = scrollContent->Object();
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        GlossaryPage* page = Engine::Scene::Instantiate(*pageTemplate.Get(), &content);
        page->Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        // Pages stand 206 apart, width plus spacing: x is 95, 301, 507 for the first three.
        page->Transform().SetAnchoredPosition(
            {PageSize.x / 2 + static_cast<float>(i) * (PageSize.x + PageSpacing), 0});
        page->SetItem(newestFirst[i]);
        page->SetActive(i == 0);
        // The clone comes from a template that OnShow has hidden, so it has to be switched on
        // itself.
        page->Object().SetActive(true);
        page->tapSignal.Add(Engine::Delegate<void(GlossaryPage&)>::Bind(this, &GlossaryPanel::OnPageTap));
        pages.emplace_back(page);
    }
    currentPage = pages.front();
    const auto count = static_cast<float>(newestFirst.size());
    // Spacing counts only between pages: three need 3 * 190 + 2 * 16 = 602 and fit the 640 window,
    // four need 808 and scroll.
    scrollContent->SetSizeDelta({count * PageSize.x + (count - 1) * PageSpacing, PageSize.y});
}

void GlossaryPanel::ShowEntry(const Scheme::GlossaryResponse& entry) {
    const std::string word = entry.data ? entry.data->word.value_or("") : "";
    const std::string definition = entry.data ? entry.data->definition.value_or("") : "";
    descriptionWord->SetText(Engine::Utf8::ToUpper(word));
    descriptionDefinition->SetText(definition);
}

void GlossaryPanel::OnResponse(const Scheme::GlossaryResponse* response) {
    // The answer may come after the popup's text is gone.
    if (!descriptionDefinition)
        return;
    if (!response) {
        descriptionDefinition->SetText(Lang::Translate("#glossary_error"));
        return;
    }
    if (response->data && response->data->definition && !response->data->definition->empty())
        descriptionDefinition->SetText(*response->data->definition);
}

void GlossaryPanel::OnPageTap(GlossaryPage& page) {
    ShowEntry(page.item);
    // The old page is switched off before the new one goes on, so tapping the current page leaves
    // it active.
    if (auto* old = currentPage.Get())
        old->SetActive(false);
    page.SetActive(true);
    currentPage = &page;
    SetScrollPositionToTarget();
}

void GlossaryPanel::OnNextButton() {
    Step(1);
}

void GlossaryPanel::OnPreviousButton() {
    Step(-1);
}

void GlossaryPanel::Step(int by) {
    if (pages.empty())
        return;
    const int last = static_cast<int>(pages.size()) - 1;
    // Clamping keeps a step at either end on the same page. With three pages, a step of 1 from
    // index 1 gives 2, the last, so next is hidden and previous shown.
    const int index = std::clamp(IndexOf(currentPage.Get()) + by, 0, last);
    SetShown(by > 0 ? previousButton : nextButton, true);
    SetShown(nextButton, index != last);
    SetShown(previousButton, index != 0);
    if (GlossaryPage* page = pages[static_cast<std::size_t>(index)].Get())
        OnPageTap(*page);
}

int GlossaryPanel::IndexOf(const GlossaryPage* page) const {
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].Get() == page)
            return static_cast<int>(i);
    // An unknown or lost page counts as the first, which keeps the result a usable index while
    // pages is not empty.
    return 0;
}

void GlossaryPanel::SetScrollPositionToTarget() {
    // Fewer than two pages have nothing to scroll, and a single one would make the divisor below
    // zero.
    if (!scroll || pages.size() < 2)
        return;
    // Spreads the pages evenly over the scroll range: three pages map to 0, 0.5 and 1.
    const float position =
        static_cast<float>(IndexOf(currentPage.Get())) / static_cast<float>(pages.size() - 1);
    scroll->SetHorizontalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

}  // namespace Game
