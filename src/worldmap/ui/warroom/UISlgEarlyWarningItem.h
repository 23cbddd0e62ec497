// One early warning of the war room: a hostile march heading for the player, with the attacker, what the march is
// and on what, where it comes from and goes to, and a live countdown to its arrival.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "worldmap/info/SlgPathInfoManager.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GameTimer;
class UICommonPos;

/// A cell of the war room's recycling warning list, told its march (a `std::shared_ptr<PathInfo>`) by the list.
/// Its content is filled once per march id; its countdown runs on a repeating half-second timer.
class UISlgEarlyWarningItem : public eng::Component, public IScrollViewFillItem {
public:
    static constexpr float kTick = 0.5F;  ///< seconds between countdown steps, and before the first

    /// The widget table of a cell at `path` with its go-to button, for the list that holds one.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);

    /// Shows a march: the content when its id differs from the held one, the countdown always.
    void SetFillParam(const AnyRef& param, int32_t index) override;
    /// `_RefreshContent`: the start and target positions, the attacker, and what the march is on what.
    void RefreshContent();
    /// `_RefreshState`: stops the countdown, and starts it again while the march has not arrived.
    void RefreshState();
    /// `_RefreshRemainTime`: one countdown step; the timer stops once under a second is left.
    void RefreshRemainTime();
    /// `_OnClickSkip`: back to the main face, then the camera to where the march is now.
    void OnClickSkip();

    /// The march held; none before the first binding.
    [[nodiscard]] const std::optional<PathInfo>& Path() const { return _pathInfo; }
    /// The running countdown timer, or null.
    [[nodiscard]] GameTimer* Timer() const { return timer_.get(); }

    eng::Ref<UICommonPos> _startPos;     ///< where the march started
    eng::Ref<eng::Text> _txtServer;      ///< the attacker's server label
    eng::Ref<eng::Text> _txtUserName;    ///< the attacker's name
    eng::Ref<eng::Image> _imgUnion;      ///< the attacker's alliance icon
    eng::Ref<eng::Text> _txtUnion;       ///< the attacker's alliance name
    eng::Ref<eng::Text> _txtContent;     ///< what the march is and its target
    eng::Ref<UICommonPos> _targetPos;    ///< the march's destination
    eng::Ref<eng::Text> _txtRemainTime;  ///< the time to arrival
    eng::Ref<eng::Button> _btnSkip;      ///< go to the march (optional)

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTimer();

    std::optional<PathInfo> _pathInfo;  ///< the march shown
    eng::Ref<GameTimer> timer_;         ///< the countdown, while it runs
};

}  // namespace wendle
