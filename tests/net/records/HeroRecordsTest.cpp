// The hero records: repair countdown, talent in use, preview copies, default record, attribute
// grade, medal id, skill level through the look-ups, deep copies, and the equipment replies.
#include <gtest/gtest.h>

#include "config/items/ItemLookups.h"
#include "engine/json/RecordMapper.h"
#include "net/records/HeroRecords.gen.h"
#include "support/EngineHarness.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using eng::json::FromJson;
using eng::json::ToJson;

/// Hero rows answered from the test: repair time per level and a quality per hero.
class HeroLookups : public ItemLookups {
public:
    int64_t GetHeroRepairTime(int32_t heroTypeID, int64_t heroLevel) override {
        asked.emplace_back(heroTypeID, heroLevel);
        return repair;
    }
    std::optional<HeroConfigView> GetHeroConfig(int32_t typeId) override {
        if (typeId != 6001) {
            return std::nullopt;
        }
        return HeroConfigView{std::string("Hero 1"), 3};
    }
    // Builds the result so that both inputs can be read from it: quality 3 and experience 42 give
    // 342.
    int32_t GetHeroSkillLevel(int32_t quality, int64_t expValue) override {
        return static_cast<int32_t>(quality * 100 + expValue);
    }
    int64_t repair = 0;
    std::vector<std::pair<int32_t, int64_t>> asked;
};

class HeroRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ItemLookups::Install(lookups);
        // Pins the server clock, which makes the countdowns exact and independent of when the test
        // runs.
        Utility::SetServerTime(1000000);
    }
    eng::test::EngineHarness h;  // resets the look-ups and the server clock at the end
    std::shared_ptr<HeroLookups> lookups = std::make_shared<HeroLookups>();
};

// The time left is start + repair - now, held at 0. For the running row that is 999900 + 600 -
// 1000000 = 500.
TEST_F(HeroRecordsTest, ReliveCdCountsDownTheRepairAndNeverGoesNegative) {
    struct Case {
        const char* what;
        int64_t start;
        int64_t repair;
        int64_t expected;
    } cases[] = {
        {"no repair", 0, 600, 0},
        {"below 1 means none", -5, 600, 0},
        {"running: 600 s repair started 100 s ago", 1000000 - 100, 600, 500},
        {"ended", 1000000 - 700, 600, 0},
        {"ends right now", 1000000 - 600, 600, 0},
    };
    for (const Case& c : cases) {
        lookups->repair = c.repair;
        // Drops the requests of the row before, so the size check below covers this hero alone.
        lookups->asked.clear();
        CJsonHero hero;
        hero.hero_type = 6001;
        hero.level = 7;
        hero.start_repair_time = c.start;
        EXPECT_EQ(hero.relive_cd(), c.expected) << c.what;
        // A start time below 1 means that no repair is running, and the record must then answer 0
        // without asking for the repair time at all.
        if (c.start >= 1) {
            ASSERT_EQ(lookups->asked.size(), 1u) << c.what;
            EXPECT_EQ(lookups->asked[0], (std::pair<int32_t, int64_t>{6001, 7})) << "the hero's type and level";
        } else {
            EXPECT_TRUE(lookups->asked.empty()) << c.what;
        }
    }
    // Without a hero manager the repair takes no time.
    ItemLookups::Install(nullptr);
    CJsonHero hero;
    hero.start_repair_time = 1000000 - 1;
    EXPECT_EQ(hero.relive_cd(), 0);
}

// talent_index picks from spare_talent, and any index outside that list falls back to talent_type
// and talent_level. Type and level must come from the same talent, which is why both are checked
// in each row.
TEST_F(HeroRecordsTest, TheTalentInUseIsTheIndexedSpareOneElseTheBase) {
    auto talent = [](int32_t type, int32_t level) {
        auto t = std::make_shared<CJsonHeroTalent>();
        t->type = type;
        t->level = level;
        return t;
    };
    struct Case {
        const char* what;
        int32_t index;
        int spares;
        int32_t type;
        int32_t level;
    } cases[] = {
        {"index 1 of two spares", 1, 2, 8103, 3},
        {"index 0 of two spares", 0, 2, 8102, 2},
        {"index -1: the base talent", -1, 2, 8001, 1},
        {"index past the spares: the base talent", 2, 2, 8001, 1},
        {"no spares", 0, 0, 8001, 1},
    };
    for (const Case& c : cases) {
        CJsonHero hero;
        hero.talent_type = 8001;
        hero.talent_level = 1;
        hero.talent_index = c.index;
        // Without spares the list stays empty, so even index 0 is out of range and must not be
        // read.
        if (c.spares > 0) {
            hero.spare_talent = {talent(8102, 2), talent(8103, 3)};
        }
        EXPECT_EQ(hero.GetTalentType(), c.type) << c.what;
        EXPECT_EQ(hero.GetTalentLevel(), c.level) << c.what;
    }
}

// GetNew makes a partial copy: identity, progress and talents go over, while team, position,
// refresh offer and slg_skills go back to their defaults. Code that needs a complete, independent
// hero has to use DeepClone.
TEST_F(HeroRecordsTest, GetNewTakesIdentityAndTalentsButNotTeamPlaceOrChoice) {
    CJsonHero hero;
    ASSERT_TRUE(FromJson(R"({"id":5,"client_id":6,"user_id":7,"base_id":8,"build_id":9,"team_id":3,"hero_type":6001,
        "hero_name":"Ann","hero_color":4,"hit_point":900,"skill_exper_point":55,"original_level":12,"x":10,"y":11,
        "level":20,"exper_point":300,"start_repair_time":77,"talent_type":8001,"talent_level":2,
        "spare_talent":[{"type":8100,"level":1}],"talent_index":0,"timestamp":1,"last_update":2,"server_id":3,
        "refresh_talent_type":8200,"refresh_talent_level":4,"slg_skills":[[1,2]],"source":2})",
                         hero));
    // The JSON set this to 0, the same value the copy should have. With 3 the check can tell a
    // reset from a copied member.
    hero.talent_index = 3;
    const std::shared_ptr<CJsonHero> copy = hero.GetNew();
    EXPECT_EQ(copy->team_id, 0);
    EXPECT_EQ(copy->talent_index, 0);
    EXPECT_EQ(copy->original_level, 0);
    EXPECT_EQ(copy->x, 0);
    EXPECT_EQ(copy->y, 0);
    EXPECT_EQ(copy->refresh_talent_type, 0);
    EXPECT_EQ(copy->refresh_talent_level, 0);
    EXPECT_TRUE(copy->slg_skills.empty());
    // Ties the members into one comparison, so all six ids and types must match. The larger one
    // below does the same for the progress and talent values.
    EXPECT_EQ(std::tie(copy->id, copy->client_id, copy->user_id, copy->base_id, copy->build_id, copy->hero_type),
              std::tie(hero.id, hero.client_id, hero.user_id, hero.base_id, hero.build_id, hero.hero_type));
    EXPECT_EQ(copy->hero_name, "Ann");
    EXPECT_EQ(std::tie(copy->hero_color, copy->hit_point, copy->skill_exper_point, copy->level, copy->exper_point,
                       copy->start_repair_time, copy->talent_type, copy->talent_level, copy->timestamp,
                       copy->last_update, copy->server_id, copy->source),
              std::tie(hero.hero_color, hero.hit_point, hero.skill_exper_point, hero.level, hero.exper_point,
                       hero.start_repair_time, hero.talent_type, hero.talent_level, hero.timestamp, hero.last_update,
                       hero.server_id, hero.source));
    ASSERT_EQ(copy->spare_talent.size(), 1u);
    // Pointers are compared: changing a talent through the copy would also change it for the hero.
    // Only adding to or removing from the list is independent.
    EXPECT_EQ(copy->spare_talent[0], hero.spare_talent[0]) << "the same talent objects";
    copy->spare_talent.clear();
    EXPECT_EQ(hero.spare_talent.size(), 1u) << "in a list of its own";
}

// The record shown for a hero the player does not have. With no spare talents and an index of -1,
// the talent getters fall back to the base talent, 8001 at level 1.
TEST_F(HeroRecordsTest, TheDefaultRecordOfAnUnownedHero) {
    const std::shared_ptr<CJsonHero> hero = CJsonHero::CreateDefaultData(6001);
    EXPECT_EQ(hero->hero_type, 6001);
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->hero_color, 1);
    EXPECT_EQ(hero->GetTalentType(), 8001);
    EXPECT_EQ(hero->GetTalentLevel(), 1);
    EXPECT_EQ(hero->talent_index, -1);
    EXPECT_EQ(hero->skill_exper_point, 802000);
    EXPECT_EQ(hero->source, 1);
    EXPECT_EQ(hero->id, 0);
    EXPECT_TRUE(hero->spare_talent.empty());
    EXPECT_EQ(hero->relive_cd(), 0);
}

// skillLv() takes the quality from the hero's configuration row and passes it on with
// skill_exper_point. A type without a row still gets a level, worked out with quality 0.
TEST_F(HeroRecordsTest, SkillLevelReadsTheQualityOfTheHerosRow) {
    CJsonHero hero;
    hero.hero_type = 6001;
    hero.skill_exper_point = 42;
    EXPECT_EQ(hero.skillLv(), 342) << "quality 3 of the row, then the experience";
    hero.hero_type = 6999;
    EXPECT_EQ(hero.skillLv(), 42) << "no row: quality 0";
}

TEST_F(HeroRecordsTest, EquipmentPiecesAttributesAndMedals) {
    // GetScoreIndex is a template that takes the row as a pointer, so a small local type with a
    // rang list can replace a configuration row.
    struct AbilityRow {
        std::vector<int32_t> rang;
    };
    const AbilityRow row{{10, 20, 30, 40}};
    struct Case {
        int32_t baseValue;
        int32_t index;
    } cases[] = {{30, 2}, {10, 0}, {40, 3}, {25, 0}};
    for (const Case& c : cases) {
        CJsonHeroEquipAttr attr;
        attr.base_value = c.baseValue;
        EXPECT_EQ(attr.GetScoreIndex(&row), c.index) << c.baseValue;
        // The row type is written out because it cannot be deduced from nullptr.
        EXPECT_EQ(attr.GetScoreIndex<AbilityRow>(nullptr), 0) << "no row";
    }
    CJsonHeroEquipAttr attr;
    attr.base_value = 20;
    EXPECT_EQ(attr.ScoreIndexIn(std::shared_ptr<std::vector<int32_t>>()), 0) << "an absent list";

    CJsonHeroEquip piece;
    ASSERT_TRUE(FromJson(R"({"id":1,"type":2,"building_id":3,"equip_type":2,"level":4,"star":5,"skill_idx":6,
        "pri_attr":{"101":{"ability_id":101,"base_value":7}},"sec_attr":{"102":{"ability_id":102}}})",
                         piece));
    // equip_type 2 makes a piece special; the same piece with type 1 is checked near the end.
    EXPECT_TRUE(piece.IsSpecial());
    const std::shared_ptr<CJsonHeroEquip> copy = piece.GetNew();
    EXPECT_EQ(
        std::tie(copy->id, copy->type, copy->building_id, copy->equip_type, copy->level, copy->star, copy->skill_idx),
        std::tie(piece.id, piece.type, piece.building_id, piece.equip_type, piece.level, piece.star, piece.skill_idx));
    ASSERT_TRUE(copy->pri_attr && copy->sec_attr);
    ASSERT_EQ(copy->pri_attr->size(), 1u);
    // Find returns a pointer to the stored entry, so after dereferencing, two shared pointers are
    // compared and not the values of two attributes.
    EXPECT_EQ(*copy->pri_attr->Find(101), *piece.pri_attr->Find(101)) << "the same attribute objects";
    EXPECT_EQ(*copy->sec_attr->Find(102), *piece.sec_attr->Find(102));
    // Adds to the piece after the copy was made. GetNew hands over the map pointers themselves, so
    // both records see the new attribute, and callers must not treat such a copy as independent.
    piece.pri_attr->InsertOrAssign(103, std::make_shared<CJsonHeroEquipAttr>());
    EXPECT_EQ(copy->pri_attr->size(), 2u) << "the same maps: an attribute added to the piece is in the copy";
    EXPECT_EQ(piece.DeepClone().pri_attr->size(), 2u);
    EXPECT_NE(piece.DeepClone().pri_attr, piece.pri_attr) << "a deep copy has maps of its own";
    CJsonHeroEquip bare;
    ASSERT_TRUE(FromJson(R"({"id":2,"pri_attr":null})", bare));
    EXPECT_FALSE(bare.pri_attr || bare.sec_attr) << "absent or null maps stay null";
    // GetNew has to pass a null map on without reading it.
    EXPECT_FALSE(bare.GetNew()->pri_attr);
    piece.equip_type = 1;
    EXPECT_FALSE(piece.IsSpecial());

    struct MedalCase {
        int64_t id;
        int32_t typeId;
    } medals[] = {{30005, 30005}, {(int64_t{7} << 32) + 30005, 30005}, {0xffffffffLL, -1}};
    // The type is the low 32 bits of the id, taken as signed: 7 in the upper half is dropped and
    // leaves 30005, and 32 set bits become -1.
    for (const MedalCase& m : medals) {
        CJsonMedal medal;
        medal.id = m.id;
        EXPECT_EQ(medal.type_id(), m.typeId) << m.id;
    }
}

// A ranked hero has the hero's members plus its owner and medals, and DeepClone must separate all
// of them. The order between heroes and ranked heroes depends on the id.
TEST_F(HeroRecordsTest, DeepCopiesOfHeroesAndRankingsAreIndependent) {
    CJsonHeroRank rank;
    ASSERT_TRUE(FromJson(R"({"id":5,"level":3,"spare_talent":[{"type":8100,"level":1}],
        "role":{"playerId":9,"name":"Bo","unionIcon":4},"medal":{"30005":{"id":30005,"level":2}},"rank":1})",
                         rank));
    CJsonHeroRank copy = rank.DeepClone();
    copy.spare_talent[0]->level = 9;
    copy.role->name = "Cy";
    copy.medal.Find(30005)->get()->level = 8;
    EXPECT_EQ(rank.spare_talent[0]->level, 1);
    EXPECT_EQ(rank.role->name, "Bo");
    EXPECT_EQ(rank.medal.Find(30005)->get()->level, 2);
    // The talent, name and medal were changed above and the result is still 0, because the id is
    // the same.
    EXPECT_EQ(copy.CompareTo(rank), 0);
    CJsonHero other;
    // Id 6 against 5, asked in both directions, so the order must be consistent between the two
    // record types.
    other.id = 6;
    EXPECT_LT(rank.CompareTo(other), 0);
    EXPECT_GT(other.CompareTo(rank), 0);

    // The display attachments of a summary are shared by the copy; the ranked records are copied.
    CJsonPlayerBase owner;
    // An int is enough here, since the test looks only at which object the pointer refers to.
    owner.HeroData = std::make_shared<int>(3);
    owner.HeroRankData = std::make_shared<CJsonHeroRank>();
    CJsonPlayerBase ownerCopy = owner.DeepClone();
    EXPECT_EQ(ownerCopy.HeroData, owner.HeroData);
    ASSERT_NE(ownerCopy.HeroRankData, nullptr);
    // A different address shows that the clone made its own ranked hero, unlike HeroData just
    // above.
    EXPECT_NE(ownerCopy.HeroRankData, owner.HeroRankData);
    // Client-side attachments never reach the JSON.
    EXPECT_EQ(ToJson(owner).find("HeroRankData"), std::string::npos);
}

// Two replies with a payload under data and one without.
TEST_F(HeroRecordsTest, EquipmentRepliesCarryTheirData) {
    MsgRspHeroEquipStarUp star;
    ASSERT_TRUE(FromJson(R"({"code":0,"data":{"result":[1,-2,3]}})", star));
    ASSERT_NE(star.data, nullptr);
    // The negative number shows that the results are read as signed values and keep their order.
    EXPECT_EQ(star.data->result, (std::vector<int64_t>{1, -2, 3}));
    MsgRspMedalTrain train;
    ASSERT_TRUE(FromJson(R"({"data":{"rewards":[{"type":1,"id":100,"number":2}]}})", train));
    ASSERT_EQ(train.data->rewards.size(), 1u);
    EXPECT_EQ(train.data->rewards[0].number, 2);
    MsgRspHeroEquipWear wear;
    ASSERT_TRUE(FromJson(R"({"code":3})", wear));
    EXPECT_EQ(wear.code, 3) << "its outcome is its code alone";
}

}  // namespace
}  // namespace wendle::test
