// The cell that shows one unit kind: icon, count, group badge, level stars and the unit information button.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Button;
class Image;
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class UnitItemData;

/// Shows a `UnitItemData`; a click anywhere on the cell reports the record to the callback, when there is one.
class UnitItem : public eng::Component, public eng::IPointerClickHandler {
public:
    using Callback = std::function<void(const std::shared_ptr<UnitItemData>&)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> imgIcon;
    eng::Ref<eng::Text> txtCnt;
    eng::Ref<eng::Button> btnInfo;
    std::vector<eng::Ref<eng::Image>> imgStars;  ///< the level stars
    std::vector<eng::SpritePtr> sprStars;        ///< [0] a star above the level, [1] one within it
    eng::Ref<eng::Image> imgType;                ///< the group badge
    std::vector<eng::SpritePtr> sprType;         ///< badge pictures by group
    eng::Ref<eng::Image> imgTypeColor;
    eng::Ref<GrayGraphics> _gray;

    /// The widgets of a cell at `root`: icon, count, information button, badge and five stars.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& root, bool inactive);

    /// Keeps both and draws the record.
    void Show(std::shared_ptr<UnitItemData> data, Callback callback);
    /// A negative count empties the text.
    void SetCount(int32_t count);
    /// The badge shows for group 0 and above, with picture clamp(group - 1, 0, 2).
    void SetUnitType(int32_t group);
    void SetUnitStar(int32_t level, int32_t maxLevel);
    void SetGray(bool isGray);
    void SetUnitInfoEnable(bool isEnable);
    void OnClickInfo();
    void OnPointerClick(eng::PointerEventData& e) override;

    [[nodiscard]] const std::shared_ptr<UnitItemData>& Data() const { return _data; }

protected:
    void Awake() override;

private:
    void RefreshContent();

    std::shared_ptr<UnitItemData> _data;
    Callback _callback;
};

}  // namespace wendle
