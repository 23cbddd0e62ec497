// The ore-war battle log: the request when shown, the reply's rows and their clean-up.
#include "battle/ui/modes/UIOresWarLogDialog.h"

#include <algorithm>
#include <utility>

#include "activities/OresWarMgr.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/modes/UIOresWarLogItem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/BattleMessages.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Showing the dialog asks for the battle log of the current ore-war group. The reply passes
// through OnBattleLogCallback to UpdateLogView, which filters, sorts and cuts the records and
// clones one row for each under the content object. The clones are remembered in _itemList, which
// is how ClearList finds them when the dialog is hidden. UpdateLogView only appends, so a second
// fill without ClearList in between would add to the rows already listed.
[[maybe_unused]] const bool kRegistered = [] {
    UIOresWarLogDialog::RegisterClass();
    return true;
}();

using widget_show::SetShown;
using widget_show::SetText;

// kTip and kContent serve both the bindings and the layout hints, so the two tables name the same
// widgets. kContent repeats kLog as its first path segment: renaming the scroll view means
// changing both.
constexpr const char* kLog = "svLog";                ///< the rows' scroll view
constexpr const char* kContent = "svLog/goContent";  ///< its content, the rows' parent
constexpr const char* kTip = "txtTip";               ///< the empty-log tip

}  // namespace

// The log's widgets, each named once: the title, the empty-log tip, the rows' parent, the row template and the two
// ways out.
const BindTable<UIOresWarLogDialog>& UIOresWarLogDialog::Bindings() {
    // A function-local static is built on first use. That matters because kRegistered reaches this
    // table during static initialisation, when a namespace-scope table might not be constructed
    // yet.
    static const BindTable<UIOresWarLogDialog> table = [] {
        using U = UIOresWarLogDialog;
        return BindTable<U>{
            Bind::Text("txtTitle", &U::_txtTitle),         Bind::Text(kTip, &U::_txtTip),
            Bind::Object(kContent, &U::_goContent),        Bind::Part("UIOresWarLogItem", &U::_logItem),
            Bind::OnClick("btnReturn", &U::OnClickReturn), Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: the rows stand one below the other in a scroll view.
const LayoutHintTable& UIOresWarLogDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        return LayoutHintTable{
            HintFor(kTip),
            eng::WidgetRow{kLog, eng::WidgetKind::Registered, "ScrollRect"},
            HintWithParts(kContent, {"VerticalLayoutGroup"}),
        };
    }();
    return hints;
}

void UIOresWarLogDialog::RegisterClass() {
    RegisterBoundWithHints<UIOresWarLogDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIOresWarLogDialog::Awake() {
    CGameUI::Awake();
    // Without a UILink the title stays unwritten and the row template is not hidden.
    if (!GameObject().GetComponent<UILink>()) {
        return;
    }
    // The template is only a source for clones; hidden, it does not stand in the list as a row of
    // its own.
    SetShown(_logItem.get(), false);
    SetText(_txtTitle.get(), Localization::GetText("attack_log_title"));
    SetShown(_txtTitle.get(), true);
}

void UIOresWarLogDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The reply comes through a callback, so the lambda holds a Ref and tests it instead of
    // capturing a bare this; a reply that finds it empty is dropped.
    eng::Ref<UIOresWarLogDialog> self(this);
    BattleMgr::Instance()->RequseGetBattleLogHandler(OresWarMgr::Instance()->GroupType(), 0,
                                                     [self](const std::shared_ptr<CSTcpMsg>& msg) {
                                                         if (self) {
                                                             self->OnBattleLogCallback(msg);
                                                         }
                                                     });
}

void UIOresWarLogDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    ClearList();
}

void UIOresWarLogDialog::OnBattleLogCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    // A non-zero code ends here with its tip, before the payload is looked at; rows and empty-log
    // tip stay as they were.
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspGetBattleLogHandler>();
    if (!rsp || !rsp->data) {
        return;
    }
    // The list is passed by value, so the erasing and sorting that follow leave the message's own
    // list alone; the records themselves are shared.
    UpdateLogView(rsp->data->battle_logs);
}

void UIOresWarLogDialog::UpdateLogView(std::vector<std::shared_ptr<CJsonBattleLog>> logs) {
    // Nulls must go before the sort, whose comparison dereferences both sides. A log made up of
    // nulls alone then counts as empty and shows the tip.
    std::erase(logs, nullptr);
    if (logs.empty()) {
        SetShown(_txtTip.get(), true);
        return;
    }
    // Sorting comes before the cut, so the cut drops the oldest fights. Equal times keep the
    // server's order: 100, 300, 300 becomes 300, 300, 100 with the two 300s in the order received.
    std::stable_sort(logs.begin(), logs.end(),
                     [](const auto& a, const auto& b) { return a->created_at > b->created_at; });
    SetShown(_txtTip.get(), false);
    const UIOresWarLogItem* item = _logItem.get();
    eng::SceneObject* parent = _goContent.get();
    if (!item || !parent) {
        return;
    }
    for (const std::shared_ptr<CJsonBattleLog>& record : logs_.First(logs)) {
        UIOresWarLogItem* row = eng::Instantiate(*item, &parent->transform());
        if (!row) {
            continue;
        }
        // The clone is made from the template that Awake hid, so each row is switched on here.
        row->GameObject().SetActive(true);
        row->SetConfig(record);
        _itemList.emplace_back(row);
    }
}

void UIOresWarLogDialog::ClearList() {
    for (const eng::Ref<UIOresWarLogItem>& row : _itemList) {
        // A row may already be gone, so each Ref is tested. Destroying the scene object removes
        // the whole row, not just its component.
        if (row) {
            eng::Destroy(&row->GameObject());
        }
    }
    _itemList.clear();
}

}  // namespace wendle
