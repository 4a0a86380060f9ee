#include "scripts/ui/marathon/MarathonListItem.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "libs/ui/flying/TransformTweenExtensions.h"
#include "scripts/core/Application.h"

namespace Game {

MarathonListItem* MarathonListItem::Build(Engine::GameObject* parent,
                                          std::shared_ptr<const MarathonUIStyle> style) {
    Engine::GameObject* row = Engine::GameObject::Create("MarathonRow", parent);
    row->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    row->Transform().SetPivot({0.5f, 1});
    row->Transform().SetSizeDelta({MarathonRowParts::Width, MarathonRowParts::Height});
    // The row wakes once its pieces are in place.
    row->SetActive(false);
    auto* item = row->AddComponent<MarathonListItem>();
    item->parts = MarathonRowParts::Build(row);
    item->style = std::move(style);
    row->SetActive(true);
    return item;
}

void MarathonListItem::SetData(const PlayerResultData& row) {
    data = row;
    Object().SetActive(true);
    const std::int32_t index = row.place - 1;
    parts.ShowPlace(*style, row.place);
    parts.ShowRating(row.score);
    parts.ShowCrown(*style, row.crown);
    if (row.isPlayer() && hideIfPlayer)
        Object().SetActive(false);
    parts.ShowHolder(*style, row, index);
    parts.ShowChest(*style, index);
}

void MarathonListItem::SetData(int, const PlayerResultData& row) {
    SetData(row);
}

void MarathonListItem::Clear() {
    Object().SetActive(false);
    if (auto* picture = parts.avatar.Get())
        picture->SetAvatar("");
}

void MarathonListItem::AnimateCrown(int index) {
    auto* image = parts.crown.Get();
    if (!image || image->GetColor().a > 0.5f)
        return;
    Engine::Color color = image->GetColor();
    color.a = 1;
    image->SetColor(color);
    Engine::RectTransform& transform = image->Transform();
    transform.SetLocalScale({0, 0, 0});
    crownTween_.Kill();
    crownTween_ = Engine::TransformTweens::Scale(transform, 1.0f, CrownSeconds)
                      .SetEase(Engine::Ease::OutBack)
                      .SetDelay(static_cast<float>(index) * CrownSeconds)
                      .SetLink(image->Object());
}

void MarathonListItem::HideCrown() {
    if (auto* image = parts.crown.Get()) {
        Engine::Color color = image->GetColor();
        color.a = 0;
        image->SetColor(color);
    }
}

Engine::Vector3 MarathonListItem::GetFlyPosition(std::string_view) {
    auto* image = parts.crown.Get();
    return image ? image->Transform().Position() : Transform().Position();
}

float MarathonListItem::GetFlyScale(std::string_view) {
    auto* image = parts.crown.Get();
    return image ? image->Transform().LocalScale().x : 1.0f;
}

void MarathonListItem::FlyStart(std::string_view, int) {
    HideCrown();
}

void MarathonListItem::FlyEnd(std::string_view, int) {
    auto* image = parts.crown.Get();
    if (!image)
        return;
    Engine::Color color = image->GetColor();
    color.a = 1;
    image->SetColor(color);
    crownTween_.Kill();
    crownTween_ = VardixGames::UI::TransformTweenExtensions::FromRotation(image->Transform(), 0, CrownSeconds)
                      .SetEase(Engine::Ease::OutBack)
                      .SetLink(image->Object());
}

std::unique_ptr<Engine::Component> MarathonListItem::Clone() const {
    auto copy = std::make_unique<MarathonListItem>();
    copy->parts = parts;
    copy->data = data;
    copy->style = style;
    copy->hideIfPlayer = hideIfPlayer;
    return copy;
}

void MarathonListItem::RemapReferences(const Engine::CloneMap& map) {
    parts.Remap(map);
}

void MarathonListItem::Awake() {
    if (auto* gift = parts.giftButton.Get())
        gift->OnClick().AddListener(Engine::Action::Bind(this, &MarathonListItem::WhenGiftTap));
}

void MarathonListItem::OnDestroy() {
    crownTween_.Kill();
    if (auto* gift = parts.giftButton.Get())
        gift->OnClick().RemoveListener(Engine::Action::Bind(this, &MarathonListItem::WhenGiftTap));
}

void MarathonListItem::WhenGiftTap() {
    Application::snd().tapBtn.PlayEffect();
    parts.ToggleTooltip();
}

}  // namespace Game
