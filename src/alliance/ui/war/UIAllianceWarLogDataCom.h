// The summary page of a war cycle: the own and the rival alliance's result cards side by side.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace wendle {

struct CJsonAllianceCampaignResult;
class UIAllianceWarLogUnionInfo;

/// A plain widget component; its cards are set in the layout.
class UIAllianceWarLogDataCom : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<UIAllianceWarLogUnionInfo> _selfCom;
    eng::Ref<UIAllianceWarLogUnionInfo> _targetCom;

    /// Shows `self` on the own card and `target` on the rival's (either may be absent).
    void Show(const std::shared_ptr<CJsonAllianceCampaignResult>& self,
              const std::shared_ptr<CJsonAllianceCampaignResult>& target);
};

}  // namespace wendle
