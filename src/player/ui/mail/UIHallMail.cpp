// The mail dialog: its widgets, the three tabs with their badges, the report requests and the mail pages.
#include "player/ui/mail/UIHallMail.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "alliance/AllianceMgr.h"
#include "alliance/MailMgr.h"
#include "base/dialogs/UIMainPropMoveAnimation.h"
#include "battle/session/BattleMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/CSTcpMsg.h"
#include "net/messages/BattleMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/ChatRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/PlayerManager.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/ui/mail/UILogsItem.h"
#include "player/ui/mail/UIMailItem.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIHallMainRedItem.h"
#include "ui/shared/UIPopMenu.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;

// Runs a dialog whose three tabs share one content area. Showing the dialog and changing the tab
// both end in RefreshContent, where RefreshLogs and RefreshMail look at _idx to show or hide their
// own list. Reports arrive by callback: the base reply replaces _logData, then a second reply may
// append the event's reports, and the sorted list goes to the filler. Mails are taken at once from
// MailMgr, cut into pages and drawn in rows that are reused from page to page. The report menu
// keeps only an index into _logData, so its handlers look the report up again on each click.
constexpr const char* kTabs = "goTabs";            ///< the tab bar
constexpr const char* kLogList = "svfScrollView";  ///< the report list's filler
constexpr const char* kLogItem = "UILogsItem";     ///< the report row template
constexpr const char* kMailItem = "UIMailItem";    ///< the mail row template
constexpr const char* kPopMenu = "UIPopMenu";      ///< a report's menu

}  // namespace

// The dialog's widgets, each named once: the close and page buttons, the tab bar with a badge per tab, the report
// list with its row template, the mail list with its row template, the page switcher and the menu.
const BindTable<UIHallMail>& UIHallMail::Bindings() {
    // Built on the first call and shared by every instance: the entries hold member pointers
    // rather than widgets, so nothing here belongs to one dialog.
    static const BindTable<UIHallMail> table = [] {
        using D = UIHallMail;
        BindTable<D> table{
            Bind::OnClick<D>("btnClose", &D::OnClickClose),
            Bind::OnClick<D>("btnPageDec", &D::OnClickDec),
            Bind::OnClick<D>("btnPageAdd", &D::OnClickAdd),
            Bind::Part(kTabs, &D::goTabBtns),
            Bind::Part("imgRed0", &D::redDefend),
            Bind::Part("imgRed1", &D::redAttack),
            Bind::Part("imgRed2", &D::redMail),
            Bind::Part(kLogList, &D::_svfScrollView),
            Bind::Part(kLogItem, &D::_logItem),
            Bind::Part("ScrollView2", &D::sr),
            Bind::Part(kMailItem, &D::mailItem),
            Bind::Object("goPages", &D::goPages),
            Bind::Text("txtPages", &D::txtPages),
            Bind::Widget(eng::WidgetRow{kPopMenu, eng::WidgetKind::Img, {}}, &D::_popMenu),
        };
        return table;
    }();
    return table;
}

// How the widgets are laid out: three tabs, the report list's filler on its scroll view, and the two row templates
// (saved hidden) with the widgets their rows nest, and the menu's own widgets.
const LayoutHintTable& UIHallMail::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        // HintFor starts from the row the binding already implies; only what the binding cannot
        // say is added to it here and below.
        eng::WidgetRow tabs = HintFor(kTabs);
        tabs.tabs = 3;
        tabs.tabType = "TabButton";
        const std::string logs = kLogList;
        eng::WidgetRow logList = HintFor(logs);
        // A value pairs a field name with a path from the dialog's root, here
        // "svfScrollView/ScrollView", which has to agree with the ScrollRect row listed in the
        // table further down.
        logList.values = {{"ScrollView", eng::LayoutValue::String(logs + "/ScrollView")},
                          {"CellSize", eng::LayoutValue::Number(kLogRowHeight)}};
        // The event score sits in a row of its own, shown only with a score.
        const std::string logItem = kLogItem;
        // UILogsItem hides this text's direct parent when there is no score, so the text needs a
        // container that holds nothing else of the row.
        const std::string score = logItem + "/goScore/_txtChangeScore";
        // The lost-unit cells are copied into the strip's content, which lays them out in a row.
        const std::string units = logItem + "/_goScrollView/_goContent";
        const std::string unit = units + "/_unitItem";
        eng::WidgetRow logRow = HintFor(logItem);
        logRow.inactive = true;
        // Each path is stored under its last name, so "UILogsItem/_goScrollView/_goContent" fills
        // the field "_goContent". These names must stay equal to the field names that UILogsItem
        // registers.
        for (const std::string& path : {score, logItem + "/_goScrollView", units, unit}) {
            logRow.values.emplace_back(bind_detail::LastName(path), eng::LayoutValue::String(path));
        }
        // The cell's break-through badge shows its level in a text of its own.
        const std::string badge = unit + "/_imgBreak";
        eng::WidgetRow unitRow{unit, K::Registered, "UILogsItemUnit"};
        // The cell is a template too: UILogsItem copies it for each lost unit and activates the
        // copy, so the original stays hidden.
        unitRow.inactive = true;
        unitRow.values = {{bind_detail::LastName(badge), eng::LayoutValue::String(badge)}};
        // The claim button, the taken mark and the reward icons sit in the reward container, so a mail without
        // rewards shows none of them; the icons stand side by side.
        const std::string mail = kMailItem;
        const std::string award = mail + "/goAwardContainer";
        const std::string get = award + "/btnGet";
        const std::string got = award + "/goGot";
        const std::string icons = award + "/rewardContent";
        const std::string icon = icons + "/rewardItem";
        eng::WidgetRow mailRow = HintFor(mail);
        // ShowMail copies this row and calls SetActive(true) on the copy; a visible template would
        // stand in the list as a mail without content.
        mailRow.inactive = true;
        for (const std::string& path : {award, get, got, icons, icon}) {
            mailRow.values.emplace_back(bind_detail::LastName(path), eng::LayoutValue::String(path));
        }
        eng::WidgetRow iconRow{icon, K::Registered, "UIPropItem"};
        iconRow.inactive = true;
        // The rows built above are moved in and must not be read afterwards, while the path
        // strings are still used by the plain rows between them.
        LayoutHintTable t{
            std::move(tabs),
            std::move(logList),
            eng::WidgetRow{logs + "/ScrollView", K::Registered, "ScrollRect"},
            std::move(logRow),
            eng::WidgetRow{score, K::Txt, {}},
            eng::WidgetRow{logItem + "/_goScrollView", K::Go, {}},
            eng::WidgetRow{units, K::Go, {}, {"HorizontalLayoutGroup"}},
            std::move(unitRow),
            eng::WidgetRow{badge, K::Registered, "UICommonBreakLv"},
            eng::WidgetRow{badge + "/txtBreakLv", K::Txt, {}},
            std::move(mailRow),
            eng::WidgetRow{award, K::Go, {}},
            eng::WidgetRow{get, K::Btn, {}},
            eng::WidgetRow{got, K::Go, {}},
            eng::WidgetRow{icons, K::Go, {}, {"HorizontalLayoutGroup"}},
            std::move(iconRow),
        };
        // The menu's widgets come from UIPopMenu itself, placed under its name in this dialog, so
        // a change to the menu needs no second list here.
        Append(t, PartHints(UIPopMenu::Widgets(kPopMenu), kPopMenu));
        return t;
    }();
    return hints;
}

void UIHallMail::RegisterClass() {
    RegisterBoundWithHints<UIHallMail, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Handlers are registered before the first RefreshContent. The attack tab is set directly and not
// through OnTabChange, because that method returns early when the index equals _idx, which already
// is kAttackTab on a new dialog.
void UIHallMail::OnUIEnable() {
    RegEventHandler<CEvent::MailUpdate>(
        [this](const EventSender&, const CEvent::MailUpdate& e) { OnMailChange(e.bList, e.mailId, e.isGetReward); });
    RegEventHandler<CEvent::LogShowPopMenu>(
        [this](const EventSender&, const CEvent::LogShowPopMenu& e) { OnShowPopMenu(e.index, e.position); });
    RegEventHandler<CEvent::BattleEvt::GoFightEvent>(
        [this](const EventSender&, const CEvent::BattleEvt::GoFightEvent&) { Dispose(); });
    if (TabButtonGroup* tabs = goTabBtns.get()) {
        const eng::Delegate<void(int32_t)> click(this, &UIHallMail::OnTabChange);
        // Removing first keeps a single listener when the dialog is enabled again: OnUIDisable
        // leaves this one in place, and a second copy would call OnTabChange twice per click.
        tabs->TabClickEvent.RemoveListener(click);
        tabs->TabClickEvent.AddListener(click);
    }
    _idx = kAttackTab;
    if (TabButtonGroup* tabs = goTabBtns.get()) {
        tabs->SetCurIndex(_idx);
        tabs->RefreshTab();
    }
    RefreshContent();
}

void UIHallMail::OnUIDisable() {
    // Pairs with the registrations in OnUIEnable, which are made anew at each showing.
    CEventManager::UnregEventHandler(this);
    // A claim's icons still waiting for their launch go with the dialog.
    UIMainPropMoveAnimation::Stop();
}

void UIHallMail::OnTabChange(int32_t index) {
    if (index == _idx || index < kDefenceTab || index > kMailTab) {
        return;
    }
    // _idx is stored before the tab group is touched, so a click event raised with the same index
    // while the group updates would end at the guard above.
    _idx = index;
    if (TabButtonGroup* tabs = goTabBtns.get()) {
        tabs->SetCurIndex(_idx);
        tabs->RefreshTab();
    }
    RefreshContent();
}

// Both lists are refreshed whatever the tab, because each method also hides its own list when
// another tab is open. Skipping one would leave two lists on top of each other.
void UIHallMail::RefreshContent() {
    RefershRed();
    RefreshLogs();
    RefreshMail();
}

void UIHallMail::RefershRed() {
    if (UIHallMainRedItem* red = redDefend.get()) {
        red->SetRedCnt(RedDotMgr::Instance()->GetCountFromType(kDefenseLogDot, ""));
    }
    if (UIHallMainRedItem* red = redAttack.get()) {
        red->SetRedCnt(0);
    }
    if (UIHallMainRedItem* red = redMail.get()) {
        red->SetRedCnt(MailMgr::Instance()->GetMailRedCnt());
    }
}

void UIHallMail::RefreshLogs() {
    const bool reports = _idx == kDefenceTab || _idx == kAttackTab;
    SetShown(_svfScrollView, reports);
    if (!reports) {
        return;
    }
    // The reply can come after the dialog is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    eng::Ref<UIHallMail> self(this);
    BattleMgr::Instance()->RequseGetBattleLogHandler(kBaseLogGroup, _idx, [self](const std::shared_ptr<CSTcpMsg>& m) {
        if (self) {
            self->OnBattleLogCallback(m);
        }
    });
}

// Every check comes before the clear, so a missing, failed or wrongly typed reply leaves the
// reports on screen as they were. With clear set the reply replaces the list, otherwise it is
// added to the end. The order of the result does not matter, since UpdateLogView sorts it.
bool UIHallMail::TakeLogs(const std::shared_ptr<CSTcpMsg>& msg, bool clear) {
    if (!msg || !msg->Rsp) {
        return false;
    }
    // Only a reply with an error code shows a tip; a missing reply or one without data ends
    // silently.
    if (msg->Rsp->code != 0) {
        UIPopupTips::ShowNetErrorCode(msg->Rsp->code);
        return false;
    }
    const auto rsp = msg->RspAs<MsgRspGetBattleLogHandler>();
    if (!rsp || !rsp->data) {
        return false;
    }
    if (clear) {
        _logData.clear();
    }
    for (const auto& log : rsp->data->battle_logs) {
        // Null entries are dropped here because the sort in UpdateLogView dereferences its
        // elements without a test.
        if (log) {
            _logData.push_back(log);
        }
    }
    return true;
}

// The event's reports are asked for only after the base reply has cleared and filled the list.
// Sending both requests together could let the clear wipe event reports that arrived first. A
// failed base reply therefore sends no second request.
void UIHallMail::OnBattleLogCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (!TakeLogs(msg, true)) {
        return;
    }
    UpdateLogView();
    CheckPVPActivity();
}

void UIHallMail::OnPVPBattleLogCallback(const std::shared_ptr<CSTcpMsg>& msg) {
    if (TakeLogs(msg, false)) {
        UpdateLogView();
    }
}

void UIHallMail::CheckPVPActivity() {
    ActivityMgr* activities = ActivityMgr::Instance();
    const JCActivityData* row = activities->GetConfigFromType(kPvpActivityType);
    // The event must have a row and be open, and be in neither its show time nor its pre-show
    // time. The null test has to stay first, as the others read row->id.
    if (!row || !activities->IsActivityOpen(row->id) || activities->IsShowTime(row->id) ||
        activities->IsPreShowTime(row->id)) {
        return;
    }
    eng::Ref<UIHallMail> self(this);
    // The same request as in RefreshLogs for the same side, with the event's type in place of
    // kBaseLogGroup; its callback appends.
    BattleMgr::Instance()->RequseGetBattleLogHandler(kPvpActivityType, _idx,
                                                     [self](const std::shared_ptr<CSTcpMsg>& m) {
                                                         if (self) {
                                                             self->OnPVPBattleLogCallback(m);
                                                         }
                                                     });
}

void UIHallMail::UpdateLogView() {
    // The red dot is marked as clicked before RefershRed runs, so the badge is drawn from the
    // count after the click. In the other order the old count would stay until the next refresh.
    if (_idx == kDefenceTab) {
        RedDotMgr::Instance()->ClickRedDot(kDefenseLogDot);
    }
    RefershRed();
    // Newest first. The stable sort keeps reports of the same second in their present order: with
    // 300 and 100 listed, an appended 200 gives 300, 200, 100, and an appended 300 lands behind
    // the first one. This order is also the one the menu's index refers to.
    std::stable_sort(_logData.begin(), _logData.end(),
                     [](const auto& a, const auto& b) { return a->created_at > b->created_at; });
    if (ScrollViewFiller* list = _svfScrollView.get()) {
        // The template is set before the items, and is null when the layout has no report row.
        list->SetTemplate(_logItem ? &_logItem->GameObject() : nullptr);
        list->SetItemsParams(_logData);
        list->RefreshItems(false);
    }
}

void UIHallMail::RefreshMail() {
    const bool mails = _idx == kMailTab;
    SetShown(sr, mails);
    // The page switcher starts hidden on every refresh and comes back below only when there is
    // more than one page.
    SetShown(goPages.get(), false);
    if (!mails) {
        return;
    }
    // Paging works on this stored list until the next refresh, so the page count and the indices
    // in ShowMail always belong to the same set of mails.
    _mailList = MailMgr::Instance()->GetMailList();
    const auto count = static_cast<int32_t>(_mailList.size());
    // Rounds up: 61 mails give (61 + 29) / 30 = 3 pages, 60 give 2, and an empty mailbox gives 29
    // / 30 = 0.
    _totalPageCnt = (count + kOnePageMailCnt - 1) / kOnePageMailCnt;
    _curPageIdx = 0;
    SetShown(goPages.get(), _totalPageCnt > 1);
    ShowMail(0);
}

// Fills rows from the front of _mailItems and hides those left over. A page out of range still
// runs to the end with no mails, which is how an empty mailbox (ShowMail(0) with 0 pages) clears
// the rows of an earlier list.
void UIHallMail::ShowMail(int32_t page) {
    _showMailList.clear();
    if (page >= 0 && page < _totalPageCnt) {
        const auto count = static_cast<int32_t>(_mailList.size());
        // The last index is inclusive and cut at the end of the list: page 2 of 65 mails runs from
        // 60 to min(89, 64) = 64, five rows.
        const int32_t last = std::min(kOnePageMailCnt * page + kOnePageMailCnt - 1, count - 1);
        for (int32_t i = kOnePageMailCnt * page; i <= last; ++i) {
            _showMailList.push_back(_mailList[static_cast<size_t>(i)]);
        }
        _curPageIdx = page;
        SetText(txtPages.get(), std::to_string(page + 1) + "/" + std::to_string(_totalPageCnt));
    }
    eng::ScrollRect* list = sr.get();
    eng::Transform* content = list && list->content() ? list->content() : nullptr;
    size_t used = 0;
    for (const auto& mail : _showMailList) {
        // A row is null when the page needs more rows than were made so far, or when its object
        // has been destroyed. Either way a new copy is made for that slot.
        UIMailItem* row = used < _mailItems.size() ? _mailItems[used].get() : nullptr;
        if (!row) {
            UIMailItem* temp = mailItem.get();
            if (!temp || !content) {
                // Leaving the loop keeps `used` at the number of rows really filled, so the loop
                // at the end still hides the rest correctly.
                break;
            }
            eng::SceneObject* copy = eng::Instantiate(temp->GameObject(), content);
            row = copy ? copy->GetComponent<UIMailItem>() : nullptr;
            if (!row) {
                break;
            }
            // A dead slot is replaced in place and only a missing one appended, so _mailItems
            // never grows beyond the largest page shown.
            if (used < _mailItems.size()) {
                _mailItems[used] = eng::Ref<UIMailItem>(row);
            } else {
                _mailItems.emplace_back(row);
            }
        }
        // Needed for new copies, which are made from a hidden template, and for old rows that a
        // shorter page had hidden.
        row->GameObject().SetActive(true);
        row->SetShowData(mail);
        ++used;
    }
    for (size_t i = used; i < _mailItems.size(); ++i) {
        SetShown(_mailItems[i], false);
    }
}

void UIHallMail::MovePage(int32_t step) {
    // Besides sparing the work, this guards std::clamp, whose upper bound would be -1 and below
    // the lower bound 0 for an empty mailbox.
    if (_totalPageCnt < 1) {
        return;
    }
    const int32_t target = std::clamp(_curPageIdx + step, 0, _totalPageCnt - 1);
    // At either end the clamp gives back the current page, and the list then keeps its scroll
    // position.
    if (target == _curPageIdx) {
        return;
    }
    ShowMail(target);
    eng::ScrollRect* list = sr.get();
    if (eng::Transform* content = list ? list->content() : nullptr) {
        // Only y is reset, so the new page does not begin at the scroll offset of the one before.
        eng::Vector3 at = content->LocalPosition();
        at.y = 0;
        content->SetLocalPosition(at);
    }
}

void UIHallMail::OnClickDec() { MovePage(-1); }

void UIHallMail::OnClickAdd() { MovePage(1); }

void UIHallMail::OnClickClose() { Dispose(); }

void UIHallMail::OnMailChange(bool bList, int64_t mailId, bool isGetReward) {
    RefershRed();
    // The claim is told to the row first, while the rows still hold the mails they showed.
    // RefreshMail below may hand the same rows to other mails, and the id would then match the
    // wrong row or none.
    if (isGetReward) {
        for (const auto& row : _mailItems) {
            if (row && row->Mail() && row->Mail()->id == mailId) {
                row->OnMailGet();
                break;
            }
        }
    }
    // A changed list is rebuilt from its first page, since the page count may differ; otherwise
    // only the row of the changed mail is filled again.
    if (bList) {
        RefreshMail();
        return;
    }
    for (const auto& row : _mailItems) {
        if (row && row->Mail() && row->Mail()->id == mailId) {
            row->SetShowData(row->Mail());
        }
    }
}

// ---- the report menu

bool UIHallMail::OpponentIsDefender(const CJsonBattleLog& log) {
    // When the player attacked, the opponent is the defender. The menu's handlers use this one
    // answer to pick ids, alliance and name from the same side.
    return log.IsAttack(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId());
}

// The index is checked on every use because a reply may have replaced _logData with a shorter list
// while the menu was open.
std::shared_ptr<CJsonBattleLog> UIHallMail::MenuLog() const {
    if (_logIndex < 0 || static_cast<size_t>(_logIndex) >= _logData.size()) {
        return nullptr;
    }
    return _logData[static_cast<size_t>(_logIndex)];
}

void UIHallMail::OnShowPopMenu(int32_t index, const eng::Vector3& position) {
    _logIndex = index;
    const std::shared_ptr<CJsonBattleLog> log = MenuLog();
    UIPopMenu* menu = _popMenu.get();
    if (!log || !menu) {
        return;
    }
    // Builds one menu line from a text key and a member function. Its callback can outlive the
    // dialog, so it too goes through a tested Ref.
    const auto entry = [this](const char* key, void (UIHallMail::*click)()) {
        auto data = std::make_shared<UIPopMenuCustomData>();
        data->btnText = key;
        eng::Ref<UIHallMail> self(this);
        data->callback = [self, click](const std::any&) {
            if (self) {
                (self.get()->*click)();
            }
        };
        return data;
    };
    std::vector<std::shared_ptr<UIPopMenuCustomData>> entries{entry("btn_view", &UIHallMail::OnClickInvite),
                                                              entry("btn_moreinfo", &UIHallMail::OnClickMore)};
    // An alliance id of 0 means the opponent has none, and the third line is left out.
    const int64_t unionId = OpponentIsDefender(*log) ? log->defender_union_id : log->attacker_union_id;
    if (unionId != 0) {
        entries.push_back(entry("btn_viewunion", &UIHallMail::OnClickUnion));
    }
    menu->SetShow(position + eng::Vector3{400, -40, 0}, entries);
}

// The menu is hidden whether or not a report was found. The reply's callback captures nothing of
// the dialog, so the visit still starts if the dialog has been closed in the meantime.
void UIHallMail::OnClickInvite() {
    if (const std::shared_ptr<CJsonBattleLog> log = MenuLog()) {
        const int64_t opponent = OpponentIsDefender(*log) ? log->defender_id : log->attacker_id;
        PlayerManager::Instance()->ReqPlayerData(
            EPlayerDataType::PLAYER_DATA_VISIT, opponent,
            [](const std::shared_ptr<CJsonPlayer>& player) {
                if (player) {
                    CEventManager::FireEvent(EventSender(), CEvent::VisitPlayerEvent(player, EBattleGroupType::None));
                }
            },
            true);
    }
    if (UIPopMenu* menu = _popMenu.get()) {
        menu->Hide();
    }
}

void UIHallMail::OnClickMore() {
    const std::shared_ptr<CJsonBattleLog> log = MenuLog();
    CUIManager* dialogs = CUIManager::Current();
    if (log && dialogs) {
        const int64_t opponent = OpponentIsDefender(*log) ? log->defender_id : log->attacker_id;
        // The id travels as an int64_t inside std::any, and std::any_cast succeeds only for that
        // exact type, so changing the type here means changing the reader too.
        dialogs->OpenUI("UIRank", std::make_shared<UIContex>(std::any(opponent)), true);
    }
    if (UIPopMenu* menu = _popMenu.get()) {
        menu->Hide();
    }
}

void UIHallMail::OnClickUnion() {
    if (const std::shared_ptr<CJsonBattleLog> log = MenuLog()) {
        const bool defender = OpponentIsDefender(*log);
        AllianceMgr::Instance()->OpenAllianceInfo(defender ? log->defender_union_id : log->attacker_union_id,
                                                  defender ? log->defender_union_name : log->attacker_union_name, {});
    }
    if (UIPopMenu* menu = _popMenu.get()) {
        menu->Hide();
    }
}

}  // namespace wendle
