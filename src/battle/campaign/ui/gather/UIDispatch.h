// The unit dispatch of the gathering battle: the player's units in a hold list, the chosen ones in a dispatch list,
// moved one at a time, by row or all at once, and donated on confirmation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/legacy/PointerFlags.gen.h"
#include "engine/core/Life.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
struct WidgetSpec;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class ScrollViewFiller;
class UIDispatchItem;

/// One row of a unit list (`UIDispatch.ListItemData`): the units of one type and level.
struct UIDispatch_ListItemData {
    using Row = std::shared_ptr<UIDispatch_ListItemData>;

    int32_t useType = 0;  ///< 1 a hold row, 2 a dispatch row, 0 a blank cell
    int32_t type = 0;     ///< unit type id
    int32_t level = 0;
    std::vector<std::shared_ptr<CJsonUnit>> list;  ///< the row's units, in insertion order
    std::function<void(const Row&, EPointerFlags)> callback;
    std::function<void(const Row&)> deleteCallBack;

    /// Whether `other` holds the same type and level.
    [[nodiscard]] bool Matches(const UIDispatch_ListItemData& other) const {
        return type == other.type && level == other.level;
    }
};

/// Opened only by the gathering battle; a fresh instance per opening (closing destroys it).
class UIDispatch final : public CGameUI {
public:
    using ListItemData = UIDispatch_ListItemData;
    using Row = ListItemData::Row;
    using Rows = std::vector<Row>;

    static constexpr const char* kResKey = "UI/Campaign/GatherBattle/UIDispatch";  ///< layout
    static constexpr size_t kRowsInView = 5;  ///< dispatch rows shown before the list follows its end

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    [[nodiscard]] static std::vector<eng::WidgetSpec> Widgets();

    void RefreshUI();
    /// A press gesture of a cell: moves one unit once the press ended or repeats.
    void OnClickUnitItem(const Row& row, EPointerFlags flags);
    void DispatchOne(const Row& row);
    void CancelDispatchOne(const Row& row);
    /// The delete button of a dispatch cell: the whole row back to the hold list.
    void OnDeleteUnitItem(const Row& row);
    /// Every held unit into the dispatch list.
    void OnOneSelectClick();
    void OnConfirmClick();

    /// Removes, from the last to the first, units in a container or of status 101.
    static void FilterUnits(std::vector<std::shared_ptr<CJsonUnit>>& units);
    /// One row per (type, level) in order of first sight, then by type (equal types keep that order).
    [[nodiscard]] Rows PackageUnitInfo(const std::vector<std::shared_ptr<CJsonUnit>>& units, int32_t useFor);
    [[nodiscard]] Row PackageUnitInfo(const std::shared_ptr<CJsonUnit>& unit, int32_t useFor);
    void UpdateHoldList(bool getPlayerData);
    void UpdateDispatchList(bool skip);
    void UpdateDisplayNumber();
    [[nodiscard]] int32_t CalculatePeopleCnt() const;
    /// The ceiling of the rows' single-precision contribution sum.
    [[nodiscard]] int32_t CalculateContributionCredit() const;

    [[nodiscard]] const Rows& HoldList() const { return _holdList; }
    [[nodiscard]] const Rows& DispatchList() const { return _dispatchList; }

    eng::Ref<eng::Text> _txtTip1;
    eng::Ref<eng::Text> _txtTip2;
    eng::Ref<eng::Text> _txtTip3;
    eng::Ref<eng::Text> _txtTip4;
    eng::Ref<UIDispatchItem> _goItemPrefab;
    eng::Ref<eng::SceneObject> _goDispatchList;
    eng::Ref<eng::SceneObject> _goHoldList;
    eng::Ref<ScrollViewFiller> _dispatchFiller;
    eng::Ref<ScrollViewFiller> _holdFiller;
    eng::Ref<GrayGraphics> _btnOneSelectGray;

protected:
    void Awake() override;

private:
    [[nodiscard]] Row FindRow(const Rows& rows, const ListItemData& like) const;
    [[nodiscard]] Row NewRow(int32_t useType, int32_t type, int32_t level, bool withDelete);
    void Fire(int kind, const Row& row);

    Rows _holdList;
    Rows _dispatchList;
    mutable bool shortValueLogged_ = false;  ///< a unit type without a contribution row was reported
};

}  // namespace wendle
