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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "util/log/DebugLogger.h"

namespace wendle {

void UICollectSymbol::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    const auto colour = [](double r, double g, double b) {
        return V::List({V::Number(r), V::Number(g), V::Number(b), V::Number(1)});
    };
    std::vector<eng::WidgetRow> w = {
        {"goBase", K::Registered, "UICollectSymbolBase"},
        {"goCenter", K::Registered, "UICollectSymbolCenter"},
        {"goDesc", K::Registered, "UICollectSymbolDescribe"},
        {"goCoinGotList", K::Registered, "UICollectSymbolCoinList"},
        {"btnClose", K::Btn, {}},
    };
    eng::WidgetRow& list = w[3];
    list.values = {{"_btnTodayGot", V::String("goRank/btnTodayGot")},
                   {"_btnAllGot", V::String("goRank/btnAllGot")},
                   {"_scrollViewFiller", V::String("goRank/svfRank")},
                   {"_listItemPrefab", V::String("goRank/UICollectSymbolCoinItem")}};
    w.push_back({"goRank", K::Go, {}});
    for (const char* tab : {"goRank/btnTodayGot", "goRank/btnAllGot"}) {
        const std::string t = tab;
        w.push_back({t, K::Btn, {}});
        w.push_back({t + "/imgNormal", K::Img, {}});
        w.push_back({t + "/imgSelect", K::Img, {}});
        w.push_back({t + "/txtTab", K::Txt, {}});
        w.push_back({t + "/txtTabE", K::Txt, {}});
    }
    w.push_back({"goRank/svfRank", K::Registered, "ScrollViewFiller"});
    eng::WidgetRow row{"goRank/UICollectSymbolCoinItem", K::Registered, "UICollectSymbolCoinItem", {}, 0, {}, true};
    row.values = {
        {"colorsTxt", V::List({colour(1, 1, 1), colour(1, 0.84, 0), colour(0.75, 0.75, 0.75), colour(0.8, 0.5, 0.2)})}};
    w.push_back(std::move(row));
    DialogRegistry::Register<UICollectSymbol, CGameUI>(kResKey, true, std::move(w));
}

void UICollectSymbol::Awake() {
    SingleInstanceUI<UICollectSymbol>::Awake();
    eng::CanvasGroup* group = GameObject().GetComponent<eng::CanvasGroup>();
    _canvasGroup = group ? group : GameObject().AddComponent<eng::CanvasGroup>();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _base = link->Get<UICollectSymbolBase>("goBase");
    _coinGotList = link->Get<UICollectSymbolCoinList>("goCoinGotList");
    _center = link->Get<UICollectSymbolCenter>("goCenter");
    _describe = link->Get<UICollectSymbolDescribe>("goDesc");
    link->AddClickEvent("btnClose", [this] { Dispose(); });
}

void UICollectSymbol::OnUIEnable() {
    CGameUI::OnUIEnable();
    RegEventHandler<CEvent::ActiveCenter>(
        [this](const EventSender&, const CEvent::ActiveCenter&) { OnActiveCenter(); });
    RegEventHandler<CEvent::SymbolCntChangeFinish>(
        [this](const EventSender&, const CEvent::SymbolCntChangeFinish&) { OnSymbolCntChangeFinish(); });
    SetAlpha(0);
    ActivityMgr::Instance()->ReqActivityConfig(false);
}

void UICollectSymbol::OnUIDisable() {
    CGameUI::OnUIDisable();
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
    if (activities->IsShowTime(CollectSymbolMgr::kActivityId) ||
        !activities->IsActivityOpen(CollectSymbolMgr::kActivityId)) {
        Dispose();
        return;
    }
    UpdateUI(*activity);
    SetAlpha(1);
}

void UICollectSymbol::OnSymbolCntChangeFinish() {
    if (const JCActivityData* activity = ActivityMgr::Instance()->GetConfigFromId(CollectSymbolMgr::kActivityId)) {
        UpdateUI(*activity);
    }
}

void UICollectSymbol::UpdateUI(const JCActivityData& activity) {
    // A copy: a configuration reply during the refresh replaces the manager's rows.
    const JCActivityData config = activity;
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

float UICollectSymbol::Alpha() const { return _canvasGroup ? _canvasGroup->alpha() : 1; }

void UICollectSymbol::SetAlpha(float alpha) {
    if (eng::CanvasGroup* g = _canvasGroup.get()) {
        g->SetAlpha(alpha);
    }
}

}  // namespace wendle
