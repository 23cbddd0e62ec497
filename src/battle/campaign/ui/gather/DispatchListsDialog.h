// The unit lists a dispatch dialog shows: the player's units in a hold list, the chosen ones in a dispatch list, their
// cells and the moves between them, shared by the gathering dispatch and the intelligence unit choice.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/legacy/PointerFlags.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

class GrayGraphics;
class ScrollViewFiller;
class UIDispatchItem;
template <class Owner>
struct BoundWidget;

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

/// A dialog with the two unit lists. What a unit counts for and what the dialog shows of the totals is each
/// dialog's own (`CalculatePeopleCnt`, `UpdateDisplayNumber`); a dialog may refuse a move first (`DispatchOne`).
class DispatchListsDialog : public CGameUI {
public:
    using ListItemData = UIDispatch_ListItemData;
    using Row = ListItemData::Row;
    using Rows = std::vector<Row>;

    static constexpr int32_t kHold = 1;
    static constexpr int32_t kDispatch = 2;
    static constexpr size_t kRowsInView = 5;  ///< dispatch rows shown before the list follows its end

    /// The one-select button: each dialog's own choice of units.
    virtual void OnOneSelectClick() = 0;
    /// A press gesture of a cell: moves one unit once the press ended or repeats.
    void OnClickUnitItem(const Row& row, EPointerFlags flags);
    /// The last unit of a hold row into the dispatch list.
    virtual void DispatchOne(const Row& row);
    void CancelDispatchOne(const Row& row);
    /// The delete button of a dispatch cell: the whole row back to the hold list.
    void OnDeleteUnitItem(const Row& row);

    /// Removes, from the last to the first, units in a container or of status 101.
    static void FilterUnits(std::vector<std::shared_ptr<CJsonUnit>>& units);
    /// One row per (type, level) in order of first sight, then by type (equal types keep that order).
    [[nodiscard]] Rows PackageUnitInfo(const std::vector<std::shared_ptr<CJsonUnit>>& units, int32_t useFor);
    [[nodiscard]] Row PackageUnitInfo(const std::shared_ptr<CJsonUnit>& unit, int32_t useFor);
    void UpdateHoldList(bool getPlayerData);
    void UpdateDispatchList(bool skip);
    virtual void UpdateDisplayNumber() = 0;
    /// The units in the dispatch rows.
    [[nodiscard]] virtual int32_t CalculatePeopleCnt() const;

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
    /// The lists' widgets and what they bind (the one-select button to `OnOneSelectClick`); a dialog's table starts
    /// with them.
    static const std::vector<BoundWidget<DispatchListsDialog>>& ListBindings();
    /// How a synthesised layout lays the lists' widgets out (see "ui/framework/LayoutHints.h"); a dialog's hints.
    static const std::vector<eng::WidgetRow>& ListHints();
    [[nodiscard]] Row FindRow(const Rows& rows, const ListItemData& like) const;
    [[nodiscard]] Row NewRow(int32_t useType, int32_t type, int32_t level, bool withDelete);
    enum Fired { kHoldChange, kDispatchChange, kCancelLongPress };
    void Fire(Fired kind, const Row& row);

    Rows _holdList;
    Rows _dispatchList;
};

}  // namespace wendle
