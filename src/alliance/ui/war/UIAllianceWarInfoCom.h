// The card of one alliance in the alliance-war stage panels.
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

struct UIAllianceWarInfoComData;

/// A plain widget component: the alliance's flag, "[S{server}]{name}", members, fighters, hero score and war
/// history; its empty face while there is no alliance to show.
class UIAllianceWarInfoCom : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goInfo;   ///< shown with an alliance
    eng::Ref<eng::SceneObject> _goEmpty;  ///< shown without
    eng::Ref<eng::Image> _imgIcon;        ///< the flag
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtUnionNum;
    eng::Ref<eng::Text> _txtJoinNum;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Text> _txtHistory;

    /// Shows `data`; none switches to the empty face and leaves the texts as they were.
    void Show(const std::shared_ptr<UIAllianceWarInfoComData>& data);
};

}  // namespace wendle
