// The alliance-war hub's panel of the sign-up stage.
#include "alliance/ui/war/UIAllianceWarStageJoinCom.h"

namespace wendle {

void UIAllianceWarStageJoinCom::OnAwake() {}

void UIAllianceWarStageJoinCom::OnShow() { ShowHeader(); }

}  // namespace wendle
