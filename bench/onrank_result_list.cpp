// A 100-row ranking reply of the staged ranking activity into its result list (the rank manager storing it, the own
// place and rewards, the list refresh), against mapping that reply from its text in the same run. Goal: under 0.5x;
// the list fills only its visible rows, so the cost follows them and not the member count. A second case: a
// Christmas rank reply rebuilding the Christmas rank reward dialog (50 places plus the later tiers). A third: a
// world-map ranking reply into the event dialog's rank page (the reserved top places, the own place and its rewards).
// A fourth and a fifth: a 50-row labour-day ranking reply with the labour-day dialog's rank page shown, and with the
// 20-row ranking its reward button opens in the dialog's place, each against mapping that reply alone: at most 1x,
// only the visible rows drawn, no scene object after the first fill.
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "activities/ActivityMgr.h"
#include "activities/ui/ActivitiesDialogs.h"
#include "activities/ui/events/christmas/UIChristmasRankDialog.h"
#include "activities/ui/events/common/UICommonRank.h"
#include "activities/ui/events/labour_day/UILaborDayDialog.h"
#include "activities/ui/events/labour_day/UILaborDayRankDialog.h"
#include "activities/ui/events/world_rank/UISlgOnRank.h"
#include "activities/ui/events/world_rank/UISlgOnRankRank.h"
#include "activities/ui/onrank/UIOnRankResultList.h"
#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "app/ports/RankMgrPort.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CMessageEvent.h"
#include "events/EventSender.h"
#include "events/MessageEvent.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/RankMgr.h"
#include "support/BenchPictures.h"
#include "support/BenchSupport.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"
#include "util/time/UtilityTime.h"

namespace {

using namespace wendle;

constexpr int kMembers = 100;
constexpr int kLabourMembers = 50;

std::string ReplyText(int type = 19, int count = kMembers) {
    std::string members;
    for (int i = 0; i < count; ++i) {
        members +=
            (members.empty() ? "" : ",") +
            ("{\"playerId\":" + std::to_string(3000 + i) + ",\"serverId\":1,\"name\":\"p" + std::to_string(i + 1) +
             "\",\"score\":" + std::to_string(100000 - i * 100) + ",\"rank\":" + std::to_string(i) + "}");
    }
    return R"({"code":0,"data":{"type":)" + std::to_string(type) + R"(,"rank":41,"score":777,"members":[)" + members +
           "]}}";
}

/// Fires the rank reply `msg` as the connection does once it has handled it.
void RankReply(const std::shared_ptr<CSTcpMsg>& msg) {
    FireMessageEvent<CMessageEvent::MsgEventRank>(EventSender(), msg);
}

/// What every screen here stands on: the engine, the UI manager with its timer, the rank manager as the rank port
/// (no server behind it, taking the rank replies the connection would fire) and the activity dialogs; the global
/// state goes with it.
struct RankScreen {
    eng::Engine engine;
    CObjectManager objs;
    std::shared_ptr<RankMgr> ranks = std::make_shared<RankMgr>([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
    std::shared_ptr<CUIManager> mgr;

    RankScreen() {
        bench::InstallAtlasPictures(engine.Get<eng::AssetSystem>(), {"Common/pz_icon_00", "Base/v2_yellow_btn_normal",
                                                                     "Hall/rank_1", "Hall/rank_2", "Hall/rank_3"});
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        mgr = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = mgr;
        mgr->StartTimer();
        RankMgrPort::Install(ranks);
        ranks->ListenToReplies();
        RegisterActivitiesDialogs();
    }
    ~RankScreen() { eng::ResetGlobalState(); }
    RankScreen(const RankScreen&) = delete;
    RankScreen& operator=(const RankScreen&) = delete;

    /// Installs config table T from `json`, as the file `file` of the config folder.
    template <class T>
    static void AddTable(const char* file, const std::string& json) {
        JCManager::Instance()->AddConfig<T>(
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + file, JCManager::EncodeAsset(json)));
    }

    /// Runs frames until the screen `find` gives is shown, at most 30 of them; the last one found.
    template <class Find>
    auto UntilShown(const Find& find) -> decltype(find()) {
        decltype(find()) ui = nullptr;
        for (int frame = 0; frame < 30 && !(ui && ui->IsShow()); ++frame) {
            engine.Frame(1.0 / 30);
            ui = find();
        }
        return ui;
    }
};

struct List : RankScreen {
    UIOnRankResultList* list = nullptr;

    List() {
        AddTable<JCRankReward>(
            "rank_reward.json",
            R"({"rank_reward":{"3206":[{"groupId":3206,"rank":[1,99],"rewards":[{"type":1,"id":1,"number":1}]}]}})");
        mgr->OpenUI("UIOnRankResultList",
                    std::make_shared<UIContex>(
                        std::any(UIOnRankResultList::RankModelArguments{ERankType::RANK_TYPE_TOPRANK, 3206})),
                    false);
        list = UntilShown([&] { return mgr->Get<UIOnRankResultList>(); });
    }
};

void BM_RankReplyIntoResultList(benchmark::State& state) {
    List l;
    auto rsp = eng::json::ParseRecord<MsgRspRank>(ReplyText());
    if (!bench::Check(state, l.list && l.list->IsShow() && rsp, "the list is shown and the reply maps")) {
        return;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    RankReply(msg);
    ScrollViewFiller* rows = l.list->List();
    if (!bench::Check(state, rows && rows->ItemsParams().Count() == kMembers && l.list->AwardList().size() == 1,
                      "a hundred rows and the own reward")) {
        return;
    }
    for (auto _ : state) {
        RankReply(msg);
    }
    bench::Check(state, rows->ActiveItems.size() < 20u, "only the visible rows have views");
    bench::Keep("BM_RankReplyIntoResultList", static_cast<double>(rows->ItemsParams().Count()));
}
BENCHMARK(BM_RankReplyIntoResultList);

struct XmasDialog : RankScreen {
    UIChristmasRankDialog* dialog = nullptr;

    XmasDialog() {
        AddTable<JCRankReward>("rank_reward.json",
                               R"({"rank_reward":{"20022":[)"
                               R"({"groupId":20022,"rank":[1,1],"rewards":[{"type":1,"id":1,"number":3}]},)"
                               R"({"groupId":20022,"rank":[2,50],"rewards":[{"type":1,"id":1,"number":2}]},)"
                               R"({"groupId":20022,"rank":[51,100],"rewards":[{"type":1,"id":1,"number":1}]}]}})");
        mgr->OpenUI<UIChristmasRankDialog>(nullptr, false);
        dialog = UntilShown([&] { return mgr->Get<UIChristmasRankDialog>(); });
    }
};

void BM_RankReplyIntoChristmasRankDialog(benchmark::State& state) {
    XmasDialog d;
    auto rsp = eng::json::ParseRecord<MsgRspRank>(ReplyText(20));
    if (!bench::Check(state, d.dialog && d.dialog->IsShow() && rsp, "the dialog is shown and the reply maps")) {
        return;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    RankReply(msg);
    if (!bench::Check(state, d.dialog->ListRows() && d.dialog->ListRows()->size() == 51u,
                      "fifty places and one later tier")) {
        return;
    }
    const auto before = d.dialog->ListRows();
    for (auto _ : state) {
        RankReply(msg);
    }
    bench::Check(state, d.dialog->ListRows() != before, "every reply rebuilds the rows");
    bench::Keep("BM_RankReplyIntoChristmasRankDialog", static_cast<double>(d.dialog->ListRows()->size()));
}
BENCHMARK(BM_RankReplyIntoChristmasRankDialog);

struct WorldRankPage : RankScreen {
    UISlgOnRankRank* page = nullptr;

    WorldRankPage() {
        AddTable<JCNormal>("normal.json", R"({"normal":{"slgtopranklimit":[3,1000000]}})");
        AddTable<JCRankReward>(
            "rank_reward.json",
            R"({"rank_reward":{"4011":[{"groupId":4011,"rank":[1,10000],"rewards":[{"type":1,"id":1,"number":1}]}]}})");
        mgr->OpenUI<UISlgOnRank>(nullptr, false);
        UISlgOnRank* dialog = UntilShown([&] { return mgr->Get<UISlgOnRank>(); });
        page = dialog ? dialog->Rank() : nullptr;
        if (page) {
            // The page as the dialog shows it once the configs are in; no server answers here.
            page->GameObject().SetActive(true);
            JCActivityData config;
            config.id = 4011;
            config.function = {10074, 4011};
            page->Refresh(config);
        }
    }
};

void BM_RankReplyIntoWorldRankPage(benchmark::State& state) {
    WorldRankPage p;
    auto rsp = eng::json::ParseRecord<MsgRspRank>(ReplyText(48));
    if (!bench::Check(state, p.page && rsp, "the page is shown and the reply maps")) {
        return;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    RankReply(msg);
    ScrollViewFiller* rows = p.page->List();
    // The scores stay below the minimum: three reserved places stay empty ahead of the hundred members.
    if (!bench::Check(state,
                      rows && rows->ItemsParams().Count() == kMembers + 3 && p.page->AddEmpty() == 3 &&
                          p.page->AwardList().size() == 1,
                      "a hundred rows after three empty places, and the own reward")) {
        return;
    }
    for (auto _ : state) {
        RankReply(msg);
    }
    bench::Check(state, rows->ActiveItems.size() < 20u, "only the visible rows have views");
    bench::Keep("BM_RankReplyIntoWorldRankPage", static_cast<double>(rows->ItemsParams().Count()));
}
BENCHMARK(BM_RankReplyIntoWorldRankPage);

struct LabourDay : RankScreen {
    static constexpr int64_t kNow = 1'800'000'000;  ///< the bench's server clock
    static constexpr float kCell = 6;               ///< row height: several rows show in a synthesised list

    UILaborDayDialog* event = nullptr;
    UICommonRank* page = nullptr;
    ScrollViewFiller* pageRows = nullptr;
    UILaborDayRankDialog* dialog = nullptr;
    ScrollViewFiller* dialogRows = nullptr;

    /// A sub-activity of the event whose window holds the bench clock: an event past its end (or one without its
    /// config) closes the dialog at its first tick.
    static JCActivityData Sub(int32_t id, int32_t type) {
        JCActivityData c;
        c.id = id;
        c.open = true;
        c.timeType = 1;
        c.startTime = kNow - 60;
        c.durationTime = 24 * 60;
        c.function = {0, type};
        c.extraData = std::make_shared<JCActivityDataEx>();
        c.extraData->type = "3310";
        return c;
    }

    /// The event dialog with its rank page, the first tab; with `ranking`, also the page's reward button pressed:
    /// the ranking then stands in the event dialog's place, which the manager hides below it until the ranking goes.
    explicit LabourDay(bool ranking) {
        Utility::SetServerTime(kNow);
        AddTable<JCNormal>(
            "normal.json",
            R"({"normal":{"labourRankMax":1000000,"labourRankMaxRewards":[{"type":1,"id":1,"number":1}]}})");
        AddTable<JCRankReward>(
            "rank_reward.json",
            R"({"rank_reward":{"20044":[)"
            R"({"groupId":20044,"rank":[1,3],"rewards":[{"type":1,"id":1,"number":3},{"type":1,"id":2,"number":1}]},)"
            R"({"groupId":20044,"rank":[4,50],"rewards":[{"type":1,"id":1,"number":2}]},)"
            R"({"groupId":20044,"rank":[51,100],"rewards":[{"type":1,"id":1,"number":1}]}]}})");
        (void)ActivityMgr::Instance()->InitConfigFromServer({Sub(3311, 20038), Sub(3312, 20039), Sub(3313, 20044),
                                                             Sub(3314, 20047), Sub(3315, 20048), Sub(3316, 20049)});
        mgr->OpenUI("UILaborDayDialog", nullptr, false);
        event = UntilShown([&] { return dynamic_cast<UILaborDayDialog*>(mgr->Get("UILaborDayDialog")); });
        if (!event || !event->IsShow()) {
            return;
        }
        if (UILink* link = event->GameObject().GetComponent<UILink>()) {
            page = link->Get<UICommonRank>("UICommonRank");
        }
        pageRows = page ? page->_svfScrollView.get() : nullptr;
        if (pageRows) {
            pageRows->CellSize = kCell;
        }
        if (!ranking) {
            return;
        }
        event->OnRankRewardClick();
        dialog = UntilShown([&] { return mgr->Get<UILaborDayRankDialog>(); });
        if (UILink* link = dialog ? dialog->GameObject().GetComponent<UILink>() : nullptr) {
            dialogRows = link->Get<ScrollViewFiller>("svfScrollView");
        }
        if (dialogRows) {
            dialogRows->CellSize = kCell;
        }
    }

    [[nodiscard]] bool PageShown() const { return event && event->IsShow() && page && page->IsActiveAndEnabled(); }
};

/// The 50-row reply, mapped anew: each mapping gives rows of their own, as every reply from the server does, so a
/// list given the other of two replies draws its visible rows again.
std::shared_ptr<CSTcpMsg> LabourReply() {
    auto rsp = eng::json::ParseRecord<MsgRspRank>(ReplyText(22, kLabourMembers));
    if (!rsp) {
        return nullptr;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    return msg;
}

// Fires the two replies in turn, so the visible rows really redraw on each one as with fresh server
// replies, and checks that no scene object was made once the first fill had built the rows.
void TakeTurns(benchmark::State& state, const std::shared_ptr<CSTcpMsg>& msg, const std::shared_ptr<CSTcpMsg>& other) {
    const uint64_t attached = eng::Scene::Current()->AttachCount();
    bool second = false;
    for (auto _ : state) {
        RankReply(second ? other : msg);
        second = !second;
    }
    bench::Check(state, eng::Scene::Current()->AttachCount() == attached, "no scene object after the first fill");
}

// The reply with the event dialog's rank page shown: fifty rows, of which only the visible ones are drawn.
void BM_RankReplyIntoLabourDayRankPage(benchmark::State& state) {
    LabourDay l(false);
    const std::shared_ptr<CSTcpMsg> msg = LabourReply();
    const std::shared_ptr<CSTcpMsg> other = LabourReply();
    if (!bench::Check(state, l.PageShown() && l.pageRows && msg && other,
                      "the rank page is shown and the reply maps")) {
        return;
    }
    RankReply(msg);  // the first fill
    if (!bench::Check(state, l.pageRows->ItemsParams().Count() == kLabourMembers, "fifty rows on the page")) {
        return;
    }
    TakeTurns(state, msg, other);
    bench::Check(state, l.pageRows->ActiveItems.size() < static_cast<size_t>(kLabourMembers),
                 "only the visible rows have views");
    bench::Keep("BM_RankReplyIntoLabourDayRankPage", static_cast<double>(l.pageRows->ItemsParams().Count()));
}
BENCHMARK(BM_RankReplyIntoLabourDayRankPage);

// The reply with the twenty-row ranking shown over the hidden event dialog, as its reward button opens it: the
// ranking rebuilds its rows, own row and grand-prize line; the hidden page no longer listens.
void BM_RankReplyIntoLabourDayRanking(benchmark::State& state) {
    LabourDay l(true);
    const std::shared_ptr<CSTcpMsg> msg = LabourReply();
    const std::shared_ptr<CSTcpMsg> other = LabourReply();
    if (!bench::Check(state, l.dialog && l.dialog->IsShow() && l.dialogRows && l.pageRows && msg && other,
                      "the ranking is shown and the reply maps")) {
        return;
    }
    RankReply(msg);  // the first fill
    if (!bench::Check(state,
                      l.dialog->Rows().size() == static_cast<size_t>(UILaborDayRankDialog::kRows) &&
                          l.dialogRows->ItemsParams().Count() == UILaborDayRankDialog::kRows &&
                          l.pageRows->ItemsParams().Count() == 0,
                      "twenty rows in the ranking, none refilled on the hidden page")) {
        return;
    }
    TakeTurns(state, msg, other);
    // The ranking's viewport may hold all twenty rows on a large screen: what must hold is that no row outside its
    // visible window has a view.
    const int32_t window = l.dialogRows->EndIdx() - l.dialogRows->StartIdx();
    bench::Check(state, l.dialogRows->ActiveItems.size() == static_cast<size_t>(window),
                 "only the visible rows have views");
    bench::Keep("BM_RankReplyIntoLabourDayRanking", static_cast<double>(l.dialog->Rows().size()));
}
BENCHMARK(BM_RankReplyIntoLabourDayRanking);

void BM_MapRankReply(benchmark::State& state) {
    eng::Engine engine;
    const std::string text = ReplyText();
    for (auto _ : state) {
        auto rsp = eng::json::ParseRecord<MsgRspRank>(text);
        benchmark::DoNotOptimize(rsp);
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_MapRankReply);

void BM_MapFiftyRowRankReply(benchmark::State& state) {
    eng::Engine engine;
    const std::string text = ReplyText(22, kLabourMembers);
    for (auto _ : state) {
        auto rsp = eng::json::ParseRecord<MsgRspRank>(text);
        benchmark::DoNotOptimize(rsp);
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_MapFiftyRowRankReply);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_RankReplyIntoResultList", "BM_MapRankReply", 0.5);
    reporter.RatioGoal("BM_RankReplyIntoLabourDayRankPage", "BM_MapFiftyRowRankReply", 1.0);
    reporter.RatioGoal("BM_RankReplyIntoLabourDayRanking", "BM_MapFiftyRowRankReply", 1.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        bench::PrintRatio(reporter, "BM_RankReplyIntoResultList", "BM_MapRankReply");
        bench::PrintRatio(reporter, "BM_RankReplyIntoChristmasRankDialog", "BM_MapRankReply");
        bench::PrintRatio(reporter, "BM_RankReplyIntoWorldRankPage", "BM_MapRankReply");
        bench::PrintRatio(reporter, "BM_RankReplyIntoLabourDayRankPage", "BM_MapFiftyRowRankReply");
        bench::PrintRatio(reporter, "BM_RankReplyIntoLabourDayRanking", "BM_MapFiftyRowRankReply");
    });
}
