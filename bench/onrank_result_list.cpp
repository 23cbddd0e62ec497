// A 100-row ranking reply of the staged ranking activity into its result list (the rank manager storing it, the own
// place and rewards, the list refresh), against mapping that reply from its text in the same run. Goal: under 0.5x;
// the list fills only its visible rows, so the cost follows them and not the member count. A second case: a
// Christmas rank reply rebuilding the Christmas rank reward dialog (50 places plus the later tiers). A third: a
// world-map ranking reply into the event dialog's rank page (the reserved top places, the own place and its rewards).
#include <cstdint>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "activities/ui/ActivitiesDialogs.h"
#include "activities/ui/events/christmas/UIChristmasRankDialog.h"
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
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "net/CSTcpMsg.h"
#include "net/messages/SocialMessages.gen.h"
#include "player/RankMgr.h"
#include "support/BenchSupport.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/UIContex.h"

namespace {

using namespace wendle;

constexpr int kMembers = 100;

std::string ReplyText(int type = 19) {
    std::string members;
    for (int i = 0; i < kMembers; ++i) {
        members +=
            (members.empty() ? "" : ",") +
            ("{\"playerId\":" + std::to_string(3000 + i) + ",\"serverId\":1,\"name\":\"p" + std::to_string(i + 1) +
             "\",\"score\":" + std::to_string(100000 - i * 100) + ",\"rank\":" + std::to_string(i) + "}");
    }
    return R"({"code":0,"data":{"type":)" + std::to_string(type) + R"(,"rank":41,"score":777,"members":[)" + members +
           "]}}";
}

struct List {
    eng::Engine engine;
    CObjectManager objs;
    std::shared_ptr<RankMgr> ranks = std::make_shared<RankMgr>([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
    UIOnRankResultList* list = nullptr;

    List() {
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> mgr = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = mgr;
        mgr->StartTimer();
        RankMgrPort::Install(ranks);
        RegisterActivitiesDialogs();
        JCManager::Instance()->AddConfig<JCRankReward>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "rank_reward.json",
            JCManager::EncodeAsset(
                R"({"rank_reward":{"3206":[{"groupId":3206,"rank":[1,99],"rewards":[{"type":1,"id":1,"number":1}]}]}})")));
        mgr->OpenUI("UIOnRankResultList",
                    std::make_shared<UIContex>(
                        std::any(UIOnRankResultList::RankModelArguments{ERankType::RANK_TYPE_TOPRANK, 3206})),
                    false);
        for (int frame = 0; frame < 30 && !(list && list->IsShow()); ++frame) {
            engine.Frame(1.0 / 30);
            list = mgr->Get<UIOnRankResultList>();
        }
    }
    ~List() { eng::ResetGlobalState(); }
};

void BM_RankReplyIntoResultList(benchmark::State& state) {
    List l;
    auto rsp = eng::json::ParseRecord<MsgRspRank>(ReplyText());
    if (!bench::Check(state, l.list && l.list->IsShow() && rsp, "the list is shown and the reply maps")) {
        return;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    l.ranks->_OnMessageEvent(msg);
    ScrollViewFiller* rows = l.list->List();
    if (!bench::Check(state, rows && rows->ItemsParams().Count() == kMembers && l.list->AwardList().size() == 1,
                      "a hundred rows and the own reward")) {
        return;
    }
    for (auto _ : state) {
        l.ranks->_OnMessageEvent(msg);
    }
    bench::Check(state, rows->ActiveItems.size() < 20u, "only the visible rows have views");
    bench::Keep("BM_RankReplyIntoResultList", static_cast<double>(rows->ItemsParams().Count()));
}
BENCHMARK(BM_RankReplyIntoResultList);

struct XmasDialog {
    eng::Engine engine;
    CObjectManager objs;
    std::shared_ptr<RankMgr> ranks = std::make_shared<RankMgr>([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
    UIChristmasRankDialog* dialog = nullptr;

    XmasDialog() {
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> mgr = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = mgr;
        mgr->StartTimer();
        RankMgrPort::Install(ranks);
        RegisterActivitiesDialogs();
        JCManager::Instance()->AddConfig<JCRankReward>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "rank_reward.json",
            JCManager::EncodeAsset(
                R"({"rank_reward":{"20022":[)"
                R"({"groupId":20022,"rank":[1,1],"rewards":[{"type":1,"id":1,"number":3}]},)"
                R"({"groupId":20022,"rank":[2,50],"rewards":[{"type":1,"id":1,"number":2}]},)"
                R"({"groupId":20022,"rank":[51,100],"rewards":[{"type":1,"id":1,"number":1}]}]}})")));
        mgr->OpenUI<UIChristmasRankDialog>(nullptr, false);
        for (int frame = 0; frame < 30 && !(dialog && dialog->IsShow()); ++frame) {
            engine.Frame(1.0 / 30);
            dialog = mgr->Get<UIChristmasRankDialog>();
        }
    }
    ~XmasDialog() { eng::ResetGlobalState(); }
};

void BM_RankReplyIntoChristmasRankDialog(benchmark::State& state) {
    XmasDialog d;
    auto rsp = eng::json::ParseRecord<MsgRspRank>(ReplyText(20));
    if (!bench::Check(state, d.dialog && d.dialog->IsShow() && rsp, "the dialog is shown and the reply maps")) {
        return;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    d.ranks->_OnMessageEvent(msg);
    if (!bench::Check(state, d.dialog->ListRows() && d.dialog->ListRows()->size() == 51u,
                      "fifty places and one later tier")) {
        return;
    }
    const auto before = d.dialog->ListRows();
    for (auto _ : state) {
        d.ranks->_OnMessageEvent(msg);
    }
    bench::Check(state, d.dialog->ListRows() != before, "every reply rebuilds the rows");
    bench::Keep("BM_RankReplyIntoChristmasRankDialog", static_cast<double>(d.dialog->ListRows()->size()));
}
BENCHMARK(BM_RankReplyIntoChristmasRankDialog);

struct WorldRankPage {
    eng::Engine engine;
    CObjectManager objs;
    std::shared_ptr<RankMgr> ranks = std::make_shared<RankMgr>([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
    UISlgOnRankRank* page = nullptr;

    WorldRankPage() {
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> mgr = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = mgr;
        mgr->StartTimer();
        RankMgrPort::Install(ranks);
        RegisterActivitiesDialogs();
        JCManager::Instance()->AddConfig<JCNormal>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "normal.json",
            JCManager::EncodeAsset(R"({"normal":{"slgtopranklimit":[3,1000000]}})")));
        JCManager::Instance()->AddConfig<JCRankReward>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "rank_reward.json",
            JCManager::EncodeAsset(
                R"({"rank_reward":{"4011":[{"groupId":4011,"rank":[1,10000],"rewards":[{"type":1,"id":1,"number":1}]}]}})")));
        mgr->OpenUI<UISlgOnRank>(nullptr, false);
        UISlgOnRank* dialog = nullptr;
        for (int frame = 0; frame < 30 && !(dialog && dialog->IsShow()); ++frame) {
            engine.Frame(1.0 / 30);
            dialog = mgr->Get<UISlgOnRank>();
        }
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
    ~WorldRankPage() { eng::ResetGlobalState(); }
};

void BM_RankReplyIntoWorldRankPage(benchmark::State& state) {
    WorldRankPage p;
    auto rsp = eng::json::ParseRecord<MsgRspRank>(ReplyText(48));
    if (!bench::Check(state, p.page && rsp, "the page is shown and the reply maps")) {
        return;
    }
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = *rsp;
    p.ranks->_OnMessageEvent(msg);
    ScrollViewFiller* rows = p.page->List();
    // The scores stay below the minimum: three reserved places stay empty ahead of the hundred members.
    if (!bench::Check(state,
                      rows && rows->ItemsParams().Count() == kMembers + 3 && p.page->AddEmpty() == 3 &&
                          p.page->AwardList().size() == 1,
                      "a hundred rows after three empty places, and the own reward")) {
        return;
    }
    for (auto _ : state) {
        p.ranks->_OnMessageEvent(msg);
    }
    bench::Check(state, rows->ActiveItems.size() < 20u, "only the visible rows have views");
    bench::Keep("BM_RankReplyIntoWorldRankPage", static_cast<double>(rows->ItemsParams().Count()));
}
BENCHMARK(BM_RankReplyIntoWorldRankPage);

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

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_RankReplyIntoResultList", "BM_MapRankReply", 0.5);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        bench::PrintRatio(reporter, "BM_RankReplyIntoResultList", "BM_MapRankReply");
        bench::PrintRatio(reporter, "BM_RankReplyIntoChristmasRankDialog", "BM_MapRankReply");
        bench::PrintRatio(reporter, "BM_RankReplyIntoWorldRankPage", "BM_MapRankReply");
    });
}
