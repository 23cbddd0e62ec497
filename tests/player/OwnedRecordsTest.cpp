// The owned-record maps of the player model, the battle lists and counts, and the battle copies.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCStageLevel.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/assets/Asset.h"
#include "engine/json/RecordMapper.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerItemLookups.h"
#include "player/PlayerPorts.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/ports/FakePlayerServices.h"

namespace wendle::test {
namespace {

// Builds player records from JSON text and checks what the player model makes of them. The first
// tests work on a local PlayerInfo: its add, update and delete rules, then its battle lists and
// counts. The BattleCopyTest cases go through the SelfPlayerInfo singleton instead: SetUp loads
// the config tables and fills both of its player records, and CloneInfo then filters them for a
// numeric battle type. Units, heroes, buildings and super weapons come from PlayerInfoCache,
// military from GetPlayerInfo. Text that doesn't parse fails the test and yields a null record.
std::shared_ptr<CJsonPlayer> Player(const std::string& json) {
    auto parsed = eng::json::ParseRecord<CJsonPlayer>(json);
    EXPECT_TRUE(parsed) << parsed.error();
    return parsed ? *parsed : nullptr;
}

// Encodes the JSON as a config asset before handing it to the manager, then checks that the table
// can be fetched. ASSERT_NE returns from the function it stands in, so this helper must stay void.
template <class T>
void AddTable(const std::string& name, const std::string& json) {
    auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + name + ".json",
                                                    JCManager::EncodeAsset(json));
    JCManager::Instance()->AddConfig<T>(asset);
    ASSERT_NE(JCManager::Instance()->GetConfig<T>(), nullptr) << name;
}

template <class M>
std::vector<int64_t> Keys(const M& map) {
    std::vector<int64_t> keys;
    for (const auto& [k, v] : map) {
        (void)v;
        keys.push_back(k);
    }
    return keys;
}

// Dereferences the list without a check, so it can't be used where the getter returns null, as
// GetUnitListToBattle does without a player record.
template <class L>
std::vector<int64_t> Ids(const L& list) {
    std::vector<int64_t> ids;
    for (const auto& r : *list) {
        ids.push_back(r->id);
    }
    return ids;
}

using Ids64 = std::vector<int64_t>;

TEST(OwnedRecordsTest, TrapsAndDeletesFollowTheirRules) {
    eng::test::EngineHarness h;
    PlayerInfo info;
    auto trap = [](int type, int producing) {
        auto t = std::make_shared<CJsonSuperTrap>();
        t->previous_type = type;
        t->producing_type = producing;
        return t;
    };
    info.AddOrUpdateTrap(1, trap(0, 0));
    EXPECT_EQ(info.PlayerData, nullptr) << "nothing without a player record";
    info.PlayerData = std::make_shared<CJsonPlayer>();
    // The same call has opposite effects depending on whether the id exists: the first adds slot
    // 1, the repeat below removes it.
    info.AddOrUpdateTrap(1, trap(0, 0));
    EXPECT_TRUE(info.Traps()->Contains(1)) << "a new empty slot is added";
    info.AddOrUpdateTrap(1, trap(0, 0));
    EXPECT_FALSE(info.Traps()->Contains(1)) << "an existing slot with nothing in it is removed";
    info.AddOrUpdateTrap(2, trap(4001, 0));
    // One type that isn't 0 is enough to keep an existing slot, so this replaces the record
    // instead of removing it.
    info.AddOrUpdateTrap(2, trap(0, 4002));
    EXPECT_EQ((*info.Traps()->Find(2))->producing_type, 4002);
    info.AddOrUpdateTrap(3, nullptr);
    EXPECT_FALSE(info.Traps()->Contains(3));

    info.DeleteUnit(9);
    EXPECT_TRUE(info.Units()->empty()) << "a delete on a missing map makes none";
    info.AddOrUpdateUnit(9, std::make_shared<CJsonUnit>());
    info.DeleteUnit(8);
    EXPECT_EQ(info.Units()->size(), 1u);
    info.DeleteUnit(9);
    EXPECT_TRUE(info.Units()->empty());
}

TEST(OwnedRecordsTest, BattleListsFilterAndSortByIdAndCountsLeaveOutHeroesNotReady) {
    eng::test::EngineHarness h;
    PlayerInfo info;
    EXPECT_EQ(info.GetUnitListToBattle(), nullptr);
    EXPECT_EQ(info.GetBattleUnitsCount(), 0);
    // Ids are out of order to show the sorting, and unit 20 is left out for its lev of 0. Lists
    // and counts judge heroes differently: the list takes 2, 4 and 5, while the count takes 5 and
    // 3.
    info.PlayerData = Player(R"({
        "units":{"30":{"id":30,"lev":1},"10":{"id":10,"lev":2},"20":{"id":20,"lev":0}},
        "hero":{"5":{"id":5,"level":1,"build_id":3},"4":{"id":4,"level":2,"build_id":0},
                "3":{"id":3,"level":1,"build_id":3,"hit_point":-1},
                "2":{"id":2,"level":1,"build_id":3,"start_repair_time":32503680000}},
        "building":{"1":{"id":1,"level":0,"begin_upgrade":5},"2":{"id":2,"level":1,"begin_upgrade":5}}})");
    EXPECT_EQ(Ids(info.GetUnitListToBattle()), (Ids64{10, 30}));
    EXPECT_EQ(Ids(info.GetHeroListToBattle()), (Ids64{2, 4, 5})) << "a hero with hit_point -1 is out";
    EXPECT_EQ(Ids(info.GetBuildingListToBattle()), (Ids64{2})) << "a first construction is out";
    // Ready heroes: 5 and 3 (2 is reviving, 4 is not placed); ready units: 10 and 30.
    EXPECT_EQ(info.GetBattleUnitsCount(), 4);
    EXPECT_EQ(info.GetBattleUInitsCountBandit(false), 2);
}

// The harness and the fakes are members, so they exist before SetUp runs, and each test starts
// from freshly loaded tables and records.
class BattleCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerItemLookups::Install();
        // Units 11, 12 and 13 get groups 1, 2 and 3 through their types. Unit 14 has type 999,
        // which has no row, so it passes only where no group limit applies.
        AddTable<JCUnit>("unit", R"({"unit":{"101":{"id":101,"group":1},"102":{"id":102,"group":2},
                                             "103":{"id":103,"group":3}}})");
        AddTable<JCHero>("hero", R"({"hero":{"1":{"id":1,"group":3},"2":{"id":2,"group":6}}})");
        AddTable<JCPVEStage>("pve_stage", R"({"pve_stage":{"20006":[{"limit":[3]}],"20007":[{"limit":[]}]}})");
        weapons->carried = {{32, 2}};
        SelfPlayerInfo* self = SelfPlayerInfo::Instance();
        // Several records exist to be filtered out: building 2 is a first construction, unit 15
        // has no lev and hero 23 has build_id 0.
        self->PlayerInfoCache().PlayerData = Player(R"({
            "building":{"1":{"id":1,"level":2,"start_repaire_time":9},"2":{"id":2,"level":0,"begin_upgrade":4},
                        "3":{"id":3,"level":1}},
            "units":{"11":{"id":11,"type":101,"lev":1},"12":{"id":12,"type":102,"lev":1},
                     "13":{"id":13,"type":103,"lev":1},"14":{"id":14,"type":999,"lev":1},"15":{"id":15,"type":101}},
            "hero":{"21":{"id":21,"hero_type":1,"level":1,"build_id":3},"22":{"id":22,"hero_type":2,"level":1,"build_id":3},
                    "23":{"id":23,"hero_type":1,"level":1,"build_id":0}},
            "super_weapon":{"31":{"id":31,"lev":1,"count":9},"32":{"id":32,"lev":1,"count":9}}})");
        self->GetPlayerInfo().PlayerData = Player(R"({"military":{"rank_id":4}})");
    }

    std::shared_ptr<CJsonPlayer> Clone(int32_t type, const CJsonPlayer* net = nullptr) {
        return SelfPlayerInfo::Instance()->CloneInfo(type, net);
    }

    // Declared first, so the harness is built before the fakes are installed and destroyed after
    // them.
    eng::test::EngineHarness h;
    std::shared_ptr<FakeAlliance> alliance = InstallFake<FakeAlliance>();
    std::shared_ptr<FakeSuperWeapons> weapons = InstallFake<FakeSuperWeapons>();
};

TEST_F(BattleCopyTest, EachModeKeepsItsUnitsHeroesAndBuildings) {
    struct Case {
        const char* what;
        int32_t type;
        Ids64 buildings, units, heroes;
    };
    const Case cases[] = {
        {"an ordinary mode", 1, {1, 3}, {11, 12, 13, 14}, {21, 22}},
        {"the polish defense drops a building under repair", 20005, {3}, {11, 12, 13, 14}, {21, 22}},
        {"hero experience keeps no unit and no hero", 8, {1, 3}, {}, {}},
        {"the hero arena keeps every hero", 9, {1, 3}, {11, 12, 13, 14}, {21, 22, 23}},
        {"campaign defense keeps unit groups 1 and 2", 51, {1, 3}, {11, 12}, {21, 22}},
        {"a revenge stage limit of {3}", 20006, {1, 3}, {13}, {21}},
        {"a revenge stage without a limit", 20007, {1, 3}, {11, 12, 13, 14}, {21, 22}},
    };
    // With the limit {3}, unit 13 passes through type 103 and hero 21 through hero_type 1, both of
    // group 3. Hero 22 has group 6; hero 23 has group 3 but isn't placed. An empty limit lets
    // every group through instead of none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clone = Clone(c.type);
        EXPECT_EQ(Keys(clone->building), c.buildings);
        EXPECT_EQ(Keys(clone->units), c.units);
        EXPECT_EQ(Keys(clone->hero), c.heroes);
    }
}

TEST_F(BattleCopyTest, TheBanditLimitAppliesUnlessThePlayerStartedTheAttack) {
    JCBanditData row;
    row.limit = {2};
    alliance->bandit = row;
    // Only unit 12 has group 2. The heroes have groups 3 and 6, so none remains.
    EXPECT_EQ(Keys(Clone(20011)->units), (Ids64{12}));
    EXPECT_EQ(Keys(Clone(20011)->hero), Ids64{});
    alliance->initiator = true;
    EXPECT_EQ(Keys(Clone(20011)->units), (Ids64{11, 12, 13, 14}));
}

TEST_F(BattleCopyTest, TheServersRecordAddsOnlyNewIdsAndTheCopyStaysUnchanged) {
    // Unit 11 clashes with an id the player already has, with another type and lev, while unit 16
    // and hero 24 are new.
    const auto net = Player(R"({"units":{"11":{"id":11,"type":102,"lev":5},"16":{"id":16,"type":101,"lev":1}},
                                "hero":{"24":{"id":24,"hero_type":1,"level":1,"build_id":2}}})");
    const auto clone = Clone(1, net.get());
    EXPECT_EQ(Keys(clone->units), (Ids64{11, 12, 13, 14, 16}));
    EXPECT_EQ((*clone->units.Find(11))->lev, 1) << "a unit of a kept id is ignored";
    EXPECT_EQ(Keys(Clone(8, net.get())->hero), (Ids64{24}))
        << "hero experience takes the eligible heroes of the record";

    // Only carried super weapons, with the carried number; the player copy keeps its own.
    ASSERT_EQ(Keys(clone->super_weapon), (Ids64{32}));
    EXPECT_EQ((*clone->super_weapon.Find(32))->count, 2);
    PlayerInfo& copy = SelfPlayerInfo::Instance()->PlayerInfoCache();
    // The copy shows 2 while its source still shows 9, so the carried number must be written to a
    // separate weapon record. The source also keeps its five units, without the added 16.
    EXPECT_EQ((*copy.PlayerData->super_weapon.Find(32))->count, 9);
    EXPECT_EQ(copy.PlayerData->units.size(), 5u);
    ASSERT_NE(clone->military, nullptr);
    EXPECT_EQ(clone->military->rank_id, 4) << "military comes from the live record";
}

}  // namespace
}  // namespace wendle::test
