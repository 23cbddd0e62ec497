// The equipment red dots for 1,000 pieces on 200 heroes, each piece asking the bag whether it can
// be raised, against one pass that counts the same without writing red dots; goal within 3x.
// And one-tap wearing over 1,000 free pieces, against a plain best piece per part; goal within
// 2x. Each pair must reach the same result.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <benchmark/benchmark.h>

#include "base/BagMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RedDotMgr.h"
#include "support/BenchSupport.h"

namespace {

using wendle::HeroEquipData;
using wendle::HeroEquipMgr;

constexpr int kHeroes = 200;
constexpr int kPieces = 1000;
constexpr int32_t kRedDotCap = 100;  // the red dots keep no count above it

template <class T>
void AddRows(const char* file, const std::string& json) {
    wendle::JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(wendle::kConfigAssetFolder) + file, wendle::JCManager::EncodeAsset(json)));
}

// Rows 1-4 are the parts, each of quality 0 to 4 (config id part * 10 + quality), with five level
// and three star costs: the first three levels cost nothing, the rest an item nobody owns.
void AddTables() {
    std::string rows;
    for (int part = 1; part <= 4; ++part) {
        for (int quality = 0; quality <= 4; ++quality) {
            const std::string id = std::to_string(part * 10 + quality);
            rows += (rows.empty() ? "" : ",") +
                    ("\"" + id + "\":{\"id\":" + id + ",\"color\":" + std::to_string(quality) +
                     ",\"part\":" + std::to_string(part) + ",\"suit\":" + std::to_string(1 + quality % 2) +
                     R"(,"suit_skill":1,"lv_cost":{"1":{"cost":{"type":21,"id":0,"number":0}},)"
                     R"("2":{"cost":{"type":21,"id":0,"number":0}},"3":{"cost":{"type":21,"id":0,"number":0}},)"
                     R"("4":{"cost":{"type":1,"id":5,"number":1}},"5":{"cost":{"type":1,"id":5,"number":1}}},)"
                     R"("star_cost":{"1":{"cost":{"type":1,"id":6,"number":1}},)"
                     R"("2":{"cost":{"type":1,"id":6,"number":1}},"3":{"cost":{"type":1,"id":6,"number":1}}}})");
        }
    }
    AddRows<wendle::JCHeroEquipBase>("equip_base.json", "{\"equip_base\":{" + rows + "}}");
    AddRows<wendle::JCNormal>("normal.json", R"({"normal":{"equipStarupMaxTime":5}})");
}

/// A record of config `cfg` worn by `hero` (0: free), with two secondary attributes.
std::shared_ptr<wendle::CJsonHeroEquip> Record(int64_t id, int cfg, int64_t hero, int level, int star) {
    auto r = std::make_shared<wendle::CJsonHeroEquip>();
    r->id = id;
    r->type = cfg;
    r->building_id = hero;
    r->level = level;
    r->star = star;
    r->sec_attr = std::make_shared<HeroEquipData::AttrMap>();
    r->sec_attr->InsertOrAssign(1, std::make_shared<wendle::CJsonHeroEquipAttr>());
    r->sec_attr->InsertOrAssign(2, std::make_shared<wendle::CJsonHeroEquipAttr>());
    return r;
}

// 800 pieces worn, four per hero, and 200 free ones; levels 1-6 and stars 0-3 spread over them.
void FillForRedDots(HeroEquipMgr& mgr) {
    HeroEquipMgr::EquipRecords records;
    for (int i = 0; i < kPieces; ++i) {
        const int part = 1 + i % 4;
        const int64_t hero = i < 4 * kHeroes ? 1 + i / 4 : 0;
        records.InsertOrAssign(10000 + i, Record(10000 + i, part * 10 + i % 5, hero, 1 + i % 6, i % 4));
    }
    mgr.UpdateHeroEquip(records);
}

void BM_EquipRedDots(benchmark::State& state) {
    eng::Engine engine;
    AddTables();
    wendle::BagMgr::Install();
    HeroEquipMgr& mgr = *HeroEquipMgr::Instance();
    FillForRedDots(mgr);
    wendle::RedDotMgr& dots = *wendle::RedDotMgr::Instance();
    for (auto _ : state) {
        mgr.UpdateRedDot();
    }
    int64_t total = dots.GetCountFromType(10050, "resolve");
    for (int hero = 1; hero <= kHeroes; ++hero) {
        total += dots.GetCountFromType(10049, std::to_string(hero));
    }
    bench::Keep("BM_EquipRedDots", static_cast<double>(total));
    eng::ResetGlobalState();
}
BENCHMARK(BM_EquipRedDots);

void BM_EquipCountsOnly(benchmark::State& state) {
    eng::Engine engine;
    AddTables();
    wendle::BagMgr::Install();
    HeroEquipMgr& mgr = *HeroEquipMgr::Instance();
    FillForRedDots(mgr);
    int64_t total = 0;
    for (auto _ : state) {
        std::map<int64_t, int32_t> perHero;
        int32_t resolve = 0;
        for (const auto& [id, piece] : mgr.NormalEquip()) {
            if (piece->IsWear()) {
                perHero[piece->HeroID()] += piece->IsCanUp() ? 1 : 0;
            } else if (piece->Quality() < 3) {
                ++resolve;
            }
        }
        total = std::min(resolve, kRedDotCap);
        for (const auto& [hero, count] : perHero) {
            total += count;
        }
        benchmark::DoNotOptimize(total);
    }
    bench::Keep("BM_EquipCountsOnly", static_cast<double>(total));
    eng::ResetGlobalState();
}
BENCHMARK(BM_EquipCountsOnly);

// 1,000 free pieces over the four parts, and hero 1 wearing the best piece of each part already,
// so a tap sends nothing and both sides only look.
void FillForFastWear(HeroEquipMgr& mgr) {
    HeroEquipMgr::EquipRecords records;
    for (int i = 0; i < kPieces; ++i) {
        const int part = 1 + i % 4;
        records.InsertOrAssign(20000 + i, Record(20000 + i, part * 10 + i % 5, 0, 1 + i % 6, i % 4));
    }
    for (int part = 1; part <= 4; ++part) {
        records.InsertOrAssign(part, Record(part, part * 10 + 4, 1, 9, 9));
    }
    mgr.UpdateHeroEquip(records);
}

/// Quality, star, level and suit descending, then the smaller id.
bool Better(const HeroEquipData& a, const HeroEquipData& b) {
    return std::make_tuple(-a.Quality(), -a.Star(), -a.Level(), -a.Suit(), a.ID) <
           std::make_tuple(-b.Quality(), -b.Star(), -b.Level(), -b.Suit(), b.ID);
}

void BM_FastWear(benchmark::State& state) {
    eng::Engine engine;
    AddTables();
    HeroEquipMgr& mgr = *HeroEquipMgr::Instance();
    FillForFastWear(mgr);
    int sent = 0;
    for (auto _ : state) {
        sent = mgr.FastWear(1) ? 1 : 0;
        benchmark::DoNotOptimize(sent);
    }
    bench::Keep("BM_FastWear", sent);
    eng::ResetGlobalState();
}
BENCHMARK(BM_FastWear);

void BM_BestPerPart(benchmark::State& state) {
    eng::Engine engine;
    AddTables();
    HeroEquipMgr& mgr = *HeroEquipMgr::Instance();
    FillForFastWear(mgr);
    int changes = 0;
    for (auto _ : state) {
        std::array<const HeroEquipData*, 5> best{};
        std::array<const HeroEquipData*, 5> own{};
        for (const auto& [id, piece] : mgr.NormalEquip()) {
            const auto part = static_cast<size_t>(piece->Part());
            if (piece->HeroID() == 1) {
                own[part] = piece.get();
            } else if (!best[part] || Better(*piece, *best[part])) {
                best[part] = piece.get();
            }
        }
        changes = 0;
        for (size_t part = 1; part <= 4; ++part) {
            changes += best[part] && !(own[part] && Better(*own[part], *best[part])) ? 1 : 0;
        }
        benchmark::DoNotOptimize(changes);
    }
    bench::Keep("BM_BestPerPart", changes);
    eng::ResetGlobalState();
}
BENCHMARK(BM_BestPerPart);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_EquipRedDots", "BM_EquipCountsOnly", 3.0);
    reporter.SameResult("BM_EquipRedDots", "BM_EquipCountsOnly", 0);
    reporter.RatioGoal("BM_FastWear", "BM_BestPerPart", 2.0);
    reporter.SameResult("BM_FastWear", "BM_BestPerPart", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_EquipRedDots", "BM_EquipCountsOnly");
        bench::PrintRatio(reporter, "BM_FastWear", "BM_BestPerPart");
    });
}
