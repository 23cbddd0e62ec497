// The item store: the owned count of every item type and the stacks of every backpack tab in display
// order, over 1,000 stacks (100 types of 10 stacks, on 4 tabs), against a plain loop over a vector of
// the same stacks and std::sort. Goal: within 2x of the plain pass. Both check that they read the
// same totals.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "engine/core/GlobalState.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "support/BenchSupport.h"

namespace {

// Times two ways of answering the same questions over one generated data set: how many of each
// item are owned, and which stacks each tab lists first. The small functions from TypeId to
// CountOf are the single source of that data; Fill feeds it to the store as a JSON table plus a
// login message, and the baseline copies it into a local vector. Each benchmark reduces a pass to
// a Totals and hands it over as one number, which main has the reporter compare alongside the
// times.
constexpr int kTypes = 100;
constexpr int kStacksPerType = 10;
constexpr int kTabs = 4;

int32_t TypeId(int t) { return 1000 + t; }
int32_t QualityOf(int t) { return t % 5; }
// Tabs count from 1, as the loops over them do: types 0 to 3 go to tabs 1 to 4 and type 4 is back
// on tab 1, giving 250 stacks a tab. Since 4 and 5 share no factor, each tab holds all five
// qualities; with 5 tabs each would hold a single one and the quality key would sort nothing.
int32_t TabOf(int t) { return 1 + t % kTabs; }
int32_t CountOf(int64_t stack) { return static_cast<int32_t>(stack % 7); }  // some stacks count 0

/// The item table and a login of the 1,000 stacks, stack ids interleaved across the types.
void Fill() {
    std::string rows;
    for (int t = 0; t < kTypes; ++t) {
        rows += (rows.empty() ? "" : ",") + std::string("\"") + std::to_string(TypeId(t)) +
                "\":{\"id\":" + std::to_string(TypeId(t)) + ",\"type\":2,\"quality\":" + std::to_string(QualityOf(t)) +
                ",\"extraData\":{\"bagtab\":\"" + std::to_string(TabOf(t)) + "\"}}";
    }
    auto asset = std::make_shared<const eng::Asset>(std::string(wendle::kConfigAssetFolder) + "prop.json",
                                                    wendle::JCManager::EncodeAsset("{\"prop\":{" + rows + "}}"));
    // The table goes in before the login, so that any item lookup made while the stacks are taken
    // in finds its row.
    wendle::JCManager::Instance()->AddConfig<wendle::JCProp>(asset);
    auto login = std::make_shared<wendle::MsgRspLogin>();
    login->data = std::make_shared<wendle::MsgRspLogin::Data>();
    login->data->player = std::make_shared<wendle::CJsonPlayer>();
    for (int64_t stack = kTypes * kStacksPerType; stack >= 1; --stack) {
        auto r = std::make_shared<wendle::CJsonProps>();
        r->id = stack;
        // Stack 1000 wraps to type index 0, so each type gets exactly ten stacks, such as 4, 104
        // and so on to 904 for index 4.
        r->type = TypeId(static_cast<int>(stack % kTypes));
        r->count = CountOf(stack);
        login->data->player->props[stack] = r;
    }
    wendle::PropMgr::Instance()->InitByLogin(login);
}

struct Totals {
    int64_t counts = 0;
    int64_t listed = 0;
    int64_t checksum = 0;  // the first stack id of every tab
};

void BM_PropMgrCountsAndTabs(benchmark::State& state) {
    Fill();
    wendle::PropMgr& mgr = *wendle::PropMgr::Instance();
    Totals totals;
    for (auto _ : state) {
        // Cleared on each iteration, so the result describes one pass and does not depend on how
        // many iterations the library chose.
        totals = {};
        for (int t = 0; t < kTypes; ++t) {
            totals.counts += mgr.GetPropsCountById(TypeId(t));
        }
        for (int tab = 1; tab <= kTabs; ++tab) {
            const std::vector<int64_t> ids = mgr.GetPropsWithTabType(tab);
            totals.listed += static_cast<int64_t>(ids.size());
            totals.checksum += ids.empty() ? 0 : ids.front();
        }
        benchmark::DoNotOptimize(totals);
    }
    // Packs the three totals into separate decimal digits: 3003 items, 858 listed stacks and a
    // checksum of 146 give 3003858146, which a double holds exactly. Larger data could make the
    // fields overlap.
    bench::Keep("BM_PropMgrCountsAndTabs",
                static_cast<double>(totals.counts * 1000000 + totals.listed * 1000 + totals.checksum));
    bench::Check(state, totals.listed > 0, "the tabs list stacks");
    eng::ResetGlobalState();
}
BENCHMARK(BM_PropMgrCountsAndTabs);

void BM_PlainVectorCountsAndSort(benchmark::State& state) {
    struct Stack {
        int64_t id;
        int32_t type;
        int32_t count;
        int32_t quality;
        int32_t tab;
    };
    std::vector<Stack> stacks;
    for (int64_t stack = kTypes * kStacksPerType; stack >= 1; --stack) {
        const int t = static_cast<int>(stack % kTypes);
        stacks.push_back({stack, TypeId(t), CountOf(stack), QualityOf(t), TabOf(t)});
    }
    Totals totals;
    for (auto _ : state) {
        totals = {};
        for (int t = 0; t < kTypes; ++t) {
            for (const Stack& s : stacks) {
                totals.counts += s.type == TypeId(t) ? s.count : 0;
            }
        }
        for (int tab = 1; tab <= kTabs; ++tab) {
            std::vector<Stack> on;
            for (const Stack& s : stacks) {
                // An empty stack, such as stack 7, is left out of the listing, while in the count
                // above it merely adds 0.
                if (s.count >= 1 && s.tab == tab) {
                    on.push_back(s);
                }
            }
            // The id as last key leaves no ties, so the unstable std::sort has one possible
            // result. On tab 3 the best quality starts at type index 14; its stack 14 is empty, so
            // stack 114 comes first.
            std::sort(on.begin(), on.end(), [](const Stack& a, const Stack& b) {
                return a.quality != b.quality ? a.quality > b.quality
                       : a.type != b.type     ? a.type < b.type
                                              : a.id < b.id;
            });
            std::vector<int64_t> ids;
            ids.reserve(on.size());
            for (const Stack& s : on) {
                ids.push_back(s.id);
            }
            totals.listed += static_cast<int64_t>(ids.size());
            totals.checksum += ids.empty() ? 0 : ids.front();
        }
        benchmark::DoNotOptimize(totals);
    }
    bench::Keep("BM_PlainVectorCountsAndSort",
                static_cast<double>(totals.counts * 1000000 + totals.listed * 1000 + totals.checksum));
}
BENCHMARK(BM_PlainVectorCountsAndSort);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // These names must match the registered functions and the strings given to Keep.
    reporter.RatioGoal("BM_PropMgrCountsAndTabs", "BM_PlainVectorCountsAndSort", 2.0);
    reporter.SameResult("BM_PropMgrCountsAndTabs", "BM_PlainVectorCountsAndSort", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_PropMgrCountsAndTabs", "BM_PlainVectorCountsAndSort");
    });
}
