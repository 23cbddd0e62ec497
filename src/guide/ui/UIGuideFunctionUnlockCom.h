// The function-unlock notice inside the guide overlay.
#pragma once

#include <functional>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GuideSysPathData;

/// Announces a newly unlocked function (and the next one to come) until the player confirms it.
class UIGuideFunctionUnlockCom : public eng::Component {
public:
    eng::Ref<eng::Image> _imgUnlockIcon;  ///< the unlocked function's icon
    eng::Ref<eng::Image> _imgNextIcon;    ///< the next function's icon
    eng::Ref<eng::Text> _txtUnlockName;   ///< the unlocked function's name
    eng::Ref<eng::Text> _txtNextName;     ///< the next function's name
    eng::Ref<eng::Text> _txtNextTip;      ///< how the next function unlocks
    eng::Ref<eng::Button> _btnConfirm;    ///< closes the notice
    eng::Ref<eng::SceneObject> _goTip;    ///< the next function's block

    /// Shows the notice for `data`; `callback` runs when the player confirms.
    void Show(const GuideSysPathData& data, std::function<void()> callback);
    /// Hides the notice, then runs the callback when one is set.
    void OnConfirm();

protected:
    void Awake() override;

private:
    void InitContent();

    const GuideSysPathData* _showData = nullptr;  // owned by the feature-guide manager's step table
    std::function<void()> _callback;
};

}  // namespace wendle
