// One attribute bar of the super item dialog: the attribute's name and value, the current and next bars, the
// increase and its stars.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Filled by the super item dialog; it subscribes to nothing. The bars are widths of the full bar `imgBg`.
class UISuperItemAttr : public eng::Component {
public:
    static constexpr int kStarCount = 5;         ///< star images the layout holds
    static constexpr float kMinChange = 0.001f;  ///< the smallest change shown as an increase

    // ---- layout fields ----
    eng::Ref<eng::Text> txtAttrName;                        ///< the attribute's name
    eng::Ref<eng::Text> txtAttr;                            ///< its current value
    eng::Ref<eng::Image> imgBg;                             ///< the full-width bar
    eng::Ref<eng::Image> imgTop;                            ///< the current value's bar
    eng::Ref<eng::Image> imgMiddle;                         ///< the next value's bar
    eng::Ref<eng::Text> txtNextPec;                         ///< the increase ("+x.x")
    std::array<eng::Ref<eng::Image>, kStarCount> imgStars;  ///< the stars ("imgStars0"...)

    /// Shows the attribute of text key `attrName` with `attrDesc` = [current, next, maximum] (a missing value
    /// reads 0), `starsCnt` stars, and the next value when `bShowNext` and it differs by at least 0.001. A bar over
    /// a maximum of 0 is full.
    void SetShowContent(const std::string& attrName, const std::vector<float>& attrDesc, int32_t starsCnt,
                        bool bShowNext);
};

}  // namespace wendle
