/*
 * Keeps the player's row over a scrolling list and moves it from one place to another. SetData and
 * AnimateTo only set the target position, in list coordinates, and Update turns it into the real
 * one each frame by blending old and new with stickLerpK and then clamping to the visible area.
 * The move tween drives stickLerpK together with the counted place, score and scale, so they stay
 * in step. The row starts inactive and first appears with SetData, which must come before
 * AnimateTo.
 */
#include "scripts/ui/marathon/MarathonPlayerFixedItem.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Numbers.h"
#include "engine/scene/GameObject.h"
#include "scripts/core/Application.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

constexpr float SwellHeight = 0.2f;

}  // namespace

// Anchors and pivot sit at the top centre, so y 0 is the list's top edge and lower rows have
// negative y, as PlaceTop expects: place 1 gives 0, place 4 gives -600. The caller still has to
// supply stickArea, whose height Update takes as 0 without it.
MarathonPlayerFixedItem* MarathonPlayerFixedItem::Build(Engine::GameObject* content,
                                                        std::shared_ptr<const MarathonUIStyle> style) {
    Engine::GameObject* row = Engine::GameObject::Create("PlayerRow", content);
    row->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    row->Transform().SetPivot({0.5f, 1});
    row->Transform().SetSizeDelta({MarathonRowParts::Width, MarathonRowParts::Height});
    row->SetActive(false);
    auto* item = row->AddComponent<MarathonPlayerFixedItem>();
    item->parts = MarathonRowParts::Build(row);
    item->ratingIcon = MenuWidgets::Emoji("RatingIcon", row, {60, 60}, {-30, -45}, "\u2B50");
    // Shifted right from x 30 to make room for the star. The 380 wide label now starts at 20, just
    // past the icon's right edge at 0.
    item->parts.ratingLabel->Transform().SetAnchoredPosition({210, -45});
    item->style = std::move(style);
    item->scrollContainer = &content->Transform();
    return item;
}

// Works in content coordinates, where scrolling down by 400 puts the visible top at -400. With an
// area of 1000 and a row of 200 the lowest allowed y is -1200, so -200 becomes -400, -1400 becomes
// -1200 and -800 stays.
float MarathonPlayerFixedItem::Pinned(float y, float scrollOffset, float areaHeight, float rowHeight) {
    const float top = -scrollOffset;
    if (y > top)
        return top;
    const float bottom = top - areaHeight + rowHeight;
    return y < bottom ? bottom : y;
}

// Fields other than place and score stay those of the starting row. Halfway from place 9 to 4 the
// value is 6.5, which rounds to 6.
PlayerResultData MarathonPlayerFixedItem::Between(const PlayerResultData& from, const PlayerResultData& to,
                                                  float r) {
    const float c = std::clamp(r, 0.0f, 1.0f);
    PlayerResultData row = from;
    row.place = Engine::Numbers::RoundToInt(static_cast<float>(from.place) +
                                            static_cast<float>(to.place - from.place) * c);
    row.score = Engine::Numbers::RoundToInt(static_cast<float>(from.score) +
                                            static_cast<float>(to.score - from.score) * c);
    return row;
}

// A parabola over arc, which runs from -1 to 1. At a quarter of the way arc is -0.5, so the scale
// is 1 + 0.2 x 0.75 = 1.15.
float MarathonPlayerFixedItem::Swell(float r) {
    const float c = std::clamp(r, 0.0f, 1.0f);
    const float arc = 2 * c - 1;
    return 1 + SwellHeight * (1 - arc * arc);
}

// Places the row without a move, which relies on stickLerpK being 1, its value at the start and
// after a finished move. Activation comes after data is stored, as the first one runs Awake.
void MarathonPlayerFixedItem::SetData(const PlayerResultData& row) {
    data = row;
    Object().SetActive(true);
    parts.ShowCrown(*style, row.crown);
    stickedPosition = {Transform().AnchoredPosition().x, PlaceTop(row.place)};
    UpdateName();
    UpdateAvatar();
    UpdateView();
}

// Runs on each tween step, so it is limited to what changes with place and score; name, colours
// and avatar are left to ShowHolder.
void MarathonPlayerFixedItem::UpdateView() {
    parts.ShowRating(data.score);
    parts.ShowPlace(*style, data.place);
    parts.ShowChest(*style, data.place - 1);
}

void MarathonPlayerFixedItem::UpdateName() {
    parts.ShowHolder(*style, data, data.place - 1);
}

void MarathonPlayerFixedItem::UpdateAvatar() {
    parts.ShowHolder(*style, data, data.place - 1);
}

// The old target is saved before it is overwritten, since Update blends between the two. The crown
// and the other fields of the new row are not taken over here, so the caller follows up with
// SetData once the move completes.
void MarathonPlayerFixedItem::AnimateTo(const PlayerResultData& row, const Engine::Action& completeHandler) {
    oldStickedPosition = stickedPosition;
    stickLerpK = 0;
    stickedPosition = {Transform().AnchoredPosition().x, PlaceTop(row.place)};
    // Copies, because data is overwritten during the tween and the caller's row may be gone before
    // it ends.
    const PlayerResultData from = data;
    const PlayerResultData to = row;
    UpdateView();
    moveTween_.Kill();
    moveValue_ = 0;
    moveTween_ = Engine::Tweens::To([this] { return moveValue_; },
                                    [this](float value) { moveValue_ = value; }, 1.0f, MoveSeconds)
                     .OnUpdate(Engine::Action([this, from, to] {
                         stickLerpK = moveValue_;
                         const PlayerResultData shown = Between(from, to, moveValue_);
                         data.place = shown.place;
                         data.score = shown.score;
                         const float scale = Swell(moveValue_);
                         Transform().SetLocalScale({scale, scale, scale});
                         UpdateView();
                     }))
                     .OnComplete(completeHandler)
                     .SetLink(Object());
}

// Falls back to the row itself when the icon is gone, so a flight still has somewhere to land.
Engine::Vector3 MarathonPlayerFixedItem::GetFlyPosition(std::string_view) {
    auto* icon = ratingIcon.Get();
    return icon ? icon->Transform().Position() : Transform().Position();
}

float MarathonPlayerFixedItem::GetFlyScale(std::string_view) {
    return 1;
}

void MarathonPlayerFixedItem::FlyStart(std::string_view, int) {}

void MarathonPlayerFixedItem::FlyEnd(std::string_view, int) {
    auto* icon = ratingIcon.Get();
    if (!icon)
        return;
    // Jumped to its end, so a punch cut short leaves the icon at its own size.
    punchTween_.Kill(true);
    punchTween_ = Engine::TransformTweens::PunchScale(
                      icon->Transform(), {PunchStrength, PunchStrength, PunchStrength}, PunchSeconds, 1, 1)
                      .SetLink(icon->Object());
}

void MarathonPlayerFixedItem::Awake() {
    if (auto* gift = parts.giftButton.Get())
        gift->OnClick().AddListener(Engine::Action::Bind(this, &MarathonPlayerFixedItem::WhenGiftTap));
    Profile::settings->onNicknameChanged.Add(
        Engine::Action::Bind(this, &MarathonPlayerFixedItem::UpdateName));
    Profile::settings->onAvatarChanged.Add(
        Engine::Action::Bind(this, &MarathonPlayerFixedItem::UpdateAvatar));
}

// Recomputed every frame because the list can scroll at any moment. Clamping follows blending, so
// a row moving from beyond an edge waits at that edge until its path enters the view.
void MarathonPlayerFixedItem::Update() {
    const float k = std::clamp(stickLerpK, 0.0f, 1.0f);
    const float x = oldStickedPosition.x + (stickedPosition.x - oldStickedPosition.x) * k;
    float y = oldStickedPosition.y + (stickedPosition.y - oldStickedPosition.y) * k;
    if (auto* content = scrollContainer.Get()) {
        const float area = stickArea.Get() ? stickArea->Rect().height : 0;
        y = Pinned(y, content->AnchoredPosition().y, area, Transform().Rect().height);
    }
    Transform().SetAnchoredPosition({x, y});
    // Later siblings are drawn on top, so this keeps the row above list rows added after it.
    Object().SetAsLastSibling();
}

void MarathonPlayerFixedItem::OnDestroy() {
    moveTween_.Kill();
    punchTween_.Kill();
    if (auto* gift = parts.giftButton.Get())
        gift->OnClick().RemoveListener(Engine::Action::Bind(this, &MarathonPlayerFixedItem::WhenGiftTap));
    Profile::settings->onNicknameChanged.Remove(
        Engine::Action::Bind(this, &MarathonPlayerFixedItem::UpdateName));
    Profile::settings->onAvatarChanged.Remove(
        Engine::Action::Bind(this, &MarathonPlayerFixedItem::UpdateAvatar));
}

void MarathonPlayerFixedItem::WhenGiftTap() {
    Application::snd().tapBtn.PlayEffect();
    parts.ToggleTooltip();
}

}  // namespace Game
