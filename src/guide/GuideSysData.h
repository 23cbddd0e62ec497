// One feature guide: its row, its trigger, and whether the device has it as shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/GuideTables.gen.h"
#include "guide/GuideSysTypeData.h"

namespace wendle {

/// A "guide" row with the trigger armed while the guide is not shown yet.
class GuideSysData {
public:
    /// Stores the row and arms its trigger unless the device already has the guide as shown.
    explicit GuideSysData(JCGuideData row);
    GuideSysData(const GuideSysData&) = delete;
    GuideSysData& operator=(const GuideSysData&) = delete;
    ~GuideSysData();

    [[nodiscard]] int32_t ID() const { return _cfg.id; }
    [[nodiscard]] int32_t GuideType() const { return _cfg.type; }
    [[nodiscard]] int32_t guideID() const { return _cfg.guide_id; }
    [[nodiscard]] int32_t Order() const { return _cfg.order; }
    [[nodiscard]] const std::vector<int32_t>& param() const { return _cfg.param; }

    /// Marked once for a guide that does not loop; marked today for one that does.
    [[nodiscard]] bool IsShowed() const;
    /// Stores the server time under the guide's key as the time it was shown.
    void SetShowed();
    [[nodiscard]] bool CheckTrigger();
    /// Announces the guide when its trigger state changed and it is not shown (`ignore` skips both tests).
    void SendTriggerGuiderEvent(bool ignore);

    /// The device settings key: "{player}_guide_{id}".
    [[nodiscard]] std::string PrefsKey() const;
    /// A trigger is listening.
    [[nodiscard]] bool IsArmed() const { return _guideTypeData != nullptr; }

private:
    JCGuideData _cfg;
    std::unique_ptr<GuideSysTypeData> _guideTypeData;
    bool _sendState = false;
};

}  // namespace wendle
