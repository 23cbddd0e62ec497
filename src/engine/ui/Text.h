// A text widget measured and drawn by the fixed text model (see TextMetrics.h).
#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiInterfaces.h"

namespace eng {

/// Where text sits in its rect.
enum class TextAnchor : uint8_t {
    UpperLeft,     ///< top, left
    UpperCenter,   ///< top, centred
    UpperRight,    ///< top, right
    MiddleLeft,    ///< middle, left
    MiddleCenter,  ///< middle, centred
    MiddleRight,   ///< middle, right
    LowerLeft,     ///< bottom, left
    LowerCenter,   ///< bottom, centred
    LowerRight,    ///< bottom, right
};

/// What happens to text wider than the rect.
enum class HorizontalWrapMode : uint8_t {
    Wrap,      ///< wraps at the rect's width
    Overflow,  ///< runs on past it
};
/// What happens to lines below the rect.
enum class VerticalWrapMode : uint8_t {
    Truncate,  ///< lines that do not fit whole are not drawn
    Overflow,  ///< drawn anyway
};

/// A label. Its preferred width is the unwrapped width; its preferred height is the height
/// at its current width (wrapped when wrapping is on). Quads follow the text model.
class Text : public Graphic, public ILayoutElement {
public:
    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string t);
    [[nodiscard]] int FontSize() const { return fontSize_; }
    void SetFontSize(int s);
    [[nodiscard]] const std::string& Font() const { return font_; }
    void SetFont(std::string name) { font_ = std::move(name); }
    [[nodiscard]] TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    [[nodiscard]] float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    [[nodiscard]] bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    [[nodiscard]] HorizontalWrapMode HorizontalOverflow() const { return hWrap_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    [[nodiscard]] VerticalWrapMode VerticalOverflow() const { return vWrap_; }
    void SetVerticalOverflow(VerticalWrapMode m);

    /// Screen pixels per unit of its text: the scale factor of its root canvas (1 without one).
    [[nodiscard]] float PixelsPerUnit() const;
    /// The text model's settings for this widget (wrapping at `width` when wrapping is on).
    [[nodiscard]] TextSettings GenerationSettings(float width) const;
    /// Preferred height when laid out at `width`.
    [[nodiscard]] float GetPreferredHeight(float width) const;

    [[nodiscard]] float MinWidth() const override { return 0; }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float FlexibleWidth() const override { return -1; }
    [[nodiscard]] float MinHeight() const override { return 0; }
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float FlexibleHeight() const override { return -1; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::string text_;                                     ///< shown text, tags included
    std::string font_ = "Arial";                           ///< font name (the model ignores it)
    int fontSize_ = 14;                                    ///< size in units
    float lineSpacing_ = 1;                                ///< line pitch multiplier
    TextAnchor alignment_ = TextAnchor::UpperLeft;         ///< placement in the rect
    HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;  ///< long lines
    VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;  ///< lines below the rect
    bool richText_ = true;                                 ///< tags are read
};

}  // namespace eng
