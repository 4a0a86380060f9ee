#pragma once
// A text entry: a press gives it the keyboard focus, typed UTF-8 text goes in at the caret,
// Backspace, Delete, arrows, Home and End edit, and a press elsewhere ends the edit. On one line,
// Return submits and ends the edit; a multi-line field takes Return as a line break. The content
// type filters what may be typed and masks passwords and PINs.

#include <string>

#include "engine/scene/Weak.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Image;
class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler {
public:
    // Integer: digits with a leading minus; Decimal: also one decimal point; Alphanumeric: ASCII
    // letters and digits; Pin: digits, masked; Password: masked. The others take any text.
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    // MultiLineSubmit wraps but submits on Return, MultiLineNewline breaks the line.
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; listeners hear of a change.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // In characters; 0 for none.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
    ContentType GetContentType() const { return contentType_; }
    // Applies to what is typed from then on; a text set in code is kept as it is.
    void SetContentType(ContentType type);
    LineType GetLineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    bool IsMultiLine() const { return lineType_ != LineType::SingleLine; }

    void SetTextComponent(Text* text);
    Text* TextComponent() const { return textComponent_.Get(); }
    // Shown while the text is empty.
    void SetPlaceholder(Graphic* placeholder);

    UIEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UIEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }
    // Return pressed while editing, before the edit ends; never for a press elsewhere.
    UIEvent<const std::string&>& OnSubmit() { return onSubmit_; }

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
    // Puts text in at the caret, within the character limit.
    void Put(std::string text);
    void Return();
    std::string Accepted(const std::string& typed) const;
    std::string Shown() const;
    bool Masked() const;
    void Erase(int from, int to);
    void Changed();
    void RefreshLabel();
    void PlaceCaret();
    int Length() const;

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    int caret_ = 0;
    bool focused_ = false;
    Weak<Text> textComponent_;
    Weak<Graphic> placeholder_;
    Weak<GameObject> caretObject_;
    UIEvent<const std::string&> onValueChanged_;
    UIEvent<const std::string&> onEndEdit_;
    UIEvent<const std::string&> onSubmit_;
};

}  // namespace Engine
