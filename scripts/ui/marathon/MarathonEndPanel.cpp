#include "scripts/ui/marathon/MarathonEndPanel.h"

#include <algorithm>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "libs/core/DelayedCall.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/core/Cfg.h"
#include "scripts/feature/marathon/Marathon.h"
#include "scripts/scheme/MarathonConfigData.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

constexpr float RowSpacing = 20;

}  // namespace

bool MarathonEndPanel::NeedShow() {
    return Marathon::IsRewardState();
}

void MarathonEndPanel::Show() {
    UI::MarathonEndPanel.Show();
}

Engine::GameObject* MarathonEndPanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("MarathonEndPanel", parent, {1000, 1640});
    Engine::GameObject* root = card->Parent();
    auto* panel = root->AddComponent<MarathonEndPanel>();
    panel->style = std::make_shared<MarathonUIStyle>(MarathonUIStyle::Default());
    const Engine::Color ink = Engine::Color::FromRgb(0x3A2E2A);
    const Engine::Color paper = Engine::Color::FromRgb(0xFFF8EC);
    W::Header(card, 1000, 750, "#marathon_end_header");
    W::AddLabel(W::Place("PlaceTitle", card, {800, 70}, {0, 620}), 44, ink, paper)
        ->SetStartKey("#marathon_end_place");
    panel->placeLabel = W::AddText(W::Place("Place", card, {400, 120}, {0, 530}), 100,
                                   Engine::Color::FromRgb(0xF5A524), Engine::Color::FromRgb(0xC77C0E));

    Engine::GameObject* rows = W::Place("List", card, {MarathonRowParts::Width, 860}, {0, 20});
    auto* layout = rows->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(RowSpacing);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    rows->SetActive(false);
    auto* list = rows->AddComponent<MarathonEndList>();
    MarathonListItem* row = MarathonListItem::Build(rows, panel->style);
    // The end list shows the player's own row among the others.
    row->hideIfPlayer = false;
    list->itemTemplate = row;
    rows->SetActive(true);
    panel->list = list;

    Engine::GameObject* chest = W::Place("ResultsChest", card, {400, 220}, {0, -505});
    panel->resultsChestContainer = chest;
    panel->resultsChest = chest->AddComponent<Engine::Image>();
    panel->resultsChest->SetPreserveAspect(true);
    panel->resultsChest->SetRaycastTarget(false);
    Engine::GameObject* noChest = W::Place("ResultsNoChest", card, {820, 200}, {0, -505});
    W::AddLabel(noChest, 44, ink, paper)->SetStartKey("#marathon_end_no_prize");
    panel->resultsNoChest = noChest;

    Engine::Button* next = W::PillButton("ContinueButton", card, {520, 150}, {0, -730},
                                         Engine::Color::FromRgb(0x3BA55C), Engine::Color::FromRgb(0x23793E));
    W::AddLabel(W::Place("Label", &next->Object(), {480, 120}, {0, 0}), 60, Engine::Color::White(),
                Engine::Color::FromRgb(0x23793E))
        ->SetStartKey("#marathon_end_continue");
    next->OnClick().AddListener(Engine::Action::Bind(panel, &MarathonEndPanel::WhenContinue));
    panel->continueBtn = next;
    return root;
}

std::vector<PlayerResultData> MarathonEndPanel::ShownRows(const std::vector<PlayerResultData>& table,
                                                          std::int32_t playerPlace, std::size_t crowns) {
    std::vector<PlayerResultData> rows(table.begin(), table.begin() + std::min(crowns + 1, table.size()));
    const std::int32_t playerIndex = playerPlace - 1;
    // The player below the shown rows takes the last of them.
    if (!rows.empty() && playerIndex >= static_cast<std::int32_t>(rows.size()) &&
        static_cast<std::size_t>(playerIndex) < table.size())
        rows.back() = table[static_cast<std::size_t>(playerIndex)];
    for (PlayerResultData& row : rows)
        row.crown = static_cast<std::size_t>(row.place - 1) < crowns ? row.place - 1 : -1;
    return rows;
}

void MarathonEndPanel::OnShow(const Tav::ShowData&) {
    if (auto* button = continueBtn.Get())
        button->Transform().SetLocalScale({0, 0, 0});
    UpdateView();
}

void MarathonEndPanel::UpdateView() {
    const std::vector<PlayerResultData>& table = Marathon::GetCurrentScoreTable();
    const std::int32_t place = Marathon::GetCurrentPlace();
    playerIndex = place - 1;
    if (auto* rows = list.Get()) {
        rows->SetData(ShownRows(table, place, style->crowns.size()));
        for (const Engine::Weak<MarathonListItem>& row : rows->items) {
            if (auto* item = row.Get())
                item->HideCrown();
        }
    }
    if (auto* label = placeLabel.Get())
        label->SetText("#" + std::to_string(place));

    const std::size_t prizes = Cfg::marathon && Cfg::marathon->prizes ? Cfg::marathon->prizes->size() : 0;
    const bool withPrize = playerIndex >= 0 && static_cast<std::size_t>(playerIndex) < prizes;
    if (auto* chest = resultsChestContainer.Get())
        chest->SetActive(withPrize);
    if (auto* image = resultsChest.Get()) {
        const bool hasBox = withPrize && static_cast<std::size_t>(playerIndex) < style->boxes.size();
        image->SetSprite(hasBox ? style->boxes[static_cast<std::size_t>(playerIndex)] : nullptr);
    }
    if (auto* noChest = resultsNoChest.Get())
        noChest->SetActive(!withPrize);
    VardixGames::Core::DelayedCall::Once(Engine::Action::Bind(this, &MarathonEndPanel::ClaimReward),
                                         Engine::TimeSpan::FromSeconds(ClaimDelaySeconds));
}

void MarathonEndPanel::ClaimReward() {
    if (Marathon::IsRewardState())
        Marathon::ClaimReward(Engine::Action::Bind(this, &MarathonEndPanel::GiveCrown));
}

void MarathonEndPanel::GiveCrown() {
    if (auto* rows = list.Get()) {
        int i = 0;
        for (const Engine::Weak<MarathonListItem>& row : rows->items) {
            if (auto* item = row.Get())
                item->AnimateCrown(i);
            ++i;
        }
    }
    if (auto* button = continueBtn.Get())
        Engine::TransformTweens::Scale(button->Transform(), 1.0f, CrownSeconds)
            .SetEase(Engine::Ease::OutBack)
            .SetDelay(static_cast<float>(style->crowns.size()) * CrownSeconds)
            .SetLink(button->Object());
}

void MarathonEndPanel::OnClosed() {
    Marathon::CheckEvent();
}

void MarathonEndPanel::WhenContinue() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

}  // namespace Game
