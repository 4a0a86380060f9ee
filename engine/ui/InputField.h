#pragma once
// A one-line text entry: a press gives it the keyboard focus, typed UTF-8 text goes in at the
// caret, Backspace, Delete, arrows, Home and End edit, Return or a press elsewhere ends the edit.

#include <string>

#include "engine/scene/Weak.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Image;
class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler {
public:
    const std::string& GetText() const { return text_; }
    // Cut to the character limit; listeners hear of a change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In characters; 0 for none.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

    void SetTextComponent(Text* text);
    Text* TextComponent() const { return textComponent_.Get(); }
    // Shown while the text is empty.
    void SetPlaceholder(Graphic* placeholder);

    UIEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // The caret's place, in characters from the start.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override { DeactivateInputField(); }

    std::unique_ptr<Component> Clone() const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    // Applies the frame's typing and keys while focused, and places and blinks the caret.
    void Update() override;
    void OnDisable() override;

private:
    void Insert(const std::string& typed);
    void Erase(int from, int to);
    void Changed();
    void RefreshLabel();
    void PlaceCaret();
    int Length() const;

    std::string text_;
    int characterLimit_ = 0;
    int caret_ = 0;
    bool focused_ = false;
    Weak<Text> textComponent_;
    Weak<Graphic> placeholder_;
    Weak<GameObject> caretObject_;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
};

}  // namespace Engine
