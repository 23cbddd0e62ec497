// The alliance-war card: the war state, or the current stage with its countdown.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "battle/ui/modes/BattleCenterBase.h"
#include "net/records/AllianceRecords.gen.h"

namespace wendle {

/// Function 10072: in the states below 1 its click repeats its line as a tip instead of the jump.
class BattleCenterGVG final : public BattleCenterBase {
public:
    BattleCenterGVG();

    void Show(int32_t funcID) override;
    void OnClickJump() override;

    std::map<EAllianceWarState, std::string> _stageInfo;  ///< the line of each state below 1
    EAllianceWarState _state = EAllianceWarState::Close;  ///< the war state last shown
};

}  // namespace wendle
