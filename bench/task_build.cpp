// The task lists' build at the hall entry: 6,000 quest rows and 1,500 player quests (four-step groups over the
// achievement, daily, seven-day, chapter and festival kinds), against filling the same maps with unordered_map and
// std::sort. Goals: within 3x of the plain fill, and the build inside one 60 fps frame (16.7 ms).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskMgr.h"
#include "support/BenchSupport.h"

namespace {

// Keep this a multiple of kSteps: kQuests then counts whole groups, 6000 / 4 = 1500, and the last
// quest id, 2 + 1499 * 4 = 5998, still has a row.
constexpr int kRows = 6000;
constexpr int kSteps = 4;  // rows per group; the player holds one quest per group
constexpr int kQuests = kRows / kSteps;
constexpr int32_t kKinds[] = {1, 2, 10, 20000, 20100};

// The integer division gives the four rows of a group one kind: rows 0 to 3 get 1, rows 4 to 7 get
// 2, and row 20 starts again at 1. The 5 must match the length of kKinds.
int32_t GroupOf(int i) { return kKinds[(i / kSteps) % 5]; }

std::shared_ptr<wendle::JCQuest> Rows() {
    auto quest = std::make_shared<wendle::JCQuest>();
    for (int i = 0; i < kRows; ++i) {
        wendle::JCQuestData row;
        row.id = 1 + i;
        row.groupId = GroupOf(i);
        row.progress = 10;
        row.extraData = std::make_shared<wendle::JCQuestExtraData>();
        // Group and step are stored as decimal text, so a build has to parse them: row 5 has id 6,
        // subGroup "1" and index "1".
        row.extraData->subGroup = std::to_string(i / kSteps);
        row.extraData->index = std::to_string(i % kSteps);
        quest->quest.InsertOrAssign(std::to_string(row.id), row);
    }
    return quest;
}

/// The player holds the second step of every group.
std::shared_ptr<wendle::CJsonPlayer> Player() {
    auto player = std::make_shared<wendle::CJsonPlayer>();
    for (int g = 0; g < kQuests; ++g) {
        auto q = std::make_shared<wendle::CJsonQuest>();
        // Ids start at 1, so group g's second step is 2 + 4g: 2, 6, 10 and so on, each with index
        // "1" in Rows().
        q->id = 2 + g * kSteps;
        q->state = g % 3;
        q->progress = g % 10;
        player->quests.InsertOrAssign(q->id, q);
    }
    return player;
}

void BM_TaskMgrInitConfig(benchmark::State& state) {
    // The managers the build updates (red dots, stores) need the engine's scheduler, as in the game.
    eng::Engine engine;
    auto quest = Rows();
    auto normal = std::make_shared<wendle::JCNormal>();
    wendle::SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = Player();
    wendle::TaskMgr* mgr = wendle::TaskMgr::Instance();
    // The lambda holds references to the local tables while the manager outlives this function, so
    // the source is replaced before returning.
    mgr->SetTableSource([&] { return wendle::TaskMgr::Tables{quest, normal}; });
    size_t held = 0;
    for (auto _ : state) {
        // Clearing is inside the timed loop, so its cost counts and each pass builds anew.
        mgr->Clear();
        mgr->InitConfig();
        held = mgr->GetSelfAchievement().size() + mgr->GetSelfDailyTasks().size();
        benchmark::DoNotOptimize(held);
    }
    bench::Check(state, held > 0 && mgr->GetTask(2) != nullptr, "the build holds the player's tasks");
    mgr->SetTableSource({});
    // This runs while the local engine still exists; the engine is destroyed only when the
    // function returns.
    eng::ResetGlobalState();
}
BENCHMARK(BM_TaskMgrInitConfig)->Unit(benchmark::kMillisecond);

// The row pointer borrows from the quest table, which must outlive the task and stay unchanged.
struct PlainTask {
    int32_t id;
    const wendle::JCQuestData* row;
    int32_t state, progress, index;
};

void BM_PlainMapsAndSort(benchmark::State& state) {
    auto quest = Rows();
    auto player = Player();
    size_t held = 0;
    for (auto _ : state) {
        // The maps are declared inside the loop, so their allocation and destruction are timed
        // too.
        std::unordered_map<int32_t, const wendle::JCQuestData*> rows;
        for (const auto& [key, row] : quest->quest) {
            rows[std::stoi(key)] = &row;
        }
        std::unordered_map<int32_t, std::vector<PlainTask>> groups;
        std::unordered_map<int32_t, PlainTask*> tasks;
        for (const auto& [id, q] : player->quests) {
            auto found = rows.find(id);
            if (found == rows.end()) {
                continue;
            }
            const wendle::JCQuestData* row = found->second;
            // With one quest held per group, each of the 1500 lists gets a single entry, so the
            // sort by index below has nothing to move.
            groups[std::stoi(row->extraData->subGroup)].push_back(
                {id, row, q->state, q->progress, std::stoi(row->extraData->index)});
        }
        std::unordered_map<int32_t, std::vector<std::vector<PlainTask>*>> lists;
        for (auto& [sub, list] : groups) {
            // Sort before taking addresses: tasks points into these vectors, and a later sort or
            // push_back could leave an id pointing at another task or at freed memory.
            std::sort(list.begin(), list.end(),
                      [](const PlainTask& a, const PlainTask& b) { return a.index < b.index; });
            for (PlainTask& t : list) {
                tasks[t.id] = &t;
            }
            // A group exists only once a task was pushed into it, so front() is valid here.
            lists[list.front().row->groupId].push_back(&list);
        }
        for (auto& [kind, list] : lists) {
            // Hash map iteration has no set order, so the 300 groups of each kind are ordered by
            // their first task's id.
            std::sort(list.begin(), list.end(),
                      [](const auto* a, const auto* b) { return a->front().id < b->front().id; });
        }
        held = tasks.size();
        benchmark::DoNotOptimize(held);
    }
    bench::Check(state, held == static_cast<size_t>(kQuests), "the fill holds every quest");
}
BENCHMARK(BM_PlainMapsAndSort)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_TaskMgrInitConfig", "BM_PlainMapsAndSort", 3.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_TaskMgrInitConfig", "BM_PlainMapsAndSort");
        // The build runs inside the hall entry's frame: its fastest repetition must fit one 60 fps frame.
        constexpr double kFrameMs = 1000.0 / 60.0;
        // If the reporter has no result under this name, the frame goal is skipped. The time is
        // compared as milliseconds, so it relies on the unit set at the benchmark's registration.
        if (const bench::RatioReporter::Result* build = reporter.Find("BM_TaskMgrInitConfig")) {
            const bool met = build->time <= kFrameMs;
            std::printf("goal %-60s %.3f ms <= %.1f ms: %s\n", "BM_TaskMgrInitConfig in one frame", build->time,
                        kFrameMs, met ? "met" : "MISSED");
            if (!met) {
                bench::Fail("BM_TaskMgrInitConfig: the build takes longer than one 60 fps frame");
            }
        }
    });
}
