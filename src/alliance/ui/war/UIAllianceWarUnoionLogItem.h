// One campaign cycle of the alliance-war activity-end list: the own alliance and its rival with their win marks.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceCampaignResult;

/// A plain widget component copied from its list's row template. (sic) the design's name.
class UIAllianceWarUnoionLogItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtSelfName;
    eng::Ref<eng::Text> _txtTargetName;
    eng::Ref<eng::Image> _imgSelfIcon;
    eng::Ref<eng::Image> _imgTargetIcon;
    eng::Ref<eng::SceneObject> _goSelfWin;
    eng::Ref<eng::SceneObject> _goTargetWin;

    /// The own result and the rival's; without a rival (`target` null) its name is "???" and it has no flag or mark.
    void Show(const std::shared_ptr<CJsonAllianceCampaignResult>& self,
              const std::shared_ptr<CJsonAllianceCampaignResult>& target);
};

}  // namespace wendle
