#pragma once
// Shows a localized key in the text component beside it, and shows it again whenever the
// language changes. Usual use: Set("#default_ok_btn").Add("count", 3).Render().

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Text.h"
#include "libs/lang/LangKey.h"

namespace VardixGames::Lang {

class LangText : public Engine::Component {
public:
    explicit LangText(std::string startKey = {}, bool forceUppercase = false);

    const std::string& StartKey() const { return startKey_; }
    // Takes and shows the key at once when it is not empty, as a key set on a built screen.
    void SetStartKey(std::string startKey);
    bool ForceUppercase() const { return forceUppercase_; }
    void SetForceUppercase(bool forceUppercase) { forceUppercase_ = forceUppercase; }

    // The key shown now, if any.
    const std::optional<LangKey>& Key() const { return key_; }
    // Stores the key and shows it.
    LangText& Set(const LangKey& key);
    // Stores a new key of that id without showing it; Add values, then Render.
    LangText& Set(const std::string& id);
    // A value for the current key (nothing without a key).
    LangText& Add(const std::string& name, LangValue value);
    void Render();
    // The text Render shows: the translated key (empty without one), upper-cased if asked.
    std::string GetText() const;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    LangText(const LangText& other);
    void Awake() override;
    void OnDestroy() override;

private:
    std::string startKey_;
    bool forceUppercase_ = false;
    std::optional<LangKey> key_;
    Engine::Weak<Engine::Text> targetText_;
    bool needRefreshTarget_ = true;
};

}  // namespace VardixGames::Lang
