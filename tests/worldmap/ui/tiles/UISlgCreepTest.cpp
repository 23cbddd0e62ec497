// The creep pop-up: buttons and notes by kind and level, the stamina texts and checks, the march request handed on,
// the rally refusals, the reward order and the event creep's countdown; and the reward tables by kind.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/SlgPlaceTables.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EventTap.h"
#include "support/PopupMessages.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/info/SlgEnemyInfoManager.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/ui/march/UISlgMonsterAwardCell.h"
#include "worldmap/ui/march/UISlgMonsterAwardNode.h"
#include "worldmap/ui/tiles/UISlgCreep.h"
#include "worldmap/ui/tiles/UISlgCreepAward.h"
#include "worldmap/ui/warroom/WarRoomUiFixture.h"

namespace wendle::test {
namespace {

// Opens the creep pop-up and its reward dialog on records built by hand and checks what they show,
// hand on and refuse, with fired events in place of server replies. SetUp logs in, fills the
// config, the clock, the stamina and one table row, and every record made by Creep points at that
// row. Tests therefore change the row, the stamina or the record first and open the dialog
// afterwards. An attack or rally is followed by comparing the request held by the next dialog with
// the one the pop-up had. The reward tests reuse the same fixture through a derived one.
constexpr int32_t kPassed = 4;  // the own city's highest beaten creep level
constexpr int64_t kNow = 1800000000;

// Only id and quality vary, because the order of the rewards is decided by these two.
JCItemData Item(int32_t id, int32_t quality) {
    JCItemData item;
    item.type = 1;
    item.id = id;
    item.number = 1;
    item.quality = quality;
    return item;
}

class UISlgCreepTest : public WarRoomUiTest {
protected:
    void SetUp() override {
        // The log-in comes first, since the stamina is stored in this player's record. No union_id
        // is given, so the player starts outside any alliance, which the rally test relies on.
        LogIn(R"({"player_id":10001,"base2":{"id":10001}})");
        // One march queue is free by default. The first drop number, 7, is the limit in the group
        // creep's "(3/7)". The hunting row reads as item 25207, limit 20 and rate 15, which appear
        // as "(6/20)" and "15%".
        AddTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":1,"slgMonsterDropNum":[[7],[9]],)"
                           R"("slgHuntingDrop":[[25207,20,15]]}})");
        auto city = SlgCityInfoManager::Instance()->GetSelfCityInfo();
        city.passedMonsterLevel = kPassed;
        SlgCityInfoManager::Instance()->SetSelfCityInfo(city);
        // The server clock is set to kNow, so expiry times can be written as offsets from it.
        Utility::SetServerTime(kNow);
        Stamina(30);
        // Only texts that are completed with a value are given here; the others appear as "T:" and
        // their key. "need {0}" becomes "need 5" for a passed level of 4.
        texts.texts = {{"slg_monster_02", "need {0}"}, {"slg_monster_01", "power "}};
        row.id = 801;
        row.lv = kPassed + 1;
        // The cost equals the stamina set above, so an attack is allowed unless a test lowers the
        // stamina.
        row.VIT_cost = 30;
        row.extraData = std::make_shared<JCSlgMapEnemyDataEx>();
        row.extraData->name = "creep_name";
        row.extraData->icon = "creep_icon";
        row.extraData->recommend = "12345";
    }

    // A pop-up that is already open has its texts rewritten by UsePropSuccess, so a test that
    // changes the stamina then fires that event after this call.
    static void Stamina(int32_t value) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("SLG_VIT", var);
    }

    /// A creep record of kind `type` on the row, owned by `owner`, with multiplier `mult`.
    std::shared_ptr<SlgEnemyInfo> Creep(SlgEnemyType type, int64_t owner = kSelfId, int32_t mult = 1) {
        auto unit = std::make_shared<ZoneUnitData>();
        unit->owner = owner;
        unit->mult = mult;
        auto info = std::make_shared<SlgEnemyInfo>(unit);
        // A plain pointer to the fixture's row, not a copy: all records of a test share it, and a
        // change to the row reaches each of them.
        info->jCSlgMapEnemyData = &row;
        info->slgEnemyType = type;
        info->Pos = {12, 34};
        info->ID = 5005;
        info->mult = mult;
        // An hour ahead of the clock, so an event creep is not expired when it opens; the expiry
        // test shortens this.
        info->expireTime = kNow + 3600;
        return info;
    }
    // The any must hold exactly a shared_ptr to SlgEnemyInfo, as std::any gives its value back
    // only under the stored type.
    UISlgCreep* Open(const std::shared_ptr<SlgEnemyInfo>& info) {
        return OpenShown<UISlgCreep>("UISlgCreep", std::any(info));
    }
    // Declaring this overload hides the base class's Shown for single objects; the using line
    // below brings those back, and the tests call both kinds.
    [[nodiscard]] CGameUI* Shown(const char* name) const { return warroom::ShownDialog(*mgr, name); }
    using WarRoomUiTest::Shown;

    // A member and not a local of a test, so the pointers held by the records stay good for the
    // whole test body.
    JCSlgMapEnemyData row;
};

TEST_F(UISlgCreepTest, TheButtonsAndNotesFollowTheKindTheLevelAndTheOwner) {
    struct Case {
        const char* name;
        SlgEnemyType type;
        int32_t level;
        int64_t owner;
        bool battle, go, jijie, back, power;
        std::string limit;  // "" when hidden
    };
    // With 4 as the passed level, a solo creep of level 5 can be attacked, while level 6 gets the
    // go button and asks for 5 first. The group creep ignores the level: at 13 it still offers the
    // rally. Another player's event creep keeps the attack button, adds the back button and shows
    // a note in place of the power.
    const std::vector<Case> cases{
        {"one above", SlgEnemyType::SoloEnemy, kPassed + 1, kSelfId, true, false, false, false, true, ""},
        {"two above", SlgEnemyType::SoloEnemy, kPassed + 2, kSelfId, false, true, false, false, false, "need 5"},
        {"group", SlgEnemyType::ManyEnemy, kPassed + 9, kSelfId, false, false, true, false, true, ""},
        {"own event", SlgEnemyType::ActivityEnemy, kPassed, kSelfId, true, false, false, false, true, ""},
        {"other's event", SlgEnemyType::ActivityEnemy, kPassed, 42, true, false, false, true, false,
         "T:slg_hunting_22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the pop-up opens, since the buttons are chosen from the level at that time.
        row.lv = c.level;
        UISlgCreep* dlg = Open(Creep(c.type, c.owner));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Shown(dlg->_btnBattle.get()), c.battle);
        EXPECT_EQ(Shown(dlg->_btnGO.get()), c.go);
        EXPECT_EQ(Shown(dlg->_btnJiJie.get()), c.jijie);
        EXPECT_EQ(Shown(dlg->_btnBack.get()), c.back);
        EXPECT_EQ(Shown(dlg->_txtZhanLi.get()), c.power);
        if (c.power) {
            EXPECT_EQ(TextOf(dlg->_txtZhanLi.get()), "power 12345");
        }
        // An empty limit in the table means a hidden label, so the text is compared only when
        // there is one.
        EXPECT_EQ(Shown(dlg->_txtLimitLV.get()), !c.limit.empty());
        if (!c.limit.empty()) {
            EXPECT_EQ(TextOf(dlg->_txtLimitLV.get()), c.limit);
        }
        EXPECT_EQ(Shown(dlg->_txtBattleTime.get()), c.type == SlgEnemyType::ActivityEnemy);
        EXPECT_EQ(TextOf(dlg->_txtPos.get()), "(12,34)");
        EXPECT_EQ(Sprite(dlg->_imgIcon.get()), "creep_icon");
        EXPECT_EQ(SpriteRoot(dlg->_imgIcon.get()), UISlgCreep::kIconFolder);
        // The frame after OnClose completes the closing, so the next case starts with a new pop-up
        // and not with this one.
        dlg->OnClose();
        h.Frame();
    }
}

TEST_F(UISlgCreepTest, TheMarchRequestTargetsTheCreepByItsKind) {
    for (const SlgEnemyType type : {SlgEnemyType::SoloEnemy, SlgEnemyType::ActivityEnemy}) {
        SCOPED_TRACE(static_cast<int>(type));
        UISlgCreep* dlg = Open(Creep(type));
        ASSERT_NE(dlg, nullptr);
        const auto& req = dlg->ReqMarchData();
        ASSERT_NE(req, nullptr);
        // Event creeps differ from solo ones in both the target type and the march type; the
        // remaining fields are the same for the two kinds.
        const bool own = type == SlgEnemyType::ActivityEnemy;
        EXPECT_EQ(req->player_id, kSelfId);
        ASSERT_NE(req->point, nullptr);
        EXPECT_EQ(req->point->x, 12);
        EXPECT_EQ(req->point->y, 34);
        EXPECT_EQ(req->target_id, 5005);
        EXPECT_EQ(req->targetType, own ? 5 : 4);
        EXPECT_EQ(req->marchType, static_cast<int32_t>(own ? PathType::MyMonster : PathType::Monster));
        // The sub type is the id of the table row, 801, while target_id above is the record's own
        // ID, 5005.
        EXPECT_EQ(req->targetSubType, 801);
        dlg->OnClose();
        h.Frame();
    }
}

// The boundary case: 30 of 30 is enough, so the comparison with the cost must include equality.
TEST_F(UISlgCreepTest, StaminaEqualToTheCostIsWhiteAndTheAttackOpensTheSetUpWithTheRecommendedPower) {
    Stamina(30);
    UISlgCreep* dlg = Open(Creep(SlgEnemyType::SoloEnemy));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtConstNum.get()), "30/30");
    EXPECT_EQ(dlg->_txtConstNum->color(), UISlgCreep::kEnoughColor);
    // A copy of the shared pointer keeps the request alive after the pop-up has closed, so it can
    // be compared with the one the set-up holds.
    const auto req = dlg->ReqMarchData();
    ASSERT_TRUE(ui.Click("UISlgCreep/btnBattle"));
    ASSERT_TRUE(Until([&] { return Shown(UISlgCreep::kGoOutTo) != nullptr; }));
    EXPECT_EQ(warroom::RequestOf(Shown(UISlgCreep::kGoOutTo)), req) << "the very request";
    // The row holds the recommended power as text; by the time the set-up is open it has been
    // turned into the number 12345.
    EXPECT_EQ(req->recommendNum, 12345);
    // The pop-up goes at the end of a frame and not within the click, so one more frame runs
    // before the check.
    h.Frame();
    EXPECT_EQ(mgr->Get("UISlgCreep"), nullptr) << "the pop-up closed";
}

// At 29 of 30 the attack leads to the stamina dialog and not to the set-up. The pop-up survives
// below it, so the player can go on from there.
TEST_F(UISlgCreepTest, OneBelowTheCostIsRedAndTheAttackOpensTheStaminaDialogOverThePopUp) {
    Stamina(29);
    UISlgCreep* dlg = Open(Creep(SlgEnemyType::SoloEnemy));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtConstNum.get()), "29/30");
    EXPECT_EQ(dlg->_txtConstNum->color(), UISlgCreep::kShortColor);
    ASSERT_TRUE(ui.Click("UISlgCreep/btnBattle"));
    ASSERT_TRUE(Until([&] { return Shown(UISlgCreep::kStaminaDialog) != nullptr; }));
    EXPECT_EQ(Shown(UISlgCreep::kGoOutTo), nullptr);
    // Comparing with dlg shows that it is the same pop-up and not a reopened one, which also keeps
    // dlg usable for the checks below.
    EXPECT_EQ(mgr->Get("UISlgCreep"), dlg) << "the pop-up stays, under the stamina dialog";
    // Back from the stamina dialog, an item use announced elsewhere rewrites the texts.
    mgr->Get(UISlgCreep::kStaminaDialog)->Dispose();
    ASSERT_TRUE(Until([&] { return Shown("UISlgCreep") != nullptr; }));
    Stamina(40);
    // The texts are read with no frame in between, so the handler has to rewrite them while the
    // event is being fired.
    CEventManager::FireEvent(EventSender(), CEvent::UsePropSuccess());
    EXPECT_EQ(TextOf(dlg->_txtConstNum.get()), "40/30");
    EXPECT_EQ(dlg->_txtConstNum->color(), UISlgCreep::kEnoughColor);
}

TEST_F(UISlgCreepTest, ARecommendationThatIsNoNumberGivesNone) {
    // The text begins with digits, yet the result is 0 and not 12: it counts only when the whole
    // of it is a number. The attack itself still goes on.
    row.extraData->recommend = "12k";
    UISlgCreep* dlg = Open(Creep(SlgEnemyType::SoloEnemy));
    ASSERT_NE(dlg, nullptr);
    const auto req = dlg->ReqMarchData();
    ASSERT_TRUE(ui.Click("UISlgCreep/btnBattle"));
    ASSERT_TRUE(Until([&] { return Shown(UISlgCreep::kGoOutTo) != nullptr; }));
    EXPECT_EQ(req->recommendNum, 0);
}

// The two refusals are set up one at a time: first no alliance with a free queue, then an alliance
// with no queue. The last press has both and goes through.
TEST_F(UISlgCreepTest, TheRallyIsRefusedWithoutAnAllianceAndWithoutAFreeQueue) {
    row.lv = 1;
    UISlgCreep* dlg = Open(Creep(SlgEnemyType::ManyEnemy));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UISlgCreep/btnJiJie"));
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_4026");
    dlg->OnClose();
    h.Frame();
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 31;
    JCNormal::Instance()->normal.slg_mili_action_begin = 0;
    dlg = Open(Creep(SlgEnemyType::ManyEnemy));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("UISlgCreep/btnJiJie"));
    EXPECT_EQ(UIPopupTips::tips(), "T:slg_map_text_67");
    // The pop-up stays open while the queue count changes, and the next press succeeds, so the
    // count is read at each press and not kept from the opening.
    JCNormal::Instance()->normal.slg_mili_action_begin = 1;
    const auto req = dlg->ReqMarchData();
    ASSERT_TRUE(ui.Click("UISlgCreep/btnJiJie"));
    ASSERT_TRUE(Until([&] { return Shown(UISlgCreep::kJiJieTime) != nullptr; }));
    EXPECT_EQ(warroom::RequestOf(Shown(UISlgCreep::kJiJieTime)), req);
}

TEST_F(UISlgCreepTest, AnEmptySearchShowsItsMessageAndKeepsThePopUpAFoundOneClosesIt) {
    row.lv = kPassed + 2;
    UISlgCreep* dlg = Open(Creep(SlgEnemyType::SoloEnemy));
    ASSERT_NE(dlg, nullptr);
    // Old messages are dropped first, so the last one in the list can only come from the event
    // fired below.
    UIPopupMessage::Clear(true);
    // An event built with no arguments carries no list of cells, which is the answer of a search
    // that found nothing.
    CEventManager::FireEvent(EventSender(), CEvent::SlgMapSearch());
    ASSERT_FALSE(PopupMessages().empty());
    EXPECT_EQ(PopupMessages().back().first, "T:ui_slg_bookmark_4");
    EXPECT_EQ(PopupMessages().back().second, EMessageTipsStyle::IDLE);
    EXPECT_NE(Shown("UISlgCreep"), nullptr);
    CEvent::SlgMapSearch found;
    found.unitsPos = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{5020});
    CEventManager::FireEvent(EventSender(), found);
    // Read before the next frame, because the pop-up closes in that frame and dlg must not be used
    // after it.
    EXPECT_EQ(dlg->SearchPos(), std::vector<int32_t>{5020});
    h.Frame();
    EXPECT_EQ(mgr->Get("UISlgCreep"), nullptr);
}

TEST_F(UISlgCreepTest, RewardsListEachItemOnceWithTheSpecialsFirstAndTheMarkOnlyForAMultipliedEventCreep) {
    // Item 1 stands in both the main and the other rewards to show that a repeated id is listed
    // once.
    row.main_reward = {Item(3, 2), Item(1, 4), Item(2, 2)};
    row.other_reward = {Item(1, 4), Item(9, 5)};
    row.main_special_reward = {Item(50, 1), Item(40, 1)};
    std::vector<int32_t> ids;
    for (const JCItemData& item : UISlgCreep::ProcessRewardItems(row)) {
        ids.push_back(item.id);
    }
    // The specials keep their table order, 50 before 40. The rest go by falling quality, then by
    // rising id: 9 with quality 5, 1 with 4, then 2 and 3, which share quality 2.
    EXPECT_EQ(ids, (std::vector<int32_t>{50, 40, 9, 1, 2, 3}));
    struct Case {
        SlgEnemyType type;
        int32_t mult;
        bool mark;
    };
    // The mark needs both an event creep and a multiplier above 1, so each of the last two rows
    // takes away one of the conditions.
    for (const Case& c : std::vector<Case>{{SlgEnemyType::ActivityEnemy, 10, true},
                                           {SlgEnemyType::ActivityEnemy, 1, false},
                                           {SlgEnemyType::SoloEnemy, 10, false}}) {
        UISlgCreep* dlg = Open(Creep(c.type, kSelfId, c.mult));
        ASSERT_NE(dlg, nullptr);
        // Five different ids come from the specials and the main rewards, and item 9 from the
        // other rewards makes six.
        ASSERT_EQ(dlg->PropItems().size(), 6u);
        for (const auto& item : dlg->PropItems()) {
            EXPECT_TRUE(Shown(item.get()));
            EXPECT_EQ(Shown(item->GameObject().FindChild("imgMult")), c.mark) << c.mult;
        }
        EXPECT_FALSE(Shown(dlg->_goPropItem.get())) << "the template hides";
        dlg->OnClose();
        h.Frame();
    }
}

TEST_F(UISlgCreepTest, AnEventCreepThatExpiresWhileOpenClosesWithinASecond) {
    auto creep = Creep(SlgEnemyType::ActivityEnemy);
    creep->expireTime = kNow + 2;
    UISlgCreep* dlg = Open(creep);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(TextOf(dlg->_txtBattleTime.get()).empty());
    // Tapped only after the pop-up is open, so the event of its opening is not counted and a
    // single closing event is expected.
    EventTap<CEvent::OnShowOrCloseUI> tap;
    // The clock is moved exactly to the expiry time, so reaching it already counts as expired.
    Utility::SetServerTime(kNow + 2);
    // Slightly more than one second, so a countdown that ticks once a second is sure to tick at
    // least once.
    Run(1.05);
    const auto fired = tap.Of<CEvent::OnShowOrCloseUI>();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FALSE(fired[0].isShow);
    EXPECT_EQ(mgr->Get("UISlgCreep"), nullptr);
}

// The reward dialog takes the same record as the pop-up, so the row, the config and Creep serve
// here unchanged.
class UISlgCreepAwardTest : public UISlgCreepTest {
protected:
    UISlgCreepAward* OpenAward(const std::shared_ptr<SlgEnemyInfo>& info) {
        return OpenShown<UISlgCreepAward>("UISlgCreepAward", std::any(info));
    }
};

TEST_F(UISlgCreepAwardTest, ASoloCreepWithThreeRewardsGivesATable200HighWithRatesInPercent) {
    row.main_reward = {Item(1, 1), Item(2, 1), Item(3, 1)};
    // The rates match the rewards by index and are in ten-thousandths: 5000 for the first item
    // shows as "50%".
    row.main_reward_get_rate = {5000, 100, 10000};
    UISlgCreepAward* dlg = OpenAward(Creep(SlgEnemyType::SoloEnemy));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Tables().size(), 1u) << "no hunting drop outside the event";
    const auto& table = dlg->Tables()[0];
    EXPECT_EQ(table.title, "T:slg_monster_04");
    // Three rewards give 200 here, while a single one gives 40 in the tests below.
    EXPECT_EQ(table.height, 200);
    ASSERT_NE(table.node, nullptr);
    ASSERT_EQ(table.node->Cells().size(), 3u);
    eng::SceneObject* rate = table.node->Cells()[0]->GameObject().FindChild("txtP");
    EXPECT_EQ(TextOf(rate ? rate->GetComponent<eng::Text>() : nullptr), "50%");
}

TEST_F(UISlgCreepAwardTest, DuringTheHuntingEventASoloCreepAddsTheDropTableWithItsCount) {
    row.main_reward = {Item(1, 1)};
    row.main_reward_get_rate = {100};
    JCActivityData hunting;
    hunting.id = UISlgCreepAward::kHuntingActivity;
    ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer({hunting}));
    // Checks the condition first, so a lacking drop table below points at the dialog and not at an
    // activity that did not open.
    ASSERT_TRUE(ActivityMgr::Instance()->IsActivityOpen(UISlgCreepAward::kHuntingActivity));
    auto var = std::make_shared<CJsonVar>();
    var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
    // The counts are kept by item id. The 6 under 25207 is what was got so far, and with the limit
    // of 20 from the config the title ends in "(6/20)".
    var->values->InsertOrAssign(25207, 6);
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("slgMonsterDropLimit", var);
    UISlgCreepAward* dlg = OpenAward(Creep(SlgEnemyType::SoloEnemy));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Tables().size(), 2u);
    EXPECT_EQ(dlg->Tables()[0].height, 40);
    const auto& drop = dlg->Tables()[1];
    EXPECT_EQ(drop.title, "T:slg_monster_05(6/20)");
    // The drop table is 160 high with its one item, unlike the main table, which is 40 high for
    // one.
    EXPECT_EQ(drop.height, 160);
    ASSERT_EQ(drop.node->Cells().size(), 1u);
    eng::SceneObject* rate = drop.node->Cells()[0]->GameObject().FindChild("txtP");
    // The 15 of the config is already a percentage, unlike the main rates, which are divided by
    // 100 before they are shown.
    EXPECT_EQ(TextOf(rate ? rate->GetComponent<eng::Text>() : nullptr), "15%");
}

TEST_F(UISlgCreepAwardTest, TheGroupCreepsTablesCountWhatWasGotAgainstTheLimits) {
    row.main_reward = {Item(1, 1)};
    row.main_reward_get_rate = {100};
    row.main_special_reward = {Item(2, 1), Item(3, 1)};
    row.special_reward_get_rate = {100, 200};
    // Emptied on purpose: a group creep can have a third table, and one without rewards must not
    // leave a bare title behind.
    row.other_reward = {};
    auto var = std::make_shared<CJsonVar>();
    var->value = 3;
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("slgMonsterMainRewardsLimit", var);
    UISlgCreepAward* dlg = OpenAward(Creep(SlgEnemyType::ManyEnemy));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Tables().size(), 2u) << "the empty other table is left out";
    EXPECT_EQ(dlg->Tables()[0].title, "T:slg_monster_22");
    EXPECT_EQ(dlg->Tables()[0].height, 40);
    // The 3 comes from the player's variable set above and the 7 from the first drop number in
    // SetUp.
    EXPECT_EQ(dlg->Tables()[1].title, "T:slg_monster_23(3/7)");
    EXPECT_EQ(dlg->Tables()[1].height, 160);
}

// Two rewards at 80 each give 160.
TEST_F(UISlgCreepAwardTest, AnEventCreepsTableIsCountTimes80) {
    row.main_reward = {Item(1, 1), Item(2, 1)};
    row.main_reward_get_rate = {100, 100};
    UISlgCreepAward* dlg = OpenAward(Creep(SlgEnemyType::ActivityEnemy));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->Tables().size(), 1u);
    EXPECT_EQ(dlg->Tables()[0].height, 160);
}

}  // namespace
}  // namespace wendle::test
