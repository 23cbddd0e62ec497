// The queue-busy dialog: its openers' lists of ids, the content, the three finish paths and the finish events.
#include "base/dialogs/UIQueueBusyDialog.h"

#include <optional>
#include <string>
#include <utility>

#include "app/Global.h"
#include "app/ports/BagMgrPort.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/units/UnitData.h"
#include "base/weapons/SuperTrapData.h"
#include "base/weapons/SuperTrapMgr.h"
#include "base/weapons/TurretsData.h"
#include "base/weapons/TurretsMgr.h"
#include "config/items/JCItemData.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

/// The openers' statics: at most one list is set at a time. Ids, looked up when read (see the class comment).
struct QueueBusyState {
    // An optional tells a list that was never set from one that is set but empty. The dialog picks
    // its kind by which optional has a value, and only then looks for a first id.
    std::optional<std::vector<int64_t>> _queueDatas;        ///< building ids
    std::function<void()> _finishCallback;                  ///< run once the offered entry is finished
    std::optional<std::vector<int64_t>> _turretQueueDatas;  ///< turret ids
    std::optional<std::vector<int64_t>> _trapQueueDatas;    ///< trap ids
};

// The state lives outside the dialog, so an opener can fill it before the dialog exists. Closing
// with the button does not clear it; it lasts until the next opener replaces it or DoFinish resets
// it.
QueueBusyState& State() { return eng::Global<QueueBusyState>(); }

[[maybe_unused]] const bool kRegistered = [] {
    UIQueueBusyDialog::RegisterClass();
    return true;
}();

// Only the first entry is ever offered. 0 stands for no entry, whether the list is unset or empty,
// and the lookups below take it as nothing found.
int64_t FirstId(const std::optional<std::vector<int64_t>>& list) { return list && !list->empty() ? list->front() : 0; }

std::shared_ptr<BuildingData> FirstBuilding() {
    const int64_t id = FirstId(State()._queueDatas);
    return id != 0 ? BuildingMgr::Instance()->GetBuilding(id) : nullptr;
}

std::shared_ptr<TurretsData> FirstTurret() {
    const int64_t id = FirstId(State()._turretQueueDatas);
    // Find gives a pointer to the stored shared_ptr, or null. Returning a copy of it keeps the
    // turret alive for the caller.
    const auto* found = id != 0 ? TurretsMgr::Instance()->UsedTurrets().Find(id) : nullptr;
    return found ? *found : nullptr;
}

std::shared_ptr<SuperTrapData> FirstTrap() {
    // Looked up afresh on each call, so a trap that has left the used ones since the dialog opened
    // comes back as null.
    const int64_t id = FirstId(State()._trapQueueDatas);
    const auto* found = id != 0 ? SuperTrapMgr::Instance()->UsedTraps().Find(id) : nullptr;
    return found ? *found : nullptr;
}

template <class T, class IdOf>
std::vector<int64_t> Ids(const std::vector<std::shared_ptr<T>>& list, IdOf idOf) {
    std::vector<int64_t> ids;
    ids.reserve(list.size());
    for (const std::shared_ptr<T>& e : list) {
        // Null entries are dropped, so the offered entry is the first one that exists: {null, 7,
        // 9} becomes {7, 9} and 7 is offered.
        if (e) {
            ids.push_back(idOf(*e));
        }
    }
    return ids;
}

void Open() {
    // Without a UI manager nothing opens, although the opener has already stored its list and
    // callback.
    if (CUIManager* mgr = CUIManager::Current()) {
        UIQueueBusyDialog::RegisterClass();
        mgr->OpenUI<UIQueueBusyDialog>(nullptr, true);
    }
}

}  // namespace

// The dialog's widgets, each named once: the description, the credit price, and the close and finish buttons.
const BindTable<UIQueueBusyDialog>& UIQueueBusyDialog::Bindings() {
    static const BindTable<UIQueueBusyDialog> table = [] {
        using U = UIQueueBusyDialog;
        return BindTable<U>{
            Bind::Text("txtDes", &U::_txtDes),
            Bind::Text("txtFeeCnt", &U::_txtFeeCnt),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnFinish", &U::OnClickFinish),
        };
    }();
    return table;
}

void UIQueueBusyDialog::RegisterClass() {
    DialogRegistry::RegisterBound<UIQueueBusyDialog, CGameUI>(kResKey, true, Bindings());
}

void UIQueueBusyDialog::Show(const std::vector<std::shared_ptr<BuildingData>>& queData,
                             std::function<void()> callback) {
    QueueBusyState& s = State();
    s._queueDatas = Ids(queData, [](BuildingData& b) { return b.BuildingId(); });
    // The other lists must go: the content and the finish button test the turret list first, so a
    // leftover one would hide this building.
    s._turretQueueDatas.reset();
    s._trapQueueDatas.reset();
    s._finishCallback = std::move(callback);
    // Comes last, because the dialog reads the state as soon as it is enabled.
    Open();
}

void UIQueueBusyDialog::ShowTurret(const std::vector<std::shared_ptr<TurretsData>>& queData,
                                   std::function<void()> callback) {
    QueueBusyState& s = State();
    s._turretQueueDatas = Ids(queData, [](TurretsData& t) { return t.TurretsId(); });
    s._queueDatas.reset();
    s._trapQueueDatas.reset();
    // Replaces the callback of an earlier opener, which is then never run.
    s._finishCallback = std::move(callback);
    Open();
}

void UIQueueBusyDialog::ShowTrap(const std::vector<std::shared_ptr<SuperTrapData>>& queData,
                                 std::function<void()> callback) {
    QueueBusyState& s = State();
    s._trapQueueDatas = Ids(queData, [](SuperTrapData& t) { return t.TrapId(); });
    s._queueDatas.reset();
    s._turretQueueDatas.reset();
    s._finishCallback = std::move(callback);
    Open();
}

// True for an empty list too: these three tell which kind the last opener set, not whether there
// is an entry to offer.
bool UIQueueBusyDialog::BuildingListSet() { return State()._queueDatas.has_value(); }
bool UIQueueBusyDialog::TurretListSet() { return State()._turretQueueDatas.has_value(); }
bool UIQueueBusyDialog::TrapListSet() { return State()._trapQueueDatas.has_value(); }

void UIQueueBusyDialog::OnUIEnable() {
    RefreshContent();
    // A show of the shown dialog runs this again: one subscription each, not two.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::BuildingUpgradeFinish>(
        [this](const EventSender&, const CEvent::BuildingUpgradeFinish& e) { OnUpgradeFinish(e.BuildingId); });
    RegEventHandler<CEvent::TurretReplaceFinish>(
        [this](const EventSender&, const CEvent::TurretReplaceFinish& e) { OnTurretReplaceFinish(e.turretId); });
    RegEventHandler<CEvent::TrapReplaceFinish>(
        [this](const EventSender&, const CEvent::TrapReplaceFinish& e) { OnTrapReplaceFinish(e.trapId); });
}

// A finish that arrives while the dialog is hidden is not seen, so it doesn't run the callback.
void UIQueueBusyDialog::OnUIDisable() { CEventManager::UnregEventHandler(this); }

void UIQueueBusyDialog::RefreshContent() {
    const QueueBusyState& s = State();
    if (s._turretQueueDatas) {
        return RefreshTurretContent();
    }
    if (s._trapQueueDatas) {
        return RefreshTrapContent();
    }
    const std::shared_ptr<BuildingData> building = FirstBuilding();
    // The entry is gone, so the texts keep what they showed before.
    if (!building) {
        return;
    }
    // Level 0 means the building is still being built for the first time, so the text says build
    // and not upgrade.
    const std::string action = Localization::GetText(building->Level() != 0 ? "btn_upgrade" : "btn_build");
    WriteContent(building->Name(), action, building->GetUpgradeRemainTime());
}

void UIQueueBusyDialog::RefreshTurretContent() {
    const std::shared_ptr<TurretsData> turret = FirstTurret();
    if (!turret) {
        return;
    }
    // The call also reports the full duration through its parameter; only the remaining time is
    // used.
    int32_t total = 0;
    const int32_t remaining = turret->GetReplaceRemainTime(total);
    WriteContent(turret->Name(), Localization::GetText("equipping_label"), remaining);
}

void UIQueueBusyDialog::RefreshTrapContent() {
    const std::shared_ptr<SuperTrapData> trap = FirstTrap();
    if (!trap) {
        return;
    }
    int32_t total = 0;
    const int32_t remaining = trap->GetReplaceRemainTime(total);
    const std::shared_ptr<UnitData> unit = trap->GetUnitData();
    // The trap takes its name from its unit, and the name is empty when there is none.
    WriteContent(unit ? unit->Name() : std::string(), Localization::GetText("equipping_label"), remaining);
}

void UIQueueBusyDialog::WriteContent(const std::string& name, const std::string& action, int32_t remaining) {
    if (_txtDes) {
        _txtDes->SetText(Localization::GetText("dozer_busy_des_title", name, action) + "\n" +
                         Localization::GetText("dozer_busy_des", name, action, Utility::ToAllDayHourMin(remaining)));
    }
    // The fee comes from the same remaining time as the text above it. Finish prices the time left
    // at the press again, so the amount it checks can differ from the one shown here.
    const int32_t price = Global::TimeToCredits(remaining);
    Global::SetTextContent(_txtFeeCnt, EType::TYPE_CREDIT, static_cast<int64_t>(price), true, "N0");
}

void UIQueueBusyDialog::OnClickClose() { Close(); }

void UIQueueBusyDialog::OnClickFinish() {
    const QueueBusyState& s = State();
    if (s._turretQueueDatas) {
        return OnClickFinishByTurret();
    }
    // An empty trap list falls through to the building path. No building list is set then, so no
    // building is found and the button just closes the dialog.
    if (s._trapQueueDatas && !s._trapQueueDatas->empty()) {
        return OnClickFinishByTrap();
    }
    const std::shared_ptr<BuildingData> building = FirstBuilding();
    if (!building) {
        return OnClickClose();
    }
    const int64_t id = building->BuildingId();
    // The request captures the id and not the building, and Finish decides whether it is sent at
    // all.
    Finish(building->GetUpgradeRemainTime(),
           [id] { BuildingMgr::Instance()->ReqCompletedUpgradeBuilding(id, nullptr, true); });
}

void UIQueueBusyDialog::OnClickFinishByTurret() {
    const std::shared_ptr<TurretsData> turret = FirstTurret();
    if (!turret) {
        return;
    }
    int32_t total = 0;
    const int64_t id = turret->TurretsId();
    Finish(turret->GetReplaceRemainTime(total),
           [id] { TurretsMgr::Instance()->ReqCompletedEquipTurret(nullptr, true, id); });
}

void UIQueueBusyDialog::OnClickFinishByTrap() {
    const std::shared_ptr<SuperTrapData> trap = FirstTrap();
    if (!trap) {
        return;
    }
    int32_t total = 0;
    const int64_t id = trap->TrapId();
    Finish(trap->GetReplaceRemainTime(total),
           [id] { SuperTrapMgr::Instance()->ReqCompletedEquipTrap(nullptr, true, id); });
}

void UIQueueBusyDialog::Finish(int32_t remaining, const std::function<void()>& request) {
    // With no time left there is nothing to pay for: the dialog finishes locally and sends no
    // request. From 1 upwards the remaining time is priced.
    if (remaining < 1) {
        return DoFinish();
    }
    const int32_t price = Global::TimeToCredits(remaining);
    if (BagMgrPort::Current()->CheckResEnough(EType::TYPE_CREDIT, price, 0)) {
        request();  // the dialog stays open: the finish event closes it
        return;
    }
    // Too few credits: the popup's first button leads to the payment window. The finish request
    // isn't repeated afterwards, so the player has to press the button again.
    UIPopupDialog::ShowBuyCredits(
        [](EButtonType button) {
            if (button == EButtonType::Button1) {
                Global::ShowPay(false, false);
            }
        },
        nullptr);
}

void UIQueueBusyDialog::DoFinish() {
    QueueBusyState& s = State();
    // The callback is taken out and the state cleared before it runs, because it may open this
    // dialog again. That fills the same state, and clearing it afterwards would wipe the new list.
    std::function<void()> callback = std::move(s._finishCallback);
    // A moved-from std::function is valid but of unspecified content, so it is emptied explicitly.
    s._finishCallback = nullptr;
    s._queueDatas.reset();
    s._turretQueueDatas.reset();
    s._trapQueueDatas.reset();
    // Closed before the callback for the same reason: closing later could shut a dialog that the
    // callback has just opened.
    OnClickClose();
    if (callback) {
        callback();
    }
}

void UIQueueBusyDialog::OnUpgradeFinish(int64_t buildingId) {
    const QueueBusyState& s = State();
    // The list belongs to another kind, so a building's finish doesn't concern the dialog.
    if (s._turretQueueDatas || s._trapQueueDatas) {
        return;
    }
    const std::shared_ptr<BuildingData> building = FirstBuilding();
    if (!building) {
        // The offered building no longer exists: the dialog closes without running the callback,
        // whichever building the event named.
        return OnClickClose();
    }
    // Only the offered entry ends the wait. With the list {7, 9} a finish of 9 leaves the dialog
    // open and one of 7 runs the callback.
    if (building->BuildingId() == buildingId) {
        DoFinish();
    }
}

void UIQueueBusyDialog::OnTurretReplaceFinish(int64_t turretId) {
    const QueueBusyState& s = State();
    // Tests the other two kinds, not its own: a building or trap list means that this event is for
    // someone else.
    if (s._queueDatas || s._trapQueueDatas) {
        return;
    }
    const std::shared_ptr<TurretsData> turret = FirstTurret();
    if (!turret) {
        return OnClickClose();
    }
    // The same path serves a finish bought here and one that came by waiting; both arrive as this
    // event and run the callback.
    if (turret->TurretsId() == turretId) {
        DoFinish();
    }
}

void UIQueueBusyDialog::OnTrapReplaceFinish(int64_t trapId) {
    const QueueBusyState& s = State();
    if (s._queueDatas || s._turretQueueDatas) {
        return;
    }
    const std::shared_ptr<SuperTrapData> trap = FirstTrap();
    // A trap that is no longer among the used ones can't be matched by id, so the next trap finish
    // of any id closes the dialog without the callback.
    if (!trap) {
        return OnClickClose();
    }
    if (trap->TrapId() == trapId) {
        DoFinish();
    }
}

}  // namespace wendle
