// A backpack tab switch on its entry lists: 1,000 equipment pieces and 500 hero cards put in the
// backpack's order and packed into rows of five, against the baseline of a stable sort of 1,000
// precomputed keys packed the same way. Goal: the equipment tab within 2x of the baseline. Only
// the list work is timed: the dialog fills the views of the rows in sight alone, and a stack is
// found by its id in the item store's map.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/dialogs/backpack/UIBackpackRowItemData.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/HeroCardData.h"
#include "net/records/HeroRecords.gen.h"
#include "support/BenchSupport.h"

namespace {

using wendle::BackpackEntries;
using wendle::UIBackpackRowData;
using wendle::UIBackpackRowItemData;

constexpr int kPieces = 1000;
constexpr int kCards = 500;

/// A fixed spread of qualities, parts, suits, stars, levels and wearers, the same every run.
uint32_t Mix(uint32_t i) { return (i * 2654435761u) >> 7; }

const BackpackEntries& Pieces() {
    static const BackpackEntries pieces = [] {
        BackpackEntries out;
        for (int i = 0; i < kPieces; ++i) {
            const uint32_t m = Mix(static_cast<uint32_t>(i));
            auto row = std::make_shared<wendle::JCHeroEquipBaseData>();
            row->id = 100 + i;
            row->color = static_cast<int32_t>(m % 5);
            row->part = static_cast<int32_t>(1 + (m >> 3) % 4);
            row->suit = static_cast<int32_t>(1 + (m >> 5) % 6);
            auto rec = std::make_shared<wendle::CJsonHeroEquip>();
            rec->id = 1 + i;
            rec->level = static_cast<int32_t>(1 + (m >> 8) % 30);
            rec->star = static_cast<int32_t>(1 + (m >> 11) % 5);
            rec->building_id = (m >> 13) % 10 == 0 ? 7 : 0;
            auto e = std::make_shared<UIBackpackRowItemData>();
            e->equipData = std::make_shared<wendle::HeroEquipData>(rec->id, row, rec, wendle::HeroEquipData::Tables{});
            out.push_back(std::move(e));
        }
        return out;
    }();
    return pieces;
}

const BackpackEntries& Cards() {
    static const BackpackEntries cards = [] {
        BackpackEntries out;
        for (int i = 0; i < kCards; ++i) {
            const uint32_t m = Mix(static_cast<uint32_t>(i) + 77);
            auto row = std::make_shared<wendle::JCHeroCardData>();
            row->id = static_cast<int32_t>(1 + m % 40);
            row->group = static_cast<int32_t>(1 + (m >> 4) % 3);
            row->abilityid = {static_cast<int32_t>(1 + (m >> 6) % 12)};
            auto rec = std::make_shared<wendle::CJsonHeroesCard>();
            rec->id = 1 + i;
            rec->type = row->id;
            rec->quality = static_cast<int32_t>(1 + (m >> 9) % 4);
            rec->level = static_cast<int32_t>(1 + (m >> 11) % 10);
            rec->count = 1;
            rec->hero_client_id = (m >> 13) % 8 == 0 ? 7 : 0;
            auto e = std::make_shared<UIBackpackRowItemData>();
            e->cardData = std::make_shared<wendle::HeroCardData>(rec->id, row, rec, nullptr);
            out.push_back(std::move(e));
        }
        return out;
    }();
    return cards;
}

void BM_EquipTab(benchmark::State& state) {
    const BackpackEntries& source = Pieces();
    BackpackEntries list;
    std::vector<UIBackpackRowData> rows;
    for (auto _ : state) {
        list = source;
        wendle::SortBackpackEquips(list);
        wendle::PackBackpackRows(list, list.back()->ID(), rows);
        benchmark::DoNotOptimize(rows.data());
    }
    bench::Keep("BM_EquipTab", static_cast<double>(rows.size()));
}
BENCHMARK(BM_EquipTab);

void BM_CardTab(benchmark::State& state) {
    const BackpackEntries& source = Cards();
    BackpackEntries list;
    std::vector<UIBackpackRowData> rows;
    for (auto _ : state) {
        list = source;
        wendle::SortBackpackCards(list);
        wendle::PackBackpackRows(list, list.back()->ID(), rows);
        benchmark::DoNotOptimize(rows.data());
    }
    bench::Keep("BM_CardTab", static_cast<double>(rows.size()));
}
BENCHMARK(BM_CardTab);

// The baseline: 1,000 keys computed beforehand, stably sorted, then packed into rows of five
// shared entries.
void BM_SortedKeysPacked(benchmark::State& state) {
    const BackpackEntries& source = Pieces();
    std::vector<std::pair<int64_t, size_t>> keys;
    for (size_t i = 0; i < source.size(); ++i) {
        keys.emplace_back(static_cast<int64_t>(Mix(static_cast<uint32_t>(i)) % 100000), i);
    }
    std::vector<std::pair<int64_t, size_t>> work;
    std::vector<UIBackpackRowData> rows;
    for (auto _ : state) {
        work = keys;
        std::stable_sort(work.begin(), work.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        rows.clear();
        for (const auto& [key, at] : work) {
            if (rows.empty() || rows.back().showData.size() >= UIBackpackRowData::kBoxes) {
                rows.emplace_back();
                rows.back().showData.reserve(UIBackpackRowData::kBoxes);
            }
            rows.back().showData.push_back(source[at]);
        }
        benchmark::DoNotOptimize(rows.data());
    }
    bench::Keep("BM_SortedKeysPacked", static_cast<double>(rows.size()));
}
BENCHMARK(BM_SortedKeysPacked);

}  // namespace

int main(int argc, char** argv) {
    // CPU time: steadier than wall time on a shared machine.
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_EquipTab", "BM_SortedKeysPacked", 2.0);
    reporter.SameResult("BM_EquipTab", "BM_SortedKeysPacked", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        bench::PrintRatio(reporter, "BM_EquipTab", "BM_SortedKeysPacked");
        bench::PrintRatio(reporter, "BM_CardTab", "BM_SortedKeysPacked");
    });
}
