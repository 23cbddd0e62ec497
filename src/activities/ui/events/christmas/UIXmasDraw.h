// The Christmas draw page: the event draw page on the Christmas lottery, with a ring of 14 prizes it builds itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "activities/ui/events/common/UICommonDraw.h"
#include "engine/core/Life.h"
#include "engine/math/Vector2.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class UIXmasDrawItem;

/// Draws on lottery group 20025 with the milestones of task list 20122, showing how many Christmas socks (item
/// 32101) the player owns. It fills itself each time it becomes active and never hides itself; a halo run in
/// progress keeps its state while the page is hidden and goes on when it is shown again.
class UIXmasDraw : public UICommonDraw {
public:
    // ---- layout fields (beside the draw page's) ----
    eng::Ref<UIXmasDrawItem> _drawItem;  ///< the ring item template; hidden on creation
    eng::Ref<eng::Text> _txtSockCount;   ///< how many of item 32101 the player owns

    static constexpr int32_t MAX_COUNT = 14;             ///< ring size
    static constexpr int32_t kSock = 32101;              ///< the draw item
    static constexpr float kMilestoneStep = 90.181816f;  ///< height between milestones, whatever their number

    /// The step from ring copy `i - 1` (the template for 0) to copy `i`: the ring runs clockwise around a rectangle
    /// of 5 across and 4 down from the top left.
    [[nodiscard]] static eng::Vector2 RingStep(size_t i);

    /// True once the page types are known to layouts.
    static bool Shipped();

protected:
    void OnShow() override;

    void BuildRing() override;
    [[nodiscard]] const JCLotteryData* DrawRow(int32_t count) const override;
    [[nodiscard]] float MilestoneY(size_t i, size_t n) const override;
    void ShowOwned(const JCLotteryData* row, bool withIcons) override;
    [[nodiscard]] bool LogsMissingTasks() const override { return false; }
};

}  // namespace wendle
