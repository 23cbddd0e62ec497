// A cell of one world-map soldier level: its picture, name, level and owned number, the highlight of the
// selection, the grey-out of a soldier not yet researched and the promote button.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class SlgUnitData;

/// Filled by the soldier page, the detail dialog, the creation panel and the promotion dialog. An enabled cell
/// follows the selection event's highlight; a click fires that event, or calls the action when one is set.
class UISlgUnitItem : public eng::Component, public CEventOwner, public eng::IPointerClickHandler {
public:
    using Action = std::function<void(UISlgUnitItem&)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgIcon;     ///< the soldier's picture
    eng::Ref<eng::Image> _imgSelect;   ///< the highlight
    eng::Ref<eng::Button> _btnInfo;    ///< the promote button
    eng::Ref<eng::Text> _txtCnt;       ///< the number owned
    eng::Ref<eng::Text> _txtName;      ///< the soldier's name
    eng::Ref<eng::Text> _txtLevel;     ///< "Lv.n"
    eng::Ref<GrayGraphics> _gray;      ///< greys the cell out
    eng::Ref<eng::Image> _imgBgLeft;   ///< the quality background, left half
    eng::Ref<eng::Image> _imgBgRight;  ///< the quality background, right half

    /// Binds the soldier, whether the cell reacts, and the click action (none: the selection event); clears the
    /// highlight and redraws.
    void SetShowData(std::shared_ptr<SlgUnitData> data, bool enable, Action action);
    void SetSelect(bool select);
    void SetPromoteBtnVisible(bool visible);
    void SetNameVisible(bool visible);
    [[nodiscard]] const std::shared_ptr<SlgUnitData>& Data() const { return _showData; }
    [[nodiscard]] bool Selected() const { return _selected; }

    void OnPointerClick(eng::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnLevelUpClick();  ///< the promote button

    std::shared_ptr<SlgUnitData> _showData;  ///< the soldier shown
    bool _selected = false;                  ///< the highlight
    bool _enable = false;                    ///< reacts to clicks and selection events
    Action _action;                          ///< called by a click instead of the selection event
};

}  // namespace wendle
