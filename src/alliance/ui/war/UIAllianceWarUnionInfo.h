// The header of one side on the alliance war's battle screen: flag, server and name, stars, attacks and damage bar.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceWarMap;
struct UIAllianceWarInfoComData;

/// A plain widget component; its widgets are set in the layout. It shows what it is given and holds no
/// subscriptions.
class UIAllianceWarUnionInfo : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _imgUnion;
    eng::Ref<eng::RectTransform> _imgProcess;  ///< the damage bar
    eng::Ref<eng::Text> _txtUnionName;
    eng::Ref<eng::Text> _txtStar;
    eng::Ref<eng::Text> _txtBattleNum;
    eng::Ref<eng::Text> _txtProcess;

    void SetSelf(bool isSelf) { _isSelf = isSelf; }
    /// Shows one side's battle map; a null map changes nothing.
    void Show(std::shared_ptr<CJsonAllianceWarMap> unionData);

    [[nodiscard]] bool IsSelf() const { return _isSelf; }
    [[nodiscard]] const std::shared_ptr<CJsonAllianceWarMap>& UnionData() const { return _unionData; }

private:
    std::shared_ptr<CJsonAllianceWarMap> _unionData;
    std::shared_ptr<UIAllianceWarInfoComData> _unionWarData;
    bool _isSelf = false;
    eng::Vector2 _baseWeight{280, 0};  ///< the bar's size at 100 %
};

}  // namespace wendle
