// One row of the recharge hero dialog: a claim button and a bar drawn at a fixed 40 %.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// The twin of the pay event row with fixed values and no content; its references are set in the layout.
class UIRechargeHeroItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnClaim;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Text> _txtProgress;
    eng::Ref<eng::Image> _imgProgress;  ///< the bar

    float _progress = 0.4f;      ///< the bar's fill
    float MaxProgress = 164.0f;  ///< the bar's width at 100 %

    ~UIRechargeHeroItem() override;

    /// Nothing to refresh yet.
    void OnUpdateUI() {}
    /// Only logs "OnBtnClaim.".
    void OnBtnClaim();

    /// True once the row type is known to layouts.
    static bool Shipped();

protected:
    void Awake() override;
    /// Sizes the bar to `MaxProgress` × `_progress` by 24.
    void OnEnable() override;
};

}  // namespace wendle
