// The map's head labels. First, 300 city labels filled from a stress zone reply's cities on warm labels
// (`UISlgHeadCity.Initialize`), against the two pieces of work every fill must do: 300 formats of "[{0},{1}]" and
// 300 server-name look-ups, timed in the same run; goal: at most 3x. Second, 20 system-city labels in a steady
// phase: at most 40 scheduler tasks, and the cost of a frame between two ticks.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/schedule/Scheduler.h"
#include "net/records/WorldMapRecords.gen.h"
#include "support/BenchSupport.h"
#include "util/text/CompositeFormat.h"
#include "util/time/UtilityTime.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/ui/tiles/UISlgHeadCity.h"
#include "worldmap/ui/tiles/UISlgHeadSystemCity.h"

namespace {

using namespace wendle;

// Used for both the labels and the city records, so label i pairs with city i. The last index,
// 299, is also what the position check after the timed loop expects.
constexpr int kCities = 300;
constexpr int kSystemCities = 20;
// Works out at two tasks for each of the 20 labels; exactly 40 still passes.
constexpr size_t kTaskLimit = 40;
constexpr double kFrame = 1.0 / 60;

/// A city label with the children it binds, awake under `parent`.
UISlgHeadCity* CityLabel(eng::SceneObject* parent) {
    eng::SceneObject* root = eng::SceneObject::Create("UISlgHeadCity", parent);
    // Of these three direct children only imgShield goes without a Text component.
    for (const char* name : {"txtPos", "txtName", "imgShield"}) {
        eng::SceneObject* o = eng::SceneObject::Create(name, root);
        if (std::string(name) != "imgShield") {
            o->AddComponent<eng::Text>();
        }
    }
    // The inner Create runs first, so txtLv hangs under lvbg rather than directly under the
    // label's root.
    eng::SceneObject::Create("txtLv", eng::SceneObject::Create("lvbg", root))->AddComponent<eng::Text>();
    eng::SceneObject* flag = eng::SceneObject::Create("uniBG", root);
    eng::SceneObject::Create("txtUninName", flag)->AddComponent<eng::Text>();
    // Added last, so that the whole child tree already exists when the component is attached.
    return root->AddComponent<UISlgHeadCity>();
}

/// The cities of a stress zone reply: every owner in an alliance on one of a few servers.
std::vector<CityInfo> Cities() {
    std::vector<CityInfo> out;
    for (int i = 0; i < kCities; ++i) {
        CityInfo c;
        // With 300 cities i / 500 stays 0, so every city has y = 7 and a distinct x: city 0 is at
        // (0,7) and city 299 at (299,7).
        c.pos = {i % 500, i / 500 + 7};
        c.playerId = 5000 + i;
        c.level = 1 + i % 30;
        c.cityName = "City" + std::to_string(i);
        // Must be set for every city, since the baseline benchmark reads serverId through this
        // pointer without a null check.
        c.slgPlayerInfo = std::make_shared<SlgPlayerInfo>();
        c.slgPlayerInfo->playerId = c.playerId;
        c.slgPlayerInfo->serverId = 1 + i % 4;
        // Id and name both come from i % 9, so equal ids carry equal names, while the icon follows
        // i % 5. Cities 1 and 10 are both in alliance 101, "Alliance1", but have icons 1 and 0.
        c.slgPlayerInfo->unionId = 100 + i % 9;
        c.slgPlayerInfo->unionIcon = i % 5;
        c.slgPlayerInfo->unionName = "Alliance" + std::to_string(i % 9);
        out.push_back(std::move(c));
    }
    return out;
}

void BM_HeadCityInitialize(benchmark::State& state) {
    eng::Engine engine;
    eng::SceneObject* root = eng::SceneObject::Create("Labels");
    std::vector<UISlgHeadCity*> labels;
    for (int i = 0; i < kCities; ++i) {
        labels.push_back(CityLabel(root));
    }
    const std::vector<CityInfo> cities = Cities();
    // An untimed first fill with the same pairs of label and city, so the timed loop repeats data
    // each label has already been given and leaves first-fill costs out.
    for (int i = 0; i < kCities; ++i) {
        labels[static_cast<size_t>(i)]->Initialize(nullptr, cities[static_cast<size_t>(i)]);  // warm
    }
    for (auto _ : state) {
        for (int i = 0; i < kCities; ++i) {
            labels[static_cast<size_t>(i)]->Initialize(nullptr, cities[static_cast<size_t>(i)]);
        }
    }
    bench::Check(state, labels.back()->_txtPos->text() == "[299,7]", "the last label shows another position");
    eng::ResetGlobalState();
}
BENCHMARK(BM_HeadCityInitialize);

// The baseline builds the same city records but no scene objects, so its time is the text work
// alone: one position format and one server name for each city, 300 of each per iteration.
void BM_FormatAndServerNames(benchmark::State& state) {
    const std::vector<CityInfo> cities = Cities();
    size_t length = 0;
    for (auto _ : state) {
        for (const CityInfo& c : cities) {
            std::string pos = text::Format("[{0},{1}]", c.pos.x, c.pos.y);
            std::string server = SlgMapTileMgr::GetServiceInfoName(c.slgPlayerInfo->serverId);
            // The running total uses both strings and gives the check after the loop something to
            // test; its exact value does not matter.
            length += pos.size() + server.size();
            benchmark::DoNotOptimize(pos.data());
            benchmark::DoNotOptimize(server.data());
        }
    }
    bench::Check(state, length > 0, "nothing was formatted");
    eng::ResetGlobalState();
}
BENCHMARK(BM_FormatAndServerNames);

/// 20 system-city labels in a steady phase: their task count, then frames between two ticks.
void BM_SystemCityLabelsSteady(benchmark::State& state) {
    eng::Engine engine;
    Utility::SetServerTime(1'800'000'000);
    eng::SceneObject* root = eng::SceneObject::Create("Labels");
    std::vector<UISlgHeadSystemCity*> labels;
    for (int i = 0; i < kSystemCities; ++i) {
        eng::SceneObject* o = eng::SceneObject::Create("UISlgHeadSystemCity", root);
        auto* label = o->AddComponent<UISlgHeadSystemCity>();
        eng::SceneObject* time = eng::SceneObject::Create("txtTime", o);
        // The text child is created after the label component, so the field is assigned by hand,
        // before Initialize is called.
        label->_txtTime = time->AddComponent<eng::Text>();
        SystemCityInfo city;
        // Only the position is filled in, on the diagonal so that no two labels share one; the
        // other fields keep their defaults.
        city.pos = {i, i};
        label->Initialize(city);
        labels.push_back(label);
    }
    // One untimed frame runs before the tasks are counted, which also keeps first-frame work out
    // of the timed loop.
    engine.Frame(kFrame);
    // This is the count of the whole scheduler, not a sum over the labels, so a task started by
    // anything else in this scene would count against the limit too.
    const size_t tasks = static_cast<size_t>(Scheduler::Instance()->TaskCount());
    bench::Check(state, tasks <= kTaskLimit, std::to_string(tasks) + " scheduler tasks for 20 labels");
    for (auto _ : state) {
        engine.Frame(kFrame);
    }
    state.counters["tasks"] = static_cast<double>(tasks);
    // PrintSummary reads the value back under this same key, so the two strings must stay equal.
    bench::Keep("system-city tasks", static_cast<double>(tasks));
    eng::ResetGlobalState();
}
BENCHMARK(BM_SystemCityLabelsSteady);

void PrintSummary(const bench::RatioReporter& reporter) {
    bench::PrintRatio(reporter, "BM_HeadCityInitialize", "BM_FormatAndServerNames");
    std::printf("scheduler tasks of 20 steady system-city labels: %.0f (at most %zu)\n",
                bench::Kept()["system-city tasks"], kTaskLimit);
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // The names must match the registered benchmarks. If the baseline takes 100 microseconds, the
    // label fills may take up to 300.
    reporter.RatioGoal("BM_HeadCityInitialize", "BM_FormatAndServerNames", 3.0);
    // The summary callback holds the reporter by reference, and the exit code is kept so that the
    // global state can be reset before returning.
    const int rc = bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
    eng::ResetGlobalState();
    return rc;
}
