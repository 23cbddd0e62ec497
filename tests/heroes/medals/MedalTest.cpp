// Medals against the in-process local server: the medal answers (score, caps, hero medals, costs,
// abilities, world-map buffs and description lines), the login fill, the push, the red dots and
// the three requests with their replies.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCEffect.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/TalentData.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroRows.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "net/GameConnector.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/RedDotMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

/// `n` costs of one item each, as a JSON list.
std::string Costs(int n, int item) {
    // An item repeats without a count limit here: Costs(2, 16003) gives two objects in one
    // bracketed list, and Costs(0, x) gives "[]", which is still valid JSON.
    std::string list = "[";
    for (int i = 0; i < n; ++i) {
        list += (i ? ", " : "") + std::string(R"({"type": 1, "id": )") + std::to_string(item) + R"(, "number": 1})";
    }
    return list + "]";
}

// 101: hero medal of 1023 (tab 1), 59 level steps and 4 star steps in two lists, one ability on both
// sides, world-map buffs 501 (level and star) and 502 (star only); its second target is left out of
// the lines, as is its ability 2, which has no effect row. 102: target 10500 (tab 2). 103: only the left-out target
// (tab 2). 104: no costs at all (tab 3), paid with an item nobody owns.
std::string MedalRows() {
    // Costs already returns a bracketed list, so the extra brackets make this a list of lists, as
    // starcost is: the outer entries run in parallel, and one step takes its entry from each of
    // them. One inner list of 59 steps leads from level 1 to level 60.
    const std::string levels = "[" + Costs(59, 16001) + "]";
    return R"({"medal": {
    "101": {"id": 101, "color": 3, "activecost": {"type": 1, "id": 16002, "number": 1}, "levelcost": )" +
           levels + R"(, "starcost": [)" + Costs(4, 16003) + ", " + Costs(4, 16004) +
           R"(], "talentid": 8001, "target": [11023, 19999], "levelability": [1, 2], "starability": [1],
            "levelvalue": [[100, 200, 300, 400], [9, 8, 7]], "starvalue": [[50, 60, 70]],
            "slglevelvalue": {"501": [10, 20, 30]}, "slgstarvalue": {"501": [5, 6.9], "502": [7]},
            "extraData": {"icon": "medal_icon_101", "skilldes": "medal_skill_101", "tagtype": "2",
                          "close": "0", "order": "3", "effect": "", "tabType": "1"}},
    "102": {"id": 102, "color": 2, "activecost": {"type": 1, "id": 16002, "number": 1}, "levelcost": )" +
           levels + R"(, "starcost": [], "talentid": 8001, "target": [10500], "levelability": [1],
            "levelvalue": [[1, 2]], "extraData": {"tabType": "2", "close": "1", "effect": "4"}},
    "103": {"id": 103, "color": 4, "activecost": {"type": 1, "id": 16002, "number": 1}, "levelcost": )" +
           levels + R"(, "starcost": [)" + Costs(2, 16003) +
           R"(], "target": [19999], "levelability": [1], "starability": [1],
            "levelvalue": [[100, 200]], "starvalue": [[50, 60]], "extraData": {"tabType": "2"}},
    "104": {"id": 104, "color": 1, "activecost": {"type": 1, "id": 16099, "number": 1}, "levelcost": [],
            "starcost": [], "target": [1], "extraData": {"tabType": "3"}}
}})";
}

// Rows 1 and 3 share group 1 and row 2 is alone in group 2, so looking up a train type by group
// must give two rows for Normal and one for Best.
inline constexpr const char* kMedalTrainRows = R"({"medaltrain": {
    "1": {"id": 1, "group": 1}, "2": {"id": 2, "group": 2}, "3": {"id": 3, "group": 1}}})";
// Maps a base centre level to the highest medal level it allows. The gaps matter: a centre at
// level 7 finds no entry of its own, which the cap test relies on.
inline constexpr const char* kMedalNormalRows = R"({"normal": {"medallevelmax": {"5": 20, "10": 40, "15": 60}}})";
// Effect 1 is the one row here. Ability 2 of medal 101 therefore has no text to show, although its
// values still enter the ability sums.
inline constexpr const char* kMedalEffectRows = R"({"effect": {
    "1": {"id": 1, "type": 6, "group": [], "extraData": {"des": "effect_des_1"}}}})";
inline constexpr const char* kMedalTalentRows = R"({"herotalent": {"8001": {"id": 8001}}})";
inline constexpr const char* kMedalPropRows = R"({"prop": {"16001": {"id": 16001}, "16002": {"id": 16002},
    "16003": {"id": 16003}, "16004": {"id": 16004}, "16099": {"id": 16099}}})";
// The hero that medal 101 belongs to: target 11023 less 10000 is hero type 1023. Changing this id
// also means changing that target and the expected icon name.
inline constexpr const char* kMedalHeroRows = R"({"hero": {
    "1023": {"id": 1023, "model": 23, "quality": 2, "group": 6, "skill": 101, "qualityScore": 100,
             "starCosts": [{}], "repairTime": [10]}}})";
// Building 14 is the base centre whose level caps the medals; without this row SetBaseCentreLevel
// finds no building to change.
inline constexpr const char* kMedalBuildingRows = R"({"building": {
    "14": {"id": 14, "model": 14, "costs": [{"time": 10}]}}})";

/// Unlocks the functions in `open` and no others.
class OpenFunctions final : public FunctionMgrPort {
public:
    // Tests edit this set while the managers are running, and the next query sees the change at
    // once because the answer is looked up on each call.
    std::set<int32_t> open;
    bool IsFuncUnlock(int32_t funcID, bool) override { return open.contains(funcID); }
};

// Runs each test on a fresh login against the local server. The manager's own medals carry the
// login's records, while Medal() builds separate ones, so a test can pick a level and star without
// disturbing the manager.
class MedalTest : public ::testing::Test {
protected:
    // The order matters: the tables come first, because the login builds the medal objects from
    // their rows, and the managers are plugged in before LogIn so that they receive its data. A
    // fatal failure here keeps the test body from running, so tests may use `medals` without
    // checking it.
    void SetUp() override {
        AddRows<JCMedal>("medal.json", MedalRows().c_str());
        AddRows<JCMedalTrain>("medaltrain.json", kMedalTrainRows);
        AddRows<JCNormal>("normal.json", kMedalNormalRows);
        AddRows<JCEffect>("effect.json", kMedalEffectRows);
        AddRows<JCHeroTalent>("herotalent.json", kMedalTalentRows);
        AddRows<JCBuilding>("building.json", kMedalBuildingRows);
        AddRows<JCProp>("prop.json", kMedalPropRows);
        AddRows<JCHero>("hero.json", kMedalHeroRows);
        BagMgr::Install();
        HeroItemLookups::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide
        // 10046 is the function that the medal red dots are counted under, the same number Dot()
        // asks for. With it locked, the dot counts would all be 0.
        functions->open = {10046};
        ASSERT_TRUE(net.Start("medals.json"));
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<MedalMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        medals = MedalMgr::Instance();
    }

    /// A stand-alone medal of a configured row with its own record.
    std::shared_ptr<MedalData> Medal(int32_t id, int32_t level, int32_t star) const {
        // The row is borrowed from the manager's medal, so an id without a row gives null, and the
        // tests that dereference the result directly must pass a configured id.
        const auto known = medals->GetMedalData(id);
        if (!known) {
            return nullptr;
        }
        // A new record rather than the manager's own: the level and star set here stay with this
        // medal, while the row is shared with the registered one.
        auto record = std::make_shared<CJsonMedal>();
        record->id = id;
        record->level = level;
        record->star = star;
        return std::make_shared<MedalData>(id, known->LocalCfg(), record);
    }
    static void SetBaseCentreLevel(int32_t level) {
        // A fatal assertion returns from this helper alone. If the building were missing, the
        // calling test would be marked as failed but would still run on with the old centre level.
        const auto centre = BuildingMgr::Instance()->GetBuildingData(14);
        ASSERT_NE(centre, nullptr);
        // The record is copied, changed and then set as a whole, so the one the building held
        // before is left as it was and the other fields keep their login values.
        auto record = std::make_shared<CJsonBuilding>(*centre->ServerData());
        record->level = level;
        centre->SetServerData(record, false);
    }
    static int32_t Dot(const std::string& key) { return RedDotMgr::Instance()->GetCountFromType(10046, key); }

    // Members are built in this order and destroyed in reverse: `net` takes the harness, so the
    // harness must come before it and outlive it.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    EchoTexts texts;  // every key answers itself, so a compared text is never empty
    // Installed while the fixture is being constructed, so the fake is in place before SetUp plugs
    // in the managers. The pointer is kept so that tests can lock functions later.
    std::shared_ptr<OpenFunctions> functions = InstallFake<OpenFunctions>();
    MedalMgr* medals = nullptr;
};

// Covers both sides of each lookup: ids that have a row and ids that have none, which answer null,
// -1 or an empty optional depending on the query.
TEST_F(MedalTest, TheLoginFillsOneMedalPerRowAndTheQueriesFindThem) {
    ASSERT_EQ(medals->MedalDatas().size(), 4u) << "one object per row; the record of an unknown medal is dropped";
    EXPECT_TRUE(medals->GetMedalData(101)->IsActive());
    EXPECT_TRUE(medals->GetMedalData(102)->IsActive());
    EXPECT_FALSE(medals->GetMedalData(103)->IsActive());
    EXPECT_EQ(medals->GetMedalData(777), nullptr);
    // Each tab appears once and in ascending order, although two medals share tab 2.
    EXPECT_EQ(medals->GetMedalTabTypeList(), (std::vector<int32_t>{1, 2, 3}));
    // Tab 0 stands for no filter and returns the medals of all tabs, inactive ones included.
    EXPECT_EQ(medals->GetAllMedal(0), (std::vector<int32_t>{101, 102, 103, 104}));
    EXPECT_EQ(medals->GetAllMedal(2), (std::vector<int32_t>{102, 103}));
    EXPECT_EQ(medals->GetHeroMedal(1023), 101);
    EXPECT_EQ(medals->GetHeroMedal(500), -1) << "102 is no hero medal";
    ASSERT_NE(medals->GetTrainCfg(MedalTrainType::Normal), nullptr);
    EXPECT_EQ(medals->GetTrainCfg(MedalTrainType::Normal)->size(), 2u);
    EXPECT_EQ(medals->GetTrainCfg(MedalTrainType::Best)->size(), 1u);
    EXPECT_EQ(ItemLookups::Current().GetMedalIcon(101), std::optional<std::string>("medal_icon_101"));
    EXPECT_EQ(ItemLookups::Current().GetMedalIcon(555), std::nullopt);

    // This call makes a new object from the row instead of handing out the registered one, which
    // is why it is inactive even though the player owns medal 101.
    const auto once = medals->GetOnceMedalData(101);
    ASSERT_NE(once, nullptr);
    EXPECT_FALSE(once->IsActive()) << "a stand-alone medal has no record";
    EXPECT_NE(once, medals->GetMedalData(101));
    EXPECT_EQ(medals->GetOnceMedalData(555), nullptr);
}

TEST_F(MedalTest, ScoresCapsAndHeroMedals) {
    EXPECT_EQ(Medal(101, 3, 2)->Score(), 350000);
    EXPECT_EQ(medals->GetMedalData(103)->Score(), 0) << "inactive";

    const auto top = Medal(101, 60, 0);
    EXPECT_EQ(top->MaxLevel(), 60) << "59 level costs";
    // Two star lists of four entries each are four steps with two costs apiece, not eight steps,
    // so the top star is 4 + 1 = 5.
    EXPECT_EQ(top->MaxStar(), 5);
    EXPECT_TRUE(top->IsMaxLevel());
    EXPECT_FALSE(top->IsLevelUpLimit()) << "the top level is no cap";
    // 0 means that no higher centre level is needed, either because the medal is not capped or
    // because it has reached its top level.
    EXPECT_EQ(top->NextLimitLevel(), 0);
    EXPECT_FALSE(top->IsCanRankUp());

    // `next` is the centre level the player is told to reach. The expected values match the first
    // cap entry above the medal's level: at level 20 the entry 5 -> 20 is not enough and 10 -> 40
    // is, giving 10; at level 1 the entry 5 -> 20 already is, giving 5.
    struct Cap {
        int32_t centre, level;
        bool limited;
        int32_t next;
    };
    const Cap caps[] = {
        {5, 20, true, 10},                                           // at the cap of level 5; level 10 lifts it to 40
        {5, 19, false, 0},  {10, 39, false, 0}, {15, 60, false, 0},  // the top level
        {15, 59, false, 0}, {7, 1, true, 5},                         // no cap entry for level 7: always capped
    };
    for (const Cap& c : caps) {
        // The centre level must be set before the medal is asked, since the cap depends on the
        // building's current level and not on anything in the medal's record.
        SetBaseCentreLevel(c.centre);
        const auto medal = Medal(102, c.level, 0);
        EXPECT_EQ(medal->IsLevelUpLimit(), c.limited) << c.centre << "/" << c.level;
        EXPECT_EQ(medal->NextLimitLevel(), c.next) << c.centre << "/" << c.level;
    }
    // At centre level 15 the cap of 60 equals the top level, so level 59 may still rise and level
    // 60 is stopped by the end of the cost list, not by the cap.
    SetBaseCentreLevel(15);
    EXPECT_EQ(Medal(102, 60, 0)->NextLimitLevel(), 0);
    EXPECT_EQ(Medal(102, 59, 0)->IsLevelUpLimit(), false);

    // A target above 10000 names a hero by its remainder, and the remainder must be above 1000 to
    // count: 11023 gives hero 1023, while 10500 gives 500 and thus no hero.
    const auto hero = Medal(101, 1, 0);
    EXPECT_TRUE(hero->IsHeroMedal());
    EXPECT_EQ(hero->HeroID(), 1023);
    EXPECT_EQ(hero->TypeIcon(), "hero_medal_1023");
    EXPECT_EQ(hero->SkillDesc(), "medal_skill_101");
    const auto other = Medal(102, 1, 0);
    EXPECT_FALSE(other->IsHeroMedal()) << "500 is not above 1000";
    EXPECT_EQ(other->HeroID(), 0);
    EXPECT_EQ(other->TypeIcon(), "");
    EXPECT_EQ(other->SkillDesc(), "");

    // The extraData values are strings, so these getters turn text into numbers: order "3" becomes
    // 3, effect "4" becomes 4 and an empty effect becomes 0. A close value of "1" marks the medal
    // as not open.
    EXPECT_EQ(hero->AttrGroup(), 2);
    EXPECT_EQ(hero->Order(), 3);
    EXPECT_FALSE(hero->IsNotOpen());
    EXPECT_TRUE(other->IsNotOpen());
    EXPECT_EQ(hero->Effect(), 0) << "empty";
    EXPECT_EQ(other->Effect(), 4);
    EXPECT_EQ(hero->Quality(), 2);
    EXPECT_EQ(Medal(104, 1, 0)->TabType(), 3);
}

TEST_F(MedalTest, AnOwnedHeroCountsItsMedalAndACopyDoesNot) {
    const auto hero = HeroMgr::Instance()->GetHeroData(3001);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->GetMedal(), 101);
    // Subtracting the base score leaves the medal's share, which must equal the score of a
    // stand-alone 101 at the same level and star.
    EXPECT_EQ(hero->Score() - hero->ScoreBase(), 350000) << "the medal at level 3 and star 2";

    // The copy has the same id, row and record as the registered hero. What differs is the object
    // itself, so the score must depend on being the registered one and not on matching data.
    HeroData copy(3001, hero->LocalCfg(), hero->SvrData());
    EXPECT_EQ(copy.GetMedal(), 101);
    EXPECT_EQ(copy.Score(), copy.ScoreBase()) << "a copy outside the registry has no medal";

    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_EQ(medals->GetMedalData(101)->Score(), 0);
}

TEST_F(MedalTest, CostsAbilitiesAndWorldMapBuffs) {
    const auto medal = Medal(101, 3, 2);
    ASSERT_NE(medal->GetLevelUpCost(), nullptr);
    ASSERT_EQ(medal->GetLevelUpCost()->size(), 1u);
    EXPECT_EQ(medal->GetLevelUpCost()->front().id, 16001);
    // Star 2 picks one entry from each of the two parallel lists, so the cost is one 16003 and one
    // 16004, in list order.
    ASSERT_EQ(medal->GetRankUpCost()->size(), 2u) << "one entry of every star list";
    EXPECT_EQ((*medal->GetRankUpCost())[1].id, 16004);
    // An inactive medal answers null, whereas an active one without costs answers an empty list,
    // as 104 shows below. Callers have to check for null before they look at the size. The unlock
    // cost comes from the row and is there without a record.
    EXPECT_EQ(medals->GetMedalData(103)->GetLevelUpCost(), nullptr) << "inactive";
    EXPECT_EQ(medals->GetMedalData(103)->GetUnlockCost().front().id, 16002);

    // Empty cost lists give no entry.
    const auto bare = Medal(104, 1, 1);
    EXPECT_TRUE(bare->GetLevelUpCost()->empty());
    EXPECT_TRUE(bare->GetRankUpCost()->empty());
    // No level steps means that the medal starts at its top level: 0 + 1 = 1. It is then complete,
    // rather than free to upgrade.
    EXPECT_EQ(bare->MaxLevel(), 1);
    EXPECT_TRUE(bare->IsMaxLevel());
    EXPECT_FALSE(bare->IsCanUp());
    EXPECT_TRUE(Medal(102, 1, 0)->GetRankUpCost()->empty());
    EXPECT_FALSE(Medal(102, 1, 0)->IsCanStarUp()) << "no star cost to pay";

    // Level 3 reads 300 and star 2 reads 60, summed on the one ability.
    EXPECT_EQ(medal->GetAllAbility(), (std::map<int32_t, float>{{1, 360.0F}, {2, 7.0F}}))
        << "ability 2 has no effect row but its value counts";
    // An inactive medal still lists its ability ids, each with value 0, so a caller finds the key
    // but gains nothing from it.
    EXPECT_EQ(medals->GetMedalData(103)->GetAllAbility(), (std::map<int32_t, float>{{1, 0.0F}}));

    const MedalData::SlgBuffs slg = medal->GetAllSlgAbility();
    ASSERT_EQ(slg.size(), 2u);
    EXPECT_EQ(slg.Find(501)->BuffValue(), 36) << "30 at level 3 plus 6 (cut toward zero) at star 2";
    EXPECT_EQ(slg.Find(502)->BuffValue(), 7) << "past the list: the last entry";
    // Level 9 lies past the three entries of buff 501, so the last one, 30, is used. Star 0 adds
    // no 5, unlike a list index that is clamped to the first entry.
    EXPECT_EQ(Medal(101, 9, 0)->GetAllSlgAbility().Find(501)->BuffValue(), 30) << "star 0 reads nothing";
    // Asking again after another medal of the same row was computed guards against shared state:
    // if the buffs were summed into the row or into an earlier result, this would no longer be 36.
    EXPECT_EQ(medal->GetAllSlgAbility().Find(501)->BuffValue(), 36) << "the medal's own buffs are unchanged";

    const auto talent = Medal(101, 1, 0)->GetTalentSkill();
    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->Level(), 1) << "star 0 uses talent level 1";
    EXPECT_EQ(medal->GetTalentSkill()->Level(), 2);

    // The bag holds 5 of 16001 and one 16002: 101 can level up, 103 can be activated, 104 cannot.
    EXPECT_TRUE(medals->GetMedalData(101)->IsCanRankUp());
    EXPECT_FALSE(medals->GetMedalData(101)->IsCanStarUp()) << "no 16003";
    EXPECT_TRUE(medals->GetMedalData(101)->IsCanUp());
    EXPECT_TRUE(medals->GetMedalData(103)->IsCanUnlock());
    EXPECT_FALSE(medals->GetMedalData(104)->IsCanUnlock());
    EXPECT_FALSE(medals->GetMedalData(101)->IsCanUnlock()) << "already active";
}

TEST_F(MedalTest, DescriptionLinesSkipGroupWideTargetsAndHintTheNextStep) {
    // The opening of the green text that is appended to a line when a next step exists. Searching
    // for this prefix tells hinted lines from plain ones without fixing the number inside.
    const std::string hint = "<color=#12ff87>(+";
    const auto medal = Medal(101, 3, 2);
    // The current lines: the ability for target 11023 (19999 is left out), then world-map buff 501.
    const std::vector<MedalAttrData> level = medal->LevelAttr(0, false);
    // Two targets times two abilities could give four lines. The left-out target removes two and
    // the missing effect row one more, which leaves one ability line plus the line of buff 501.
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[0].content.find(hint), std::string::npos) << "the stored lines carry no hint";
    EXPECT_EQ(medal->StarAttr(0, false).size(), 3u) << "the ability, then buffs 501 and 502";

    // From level 3 to 4 the ability goes from 300 to 400. The list of buff 501 ends at level 3,
    // yet its line must carry the hint as well.
    const std::vector<MedalAttrData> next = medal->LevelAttr(3, true);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_NE(next[0].content.find(hint), std::string::npos) << next[0].content;
    EXPECT_TRUE(next[0].content.ends_with(")</color>"));
    EXPECT_NE(next[1].content.find(hint), std::string::npos) << "the world-map line shows the next value";

    const auto top = Medal(101, 60, 0);
    const std::vector<MedalAttrData> atTop = top->LevelAttr(60, true);
    ASSERT_EQ(atTop.size(), 2u);
    EXPECT_EQ(atTop[0].content.find(hint), std::string::npos) << "no next step at the top level";

    // This medal has values for both level and star but no world-map buffs, so once its single
    // target is left out nothing remains to show.
    const auto skipped = Medal(103, 1, 1);
    EXPECT_TRUE(skipped->LevelAttr(1, true).empty()) << "target 19999 gives no lines";
    EXPECT_TRUE(skipped->StarAttr(1, true).empty());
    EXPECT_TRUE(medals->GetMedalData(103)->LevelAttr(0, false).empty()) << "inactive";
}

TEST_F(MedalTest, LogoutEmptiesEveryMedalAndKeepsTheObjects) {
    // Held across the logout so that the pointer comparison below can prove the registry keeps the
    // same object. Code that holds a medal sees it turn inactive instead of being left with a
    // stale one.
    const auto medal = medals->GetMedalData(101);
    CEventManager::FireEvent(EventSender(), CEvent::LogoutEvent());
    EXPECT_FALSE(medal->IsActive());
    EXPECT_EQ(medal->Score(), 0);
    EXPECT_TRUE(medal->LevelAttr(0, false).empty());
    // The result of Find is dereferenced, so the entry for 501 has to remain after the logout with
    // value 0 and must not disappear.
    EXPECT_EQ(medal->GetAllSlgAbility().Find(501)->BuffValue(), 0);
    EXPECT_EQ(medals->GetMedalData(101), medal);
    EXPECT_EQ(medals->MedalDatas().size(), 4u);
}

TEST_F(MedalTest, RedDotsCountOnlyWhileTheFunctionIsUnlocked) {
    // The tap must exist before the update, because it records the events fired during its own
    // lifetime. The loop then keeps those of function 10046, so dots of other functions cannot
    // upset the list.
    EventTap<CEvent::RedDotRefresh> tap;
    medals->UpdateRedDot();
    std::vector<std::string> keys;
    for (const auto& e : tap.Of<CEvent::RedDotRefresh>()) {
        if (e.funcID == 10046) {
            keys.push_back(e.redDotKey);
        }
    }
    // The order is part of the check: the tabs as the tab list gives them, then "unlock", then
    // "up". Tab 3 is reported too, although its count is 0.
    EXPECT_EQ(keys, (std::vector<std::string>{"tabRedDot1", "tabRedDot2", "tabRedDot3", "unlock", "up"}));
    EXPECT_EQ(Dot("tabRedDot1"), 1) << "101 can level up";
    EXPECT_EQ(Dot("tabRedDot2"), 1) << "103 can be activated";
    EXPECT_EQ(Dot("tabRedDot3"), 0);
    EXPECT_EQ(Dot("unlock"), 1);
    EXPECT_EQ(Dot("up"), 1);

    // Locking the function must write zeros over the counts set above. Merely skipping the update
    // would leave the old dots showing.
    functions->open.clear();
    medals->UpdateRedDot();
    for (const char* key : {"tabRedDot1", "tabRedDot2", "tabRedDot3", "unlock", "up"}) {
        EXPECT_EQ(Dot(key), 0) << key;
    }
}

TEST_F(MedalTest, ThePushActivatesChangesAndDeletesAndASecondRequestWaits) {
    EventTap<CEvent::MedalActive, CEvent::MedalChange, CEvent::MedalDelete> tap;
    medals->ReqMedalActive(103);
    EXPECT_TRUE(medals->IsSending());
    // One wait flag covers all three kinds of request. While it is set, further requests are
    // discarded and not queued, so nothing is sent later on their behalf.
    medals->ReqMedalUpgrade(101, MedalUpgradeType::Level);
    medals->ReqMedalTrain(MedalTrainType::Best, 2);
    // Waits for both the push and the end of the request, so the checks below do not depend on
    // which of the two arrives first.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::MedalDelete>() > 0 && !medals->IsSending(); }));
    EXPECT_EQ(net.Sent("game.activeMedal"), 1u);
    EXPECT_EQ(net.Body("game.activeMedal"), R"({"id":103})");
    EXPECT_EQ(net.Sent("game.upgradeMedal"), 0u) << "dropped while the activation waited";
    EXPECT_EQ(net.Sent("game.medalTrain"), 0u);

    // One push yields one event per medal, with the deletion ahead of the updates. Whether an
    // update counts as an activation or a change depends on the medal's state before the push.
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"MedalDelete", "MedalActive", "MedalChange"}));
    EXPECT_EQ(tap.Of<CEvent::MedalDelete>()[0].id, 102);
    EXPECT_EQ(tap.Of<CEvent::MedalActive>()[0].id, 103) << "was inactive";
    EXPECT_EQ(tap.Of<CEvent::MedalChange>()[0].id, 101) << "was active";
    EXPECT_FALSE(medals->GetMedalData(102)->IsActive());
    // The level rises from 3 to 4 through the push alone, since the upgrade request made above was
    // never sent.
    EXPECT_EQ(medals->GetMedalData(101)->Level(), 4);
    EXPECT_EQ(medals->GetMedalData(103)->Level(), 1);
    EXPECT_EQ(Dot("unlock"), 1) << "recounted: 103 is active now, the deleted 102 can be activated";
    EXPECT_EQ(Dot("up"), 2) << "101 and the new 103 can both level up";

    // The player's cached battle list is kept apart from the medal registry: record 888 has no row
    // and so no medal object, but it must be in this list, while the deleted 102 must be gone from
    // it.
    const PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    std::vector<int64_t> cached;
    const auto list = cache.GetMedalListToBattle();
    ASSERT_NE(list, nullptr);
    for (const auto& record : *list) {
        cached.push_back(record->id);
    }
    EXPECT_NE(std::find(cached.begin(), cached.end(), 888), cached.end()) << "an unknown medal still enters the cache";
    EXPECT_EQ(std::find(cached.begin(), cached.end(), 102), cached.end());
}

TEST_F(MedalTest, RequestRepliesClearTheWaitAndShowErrors) {
    // Both upgrade kinds use the same message and differ in its type field: Rank is sent as 2 and
    // Level as 1.
    medals->ReqMedalUpgrade(101, MedalUpgradeType::Rank);
    medals->ReqMedalUpgrade(101, MedalUpgradeType::Level);
    ASSERT_TRUE(net.Pump([&] { return !medals->IsSending(); }));
    EXPECT_EQ(net.Sent("game.upgradeMedal"), 1u) << "the second upgrade was dropped";
    EXPECT_EQ(net.Body("game.upgradeMedal"), R"({"id":101,"type":2})");

    medals->ReqMedalUpgrade(101, MedalUpgradeType::Level);
    // This reply carries an error, and the wait must end all the same, or one refused upgrade
    // would block the requests after it.
    ASSERT_TRUE(net.Pump([&] { return !medals->IsSending(); }));
    EXPECT_EQ(net.Body("game.upgradeMedal", 1), R"({"id":101,"type":1})");
    EXPECT_EQ(UIPopupTips::tips(), Localization::GetText("error_tips_7"));

    EventTap<CEvent::MedalTrain> tap;
    medals->ReqMedalTrain(MedalTrainType::Best, 2);
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::MedalTrain>() > 0; }));
    // The body holds the row id and not the train type, which the listener gets from the event
    // instead.
    EXPECT_EQ(net.Body("game.medalTrain"), R"({"id":2})");
    const CEvent::MedalTrain trained = tap.Of<CEvent::MedalTrain>()[0];
    EXPECT_EQ(trained.type, MedalTrainType::Best);
    ASSERT_NE(trained.rewards, nullptr);
    ASSERT_EQ(trained.rewards->size(), 2u);
    EXPECT_EQ((*trained.rewards)[0]->id, 16001);
    EXPECT_EQ((*trained.rewards)[0]->number, 3);
    EXPECT_FALSE(medals->IsSending());
}

TEST_F(MedalTest, ATrainWithoutReplyTimesOutAndFreesTheNextRequest) {
    EventTap<CEvent::MedalTrain> tap;
    medals->ReqMedalTrain(MedalTrainType::Best, 2);
    // The first train is answered, so the count of 1 checked at the end proves that the second one
    // added no event.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::MedalTrain>() == 1; }));
    // The server drops the second one.
    medals->ReqMedalTrain(MedalTrainType::Normal, 1);
    // Waits until the second message has really gone out, so the time measured from here does not
    // include any delay before sending.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.medalTrain") == 2; }));
    const double sent = h.GetEngine().GetClock().RealtimeSinceStartup();
    ASSERT_TRUE(medals->IsSending());
    ASSERT_TRUE(h.RunUntil([&] { return !medals->IsSending(); }, 1000)) << "the time-out frees the wait";
    // Uses the engine's clock, which the test drives, and not the machine's. The lower bound rules
    // out a quick reply as the reason why the wait ended.
    EXPECT_GE(h.GetEngine().GetClock().RealtimeSinceStartup() - sent, 4.9) << "freed by the time-out, not a reply";
    EXPECT_EQ(tap.Count<CEvent::MedalTrain>(), 1) << "no train event without a reply";
    // The network layer keeps its own list of awaited messages besides the manager's flag, and the
    // time-out has to clear both.
    EXPECT_FALSE(GameConnector::Instance()->Network().IsWaittingMsg("game.medalTrain"));
}

}  // namespace
}  // namespace wendle::test
