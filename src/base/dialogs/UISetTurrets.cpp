// The turret dialog of a defence platform.
#include "base/dialogs/UISetTurrets.h"

#include <utility>

#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Links the shared mount dialog to the turret manager. The static hooks find a building's turret
// and pass on equip requests by type and building, and cancel and complete requests by the
// record's turret id. The dialog class supplies only its resource key, its registration and a
// widget table joined from the base rows.
[[maybe_unused]] const bool kRegistered = [] {
    UISetTurrets::RegisterClass();
    return true;
}();

}  // namespace

std::shared_ptr<TurretsData> TurretMount::Find(int64_t buildingId) {
    return TurretsMgr::Instance()->GetTurretsByBuildingId(buildingId);
}

void TurretMount::Equip(int32_t typeId, int64_t buildingId) {
    TurretsMgr::Instance()->ReqEquipTurret(typeId, buildingId);
}

// Answers whether the mounting queue has no free place, and opens the busy dialog when there are
// entries to show. With 1 or more free it returns false before touching any dialog.
bool TurretMount::QueueFull() {
    TurretsMgr::TurretList queue;
    if (TurretsMgr::Instance()->GetTurretFreeQueueCnt(&queue) >= 1) {
        return false;
    }
    // A full queue with an empty list still returns true, only without the dialog, which needs a
    // first entry to describe.
    if (!queue.empty()) {
        UIQueueBusyDialog::ShowTurret(queue, nullptr);
    }
    return true;
}

void TurretMount::Cancel(TurretsData& r) { TurretsMgr::Instance()->ReqCancelEquipTurret(r.TurretsId()); }

void TurretMount::Complete(const eng::OrderedMap<int64_t, int32_t>* items, bool useCredits, TurretsData& r) {
    TurretsMgr::Instance()->ReqCompletedEquipTurret(items, useCredits, r.TurretsId());
}

// The mount's rows: a platform holds a turret from the start, so no slot marks.
const BindTable<UISetTurrets>& UISetTurrets::Bindings() {
    static const BindTable<UISetTurrets> table = [] {
        BindTable<UISetTurrets> t;
        // Base rows are typed for MountDialog, so each is rebuilt as a row of this class, head
        // before tail.
        for (BoundWidget<MountDialog>& row : HeadBindings()) {
            t.emplace_back(std::move(row));
        }
        for (BoundWidget<MountDialog>& row : TailBindings()) {
            t.emplace_back(std::move(row));
        }
        return t;
    }();
    return table;
}

void UISetTurrets::RegisterClass() {
    // Built on the first call and kept, so registration does not depend on the order in which
    // other files' statics are initialised.
    static const LayoutHintTable hints = TailHints();
    RegisterBoundWithHints<UISetTurrets, CGameUI>(kResKey, true, Bindings(), hints);
}

}  // namespace wendle
