// One button of the activity list: its activity's name, icon, countdown, badge and decorations.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class RedDotCom;
struct JCActivityData;

/// Cloned per activity by `UIActiveCenter`; a click dispatches the activity's id through the activity relay.
class UIActivityButton : public eng::Component {
public:
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Freecenter/";
    static constexpr float kCircleSeconds = 9;        ///< one turn of the ring
    static constexpr float kVipPulseSeconds = 0.75f;  ///< one way of the VIP box pulse
    static constexpr float kVipFrom = 1.1f;
    static constexpr float kVipTo = 0.75f;

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnActivity;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtTimer;     ///< the countdown
    eng::Ref<eng::Text> _txtTimeName;  ///< the label in front of the countdown
    eng::Ref<eng::Image> _imgCircle;   ///< the spinning ring
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgVipBox;
    eng::Ref<RedDotCom> _redDotCom;
    eng::Ref<eng::SceneObject> _goDouble;  ///< the doubled-rewards mark

    /// Stores the config id, binds the badge to the function and draws the button.
    void SetConfig(int64_t activityID, int32_t funcID);
    /// One countdown step: the time to the end of the display tail. False when it ran out (below 1 s); true
    /// also for a button that counts nothing.
    bool Tick();

    [[nodiscard]] int64_t ConfigId() const { return _activityID; }
    /// The config's activity type id; 0 without a config.
    [[nodiscard]] int32_t ActivityID() const;
    /// Whether the button counts down (a timed config that is not the limited offer 10010).
    [[nodiscard]] bool Counts() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    [[nodiscard]] const JCActivityData* Config() const;

    int64_t _activityID = 0;  ///< the server config id
};

}  // namespace wendle
