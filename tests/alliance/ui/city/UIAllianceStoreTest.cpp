// The alliance stores and the store log against the local server, opened from the radio tower's buttons: the
// arms store's title, tip and hidden log button; the cards of stock 0, negative stock and a one-number quota rule;
// the price colour and its refusal; the confirmed purchase and the goods list asked again; the arms goods shown
// through the local shop table; the flip; and the log newest first across times far apart.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityServicesFixture.h"
#include "alliance/ui/city/UIAllianceGoodsItem.h"
#include "alliance/ui/city/UIAllianceStore.h"
#include "alliance/ui/city/UIAllianceStoreLog.h"
#include "alliance/ui/city/UIAllianceStoreLogItem.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

using F = EBuildingFunType;

// Drives the two alliance stores, their goods cards and the store log through simulated presses,
// then checks the texts, colours and requests that follow. A test opens a store with Open, which
// returns once the goods list has been answered and cards exist, picks a card by its goods id with
// Card, and reads or presses it. Expected item names come from ItemName instead of literals.
// Opening a store already sends one union.ShopConfig, so the tests that count this request expect
// 2 after a purchase or a second showing.
class UIAllianceStoreTest : public CityServicesTest {
protected:
    void AddTables() override {
        // The local goods an arms goods names: it gives 777 coin.
        city::AddTable<JCShop>(R"({"shop":{"9001":{"id":9001,"rewards":[{"type":21,"id":0,"number":777}]}}})");
        // The log test relies on this pattern: {0} takes the buyer and {1} the goods, as in
        // "Leader bought abc".
        texts.texts["union_store_log"] = "{0} bought {1}";
    }
    // After the dialog opens, two waits follow: one for the answer to union.ShopConfig and one for
    // the first cards, because a settled request alone does not prove that the cards have been
    // built. Null means one of these steps failed, so callers assert on the result before using
    // it.
    UIAllianceStore* Open(F type) {
        auto* store = OpenThroughBar<UIAllianceStore>(kTower, type, "UIAllianceStore");
        if (!store || !Settled("union.ShopConfig") || !Wait([&] { return !store->Cards().empty(); })) {
            return nullptr;
        }
        return store;
    }
    // Passes over hidden cards and cards without data. Null is a meaningful result here: the card
    // test uses it to prove that goods 1103 got no card.
    static UIAllianceGoodsItem* Card(UIAllianceStore& store, int32_t id) {
        for (const auto& card : store.Cards()) {
            if (card && Shown(card.get()) && card->ShowData() && card->ShowData()->id == id) {
                return card.get();
            }
        }
        return nullptr;
    }
    // Builds the item through CItemData, so the expectations hold no fixed wording. If no item can
    // be created for the type and id, the result is an empty string.
    static std::string ItemName(int32_t type, int32_t id) {
        JCItemData data;
        data.type = type;
        data.id = id;
        const auto item = CItemData::Create(data);
        return item ? item->Name() : std::string();
    }
};

TEST_F(UIAllianceStoreTest, TheArmsStoreShowsItsTitleTheOfficersTipAndNoLogButton) {
    struct Case {
        int16_t rank;
        const char* tip;
    };
    for (const Case& c :
         {Case{5, "T:union_store_tip1"}, Case{4, "T:union_store_tip1"}, Case{3, "T:union_store_tip2"}}) {
        SCOPED_TRACE(c.rank);
        // The rank is set before the opening, so the check covers the tip the store picks as it
        // opens: ranks 5 and 4 get union_store_tip1, rank 3 gets union_store_tip2.
        SetRank(c.rank);
        auto* store = Open(F::Alliance_Arms);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(TextOf(store->TxtTitle()), "T:union_store_munitioner");
        EXPECT_TRUE(Shown(store->TxtArmTip()));
        EXPECT_EQ(TextOf(store->TxtArmTip()), c.tip);
        EXPECT_FALSE(Shown(store->BtnDaily()));
        EXPECT_EQ(TextOf(store->TxtLoyal()), "100") << "the alliance's contribution points";
        // Disposing the store and running a frame makes the next rank start from a newly opened
        // store instead of one whose tip is already chosen.
        store->Dispose();
        h.Frame();
    }
    // The counterpart to the loop above: here the tip is hidden and the log button shown, so
    // neither state is simply fixed in the dialog.
    auto* member = Open(F::Alliance_Store);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(TextOf(member->TxtTitle()), "T:union_store_member");
    EXPECT_FALSE(Shown(member->TxtArmTip()));
    EXPECT_TRUE(Shown(member->BtnDaily()));
}

TEST_F(UIAllianceStoreTest, CardsFollowTheStockTheQuotaRuleAndThePrice) {
    auto* store = Open(F::Alliance_Store);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(Card(*store, 1103), nullptr) << "stock 0: no card";
    ASSERT_EQ(store->Cards().size(), 6u);

    struct Case {
        int32_t id;
        const char* limit;
        const char* stock;
        bool grey;
        bool white;
        const char* tip;  ///< the front's press
    };
    // Price and limit vary independently. Goods 1102 has purchases left (0/3) but a red price,
    // while 1105 has a white price but a limit of 0/0, so it is grey and answers with the limit
    // tip. Rows with a null tip are not pressed; a press on 1101 would open the confirmation
    // instead.
    const Case cases[] = {
        {1101, "1/3", "T:guild_shop_tips5", false, true, nullptr},
        {1102, "0/3", "T:guild_shop_tips5", false, false, "T:not_enough_resource_tip"},
        {1104, "0/3", "", false, true, nullptr},
        {1105, "0/0", "T:guild_shop_tips5", true, true, "T:limit_purchase_tip2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UIAllianceGoodsItem* card = Card(*store, c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GameObject().name(), std::to_string(c.id));
        EXPECT_EQ(TextOf(card->_txtLimit.get()), c.limit);
        EXPECT_EQ(TextOf(card->_txtStock.get()), c.stock);
        EXPECT_EQ(card->IsGray(), c.grey);
        EXPECT_EQ(card->_txtCost->color(), c.white ? (eng::Color{1, 1, 1, 1}) : (eng::Color{1, 0, 0, 1}));
        EXPECT_EQ(TextOf(card->_txtName.get()), ItemName(21, 0) + " X500");
        if (c.tip) {
            // Clears the tip left by an earlier card, so the text compared is the one raised by
            // this press.
            ResetTip();
            Press(card->_goPanelA.get());
            EXPECT_EQ(UIPopupTips::tips(), c.tip);
        }
    }
    // A request might go out a few frames after the press, so frames are run before the count is
    // checked.
    h.RunFrames(5);
    EXPECT_EQ(net.Sent("union.ShopPurchase"), 0u);
}

TEST_F(UIAllianceStoreTest, AConfirmedPurchaseIsSentAndTheGoodsListIsAskedAgain) {
    auto* store = Open(F::Alliance_Store);
    ASSERT_NE(store, nullptr);
    UIAllianceGoodsItem* card = Card(*store, 1101);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_txtCost->color(), (eng::Color{1, 1, 1, 1})) << "a price equal to the loyalty is affordable";
    // The press opens the confirmation; the purchase is sent after its single button, btn0, is
    // clicked.
    Press(card->_goPanelA.get());
    ASSERT_TRUE(Until([] { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }));
    EXPECT_EQ(UIPopupDialog::_showCtx().Content, "T:limit_purchase_tip12");
    EXPECT_EQ(UIPopupDialog::_showCtx().BtnCnt, 1);
    ASSERT_TRUE(ui.Click("UIPopupDialog/btn0"));
    ASSERT_TRUE(Settled("union.ShopPurchase"));
    EXPECT_EQ(net.Body("union.ShopPurchase"), R"({"union_id":901,"union_name":"Ab Wolves","goodsId":1101})");
    // Opening the store sent the first request; the second one follows the purchase.
    ASSERT_TRUE(Wait([&] { return net.Sent("union.ShopConfig") == 2; }));
}

TEST_F(UIAllianceStoreTest, HidingTheStoreDestroysItsCardsAndTheNextShowingAsksAgain) {
    auto* store = Open(F::Alliance_Store);
    ASSERT_NE(store, nullptr);
    // A Ref turns false once its object is destroyed, where a plain pointer would dangle. That
    // allows the check after the store has closed.
    const eng::Ref<UIAllianceGoodsItem> card = Card(*store, 1101);
    store->Close();
    ASSERT_TRUE(Until([&] { return !store->IsShow(); }));
    h.Frame();
    EXPECT_TRUE(store->Cards().empty());
    EXPECT_FALSE(card) << "the card's object is gone";
    store->Show();
    ASSERT_TRUE(Until([&] { return store->IsShow(); }));
    ASSERT_TRUE(Settled("union.ShopConfig"));
    EXPECT_EQ(net.Sent("union.ShopConfig"), 2u);
    // The cards are built anew from the second answer, so the test waits for the card instead of
    // expecting it at once.
    ASSERT_TRUE(Wait([&] { return Card(*store, 1101) != nullptr; }));
}

TEST_F(UIAllianceStoreTest, ArmsGoodsShowTheLocalGoodsTheyNameAndNeedAnOfficer) {
    auto* store = Open(F::Alliance_Arms);
    ASSERT_NE(store, nullptr);
    // The item comes from the local goods added in AddTables, but the number does not: the card
    // says X1, not X777.
    UIAllianceGoodsItem* named = Card(*store, 1201);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(TextOf(named->_txtName.get()), ItemName(21, 0) + " X1") << "the local goods' item, the own number";
    EXPECT_EQ(TextOf(named->_txtLimit.get()), "0/2") << "the alliance's counter has expired";
    UIAllianceGoodsItem* missing = Card(*store, 1202);
    ASSERT_NE(missing, nullptr) << "a goods naming no local goods still gets its card";
    EXPECT_EQ(TextOf(missing->_txtName.get()), ItemName(21, 9999) + " X2");

    // The rank drops while the store is already open, so the press must go by the current rank and
    // not by the one at opening.
    SetRank(3);
    ResetTip();
    Press(named->_goPanelA.get());
    EXPECT_EQ(UIPopupTips::tips(), "T:union_store_tip2");
}

TEST_F(UIAllianceStoreTest, AFlipSwapsTheFacesEdgeOnAtAQuarterSecondAndEndsAtHalfASecond) {
    auto* store = Open(F::Alliance_Store);
    ASSERT_NE(store, nullptr);
    UIAllianceGoodsItem* card = Card(*store, 1101);
    ASSERT_NE(card, nullptr);
    // Angles are measured from this rotation. Edge-on is 90 degrees; at an even speed over 16
    // frames a step is about 5.6, so one step back leaves about 84, above the 80 asked for below.
    const eng::Quaternion start = card->GameObject().transform().LocalRotation();
    Press(card->_btnDesc.get());
    // The flag changes with the press itself, before the faces swap.
    EXPECT_TRUE(card->IsFlipped());
    int frames = 0;
    ASSERT_TRUE(Until([&] {
        ++frames;
        return Shown(card->_goPanelB.get());
    }));
    // 16 frames of 1/64 s make the quarter second.
    EXPECT_GE(frames, 16);
    EXPECT_LE(frames, 17);
    EXPECT_FALSE(Shown(card->_goPanelA.get()));
    // Swapped edge-on; the second half has taken its first step back in the same frame.
    EXPECT_GT(eng::Quaternion::Angle(start, card->GameObject().transform().LocalRotation()), 80.0f);
    // The counter runs on from the press, so the bounds below cover the whole flip: 32 frames of
    // 1/64 s are half a second, with two counts of slack.
    ASSERT_TRUE(Until([&] {
        ++frames;
        return eng::Quaternion::Angle(start, card->GameObject().transform().LocalRotation()) < 0.01f;
    }));
    EXPECT_GE(frames, 32);
    EXPECT_LE(frames, 34);
}

TEST_F(UIAllianceStoreTest, TheLogListsNewestFirstAcrossFarTimesAndKeepsARowsText) {
    auto* store = Open(F::Alliance_Store);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(ui.Click("UIAllianceStore/btnDaily"));
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceStoreLog") != nullptr; }));
    auto* log = dynamic_cast<UIAllianceStoreLog*>(ShownDialog("UIAllianceStoreLog"));
    ASSERT_NE(log, nullptr);
    // The dialog can be shown before its entries have arrived, so the wait is on the list.
    ASSERT_TRUE(Wait([&] { return !log->_stateData->empty(); }));
    std::vector<int64_t> ids;
    for (const auto& msg : *log->_stateData) {
        ids.push_back(msg->id);
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{5, 1, 2, 3, 6, 7, 4})) << "equal times keep their order";

    const ScrollFillView& first = log->_objStateList->ActiveItems.at(0);
    auto* row = first.As<UIAllianceStoreLogItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->_txtMessage.get()), "Leader bought " + ItemName(21, 0));
    const std::string time = TextOf(row->_txtTime.get());
    // A separate object that differs from the row's entry in sendTime alone. A redraw would change
    // the time text, so the unchanged text shows that the row does not tell entries apart by
    // address or time.
    auto again = std::make_shared<AllianceStateMsg>(*log->_stateData->front());
    again->sendTime = 1;
    row->SetFillParam(AnyRef(again), 0);
    EXPECT_EQ(TextOf(row->_txtTime.get()), time) << "the same entry is not drawn again";

    // An argument that is no goods id stays as it is, and a missing one leaves the text to its key.
    auto odd = std::make_shared<AllianceStateMsg>(*log->_stateData->at(4));
    // Index 4 in the order above is entry 6. MessageText is called without a row, so this checks
    // the wording alone.
    EXPECT_EQ(UIAllianceStoreLogItem::MessageText(*odd), "Leader bought abc");
}

}  // namespace
}  // namespace wendle::test
