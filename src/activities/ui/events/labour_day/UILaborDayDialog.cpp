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
#include "activities/ui/events/common/UICommonStore.h"
#include "activities/ui/events/labour_day/UILaborDayBomb.h"
#include "activities/ui/events/labour_day/UILaborDayRankDialog.h"
#include "app/ports/CommonEventPagePorts.h"
#include "app/ports/CommonStorePort.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeRows.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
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

constexpr const char* kStorePage = "UICommonStore";
constexpr const char* kDailyPage = "UICommonDailyTask";
constexpr const char* kCoinPage = "UICommonStoreCoin";
constexpr const char* kBombPage = "UILaborDayBomb";
constexpr const char* kTabStrip = "goTab";  ///< the tab strip
constexpr const char* kTab = "btnTab";      ///< its hidden template
constexpr const char* kClose = "btnClose";

template <class P>
P* PageOn(const eng::Ref<eng::SceneObject>& node) {
    eng::SceneObject* o = node.get();
    return o ? o->GetComponent<P>() : nullptr;
}

/// The config of sub-activity `sub` of the event; null when the server sent none.
const JCActivityData* SubConfig(int32_t sub) {
    return ActivityMgr::Instance()->GetConfigFromServerType(sub, UILaborDayDialog::kLaborDay);
}

/// The bomb page's map below the page's `map` object: ten bombs with pool A's start points, four start points of pool
/// B, and the four target groups (B and A as many points as the groups that throw there; C and D one each).
void AddBombMap(LayoutHintTable& w, const std::string& map) {
    using K = eng::WidgetKind;
    w.emplace_back(eng::WidgetRow{map, K::Img, {}});
    struct Group {
        const char* name;
        int points;
        bool bombs;  ///< the group holds the bombs themselves, not their points
    };
    for (const Group& g : {Group{"goBomb_1", 10, true}, Group{"goBomb_2", 4, false}, Group{"goPosA_1", 4, false},
                           Group{"goPosB_1", 10, false}, Group{"goPosC_1", 1, false}, Group{"goPosD_1", 1, false}}) {
        const std::string group = map + "/" + g.name;
        w.emplace_back(eng::WidgetRow{group, K::Go, {}});
        for (int i = 0; i < g.points; ++i) {
            w.emplace_back(eng::WidgetRow{
                group + "/" + (g.bombs ? "imgBomb" : "goPos") + std::to_string(i), g.bombs ? K::Img : K::Go, {}});
        }
    }
}

}  // namespace

// The dialog's widgets, each named once: the timer, the seven pages, the tab strip with its template and the close
// button.
const BindTable<UILaborDayDialog>& UILaborDayDialog::Bindings() {
    using U = UILaborDayDialog;
    using K = eng::WidgetKind;
    static const BindTable<U> table{
        Bind::Text("txtTimer", &U::_txtTimer),
        Bind::Widget(eng::WidgetRow{kStorePage, K::Registered, kStorePage}, &U::_commonStore),
        Bind::Widget(eng::WidgetRow{"UICommonFight", K::Registered, "UICommonFight"}, &U::_commonFight),
        Bind::Widget(eng::WidgetRow{"UICommonRank", K::Registered, "UICommonRank"}, &U::_commonRank),
        Bind::Part(kDailyPage, &U::_commonDailyTask),
        Bind::Part("UICommonRoundTask", &U::_commonRoundTask),
        Bind::Widget(eng::WidgetRow{kCoinPage, K::Registered, kCoinPage}, &U::_commonStoreCoin),
        Bind::Object(kTabStrip, &U::_goTab),
        Bind::Button(kTab, &U::_btnTab),
        Bind::OnClick(kClose, &U::OnClickClose),
        Bind::Widget(eng::WidgetRow{kBombPage, K::Registered, kBombPage}, &U::_laboralDayBomb),
    };
    return table;
}

// What the pages' own tables leave to the host's layout: the store's and the daily page's own widgets, their two
// lists of whole rows, the coin cards' scroll view, the bomb page's map; the tab strip's group and its hidden template.
const LayoutHintTable& UILaborDayDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // The daily page's tasks and the store's goods are lists of whole rows: each filler fills a scroll view with
        // a list's room, one row (two lines of the made-up grid) after another, from a hidden row; the pages' other
        // widgets take cells of their own.
        struct Page {
            eng::WidgetRow hint;                  ///< the page's own layout: where its fields point
            std::vector<eng::WidgetRow> widgets;  ///< its plain widgets, beside it
            std::vector<eng::WidgetRow> list;     ///< its list's filler, scroll view and hidden row
        };
        const auto page = [](const std::string& at) {
            Page p{HintFor(at), {}, {}};
            std::vector<eng::WidgetRow> registered;
            for (eng::WidgetRow& row : eng::RowsOf(eng::UiTypeTable::Instance(), at)) {
                if (row.kind != K::Registered) {
                    p.hint.values.emplace_back(row.name, V::String(at + "/" + row.name));
                    p.widgets.push_back(eng::WidgetRow{at + "/" + row.name, row.kind, {}});
                } else {
                    registered.push_back(std::move(row));
                }
            }
            for (eng::WidgetRow& row : registered) {
                const std::string path = at + "/" + row.name;
                p.hint.values.emplace_back(row.name, V::String(path));
                if (row.type == "ScrollViewFiller") {
                    eng::WidgetRow list{path, K::Registered, "ScrollViewFiller"};
                    list.values = {{"ScrollView", V::String(path + "/svView")},
                                   {"CellSize", V::Number(130)},
                                   {"CellSpace", V::Number(10)}};
                    p.list.push_back(std::move(list));
                    p.list.push_back(eng::WidgetRow{path + "/svView", K::Svf, {}});
                } else {
                    row.name = path;
                    row.inactive = true;
                    p.list.push_back(std::move(row));
                }
            }
            return p;
        };
        Page store = page(kStorePage);
        Page daily = page(kDailyPage);
        LayoutHintTable w{std::move(store.hint)};
        Append(w, std::move(store.widgets));
        w.push_back(std::move(daily.hint));
        Append(w, std::move(daily.widgets));
        // The coin store's cards stand one below the other in a scroll view of their own, from a hidden card, so no
        // card lies over another.
        const std::string coinPage = kCoinPage;
        eng::WidgetRow coin = HintFor(coinPage);
        coin.values = {{"_goContent", V::String(coinPage + "/svCards/_goContent")},
                       {"_shopItem", V::String(coinPage + "/_shopItem")}};
        eng::WidgetRow card{coinPage + "/_shopItem", K::Registered, "UICommonStoreCoinItem"};
        card.inactive = true;
        eng::WidgetRow strip = HintFor(kTabStrip);
        strip.parts = {"HorizontalLayoutGroup"};
        const std::string tab = kTab;
        eng::WidgetRow tabTemplate = HintFor(tab);
        tabTemplate.inactive = true;
        Append(w, {
                      std::move(coin),
                      eng::WidgetRow{coinPage + "/svCards", K::Svf, {}},
                      eng::WidgetRow{coinPage + "/svCards/_goContent", K::Go, {}, {"VerticalLayoutGroup"}},
                      std::move(card),
                      std::move(strip),
                      std::move(tabTemplate),
                      eng::WidgetRow{tab + "/txtTab", K::Txt, {}},
                      eng::WidgetRow{tab + "/imgTab", K::Img, {}},
                      eng::WidgetRow{tab + "/RedDot", K::Registered, "RedDotCom"},
                      HintFor(kClose),
                  });
        Append(w, std::move(daily.list));
        Append(w, std::move(store.list));
        const std::string map = std::string(kBombPage) + "/imgMap";
        eng::WidgetRow bomb = HintFor(kBombPage);
        bomb.values = {{"_imgMap", V::String(map)}};
        w.push_back(std::move(bomb));
        AddBombMap(w, map);
        return w;
    }();
    return hints;
}

void UILaborDayDialog::RegisterClass() {
    RegisterBoundWithHints<UILaborDayDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UILaborDayDialog::Awake() {
    CGameUI::Awake();
    strip_.Bind(_goTab, _btnTab);
    auto objectOf = [](eng::Component* c) { return c ? &c->GameObject() : nullptr; };
    _eventList = {_commonRank,
                  objectOf(_commonDailyTask.get()),
                  objectOf(_commonRoundTask.get()),
                  _commonFight,
                  _laboralDayBomb,
                  _commonStore,
                  _commonStoreCoin};
}

UILaborDayBomb* UILaborDayDialog::BombPage() const { return PageOn<UILaborDayBomb>(_laboralDayBomb); }

UICommonStore* UILaborDayDialog::StorePage() const { return PageOn<UICommonStore>(_commonStore); }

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
