#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/Input.h"
#include "engine/app/InputEvent.h"
#include "engine/base/Utf8.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

// Byte offset of the n-th character (clamped to the end).
std::size_t ByteOffset(std::string_view s, int characters) {
    std::size_t i = 0;
    for (int n = 0; n < characters && i < s.size(); ++n)
        Utf8::DecodeNext(s, i);
    return i;
}

int CharacterCount(std::string_view s) {
    int count = 0;
    for (std::size_t i = 0; i < s.size(); ++count)
        Utf8::DecodeNext(s, i);
    return count;
}

// Drops control characters and malformed bytes a backend could pass on.
std::string Printable(std::string_view typed) {
    std::string out;
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t start = i;
        char32_t c = Utf8::DecodeNext(typed, i);
        std::string_view bytes = typed.substr(start, i - start);
        bool malformed = c == 0xFFFD && bytes != "\xEF\xBF\xBD";
        if (c < 0x20 || c == 0x7F || malformed)
            continue;
        out.append(bytes);
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where a byte offset of a text falls in its laid-out lines: the line and the offset in it. Lines
// follow the text in order; the break between two (a line feed, or the space a wrap swallowed)
// belongs to neither.
std::pair<std::size_t, std::size_t> LineOf(const std::vector<TextLine>& lines, std::string_view text,
                                           std::size_t offset) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t length = lines[i].text.size();
        if (offset <= start + length || i + 1 == lines.size())
            return {i, std::min(offset - std::min(offset, start), length)};
        start += length;
        if (start < text.size() && (text[start] == '\n' || text[start] == ' '))
            ++start;
    }
    return {0, 0};
}

}  // namespace

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    RefreshLabel();
}

bool InputField::Masked() const {
    return contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
}

std::string InputField::Shown() const {
    return Masked() ? std::string(static_cast<std::size_t>(Length()), '*') : text_;
}

// The part of `typed` the content type lets in at the caret.
std::string InputField::Accepted(const std::string& typed) const {
    const bool integer = contentType_ == ContentType::IntegerNumber;
    const bool decimal = contentType_ == ContentType::DecimalNumber;
    const bool pin = contentType_ == ContentType::Pin;
    const bool alphanumeric = contentType_ == ContentType::Alphanumeric;
    if (!integer && !decimal && !pin && !alphanumeric)
        return typed;
    const std::size_t at = ByteOffset(text_, caret_);
    const bool signedAlready = !text_.empty() && text_.front() == '-';
    bool pointAlready = text_.find('.') != std::string::npos;
    std::string accepted;
    for (char c : typed) {
        bool ok = IsDigit(c);
        if (alphanumeric)
            ok = ok || IsAsciiLetter(c);
        if ((integer || decimal) && c == '-')
            ok = at == 0 && accepted.empty() && !signedAlready;
        if (decimal && c == '.' && !pointAlready)
            ok = pointAlready = true;
        // A digit never goes in front of the sign.
        if (ok && at == 0 && accepted.empty() && signedAlready && c != '-')
            ok = false;
        if (ok)
            accepted += c;
    }
    return accepted;
}

int InputField::Length() const {
    return CharacterCount(text_);
}

void InputField::SetText(const std::string& text) {
    std::string limited = text;
    if (characterLimit_ > 0)
        limited.resize(ByteOffset(limited, characterLimit_));
    if (limited == text_)
        return;
    text_ = std::move(limited);
    caret_ = std::min(caret_, Length());
    Changed();
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = text;
    if (characterLimit_ > 0)
        text_.resize(ByteOffset(text_, characterLimit_));
    caret_ = std::min(caret_, Length());
    RefreshLabel();
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = Weak<Text>(text);
    RefreshLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = Weak<Graphic>(placeholder);
    RefreshLabel();
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_)
        return;
    focused_ = true;
    caret_ = Length();
    EventSystem::SetSelected(&Object());
    Input::SetTextInputActive(true);
}

void InputField::DeactivateInputField() {
    if (!focused_)
        return;
    focused_ = false;
    Input::SetTextInputActive(false);
    if (EventSystem::CurrentSelected() == &Object())
        EventSystem::SetSelected(nullptr);
    PlaceCaret();
    onEndEdit_.Invoke(text_);
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, Length());
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::Insert(const std::string& typed) {
    Put(Accepted(Printable(typed)));
}

void InputField::Put(std::string text) {
    if (text.empty())
        return;
    if (characterLimit_ > 0) {
        int room = characterLimit_ - Length();
        if (room <= 0)
            return;
        text.resize(ByteOffset(text, room));
    }
    text_.insert(ByteOffset(text_, caret_), text);
    caret_ += CharacterCount(text);
    Changed();
}

void InputField::Erase(int from, int to) {
    if (from < 0 || to > Length() || from >= to)
        return;
    std::size_t start = ByteOffset(text_, from);
    text_.erase(start, ByteOffset(text_, to) - start);
    caret_ = from;
    Changed();
}

void InputField::Return() {
    if (lineType_ == LineType::MultiLineNewline) {
        Put("\n");
        return;
    }
    Weak<InputField> self(this);
    onSubmit_.Invoke(text_);
    if (self.IsAlive())
        DeactivateInputField();
}

void InputField::Changed() {
    RefreshLabel();
    onValueChanged_.Invoke(text_);
}

void InputField::Update() {
    Selectable::Update();
    if (focused_ && !IsInteractable())
        DeactivateInputField();
    if (focused_) {
        Weak<InputField> self(this);
        for (const InputEvent& event : Input::FrameEvents()) {
            if (!self.IsAlive() || !focused_)
                break;
            if (event.type == InputEvent::Type::Text) {
                Insert(event.text);
            } else if (event.type == InputEvent::Type::KeyDown) {
                switch (event.key) {
                    case KeyCode::Backspace:
                        Erase(caret_ - 1, caret_);
                        break;
                    case KeyCode::Delete:
                        Erase(caret_, caret_ + 1);
                        break;
                    case KeyCode::Left:
                        SetCaretPosition(caret_ - 1);
                        break;
                    case KeyCode::Right:
                        SetCaretPosition(caret_ + 1);
                        break;
                    case KeyCode::Home:
                        caret_ = 0;
                        break;
                    case KeyCode::End:
                        caret_ = Length();
                        break;
                    case KeyCode::Return:
                        Return();
                        break;
                    default:
                        break;
                }
            }
        }
        if (!self.IsAlive())
            return;
    }
    PlaceCaret();
}

void InputField::RefreshLabel() {
    if (Text* label = textComponent_.Get())
        label->SetText(Shown());
    if (Graphic* placeholder = placeholder_.Get())
        placeholder->SetEnabled(text_.empty());
}

void InputField::PlaceCaret() {
    Text* label = textComponent_.Get();
    GameObject* caret = caretObject_.Get();
    if (!label)
        return;
    if (!caret) {
        caret = GameObject::Create("Caret", &label->Object());
        caret->AddComponent<Image>()->SetRaycastTarget(false);
        caretObject_ = Weak<GameObject>(caret);
    }
    // Half a second on, half off while focused.
    bool visible = focused_ && std::fmod(Clock::UnscaledTimeSinceStart(), 1.0) < 0.5;
    Image* image = caret->GetComponent<Image>();
    image->SetColor(label->GetColor());
    image->SetEnabled(visible);
    if (!visible)
        return;
    const TextLayoutResult& layout = label->Layout();
    Engine::Rect rect = label->Transform().Rect();
    float x = 0;
    float top = 0;
    float height = label->GetFont() ? static_cast<float>(label->GetFont()->Height(label->FontSize())) : 0;
    if (!layout.lines.empty() && label->GetFont()) {
        const std::string shown = Shown();
        auto [index, offset] = LineOf(layout.lines, shown, ByteOffset(shown, caret_));
        const TextLine& line = layout.lines[index];
        x = line.x +
            label->GetFont()->TextWidth(std::string_view(line.text).substr(0, offset), layout.fontSize);
        top = line.top;
        height = layout.lineHeight;
    } else {
        x = rect.width * AnchorHorizontal(label->Alignment());
        top = (rect.height - height) * AnchorVertical(label->Alignment());
    }
    RectTransform& t = caret->Transform();
    t.SetAnchors({0, 1}, {0, 1});
    t.SetPivot({0, 1});
    t.SetSizeDelta({2, height});
    t.SetAnchoredPosition({x, -top});
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

std::unique_ptr<Component> InputField::Clone() const {
    auto copy = std::make_unique<InputField>(*this);
    copy->onValueChanged_.RemoveAllListeners();
    copy->onEndEdit_.RemoveAllListeners();
    copy->onSubmit_.RemoveAllListeners();
    copy->focused_ = false;
    return copy;
}

void InputField::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(textComponent_);
    map.Remap(placeholder_);
    map.Remap(caretObject_);
}

}  // namespace Engine
