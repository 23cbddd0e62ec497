// Input fields.
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace eng {

// Every change of the text goes through Set, which filters it with Accepts, cuts it to the limit,
// refreshes the shown text through Show and fires onValueChanged only when the result differs.
// While the field has focus, Update hands the frame's typed characters to AppendText and then
// handles the editing keys. A click or a selection gives focus, and DeactivateInputField takes it
// away, firing onEndEdit once per edit. A new limit sends the current text through Set again, so
// it is trimmed at once; a negative limit becomes 0, meaning none.
void InputField::SetCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    Set(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Show();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Show();
}

// `before` is the text accepted so far, so position matters: for DecimalNumber, "-1.2.3" loses its
// second point and becomes "-1.23".
bool InputField::Accepts(char32_t c, const std::string& before) const {
    if (c == '\n' || c == '\r') {
        return lineType != LineType::SingleLine;
    }
    if (c < 0x20) {
        return false;  // control characters are keys, not text
    }
    const bool ascii = c < 0x80;
    // The ASCII test must come first: isdigit and isalpha are undefined for values that do not fit
    // an unsigned char.
    const bool digit = ascii && std::isdigit(static_cast<int>(c));
    const bool alpha = ascii && std::isalpha(static_cast<int>(c));
    switch (type_) {
        case ContentType::IntegerNumber:
            return digit || (c == '-' && before.empty());
        case ContentType::DecimalNumber:
            return digit || (c == '-' && before.empty()) || (c == '.' && before.find('.') == std::string::npos);
        case ContentType::Pin:
            return digit;
        case ContentType::Alphanumeric:
            return digit || alpha;
        case ContentType::Name:
            return !ascii || alpha || c == ' ' || c == '\'';
        case ContentType::EmailAddress:
            return digit || alpha ||
                   std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(static_cast<char>(c)) != std::string_view::npos;
        default:
            return true;
    }
}

void InputField::Set(std::string t, bool notify) {
    // Filter and cut as typing would: content that could not be typed cannot be set either.
    std::string clean;
    for (size_t i = 0; i < t.size();) {
        const char32_t c = DecodeUtf8(t, i);
        if (Accepts(c, clean)) {
            AppendUtf8(clean, c);
        }
    }
    if (limit_ > 0) {
        clean = std::string(Utf16Prefix(clean, static_cast<size_t>(limit_)));
    }
    // Equal text fires no event, so a handler that sets the same text again does not recurse.
    if (clean == text_) {
        Show();
        return;
    }
    text_ = std::move(clean);
    Show();
    if (notify) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::Show() {
    if (Text* t = textComponent_.get()) {
        if (type_ == ContentType::Password || type_ == ContentType::Pin) {
            // One asterisk per UTF-16 unit, the same count the limit uses, so a character outside
            // the basic plane shows as two.
            t->SetText(std::string(Utf16Length(text_), '*'));
        } else {
            t->SetText(text_);
        }
    }
    if (Graphic* p = placeholder_.get()) {
        p->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !AcceptsInput()) {
        return;
    }
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event, so a handler that ends the edit again returns early and onEndEdit
    // does not fire twice.
    focused_ = false;
    const std::string done = text_;  // handlers may change the text
    onEndEdit.Invoke(done);
}

void InputField::AppendText(std::string_view utf8) {
    if (!focused_ || readOnly) {
        return;
    }
    std::string next = text_;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, i);
        if ((c == '\n' || c == '\r') && lineType != LineType::MultiLineNewline) {
            DeactivateInputField();  // submit
            break;
        }
        if (!Accepts(c, next)) {
            continue;
        }
        std::string grown = next;
        AppendUtf8(grown, c);
        if (limit_ > 0 && Utf16Length(grown) > static_cast<size_t>(limit_)) {
            // Later characters are still tried: with limit 3 and "ab", a two-unit emoji is dropped
            // but a following "c" fits.
            continue;  // over the limit: dropped
        }
        next = std::move(grown);
    }
    Set(std::move(next), true);
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    Input* in = Engine::Current() ? &Input::Get() : nullptr;
    if (!in) {
        return;
    }
    if (!in->InputString().empty()) {
        AppendText(in->InputString());
    }
    // Focus is tested again before each key because AppendText, or a handler it triggers, may have
    // ended the edit.
    if (focused_ && !readOnly && in->GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        // Remove the last character, not the last byte.
        size_t cut = text_.size() - 1;
        // UTF-8 continuation bytes have the form 10xxxxxx; for "é" (C3 A9) the cut steps back from
        // A9 to C3 and both bytes go.
        while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        Set(text_.substr(0, cut), true);
    }
    if (focused_ && (in->GetKeyDown(KeyCode::Return) && lineType != LineType::MultiLineNewline)) {
        DeactivateInputField();
    }
    if (focused_ && in->GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button == InputButton::Left) {
        ActivateInputField();
    }
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

}  // namespace eng
