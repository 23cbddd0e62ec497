// The pay event dialog: its widgets, rows, date or top-up numbers and its timer.
#include "activities/ui/quests/UIPayEventDialog.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/PayEventMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/quests/UIPayEventItem.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Lists the tasks of one pay event as rows and closes the dialog when the event's time is up.
// Enabling it builds everything through `InitUI` and then starts the timer; a task update while it
// is open runs the same full rebuild. `InitUI` stores the activity's config in `_config`, and
// `OnTimer` reads the end time from there, so the build has to come before the first tick.
// Disabling drops the event handler, the rows and the timer.
constexpr const char* kContent = "goContent";   ///< the event rows' column
constexpr const char* kRow = "UIPayEventItem";  ///< the event row template

using widget_show::SetShown;

// Sort key of a group. A null group, or one without a shown task, gets the largest int32 and so
// goes to the end: keys 7, none, 3 come out as 3, 7, none.
int32_t ShownId(const std::shared_ptr<TaskGroupData>& g) {
    const TaskItemPtr task = g ? g->CurShowTask() : nullptr;
    return task ? task->id : std::numeric_limits<int32_t>::max();
}

}  // namespace

// The dialog's widgets, each named once: the rows first, so they stand on the screen, then the texts and buttons.
const BindTable<UIPayEventDialog>& UIPayEventDialog::Bindings() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid after registration.
    static const BindTable<UIPayEventDialog> table = [] {
        using K = eng::WidgetKind;
        using U = UIPayEventDialog;
        // The two number texts are addressed by path below this object, for example
        // "goRecharge/txtTotalNumber", so renaming the object here changes all three entries
        // together.
        const std::string recharge = "goRecharge";
        return BindTable<U>{
            Bind::Object(kContent, &U::_goContent),
            Bind::Widget(eng::WidgetRow{kRow, K::Registered, "UIPayEventItem"}, &U::_payEventItem),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtSeverTime", &U::_txtSeverTime),
            Bind::Object(recharge, &U::_goRecharge),
            Bind::Text(recharge + "/txtTotalNumber", &U::_txtTotalNumber),
            Bind::Text(recharge + "/txtTodayNumber", &U::_txtTodayNumber),
        };
    }();
    return table;
}

// How the widgets are laid out: the event rows in a column, their template saved hidden.
const LayoutHintTable& UIPayEventDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        eng::WidgetRow content = HintWithParts(kContent, {"VerticalLayoutGroup"});
        eng::WidgetRow row = HiddenHint(kRow);
        return LayoutHintTable{std::move(content), std::move(row)};
    }();
    return hints;
}

void UIPayEventDialog::RegisterClass() {
    RegisterBoundWithHints<UIPayEventDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// The widgets are bound by now (see `Bindings`).
void UIPayEventDialog::Awake() {
    CGameUI::Awake();
    // The template only serves as the source for `InitUI`, which makes the copies and shows each
    // one itself. Left visible, it would stand in the column as an extra row without a task.
    SetShown(_payEventItem, false);
    SetShown(_txtTitle, true);
}

void UIPayEventDialog::OnUIEnable() {
    // The handler captures `this`, so it must not outlive the enabled dialog; `OnUIDisable`
    // removes it.
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { InitUI(); });
    InitUI();
    EventTimer::Start(*this, &UIPayEventDialog::OnTimer);
}

void UIPayEventDialog::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    ClearRows();
    EventTimer::Stop(*this, &UIPayEventDialog::OnTimer);
}

void UIPayEventDialog::ClearRows() {
    for (const eng::Ref<UIPayEventItem>& row : _itemList) {
        // Destroys the row's whole object, not just its component, and skips references that no
        // longer lead to a row. The list is emptied afterwards, so calling this twice in a row
        // does no harm.
        if (UIPayEventItem* item = row.get()) {
            eng::Destroy(&item->GameObject());
        }
    }
    _itemList.clear();
}

void UIPayEventDialog::InitUI() {
    ClearRows();
    PayEventMgr* pay = PayEventMgr::Instance();
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(pay->PayTypeActivity());
    // Holds a copy of the table row, so the timer works on the dialog's own values. When the type
    // has no config this becomes null, and no rows are built.
    _config = config ? std::make_shared<JCActivityData>(*config) : nullptr;
    if (!_config) {
        Close();
        return;
    }
    widget_show::SetText(_txtTitle, _config->ActName());
    // The list is copied because the sort below must not reorder the manager's own tiers. Without
    // tiers it stays empty: the dialog then has no rows, but its title and texts are still filled.
    std::vector<std::shared_ptr<TaskGroupData>> groups;
    if (const PayEventMgr::TierList* tiers = pay->GetSelfPayEventTasks(pay->PayType())) {
        groups = *tiers;
    }
    // Stable, so groups with equal keys, among them all those without a shown task, keep the
    // manager's order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return ShownId(a) < ShownId(b); });
    if (_payEventItem && _goContent) {
        // Rows are created in the sorted order under the column object, so the sort has to run
        // before this loop.
        for (const auto& group : tiers_.First(groups)) {
            UIPayEventItem* row = eng::Instantiate(*_payEventItem, &_goContent->transform());
            if (!row) {
                continue;
            }
            SetShown(row, true);
            row->SetConfig(group);
            _itemList.emplace_back(row);
        }
    }
    // The date and the top-up block exclude each other. Both branches set the visibility of both,
    // because the selected type can differ from the one of the previous build.
    if (pay->PayType() != kRechargeType) {
        widget_show::SetText(_txtSeverTime, Localization::GetText("server_time") +
                                                Utility::UtcToYearMonthDay(Utility::GetServerTime(), true));
        SetShown(_txtSeverTime, true);
        SetShown(_goRecharge, false);
        return;
    }
    SetShown(_txtSeverTime, false);
    SetShown(_goRecharge, true);
    // As the event's design has it: the total takes the daily variable and today the event's own.
    const PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    // A variable the player doesn't have leaves its text untouched; no zero is written in its
    // place.
    if (const std::shared_ptr<CJsonVar> total = player.GetVar("charge_daily")) {
        widget_show::SetText(_txtTotalNumber, std::to_string(total->value));
    }
    // The variable's name carries the activity id: for id 512 it is "acc_act_charge_512".
    if (const std::shared_ptr<CJsonVar> today = player.GetVar(text::Format("acc_act_charge_{0}", _config->id))) {
        widget_show::SetText(_txtTodayNumber, std::to_string(today->value));
    }
}

void UIPayEventDialog::OnTimer() {
    if (!_config) {
        Close();
        return;
    }
    // The duration is in minutes and the start in seconds; the product is taken in 64 bits. With a
    // start of 1000 and a duration of 10 the event ends at 1600: at 1599 one second is left and
    // the dialog stays, at 1600 it closes.
    const int64_t left =
        static_cast<int64_t>(_config->durationTime) * 60 + _config->startTime - Utility::GetServerTime();
    if (left < 1) {
        CloseAbsolute();
    }
}

}  // namespace wendle
