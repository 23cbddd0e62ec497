// The chained gift packs: the cells of both styles and their order, arrows and states by the chain, the
// one-click buy with its cool-down, lock and top-up, the purchase refresh and the time running out.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActLinkGiftMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/stores/UIActLinkGift.h"
#include "activities/ui/stores/UILinkGiftItem.h"
#include "activities/ui/stores/UILinkGiftRowItem1.h"
#include "activities/ui/stores/UILinkGiftRowItem2.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/ChargeMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.gen.h"
#include "events/CEventManager.h"
#include "events/EventSender.h"
#include "net/CSTcpMsg.h"
#include "net/GameConnector.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "support/EngineHarness.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using Item = UILinkGiftItem;
// The shop group that the activity config and the goods answer share; the chain belongs to the
// activity through this number.
constexpr int32_t kGroup = 603;
constexpr int32_t kFirst = 201;  ///< the head's id; the scenario's player bought it

/// Notes its object's text at the end of every frame, so a test still reads it once the dialog is gone.
class TextWatch : public eng::Component {
public:
    // Shared, so a test that holds a copy can still read the text after the component and its
    // object are destroyed.
    std::shared_ptr<std::string> seen = std::make_shared<std::string>();

protected:
    // LateUpdate comes after the frame's updates, so it catches what a countdown wrote in the same
    // frame, even if the dialog is closed right after.
    void LateUpdate() override {
        if (const auto* t = GameObject().GetComponent<eng::Text>()) {
            *seen = t->text();
        }
    }
};

// Feeds the chain in as if the server had answered, sets which packs are bought, and opens the
// dialog on top of that. Purchases then go over the local server, while money, top-ups and dialogs
// are fakes.
class LinkGiftTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        // Only the units of time have texts; any other key reads back as "T:" and the key, which
        // is what the tests compare.
        texts.texts = {{"global_day", "d"},
                       {"global_hours_short", "h"},
                       {"global_minutes_short", "m"},
                       {"global_seconds_short", "s"}};
        ASSERT_TRUE(net.Start("link-gift.json"));
        ASSERT_TRUE(net.LogIn());
        Utility::SetServerTime(kNow);
        // Covers the default price of 100 with room to spare. Tests about the cost set their own
        // amount.
        bag->owned[EType::TYPE_CREDIT] = 1000;
    }
    // Three global ports are replaced in this fixture, so all three are given back before the next
    // test.
    void TearDown() override {
        DialogsPort::Install(nullptr);
        BagMgrPort::Install(nullptr);
        ChargeMgrPort::Install(nullptr);
    }

    /// The chained-gift config in `style`, ending `toEnd` seconds from now.
    static void LinkConfig(const char* style, int64_t toEnd = 86'400) {
        // The 60 is the length in minutes, the same 3,600 s that the start is moved back by
        // further down.
        JCActivityData c = Config(9, ActLinkGiftMgr::kLinkGiftKind, 60, "link_name");
        c.function = {2, kGroup};
        // Style "1" shows cells of two packs in List2, while "2" and "5" show cells of one pack in
        // List1.
        c.extraData->style = style;
        c.extraData->label = "label_text";
        // The start is worked out backwards from the wanted end: with toEnd 600 it is kNow -
        // 3,000, and an hour later the activity ends at kNow + 600.
        c.startTime = kNow + toEnd - 3600;
        SetConfigs({c});
    }
    /// `n` packs chained by id from `kFirst`, as the server's rows of the group; `costs` by position (100 past it).
    static void Chain(int32_t n, const std::vector<int64_t>& costs = {}) {
        // Builds the answer by hand and fires it as the event that a real one would raise, so a
        // chain of any length needs no scenario. With n = 0 the answer holds no packs.
        auto rsp = std::make_shared<MsgRspGetShopConfig>();
        rsp->data = std::make_shared<MsgRspGetShopConfig_Data>();
        rsp->data->group = kGroup;
        // For n = 3 the rows come as 203, 202, 201, so a list that took them as they arrive would
        // stand backwards.
        for (int32_t i = n - 1; i >= 0; --i) {  // the server's order is not the chain's
            JCShopData row;
            row.id = kFirst + i;
            row.group = kGroup;
            // Each pack names the one before it, and 0 marks the head. For n = 3: 201 has 0, 202
            // has 201, 203 has 202.
            row.pre = i == 0 ? 0 : kFirst + i - 1;
            row.cost.type = 61;
            row.cost.number = static_cast<size_t>(i) < costs.size() ? costs[static_cast<size_t>(i)] : 100;
            JCItemData reward;
            reward.type = 21;
            reward.number = 10 + i;
            // One reward at even places and two at odd ones, so neighbouring packs need different
            // numbers of reward widgets.
            row.rewards = std::vector<JCItemData>(static_cast<size_t>(1 + i % 2), reward);
            rsp->data->configs.push_back(row);
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        // Stands in for the arrival of the message; no request has to be under way.
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventGetShopConfig(msg));
    }
    /// Packs `kFirst` + [0, `count`) bought (the scenario's head included), the rest not.
    static void BoughtUpTo(int32_t count, int32_t n) {
        // A pack counts as bought when its "spc_" variable exists, so a default one is enough.
        // Those past `count` are removed, as a push or an earlier call may have set them.
        PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
        for (int32_t i = 0; i < n; ++i) {
            const std::string key = "spc_" + std::to_string(kFirst + i);
            if (i < count) {
                player.SetVarValue(key, std::make_shared<CJsonVar>());
            } else {
                player.PlayerData->time_vars.Remove(key);
            }
        }
    }
    /// Shows the dialog; its lists run across the screen and make the packs of their window.
    UIActLinkGift* Show() {
        // Two further frames let the list lay itself out and create its cells; reading the packs
        // before that could find none.
        UIActLinkGift* dlg = Open<UIActLinkGift>();
        h.RunFrames(2);
        return dlg;
    }
    /// The pack widgets of the shown list, by position index.
    static std::vector<Item*> Packs(UIActLinkGift* dlg) {
        // Only the list that is shown contributes. A slot of a two-pack cell is added even if it
        // is hidden or null, which keeps the place in the result equal to the place in the list;
        // callers have to check what they get.
        std::vector<Item*> out;
        for (ScrollViewFiller* list : {dlg->List1(), dlg->List2()}) {
            if (!list || !list->GameObject().ActiveInHierarchy()) {
                continue;
            }
            for (const ScrollFillView& view : list->ActiveItems) {
                if (auto* one = view.As<UILinkGiftRowItem1>(); one && one->item) {
                    out.push_back(one->item.get());
                }
                if (auto* two = view.As<UILinkGiftRowItem2>()) {
                    for (const auto& slot : two->items) {
                        out.push_back(slot.get());
                    }
                }
            }
        }
        return out;
    }
    // Null also when the pack exists in the chain but lies outside the window, since the list
    // makes widgets only for its window. ShownPack() scrolls for those.
    static Item* PackOf(UIActLinkGift* dlg, int32_t id) {
        for (Item* p : Packs(dlg)) {
            if (p && p->GameObject().ActiveSelf() && p->Data() && p->Data()->id == id) {
                return p;
            }
        }
        return nullptr;
    }
    /// The pack `id` of the one-pack list, the list dragged sideways as a player would (on towards its end, then
    /// back) until the list makes it; null when it never does.
    Item* ShownPack(UIActLinkGift* dlg, int32_t id) {
        // With 4 cells `way` is 8: up to 8 drags to the left, then up to 16 to the right. Going
        // back is twice as long, so packs before the starting point are reached wherever the list
        // opened.
        ScrollViewFiller* list = dlg ? dlg->List1() : nullptr;
        eng::ScrollRect* view = list ? list->ScrollView.get() : nullptr;
        const int way = 2 * std::max(1, list ? list->ItemsParams().Count() : 1);
        for (int drag = 0; drag < 3 * way; ++drag) {
            // Looks before it drags, so a pack that is in the window already leaves the list where
            // it is.
            if (Item* pack = PackOf(dlg, id)) {
                return pack;
            }
            // A drag that cannot be made ends the search, and the caller's ASSERT_NE then reports
            // the missing pack.
            if (!view || !ui.Drag(view->GameObject().Path(), {drag < way ? -200.0f : 200.0f, 0})) {
                break;
            }
            h.RunFrames(2);
        }
        return nullptr;
    }
    // Finds the text through the dialog's UILink by name, as the dialog exposes no accessor for it
    // here.
    static eng::Text* TextAt(UIActLinkGift* dlg, const char* name) {
        UILink* link = dlg ? dlg->GameObject().GetComponent<UILink>() : nullptr;
        return link ? link->Get<eng::Text>(name) : nullptr;
    }
    // A missing text gives "(none)", so a comparison fails with a readable value instead of a null
    // access.
    static std::string TextOf(UIActLinkGift* dlg, const char* name) {
        const eng::Text* t = TextAt(dlg, name);
        return t ? t->text() : "(none)";
    }
    // True as soon as no purchase is waiting for its answer, which also holds if none was sent;
    // the tests check the number sent as well.
    bool PurchaseAnswered() {
        return net.Pump([] { return !GameConnector::Instance()->Network().IsWaittingMsg("game.shopPurchase"); });
    }

    eng::test::ScopedTimeZone tz{"UTC"};
    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    // Nothing here reads it; it keeps a real charge manager out of the tests.
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = [] {
        auto fake = std::make_shared<FakeDialogs>();
        DialogsPort::Install(fake);
        return fake;
    }();
};

// The path runs like a snake through the cells, so the chain's place and the place on screen
// differ in every other cell.
TEST_F(LinkGiftTest, TwoPackCellsRunDownAcrossAndUpWithArrowsByPosition) {
    LinkConfig("1");
    Chain(5);
    BoughtUpTo(1, 5);
    UIActLinkGift* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->List2()->GameObject().ActiveSelf());
    EXPECT_FALSE(dlg->List1()->GameObject().ActiveSelf());
    // Five packs in cells of two take three cells, the last of them half empty.
    ASSERT_EQ(dlg->List2()->ActiveItems.size(), 3u);

    struct Slot {
        int32_t cell, slot;
        int32_t chainIdx;  ///< -1: hidden
        int32_t arrow;
    };
    // Cell 0 runs from top to bottom, cell 1 from bottom to top: pack 1 points right to pack 2 in
    // the lower slot, which points up to pack 3. Pack 4 ends the chain and has no arrow though it
    // sits where a Down arrow would be, and the slot after it is hidden.
    const std::vector<Slot> slots = {{0, 0, 0, Item::Down}, {0, 1, 1, Item::Right}, {1, 0, 3, Item::Right},
                                     {1, 1, 2, Item::Up},   {2, 0, 4, Item::None},  {2, 1, -1, Item::None}};
    for (const Slot& s : slots) {
        SCOPED_TRACE("cell " + std::to_string(s.cell) + " slot " + std::to_string(s.slot));
        auto* cell = dlg->List2()->ActiveItems[static_cast<size_t>(s.cell)].As<UILinkGiftRowItem2>();
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->items.size(), 2u);
        Item* pack = cell->items[static_cast<size_t>(s.slot)].get();
        ASSERT_NE(pack, nullptr);
        if (s.chainIdx < 0) {
            EXPECT_FALSE(pack->GameObject().ActiveSelf());
            continue;
        }
        ASSERT_TRUE(pack->GameObject().ActiveSelf());
        ASSERT_NE(pack->Data(), nullptr);
        EXPECT_EQ(pack->Data()->id, kFirst + s.chainIdx);
        // ShowIdx is the place on screen and not in the chain: chain pack 3 in cell 1, slot 0 has
        // ShowIdx 2.
        EXPECT_EQ(pack->ShowIdx(), 2 * s.cell + s.slot);
        // Null for None, which then matches a null ShownArrow() and leaves all four images hidden
        // in the loop below.
        const eng::Image* expected = s.arrow == Item::Down    ? pack->imgArrowB.get()
                                     : s.arrow == Item::Right ? pack->imgArrowR.get()
                                     : s.arrow == Item::Up    ? pack->imgArrowT.get()
                                                              : nullptr;
        EXPECT_EQ(pack->ShownArrow(), expected);
        // Checks all four images, so an arrow left on from an earlier fill of a reused widget
        // would be found. The left one is not expected in any slot.
        for (const eng::Image* arrow :
             {pack->imgArrowR.get(), pack->imgArrowB.get(), pack->imgArrowL.get(), pack->imgArrowT.get()}) {
            EXPECT_EQ(arrow->GameObject().ActiveSelf(), arrow == expected);
        }
        // Rewards fill kept copies; the template stays hidden.
        size_t shown = 0;
        for (const auto& copy : pack->AwardItems()) {
            shown += copy && copy->GameObject().ActiveSelf() ? 1 : 0;
        }
        // The same 1 + i % 2 by which Chain() hands out the rewards.
        EXPECT_EQ(shown, static_cast<size_t>(1 + s.chainIdx % 2));
        EXPECT_FALSE(pack->awdItem->GameObject().ActiveSelf());
        EXPECT_EQ(pack->txtTitle->text(), pack->Data()->Title());
    }
}

// Both styles share List1, so the same expectations run for each.
TEST_F(LinkGiftTest, OnePackCellsPointRightAndTheLastPackHasNoArrow) {
    for (const char* style : {"2", "5"}) {
        SCOPED_TRACE(style);
        LinkConfig(style);
        Chain(3);
        BoughtUpTo(1, 3);
        UIActLinkGift* dlg = Show();
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->List1()->GameObject().ActiveSelf());
        EXPECT_FALSE(dlg->List2()->GameObject().ActiveSelf());
        const std::vector<Item*> packs = Packs(dlg);
        // Three packs fit into the window, so every one has its widget without scrolling.
        ASSERT_EQ(packs.size(), 3u);
        for (int32_t i = 0; i < 3; ++i) {
            ASSERT_NE(packs[static_cast<size_t>(i)]->Data(), nullptr);
            EXPECT_EQ(packs[static_cast<size_t>(i)]->Data()->id, kFirst + i);
            EXPECT_EQ(packs[static_cast<size_t>(i)]->ShownArrow(),
                      i < 2 ? packs[static_cast<size_t>(i)]->imgArrowR.get() : nullptr);
        }
        EXPECT_EQ(dlg->List1()->ActiveItems.size(), 3u);
        // Disposed and not just closed, so the next style starts from a newly built dialog.
        dlg->Dispose();
        h.RunFrames(2);
    }
    // Being last outweighs the position: no index brings up an arrow.
    for (int32_t idx : {-1, 0, 3, 7}) {
        EXPECT_EQ(Item::ArrowOf(1, idx, true), Item::None);
    }
    // An index below 0 has no place in the pattern, so it gets no arrow even when the pack is not
    // the last.
    EXPECT_EQ(Item::ArrowOf(1, -1, false), Item::None);
    // The pattern repeats every two cells. Index 6 is slot 0 of cell 3, an odd cell like cell 1,
    // so it points right as index 2 does; index 7 points up as index 3 does.
    EXPECT_EQ(Item::ArrowOf(1, 6, false), Item::Right);
    EXPECT_EQ(Item::ArrowOf(1, 7, false), Item::Up);
}

TEST_F(LinkGiftTest, TitleLabelAndTheListOpensAtTheUnlockIndexOrAtTheStartWhenAllAreBought) {
    LinkConfig("2");
    Chain(8);
    // Seven of eight are bought, so the pack to open at is index 7, far enough along that the list
    // has to move.
    BoughtUpTo(7, 8);
    UIActLinkGift* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg, "txtTitle"), "T:link_name");
    // The label is shown as the config gives it, while the title goes through the text table.
    EXPECT_EQ(TextOf(dlg, "txtOther"), "label_text");
    eng::RectTransform* content = dlg->List1()->ScrollView->content();
    ASSERT_NE(content, nullptr);
    // Scrolling on moves the content to the left, so a position below 0 shows that the list did
    // not open at its start. The exact offset depends on the layout and is left open.
    EXPECT_LT(content->LocalPosition().x, 0) << "the next pack, the last, is in view";
    EXPECT_TRUE(dlg->List1()->ScrollView->horizontal);
    dlg->Close();
    h.RunFrames(2);

    // With nothing left to buy the unlock index is 8, one past the last pack. There is no cell to
    // scroll to, so the list opens at 0.
    BoughtUpTo(8, 8);
    dlg = Show();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(ActLinkGiftMgr::Instance()->GetUnlockIndex(false), 8);
    EXPECT_EQ(dlg->List1()->ScrollView->content()->LocalPosition().x, 0) << "all bought: the start";
    // Opening the dialog sets this once-a-day mark.
    EXPECT_TRUE(SelfPlayerInfo::Instance()->IsTodayDone(EDayOnceTimesType::OpenLinkGift));
}

// Lock and price are judged apart: a locked pack still shows whether the player could pay for it.
TEST_F(LinkGiftTest, StatesFollowTheChainAndTheCost) {
    LinkConfig("2");
    // The prices by place in the chain. With 3,000 credits the player can pay 2,500 but not 5,000,
    // and the second pack is free.
    Chain(4, {100, 0, 2500, 5000});
    BoughtUpTo(1, 4);
    bag->owned[EType::TYPE_CREDIT] = 3000;
    UIActLinkGift* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    struct Case {
        int32_t id;
        bool lock, fee, gray;
        std::string price;
        bool red;
    };
    // Only the head is bought, so its follower is unlocked and the two after that are locked. The
    // fee icon goes with a price, so it is hidden for the bought and the free pack, and grey marks
    // the bought one alone.
    const std::vector<Case> cases = {
        {kFirst, false, false, true, "T:btn_getres_2", false},       // bought
        {kFirst + 1, false, false, false, "T:str_buy_free", false},  // free, unlocked
        {kFirst + 2, true, true, false, "2,500", false},             // locked, affordable
        {kFirst + 3, true, true, false, "5,000", true},              // locked, short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Scrolls to the pack if needed, since four packs may not all lie in the window.
        Item* pack = ShownPack(dlg, c.id);
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(pack->goLock->ActiveSelf(), c.lock);
        EXPECT_EQ(pack->imgFee->GameObject().ActiveSelf(), c.fee);
        EXPECT_EQ(pack->grayG->IsGray(), c.gray);
        EXPECT_EQ(pack->txtBuyFee->text(), c.price);
        // Red is told from the normal colour by its low green part, so the test does not depend on
        // the exact shade.
        EXPECT_EQ(pack->txtBuyFee->color().g < 0.5f, c.red);
    }
}

// Runs on one chain: the head is bought, the second pack is free and the third is locked until the
// second is bought.
TEST_F(LinkGiftTest, ALockedPackWarnsAndAFreePackAfterABoughtOneBuysOnOneClickOnceWithinTheCoolDown) {
    LinkConfig("2");
    Chain(3, {100, 0, 100});
    BoughtUpTo(1, 3);
    UIActLinkGift* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    Item* locked = PackOf(dlg, kFirst + 2);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(PressIn(locked->GameObject(), "btnBuy"));
    h.RunFrames(2);
    const auto messages = PopupMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), std::make_pair(std::string("T:linkGift_001"), EMessageTipsStyle::WARING));
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);

    // Time for the cool-down to pass, so the press on the free pack is not swallowed because of
    // the press before it.
    Run(0.6);
    Item* free = PackOf(dlg, kFirst + 1);
    ASSERT_NE(free, nullptr);
    // Two presses with no wait between them; both hit the button, but only the first may send.
    ASSERT_TRUE(PressIn(free->GameObject(), "btnBuy"));
    ASSERT_TRUE(PressIn(free->GameObject(), "btnBuy"));
    ASSERT_TRUE(PurchaseAnswered());
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 1u) << "the second click fell in the cool-down";
    EXPECT_NE(net.Body("game.shopPurchase").find("\"goodsId\":" + std::to_string(kFirst + 1)), std::string::npos);
    // No dialog port was called at all, so the free pack went straight to the server.
    EXPECT_TRUE(dialogs->calls.empty()) << "no confirmation, no pop-up";
    // Searches the whole list of messages, because the warning from the locked pack is in there
    // too and the last entry may be another one.
    ASSERT_TRUE(Until([] {
        for (const auto& [text, style] : PopupMessages()) {
            if (text == "T:continue_purchase_buy_success" && style == EMessageTipsStyle::AWARD) {
                return true;
            }
        }
        return false;
    }));
    // The push marked the pack bought; the packs redraw their state and the next unlocks.
    EXPECT_EQ(free->txtBuyFee->text(), "T:btn_getres_2");
    // The third pack was not touched: its lock opens because the pack before it is now bought.
    EXPECT_FALSE(locked->goLock->ActiveSelf());
    // Packs 0 and 1 are bought, so index 2 is the next to buy.
    EXPECT_EQ(ActLinkGiftMgr::Instance()->GetUnlockIndex(false), 2);
    // A bought pack sends nothing.
    Run(0.6);
    // The cool-down is over by now, so if nothing is sent, it is because the pack is bought.
    ASSERT_TRUE(PressIn(free->GameObject(), "btnBuy"));
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 1u);
}

// The fake keeps the callback of the recommended purchase, which lets the test play the top-up by
// hand.
TEST_F(LinkGiftTest, ShortOfTheCostTheRecommendedPurchaseBuysOnceTheTopUpCoversIt) {
    LinkConfig("2");
    Chain(2, {100, 800});
    BoughtUpTo(1, 2);
    // 300 short of the 800 that the second pack costs.
    bag->owned[EType::TYPE_CREDIT] = 500;
    UIActLinkGift* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    Item* pack = PackOf(dlg, kFirst + 1);
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(PressIn(pack->GameObject(), "btnBuy"));
    ASSERT_EQ(dialogs->Of("recommend").size(), 1u);
    ASSERT_TRUE(dialogs->Of("recommend")[0].item.has_value());
    // The dialog is given the full cost of 800 and not the missing 300.
    EXPECT_EQ(dialogs->Of("recommend")[0].item->number, 800);
    h.RunFrames(2);
    EXPECT_EQ(net.Sent("game.shopPurchase"), 0u);

    // The top-up has arrived: 900 now covers the 800.
    bag->owned[EType::TYPE_CREDIT] = 900;
    // Lets the cool-down of the first press run out before the purchase is tried again.
    Run(0.6);
    // The callback buys by itself; no second press on the pack takes place.
    dialogs->Of("recommend")[0].done();
    ASSERT_TRUE(PurchaseAnswered());
    EXPECT_EQ(net.Sent("game.shopPurchase"), 1u);
}

// Two ways to have nothing to show: first no activity at all, then an activity whose chain has no
// packs.
TEST_F(LinkGiftTest, NoConfigOrAnEmptyChainLeavesTheDialogEmpty) {
    UIActLinkGift* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    // Without a config the dialog still opens, but it has no activity data and fills nothing in.
    EXPECT_EQ(dlg->ActData(), nullptr);
    // The layout's own texts stay as they were made.
    EXPECT_EQ(TextOf(dlg, "txtTitle"), "txtTitle");
    EXPECT_EQ(TextOf(dlg, "txtTime"), "txtTime");
    EXPECT_TRUE(dlg->List1()->ActiveItems.empty());
    EXPECT_TRUE(dlg->List2()->ActiveItems.empty());

    // A chain without a head is empty too; the close button disposes the dialog.
    LinkConfig("1");
    // An answer for the right group with an empty list of goods.
    Chain(0);
    dlg->Close();
    h.RunFrames(2);
    dlg = Show();
    ASSERT_NE(dlg, nullptr);
    // The activity is found this time, and yet the title stays untouched: without a chain the
    // dialog does not fill its texts.
    EXPECT_NE(dlg->ActData(), nullptr);
    EXPECT_EQ(TextOf(dlg, "txtTitle"), "txtTitle");
    EXPECT_TRUE(dlg->List2()->ActiveItems.empty());
    const eng::Ref<UIActLinkGift> ref(dlg);  // the press's frames may free it already
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnClose"));
    // Either outcome is right: the object is already destroyed and the reference reads null, or it
    // still exists and is marked as disposed.
    EXPECT_TRUE(!ref || ref->disposed());
    // The manager may drop the dialog a little later than the press, so it gets up to four more
    // frames.
    EXPECT_TRUE(h.RunUntil([this] { return mgr->Get<UIActLinkGift>() == nullptr; }, 4, kDt));
}

TEST_F(LinkGiftTest, AnEndPast2To31CountsDownSaturatedAndTimeZeroShowsZeroAndDisposes) {
    JCActivityData far = Config(9, ActLinkGiftMgr::kLinkGiftKind, 60);
    far.function = {2, kGroup};
    // One hour before 9,999,999,999, so that the activity of 60 minutes ends exactly there. An end
    // cut to 32 bits could look long past and close the dialog at once.
    far.startTime = 9'999'999'999 - 3600;
    SetConfigs({far});
    Chain(2);
    UIActLinkGift* dlg = Show();
    ASSERT_NE(dlg, nullptr);
    // A second of frames gives the countdown the chance to run and to close the dialog by mistake.
    Run(1);
    EXPECT_TRUE(dlg->IsShow()) << "a far end is not a past one";
    // The time left is capped at 2,147,483,647 s before it is formatted.
    EXPECT_EQ(TextOf(dlg, "txtTime"),
              "T:linkGift_002" + Utility::ToSampleDayHourMin(std::numeric_limits<int32_t>::max()));
    dlg->Close();
    h.RunFrames(2);

    LinkConfig("2", 600);
    dlg = Show();
    ASSERT_NE(dlg, nullptr);
    const std::string shown = TextOf(dlg, "txtTime");
    // The frames that Show() runs may or may not carry the clock over a full second, so 600 and
    // 599 are both right.
    EXPECT_TRUE(shown == "T:linkGift_002" + Utility::ToSampleDayHourMin(600) ||
                shown == "T:linkGift_002" + Utility::ToSampleDayHourMin(599))
        << shown;
    auto* watch = TextAt(dlg, "txtTime")->GameObject().AddComponent<TextWatch>();
    // Taken now, because the watch goes away together with the dialog.
    const std::shared_ptr<std::string> seen = watch->seen;
    // Jumps to the very second of the end, where the time left is 0.
    Utility::SetServerTime(kNow + 600);
    EXPECT_TRUE(h.RunUntil([this] { return mgr->Get<UIActLinkGift>() == nullptr; }, 33, kDt))
        << "disposed within 0.5 s";
    // The last text that was seen shows 0, so the dialog wrote the zero before it went away and
    // did not vanish on an older time.
    EXPECT_EQ(*seen, "T:linkGift_002" + Utility::ToSampleDayHourMin(0));
}

}  // namespace
}  // namespace wendle::test
