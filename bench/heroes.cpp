// The hero registry's login fill, red dots included, for 200 heroes and 500 cards, against mapping
// the same login reply into records; goal at most one more mapping time. And the card upgrade
// check of all 500 cards, against the same answers from an index by (config id, quality, level)
// built once; goal within 2x. And the score of a level-300 hero over 100 break rows, against the
// same score from the honour sum of those rows worked out once; goal within 3x. Each pair must
// reach the same result.
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroCard.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/JCHeroEquipSpecial.gen.h"
#include "config/tables/JCHeroEquipSuit.gen.h"
#include "config/tables/JCHeroLevelBreak.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/json/RecordMapper.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/BenchSupport.h"

namespace {

using wendle::HeroMgr;

// The table rows and the login reply are both built from these counts: types 6000 to 6009 for
// heroes and 800 to 819 for cards. As AddTables and LoginText take the type counts from here, each
// type in the reply has its config row.
constexpr int kHeroes = 200;
constexpr int kHeroTypes = 10;
constexpr int kCards = 500;
constexpr int kCardTypes = 20;

// Wraps the JSON text in an in-memory asset named like the table's config file and registers it as
// config T, so the rows come from the text given here.
template <class T>
void AddRows(const char* file, const std::string& json) {
    wendle::JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
        std::string(wendle::kConfigAssetFolder) + file, wendle::JCManager::EncodeAsset(json)));
}

void AddTables() {
    std::string heroes;
    for (int t = 0; t < kHeroTypes; ++t) {
        const std::string id = std::to_string(6000 + t);
        // The comma goes in front of each row but the first, which keeps the joined text valid
        // JSON without trimming the end.
        heroes += (heroes.empty() ? "" : ",") +
                  ("\"" + id + "\":{\"id\":" + id + ",\"quality\":2,\"starCosts\":[{},{},{},{},{},{},{},{},{},{}]}");
    }
    AddRows<wendle::JCHero>("hero.json", "{\"hero\":{" + heroes + "}}");
    // The outer keys are groups and the inner keys are row keys, which need not be levels: group 3
    // keeps levels 210 and 220 under the keys 31 and 32, while the row of group 1 has 201 as both
    // key and level.
    AddRows<wendle::JCHeroLevelBreak>(
        "hero_levelbreak.json",
        R"({"hero_levelbreak":{"1":{"201":{"ID":1,"group":1,"levelbreak":201,"costFragment":5}},)"
        R"("3":{"31":{"ID":31,"group":3,"levelbreak":210,"costHero":1},"32":{"ID":32,"group":3,"levelbreak":220,"costHero":2}}}})");
    std::string cards;
    for (int t = 0; t < kCardTypes; ++t) {
        const std::string id = std::to_string(800 + t);
        cards += (cards.empty() ? "" : ",") + ("\"" + id + "\":{\"id\":" + id + ",\"group\":1}");
    }
    AddRows<wendle::JCHeroCard>("herocard.json", "{\"herocard\":{" + cards + "}}");
    // The equipment step of the fill reads its tables as the client has them, without pieces.
    AddRows<wendle::JCHeroEquipBase>("equip_base.json", R"({"equip_base":{}})");
    AddRows<wendle::JCHeroEquipSpecial>("equip_special.json", R"({"equip_special":{}})");
    AddRows<wendle::JCHeroEquipSuit>("equip_suit.json", R"({"equip_suit":{}})");
    AddRows<wendle::JCLottery>("lottery.json", R"({"lottery":{}})");
}

// Heroes of ten types, every third at star 10 and level 200 (its red dot walks the registry),
// every seventh in a building; cards of twenty types over qualities 1-4 and levels 1-9, every
// fifth worn.
std::string LoginText() {
    std::string heroes;
    for (int i = 1; i <= kHeroes; ++i) {
        // Multiples of 3 up to 198 make 66 top heroes, and multiples of 7 put 28 heroes in
        // buildings. The two patterns overlap at multiples of 21, so 9 top heroes are also in a
        // building, such as hero 21 in building 921.
        const bool top = i % 3 == 0;
        heroes += (heroes.empty() ? "" : ",") +
                  ("\"" + std::to_string(i) + "\":{\"id\":" + std::to_string(i) +
                   ",\"hero_type\":" + std::to_string(6000 + i % kHeroTypes) + ",\"hero_color\":" + (top ? "10" : "3") +
                   ",\"level\":" + (top ? "200" : "40") +
                   ",\"build_id\":" + (i % 7 == 0 ? std::to_string(900 + i) : "0") + "}");
    }
    std::string cards;
    // Twenty types is a multiple of both 4 and 5, so the type alone fixes a card's quality and
    // whether it is worn: cards of types 800, 805, 810 and 815 are all worn, the rest all free.
    // Type and level repeat every 180 cards, which gives each pair two or three cards.
    for (int i = 1; i <= kCards; ++i) {
        // The wearer is i % 200 + 1, so it stays within the hero ids 1 to 200: cards 10005, 10205
        // and 10405 are all worn by hero 6, and card 10200 by hero 1.
        cards += (cards.empty() ? "" : ",") +
                 ("\"" + std::to_string(10000 + i) + "\":{\"id\":" + std::to_string(10000 + i) +
                  ",\"type\":" + std::to_string(800 + i % kCardTypes) + ",\"quality\":" + std::to_string(1 + i % 4) +
                  ",\"level\":" + std::to_string(1 + i % 9) + ",\"count\":" + std::to_string(1 + i % 3) +
                  ",\"hero_client_id\":" + (i % 5 == 0 ? std::to_string(i % kHeroes + 1) : "0") + "}");
    }
    // The nesting and key names have to match the record schema, since BM_MapLoginReply reads the
    // same path back as data, player, hero and heroes_card.
    return "{\"code\":0,\"data\":{\"player\":{\"hero\":{" + heroes + "},\"heroes_card\":{" + cards + "}}}}";
}

std::string PaddedLogin() {
    std::string text = LoginText();
    // The padded reader needs spare room behind the text. Reserving it leaves the size, and so the
    // JSON itself, unchanged; text appended afterwards would use up that room.
    text.reserve(text.size() + eng::json::kReadPadding);
    return text;
}

// Maps the reply through the message's schema into fresh records. Text that cannot be read gives
// null rather than a half-filled reply.
std::shared_ptr<wendle::MsgRspLogin> MapLogin(const std::string& text) {
    auto login = std::make_shared<wendle::MsgRspLogin>();
    if (!eng::json::ReadRecordPadded(text, wendle::MsgRspLogin::Schema(), login.get()).ok()) {
        return nullptr;
    }
    return login;
}

void BM_HeroLoginFillAndRedDots(benchmark::State& state) {
    eng::Engine engine;
    AddTables();
    // The reply is mapped once before the loop, so the loop times the registry's work and none of
    // the JSON reading.
    const auto login = MapLogin(PaddedLogin());
    HeroMgr& mgr = *HeroMgr::Instance();
    size_t owned = 0;
    for (auto _ : state) {
        // Each round starts with a clear, so the same reply is filled in again from the start; the
        // time of clearing counts towards the fill.
        mgr.Clear();
        mgr.InitByLogin(login);  // the red dots are its last step
        owned = mgr.OwnHeros().size() + mgr.OwnHeroCards().size();
        benchmark::DoNotOptimize(owned);
    }
    bench::Keep("BM_HeroLoginFillAndRedDots", static_cast<double>(owned));
    eng::ResetGlobalState();
}
BENCHMARK(BM_HeroLoginFillAndRedDots);

void BM_MapLoginReply(benchmark::State& state) {
    eng::Engine engine;
    // The text is built ahead of the loop, which leaves only the mapping in the baseline's time.
    // No config tables are added, as mapping needs just the schema.
    const std::string text = PaddedLogin();
    size_t records = 0;
    for (auto _ : state) {
        // The reply lives for one round, so releasing its records is timed along with making them.
        const auto login = MapLogin(text);
        // A reply that failed to map counts as 0 records, which shows up as a differing result
        // against the fill's count of heroes and cards.
        records = login ? login->data->player->hero.size() + login->data->player->heroes_card.size() : 0;
        benchmark::DoNotOptimize(records);
    }
    bench::Keep("BM_MapLoginReply", static_cast<double>(records));
    eng::ResetGlobalState();
}
BENCHMARK(BM_MapLoginReply);

void BM_CheckCardUpgradeAll(benchmark::State& state) {
    eng::Engine engine;
    AddTables();
    HeroMgr& mgr = *HeroMgr::Instance();
    mgr.InitByLogin(MapLogin(PaddedLogin()));
    // The ids are gathered first, so the loop times the checks and not the walk over the registry.
    std::vector<int64_t> ids;
    for (const auto& [id, card] : mgr.OwnHeroCards()) {
        ids.push_back(id);
    }
    int upgradable = 0;
    for (auto _ : state) {
        // Starting from 0 each round makes the kept result the count of a single pass, whatever
        // number of rounds the benchmark runs.
        upgradable = 0;
        for (int64_t id : ids) {
            upgradable += mgr.CheckCardUpgrade(id) ? 1 : 0;
        }
        benchmark::DoNotOptimize(upgradable);
    }
    bench::Keep("BM_CheckCardUpgradeAll", upgradable);
    eng::ResetGlobalState();
}
BENCHMARK(BM_CheckCardUpgradeAll);

// The copies by (config id, quality, level): the unworn ones, and those each wearer wears.
struct Copies {
    int64_t unworn = 0;
    std::map<int64_t, int64_t> byWearer;
};

void BM_IndexedCardUpgradeAll(benchmark::State& state) {
    eng::Engine engine;
    AddTables();
    HeroMgr& mgr = *HeroMgr::Instance();
    mgr.InitByLogin(MapLogin(PaddedLogin()));
    using Key = std::tuple<int32_t, int32_t, int32_t>;
    std::map<Key, Copies> index;
    // These plain pointers do not own the cards. They hold while the registry keeps its cards, so
    // nothing may refill or clear it before the loop ends.
    std::vector<const wendle::HeroCardData*> cards;
    for (const auto& [id, card] : mgr.OwnHeroCards()) {
        // The lookup makes an empty entry for a new key. Copies add up by each card's Count, not
        // by the number of cards.
        Copies& c = index[{card->CfgID(), card->Quality(), card->Level()}];
        if (card->WearHero() <= 0) {
            c.unworn += card->Count();
        } else {
            c.byWearer[card->WearHero()] += card->Count();
        }
        cards.push_back(card.get());
    }
    // Gives the copies one card may use at a level: the free ones of its config id and quality,
    // plus, for a worn card, those on the same hero. Copies worn by other heroes stay out. It uses
    // find, so asking for a level nobody owns adds no entry to the index.
    const auto count = [&](const wendle::HeroCardData& card, int32_t level) -> int64_t {
        const auto it = index.find({card.CfgID(), card.Quality(), level});
        if (it == index.end()) {
            return 0;
        }
        int64_t n = it->second.unworn;
        if (card.WearHero() > 0) {
            const auto w = it->second.byWearer.find(card.WearHero());
            n += w == it->second.byWearer.end() ? 0 : w->second;
        }
        return n;
    };
    int upgradable = 0;
    for (auto _ : state) {
        upgradable = 0;
        for (const wendle::HeroCardData* card : cards) {
            // Three copies make one of the next level, and the card's own copies count among them.
            int64_t need = 3 - count(*card, card->Level());
            int32_t level = card->Level() - 1;
            while (need > 0 && level >= 1) {
                // Each copy still missing costs three of the level below. Card 10141 is level 7
                // with 2 copies in all, so 1 is missing; level 6 holds 9, and 1 * 3 - 9 = -6 ends
                // the loop as upgradable. Spare copies never carry further down, because the loop
                // stops once the need is 0 or less; it also stops below level 1.
                need = need * 3 - count(*card, level);
                --level;
            }
            upgradable += need <= 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(upgradable);
    }
    bench::Keep("BM_IndexedCardUpgradeAll", upgradable);
    eng::ResetGlobalState();
}
BENCHMARK(BM_IndexedCardUpgradeAll);

// Break rows 201 to 300, each costing 50 hero honour and a plain item.
void AddScoreTables() {
    std::string rows;
    for (int level = 201; level <= 300; ++level) {
        const std::string l = std::to_string(level);
        rows +=
            (rows.empty() ? "" : ",") + ("\"" + l + "\":{\"ID\":" + l + ",\"group\":1,\"levelbreak\":" + l +
                                         ",\"cost1\":[{\"type\":9,\"number\":50},{\"type\":1,\"id\":1,\"number\":5}]}");
    }
    AddRows<wendle::JCHeroLevelBreak>("hero_levelbreak.json", "{\"hero_levelbreak\":{\"1\":{" + rows + "}}}");
    AddRows<wendle::JCHero>("hero.json",
                            R"({"hero":{"6000":{"id":6000,"quality":2,"qualityScore":100,"starCosts":[{}]}}})");
}

// Makes a hero outside the registry. Its config is looked up by id 6000, so AddScoreTables has to
// run first. Both score benchmarks use it with the same talent level, so their heroes differ in
// level alone.
std::shared_ptr<wendle::HeroData> ScoreHero(int64_t level) {
    auto record = std::make_shared<wendle::CJsonHero>();
    record->id = 1;
    record->hero_type = 6000;
    record->level = level;
    record->talent_level = 3;
    return std::make_shared<wendle::HeroData>(1, HeroMgr::Instance()->GetHeroConfig(6000), record);
}

void BM_HeroScoreLevel300(benchmark::State& state) {
    eng::Engine engine;
    AddScoreTables();
    const auto hero = ScoreHero(300);
    int64_t score = 0;
    for (auto _ : state) {
        score = hero->Score();
        benchmark::DoNotOptimize(score);
    }
    bench::Keep("BM_HeroScoreLevel300", static_cast<double>(score));
    eng::ResetGlobalState();
}
BENCHMARK(BM_HeroScoreLevel300);

// The same hero's score below the break levels plus a tenth of the honour of its break rows,
// summed before the loop.
void BM_HeroScoreFromHonourSum(benchmark::State& state) {
    eng::Engine engine;
    AddScoreTables();
    // Level 200 lies just under the first break row, 201, so this score holds no honour from the
    // rows and the sum can be added on top.
    const auto hero = ScoreHero(200);
    const auto breaks = wendle::JCManager::Instance()->GetConfig<wendle::JCHeroLevelBreak>();
    int64_t honour = 0;
    // All 100 rows of group 1 are summed, which fits a hero at level 300 exactly; another level in
    // BM_HeroScoreLevel300 would need the sum cut at that level.
    for (const auto& [key, row] : *breaks->hero_levelbreak.Find(1)) {
        for (const auto& item : row.cost1) {
            honour += item.type == 9 ? item.number : 0;
        }
    }
    int64_t score = 0;
    for (auto _ : state) {
        // The sum is 100 * 50 = 5000, which adds 500 to the score. One Score call stays in the
        // loop, so the ratio sets walking the break rows against a score without them.
        score = hero->Score() + honour / 10;
        benchmark::DoNotOptimize(score);
    }
    bench::Keep("BM_HeroScoreFromHonourSum", static_cast<double>(score));
    eng::ResetGlobalState();
}
BENCHMARK(BM_HeroScoreFromHonourSum);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // The names are plain strings that must match both the registered benchmark functions and the
    // names given to bench::Keep, so a renamed benchmark has to change in all these places and in
    // the summary below.
    reporter.RatioGoal("BM_HeroLoginFillAndRedDots", "BM_MapLoginReply", 1.0);
    reporter.SameResult("BM_HeroLoginFillAndRedDots", "BM_MapLoginReply", 0);
    reporter.RatioGoal("BM_CheckCardUpgradeAll", "BM_IndexedCardUpgradeAll", 2.0);
    reporter.SameResult("BM_CheckCardUpgradeAll", "BM_IndexedCardUpgradeAll", 0);
    reporter.RatioGoal("BM_HeroScoreLevel300", "BM_HeroScoreFromHonourSum", 3.0);
    reporter.SameResult("BM_HeroScoreLevel300", "BM_HeroScoreFromHonourSum", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = time / baseline time, same run)\n");
        bench::PrintRatio(reporter, "BM_HeroLoginFillAndRedDots", "BM_MapLoginReply");
        bench::PrintRatio(reporter, "BM_CheckCardUpgradeAll", "BM_IndexedCardUpgradeAll");
        bench::PrintRatio(reporter, "BM_HeroScoreLevel300", "BM_HeroScoreFromHonourSum");
    });
}
