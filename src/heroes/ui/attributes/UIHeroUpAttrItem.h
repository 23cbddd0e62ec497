// One before/after hero attribute row: the title, the current value and the next value with its green increase.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "heroes/ui/attributes/EHeroAttrType.h"

namespace eng {
class Text;
}

namespace wendle {

/// Registered as "UIHeroUpAttrItem". Its labels are set in the layout. Each form first sets the kind's title.
class UIHeroUpAttrItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Text> txtCurValue;
    eng::Ref<eng::Text> txtNextValue;

    /// Registers the layout type (once).
    static void RegisterClass();

    /// `next` as it is for a change below 1, else with "(+changeValue)".
    void SetShowData(EHeroAttrType type, const std::string& cur, const std::string& next, int32_t changeValue);
    /// Whole values; the increase only when `next` is above `cur`.
    void SetShowData(EHeroAttrType type, int32_t cur, int32_t next);
    /// The current value only; the next label empty.
    void SetShowData(EHeroAttrType type, int32_t cur);
    /// Single-precision values in general form; the increase only when `next` is above `cur`.
    void SetShowData(EHeroAttrType type, float cur, float next);
    /// The current value only; the next label empty.
    void SetShowData(EHeroAttrType type, float cur);
};

}  // namespace wendle
