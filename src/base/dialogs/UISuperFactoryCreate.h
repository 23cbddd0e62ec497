// The production page of the super-weapon factory: its queue of up to five batches, the times left for the whole
// queue and for the unit in production with finishing for credits, and the super units it can produce.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/dialogs/FactoryPageBase.h"
#include "config/legacy/PointerFlags.gen.h"
#include "engine/core/Life.h"

namespace eng {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class CGameUI;
class UISuperUnitItem;
class UIUnitQueueItem;
class UnitData;
enum class EButtonType : int32_t;

/// A page hosted by the factory dialog, which passes itself with `SetParent` and calls `RefreshContent` when the
/// page is selected. A completed press on a unit opens the batch dialog; the confirmed batch is appended as one
/// queue entry, paid at once from the local wallet; a completed press on an entry removes it with a refund. The whole
/// queue goes to the server as a list; building and super-weapon pushes fold into one refresh a frame later.
class UISuperFactoryCreate : public FactoryPageBase {
public:
    static constexpr int kQueueCells = 5;  ///< queue cells used

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtRemainTime;                                  ///< time left for the whole queue
    eng::Ref<eng::SceneObject> _btnQuick;                                ///< the finish-now button
    eng::Ref<eng::Text> _txtQuick;                                       ///< its label
    eng::Ref<eng::Text> _txtQuickFee;                                    ///< its price
    eng::Ref<eng::Slider> _sliderLast;                                   ///< progress of the unit in production
    eng::Ref<eng::Text> _txtLastRemainTime;                              ///< time left for that unit
    std::array<eng::Ref<UIUnitQueueItem>, kQueueCells> _unitQueueItems;  ///< the queue cell slots
    eng::Ref<eng::SceneObject> _goUnitsParent;                           ///< parent of the unit cells
    eng::Ref<UISuperUnitItem> _unitItme;                                 ///< the template unit cell (sic)

    /// Sets the host dialog.
    void SetParent(CGameUI* root);
    /// A non-null `tmpData` becomes the factory; with a factory the queue and then the units are redrawn.
    void RefreshContent(std::shared_ptr<BuildingData> tmpData);

    [[nodiscard]] bool IsLongInvalidAdd() const { return isLongInvalidAdd_; }
    void SetIsLongInvalidAdd(bool v) { isLongInvalidAdd_ = v; }
    [[nodiscard]] const std::vector<UISuperUnitItem*>& UnitItems() const { return unitItems_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    [[nodiscard]] HeadWidgets Head() const override;
    void RefreshAll() override { RefreshContent(nullptr); }

private:
    void RefreshUnits();                                                                     ///< `_RefreshUnits`
    void OnClickUnitItem(const std::shared_ptr<UnitData>& data, EPointerFlags flags);        ///< `_OnClickUnitItem`
    void OnClickQueueItem(UIUnitQueueItem& item, EPointerFlags flags) override;              ///< `_OnClickQueueItem`
    void AddMultipleUnit(const std::shared_ptr<UnitData>& unit, int32_t cnt, bool bUpdate);  ///< `_AddMultipleUnit`
    void DecQueueUnit(UIUnitQueueItem* item, bool bUpdate);                                  ///< `_DecQueueUnit`
    void OnClickMoreRes(EButtonType bt);  ///< the need-resources dialog's answer
    void OnCancelErrorProduceQueue();     ///< the server refused the production list

    eng::Ref<CGameUI> root_;                   ///< `_root`
    std::vector<UISuperUnitItem*> unitItems_;  ///< `_unitItems`
    bool isLongInvalidAdd_ = false;            ///< `IsLongInvalidAdd`
};

}  // namespace wendle
