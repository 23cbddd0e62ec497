// The world-map ranking dialog against the local server: the config request and the closed event, the ranking tab
// with its reserved places, own place, colours and countdown, the score tasks by state and their claim, and the
// gift shop's sub-tabs and purchase.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/common/UICommonStoreItem.h"
#include "activities/ui/events/world_rank/SlgOnRankTime.h"
#include "activities/ui/events/world_rank/UISlgOnRank.h"
#include "activities/ui/events/world_rank/UISlgOnRankItem.h"
#include "activities/ui/events/world_rank/UISlgOnRankRank.h"
#include "activities/ui/events/world_rank/UISlgOnRankShop.h"
#include "activities/ui/events/world_rank/UISlgOnRankTask.h"
#include "activities/ui/events/world_rank/UISlgOnRankTaskItem.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/RankMgrPort.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/catalog/CMessageEvent.h"
#include "events/EventSender.h"
#include "events/MessageEvent.h"
#include "guide/FunctionMgr.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/GameConnector.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/TcpNetwork.h"
#include "player/RankMgr.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIBPAwardItem.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Drives the real ranking dialog through its pages while a scripted local server answers the
// requests, so a test checks both what was sent and what is then drawn. The fixture loads the
// config tables, logs in, and installs a rank manager that hears the connection's replies; the bag
// and the dialogs are fakes. A test opens the dialog, waits for the config answers and, where it
// needs places or scores, for the rank answer, and only then reads widgets or presses buttons. The
// server's answers depend on how often a request was made, so the number and order of openings and
// refreshes matter. Event taps are created just before the action whose events they count.
constexpr const char* kQuests = R"({"quest": {
    "2100201": {"id": 2100201, "groupId": 21002, "progress": 100, "awards": [{"type": 1, "id": 1, "number": 10}],
                "extraData": {"subGroup": "1", "index": "1", "contentKey": "score_1"}},
    "2100202": {"id": 2100202, "groupId": 21002, "progress": 100,
                "awards": [{"type": 1, "id": 1, "number": 20}, {"type": 1, "id": 2, "number": 2}],
                "extraData": {"subGroup": "2", "index": "1", "contentKey": "score_2"}},
    "2100203": {"id": 2100203, "groupId": 21002, "progress": 300, "awards": [{"type": 1, "id": 1, "number": 30}],
                "extraData": {"subGroup": "3", "index": "1", "contentKey": "score_3"}},
    "2100299": {"id": 2100299, "groupId": 21002, "progress": 1, "awards": [],
                "extraData": {"subGroup": "9", "index": "999", "contentKey": "score_points"}}}})";

// Each band includes both its ends: place 7 falls in 4-10 and gives items 7 and 8. The last band
// reaches 10000 because an unranked player is given the rewards of that place, here item 3.
constexpr const char* kRewards = R"({"rank_reward":{"4011":[
    {"groupId":4011,"rank":[1,1],"rewards":[{"type":1,"id":1,"number":100}]},
    {"groupId":4011,"rank":[2,3],"rewards":[{"type":1,"id":2,"number":50}]},
    {"groupId":4011,"rank":[4,10],"rewards":[{"type":1,"id":7,"number":10},{"type":1,"id":8,"number":1}]},
    {"groupId":4011,"rank":[11,10000],"rewards":[{"type":1,"id":3,"number":1}]}]}})";

// Fixture state is built in two stages: the members log-in helper, bag and dialogs exist before
// SetUp runs, and SetUp then fills the tables and logs in. The ports and the row click callback
// are process-wide, so TearDown has to clear them or the next test would inherit them.
class UISlgOnRankTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        Add<JCQuest>(kQuests);
        // The limit pair reads as three reserved places and a minimum score of 1000. With scores
        // 5000, 800 and 600 only the first qualifies, so places 2 and 3 stay empty and 800 starts
        // at place 4.
        Add<JCNormal>(R"({"normal":{"slgtopranklimit":[3,1000],"slgtoprankreward":[{"type":1,"id":5,"number":1}]}})");
        Add<JCRankReward>(kRewards);
        SetFunctions({{10074, 0, 1}});
        FunctionMgr::InstallPort();
        ASSERT_TRUE(net.Start("worldmap-rank.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        // The rank manager as the hall has it: it takes every rank reply the connection receives.
        auto ranks = std::make_shared<RankMgr>();
        ranks->ListenToReplies();
        RankMgrPort::Install(ranks);
        // The countdown test derives its start times from kNow, so the server clock has to be set
        // to the same moment.
        Utility::SetServerTime(kNow);
        auto shop = std::make_shared<JCShop>();
        // 2100101 in sub-tab group "1", 2100102 in "2", 2100103 without a group, 2100104 with a group that is no
        // number; 9001 belongs to another shop.
        const struct {
            int32_t id, group;
            const char* sub;
        } rows[] = {{2100101, 21001, "1"},
                    {2100102, 21001, "2"},
                    {2100103, 21001, nullptr},
                    {2100104, 21001, "x2"},
                    {9001, 900, "1"}};
        // Every row has the same price and reward, so the shop test can tell them apart only by
        // id, shop group and sub-tab group.
        for (const auto& r : rows) {
            JCShopData row;
            row.id = r.id;
            row.group = r.group;
            row.cost.type = 61;
            row.cost.number = 10;
            row.discount_price = 10;
            JCItemData reward;
            reward.type = 21;
            // This amount comes back in the purchase test as the " x5" at the end of the reward
            // message.
            reward.number = 5;
            row.rewards = {reward};
            // A row without a group keeps extraData null instead of holding an empty group, so the
            // page's filter meets a missing object as well as the unreadable "x2".
            if (r.sub) {
                row.extraData = std::make_shared<JCShowExtraData>();
                row.extraData->group = r.sub;
            }
            shop->shop.InsertOrAssign(r.id, row);
        }
        // The lambda holds its own reference to the table, which keeps it alive after SetUp
        // returns. The second table is given as null.
        StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
        bag->owned[EType::TYPE_CREDIT] = 500;
    }
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        RankMgrPort::Install(nullptr);
        // ClickCallback returns a reference to state shared by all rows, so a handler left in it
        // would outlive the dialog that set it.
        UISlgOnRankItem::ClickCallback() = nullptr;
    }

    template <class T>
    static void Add(const std::string& json) {
        // The asset name is built from the table type's own kConfigKey, so T must provide that
        // constant and the JSON must have the shape that type parses. The text is encoded first
        // because AddConfig is given an asset, not plain JSON.
        JCManager::Instance()->AddConfig<T>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
    }

    /// Opens the dialog and waits for its configs to be answered.
    UISlgOnRank* Open() {
        // The count is taken before opening, since the dialog asks as it is shown. With one
        // earlier request the wait below needs a count of 2, so a request from a previous opening
        // cannot satisfy it.
        const size_t asked = net.Sent("game.getActivityConfig");
        mgr->OpenUI<UISlgOnRank>(nullptr);
        h.RunFrames(2);
        UISlgOnRank* d = mgr->Get<UISlgOnRank>();
        if (!d) {
            return nullptr;
        }
        // Two waits are needed: first the request must be seen by the server, then its answer must
        // have arrived. These are EXPECT checks because the ASSERT macros return without a value
        // and cannot be used in a function that returns a pointer.
        EXPECT_TRUE(net.Pump([&] { return net.Sent("game.getActivityConfig") > asked; }));
        EXPECT_TRUE(
            net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.getActivityConfig"); }));
        h.RunFrames(2);
        // The dialog is looked up again because the answer may have disposed it: with the event
        // closed this gives null, and the earlier pointer must not be used.
        return mgr->Get<UISlgOnRank>();
    }
    /// Waits until every rank request sent has its answer.
    void RankAnswered() {
        // This waits only for requests already under way and returns at once when there are none,
        // so the page must have asked before the call. A failed ASSERT here leaves this helper
        // only; the calling test goes on.
        ASSERT_TRUE(net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.getRank"); }));
        h.RunFrames(2);
    }
    template <class C>
    static C* Widget(UISlgOnRank* d, const char* path) {
        UILink* link = d->GameObject().GetComponent<UILink>();
        return link ? link->Get<C>(path) : nullptr;
    }
    static eng::SceneObject* Object(UISlgOnRank* d, const char* path) {
        UILink* link = d->GameObject().GetComponent<UILink>();
        return link ? link->Get(path) : nullptr;
    }
    static std::string Text(UISlgOnRank* d, const char* path) {
        const eng::Text* t = Widget<eng::Text>(d, path);
        // The marker differs from an empty string, so a missing widget fails even where a blank
        // text is expected.
        return t ? t->text() : "<none>";
    }
    /// The view of `list`'s row `idx`, the list first dragged until it shows; null (a failure) when none does.
    template <class Row>
    Row* RowAt(ScrollViewFiller* list, int32_t idx) {
        // Dragging the list can change which row a view shows, so a pointer from an earlier call
        // should be fetched again after another row has been scrolled to.
        return ScrollToIndex<Row>(ui, list, idx);
    }
    template <class Row>
    static std::vector<Row*> Rows(ScrollViewFiller* list) {
        std::vector<Row*> rows;
        // Only the views now active in the list are collected, in the list's own order, and views
        // of another type are skipped. A null list gives an empty result.
        for (size_t i = 0; list && i < list->ActiveItems.size(); ++i) {
            if (auto* r = list->ActiveItems[i].As<Row>()) {
                rows.push_back(r);
            }
        }
        return rows;
    }
    static std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }
    // Null counts as off, so a true result also proves that the widget exists.
    static bool On(const eng::Component* c) { return c && c->GameObject().ActiveSelf(); }
    static bool On(const eng::SceneObject* o) { return o && o->ActiveSelf(); }
    /// The shown task ids in list order.
    static std::vector<int32_t> TaskIds(const UISlgOnRankTask& page) {
        std::vector<int32_t> ids;
        // A group gives one id, that of the task it currently shows, so the result has one entry
        // per list row and its order is the page's sort order.
        for (const auto& g : page.Groups()) {
            ids.push_back(g->CurShowTask()->id);
        }
        return ids;
    }
    static std::vector<int32_t> ShopIds(const UISlgOnRankShop& page) {
        std::vector<int32_t> ids;
        for (const auto& row : page.GiftShops()) {
            ids.push_back(row->id);
        }
        return ids;
    }

    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

TEST_F(UISlgOnRankTest, ShowingAsksForTheConfigsShowsTheRankingTabAndHidingTellsTheHall) {
    EventTap<CEvent::RefreshSlgOnRankRed> tap;
    const size_t before = net.Sent("game.getActivityConfig");
    UISlgOnRank* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(net.Sent("game.getActivityConfig"), before + 1) << "every showing asks again";
    ASSERT_TRUE(d->RankData().has_value());
    ASSERT_TRUE(d->GiftData().has_value());
    EXPECT_EQ(d->Tabs()->CurIndex(), 0);
    EXPECT_TRUE(On(d->Rank()));
    EXPECT_FALSE(On(d->Task()));
    EXPECT_FALSE(On(d->Shop()));
    // The rank request is made by the ranking page, which appears once the configs are known, so
    // it is waited for separately. Its body must ask for the own place along with the 50 entries,
    // as the own-place texts depend on it.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getRank") == 1; }));
    EXPECT_NE(net.Body("game.getRank").find(R"("type":48,"number":50,"selfRank":true)"), std::string::npos)
        << net.Body("game.getRank");
    // The task badge: task 2100202 waits for its claim; the shop badge: no row is free.
    EXPECT_TRUE(On(Object(d, "imgRewardDot")));
    EXPECT_FALSE(On(Object(d, "imgShopDot")));

    // Opening may already have fired this event, so the close is measured against the count at
    // this point and must add exactly one.
    const size_t fired = tap.Count<CEvent::RefreshSlgOnRankRed>();
    ASSERT_TRUE(ui.Click("UISlgOnRank/btnClose"));
    h.RunFrames(2);
    EXPECT_EQ(mgr->Get<UISlgOnRank>(), nullptr) << "the close disposes";
    EXPECT_EQ(tap.Count<CEvent::RefreshSlgOnRankRed>(), fired + 1);
}

TEST_F(UISlgOnRankTest, WithTheEventClosedTheDialogDisposesWithoutAPage) {
    ASSERT_NE(Open(), nullptr);  // the first answer has the event open
    // Its ranking page asks for its data: that request must reach the server, and be answered, before the count
    // is taken.
    ASSERT_TRUE(net.Pump([this] {
        return net.Sent("game.getRank") > 0 && !GameConnector::Instance()->Network().IsWaittingMsg("game.getRank");
    }));
    h.RunFrames(2);
    mgr->Get<UISlgOnRank>()->Dispose();
    h.RunFrames(2);
    // The baseline includes the first opening's own rank request. Taken any earlier, that request
    // could arrive late and look like one from the second opening.
    const size_t ranks = net.Sent("game.getRank");
    EXPECT_EQ(Open(), nullptr) << "the second answer has the ranking closed";
    EXPECT_EQ(net.Sent("game.getRank"), ranks) << "no page asked for its data";
}

TEST_F(UISlgOnRankTest, TheListKeepsTheReservedPlacesEmptyBelowTheMinimumScore) {
    UISlgOnRank* d = Open();
    ASSERT_NE(d, nullptr);
    RankAnswered();
    UISlgOnRankRank* page = d->Rank();
    ASSERT_NE(page, nullptr);
    std::vector<int64_t> scores;
    for (const auto& p : page->Shown()) {
        scores.push_back(p->score);
    }
    // The empty places are entries with score 0 inserted after the 5000. They push 800 and 600
    // from places 2 and 3 to places 4 and 5.
    EXPECT_EQ(scores, (std::vector<int64_t>{5000, 0, 0, 800, 600}));
    // Three reserved places less the one player who reached 1000 leaves two.
    EXPECT_EQ(page->AddEmpty(), 2);
    const auto rows = Rows<UISlgOnRankItem>(page->List());
    ASSERT_EQ(rows.size(), 5u);
    // The bytes E2 80 8B are a zero-width space placed after each "<", which stops the name from
    // being read as a tag. The literal is split before "b>" because a hex escape takes every hex
    // digit that follows, and "b" would become part of it.
    const struct {
        std::string place, name, score;
    } expected[] = {{"1",
                     "<\xE2\x80\x8B"
                     "b>Scout<\xE2\x80\x8B/b>",
                     "5000"},
                    {"2", "", ""},
                    {"3", "", ""},
                    {"4", "Warden", "800"},
                    {"5", "Pathfinder", "600"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->txtRank->text(), expected[i].place);
        EXPECT_EQ(rows[i]->txtUserName->text(), expected[i].name) << "names are shown as written, never as markup";
        EXPECT_EQ(rows[i]->txtScore->text(), expected[i].score);
        // The images for the first three places follow the place alone, so rows 2 and 3 show
        // theirs although nobody holds those places.
        EXPECT_EQ(On(rows[i]->imgRank1.get()), i == 0);
        EXPECT_EQ(On(rows[i]->imgRank2.get()), i == 1);
        EXPECT_EQ(On(rows[i]->imgRank3.get()), i == 2);
    }
    EXPECT_FALSE(On(Object(d, "goRank/txtNullTip")));
}

TEST_F(UISlgOnRankTest, TheOwnPlaceMovesPastTheEmptyPlacesAndAnotherRankTypeLeavesTheList) {
    UISlgOnRank* d = Open();
    ASSERT_NE(d, nullptr);
    RankAnswered();
    UISlgOnRankRank* page = d->Rank();
    // Zero-based place 4 with 700, below 1000: 4 + 1 + 2 empty places = 7, whose band 4-10 gives items 7 and 8.
    EXPECT_EQ(Text(d, "goRank/txtSelfRank"), "T:slg_toprank_2:7");
    EXPECT_EQ(Text(d, "goRank/txtSelfScore"), "T:slg_toprank_3:700");
    std::vector<int32_t> ids;
    // Comparing the whole id list also checks that the band's rewards keep their order and that no
    // other band adds to them.
    for (const auto& cell : page->AwardList()) {
        ids.push_back(cell->Item().id);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 8}));
    for (const auto& cell : page->AwardList()) {
        EXPECT_EQ(cell->Status(), BPAwardCellView::AwardStatus::Unsigned);
    }

    // The second answer is of rank type 41: the own place is read again, the list is not rebuilt.
    const int32_t builds = page->ListBuilds();
    EventTap<CEvent::RankSuccess> tap;
    // The refresh sends a new rank request, and the server script gives that second request an
    // answer of another type.
    page->Refresh(*d->RankData());
    RankAnswered();
    ASSERT_EQ(tap.Count<CEvent::RankSuccess>(), 1u);
    EXPECT_EQ(tap.Of<CEvent::RankSuccess>()[0].rankType, 41);
    EXPECT_EQ(page->ListBuilds(), builds);
    EXPECT_EQ(Text(d, "goRank/txtSelfRank"), "T:slg_toprank_2:7") << "type 48's own place still";
}

TEST_F(UISlgOnRankTest, UnrankedShowsPlaceZeroWithTheRewardsOfPlaceTenThousand) {
    // The sender given here does nothing, so the page's requests never reach the server and no
    // scripted answer can replace the reply made below. It must be installed before the dialog
    // opens, because the page asks at that moment.
    auto ranks = std::make_shared<RankMgr>([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
    RankMgrPort::Install(ranks);
    ranks->ListenToReplies();
    UISlgOnRank* d = Open();
    ASSERT_NE(d, nullptr);
    auto rsp = std::make_shared<MsgRspRank>();
    rsp->data = std::make_shared<MsgRspRank_Data>();
    rsp->data->type = static_cast<int32_t>(ERankType::RANK_TYPE_SLG_ONRANK);
    // The place is zero-based, so -1 plus 1 shows as 0. The reserved places are not added in this
    // case; otherwise the text would show a place the player does not hold.
    rsp->data->rank = -1;
    auto msg = std::make_shared<CSTcpMsg>();
    msg->Rsp = rsp;
    // The reply is sent as the message event the rank manager listens for, so it takes the same
    // path as one from the connection.
    FireMessageEvent<CMessageEvent::MsgEventRank>(EventSender(), msg);
    h.RunFrames(1);
    EXPECT_EQ(Text(d, "goRank/txtSelfRank"), "T:slg_toprank_2:0");
    ASSERT_EQ(d->Rank()->AwardList().size(), 1u);
    EXPECT_EQ(d->Rank()->AwardList()[0]->Item().id, 3) << "the band 11-10000";
    EXPECT_EQ(d->Rank()->Shown().size(), 3u) << "no entries: the three reserved places only";
}

TEST_F(UISlgOnRankTest, RowColoursFollowThePlaceOnlyWithFourColours) {
    const eng::Color normal{0.5F, 0.5F, 0.5F, 1}, gold{1, 0.8F, 0, 1}, silver{0.7F, 0.7F, 0.7F, 1},
        bronze{0.8F, 0.5F, 0.2F, 1};
    // Colour 0 is the normal one and colours 1 to 3 belong to places 1 to 3. The order of the
    // cases matters: the first leaves row 1 gold, so the second passes only if the row actively
    // sets the normal colour again.
    const struct {
        std::vector<eng::Color> colours;
        std::vector<eng::Color> expected;  // rows 1 to 5
    } cases[] = {
        {{normal, gold, silver, bronze}, {gold, silver, bronze, normal, normal}},
        {{normal, gold, silver}, {normal, normal, normal, normal, normal}},
    };
    UISlgOnRank* d = Open();
    ASSERT_NE(d, nullptr);
    RankAnswered();
    const auto rows = Rows<UISlgOnRankItem>(d->Rank()->List());
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colours.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i]->colorsTxt = c.colours;
            // A copy of the entry is another entry: the row draws again with the layout's colours.
            auto copy = std::make_shared<CJsonPlayerBase>(*rows[i]->Player());
            rows[i]->SetFillParam(AnyRef(copy), static_cast<int32_t>(i));
            EXPECT_EQ(rows[i]->txtRank->color(), c.expected[i]) << "row " << i;
            EXPECT_EQ(rows[i]->txtUserName->color(), c.expected[i]) << "row " << i;
            EXPECT_EQ(rows[i]->txtScore->color(), c.expected[i]) << "row " << i;
        }
    }
}

TEST_F(UISlgOnRankTest, ACountdownShowsEachSecondDownToZeroThenEnds) {
    // The end lies 60 seconds after the start. With 2 left the start is kNow - 58, which gives the
    // ticks 2, 1 and 0; an end already 30 seconds past is held at 0 and gives a single tick.
    const struct {
        int64_t left;
        std::vector<int32_t> ticks;
    } cases[] = {{2, {2, 1, 0}}, {0, {0}}, {-30, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        auto text = eng::SceneObject::Create("txt");
        auto* t = text->AddComponent<eng::Text>();
        JCActivityData config = Config(4011, 4011, 1);
        config.startTime = kNow - 60 + c.left;
        SlgOnRankTime countdown;
        countdown.Start(t, config);
        EXPECT_TRUE(countdown.Running());
        EXPECT_EQ(t->text(), "") << "the first tick comes with the next frame";
        // Each tick is waited for in turn, so a skipped or repeated-out-of-order value fails at
        // its own index. The countdown must still run after every tick but the last.
        for (size_t i = 0; i < c.ticks.size(); ++i) {
            const std::string want = "T:slg_toprank_8 " + Utility::ToDHM(c.ticks[i]);
            ASSERT_TRUE(Until([&] { return t->text() == want; }, 200)) << "tick " << i << ": " << t->text();
            EXPECT_EQ(countdown.Running(), i + 1 < c.ticks.size()) << "the last tick ends the task";
        }
        eng::Destroy(text);
    }
}

TEST_F(UISlgOnRankTest, TheTasksListByStateAndAClaimRebuildsThemAndTellsTheDialog) {
    UISlgOnRank* d = Open();
    ASSERT_NE(d, nullptr);
    RankAnswered();
    // The rank answer was awaited first because the task page shows the own score, 700, which
    // comes from that answer and not from the quests.
    ASSERT_TRUE(ui.Click("UISlgOnRank/goTabs/Tab1"));
    h.RunFrames(2);
    UISlgOnRankTask* page = d->Task();
    ASSERT_TRUE(On(page));
    EXPECT_FALSE(On(d->Rank()));
    EXPECT_EQ(TextOf(page->_selfScore.get()), "T:slg_toprank_3:700");
    // 2100202 completed, 2100201 running, 2100203 claimed; 2100299 is the points row (index 999).
    EXPECT_EQ(TaskIds(*page), (std::vector<int32_t>{2100202, 2100201, 2100203}));
    ScrollViewFiller* list = page->_svf.get();
    ASSERT_EQ(list->ItemsParams().Count(), 3);
    UISlgOnRankTaskItem* done = RowAt<UISlgOnRankTaskItem>(list, 0);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(TextOf(done->_txtTaskName.get()), "T:score_2");
    EXPECT_TRUE(On(done->_btnGet.get()));
    EXPECT_FALSE(On(done->_btnUnFinish.get()));
    // Both awards of 2100202 are drawn, and they are unsigned because the task is finished but not
    // yet claimed.
    EXPECT_EQ(done->AwardList().size(), 2u);
    EXPECT_EQ(done->AwardList()[0]->Status(), BPAwardCellView::AwardStatus::Unsigned);
    UISlgOnRankTaskItem* claimed = RowAt<UISlgOnRankTaskItem>(list, 2);
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(On(claimed->_btnGot.get()));
    UISlgOnRankTaskItem* running = RowAt<UISlgOnRankTaskItem>(list, 1);
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(On(running->_btnUnFinish.get()));
    EXPECT_FALSE(On(running->_btnGet.get()));
    const int32_t draws = running->Draws();
    // The row is given the very parameter it already shows, at the same index, so its draw count
    // must stay as it was.
    running->SetFillParam(list->ItemsParams()[1], 1);
    EXPECT_EQ(running->Draws(), draws) << "the same group in the same state is not drawn again";

    EventTap<CEvent::TaskUpdate, CEvent::SlgOnRankDataChange> tap;
    // The row is fetched again because the list has since been dragged to rows 2 and 1. The press
    // needs a view that is shown and belongs to the claimable task.
    done = RowAt<UISlgOnRankTaskItem>(list, 0);
    ASSERT_NE(done, nullptr);
    ASSERT_TRUE(PressShown(ui, done->_btnGet->GameObject()));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1; }));
    EXPECT_NE(net.Body("game.receiveQuestReward").find("2100202"), std::string::npos);
    // Seeing the request at the server is not enough: the page rebuilds only when the answer has
    // changed the task, and this event marks that point.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::SlgOnRankDataChange>() > 0; }));
    h.RunFrames(2);
    // After the claim 2100202 shares the claimed state with 2100203, so the running 2100201 moves
    // to the front and the two claimed tasks follow in id order.
    EXPECT_EQ(TaskIds(*page), (std::vector<int32_t>{2100201, 2100202, 2100203}));
    EXPECT_FALSE(On(Object(d, "imgRewardDot"))) << "nothing waits to be claimed now";
    ASSERT_EQ(list->ItemsParams().Count(), 3);
    UISlgOnRankTaskItem* after = RowAt<UISlgOnRankTaskItem>(list, 1);
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(On(after->_btnGot.get()));
    EXPECT_GE(tap.Count<CEvent::TaskUpdate>(), 1u);
    // The two counts are compared instead of fixed to a number, since a claim may lead to more
    // than one task update.
    EXPECT_EQ(tap.Count<CEvent::SlgOnRankDataChange>(), tap.Count<CEvent::TaskUpdate>())
        << "each task change tells the dialog";
}

TEST_F(UISlgOnRankTest, TheShopSubTabsFilterOnTheRowGroupAndAPurchaseShowsTheMessages) {
    UISlgOnRank* d = Open();
    ASSERT_NE(d, nullptr);
    RankAnswered();
    ASSERT_TRUE(PressTab(ui, d->Tabs(), 2));
    h.RunFrames(2);
    UISlgOnRankShop* page = d->Shop();
    ASSERT_TRUE(On(page));
    // Sub-tab index 0 shows group "1". Row 9001 also has that group but belongs to shop 900, so
    // the shop group is applied as well as the sub-tab.
    EXPECT_EQ(ShopIds(*page), (std::vector<int32_t>{2100101}));
    ASSERT_TRUE(PressTab(ui, page->Tabs(), 1));
    EXPECT_EQ(ShopIds(*page), (std::vector<int32_t>{2100102})) << "no group and a group that is no number: no tab";
    // Going back to the first sub-tab shows that each switch filters the full set of rows;
    // filtering what was left after the second tab would give an empty list.
    ASSERT_TRUE(PressTab(ui, page->Tabs(), 0));
    EXPECT_EQ(ShopIds(*page), (std::vector<int32_t>{2100101}));
    ASSERT_TRUE(PressTab(ui, page->Tabs(), 1));
    h.RunFrames(1);
    ASSERT_EQ(page->List()->ItemsParams().Count(), 1);
    UICommonStoreItem* offer = RowAt<UICommonStoreItem>(page->List(), 0);
    ASSERT_NE(offer, nullptr);

    EventTap<CEvent::SlgOnRankDataChange> tap;
    ASSERT_TRUE(PressShown(ui, offer->_btnPay->GameObject()));
    // The pay button first opens a confirmation, which the fake records with its callback. Calling
    // it with Button1 stands for the player's consent, and the purchase request follows from that.
    const auto asked = dialogs->Of("open1");
    ASSERT_EQ(asked.size(), 1u);
    asked[0].callback(DialogsPort::Button1);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.shopPurchase") == 1; }));
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("goodsId":2100102)"), std::string::npos);
    // The messages are read only after this event, when the server's answer has been handled.
    ASSERT_TRUE(net.Pump([&] { return tap.Count<CEvent::SlgOnRankDataChange>() == 1; }));
    const auto messages = PopupMessages();
    ASSERT_GE(messages.size(), 2u);
    // Only the last two messages are checked, as others may have come before them: the success
    // text first, then the reward with its amount.
    EXPECT_EQ(messages[messages.size() - 2],
              std::make_pair(std::string("T:continue_purchase_buy_success"), EMessageTipsStyle::AWARD));
    EXPECT_EQ(messages.back().second, EMessageTipsStyle::AWARD);
    EXPECT_NE(messages.back().first.find(" x5"), std::string::npos) << messages.back().first;
    // The purchase refreshes the page, and the refresh must keep sub-tab 1 and its filter instead
    // of falling back to the first.
    EXPECT_EQ(page->Tabs()->CurIndex(), 1) << "the sub-tab stays";
    EXPECT_EQ(ShopIds(*page), (std::vector<int32_t>{2100102}));
}

}  // namespace
}  // namespace wendle::test
