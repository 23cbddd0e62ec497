// A soldier count row: the kind's name, a slider from none to all owned, minus and plus, and the count.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class SlgUnitData;
struct Soldier;

/// One soldier kind of the base defence's soldier choice. The count stays within 0 .. owned; every change hands the
/// owner the row's one `Soldier` record, which is released when the row is hidden and made again when it is next used.
class ChooseSoldierItem : public eng::Component {
public:
    using OnSelect = std::function<void(const std::shared_ptr<Soldier>&)>;

    /// Binds the kind and the callback and resets the row to 0.
    void SetInfo(std::shared_ptr<SlgUnitData> slgUnitData, OnSelect onSelect);
    /// Shows `_number` and hands the record to the owner; `isChange` when the slider asked for it.
    void Refresh(bool isChange);
    void OnClickAdd();                       ///< one more, up to the number owned
    void OnClickSub();                       ///< one less, down to 0
    void OnSliderValueChanged(float value);  ///< the share of the owned number the slider points at

    /// The row's widgets as rows of a layout table, under the row's node `node` (a dialog's template row).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& node);

    [[nodiscard]] int Number() const { return _number; }
    [[nodiscard]] const std::shared_ptr<Soldier>& SoldierRecord() const { return _soldier; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    [[nodiscard]] int Owned() const;  ///< the kind's owned number, 0 without a kind

    eng::Ref<eng::Text> txtNumber_;             ///< "imgNumber/txtNumber"
    eng::Ref<eng::Slider> sliderCount_;         ///< "sliderCount", 0 .. 1
    eng::Ref<eng::Text> txtSliderName_;         ///< "txtSliderName"
    std::shared_ptr<Soldier> _soldier;          ///< `_soldier`: the record handed to the owner
    std::shared_ptr<SlgUnitData> _slgUnitData;  ///< `_slgUnitData`
    int _number = 0;                            ///< `_number`: the chosen count
    OnSelect _onSelect;                         ///< `_onSelect`
};

}  // namespace wendle
