// The hero bag with fragments in fight order, as the bag dialog refreshes it, for 200 heroes and 50
// kinds of hero fragments, against std::sort of the same entries with their sort keys computed
// before the loop. Goal: within 1.5x. Both must reach the same order (a checksum of the ids by
// position).
//
// A refresh without a change in between hands out the kept list; the refresh after an item push
// (which refills the list's fragment cells) is measured beside it against the same baseline with the
// same goal, so the cost of a refill stays in view, and the push alone without one.
//
// The first, uncached call fills the whole list anew: asked in turn with and without the heroes
// that are out, while the dialog holds the list it showed last (so every cell is made anew), it is
// measured against the least such a fill takes: the same two lists made plainly from the
// registries, a cell per hero and fragment with its sort keys read once, then sorted by them. Goal:
// within 1.5x. Both must reach the same order.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropData.h"
#include "player/items/PropMgr.h"
#include "support/BenchSupport.h"

namespace {

using wendle::HeroMgr;

constexpr int kHeroes = 200;
constexpr int kHeroTypes = 10;
constexpr int kFragmentKinds = 50;

template <class T>
void AddRows(const char* file, const std::string& json) {
    wendle::JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(wendle::kConfigAssetFolder) + file, wendle::JCManager::EncodeAsset(json)));
}

int32_t HeroType(int t) { return 1000 + t; }
int32_t FragmentType(int k) { return 11000 + k; }

// Ten hero types of qualities 1-5 (type 9 a material hero); fragments of those types, 30 make a hero.
// Heroes at levels 1-40, every seventh in a building; fragment stacks of 1-60.
void Fill() {
    std::string heroes;
    for (int t = 0; t < kHeroTypes; ++t) {
        const std::string id = std::to_string(HeroType(t));
        heroes += (heroes.empty() ? "" : ",") +
                  ("\"" + id + "\":{\"id\":" + id + ",\"quality\":" + std::to_string(1 + t % 5) +
                   ",\"skill\":" + (t == 9 ? "7901" : "101") + ",\"starCosts\":[{}]}");
    }
    AddRows<wendle::JCHero>("hero.json", "{\"hero\":{" + heroes + "}}");
    std::string props;
    for (int k = 0; k < kFragmentKinds; ++k) {
        const std::string id = std::to_string(FragmentType(k));
        props += (props.empty() ? "" : ",") + ("\"" + id + "\":{\"id\":" + id +
                                               ",\"type\":1,\"heroId\":" + std::to_string(HeroType(k % kHeroTypes)) +
                                               ",\"quality\":" + std::to_string(1 + k % 4) + "}");
    }
    AddRows<wendle::JCProp>("prop.json", "{\"prop\":{" + props + "}}");
    // The equipment step of the hero fill reads its tables as the client has them, without pieces.
    AddRows<wendle::JCHeroEquipBase>("equip_base.json", R"({"equip_base":{}})");
    AddRows<wendle::JCHeroEquipSpecial>("equip_special.json", R"({"equip_special":{}})");
    AddRows<wendle::JCHeroEquipSuit>("equip_suit.json", R"({"equip_suit":{}})");
    AddRows<wendle::JCLottery>("lottery.json", R"({"lottery":{}})");
    wendle::PropData::InstallHeroComposedCost([](int32_t) -> std::optional<int64_t> { return 30; });

    auto login = std::make_shared<wendle::MsgRspLogin>();
    login->data = std::make_shared<wendle::MsgRspLogin::Data>();
    login->data->player = std::make_shared<wendle::CJsonPlayer>();
    wendle::CJsonPlayer& player = *login->data->player;
    for (int i = 1; i <= kHeroes; ++i) {
        auto r = std::make_shared<wendle::CJsonHero>();
        r->id = int64_t{1} << 32 | (i * 7919 % 1000);  // ids beyond 32 bits, out of order
        r->hero_type = HeroType(i % kHeroTypes);
        r->level = 1 + i % 40;
        r->build_id = i % 7 == 0 ? 900 + i : 0;
        player.hero.InsertOrAssign(r->id, r);
    }
    for (int k = 0; k < kFragmentKinds; ++k) {
        auto r = std::make_shared<wendle::CJsonProps>();
        r->id = 5000 + k;
        r->type = FragmentType(k);
        r->count = 1 + k * 13 % 60;
        player.props.InsertOrAssign(r->id, r);
    }
    wendle::PropMgr::Instance()->InitByLogin(login);
    HeroMgr::Instance()->InitByLogin(login);
}

double Checksum(const std::vector<int64_t>& ids) {
    double sum = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        sum += static_cast<double>(ids[i] % 100003) * static_cast<double>(i + 1);
    }
    return sum;
}

void BM_GetHeroAndMaterial(benchmark::State& state) {
    eng::Engine engine;
    Fill();
    HeroMgr& mgr = *HeroMgr::Instance();
    std::vector<int64_t> order;
    for (auto _ : state) {
        const HeroMgr::BagItems& list = mgr.GetHeroAndMaterial(true, false);
        benchmark::DoNotOptimize(list.data());
    }
    for (const auto& entry : mgr.GetHeroAndMaterial(true, false)) {
        order.push_back(entry->id);
    }
    bench::Keep("BM_GetHeroAndMaterial", Checksum(order));
    eng::ResetGlobalState();
}
BENCHMARK(BM_GetHeroAndMaterial);

/// Two pushes of one fragment stack that set it to two other counts, taken in turn.
class FragmentPushes {
public:
    FragmentPushes() {
        for (int i = 0; i < 2; ++i) {
            auto record = std::make_shared<wendle::CJsonProps>();
            record->id = 5000;
            record->type = FragmentType(0);
            record->count = 7 + i * 40;
            _pushes[i] = std::make_shared<eng::OrderedMap<int64_t, std::shared_ptr<wendle::CJsonProps>>>();
            _pushes[i]->InsertOrAssign(record->id, record);
        }
    }
    /// The count the last push set.
    [[nodiscard]] int32_t Count() const { return _pushes[_at]->Find(5000)->get()->count; }
    void Next() {
        _at ^= 1;
        wendle::CEventManager::FireEvent(wendle::EventSender(), wendle::CEvent::PropsUpdate(_pushes[_at], nullptr));
    }

private:
    std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<wendle::CJsonProps>>> _pushes[2];
    int _at = 0;
};

void BM_GetHeroAndMaterialAfterPush(benchmark::State& state) {
    eng::Engine engine;
    Fill();
    HeroMgr& mgr = *HeroMgr::Instance();
    FragmentPushes pushes;
    for (auto _ : state) {
        pushes.Next();
        const HeroMgr::BagItems& list = mgr.GetHeroAndMaterial(true, false);
        benchmark::DoNotOptimize(list.data());
    }
    int32_t shown = -1;
    for (const auto& entry : mgr.GetHeroAndMaterial(true, false)) {
        shown = !entry->isHero && entry->id == 5000 ? entry->Level() : shown;
    }
    bench::Check(state, shown == pushes.Count(), "the list after a push shows the pushed count");
    eng::ResetGlobalState();
}
BENCHMARK(BM_GetHeroAndMaterialAfterPush);

void BM_FragmentPush(benchmark::State& state) {
    eng::Engine engine;
    Fill();
    FragmentPushes pushes;
    for (auto _ : state) {
        pushes.Next();
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_FragmentPush);

// The list of every first call: asked in turn with and without the heroes that are out, the list
// shown last held meanwhile, so that each call makes every cell anew.
void BM_GetHeroAndMaterialFirstCall(benchmark::State& state) {
    eng::Engine engine;
    Fill();
    HeroMgr& mgr = *HeroMgr::Instance();
    HeroMgr::BagItems held;
    bool withoutBattle = false;
    for (auto _ : state) {
        held = mgr.GetHeroAndMaterial(true, withoutBattle);
        benchmark::DoNotOptimize(held.data());
        withoutBattle = !withoutBattle;
    }
    std::vector<int64_t> order;
    // The list with every hero, as a first call makes it: after the other ask.
    held = mgr.GetHeroAndMaterial(true, true);
    held = mgr.GetHeroAndMaterial(true, false);
    for (const auto& entry : held) {
        order.push_back(entry->id);
    }
    bench::Keep("BM_GetHeroAndMaterialFirstCall", Checksum(order));
    eng::ResetGlobalState();
}
BENCHMARK(BM_GetHeroAndMaterialFirstCall);

/// The fight order's keys of one entry, read before the loop, and where the entry was.
struct Keys {
    int32_t heroSort, fight, level, quality;
    int64_t id;
    size_t at = 0;
};

/// The fight order over the keys: heroes first, then by fight, level, quality and id, larger first.
bool FightOrder(const Keys& x, const Keys& y) {
    if (x.heroSort != y.heroSort) {
        return x.heroSort > y.heroSort;
    }
    if (x.fight != y.fight) {
        return x.fight > y.fight;
    }
    if (x.level != y.level) {
        return x.level > y.level;
    }
    if (x.quality != y.quality) {
        return x.quality > y.quality;
    }
    return x.id > y.id;
}

void BM_SortPrecomputedKeys(benchmark::State& state) {
    eng::Engine engine;
    Fill();
    std::vector<Keys> source;
    for (const auto& entry : HeroMgr::Instance()->GetHeroAndMaterial(true, false)) {
        source.push_back(
            {entry->HeroSortValue(), entry->FightSortValue(), entry->Level(), entry->Quality(), entry->id});
    }
    // The registry's order, as the bag fills its list before sorting.
    std::sort(source.begin(), source.end(), [](const Keys& x, const Keys& y) {
        return x.heroSort != y.heroSort ? x.heroSort > y.heroSort : (x.id % 1000) < (y.id % 1000);
    });
    std::vector<Keys> keys;
    for (auto _ : state) {
        keys = source;
        std::sort(keys.begin(), keys.end(), FightOrder);
        benchmark::DoNotOptimize(keys.data());
    }
    std::vector<int64_t> order;
    for (const Keys& k : keys) {
        order.push_back(k.id);
    }
    bench::Keep("BM_SortPrecomputedKeys", Checksum(order));
    eng::ResetGlobalState();
}
BENCHMARK(BM_SortPrecomputedKeys);

// The list a first call makes, made plainly: the ids from the registries (without the heroes that
// are out when asked), a cell for each with its sort keys read once, sorted by the keys, and the
// cells put in that order.
HeroMgr::BagItems BuildPlainly(HeroMgr& mgr, wendle::PropMgr& props, bool withoutBattle, std::vector<Keys>& keys) {
    std::vector<int64_t> heroes = mgr.GetAllHeroIds();
    if (withoutBattle) {
        std::erase_if(heroes, [&](int64_t id) {
            const HeroMgr::HeroPtr hero = mgr.GetHeroData(id);
            return hero && (hero->BuildingID() > 0 || hero->TeamId() > 0);
        });
    }
    const std::vector<int64_t> fragments = props.GetHeroBagProp();
    HeroMgr::BagItems cells;
    cells.reserve(heroes.size() + fragments.size());
    keys.clear();
    const auto put = [&](const std::vector<int64_t>& ids, bool isHero) {
        for (const int64_t id : ids) {
            auto cell = std::make_shared<wendle::UIHeroBagItemData>(id, isHero);
            cell->ReadSortValues();
            Keys k{cell->HeroSortValue(), cell->FightSortValue(), cell->Level(), cell->Quality(), id, cells.size()};
            keys.push_back(k);
            cells.push_back(std::move(cell));
        }
    };
    put(heroes, true);
    put(fragments, false);
    std::sort(keys.begin(), keys.end(), FightOrder);
    HeroMgr::BagItems ordered;
    ordered.reserve(cells.size());
    for (const Keys& k : keys) {
        ordered.push_back(std::move(cells[k.at]));
    }
    return ordered;
}

void BM_BuildHeroAndMaterialPlainly(benchmark::State& state) {
    eng::Engine engine;
    Fill();
    HeroMgr& mgr = *HeroMgr::Instance();
    wendle::PropMgr& props = *wendle::PropMgr::Instance();
    std::vector<Keys> keys;
    HeroMgr::BagItems held;
    bool withoutBattle = false;
    for (auto _ : state) {
        held = BuildPlainly(mgr, props, withoutBattle, keys);
        benchmark::DoNotOptimize(held.data());
        withoutBattle = !withoutBattle;
    }
    std::vector<int64_t> order;
    for (const auto& entry : BuildPlainly(mgr, props, false, keys)) {
        order.push_back(entry->id);
    }
    bench::Keep("BM_BuildHeroAndMaterialPlainly", Checksum(order));
    eng::ResetGlobalState();
}
BENCHMARK(BM_BuildHeroAndMaterialPlainly);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_GetHeroAndMaterial", "BM_SortPrecomputedKeys", 1.5);
    reporter.SameResult("BM_GetHeroAndMaterial", "BM_SortPrecomputedKeys", 0);
    reporter.RatioGoal("BM_GetHeroAndMaterialAfterPush", "BM_SortPrecomputedKeys", 1.5);
    reporter.RatioGoal("BM_GetHeroAndMaterialFirstCall", "BM_BuildHeroAndMaterialPlainly", 1.5);
    reporter.SameResult("BM_GetHeroAndMaterialFirstCall", "BM_BuildHeroAndMaterialPlainly", 0);
    reporter.SameResult("BM_GetHeroAndMaterialFirstCall", "BM_GetHeroAndMaterial", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_GetHeroAndMaterial", "BM_SortPrecomputedKeys");
        bench::PrintRatio(reporter, "BM_GetHeroAndMaterialAfterPush", "BM_SortPrecomputedKeys");
        bench::PrintRatio(reporter, "BM_GetHeroAndMaterialFirstCall", "BM_BuildHeroAndMaterialPlainly");
        bench::PrintRatio(reporter, "BM_FragmentPush", "BM_SortPrecomputedKeys");
    });
}
