// A single- or multi-line text field: focus, typed text, limits, content types, end of edit.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Text;
class Graphic;

/// Takes typed text while focused (selected by a press, or `ActivateInputField`). The
/// character limit counts UTF-16 units; the content type filters what may be typed. Return
/// ends a single-line edit; losing focus ends any edit; each end fires `onEndEdit`.
class InputField : public Selectable, public IPointerClickHandler {
public:
    /// What may be typed.
    enum class ContentType : uint8_t {
        Standard,       ///< anything
        Autocorrected,  ///< anything
        IntegerNumber,  ///< digits, a leading minus
        DecimalNumber,  ///< digits, one point, a leading minus
        Alphanumeric,   ///< ASCII letters and digits
        Name,           ///< letters, spaces and apostrophes
        EmailAddress,   ///< letters, digits and the address punctuation
        Password,       ///< anything, shown as asterisks
        Pin,            ///< digits, shown as asterisks
        Custom,         ///< anything
    };
    /// How line feeds are treated.
    enum class LineType : uint8_t { SingleLine, MultiLineSubmit, MultiLineNewline };

    UiEvent<const std::string&> onValueChanged;  ///< the text changed
    UiEvent<const std::string&> onEndEdit;       ///< an edit ended, with the final text

    [[nodiscard]] const std::string& text() const { return text_; }
    /// Sets the text (cut to the limit, filtered by the content type) and notifies.
    void SetText(std::string t) { Set(std::move(t), true); }
    void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
    [[nodiscard]] int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int n);
    [[nodiscard]] ContentType contentType() const { return type_; }
    void SetContentType(ContentType t) { type_ = t; }
    LineType lineType = LineType::SingleLine;  ///< line feeds
    bool readOnly = false;                     ///< typing does nothing
    [[nodiscard]] bool IsFocused() const { return focused_; }
    [[nodiscard]] Text* TextComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    [[nodiscard]] Graphic* Placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);

    /// Focuses the field; text typed from then on goes to it.
    void ActivateInputField();
    /// Ends the edit: fires `onEndEdit` when it was focused.
    void DeactivateInputField();
    /// Types `utf8` as the player would (filtered, limited); nothing when not focused.
    void AppendText(std::string_view utf8);

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string t, bool notify);
    [[nodiscard]] bool Accepts(char32_t c, const std::string& before) const;
    void Show();

    std::string text_;                          ///< the field's text
    Ref<Text> textComponent_;                   ///< where the text is shown
    Ref<Graphic> placeholder_;                  ///< shown while the text is empty
    int limit_ = 0;                             ///< UTF-16 units; 0: no limit
    ContentType type_ = ContentType::Standard;  ///< typing filter
    bool focused_ = false;                      ///< takes typed text
};

}  // namespace eng
