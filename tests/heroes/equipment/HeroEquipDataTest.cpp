// The equipment piece, attribute row and suit models over their rows and records: caps, score and
// tiers, refunds, costs, texts, merged rows, preview pieces and the forge's suits and pools.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigConst.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHeroEquipBase.gen.h"
#include "config/tables/TalentData.h"
#include "EquipmentRows.h"
#include "heroes/equipment/HeroEquipAttrData.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipForgeMgr.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/equipment/HeroEquipSuitData.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/EngineHarness.h"
#include "ui/common/localization/Localization.h"

namespace wendle::test {
namespace {

using Attrs = HeroEquipData::AttrMap;

// Two ids with different roles: ability_id names the equip_ability row, which gives tiers, score
// and colour, while ability names the effect, which gives the text. base_value is the tier that
// was rolled, value the current amount and lev the factor for the score.
std::shared_ptr<CJsonHeroEquipAttr> Attr(int32_t abilityId, int32_t ability, int32_t value, int32_t base, int32_t lev) {
    auto a = std::make_shared<CJsonHeroEquipAttr>();
    a->ability_id = abilityId;
    a->ability = ability;
    a->value = value;
    a->base_value = base;
    a->lev = lev;
    return a;
}

// Loads the tables but does not log in, so no hero wears a piece here and the managers work from
// the config rows alone.
class HeroEquipDataTest : public ::testing::Test {
protected:
    void SetUp() override { AddEquipmentRows(); }

    // The attribute maps stay unset; a test that needs a score, star cap or text rows adds them
    // itself. The id 50 matches the one Piece passes.
    static std::shared_ptr<CJsonHeroEquip> Record(int32_t cfg, int32_t level, int32_t star) {
        auto r = std::make_shared<CJsonHeroEquip>();
        r->id = 50;
        r->type = cfg;
        r->level = level;
        r->star = star;
        return r;
    }
    // Takes the config row through the manager, so the piece shares that row with the others; a
    // test that changes a row must copy it first. A null record is allowed and gives a piece with
    // default values.
    static std::shared_ptr<HeroEquipData> Piece(int32_t cfg, std::shared_ptr<CJsonHeroEquip> record) {
        return std::make_shared<HeroEquipData>(50, HeroEquipMgr::Instance()->GetHeroEquipCfg(cfg), std::move(record));
    }
    // Find's result is dereferenced unchecked, so the quality must be one the colour table has.
    static std::string Colour(int quality) {
        return *ConfigConst::QualityColor().Find(static_cast<QualityType>(quality));
    }

    eng::test::EngineHarness h;
    // Gives each text key a text of its own, so that a wrong key fails the comparison. Declared
    // after the engine so that it goes away first.
    EquipmentTexts texts;
};

TEST_F(HeroEquipDataTest, StarsAndLevelsFollowTheRecordAndTheSecondaryAttributes) {
    auto three = Record(911, 4, 2);
    three->sec_attr = std::make_shared<Attrs>();
    // The star cap counts the record's secondary attributes: 3 x equipStarupMaxTime 5 = 15. The
    // four ids in the row's sp_add play no part in it.
    for (int32_t id : {201, 202, 203}) {
        three->sec_attr->InsertOrAssign(id, Attr(id, 1, 0, 0, 1));
    }
    auto noSecondary = Record(911, 5, 0);
    struct Case {
        const char* what;
        std::shared_ptr<CJsonHeroEquip> record;
        int32_t star, maxStar, level;
        bool maxLevel;
    };
    // Without secondary attributes the cap is 0, and a piece at star 0 is already at its maximum.
    // A piece without a record reads as level 1 and star 1, which is past its cap of 0, so
    // IsMaxStar has to compare with >= and not with ==.
    const Case cases[] = {
        {"three secondary attributes at 5 stars each", three, 2, 15, 4, false},
        {"no secondary map", noSecondary, 0, 0, 5, true},
        {"no record", nullptr, 1, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto piece = Piece(911, c.record);
        EXPECT_EQ(piece->Star(), c.star);
        EXPECT_EQ(piece->MaxStar(), c.maxStar);
        EXPECT_EQ(piece->IsMaxStar(), c.star >= c.maxStar);
        EXPECT_EQ(piece->Level(), c.level);
        EXPECT_EQ(piece->MaxLevel(), 5) << "five level-cost entries";
        EXPECT_EQ(piece->IsMaxLevel(), c.maxLevel);
    }
    const auto free = Piece(911, nullptr);
    EXPECT_EQ(free->HeroID(), 0);
    EXPECT_FALSE(free->IsWear());
    EXPECT_EQ(free->EquipScore, 0);
    EXPECT_TRUE(free->BaseAttrText().empty());
    EXPECT_TRUE(free->GetAllAttr().empty());
}

TEST_F(HeroEquipDataTest, AnAttributeScoresItsTiersScoreTimesItsLevelAndTakesItsTiersColour) {
    struct Case {
        const char* what;
        int32_t abilityId, base, lev;
        int32_t score;
        int quality;  // of the text row's colour
    };
    // The base value's place in rang picks the score and the colour. Row 101 has tiers 10, 20, 30
    // and scores 5, 10, 15: base 20 at level 2 gives 10 x 2 = 20, while base 15 matches no tier
    // and falls to the first, 5 x 3 = 15. In row 203 base 5 is the third tier but only one score
    // is listed, so both score and colour are 0. The last case is 24 x 2^30, which is cut to the
    // int32 maximum.
    const Case cases[] = {
        {"second tier", 101, 20, 2, 20, 2},
        {"a base value that is no tier reads the first", 101, 15, 3, 15, 1},
        {"a score and colour list shorter than the tiers", 203, 5, 3, 0, 0},
        {"no ability row", 777, 20, 4, 0, 0},
        {"a product past 32 bits saturates", 201, 300, 1 << 30, std::numeric_limits<int32_t>::max(), 4},
    };
    const auto piece = Piece(911, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto attr = Attr(c.abilityId, 1, 100, c.base, c.lev);
        EXPECT_EQ(piece->GetAttrScore(*attr), c.score);
        Attrs map;
        map.InsertOrAssign(c.abilityId, attr);
        const auto rows = piece->InitAttrText(&map);
        ASSERT_EQ(rows.size(), 1u);
        // Every case uses effect 1, so the text stays the same and only the colour follows the
        // ability row.
        EXPECT_EQ(rows[0].name,
                  "<color=#" + Colour(c.quality) + ">" + Localization::GetText("effect_short_1") + "</color>");
    }
    auto record = Record(911, 1, 0);
    record->pri_attr = std::make_shared<Attrs>();
    record->pri_attr->InsertOrAssign(101, Attr(101, 1, 0, 20, 2));
    record->sec_attr = std::make_shared<Attrs>();
    record->sec_attr->InsertOrAssign(201, Attr(201, 3, 0, 300, 2));
    // The primary gives 10 x 2 = 20, the secondary 24 x 2 = 48.
    EXPECT_EQ(Piece(911, record)->EquipScore, 20 + 48) << "primary and secondary attributes";
    record->pri_attr.reset();
    // EquipScore is a stored field, so a new piece is built from the changed record. The secondary
    // attribute alone would be worth 48, but a missing primary map ends the count at 0.
    EXPECT_EQ(Piece(911, record)->EquipScore, 0) << "nothing without a primary map";
}

TEST_F(HeroEquipDataTest, TheRefundIsTheQualitysReturnPlusEveryCostPaidMergedPerItem) {
    struct Item {
        int32_t type, id;
        int64_t number;
        bool operator==(const Item&) const = default;
    };
    // Reduces the refund to the three fields that matter, so that whole lists compare by value and
    // by order.
    const auto items = [](const std::vector<JCItemData>& list) {
        std::vector<Item> out;
        for (const JCItemData& i : list) {
            out.push_back({i.type, i.id, i.number});
        }
        return out;
    };
    struct Case {
        const char* what;
        int32_t level, star;
        std::vector<Item> refund;
    };
    // The quality's return comes first, then the star costs from star 1 up, then the level costs.
    // At level 3, star 2, star 1 gives one 12002, star 2 one 12001 and levels 1 and 2 three more
    // 12001, so 12002 stands before 12001 x4. At level 6, star 3, 12001 adds up to 1 + 1 + 2 + 5 =
    // 9. Items merge only when both type and id agree, which keeps {61, 0} and {21, 0} apart.
    const Case cases[] = {
        {"level 1, star 0", 1, 0, {{1, 17300, 5}}},
        {"level 3, star 2: levels 1-2 and stars 1-2", 3, 2, {{1, 17300, 5}, {1, 12002, 1}, {1, 12001, 4}}},
        {"level 6, star 3: kinds with id 0 stay apart",
         6,
         3,
         {{1, 17300, 5}, {1, 12002, 2}, {1, 12001, 9}, {61, 0, 3}, {21, 0, 40}}},
        {"a huge level and star take only the rows there are",
         std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::max(),
         {{1, 17300, 5}, {1, 12002, 2}, {1, 12001, 9}, {61, 0, 3}, {21, 0, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(items(Piece(911, Record(911, c.level, c.star))->ResolveReward()), c.refund);
    }
    // Merging adds up numbers, so it has to work on copies: had it written to the shared row,
    // level 2 would now cost more than 2 and later refunds would grow.
    const auto row = HeroEquipMgr::Instance()->GetHeroEquipCfg(911);
    EXPECT_EQ(row->lv_cost.Find(2)->cost.number, 2) << "the config items are not changed";

    // A copy of the row, so that the table keeps its Gold piece. Quality 5 lies past the five
    // entries of equipDismantleValues, and at level 1, star 0 nothing has been paid, so the refund
    // is empty.
    auto red = std::make_shared<JCHeroEquipBaseData>(*row);
    red->color = 5;
    EXPECT_TRUE(std::make_shared<HeroEquipData>(1, red, Record(911, 1, 0))->ResolveReward().empty())
        << "no return is listed for Red";
}

TEST_F(HeroEquipDataTest, CostsReadTheLevelAndStarEntries) {
    // An empty cost becomes {0, 0}, so a missing entry fails the comparison instead of reading
    // past the end.
    const auto first = [](const std::vector<JCItemData>& cost) {
        return cost.empty() ? std::pair<int32_t, int64_t>{0, 0}
                            : std::pair<int32_t, int64_t>{cost[0].id, cost[0].number};
    };
    // The arguments follow different rules. For levels, 0 means the current level and any other
    // number reads that entry. For stars, 0 is a real star, so -1 means the current one, and the
    // entry read is one higher: star 2 reads star_cost[3], and 0 reads star_cost[1].
    const auto five = Piece(911, Record(911, 5, 2));
    EXPECT_EQ(first(five->GetLevelUpCost(0)), (std::pair<int32_t, int64_t>{12001, 5})) << "the current level";
    EXPECT_EQ(first(five->GetLevelUpCost(3)), (std::pair<int32_t, int64_t>{12002, 1}));
    EXPECT_TRUE(five->GetLevelUpCost(6).empty());
    EXPECT_EQ(first(five->GetStarUpCost(-1)), (std::pair<int32_t, int64_t>{0, 3})) << "star_cost[3]";
    EXPECT_EQ(first(five->GetStarUpCost(0)), (std::pair<int32_t, int64_t>{12002, 1}));
    EXPECT_TRUE(five->GetStarUpCost(3).empty());
    // The entry read is one above the argument, so the largest int32 must not wrap around; it has
    // to give an empty cost like any star without an entry.
    EXPECT_TRUE(five->GetStarUpCost(std::numeric_limits<int32_t>::max()).empty());
    // Level 9 is past the five level costs, and a record beyond the cap must be treated like one
    // at it.
    const auto top = Piece(911, Record(911, 9, 0));
    EXPECT_FALSE(top->IsCanLevelUp()) << "at the top level";
}

TEST_F(HeroEquipDataTest, ARankingRecordShowsTheServersScore) {
    // A ranking record carries the score the server computed. 777 differs on purpose from the 10 x
    // 2 = 20 that the primary attribute gives, so the two sources cannot be confused.
    auto rank = std::make_shared<CJsonHeroEquipRank>();
    rank->type = 911;
    rank->score = 777;
    rank->pri_attr = std::make_shared<Attrs>();
    rank->pri_attr->InsertOrAssign(101, Attr(101, 1, 0, 20, 2));
    HeroEquipData piece(9, HeroEquipMgr::Instance()->GetHeroEquipCfg(911), nullptr);
    piece.SetServerData(rank);
    EXPECT_EQ(piece.EquipScore, 20);
    EXPECT_EQ(piece.ShowEquipScore(), 777);
    // Taking a plain record must also drop the ranking score, or the piece would go on showing
    // 777.
    piece.SetServerData(std::shared_ptr<CJsonHeroEquip>(Record(911, 1, 0)));
    EXPECT_EQ(piece.ShowEquipScore(), piece.EquipScore) << "a plain record shows the computed score";
}

TEST_F(HeroEquipDataTest, TheLevelUpPreviewAddsTheBaseValueTimesTheRateCutTowardsZero) {
    // The aliasing constructor of shared_ptr: the pointer is to effect row 2, the ownership is
    // that of the whole table, so the row cannot go away while an attribute row holds it.
    const auto effect =
        std::shared_ptr<const JCEffectData>(JCEffect::Instance(), JCEffect::Instance()->GetEffectData(2));
    struct Case {
        int32_t value, base;
        float per;
        int32_t up;
    };
    // 999 x 0.05 is 49.95, cut to 49, which gives 1249. With -999 the cut goes to -49, giving
    // 1151, where rounding down would give 1150. The last sum passes the int32 range and stays at
    // the maximum.
    const Case cases[] = {{1200, 999, 0.05F, 1249},
                          {1200, -999, 0.05F, 1151},
                          {0, 5, 0.3F, 1},
                          {std::numeric_limits<int32_t>::max(), 1000, 1.0F, std::numeric_limits<int32_t>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        HeroEquipAttrData row;
        row.attrData = Attr(202, 2, c.value, c.base, 1);
        row.effectCfg = effect;
        EXPECT_EQ(row.GetUpValue(c.per), c.up);
    }
    // A row with neither attribute nor effect is valid input and gives 0 and an empty text.
    HeroEquipAttrData none;
    EXPECT_EQ(none.GetUpValue(0.05F), 0);
    EXPECT_EQ(none.abilityValueStr(), "");
    HeroEquipAttrData fixed;
    fixed.value = 20000;
    fixed.effectCfg = effect;
    EXPECT_EQ(fixed.abilityValueStr(), "2") << "ten-thousandths of a fixed amount";
}

TEST_F(HeroEquipDataTest, TextRowsComeOutByEffectIdAndMergedRowsSumAnEffect) {
    auto record = Record(911, 1, 0);
    record->pri_attr = std::make_shared<Attrs>();
    record->pri_attr->InsertOrAssign(101, Attr(101, 1, 120, 20, 2));
    record->sec_attr = std::make_shared<Attrs>();
    record->sec_attr->InsertOrAssign(201, Attr(201, 3, 50, 100, 1));
    record->sec_attr->InsertOrAssign(202, Attr(202, 2, 20000, 7, 1));
    record->sec_attr->InsertOrAssign(777, Attr(777, 77, 9, 0, 1));  // no effect row
    // A secondary attribute with the same effect as the primary 101, so that merging by effect has
    // something to add.
    record->sec_attr->InsertOrAssign(203, Attr(203, 1, 10, 5, 3));
    const auto piece = Piece(911, record);
    const auto rows = piece->UpAttrText();
    std::vector<int32_t> effects;
    for (const auto& r : rows) {
        effects.push_back(r.effectCfg->id);
    }
    // Five attributes give three rows: effect 77 does not exist, and 101 and 203 share effect 1.
    EXPECT_EQ(effects, (std::vector<int32_t>{1, 2, 3})) << "ascending, whatever the map order";
    EXPECT_EQ(rows[1].valueStr, "2");
    EXPECT_EQ(rows[1].attrData->ability_id, 202);

    // This map is keyed by effect id and not by ability row, so effect 1 sums 101 and 203: 120 +
    // 10 = 130.
    const auto all = piece->GetAllAttr();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.Find(1)->value, 130) << "primary 120 and secondary 10";
    EXPECT_EQ(all.Find(1)->order, 1);
    EXPECT_EQ(all.Find(1)->name, Localization::GetText("effect_short_1"));
    EXPECT_EQ(all.begin()->first, 1) << "the primary map first";
}

TEST_F(HeroEquipDataTest, NamesIconsAndTheSuitOfAFreePiece) {
    const auto piece = Piece(911, Record(911, 1, 0));
    EXPECT_EQ(piece->Name(), "<color=#" + Colour(4) + ">" + Localization::GetText("hero_equip_911_name") + "</color>");
    EXPECT_EQ(piece->NameWithOutColor(), Localization::GetText("hero_equip_911_name"));
    EXPECT_EQ(piece->Icon(), "equip_icon_911");
    EXPECT_EQ(piece->SuitStateInfo(), Localization::GetText("hero_equip_text_81")) << "free, with the suit skill";
    EXPECT_EQ(piece->SuitWearCount(), 0);
    EXPECT_FALSE(piece->SuitActive());
    ASSERT_NE(piece->SuitData(), nullptr);
    // The same object, not an equal one: pieces share the suit the forge manager holds, which is
    // why that manager must keep its suit objects when it loads again.
    EXPECT_EQ(piece->SuitData(), HeroEquipForgeMgr::Instance()->GetSuitCfg(1)) << "the forge manager's suit";
    EXPECT_EQ(piece->SuitName(), Localization::GetText("suit_name_1"));
    // Suit 1 does have a typename, suit_type_1, so this check would notice if it were used.
    EXPECT_EQ(piece->SuitTypeName(), piece->SuitName()) << "the name, not the type name";
    EXPECT_EQ(Piece(932, nullptr)->SuitStateInfo(), "") << "no suit skill";

    // A piece without a row still has to give a name: the word null, in the colour of quality 1.
    const HeroEquipData rowless(3, nullptr, nullptr);
    EXPECT_EQ(rowless.Name(), "<color=#" + Colour(1) + ">null</color>");
    EXPECT_EQ(rowless.NameWithOutColor(), "null");
    // A copied row pointing to suit 77, which is in no table; the piece answers with a null suit
    // and an empty name.
    auto stray = std::make_shared<JCHeroEquipBaseData>(*HeroEquipMgr::Instance()->GetHeroEquipCfg(911));
    stray->suit = 77;
    HeroEquipData unknownSuit(4, stray, nullptr);
    EXPECT_EQ(unknownSuit.SuitData(), nullptr);
    EXPECT_EQ(unknownSuit.SuitName(), "");
}

TEST_F(HeroEquipDataTest, PreviewPiecesShowRangesAndGroupBySuitAndQuality) {
    HeroEquipMgr& mgr = *HeroEquipMgr::Instance();
    const auto preview = mgr.GetOnceHeroEquipData(911);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->IsPreviewData);
    EXPECT_EQ(preview->ID, 0);
    // A preview has a record of its own with star 0, unlike a piece without a record, which reads
    // as star 1.
    EXPECT_EQ(preview->Level(), 1);
    EXPECT_EQ(preview->Star(), 0);
    EXPECT_EQ(preview->EquipScore, 0);
    const auto& record = *preview->SvrData();
    EXPECT_EQ(record.type, 911);
    EXPECT_EQ(record.skill_idx, 1);
    // Primary: 500 / 10000 x 5 levels = 0.25; secondary: 1000 / 10000 x (5 + 1) = 0.6.
    ASSERT_EQ(record.pri_attr->size(), 1u);
    // value and maxvalue are the lowest and the highest tier times the rate, cut to whole numbers:
    // 10 x 0.25 = 2.5 gives 2 and 30 x 0.25 = 7.5 gives 7. For the secondary attributes, 201 gives
    // 100 x 0.6 = 60 and 300 x 0.6 = 180, and 202 gives 5 x 0.6 = 3 and 9 x 0.6 = 5.4, cut to 5.
    EXPECT_EQ((*record.pri_attr->Find(101))->value, 2);
    EXPECT_EQ((*record.pri_attr->Find(101))->maxvalue, 7);
    ASSERT_EQ(record.sec_attr->size(), 2u) << "the missing 999 and the second 201 are left out";
    EXPECT_EQ((*record.sec_attr->Find(201))->value, 60);
    EXPECT_EQ((*record.sec_attr->Find(201))->maxvalue, 180);
    EXPECT_EQ((*record.sec_attr->Find(202))->value, 3);
    EXPECT_EQ((*record.sec_attr->Find(202))->maxvalue, 5);
    const auto rows = preview->UpAttrText();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].valueStr, "0.0003-0.0005") << "effect 2, a fixed amount in ten-thousandths";
    EXPECT_EQ(rows[1].valueStr, "0.6%-1.8%") << "effect 3, a percentage";
    EXPECT_EQ(rows[1].name, "<color=#" + Colour(0) + ">" + Localization::GetText("effect_short_3") + "</color>")
        << "a preview attribute has no ability row id: White";
    EXPECT_EQ(mgr.GetOnceHeroEquipData(12345), nullptr);

    const auto ids = [](const std::vector<HeroEquipMgr::EquipPtr>& pieces) {
        std::vector<int32_t> out;
        for (const auto& p : pieces) {
            out.push_back(p->CfgID());
        }
        return out;
    };
    EXPECT_EQ(ids(mgr.GetFakeData(HeroEquipMgr::kMixedSuit, 4, 4)), (std::vector<int32_t>{911, 932}))
        << "part 1 of the first suit and part 2 of the second";
    // One piece per part: 915 is a second Gold part 4 of suit 1 and does not appear.
    EXPECT_EQ(ids(mgr.GetFakeData(1, 0, 4)), (std::vector<int32_t>{911, 912, 913, 914}));
    // Ordered by part and not by id, so 942, a part 1, comes before 931, a part 2.
    EXPECT_EQ(ids(mgr.GetFakeData(2, 0, 3)), (std::vector<int32_t>{942, 931}));
    // Suit 2 has no part 4 and suit 5 does not exist; both give null.
    EXPECT_EQ(mgr.GetFakeEquipData(2, 4, 4), nullptr);
    EXPECT_EQ(mgr.GetFakeEquipData(5, 1, 4), nullptr);
}

TEST_F(HeroEquipDataTest, TheForgeKeysPoolsByDrawCountAndKeepsItsSuits) {
    HeroEquipForgeMgr& forge = *HeroEquipForgeMgr::Instance();
    EXPECT_EQ(forge.GetSuitMap(), (std::vector<int32_t>{1, 2})) << "ascending";
    const auto keys = [](const HeroEquipForgeMgr::Pools& pools) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const auto& [count, row] : pools) {
            out.emplace_back(count, row.id);
        }
        return out;
    };
    // The key is the row's drawcount. 1503 repeats count 1 and loses to 1501, 1504 has no count,
    // and the count of 1505 is not a number.
    EXPECT_EQ(keys(forge.GetNormalLotteryCfg()), (std::vector<std::pair<int32_t, int32_t>>{{1, 1501}, {10, 1502}}))
        << "the first row of a count wins; rows without a decimal count are left out";
    EXPECT_EQ(keys(forge.GetSuitLotteryCfg(1)), (std::vector<std::pair<int32_t, int32_t>>{{1, 1511}, {10, 1512}}))
        << "the missing 1599 is skipped";
    EXPECT_TRUE(forge.GetSuitLotteryCfg(3).empty());
    EXPECT_EQ(forge.GetSuitCfg(3), nullptr);

    const auto suit = forge.GetSuitCfg(1);
    ASSERT_NE(suit, nullptr);
    EXPECT_EQ(suit->ID(), 1);
    EXPECT_EQ(suit->Icon(), "suit_1");
    EXPECT_EQ(forge.GetSuitCfg(2)->BigIcon(), "");
    // The skill is made from the suit's skillid, here talent 8001, at level 1; a talent that is
    // not in the table gives null, as suit 2 shows below.
    const auto skill = suit->SuitSkill();
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Id(), 8001);
    EXPECT_EQ(skill->Level(), 1);
    EXPECT_EQ(suit->SkillName(), skill->Name());
    EXPECT_EQ(forge.GetSuitCfg(2)->SuitSkill(), nullptr) << "talent 8002 is missing";
    // Loading a second time must update the suits in place: pieces hold pointers to them, and a
    // new object would leave those on the old one. The list of suit ids must not double either.
    forge.InitCfg();
    EXPECT_EQ(forge.GetSuitCfg(1), suit) << "the suit object stays";
    EXPECT_EQ(forge.GetSuitCfg(1)->SuitSkill(), skill) << "with its skill";
    EXPECT_EQ(forge.GetSuitMap(), (std::vector<int32_t>{1, 2}));
}

// Uses no fixture, because the fixture's SetUp would load the tables before the managers are first
// made, and that order is what is tested here.
TEST(HeroEquipManagersTest, ManagersMadeBeforeTheTablesTakeThemAtLogin) {
    eng::test::EngineHarness h;
    HeroEquipForgeMgr& forge = *HeroEquipForgeMgr::Instance();
    HeroEquipMgr& mgr = *HeroEquipMgr::Instance();
    // Confirms the starting point: the manager exists and has found no suits, so what appears
    // later comes from the login.
    ASSERT_TRUE(forge.GetSuitMap().empty());
    AddEquipmentRows();
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = std::make_shared<CJsonPlayer>();
    // Type 911 ties the record to a row that exists only since AddEquipmentRows, so the piece can
    // be built only if the manager looks the rows up again at login.
    auto record = std::make_shared<CJsonHeroEquip>();
    record->id = 7;
    record->type = 911;
    login->data->player->heroes_equipment.InsertOrAssign(7, record);
    forge.InitByLogin(login);
    mgr.InitByLogin(login);
    EXPECT_EQ(forge.GetSuitMap(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(forge.GetNormalLotteryCfg().size(), 2u);
    EXPECT_EQ(mgr.EquipCount(), 1) << "the piece found its row";
    EXPECT_EQ(mgr.GetFakeData(1, 0, 4).size(), 4u) << "and the previews were built";
    // A null reply must leave the equipment loaded before as it is, rather than clear it.
    mgr.InitByLogin(nullptr);
    EXPECT_EQ(mgr.EquipCount(), 1) << "a reply without a player changes nothing";
}

}  // namespace
}  // namespace wendle::test
