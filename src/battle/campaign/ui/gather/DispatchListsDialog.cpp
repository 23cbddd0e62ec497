// The unit lists of the dispatch dialogs.
#include "battle/campaign/ui/gather/DispatchListsDialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/dialogs/PointerFlags.h"
#include "battle/campaign/ui/gather/UIDispatchItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CellRows.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

using widget_show::SetShown;

constexpr int16_t kStatusOut = 101;  ///< a unit away from the base
/// A made-up layout's cell width: the cell template holds its widgets inside one cell of the grid (180), and the
/// dispatch list's view, half the screen's grid (940), holds the five cells it shows before it follows its end.
constexpr float kCellSize = 188;
constexpr const char* kDispatchList = "goDispatchList";  ///< the dispatched units' list
constexpr const char* kHoldList = "goHoldList";          ///< the held units' list
constexpr const char* kItem = "goItem";                  ///< the lists' cell template
constexpr const char* kOneSelect = "btnOneSelect";       ///< the one-select button

}  // namespace

// The lists' widgets: four tips, the dispatch and hold lists (each a filler, its object and filler bound), the cell
// template and the one-select button.
const BindTable<DispatchListsDialog>& DispatchListsDialog::ListBindings() {
    // Built on the first call and shared by every dialog afterwards, so the handlers take the
    // dialog as a parameter instead of capturing one.
    static const BindTable<DispatchListsDialog> table = [] {
        using D = DispatchListsDialog;
        using K = eng::WidgetKind;
        BindTable<D> t{
            Bind::Text("txtTip1", &D::_txtTip1),
            Bind::Text("txtTip2", &D::_txtTip2),
            Bind::Text("txtTip3", &D::_txtTip3),
            Bind::Text("txtTip4", &D::_txtTip4),
        };
        // The table is captured by reference only while it is being built. The handler stored in
        // it outlives this call and therefore holds copies of the name and the member pointers.
        const auto list = [&t](const std::string& name, eng::Ref<eng::SceneObject> D::*object,
                               eng::Ref<ScrollViewFiller> D::*filler) {
            t.emplace_back(eng::WidgetRow{name, K::Registered, "ScrollViewFiller"},
                           [name, object, filler](D& d, UILink& link) {
                               // A list absent from the layout leaves both references null, which
                               // UpdateHoldList and UpdateDispatchList check before filling.
                               d.*object = link.Get(name);
                               d.*filler = d.*object ? (d.*object)->GetComponent<ScrollViewFiller>() : nullptr;
                           });
        };
        list(kDispatchList, &D::_goDispatchList, &D::_dispatchFiller);
        list(kHoldList, &D::_goHoldList, &D::_holdFiller);
        t.push_back(Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UIDispatchItem"}, &D::_goItemPrefab));
        const std::string selectName = kOneSelect;
        t.emplace_back(eng::WidgetRow{selectName, K::Btn, {}}, [selectName](D& d, UILink& link) {
            if (eng::SceneObject* button = link.Get(selectName)) {
                // The grey component may be null even when the button exists; UpdateHoldList tests
                // it before use.
                d._btnOneSelectGray = button->GetComponent<GrayGraphics>();
                link.AddClickEvent(selectName, UILink::ClickHandler(&d, &D::OnOneSelectClick), true, false);
            }
        });
        return t;
    }();
    return table;
}

// How the lists' widgets are laid out: each list a sideways filler with the scroll view of the table it fills, which
// takes the lines of a list and clips its cells, one cell's size apart; the hold list's across the whole screen, so
// every kind of unit shows in it, as its cells take the drags that start on them; the cell template saved hidden
// inside one cell, its background taking its presses; the one-select button greyed as a whole.
const LayoutHintTable& DispatchListsDialog::ListHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        LayoutHintTable t;
        const auto list = [&t](const std::string& name, int cols) {
            const std::string view = name + "/ScrollView";
            eng::WidgetRow row = HintFor(name);
            // The view's path is written twice, here as the filler's value and below as the name
            // of the scroll row; both must stay the same for the filler to point at that view.
            row.values = {{"ScrollView", V::String(view)}, {"CellSize", V::Number(kCellSize)}};
            t.push_back(std::move(row));
            eng::WidgetRow scroll{view, K::Registered, "ScrollRect"};
            scroll.values = {{"horizontal", V::Bool(true)}, {"vertical", V::Bool(false)}};
            scroll.cols = cols;
            t.push_back(std::move(scroll));
        };
        list(kDispatchList, 0);
        list(kHoldList, cell_rows::kWholeWidth);
        t.push_back(cell_rows::OneCellTemplateHint(kItem, {"Image"}));
        t.push_back(GreyHint(kOneSelect));
        return t;
    }();
    return hints;
}

void DispatchListsDialog::FilterUnits(std::vector<std::shared_ptr<CJsonUnit>>& units) {
    // Walks backwards so that an erase shifts only entries already checked: removing index 1 of 3
    // moves the old index 2, which has been seen. The decrement inside the condition ends the loop
    // at 0 without wrapping the unsigned index. The order of the kept units does not change.
    for (size_t i = units.size(); i-- > 0;) {
        const auto& unit = units[i];
        // The null test must come first, as the other two read the unit. What remains has
        // container 0 and is not away from the base.
        if (!unit || unit->container != 0 || unit->status == kStatusOut) {
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Builds an empty row; the caller adds the units. Without withDelete the delete callback stays
// unset, as for the rows grouped from a list of units.
DispatchListsDialog::Row DispatchListsDialog::NewRow(int32_t useType, int32_t type, int32_t level, bool withDelete) {
    auto row = std::make_shared<ListItemData>();
    row->useType = useType;
    row->type = type;
    row->level = level;
    // The rows die with the dialog, but the cells' events may still hold one: reach the dialog by handle.
    eng::Ref<DispatchListsDialog> self(this);
    // The row arrives as an argument instead of being captured: a row holding a shared pointer to
    // itself in its own callback would never be freed.
    row->callback = [self](const Row& r, EPointerFlags flags) {
        if (DispatchListsDialog* d = self.get()) {
            d->OnClickUnitItem(r, flags);
        }
    };
    if (withDelete) {
        row->deleteCallBack = [self](const Row& r) {
            if (DispatchListsDialog* d = self.get()) {
                d->OnDeleteUnitItem(r);
            }
        };
    }
    return row;
}

// Groups units into one row per type and level. Units given as type 2 level 1, type 1 level 3 and
// type 2 level 1 become two rows: type 1 level 3 with one unit, then type 2 level 1 with two.
DispatchListsDialog::Rows DispatchListsDialog::PackageUnitInfo(const std::vector<std::shared_ptr<CJsonUnit>>& units,
                                                               int32_t useFor) {
    Rows rows;
    for (const auto& unit : units) {
        if (!unit) {
            continue;
        }
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const Row& r) { return r->type == unit->type && r->level == unit->lev; });
        // This copies the shared pointer, not the row, so the unit added below lands in the row
        // already stored in the list.
        Row row = found != rows.end() ? *found : nullptr;
        if (!row) {
            row = NewRow(useFor, unit->type, unit->lev, false);
            rows.push_back(row);
        }
        row->list.push_back(unit);
    }
    // Stable, so rows of one type keep the order in which their levels were first seen.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->type < b->type; });
    return rows;
}

// Makes the row for a single dispatched unit, with the delete callback set. A null unit gives a
// row of type 0 and level 0 without units.
DispatchListsDialog::Row DispatchListsDialog::PackageUnitInfo(const std::shared_ptr<CJsonUnit>& unit, int32_t useFor) {
    Row row = NewRow(useFor, unit ? unit->type : 0, unit ? unit->lev : 0, true);
    if (unit) {
        row->list.push_back(unit);
    }
    return row;
}

// With getPlayerData the hold rows are rebuilt from the player's units, without subtracting what
// _dispatchList holds; without it the present rows are only drawn again, which keeps the units
// moved so far.
void DispatchListsDialog::UpdateHoldList(bool getPlayerData) {
    if (getPlayerData) {
        std::vector<std::shared_ptr<CJsonUnit>> units;
        if (const auto all = SelfPlayerInfo::Instance()->PlayerInfoCache().GetUnitListToBattle()) {
            // Copies the list because FilterUnits erases from it, and the player's own list must
            // keep its units.
            units = *all;
        }
        FilterUnits(units);
        _holdList = PackageUnitInfo(units, kHold);
    }
    if (ScrollViewFiller* filler = _holdFiller.get()) {
        // The template and the rows are handed over before the refresh, which builds the cells
        // from them.
        filler->SetTemplate(_goItemPrefab ? &_goItemPrefab->GameObject() : nullptr);
        filler->SetItemsParams(ScrollItemList(_holdList));
        filler->RefreshItems(true);
    }
    // Counts rows, not units: a row whose units were all dispatched stays in _holdList, so the tip
    // stays hidden and the button is not greyed.
    const bool any = !_holdList.empty();
    SetShown(_txtTip4.get(), !any);
    if (GrayGraphics* gray = _btnOneSelectGray.get()) {
        gray->SetGray(!any);
    }
}

void DispatchListsDialog::UpdateDispatchList(bool skip) {
    ScrollViewFiller* filler = _dispatchFiller.get();
    if (!filler) {
        return;
    }
    filler->SetTemplate(_goItemPrefab ? &_goItemPrefab->GameObject() : nullptr);
    filler->SetItemsParams(ScrollItemList(_dispatchList));
    filler->RefreshItems(true);
    // Scrolls only when asked and when the rows exceed kRowsInView; a list of 8 past that limit
    // then skips to index 7, the row just added.
    if (skip && _dispatchList.size() > kRowsInView) {
        filler->WidthSkipToIndex(static_cast<int32_t>(_dispatchList.size()) - 1);
    }
}

// Returns the stored row itself, so changes made through the result reach the list; null when no
// row matches.
DispatchListsDialog::Row DispatchListsDialog::FindRow(const Rows& rows, const ListItemData& like) const {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r && r->Matches(like); });
    return found != rows.end() ? *found : nullptr;
}

void DispatchListsDialog::Fire(Fired kind, const Row& row) {
    const EventSender sender(this);
    switch (kind) {
        case kHoldChange:
            CEventManager::FireEvent(sender, CEvent::HoldItemChange(row));
            break;
        case kDispatchChange:
            CEventManager::FireEvent(sender, CEvent::DispatchItemChange(row));
            break;
        default:
            CEventManager::FireEvent(sender, CEvent::CancelDispatchItemLongPress(row));
            break;
    }
}

void DispatchListsDialog::OnClickUnitItem(const Row& row, EPointerFlags flags) {
    if (!row || !HasFlag(flags, EPointerFlags::Down_Start)) {
        return;
    }
    // A press must have started on the cell and also have ended, left it or become a long one.
    // Down_Start alone moves nothing, so merely touching a cell has no effect, while holding it
    // does.
    if (!HasFlag(flags, EPointerFlags::Exit_End) && !HasFlag(flags, EPointerFlags::Click_End) &&
        !HasFlag(flags, EPointerFlags::Press_Long)) {
        return;
    }
    // The row's use decides the direction: a held row gives a unit to the dispatch list, a
    // dispatched row gives one back.
    if (row->useType == kHold) {
        DispatchOne(row);
    } else if (row->useType == kDispatch) {
        CancelDispatchOne(row);
    }
}

void DispatchListsDialog::DispatchOne(const Row& row) {
    if (!row || row->list.empty()) {
        return;
    }
    // The handle is taken before pop_back removes the list's own, which keeps the unit alive
    // during the move. Units leave from the end of the row.
    std::shared_ptr<CJsonUnit> unit = row->list.back();
    row->list.pop_back();
    // The hold row is kept even when this was its last unit, because CancelDispatchOne and
    // OnDeleteUnitItem look it up to return units.
    Fire(kHoldChange, row);
    // If the type and level are already dispatched, only that row's event is fired. Otherwise a
    // new row goes to the end, in order of dispatch and not sorted by type, and the whole list is
    // refreshed and scrolled to it.
    if (Row target = FindRow(_dispatchList, *row)) {
        target->list.push_back(std::move(unit));
        Fire(kDispatchChange, target);
    } else {
        _dispatchList.push_back(PackageUnitInfo(unit, kDispatch));
        UpdateDispatchList(true);
    }
    UpdateDisplayNumber();
}

void DispatchListsDialog::CancelDispatchOne(const Row& row) {
    if (!row || row->list.empty()) {
        return;
    }
    // Works on the row found in the dispatch list, not on the one passed in, which need not be the
    // same object.
    Row source = FindRow(_dispatchList, *row);
    if (!source) {
        DebugLogger::LogError("数据异常，派遣取消时，无法查找到对应的派遣项数据");
        return;
    }
    if (source->list.empty()) {
        DebugLogger::LogError("取消派遣时数据异常,目标Unit为空");
        return;
    }
    std::shared_ptr<CJsonUnit> unit = source->list.back();
    source->list.pop_back();
    // The last unit takes its row with it: the long press is cancelled first, while the row is
    // still listed, and only then is the row erased and the list redrawn. The local handle keeps
    // the row alive for the hold lookup below.
    if (source->list.empty()) {
        Fire(kCancelLongPress, source);
        std::erase(_dispatchList, source);
        UpdateDispatchList(false);
    } else {
        Fire(kDispatchChange, source);
    }
    // Relies on hold rows staying in their list when they run empty; the unit goes back to the row
    // of its own type and level.
    Row hold = FindRow(_holdList, *source);
    if (!hold) {
        DebugLogger::LogError("数据异常，派遣取消时，无法查找到对应的持有项数据");
        return;
    }
    hold->list.push_back(std::move(unit));
    Fire(kHoldChange, hold);
    // Comes last, when the unit has already reached its new list.
    UpdateDisplayNumber();
}

void DispatchListsDialog::OnDeleteUnitItem(const Row& row) {
    if (!row || row->list.empty()) {
        return;
    }
    Row source = FindRow(_dispatchList, *row);
    if (!source) {
        DebugLogger::LogError("数据异常，派遣取消时，无法查找到对应的派遣项数据");
        return;
    }
    // Takes all units at once, unlike CancelDispatchOne, which takes one. The clear that follows
    // guarantees an empty list for whoever receives the event, since a moved-from vector has no
    // specified content.
    std::vector<std::shared_ptr<CJsonUnit>> moved = std::move(source->list);
    source->list.clear();
    Fire(kCancelLongPress, source);
    std::erase(_dispatchList, source);
    UpdateDispatchList(false);
    if (moved.empty()) {
        DebugLogger::LogError("取消派遣时数据异常,目标Unit为空");
        return;
    }
    Row hold = FindRow(_holdList, *source);
    if (!hold) {
        DebugLogger::LogError("数据异常，派遣取消时，无法查找到对应的持有项数据");
        return;
    }
    // Appends behind the units still held: 4 returned to a row of 2 make 6, reported by a single
    // event.
    hold->list.insert(hold->list.end(), moved.begin(), moved.end());
    Fire(kHoldChange, hold);
    UpdateDisplayNumber();
}

int32_t DispatchListsDialog::CalculatePeopleCnt() const {
    // Adds up units, not rows: rows of 3 and 2 units give 5. Null rows count as 0.
    size_t count = 0;
    for (const Row& row : _dispatchList) {
        count += row ? row->list.size() : 0;
    }
    return static_cast<int32_t>(count);
}

}  // namespace wendle
