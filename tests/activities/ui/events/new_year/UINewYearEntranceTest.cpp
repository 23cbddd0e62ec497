// The new-year entrance: its tiles in `Oder` order with their states, colours and locks, the second's check, the
// taps, the box claim, the English art rule and the detail overlay with its go button, onto the season's own jumps.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityEventManager.h"
#include "activities/ActivityMgr.h"
#include "activities/NewYearMgr.h"
#include "activities/ui/events/new_year/UINewYearEntrance.h"
#include "activities/ui/events/new_year/UINewYearEntranceItem.h"
#include "activities/ui/events/nian/NianFixture.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/ButtonPress.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/RedDotCom.h"
#include "util/time/UtilityTime.h"

namespace wendle::test::nian {
namespace {

// Drives the entrance dialog through its real layout by giving it hand-made seasons, moving the
// server clock and pressing its widgets. Each test sets its configurations before it opens the
// dialog, because the tiles are filled from them at showing time. After that a tile changes in two
// ways: the check that runs each second, or the full refresh that follows a box claim. Tests of
// the first way set the clock and then run a little over a second, and tests of the second wait
// for the claim's reply. Taps lead to the overlay, and its go button leads to jumps registered by
// activity type.
constexpr const char* kBox = "game.receiveBoxRewards";

/// A new-year configuration of activity type `type`, starting `startIn` seconds from `now`, running `minutes`,
/// shown `tail` minutes after its end and `pre` minutes before its start.
JCActivityData Season(int64_t id, int32_t type, int64_t now, int64_t startIn, int32_t minutes, int32_t order,
                      int32_t tail = 0, int32_t pre = 0, int32_t index = 0) {
    JCActivityData c;
    c.id = id;
    c.open = true;
    c.timeType = 1;
    // Start is in seconds while the three spans are in minutes. Season(3, 20301, now, 90, 60, 2,
    // 0, 60) starts at now + 90, ends at now + 3690 and is on show from now - 3510.
    c.startTime = now + startIn;
    c.durationTime = minutes;
    c.delayEndTime = tail;
    c.delayStartTime = pre;
    c.function = {0, type};
    c.extraData = std::make_shared<JCActivityDataEx>();
    // Every season here shares this activity group and differs by the type in `function`; order
    // and index are text in the configuration, so the numbers are converted.
    c.extraData->type = "3401";
    c.extraData->order = std::to_string(order);
    c.extraData->index = std::to_string(index);
    c.extraData->name = "act_" + std::to_string(type);
    return c;
}

// Adds to the base fixture a single box reward row, number 41, tied to type 20040. Seasons of
// other types therefore have no box, which the tests use as the contrasting case.
class NewYearEntranceTest : public NianTest {
protected:
    void SetUp() override {
        NianTest::SetUp();
        ASSERT_TRUE(
            Registered<JCCalendarRewards>(R"({"calendar_rewards":{"41":{"ID":41,"group":7,"function":[0,20040]}}})"));
        // Comes after the row is registered, so that the manager's set-up finds the table already
        // in place.
        NewYearMgr::Instance()->InitConfig();
        now = Utility::GetServerTime();
        UseLayout(UINewYearEntrance::kResKey, "new_year/UINewYearEntrance.json");
    }
    UINewYearEntrance* OpenEntrance() {
        UINewYearEntrance* d = Open<UINewYearEntrance>();
        // Gives the dialog a few frames after opening, so the tiles are read once they have been
        // filled.
        Run(0.1);
        return d;
    }
    // Tiles count from 0 in the layout, so the index matches the position in Configs(): tile 0
    // shows Configs()[0].
    static UINewYearEntranceItem* Tile(UINewYearEntrance* d, int i) {
        return W<UINewYearEntranceItem>(d, "goLayout/Tile" + std::to_string(i));
    }
    static std::string State(UINewYearEntranceItem* t) { return t && t->_txtState ? t->_txtState->text() : "<none>"; }
    static eng::Color Colour(UINewYearEntranceItem* t) { return t->_txtState->color(); }
    static bool Locked(UINewYearEntranceItem* t) { return t->_imgLock->GameObject().ActiveSelf(); }
    // Compares the resource name the image was asked to show, not the loaded picture. An image
    // without the helper gives an empty name.
    static std::string Art(eng::Image* image) {
        const auto* helper = image ? image->GameObject().GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }

    // Read once in SetUp and left alone while tests move the server clock, so season times and
    // later clock settings are reckoned from the same instant.
    int64_t now = 0;
};

// Orders 3, 1 and 2 belong to ids 1, 2 and 3, so the tiles show ids 2, 3 and 1. The same open
// dialog is then watched across a start and an end.
TEST_F(NewYearEntranceTest, TilesFollowTheOrderAndTurnFromLockedToRunningToEndedWithinASecond) {
    SetConfigs({Season(1, 20304, now, 30, 60, 3),           // running from 30 s on
                Season(2, 20040, now, -60, 1, 1, 10),       // ends in 0 s, then a 10-minute tail
                Season(3, 20301, now, 90, 60, 2, 0, 60)});  // pre-show for 60 minutes before 90 s
    UINewYearEntrance* d = OpenEntrance();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Configs().size(), 3u);
    EXPECT_EQ(d->Configs()[0].id, 2) << "by Oder";
    EXPECT_EQ(d->Configs()[2].id, 1);
    EXPECT_FALSE(On(d, "goLayout/Tile3")) << "a tile without a configuration is hidden";
    UINewYearEntranceItem* pre = Tile(d, 1);
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre->_txtName->text(), "T:act_20301");
    EXPECT_EQ(State(pre).rfind("T:newyear_login_8", 0), 0u) << State(pre);
    EXPECT_EQ(Colour(pre), UINewYearEntranceItem::kPreColour);
    EXPECT_TRUE(Locked(pre));
    UINewYearEntranceItem* running = Tile(d, 0);
    EXPECT_EQ(State(running), "T:system_tips_45");
    EXPECT_EQ(Colour(running), UINewYearEntranceItem::kOpenColour);
    EXPECT_FALSE(Locked(running));
    EXPECT_TRUE(running->_btnReward->GameObject().ActiveSelf()) << "its box can be claimed";

    // One clock step crosses two borders: id 3 started at now + 90, and id 2 ended at now and is
    // in its tail until now + 600. Running 1.05 s leaves room for one check of the tiles.
    Utility::SetServerTime(now + 91);
    Run(1.05);
    EXPECT_EQ(State(pre), "T:system_tips_45") << "started while shown";
    EXPECT_EQ(Colour(pre), UINewYearEntranceItem::kOpenColour);
    EXPECT_FALSE(Locked(pre));
    EXPECT_EQ(State(running), "T:system_tips_46") << "its tail began";
    EXPECT_EQ(Colour(running), UINewYearEntranceItem::kOverColour);
    EXPECT_FALSE(running->_btnReward->GameObject().ActiveSelf());

    // An ended tile still takes taps but answers with a tip in place of the overlay. The tip
    // appears after a delay, hence the wait before its text is read.
    ASSERT_TRUE(Press(ui, running->_btnItem));
    ASSERT_TRUE(Until([] { return !UIPopupTips::tips().empty(); }, 8));
    EXPECT_EQ(UIPopupTips::tips(), "T:pk2_t3");
    EXPECT_FALSE(On(d, "btnTrans")) << "no overlay for an ended activity";
}

TEST_F(NewYearEntranceTest, TheBoxClaimsItsRowAndRefreshesAndTheEnglishArtIsOnlyForItsTypes) {
    SetConfigs({Season(1, 20040, now, -60, 600, 1), Season(2, 20301, now, -60, 600, 2)});
    Localization::Instance()->SetCurrentLanguage("English");
    UINewYearEntrance* d = OpenEntrance();
    ASSERT_TRUE(d);
    EXPECT_EQ(Art(Tile(d, 1)->_btnItem->GameObject().GetComponent<eng::Image>()), "new_year_icon_20301_EN");
    EXPECT_EQ(Art(Tile(d, 0)->_btnItem->GameObject().GetComponent<eng::Image>()), "new_year_icon_20040");
    UINewYearEntranceItem* sign = Tile(d, 0);
    ASSERT_TRUE(sign->_btnReward->GameObject().ActiveSelf());
    EXPECT_FALSE(Tile(d, 1)->_btnReward->GameObject().ActiveSelf()) << "no calendar row";
    ASSERT_TRUE(Press(ui, sign->_btnReward));
    ASSERT_TRUE(Settled(kBox));
    // The request carries the reward row's ID 41, not the season's id 1.
    EXPECT_EQ(net.Body(kBox), R"({"id":41})");
    ASSERT_TRUE(Until([sign] { return !sign->_btnReward->GameObject().ActiveSelf(); })) << "all tiles refreshed";
    // Extra frames give a repeated request the chance to show up before the count is checked.
    Run(0.2);
    EXPECT_EQ(net.Sent(kBox), 1u) << "nothing left to claim";
}

TEST_F(NewYearEntranceTest, TheOverlayShowsTheActivityAndGoesToItsJump) {
    SetConfigs({Season(1, 20040, now, -60, 600, 1), Season(2, 20305, now, -60, 600, 2, 0, 0, 1),
                Season(3, 20042, now, 60, 600, 3, 0, 10)});
    int jumps = 0;
    // Stands in for the sign-in's jump and counts the calls. The lambda refers to a local of this
    // test, so the key is kept to remove it at the end.
    const auto key = ActivityEventManager::Instance()->AddEvent(20040, [&jumps] { ++jumps; });
    UINewYearEntrance* d = OpenEntrance();
    ASSERT_TRUE(d);
    EXPECT_FALSE(On(d, "btnTrans"));
    ASSERT_TRUE(Press(ui, Tile(d, 1)->_btnItem));
    EXPECT_TRUE(On(d, "btnTrans"));
    EXPECT_FALSE(On(d, "btnGo")) << "Index 1 has no go button";
    EXPECT_EQ(Txt(d, "txtDesc"), "T:newyear_text_20305");
    // The overlay covers the tiles: a tap on it hides it before the next tile is tapped.
    ASSERT_TRUE(ui.Click("btnTrans"));
    ASSERT_TRUE(Press(ui, Tile(d, 2)->_btnItem));
    ASSERT_TRUE(On(d, "btnGo"));
    EXPECT_FALSE(W<eng::Button>(d, "btnGo")->interactable()) << "not started yet";
    ASSERT_TRUE(ui.Click("btnTrans"));
    ASSERT_TRUE(Press(ui, Tile(d, 0)->_btnItem));
    EXPECT_EQ(d->ClickingConfig()->id, 1);
    EXPECT_TRUE(W<eng::Button>(d, "btnGo")->interactable());
    ASSERT_TRUE(ui.Click("btnGo"));
    // Go runs the jump once and also hides the overlay, which is why the tile can be pressed again
    // straight away.
    EXPECT_EQ(jumps, 1);
    EXPECT_FALSE(On(d, "btnTrans"));
    ASSERT_TRUE(Press(ui, Tile(d, 0)->_btnItem));
    ASSERT_TRUE(ui.Click("btnTrans"));
    EXPECT_FALSE(On(d, "btnTrans")) << "a tap on the overlay hides it";
    ActivityEventManager::Instance()->RemoveEvent(20040, key);
}

TEST_F(NewYearEntranceTest, OneTileGoesFromLockedToRunningToEndedInTheStatesColours) {
    texts.texts["newyear_login_8"] = "opens {0}/{1}";
    // A start at 20:00 UTC is 04:00 of the next day here: the date shown is the local one.
    int64_t start = now + 120;
    // Moves the start forward to the next 20:00 UTC, so it stays at least 120 s ahead. From 21:00
    // the inner remainder is 72000 - 75600 = -3600; adding 86400 makes it 82800, which is 20:00
    // the next day. The outer remainder keeps a start already at 20:00 unchanged.
    start += ((20 * 3600 - start % 86400) % 86400 + 86400) % 86400;
    // The eight hours are added by hand and the result split as UTC, so the expected date does not
    // depend on the machine's zone. A start at 20:00 on the 9th becomes 04:00 on the 10th.
    const std::time_t local = static_cast<std::time_t>(start + 8 * 3600);
    std::tm day{};
    gmtime_r(&local, &day);
    const std::string opens = "opens " + std::to_string(day.tm_mon + 1) + "/" + std::to_string(day.tm_mday);
    // The division drops the odd seconds, and the five extra minutes cover them, so the pre-show
    // has begun by now. With 150 s to go this gives 2 + 5 = 7 minutes, or 420 s.
    const auto pre = static_cast<int32_t>((start - now) / 60 + 5);
    SetConfigs({Season(1, 20040, now, start - now, 1, 1, 10, pre)});
    UINewYearEntrance* d = OpenEntrance();
    ASSERT_TRUE(d);
    UINewYearEntranceItem* tile = Tile(d, 0);
    ASSERT_TRUE(tile);
    EXPECT_EQ(State(tile), opens);
    // The colours are written out here as numbers, so a change to the item's own constants shows
    // up as a failure.
    EXPECT_EQ(Colour(tile), (eng::Color{221 / 255.0f, 164 / 255.0f, 91 / 255.0f, 1}));
    EXPECT_TRUE(Locked(tile));
    EXPECT_FALSE(tile->Open());
    const auto* badge = W<RedDotCom>(d, "goLayout/Tile0/RedDot");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->ID, 10055);
    // The badge's key ends in the activity type, which gives tiles of different types separate red
    // dots.
    EXPECT_EQ(badge->RedDotKey, "new_year_20040");

    // The date pattern is set after the dialog opened, since the overlay builds its text when a
    // tile is tapped.
    texts.texts["spring_activity_time01"] = "{0}-{1}-{2}";
    ASSERT_TRUE(ui.Click("goLayout/Tile0/btnItem"));
    ASSERT_TRUE(On(d, "btnTrans")) << "a tile not yet started opens its details";
    EXPECT_EQ(Txt(d, "txtData"), std::to_string(day.tm_year + 1900) + "-" + std::to_string(day.tm_mon + 1) + "-" +
                                     std::to_string(day.tm_mday));
    EXPECT_FALSE(W<eng::Button>(d, "btnGo")->interactable());
    ASSERT_TRUE(ui.Click("btnTrans"));

    Utility::SetServerTime(start);
    Run(1.05);
    EXPECT_EQ(State(tile), "T:system_tips_45") << "within a second of the start";
    EXPECT_EQ(Colour(tile), (eng::Color{65 / 255.0f, 219 / 255.0f, 53 / 255.0f, 1}));
    EXPECT_FALSE(Locked(tile));
    EXPECT_TRUE(tile->_btnReward->GameObject().ActiveSelf()) << "the box is looked at again";

    // The season runs one minute from `start`, so 61 s later it is one second into its ten-minute
    // tail.
    Utility::SetServerTime(start + 61);
    Run(1.05);
    EXPECT_EQ(State(tile), "T:system_tips_46") << "within a second of the tail";
    EXPECT_EQ(Colour(tile), (eng::Color{181 / 255.0f, 163 / 255.0f, 163 / 255.0f, 1}));
    EXPECT_FALSE(Locked(tile));
    EXPECT_FALSE(tile->_btnReward->GameObject().ActiveSelf());
    EXPECT_TRUE(tile->Over());
}

// The draw season ends at now + 30 with no tail. The check each second moves a tile to the ended
// look when a tail begins, so this one keeps its running look until something refreshes all the
// tiles.
TEST_F(NewYearEntranceTest, AnEndWithoutATailKeepsTheRunningLookUntilABoxClaimRefreshesEveryTile) {
    SetConfigs({Season(1, 20040, now, -60, 600, 1), Season(2, 20042, now, -30, 1, 2)});
    UINewYearEntrance* d = OpenEntrance();
    ASSERT_TRUE(d);
    UINewYearEntranceItem* sign = Tile(d, 0);
    UINewYearEntranceItem* draw = Tile(d, 1);
    ASSERT_TRUE(sign && draw);
    EXPECT_EQ(State(draw), "T:system_tips_45");
    Utility::SetServerTime(now + 31);
    // Long enough for two checks, so the unchanged state is not just a check that had yet to come.
    Run(2.1);
    EXPECT_EQ(State(draw), "T:system_tips_45") << "no tail: the second's check leaves it";

    ASSERT_TRUE(sign->_btnReward->GameObject().ActiveSelf());
    // The claim is made on the sign-in tile, yet the draw tile beside it is the one expected to
    // change: the reply refreshes the whole row.
    ASSERT_TRUE(ui.Click("goLayout/Tile0/btnReward"));
    ASSERT_TRUE(Settled(kBox));
    ASSERT_TRUE(Until([draw] { return State(draw) == "T:system_tips_46"; })) << "the claim refreshed every tile";
    EXPECT_EQ(Colour(draw), UINewYearEntranceItem::kOverColour);
    EXPECT_FALSE(sign->_btnReward->GameObject().ActiveSelf());
}

// Ids 1 to 9 get orders 9 down to 1, so tile 0 shows id 9 and tile 7 shows id 2. Id 1, last in
// order, stays in Configs() but has no tile.
TEST_F(NewYearEntranceTest, MoreSeasonsThanTilesLeaveTheLastWithoutATile) {
    std::vector<JCActivityData> configs;
    for (int i = 0; i < 9; ++i) {
        configs.push_back(Season(i + 1, 20040 + i, now, -60, 600, 9 - i));  // listed against their order
    }
    SetConfigs(configs);
    UINewYearEntrance* d = OpenEntrance();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Configs().size(), 9u);
    for (int i = 0; i < 8; ++i) {
        UINewYearEntranceItem* tile = Tile(d, i);
        ASSERT_TRUE(tile) << i;
        EXPECT_TRUE(tile->GameObject().ActiveSelf()) << i;
        ASSERT_TRUE(tile->Config()) << i;
        EXPECT_EQ(tile->Config()->id, 9 - i) << "tile " << i << " by Oder";
    }
    Run(1.1);  // the second's check walks the tiles only
    EXPECT_EQ(State(Tile(d, 7)), "T:system_tips_45");
}

TEST_F(NewYearEntranceTest, OnlyTheCollectSymbolBanditsAndTextTilesTakeTheEnglishArtOutsideChinese) {
    struct Case {
        const char* language;
        int32_t type;
        const char* art;
    };
    // The French row shows that the rule is "not Chinese" rather than "English", and 20304 shows
    // that neighbouring types keep the plain art.
    const std::vector<Case> cases = {
        {"Chinese", 20301, "new_year_icon_20301"},    {"Chinese", 20305, "new_year_icon_20305"},
        {"Chinese", 20040, "new_year_icon_20040"},    {"English", 20301, "new_year_icon_20301_EN"},
        {"English", 20305, "new_year_icon_20305_EN"}, {"English", 20308, "new_year_icon_20308_EN"},
        {"English", 20040, "new_year_icon_20040"},    {"English", 20304, "new_year_icon_20304"},
        {"French", 20308, "new_year_icon_20308_EN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.type));
        Localization::Instance()->SetCurrentLanguage(c.language);
        SetConfigs({Season(1, c.type, now, -60, 600, 1)});
        UINewYearEntrance* d = OpenEntrance();
        ASSERT_TRUE(d);
        EXPECT_EQ(Art(Tile(d, 0)->_btnItem->GameObject().GetComponent<eng::Image>()), c.art) << "the tile";
        ASSERT_TRUE(Press(ui, Tile(d, 0)->_btnItem));
        EXPECT_EQ(Art(W<eng::Image>(d, "imgIcon")), c.art) << "the overlay";
        // Disposes of the dialog so that the next case opens a new one under its own language and
        // season, with nothing left from this one.
        d->Dispose();
        Run(0.1);
    }
}

TEST_F(NewYearEntranceTest, EachShowingRereadsTheSeasonAndAnEmptySeasonClosesAtOnce) {
    SetConfigs({Season(1, 20040, now, -60, 600, 1)});
    UINewYearEntrance* d = OpenEntrance();
    ASSERT_TRUE(d);
    EXPECT_FALSE(On(d, "goLayout/Tile1"));
    ASSERT_TRUE(ui.Click("btnClose"));
    Run(0.1);
    ASSERT_EQ(mgr->Get<UINewYearEntrance>(), d) << "closing keeps the entrance";
    EXPECT_FALSE(d->IsShow());

    SetConfigs({Season(1, 20040, now, -60, 600, 2), Season(2, 20301, now, -60, 600, 1)});
    // Reopening returns the same dialog object, so the new order and the second tile come from
    // reading the seasons again at showing, not from a fresh dialog.
    ASSERT_EQ(OpenEntrance(), d);
    ASSERT_EQ(d->Configs().size(), 2u);
    EXPECT_EQ(Tile(d, 0)->Config()->id, 2) << "re-sorted";
    EXPECT_TRUE(On(d, "goLayout/Tile1"));
    ASSERT_TRUE(ui.Click("btnClose"));
    Run(0.1);

    SetConfigs({});
    Open<UINewYearEntrance>();
    Run(0.1);
    EXPECT_FALSE(d->IsShow()) << "no new-year activity: it closes at once";
}

// Go dispatches to the activities' own jumps: the sign-in opens its calendar by name, and the bandits without an
// alliance ask to join one.
TEST_F(NewYearEntranceTest, GoOnTheSignInOpensItsCalendarAndTheBanditsWithoutAnAllianceAskForOne) {
    // The fake records what is asked of it, so the test can read the name of the dialog requested
    // and the texts of the question.
    auto dialogs = std::make_shared<FakeDialogs>();
    DialogsPort::Install(dialogs);
    struct PortReset {
        // Runs on every way out of the test, including a failed ASSERT, so the fake does not stay
        // installed for later tests.
        ~PortReset() { DialogsPort::Install(nullptr); }
    } reset;
    // Registers the activities' jumps, which go then finds by type; the earlier overlay test adds
    // its own listener instead.
    ActivityMgr::Instance()->InitEvent();
    SetConfigs({Season(1, 20040, now, -60, 600, 1), Season(2, 20305, now, -60, 600, 2)});
    // Zero means no alliance, which turns the bandits' jump into a question.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->base2->union_id = 0;
    UINewYearEntrance* d = OpenEntrance();
    ASSERT_TRUE(d);

    ASSERT_TRUE(Press(ui, Tile(d, 0)->_btnItem));
    ASSERT_TRUE(ui.Click("btnGo"));
    ASSERT_FALSE(dialogs->calls.empty());
    EXPECT_EQ(dialogs->calls.back().kind, "open");
    EXPECT_EQ(dialogs->calls.back().texts, (std::vector<std::string>{"UINewYearSign"}));

    ASSERT_TRUE(Press(ui, Tile(d, 1)->_btnItem));
    ASSERT_TRUE(On(d, "btnGo"));
    ASSERT_TRUE(ui.Click("btnGo"));
    EXPECT_EQ(dialogs->calls.back().kind, "open1");
    // The size is asserted before the message at index 1 is read, so a shorter call fails the test
    // rather than reading past the end.
    ASSERT_EQ(dialogs->calls.back().texts.size(), 3u);
    EXPECT_EQ(dialogs->calls.back().texts[1], "T:oreswar_no_union");
}

}  // namespace
}  // namespace wendle::test::nian
