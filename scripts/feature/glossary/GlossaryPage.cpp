/*
 * Builds one page as a template and makes its clones independent of it. The copy constructor takes
 * over the references and the entry, and RemapReferences turns those references to the clone's own
 * parts. A click on the button reaches OnTap, which fires tapSignal with the page itself, so one
 * listener can serve many pages.
 */
#include "scripts/feature/glossary/GlossaryPage.h"

#include "engine/base/Utf8.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using Engine::Color;
using W = MenuWidgets;

}  // namespace

GlossaryPage* GlossaryPage::Build(Engine::GameObject& parent, Engine::Vector2 size) {
    Engine::GameObject* object = W::Place("Page", &parent, size, {0, 0});
    // Both looks ignore raycasts, so this clear image is what receives the tap.
    object->AddComponent<Engine::Image>()->SetColor(Color::Clear());
    auto* page = object->AddComponent<GlossaryPage>();
    page->button = object->AddComponent<Engine::Button>();
    page->inactiveState = W::Pill("Inactive", object, size, {0, 0}, Color::FromRgb(0xE8DCC8));
    page->activeState = W::Pill("Active", object, size, {0, 0}, Color::FromRgb(0xF5A524));
    for (Engine::GameObject* look : {page->inactiveState.Get(), page->activeState.Get()})
        look->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    page->wordText = W::AddText(W::Place("Word", object, {size.x - 24, size.y - 16}, {0, 0}), 36,
                                Color::FromRgb(0x3A2E2A), Color::FromRgb(0xFFF8EC));
    return page;
}

// tapSignal is left out on purpose: a copy starts without the listeners of the page it came from.
GlossaryPage::GlossaryPage(const GlossaryPage& other)
    : Component(other),
      inactiveState(other.inactiveState),
      activeState(other.activeState),
      wordText(other.wordText),
      button(other.button),
      item(other.item) {}

std::unique_ptr<Engine::Component> GlossaryPage::Clone() const {
    return std::unique_ptr<Engine::Component>(new GlossaryPage(*this));
}

// Without this a clone would write its word into the template's text and switch the template's
// looks.
void GlossaryPage::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(inactiveState);
    map.Remap(activeState);
    map.Remap(wordText);
    map.Remap(button);
}

void GlossaryPage::Awake() {
    if (auto* tap = button.Get())
        tap->OnClick().AddListener(Engine::Action::Bind(this, &GlossaryPage::OnTap));
}

void GlossaryPage::OnDestroy() {
    tapSignal.Dispose();
}

void GlossaryPage::SetItem(const Scheme::GlossaryResponse& entry) {
    item = entry;
    // An entry without data or without a word clears the text, so no earlier word stays behind.
    if (auto* text = wordText.Get())
        text->SetText(Engine::Utf8::ToUpper(entry.data ? entry.data->word.value_or("") : ""));
}

void GlossaryPage::SetActive(bool active) {
    // Swaps the two looks; the page's own object is shown or hidden separately.
    if (auto* look = activeState.Get())
        look->SetActive(active);
    if (auto* look = inactiveState.Get())
        look->SetActive(!active);
}

bool GlossaryPage::IsActive() const {
    return activeState.Get() && activeState->ActiveSelf();
}

void GlossaryPage::OnTap() {
    tapSignal.Fire(*this);
}

}  // namespace Game
