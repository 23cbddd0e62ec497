// The root of one stage's items on the campaign map, holding its progress bands.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

class UICampaignProcessRoot;

/// `Stage` (1-based, -1 by default) comes from the layout; the bands are the `UICampaignProcessRoot`s below it.
class UICampaignStageRoot : public eng::Component {
public:
    /// Keeps the root's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    /// Collects every band below (hidden ones too, in layout order), hides each and then itself.
    void InitRoot();
    /// Shows the root when it is stage `stage`, and then passes `process` to its bands; hides it otherwise.
    void SetCurState(int32_t stage, int32_t process);
    /// The first band whose `Min` is `minProcess`, or null.
    [[nodiscard]] UICampaignProcessRoot* GetProcessRoot(int32_t minProcess) const;

    // ---- layout fields ----
    int32_t Stage = -1;

private:
    std::vector<eng::Ref<UICampaignProcessRoot>> _allProcessRoots;
};

}  // namespace wendle
