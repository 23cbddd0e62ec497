// The global holder: its fields, the credit prices, the affordability checks and the purchase
// dialogs, with the bag, payment, VIP and dialog ports faked.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCShop.gen.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeBagMgr.h"
#include "support/ports/FakeChargeMgr.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakeRankMgr.h"
#include "support/ports/FakeVipMgr.h"

namespace wendle::test {
namespace {

// Checks the global holder in three parts: the starting values of its fields and their reset, the
// prices in credits for time and resources, and the affordability checks that open a purchase
// dialog when something is short. The bag, payment, VIP and dialog ports are faked: the tests set
// what the player owns or may see, call a Global function, and read the recorded dialog calls.
// Dialog buttons and callbacks are then run by hand to follow the next step. Most tests are tables
// of cases over one shared fixture, so recorded calls are cleared between cases.
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
const eng::Color kRed{1, 0, 0, 1};
const eng::Color kWhite{1, 1, 1, 1};

// Fills the three fields the checks depend on and leaves the others, such as quality, at their
// defaults.
JCItemData Item(EType type, int32_t id, int64_t number) {
    JCItemData item;
    item.type = static_cast<int32_t>(type);
    item.id = id;
    item.number = number;
    return item;
}

// The harness is the first member, so it is built before the texts and the fakes and destroyed
// after them. Installing the fakes here gives each test its own empty bag and call list.
class GlobalTest : public ::testing::Test {
protected:
    GlobalTest() { eng::Logger::SetConsole(false); }
    eng::Text* NewText() { return h.GetEngine().Get<eng::Scene>().CreateObject("txt")->AddComponent<eng::Text>(); }

    eng::test::EngineHarness h;
    EchoTexts texts{"T:"};  // every text is "T:" and its key
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
    std::shared_ptr<FakeChargeMgr> charge = FakeChargeMgr::Install();
    std::shared_ptr<FakeVipMgr> vip = FakeVipMgr::Install();
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
};

TEST_F(GlobalTest, TheFieldsStartAtTheirInitialValuesAndAResetBringsThemBack) {
    // The first round sees the untouched values. The second runs the same checks after the changes
    // at the end of the first were reset, so a field that the reset misses fails there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_FALSE(Global::init_complete());
        EXPECT_EQ(Global::obj_mgr(), nullptr);
        EXPECT_EQ(Global::coroutine(), nullptr);
        EXPECT_EQ(Global::asset_loader_plus(), nullptr);
        EXPECT_EQ(Global::uimgr(), nullptr);
        EXPECT_EQ(Global::uiCamera(), nullptr);
        EXPECT_FALSE(Global::UIdisposed());
        EXPECT_TRUE(Global::UItext().empty());
        EXPECT_TRUE(Global::loading_tips().empty());
        EXPECT_FALSE(Global::name_first().has_value());
        EXPECT_FALSE(Global::name_second().has_value());
        EXPECT_FALSE(Global::uifont().has_value());
        EXPECT_TRUE(Global::shaders().empty());
        EXPECT_FALSE(Global::client_ip().has_value());
        EXPECT_EQ(Global::server_id(), 0);
        EXPECT_EQ(Global::server_open_time(), 0u);
        EXPECT_FALSE(Global::announce().has_value());
        EXPECT_TRUE(Global::today_show_announce());
        EXPECT_TRUE(Global::firstlogin_show_actnotice());
        EXPECT_FALSE(Global::is_server_closed());
        EXPECT_EQ(Global::materialGray(), nullptr);
        EXPECT_EQ(Global::materialHideMask(), nullptr);
        EXPECT_EQ(Global::gVec, eng::Vector3(0, -20, 0));
        EXPECT_FALSE(Global::debug());
        EXPECT_EQ(Global::FrameRate(), 45);
        EXPECT_FLOAT_EQ(Global::StandardRatio, 0.5625f);
        EXPECT_EQ(Global::joyStickDir(), eng::Vector3(0, 0, 0));
        EXPECT_FALSE(Global::joyStickProcess());
        EXPECT_EQ(Global::itemPopAnimLimitCount(), 12);
        EXPECT_EQ(Global::DefaultPackage(), "DefaultPackage");
        // Changed, then reset: the next round sees the initial values again.
        Global::init_complete() = true;
        // The manager has to be set first, since the coroutine engine on the next line is created
        // through it.
        Global::obj_mgr() = std::make_unique<CObjectManager>();
        Global::coroutine() = Global::obj_mgr()->CreateSingleT<CCoroutineEngine>();
        Global::server_id() = 7;
        Global::today_show_announce() = false;
        Global::FrameRate() = 60;
        Global::itemPopAnimLimitCount() = 3;
        Global::DefaultPackage() = "Other";
        Global::name_first() = std::vector<std::string>{"a"};
        // Drops the manager and the engine along with the plain values. The lookup below finds no
        // driver object, which shows that the engine was really ended and not just forgotten.
        eng::ResetGlobalState();
        EXPECT_EQ(h.GetEngine().Get<eng::Scene>().Find("CCoroutineEngineLoop"), nullptr)
            << "the reset ends the services it held";
    }
}

TEST_F(GlobalTest, TheRankingsManagerIsTheOneInItsPort) {
    // With nothing installed the port still gives an object, so callers need no null check. The
    // pointer is kept to run the default's methods directly.
    std::shared_ptr<RankMgrPort> fallback = Global::rank_mgr();
    ASSERT_NE(fallback, nullptr);
    fallback->InitAndUpdateRankData();  // the default holds no rankings: nothing happens
    fallback->Clear();
    std::shared_ptr<FakeRankMgr> rank = FakeRankMgr::Install();
    Global::rank_mgr()->InitAndUpdateRankData();
    Global::rank_mgr()->Clear();
    EXPECT_EQ(rank->refreshes, 1);
    EXPECT_EQ(rank->clears, 1);
    RankMgrPort::Install(nullptr);
    EXPECT_NE(Global::rank_mgr(), rank) << "null brings back the default";
}

TEST_F(GlobalTest, TimeIsPricedInSinglePrecisionAndFreeWithinTheFreeTime) {
    struct Case {
        int32_t rt;
        int32_t freeTime;
        int32_t credits;
    };
    // The free time acts as a threshold and not as a discount: 600 seconds with 600 free cost
    // nothing, while 601 cost 5, although 300 seconds with no free time cost just 1. Past 300
    // seconds the listed prices are multiples of five, so a tiny rounding difference can move a
    // price by a whole step, which is what the row for 10368 seconds guards.
    const Case cases[] = {
        {300, 0, 1},    {301, 0, 5}, {3600, 0, 15}, {86400, 0, 310}, {7 * 86400, 0, 1905},
        {10368, 0, 35},  // double precision would give 40
        {0, 0, 0},      {-5, 0, 0},  {600, 600, 0}, {601, 600, 5},   {3600, 86400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rt);
        vip->freeTime = c.freeTime;
        EXPECT_EQ(Global::TimeToCredits(c.rt), c.credits);
    }
    vip->freeTime = 0;
    // Compared by bounds instead of an exact number: the price must exceed that of seven days, so
    // it has not wrapped to a small or negative value, and stay below the integer limit, so it has
    // not saturated.
    const int32_t longest = Global::TimeToCredits(std::numeric_limits<int32_t>::max());
    EXPECT_GT(longest, Global::TimeToCredits(7 * 86400)) << "the longest time neither overflows nor wraps";
    EXPECT_LT(longest, kIntMax);
}

TEST_F(GlobalTest, WorldMapTimeAndResourcesArePricedAsTheDesignSays) {
    struct Case {
        const char* what;
        // A plain function pointer lets one table hold all the prices. The world map price takes a
        // 32-bit time, so it is wrapped in lambdas that narrow the amount; they capture nothing
        // and so convert to the pointer.
        int32_t (*price)(int64_t);
        int64_t amount;
        int32_t credits;
    };
    // The rows sit on the edges of the formulas. World map time fits 4 credits for 9 seconds,
    // rounded up: 10 seconds give 4.44 and so 5, and 3600 give 1600. Uranium fits 65 to a credit
    // up to 10000, where 153.8 becomes 154, and then changes rate, so 10001 costs less, 150.
    // Lithium fits 500 to a credit, so one unit past 750000 adds a credit, and a huge amount stops
    // at the 32-bit limit.
    const Case cases[] = {
        {"slg 0", [](int64_t v) { return Global::SlgTime2Credits(static_cast<int32_t>(v)); }, 0, 0},
        {"slg 9", [](int64_t v) { return Global::SlgTime2Credits(static_cast<int32_t>(v)); }, 9, 4},
        {"slg 10", [](int64_t v) { return Global::SlgTime2Credits(static_cast<int32_t>(v)); }, 10, 5},
        {"slg 3600", [](int64_t v) { return Global::SlgTime2Credits(static_cast<int32_t>(v)); }, 3600, 1600},
        {"slg negative", [](int64_t v) { return Global::SlgTime2Credits(static_cast<int32_t>(v)); }, -100, 0},
        {"resource 0", &Global::ResourceToCredits, 0, 0},
        {"resource 1", &Global::ResourceToCredits, 1, 5},
        {"resource 1000", &Global::ResourceToCredits, 1000, 10},
        {"resource 100000", &Global::ResourceToCredits, 100000, 30},
        {"resource 1000000", &Global::ResourceToCredits, 1000000, 80},
        {"uranium 0", &Global::UraniumToCredits, 0, 0},
        {"uranium 65", &Global::UraniumToCredits, 65, 1},
        {"uranium 66", &Global::UraniumToCredits, 66, 2},
        {"uranium 10000", &Global::UraniumToCredits, 10000, 154},
        {"uranium 10001", &Global::UraniumToCredits, 10001, 150},
        {"lithium 750000", &Global::LithiumToCredits, 750000, 1500},
        {"lithium 750001", &Global::LithiumToCredits, 750001, 1501},
        {"lithium huge", &Global::LithiumToCredits, kLongMax, kIntMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.price(c.amount), c.credits) << c.what;
    }
}

TEST_F(GlobalTest, ASetOfResourcesIsPricedAsItsPartsAndHugeAmountsSaturate) {
    struct Case {
        int64_t r1, r2, r5, r6;
        int32_t credits;
    };
    // The first two amounts are added before pricing: 600 and 400 make 1000, which costs 10, where
    // two separate prices would be summed differently. In the last row the sum passes the 64-bit
    // limit and must be held there, so it costs the same as the limit alone.
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {600, 400, 66, 750001, 10 + 2 + 1501},
        {kLongMax, kLongMax, kLongMax, kLongMax, kIntMax},
        {kLongMax, 1, 0, 0, Global::ResourceToCredits(kLongMax)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r1);
        EXPECT_EQ(Global::R1R2R5ToCredits(c.r1, c.r2, c.r5, c.r6), c.credits);
        Data cost(DATA_TYPE::Type_Dictionary);
        cost.set("r1", c.r1);
        // The last three amounts are cut to the 32-bit range before they are stored, because they
        // are read back as integers below; the 64-bit limit becomes 2147483647. The first amount
        // stays whole, so the cost form has to read it in 64 bits.
        cost.set("r2", static_cast<int64_t>(static_cast<int32_t>(c.r2 > kIntMax ? kIntMax : c.r2)));
        cost.set("r5", static_cast<int64_t>(static_cast<int32_t>(c.r5 > kIntMax ? kIntMax : c.r5)));
        cost.set("r6", static_cast<int64_t>(static_cast<int32_t>(c.r6 > kIntMax ? kIntMax : c.r6)));
        // The expected price is worked out from the stored amounts, so both sides start from the
        // same narrowed values and the comparison tests the reading and not the clamping.
        EXPECT_EQ(Global::CostToCredits(cost),
                  Global::R1R2R5ToCredits(c.r1, cost.getInteger("r2"), cost.getInteger("r5"), cost.getInteger("r6")));
    }
}

TEST_F(GlobalTest, SetTextContentWritesTheNumberAndColoursWhatIsNotAffordable) {
    // The amounts are chosen so that a row can sit just at or just past them: 3 tickets against 3
    // owned is affordable, 51 credits against 50 is not.
    bag->owned = {{EType::TYPE_R1, 2000}, {EType::TYPE_CREDIT, 50}, {EType::TYPE_TICKET, 3}};
    struct Case {
        const char* what;
        int form;  // 32, 64 or 0 (by kind)
        EType kind;
        int64_t num;
        bool check;
        int64_t checkValue;
        const char* format;
        const char* text;
        eng::Color colour;
    };
    // An amount equal to what is there counts as affordable, so 1500 against 1500 is white. A kind
    // the bag does not count is treated as owning 0, so asking for 1 is red and asking for 0 is
    // white. In the rows by kind the check value is not passed on at all. The last row has a
    // format that cannot be applied and falls back to plain digits.
    const Case cases[] = {
        {"64-bit, short", 64, EType::UNKNOWN, 1500, true, 1000, "N0", "1,500", kRed},
        {"64-bit, enough", 64, EType::UNKNOWN, 1500, true, 1500, "", "1500", kWhite},
        {"32-bit, short", 32, EType::UNKNOWN, 7, true, 6, "", "7", kRed},
        {"unlisted kind", 0, EType::TYPE_HERO, 1, true, 0, "", "1", kRed},
        {"unlisted kind, zero", 0, EType::TYPE_HERO, 0, true, 0, "", "0", kWhite},
        {"owned r1", 0, EType::TYPE_R1, 1500, true, 0, "N0", "1,500", kWhite},
        {"both credits", 0, EType::TYPE_CREDIT, 51, true, 0, "", "51", kRed},
        {"tickets", 0, EType::TYPE_TICKET, 3, true, 0, "", "3", kWhite},
        {"a format that does not apply", 64, EType::UNKNOWN, 12, false, 0, "N9999", "12", kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Text* txt = NewText();
        if (c.form == 64) {
            Global::SetTextContent(txt, c.num, c.check, c.checkValue, c.format);
        } else if (c.form == 32) {
            // Both numbers are narrowed so that overload resolution picks the 32-bit form; without
            // the casts this would call the 64-bit one again.
            Global::SetTextContent(txt, static_cast<int32_t>(c.num), c.check, static_cast<int32_t>(c.checkValue),
                                   c.format);
        } else {
            Global::SetTextContent(txt, c.kind, c.num, c.check, c.format);
        }
        EXPECT_EQ(txt->text(), c.text);
        // The row without a check expects white too, because that is the colour a new text starts
        // with and nothing changes it.
        EXPECT_EQ(txt->color(), c.colour);
    }
    bag->goodsAsked.clear();
    eng::Text* unchecked = NewText();
    // Green is neither of the two colours a check can set, so a write of red or white would show.
    unchecked->SetColor(eng::Color(0, 1, 0, 1));
    Global::SetTextContent(unchecked, EType::TYPE_R1, 99999, false, "");
    EXPECT_EQ(unchecked->color(), eng::Color(0, 1, 0, 1)) << "without check the colour stays";
    EXPECT_TRUE(bag->goodsAsked.empty()) << "without check the bag is not read";
    // The typed literals select the 64-bit overload. The call passes if it returns without
    // touching the missing text.
    Global::SetTextContent(nullptr, int64_t{1}, true, int64_t{0}, "");  // no text: nothing happens
}

TEST_F(GlobalTest, ShowPayOpensTheFirstPurchaseOfferOrTheChargeDialogOnItsTab) {
    struct Case {
        bool bShowFirst, canShowFirst, bBuyTicket;
        const char* dialog;
        int tab;  // -1: opened without a context
    };
    // The first purchase offer needs both the wish to show it and the permission, and it wins over
    // the ticket flag, as the second row shows. With either one missing the charge dialog opens,
    // on tab 1 for tickets and on tab 0 otherwise.
    const Case cases[] = {
        {true, true, false, "UIFirstPayDialog", -1}, {true, true, true, "UIFirstPayDialog", -1},
        {true, false, true, "UICharge", 1},          {false, true, false, "UICharge", 0},
        {false, false, true, "UICharge", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + std::to_string(c.tab));
        dialogs->calls.clear();
        charge->canShowFirstPay = c.canShowFirst;
        Global::ShowPay(c.bShowFirst, c.bBuyTicket);
        ASSERT_EQ(dialogs->calls.size(), 1u);
        const FakeDialogs::Call& call = dialogs->calls[0];
        EXPECT_EQ(call.kind, "open");
        EXPECT_EQ(call.texts[0], c.dialog);
        EXPECT_TRUE(call.needwait);
        // The first purchase dialog is opened with no context at all, which is not the same as a
        // context with tab 0.
        EXPECT_EQ(call.context.has_value(), c.tab >= 0);
        if (call.context) {
            EXPECT_EQ(call.context->tabIndex, c.tab);
        }
    }
}

TEST_F(GlobalTest, TheRecommendedPurchaseShowsOnlyWhilePayingMayShow) {
    const JCItemData cost = Item(EType::TYPE_CREDIT, 0, 30);
    bool called = false;
    charge->canShowPay = false;
    // The callback sets a local flag, so the test can tell a callback that was passed on from one
    // that was run too early.
    Global::ShowPayRec(&cost, true, [&] { called = true; });
    EXPECT_TRUE(dialogs->calls.empty()) << "nothing happens";
    EXPECT_EQ(charge->payAsked, std::vector<bool>{false}) << "asked without requesting the offers";
    charge->canShowPay = true;
    Global::ShowPayRec(&cost, true, [&] { called = true; });
    ASSERT_EQ(dialogs->Of("recommend").size(), 1u);
    // Copied out so that the stored callback can be run later, on its own, without another lookup
    // in the call list.
    const FakeDialogs::Call call = dialogs->Of("recommend")[0];
    EXPECT_TRUE(call.autoLaunch);
    ASSERT_TRUE(call.item.has_value());
    EXPECT_EQ(call.item->number, 30);
    ASSERT_TRUE(call.done);
    // Opening the dialog must not run the callback; it waits until the dialog reports that it is
    // done.
    EXPECT_FALSE(called);
    call.done();
    EXPECT_TRUE(called);
}

TEST_F(GlobalTest, EnoughCreditShowsTheBuyTicketOrTheBuyCreditsDialogWhenShort) {
    // Every amount below is set against these: 101 credits fall short by one, exactly 100 are
    // enough, and 5 tickets exceed the 2 owned.
    bag->owned = {{EType::TYPE_CREDIT, 100}, {EType::TYPE_TICKET, 2}};
    JCShopData discounted;
    discounted.cost = Item(EType::TYPE_CREDIT, 9, 500);
    discounted.discount_price = 80;
    JCShopData full = discounted;
    // A discount price of 0 means that there is no discount, not that the row is free. The full
    // cost of 500 then applies and 100 credits are too few, while the discounted 80 is affordable.
    full.discount_price = 0;
    const JCItemData tickets = Item(EType::TYPE_TICKET, 0, 5);
    const JCItemData credits = Item(EType::TYPE_CREDIT, 0, 101);
    struct Case {
        const char* what;
        std::function<bool()> check;
        bool enough;
        const char* dialog;   // "" for none
        int64_t shownNumber;  // the item shown by the buy-credits dialog; -1 for none
    };
    // Forms with a cost item pass that item on to the buy-credits dialog, so 101 or 500 is shown.
    // The form by kind and number has no item to pass and opens the dialog without one. A missing
    // cost counts as affordable; its cast picks the overload that takes an item pointer.
    const Case cases[] = {
        {"tickets short", [&] { return Global::EnoughCredit(&tickets); }, false, "buyTicket", -1},
        {"credits short", [&] { return Global::EnoughCredit(&credits); }, false, "buyCredits", 101},
        {"no cost", [] { return Global::EnoughCredit(static_cast<const JCItemData*>(nullptr)); }, true, "", -1},
        {"kind, tickets", [] { return Global::EnoughCredit(EType::TYPE_TICKET, 3); }, false, "buyTicket", -1},
        {"kind, credits", [] { return Global::EnoughCredit(EType::TYPE_CREDIT, 200); }, false, "buyCredits", -1},
        {"kind, enough", [] { return Global::EnoughCredit(EType::TYPE_CREDIT, 100); }, true, "", -1},
        {"row at its discount", [&] { return Global::EnoughCredit(discounted); }, true, "", -1},
        {"row at full price", [&] { return Global::EnoughCredit(full); }, false, "buyCredits", 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->calls.clear();
        EXPECT_EQ(c.check(), c.enough);
        // An empty dialog name marks a case that must open nothing, so the checks on the first
        // call are skipped rather than reading an empty list.
        if (*c.dialog == '\0') {
            EXPECT_TRUE(dialogs->calls.empty());
            continue;
        }
        ASSERT_EQ(dialogs->calls.size(), 1u);
        EXPECT_EQ(dialogs->calls[0].kind, c.dialog);
        EXPECT_EQ(dialogs->calls[0].item.has_value(), c.shownNumber >= 0);
        if (dialogs->calls[0].item) {
            EXPECT_EQ(dialogs->calls[0].item->number, c.shownNumber);
        }
    }
}

TEST_F(GlobalTest, TheBuyCreditsButtonOpensTheChargeDialogAndAnyOtherButtonNothing) {
    struct Case {
        int32_t button;
        bool charge;
    };
    // Pressing no button and pressing the second one both have to leave the dialogs alone. The
    // loop therefore counts the dialogs opened after the press, none as well as one.
    for (const Case& c :
         {Case{DialogsPort::Button1, true}, Case{DialogsPort::Button2, false}, Case{DialogsPort::ButtonNone, false}}) {
        SCOPED_TRACE(c.button);
        dialogs->calls.clear();
        // Without an item the dialog still opens and its button still works, so the way to the
        // charge dialog does not depend on a cost being given.
        Global::ShowNotEnoughCredit(nullptr);
        ASSERT_TRUE(dialogs->Press(c.button));
        const std::vector<FakeDialogs::Call> opened = dialogs->Of("open");
        ASSERT_EQ(opened.size(), c.charge ? 1u : 0u);
        if (c.charge) {
            EXPECT_EQ(opened[0].texts[0], "UICharge");
            ASSERT_TRUE(opened[0].context.has_value());
            EXPECT_EQ(opened[0].context->tabIndex, 0);
        }
    }
}

TEST_F(GlobalTest, EnoughCreditNewOffersTheRecommendedPurchaseAndADiscountKeepsOnlyTheKind) {
    JCShopData row;
    row.cost = Item(EType::TYPE_CREDIT, 9, 500);
    // Set to something other than the default, so that the table can tell a copied item from a
    // newly made one.
    row.cost.quality = 3;
    struct Case {
        const char* what;
        int32_t discount;
        int64_t owned;
        bool enough;
        int32_t shownId;
        int64_t shownNumber;
        int32_t shownQuality;
    };
    // With a discount the shown item is built anew from the kind and the discounted number: the id
    // 9 and quality 3 of the row's cost are gone and both read 0. At full price the cost is shown
    // as it stands, with 9, 500 and 3. In the last row the shown values go unused, since 80 owned
    // covers 80 and no dialog opens.
    const Case cases[] = {
        {"discounted, short", 80, 10, false, 0, 80, 0},
        {"full price, short", 0, 10, false, 9, 500, 3},
        {"discounted, enough", 80, 80, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->calls.clear();
        // The row is shared by the cases and changed in place, so both the discount and the bag
        // are set again before each call.
        row.discount_price = c.discount;
        bag->owned = {{EType::TYPE_CREDIT, c.owned}};
        EXPECT_EQ(Global::EnoughCreditNew(row), c.enough);
        if (c.enough) {
            EXPECT_TRUE(dialogs->calls.empty());
            continue;
        }
        ASSERT_EQ(dialogs->Of("recommend").size(), 1u);
        const FakeDialogs::Call call = dialogs->Of("recommend")[0];
        ASSERT_TRUE(call.item.has_value());
        EXPECT_EQ(call.item->type, static_cast<int32_t>(EType::TYPE_CREDIT));
        EXPECT_EQ(call.item->id, c.shownId);
        EXPECT_EQ(call.item->number, c.shownNumber);
        EXPECT_EQ(call.item->quality, c.shownQuality);
        EXPECT_FALSE(call.autoLaunch);
        EXPECT_FALSE(call.done) << "no callback";
    }
}

TEST_F(GlobalTest, AShortageOfResourcesOpensTheStoreDialogWhoseButtonsLeadToTheStore) {
    EXPECT_TRUE(Global::ShowNotEnoughResource(0, 0, 0, 0)) << "nothing is short";
    bag->resources = {{"r1", 100}, {"r2", 100}, {"r5", 100}, {"r6", 100}};
    // Owning exactly the amount asked for is enough, as 100 against 100 shows for two of the four
    // resources.
    EXPECT_TRUE(Global::ShowNotEnoughResource(100, 50, 0, 100));
    EXPECT_TRUE(dialogs->calls.empty());
    // The bag is asked about all four amounts, the zero one included, and under the same keys it
    // stores them by.
    EXPECT_EQ(bag->asked, (std::map<std::string, int64_t>{{"r1", 100}, {"r2", 50}, {"r5", 0}, {"r6", 100}}));
    struct Case {
        int32_t button;
        bool store;
    };
    // The button numbered 3 has no named constant here, yet it leads to the store as the two named
    // ones do. Closing the dialog without a button is the one case that opens nothing.
    for (const Case& c : {Case{DialogsPort::Button1, true}, Case{DialogsPort::Button2, true}, Case{3, true},
                          Case{DialogsPort::ButtonNone, false}}) {
        SCOPED_TRACE(c.button);
        dialogs->calls.clear();
        // One more than the 100 owned, so a single short resource is enough to fail the whole
        // check.
        EXPECT_FALSE(Global::ShowNotEnoughResource(101, 0, 0, 0));
        const std::vector<FakeDialogs::Call> asked = dialogs->Of("open1");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].texts, (std::vector<std::string>{"T:need_resources_title", "T:not_enough_resource_tip",
                                                            "T:btn_visit_the_store"}));
        ASSERT_TRUE(dialogs->Press(c.button));
        const std::vector<FakeDialogs::Call> opened = dialogs->Of("open");
        ASSERT_EQ(opened.size(), c.store ? 1u : 0u);
        if (c.store) {
            EXPECT_EQ(opened[0].texts[0], "UIStore");
            ASSERT_TRUE(opened[0].context.has_value());
            EXPECT_EQ(opened[0].context->tabIndex, 1);
            EXPECT_TRUE(opened[0].needwait);
        }
    }
}

TEST_F(GlobalTest, WithoutItsServicesTheChecksAnswerAsAnEmptyBagAndShowNothing) {
    // Installing null removes the fakes set up by the fixture, so the calls below meet whatever
    // each port does by default.
    BagMgrPort::Install(nullptr);
    ChargeMgrPort::Install(nullptr);
    VipMgrPort::Install(nullptr);
    DialogsPort::Install(nullptr);
    // The smallest possible cost: an answer of false for 1 credit means that the bag counts as
    // holding none.
    const JCItemData credits = Item(EType::TYPE_CREDIT, 0, 1);
    EXPECT_FALSE(Global::EnoughCredit(&credits));
    EXPECT_TRUE(Global::EnoughCredit(EType::TYPE_HERO, 5)) << "an uncounted kind is enough";
    EXPECT_FALSE(Global::ShowNotEnoughResource(1, 0, 0, 0));
    EXPECT_TRUE(Global::ShowNotEnoughResource(0, 0, 0, 0));
    // The same price as with a free time of 0, so a missing VIP service must not make short times
    // free.
    EXPECT_EQ(Global::TimeToCredits(300), 1) << "no free time";
    EXPECT_TRUE(dialogs->calls.empty()) << "the uninstalled fake saw nothing";
}

}  // namespace
}  // namespace wendle::test
