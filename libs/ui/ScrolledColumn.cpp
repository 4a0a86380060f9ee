#include "libs/ui/ScrolledColumn.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace VardixGames::UI {

Engine::GameObject* ScrolledColumn(Engine::GameObject* view, const std::string& contentName,
                                   Engine::Padding padding, float spacing) {
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    Engine::GameObject* content = Engine::GameObject::Create(contentName, view);
    content->Transform().SetAnchors({0, 1}, {1, 1});
    content->Transform().SetPivot({0.5f, 1});
    content->Transform().SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding(padding);
    layout->SetSpacing(spacing);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildForceExpandHeight(false);
    content->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);

    scroll->SetViewport(&view->Transform());
    scroll->SetContent(&content->Transform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    return content;
}

}  // namespace VardixGames::UI
