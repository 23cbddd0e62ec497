// A 50-variable "ntf.dirty" push with the monthly sign-in calendar and both event task pages shown, against mapping
// that push's record from its text in the same run. Without "sign" among the variables: at most 0.2x, no allocation
// and no new scene object. With "sign": at most 1x, and no new scene object after the first fill.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "activities/ActivityMgr.h"
#include "activities/DailySignMgr.h"
#include "activities/ui/ActivitiesDialogs.h"
#include "activities/ui/events/common/UICommonDailyTask.h"
#include "activities/ui/events/common/UICommonRoundTask.h"
#include "activities/ui/events/daily_sign/UIDailySignDialog.h"
#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/PlayerDataEvents.gen.h"
#include "events/CEventManager.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/AllocationCounter.h"
#include "support/BenchPictures.h"
#include "support/BenchSupport.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "util/time/UtilityTime.h"

namespace {

using namespace wendle;

constexpr int64_t kMay10 = 1778385600;  // 2026-05-10 12:00 in UTC+8
constexpr int kVars = 50;

template <class T>
void Add(JCManager& configs, const std::string& json) {
    configs.AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
}

std::string MonthRows() {
    std::string rows;
    for (int day = 1; day <= 31; ++day) {
        const std::string id = std::to_string(500 + day);
        const bool point = day % 7 == 0;
        rows += (rows.empty() ? "" : ",") +
                ("\"" + id + "\":{\"id\":" + id + ",\"month\":5,\"day\":" + std::to_string(day) +
                 ",\"reward\":[{\"type\":21,\"number\":" + std::to_string(day) + "}]" +
                 (point ? ",\"extra_reward\":[{\"type\":61,\"number\":50}]" : "") + "}");
    }
    return R"({"month_login":{"5":{)" + rows + "}}}";
}

std::string QuestRows() {
    std::string rows;
    for (int list : {20038, 20039}) {
        for (int k = 1; k <= 8; ++k) {
            const std::string id = std::to_string(list * 100 + k);
            rows += (rows.empty() ? "" : ",") +
                    ("\"" + id + "\":{\"id\":" + id + ",\"groupId\":" + std::to_string(list) +
                     ",\"progress\":5,\"awards\":[{\"type\":61,\"number\":100}],\"extraData\":{\"subGroup\":\"" + id +
                     "\",\"index\":\"1\"}}");
        }
    }
    return R"({"quest":{)" + rows + "}}";
}

std::string QuestRecords() {
    std::string out;
    for (int list : {20038, 20039}) {
        for (int k = 1; k <= 8; ++k) {
            const std::string id = std::to_string(list * 100 + k);
            out += (out.empty() ? "" : ",") + ("\"" + id + "\":{\"id\":" + id + ",\"state\":" + std::to_string(k % 3) +
                                               ",\"progress\":" + std::to_string(k % 6) + "}");
        }
    }
    return out;
}

/// A push of 50 variables; `withSign` makes the last one "sign".
std::string Push(bool withSign) {
    std::string vars;
    for (int i = 0; i < kVars; ++i) {
        const std::string name = withSign && i == kVars - 1 ? "sign" : "lot_g_" + std::to_string(100 + i);
        const std::string body = name == "sign" ? R"({"value":0,"values":{"0":1023,"1":0,"2":0,"3":0}})"
                                                : R"({"value":)" + std::to_string(i) + R"(,"last_time":1778385600})";
        vars += (vars.empty() ? "" : ",") + ("\"" + name + "\":" + body);
    }
    return R"({"updateTimeVars":{)" + vars + "}}";
}

struct Screens {
    eng::Engine engine;
    CObjectManager objs;
    UIDailySignDialog* dialog = nullptr;
    UICommonDailyTask* daily = nullptr;
    UICommonRoundTask* round = nullptr;

    Screens() {
        ::setenv("TZ", "CST-8", 1);
        ::tzset();
        bench::InstallAtlasPictures(
            engine.Get<eng::AssetSystem>(),
            {"Common/pz_icon_00", "Common/pz_icon_01", "Common/pz_icon_03", "Common/btn_02", "Common/credits"});
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs.CreateSingleT<CCoroutineEngine>();
        std::shared_ptr<CUIManager> ui = objs.CreateSingleT<CUIManager>();
        Global::ui_mgr() = ui;
        RegisterActivitiesDialogs();
        JCManager* configs = JCManager::Instance();
        Add<JCMonthLogin>(*configs, MonthRows());
        Add<JCNormal>(*configs, R"({"normal":{"monthlogincost":[{"type":61,"number":10}],)"
                                R"("monthcarddouble":[{"type":61,"number":300}]}})");
        Add<JCQuest>(*configs, QuestRows());
        Utility::SetServerTime(kMay10);
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            R"({"code":0,"data":{"player":{"player_id":10001,"user":{"id":5001},"base2":{"id":10001,"level":12},)"
            R"("time_vars":{"sign":{"value":0,"values":{"0":511,"1":0,"2":0,"3":0}},"qg_20039":{"value":2}},)"
            R"("quests":{)" +
            QuestRecords() + "}}}}");
        if (login) {
            SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = (*login)->data->player;
        }
        DailySignMgr::Instance()->InitConfig();
        TaskMgr::Instance()->InitConfig();
        std::vector<JCActivityData> acts;
        for (int list : {20038, 20039}) {
            JCActivityData c;
            c.id = list;
            c.open = true;
            c.timeType = 1;
            c.startTime = kMay10 - 60;
            c.durationTime = 6000;
            c.function = {0, list};
            c.extraData = std::make_shared<JCActivityDataEx>();
            c.extraData->type = "3310";
            acts.push_back(c);
        }
        (void)ActivityMgr::Instance()->InitConfigFromServer(acts);
        ui->OpenUI<UIDailySignDialog>();
        for (int i = 0; i < 10 && !UIDailySignDialog::Instance(); ++i) {
            engine.Frame(1.0 / 30);
        }
        dialog = UIDailySignDialog::Instance();
        eng::SceneObject* host = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Host",
                                  {{"goDaily", eng::WidgetKind::Registered, "UICommonDailyTask"},
                                   {"goRound", eng::WidgetKind::Registered, "UICommonRoundTask"}},
                                  UILink::SynthesisOptions()),
            nullptr);
        UILink* link = host ? host->GetComponent<UILink>() : nullptr;
        daily = link ? link->Get<UICommonDailyTask>("goDaily") : nullptr;
        round = link ? link->Get<UICommonRoundTask>("goRound") : nullptr;
        if (daily && round) {
            daily->SetType(3310, 20038);
            round->SetType(3310, 20039);
        }
        engine.Frame(1.0 / 30);
    }
    ~Screens() { eng::ResetGlobalState(); }
};

/// The event of a push: its variables were applied.
std::shared_ptr<CEvent::PlayerVarUpdateEnd> Event(bool withSign) {
    auto push = eng::json::ParseRecord<CJsonDirtyPlayerData>(Push(withSign));
    if (!push || !(*push)->updateTimeVars) {
        return nullptr;
    }
    return std::make_shared<CEvent::PlayerVarUpdateEnd>((*push)->updateTimeVars);
}

void BM_SignScreensOnOtherVars(benchmark::State& state) {
    Screens s;
    const std::shared_ptr<CEvent::PlayerVarUpdateEnd> e = Event(false);
    if (!bench::Check(state, s.dialog && s.daily && s.round && e, "the calendar and both task pages are shown")) {
        return;
    }
    const uint64_t attached = eng::Scene::Current()->AttachCount();
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            CEventManager::FireEvent(EventSender(nullptr), *e);
        }
    }
    bench::Check(state, eng::Scene::Current()->AttachCount() == attached, "no scene object");
}
BENCHMARK(BM_SignScreensOnOtherVars);

void BM_SignScreensOnSign(benchmark::State& state) {
    Screens s;
    const std::shared_ptr<CEvent::PlayerVarUpdateEnd> e = Event(true);
    if (!bench::Check(state, s.dialog && e, "the calendar is shown")) {
        return;
    }
    CEventManager::FireEvent(EventSender(nullptr), *e);  // the first fill after the push
    const uint64_t attached = eng::Scene::Current()->AttachCount();
    for (auto _ : state) {
        CEventManager::FireEvent(EventSender(nullptr), *e);
    }
    bench::Check(state, eng::Scene::Current()->AttachCount() == attached, "no scene object after the first fill");
}
BENCHMARK(BM_SignScreensOnSign);

void BM_MapFiftyVarPush(benchmark::State& state) {
    eng::Engine engine;
    const std::string text = Push(true);
    for (auto _ : state) {
        auto push = eng::json::ParseRecord<CJsonDirtyPlayerData>(text);
        benchmark::DoNotOptimize(push);
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_MapFiftyVarPush);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_SignScreensOnOtherVars", "BM_MapFiftyVarPush", 0.2);
    reporter.RatioGoal("BM_SignScreensOnSign", "BM_MapFiftyVarPush", 1.0);
    reporter.AllocGoal("BM_SignScreensOnOtherVars", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        bench::PrintRatio(reporter, "BM_SignScreensOnOtherVars", "BM_MapFiftyVarPush");
        bench::PrintRatio(reporter, "BM_SignScreensOnSign", "BM_MapFiftyVarPush");
    });
}
