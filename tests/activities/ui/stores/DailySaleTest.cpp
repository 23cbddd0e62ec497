// The daily sale, dialog and page alike: the counter's marks found under their group and parsed strictly, the buy
// button from the pack's variable, the claim, the buy and the bubble.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/DailySaleMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/stores/DailySaleCore.h"
#include "activities/ui/stores/UIActDailySale.h"
#include "activities/ui/stores/UIDailySaleDialog.h"
#include "app/ports/BagMgrPort.h"
#include "app/ports/StoreMgrPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/GameConnector.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/StoreMgr.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"
#include "support/ports/FakeBagMgr.h"
#include "ui/common/widgets/UILink.h"
#include "util/game/UtilityScene.h"

namespace wendle::test {
namespace {

// Selects the host for Show() and Root(). The two hosts fill different optional parts of the core:
// the dialog has a buy text and no reward cells, the page has the cells and no buy text.
enum class Form { Dialog, Page };

// The whole rest of the name after the prefix must be digits, and at least one. 99999999999 is
// made of digits too, but exceeds the int32_t limit of 2,147,483,647, so it must give no number
// rather than a wrapped one.
TEST(DailySaleBlocks, AMarkNameIsThePrefixAndADecimalNumberAndNothingElse) {
    const std::vector<std::pair<std::string, std::optional<int32_t>>> cases = {{"imgBlock_3", 3},
                                                                               {"imgBlock_10", 10},
                                                                               {"imgBlock_", std::nullopt},
                                                                               {"imgBlock_3a", std::nullopt},
                                                                               {"imgBlock_ 3", std::nullopt},
                                                                               {"ximgBlock_3", std::nullopt},
                                                                               {"imgBlock_99999999999", std::nullopt}};
    for (const auto& [name, n] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DailySaleCore::BlockNumber(name), n);
    }
}

// Sets up one pack, 301, and one counter quest, 7001, behind a local server login. A test calls
// Counter() and, if needed, Bought() before Show(), then reads the widgets through the core or
// checks the requests that its button clicks sent.
class DailySaleTest : public ActivitiesUiTest, public ::testing::WithParamInterface<Form> {
protected:
    void SetUp() override {
        ASSERT_TRUE(net.Start("limited-store.json"));
        ASSERT_TRUE(net.LogIn());
        auto shop = std::make_shared<JCShop>();
        JCShopData row;
        row.id = 301;
        row.group = DailySaleMgr::kDailySaleGroup;
        row.cost.type = 61;
        row.cost.number = 100;
        row.discount_price = 40;
        JCItemData reward;
        reward.type = 21;
        reward.number = 5;
        // Three rewards, matched by the three cells that the page is expected to show.
        row.rewards = {reward, reward, reward};
        shop->shop.InsertOrAssign(row.id, row);
        StoreMgr::Instance()->SetTableSource([shop] { return StoreMgr::Tables{shop, nullptr}; });
        // Comes after the table source is set, so that the pack can already be found when the
        // manager initialises.
        DailySaleMgr::Instance()->InitConfig();
        // The real store manager goes behind the port here, not a recorder, so a click on the buy
        // button ends in a game.shopPurchase request that net can count.
        StoreMgr::InstallPort();
        bag->owned[EType::TYPE_CREDIT] = 500;
    }
    void TearDown() override {
        // Takes out both ports that this fixture installed, the fake bag and the real store, so
        // that neither carries over into another test.
        BagMgrPort::Install(nullptr);
        StoreMgrPort::Install(nullptr);
    }

    /// The counter's one step at `progress`, in `state`.
    void Counter(int32_t progress, int32_t state) {
        auto quest = std::make_shared<JCQuest>();
        JCQuestData q;
        q.id = 7001;
        q.groupId = 10007;
        q.progress = 10;
        q.extraData = std::make_shared<JCQuestExtraData>();
        q.extraData->subGroup = "1";
        q.extraData->index = "1";
        // The table is keyed by the id as text, while the player's quests below are keyed by the
        // number; both must name 7001 for the two halves to meet.
        quest->quest.InsertOrAssign("7001", q);
        auto normal = std::make_shared<JCNormal>();
        TaskMgr::Instance()->SetTableSource([quest, normal] { return TaskMgr::Tables{quest, normal}; });
        auto held = std::make_shared<CJsonQuest>();
        held->id = 7001;
        held->group = 10007;
        held->progress = progress;
        held->state = state;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->quests.InsertOrAssign(7001, held);
        // Runs last, when the table source and the held record are both in place.
        TaskMgr::Instance()->InitConfig();
    }
    // Overwrites the pack's purchase variable. The record alone does not mean bought: a value of 1
    // does, a value of 0 does not.
    static void Bought(int32_t value) {
        auto var = std::make_shared<CJsonVar>();
        var->value = value;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("spc_301", var);
    }
    // Gives the scene object of whichever host is open, under which the counter's marks are
    // searched by name.
    eng::SceneObject* Root() {
        if (GetParam() == Form::Dialog) {
            UIDailySaleDialog* dlg = mgr->Get<UIDailySaleDialog>();
            return dlg ? &dlg->GameObject() : nullptr;
        }
        return Page() ? &Page()->GameObject() : nullptr;
    }
    // Opens the sale in the form under test. The page is reached through the center's function
    // list, and its core is returned only once the page is attached; null means that the host did
    // not appear.
    DailySaleCore* Show() {
        if (GetParam() == Form::Dialog) {
            UIDailySaleDialog* dlg = Open<UIDailySaleDialog>();
            return dlg ? &dlg->Core() : nullptr;
        }
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {20001, UIActNewCenter::kClassFL, 1, "UIActDailySale"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        Until([this] { return Page() != nullptr; });
        return Page() ? &Page()->Core() : nullptr;
    }
    // Polled by Show() while the center opens, so a closed center or an absent page gives null
    // instead of failing.
    UIActDailySale* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        if (!center || !center->FunAttachs().contains(20001)) {
            return nullptr;
        }
        return dynamic_cast<UIActDailySale*>(center->FunAttachs().at(20001).get());
    }
    // Pumps the connection until no reply to the command is outstanding. Callers assert on the
    // result before they count requests or look at what the reply changed.
    bool Settled(const char* command) {
        return net.Pump([command] { return !GameConnector::Instance()->Network().IsWaittingMsg(command); });
    }

    LocalServerLogin net{h};
    std::shared_ptr<FakeBagMgr> bag = FakeBagMgr::Install();
};

TEST_P(DailySaleTest, TheMarksUpToTheProgressShowTheCountReadsOfTenAndABoughtPackCannotBeBoughtAgain) {
    Counter(3, 0);
    Bought(1);
    DailySaleCore* core = Show();
    ASSERT_NE(core, nullptr);
    eng::SceneObject* root = Root();
    ASSERT_NE(root, nullptr);
    for (int32_t n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // The search has to find inactive marks as well, since marks 4 to 10 exist but are
        // switched off at a progress of 3.
        eng::SceneObject* mark = Utility::FindDeepChild(*root, "imgBlock_" + std::to_string(n));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->ActiveSelf(), n <= 3);
    }
    EXPECT_EQ(core->TxtSaleCount()->text(), "T:continue_purchase_times:3/10");
    EXPECT_FALSE(core->BtnClaim()->interactable()) << "a running step";
    EXPECT_FALSE(core->BtnBuy()->interactable());
    if (GetParam() == Form::Dialog) {
        EXPECT_EQ(core->TxtBuy()->text(), "T:continue_purchase_already_buy");
        EXPECT_TRUE(core->Props().empty());
    } else {
        EXPECT_EQ(core->TxtBuy(), nullptr);
        EXPECT_EQ(core->Props().size(), 3u) << "a cell per reward of the pack";
    }
    // Replaces the earlier record of 1. The open sale picks the change up through Refresh().
    Bought(0);
    core->Refresh();
    EXPECT_TRUE(core->BtnBuy()->interactable()) << "a value of 0 is not bought";
    ASSERT_NE(core->ImgChat(), nullptr);
    // The bubble's starting state is not fixed by the test, so it is read first and OnProp() is
    // only required to flip it.
    const bool chat = core->ImgChat()->GameObject().ActiveSelf();
    core->OnProp();
    EXPECT_NE(core->ImgChat()->GameObject().ActiveSelf(), chat);
}

TEST_P(DailySaleTest, AClaimableStepIsClaimedAndTheBuySendsThePacksPurchase) {
    // State 1 at the full 10 of 10 makes the step claimable. No purchase is recorded, so the buy
    // button is still live after the claim's reply has arrived.
    Counter(10, 1);
    DailySaleCore* core = Show();
    ASSERT_NE(core, nullptr);
    ASSERT_TRUE(core->BtnClaim()->interactable());
    ASSERT_TRUE(ui.Click(core->BtnClaim()->GameObject(), ""));
    ASSERT_TRUE(Settled("game.receiveQuestReward"));
    ASSERT_EQ(net.Sent("game.receiveQuestReward"), 1u);
    // The claim goes out for the quest, by its id 7001, whereas the buy further down goes out for
    // the pack, by its id 301.
    EXPECT_NE(net.Body("game.receiveQuestReward").find("7001"), std::string::npos);
    ASSERT_TRUE(core->BtnBuy()->interactable());
    ASSERT_TRUE(ui.Click(core->BtnBuy()->GameObject(), ""));
    ASSERT_TRUE(Settled("game.shopPurchase"));
    ASSERT_EQ(net.Sent("game.shopPurchase"), 1u);
    EXPECT_NE(net.Body("game.shopPurchase").find(R"("goodsId":301)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Forms, DailySaleTest, ::testing::Values(Form::Dialog, Form::Page));

}  // namespace
}  // namespace wendle::test
