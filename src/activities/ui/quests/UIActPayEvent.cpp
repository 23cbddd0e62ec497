// The pay event page: its widgets, its config from the function row, its list and its countdown.
#include "activities/ui/quests/UIActPayEvent.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/PayEventMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/common/TaskStateOrder.h"
#include "activities/ui/quests/UIPayEventItem2.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "player/TaskItemData.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;

// Shows one activity's purchase tasks in a scrolling list with a banner and a countdown.
// InitConfig turns the context's tab index into a function row, and that row into an activity
// config; InitUI needs both and so runs after it. InitUI fills groups_ from the pay event manager,
// sorts it and hands it to the scroll filler. While the page is enabled, task updates and
// successful payments run InitUI again, and a timer drives OnTimer, which reads only the config's
// end time.
constexpr float kItemHeight = 140;
constexpr const char* kList = "svfScrollView";    ///< the list's filler
constexpr const char* kItem = "UIPayEventItem2";  ///< the item template

}  // namespace

// The page's widgets, each named once: the list first, so its items stand on the screen.
const BindTable<UIActPayEvent>& UIActPayEvent::Bindings() {
    // The table is built on the first call and shared by every later one; it holds member
    // pointers, not widgets, so it suits any instance of the page.
    static const BindTable<UIActPayEvent> table = [] {
        using K = eng::WidgetKind;
        using U = UIActPayEvent;
        const std::string recharge = "goRecharge";
        const std::string timeEnd = "goTimeEnd";
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{kList, K::Registered, "ScrollViewFiller"}, &U::_svfScrollView),
            Bind::Part(kItem, &U::_payEventItem),
            Bind::Image("imgBanner", &U::_imgBanner),
            Bind::Object(recharge, &U::_goRecharge),
            Bind::Text(recharge + "/txtTotalNumber", &U::_txtTotalNumber),
            Bind::Text(recharge + "/txtTodayNumber", &U::_txtTodayNumber),
            Bind::Text("txtTime1", &U::_txtTime1),
            Bind::Text("txtTitle1", &U::_txtTitle1),
            Bind::Object(timeEnd, &U::_goTimeEnd),
            Bind::Text(timeEnd + "/txtTime2", &U::_txtTime2),
            Bind::Text(timeEnd + "/txtTitle2", &U::_txtTitle2),
        };
    }();
    return table;
}

// How the list is laid out: its filler on its scroll view, and the item template (saved hidden) with its widgets in
// the order of its fields.
const LayoutHintTable& UIActPayEvent::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // The scroll view is named by its path under the filler, here "svfScrollView/ScrollView",
        // and the same path must appear in the ScrollRect row below, or the filler's value would
        // point at no widget.
        const std::string list = kList;
        eng::WidgetRow filler = HintFor(list);
        filler.values = {{"ScrollView", V::String(list + "/ScrollView")}, {"CellSize", V::Number(kItemHeight)}};
        // A row's reward icons stand side by side, each pressed for its details.
        const std::string at = std::string(kItem) + "/";
        eng::WidgetRow item = HiddenHint(kItem);
        item.values = {{"_goReward", V::String(at + "_goReward")}};
        eng::WidgetRow reward{at + "_propItem", K::Registered, "UIPropItem"};
        // The reward template is only copied, each copy laid out in the reward area.
        reward.inactive = true;
        return LayoutHintTable{
            std::move(filler),
            eng::WidgetRow{list + "/ScrollView", K::Registered, "ScrollRect"},
            std::move(item),
            eng::WidgetRow{at + "_btnClaim", K::Btn, {}},
            eng::WidgetRow{at + "_txtName", K::Txt, {}},
            eng::WidgetRow{at + "_txtProgress", K::Txt, {}},
            eng::WidgetRow{at + "_txtClaim", K::Txt, {}},
            eng::WidgetRow{at + "_imgDone", K::Img, {}},
            eng::WidgetRow{at + "_goReward", K::Go, {}, {"HorizontalLayoutGroup"}},
            std::move(reward),
        };
    }();
    return hints;
}

void UIActPayEvent::RegisterClass() {
    RegisterBoundWithHints<UIActPayEvent, UIAttach>(kResKey, true, Bindings(), LayoutHints());
}

// The template is hidden first and then given to the filler as the object to copy. The filler
// starts with null parameters; the real ones arrive with InitUI.
void UIActPayEvent::Awake() {
    UIAttach::Awake();
    SetShown(_payEventItem, false);
    if (_svfScrollView) {
        _svfScrollView->SetTemplate(_payEventItem ? &_payEventItem->GameObject() : nullptr);
        _svfScrollView->SetItemsParams(nullptr);
    }
}

// Both handlers capture this page, so they must not outlast its enabled time; OnDisable removes
// them. They call only InitUI, which reuses the config found by the last InitConfig.
void UIActPayEvent::OnEnable() {
    RegEventHandler<CEvent::TaskUpdate>([this](const EventSender&, const CEvent::TaskUpdate&) { InitUI(); });
    RegEventHandler<CEvent::PayEventSuccess>([this](const EventSender&, const CEvent::PayEventSuccess&) { InitUI(); });
    InitConfig();
    InitUI();
    EventTimer::Start(*this, &UIActPayEvent::OnTimer);
}

// Repeats the two build steps of OnEnable in the same order, but not its handlers or timer, which
// are already set and would otherwise be registered twice.
void UIActPayEvent::Start() {
    InitConfig();
    InitUI();
}

// Undoes what OnEnable set up, handlers and timer alike, so that a hidden page is neither rebuilt
// nor ticked and the next showing starts with one of each.
void UIActPayEvent::OnDisable() {
    CEventManager::UnregEventHandler(this);
    EventTimer::Stop(*this, &UIActPayEvent::OnTimer);
}

void UIActPayEvent::InitConfig() {
    // Without a context the function row found earlier, if there was one, stays in use.
    if (uicontext) {
        _functionCfg = FunctionMgr::Instance()->GetFunctionCfg(uicontext->tabIndex);
    }
    if (_functionCfg) {
        const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(_functionCfg->ActivityID());
        // The page keeps its own copy of the config, so OnTimer does not depend on the manager's
        // pointer staying valid. An activity without a config resets the field to null, which
        // stops both InitUI and OnTimer.
        _config = config ? std::make_shared<JCActivityData>(*config) : nullptr;
    }
    if (_config) {
        PayEventMgr::Instance()->ReqGetQuestConfig(_functionCfg->ActivityID());
    }
}

void UIActPayEvent::InitUI() {
    if (!_config || !_functionCfg) {
        DebugLogger::LogError("UIActPayEvent: no activity config for the page's function row");
        return;
    }
    SetShown(_goRecharge, false);
    SetShown(_goTimeEnd, true);
    // The banner is picked by function id: an id of 12 asks for "pay_event_banner_12" under
    // kBannerRoot.
    ImageRefHelperExt::SetSpriteDynamic(_imgBanner, text::Format("pay_event_banner_{0}", _functionCfg->funcID()),
                                        kBannerRoot, true, 1);
    // Cleared first, so that a null tier list leaves the page empty instead of showing the groups
    // of the previous build.
    groups_.clear();
    if (const PayEventMgr::TierList* tiers =
            PayEventMgr::Instance()->GetSelfPayEventTasks(_functionCfg->ActivityID())) {
        // This copies the list of pointers, so the sort below reorders only the page's list and
        // not the manager's. The task groups themselves stay shared.
        groups_ = *tiers;
    }
    TaskStateOrder::Sort(groups_);
    // Without a filler there is nothing to draw, yet groups_ is already filled and sorted for
    // callers of Groups().
    if (!_svfScrollView) {
        return;
    }
    _svfScrollView->SetItemsParams(ScrollItemList(groups_));
    _svfScrollView->RefreshItems(false);
    // An item given the same group again keeps what it drew: draw every shown one again.
    for (const ScrollFillView& view : _svfScrollView->ActiveItems) {
        // Views whose component is of another type give null here and are passed over.
        if (auto* item = view.As<UIPayEventItem2>()) {
            item->RefreshContent();
        }
    }
}

void UIActPayEvent::OnTimer() {
    if (!_config) {
        return;
    }
    // Time left is measured against the server's clock, not the device's: an end time of 1000 at
    // server time 400 leaves 600. At 0 or below nothing is written, so both labels keep their last
    // text.
    const int64_t left = _config->EndTime() - Utility::GetServerTime();
    if (left >= 1) {
        // The 64-bit difference is capped before the narrowing cast, as a larger value would not
        // survive it: 3000000000 becomes 2147483647, while 600 passes unchanged.
        const std::string text =
            Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max())));
        widget_show::SetText(_txtTime1, text);
        widget_show::SetText(_txtTime2, text);
    }
}

}  // namespace wendle
