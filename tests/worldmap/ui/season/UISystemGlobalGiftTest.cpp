// The season gifts page against the local server: store cells filled once through the store cell's registered name
// and redrawn on a purchase with its messages, chests sorted by threshold, placed along the bar once, with their
// sprites from 1, the claim and the reward preview.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/CommonStorePort.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "player/StoreMgr.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"
#include "support/PopupMessages.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/common/widgets/UILink.h"
#include "worldmap/ui/march/UIRewardPreview.h"
#include "worldmap/ui/season/UISystemGlobalGift.h"
#include "worldmap/ui/season/UISystemGlobalGiftBoxItem.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

/// Stands in for the store cell: keeps the row it was filled with and counts its redraws.
class StoreCellDouble final : public eng::Component, public IScrollViewFillItem, public CommonStoreRow {
public:
    // A param without a row sets shopId to 0, the value an unfilled cell also has; only fills
    // tells the two apart.
    void SetFillParam(const AnyRef& param, int32_t index) override {
        const auto row = param.Shared<JCShopData>();
        shopId = row ? row->id : 0;
        this->index = index;
        ++fills;
    }
    void UpdateUI() override { ++redraws; }
    int32_t shopId = 0;
    int32_t index = -1;
    int fills = 0;
    int redraws = 0;
};

/// Logged in on "season-gifts.json": chests 301 to 303 at 20, 10 and 40 gifts with 20 bought (302 claimed, 301
/// claimable, 303 running) and the store rows 9001 and 9002 of group 20900; the page loaded from its layout.
class UISystemGlobalGiftTest : public WorldMapUiTest {
protected:
    // Runs before SetUp, so the double already holds the cell's registered name when LoadLayout
    // builds the page there.
    UISystemGlobalGiftTest() {
        RegisterWorldMapDialogs();
        // The double takes the cell type's place for this test's table, also where the event screens ship the real
        // cell (the table comes back without it after the test).
        eng::UiTypeTable::Instance().Register<StoreCellDouble>("UICommonStoreItem");
    }

    // The tables, the login and the task setup come before the layout, so the page finds its rows
    // and counts when it is first drawn.
    void SetUp() override {
        std::string rows;
        // Ids and thresholds run in different orders here: sorted by id the bar would read 301,
        // 302, 303, sorted by threshold it reads 302, 301, 303.
        for (const auto& [id, target] : std::vector<std::pair<int, int>>{{301, 20}, {302, 10}, {303, 40}}) {
            // The comma goes in front of every row but the first, which keeps the joined text
            // valid JSON. Each row takes its own id as subGroup, so 301 becomes
            // {"id":301,"groupId":20900,"progress":20,...,"subGroup":"301"} and shows as a chest
            // of its own.
            rows += std::string(rows.empty() ? "" : ",") + R"(")" + std::to_string(id) + R"(":{"id":)" +
                    std::to_string(id) + R"(,"groupId":20900,"progress":)" + std::to_string(target) +
                    R"(,"awards":[{"type":1,"id":1,"number":5}],"extraData":{"subGroup":")" + std::to_string(id) +
                    R"(","index":"1"}})";
        }
        AddTable<JCQuest>(R"({"quest":{)" + rows + "}}");
        // The variant without store rows still has a shop table with row 9001, but in group 20901,
        // so it is the page's group that is empty and not the table.
        AddTable<JCShop>(ShopRows() ? R"({"shop":{"9001":{"id":9001,"group":20900},"9002":{"id":9002,"group":20900}}})"
                                    : R"({"shop":{"9001":{"id":9001,"group":20901}}})");
        ASSERT_TRUE(net.Start("season-gifts.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
        eng::SceneObject* root = LoadLayout("UISystemGlobalGift.json");
        ASSERT_NE(root, nullptr);
        page = root->GetComponent<UISystemGlobalGift>();
        ASSERT_NE(page, nullptr);
        // One frame lets the freshly loaded page run before a test reads its cells and chests.
        h.Frame(kDt);
    }

    /// Whether the store group has rows.
    [[nodiscard]] virtual bool ShopRows() const { return true; }

    /// The chests' shown task ids, in bar order.
    std::vector<int32_t> ChestIds() const {
        // A box without data or without a shown task is entered as 0, so the list keeps one entry
        // per box and a gap shows up in the comparison at its own position.
        std::vector<int32_t> ids;
        for (const auto& box : page->BoxItems()) {
            const TaskItemPtr task = box && box->Data() ? box->Data()->CurShowTask() : nullptr;
            ids.push_back(task ? task->id : 0);
        }
        return ids;
    }
    // Gives null both for an empty reference and for an object that does not carry the double.
    static StoreCellDouble* Cell(const eng::Ref<eng::SceneObject>& o) {
        return o ? o->GetComponent<StoreCellDouble>() : nullptr;
    }
    // Also true for a command that was never sent, so the wait for a reply pairs it with a sent
    // count.
    static bool Idle(const char* command) { return !GameConnector::Instance()->Network().IsWaittingMsg(command); }

    LocalServerLogin net{h};
    UISystemGlobalGift* page = nullptr;
};

TEST_F(UISystemGlobalGiftTest, ChestsSortByThresholdStandInProportionAlongTheBarAndCountTheirSpritesFromOne) {
    EXPECT_EQ(ChestIds(), (std::vector<int32_t>{302, 301, 303}));
    EXPECT_FALSE(Shown(page->boxItem.get())) << "the template stays hidden";
    // Both ends are read from the page's own markers, so the expected positions follow the layout
    // instead of fixed coordinates.
    const float start = page->traStart->LocalPosition().x;
    const float end = page->traEnd->LocalPosition().x;
    ASSERT_GT(end, start);
    struct Case {
        float share;
        std::string sprite;
        bool canGet;
        std::string times;
    };
    // The share is the threshold over the largest one: 10/40, 20/40 and 40/40. The sprite number
    // follows the place on the bar, not the id: 302 stands first and, being claimed, shows
    // chest_1_open, while only the claimable 301 has its claim mark on.
    const std::vector<Case> cases{
        {0.25F, "chest_1_open", false, "10"}, {0.5F, "chest_2", true, "20"}, {1.0F, "chest_3", false, "40"}};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        UISystemGlobalGiftBoxItem* box = page->BoxItems()[i].get();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(Shown(box));
        // With the ends at 0 and 400, for example, the chests would stand at 100, 200 and 400.
        EXPECT_FLOAT_EQ(box->GameObject().transform().LocalPosition().x, start + (end - start) * cases[i].share);
        EXPECT_EQ(Sprite(box->imgBox.get()), cases[i].sprite);
        EXPECT_EQ(SpriteRoot(box->imgBox.get()), UISystemGlobalGiftBoxItem::kSpriteRoot);
        EXPECT_EQ(Shown(box->goCanGet.get()), cases[i].canGet);
        EXPECT_EQ(TextOf(box->txtTimes.get()), cases[i].times);
    }
    EXPECT_EQ(TextOf(page->txtBuyCnt.get()), "20") << "the last chest's count";
    // 20 gifts bought of the last threshold, 40, fill half the bar.
    EXPECT_FLOAT_EQ(page->sliProc->value(), 0.5F);
}

TEST_F(UISystemGlobalGiftTest, AClaimableChestClaimsAndTheOthersPreviewTheirRewards) {
    // Each chest is pressed where a player taps it: on its picture, which carries its button.
    eng::test::UiDriver ui(h);
    // Index 2 is chest 303, still running with 20 of 40, so a tap opens the preview instead of
    // claiming.
    UISystemGlobalGiftBoxItem* running = page->BoxItems()[2].get();
    ASSERT_TRUE(ui.Click(running->imgBox->GameObject(), ""));
    // The instance can still be null right after the tap, so it is tested before IsShow is asked.
    ASSERT_TRUE(Until([] { return UIRewardPreview::Instance() && UIRewardPreview::Instance()->IsShow(); }));
    auto* link = UIRewardPreview::Instance()->GameObject().GetComponent<UILink>();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(TextOf(link->Get<eng::Text>("txtTitle")), "T:slg_world_battle_text_50");
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0U);

    ASSERT_TRUE(ui.Click(page->BoxItems()[1]->imgBox->GameObject(), ""));
    // Both halves are needed: the sent count shows that the request went out, Idle that its answer
    // has come back.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.receiveQuestReward") == 1 && Idle("game.receiveQuestReward"); }));
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":301})");
    // The sprite is waited for separately, because the answered request alone does not show that
    // the chest has been redrawn.
    ASSERT_TRUE(net.Pump([&] { return Sprite(page->BoxItems()[1]->imgBox.get()) == "chest_2_open"; }));
    EXPECT_FALSE(Shown(page->BoxItems()[1]->goCanGet.get()));
    EXPECT_EQ(ChestIds(), (std::vector<int32_t>{302, 301, 303})) << "the chests are redrawn, not remade";
}

TEST_F(UISystemGlobalGiftTest, StoreCellsAreFilledOnceAndAPurchaseRedrawsThemShowsItsMessagesAndKeepsTheChests) {
    const auto& cells = page->StoreItems();
    ASSERT_EQ(cells.size(), 2U);
    EXPECT_EQ(Cell(cells[0])->shopId, 9001);
    EXPECT_EQ(Cell(cells[1])->shopId, 9002);
    EXPECT_EQ(Cell(cells[1])->index, 1);
    EXPECT_FALSE(Shown(page->storeItem.get())) << "the template is hidden";
    // The positions are kept from before the purchase and compared exactly afterwards; that works
    // for floats because an untouched position keeps the very same value.
    std::vector<float> placed;
    for (const auto& box : page->BoxItems()) {
        placed.push_back(box->GameObject().transform().LocalPosition().x);
    }

    StoreMgr::Instance()->ReqShopPurchase(9001, EStoreBuyType::Unknown, 1);
    // Waits for exactly one redraw. A count that went from 0 to 2 between two polls would never
    // satisfy this and the wait would fail.
    ASSERT_TRUE(net.Pump([&] { return Cell(cells[0])->redraws == 1; }));
    EXPECT_EQ(Cell(cells[1])->redraws, 1);
    EXPECT_EQ(Cell(cells[0])->fills, 1) << "the rows are not fetched or filled again";
    // Only the goods id and the number travel to the server; the buy type passed above is not part
    // of the body.
    EXPECT_EQ(net.Body("game.shopPurchase"), R"({"goodsId":9001,"num":1})");
    // A purchase leaves two messages, both in the award style. The text is compared for the first
    // one only.
    const auto messages = PopupMessages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].first, "T:continue_purchase_buy_success");
    EXPECT_EQ(messages[0].second, EMessageTipsStyle::AWARD);
    EXPECT_EQ(messages[1].second, EMessageTipsStyle::AWARD);
    std::vector<float> after;
    for (const auto& box : page->BoxItems()) {
        after.push_back(box->GameObject().transform().LocalPosition().x);
    }
    EXPECT_EQ(after, placed) << "a purchase does not move the chests";
    EXPECT_EQ(page->BoxItems().size(), 3U);
}

class UISystemGlobalGiftNoStoreTest : public UISystemGlobalGiftTest {
protected:
    // SetUp calls this, not the base constructor, so the override is already in effect when the
    // shop table is chosen.
    [[nodiscard]] bool ShopRows() const override { return false; }
};

TEST_F(UISystemGlobalGiftNoStoreTest, WithAnEmptyStoreGroupTheChestsWaitForTheNextTaskUpdate) {
    EXPECT_TRUE(page->StoreItems().empty());
    EXPECT_TRUE(page->BoxItems().empty());
    // The claim goes straight through the task manager, as there is no chest to tap yet. Its task
    // update is what makes the page build the three chests.
    TaskMgr::Instance()->ReqReceiveQuestReward(301, nullptr, false);
    ASSERT_TRUE(net.Pump([&] { return page->BoxItems().size() == 3U; }));
    // Chest 301 is second by threshold and was claimed before the chests were built, so it appears
    // open from the start.
    EXPECT_EQ(Sprite(page->BoxItems()[1]->imgBox.get()), "chest_2_open");
    EXPECT_TRUE(page->StoreItems().empty());
}

}  // namespace
}  // namespace wendle::test
