// The player records: the dirty-data push fanned out as client events (order, null members, the
// pushed objects, failing handlers), the player's readers, line-up, reinforcements and fighter
// count, deep copies, and the server variable's readers, equality and hash.
#include <stdexcept>

#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/CEventOwner.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using eng::json::FromJson;
using eng::json::ToJson;
using Names = std::vector<std::string>;

using DirtyTap =
    EventTap<CEvent::UserDataUpdate, CEvent::PlayerBaseUpdate, CEvent::AcademyUpdate, CEvent::SlgAcademyUpdate,
             CEvent::UnitUpdate, CEvent::SlgUnitUpdate, CEvent::SuperWeaponUpdate, CEvent::SuperTrapUpdate,
             CEvent::TurretsUpdate, CEvent::UpdateBuildings, CEvent::TaskUpdate2, CEvent::VarDataUpdate,
             CEvent::VipInfoChange, CEvent::PropsUpdate, CEvent::HeroUpdate, CEvent::HeroUpdateCard,
             CEvent::HeroUpdateShareLevel, CEvent::WeaponUpdate, CEvent::UpdateMapBuff, CEvent::UpdateSlgBuff,
             CEvent::MedalUpdate, CEvent::HeroEquipUpdate, CEvent::UpdateStores, CEvent::ReinforcementsUnitUpdate,
             CEvent::CampaignDataUpdate>;

/// A handler of one payload type for the tests that need their own.
template <class E>
struct Handler : CEventOwner {
    // Registers the callback under this object as owner. The lambda takes the payload by value and
    // hands the callback a reference to that copy, so reassigning one of its members stays local,
    // while a change to an object the payload points to is seen by everyone who shares it.
    explicit Handler(std::function<void(E&)> f) {
        CEventManager::RegEventHandler<E>(this, [f = std::move(f)](const EventSender&, E e) { f(e); });
    }
    // Drops the registration by owner when the test's scope ends. The callbacks capture locals of
    // the test by reference, so a registration that outlived them would call into dead variables.
    ~Handler() { CEventManager::UnregEventHandler(this); }
};

// Google Test builds a new fixture object for each test, so the harness member lives exactly as
// long as one test. Look-ups installed or a server time set in one test therefore do not reach the
// next.
class PlayerRecordsTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;  // resets the bus, look-ups and the server clock at the end
};

// Parses a push from its JSON. The check is an EXPECT because an ASSERT needs a function returning
// void; after a parse error the test is marked failed with the JSON in the message and goes on
// with whatever was filled in.
CJsonDirtyPlayerData Push(const char* json) {
    CJsonDirtyPlayerData data;
    EXPECT_TRUE(FromJson(json, data)) << json;
    return data;
}

// Pins both which events fire and their order. The "every group" push lists its members in the
// reverse of the expected order, so the order must come from the dispatch and not from the JSON.
// It uses the delete list for many groups, which complements the next test, where only update maps
// are pushed.
TEST_F(PlayerRecordsTest, TheDirtyDataPushFiresOneEventPerPresentGroupInItsOrder) {
    // One push and the exact list of event names it must produce. An empty list means that the bus
    // stays silent.
    struct Case {
        const char* what;
        const char* push;
        Names fired;
    } cases[] = {
        {"all null", "{}", {}},
        {"rewards alone are not dispatched here", R"({"ntfRewards":{"reason":1}})", {}},
        {"only super traps", R"({"updateSuperTrap":{"4":{"id":4}}})", {"SuperTrapUpdate"}},
        {"only a hero delete list", R"({"deleteHeroes":[3]})", {"HeroUpdate"}},
        {"military alone", R"({"military":{"rank_id":2}})", {"VipInfoChange"}},
        {"variables, military and items",
         R"({"updateProps":{"1":{"id":1}},"military":{},"updateTimeVars":{"v":{"value":1}}})",
         {"VarDataUpdate", "VipInfoChange", "PropsUpdate"}},
        {"an empty map counts as present", R"({"updateTurrets":{}})", {"TurretsUpdate"}},
        {"every group",
         R"({"updateCampaignStage":{},"deleteReinforcements":[],"updateStores":{},"deleteHeroesEquip":[],
             "deleteMedals":[],"deleteSlgBuff":[],"deleteBuffs":[],"deleteWeapons":[],"deleteHeroesShareLevel":[],
             "deleteHeroesCards":[],"updateHeroes":{},"deleteProps":[],"military":{},"deleteTimeVars":[],
             "deleteQuests":[],"deleteBuildings":[],"updateTurrets":{},"updateSuperTrap":{},
             "deleteSuperWeapon":[],"deleteSoldier":[],"deleteUnits":[],"deleteSlgAcademy":[],
             "deleteAcademys":[],"base2":{},"user":{}})",
         {"UserDataUpdate",       "PlayerBaseUpdate", "AcademyUpdate",     "SlgAcademyUpdate",
          "UnitUpdate",           "SlgUnitUpdate",    "SuperWeaponUpdate", "SuperTrapUpdate",
          "TurretsUpdate",        "UpdateBuildings",  "TaskUpdate2",       "VarDataUpdate",
          "VipInfoChange",        "PropsUpdate",      "HeroUpdate",        "HeroUpdateCard",
          "HeroUpdateShareLevel", "WeaponUpdate",     "UpdateMapBuff",     "UpdateSlgBuff",
          "MedalUpdate",          "HeroEquipUpdate",  "UpdateStores",      "ReinforcementsUnitUpdate",
          "CampaignDataUpdate"}},
    };
    // Each case gets its own tap and record, so events from an earlier case cannot show up in a
    // later list.
    for (const Case& c : cases) {
        DirtyTap tap;
        const CJsonDirtyPlayerData data = Push(c.push);
        data.NotifyDirtyPlayerData();
        EXPECT_EQ(tap.Names(), c.fired) << c.what;
        for (const auto& f : tap.All()) {
            // Handlers can get back to the whole push through the sender. The comparison is by
            // address, so a copy of the record with equal content would fail here.
            EXPECT_EQ(f.sender.As<const CJsonDirtyPlayerData>(), &data) << c.what << ": the record is the sender";
        }
    }
}

// Comparing the whole list of names with a single entry also shows that no other group fires along
// with the tested one.
TEST_F(PlayerRecordsTest, EachGroupFiresOnItsUpdateMapAlone) {
    // Every group with nothing but its update map (or its one section): a group whose event
    // looked at its delete list only would stay silent here.
    const std::pair<const char*, const char*> groups[] = {
        {"user", "UserDataUpdate"},
        {"base2", "PlayerBaseUpdate"},
        {"updateAcademys", "AcademyUpdate"},
        {"updateSlgAcademy", "SlgAcademyUpdate"},
        {"updateUnits", "UnitUpdate"},
        {"updateSoldier", "SlgUnitUpdate"},
        {"updateSuperWeapon", "SuperWeaponUpdate"},
        {"updateSuperTrap", "SuperTrapUpdate"},
        {"updateTurrets", "TurretsUpdate"},
        {"updateBuildings", "UpdateBuildings"},
        {"updateQuests", "TaskUpdate2"},
        {"updateTimeVars", "VarDataUpdate"},
        {"military", "VipInfoChange"},
        {"updateProps", "PropsUpdate"},
        {"updateHeroes", "HeroUpdate"},
        {"updateHeroesCards", "HeroUpdateCard"},
        {"updateHeroesShareLevel", "HeroUpdateShareLevel"},
        {"updateWeapons", "WeaponUpdate"},
        {"updateBuffs", "UpdateMapBuff"},
        {"updateSlgBuff", "UpdateSlgBuff"},
        {"updateMedals", "MedalUpdate"},
        {"updateHeroesEquip", "HeroEquipUpdate"},
        {"updateStores", "UpdateStores"},
        {"updateReinforcements", "ReinforcementsUnitUpdate"},
        {"updateCampaignStage", "CampaignDataUpdate"},
    };
    // The member name is spliced between two raw strings: "user" becomes {"user":{}}. The value is
    // an empty object, which is enough because presence counts, not content.
    for (const auto& [member, event] : groups) {
        DirtyTap tap;
        const std::string json = std::string(R"({")") + member + R"(":{}})";
        const CJsonDirtyPlayerData data = Push(json.c_str());
        data.NotifyDirtyPlayerData();
        EXPECT_EQ(tap.Names(), Names{event}) << member;
    }
}

// The payloads must hold the push's own objects. Comparing the pointers catches a dispatch that
// copies a map or list, which a comparison of contents would let through.
TEST_F(PlayerRecordsTest, EventsCarryThePushedObjectsAndTheirNulls) {
    DirtyTap tap;
    const CJsonDirtyPlayerData data = Push(R"({"deleteHeroes":[3,4],"updateStores":{"1":{"2":{"id":2}}},"user":{"id":9},
                 "updateReinforcements":{"5":{"id":5}}})");
    data.NotifyDirtyPlayerData();
    const auto heroes = tap.Of<CEvent::HeroUpdate>();
    // An ASSERT, since the lines below index the first element and must not run on an empty
    // result.
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].hero, nullptr) << "the absent update map stays null";
    EXPECT_EQ(heroes[0].del, data.deleteHeroes) << "the pushed list itself";
    // The contents are checked as well, because the pointer comparison above would also hold if
    // both sides were null.
    EXPECT_EQ(*heroes[0].del, (std::vector<int64_t>{3, 4}));
    EXPECT_EQ(tap.Of<CEvent::UpdateStores>()[0].storeInfo, data.updateStores);
    EXPECT_EQ(tap.Of<CEvent::UserDataUpdate>()[0].user, data.user);
    const auto reinforcements = tap.Of<CEvent::ReinforcementsUnitUpdate>()[0];
    EXPECT_EQ(reinforcements.updateUnits, data.updateReinforcements);
    // A group with only its update map still fires, and its delete side arrives as null rather
    // than as an empty list. Handlers have to test each side before using it.
    EXPECT_EQ(reinforcements.deleteUnits, nullptr);
}

// Handlers of one event run one after the other on shared objects, and an exception from one of
// them leaves the dispatch at once. The push names a unit, a props and a user group, so there is
// one event before the unit event and one after it.
TEST_F(PlayerRecordsTest, AHandlerSeesTheChangesOfTheOneBeforeAndAFailureStopsTheRest) {
    const CJsonDirtyPlayerData data = Push(R"({"updateUnits":{"1":{"id":1}},"updateProps":{},"user":{}})");
    {
        // Adds key 2 through the payload's pointer. The map belongs to the push, so the change
        // outlives this handler's own copy of the payload.
        Handler<CEvent::UnitUpdate> first(
            [](CEvent::UnitUpdate& e) { (*e.updateUnits)[2] = std::make_shared<CJsonUnit>(); });
        size_t seen = 0;
        // Registered after the first handler, and it relies on that order: the size is 2 only if
        // key 2 was added before this one runs, and 1 otherwise.
        Handler<CEvent::UnitUpdate> second([&](CEvent::UnitUpdate& e) { seen = e.updateUnits->size(); });
        data.NotifyDirtyPlayerData();
        EXPECT_EQ(seen, 2u) << "the second handler sees the key the first added";
        EXPECT_TRUE(data.updateUnits->Contains(2)) << "and so does the push";
    }
    // The tap is created before the failing handler so that it hears UnitUpdate first. The other
    // way round the exception would come before the tap's turn and the name would be missing from
    // the list.
    DirtyTap tap;
    Handler<CEvent::UnitUpdate> failing([](CEvent::UnitUpdate&) { throw std::runtime_error("manager failed"); });
    // The exception is not swallowed by the bus or by the push; it reaches the caller.
    // PropsUpdate, which comes after UnitUpdate in the dispatch order, is then never sent although
    // its map is present.
    EXPECT_THROW(data.NotifyDirtyPlayerData(), std::runtime_error);
    EXPECT_EQ(tap.Names(), (Names{"UserDataUpdate", "UnitUpdate"})) << "nothing after the failing handler";
}

// The readers go through base2, which may be null. Each must then give a neutral value, 0 or an
// empty string, while the icon falls back to the first flag.
TEST_F(PlayerRecordsTest, BaseReadersAndTheAllianceFlag) {
    CJsonPlayer none;
    EXPECT_EQ(none.UnionIcon(), "u_f1");
    EXPECT_EQ(std::make_tuple(none.UserLv(), none.UnionId(), none.Honor(), none.UnionLoyal(), none.AttackVictory(),
                              none.DefendVictory(), none.JuanBing(), none.ShouBing()),
              std::make_tuple(0, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}, 0, 0));
    EXPECT_EQ(none.UserName(), "");
    EXPECT_EQ(none.UnionName(), "");

    // The numbers from level to reinforce_from all differ, so two readers that were swapped would
    // show. JuanBing reads reinforce_to (10) and ShouBing reads reinforce_from (11).
    CJsonPlayer p;
    ASSERT_TRUE(FromJson(R"({"base2":{"level":12,"name":"Ann","union_id":5,"union_name":"Blue","honor":6,
        "union_loyal":7,"attack_victory":8,"defend_victory":9,"reinforce_to":10,"reinforce_from":11,"union_icon":7}})",
                         p));
    EXPECT_EQ(p.UnionIcon(), "u_f7");
    EXPECT_EQ(std::make_tuple(p.UserLv(), p.UnionId(), p.Honor(), p.UnionLoyal(), p.AttackVictory(), p.DefendVictory(),
                              p.JuanBing(), p.ShouBing()),
              std::make_tuple(12, int64_t{5}, int64_t{6}, int64_t{7}, int64_t{8}, int64_t{9}, 10, 11));
    EXPECT_EQ(p.UserName(), "Ann");
    EXPECT_EQ(p.UnionName(), "Blue");
    // An icon number of 0 counts as no icon and gives the same name as a player without base2. Any
    // code building the name from the number has to keep this case apart, or it would yield
    // "u_f0".
    p.base2->union_icon = 0;
    EXPECT_EQ(p.UnionIcon(), "u_f1");
}

// ArenaHeroesDeploy never returns null, but what it returns differs: the stored map when that has
// entries, otherwise a new map unconnected to the player. A write to the result therefore reaches
// the player only in the first case.
TEST_F(PlayerRecordsTest, TheArenaLineUpIsTheVariablesMapOrANewEmptyOne) {
    struct Case {
        const char* what;
        const char* json;
    } empties[] = {
        {"no variables", "{}"},
        {"no such variable", R"({"time_vars":{"other":{"I64MapValues":{"1":2}}}})"},
        {"a variable without a map", R"({"time_vars":{"hero_area_deploy":{"value":1}}})"},
        {"an empty map", R"({"time_vars":{"hero_area_deploy":{"I64MapValues":{}}}})"},
        {"a null variable", R"({"time_vars":{"hero_area_deploy":null}})"},
    };
    // Every way of having no line-up must end the same. This includes a stored but empty map,
    // which is not handed out itself, and a variable that is present under its name but null.
    for (const Case& c : empties) {
        CJsonPlayer p;
        ASSERT_TRUE(FromJson(c.json, p)) << c.what;
        // Two calls in a row are compared by address. A shared fallback map would let one caller's
        // writes appear in the next caller's line-up.
        const auto first = p.ArenaHeroesDeploy();
        const auto second = p.ArenaHeroesDeploy();
        ASSERT_NE(first, nullptr) << c.what;
        EXPECT_TRUE(first->empty()) << c.what;
        EXPECT_NE(first, second) << c.what << ": a new map per call";
        EXPECT_TRUE(p.GetAllDeployHero()->empty()) << c.what;
    }
    // Three slots hold two different heroes, 6001 twice, to show how the hero set treats a
    // repeated hero.
    CJsonPlayer p;
    ASSERT_TRUE(FromJson(R"({"time_vars":{"hero_area_deploy":{"I64MapValues":{"1":6001,"2":6002,"3":6001}}}})", p));
    const auto lineUp = p.ArenaHeroesDeploy();
    // The same object and not a copy, so changing the returned line-up changes the player's
    // variable.
    EXPECT_EQ(lineUp, (*p.time_vars.Find("hero_area_deploy"))->I64MapValues) << "that same map";
    const auto heroes = p.GetAllDeployHero();
    // GetAllDeployHero is keyed by hero id, with the id as the value too. Slots 1 and 3 both hold
    // 6001 and collapse into one entry, which leaves 2.
    ASSERT_EQ(heroes->size(), 2u);
    EXPECT_EQ(*heroes->Find(6001), 6001);
    EXPECT_EQ(*heroes->Find(6002), 6002);
    EXPECT_NE(heroes, lineUp);
}

// Updates are applied before deletes. In the last row key 3 is both added and deleted and must be
// gone: from 1, 2 the addition gives 1, 2, 3 and the deletes of 3 and 2 leave 1. The opposite
// order would end with 1, 3.
TEST_F(PlayerRecordsTest, ReinforcementDeltasAddReplaceAndRemove) {
    struct Case {
        const char* what;
        const char* push;
        std::vector<int64_t> keys;   // keys after the delta, in order
        std::vector<int32_t> types;  // their unit types
    } cases[] = {
        {"nothing", "{}", {1, 2}, {10, 20}},
        {"an unknown key to delete changes nothing", R"({"deleteReinforcements":[9]})", {1, 2}, {10, 20}},
        {"a delete", R"({"deleteReinforcements":[1]})", {2}, {20}},
        {"a replacement keeps its place", R"({"updateReinforcements":{"1":{"type":11}}})", {1, 2}, {11, 20}},
        {"an addition", R"({"updateReinforcements":{"3":{"type":30}}})", {1, 2, 3}, {10, 20, 30}},
        {"add, then delete", R"({"updateReinforcements":{"3":{"type":30}},"deleteReinforcements":[3,2]})", {1}, {10}},
    };
    // Each row starts from the same two units, so the deltas do not build on one another.
    for (const Case& c : cases) {
        CJsonPlayer p;
        ASSERT_TRUE(FromJson(R"({"reinforcements":{"1":{"type":10},"2":{"type":20}}})", p));
        const CJsonDirtyPlayerData data = Push(c.push);
        p.UpdataReinforcements(data);
        std::vector<int64_t> keys;
        std::vector<int32_t> types;
        // The walk follows the map's own order, which is why a replaced unit has to stay in first
        // place and a new one has to come last.
        for (const auto& [k, unit] : p.reinforcements) {
            keys.push_back(k);
            types.push_back(unit->type);
        }
        EXPECT_EQ(keys, c.keys) << c.what;
        EXPECT_EQ(types, c.types) << c.what;
    }
    // Deleting key 1 from a player without reinforcements does nothing, and key 4 is still added,
    // so one entry remains.
    CJsonPlayer empty;
    empty.UpdataReinforcements(Push(R"({"deleteReinforcements":[1],"updateReinforcements":{"4":{}}})"));
    EXPECT_EQ(empty.reinforcements.size(), 1u) << "an absent map is an empty one";
}

// Counts the heroes that are placed, have a level and are not under repair, plus the units with a
// level. Null entries in either map are skipped.
TEST_F(PlayerRecordsTest, TheFighterCountLeavesOutRepairingAndUnplacedHeroes) {
    // Replaces the look-up so that every repair takes 600, whatever the hero and level, and the
    // test needs no item tables.
    class Repair : public ItemLookups {
    public:
        int64_t GetHeroRepairTime(int32_t, int64_t) override { return 600; }
    };
    ItemLookups::Install(std::make_shared<Repair>());
    // With the clock at 1,000,000, hero 2 started at 999,900 and is done at 1,000,500, so it is
    // still under repair. Hero 5 started at 999,000 and was done at 999,600, so it counts again
    // even though its start time is still set.
    Utility::SetServerTime(1000000);
    CJsonPlayer p;
    ASSERT_TRUE(FromJson(R"({
        "hero":{"1":{"level":1,"build_id":5},
                "2":{"level":1,"build_id":5,"start_repair_time":999900},
                "3":{"level":4,"build_id":0},
                "4":{"level":0,"build_id":5},
                "5":{"level":3,"build_id":6,"start_repair_time":999000},
                "6":null},
        "units":{"1":{"lev":2},"2":{"lev":0},"3":{"lev":1},"4":null}})",
                         p));
    EXPECT_EQ(p.GetUnitsCount(), 4) << "heroes 1 and 5 (repair ended), units 1 and 3";
    EXPECT_EQ(CJsonPlayer().GetUnitsCount(), 0);
}

// Each write to the copy goes through a different kind of nesting: a record behind a pointer, a
// map inside it, a list, records within a list, maps and lists behind pointers, and a map of maps.
// A clone that shared one of these levels would change the original too.
TEST_F(PlayerRecordsTest, ADeepCopyOfThePlayerIsIndependent) {
    CJsonPlayer p;
    ASSERT_TRUE(FromJson(R"({"player_id":3,"base2":{"name":"Ann","vip2":{"time":{"1":5}}},"user":{"feature_nav":[1]},
        "hero":{"7":{"id":7,"spare_talent":[{"type":1}]}},"time_vars":{"v":{"values":{"1":2},"i64Values":[4]}},
        "stores":{"1":{"2":{"id":2,"rewards":[[1,2]]}}},"military":{"gift_state":{"1":1}}})",
                         p));
    // Set by hand because this field is not part of the JSON. The comparison of the two JSON texts
    // cannot cover it, so it is compared separately; 12.5 is exact in a float.
    p.LastUpdateTime = 12.5f;
    CJsonPlayer copy = p.DeepClone();
    EXPECT_EQ(copy.LastUpdateTime, 12.5f);
    // Equal text before any write shows that the clone is complete, which the independence checks
    // alone would not.
    EXPECT_EQ(ToJson(copy), ToJson(p));
    copy.base2->name = "Bo";
    copy.base2->vip2->time[1] = 9;
    copy.user->feature_nav.push_back(2);
    copy.hero.Find(7)->get()->spare_talent[0]->type = 9;
    (*copy.time_vars.Find("v"))->values->InsertOrAssign(1, 8);
    (*copy.time_vars.Find("v"))->i64Values->push_back(5);
    copy.stores.Find(1)->Find(2)->get()->rewards[0][0] = 7;
    copy.military->gift_state[1] = 3;
    // From here on the original is read again and must still hold the values that were parsed.
    EXPECT_EQ(p.base2->name, "Ann");
    EXPECT_EQ(*p.base2->vip2->time.Find(1), 5);
    EXPECT_EQ(p.user->feature_nav.size(), 1u);
    EXPECT_EQ(p.hero.Find(7)->get()->spare_talent[0]->type, 1);
    EXPECT_EQ(*(*p.time_vars.Find("v"))->values->Find(1), 2);
    EXPECT_EQ((*p.time_vars.Find("v"))->i64Values->size(), 1u);
    EXPECT_EQ(p.stores.Find(1)->Find(2)->get()->rewards[0][0], 1);
    EXPECT_EQ(*p.military->gift_state.Find(1), 1);
    EXPECT_EQ(ToJson(p).find("LastUpdateTime"), std::string::npos) << "client-side";
}

// Parses one server variable. As in Push, a parse error fails the test but does not stop it.
CJsonVar Var(const char* json) {
    CJsonVar v;
    EXPECT_TRUE(FromJson(json, v)) << json;
    return v;
}

// The two limit readers take the first and second entries of i64Values and need both to be there.
// A list of one gives 0 for both readers, not just for the missing entry; entries after the second
// are ignored.
TEST_F(PlayerRecordsTest, VariablesReadTheirLimitsAndMapValues) {
    struct Case {
        const char* json;
        int64_t type;
        int64_t times;
    } limits[] = {
        {"{}", 0, 0},
        {R"({"i64Values":[5]})", 0, 0},
        {R"({"i64Values":[5,6]})", 5, 6},
        {R"({"i64Values":[5,6,7]})", 5, 6},
    };
    for (const Case& c : limits) {
        const CJsonVar v = Var(c.json);
        EXPECT_EQ(v.GetLimitType(), c.type) << c.json;
        EXPECT_EQ(v.GetLimitTimes(), c.times) << c.json;
    }
    const CJsonVar v = Var(R"({"values":{"3":30}})");
    // A key that is missing and a map that is missing both give the caller's default. The defaults
    // -1 and -2 differ, so a fixed fallback value inside the reader would be caught.
    EXPECT_EQ(v.GetDicValue(3, -1), 30);
    EXPECT_EQ(v.GetDicValue(4, -1), -1);
    EXPECT_EQ(Var("{}").GetDicValue(3, -2), -2);
}

// The three numbers and the values map must match in any case. Then i64Values decides if either
// side has it, and I64MapValues counts only when neither side does. Maps compare without regard to
// order, the list with regard to it, and a null map is not equal to an empty one.
TEST_F(PlayerRecordsTest, VariableEquality) {
    struct Case {
        const char* what;
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"both empty", "{}", "{}", true},
        {"value differs", R"({"value":1})", R"({"value":2})", false},
        {"last time differs", R"({"last_time":1})", R"({"last_time":2})", false},
        {"expire time differs", R"({"expire_time":1})", R"({"expire_time":2})", false},
        {"values equal in another order", R"({"values":{"1":2,"3":4}})", R"({"values":{"3":4,"1":2}})", true},
        {"values differ", R"({"values":{"1":2}})", R"({"values":{"1":3}})", false},
        {"values missing a key", R"({"values":{"1":2}})", R"({"values":{"2":2}})", false},
        {"values null against empty", "{}", R"({"values":{}})", false},
        {"i64 lists decide: maps differ", R"({"i64Values":[1,2],"I64MapValues":{"1":1}})",
         R"({"i64Values":[1,2],"I64MapValues":{"1":9}})", true},
        {"i64 lists differ", R"({"i64Values":[1,2]})", R"({"i64Values":[2,1]})", false},
        {"i64 list against none", R"({"i64Values":[1]})", "{}", false},
        {"no i64 list against one", "{}", R"({"i64Values":[1]})", false},
        {"maps both null", "{}", "{}", true},
        {"map against none", R"({"I64MapValues":{"1":1}})", "{}", false},
        {"maps equal", R"({"I64MapValues":{"1":1,"2":2}})", R"({"I64MapValues":{"2":2,"1":1}})", true},
        {"maps differ in count", R"({"I64MapValues":{"1":1}})", R"({"I64MapValues":{"1":1,"2":2}})", false},
    };
    for (const Case& c : cases) {
        const CJsonVar a = Var(c.a);
        const CJsonVar b = Var(c.b);
        EXPECT_EQ(a.Equals(&b), c.equal) << c.what;
    }
    // A null argument is a valid question with the answer false, so callers need no check of their
    // own.
    EXPECT_FALSE(Var("{}").Equals(nullptr));
}

// Each field enters as hash × 23 + field, in the order value, last_time, expire_time. With all
// three at 0 this leaves 17 × 23³ = 206,839. The values 1, 2 and 3 add 1 × 529 + 2 × 23 + 3 = 578,
// giving 207,417.
TEST_F(PlayerRecordsTest, VariableHashInWrapAroundArithmetic) {
    struct Case {
        const char* json;
        // Unsigned, so the expected sums wrap modulo 2³² without undefined behaviour, as the hash
        // itself must.
        uint32_t hash;
    } cases[] = {
        {R"({"value":1,"last_time":2,"expire_time":3})", 207417u},
        {"{}", 206839u},
        {R"({"value":1,"last_time":2,"expire_time":3,"values":{"4":5}})", (207417u * 23u + 4u) * 23u + 5u},
        // A 64-bit time folds its halves; the lists and maps do not count.
        {R"({"last_time":4294967297,"i64Values":[9],"I64MapValues":{"1":2}})", 206839u},
        {R"({"value":-1})", 206839u - 529u},
        {R"({"value":2147483647,"last_time":-1,"expire_time":-9223372036854775808})",
         206839u + 529u * 2147483647u + 23u * 0u + 0x80000000u},
    };
    // The halves of a 64-bit time are combined by exclusive or. 4,294,967,297 has the halves 1 and
    // 1 and adds 0, as does -1, whose halves are both all ones. The smallest 64-bit value has
    // 0x80000000 and 0 and adds 0x80000000.
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<uint32_t>(Var(c.json).GetHashCode()), c.hash) << c.json;
    }
    // Key and value are mixed in pair by pair as the map is walked, so 1, 2, 3, 4 and 3, 4, 1, 2
    // lead to different results.
    EXPECT_NE(Var(R"({"values":{"1":2,"3":4}})").GetHashCode(), Var(R"({"values":{"3":4,"1":2}})").GetHashCode())
        << "the map's order enters the hash";
}

}  // namespace
}  // namespace wendle::test
