// The special functions: their jumps, their own unlock rules and their own announcements.
#include <algorithm>
#include <any>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/JCManager.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "guide/FunctionDataSpecials.h"
#include "GuideTestSupport.h"
#include "support/DebugSwitch.h"
#include "support/EventTap.h"
#include "support/TestPaths.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {
namespace {

using Texts = std::vector<std::string>;

class FunctionDataSpecialsTest : public GuideTest {
protected:
    // Asks for a configuration first, because the function objects exist only after that build,
    // and then casts to the special class. A null result means that the id belongs to another
    // class.
    template <class T>
    T* Get(int32_t funcID) {
        (void)Mgr()->GetFunctionCfg(funcID);  // builds
        auto* f = dynamic_cast<T*>(Mgr()->GetFunctionData(funcID));
        EXPECT_NE(f, nullptr) << funcID;
        return f;
    }
    /// The package packed from testdata/config, in the registry.
    void LoadPackage() {
        auto dir = eng::DirectoryPackage::Open(eng::test::BuildDir() + "/testdata/config");
        ASSERT_TRUE(dir) << dir.error();
        eng::Package* pkg = h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(dir).value());
        JCManager* mgr = JCManager::Instance();
        // Loading is a routine that advances with the frames. The loop is bounded at 20 frames, so
        // a load that never completes fails the test instead of hanging it.
        h.GetEngine().Get<eng::RoutineRunner>().Start(mgr->LoadAllConfig(pkg));
        for (int frame = 0; frame < 20 && !mgr->LoadCompleted; ++frame) {
            h.Frame();
        }
        ASSERT_TRUE(mgr->LoadCompleted);
    }
};

TEST_F(FunctionDataSpecialsTest, SeaMapLockedShowsItsMessageAndUnlockedReturnsToTheFight) {
    SetPlayer(4);
    // The last three texts are the unlock condition: kind 2 is the player level, here with level
    // 5.
    SetRows({Row{10010, 0, "2", "0", "5"}});
    (void)Mgr()->GetFunctionCfg(0);  // jumps find nothing before the first build
    EventTap<CEvent::BackHomeEvent> tap;
    Mgr()->JumpFunc(FuncID::SeaMap);
    EXPECT_EQ(ui->messages, Texts{"function_notice_2|5"});
    EXPECT_EQ(tap.Size(), 0u);
    SetPlayer(5);
    Mgr()->JumpFunc(FuncID::SeaMap);
    ASSERT_EQ(tap.Count<CEvent::BackHomeEvent>(), 1u);
    // The jump opens no map window of its own. It sends the event for going back, with the target
    // set to the fight and not to home.
    EXPECT_FALSE(tap.Of<CEvent::BackHomeEvent>()[0].TargetHome);
}

TEST_F(FunctionDataSpecialsTest, ArenaAndOreWarJumpsDispatchTheirActivityType) {
    SetRows(
        {Row{10012}, Row{10013}, Row{10014}, Row{10016}, Row{10024, 0, "", "", "", {{"uiName", "UIActNewCenter"}}}});
    (void)Mgr()->GetFunctionCfg(0);  // jumps find nothing before the first build
    // An alliance id is needed because the ore war jump (10014) refuses players without one.
    SetPlayer(1, 55);
    for (int32_t id : {10012, 10013, 10014, 10016}) {
        Mgr()->JumpFunc(id);
    }
    // Recorded in the order of the jumps, so 10012 gives 20002, 10013 gives 20003, 10014 gives
    // 20004 and 10016 gives 20010.
    EXPECT_EQ(activities->dispatched, (std::vector<int32_t>{20002, 20003, 20004, 20010}));
    Mgr()->JumpFunc(FuncID::ActivityCenter, {});
    EXPECT_EQ(activities->requests, std::vector<bool>{true}) << "the activity center asks the server first";
}

TEST_F(FunctionDataSpecialsTest, OreWarOutsideAnAllianceOffersTheAllianceDialog) {
    SetRows({Row{10014}});
    (void)Mgr()->GetFunctionCfg(0);  // jumps find nothing before the first build
    SetPlayer(1, 0);
    Mgr()->JumpFunc(FuncID::OresWar);
    EXPECT_TRUE(activities->dispatched.empty());
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(ui->dialogs[0], (Texts{"tip", "oreswar_no_union", "btn_open"}));
    ASSERT_TRUE(ui->dialogCallback);
    // The dialog is only recorded, so the test presses its buttons by calling the callback.
    // Closing it without a choice must open nothing, and only Button1 leads to the alliance
    // window.
    ui->dialogCallback(EButtonType::None);
    EXPECT_TRUE(ui->opened.empty());
    ui->dialogCallback(EButtonType::Button1);
    ASSERT_EQ(ui->opened.size(), 1u);
    EXPECT_EQ(ui->opened[0].name, "UIAlliance");
    EXPECT_EQ(ui->opened[0].context, nullptr);
    EXPECT_TRUE(ui->opened[0].needwait);
}

TEST_F(FunctionDataSpecialsTest, AllianceJumpsSelectTheirTabAndNeedAnAllianceId) {
    SetRows(
        {Row{10018, 0, "", "", "", {{"uiName", "UIAlliance"}}}, Row{10072, 0, "", "", "", {{"uiName", "UIAlliance"}}}});
    (void)Mgr()->GetFunctionCfg(0);  // jumps find nothing before the first build
    // Stands in for the war manager: function 10072 needs a running war, and its stage text is
    // built from this name.
    struct War final : AllianceWarGatePort {
        bool IsHaveAllianceWar() override { return true; }
        std::string GetStageName() override { return "stage"; }
    };
    AllianceWarGatePort::Install(std::make_shared<War>());
    SetPlayer(1, 55);
    struct Case {
        int32_t funcID;
        int32_t tab;
    } cases[] = {{10018, 2}, {10072, 3}};
    for (const Case& c : cases) {
        // The list collects every window opened, so it is emptied before each jump to let index 0
        // mean the latest one.
        ui->opened.clear();
        Mgr()->JumpFunc(c.funcID);
        ASSERT_EQ(ui->opened.size(), 1u) << c.funcID;
        EXPECT_EQ(ui->opened[0].name, "UIAlliance");
        // The cast must name the exact type stored in the context. With any other type `any_cast`
        // throws and the test fails here.
        const auto& param = std::any_cast<const UIAllianceOpenParam&>(ui->opened[0].context->customContex);
        EXPECT_EQ(param.outSelectTabIndex, c.tab) << c.funcID;
        // No alliance record is loaded yet, so the id and the name come from the player's own
        // data.
        EXPECT_EQ(param.allianceID, 55);
        EXPECT_EQ(param.allianceName, "clan");
    }
    // Once the record is loaded it takes precedence: the jump now carries 77 and "loaded" although
    // the player still has id 55.
    alliance->baseName = "loaded";
    alliance->id = 77;
    ui->opened.clear();
    Mgr()->JumpFunc(10018);
    const auto& loaded = std::any_cast<const UIAllianceOpenParam&>(ui->opened.at(0).context->customContex);
    EXPECT_EQ(loaded.allianceID, 77);
    EXPECT_EQ(loaded.allianceName, "loaded");
    EXPECT_EQ(Get<FunctionData_10072>(10072)->GetStageInfo(), "ui_alliance_war_0:stage");

    // The design's error lines are written while the debug switch is on.
    ASSERT_TRUE(wendle::test::SetDebugSwitch(true));
    std::vector<std::string> logged;
    // The text arrives as a view, so it is copied into a string before it is kept. Holding the
    // returned value keeps the listener registered to the end of the test.
    auto listen = eng::Logger::AddListener([&](eng::LogType, std::string_view text) { logged.emplace_back(text); });
    // The record's id is still 77. Without its base name the record counts as not loaded, and the
    // player's id is 0, so there is no alliance to open.
    alliance->baseName.reset();
    SetPlayer(1, 0);
    ui->opened.clear();
    Mgr()->JumpFunc(10018);
    EXPECT_TRUE(ui->opened.empty());
    EXPECT_NE(std::find(logged.begin(), logged.end(), "[Union]union data error"), logged.end());
}

TEST_F(FunctionDataSpecialsTest, TriggerGiftAnnouncesEveryUpdateAndPurchase) {
    SetRows({Row{10023}});
    (void)Mgr()->GetFunctionCfg(0);  // jumps find nothing before the first build
    auto* gift = Get<FunctionData_10023>(10023);
    EXPECT_FALSE(Mgr()->IsFuncUnlock(FuncID::TriggerGift, false)) << "no active gift";
    gifts->active = true;
    EXPECT_TRUE(Mgr()->IsFuncUnlock(FuncID::TriggerGift, false));
    EventTap<CEvent::FunctionUnlock> tap;
    // The unlock state does not change between these events, yet each of them is announced: two
    // updates and one purchase make three.
    CEventManager::FireEvent(EventSender(nullptr), CEvent::UpdateTriggerGift());
    CEventManager::FireEvent(EventSender(nullptr), CEvent::UpdateTriggerGift());
    CEventManager::FireEvent(EventSender(nullptr), CMessageEvent::MsgEventShopPurchaseSuccess());
    EXPECT_EQ(tap.Count<CEvent::FunctionUnlock>(), 3u);
    tap.Clear();
    // The usual announcement compares the present state with the last one announced. That is still
    // "locked" from before the gift became active, so one more event follows.
    gift->SendFuncUnlockEvent();  // the announced state was untouched by those: still false, now true
    EXPECT_EQ(tap.Count<CEvent::FunctionUnlock>(), 1u);
}

TEST_F(FunctionDataSpecialsTest, AllianceWarAndTriggerGiftTimesComeFromTheirManagers) {
    struct War final : AllianceWarGatePort {
        bool have = false;
        bool IsHaveAllianceWar() override { return have; }
        int64_t GetStageRemainingTime() override { return 90; }
    };
    auto war = std::make_shared<War>();
    AllianceWarGatePort::Install(war);
    // Takes the place of the fixture's gift port, so the end time of 45 can only come from here.
    struct Gifts final : TriggerGiftGatePort {
        std::optional<int64_t> GetMinTimeGiftEndTime() override { return 45; }
    };
    TriggerGiftGatePort::Install(std::make_shared<Gifts>());
    SetRows({Row{10072}, Row{10023}});
    (void)Mgr()->GetFunctionCfg(0);
    EXPECT_FALSE(Mgr()->IsFuncUnlock(FuncID::GVG, false)) << "no war";
    EventTap<CEvent::FunctionUnlock> tap;
    // The port shares this object, so changing the field starts the war for the functions too.
    // They notice it with the event that follows.
    war->have = true;
    CEventManager::FireEvent(EventSender(nullptr), CEvent::AllianceWarStateChange());
    EXPECT_EQ(tap.Count<CEvent::FunctionUnlock>(), 1u) << "the war's start is announced";
    EXPECT_TRUE(Mgr()->IsFuncUnlock(FuncID::GVG, false));
    EXPECT_EQ(Mgr()->GetFunctionData(10072)->GetRemainingTime(), 90);
    EXPECT_EQ(Mgr()->GetFunctionData(10023)->GetRemainingTime(), 45);
}

TEST_F(FunctionDataSpecialsTest, RankingActivitiesNeedTimeLeft) {
    SetRows({Row{10045, 0, "4", "9", "0"}, Row{10052, 0, "4", "9", "0"}});
    (void)Mgr()->GetFunctionCfg(0);  // jumps find nothing before the first build
    // Activity type 9 is open throughout, so the condition in the rows holds and only the
    // remaining time decides.
    activities->openTypes = {9};
    struct Case {
        int64_t remain;
        bool unlocked;
    } cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        // The limit is strict: 0 left means locked, 1 is enough. Both functions, 10045 and 10052,
        // read the same source.
        onRank->remain = c.remain;
        EXPECT_EQ(Mgr()->IsFuncUnlock(FuncID::OnRankActivity, false), c.unlocked) << c.remain;
        EXPECT_EQ(Mgr()->IsFuncUnlock(FuncID::OnRankActivity_old, false), c.unlocked) << c.remain;
        EXPECT_EQ(Mgr()->GetFunctionData(10045)->GetRemainingTime(), c.remain);
    }
}

TEST_F(FunctionDataSpecialsTest, HeroEquipmentNeedsTheHeroAtTheEquipmentLevel) {
    // The required level of 20 shown in the message comes from the real configuration, so the
    // package has to be loaded before the jump.
    LoadPackage();
    SetRows({Row{10049, 0, "", "", "", {{"uiName", "UIHeroEquip"}}}});
    (void)Mgr()->GetFunctionCfg(0);  // jumps find nothing before the first build
    // Arguments travel as `std::any`, which matches exact types only, hence the explicit int32_t.
    Mgr()->JumpFunc(FuncID::HeroEquip, {std::any(int32_t{19})});
    EXPECT_EQ(ui->messages, Texts{"hero_equip_text_66|20"});
    EXPECT_TRUE(ui->opened.empty());
    Mgr()->JumpFunc(FuncID::HeroEquip, {std::any(int32_t{20})});
    ASSERT_EQ(ui->opened.size(), 1u);
    // The jump picks this window itself. The row's "UIHeroEquip" is not what gets opened.
    EXPECT_EQ(ui->opened[0].name, "UIHeroEquipStrengthen");
    EXPECT_EQ(ui->opened[0].context->tabIndex, 1);
    EXPECT_FALSE(ui->opened[0].needwait);
    Mgr()->JumpFunc(FuncID::HeroEquip, {});
    // An argument of another type is treated like a missing one: no window opens and nothing is
    // thrown.
    Mgr()->JumpFunc(FuncID::HeroEquip, {std::any(std::string("no hero"))});
    EXPECT_EQ(ui->opened.size(), 1u) << "no hero, no jump";
}

TEST_F(FunctionDataSpecialsTest, WorldMapWaitsOutTheSeasonPreparation) {
    SetRows({Row{10074}});
    (void)Mgr()->GetFunctionCfg(0);  // jumps find nothing before the first build
    // Having state 2 does not suffice while state 1 is also present: the jump shows a message and
    // does not go. With state 2 alone it goes.
    slg->states = {2, 1};
    Mgr()->JumpFunc(FuncID::SLG);
    EXPECT_EQ(ui->messages, Texts{"slg_map_text_80"});
    EXPECT_EQ(slg->goes, 0);
    slg->states = {2};
    Mgr()->JumpFunc(FuncID::SLG);
    EXPECT_EQ(slg->goes, 1);
}

TEST_F(FunctionDataSpecialsTest, CampaignChildrenNeverCountAsLockedAndOpenByTheirCampaign) {
    SetPlayer(1);
    // The second field is the parent, so 11001 is a child of 11000. The parent needs player level
    // 5, the child needs campaign 31 (kind 5).
    SetRows({Row{11000, 0, "2", "0", "5"}, Row{11001, 11000, "5", "31", "0", {{"uiName", "UIFeature"}}}});
    (void)Mgr()->GetFunctionCfg(0);  // jumps find nothing before the first build
    campaigns->campaigns[31] = true;
    // The child is built as the same class as its parent entry 11000.
    auto* child = Get<FunctionData_11000>(11001);
    EXPECT_FALSE(Mgr()->IsFuncUnlock(FuncID::Campaign, false));
    EXPECT_TRUE(Mgr()->IsFuncUnlock(11001, false));
    // Campaign 31 itself is open, but the parent is still locked at level 1, and that keeps the
    // child's campaign closed. The plain unlock check above says true regardless.
    EXPECT_FALSE(child->GetCampaignOpen());
    EXPECT_TRUE(child->IsHaveCampaignCfg());
    EXPECT_TRUE(child->IsActivity());
    EventTap<CEvent::FunctionUnlock> tap;
    Mgr()->UpdateFunction();
    EXPECT_EQ(tap.Size(), 0u) << "neither campaign is open";
    SetPlayer(5);
    EXPECT_TRUE(child->GetCampaignOpen());
    // Level 5 unlocks the parent and with it opens the child's campaign. The update finds that
    // change and announces the child alone.
    Mgr()->UpdateFunction();
    ASSERT_EQ(tap.Count<CEvent::FunctionUnlock>(), 1u) << "the entry itself has no campaign of its own";
    EXPECT_EQ(tap.Of<CEvent::FunctionUnlock>()[0].funcID, 11001);
    Mgr()->JumpFunc(11001);
    // Two windows open in this order: the loading screen first, then the one named in the child's
    // row.
    ASSERT_EQ(ui->opened.size(), 2u);
    EXPECT_EQ(ui->opened[0].name, "UIWarLoading");
    EXPECT_EQ(ui->opened[1].name, "UIFeature");
}

}  // namespace
}  // namespace wendle::test
