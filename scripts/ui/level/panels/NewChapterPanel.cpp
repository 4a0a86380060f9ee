/*
 * Plays the change to a new chapter as one timed sequence: the locked card turns edge-on, the
 * chapter's card turns out in its place, and the old background fades to uncover the new one. The
 * builder makes the objects and hands them to the panel through its fields. Showing the panel
 * fills in the chapter's name and picture, covers the level screen and starts the sequence, whose
 * last step closes the panel and runs the caller's callback.
 */
#include "scripts/ui/level/panels/NewChapterPanel.h"

#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShapeSprites.h"
#include "engine/ui/Sprites.h"
#include "libs/lang/LangText.h"
#include "scripts/level/LevelsManager.h"
#include "scripts/scheme/ChapterData.h"
#include "scripts/ui/chapter/ChapterBackgrounds.h"
#include "scripts/ui/level/LevelPanel.h"
#include "scripts/ui/level/panels/LevelPopups.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using P = LevelPopups;
using W = MenuWidgets;
using Engine::Color;

constexpr Engine::Vector2 CardSize{720, 960};

Engine::GameObject* FullScreen(const char* name, Engine::GameObject* parent) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    // Anchors in opposite corners with a zero size delta make the object as large as its parent,
    // whatever that size is.
    object->Transform().SetAnchors({0, 0}, {1, 1});
    object->Transform().SetSizeDelta({0, 0});
    return object;
}

Engine::Image* Rounded(Engine::GameObject* object, Color color) {
    auto* image = object->AddComponent<Engine::Image>();
    image->SetSprite(Engine::ShapeSprites::RoundedRectangle(48));
    image->SetType(Engine::Image::Type::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Engine::Image* Emoji(const char* name, Engine::GameObject* parent, const char* emoji, float size,
                     Engine::Vector2 position) {
    auto* image = W::Place(name, parent, {size, size}, position)->AddComponent<Engine::Image>();
    image->SetSprite(Engine::Sprites::Emoji(emoji));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

Engine::GameObject* NewChapterPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = FullScreen("NewChapterPanel", parent);
    // Kept inactive until the fields are set, so the panel does not wake half wired; the last step
    // of the build switches it on.
    root->SetActive(false);
    auto* panel = root->AddComponent<NewChapterPanel>();
    // It takes every touch while it plays.
    auto* old = FullScreen("OldBackground", root)->AddComponent<Engine::Image>();
    // Made before the cards, so it draws behind them.
    panel->oldBackground = old;

    Engine::GameObject* locked = W::Place("LockCard", root, CardSize, {0, 0});
    Rounded(locked, Color::FromRgb(0x5B6CC8));
    Rounded(W::Place("Inner", locked, {CardSize.x - 60, CardSize.y - 60}, {0, 0}), Color::FromRgb(0x7A89DA));
    Emoji("Lock", locked, "\U0001F512", 280, {0, 0});
    panel->lockCardState = locked;

    Engine::GameObject* active = W::Place("ActiveCard", root, CardSize, {0, 0});
    Rounded(active, Color::FromRgb(0xFFF8EC));
    auto* picture = W::Place("Picture", active, {CardSize.x - 60, CardSize.y - 240}, {0, 60})
                        ->AddComponent<Engine::Image>();
    picture->SetRaycastTarget(false);
    panel->mainImage = picture;
    panel->locationNameText =
        P::Text("LocationName", active, {CardSize.x - 80, 130}, {0, -CardSize.y / 2 + 100}, 72);
    panel->activeCardState = active;
    root->SetActive(true);
    return root;
}

void NewChapterPanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    const auto* chapter = Tav::ShowArg<Scheme::ChapterData>(data, 0);
    if (!chapter)
        return;
    // The callback is optional. Without one an empty action is stored, so a callback from an
    // earlier show cannot run again.
    const auto* finished = Tav::ShowArg<Engine::Action>(data, 1);
    onFinished_ = finished ? *finished : Engine::Action{};

    auto* locked = lockCardState.Get();
    auto* active = activeCardState.Get();
    if (locked)
        locked->SetActive(true);
    if (active) {
        active->SetActive(false);
        // A width of zero is the card seen edge-on, the same state in which the locked card ends
        // its turn, so the swap between them is not noticed.
        active->Transform().SetLocalScale({0, 1, 1});
    }
    if (auto* text = locationNameText.Get())
        text->Set(chapter->GetLocationNameKey()).Render();
    if (auto* image = mainImage.Get())
        image->SetSprite(ChapterBackgrounds::Get(*chapter));
    CoverLevelScreen();

    sequence_ = Engine::Tweens::NewSequence();
    // The link ties the sequence to this panel, so it does not run on after the panel is gone.
    sequence_.SetLink(*this).AppendInterval(WaitSeconds);
    if (locked)
        sequence_.Append(
            Engine::TransformTweens::Scale(locked->Transform(), Engine::Vector3{0, 1, 1}, TurnSeconds)
                .SetEase(Engine::Ease::Linear));
    // Runs when the first turn has ended. The cards are looked up again here, since either may
    // have been destroyed since the sequence was made.
    sequence_.AppendCallback(WhileAlive([this] {
        if (auto* card = lockCardState.Get())
            card->SetActive(false);
        if (auto* card = activeCardState.Get())
            card->SetActive(true);
    }));
    if (active)
        sequence_.Append(
            Engine::TransformTweens::Scale(active->Transform(), Engine::Vector3{1, 1, 1}, TurnSeconds)
                .SetEase(Engine::Ease::OutQuint));
    sequence_.AppendInterval(RevealPauseSeconds);
    if (auto* old = oldBackground.Get())
        sequence_.Append(Engine::UiTweens::Fade(*old, 0, FadeSeconds));
    // The callback is appended after the pause, so the panel closes only when the fade is over and
    // the new background has been seen for a moment.
    sequence_.AppendInterval(EndPauseSeconds)
        .AppendCallback(Engine::Action::Bind(this, &NewChapterPanel::Finish));
}

// The copy keeps the old picture on screen while the level screen already shows the new one.
void NewChapterPanel::CoverLevelScreen() {
    LevelPanel* level = LevelPanel::instance;
    Engine::Image* screen = level ? level->backgroundImage.Get() : nullptr;
    // Sprite, gradient and colour are all copied, because the look of the background depends on
    // the three together. Without a level screen the copy turns clear and covers nothing.
    if (auto* old = oldBackground.Get()) {
        old->SetSprite(screen ? screen->GetSprite() : nullptr);
        old->SetGradient(screen ? screen->GetGradient() : std::nullopt);
        old->SetColor(screen ? screen->GetColor() : Color::Clear());
    }
    // Must follow the copying above. In the other order the copy would already hold the new
    // picture and the fade would reveal no change.
    if (level)
        level->SetBackgroundImage(LevelsManager::Instance().GetCurrentChapter().GetBackgroundSpritePath());
}

void NewChapterPanel::Finish() {
    // Taken into a local before closing, so the callback does not depend on the panel's fields
    // afterwards. Closing first also means the panel is already on its way out when the caller's
    // code runs.
    const Engine::Action finished = onFinished_;
    Close();
    if (finished.IsAlive())
        finished();
}

}  // namespace Game
