// The super-trap dialog of a trap building.
#include "base/dialogs/UISetSuperTrap.h"

#include <utility>

#include "base/dialogs/UIQueueBusyDialog.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/SuperTrapMgr.h"
#include "engine/scene/SceneObject.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Links the shared mount dialog to the super-trap manager. The static hooks look up a building's
// trap and pass on the equip, cancel and complete requests, the last two by the trap id of the
// record. The dialog class adds a widget table, built from the base rows plus two slot marks, and
// switches those marks when told to.
[[maybe_unused]] const bool kRegistered = [] {
    UISetSuperTrap::RegisterClass();
    return true;
}();

}  // namespace

std::shared_ptr<SuperTrapData> SuperTrapMount::Find(int64_t buildingId) {
    return SuperTrapMgr::Instance()->GetTrapByBuildingId(buildingId);
}

void SuperTrapMount::Equip(int32_t typeId, int64_t buildingId) {
    SuperTrapMgr::Instance()->ReqEquipTrap(typeId, buildingId);
}

// True when no installation can start, with the busy dialog opened as a side effect. A free count
// of 1 returns false and opens nothing; a free count of 0 with one entry in the list opens the
// dialog for it and returns true.
bool SuperTrapMount::QueueFull() {
    SuperTrapMgr::TrapList queue;
    if (SuperTrapMgr::Instance()->GetTrapFreeQueueCnt(&queue) >= 1) {
        return false;
    }
    // The busy dialog presents the first entry, so it is skipped for an empty list; the answer is
    // still true.
    if (!queue.empty()) {
        UIQueueBusyDialog::ShowTrap(queue, nullptr);
    }
    return true;
}

void SuperTrapMount::Cancel(SuperTrapData& r) { SuperTrapMgr::Instance()->ReqCancelEquipTrap(r.TrapId()); }

void SuperTrapMount::Complete(const eng::OrderedMap<int64_t, int32_t>* items, bool useCredits, SuperTrapData& r) {
    SuperTrapMgr::Instance()->ReqCompletedEquipTrap(items, useCredits, r.TrapId());
}

// The mount's rows with the empty slot's two marks among them.
const BindTable<UISetSuperTrap>& UISetSuperTrap::Bindings() {
    static const BindTable<UISetSuperTrap> table = [] {
        using U = UISetSuperTrap;
        BindTable<U> t;
        // These rows are typed for the base dialog, so a row for this class is constructed from
        // each one.
        for (BoundWidget<MountDialog>& row : HeadBindings()) {
            t.emplace_back(std::move(row));
        }
        t.push_back(Bind::Object("imgArrow", &U::imgArrow));
        t.push_back(Bind::Object("imgEmpty", &U::imgEmpty));
        for (BoundWidget<MountDialog>& row : TailBindings()) {
            t.emplace_back(std::move(row));
        }
        return t;
    }();
    return table;
}

void UISetSuperTrap::RegisterClass() {
    // A function-local static, like the table in Bindings, so it is built on first use even when
    // the call comes from static initialisation.
    static const LayoutHintTable hints = TailHints();
    RegisterBoundWithHints<UISetSuperTrap, CGameUI>(kResKey, true, Bindings(), hints);
}

void UISetSuperTrap::ShowSlotMarks(bool arrow, bool empty) {
    widget_show::SetShown(imgArrow, arrow);
    widget_show::SetShown(imgEmpty, empty);
}

}  // namespace wendle
