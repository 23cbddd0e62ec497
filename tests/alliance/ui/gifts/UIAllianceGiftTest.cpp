// The gift dialog and its preview against the local server: the request on opening, the rows without the gifts of
// other states, an opened row's rewards and the get and clear of a row, the level block in the middle and at the top,
// clearing all with and without rows, the close that returns to the alliance dialog, and the preview's blocks made
// anew at each showing with a hero row shown as an item.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/dialogs/AllianceDialogFixture.h"
#include "alliance/ui/gifts/AllianceGiftData.h"
#include "alliance/ui/gifts/UIAllianceGift.h"
#include "alliance/ui/gifts/UIAllianceGiftItem.h"
#include "alliance/ui/gifts/UIAllianceGiftPreview.h"
#include "alliance/ui/gifts/UIAllianceGiftPreviewItem.h"
#include "config/items/CItemData.h"
#include "config/items/JCDrop.gen.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Four reward levels: level 2 needs 50 for the next, level 3 is the top.
constexpr const char* kGiftRows = R"({"union_gift": [
    {"level": 1, "drop_id": [7001, 7002, 7003, 7004], "req_exp": [0, 20, 50, 90]},
    {"level": 2, "drop_id": [7011, 7012, 7013, 7014], "req_exp": [0, 20, 50, 90]}
]})";
constexpr const char* kDropRows = R"({"drop": {
    "7002": {"id": 7002, "number": [1], "pool": [[{"type": 1, "id": 10001, "number": 5}, {"type": 8, "id": 3, "number": 1}]]},
    "7012": {"id": 7012, "number": [1], "pool": [[{"type": 1, "id": 10002, "number": 12000}]]}
}})";

class UIAllianceGiftTest : public AllianceDialogTest {
protected:
    void AddTables() override {
        JCManager::Instance()->AddConfig<JCAllianceGift>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "union_gift.json", JCManager::EncodeAsset(kGiftRows)));
        JCManager::Instance()->AddConfig<JCDrop>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + "drop.json", JCManager::EncodeAsset(kDropRows)));
    }
    static std::vector<int64_t> Rows(const UIAllianceGift& dialog) {
        std::vector<int64_t> ids;
        for (const auto& row : dialog.Gifts()) {
            ids.push_back(row->data->id);
        }
        return ids;
    }
    /// The row of gift `id`, the list first dragged until it shows; null (a failure) when none does.
    UIAllianceGiftItem* Row(UIAllianceGift& dialog, int64_t id) {
        return ScrollToRow<UIAllianceGiftItem>(presser, dialog.GiftListView(), [id](UIAllianceGiftItem& row) {
            return row.ShowData() && row.ShowData()->data && row.ShowData()->data->id == id;
        });
    }
    void PressIn(UIAllianceGift& dialog, const char* name) {
        Press(dialog.GameObject().GetComponent<UILink>()->Get<eng::Button>(name));
    }
};

TEST_F(UIAllianceGiftTest, OpeningAsksForTheGiftsListsTheOpenAndOpenedOnesAndShowsExpAboveNeedAsAFullBar) {
    const size_t before = net.Sent("union.GetMemberGift");
    auto* dialog = OpenShown<UIAllianceGift>("UIAllianceGift");
    ASSERT_NE(dialog, nullptr);
    // At once from the alliance's record: 30 of the 50 level 2 needs.
    EXPECT_EQ(dialog->TxtProcess()->text(), "30/50");
    EXPECT_FLOAT_EQ(dialog->ImgSliderProcess()->fillAmount(), 0.6f);
    ASSERT_TRUE(Wait([&] { return !dialog->Gifts().empty(); }));
    EXPECT_EQ(net.Sent("union.GetMemberGift"), before + 1);
    // The gift of state 2 is left out; unopened ones first, soonest expiry first.
    EXPECT_EQ(Rows(*dialog), (std::vector<int64_t>{24, 22, 21}));
    EXPECT_EQ(dialog->Gifts().front()->cfg.level, 2);
    EXPECT_EQ(dialog->TxtProcess()->text(), "60/50");
    EXPECT_FLOAT_EQ(dialog->ImgSliderProcess()->fillAmount(), 1.0f);
    EXPECT_FALSE(Shown(dialog->TxtListTip()));
}

TEST_F(UIAllianceGiftTest, AnUnopenedRowCountsDownToItsExpiryKeepingItsButtonAndAnOpenedRowOffersTheClear) {
    auto* dialog = OpenShown<UIAllianceGift>("UIAllianceGift");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Wait([&] { return dialog->Gifts().size() == 3; }));
    ASSERT_EQ(Rows(*dialog).front(), 24);
    ASSERT_EQ(Rows(*dialog).back(), 21);
    UIAllianceGiftItem* opened = Row(*dialog, 21);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(Shown(opened->_btnGet.get()));
    EXPECT_TRUE(Shown(opened->_btnClear.get()));
    UIAllianceGiftItem* open = Row(*dialog, 24);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->_txtDesc->text(), "T:union_gift_expires");
    EXPECT_TRUE(Shown(open->_btnGet.get()));
    EXPECT_FALSE(Shown(open->_btnClear.get()));

    // The gift runs out while shown: the text turns, the get button stays until the list is filled again.
    open->ShowData()->data->expiration = Utility::GetServerTime() + 1;
    ASSERT_TRUE(h.RunUntil([&] { return open->_txtDesc->text() == "T:union_gift_expired"; }, 300));
    EXPECT_TRUE(Shown(open->_btnGet.get()));

    // A gift that expires this very second when its row fills is expired: no get button, the clear instead.
    open->ShowData()->data->expiration = Utility::GetServerTime();
    dialog->GiftListView()->RefreshItems(true);
    UIAllianceGiftItem* refilled = Row(*dialog, 24);
    ASSERT_NE(refilled, nullptr);
    EXPECT_EQ(refilled->_txtDesc->text(), "T:union_gift_expired");
    EXPECT_FALSE(Shown(refilled->_btnGet.get()));
    EXPECT_TRUE(Shown(refilled->_btnClear.get()));
}

TEST_F(UIAllianceGiftTest, AnOpenedRowListsEachRewardWithItsShortCountAndItsClearAsksForItsGift) {
    auto* dialog = OpenShown<UIAllianceGift>("UIAllianceGift");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Wait([&] { return dialog->Gifts().size() == 3; }));
    UIAllianceGiftItem* opened = Row(*dialog, 21);
    ASSERT_NE(opened, nullptr);

    // The opened gift 21 filled again with two rewards, long expired.
    const std::shared_ptr<AllianceGiftData> data = opened->ShowData();
    JCItemData five;
    five.type = 1;
    five.id = 10001;
    five.number = 5;
    JCItemData many = five;
    many.id = 10002;
    many.number = 12000;
    data->data->rewards = {five, many};
    opened->SetFillParam(AnyRef(data), 2);
    const std::string first = CItemData::Create(five)->Name();
    const std::string second = CItemData::Create(many)->Name();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(opened->_txtDesc->text(), first + "X5 " + second + "X12K ");
    EXPECT_EQ(opened->_txtTitle->text(), "T:union_gift_cell_title");
    EXPECT_TRUE(Shown(opened->_btnClear.get()));
    EXPECT_FALSE(Shown(opened->_btnGet.get()));

    Press(opened->_btnClear.get());
    ASSERT_TRUE(Settled("union.ClearGift"));
    EXPECT_EQ(net.Body("union.ClearGift"), R"({"union_id":900,"union_name":"Iron Nine","gift_id":21})");
}

// A get or a clear fetches the list again, which the server then sends empty: each is pressed on a list of its own.
TEST_F(UIAllianceGiftTest, AnUnopenedRowsGetAsksForItsGift) {
    auto* dialog = OpenShown<UIAllianceGift>("UIAllianceGift");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Wait([&] { return dialog->Gifts().size() == 3; }));
    UIAllianceGiftItem* open = Row(*dialog, 24);
    ASSERT_NE(open, nullptr);
    Press(open->_btnGet.get());
    ASSERT_TRUE(Settled("union.DrawGift"));
    EXPECT_EQ(net.Body("union.DrawGift"), R"({"union_id":900,"union_name":"Iron Nine","gift_id":24})");
    EXPECT_EQ(net.Sent("union.ClearGift"), 0u);
}

TEST_F(UIAllianceGiftTest, ClearingAllEmptiesTheListAtTheTopLevelAndWithNoRowsOnlyTips) {
    auto* dialog = OpenShown<UIAllianceGift>("UIAllianceGift");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Wait([&] { return !dialog->Gifts().empty(); }));
    PressIn(*dialog, "btnClearAll");
    ASSERT_TRUE(Wait([&] { return dialog->Gifts().empty(); }));
    EXPECT_EQ(net.Sent("union.ClearGiftAll"), 1u);
    EXPECT_TRUE(Shown(dialog->TxtListTip()));
    EXPECT_EQ(dialog->TxtProcess()->text(), "T:fully_trained_tip");
    EXPECT_FLOAT_EQ(dialog->ImgSliderProcess()->fillAmount(), 1.0f);

    PressIn(*dialog, "btnClearAll");
    EXPECT_TRUE(Wait([] { return UIPopupTips::tips() == "T:union_gift_clear_success"; }));
    EXPECT_EQ(net.Sent("union.ClearGiftAll"), 1u);
}

TEST_F(UIAllianceGiftTest, ClosingReturnsToTheAllianceDialogOnlyWhenOpenedWithATabAboveZero) {
    struct Case {
        int32_t tab;
        bool returns;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.tab);
        auto context = std::make_shared<UIContex>(c.tab, std::any());
        mgr->OpenUI("UIAllianceGift", context, false);
        ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceGift") != nullptr; }));
        auto* dialog = dynamic_cast<UIAllianceGift*>(ShownDialog("UIAllianceGift"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->OpenTab(), c.tab);
        PressIn(*dialog, "btnClose");
        EXPECT_FALSE(dialog->IsShow());
        if (c.returns) {
            EXPECT_TRUE(Until([&] { return ShownDialog("UIAlliance") != nullptr; }));
        } else {
            h.Frame();
            EXPECT_EQ(mgr->Get("UIAlliance"), nullptr);
        }
    }
}

TEST_F(UIAllianceGiftTest, ThePreviewShowsTheLevelsDropsInOrderAndMakesItsBlocksAnewEachShowing) {
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        auto* preview = OpenShown<UIAllianceGiftPreview>("UIAllianceGiftPreview");
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->ShowDrop().listGiftDropID, (std::vector<int32_t>{7002, 7012}));
        ASSERT_EQ(preview->Blocks().size(), 2u);
        ASSERT_NE(preview->Blocks()[0]->PreviewDrops(), nullptr);
        EXPECT_EQ(preview->Blocks()[0]->PreviewDrops()->size(), 2u) << "the hero row is shown too";
        // As an item, on a copy: the drop table keeps its hero row.
        const UIPropItem* hero = (*preview->Blocks()[0]->PreviewDrops())[1].itemIcon.get();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(hero->ItemData(), nullptr);
        EXPECT_EQ(hero->ItemData()->Type(), EType::TYPE_ITEM);
        EXPECT_EQ(hero->GetHero(), 0);
        EXPECT_EQ(JCManager::Instance()->GetConfig<JCDrop>()->GetDropData(7002)->pool[0][1].type, 8);
        ASSERT_EQ(preview->Blocks()[1]->PreviewDrops()->size(), 1u);
        EXPECT_EQ(TextOf((*preview->Blocks()[1]->PreviewDrops())[0].itemCount.get()), "x12K ");
        preview->Close();
        h.Frame();
        EXPECT_TRUE(preview->Blocks().empty());
    }
}

}  // namespace
}  // namespace wendle::test
