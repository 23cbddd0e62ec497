// The war room against the local server's rallies and warnings: the rally cells with their texts, countdown, member
// marks and actions, the tab rule for requests, the expired warnings, the help notice and the weak instance; and the
// queue panel reading its slots from the own-state reply.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingMgr.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "player/RedDotMgr.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/ui/warroom/SlgAssembleCell.h"
#include "worldmap/ui/warroom/UISlgEarlyWarningItem.h"
#include "worldmap/ui/warroom/UISlgQueue.h"
#include "worldmap/ui/warroom/UISlgQueueItem.h"
#include "worldmap/ui/warroom/UISlgWar.h"
#include "worldmap/ui/warroom/WarRoomServerFixture.h"
#include "worldmap/ui/warroom/WarRoomWidgets.h"

namespace wendle::test {
namespace {

/// Logged in on the rally scenario: five plain queue slots, all in use by the own state (a march, a waiting rally
/// march, a rally, a garrison and an occupation), the VIP and pass slots locked; two rallies, 910 (led by 44,
/// departing in 90 s, one team of 3) and 911 (led by the player, departing in 6100 s, full), then a departed one.
class RallyServerTest : public WarRoomServerTest {
protected:
    // The table and the texts are set before the base SetUp, which logs in and lets the managers
    // read them.
    void SetUp() override {
        AddJsonTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":5}})");
        // Patterns for the distance and the count line, so their numbers can be checked. Texts not
        // given here come back as "T:" and their key.
        texts.texts["slg_march_text_36"] = "{0} cells";
        texts.texts["ui_slg_queue_9"] = "{0}/{1}";
        WarRoomServerTest::SetUp();
    }
    // Names the data the local server answers from. The ids, times and sizes expected in these
    // tests come from it.
    [[nodiscard]] const char* Scenario() const override { return "warroom-rallies.json"; }

    static std::string Text(const eng::Text* t) { return t ? t->text() : "<none>"; }
    static bool Shown(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    // Asks the red dot manager itself, which lets a test read the rally count before the war room
    // is open.
    static int32_t RallyDot() { return RedDotMgr::Instance()->GetCountFromType(500000, "SlgJJWarning_500001"); }
};

class UISlgWarTest : public RallyServerTest {
protected:
    /// Opens the war room and waits for its rally reply (the login fetched the first one).
    UISlgWar* Open() {
        // The login has already brought one rally reply, so the wait is for one more than the
        // count at this moment, not for a fixed number.
        const size_t before = tap.Count<CEvent::SlgAssembleSuccess>();
        UISlgWar* war = OpenShown<UISlgWar>("UISlgWar");
        if (!war) {
            ADD_FAILURE() << "the war room did not show";
            return nullptr;
        }
        EXPECT_TRUE(net.Pump([&] { return tap.Count<CEvent::SlgAssembleSuccess>() == before + 1; }));
        // Cells exist once the reply has been handled, so they are named after the wait.
        Name(*war);
        return war;
    }
    /// Names the pooled cells "cell0", "cell1", … so a click can name one.
    static void Name(UISlgWar& war) {
        for (size_t i = 0; i < war.AssembleCells().size(); ++i) {
            // A pool entry may be empty. The index still moves on, so "cell1" is the entry at
            // place 1 of the pool.
            if (SlgAssembleCell* c = war.AssembleCells()[i].get()) {
                c->GameObject().SetName("cell" + std::to_string(i));
            }
        }
    }
    static std::vector<SlgAssembleCell*> ShownCells(const UISlgWar& war) {
        std::vector<SlgAssembleCell*> out;
        // The pool can hold hidden cells, so tests go by the shown ones, in pool order.
        for (const auto& c : war.AssembleCells()) {
            if (c && c->GameObject().ActiveSelf()) {
                out.push_back(c.get());
            }
        }
        return out;
    }
    static bool EmptyShown(const eng::SceneObject* page) { return warroom::ActiveAt(page, "goEmpty"); }
    /// The cell's button `name` as the driver's path.
    static std::string PathOf(const SlgAssembleCell* cell, const char* name) {
        // The cell's current name is part of the path, so it works once Name has made the names
        // distinct.
        return "UISlgWar/goAssembleNode/svList/goList/" + cell->GameObject().name() + "/" + name;
    }
    // Counts the rally requests sent since the log began, with the one from the login included.
    size_t Requests() const { return net.Sent("union.slgAssemble"); }
};

TEST_F(UISlgWarTest, TwoRalliesGiveTwoCellsInTheServersOrderAndClearTheRallyDot) {
    // Checked before the window opens, because showing the rallies is what clears the dot to 0.
    EXPECT_EQ(RallyDot(), 2) << "set by the login's rally reply";
    UISlgWar* war = Open();
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(RallyDot(), 0);
    EXPECT_TRUE(war->_goAssembleNode->ActiveSelf());
    EXPECT_FALSE(war->_goWarningNode->ActiveSelf());
    EXPECT_FALSE(EmptyShown(war->_goAssembleNode.get()));
    EXPECT_FALSE(war->_goAssembleCell->ActiveSelf()) << "the template stays hidden";
    const std::vector<SlgAssembleCell*> cells = ShownCells(*war);
    ASSERT_EQ(cells.size(), 2u);
    // The order is asserted first, since the checks below take cell 0 for the open rally and cell
    // 1 for the full one.
    ASSERT_EQ(cells[0]->AssembleDataShown()->marchingLine->id, 910);
    ASSERT_EQ(cells[1]->AssembleDataShown()->marchingLine->id, 911);

    const SlgAssembleCell& open = *cells[0];
    // The scenario's names hold markup such as "<i>". The expected text is built with the same
    // helper, and the search for "<i>" then proves that no tag gets through to the label.
    EXPECT_EQ(Text(open._txtLeaderName.get()),
              "[" + wendle::warroom::SafeName("Wolves<b>") + "]" + wendle::warroom::SafeName("Lead<i>"));
    EXPECT_EQ(Text(open._txtLeaderName.get()).find("<i>"), std::string::npos) << "the names are escaped";
    EXPECT_EQ(Text(open._txtTeamNum.get()), "1/5");
    EXPECT_EQ(Text(open._txtSoilerNum.get()), "3/1000");
    // Both points share y 250, so the distance is just 400 - 300 = 100.
    EXPECT_EQ(Text(open._txtdis.get()), "100 cells") << "from (300, 250) to (400, 250)";
    EXPECT_EQ(Text(open._txtLvAndName.get()).rfind("Lv.", 0), 0u);
    EXPECT_FALSE(Shown(open._btnWithdrawal.get())) << "not the leader";
    EXPECT_TRUE(Shown(open._btnAdd.get())) << "no own team in it";
    EXPECT_EQ(std::vector<bool>({open._imgIconList[0]->ActiveSelf(), open._imgIconList[1]->ActiveSelf(),
                                 open._imgIconList[2]->ActiveSelf()}),
              std::vector<bool>({false, true, false}))
        << "a system city";
    // One team has joined, so there is one player cell. Its level is the building level 12 put
    // through the manager's conversion, not the raw number.
    ASSERT_EQ(open.PlayerCells().size(), 1u);
    EXPECT_EQ(Text(wendle::warroom::FindNamedComponent<eng::Text>(open.PlayerCells()[0].get(), "txtLV")),
              std::to_string(BuildingMgr::Instance()->BaseCenter2ShowLv(12)));
    const std::shared_ptr<SlgReqMarchData>& req = open.ReqMarchData();
    // The cell prepares the join request when it is filled, before any click, so its content can
    // be checked here.
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->player_id, kPlayerId);
    EXPECT_EQ(req->target_id, 44) << "the leader";
    ASSERT_NE(req->point, nullptr);
    // The march goes to the gathering point (300, 250) and not to the rally's target at (400,
    // 250).
    EXPECT_EQ(req->point->x, 300);
    EXPECT_EQ(req->point->y, 250);
    EXPECT_EQ(req->marchType, 7);
    EXPECT_EQ(req->targetType, 1);
    EXPECT_EQ(req->assembleMarchLineId, 910);

    const SlgAssembleCell& full = *cells[1];
    // A full rally shows the same fixed text in place of both numbers, team count and soldier
    // count.
    EXPECT_EQ(Text(full._txtTeamNum.get()), "T:reinforce_march");
    EXPECT_EQ(Text(full._txtSoilerNum.get()), "T:reinforce_march");
    EXPECT_TRUE(Shown(full._btnWithdrawal.get())) << "the player leads it";
    EXPECT_FALSE(Shown(full._btnAdd.get())) << "the player has a team in it";
    EXPECT_EQ(full.PlayerCells().size(), 2u);
}

TEST_F(UISlgWarTest, TheCountdownShowsUnwrappedMinutesAndHidesTheCellAtOneSecond) {
    UISlgWar* war = Open();
    ASSERT_NE(war, nullptr);
    std::vector<SlgAssembleCell*> cells = ShownCells(*war);
    ASSERT_EQ(cells.size(), 2u);
    SlgAssembleCell* soon = cells[0];
    // The label is one second behind the real rest: 90 s left shows 89, which is 01:29. Minutes do
    // not roll over into hours, so 6099 s is 101 minutes and 39 seconds.
    EXPECT_EQ(Text(soon->_txtAssembleTime.get()), "01:29") << "90 s: one second less at once";
    EXPECT_EQ(Text(cells[1]->_txtAssembleTime.get()), "101:39") << "6100 s";
    h.RunFor(1.0, kDt);
    EXPECT_EQ(Text(soon->_txtAssembleTime.get()), "01:28");

    struct Case {
        int64_t left;
        const char* first;
    };
    // The two edges: 6000 s shows 5999, the last value with two-digit minutes, and 2 s shows
    // 00:01, the last one before the cell hides.
    for (const Case& c : std::vector<Case>{{6000, "99:59"}, {2, "00:01"}}) {
        SCOPED_TRACE(c.left);
        auto rally = std::make_shared<AssembleData>(*cells[1]->AssembleDataShown());
        // The line is copied as well. Copying the rally alone would share the line by pointer, and
        // the new start time would change the data the managers hold.
        rally->marchingLine = std::make_shared<MarchingLineData>(*rally->marchingLine);
        // A rally's start time is its departure, so the rest is counted from the server clock to
        // it.
        rally->marchingLine->startTime = Utility::GetServerTime() + c.left;
        cells[1]->SetInfo(rally);
        EXPECT_EQ(Text(cells[1]->_txtAssembleTime.get()), c.first);
        EXPECT_TRUE(cells[1]->GameObject().ActiveSelf());
    }
    // The loop ends with the 2 s case, so this cell has a second or so to run and is hidden soon.
    ASSERT_TRUE(h.RunUntil([&] { return !cells[1]->GameObject().ActiveSelf(); }, 200, 0.25)) << "hidden at 1 s";
    EXPECT_EQ(cells[1]->CurrentLifetime(), 1);

    // This cell began with 90 s and has most of them left, so the wait gets a larger bound than
    // the one above.
    ASSERT_TRUE(h.RunUntil([&] { return !soon->GameObject().ActiveSelf(); }, 400, 0.25));
    EXPECT_EQ(soon->CurrentLifetime(), 1);
    EXPECT_EQ(Text(soon->_txtAssembleTime.get()), "00:01") << "the last text shown";

    auto gone = std::make_shared<AssembleData>(*soon->AssembleDataShown());
    gone->marchingLine = std::make_shared<MarchingLineData>(*gone->marchingLine);
    gone->marchingLine->startTime = Utility::GetServerTime();
    // The cell was hidden by its countdown. It is made active again so that the check below tells
    // what SetInfo does, not what was left over.
    soon->GameObject().SetActive(true);
    soon->SetInfo(gone);
    EXPECT_FALSE(soon->GameObject().ActiveSelf()) << "a departed rally is not shown";
}

TEST_F(UISlgWarTest, WithdrawAsksThenCancelsAndTheDepartedRallyLeavesNeitherCellsNorEmptyMark) {
    UISlgWar* war = Open();
    ASSERT_NE(war, nullptr);
    // The second cell is rally 911, which the player leads, so it is the one with a withdraw
    // button.
    SlgAssembleCell* led = ShownCells(*war).at(1);
    ASSERT_TRUE(ui.Click(PathOf(led, "btnWithdrawal")));
    ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
    EXPECT_EQ(ConfirmText(), "T:slg_march_text_42");
    ASSERT_TRUE(Confirm("btn1"));
    ASSERT_TRUE(Answered("game.slgMarchCancel"));
    // The id sent is the rally's marching line, 911, together with the player's own id.
    EXPECT_EQ(net.Body("game.slgMarchCancel"), R"({"march_id":911,"player_id":10001})");
    // The third reply: one came at login, one on opening, and this one follows the cancel.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::SlgAssembleSuccess>() == 3; })) << "the rallies again";
    // The data still holds one rally, already departed, so its cell hides itself. The empty mark
    // goes by the number of rallies in the data, which is one, and so stays off.
    EXPECT_TRUE(ShownCells(*war).empty()) << "the one rally left has departed";
    EXPECT_FALSE(EmptyShown(war->_goAssembleNode.get())) << "the empty mark counts the rallies in the data";
}

TEST_F(UISlgWarTest, AJoinTooLateAsksFirstAndOpensTheMarchSetUpWithTheRoomLeft) {
    UISlgWar* war = Open();
    ASSERT_NE(war, nullptr);
    SlgAssembleCell* open = ShownCells(*war).at(0);
    ShownCells(*war).at(1)->GameObject().SetActive(false);  // its texts would cover the join button
    // From the own city (250, 250) to the gathering point (300, 250) takes 186 s; the rally leaves in 89 s.
    ASSERT_TRUE(ui.Click(PathOf(open, "btnAdd")));
    ASSERT_TRUE(Until([] { return !ConfirmText().empty(); }));
    EXPECT_EQ(ConfirmText(), "T:slg_march_text_51");
    ASSERT_TRUE(Confirm("btn0"));
    // A few frames give a wrongly opened set-up the chance to appear before its absence is
    // checked.
    h.RunFrames(3);
    EXPECT_EQ(mgr->Get(SlgAssembleCell::kGoOutTo), nullptr) << "cancel does nothing";

    // The cancelled question must have closed before the button is pressed again, so the next
    // answer goes to the new one.
    ASSERT_TRUE(Until([] { return ConfirmText().empty(); }));
    ASSERT_TRUE(ui.Click(PathOf(open, "btnAdd")));
    ASSERT_TRUE(Confirm("btn1"));
    ASSERT_TRUE(Until([&] { return warroom::ShownDialog(*mgr, SlgAssembleCell::kGoOutTo) != nullptr; }));
    // The request is read from the opened dialog, which shows what was really handed over and not
    // what the cell had prepared.
    const std::shared_ptr<SlgReqMarchData> req = warroom::RequestOf(mgr->Get(SlgAssembleCell::kGoOutTo));
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->marchType, 7);
    EXPECT_EQ(req->assembleMarchLineId, 910);
    // The room left is worked out for this join: 1000 soldiers allowed, 3 already there.
    EXPECT_EQ(req->soldierMaxNum, 997) << "1000 less the 3 joined";
}

TEST_F(UISlgWarTest, AReShowOnTheRallyTabSendsNothingWhileTheWarningTabAndBackSendsAgain) {
    UISlgWar* war = Open();
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(Requests(), 2u) << "the login's and the first show's";
    EXPECT_EQ(war->CurShowIndex(), 0);
    // Opening a window that is already up runs its show again without building a new one. The
    // rally tab is current, so no request may follow.
    mgr->OpenUI("UISlgWar", std::make_shared<UIContex>(), false);  // shown again
    h.RunFrames(5);
    // Still the two from before, after five frames in which another could have gone out.
    EXPECT_EQ(Requests(), 2u);

    ASSERT_TRUE(ui.Click("UISlgWar/goTabs/Tab1"));
    EXPECT_EQ(war->CurShowIndex(), 1);
    EXPECT_FALSE(war->_goAssembleNode->ActiveSelf());
    EXPECT_TRUE(war->_goWarningNode->ActiveSelf());
    // Pressing the current tab again is part of the path on purpose: the total of three below also
    // proves that it caused no rally request.
    ASSERT_TRUE(ui.Click("UISlgWar/goTabs/Tab1"));  // the same tab again
    ASSERT_TRUE(ui.Click("UISlgWar/goTabs/Tab0"));
    // Coming back from the warning tab does ask again, and the reply is waited for before the
    // count is read.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::SlgAssembleSuccess>() == 3; }));
    EXPECT_EQ(Requests(), 3u);
    EXPECT_TRUE(war->_goAssembleNode->ActiveSelf());
}

TEST_F(UISlgWarTest, ExpiredWarningsLeaveTheManagersListAndAllExpiredShowTheEmptyMark) {
    UISlgWar* war = Open();
    ASSERT_NE(war, nullptr);
    ASSERT_TRUE(ui.Click("UISlgWar/goTabs/Tab1"));
    // The warnings are fetched when their tab is opened, so this is their first reply.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::SlgEarlyWarningSuccess>() == 1; }));
    // The scroll list gets two frames to build its items before they are read.
    h.RunFrames(2);
    const std::vector<PathInfo>& cached = SlgPathInfoManager::Instance()->GetEarlyWarningPaths();
    ASSERT_EQ(cached.size(), 1u) << "the arrived march 302 is dropped";
    EXPECT_EQ(cached[0].Id, 301);
    EXPECT_FALSE(EmptyShown(war->_goWarningNode.get()));
    ASSERT_EQ(war->_svfEW->ActiveItems.size(), 1u);
    // The list hands out items of a general kind, so the cast is checked before the path inside is
    // used.
    const auto* item = war->_svfEW->ActiveItems[0].As<UISlgEarlyWarningItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->Path().has_value());
    EXPECT_EQ(item->Path()->Id, 301);

    // At this time march 301 has arrived as well. The clock is moved while the tab is open, and
    // the list is not expected to react to that alone.
    Utility::SetServerTime(kNow + 61);
    // Leaving the tab and coming back makes the window go through its warnings again. No further
    // reply is waited for, so the drop is seen on the list already held.
    ASSERT_TRUE(ui.Click("UISlgWar/goTabs/Tab0"));
    ASSERT_TRUE(ui.Click("UISlgWar/goTabs/Tab1"));
    EXPECT_TRUE(SlgPathInfoManager::Instance()->GetEarlyWarningPaths().empty());
    EXPECT_TRUE(EmptyShown(war->_goWarningNode.get()));
    EXPECT_TRUE(war->_svfEW->ActiveItems.empty());
}

/// A warning that counts how often the list moves it, so the cost of dropping the arrived ones shows as a count.
struct CountedWarning {
    int64_t id = 0;
    int64_t left = 0;  ///< seconds to the arrival
    // A pointer to the test's counter, shared by the elements. Unlike a reference, it leaves the
    // type assignable, which removing from a vector requires.
    size_t* moves = nullptr;

    CountedWarning(int64_t i, int64_t l, size_t* m) : id(i), left(l), moves(m) {}
    // Written out because declaring the move members would otherwise delete the copy ones. Copies
    // leave the counter alone.
    CountedWarning(const CountedWarning&) = default;
    // noexcept lets a growing vector move its elements instead of copying them. The counter is
    // raised through the pointer just taken over.
    CountedWarning(CountedWarning&& o) noexcept : id(o.id), left(o.left), moves(o.moves) { ++*moves; }
    CountedWarning& operator=(const CountedWarning&) = default;
    // Closing gaps in a vector assigns later elements over earlier ones, so this is where a
    // removal shows up in the count.
    CountedWarning& operator=(CountedWarning&& o) noexcept {
        id = o.id;
        left = o.left;
        moves = o.moves;
        ++*moves;
        return *this;
    }
    ~CountedWarning() = default;
    // The rest of the way in seconds. Zero or less means that the march has arrived.
    [[nodiscard]] int64_t PathTime() const { return left; }
};

TEST(UISlgWarWarnings, ALongWarningListLosesItsArrivedMarchesInOnePassKeepingTheOrder) {
    // The arrived marches first and every third one after: one by one, each erase moved all the marches behind it.
    constexpr int64_t kListed = 20'000;
    size_t moves = 0;
    std::vector<CountedWarning> list;
    // Room for the whole list from the start, so filling it does not move elements to a larger
    // block.
    list.reserve(kListed);
    std::vector<int64_t> kept;
    for (int64_t id = 0; id < kListed; ++id) {
        // With 20,000 marches, ids 0 to 9999 have arrived, then each id divisible by 3. So 10000
        // and 10001 stay and 10002 goes, which leaves 6667.
        const bool arrived = id < kListed / 2 || id % 3 == 0;
        // Arrived marches get 0 for even ids and -5 for odd ones, so both the exact edge and an
        // overdue time are covered. The others get 1 to 7 s: id 10000 gives 1 + 4 = 5.
        list.emplace_back(id, arrived ? (id % 2 == 0 ? 0 : -5) : 1 + id % 7, &moves);
        if (!arrived) {
            // The expected ids are noted while building, in list order, so the comparison below
            // checks the order as well as the selection.
            kept.push_back(id);
        }
    }
    // Moves made while filling the list do not count, so the counter starts from zero right before
    // the call.
    moves = 0;
    wendle::warroom::DropArrived(list);
    std::vector<int64_t> ids;
    for (const CountedWarning& w : list) {
        ids.push_back(w.id);
    }
    EXPECT_EQ(ids, kept) << "the marches still on their way, in the server's order";
    // A single pass shifts at most the 6667 marches that stay. Erasing them one at a time would
    // pass this limit with the second erase, since the first already moves 19,999.
    EXPECT_LE(moves, static_cast<size_t>(kListed)) << "each march moves at most once";

    // An empty list has to come back empty, without a first element being touched.
    std::vector<CountedWarning> none;
    wendle::warroom::DropArrived(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(UISlgWarTest, TheHelpOpensTheNoticeAndCloseDisposesSoTheInstanceReadsAbsent) {
    UISlgWar* war = Open();
    ASSERT_NE(war, nullptr);
    // Read while the window is open, so that the null after closing is a change and not its usual
    // value.
    EXPECT_EQ(UISlgWar::Instance(), war);
    ASSERT_TRUE(ui.Click("UISlgWar/btnDes"));
    ASSERT_TRUE(Until([&] { return warroom::ShownDialog(*mgr, "UINoticeTopDialog") != nullptr; }));
    // The manager returns the general dialog type. The cast confirms that the right class was
    // opened before its parameters are read.
    auto* notice = dynamic_cast<UINoticeTopDialog*>(mgr->Get("UINoticeTopDialog"));
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->_showParam.has_value());
    EXPECT_EQ(notice->_showParam->title, "T:slg_map_text_86");
    EXPECT_EQ(notice->_showParam->desc, "T:slg_map_text_87");
    // The notice is taken away first, so the close button is pressed with the war room in front
    // again.
    notice->Dispose();
    h.Frame();  // the notice's object is destroyed at the frame's end

    ASSERT_TRUE(ui.Click("UISlgWar/btnClose"));
    // The instance must not keep pointing at the disposed window, so a caller gets null and not a
    // dead pointer.
    EXPECT_EQ(UISlgWar::Instance(), nullptr);
    EXPECT_EQ(mgr->Get("UISlgWar"), nullptr) << "disposed, not hidden";
}

/// The queue panel on the rally scenario's own state.
class QueueFromServerTest : public RallyServerTest {};

TEST_F(QueueFromServerTest, TheOwnStateFillsEverySlotKindAndLeavesTheVipSlotLocked) {
    std::vector<eng::WidgetRow> widgets = eng::WidgetTable({"btnShow", "btnClose", "txtCount", "goContent", "goList"});
    eng::WidgetRow cell{"goQueueTemp", eng::WidgetKind::Registered, "UISlgQueueItem"};
    cell.inactive = true;
    // The fill image lies below the bar, not directly below the cell, so its field is bound by
    // path.
    cell.values = {{"_imgSlider", eng::LayoutValue::String("goQueueTemp/goBar/imgFill")}};
    widgets.push_back(cell);
    widgets.push_back({"goQueueTemp/goBar", eng::WidgetKind::Go, ""});
    widgets.push_back({"goQueueTemp/goBar/imgFill", eng::WidgetKind::Img, ""});
    eng::SceneObject* root = Build("QueueHost", widgets);
    ASSERT_NE(root, nullptr);
    auto* queue = root->AddComponent<UISlgQueue>();
    // The slots are not set by hand here. They came with the own-state reply, so showing the panel
    // is enough to list them.
    queue->Show();
    h.RunFor(UISlgQueue::kSlideSeconds + 0.1, kDt);

    // The five plain slots are in use and the two locked ones do not count.
    EXPECT_EQ(Text(queue->CountText()), "5/" + std::to_string(SLGMainMgr::Instance()->GetMarchQueueNum()));
    struct Seen {
        // What one unlocked cell shows, copied into plain values. The type alone is not enough as
        // a key, because two slots are marches and differ just in whether they wait for a rally.
        EMarchQueueType type;
        bool waitingRally;
        float fill;
        std::string time;
    };
    std::vector<Seen> seen;
    std::vector<std::string> locks;
    for (const auto& item : queue->Items()) {
        if (!item || !item->GameObject().ActiveSelf()) {
            continue;
        }
        const auto& data = item->ShowData();
        // Locked slots go into their own list with their tip, so the lookup below finds none of
        // them.
        if (!data->IsUnlock()) {
            locks.push_back(Text(item->_txtDesc.get()));
            EXPECT_FALSE(data->IsUse());
            continue;
        }
        // A hidden time label is noted as "-". Its text may still hold something, so the active
        // flag decides.
        seen.push_back({data->Type(), data->IsAssembleMarch(), item->_imgSlider->localScale().x,
                        item->_txtTime->GameObject().ActiveSelf() ? Text(item->_txtTime.get()) : "-"});
    }
    ASSERT_EQ(seen.size(), 5u);
    ASSERT_EQ(locks.size(), 2u) << "the VIP and the pass slot";
    EXPECT_EQ(locks[0], "T:slg_map_text_63") << "the VIP slot's lock tip";
    // Returns a pointer into the collected list, which stays valid because nothing is added after
    // this point. Null means that no slot matched.
    const auto find = [&](EMarchQueueType t, bool waiting) -> const Seen* {
        for (const Seen& s : seen) {
            if (s.type == t && s.waitingRally == waiting) {
                return &s;
            }
        }
        return nullptr;
    };
    const Seen* march = find(EMarchQueueType::MarchingLine, false);
    ASSERT_NE(march, nullptr);
    // The fill is the part of the time that has passed: 90 of 120 s.
    EXPECT_FLOAT_EQ(march->fill, 0.75F) << "30 of 120 s left";
    EXPECT_EQ(march->time, Utility::ToDHM(30));
    const Seen* waiting = find(EMarchQueueType::MarchingLine, true);
    ASSERT_NE(waiting, nullptr);
    // This slot has the same type as the march above, so the full bar comes from the waiting state
    // and not from the type.
    EXPECT_FLOAT_EQ(waiting->fill, 1) << "a rally march still waiting shows a full bar";
    const Seen* rally = find(EMarchQueueType::Assemble, false);
    ASSERT_NE(rally, nullptr);
    EXPECT_EQ(rally->time, "T:ui_slg_queue_10");
    EXPECT_FLOAT_EQ(rally->fill, 1);
    const Seen* garrison = find(EMarchQueueType::Garrisons, false);
    ASSERT_NE(garrison, nullptr);
    EXPECT_EQ(garrison->time, "-") << "no time";
    EXPECT_FLOAT_EQ(garrison->fill, 1);
    const Seen* occ = find(EMarchQueueType::Occ, false);
    ASSERT_NE(occ, nullptr);
    // An occupation fills up the same way as a march: 60 / 600 = 0.1.
    EXPECT_FLOAT_EQ(occ->fill, 0.1F) << "60 of 600 s passed";
}

}  // namespace
}  // namespace wendle::test
