// The count badge of a main-screen button.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace wendle {

/// A badge on its own object: shown with its number while the count is above 0, hidden otherwise. The number goes
/// to the first text under the badge.
class UIHallMainRedItem : public eng::Component {
public:
    /// Shows `cnt` when it is above 0, hides the badge otherwise.
    void SetRedCnt(int32_t cnt);
    /// The count last given.
    [[nodiscard]] int32_t RedCnt() const { return _cnt; }

private:
    int32_t _cnt = 0;
};

}  // namespace wendle
