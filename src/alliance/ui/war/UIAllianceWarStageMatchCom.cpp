// The alliance-war hub's panel of the matching stage.
#include "alliance/ui/war/UIAllianceWarStageMatchCom.h"

#include "ui/common/widgets/UILink.h"

namespace wendle {

void UIAllianceWarStageMatchCom::OnAwake() {
    if (_uiLink) {
        _uiLink->AddClickEvent("btnMember", UILink::ClickHandler([] { Open("UIAllianceWarPlayer"); }));
    }
}

void UIAllianceWarStageMatchCom::OnShow() {
    ShowHeader();
    ShowSelfCard();
    ShowCycle();
}

}  // namespace wendle
