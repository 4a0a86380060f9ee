#include "libs/lang/LangText.h"

#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "libs/lang/Lang.h"

namespace VardixGames::Lang {

LangText::LangText(std::string startKey, bool forceUppercase)
    : startKey_(std::move(startKey)), forceUppercase_(forceUppercase) {}

// A copy looks its text up again on its own object.
LangText::LangText(const LangText& other)
    : Component(other),
      startKey_(other.startKey_),
      forceUppercase_(other.forceUppercase_),
      key_(other.key_) {}

std::unique_ptr<Engine::Component> LangText::Clone() const {
    return std::unique_ptr<Engine::Component>(new LangText(*this));
}

void LangText::Awake() {
    if (!key_ && !startKey_.empty()) {
        key_ = LangKey(startKey_);
        Render();
    }
    Lang::onLanguageChanged.Add(Engine::Action::Bind(this, &LangText::Render));
}

void LangText::OnDestroy() {
    Lang::onLanguageChanged.Remove(Engine::Action::Bind(this, &LangText::Render));
}

void LangText::SetStartKey(std::string startKey) {
    startKey_ = std::move(startKey);
    if (!startKey_.empty())
        Set(LangKey(startKey_));
}

LangText& LangText::Set(const LangKey& key) {
    key_ = key;
    Render();
    return *this;
}

LangText& LangText::Set(const std::string& id) {
    key_ = LangKey(id);
    return *this;
}

LangText& LangText::Add(const std::string& name, LangValue value) {
    if (key_)
        key_->Add(name, std::move(value));
    return *this;
}

void LangText::Render() {
    if (IsDestroyed() || Object().IsDestroyed()) {
        Lang::onLanguageChanged.Remove(Engine::Action::Bind(this, &LangText::Render));
        return;
    }
    if (needRefreshTarget_) {
        targetText_ = Object().GetComponent<Engine::Text>();
        needRefreshTarget_ = false;
    }
    const std::string text = GetText();
    if (Engine::Text* target = targetText_.Get())
        target->SetText(text);
}

std::string LangText::GetText() const {
    if (!key_)
        return {};
    std::string text = Lang::Translate(*key_);
    return forceUppercase_ ? Engine::Utf8::ToUpper(text) : text;
}

}  // namespace VardixGames::Lang
