// The timed commander dialog: its widgets, the event search, the tab switch, the resource bar and the countdown.
#include "player/ui/commander/UITimedCommanderStoreDialog.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>

#include "activities/ActivityMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "player/ui/commander/TimedCommandBreakNodeInfo.h"
#include "player/ui/commander/TimedCommandExchangeNodeInfo.h"
#include "player/ui/commander/TimedCommandStoreNodeInfo.h"
#include "player/ui/commander/UITimeCommanderTipDialog.h"
#include "player/ui/commander/UITimedCommanderExchangItem.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIResItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Runs a time-limited shop whose tabs share three panels, of which at most one is visible. Awake
// labels the tab buttons and gives each an action that ends in UpdateBtnList; OnUIEnable then
// finds the running activity, starts the countdown and asks the server for the shop list. The
// reply clicks the first tab, and only then does a panel appear. UpdateBtnList records the tab in
// _btnType, sets the two counters and fills the matching panel; later data changes refresh just
// the counters from that recorded tab. The copied activity row in _config feeds both the store
// group and the countdown, so it must be found before either is used.
constexpr const char* kBar = "goTab";                    ///< the tab bar
constexpr const char* kStoreHost = "goStoreNode";        ///< the store page
constexpr const char* kExchangeHost = "goExchangeNode";  ///< the exchange panel
constexpr const char* kBreakHost = "goBreakNode";        ///< the dismantle panel

using widget_show::SetShown;
using widget_show::SetText;

/// The label of the tab at each child index; later children get an empty label.
constexpr const char* kTabLabels[] = {"shop_name_text_2301", "shop_name_text_2302", "shop_name_text_2303",
                                      "shop_name_text_2304", "shop_name_text_2305", "shop_name_text_2306",
                                      "shop_name_text_2307"};

/// The type each of the layout's tab children carries, in child order.
constexpr const char* kTabTypes[] = {"BtnTabStore1",   "BtnTabStore2",     "BtnTabStore3", "BtnTabStore4",
                                     "BtnTabExchange", "BtnTabConversion", "BtnTabBreak"};

// Serves both as the dialog's title and as the heading of the notice opened by OnDesClick.
constexpr const char* kTitleKey = "herocard_switch_14";
constexpr const char* kNoticeKey = "herocard_switch_13";

// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would turn it
// negative.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Looks the component up on each call. A missing host and a host without the component both give
// null, so callers need one check only.
template <class C>
C* On(const eng::Ref<eng::SceneObject>& host) {
    eng::SceneObject* o = host.get();
    return o ? o->GetComponent<C>() : nullptr;
}

}  // namespace

UITimedCommanderStoreDialog::UITimedCommanderStoreDialog() = default;
UITimedCommanderStoreDialog::~UITimedCommanderStoreDialog() = default;

// The dialog's widgets, each named once: the title and countdown, the tab bar with its seven typed tabs (label,
// selected look and red dot below each), the two counters, the three panel hosts with their own widgets, and the
// close and notice buttons.
const BindTable<UITimedCommanderStoreDialog>& UITimedCommanderStoreDialog::Bindings() {
    static const BindTable<UITimedCommanderStoreDialog> table = [] {
        using K = eng::WidgetKind;
        using D = UITimedCommanderStoreDialog;
        // The three hosts are bound as plain scene objects, because they are shown and hidden as
        // such; their panel components are fetched later through On.
        return BindTable<D>{
            Bind::Text("txtTitle", &D::_txtTitle),
            Bind::Text("txtTime", &D::_txtTime),
            Bind::Object(kBar, &D::_goTab),
            Bind::Part("goGoldRes", &D::_goGoldRes),
            Bind::Part("goMoneyRes", &D::_goMoneyRes),
            Bind::Widget(eng::WidgetRow{kStoreHost, K::Registered, "TimedCommandStoreNodeInfo"}, &D::_goStoreNode),
            Bind::Widget(eng::WidgetRow{kExchangeHost, K::Registered, "UILink"}, &D::_goExchangeNode),
            Bind::Widget(eng::WidgetRow{kBreakHost, K::Registered, "UILink"}, &D::_goBreakNode),
            Bind::OnClick<D>("btnClose", &D::OnCloseClick),
            Bind::OnClick<D>("btnDes", &D::OnDesClick),
        };
    }();
    return table;
}

// How the widgets are laid out: the tab bar's buttons, each naming the page it opens, with its selection mark, label
// and red dot; the store page's, the exchange panel's and the dismantle panel's own widgets below each.
const LayoutHintTable& UITimedCommanderStoreDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        LayoutHintTable t{HintFor(kBar)};
        // Tab names count from 1 while the arrays count from 0: i = 4 gives the name ending in 5
        // and the type BtnTabExchange. kTabCount must not exceed the seven entries of kTabTypes.
        for (int32_t i = 0; i < kTabCount; ++i) {
            const std::string tab = std::string(kBar) + "/" + kTabName + std::to_string(i + 1);
            eng::WidgetRow row{tab, K::Registered, "TimedCommanderBtn"};
            // The type is written as the enumerator's name, not its number, so the strings in
            // kTabTypes have to match TimedCommanderBtnType.
            row.values = {{"timedCommanderBtnType", eng::LayoutValue::String(kTabTypes[i])}};
            t.push_back(std::move(row));
            t.push_back(eng::WidgetRow{tab + "/" + TimedCommanderBtn::kImgSelect, K::Img, {}});
            t.push_back(eng::WidgetRow{tab + "/" + TimedCommanderBtn::kLabel, K::Txt, {}});
            t.push_back(eng::WidgetRow{tab + "/" + TimedCommanderBtn::kRedDot, K::Registered, "RedDotCom"});
        }
        t.push_back(HintFor(kStoreHost));
        Append(t, TimedCommandStoreNodeInfo::Widgets(kStoreHost));
        Append(t, PartHints(TimedCommandExchangeNodeInfo::RowsAt(kExchangeHost), kExchangeHost));
        Append(t, PartHints(TimedCommandBreakNodeInfo::RowsAt(kBreakHost), kBreakHost));
        return t;
    }();
    return hints;
}

void UITimedCommanderStoreDialog::RegisterClass() {
    RegisterBoundWithHints<UITimedCommanderStoreDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
    // The conversion's picker and confirmation, which only this dialog's panel opens.
    UITimedCommanderExchangItem::RegisterClass();
    UITimeCommanderTipDialog::RegisterClass();
}

void UITimedCommanderStoreDialog::Awake() {
    CGameUI::Awake();
    // The panel hosts are shown by the tab choice only; until the store's reply nothing is shown.
    HideAllNode();
    if (eng::SceneObject* bar = _goTab.get()) {
        eng::Transform& t = bar->transform();
        // The order of the children matters twice: it selects the label, and the first button
        // found becomes the tab opened on a server reply.
        for (size_t i = 0; i < t.ChildCount(); ++i) {
            eng::Transform* child = t.GetChild(i);
            auto* btn = child ? child->GameObject().GetComponent<TimedCommanderBtn>() : nullptr;
            if (!btn) {
                continue;
            }
            // The index is the child's position, not the count of buttons so far. If the third
            // child had no button, the fourth would still get shop_name_text_2304. The type comes
            // from the layout instead, so moving a tab there changes its label but not what it
            // opens.
            const std::string label = i < std::size(kTabLabels) ? Localization::GetText(kTabLabels[i]) : std::string();
            // The button calls this first and shows its selected look afterwards, which lets
            // UpdateBtnList clear the look of every tab, the clicked one included.
            btn->SetInfo(label, [this](TimedCommanderBtnType type) { UpdateBtnList(type); });
            _btnList.emplace_back(btn);
        }
    }
    SetText(_txtTitle, Localization::GetText(kTitleKey));
}

void UITimedCommanderStoreDialog::OnUIEnable() {
    RegEventHandler<CMessageEvent::MsgEventCreateShopList>(
        [this](const EventSender&, const CMessageEvent::MsgEventCreateShopList&) {
            // Every reply goes back to the first tab, whatever group it carries.
            if (!_btnList.empty() && _btnList.front()) {
                // Goes through the button and not straight to UpdateBtnList, so that the tab also
                // gets its selected look.
                _btnList.front()->OnClickBtn();
            }
        });
    RegEventHandler<CEvent::UserDataUpdate>([this](const EventSender&, const CEvent::UserDataUpdate&) { UpDateRes(); });
    RegEventHandler<CEvent::PropDataChange>([this](const EventSender&, const CEvent::PropDataChange&) { UpDateRes(); });
    // Searched anew each time the dialog is enabled, so an activity that has changed since the
    // last opening is picked up.
    _config = FindEvent();
    if (!_config) {
        DebugLogger::LogError("限时售卖活动数据为空：" + std::to_string(kActivityId));
        // Returns before the timer and the request, both of which depend on the activity row.
        Dispose();
        return;
    }
    // Clears a timer left from an earlier enable, so two countdowns cannot run side by side.
    CancelInvoke(&UITimedCommanderStoreDialog::OnTimer);
    InvokeRepeating(&UITimedCommanderStoreDialog::OnTimer, 0, 1);
    // Sent last: the reply handler is registered and _config is set, and StoreGroup reads the
    // group from it.
    StoreMgr::Instance()->ReqServerConfig(StoreGroup());
}

// Stops both sources of callbacks, the timer and the events, so a disabled dialog is no longer
// updated.
void UITimedCommanderStoreDialog::OnUIDisable() {
    CancelInvoke(&UITimedCommanderStoreDialog::OnTimer);
    CEventManager::UnregEventHandler(this);
}

std::shared_ptr<JCActivityData> UITimedCommanderStoreDialog::FindEvent() {
    // kActivityId is the type passed to the manager, and kStoreGroup is compared with the row's
    // ActivityType(). The first match wins.
    for (const JCActivityData* row : ActivityMgr::Instance()->GetConfigsFromType(kActivityId)) {
        if (row && row->ActivityType() == kStoreGroup) {
            // A copy, so the dialog does not depend on how long the manager keeps its rows.
            return std::make_shared<JCActivityData>(*row);
        }
    }
    return nullptr;
}

int32_t UITimedCommanderStoreDialog::StoreGroup() const {
    // The group is the second entry of the row's function list: {7, 12} gives 12, while {7} or no
    // row at all gives 0. It is a different value from the constant kStoreGroup.
    return _config && _config->function.size() > 1 ? _config->function[1] : 0;
}

void UITimedCommanderStoreDialog::OnCloseClick() { Close(); }

void UITimedCommanderStoreDialog::OnDesClick() {
    if (CUIManager* ui = CUIManager::Current()) {
        ui->OpenUI<UINoticeTopDialog>(std::make_shared<UIContex>(
            std::any(NoticeDialogTopData(Localization::GetText(kTitleKey), Localization::GetText(kNoticeKey)))));
    }
}

void UITimedCommanderStoreDialog::UpdateBtnList(TimedCommanderBtnType type) {
    // Clears every tab without asking which was selected before; the clicked button restores its
    // own look once this method returns.
    for (const auto& btn : _btnList) {
        if (btn) {
            btn->HideImgSelect();
        }
    }
    HideAllNode();
    // Set before the panel is filled, so a data event raised meanwhile refreshes the counters for
    // the new tab and not the old one.
    _btnType = type;
    // Store pages are addressed by the enum's number: BtnTabStore3 asks for page 3 and
    // BtnTabExchange for page 5. Renumbering the enum would therefore change what the store panel
    // is asked to show.
    const auto value = static_cast<int32_t>(type);
    switch (type) {
        case TimedCommanderBtnType::BtnTabStore1:
        case TimedCommanderBtnType::BtnTabStore2:
        case TimedCommanderBtnType::BtnTabStore3:
        case TimedCommanderBtnType::BtnTabStore4:
            SetResItemInfo(1);
            SetStoreNodeInfo(value);
            break;
        case TimedCommanderBtnType::BtnTabExchange:
            // The exchange tab uses the store panel like the four before it; only its counters
            // differ. The panel bound as goExchangeNode belongs to the conversion tab.
            SetResItemInfo(2);
            SetStoreNodeInfo(value);
            break;
        case TimedCommanderBtnType::BtnTabConversion:
            SetResItemInfo(3);
            SetExchangeNodeInfo();
            break;
        case TimedCommanderBtnType::BtnTabBreak:
            SetResItemInfo(3);
            SetBreakNodeInfo();
            break;
        // A button left at None ends here with all panels hidden and the counters as they were.
        default:
            break;
    }
}

// The argument is a counter layout, not a tab: 1 is ticket and credit, 2 the two exchange items, 3
// no counters. The tabs map to it as 1 to 4 giving 1, 5 giving 2, and 6 and 7 giving 3.
void UITimedCommanderStoreDialog::SetResItemInfo(int32_t type) {
    SetShown(_goGoldRes, type != 3);
    SetShown(_goMoneyRes, type != 3);
    UIResItem* gold = _goGoldRes.get();
    UIResItem* money = _goMoneyRes.get();
    // Layout 3 has no branch, since both counters were hidden above and keep their last
    // configuration until another tab sets it.
    if (type == 1) {
        if (gold) {
            gold->SetConfig(static_cast<int32_t>(EType::TYPE_TICKET), 0, false);
        }
        if (money) {
            money->SetConfig(static_cast<int32_t>(EType::TYPE_CHANGE_CREDIT), 0, true);
        }
    } else if (type == 2) {
        if (gold) {
            gold->SetConfig(static_cast<int32_t>(EType::TYPE_ITEM), kExchangeItem1, false);
        }
        if (money) {
            money->SetConfig(static_cast<int32_t>(EType::TYPE_ITEM), kExchangeItem2, false);
        }
    }
}

// Touches only the counters, so a change in currency or items does not rebuild the panel the
// player is looking at. The grouping of tabs must stay the same as in UpdateBtnList, or a data
// event would swap the counters of an open tab.
void UITimedCommanderStoreDialog::UpDateRes() {
    switch (_btnType) {
        case TimedCommanderBtnType::BtnTabStore1:
        case TimedCommanderBtnType::BtnTabStore2:
        case TimedCommanderBtnType::BtnTabStore3:
        case TimedCommanderBtnType::BtnTabStore4:
            SetResItemInfo(1);
            break;
        case TimedCommanderBtnType::BtnTabExchange:
            SetResItemInfo(2);
            break;
        case TimedCommanderBtnType::BtnTabConversion:
        case TimedCommanderBtnType::BtnTabBreak:
            SetResItemInfo(3);
            break;
        default:
            break;
    }
}

void UITimedCommanderStoreDialog::HideAllNode() {
    SetShown(_goStoreNode.get(), false);
    SetShown(_goExchangeNode.get(), false);
    SetShown(_goBreakNode.get(), false);
}

void UITimedCommanderStoreDialog::SetStoreNodeInfo(int32_t type) {
    // UpdateBtnList has already hidden the hosts, but each of these three methods repeats it, so
    // each keeps to one visible host when called by itself.
    HideAllNode();
    SetShown(_goStoreNode.get(), true);
    if (TimedCommandStoreNodeInfo* node = StoreNode()) {
        // The page number selects the tab's goods and the group comes from the activity; with no
        // activity row the group is 0.
        node->SetInfo(type, StoreGroup());
    }
}

void UITimedCommanderStoreDialog::SetExchangeNodeInfo() {
    HideAllNode();
    SetShown(_goExchangeNode.get(), true);
    if (TimedCommandExchangeNodeInfo* node = ExchangeNode()) {
        node->SetInfo();
    }
}

void UITimedCommanderStoreDialog::SetBreakNodeInfo() {
    HideAllNode();
    SetShown(_goBreakNode.get(), true);
    if (TimedCommandBreakNodeInfo* node = BreakNode()) {
        node->SetInfo(1);
    }
}

// Null when the layout lacks the host or its component; the host is then still shown or skipped,
// but not filled.
TimedCommandStoreNodeInfo* UITimedCommanderStoreDialog::StoreNode() const {
    return On<TimedCommandStoreNodeInfo>(_goStoreNode);
}

TimedCommandExchangeNodeInfo* UITimedCommanderStoreDialog::ExchangeNode() const {
    return On<TimedCommandExchangeNodeInfo>(_goExchangeNode);
}

TimedCommandBreakNodeInfo* UITimedCommanderStoreDialog::BreakNode() const {
    return On<TimedCommandBreakNodeInfo>(_goBreakNode);
}

void UITimedCommanderStoreDialog::OnTimer() {
    // OnUIEnable may have left _config null after a failed search, and the sum below reads it.
    if (!_config) {
        return;
    }
    // The duration is in minutes, the start and the server time in seconds. With a start of 1000,
    // a duration of 2 and a server time of 1090, 1000 + 120 - 1090 leaves 30. The cast comes
    // before the multiplication because 40000000 minutes make 2400000000 seconds, more than 32
    // bits hold.
    const int64_t remaining =
        _config->startTime + static_cast<int64_t>(_config->durationTime) * 60 - Utility::GetServerTime();
    SetText(_txtTime, Localization::GetText("cd_time") + " " + Utility::ToDHM(Clamp32(remaining)));
    // Zero already counts as over: in the same example the dialog closes at server time 1120, not
    // one tick later. An activity that had ended before opening closes on the first tick.
    if (remaining < 1) {
        CloseAbsolute();
    }
}

}  // namespace wendle
