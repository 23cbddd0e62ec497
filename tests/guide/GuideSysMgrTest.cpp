// The feature guides: the device record at login, the five triggers, the listing, the step properties and the
// progress request.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/GuideTables.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/core/Log.h"
#include "engine/json/RecordMapper.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/GuideSysMgr.h"
#include "GuideTestSupport.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/LoginFanOut.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/TcpNetwork.h"
#include "support/EventTap.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Ids = std::vector<int32_t>;

/// One "guide" row: id, trigger kind, parameters, loop and order; the first step is id * 10.
struct GuideRow {
    int32_t id;
    int32_t type;
    // The meaning depends on the trigger kind: 1 takes a function id, 2 a player level, 3 a
    // building id and its level, 4 the values of a battle, 5 an alliance level.
    Ids param;
    // With 1, a guide already shown may be armed again on another day; with 0, one showing is
    // final.
    int32_t loop = 0;
    int32_t order = 0;
};

// Writes the ids as a JSON array: {5, 1} becomes "[5,1]" and an empty list "[]".
std::string List(const Ids& ids) {
    std::string out = "[";
    for (size_t i = 0; i < ids.size(); ++i) {
        out += (i ? "," : "") + std::to_string(ids[i]);
    }
    return out + "]";
}

constexpr int64_t kNow = 1750000000;  // mid-June: no clock change a day around it
constexpr int64_t kPlayer = 4242;

// Fixture for the guide manager. A test sets its guide rows first and then calls Login, which
// builds the guides from them and compares them with the device record. Events fired afterwards
// set off the triggers, and tap_ collects the announcements. The step table is looked up
// separately and needs no login.
class GuideSysMgrTest : public GuideTest {
protected:
    GuideSysMgrTest() {
        // The device record is shared by all tests under the same player id, so marks from one
        // test would make guides count as shown in the next.
        eng::LocalSettings::Get().DeleteAll();
        Utility::SetServerTime(kNow);
        // Level 1 keeps the usual level 5 trigger from holding at login, where it would not be
        // announced.
        SetPlayer(1);
        SetRows({Row{10074, 0, "2", "0", "9"}, Row{10075}});
        SetPaths(R"({"1":{"id":70,"nextID":71,"finger":[3]},"2":{"id":70,"nextID":99}})");
    }

    void SetGuides(const std::vector<GuideRow>& rows) {
        std::string json = R"({"guide":{)";
        for (size_t i = 0; i < rows.size(); ++i) {
            const GuideRow& r = rows[i];
            // The row key is the position counted from 1 and is independent of the guide id, so
            // the table order stays under the test's control.
            json += (i ? "," : "") + ("\"" + std::to_string(i + 1) + "\":{\"id\":" + std::to_string(r.id)) +
                    ",\"type\":" + std::to_string(r.type) + ",\"param\":" + List(r.param) +
                    ",\"loop\":" + std::to_string(r.loop) + ",\"guide_id\":" + std::to_string(r.id * 10) +
                    ",\"order\":" + std::to_string(r.order) + "}";
        }
        auto parsed = eng::json::ParseRecord<JCGuide>(json + "}}");
        ASSERT_TRUE(parsed) << parsed.error();
        guides_ = *parsed;
        // The sources read the members when they are called, not when they are set, and both are
        // passed each time because the manager takes them as a pair.
        Sys()->SetTableSources([this] { return guides_; }, [this] { return paths_; });
    }

    void SetPaths(const std::string& rows) {
        auto parsed = eng::json::ParseRecord<JCGuidePath>(R"({"guidestep":)" + rows + "}");
        ASSERT_TRUE(parsed) << parsed.error();
        paths_ = *parsed;
        Sys()->SetTableSources([this] { return guides_; }, [this] { return paths_; });
    }

    /// Logs in as kPlayer through the login step with the server's shown list.
    void Login(const Ids& featureNav) {
        auto parsed = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":)" +
                                                          std::to_string(kPlayer) + R"(,"user":{"feature_nav":)" +
                                                          List(featureNav) + "}}}}");
        ASSERT_TRUE(parsed) << parsed.error();
        // Done before the steps run, so that the player record and the login message agree on the
        // id that starts each device key.
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(kPlayer);
        LoginFanOut steps;
        // Declared after steps, so it is destroyed first and unplugs the login step while steps
        // still exists.
        eng::Subscription plug = Sys()->PlugInto(steps);
        steps.Run(*parsed, [] {});
    }

    // Writes a mark in the form the login uses: guide 1 shown at 1000 is stored as "4242_guide_1"
    // with the text "1000".
    void Mark(int32_t guideID, int64_t when) {
        eng::LocalSettings::Get().SetString(std::to_string(kPlayer) + "_guide_" + std::to_string(guideID),
                                            std::to_string(when));
    }

    static GuideSysMgr* Sys() { return GuideSysMgr::Instance(); }

    // Both tables start out empty instead of null, so the sources have something to return before
    // a test sets any rows.
    std::shared_ptr<JCGuide> guides_ = std::make_shared<JCGuide>();
    std::shared_ptr<JCGuidePath> paths_ = std::make_shared<JCGuidePath>();
    EventTap<CEvent::GuideTriggerEvent> tap_;
};

TEST_F(GuideSysMgrTest, ALoginListsShownGuideIsMarkedWithTheLoginTimeAndNeverAnnounced) {
    // The two guides differ only in their id, so any difference between them comes from the
    // server's list, which names guide 1.
    SetGuides({{1, 2, {5}}, {2, 2, {5}}});
    Login({1});
    EXPECT_EQ(GuideSysMgr::PlayerID, kPlayer);
    EXPECT_EQ(eng::LocalSettings::Get().GetString("4242_guide_1", ""), std::to_string(kNow));
    // The fallback "none" comes back only if no record was written, which tells a missing mark
    // from an empty one.
    EXPECT_EQ(eng::LocalSettings::Get().GetString("4242_guide_2", "none"), "none");
    ASSERT_NE(Sys()->GetGuideData(1), nullptr);
    EXPECT_TRUE(Sys()->GetGuideData(1)->IsShowed());
    EXPECT_FALSE(Sys()->GetGuideData(2)->IsShowed());
    SetPlayer(6);
    CEventManager::FireEvent(nullptr, CEvent::PlayerLvUpdate(6));
    ASSERT_EQ(tap_.Count<CEvent::GuideTriggerEvent>(), 1u) << "only the guide not shown";
    EXPECT_EQ(tap_.Of<CEvent::GuideTriggerEvent>()[0].guideID, 2);
    EXPECT_EQ(tap_.Of<CEvent::GuideTriggerEvent>()[0].guidePathID, 20);
    // The sender is the guide's own data object, so a listener can tell guides apart by it.
    EXPECT_EQ(tap_.All()[0].sender, EventSender(Sys()->GetGuideData(2)));
    CEventManager::FireEvent(nullptr, CEvent::PlayerLvUpdate(7));
    EXPECT_EQ(tap_.Size(), 1u) << "a trigger calls back once";
}

TEST_F(GuideSysMgrTest, ALoopingGuideIsArmedAgainOnAnotherDayOnly) {
    // A time earlier on the same local day, and one on the day before.
    const int64_t earlier = Utility::IsSameDay(kNow - 60, kNow, true) ? kNow - 60 : kNow;
    struct Case {
        const char* what;
        int32_t loop;
        int64_t marked;  // 0: never
        bool armed;
    } cases[] = {
        {"looping, marked yesterday", 1, kNow - 86400, true},
        {"looping, marked earlier today", 1, earlier, false},
        {"once, marked long ago", 0, 1000, false},
        {"looping, never marked", 1, 0, true},
        {"unreadable record", 0, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The constructor clears the record once per test; each case needs it cleared again, or
        // the previous mark would decide the result.
        eng::LocalSettings::Get().DeleteAll();
        if (c.marked > 0) {
            Mark(1, c.marked);
        } else if (c.marked < 0) {
            // The text starts with digits on purpose. Read leniently as 12, it would be an old
            // mark, and a guide with loop 0 would stay unarmed. The whole text has to be a number
            // to count.
            eng::LocalSettings::Get().SetString("4242_guide_1", "12x");
        }
        SetGuides({{1, 2, {5}, c.loop}});
        // The empty server list leaves the device record as the only source of marks.
        Login({});
        ASSERT_NE(Sys()->GetGuideData(1), nullptr);
        EXPECT_EQ(Sys()->GetGuideData(1)->IsArmed(), c.armed);
        EXPECT_EQ(Sys()->GetGuideData(1)->IsShowed(), !c.armed);
    }
}

TEST_F(GuideSysMgrTest, ATriggerHoldingAtLoginIsListedButNotAnnounced) {
    SetPlayer(8);
    // At level 8, guides 1 and 3 hold, with orders 3 and 1, so 3 is listed first. Guide 2 needs
    // level 9, guide 4 has a kind with no trigger, and guide 5 holds but was marked as shown.
    SetGuides({{1, 2, {5}, 0, 3}, {2, 2, {9}, 0, 1}, {3, 2, {2}, 0, 1}, {4, 9, {}}, {5, 2, {1}, 0, 0}});
    Mark(5, kNow);
    Login({});
    EXPECT_EQ(tap_.Size(), 0u);
    std::vector<int32_t> listed;
    for (GuideSysData* g : Sys()->GetTriggerGuide()) {
        listed.push_back(g->ID());
    }
    EXPECT_EQ(listed, (Ids{3, 1})) << "by order, equal orders in table order; an unknown kind and a shown one out";
    EXPECT_FALSE(Sys()->GetGuideData(4)->IsArmed());
    EXPECT_EQ(Sys()->GetGuideData(77), nullptr);
}

TEST_F(GuideSysMgrTest, AFunctionGuideWaitsForItsOwnFunction) {
    SetGuides({{1, 1, {10074}}});
    Login({});
    CEventManager::FireEvent(nullptr, CEvent::FunctionUnlock(10075, true));
    // From level 9 on, function 10074 is open, yet the next event names 10075 and must do nothing:
    // the trigger compares the id in the event and does not just look at the state of its
    // function.
    SetPlayer(9);
    CEventManager::FireEvent(nullptr, CEvent::FunctionUnlock(10075, true));
    EXPECT_EQ(tap_.Size(), 0u) << "another function's unlock";
    CEventManager::FireEvent(nullptr, CEvent::FunctionUnlock(10074, true));
    CEventManager::FireEvent(nullptr, CEvent::FunctionUnlock(10074, true));
    ASSERT_EQ(tap_.Size(), 1u);
    EXPECT_EQ(tap_.Of<CEvent::GuideTriggerEvent>()[0].guideID, 1);
}

TEST_F(GuideSysMgrTest, ABattleGuideFiresOnItsFirstMatchingBattleOnly) {
    SetGuides({{1, 4, {50, 1}}});
    Login({});
    // Fires the end of a battle with the given values. The plain event below is sent without
    // setting them and must be ignored.
    auto end = [](Ids value) {
        CEvent::BattleEndEvent e;
        e.triggerValue = std::make_shared<Ids>(std::move(value));
        CEventManager::FireEvent(nullptr, e);
    };
    CEventManager::FireEvent(nullptr, CEvent::BattleEndEvent());
    end({50, 0});
    end({51, 1});
    // The guide's values are only the beginning of this list; the lists have to match as a whole.
    end({50, 1, 0});
    EXPECT_EQ(tap_.Size(), 0u);
    EXPECT_FALSE(Sys()->GetGuideData(1)->CheckTrigger());
    end({50, 1});
    EXPECT_EQ(tap_.Size(), 1u);
    // The trigger remembers the matching battle, so the check stays true after the event has
    // passed.
    EXPECT_TRUE(Sys()->GetGuideData(1)->CheckTrigger());
    end({50, 1});
    EXPECT_EQ(tap_.Size(), 1u);
}

TEST_F(GuideSysMgrTest, BuildingAndAllianceGuidesReadTheirManagers) {
    SetGuides({{1, 3, {7, 4}}, {2, 5, {3}}});
    Login({});
    buildings->levels[7] = 3;
    CEventManager::FireEvent(nullptr, CEvent::BuildingUpdateEnd());
    buildings->levels[7] = 4;
    // Reaching level 4 alone announces nothing; the trigger looks at the level when the update
    // event arrives.
    EXPECT_EQ(tap_.Size(), 0u);
    CEventManager::FireEvent(nullptr, CEvent::BuildingUpdateEnd());
    ASSERT_EQ(tap_.Size(), 1u);

    // Level 5 is above the needed 3, so only the player's missing membership can hold the guide
    // back here.
    alliance->level = 5;
    CEventManager::FireEvent(nullptr, CEvent::AllianceInfo());
    EXPECT_EQ(tap_.Size(), 1u) << "outside any alliance";
    SetPlayer(1, 88);
    CEvent::AllianceUpdate search;
    // Membership and level now both suffice, which leaves the event's type as the reason for the
    // silence.
    search.type = CEvent::AllianceUpdate::eType::Search;
    CEventManager::FireEvent(nullptr, search);
    EXPECT_EQ(tap_.Size(), 1u) << "a search reply";
    alliance->level.reset();
    CEventManager::FireEvent(nullptr, CEvent::AllianceInfo());
    EXPECT_EQ(tap_.Size(), 1u) << "the record not loaded";
    // Exactly the required level is enough, as with the building at level 4 above.
    alliance->level = 3;
    CEventManager::FireEvent(nullptr, CEvent::AllianceInfo());
    ASSERT_EQ(tap_.Size(), 2u);
    EXPECT_EQ(tap_.Of<CEvent::GuideTriggerEvent>()[1].guideID, 2);
}

TEST_F(GuideSysMgrTest, LogoutDropsTheGuidesAndTheirTriggers) {
    SetGuides({{1, 2, {5}}});
    Login({});
    ASSERT_EQ(Sys()->GuideCount(), 1u);
    CEventManager::FireEvent(nullptr, CEvent::LogoutEvent());
    EXPECT_EQ(Sys()->GuideCount(), 0u);
    // Level 6 would satisfy the guide's level 5, so a trigger that outlived the logout would show
    // up in the tap.
    SetPlayer(6);
    CEventManager::FireEvent(nullptr, CEvent::PlayerLvUpdate(6));
    EXPECT_EQ(tap_.Size(), 0u);
}

TEST_F(GuideSysMgrTest, StepPropertiesFingerAndTipPlace) {
    // A finger code alone gives the angle, as 3 gives 135, while a second value replaces it, as in
    // [3,200]. A first value of 0 means no finger, though the angle is still read. For the tip
    // place, a leading 0 makes the next two values the coordinates, and an empty list gives the
    // same place as code 8.
    SetPaths(R"({"1":{"id":70,"nextID":71,"finger":[3],"contlocation":[6],"Uiname":"UIHero","guidepath":"a/b",
                 "extraData":{"currentFunction":"10074","nextFunction":"x","building":"","dialogue":"3"}},
                "2":{"id":70,"nextID":99},
                "3":{"id":71,"finger":[3,200],"contlocation":[1,0,0]},
                "4":{"id":72,"contlocation":[0,40,0]},
                "5":{"id":73,"finger":[0,200],"contlocation":[]}})");
    GuideSysPathData* step = Sys()->GetGuidePathData(70);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->NextGuidePathID(), 71) << "the first row of an id wins";
    EXPECT_EQ(step->UnlockFuncID(), 10074);
    EXPECT_EQ(step->NextFuncID(), 0) << "an unreadable value reads 0";
    EXPECT_EQ(step->Dialogue(), 3);
    EXPECT_EQ(step->GuideTargetUI(), "UIHero");
    EXPECT_EQ(step->GuideTargetPath(), "a/b");
    EXPECT_EQ(step->Content(), "");
    EXPECT_EQ(GuideSysPathData::ImgRoot(), "Assets/ArtResources/Textures/Atlas/Guide/");
    EXPECT_EQ(Sys()->GetGuidePathData(99), nullptr);
    struct Case {
        int32_t id;
        float rz;
        bool finger;
        float x, y;
    } cases[] = {{70, 135, false, 180, 0}, {71, 200, true, -180, 180}, {72, 0, false, 40, 0}, {73, 200, false, 0, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GuideSysPathData* s = Sys()->GetGuidePathData(c.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->FingerRZ(), c.rz);
        EXPECT_EQ(s->IsHaveFinger(), c.finger);
        EXPECT_EQ(s->TipPos().x, c.x);
        EXPECT_EQ(s->TipPos().y, c.y);
        EXPECT_EQ(s->TipPos().z, 0);
    }
    // The eight codes walk round the edge of a square from -180 to 180, each one next to the one
    // before.
    struct Dir {
        int32_t code;
        float x, y;
    } dirs[] = {{1, -180, 180}, {2, -180, 0}, {3, -180, -180}, {4, 0, -180},
                {5, 180, -180}, {6, 180, 0},  {7, 180, 180},   {8, 0, 180}};
    for (const Dir& d : dirs) {
        // Each pass replaces the whole step table, and the lookup that follows has to see the new
        // row under the same id 1.
        SetPaths(R"({"1":{"id":1,"contlocation":[)" + std::to_string(d.code) + "]}}");
        EXPECT_EQ(Sys()->GetGuidePathData(1)->TipPos().x, d.x) << d.code;
        EXPECT_EQ(Sys()->GetGuidePathData(1)->TipPos().y, d.y) << d.code;
    }
}

TEST_F(GuideSysMgrTest, ShowingAGuideSendsTheProgressAndBadRepliesAreOnlyLogged) {
    TcpNetwork& net = GameConnector::Instance()->Network();
    // The connection is shared and may already hold messages, so the test compares with this count
    // instead of zero.
    const int before = net.QueuedCount();
    Sys()->ReqGuideProcess(12);
    EXPECT_EQ(net.QueuedCount(), before + 1) << "queued on the connection";
    Sys()->ReqGuideProcess(12);
    EXPECT_EQ(net.QueuedCount(), before + 2) << "no duplicate check";

    std::vector<std::string> lines;
    // Listens from here on, after the requests, and takes every line, so the comparison below also
    // fails if a reply logs something extra.
    auto listen = eng::Logger::AddListener([&](eng::LogType, std::string_view text) { lines.emplace_back(text); });
    // A reply event without a message and one with a blank message take different branches, told
    // apart by the line each one logs.
    CEventManager::FireEvent(nullptr, CMessageEvent::MsgEventSetFeatureNavProgress(nullptr));
    CEventManager::FireEvent(nullptr, CMessageEvent::MsgEventSetFeatureNavProgress(std::make_shared<CSTcpMsg>()));
    EXPECT_EQ(lines, (std::vector<std::string>{"Req GuideProcess Out", "Req GuideProcess Error"}));
}

}  // namespace
}  // namespace wendle::test
