// The hero requests against the in-process local server: the bodies and locks of every request,
// the reply handlers and training callbacks with their events, tips and messages, time-outs,
// and the hero, card and training-slot pushes.
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TalentData.h"
#include "devserver/server/DevServer.h"
#include "devserver/server/Scenario.h"
#include "engine/host/HostBridge.h"
#include "engine/json/JsonTree.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "heroes/HeroCardData.h"
#include "heroes/HeroData.h"
#include "heroes/HeroItemLookups.h"
#include "heroes/HeroMgr.h"
#include "heroes/HeroPorts.h"
#include "HeroRows.h"
#include "net/GameConnector.h"
#include "net/GameConnectorHost.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/NetPump.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "support/TestPaths.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

// Id 5 is the talent that the scenario's refresh reply rolls, and the talent test reads it back at
// level 3.
inline constexpr const char* kTalentRows = R"({"herotalent": {"5": {"id": 5, "dpsRate": [0.1, 0.2, 0.3]}}})";

// Each test gets its own server session with the same five heroes. Requests go out through
// HeroMgr, and the tests watch the results through the event taps and the fake dialogs and locks.
class HeroRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables come before the login because a hero without a config row gets no model, as
        // 1008 shows in the push test.
        AddHeroRows();
        AddRows<JCHeroTalent>("herotalent.json", kTalentRows);
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        HeroItemLookups::Install();
        HeroPorts::Install();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);  // past the guide

        // A fatal failure in SetUp keeps googletest from running the test body, so no test runs
        // against a server that did not start or a login that failed.
        ASSERT_TRUE(net.Start("heroes.json"));
        heroes = HeroMgr::Instance();
        // The managers are plugged in after the server starts and before the login, so they are in
        // place when the login reply brings their records.
        net.Plug<BuildingMgr>();
        net.Plug<PropMgr>();
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        // Pins the scenario's starting list, since the push tests count on heroes 1001, 1002,
        // 1003, 1005 and 1006.
        ASSERT_EQ(heroes->GetHeroCount(), 5);
    }

    bool Pump(const std::function<bool()>& until) { return net.Pump(until); }
    /// For a time-out: 5 s of engine time, with the network waits kept short.
    bool PumpPastTimeOut(const std::function<bool()>& until) { return eng::test::PumpUntil(h, until, 1200, 0.001); }
    // True once no reply is awaited for the command. A sent count alone can be reached while the
    // answer is still on its way, so the request test waits for both.
    static bool Idle(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }

    size_t Sent(const char* command) const { return net.Sent(command); }
    std::string Body(const char* command, size_t i = 0) const { return net.Body(command, i); }
    // Returns the first text of each tip in the order shown. The list grows over the whole test
    // unless dialogs->calls is cleared.
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const auto& call : dialogs->Of("tips")) {
            texts.push_back(call.texts[0]);
        }
        return texts;
    }

    // Declared first, so it is built before the members below and destroyed after them; net keeps
    // to this order because it is constructed from h.
    eng::test::EngineHarness h;
    LocalServerLogin net{h};
    EchoTexts echo;  // every key answers itself, so a compared text is never empty
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    // InstallFake runs while the fixture is being constructed, so the fake lock is there before
    // SetUp, whereas dialogs is only installed inside it.
    std::shared_ptr<FakeScreenLock> locks = InstallFake<FakeScreenLock>();
    // Not owned. It stays null until SetUp has started the server.
    HeroMgr* heroes = nullptr;
};

using ReplyTap = EventTap<CEvent::HeroSkillUp, CEvent::HeroLevelUp, CEvent::HeroTalentChange, CEvent::HeroRankUp,
                          CEvent::HeroGoBattle, CEvent::HeroEquip, CEvent::HeroRelive, CEvent::HeroUnlockSpareTalent,
                          CEvent::HeroSwitchTalent, CEvent::HeroSkillSlgUp, CEvent::HeroTrainingSuccess,
                          CEvent::HeroExperienceResetSuccess, CEvent::HeroBreakSuccess,
                          CEvent::UnlockTrainingSetSuccess, CEvent::ClearTrainCdSuccess>;
using PushTap = EventTap<CEvent::HeroDelete, CEvent::HeroChange, CEvent::HeroAdd, CEvent::HeroChangeList,
                         CEvent::HeroesShareLevelChange>;

// Runs 18 commands one at a time, each sent once and answered before the next. Seven of them take
// a screen lock under their own command name, and the other eleven must neither add nor remove
// one.
TEST_F(HeroRequestTest, EveryRequestSendsItsFieldsAndTheLockedOnesReleaseTheirLockOnTheReply) {
    struct Case {
        const char* command;
        std::function<void(HeroMgr&)> send;
        const char* body;
        bool locked;
    };
    // Built by a lambda called on the spot so that the map can be const. Two cases capture it by
    // reference, so it has to outlive the case list.
    const HeroMgr::EatCards cards = [] {
        HeroMgr::EatCards c;
        c.InsertOrAssign(502, 2);
        return c;
    }();
    // ReqHeroTraining takes only the hero; the slot comes from this setting and appears as "id":3
    // in its body.
    heroes->SetClickingSlot(3);
    // Bodies are compared as exact text, so field order counts too, and it often differs from the
    // argument order: ReqHeroWearEquip(1001, 502) sends heroCardId 502 first. An empty {} for the
    // secondary heroes goes out as null, and the revive request adds "immediately":true by itself.
    const std::vector<Case> cases = {
        {"game.upgradeHeroSkill", [&](HeroMgr& m) { m.ReqHeroSkillUp(1001, cards, {1002}); },
         R"({"heroId":1001,"secondaryCards":{"502":2},"secondaryHeros":[1002]})", false},
        {"game.upgradeHero", [](HeroMgr& m) { m.ReqHeroLevelUp(1001, 10001, 4); },
         R"({"heroId":1001,"itemId":10001,"num":4})", false},
        {"game.refreshTalentHero", [](HeroMgr& m) { m.ReqHeroRefreshTalent(1001, 5); }, R"({"heroId":1001,"itemId":5})",
         false},
        {"game.equipTalentHero", [](HeroMgr& m) { m.ReqHeroConfirmTalent(true, 2, 1001); },
         R"({"agree":true,"index":2,"heroId":1001})", false},
        {"game.upgradeStarHero",
         [](HeroMgr& m) {
             m.ReqHeroRankUp(1001, {1002, 1003});
         },
         R"({"eatHeroId":[1002,1003],"heroId":1001})", false},
        {"game.equipHeroCard", [](HeroMgr& m) { m.ReqHeroWearEquip(1001, 502); }, R"({"heroCardId":502,"heroId":1001})",
         false},
        {"game.removeHeroCard", [](HeroMgr& m) { m.ReqHeroUnloadEquip(501); }, R"({"heroCardId":501})", false},
        {"game.upgradeHeroCard", [](HeroMgr& m) { m.ReqHeroCardUpgrade(501); }, R"({"heroCardId":501})", false},
        {"game.resurrectionHero", [](HeroMgr& m) { m.ReqReliveHero(1002); }, R"({"heroId":1002,"immediately":true})",
         false},
        {"game.unlockSpareTalent", [](HeroMgr& m) { m.ReqUnlockSpareTalent(1001); }, R"({"heroId":1001})", true},
        {"game.switchTalent", [](HeroMgr& m) { m.ReqSwitchTalent(1001, 1); }, R"({"heroId":1001,"index":1})", true},
        {"game.slgHeroSkillUpgrade", [&](HeroMgr& m) { m.ReqHeroSkillSlgUp(2, 1001, cards, {}); },
         R"({"idx":2,"heroId":1001,"secondaryCards":{"502":2},"secondaryHeros":null})", false},
        {"game.heroTraining", [](HeroMgr& m) { m.ReqHeroTraining(1002); }, R"({"hero_id":1002,"id":3})", true},
        {"game.heroExperienceReset", [](HeroMgr& m) { m.ReqHeroExperienceReset(1002); }, R"({"id":1002})", true},
        {"game.heroBreak", [](HeroMgr& m) { m.ReqHeroBreak(1006); }, R"({"id":1006})", true},
        {"game.unlockTrainingSet", [](HeroMgr& m) { m.ReqUnlockTrainingSet(2); }, R"({"id":2})", true},
        {"game.clearTrainCd", [](HeroMgr& m) { m.ReqClearTrainCd(3); }, R"({"id":3})", true},
        {"game.equipHero", [](HeroMgr& m) { m.ReqHeroGoBattle(30, 1002); }, R"({"buildingId":30,"heroId":1002})",
         false},
    };
    ASSERT_EQ(cases.size(), 18u);
    size_t locked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Locks pile up in the fake over the loop, so each case is measured against the count just
        // before its request.
        const size_t before = locks->added.size();
        c.send(*heroes);
        ASSERT_TRUE(Pump([&] { return Sent(c.command) == 1u && Idle(c.command); }));
        EXPECT_EQ(Body(c.command), c.body);
        ASSERT_EQ(locks->added.size(), before + (c.locked ? 1 : 0));
        if (c.locked) {
            ++locked;
            EXPECT_EQ(locks->added.back(), (std::pair<std::string, float>{c.command, 5.0F}));
            // Calling back() on an empty vector is undefined, so the test must stop here if
            // nothing was released.
            ASSERT_FALSE(locks->removed.empty());
            EXPECT_EQ(locks->removed.back(), c.command) << "the reply releases the lock";
        }
    }
    // Counts the flagged cases, and the next line matches them with the releases, so a request
    // without a lock cannot release one unnoticed.
    EXPECT_EQ(locked, 7u);
    EXPECT_EQ(locks->removed.size(), 7u);
}

// Only one request per command may be in flight. The second call comes before the first reply, so
// it is dropped and not queued, and the body that arrives is the first one, with num 1.
TEST_F(HeroRequestTest, ASecondRequestOfAWaitingCommandIsNotSent) {
    ReplyTap tap;
    heroes->ReqHeroLevelUp(1001, 10001, 1);
    heroes->ReqHeroLevelUp(1001, 10001, 2);
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::HeroLevelUp>() == 1u; }));
    EXPECT_EQ(Sent("game.upgradeHero"), 1u);
    EXPECT_EQ(Body("game.upgradeHero"), R"({"heroId":1001,"itemId":10001,"num":1})");
}

// The same request is sent three times and the scenario answers differently each time: success,
// code 7, then nothing. Each outcome fires one HeroLevelUp, so a listener hears about failures
// through the event alone.
TEST_F(HeroRequestTest, LevelUpReportsSuccessAnErrorAndATimeOutWithoutATip) {
    ReplyTap tap;
    for (int turn = 1; turn <= 3; ++turn) {
        heroes->ReqHeroLevelUp(1001, 10001, 1);
        const size_t want = static_cast<size_t>(turn);
        // All turns use the longer pump because the last one ends only when the request times out.
        // The tap keeps its earlier events, so the wanted count equals the turn.
        ASSERT_TRUE(PumpPastTimeOut([&] { return tap.Count<CEvent::HeroLevelUp>() == want; })) << "turn " << turn;
    }
    const auto fired = tap.Of<CEvent::HeroLevelUp>();
    EXPECT_EQ(fired[0].type, CEvent::HeroLevelUp::eType::Sucess);
    EXPECT_EQ(fired[1].type, CEvent::HeroLevelUp::eType::Fail) << "code 7";
    EXPECT_EQ(fired[2].type, CEvent::HeroLevelUp::eType::Fail) << "the time-out";
    EXPECT_TRUE(dialogs->Of("tips").empty());
}

// Card upgrades report the other way round from level-ups: a failure shows a tip and fires no
// event, so the second and third waits watch the number of tips.
TEST_F(HeroRequestTest, CardUpgradeTipsThenFiresOnSuccessAndTipsOnErrorAndTimeOut) {
    ReplyTap tap;
    heroes->ReqHeroCardUpgrade(501);
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::HeroEquip>() == 1u; }));
    EXPECT_EQ(tap.Of<CEvent::HeroEquip>()[0].type, CEvent::HeroEquip::eType::Upgrade);
    EXPECT_EQ(Tips(), (std::vector<std::string>{Localization::GetText("heroweapon_13")})) << "the tip comes first";

    heroes->ReqHeroCardUpgrade(501);  // code 7
    ASSERT_TRUE(Pump([&] { return Tips().size() == 2u; }));
    heroes->ReqHeroCardUpgrade(501);  // dropped: the time-out
    ASSERT_TRUE(PumpPastTimeOut([&] { return Tips().size() == 3u; }));
    const std::string failed = Localization::GetText("heroweapon_14");
    EXPECT_EQ(Tips(), (std::vector<std::string>{Localization::GetText("heroweapon_13"), failed, failed}));
    EXPECT_EQ(tap.Count<CEvent::HeroEquip>(), 1u);
}

// Four different commands go out without waiting in between. That works because the one-in-flight
// rule holds per command, not for all requests together.
TEST_F(HeroRequestTest, TalentRepliesFireTheRolledTalentAndShowTheirMessages) {
    ReplyTap tap;
    heroes->ReqHeroRefreshTalent(1001, 5);
    heroes->ReqHeroConfirmTalent(false, 1, 1001);
    heroes->ReqUnlockSpareTalent(1001);
    heroes->ReqSwitchTalent(1001, 2);
    ASSERT_TRUE(Pump([&] { return tap.Size() == 4u; }));
    const auto changes = tap.Of<CEvent::HeroTalentChange>();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].type, CEvent::HeroTalentChange::eType::Refresh);
    EXPECT_EQ(changes[0].heroID, 1001);
    ASSERT_NE(changes[0].talentData, nullptr);
    EXPECT_EQ(changes[0].talentData->Id(), 5);
    EXPECT_EQ(changes[0].talentData->Level(), 3);
    EXPECT_EQ(changes[1].type, CEvent::HeroTalentChange::eType::Confirm);
    // The confirm event names neither hero nor talent, although the request was for 1001, so a
    // listener cannot tell from it which hero changed.
    EXPECT_EQ(changes[1].heroID, 0);
    EXPECT_EQ(changes[1].talentData, nullptr);
    EXPECT_EQ(tap.Count<CEvent::HeroUnlockSpareTalent>(), 1u);
    EXPECT_EQ(tap.Count<CEvent::HeroSwitchTalent>(), 1u);
    const auto shown = dialogs->Of("message");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].texts[0], Localization::GetText("herotalent_text_6"));
    EXPECT_EQ(shown[1].texts[0], Localization::GetText("herotalent_text_3"));
    for (const auto& m : shown) {
        EXPECT_EQ(m.style, static_cast<int32_t>(EMessageTipsStyle::IDLE));
    }
    // Only these two of the four requests lock the screen, and they release in the order they were
    // sent.
    EXPECT_EQ(locks->removed, (std::vector<std::string>{"game.unlockSpareTalent", "game.switchTalent"}));
}

// Sends each training command three times and gets one reply with data, one with code 3 and one
// without data. Only the first may fire the success event, and only the error may show a tip.
TEST_F(HeroRequestTest, TrainingCallbacksFireOnlyWithDataAndShowTheErrorCode) {
    struct Case {
        const char* command;
        std::function<void(HeroMgr&)> send;
        // Count is a template on the event type, so each case wraps its own call to give the loop
        // one common signature.
        std::function<size_t(const ReplyTap&)> fired;
    };
    const std::vector<Case> cases = {
        {"game.heroTraining", [](HeroMgr& m) { m.ReqHeroTraining(1002); },
         [](const ReplyTap& t) { return t.Count<CEvent::HeroTrainingSuccess>(); }},
        {"game.heroExperienceReset", [](HeroMgr& m) { m.ReqHeroExperienceReset(1002); },
         [](const ReplyTap& t) { return t.Count<CEvent::HeroExperienceResetSuccess>(); }},
        {"game.heroBreak", [](HeroMgr& m) { m.ReqHeroBreak(1006); },
         [](const ReplyTap& t) { return t.Count<CEvent::HeroBreakSuccess>(); }},
        {"game.unlockTrainingSet", [](HeroMgr& m) { m.ReqUnlockTrainingSet(2); },
         [](const ReplyTap& t) { return t.Count<CEvent::UnlockTrainingSetSuccess>(); }},
        {"game.clearTrainCd", [](HeroMgr& m) { m.ReqClearTrainCd(3); },
         [](const ReplyTap& t) { return t.Count<CEvent::ClearTrainCdSuccess>(); }},
    };
    const std::string code3 = Localization::GetText("error_tips_3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A new tap for each command lets the Size() check below prove that no other reply event
        // fired.
        ReplyTap tap;
        // Tips() reads all recorded calls, so the previous command's error tip has to go first.
        dialogs->calls.clear();
        const size_t released = locks->removed.size();
        for (int turn = 1; turn <= 3; ++turn) {
            c.send(*heroes);
            // Waits on the lock release because each of the three replies brings one, while an
            // event or a tip comes with only one of them.
            ASSERT_TRUE(Pump([&] { return locks->removed.size() == released + static_cast<size_t>(turn); }));
        }
        EXPECT_EQ(c.fired(tap), 1u) << "only the reply with data";
        EXPECT_EQ(tap.Size(), 1u);
        EXPECT_EQ(Tips(), (std::vector<std::string>{code3})) << "code 3; the reply without data shows nothing";
    }
}

// The battle request makes the scenario push hero, card and slot changes. The test then follows
// them through the events, the manager's list, the player cache and the card index.
TEST_F(HeroRequestTest, TheServerPushDeletesAddsChangesAndRefreshesCardsAndSlots) {
    PushTap tap;
    const auto card501 = heroes->GetHeroCardData(501);
    ASSERT_NE(card501, nullptr);
    // Taken before the push so that the later check compares a difference and does not depend on
    // the scenario's exact total.
    const int64_t atThree = heroes->GetCardCount(*card501, 3);
    heroes->ReqHeroGoBattle(30, 1002);
    // This event is the last of the sequence, so once it has arrived the earlier ones are in the
    // tap as well.
    ASSERT_TRUE(Pump([&] { return tap.Count<CEvent::HeroesShareLevelChange>() == 1u; }));
    EXPECT_EQ(tap.Names(), (std::vector<std::string>{"HeroDelete", "HeroDelete", "HeroAdd", "HeroChange",
                                                     "HeroChangeList", "HeroesShareLevelChange"}))
        << "the unowned 4242 and the rowless 1008 fire nothing";
    // A delete event still carries the model, so a listener can read the hero after it has left
    // the manager.
    const auto deleted = tap.Of<CEvent::HeroDelete>();
    EXPECT_EQ(deleted[0].data->ID(), 1002);
    EXPECT_EQ(deleted[1].data->ID(), 1003);
    EXPECT_EQ(tap.Of<CEvent::HeroAdd>()[0].data->ID(), 1002) << "deleted first, then added back";
    // The changed hero is 1001: of the three listed ids, 1002 is new and 1008 has no row.
    EXPECT_EQ(tap.Of<CEvent::HeroChange>()[0].data->Level(), 51);
    const auto list = tap.Of<CEvent::HeroChangeList>()[0];
    EXPECT_EQ(*list.allChangeHero, (std::vector<int64_t>{1002, 1001, 1008})) << "the rowless id is listed";
    EXPECT_EQ(*list.newHero, (std::vector<int64_t>{1002}));
    // 1002 was removed and added again, so it now stands at the end and not in its old place.
    EXPECT_EQ(heroes->GetAllHeroIds(), (std::vector<int64_t>{1001, 1005, 1006, 1002}));
    EXPECT_EQ(heroes->GetHeroData(1003), nullptr);

    // The player cache holds raw records, which need no config row, so it can contain a hero that
    // the manager does not.
    PlayerInfo& cache = SelfPlayerInfo::Instance()->PlayerInfoCache();
    ASSERT_NE(cache.Heroes(), nullptr);
    EXPECT_NE(cache.Heroes()->Find(1008), nullptr) << "the cache keeps the rowless hero";
    EXPECT_EQ(cache.Heroes()->Find(1003), nullptr);

    EXPECT_EQ(heroes->GetHeroCardData(502)->Level(), 3);
    EXPECT_EQ(heroes->GetCardCount(*card501, 3), atThree + 2) << "the card index follows the pushed record";
    EXPECT_EQ(heroes->GetDrillHero().size(), 1u) << "an empty slot map changes nothing";
    const auto top = SelfPlayerInfo::Instance()->GetPlayerInfo().GetVar("hero_level_top5_ids");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->value, 205);
}

// Fires the push events directly, without the server, and checks right after each call with no
// pumping. The blocks share one fixture, so heroes deleted in the first stay gone in the later
// ones.
TEST_F(HeroRequestTest, PushEdgeCases) {
    using Ids = std::vector<int64_t>;
    const auto fire = [](auto event) { CEventManager::FireEvent(EventSender(), event); };
    {
        SCOPED_TRACE("deletions only");
        PushTap tap;
        // Null means there is no update part, so no HeroChangeList follows the deletions. Id 9999
        // is not owned and is skipped, which leaves 5 - 2 = 3 heroes.
        fire(CEvent::HeroUpdate(nullptr, std::make_shared<Ids>(Ids{1002, 1003, 9999})));
        EXPECT_EQ(tap.Names(), (std::vector<std::string>{"HeroDelete", "HeroDelete"}));
        EXPECT_EQ(heroes->GetHeroCount(), 3);
    }
    {
        SCOPED_TRACE("an empty update map");
        PushTap tap;
        // An empty map is not the same as null: the list event fires, with both lists present and
        // empty.
        fire(CEvent::HeroUpdate(std::make_shared<HeroMgr::HeroRecords>(), nullptr));
        ASSERT_EQ(tap.Names(), (std::vector<std::string>{"HeroChangeList"}));
        const auto list = tap.Of<CEvent::HeroChangeList>()[0];
        EXPECT_TRUE(list.allChangeHero->empty());
        EXPECT_TRUE(list.newHero->empty());
    }
    {
        SCOPED_TRACE("a slot push without members");
        PushTap tap;
        // Even with both members null the slot push reports a change, unlike a hero push without
        // updates.
        fire(CEvent::HeroUpdateShareLevel(nullptr, nullptr));
        EXPECT_EQ(tap.Names(), (std::vector<std::string>{"HeroesShareLevelChange"}));
    }
    {
        SCOPED_TRACE("slot and card deletions");
        // Fired before the tap below exists, so its slot event does not spoil the check that the
        // card push fires nothing.
        fire(CEvent::HeroUpdateShareLevel(nullptr, std::make_shared<Ids>(Ids{77})));
        EXPECT_TRUE(heroes->GetDrillHero().empty());
        const auto card501 = heroes->GetHeroCardData(501);
        const int64_t atFour = heroes->GetCardCount(*card501, 4);
        PushTap tap;
        fire(CEvent::HeroUpdateCard(nullptr, std::make_shared<Ids>(Ids{502})));
        EXPECT_EQ(tap.Size(), 0u) << "the card push fires nothing";
        EXPECT_EQ(heroes->GetHeroCardData(502), nullptr);
        // One record is deleted but the count falls by two, so the index adds up copies and not
        // records.
        EXPECT_EQ(heroes->GetCardCount(*card501, 4), atFour - 2) << "the removed card no longer counts";
    }
}

}  // namespace
}  // namespace wendle::test
