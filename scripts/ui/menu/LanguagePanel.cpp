#include "scripts/ui/menu/LanguagePanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "libs/lang/LangText.h"
#include "scripts/core/Application.h"
#include "scripts/ui/UI.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

namespace {

using W = MenuWidgets;

constexpr float RowStep = 150;

}  // namespace

void LanguagePanel::Show(const std::vector<LangData>& languages) {
    UI::LanguagePanel.Show({languages});
}

Engine::GameObject* LanguagePanel::Build(Engine::GameObject* parent) {
    Engine::GameObject* card = W::Popup("LanguagePanel", parent, {820, 760});
    Engine::GameObject* root = card->Parent();
    auto* panel = root->AddComponent<LanguagePanel>();
    W::Pill("Header", card, {820, 130}, {0, 315}, Engine::Color::FromRgb(0xF5A524));
    W::AddLabel(W::Place("Title", card, {700, 110}, {0, 315}), 60, Engine::Color::White(),
                Engine::Color::FromRgb(0xC77C0E))
        ->SetStartKey("#language_header");
    panel->list = W::Place("List", card, {700, 400}, {0, 60});
    Engine::Button* accept =
        W::PillButton("AcceptButton", card, {420, 130}, {0, -270}, Engine::Color::FromRgb(0x3BA55C),
                      Engine::Color::FromRgb(0x23793E));
    W::AddLabel(W::Place("Label", &accept->Object(), {380, 110}, {0, 0}), 56, Engine::Color::White(),
                Engine::Color::FromRgb(0x23793E))
        ->SetStartKey("#default_ok_btn");
    accept->OnClick().AddListener(Engine::Action::Bind(panel, &LanguagePanel::Accept));
    panel->button = accept;
    return root;
}

void LanguagePanel::OnShow(const Tav::ShowData& data) {
    languages.clear();
    if (const auto* given = Tav::ShowArg<std::vector<LangData>>(data, 0))
        languages = *given;
    for (const Engine::Weak<LanguageItem>& item : items)
        if (auto* row = item.Get())
            Engine::Scene::Destroy(&row->Object());
    items.clear();
    if (auto* holder = list.Get()) {
        float top = RowStep * static_cast<float>(languages.size() - 1) / 2;
        for (std::size_t i = 0; i < languages.size(); ++i) {
            LanguageItem* item = LanguageItem::Build(holder);
            item->Object().Transform().SetAnchoredPosition({0, top - RowStep * static_cast<float>(i)});
            item->Set(languages[i]);
            items.emplace_back(item);
        }
    }
    Application::snd().windowOpen.PlayEffect();
}

void LanguagePanel::Accept() {
    Application::snd().tapBtn.PlayEffect();
    Close();
}

}  // namespace Game
