// The wallet in the bag manager's slot: owned amounts by kind from the live player model and the
// item store, the affordability tests and their pop-ups, the shortage of a resource cost, the local
// adjustments and the applied awards.
#include <any>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/BagMgrPort.h"
#include "app/ports/DialogsPort.h"
#include "base/BagMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/Data.h"
#include "config/tables/JCBuilding.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/items/ItemsTestSupport.h"
#include "player/items/PropMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeDialogs.h"
#include "support/ports/FakePlayerServices.h"
#include "ui/framework/UICommonTextDialog.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// The player object is shared by the live model and the login reply, so the balances, the item
// stacks and the alliance membership all hang off one record that the test can still change after
// the wallet is installed.
TEST(BagMgrTest, AmountsComeFromThePlayerAndTheItemStore) {
    eng::test::EngineHarness h;
    AddPropTable(R"("100": {"id": 100, "type": 2}, "200": {"id": 200, "type": 82})");
    auto player = std::make_shared<CJsonPlayer>();
    player->user = std::make_shared<CJsonUser>();
    player->base2 = std::make_shared<CJsonBase>();
    player->base2->hero_honor = 9;
    player->base2->honor = 93;
    player->base2->union_id = 4;  // in an alliance: its contribution counts
    auto record = [](int64_t id, int32_t type, int32_t count) {
        auto r = std::make_shared<CJsonProps>();
        r->id = id;
        r->type = type;
        r->count = count;
        return r;
    };
    // A record's type names the prop and its id the stack, so prop 100 lies in two stacks that
    // must be summed, 2 + 7 = 9, while prop 200 has a single stack of 4.
    player->props[1] = record(1, 100, 2);
    player->props[2] = record(2, 100, 7);
    player->props[3] = record(3, 200, 4);
    PlayerInfo& live = SelfPlayerInfo::Instance()->GetPlayerInfo();
    live.PlayerData = player;
    live.SetR1(21);
    live.SetR2(22);
    live.SetR5(25);
    live.SetR6(26);
    // The two credit balances differ so that a sum can be told from either part: 50 + 10 = 60.
    live.SetCredits(50);
    live.SetCredits2(10);
    live.SetTicket(62);
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    // The item store gets its stacks through this login, so the props are put into the player
    // before it.
    PropMgr::Instance()->InitByLogin(login);
    BagMgr::Install();
    BagMgrPort& bag = *BagMgrPort::Current();

    // Each kind carries two expectations because the two queries do not agree for every kind:
    // credits answer 60 as a resource but 50 as goods, and a VIP item answers 0 as a resource but
    // 9 as goods.
    struct Case {
        EType kind;
        int32_t id;
        int64_t resNum;
        int64_t goods;
    };
    // Prop 300 has neither a table row nor a stack, and units are not counted by the wallet; both
    // must answer 0 rather than fail.
    for (const Case& c :
         {Case{EType::TYPE_ITEM, 100, 9, 9}, Case{EType::TYPE_ITEM, 300, 0, 0},
          Case{EType::TYPE_TALENT_PROP, 200, 4, 0}, Case{EType::TYPE_VIPACTIVE, 100, 0, 9},
          Case{EType::TYPE_HERO_HONOR, 0, 9, 0}, Case{EType::TYPE_R1, 0, 21, 21}, Case{EType::TYPE_R2, 0, 22, 22},
          Case{EType::TYPE_R5, 0, 25, 25}, Case{EType::TYPE_R6, 0, 26, 26}, Case{EType::TYPE_CHANGE_CREDIT, 0, 10, 10},
          Case{EType::TYPE_CREDIT, 0, 60, 50}, Case{EType::TYPE_TICKET, 0, 62, 0}, Case{EType::TYPE_HONOR, 0, 93, 0},
          Case{EType::TYPE_UNIT, 100, 0, 0}}) {
        EXPECT_EQ(bag.GetResNum(c.kind, c.id), c.resNum) << static_cast<int>(c.kind);
        EXPECT_EQ(bag.GetGoodsCount(c.kind, c.id), c.goods) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(bag.AnyCredit(), 60);
    EXPECT_EQ(bag.Ticket(), 62);

    EXPECT_TRUE(bag.CheckResEnough(EType::TYPE_ITEM, 9, 100));
    EXPECT_FALSE(bag.CheckResEnough(EType::TYPE_ITEM, 10, 100));
    EXPECT_TRUE(bag.CheckResEnough(EType::TYPE_CREDIT, 60, 0)) << "credits count both kinds";
    EXPECT_FALSE(bag.CheckResEnough(EType::TYPE_CHANGE_CREDIT, 11, 0));
    EXPECT_TRUE(bag.CheckResEnough(EType::TYPE_UNIT, 1000, 0)) << "a kind not counted is enough";
    JCItemData cost;
    // Type 21 is paid from R1, which holds 21, so a price of 22 misses by exactly one.
    cost.type = 21;
    cost.number = 22;
    EXPECT_FALSE(bag.CheckResEnough(&cost));
    EXPECT_TRUE(bag.CheckResEnough(nullptr));

    auto alliance = InstallFake<FakeAlliance>();
    alliance->r14 = 5;  // the contribution comes from the alliance manager
    Data costs(DATA_TYPE::Type_Dictionary);
    costs.set("r1", int64_t{30});
    costs.set("r2", int64_t{10});
    costs.set("r14", int64_t{8});
    Data need(DATA_TYPE::Type_Dictionary);
    // Only shortages are written: r1 lacks 30 - 21 = 9 and r14 lacks 8 - 5 = 3, which makes a
    // total of 12, while r2 is covered by its 22 and gets no entry at all.
    bag.CalcResourceNeed(costs, need);
    EXPECT_EQ(need.getLongLong("r1"), 9);
    EXPECT_FALSE(need.hasProperty("r2")) << "affordable: no shortage";
    EXPECT_EQ(need.getLongLong("r14"), 3);
    EXPECT_EQ(need.getLongLong("total"), 12);

    EXPECT_EQ(BagMgr::Instance()->R14(), 5);
    // The alliance fake still answers 5 here; leaving the alliance on the shared player record is
    // enough to make the contribution 0.
    player->base2->union_id = 0;
    EXPECT_EQ(BagMgr::Instance()->R14(), 0) << "outside an alliance";
}

// Starts each test from an empty player with fake dialogs that record what the wallet opens. The
// harness is declared first, so it is built before the other members and destroyed after them.
class BagMgrWalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddPropTable(R"("100": {"id": 100, "type": 2})");
        player->user = std::make_shared<CJsonUser>();
        player->base2 = std::make_shared<CJsonBase>();
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        DialogsPort::Install(dialogs);
        BagMgr::Install();
        // Fetched only after the install; the pointer is not owned by the fixture and is null
        // until this point.
        bag = BagMgr::Instance();
    }
    static JCItemData Item(int32_t type, int64_t number, int32_t id = 0) {
        JCItemData d;
        d.type = type;
        d.id = id;
        d.number = number;
        return d;
    }

    eng::test::EngineHarness h;
    EchoTexts texts{"T:"};  // every key answers "T:" and the key
    std::shared_ptr<CJsonPlayer> player = std::make_shared<CJsonPlayer>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    BagMgr* bag = nullptr;
};

TEST_F(BagMgrWalletTest, CreditsOfBothKindsAndAwards) {
    bag->SetCredits(5);
    bag->SetCredits2(10);
    const JCItemData credits = Item(61, 12);
    const JCItemData changeCredits = Item(60, 12);
    EXPECT_TRUE(bag->CheckResEnough(&credits)) << "a credit cost is paid from both kinds";
    EXPECT_FALSE(bag->CheckResEnough(&changeCredits)) << "a change-credit cost only from change credits";
    EXPECT_EQ(bag->GetGoodsCount(61, 0), 5);
    EXPECT_EQ(bag->GetGoodsCount(60, 0), 10);

    // The returned record keeps the balance from before the award, 5, while the wallet already
    // holds 5 + 7 = 12.
    const auto applied = AwardConsumeHandler::AddAward(Item(61, 7));
    ASSERT_NE(applied, nullptr);
    EXPECT_EQ(applied->OldVal1, 5);
    EXPECT_EQ(applied->award->number, 7);
    EXPECT_EQ(bag->Credits(), 12);
    // The credits are covered but R1 is 0, and one unpaid entry makes the whole list unaffordable.
    // Consume does not repeat that test: it deducts both entries regardless, so callers have to
    // check first.
    const std::vector<JCItemData> cons{Item(61, 12), Item(21, 1)};
    EXPECT_FALSE(AwardConsumeHandler::CheckCanConsume(&cons, true));
    AwardConsumeHandler::Consume(&cons);
    EXPECT_EQ(bag->Credits(), 0);
    EXPECT_EQ(bag->R1(), -1) << "a local adjustment may go below 0";
    EXPECT_TRUE(AwardConsumeHandler::CheckCanConsume(nullptr, false));
}

TEST_F(BagMgrWalletTest, BuildingCostsWithMultiples) {
    bag->SetR1(100);
    bag->SetR2(50);
    JCBuildingCost cost;
    cost.r1 = 40;
    cost.r2 = 20;
    struct Case {
        int32_t multiple;
        bool enough;
    };
    // The multiple scales every part of the cost: twice needs 80 and 40 of the 100 and 50 owned,
    // three times needs 120 and 60. A zero or negative multiple asks for nothing and passes.
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, false}, Case{-3, true}, Case{0, true}}) {
        EXPECT_EQ(bag->CheckResEnough(&cost, c.multiple), c.enough) << c.multiple;
    }
    // Three times this value exceeds 64 bits; a wrapped product would be negative and so look
    // affordable.
    cost.r1 = std::numeric_limits<int64_t>::max() / 2;
    EXPECT_FALSE(bag->CheckResEnough(&cost, 3)) << "the product saturates instead of wrapping";
    // The cast picks the building-cost overload, since a bare nullptr would also match the
    // item-cost one.
    EXPECT_TRUE(bag->CheckResEnough(static_cast<const JCBuildingCost*>(nullptr)));
    cost.r1 = 40;
    // Takes 2 x 40 from 100 and 2 x 20 from 50; adding the cost back once then gives 20 + 40 = 60.
    bag->ConsumeCost(&cost, 2);
    EXPECT_EQ(bag->R1(), 20);
    EXPECT_EQ(bag->R2(), 10);
    bag->AddByCost(&cost);
    EXPECT_EQ(bag->R1(), 60);
    EXPECT_EQ(bag->R5(), 0) << "amounts of 0 are left alone";

    Data costs(DATA_TYPE::Type_Dictionary);
    costs.set("r1", int64_t{100});
    costs.set("r2", int64_t{0});
    bag->SetR1(40);
    Data need(DATA_TYPE::Type_Dictionary);
    bag->CalcResourceNeed(costs, need);
    EXPECT_EQ(need.getLongLong("r1"), 60);
    EXPECT_EQ(need.getLongLong("total"), 60);
    EXPECT_FALSE(need.hasProperty("r2"));
}

TEST_F(BagMgrWalletTest, ShortMetalOffersThePurchaseOrTheStorageTip) {
    bag->SetR1(10);
    bag->SetR1Max(100);
    const std::vector<JCItemData> costs{Item(21, 500), Item(22, 0)};
    // The shortage is measured against the amount owned, 500 - 10 = 490, not against the storage
    // limit of 100.
    const auto need = bag->ResNotEnoughPopData(costs);
    EXPECT_EQ(need->getLongLong("r1"), 490);
    EXPECT_FALSE(need->hasProperty("r2"));

    // Below the storage and without an action: the store on its resource tab.
    EXPECT_FALSE(bag->CheckResEnough(EType::TYPE_R1, 50, BagMgr::ShowPopAction{}));
    // The price of 50 exceeds the 10 owned but fits the storage of 100, so buying more can solve
    // it. A price of 500 could never be stored, which is why it leads to the storage tip instead.
    ASSERT_EQ(dialogs->calls.size(), 1u);
    EXPECT_EQ(dialogs->calls[0].texts, std::vector<std::string>{"UIStore"});
    EXPECT_EQ(dialogs->calls[0].context->tabIndex, 1);

    // Above the storage without an action: the storage tip, only with a metal store owned.
    EXPECT_FALSE(bag->CheckResEnough(EType::TYPE_R1, 500, BagMgr::ShowPopAction{}));
    EXPECT_EQ(dialogs->calls.size(), 1u) << "no metal store: no tip";
    // Only model 3 answers with an icon, standing for an owned metal store; every other model
    // answers nothing. The same request that stayed silent before now opens the tip.
    bag->SetBuildingIconSource([](int32_t model) -> std::optional<std::pair<std::string, std::string>> {
        if (model == 3) {
            return std::pair<std::string, std::string>{"metal_store", "icons/"};
        }
        return std::nullopt;
    });
    EXPECT_FALSE(bag->CheckResEnough(EType::TYPE_R1, 500, BagMgr::ShowPopAction{}));
    ASSERT_EQ(dialogs->calls.size(), 2u);
    EXPECT_EQ(dialogs->calls[1].texts, std::vector<std::string>{"UICommonTextDialog"});
    // The cast throws if the dialog was given a context of another type, so it also checks the
    // type passed.
    const auto& tip = std::any_cast<const CommonTextDialogData&>(dialogs->calls[1].context->customContex);
    EXPECT_EQ(tip.title, "T:increase_metal_storage_title");
    EXPECT_EQ(tip.Icon, "metal_store");
}

TEST_F(BagMgrWalletTest, GiftClaimFollowsTheLocalDay) {
    const int64_t now = 1767600000;
    // The claim test compares against the server clock, so it is set before any claim is asked.
    // The moment is 08:00 UTC, and a minute earlier is still the same UTC day.
    Utility::SetServerTime(now);
    auto record = [&](int64_t id, int64_t last) {
        auto r = std::make_shared<CJsonProps>();
        r->id = id;
        r->type = 100;
        r->count = 1;
        r->lastReceiveTime = last;
        return r;
    };
    player->props[1] = record(1, now - 60);
    // The preceding month has 31 days, so this lands on the same day number; comparing day numbers
    // alone would wrongly refuse the claim.
    player->props[2] = record(2, now - int64_t{31} * 86400);
    player->props[3] = record(3, 0);
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    PropMgr::Instance()->InitByLogin(login);
    // The argument is the stack's id, not the prop's: all three stacks hold prop 100 and differ
    // only in when they were last received.
    EXPECT_FALSE(bag->CheckGiftClaim(1)) << "received earlier today";
    EXPECT_TRUE(bag->CheckGiftClaim(2)) << "the same day of the previous month";
    EXPECT_TRUE(bag->CheckGiftClaim(3)) << "never received";
    EXPECT_TRUE(bag->CheckGiftClaim(99)) << "no such stack";
}

}  // namespace
}  // namespace wendle::test
