// The battle pass manager over the config rows: the statuses, scores and tiers derived for the
// current group, the lines, the update only on a change, the shared `values` map, the group
// selection of the red dots and the four pass red dots.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/BasePassMgr.h"
#include "activities/CurPassInfoData.h"
#include "app/ports/FeatureGatePorts.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/PassTables.gen.h"
#include "config/tables/TableTestSupport.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "PassFixtures.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

using Status = UIBaseBattlePassData::AwardStatus;
using Statuses = std::array<Status, 3>;
// The short names keep the expected tables readable. As the tests use them, U is a level not
// reached yet, S can be claimed, R is claimed, and L is a tier that was not bought.
constexpr Status U = Status::Unsigned;
constexpr Status S = Status::Signed;
constexpr Status R = Status::Rewarded;
constexpr Status L = Status::Locked;

constexpr int32_t kFourTiers = 20013;

// Rows 301 and 303 share group 20010 and level 1, so a lookup for that level has two candidates
// and must settle on the first.
constexpr const char* kSells =
    R"({"battle_pass_sell":{)"
    R"("301":{"id":301,"type":20010,"group":20010,"Lev":1,"cost":[{"type":60,"id":0,"number":600}],"givepoint":100},)"
    R"("302":{"id":302,"type":20010,"group":20010,"Lev":2,"cost":[{"type":60,"id":0,"number":900}],"givepoint":200},)"
    R"("303":{"id":303,"type":20010,"group":20010,"Lev":1,"cost":[{"type":60,"id":0,"number":1}],"givepoint":0},)"
    R"("311":{"id":311,"type":15,"group":15,"Lev":1,"cost":[],"givepoint":0}}})";

/// Group 20010: levels 1 to 10, split over two lists of the table; group 20011: levels 1 to 3
/// whose top row has two tiers; group 15: levels 1 to 5; groups 20012 (the hero season's pass)
/// and 20405 (the returning pass): levels 1 and 2; group 20013: levels 1 and 2 of four tiers.
std::string Table() {
    std::vector<PassRow> second = PassLevels(20010, 106, 6, 10);
    std::vector<PassRow> g20011 = PassLevels(20011, 201, 1, 3);
    // Only the last row, the group's top level, is cut to two tiers. The number of bought flags is
    // read from that row, so this is enough to make a two-tier pass.
    g20011.back().tiers = 2;
    // One list of the table now holds the upper half of group 20010 and the whole of 20011, so
    // rows must be collected by their group and not by the list they stand in.
    second.insert(second.end(), g20011.begin(), g20011.end());
    std::vector<PassRow> rest = PassLevels(15, 401, 1, 5);
    for (const PassRow& row : PassLevels(20012, 501, 1, 2)) {
        rest.push_back(row);
    }
    for (const PassRow& row : PassLevels(BasePassMgr::kOldPass, 601, 1, 2)) {
        rest.push_back(row);
    }
    for (const PassRow& row : PassLevels(kFourTiers, 701, 1, 2, 4)) {
        rest.push_back(row);
    }
    return PassTableJson({PassLevels(20010, 101, 1, 5), second, rest});
}

class BasePassMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Registered<JCCampaignBattlePass>(Table()));
        ASSERT_TRUE(Registered<JCJudianZhanBattlePassSell>(kSells));
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
        mgr = BasePassMgr::Instance();
    }

    /// The statuses of the current group's lines, in line order.
    [[nodiscard]] std::vector<Statuses> Lines(int32_t group) const {
        std::vector<Statuses> out;
        // `at` throws for a group that was never built, so a missing group fails the test instead
        // of passing as an empty list.
        for (const OperationYRPassDataItemInfo& line : mgr->passDataItemInfoListDic().at(group)) {
            out.push_back(line.statusList);
        }
        return out;
    }
    static int32_t Dot(int32_t id, const std::string& key) { return RedDotMgr::Instance()->GetCountFromType(id, key); }

    eng::test::EngineHarness h;
    BasePassMgr* mgr = nullptr;
};

// values {0: 5, 2: 1200, 100: levels 1, 2 and 5 claimed}, tiers 1 and 2 bought.
TEST_F(BasePassMgrTest, TheCurrentGroupsLinesCarryEachTiersStatusAtTheirLevel) {
    HoldPass(20010, PassVar(3, {{0, 5}, {2, 1200}, {100, Bits({1, 2, 5})}}));
    // The value 3 has bits 0 and 1 set, which is tiers 1 and 2. Key 0 holds the level, key 2 the
    // score, and key 100 the claim bits of tier 1.
    mgr->InitCfgByID(BasePassMgr::GROUP1);
    EXPECT_EQ(mgr->CurGroup(), 20010);
    // Tier 1 is claimed at levels 1, 2 and 5 and open at 3 and 4. Tier 2 has no claim word, so
    // every level reached can be claimed. Tier 3 is locked even beyond level 5: a tier not bought
    // comes before a level not reached.
    const std::vector<Statuses> want = {
        {R, S, L}, {R, S, L}, {S, S, L}, {S, S, L}, {R, S, L},  // levels 1 to 5
        {U, U, L}, {U, U, L}, {U, U, L}, {U, U, L}, {U, U, L},  // levels 6 to 10
    };
    EXPECT_EQ(Lines(20010), want);
    const auto& lines = mgr->passDataItemInfoListDic().at(20010);
    ASSERT_EQ(lines.size(), 10u);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].jCCampaignBattlePassData->level, static_cast<int32_t>(i) + 1) << "table order";
    }
    const std::shared_ptr<CurPassInfoData>& data = mgr->GetCurPassInfoData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->curLV(), 5);
    EXPECT_EQ(data->curAllScore(), 1200);
    EXPECT_EQ(data->curShowScore(), 700) << "1200 less level 5's 500";
    EXPECT_EQ(data->showMaxScore(), 100) << "level 6's 600 less 500";
    EXPECT_EQ(data->isBuyList(), (std::vector<bool>{true, true, false}));
    int32_t level = 0;
    EXPECT_TRUE(data->HaveCanGetAward(level));
    // The search goes through the tiers of a level before the next level. Level 1 is found through
    // tier 2, although its first tier is already claimed.
    EXPECT_EQ(level, 1) << "tier 2 of level 1 waits";
    ASSERT_NE(mgr->GetPassSellDataByLev(1), nullptr);
    EXPECT_EQ(mgr->GetPassSellDataByLev(1)->id, 301) << "the first sell row of tier 2";
    EXPECT_EQ(mgr->GetPassSellDataByLev(2)->id, 302);
    EXPECT_EQ(mgr->GetPassSellDataByLev(3), nullptr);

    // Value with bit 0 clear locks even the free tier; nothing is then claimable.
    HoldPass(20010, PassVar(2, {{0, 5}, {2, 1200}, {100, Bits({1, 2, 5})}}));
    mgr->UpdateData();
    // The value 2 leaves only tier 2 bought. At level 3 the first tier turns from claimable to
    // locked, and the second stays claimable.
    EXPECT_EQ(Lines(20010)[2], (Statuses{L, S, L}));
    HoldPass(20010, PassVar(0, {{0, 5}}));
    mgr->UpdateData();
    EXPECT_EQ(Lines(20010)[2], (Statuses{L, L, L}));
    // On a negative answer the out parameter is not written, so a caller must test the result
    // before using `level`.
    EXPECT_FALSE(mgr->GetCurPassInfoData()->HaveCanGetAward(level));
    EXPECT_EQ(level, 1) << "left as it was";
}

TEST_F(BasePassMgrTest, TheScoreBarShowsTheScoreInsideTheLevelAndTheTopLevelNeedsNothing) {
    // The score shown is the total less the score of the current level's row: 350 - 300 = 50. The
    // maximum is the gap to the next row: 400 - 300 = 100. A level without a row subtracts 0, so
    // level 12 shows all 1500 against the top row's 1000.
    const struct {
        const char* what;
        int32_t level;
        int32_t score;
        int32_t show;
        int32_t max;
        int32_t nextLevel;
    } cases[] = {
        {"level 0: the whole score of level 1's 100", 0, 40, 40, 100, 1},
        {"level 3 and 50 above it", 3, 350, 50, 100, 4},
        {"the top level", 10, 1500, 500, 0, 10},
        {"above the top, where no row has the level: the top row's whole score", 12, 1500, 1500, 1000, 10},
    };
    for (const auto& c : cases) {
        HoldPass(20010, PassVar(1, {{0, c.level}, {2, c.score}}));
        mgr->InitCfgByID(BasePassMgr::GROUP1);
        const std::shared_ptr<CurPassInfoData>& data = mgr->GetCurPassInfoData();
        ASSERT_NE(data, nullptr) << c.what;
        EXPECT_EQ(data->curShowScore(), c.show) << c.what;
        EXPECT_EQ(data->showMaxScore(), c.max) << c.what;
        ASSERT_NE(mgr->GetDataPassByLv(c.level), nullptr) << c.what;
        // The lookup returns the row after the given level and stops at the top row, so levels 10
        // and 12 both give row 10.
        EXPECT_EQ(mgr->GetDataPassByLv(c.level)->level, c.nextLevel) << c.what;
    }
    EXPECT_EQ(mgr->GetDataPassMaxData(20010)->level, 10);
    EXPECT_EQ(mgr->GetCurSocre(4), 400);
    EXPECT_EQ(mgr->GetCurSocre(0), 0) << "no row of level 0";
    // 430 less level 4's 400 is 30. Level 0 has no row to subtract, so the next line keeps all 40.
    EXPECT_EQ(mgr->GetCurShowSocre(4, 430), 30);
    EXPECT_EQ(mgr->GetCurShowSocre(0, 40), 40);
}

TEST_F(BasePassMgrTest, ATopRowOfTwoTiersGivesTwoBoughtFlagsAndAnUnsignedThirdPosition) {
    HoldPass(20011, PassVar(7, {{0, 2}}));
    mgr->InitCfgByID(BasePassMgr::GROUP2);
    ASSERT_NE(mgr->GetCurPassInfoData(), nullptr);
    EXPECT_EQ(mgr->GetCurPassInfoData()->isBuyList(), (std::vector<bool>{true, true}));
    // The value 7 buys three tiers, but the top row has two. The third position keeps its Unsigned
    // default at every level, reached or not, and so can't be told from a locked or claimable tier
    // by the purchase alone.
    EXPECT_EQ(Lines(20011), (std::vector<Statuses>{{S, S, U}, {S, S, U}, {U, U, U}}))
        << "tier 3 is bought, yet the pass shows two tiers";
}

TEST_F(BasePassMgrTest, AtMostThreeTiersAreReadOfATopRowWithMore) {
    HoldPass(kFourTiers, PassVar(15, {{0, 1}}));
    mgr->InitCfgByID(kFourTiers);
    ASSERT_NE(mgr->GetCurPassInfoData(), nullptr);
    EXPECT_EQ(mgr->GetCurPassInfoData()->isBuyList(), (std::vector<bool>{true, true, true}))
        << "a status list has three positions";
    // The value 15 buys all four tiers, yet only three fit in a status list. Level 1 is reached
    // and claimable in each of them; level 2 is not reached.
    EXPECT_EQ(Lines(kFourTiers), (std::vector<Statuses>{{S, S, S}, {U, U, U}}));
}

TEST_F(BasePassMgrTest, ClaimBitsTakeOneWordPer31LevelsOfATier) {
    // The key is tier * 100 + level / 31 and the bit is level % 31. Level 40 of tier 2 gives 200 +
    // 1 = 201 and bit 9. The bit never exceeds 30, so a claim does not touch the word's sign bit.
    const struct {
        const char* what;
        int32_t tier;
        int32_t key;
        int32_t bit;
        int32_t level;
    } cases[] = {
        {"level 31 of tier 1", 1, 101, 0, 31},
        {"level 31 of tier 3", 3, 301, 0, 31},
        {"level 40 of tier 2", 2, 201, 9, 40},
        {"level 62 of tier 1", 1, 102, 0, 62},
    };
    for (const auto& c : cases) {
        const auto var = PassVar(7, {{0, 70}, {c.key, Bits({c.bit})}});
        EXPECT_EQ(CurPassInfoData::GetAwardStatus(c.tier, *var, c.level, true), R) << c.what;
        // The level after the claimed one uses the next bit of the same word, which is clear. It
        // reads as claimable because the variable's level, 70, is above every level tried.
        EXPECT_EQ(CurPassInfoData::GetAwardStatus(c.tier, *var, c.level + 1, true), S) << c.what;
        // The claim bit is still set here, so this shows that the purchase is checked before the
        // claim.
        EXPECT_EQ(CurPassInfoData::GetAwardStatus(c.tier, *var, c.level, false), L) << c.what << ", not bought";
    }
    // Every bit of the word is set, so a claim lookup with level -1 could read as claimed. The
    // level has to be ruled out before any bit is read.
    const auto top = PassVar(7, {{0, 70}, {100, -1}});
    EXPECT_EQ(CurPassInfoData::GetAwardStatus(1, *top, -1, true), U) << "a negative level is never reached";
}

TEST_F(BasePassMgrTest, AGroupWithoutRowsDerivesNothingAndKeepsTheEarlierData) {
    HoldPass(20010, PassVar(1, {{0, 2}}));
    mgr->InitCfgByID(BasePassMgr::GROUP1);
    // A copy of the pointer, not a reference to the manager's member; a reference would follow a
    // replacement, and the comparison below could never fail.
    const std::shared_ptr<CurPassInfoData> before = mgr->GetCurPassInfoData();
    ASSERT_NE(before, nullptr);
    HoldPass(777, PassVar(1, {{0, 2}}));
    EventTap<CEvent::UpdateUIPass> tap;
    mgr->InitCfgByID(777);
    EXPECT_EQ(mgr->CurGroup(), 777);
    EXPECT_EQ(mgr->GetCurPassInfoData(), before);
    EXPECT_EQ(tap.Size(), 0u);
    // The group gets an entry in the map, but an empty one. Looking it up with `at` works, unlike
    // for a group that was never selected.
    EXPECT_TRUE(mgr->passDataItemInfoListDic().at(777).empty());
    EXPECT_EQ(mgr->GetDataPassMaxData(777), nullptr);
    EXPECT_EQ(mgr->GetDataPassByLv(0), nullptr);
    EXPECT_EQ(mgr->GetPassSellDataByLev(1), nullptr);
    EXPECT_FALSE(mgr->UpdateEquipPassRedDot(777)) << "nothing to claim without rows";
}

TEST_F(BasePassMgrTest, AnUpdateFiresOnlyWhenTheVariableChangedAndTheCopySharesItsValuesMap) {
    auto stored = PassVar(1, {{0, 2}, {2, 250}});
    HoldPass(20010, stored);
    EventTap<CEvent::UpdateUIPass> tap;
    mgr->InitCfgByID(BasePassMgr::GROUP1);
    EXPECT_EQ(tap.Size(), 1u);
    EXPECT_EQ(mgr->timeVar->values, stored->values) << "the copy shares the stored map";
    EXPECT_NE(mgr->timeVar, stored) << "a new variable";

    mgr->UpdateData();
    // Selecting the same group again compares the variable just as UpdateData does, so neither
    // call derives the data or raises the event a second time.
    mgr->InitCfgByID(BasePassMgr::GROUP1);
    EXPECT_EQ(tap.Size(), 1u) << "unchanged: no event";

    // The player model takes a pushed variable by replacing the stored one's map: the held copy
    // keeps the earlier map and sees the change.
    PlayerInfo& copy = SelfPlayerInfo::Instance()->PlayerInfoCache();
    copy.SetVarValue("pass_20010", PassVar(1, {{0, 3}, {2, 350}}));
    EXPECT_EQ(copy.GetVar("pass_20010"), stored) << "the stored variable stays";
    // The stored variable now has a new map while the held copy still has the old one, with level
    // 2 against 3. The comparison sees the difference, derives the data again and takes a new
    // copy.
    mgr->UpdateData();
    EXPECT_EQ(tap.Size(), 2u);
    EXPECT_EQ(mgr->GetCurPassInfoData()->curLV(), 3);
    EXPECT_EQ(mgr->timeVar->values, stored->values);

    // Had the map been edited in place, the shared copy would have changed with it and the change
    // gone unseen: this is why the player model never does so.
    (*stored->values)[0] = 4;
    // Both sides of the comparison point to the same map, so the new level 4 equals itself and the
    // derived level stays 3.
    mgr->UpdateData();
    EXPECT_EQ(tap.Size(), 2u);
    EXPECT_EQ(mgr->GetCurPassInfoData()->curLV(), 3);

    // Unlike the map, this field was copied by value into the held variable, so an edit in place
    // does show as a difference.
    stored->last_time = 5;
    mgr->UpdateData();
    EXPECT_EQ(tap.Size(), 3u) << "any field of the variable counts";
}

TEST_F(BasePassMgrTest, TheRedDotsSelectEachGroupWithAVariableAndLeaveTheLastOneCurrent) {
    HoldPass(20010, PassVar(1, {{0, 2}}));                 // claimable
    HoldPass(15, PassVar(1, {{0, 1}, {100, Bits({1})}}));  // all claimed
    EventTap<CEvent::UpdateUIPass> tap;
    // Each group is made current in turn to work out its dot, so a refresh changes the current
    // group as a side effect. Code that needs a certain group must select it again afterwards.
    mgr->UpdateRedDot();
    EXPECT_EQ(mgr->CurGroup(), 15) << "the last group that has a variable";
    EXPECT_EQ(tap.Size(), 2u) << "one per group selected with data different from the held copy";
    EXPECT_EQ(Dot(10050, "equipPass1"), 1);
    EXPECT_EQ(Dot(10050, "equipPass2"), 0) << "no variable";
    EXPECT_EQ(Dot(10011, "pass"), 0) << "no hero season";
    EXPECT_EQ(Dot(10100, "SLG_World_Battle_30004"), 0);
    EXPECT_FALSE(mgr->passDataItemInfoListDic().contains(20011)) << "a group without variable is not built";

    // A variable change refreshes the current group, then every dot again.
    HoldPass(15, PassVar(1, {{0, 2}, {100, Bits({1})}}));
    // Level 2 is reached and its bit is clear in the claim word, so the dot of group 15 goes from
    // 0 to 1 without any direct call to the manager.
    CEventManager::FireEvent(EventSender(), CEvent::PlayerVarUpdateEnd());
    EXPECT_EQ(Dot(10100, "SLG_World_Battle_30004"), 1);
    EXPECT_EQ(mgr->CurGroup(), 15);

    // Moves the current group away from 15 first, so that finding 15 again after the login step
    // proves that the step selected it.
    mgr->InitCfgByID(BasePassMgr::GROUP1);
    mgr->InitByLogin();
    EXPECT_EQ(mgr->CurGroup(), 15) << "the login's red dots select the groups too";
}

TEST_F(BasePassMgrTest, TheHeroPassDotFollowsTheSeasonsPassAndTheReturningPassIsAskedThroughThePort) {
    ASSERT_TRUE(Registered<JCAreaSeason>(R"({"area_season":[{"id":3,"battlePassId":20012}]})"));
    HoldPass(20012, PassVar(1, {{0, 1}}));
    mgr->UpdateRedDot();
    EXPECT_EQ(Dot(10011, "pass"), 0) << "no season recorded";
    // Key 1 holds the season id 3, which leads through the season table to pass 20012. Until this
    // variable exists the pass stays dark, although its level 1 can already be claimed.
    auto score = PassVar(0, {{1, 3}});
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->time_vars.InsertOrAssign("hero_area_score", score);
    mgr->UpdateRedDot();
    EXPECT_EQ(Dot(10011, "pass"), 1);
    EXPECT_TRUE(mgr->UpdateHeroBattlePassRedDot());

    EXPECT_FALSE(mgr->UpdateOldPassRedDot()) << "no variable of 20405";
    ActivityMgr::InstallPort();
    // The port answers with a number where the manager answers with a bool: 0 for nothing to
    // claim, 1 for something.
    EXPECT_EQ(ActivityMgrPort::Current()->UpdateOldPassRedDot(), 0);
    HoldPass(BasePassMgr::kOldPass, PassVar(1, {{0, 1}}));
    EXPECT_EQ(ActivityMgrPort::Current()->UpdateOldPassRedDot(), 1);
    // Asking through the port has the same side effect as a refresh: the returning pass is now the
    // current group.
    EXPECT_EQ(mgr->CurGroup(), 20405);
    HoldPass(BasePassMgr::kOldPass, PassVar(1, {{0, 1}, {100, Bits({1})}}));
    EXPECT_EQ(ActivityMgrPort::Current()->UpdateOldPassRedDot(), 0) << "claimed";

    // The hero equipment's login step reaches the red dots through the same port.
    HoldPass(20010, PassVar(1, {{0, 2}}));
    ActivityMgrPort::Current()->BasePassInitByLogin();
    EXPECT_EQ(Dot(10050, "equipPass1"), 1);
    // This fixture has no TearDown, so the port is taken out here to keep it from reaching the
    // next test.
    ActivityMgrPort::Install(nullptr);
}

}  // namespace
}  // namespace wendle::test
