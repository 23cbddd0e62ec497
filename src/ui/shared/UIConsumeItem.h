// A cost line of a time and four resources (and the item 10000), each shown only when due.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Text;
}

namespace wendle {

/// Each resource text sits in its own parent group, visible only for a positive amount; with the
/// check on an amount is red while the player holds less of it.
class UIConsumeItem : public eng::Component {
public:
    // ---- layout fields (each optional) ----
    eng::Ref<eng::Text> txtTime;  ///< the time
    eng::Ref<eng::Text> txtR1;    ///< resource 21
    eng::Ref<eng::Text> txtR2;    ///< resource 22
    eng::Ref<eng::Text> txtR5;    ///< resource 25
    eng::Ref<eng::Text> txtR6;    ///< resource 26
    eng::Ref<eng::Text> txtR88;   ///< the item 10000

    /// The time ("0" for none) and the four resource amounts.
    void SetContent(int32_t time, int64_t a, int64_t b, int64_t c, int64_t d, bool bCheck);
    /// The item 10000's amount, always checked against the player's count.
    void SetR88(int64_t a, bool bCheck);

protected:
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
};

}  // namespace wendle
