// The alliance-war hub's panel of the sign-up stage (Join): the header only.
#pragma once

#include "alliance/ui/war/AllianceWarStageCom.h"

namespace wendle {

/// The panel of the sign-up stage (Join): the header only.
class UIAllianceWarStageJoinCom : public AllianceWarStageCom {
protected:
    void OnAwake() override;
    void OnShow() override;
};

}  // namespace wendle
