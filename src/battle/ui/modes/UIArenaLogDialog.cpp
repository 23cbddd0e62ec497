// The arena battle log: its request, its reply and the sorted list.
#include "battle/ui/modes/UIArenaLogDialog.h"

#include <algorithm>
#include <utility>

#include "app/ports/RankMgrPort.h"
#include "battle/session/BattleMgr.h"
#include "battle/ui/modes/UIArenaLogItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "player/RankMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Requests the battle log of the current arena when the dialog is shown, and lists the fights
// newest first. OnUIEnable sends the request, OnBattleLogCallback checks the reply and copies its
// records into _logs, and UpdateLogView sorts them and passes them to the scroll list.
// Registration happens at program start through this constant; the tables it needs are
// function-local statics, built on first use, so their place in the file does not matter.
[[maybe_unused]] const bool kRegistered = [] {
    UIArenaLogDialog::RegisterClass();
    return true;
}();

// Without a rank manager the zone arena is assumed, which gives group 20002. The cast also yields
// null when the port holds another kind of manager.
int32_t CurrentGroup() {
    const auto* ranks = dynamic_cast<const RankMgr*>(RankMgrPort::Current().get());
    return UIArenaLogDialog::ArenaGroupOf(
        static_cast<int32_t>(ranks ? ranks->ArenaRankType() : ERankType::RANK_TYPE_BATTLE_ZONE_ARENA));
}

// The bindings and the layout hints both take these two names from here, so a renamed widget
// cannot end up bound but not laid out.
constexpr const char* kList = "svfScrollView";  ///< the log list
constexpr const char* kRow = "UIArenaLogItem";  ///< its row template

}  // namespace

// The log's widgets, each named once: the content, the title, the empty-log tip, the two ways out, the list and its
// row template.
const BindTable<UIArenaLogDialog>& UIArenaLogDialog::Bindings() {
    static const BindTable<UIArenaLogDialog> table = [] {
        using U = UIArenaLogDialog;
        return BindTable<U>{
            Bind::Object("goContent", &U::_goContent),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Text("txtTip", &U::_txtTip),
            Bind::OnClick("btnReturn", &U::OnClickReturn),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Part(kList, &U::_svfScrollView),
            Bind::Part(kRow, &U::_logItem),
        };
    }();
    return table;
}

std::vector<eng::WidgetRow> UIArenaLogDialog::ListHints(const char* list, const char* row) {
    eng::WidgetRow view = HintFor(list);
    // Cells of 60 with a space of 10 put the rows 70 apart: 0, 70, 140 and so on.
    view.values = {{"CellSize", eng::LayoutValue::Number(60)}, {"CellSpace", eng::LayoutValue::Number(10)}};
    view.lines = 6;  // the screen's main part: room for the latest fights, or the top places
    return LayoutHintTable{std::move(view), HiddenHint(row)};
}

// How the widgets are laid out: the list of made-up rows with its hidden row template.
const LayoutHintTable& UIArenaLogDialog::LayoutHints() {
    static const LayoutHintTable hints = ListHints(kList, kRow);
    return hints;
}

void UIArenaLogDialog::RegisterClass() {
    RegisterBoundWithHints<UIArenaLogDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIArenaLogDialog::Awake() {
    SingleInstanceUI::Awake();
    widget_show::SetText(_txtTitle, Localization::GetText("attack_log_title"));
    widget_show::SetShown(_txtTitle, true);
}

void UIArenaLogDialog::OnUIEnable() {
    SingleInstanceUI::OnUIEnable();
    // The reply may come after the dialog is gone.
    eng::Ref<UIArenaLogDialog> self(this);
    // The callback holds a reference and tests it before use, instead of capturing a bare this
    // that could dangle by the time the reply comes.
    BattleMgr::Instance()->RequseGetBattleLogHandler(CurrentGroup(), 2, [self](const std::shared_ptr<CSTcpMsg>& msg) {
        if (UIArenaLogDialog* d = self.get()) {
            d->OnBattleLogCallback(msg);
        }
    });
}

void UIArenaLogDialog::OnUIDisable() {
    SingleInstanceUI::OnUIDisable();
    ClearList();
}

// A missing reply, an error code or a reply without data returns before _logs is touched, so the
// fights of an earlier reply stay. Only the error code is reported to the player.
void UIArenaLogDialog::OnBattleLogCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!msg || !msg->Rsp) {
        return;
    }
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return;
    }
    const auto rsp = msg->RspAs<MsgRspGetBattleLogHandler>();
    if (!rsp || !rsp->data) {
        return;
    }
    _logs.clear();
    for (const auto& log : rsp->data->battle_logs) {
        // Null records are dropped here because the sort in UpdateLogView dereferences each entry
        // without a test.
        if (log) {
            _logs.push_back(log);
        }
    }
    UpdateLogView();
}

// Needs _logs free of nulls. The tip and the rows exclude each other: an empty log shows the tip,
// any other hides it.
void UIArenaLogDialog::UpdateLogView() {
    ScrollViewFiller* svf = _svfScrollView.get();
    if (_logs.empty()) {
        widget_show::SetShown(_txtTip, true);
        if (svf) {
            // The empty list is handed over as well; otherwise the view would keep the rows of an
            // earlier reply.
            svf->SetItemsParams(ScrollItemList(_logs));
            svf->RefreshItems(false);
        }
        return;
    }
    // Later times go first: 100, 300, 200 becomes 300, 200, 100. Fights with the same time keep
    // the order the server sent them in.
    std::stable_sort(_logs.begin(), _logs.end(),
                     [](const auto& a, const auto& b) { return a->created_at > b->created_at; });
    widget_show::SetShown(_txtTip, false);
    if (svf) {
        // The template goes in before the items and the refresh, so it is there when the rows are
        // made from it.
        svf->SetTemplate(_logItem ? &_logItem->GameObject() : nullptr);
        svf->SetItemsParams(ScrollItemList(_logs));
        svf->RefreshItems(false);
    }
}

// Destroys the row objects before dropping the references to them; an item that is already gone is
// skipped. _logs is not touched.
void UIArenaLogDialog::ClearList() {
    for (const eng::Ref<UIArenaLogItem>& item : _itemList) {
        if (item) {
            eng::Destroy(&item->GameObject());
        }
    }
    _itemList.clear();
}

}  // namespace wendle
