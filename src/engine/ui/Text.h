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
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    [[nodiscard]] const std::string& font() const { return font_; }
    void SetFont(std::string name) { font_ = std::move(name); }
    [[nodiscard]] TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    [[nodiscard]] float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    [[nodiscard]] bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    [[nodiscard]] HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    [[nodiscard]] VerticalWrapMode verticalOverflow() const { return vWrap_; }
    void SetVerticalOverflow(VerticalWrapMode m);

    /// Screen pixels per unit of its text: the scale factor of its root canvas (1 without one).
    [[nodiscard]] float pixelsPerUnit() const;
    /// The text model's settings for this widget (wrapping at `width` when wrapping is on).
    [[nodiscard]] TextSettings GenerationSettings(float width) const;
    /// Preferred height when laid out at `width`.
    [[nodiscard]] float GetPreferredHeight(float width) const;

    [[nodiscard]] float minWidth() const override { return 0; }
    [[nodiscard]] float preferredWidth() const override;
    [[nodiscard]] float flexibleWidth() const override { return -1; }
    [[nodiscard]] float minHeight() const override { return 0; }
    [[nodiscard]] float preferredHeight() const override;
    [[nodiscard]] float flexibleHeight() const override { return -1; }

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
