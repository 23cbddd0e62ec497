// The troop ratio table of one march set-up dialog: a percent of the march size limit per unit type, its checks and
// the confirmation that fills the march by it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "worldmap/ui/march/SlgGoOutPercentSettingModel.h"

namespace wendle {

class UISlgGoOutModel;

/// A component on the dialog's object. Its map is its own until `ReadPercentSettingData` makes it the remembered map
/// itself; from then on every change is a change of the remembered ratio, confirmed or not.
class UISlgGoOutPercentSettingData : public eng::Component, public CEventOwner {
public:
    UISlgGoOutPercentSettingData();

    /// The default toggle: whether a confirm makes this table the remembered ratio.
    bool UsePercent = false;

    /// Off, table emptied, model forgotten.
    void Initialize();
    void SetGoOutModel(UISlgGoOutModel* model);
    /// Takes the toggle and the map itself from the remembered ratio.
    void ReadPercentSettingData();
    /// Sets the entry and fires `CEvent.GoOutPercentSettingChange`.
    void SetUnitPercent(ESlgUnitType unitType, int32_t percent);
    /// The entry, 0 when absent.
    [[nodiscard]] int32_t GetUnitPercent(ESlgUnitType unitType) const;
    /// The sum of all entries (sic).
    [[nodiscard]] int32_t GetUnitToTalPercent() const;
    /// Whether `value` may be entered for the type: not negative, at most 100 with the others, within the owned share.
    [[nodiscard]] bool CheckUnitPercentValid(ESlgUnitType unitType, int32_t value) const;
    /// The most the type may be given: its owned share, within what the others leave of 100, never below 0.
    [[nodiscard]] int32_t GetUnitMaxPercentByType(ESlgUnitType unitType) const;

    /// The table's map itself.
    [[nodiscard]] const std::shared_ptr<UnitPercentMap>& UnitPercent() const { return _unitPercent; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The owned share of the type in percent of the march size limit; none when the limit is 0 or below.
    [[nodiscard]] bool OwnedShare(ESlgUnitType unitType, float& share) const;
    /// The sum of the entries of the other unit types.
    [[nodiscard]] int64_t OthersTotal(ESlgUnitType unitType) const;
    void OnPercentSettingConfirm();  ///< `_OnPercentSettingConfirm`

    std::shared_ptr<UnitPercentMap> _unitPercent;  ///< `_unitPercent`
    eng::Ref<UISlgGoOutModel> _goOutModel;         ///< `_goOutModel`: for the march size limit
};

}  // namespace wendle
