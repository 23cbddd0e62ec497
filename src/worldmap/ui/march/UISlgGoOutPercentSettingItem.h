// One row of the troop ratio panel: a unit type's icon and name, its percent as text and slider, and + and -.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class UISlgGoOutPercentSettingData;
enum class ESlgUnitType : int32_t;

/// + and - step by one within the table's validity rule; the slider (0 .. 100) is held within the row's maximum, and
/// a value the program sets on it runs that rule too, so showing a row whose entry lies above its maximum lowers it.
class UISlgGoOutPercentSettingItem : public eng::Component {
public:
    /// The folder of the row icons.
    static constexpr const char* kIconRoot = "Assets/ArtResources/Textures/Atlas/Weapon/";

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnAdd;         ///< +
    eng::Ref<eng::Button> _btnSub;         ///< -
    eng::Ref<eng::Slider> _percentSlider;  ///< 0 .. 100
    eng::Ref<eng::Text> _txtPercent;       ///< the row's percent
    eng::Ref<eng::Image> _unitIcon;        ///< the unit type's icon
    eng::Ref<eng::Text> _txtUnitName;      ///< the unit type's name

    /// Binds the row to a unit type of the table and shows it.
    void InitUI(ESlgUnitType unitType, UISlgGoOutPercentSettingData* settingData);

    [[nodiscard]] int32_t PercentValue() const { return _percentValue; }
    [[nodiscard]] ESlgUnitType UnitType() const { return _unitType; }

protected:
    void Awake() override;

private:
    void OnClickAdd();                      ///< `_OnClickAdd`
    void OnClickSub();                      ///< `_OnClickSub`
    void Step(int32_t delta);               ///< + or - when the table takes the value
    void OnSliderValueChange(float value);  ///< `_OnSliderValueChange`
    void SetDynamicUI();                    ///< `_SetDynamicUI`: the icon and the name
    void RefreshUI();                       ///< `_RefreshUI`

    ESlgUnitType _unitType{};                             ///< `_unitType`
    eng::Ref<UISlgGoOutPercentSettingData> _settingData;  ///< `_settingData`
    int32_t _percentValue = 0;                            ///< `_percentValue`: the row's shown percent
};

}  // namespace wendle
