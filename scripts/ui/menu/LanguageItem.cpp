#include "scripts/ui/menu/LanguageItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "libs/lang/Lang.h"
#include "scripts/core/Application.h"
#include "scripts/profile/Profile.h"
#include "scripts/profile/ProfileSettings.h"
#include "scripts/ui/menu/MenuWidgets.h"

namespace Game {

using W = MenuWidgets;

LanguageItem* LanguageItem::Build(Engine::GameObject* parent) {
    Engine::GameObject* row = W::Place("LanguageItem", parent, {640, 132}, {0, 0});
    Engine::Button* press = W::PillButton("Button", row, {640, 120}, {0, 6}, Engine::Color::FromRgb(0x4A7BD0),
                                          Engine::Color::FromRgb(0x2F5AA3));
    auto* item = row->AddComponent<LanguageItem>();
    item->button = press;
    item->text = W::AddText(W::Place("Name", &press->Object(), {440, 96}, {-40, 0}), 52,
                            Engine::Color::White(), Engine::Color::FromRgb(0x2F5AA3));
    Engine::GameObject* mark = W::Place("ActiveToggle", &press->Object(), {84, 84}, {250, 0});
    auto* tick = mark->AddComponent<Engine::Image>();
    tick->SetSprite(Engine::Sprites::Emoji("\u2705"));
    tick->SetPreserveAspect(true);
    tick->SetRaycastTarget(false);
    item->activeToggle = mark;
    press->OnClick().AddListener(Engine::Action::Bind(item, &LanguageItem::ChangeLanguage));
    return item;
}

void LanguageItem::Set(const LangData& data) {
    langData = data;
    Object().SetName("Language_" + langData.code);
    if (auto* label = text.Get())
        label->SetText(langData.name);
    Refresh();
    VardixGames::Lang::Lang::onLanguageChanged.Add(Engine::Action::Bind(this, &LanguageItem::Refresh));
}

void LanguageItem::Refresh() {
    if (auto* mark = activeToggle.Get())
        mark->SetActive(langData.code == Profile::settings->GetLanguage());
}

void LanguageItem::ChangeLanguage() {
    Application::snd().tapBtn.PlayEffect();
    Profile::settings->ChangeLanguage(langData.code);
}

void LanguageItem::OnDestroy() {
    VardixGames::Lang::Lang::onLanguageChanged.Remove(Engine::Action::Bind(this, &LanguageItem::Refresh));
}

}  // namespace Game
