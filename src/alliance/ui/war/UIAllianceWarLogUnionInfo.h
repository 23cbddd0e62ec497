// One alliance's result card of a war cycle's summary page.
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

/// A plain widget component; its widgets are set in the layout.
class UIAllianceWarLogUnionInfo : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _imgWin;
    eng::Ref<eng::Image> _imgUnion;
    eng::Ref<eng::Text> _txtUnionName;
    eng::Ref<eng::Text> _txtStar;
    eng::Ref<eng::Text> _txtDamage;
    eng::Ref<eng::Text> _txtAttack;
    eng::Ref<eng::Text> _txtWin;
    eng::Ref<eng::Text> _txtFail;
    eng::Ref<eng::Text> _txtScore;

    /// Shows `unionInfo`; without one every text reads "???" and the flag is hidden.
    void Show(const std::shared_ptr<CJsonAllianceCampaignResult>& unionInfo);
};

}  // namespace wendle
