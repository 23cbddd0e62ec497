// The world-map HUD's stamina display: the current stamina of its maximum, a fill bar and the plus button.
#pragma once

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Shows "current/maximum" and fills its bar by the share, refreshed when it becomes active and at every update of
/// the player's variables while active; the plus button opens the stamina dialog by name.
class UISlgTiLiInfo : public eng::Component, public CEventOwner {
public:
    static constexpr const char* kStaminaDialog = "UISlgTiLiDialog";  ///< what the plus button opens

    /// Declares the widget's type to layouts (once).
    static void RegisterClass();

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtTiLiNum;    ///< the numbers
    eng::Ref<eng::Button> _btnAddTiLi;  ///< the plus button
    eng::Ref<eng::Image> _imgIcon;      ///< the fill bar

    /// Rewrites the numbers and the fill.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool loggedNoMax_ = false;  ///< the missing maximum was logged
};

}  // namespace wendle
