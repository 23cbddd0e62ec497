// One row of the city buff dialog: a buff group's icon, name and description, its remaining time or the shield's
// cooldown counting down, and the fold arrow.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace eng

namespace wendle {

class GameTimer;
class SlgCityBuffGroupData;

class UISlgCityBuffItem : public eng::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<SlgCityBuffGroupData>&)>;
    static constexpr float kTick = 0.5F;      ///< seconds between time refreshes
    static constexpr float kOpenArrow = -90;  ///< the arrow's turn about the view axis while unfolded

    /// The widget table of a row at `path`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Stores the action and the fold state; a different group redraws the content; then the state.
    void SetData(std::shared_ptr<SlgCityBuffGroupData> data, bool open, Callback callback);
    /// One time step: the remaining time, else the cooldown, else both hidden and the timer stopped.
    void RefreshTime();

    [[nodiscard]] const std::shared_ptr<SlgCityBuffGroupData>& Data() const { return _data; }
    [[nodiscard]] bool IsOpen() const { return _bOpen; }
    [[nodiscard]] GameTimer* Timer() const { return timer_.get(); }

    eng::Ref<eng::Image> imgIcon;
    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Text> txtDes;
    eng::Ref<eng::Transform> traArrow;
    eng::Ref<eng::Button> btnBg;
    eng::Ref<eng::Text> txtRT2;   ///< the remaining time; its parent is the remaining-time block
    eng::Ref<eng::Slider> sliRT;  ///< always hidden (optional)
    eng::Ref<eng::Text> txtRT;    ///< not filled (optional)
    eng::Ref<eng::SceneObject> goCD;
    eng::Ref<eng::Text> txtCD;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshContent();
    void RefreshState();
    void StopTimer();
    [[nodiscard]] eng::SceneObject* RemainBlock() const;

    std::shared_ptr<SlgCityBuffGroupData> _data;
    Callback _callback;
    bool _bOpen = false;
    eng::Ref<GameTimer> timer_;
};

}  // namespace wendle
