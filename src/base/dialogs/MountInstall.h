// What the turret and super-trap dialogs share: the cost record checked before an installation, the speed-up items
// chosen in the card pop-up, one tick of the installation countdown, the list of unit cells, and the steps of the
// install, cancel, card and finish-now buttons over either kind of mount.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Global.h"
#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "engine/core/Life.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EButtonType.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/shared/UIPopupBuyResource.h"
#include "ui/shared/UIPopupUseAccelerate.h"

namespace eng {
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class UnitData;

namespace mount_install {

/// The selection's cost under "r1", "r2" and "r5" (zeros without a unit or cost), as the resource check reads it.
[[nodiscard]] Data CostRecord(UnitData* unit);

/// The owned speed-up items for the card pop-up's choice: the player's stack of item 4107 for `oneHCnt` and of item
/// 4106 for `tenMCnt`, each entered under its stack id with its count, when the count and the id are above 0.
[[nodiscard]] eng::OrderedMap<int64_t, int32_t> CardItems(int32_t oneHCnt, int32_t tenMCnt);

/// The seconds left of a countdown read as `remain` at real time `start`: minus the whole seconds since.
[[nodiscard]] int32_t RemainNow(int32_t remain, double start);

/// One tick's drawing with `rt` seconds left of `total`: from 1 s on the time, the finish-now price and the
/// progress ((total - rt) / total, full below a 1 s total); below 1 s a full bar and the texts as they were.
void ShowRemain(eng::Text* time, eng::Text* fee, eng::Slider* bar, int32_t rt, int32_t total);

/// The units of `group` (researched or not), in type order, as the list shows them.
[[nodiscard]] std::vector<std::shared_ptr<UnitData>> SortedUnits(int32_t group);

/// Whether `a` and `b` are both there and the same type at the same level.
[[nodiscard]] bool SameUnit(const UnitData* a, const UnitData* b);

/// Grows `cells` from its first cell to one per unit (each clone named `name` and its index, under the first's
/// parent), shows a cell per unit with `onClick` for its tap and hides the rest. Nothing grows without a first cell.
template <class Cell, class OnClick>
void ShowCells(std::vector<Cell*>& cells, const std::vector<std::shared_ptr<UnitData>>& units, const std::string& name,
               const OnClick& onClick) {
    while (!cells.empty() && cells.size() < units.size()) {
        Cell* first = cells.front();
        eng::SceneObject* clone = eng::Instantiate(first->GameObject(), first->transform().parent());
        auto* cell = clone ? clone->GetComponent<Cell>() : nullptr;
        if (!cell) {
            break;
        }
        clone->SetName(name + std::to_string(cells.size()));
        cells.push_back(cell);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        Cell* cell = cells[i];
        const bool shown = i < units.size();
        if (cell) {
            cell->GameObject().SetActive(shown);
        }
        if (shown) {
            cell->SetShowData(units[i], onClick);
        }
    }
}

// ---- the buttons' steps; `Ops` names the kind of mount: `Ops::Cancel(record)` and
// `Ops::Complete(items, useCredits, record)` send its manager's requests. `find` is the dialog's lookup of its
// record, run anew at each step (none without a building or for an empty slot). ----

/// The installation of `unit` once its resources are there: at once with `equip` when nothing is missing, else
/// after the buy-resources pop-up, whose answer goes to the dialog's `OnBuyResourceAnswer`.
template <class Dlg>
void EquipWhenPaid(Dlg* dlg, UnitData* unit, void (Dlg::*equip)()) {
    Data need(DATA_TYPE::Type_Dictionary);
    BagMgr::Instance()->CalcResourceNeed(CostRecord(unit), need);
    if (need.getLongLong("total") > 0) {
        eng::Ref<Dlg> self(dlg);
        UIPopupBuyResource::Show(
            need,
            [self](bool ok) {
                if (Dlg* d = self.get()) {
                    d->OnBuyResourceAnswer(ok);
                }
            },
            false);
        return;
    }
    (dlg->*equip)();
}

/// "btnCancel": while an installation runs, a confirm pop-up whose confirm cancels the one still running then.
template <class Ops, class Dlg, class Record>
void AskCancel(Dlg* dlg, std::shared_ptr<Record> (Dlg::*find)() const) {
    const std::shared_ptr<Record> rec = (dlg->*find)();
    if (!rec || !rec->IsReplacing()) {
        return;
    }
    eng::Ref<Dlg> self(dlg);
    UIPopupDialog::Open1(Localization::GetText("confirm_title"),
                         Localization::GetText("confirm_for_sure_to_cancel_equip"),
                         Localization::GetText("btn_cancel_equip"), [self, find](EButtonType bt) {
                             Dlg* d = self.get();
                             if (bt == EButtonType::None || !d) {
                                 return;
                             }
                             const std::shared_ptr<Record> r = (d->*find)();
                             if (r && r->IsReplacing()) {
                                 Ops::Cancel(*r);
                             }
                         });
}

/// "btnCard": the speed-up pop-up over the time left; its choice of owned cards (or credits) finishes the
/// installation still running then.
template <class Ops, class Dlg, class Record>
void ChooseCards(Dlg* dlg, std::shared_ptr<Record> (Dlg::*find)() const) {
    const std::shared_ptr<Record> rec = (dlg->*find)();
    if (!rec) {
        return;
    }
    int32_t total = 0;
    eng::Ref<Dlg> self(dlg);
    UIPopupUseAccelerate::Show(rec->GetReplaceRemainTime(total),
                               [self, find](int32_t oneHCnt, int32_t tenMCnt, bool useCredits) {
                                   Dlg* d = self.get();
                                   const std::shared_ptr<Record> r = d ? (d->*find)() : nullptr;
                                   if (!r || !r->IsReplacing()) {
                                       return;
                                   }
                                   const eng::OrderedMap<int64_t, int32_t> items = CardItems(oneHCnt, tenMCnt);
                                   if (useCredits || !items.empty()) {
                                       Ops::Complete(&items, useCredits, *r);
                                   }
                               });
}

/// "btnCredits": finishes the installation for credits when the player has them, else opens the shop.
template <class Ops, class Record>
void FinishForCredits(const std::shared_ptr<Record>& rec) {
    if (!rec) {
        return;
    }
    int32_t total = 0;
    const int32_t price = Global::TimeToCredits(rec->GetReplaceRemainTime(total));
    if (BagMgr::Instance()->CheckResEnough(EType::TYPE_CREDIT, price, 0)) {
        Ops::Complete(nullptr, true, *rec);
    } else {
        Global::ShowPay(false, false);
    }
}

/// Whether a push settled `selected` on the record: mounted, no installation running.
template <class Record>
[[nodiscard]] bool Settled(const std::shared_ptr<Record>& rec, const UnitData* selected) {
    const std::shared_ptr<UnitData> mounted = rec ? rec->GetUnitData() : nullptr;
    return mounted && !rec->IsReplacing() && SameUnit(mounted.get(), selected);
}

}  // namespace mount_install
}  // namespace wendle
