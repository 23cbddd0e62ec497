// The labour-day event dialog: its registration, its pages and their configs, its tabs and its countdown.
#include "activities/ui/events/labour_day/UILaborDayDialog.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/common/UICommonDailyTask.h"
#include "activities/ui/events/common/UICommonRoundTask.h"
#include "activities/ui/events/labour_day/UILaborDayRankDialog.h"
#include "app/ports/CommonEventPagePorts.h"
#include "app/ports/CommonStorePort.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

constexpr const char* kTabLabels[UILaborDayDialog::kPages] = {"labour_desc02", "labour_desc03", "labour_desc04",
                                                              "labour_desc05", "labour_desc06", "labour_desc07",
                                                              "labour_desc08"};

constexpr eng::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, 1};
}

template <class P>
P* PageOn(const eng::Ref<eng::SceneObject>& node) {
    eng::SceneObject* o = node.get();
    return o ? o->GetComponent<P>() : nullptr;
}

/// The config of sub-activity `sub` of the event; null when the server sent none.
const JCActivityData* SubConfig(int32_t sub) {
    return ActivityMgr::Instance()->GetConfigFromServerType(sub, UILaborDayDialog::kLaborDay);
}

/// The bomb page with its map: ten bombs with pool A's start points, four start points of pool B, and the four
/// target groups (B and A as many points as the groups that throw there; C and D one each).
void AddBombPage(std::vector<eng::WidgetRow>& w) {
    using K = eng::WidgetKind;
    const std::string map = "UILaborDayBomb/imgMap";
    eng::WidgetRow page{"UILaborDayBomb", K::Registered, "UILaborDayBomb"};
    page.values = {{"_imgMap", eng::LayoutValue::String(map)}};
    w.push_back(std::move(page));
    w.push_back({map, K::Img, {}});
    struct Group {
        const char* name;
        int points;
    };
    for (const Group& g : {Group{"goBomb_1", 10}, Group{"goBomb_2", 4}, Group{"goPosA_1", 4}, Group{"goPosB_1", 10},
                           Group{"goPosC_1", 1}, Group{"goPosD_1", 1}}) {
        const std::string group = map + "/" + g.name;
        w.push_back({group, K::Go, {}});
        const bool bombs = std::string(g.name) == "goBomb_1";
        for (int i = 0; i < g.points; ++i) {
            w.push_back({group + "/" + (bombs ? "imgBomb" : "goPos") + std::to_string(i), bombs ? K::Img : K::Go, {}});
        }
    }
}

}  // namespace

void UILaborDayDialog::RegisterClass() {
    using K = eng::WidgetKind;
    using V = eng::LayoutValue;
    // The daily page's tasks and the store's goods are lists of whole rows: each filler fills a scroll view with a
    // list's room, one row (two lines of the made-up grid) after another, from a hidden row; the store's own widgets
    // take cells of their own.
    eng::WidgetRow daily{"UICommonDailyTask", K::Registered, "UICommonDailyTask"};
    daily.values = {{"_txtTip", V::String("UICommonDailyTask/_txtTip")}};
    eng::WidgetRow store{"UICommonStore", K::Registered, "UICommonStore"};
    store.values = {{"_btnStore1", V::String("UICommonStore/_btnStore1")},
                    {"_txtStore1", V::String("UICommonStore/_txtStore1")},
                    {"_btnStore2", V::String("UICommonStore/_btnStore2")},
                    {"_txtStore2", V::String("UICommonStore/_txtStore2")},
                    {"_txtTip", V::String("UICommonStore/_txtTip")}};
    std::vector<eng::WidgetRow> lists;
    for (auto* page : {&daily, &store}) {
        const std::string& at = page->name;
        const char* row = page == &daily ? "_taskItem" : "_storeItem";
        page->values.emplace_back("_svfScrollView", V::String(at + "/_svfScrollView"));
        page->values.emplace_back(row, V::String(at + "/" + row));
        eng::WidgetRow list{at + "/_svfScrollView", K::Registered, "ScrollViewFiller"};
        list.values = {{"ScrollView", V::String(at + "/_svfScrollView/svView")},
                       {"CellSize", V::Number(130)},
                       {"CellSpace", V::Number(10)}};
        eng::WidgetRow rowTemplate{at + "/" + row, K::Registered,
                                   page == &daily ? "UICommonDailyTaskItem" : "UICommonStoreItem"};
        rowTemplate.inactive = true;
        lists.insert(lists.end(), {list, {at + "/_svfScrollView/svView", K::Svf, {}}, rowTemplate});
    }
    std::vector<eng::WidgetRow> w = {{"txtTimer", K::Txt, {}},
                                     store,
                                     {"UICommonStore/_btnStore1", K::Btn, {}},
                                     {"UICommonStore/_txtStore1", K::Txt, {}},
                                     {"UICommonStore/_btnStore2", K::Btn, {}},
                                     {"UICommonStore/_txtStore2", K::Txt, {}},
                                     {"UICommonStore/_txtTip", K::Txt, {}},
                                     {"UICommonFight", K::Registered, "UICommonFight"},
                                     {"UICommonRank", K::Registered, "UICommonRank"},
                                     daily,
                                     {"UICommonDailyTask/_txtTip", K::Txt, {}},
                                     {"UICommonRoundTask", K::Registered, "UICommonRoundTask"},
                                     {"UICommonStoreCoin", K::Registered, "UICommonStoreCoin"},
                                     {"goTab", K::Go, {}, {"HorizontalLayoutGroup"}},
                                     {"btnTab", K::Btn, {}, {}, 0, {}, true},
                                     {"btnTab/txtTab", K::Txt, {}},
                                     {"btnTab/imgTab", K::Img, {}},
                                     {"btnTab/RedDot", K::Registered, "RedDotCom"},
                                     {"btnClose", K::Btn, {}}};
    w.insert(w.end(), lists.begin(), lists.end());
    AddBombPage(w);
    DialogRegistry::Register<UILaborDayDialog, CGameUI>(kResKey, true, std::move(w));
}

void UILaborDayDialog::Awake() {
    CGameUI::Awake();
    UILink* link = GameObject().GetComponent<UILink>();
    if (!link) {
        return;
    }
    _txtTimer = link->Get<eng::Text>("txtTimer");
    _commonStore = link->Get("UICommonStore");
    _commonFight = link->Get("UICommonFight");
    _commonRank = link->Get("UICommonRank");
    _commonDailyTask = link->Get<UICommonDailyTask>("UICommonDailyTask");
    _commonRoundTask = link->Get<UICommonRoundTask>("UICommonRoundTask");
    _commonStoreCoin = link->Get("UICommonStoreCoin");
    _laboralDayBomb = link->Get("UILaborDayBomb");
    strip_.Bind(link->Get("goTab"), link->Get<eng::Button>("btnTab"));
    auto objectOf = [](eng::Component* c) { return c ? &c->GameObject() : nullptr; };
    _eventList = {_commonRank,
                  objectOf(_commonDailyTask.get()),
                  objectOf(_commonRoundTask.get()),
                  _commonFight,
                  _laboralDayBomb,
                  _commonStore,
                  _commonStoreCoin};
    link->AddClickEvent("btnClose", [this] { OnClickClose(); });
}

void UILaborDayDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    InitConfig();
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromType(kLaborDay);
    _config = config ? std::optional<JCActivityData>(*config) : std::nullopt;
    SetUpPages();
    std::vector<EventTabStrip::Tab> tabs;
    for (int32_t i = 0; i < static_cast<int32_t>(_eventList.size()); ++i) {
        tabs.push_back({i < kPages ? Localization::GetText(kTabLabels[i]) : std::string(), kRedDotFunc,
                        "labor_day_tab_" + std::to_string(i)});
    }
    strip_.Build(tabs, [this](size_t i) { OnClickTab(static_cast<int32_t>(i)); });
    OnClickTab(_indexClicking);
    EventTimer::Start(*this, &UILaborDayDialog::OnTimer);
}

void UILaborDayDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    strip_.Clear();
    CEventManager::UnregEventHandler(this);
    EventTimer::Stop(*this, &UILaborDayDialog::OnTimer);
}

void UILaborDayDialog::SetUpPages() {
    if (CommonRankPage* rank = PageOn<CommonRankPage>(_commonRank)) {
        rank->SetRankType(kRankType, kFight);
        rank->SetSelfScore(true, kFight);
        rank->SetRewardClick([this] { OnRankRewardClick(); });
    }
    if (CommonFightPage* fight = PageOn<CommonFightPage>(_commonFight)) {
        fight->SetConfig(SubConfig(kFight), true);
    }
    if (UICommonDailyTask* daily = _commonDailyTask.get()) {
        daily->SetType(kLaborDay, kDaily);
    }
    if (UICommonRoundTask* round = _commonRoundTask.get()) {
        round->SetType(kLaborDay, kRound);
    }
    if (CommonStorePage* store = PageOn<CommonStorePage>(_commonStore)) {
        store->SetConfig(SubConfig(kStoreLimit), SubConfig(kStoreDaily));
    }
    if (CommonCoinStorePage* coin = PageOn<CommonCoinStorePage>(_commonStoreCoin)) {
        const JCActivityData* row = SubConfig(kStoreCoin);
        coin->SetConfig(row ? StoreMgr::Instance()->GetAutoShopDataByGroup(row->ActivityType()) : nullptr);
    }
}

void UILaborDayDialog::OnClickTab(int32_t index) {
    _indexClicking = index;
    const std::vector<eng::Ref<eng::Button>>& tabs = strip_.Tabs();
    for (size_t j = 0; j < tabs.size(); ++j) {
        const bool selected = static_cast<int32_t>(j) == index;
        if (eng::Button* b = tabs[j].get()) {
            b->SetInteractable(!selected);
        }
        if (j < _eventList.size()) {
            if (eng::SceneObject* page = _eventList[j].get()) {
                page->SetActive(selected);
            }
        }
    }
    strip_.Select(static_cast<size_t>(index), {Rgb(248, 240, 235), Rgb(119, 120, 116)});
    InitView();
}

void UILaborDayDialog::OnRankRewardClick() {
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->OpenUI<UILaborDayRankDialog>();
    }
}

void UILaborDayDialog::OnTimer() {
    if (!_config) {
        // Without the event's config there is no end to count to: the dialog goes at the first tick.
        eng::Logger::Write(eng::LogType::Warning, "labour day: no config of activity 3310; closing");
        Close();
        return;
    }
    // In 64 bits: a start in seconds plus a duration in minutes can pass the 32-bit range.
    const int64_t left = static_cast<int64_t>(_config->startTime) + static_cast<int64_t>(_config->durationTime) * 60 -
                         Utility::GetServerTime();
    if (left > 0) {
        if (eng::Text* t = _txtTimer.get()) {
            t->SetText(Localization::GetText("remain_time") +
                       Utility::ToDHM(static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX))));
        }
        return;
    }
    CEventManager::FireEvent(EventSender(this), CEvent::ReqActivityConfig());
    Close();
}

}  // namespace wendle
