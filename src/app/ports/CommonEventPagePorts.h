// The shared draw and fight pages as the event dialogs that host them reach them: two small interfaces that the
// pages' own classes implement, found on the host layout's page node.
#pragma once

#include <cstdint>

namespace wendle {

struct JCActivityData;

/// The draw page (`UICommonDraw`): a lottery group and the task group of its milestones.
class CommonDrawPage {
public:
    virtual ~CommonDrawPage() = default;
    /// Binds the page to lottery group `lotteryGroup` and the milestone tasks of `taskGroup`.
    virtual void SetConfig(int32_t lotteryGroup, int32_t taskGroup) = 0;
};

/// The fight page (`UICommonFight`): one stage-fight activity.
class CommonFightPage {
public:
    virtual ~CommonFightPage() = default;
    /// Binds the page to `config` (may be null); `limit`: the per-day stage limit applies.
    virtual void SetConfig(const JCActivityData* config, bool limit) = 0;
};

}  // namespace wendle
