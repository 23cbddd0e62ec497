// The collect-symbol dialog: its layout, its opening on the configurations' arrival and its refreshes.
#include "activities/ui/events/collect_symbol/UICollectSymbol.h"

#include <string>
#include <vector>

#include "activities/ActivityMgr.h"
#include "activities/CollectSymbolMgr.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolBase.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolCenter.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolCoinItem.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolCoinList.h"
#include "activities/ui/events/collect_symbol/UICollectSymbolDescribe.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Keeps the dialog transparent until the activity configurations arrive, then fills its pages and
// reveals it. OnUIEnable subscribes, sets the alpha to 0 and sends the request; OnActiveCenter
// answers by closing the dialog or by calling UpdateUI and raising the alpha. Later symbol changes
// go through the same UpdateUI but leave the alpha alone. Bindings and LayoutHints describe the
// widgets for RegisterClass, and share the widget names declared here so that both tables mean the
// same objects.
constexpr const char* kCoinList = "goCoinGotList";  ///< the coin lists
constexpr const char* kClose = "btnClose";

}  // namespace

// The dialog's widgets, each named once: the four pages and the close button.
const BindTable<UICollectSymbol>& UICollectSymbol::Bindings() {
    using U = UICollectSymbol;
    static const BindTable<U> table{
        Bind::Part("goBase", &U::_base),         Bind::Part("goCenter", &U::_center),
        Bind::Part("goDesc", &U::_describe),     Bind::Part(kCoinList, &U::_coinGotList),
        Bind::OnClick(kClose, &U::OnClickClose),
    };
    return table;
}

// How the coin lists are laid out: the ranking page's two tabs with their states and labels, its filler and its hidden
// row template with the place colours, which the coin list's fields point to.
const LayoutHintTable& UICollectSymbol::LayoutHints() {
    // Built once at the first call and returned by reference from then on.
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // Adds a fixed alpha of 1, so colour(1, 0.84, 0) becomes the list 1, 0.84, 0, 1.
        const auto colour = [](double r, double g, double b) {
            return V::List({V::Number(r), V::Number(g), V::Number(b), V::Number(1)});
        };
        const std::string rank = "goRank";
        const std::string today = rank + "/btnTodayGot";
        const std::string all = rank + "/btnAllGot";
        const std::string list = rank + "/svfRank";
        const std::string item = rank + "/UICollectSymbolCoinItem";
        eng::WidgetRow coins = HintFor(kCoinList);
        // These values are paths to rows added further down. Both sides use the same strings, so a
        // renamed widget cannot lose the field that points to it.
        coins.values = {{"_btnTodayGot", V::String(today)},
                        {"_btnAllGot", V::String(all)},
                        {"_scrollViewFiller", V::String(list)},
                        {"_listItemPrefab", V::String(item)}};
        LayoutHintTable t{std::move(coins), HintFor(kClose), eng::WidgetRow{rank, K::Go, {}}};
        // Each tab adds five rows: the button, its normal and selected images and its two labels,
        // for instance "goRank/btnTodayGot/imgNormal". The two tabs make ten.
        for (const std::string& tab : {today, all}) {
            Append(t, {
                          eng::WidgetRow{tab, K::Btn, {}},
                          eng::WidgetRow{tab + "/imgNormal", K::Img, {}},
                          eng::WidgetRow{tab + "/imgSelect", K::Img, {}},
                          eng::WidgetRow{tab + "/txtTab", K::Txt, {}},
                          eng::WidgetRow{tab + "/txtTabE", K::Txt, {}},
                      });
        }
        t.push_back(eng::WidgetRow{list, K::Registered, "ScrollViewFiller"});
        eng::WidgetRow row{item, K::Registered, "UICollectSymbolCoinItem", {}, 0, {}, true};
        row.values = {{"colorsTxt", V::List({colour(1, 1, 1), colour(1, 0.84, 0), colour(0.75, 0.75, 0.75),
                                             colour(0.8, 0.5, 0.2)})}};
        t.push_back(std::move(row));
        return t;
    }();
    return hints;
}

void UICollectSymbol::RegisterClass() {
    RegisterBoundWithHints<UICollectSymbol, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UICollectSymbol::Awake() {
    SingleInstanceUI<UICollectSymbol>::Awake();
    // Reuses a group that the layout already carries and adds one only when there is none, so
    // SetAlpha has something to act on either way.
    eng::CanvasGroup* group = GameObject().GetComponent<eng::CanvasGroup>();
    _canvasGroup = group ? group : GameObject().AddComponent<eng::CanvasGroup>();
}

void UICollectSymbol::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Subscribed before the request at the end, so that even a reply raised during the request
    // call reaches the handler.
    RegEventHandler<CEvent::ActiveCenter>(
        [this](const EventSender&, const CEvent::ActiveCenter&) { OnActiveCenter(); });
    RegEventHandler<CEvent::SymbolCntChangeFinish>(
        [this](const EventSender&, const CEvent::SymbolCntChangeFinish&) { OnSymbolCntChangeFinish(); });
    // Must come before the request: if the reply were handled at once, a later zero would hide the
    // dialog that OnActiveCenter had just revealed.
    SetAlpha(0);
    ActivityMgr::Instance()->ReqActivityConfig(false);
}

void UICollectSymbol::OnUIDisable() {
    CGameUI::OnUIDisable();
    // Counterpart of the registrations in OnUIEnable, whose handlers capture this. Without it they
    // could run on a disabled dialog, and each new showing would register again.
    CEventManager::UnregEventHandler(this);
}

void UICollectSymbol::OnActiveCenter() {
    ActivityMgr* activities = ActivityMgr::Instance();
    const JCActivityData* activity = activities->GetConfigFromId(CollectSymbolMgr::kActivityId);
    if (!activity) {
        DebugLogger::LogError("+++Error集字活动数据为空：" + std::to_string(CollectSymbolMgr::kActivityId));
        Dispose();
        return;
    }
    // Either condition closes the dialog: the display tail counts as over here, even if the
    // activity is still reported as open.
    if (activities->IsShowTime(CollectSymbolMgr::kActivityId) ||
        !activities->IsActivityOpen(CollectSymbolMgr::kActivityId)) {
        Dispose();
        return;
    }
    // Filled before it is revealed, so the pages never appear with their layout's placeholder
    // content. A later configuration event passes through here again and can close a dialog that
    // is already visible.
    UpdateUI(*activity);
    SetAlpha(1);
}

// Does not touch the alpha: a count change that comes before the configurations may fill the
// pages, but they stay invisible. A missing activity is ignored here and does not close the
// dialog.
void UICollectSymbol::OnSymbolCntChangeFinish() {
    if (const JCActivityData* activity = ActivityMgr::Instance()->GetConfigFromId(CollectSymbolMgr::kActivityId)) {
        UpdateUI(*activity);
    }
}

void UICollectSymbol::UpdateUI(const JCActivityData& activity) {
    // A copy: a configuration reply during the refresh replaces the manager's rows.
    const JCActivityData config = activity;
    // Each page is checked on its own, so one absent from the layout does not keep the others from
    // refreshing.
    if (UICollectSymbolBase* base = _base.get()) {
        base->UpdateUI(config);
    }
    if (UICollectSymbolCoinList* list = _coinGotList.get()) {
        list->UpdateUI(config);
    }
    if (UICollectSymbolCenter* center = _center.get()) {
        center->UpdateUI(GetCenterData(), config);
    }
    if (UICollectSymbolDescribe* describe = _describe.get()) {
        describe->UpdateUI();
    }
}

UICollectSymbolCenter::CenterData UICollectSymbol::GetCenterData() {
    CollectSymbolMgr* mgr = CollectSymbolMgr::Instance();
    const std::vector<int32_t> counts = mgr->GetSymbolCnt();
    // Guards against a short list: with two counts, symbols 1 and 2 get their values while 3 and 4
    // read 0.
    const auto at = [&counts](size_t i) { return i < counts.size() ? counts[i] : 0; };
    UICollectSymbolCenter::CenterData data;
    data.symbol1Cnt = at(0);
    data.symbol2Cnt = at(1);
    data.symbol3Cnt = at(2);
    data.symbol4Cnt = at(3);
    data.sendCnt = mgr->SendCnt();
    data.gotCnt = mgr->GotCnt();
    data.sendCntLimit = mgr->SendCntLimit();
    data.gotCntLimit = mgr->GotCntLimit();
    data.battleGotRemainCnt = mgr->BattleGotRemainCnt();
    return data;
}

// Without a canvas group, as before Awake, the dialog counts as fully opaque.
float UICollectSymbol::Alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 1; }

void UICollectSymbol::SetAlpha(float alpha) {
    if (eng::CanvasGroup* g = _canvasGroup.get()) {
        g->SetAlpha(alpha);
    }
}

}  // namespace wendle
