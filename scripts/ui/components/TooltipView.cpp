#include "scripts/ui/components/TooltipView.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"

namespace Game {

void TooltipView::SetPosition(Engine::Vector3 position) {
    if (auto* bubble = pivot.Get())
        bubble->Transform().SetPosition(position);
}

void TooltipView::SetText(const std::string& localizationKey, const std::string& replaceKey,
                          const std::string& replaceText) {
    if (auto* text = langText.Get())
        text->Set(localizationKey).Add(replaceKey, replaceText).Render();
}

void TooltipView::Show() {
    sequence.Complete();
    sequence.Kill();
    auto* bubble = pivot.Get();
    auto* scaled = scaleTransform.Get();
    if (!bubble || !scaled)
        return;
    bubble->SetActive(true);
    scaled->SetLocalScale({0, 0, 0});
    Engine::Weak<Engine::GameObject> shown(bubble);
    sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::TransformTweens::Scale(*scaled, 1, showTime).SetEase(showEase))
        .AppendInterval(hideDelay)
        .Append(Engine::TransformTweens::Scale(*scaled, 0, hideTime).SetEase(hideEase))
        .AppendCallback([shown] {
            if (auto* hidden = shown.Get())
                hidden->SetActive(false);
        });
    sequence.SetLink(Object());
    sequence.Play();
}

}  // namespace Game
