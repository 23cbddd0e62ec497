// The cell of the dispatch lists: a unit row's icon, stars and count, with its press, long-press and delete gestures.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/campaign/ui/gather/UIDispatch.h"
#include "config/legacy/PointerFlags.gen.h"
#include "engine/core/Life.h"
#include "engine/input/EventHandlers.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Its references are set in the layout; its own node takes the press gestures.
class UIDispatchItem : public eng::Component,
                       public CEventOwner,
                       public IScrollViewFillItem,
                       public eng::IPointerDownHandler,
                       public eng::IPointerUpHandler,
                       public eng::IPointerClickHandler,
                       public eng::IPointerExitHandler,
                       public eng::IDragHandler {
public:
    static constexpr float kLongDelay = 0.2f;  ///< seconds held before the first repeat
    static constexpr float kLongRate = 0.12f;  ///< seconds between repeats
    static constexpr int32_t kStarCount = 10;

    /// Keeps the widget's layout fields in the program (they are declared when it starts).
    static void RegisterClass();

    void SetFillParam(const AnyRef& param, int32_t idx) override;
    void UpdateHoldItemUI();
    void UpdateDispatchItemUI();
    /// Lights the first `level` of the ten stars and shows the first `maxlevel`.
    void UpdateStarsUI(int32_t level, int32_t maxlevel);

    void OnPointerDown(eng::PointerEventData& e) override;
    void OnPointerUp(eng::PointerEventData& e) override;
    void OnPointerClick(eng::PointerEventData& e) override;
    void OnPointerExit(eng::PointerEventData& e) override;
    /// The pointer moved over the cell: the press does nothing more.
    void OnDrag(eng::PointerEventData& e) override;

    [[nodiscard]] const UIDispatch::Row& Data() const { return _data; }
    [[nodiscard]] EPointerFlags PointerFlag() const { return _pointerFlag; }

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goStatus1;  ///< the blank look
    eng::Ref<eng::SceneObject> _goStatus2;  ///< the filled look
    eng::Ref<eng::Image> _imgDelete;
    eng::Ref<eng::Button> _btnDelete;
    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::SceneObject> _goStars;
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<eng::Button> _btn;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshContent();  ///< `_RefreshContent`
    void LongPress();       ///< `_LongPress`
    void OnClickItem();     ///< `_OnClickItem`
    void EndPress(EPointerFlags end);
    void OnDeleteClick();
    /// The filled look with the row's icon and stars; the count as `count`.
    void ShowFilled(bool deleteMark, const std::string& count);

    UIDispatch::Row _data;
    int32_t _idx = -1;
    EPointerFlags _pointerFlag = EPointerFlags::Free;
};

}  // namespace wendle
