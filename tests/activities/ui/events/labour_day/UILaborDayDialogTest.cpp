// The labour-day dialog opened by name over recording pages (and over the real rank and fight pages): the seven tabs
// with labels, badges and colours, the configs each page gets in order on every showing, hiding and showing again,
// the rank button, the countdown that asks for the configs again and closes at the event's end, and the coin
// store's cards, whose buy buttons a player presses.
#include <any>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/events/common/EventPage.h"
#include "activities/ui/events/common/UICommonDailyTask.h"
#include "activities/ui/events/common/UICommonFight.h"
#include "activities/ui/events/common/UICommonRank.h"
#include "activities/ui/events/common/UICommonRoundTask.h"
#include "activities/ui/events/common/UICommonStoreCoin.h"
#include "activities/ui/events/common/UICommonStoreCoinItem.h"
#include "activities/ui/events/labour_day/UILaborDayDialog.h"
#include "activities/ui/events/labour_day/UILaborDayRankDialog.h"
#include "app/ports/CommonEventPagePorts.h"
#include "app/ports/CommonStorePort.h"
#include "app/ports/DialogsPort.h"
#include "app/ports/RankMgrPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "player/RankMgr.h"
#include "player/StoreMgr.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/RedDotCom.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Log = std::shared_ptr<std::vector<std::string>>;

/// Stand-ins for the shared pages: each notes its calls in one log.
class RecordingRank final : public eng::Component, public CommonRankPage {
public:
    // The four recording pages write to one shared log, so a test can compare the order of calls
    // across pages, not only within one page.
    void SetRankType(int32_t rankType, int32_t battleType) override {
        log->push_back("rank " + std::to_string(rankType) + " " + std::to_string(battleType));
    }
    // std::to_string turns the flag into a number, so a call with true and 20044 reads "self 1
    // 20044".
    void SetSelfScore(bool selfScore, int32_t scoreId) override {
        log->push_back("self " + std::to_string(selfScore) + " " + std::to_string(scoreId));
    }
    // A callback cannot be compared as text, so the log only notes that one came. The callback
    // itself is kept, so a test can run it as the page's button would.
    void SetRewardClick(std::function<void()> onRewardClick) override {
        click = std::move(onRewardClick);
        log->push_back("click");
    }
    // Empty until Put assigns it. The setters write through it unchecked, so it has to be set
    // before the dialog calls the page.
    Log log;
    std::function<void()> click;
};
class RecordingFight final : public eng::Component, public CommonFightPage {
public:
    // A null config is logged as -1, which keeps a page that was given nothing apart from a page
    // that was never called.
    void SetConfig(const JCActivityData* config, bool limit) override {
        log->push_back("fight " + std::to_string(config ? config->id : -1) + " " + std::to_string(limit));
    }
    Log log;
};
class RecordingStore final : public eng::Component, public CommonStorePage {
public:
    // Both ids go down in argument order, so "store 3315 3314" also proves which config came
    // first.
    void SetConfig(const JCActivityData* config1, const JCActivityData* config2) override {
        log->push_back("store " + std::to_string(config1 ? config1->id : -1) + " " +
                       std::to_string(config2 ? config2->id : -1));
    }
    Log log;
};
class RecordingCoin final : public eng::Component, public CommonCoinStorePage {
public:
    // Only the presence of a list is noted, not its contents: an empty list also reads "coin
    // rows".
    void SetConfig(std::shared_ptr<std::vector<std::shared_ptr<JCShopData>>> configs) override {
        log->push_back(std::string("coin ") + (configs ? "rows" : "null"));
    }
    Log log;
};

// The fixture is an event owner itself, so its handler is registered under `this` and removed by
// the same key.
class LaborDayDialogTest : public ActivitiesUiTest, public CEventOwner {
protected:
    // Counts the requests for activity configs. The tests use the count to tell a dialog that asks
    // before it closes from one that closes silently.
    void SetUp() override {
        CEventManager::RegEventHandler<CEvent::ReqActivityConfig>(
            this, [this](const EventSender&, const CEvent::ReqActivityConfig&) { ++configAsks; });
    }
    // The handler captures the fixture, so it has to go before the fixture does. Otherwise an
    // event fired in a later test would reach a destroyed object.
    void TearDown() override { CEventManager::UnregEventHandler(this); }

    /// A sub-activity `type` of the event, `left` seconds from its end.
    static JCActivityData Sub(int32_t id, int32_t type, int64_t left = 7200) {
        JCActivityData c = Config(id, type, 120);
        // This string ties the sub-activities to the dialog's event. A config with another value
        // here, such as "3401" below, is not picked up by the dialog.
        c.extraData->type = "3310";
        // The run lasts 120 minutes, 7200 seconds, so this start puts the end at kNow + left. With
        // left 7200 the event starts now; with left 0 it began two hours ago and ends now.
        c.startTime = kNow + left - 7200;
        return c;
    }
    // Each sub-activity has its own type and id, so the log shows which one reached which page:
    // type 20044 arrives at the fight page as 3313, and types 20048 and 20047 at the store as 3315
    // and 3314.
    static std::vector<JCActivityData> Event(int64_t left = 7200) {
        return {Sub(3311, 20038, left), Sub(3312, 20039, left), Sub(3313, 20044, left),
                Sub(3314, 20047, left), Sub(3315, 20048, left), Sub(3316, 20049, left)};
    }

    /// Opens the dialog by name with the recording pages on its page nodes from its creation, then closes and
    /// opens it again so that the log holds the calls of one showing.
    UILaborDayDialog* Open() {
        mgr->OpenUI("UILaborDayDialog", nullptr, false);
        // The condition also does the swapping: on the first check that finds the dialog, the
        // recording pages replace the real ones.
        h.RunUntil(
            [this] {
                UILaborDayDialog* d = Dialog();
                // `rank` doubles as the mark that the swap is done, so a second Open in the same
                // test would not add the pages again.
                if (d && !rank) {
                    rank = Put<RecordingRank>(d, "UICommonRank");
                    Put<RecordingFight>(d, "UICommonFight");
                    Put<RecordingStore>(d, "UICommonStore");
                    Put<RecordingCoin>(d, "UICommonStoreCoin");
                }
                // Waits for the dialog to exist, not to be shown, because a dialog whose event is
                // over closes itself. Callers check IsShow where it matters.
                return d != nullptr;
            },
            10);
        // Time for the first countdown tick: the test of an ended event expects the dialog to be
        // closed by the time Open returns.
        Run(0.1);
        return Dialog();
    }
    // Expects the dialog to have been closed by the caller. Clearing the log first leaves only
    // this showing's calls in it. Returns null if the dialog is not shown in time, which callers
    // assert on.
    UILaborDayDialog* Reopen() {
        log->clear();
        mgr->OpenUI("UILaborDayDialog", nullptr, false);
        Until([this] { return Dialog() && Dialog()->IsShow(); }, 10);
        return Dialog() && Dialog()->IsShow() ? Dialog() : nullptr;
    }
    template <class P>
    P* Put(UILaborDayDialog* d, const char* node) {
        eng::SceneObject* o = d->GameObject().GetComponent<UILink>()->Get(node);
        // Removed at once and not at the end of the frame, since the recording page joins the same
        // node next and a lookup there should not find two pages.
        if (EventPage* real = o->GetComponent<EventPage>()) {
            eng::DestroyImmediate(real);  // the recording page takes the real one's place
        }
        P* page = o->AddComponent<P>();
        // Set right after the component is added, before the dialog can call any of its setters.
        page->log = log;
        return page;
    }
    // Closing hides the dialog but keeps it, so this still returns it afterwards and the tests can
    // ask IsShow. It is null before the first opening.
    UILaborDayDialog* Dialog() { return dynamic_cast<UILaborDayDialog*>(mgr->Get("UILaborDayDialog")); }
    // A missing label node gives an empty string, so the comparison fails with a readable message
    // instead of a crash.
    std::string TabText(size_t i) {
        eng::SceneObject* o = Dialog()->Strip().Part(i, "txtTab");
        return o ? o->GetComponent<eng::Text>()->text() : "";
    }
    // Looks at the node's own flag, not at its parents, and counts a missing node as off.
    static bool On(const eng::SceneObject* o) { return o && o->ActiveSelf(); }

    Log log = std::make_shared<std::vector<std::string>>();
    RecordingRank* rank = nullptr;
    int configAsks = 0;
};

TEST_F(LaborDayDialogTest, SevenTabsWithLabelsAndBadgesAndThePagesGetTheirConfigsInOrder) {
    SetConfigs(Event());
    ASSERT_NE(Open(), nullptr);
    // The recording pages joined in the middle of the first opening, so the order of calls is
    // checked on a second, complete showing.
    Dialog()->Close();
    h.Frame();
    ASSERT_NE(Reopen(), nullptr);
    // Comparing the whole vector fixes the order and also rules out extra or repeated calls. The
    // rank page gets the plain numbers 22 and 20044, while the fight page gets the config of that
    // type, 3313.
    EXPECT_EQ(*log, (std::vector<std::string>{"rank 22 20044", "self 1 20044", "click", "fight 3313 1",
                                              "store 3315 3314", "coin rows"}));
    // The two task pages are not replaced by recording ones, so their task types are read from the
    // real pages.
    EXPECT_EQ(Dialog()->DailyTaskPage()->TaskType(), 20038);
    EXPECT_EQ(Dialog()->RoundTaskPage()->TaskType(), 20039);

    ASSERT_EQ(Dialog()->Tabs().size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The labels are offset by two from the index: tab 0 reads labour_desc02 and tab 6 reads
        // labour_desc08.
        EXPECT_EQ(TabText(i), "T:labour_desc0" + std::to_string(i + 2));
        const RedDotCom* dot = Dialog()->Strip().Part(i, "RedDot")->GetComponent<RedDotCom>();
        // All seven badges share one ID and differ only in the key, which ends in the tab's index.
        EXPECT_EQ(dot->ID, 10076);
        EXPECT_EQ(dot->RedDotKey, "labor_day_tab_" + std::to_string(i));
        EXPECT_EQ(Dialog()->Tabs()[i]->interactable(), i != 0) << "the selected tab is not pressable";
        EXPECT_EQ(On(Dialog()->Strip().Part(i, "imgTab")), i == 0);
        EXPECT_EQ(On(Dialog()->Pages()[i].get()), i == 0);
    }
    // Tab 0 stands for the selected colour and tab 1 for the unselected. Channels are floats from
    // 0 to 1, so byte values are divided by 255 and compared with a small tolerance.
    const eng::Color sel = Dialog()->Strip().Part(0, "txtTab")->GetComponent<eng::Text>()->color();
    const eng::Color other = Dialog()->Strip().Part(1, "txtTab")->GetComponent<eng::Text>()->color();
    EXPECT_NEAR(sel.r, 248 / 255.0F, 1e-5);
    EXPECT_NEAR(sel.b, 235 / 255.0F, 1e-5);
    EXPECT_NEAR(other.g, 120 / 255.0F, 1e-5);
    EXPECT_EQ(Dialog()->TimerText()->text(), "T:remain_time" + Utility::ToDHM(7200));
}

TEST_F(LaborDayDialogTest, HidingAndShowingKeepsSevenTabsAndTheTabSelectedBefore) {
    SetConfigs(Event());
    ASSERT_NE(Open(), nullptr);
    // Index 3 is the fourth tab. Choosing a tab other than the first matters here: after the
    // reopening, a selection reset to 0 would show.
    ASSERT_TRUE(Press(ui, Dialog()->Tabs()[3]));
    EXPECT_EQ(Dialog()->IndexClicking(), 3);
    EXPECT_TRUE(On(Dialog()->Pages()[3].get()));
    EXPECT_FALSE(On(Dialog()->Pages()[0].get()));
    ASSERT_TRUE(ui.Click("UILaborDayDialog/btnClose"));
    h.Frame();
    EXPECT_FALSE(Dialog()->IsShow());
    EXPECT_TRUE(Dialog()->Tabs().empty()) << "the tab copies go with the hiding";

    ASSERT_NE(Reopen(), nullptr);
    h.Frame();
    EXPECT_EQ(Dialog()->Tabs().size(), 7u);
    // The row's child nodes are counted as well as the list, because copies left from the first
    // showing could still hang on the row while the list holds only the new ones.
    EXPECT_EQ(Dialog()->TabRow()->transform().ChildCount(), 7u) << "seven, not fourteen";
    EXPECT_EQ(Dialog()->IndexClicking(), 3);
    EXPECT_FALSE(Dialog()->Tabs()[3]->interactable());
    EXPECT_TRUE(On(Dialog()->Pages()[3].get()));
}

TEST_F(LaborDayDialogTest, TheRankPagesRewardButtonOpensTheRanking) {
    SetConfigs(Event());
    ASSERT_NE(Open(), nullptr);
    Dialog()->Close();
    h.Frame();
    ASSERT_NE(Reopen(), nullptr);
    // Calling an empty std::function throws, so its presence is asserted first. `rank` still
    // points to the page from the first opening, as closing does not destroy it.
    ASSERT_TRUE(rank->click);
    rank->click();
    EXPECT_TRUE(Until([this] { return mgr->Get("UILaborDayRankDialog") != nullptr; }));
}

TEST_F(LaborDayDialogTest, AnEventAlreadyOverAsksForTheConfigsAndClosesOnTheFirstTick) {
    // With 0 seconds left the event began at kNow - 7200 and its end is exactly kNow.
    SetConfigs(Event(0));
    // The fixture's own counter does not keep the sender, so the tap records it too. It has to
    // exist before the dialog opens, or the request would be missed.
    EventTap<CEvent::ReqActivityConfig> tap;
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Dialog()->IsShow());
    EXPECT_EQ(configAsks, 1);
    ASSERT_EQ(tap.All().size(), 1u);
    EXPECT_EQ(tap.All()[0].sender.Address(), static_cast<const void*>(Dialog())) << "the dialog asks";

    // Without the event's config the dialog closes at its first tick without asking; the pages get null configs.
    configAsks = 0;
    // A config of another event, so the list is not empty and yet holds nothing for this dialog.
    JCActivityData other = Sub(3330, 20042);
    other.extraData->type = "3401";
    SetConfigs({other});
    log->clear();
    // Opened directly and not through Reopen, which would wait for a showing that ends by itself.
    mgr->OpenUI("UILaborDayDialog", nullptr, false);
    Run(0.1);
    EXPECT_FALSE(Dialog()->IsShow());
    EXPECT_EQ(configAsks, 0);
    EXPECT_EQ(*log, (std::vector<std::string>{"rank 22 20044", "self 1 20044", "click", "fight -1 1", "store -1 -1",
                                              "coin null"}));
}

// An event whose end lies past the 32-bit range of seconds (a long run started now) still counts down: the end is
// reckoned in 64 bits.
TEST_F(LaborDayDialogTest, AnEndPastThe32BitRangeStillCountsDown) {
    std::vector<JCActivityData> configs = Event();
    // Only the first sub-activity is changed. The timer text expected below comes from its end,
    // although the other five still end after 7200 seconds.
    configs[0].startTime = kNow - 60;
    configs[0].durationTime = 6'000'000;  // 360 million seconds: the end passes 2^31 s
    // Guards the test's own premise: if kNow or the duration were lowered, the end would fit into
    // 32 bits and the test would prove nothing.
    ASSERT_GT(configs[0].startTime + int64_t{configs[0].durationTime} * 60, int64_t{INT32_MAX});
    SetConfigs(configs);
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Dialog()->IsShow());
    EXPECT_EQ(configAsks, 0);
    // The event began 60 seconds ago, so 360,000,000 - 60 = 359,999,940 seconds remain.
    EXPECT_EQ(Dialog()->TimerText()->text(), "T:remain_time" + Utility::ToDHM(6'000'000 * 60 - 60));
}

TEST_F(LaborDayDialogTest, TheRankNodeCarriesTheRealRankPageWhichAsksForTheLabourRanking) {
    RankMgr::InstallPort();
    struct PortReset {
        // A failed ASSERT returns from the test early. The destructor still takes the port out
        // then, so the next test does not find it installed.
        ~PortReset() { RankMgrPort::Install(nullptr); }
    } reset;
    // Declared after `reset`, so it is destroyed first: the connection ends while the rank port is
    // still in place.
    LocalServerLogin net{h};
    ASSERT_TRUE(net.Start("road-labour-day.json"));
    ASSERT_TRUE(net.LogIn());
    SetConfigs(Event());
    // The fixture's Open is avoided here, since it would replace the real rank page with a
    // recording one.
    mgr->OpenUI("UILaborDayDialog", nullptr, false);
    ASSERT_TRUE(Until([this] { return Dialog() && Dialog()->IsShow(); }));
    EXPECT_NE(Dialog()->GameObject().GetComponent<UILink>()->Get<UICommonRank>("UICommonRank"), nullptr);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getRank") >= 1; }));
    EXPECT_NE(net.Body("game.getRank").find(R"("type":22)"), std::string::npos) << net.Body("game.getRank");
}

// The coin store's cards stand one below the other in their own scroll view: with the coin tab pressed, each card's
// buy button, pressed as a player would (the cards scrolled first when one lies below the view), opens the
// multi-purchase dialog with that card's goods.
TEST_F(LaborDayDialogTest, EachCoinCardsBuyButtonOpensThePayDialogWithItsGoods) {
    // Records the requests to open dialogs, so a press can be checked by what it asked for.
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    struct PortReset {
        ~PortReset() { DialogsPort::Install(nullptr); }
    } reset;
    const std::vector<int32_t> goods = {20491, 20492, 20493, 20494, 20495};
    auto shop = std::make_shared<JCShop>();
    for (int32_t id : goods) {
        JCShopData row;
        row.id = id;
        // The group places a row in the coin store; the dialog's constant is used so that the two
        // cannot drift apart.
        row.group = UILaborDayDialog::kStoreCoin;
        row.cost.type = 61;
        row.cost.number = 10;
        shop->shop.InsertOrAssign(id, row);
    }
    // The lambda holds the table by shared pointer, so the rows live as long as the source is set.
    // It has to be set before the dialog opens, because the coin page gets its rows at the
    // showing.
    StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
    SetConfigs(Event());
    mgr->OpenUI("UILaborDayDialog", nullptr, false);
    ASSERT_TRUE(Until([this] { return Dialog() && Dialog()->IsShow(); }));
    ASSERT_EQ(Dialog()->Tabs().size(), 7u);
    ASSERT_TRUE(ui.Click(Dialog()->Tabs()[6]->GameObject(), ""));
    auto* coin = Dialog()->GameObject().GetComponent<UILink>()->Get<UICommonStoreCoin>("UICommonStoreCoin");
    ASSERT_NE(coin, nullptr);
    ASSERT_TRUE(On(&coin->GameObject()));
    // Asserted before the loop, which would otherwise pass without checking anything if there were
    // no cards.
    ASSERT_EQ(coin->Cards().size(), goods.size());
    for (const auto& card : coin->Cards()) {
        ASSERT_TRUE(card && card->Config());
        SCOPED_TRACE(card->Config()->id);
        // Cleared for each card, so the single "open" expected below belongs to this press and not
        // to an earlier one.
        dialogs->calls.clear();
        ASSERT_TRUE(PressIn(card->_btnBuy->GameObject(), ""));
        const auto opened = dialogs->Of("open");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].texts, std::vector<std::string>{"UIMultiPayDialog"});
        ASSERT_TRUE(opened[0].context);
        // The pointer form of any_cast gives null on another type instead of throwing. The match
        // is exact: a shared pointer to const data would also give null.
        const auto* bought = std::any_cast<std::shared_ptr<JCShopData>>(&opened[0].context->customContex);
        ASSERT_NE(bought, nullptr);
        EXPECT_EQ((*bought)->id, card->Config()->id);
    }
}

// The fight node carries the real fight page, given the fight's sub-activity with the day limit: its stage line reads.
TEST_F(LaborDayDialogTest, TheFightNodeCarriesTheRealFightPageWhichGetsTheFightActivity) {
    SetConfigs(Event());
    mgr->OpenUI("UILaborDayDialog", nullptr, false);
    ASSERT_TRUE(Until([this] { return Dialog() && Dialog()->IsShow(); }));
    UICommonFight* fight = Dialog()->GameObject().GetComponent<UILink>()->Get<UICommonFight>("UICommonFight");
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(Dialog()->Pages()[3].get(), &fight->GameObject()) << "the fight is the fourth tab's page";
    ASSERT_NE(fight->_txtLevel.get(), nullptr);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the stage line open.
    EXPECT_EQ(fight->_txtLevel->text().rfind("T:christmas_des_27", 0), 0u)
        << "a page without a config keeps its stage text empty: " << fight->_txtLevel->text();
}

}  // namespace
}  // namespace wendle::test
