// The alliance-war hub's panel of the matching stage (Match): the header, the own card and the cycle.
#pragma once

#include "alliance/ui/war/AllianceWarStageCom.h"

namespace wendle {

/// The panel of the matching stage (Match): the header, the own card and the cycle.
class UIAllianceWarStageMatchCom : public AllianceWarStageCom {
protected:
    void OnAwake() override;
    void OnShow() override;
};

}  // namespace wendle
