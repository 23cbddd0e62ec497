// One progress band of a stage root on the campaign map: shown while the stage's progress lies in its range.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace wendle {

/// `Min` and `Max` come from the layout: stage progress in percent, both ends included.
class UICampaignProcessRoot : public eng::Component {
public:
    /// Keeps the band's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Hides the band.
    void InitRoot();
    /// Shows the band while `Min` <= `process` <= `Max`, touching its shown state only when it changes.
    void SetProcess(int32_t process);

    // ---- layout fields ----
    int32_t Min = 0;
    int32_t Max = 0;
};

}  // namespace wendle
