// The base store's building pages: the order of the buildings, the menu badges, the building card's count, lock
// and state, and its click from a failed check to the placing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UIQueueBusyDialog.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/assets/Asset.h"
#include "events/catalog/HomeBaseMapEvents.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "player/ui/StoreUiFixture.h"
#include "player/ui/UIStoreMenuItem.h"
#include "player/ui/UIStoreMenuList.h"
#include "support/EventTap.h"
#include "ui/framework/EMessageTipsStyle.h"

namespace wendle::test {
namespace {

// Group 1: 1201 allowed none (order 4), 2 five allowed with two owned (order 5), 3 one allowed and owned (order 1),
// 30 needing a level-3 oil factory (order 2). Group 3: three walls, none owned. 14 the base centre.
constexpr const char* kRows = R"(
    "14": {"id": 14, "model": 14, "order": 1, "quantity": [1], "costs": [{"time": 10}, {"time": 20}]},
    "1201": {"id": 1201, "model": 3, "order": 4, "quantity": [0], "group": 1, "category": "building",
             "costs": [{"time": 60}]},
    "2": {"id": 2, "model": 2, "order": 5, "quantity": [5], "group": 1, "category": "building",
          "costs": [{"time": 90, "r1": 50, "r2": 20}]},
    "3": {"id": 3, "model": 5, "order": 1, "quantity": [1], "group": 1, "category": "building",
          "costs": [{"time": 30}]},
    "30": {"id": 30, "model": 12, "order": 2, "quantity": [1], "group": 1, "category": "building",
           "costs": [{"re": [[2, 1, 3]], "time": 5}]},
    "17": {"id": 17, "model": 17, "order": 9, "quantity": [3], "group": 3, "category": "building",
           "costs": [{"time": 5}]}
)";

// A finished building with no upgrade times set. The busy-queue test fills those in on the stored
// record afterwards.
std::shared_ptr<CJsonBuilding> Record(int64_t id, int32_t type, int32_t level) {
    auto r = std::make_shared<CJsonBuilding>();
    r->id = id;
    r->type = type;
    r->level = level;
    return r;
}

// Puts a small building table and four owned buildings under the store fixture. The base SetUp has
// to run first because it provides the player data, and the table goes in before the login hands
// the buildings to the manager.
class StoreBuildingTest : public StoreUiTest {
protected:
    void SetUp() override {
        StoreUiTest::SetUp();
        // kRows holds bare members without outer braces, so they are wrapped into one "building"
        // object here and then encoded as a config asset.
        auto asset =
            std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "building.json",
                                               JCManager::EncodeAsset(std::string("{\"building\":{") + kRows + "}}"));
        JCManager::Instance()->AddConfig<JCBuilding>(asset);
        ASSERT_NE(JCManager::Instance()->GetConfig<JCBuilding>(), nullptr);
        auto player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
        ASSERT_NE(player, nullptr);
        // Base centre 14, two of type 2 and one of type 3, all at level 1. The level matters for
        // type 30, which asks for type 2 at level 3 and therefore stays locked.
        for (auto r : {Record(1, 14, 1), Record(2, 2, 1), Record(3, 2, 1), Record(4, 3, 1)}) {
            player->building[r->id] = r;
        }
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin::Data>();
        login->data->player = player;
        // The login shares the player object with SelfPlayerInfo, so a test can change a record
        // there and run InitByLogin again to have it taken in.
        BuildingMgr::Instance()->InitByLogin(login);
    }
    // A row without a building yields -1, so a goods row on a building page shows up as a failed
    // comparison and not as a null access.
    static std::vector<int32_t> Types(const std::vector<UIStoreBuyItem*>& rows) {
        std::vector<int32_t> out;
        for (UIStoreBuyItem* r : rows) {
            out.push_back(r->Building() ? r->Building()->TypeID() : -1);
        }
        return out;
    }
    // Searches the active rows alone, since rows hidden for reuse are still kept by the list. Null
    // when no active row has that type.
    static UIStoreBuyItem* RowOf(UIStore* store, int32_t type) {
        for (UIStoreBuyItem* r : ActiveRows(store)) {
            if (r->Building() && r->Building()->TypeID() == type) {
                return r;
            }
        }
        return nullptr;
    }
};

TEST_F(StoreBuildingTest, BuildablesComeFirstThenCappedThenLockedAndTheBadgesCountWhatIsLeft) {
    UIStore* store = OpenStore(0);
    ASSERT_NE(store, nullptr);
    std::vector<std::pair<EStoreItemType, UIStoreMenuItem*>> items;
    for (const auto& ref : store->MenuList()->_menuItems) {
        ASSERT_TRUE(ref);
        items.emplace_back(ref->StoreType(), ref.get());
    }
    for (const auto& [type, item] : items) {
        SCOPED_TRACE(static_cast<int32_t>(type));
        if (type == EStoreItemType::EDefendBuilding) {
            // The walls allow three and none is owned, hence a badge of 3. In the resource group
            // type 2 still has 5 - 2 = 3 to build, while type 3 is used up and type 30 is locked.
            EXPECT_TRUE(Shown(item->_goTip));
            EXPECT_EQ(TextOf(item->_tipNum), "3");
        } else if (type == EStoreItemType::EResourceBuilding) {
            EXPECT_TRUE(Shown(item->_goTip)) << "three more oil factories";
        } else {
            EXPECT_FALSE(Shown(item->_goTip)) << "no buildable building, or no building category";
        }
    }

    ASSERT_TRUE(PressMenu(store, EStoreItemType::EResourceBuilding));
    EXPECT_EQ(Types(ActiveRows(store)), (std::vector<int32_t>{1201, 2, 3, 30}));
    // The state is added to the type id as a large offset: 1,000,003 for the capped type 3 and
    // 10,000,030 for the locked type 30. Capped buildings therefore stay ahead of locked ones for
    // ids below the offsets.
    EXPECT_EQ(RowOf(store, 3)->Building()->StateOrder(), 3 + 1'000'000);
    EXPECT_EQ(RowOf(store, 30)->Building()->StateOrder(), 30 + 10'000'000);
    // The page leads with 1201, but the manager's list must still lead with type 3, which has the
    // lowest configured order. Sorting the page must not reorder the shared list.
    EXPECT_EQ(BuildingMgr::Instance()->GetBuildingsByGroup(1).front()->TypeID(), 3)
        << "the manager's own list keeps its order";
}

TEST_F(StoreBuildingTest, TheCardShowsTheCountOrTheLockAndTheCostsOfItsFirstLevel) {
    UIStore* store = OpenStore(2);
    ASSERT_NE(store, nullptr);
    UIStoreBuyItem* none = RowOf(store, 1201);
    UIStoreBuyItem* oil = RowOf(store, 2);
    ASSERT_TRUE(none && oil);
    // An allowance of 0 shows the lock and leaves the number empty, instead of a count such as
    // 0/0.
    EXPECT_TRUE(Shown(none->_buildingLock));
    EXPECT_EQ(TextOf(none->_buildingNum), "");
    EXPECT_FALSE(Shown(oil->_buildingLock));
    // Two owned of five allowed. The 50 and 20 below come from the first entry of "costs", the
    // price of building level 1.
    EXPECT_EQ(TextOf(oil->_buildingNum), "2/5");
    EXPECT_EQ(TextOf(oil->_txtMetal), "50");
    EXPECT_EQ(TextOf(oil->_txtOil), "20");
    // The row object is named after the type id, which lets a row be found by its path.
    EXPECT_EQ(oil->GameObject().name(), "2");
    EXPECT_TRUE(Shown(oil->_goMetalOil));
    EXPECT_TRUE(Shown(oil->_goBuildingTimeAndNum));
    EXPECT_FALSE(Shown(oil->_goCredits));
    EXPECT_FALSE(Shown(oil->_txtTips));
    EXPECT_TRUE(oil->CanBuy());
    EXPECT_FALSE(RowOf(store, 3)->CanBuy()) << "capped";

    // The same building again refreshes only its state.
    auto same = oil->Building();
    oil->Initialize(same, EStoreItemType::EResourceBuilding);
    EXPECT_EQ(TextOf(oil->_buildingNum), "2/5");
}

TEST_F(StoreBuildingTest, AFailedCheckShowsItsMessageAndABuildableOneStartsThePlacingAndClosesTheStore) {
    UIStore* store = OpenStore(2);
    ASSERT_NE(store, nullptr);
    // Type 3 is at its limit of one. The check fails before the placing starts, so the store has
    // to stay open behind the message.
    ASSERT_TRUE(PressShown(ui, RowOf(store, 3)->GameObject()));
    const auto messages = dialogs->Of("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].texts.at(0), "T:base_builderr_onlybuildx");
    EXPECT_EQ(messages[0].style, static_cast<int32_t>(EMessageTipsStyle::ERROR));
    EXPECT_TRUE(store->IsShow());

    // The tap is created after the refused press, so the events it holds belong to the second
    // press alone.
    EventTap<CEvent::Prebuild> tap;
    ASSERT_TRUE(PressShown(ui, RowOf(store, 2)->GameObject()));
    const auto placed = tap.Of<CEvent::Prebuild>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].typeId, 2);
    // A placing from the store starts with no parent, as a single building and with no position
    // chosen beforehand.
    EXPECT_EQ(placed[0].parentId, 0);
    EXPECT_FALSE(placed[0].continuous);
    EXPECT_EQ(placed[0].preXY, (eng::Vector2Int{0, 0}));
    // The event is seen at once, but the store needs a few frames to close.
    h.RunFor(0.1, kDt);
    EXPECT_FALSE(store->IsShow()) << "the placing closes the store";
}

TEST_F(StoreBuildingTest, ABusyBuilderQueueOpensTheQueueBusyDialogInsteadOfThePlacing) {
    // The base centre's upgrade holds the one builder.
    auto player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
    // The upgrade began 5 seconds ago. The table gives the base centre times of 10 and 20 seconds,
    // so it is still running at either level's time.
    player->building[1]->begin_upgrade = Utility::GetServerTime() - 5;
    player->building[1]->realBeginUpgrade = player->building[1]->begin_upgrade;
    auto login = std::make_shared<MsgRspLogin>();
    login->data = std::make_shared<MsgRspLogin::Data>();
    login->data->player = player;
    // The changed record has to pass through InitByLogin again before the upgrade is in the
    // manager's queue. The size check below makes sure of that, otherwise the press would simply
    // start a placing.
    BuildingMgr::Instance()->InitByLogin(login);
    ASSERT_EQ(BuildingMgr::Instance()->GetUpgradingQueue().size(), 1u);

    UIStore* store = OpenStore(2);
    ASSERT_NE(store, nullptr);
    EventTap<CEvent::Prebuild> tap;
    ASSERT_TRUE(PressShown(ui, RowOf(store, 2)->GameObject()));
    // The same building can be placed in the previous test, so the busy queue alone makes the
    // difference here.
    EXPECT_TRUE(tap.Of<CEvent::Prebuild>().empty());
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get<UIQueueBusyDialog>() && mgr->Get<UIQueueBusyDialog>()->IsShow(); },
                           60, kDt));
    // The dialog must also have been given its building list, not merely have been opened.
    EXPECT_TRUE(UIQueueBusyDialog::BuildingListSet());
}

}  // namespace
}  // namespace wendle::test
