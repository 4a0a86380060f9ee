/*
 * Builds the scrolling map of chapter cards and keeps it filled. The registered builder makes the
 * card template, the list that copies it and the panel that feeds the list. Awake fills the list
 * and a language change fills it again, while showing the panel leaves it as it is. The entries
 * handed to the list point into chapters_, so the panel owns what its cards read.
 */
#include "scripts/feature/adventure/AdventurePanel.h"

#include "engine/res/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "libs/lang/Lang.h"
#include "scripts/ads/AppLovinBannerController.h"
#include "scripts/feature/adventure/AdventureCardComponent.h"
#include "scripts/feature/adventure/ChaptersList.h"
#include "scripts/feature/adventure/ListWindow.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/BottomMenuComponent.h"
#include "scripts/ui/menu/HudBehaviour.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game::Feature::Adventure {

namespace {

using Engine::Color;
using W = MenuWidgets;

constexpr float TopBannerClearance = 104;
// Between the HUD and the bottom menu.
constexpr float ListTop = 250 + TopBannerClearance;
constexpr float ListBottom = 250;

}  // namespace

void AdventurePanel::Register() {
    Engine::Resources::RegisterBuilder(UI::AdventurePanel.resourcePath,
                                       Engine::Resources::Builder(&AdventurePanel::Build));
}

Engine::GameObject* AdventurePanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* root = Engine::GameObject::Create("AdventurePanel", parent);
    // Inactive until the list is assigned below, since Awake fills the list through that
    // reference.
    root->SetActive(false);
    root->Transform().SetAnchors({0, 0}, {1, 1});
    root->Transform().SetSizeDelta({0, 0});
    auto* ground = root->AddComponent<Engine::Image>();
    ground->SetGradient(Engine::CornerGradient::Vertical(Color::FromRgb(0x1B1F5C), Color::FromRgb(0x3B3F9E)));

    // The anchors span the whole root, so the offsets alone inset the window: 250 units at the
    // bottom and 250 + 104 = 354 at the top.
    const ListWindow window =
        ListWindow::Build(*root, "Chapters", {0, 0}, {1, 1}, {0, ListBottom}, {0, -ListTop});
    // The card is 753 - 20 = 733 high, which leaves 20 units of each row as a gap.
    AdventureCardComponent* card =
        AdventureCardComponent::Build(*window.content, {960, ChaptersList::ItemSize - 20});
    auto* chapters = window.Attach<ChaptersList>(card);

    auto* panel = root->AddComponent<AdventurePanel>();
    panel->list = chapters;
    BottomMenuComponent::Build(root);
    // The top banner takes the highest strip of the screen: the HUD stands below it.
    HudBehaviour::Build(root, false)->Transform().SetAnchoredPosition({0, -TopBannerClearance});
    root->SetActive(true);
    return root;
}

void AdventurePanel::Awake() {
    FillList();
    VardixGames::Lang::Lang::onLanguageChanged.Add(Engine::Action::Bind(this, &AdventurePanel::FillList));
}

void AdventurePanel::OnDestroy() {
    // The event is static and can outlive the panel, so the handler has to go with the panel.
    VardixGames::Lang::Lang::onLanguageChanged.Remove(Engine::Action::Bind(this, &AdventurePanel::FillList));
}

void AdventurePanel::FillList() {
    // emplace destroys the former endless chapters, so the list must get the new entries straight
    // after it, before a card reads its old chapter again.
    chapters_.emplace(GetChaptersToShow());
    if (auto* chapters = list.Get())
        chapters->SetData(chapters_->Entries());
}

void AdventurePanel::OnShow(const Tav::ShowData& data) {
    PanelBehaviour::OnShow(data);
    AppLovinBannerController::ShowCustom(UI::BottomBanner, Scheme::PlacementPosition::TopCenter,
                                         UI::BannerChapterScreenPlacement);
}

}  // namespace Game::Feature::Adventure
