/*
 * Shows one chapter as a card with an open and a locked face. Build creates both faces and stores
 * references to the parts that change later; SetData picks the face and fills in the open one.
 * Awake connects the open face's button to OnClick, which opens the level panel for the chapter
 * given last, and OnDestroy disconnects it. A cloned card needs its references remapped before it
 * can work on its own parts.
 */
#include "scripts/feature/adventure/AdventureCardComponent.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangText.h"
#include "scripts/feature/adventure/ListWindow.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game::Feature::Adventure {

namespace {

using Engine::Color;
using W = MenuWidgets;

// Shared by the bar, its fill, the star and their holder, so that they keep fitting together when
// it changes.
constexpr Engine::Vector2 BarSize{640, 70};

Engine::Image* Rounded(Engine::GameObject* object, Color color, int radius) {
    return RoundedGround(*object, color, radius);
}

}  // namespace

AdventureCardComponent* AdventureCardComponent::Build(Engine::GameObject& parent, Engine::Vector2 size) {
    Engine::GameObject* card = W::Place("ChapterCard", &parent, size, {0, 0});
    card->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    card->Transform().SetPivot({0.5f, 1});
    auto* component = card->AddComponent<AdventureCardComponent>();
    // The card's face keeps a gap to the next card below it.
    const Engine::Vector2 face{size.x, size.y - 40};
    // Half of the 40 units taken from the height: a card 600 high has a face of 560, raised by 20
    // so that the whole gap falls below it.
    const Engine::Vector2 centre{0, 20};

    Engine::GameObject* active = W::Place("ActiveState", card, face, centre);
    Rounded(active, Color::FromRgb(0xFFF8EC), 48);
    // The button sits on the open face only, so a locked card has nothing to tap.
    component->openChapterButton = active->AddComponent<Engine::Button>();
    // The picture inside the card's frame, clipped to its corners.
    Engine::GameObject* frame = W::Place("Picture", active, {face.x - 24, face.y - 24}, {0, 0});
    Rounded(frame, Color::White(), 40)->SetRaycastTarget(false);
    // The rounded shape only clips the picture and is not drawn itself.
    frame->AddComponent<Engine::Mask>()->SetShowMaskGraphic(false);
    Engine::GameObject* picture = W::Place("Image", frame, {face.x - 24, face.y - 24}, {0, 0});
    component->mainImage = picture->AddComponent<Engine::Image>();
    component->mainImage->SetRaycastTarget(false);

    Engine::GameObject* range = W::Pill("Range", active, {360, 90}, {-face.x / 2 + 220, face.y / 2 - 80},
                                        Color::FromRgb(0x1B1F5C).WithAlpha(0.75f));
    component->levelRangeText =
        W::AddText(W::Place("Text", range, {320, 80}, {0, 0}), 48, Color::White(), Color::FromRgb(0x1B1F5C));

    component->cardNameText =
        W::AddLabel(W::Place("Name", active, {face.x - 80, 120}, {0, -face.y / 2 + 100}), 72, Color::White(),
                    Color::FromRgb(0x1B1F5C));
    // At the same height as the name above, since SetData shows either the name or the progress,
    // not both.
    Engine::GameObject* placeholder =
        W::Place("Progress", active, {BarSize.x + 100, 110}, {0, -face.y / 2 + 100});
    Engine::GameObject* bar =
        W::Pill("Bar", placeholder, BarSize, {40, 0}, Color::FromRgb(0x1B1F5C).WithAlpha(0.75f));
    Engine::GameObject* fillObject = W::Place("Fill", bar, {BarSize.x - 16, BarSize.y - 16}, {0, 0});
    // The radius is half of the fill's height, which rounds its ends fully: 70 / 2 - 8 = 27 for a
    // height of 54.
    auto* fill = Rounded(fillObject, Color::FromRgb(0xFFD23F), static_cast<int>(BarSize.y / 2 - 8));
    // The horizontal fill is what SetData drives with a fraction through SetFillAmount.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    component->progressImage = fill;
    W::Emoji("Star", placeholder, {110, 110}, {-BarSize.x / 2 - 20, 0}, "\u2B50");
    component->progressPlaceholder = placeholder;

    Engine::GameObject* inactive = W::Place("InactiveState", card, face, centre);
    Rounded(inactive, Color::FromRgb(0x5D618A), 48);
    W::Emoji("Lock", inactive, {220, 220}, {0, 0}, "\U0001F512");
    component->InactiveState = inactive;
    component->ActiveState = active;
    // Taps go through the card's parts to its button.
    for (Engine::GameObject* part : {range, bar, fillObject})
        part->GetComponent<Engine::Image>()->SetRaycastTarget(false);
    return component;
}

// The copy's references still name the original's objects until RemapReferences is run on it.
std::unique_ptr<Engine::Component> AdventureCardComponent::Clone() const {
    return std::unique_ptr<Engine::Component>(new AdventureCardComponent(*this));
}

// Must list each scene reference that Build sets; one left out would keep pointing into the
// original card. `chapter` is data outside the scene and stays as copied.
void AdventureCardComponent::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(ActiveState);
    map.Remap(InactiveState);
    map.Remap(levelRangeText);
    map.Remap(mainImage);
    map.Remap(cardNameText);
    map.Remap(progressImage);
    map.Remap(openChapterButton);
    map.Remap(progressPlaceholder);
}

void AdventureCardComponent::Awake() {
    if (auto* button = openChapterButton.Get())
        button->OnClick().AddListener(Engine::Action::Bind(this, &AdventureCardComponent::OnClick));
}

// Binds the same object and method as Awake, so that the listener added there is the one removed.
void AdventureCardComponent::OnDestroy() {
    if (auto* button = openChapterButton.Get())
        button->OnClick().RemoveListener(Engine::Action::Bind(this, &AdventureCardComponent::OnClick));
}

// The index has no effect on what the card shows.
void AdventureCardComponent::SetData(int /*index*/, const ChaptersToShow::Entry& shown) {
    SetData(shown);
}

void AdventureCardComponent::SetData(const ChaptersToShow::Entry& shown) {
    // Only the address is kept, so the chapter must live as long as the card may be tapped or
    // until the next SetData.
    chapter = &shown.Chapter();
    // Brings back a card that Clear has hidden.
    Object().SetActive(true);
    LevelsManager& levels = LevelsManager::Instance();
    const bool available = chapter && levels.IsChapterAvailable(*chapter);
    if (auto* look = ActiveState.Get())
        look->SetActive(available);
    if (auto* look = InactiveState.Get())
        look->SetActive(!available);
    // The open face is hidden now, so its old texts and picture may stay as they are.
    if (!available)
        return;
    if (auto* text = levelRangeText.Get())
        text->SetText(chapter->GetLevelsRange());
    if (auto* image = mainImage.Get())
        image->SetSprite(ChapterBackgrounds::Get(chapter->GetBackgroundSpritePath()));
    const float progress = levels.GetChapterProgress(*chapter);
    // A finished chapter shows its name in place of the bar; at 0.4 the name is hidden and the bar
    // is filled to 0.4.
    const bool complete = progress >= 1.0f;
    if (auto* name = cardNameText.Get()) {
        name->Object().SetActive(complete);
        if (complete)
            name->Set(chapter->GetLocationNameKey()).Render();
    }
    if (auto* placeholder = progressPlaceholder.Get())
        placeholder->SetActive(!complete);
    if (auto* fill = progressImage.Get(); fill && !complete)
        fill->SetFillAmount(progress);
}

// Hides the card but keeps its chapter and contents; the next SetData replaces them.
void AdventureCardComponent::Clear() {
    Object().SetActive(false);
}

void AdventureCardComponent::OnClick() {
    // No chapter is set before the first SetData, and a tap then does nothing.
    if (!chapter)
        return;
    UI::ChapterLevelPanel.Show({*chapter});
    UI::AdventurePanel.Close();
}

}  // namespace Game::Feature::Adventure
