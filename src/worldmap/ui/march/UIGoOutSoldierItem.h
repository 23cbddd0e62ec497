// One soldier kind of the march set-up's soldier column: its icons, name and level, the chosen count against the
// owned count, a slider, minus and plus.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class SlgUnitData;
class UISlgGoOutModel;

/// Every change of the chosen count is reported as `CEvent.GoOutSoldierCntChanged`, which the dialog hands to the
/// model at once, so the limit check of the next tap sees it. A count that would break the march limit is lowered to
/// the largest that fits; moves the row makes itself never reach the slider's handler.
class UIGoOutSoldierItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtName;     ///< the kind's name
    eng::Ref<eng::Text> _txtLevel;    ///< "Lv.{0}"
    eng::Ref<eng::Text> _txtNumber;   ///< the chosen count
    eng::Ref<eng::Text> _txtNumber1;  ///< "/" and the owned count
    eng::Ref<eng::Image> _imgIcon;    ///< the kind's icon
    eng::Ref<eng::Image> _imgType;    ///< the troop class icon
    eng::Ref<eng::Image> _imgBg;      ///< the quality background
    eng::Ref<eng::Image> _imgRight;   ///< the quality background again, on the right
    eng::Ref<eng::Button> _btnSub;    ///< one less
    eng::Ref<eng::Button> _btnAdd;    ///< one more
    eng::Ref<eng::Slider> _slider;    ///< 0 .. 1: the share of the owned count chosen

    /// Binds the row to an owned kind (`data`) of the march `model` with `chooseCnt` chosen; with a kind it shows it.
    void SetContentData(std::shared_ptr<SlgUnitData> data, UISlgGoOutModel* model, int32_t chooseCnt);
    /// Icons, name, level, then the slider and the count.
    void InitUI(int32_t chooseCnt);
    /// The owned count as the slider's end and `chooseCnt` chosen, shown and reported.
    void InitSlider(int32_t chooseCnt);
    /// Shows both counts and reports the chosen one.
    void UpdateNumber();
    /// Moves the slider to the chosen count.
    void UpdateSlider();
    /// As `InitSlider`, without the report.
    void SetSliderWithoutMsg(int32_t chooseCnt);
    /// Fires `CEvent.GoOutSoldierCntChanged` for the kind `type` with `number` chosen.
    void GoOutSoldierCntChanged(int32_t type, int32_t number);
    /// Whether choosing `newChooseCnt` of this kind would take the march past its limit; when it would,
    /// `fixChooseCnt` is the largest count of this kind that keeps it within (never below 0), else 0.
    [[nodiscard]] bool IsOutOfLimit(int32_t newChooseCnt, int32_t& fixChooseCnt) const;
    void OnClickSub();  ///< one less, down to 0
    void OnClickAdd();  ///< one more, up to the owned count and within the limit

    /// The kind's soldier row id; 0 without a kind.
    [[nodiscard]] int32_t UnitType() const;
    [[nodiscard]] int32_t GetChooseCnt() const { return _chooseCnt; }
    [[nodiscard]] int32_t SliderMax() const { return _sliderMax; }
    [[nodiscard]] const std::shared_ptr<SlgUnitData>& Unit() const { return _unit; }

protected:
    void Awake() override;

private:
    void OnSliderChanged(float value);  ///< `_OnSliderChanged`: a move by the player
    /// Moves the slider to `value` with `_changeFromClick` raised around it.
    void MoveSlider(float value);
    /// The kind's server type; 0 without a kind.
    [[nodiscard]] int32_t ServerType() const;
    /// The owned count, at least 1.
    [[nodiscard]] int32_t OwnedMax() const;
    /// Shows both counts.
    void ShowNumbers();

    std::shared_ptr<SlgUnitData> _unit;  ///< `_unit`: the owned kind
    eng::Ref<UISlgGoOutModel> _model;    ///< `_model`
    int32_t _sliderMax = 1;              ///< `_sliderMax`: the owned count, at least 1
    int32_t _chooseCnt = 0;              ///< `_chooseCnt`: within 0 .. `_sliderMax`
    bool _changeFromClick = false;       ///< `_changeFromClick`: the row itself moves the slider
};

}  // namespace wendle
