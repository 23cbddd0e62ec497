// The timed commander dialog: the opening through the activity relay, the event search, the first tab on every shop
// reply, the store tabs' rows and resource bar, the row views after a purchase, and the countdown that closes it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSnapshot.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "player/StoreMgr.h"
#include "player/ui/commander/TimedCommanderFixture.h"
#include "player/ui/commander/TimedCommandStoreNodeInfo.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "ui/shared/UIMultiStoreItem.h"
#include "ui/shared/UIResItem.h"
#include "util/time/UtilityCountdown.h"

namespace wendle::test {
namespace {

class UITimedCommanderStoreDialogTest : public TimedCommanderTest {
protected:
    /// The goods ids the store panel lists.
    std::vector<int32_t> Listed() {
        std::vector<int32_t> ids;
        if (TimedCommandStoreNodeInfo* node = Dialog() ? Dialog()->StoreNode() : nullptr) {
            for (const auto& row : node->ShopDatas()) {
                ids.push_back(row->id);
            }
        }
        return ids;
    }
    /// The row views of the store panel, shown or not.
    std::vector<UIMultiStoreItem*> Views() {
        std::vector<UIMultiStoreItem*> out;
        if (TimedCommandStoreNodeInfo* node = Dialog() ? Dialog()->StoreNode() : nullptr) {
            for (const auto& view : node->StoreList()) {
                out.push_back(view.get());
            }
        }
        return out;
    }
    std::string Counter(const char* name) {
        eng::SceneObject* o = Find(name);
        auto* res = o ? o->GetComponent<UIResItem>() : nullptr;
        return res && res->_txtNumber ? res->_txtNumber->text() : std::string("<none>");
    }
    /// The drawn widget whose path ends in `/name`, or null.
    static const eng::UiSnapshotWidget* Drawn(const eng::UiSnapshot& snap, const std::string& name) {
        for (const eng::UiSnapshotCanvas& c : snap.canvases) {
            for (const eng::UiSnapshotWidget& w : c.widgets) {
                if (w.path.ends_with("/" + name)) {
                    return &w;
                }
            }
        }
        return nullptr;
    }
    bool AnyPanelShown() { return Shown("goStoreNode") || Shown("goExchangeNode") || Shown("goBreakNode"); }
};

TEST_F(UITimedCommanderStoreDialogTest, TheRelayOpensTheDialogWhichShowsNoPanelUntilTheShopReplyThenTheFirstTab) {
    AskActivity();
    // Registered before the dialog: this handler sees the reply before the dialog reacts to it.
    bool panelBeforeReply = true;
    bool dialogShownAtReply = false;
    CEventOwner probe;
    CEventManager::RegEventHandler<CMessageEvent::MsgEventCreateShopList>(
        &probe, [&](const EventSender&, const CMessageEvent::MsgEventCreateShopList&) {
            dialogShownAtReply = Dialog() && Dialog()->IsShow();
            panelBeforeReply = AnyPanelShown();
        });
    UITimedCommanderStoreDialog* dlg = OpenEvent();
    CEventManager::UnregEventHandler(&probe);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dialogs->opened, std::vector<std::string>{kDialog});
    EXPECT_TRUE(dialogShownAtReply);
    EXPECT_FALSE(panelBeforeReply);
    EXPECT_EQ(net.Body("game.getShopConfig"), R"({"group":20303})");
    EXPECT_EQ(dlg->BtnType(), TimedCommanderBtnType::BtnTabStore1);
    ASSERT_EQ(dlg->BtnList().size(), 7u);
    EXPECT_TRUE(dlg->BtnList()[0]->IsSelected());
    EXPECT_TRUE(Shown("goStoreNode"));
    EXPECT_FALSE(Shown("goExchangeNode"));
    EXPECT_FALSE(Shown("goBreakNode"));
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2001, 2002}));
    EXPECT_EQ(TextAt("txtTitle"), "T:herocard_switch_14");
    EXPECT_EQ(TextAt("goTab/btnTab1/txtButton"), "T:shop_name_text_2301");
    EXPECT_EQ(TextAt("goTab/btnTab7/txtButton"), "T:shop_name_text_2307");
}

TEST_F(UITimedCommanderStoreDialogTest, WithoutTheEventItLogsAndDisposesItself) {
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture logs;
    mgr->OpenUI<UITimedCommanderStoreDialog>();
    Run(0.5);
    EXPECT_TRUE(logs.Contains("限时售卖活动数据为空：3325"));
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(net.Sent("game.getShopConfig"), 0u);
    EXPECT_TRUE(SetDebugSwitch(false));
}

TEST_F(UITimedCommanderStoreDialogTest, ASecondShopReplyGoesBackToTheFirstTab) {
    AskActivity();
    UITimedCommanderStoreDialog* dlg = OpenEvent();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Tab(3));
    EXPECT_EQ(dlg->BtnType(), TimedCommanderBtnType::BtnTabStore3);
    EXPECT_TRUE(dlg->BtnList()[2]->IsSelected());
    EXPECT_FALSE(dlg->BtnList()[0]->IsSelected());
    StoreMgr::Instance()->ReqServerConfig(UITimedCommanderStoreDialog::kStoreGroup);
    ASSERT_TRUE(Settled("game.getShopConfig"));
    Run(0.1);
    EXPECT_EQ(dlg->BtnType(), TimedCommanderBtnType::BtnTabStore1);
    EXPECT_TRUE(dlg->BtnList()[0]->IsSelected());
    EXPECT_FALSE(dlg->BtnList()[2]->IsSelected());
}

// Each tab lists the rows of its own sub-group only; a row whose group is no number is listed under none.
TEST_F(UITimedCommanderStoreDialogTest, EachStoreTabListsItsSubGroupOnly) {
    AskActivity();
    ASSERT_NE(OpenEvent(), nullptr);
    const std::vector<std::pair<int, std::vector<int32_t>>> cases = {
        {1, {2001, 2002}}, {2, {2003}}, {3, {2004}}, {4, {}}, {5, {2005}}};
    for (const auto& [tab, ids] : cases) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(Tab(tab));
        EXPECT_EQ(Listed(), ids);
        const auto views = Views();
        const auto shown = std::count_if(views.begin(), views.end(),
                                         [](UIMultiStoreItem* v) { return v && v->GameObject().ActiveSelf(); });
        EXPECT_EQ(static_cast<size_t>(shown), ids.size());
    }
}

TEST_F(UITimedCommanderStoreDialogTest, TheBarShowsCreditsOnStoresTheEventItemsOnExchangeAndHidesOnCardTabs) {
    AskActivity();
    UITimedCommanderStoreDialog* dlg = OpenEvent();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(Shown("goGoldRes"));
    EXPECT_EQ(Counter("goMoneyRes"), "500");
    ASSERT_TRUE(Tab(5));
    EXPECT_TRUE(Shown("goGoldRes"));
    EXPECT_TRUE(Shown("goMoneyRes"));
    EXPECT_EQ(Counter("goGoldRes"), "7");
    EXPECT_EQ(Counter("goMoneyRes"), "9");
    for (int tab : {6, 7}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(Tab(tab));
        EXPECT_FALSE(Shown("goGoldRes"));
        EXPECT_FALSE(Shown("goMoneyRes"));
        CEventManager::FireEvent(EventSender(nullptr), CEvent::PropDataChange());
        CEventManager::FireEvent(EventSender(nullptr), CEvent::UserDataUpdate());
        EXPECT_FALSE(Shown("goGoldRes"));
        EXPECT_FALSE(Shown("goMoneyRes"));
    }
    EXPECT_TRUE(Shown("goBreakNode"));
    EXPECT_FALSE(Shown("goStoreNode"));
}

// What the player sees on the card tabs: the bar is not drawn, the chosen tab's label and look are, and a tab press
// fires no card event.
TEST_F(UITimedCommanderStoreDialogTest, TheCardTabsDrawNoBarAndTheChosenTabsLook) {
    AskActivity();
    ASSERT_NE(OpenEvent(), nullptr);
    EXPECT_NE(Drawn(ui.Snapshot(), "goGoldRes/_txtNumber"), nullptr);
    EventTap<CEvent::ChooseHeroCardEvent, CEvent::TargetConvertHeroCardDown> tap;
    ASSERT_TRUE(Tab(7));
    const eng::UiSnapshot snap = ui.Snapshot();
    EXPECT_EQ(Drawn(snap, "goGoldRes/_txtNumber"), nullptr);
    EXPECT_EQ(Drawn(snap, "goMoneyRes/_txtNumber"), nullptr);
    EXPECT_NE(Drawn(snap, "btnTab7/imgSelect"), nullptr);
    EXPECT_EQ(Drawn(snap, "btnTab1/imgSelect"), nullptr);
    const eng::UiSnapshotWidget* label = Drawn(snap, "btnTab7/txtButton");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "T:shop_name_text_2307");
    EXPECT_TRUE(tap.All().empty());
}

// After a purchase the rows are set again: a row still shown does not turn, a row shown again after being hidden does.
TEST_F(UITimedCommanderStoreDialogTest, APurchaseSetsShownRowsWithoutTurnAndReShownRowsTurn) {
    AskActivity();
    ASSERT_NE(OpenEvent(), nullptr);
    ASSERT_EQ(Views().size(), 2u);
    ASSERT_TRUE(Tab(3));
    Run(0.6);
    auto views = Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_FALSE(views[1]->GameObject().ActiveSelf());
    CEventManager::FireEvent(EventSender(nullptr), CMessageEvent::MsgEventShopPurchaseSuccess({}, 2004));
    EXPECT_FALSE(views[0]->IsFlipping()) << "shown before: set with ani false";
    Run(0.6);
    ASSERT_TRUE(Tab(1));
    // Row 1 shows the same goods as before it was hidden: only the re-showing turns it.
    EXPECT_EQ(views[1]->Config()->id, 2002);
    EXPECT_TRUE(views[1]->IsFlipping());
}

TEST_F(UITimedCommanderStoreDialogTest, OneSecondLeftKeepsTheDialogAndTheNextTickClosesItForGood) {
    AskActivity();
    AskActivity();  // the second turn: an event ending about two seconds from now
    UITimedCommanderStoreDialog* dlg = OpenEvent();
    ASSERT_NE(dlg, nullptr);
    const std::string oneLeft = "T:cd_time " + Utility::ToDHM(1);
    ASSERT_TRUE(h.RunUntil([&] { return TextAt("txtTime") == oneLeft; }, 400, kDt));
    EXPECT_TRUE(dlg->IsShow());
    ASSERT_TRUE(h.RunUntil([&] { return !dlg->IsShow(); }, 80, kDt)) << "closed within the next second";
    EXPECT_TRUE(dlg->CloseWithoutBack);
    EXPECT_EQ(TextAt("txtTime"), "T:cd_time " + Utility::ToDHM(0));
}

}  // namespace
}  // namespace wendle::test
