// The alliance-war storage and the hand-out to members against the local server: the sorted list with the unowned
// war items, the refused sends, the members in rank order with their badges, the chooser's limits, a hand-out and
// its refresh, a refused hand-out, and the empty context.
#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIAllianceWarRewardSend.h"
#include "alliance/ui/war/UIAllianceWarSendMemberItem.h"
#include "alliance/ui/war/UIAllianceWarStorage.h"
#include "alliance/ui/war/UIAllianceWarStorageItem.h"
#include "alliance/ui/war/WarScreensFixture.h"
#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPresser.h"
#include "player/items/PropData.h"
#include "support/PopupMessages.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {
namespace {

// Drives the storage dialog and the hand-out dialog opened from it with button presses, then
// compares the rows, the popup messages and the recorded assign requests with the expected values.
// The constructor puts extra item kinds into the config and SetUp marks where the messages of the
// test proper begin, so both must run before a dialog is opened. Most hand-out tests enter through
// OpenSend, which presses send on a storage row, so the storage stays open underneath and can be
// checked after a refresh. RowOf and MemberRow find rows by id, which keeps the tests independent
// of row positions except where the order itself is checked.
constexpr const char* kAssign = "union.AssignProp";

/// A war item kind (group 100) of `quality` whose members may receive `limit` each.
std::string WarProp(int id, int quality, int limit) {
    // Builds one keyed row without a comma on either side, so the caller has to join the rows.
    // WarProp(90001, 3, 5) would give "90001": {"id": 90001, ... "quality": 3, ... "args": [0, 5],
    // ...}: the limit travels as the second element of args.
    return "\"" + std::to_string(id) + R"(": {"id": )" + std::to_string(id) + R"(, "type": 1, "quality": )" +
           std::to_string(quality) + R"(, "group": 100, "args": [0, )" + std::to_string(limit) +
           R"(], "rewards": [], "extraData": {}})";
}

class UIAllianceWarStorageTest : public WarScreensTest {
protected:
    // GoogleTest constructs a new fixture for each test and calls SetUp afterwards, so the added
    // kinds and texts are in place before the set-up starts.
    UIAllianceWarStorageTest() {
        // The game's item table with four war item kinds added; 90003 is one the alliance does not own.
        std::ifstream in(eng::test::SourceDir() + "/testdata/config/prop.json");
        std::stringstream all;
        all << in.rdbuf();
        std::string json = all.str();
        // The inner search finds the last closing brace, which ends the whole document; the outer
        // one starts just before it and finds the brace that ends the rows. Searching for braces
        // rather than counting characters tolerates any whitespace between them.
        const size_t end = json.rfind('}', json.rfind('}') - 1);  // the end of the rows
        // The text goes in front of the brace at that position, directly behind the last existing
        // row. The leading comma therefore needs a table that already has at least one row.
        json.insert(end, "," + WarProp(90001, 3, 3) + "," + WarProp(90002, 4, 0) + "," + WarProp(90003, 3, 3) + "," +
                             WarProp(90004, 2, 3));
        JCManager::Instance()->AddConfig<JCProp>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCProp::kConfigKey) + ".json", JCManager::EncodeAsset(json)));
        // These templates make the numbers visible in the shown text, as in "T:stock 5". A key
        // without a template appears as "T:" and the key itself, which the name and message checks
        // rely on.
        texts.texts["ui_alliance_store_1"] = "T:stock {0}";
        texts.texts["ui_alliance_war_70"] = "T:got {0}/{1}";
    }
    /// Presses a row's button as a player would, scrolling its list first when the row lies outside it; false
    /// (with the refusal as a failure) when no press could be made.
    bool Tap(eng::Button* b) {
        if (!b) {
            ADD_FAILURE() << "no button";
            return false;
        }
        const eng::SceneObject& button = b->GameObject();
        // Scrolling is tried only when the button has no reachable point, so a list whose row can
        // already be pressed keeps its position.
        if (!eng::UiPresser::ReachPoint(button, "") && !ui.ScrollTo(button, "")) {
            return false;
        }
        return ui.Click(button, "");
    }
    UIAllianceWarStorage* OpenStorage() { return OpenShown<UIAllianceWarStorage>("UIAllianceWarStorage"); }
    static UIAllianceWarStorageItem* RowOf(UIAllianceWarStorage& s, int32_t propId) {
        for (const auto& row : s.Rows()) {
            // Inactive rows and rows without an item are passed over, so an item that is merely
            // held by a hidden row counts as not listed and gives null.
            if (row && row->GameObject().ActiveSelf() && row->Prop() && row->Prop()->PropID() == propId) {
                return row.get();
            }
        }
        return nullptr;
    }
    /// Opens the hand-out of `propId` through its storage row's send.
    UIAllianceWarRewardSend* OpenSend(int32_t propId) {
        UIAllianceWarStorage* storage = OpenStorage();
        UIAllianceWarStorageItem* row = storage ? RowOf(*storage, propId) : nullptr;
        if (!row) {
            return nullptr;
        }
        if (!Tap(row->_btnSend.get())) {
            return nullptr;
        }
        // The result of the wait is not checked here: if the dialog does not show in time, the
        // cast of a null pointer gives null and the caller's assertion reports it.
        Until([&] { return ShownDialog("UIAllianceWarRewardSend") != nullptr; });
        return dynamic_cast<UIAllianceWarRewardSend*>(ShownDialog("UIAllianceWarRewardSend"));
    }
    static UIAllianceWarSendMemberItem* MemberRow(UIAllianceWarRewardSend& d, int64_t playerId) {
        for (const auto& row : d.Rows()) {
            if (row && row->GameObject().ActiveSelf() && row->Member() && row->Member()->player_id == playerId) {
                return row.get();
            }
        }
        return nullptr;
    }
    static std::string Sprite(const eng::Image* img) {
        // A missing image or helper gives an empty name, so the comparison fails as an ordinary
        // expectation instead of dereferencing null.
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
    void SetUp() override {
        WarScreensTest::SetUp();
        messagesBefore = PopupMessages().size();  // the join's own notice
    }
    /// The messages since the set-up, as text@style.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> out;
        const auto all = PopupMessages();
        for (size_t i = messagesBefore; i < all.size(); ++i) {
            // Text and style are joined so that one comparison covers both, along with the order
            // and number of the messages.
            out.push_back(all[i].first + "@" + std::to_string(static_cast<int>(all[i].second)));
        }
        return out;
    }
    size_t messagesBefore = 0;
    eng::test::UiDriver ui{h};
};

TEST_F(UIAllianceWarStorageTest, TheStorageListsTheUnownedWarItemsAtZeroSortedByQualityThenKind) {
    UIAllianceWarStorage* storage = OpenStorage();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->GetLayer(), &CUILayer::FREE_UI);
    std::vector<std::pair<int32_t, int32_t>> shown;
    for (const auto& prop : storage->ShowData()) {
        shown.emplace_back(prop->PropID(), prop->Count());
    }
    // Quality 4 comes first, then the two kinds of quality 3 by ascending id, then quality 2.
    // Stock plays no part: 90003 with none stands before 90004 with one.
    EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{90002, 4}, {90001, 5}, {90003, 0}, {90004, 1}}));
    UIAllianceWarStorageItem* row = RowOf(*storage, 90001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->_txtName.get()), "T:props90001_name");
    EXPECT_EQ(TextOf(row->_txtCount.get()), "T:stock 5");
    EXPECT_EQ(Sprite(row->_imgBg.get()), "store_item_bg_3");
}

TEST_F(UIAllianceWarStorageTest, SendIsRefusedForANonLeaderAndForAnItemWithoutStockWithoutOpeningADialog) {
    UIAllianceWarStorage* storage = OpenStorage();
    ASSERT_NE(storage, nullptr);
    ASSERT_NE(RowOf(*storage, 90003), nullptr);
    ASSERT_TRUE(Tap(RowOf(*storage, 90003)->_btnSend.get()));  // the leader, nothing in stock
    // The rank changes only after the press on the empty item, so each press has a single reason
    // to be refused: first the stock with the leader's rank intact, then the rank with five in
    // stock. The storage is already open, so the second refusal depends on the rank at the time of
    // the press.
    AllianceMgr::Instance()->GetMembers(kSelf)->u_rank = 4;
    ASSERT_NE(RowOf(*storage, 90001), nullptr);
    ASSERT_TRUE(Tap(RowOf(*storage, 90001)->_btnSend.get()));  // stock, but no longer the leader
    // Gives a wrongly opened dialog time to appear before its absence is checked.
    Run(0.2);
    const int idle = static_cast<int>(EMessageTipsStyle::IDLE);
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"T:ui_alliance_store_2@" + std::to_string(idle),
                                                        "T:ui_alliance_war_64@" + std::to_string(idle)}));
    EXPECT_EQ(mgr->Get("UIAllianceWarRewardSend"), nullptr);
}

TEST_F(UIAllianceWarStorageTest, MembersListByRankThenScoreWithTheirBadgesAndReceivedCounts) {
    UIAllianceWarRewardSend* send = OpenSend(90001);
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->GetLayer(), &CUILayer::FREE_UI);
    ASSERT_TRUE(UIAllianceWarRewardSend::AssignRes());
    EXPECT_EQ(UIAllianceWarRewardSend::AssignRes()->PropID(), 90001);
    std::vector<int64_t> order;
    for (const auto& m : send->ShowData()) {
        order.push_back(m->player_id);
    }
    // The higher rank leads: the badges checked below are 05 for the first member and 03 for the
    // second.
    EXPECT_EQ(order, (std::vector<int64_t>{kSelf, 5002, 5001, 5003}));
    UIAllianceWarSendMemberItem* grunt = MemberRow(*send, 5002);
    ASSERT_NE(grunt, nullptr);
    EXPECT_EQ(Sprite(grunt->_imgRank.get()), "union_rank_03");
    // This member has already received one of 90001, whose limit was set to 3; the chooser test
    // builds on the remaining two.
    EXPECT_EQ(TextOf(grunt->_txtGotCount.get()), "T:got 1/3");
    EXPECT_EQ(TextOf(grunt->_txtName.get()), "Grunt");
    EXPECT_EQ(TextOf(MemberRow(*send, 5001)->_txtGotCount.get()), "T:got 0/3");
    EXPECT_EQ(Sprite(MemberRow(*send, kSelf)->_imgRank.get()), "union_rank_05");
    EXPECT_EQ(TextOf(send->PropCount()), "5");
}

TEST_F(UIAllianceWarStorageTest, TheChooserStaysWithinTheMembersRemainderAndTheStock) {
    struct Case {
        const char* name;
        int32_t prop;
        int64_t member;
        int presses;
        int32_t expected;
    };
    // The expected amount is the smaller of the limit less what was received and the stock. For
    // 90001 that is 3 - 1 = 2 against a stock of 5; for 90004 the single piece in stock decides;
    // for 90002 the limit of 0 wins although four are in stock. Each case presses more often than
    // its expected amount, so the bound is really reached.
    const Case cases[] = {
        {"limit 3, one received", 90001, 5002, 5, 2},
        {"limit 3, stock 1", 90004, 5001, 3, 1},
        {"limit 0", 90002, 5001, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIAllianceWarRewardSend* send = OpenSend(c.prop);
        ASSERT_NE(send, nullptr);
        UIAllianceWarSendMemberItem* row = MemberRow(*send, c.member);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(Shown(row->_btnSend.get())) << "nothing chosen yet";
        for (int i = 0; i < c.presses; ++i) {
            Press(row->_btnAdd.get());
        }
        EXPECT_EQ(row->SendCount(), c.expected);
        EXPECT_EQ(TextOf(row->_txtSendCount.get()), std::to_string(c.expected));
        EXPECT_EQ(Shown(row->_btnSend.get()), c.expected > 0);
        if (c.expected > 0) {  // with limit 0 there is no send button: nothing is sent
            // One step down and one up returns to the bound, so the amount sent is again the
            // expected one.
            Press(row->_btnMinus.get());
            EXPECT_EQ(row->SendCount(), c.expected - 1);
            Press(row->_btnAdd.get());
            Press(row->_btnSend.get());
        }
        ASSERT_TRUE(Settled(kAssign));
        // Both dialogs are closed and a frame is run, so the next case opens its own pair with
        // amounts starting at zero.
        send->Dispose();
        mgr->Get("UIAllianceWarStorage")->Dispose();
        h.Frame();
    }
    EXPECT_EQ(Sent(kAssign, "prop_id"), (std::vector<std::string>{"701", "704"})) << "the limit-0 item sent nothing";
}

TEST_F(UIAllianceWarStorageTest, AHandOutSendsTheRequestThenReReadsTheStockAndResetsEveryAmount) {
    UIAllianceWarRewardSend* send = OpenSend(90001);
    ASSERT_NE(send, nullptr);
    UIAllianceWarSendMemberItem* grunt = MemberRow(*send, 5002);
    UIAllianceWarSendMemberItem* officer = MemberRow(*send, 5001);
    ASSERT_TRUE(grunt && officer);
    ASSERT_TRUE(Tap(grunt->_btnAdd.get()));
    ASSERT_TRUE(Tap(grunt->_btnAdd.get()));
    // This amount is chosen but not sent, which lets the later check show that a hand-out also
    // resets rows other than the one it was sent from.
    ASSERT_TRUE(Tap(officer->_btnAdd.get()));
    ASSERT_TRUE(Tap(grunt->_btnSend.get()));
    // The reset marks the end of the refresh, so the checks below wait for it. The row pointers
    // taken earlier are read again here, so the test relies on the dialog refilling its rows
    // rather than replacing them.
    ASSERT_TRUE(Wait([&] { return grunt->SendCount() == 0; }));
    EXPECT_EQ(Sent(kAssign, "targetID"), std::vector<std::string>{"5002"});
    EXPECT_EQ(Sent(kAssign, "prop_id"), std::vector<std::string>{"701"}) << "the item's record id goes as prop_id";
    EXPECT_EQ(Sent(kAssign, "number"), std::vector<std::string>{"2"});
    EXPECT_EQ(officer->SendCount(), 0) << "every row is reset";
    // One received before plus the two just sent makes 3 of 3, and the stock below falls from 5 to
    // 3.
    EXPECT_EQ(TextOf(grunt->_txtGotCount.get()), "T:got 3/3");
    EXPECT_EQ(TextOf(send->PropCount()), "3") << "the stock is read again";
    EXPECT_EQ(
        TextOf(RowOf(*dynamic_cast<UIAllianceWarStorage*>(mgr->Get("UIAllianceWarStorage")), 90001)->_txtCount.get()),
        "T:stock 3")
        << "the storage under it is refilled too";
    Run(0.2);
    const int idle = static_cast<int>(EMessageTipsStyle::IDLE);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"T:ui_alliance_war_115@" + std::to_string(idle)});

    // The second turn refuses: the chosen amount stays.
    ASSERT_TRUE(Tap(officer->_btnAdd.get()));
    ASSERT_TRUE(Tap(officer->_btnSend.get()));
    ASSERT_TRUE(Settled(kAssign));
    Run(0.2);
    // Unlike after the accepted hand-out, the row keeps its 1. The refused request is still among
    // the recorded ones, so the list below holds both targets in the order sent.
    EXPECT_EQ(officer->SendCount(), 1);
    EXPECT_EQ(Sent(kAssign, "targetID"), (std::vector<std::string>{"5002", "5001"}));
}

TEST_F(UIAllianceWarStorageTest, AnEmptyContextLeavesTheHandOutEmptyAndClearsTheSharedItem) {
    // Opening with a real item first gives the shared item a value; without that, the final null
    // check would pass even if nothing had been cleared.
    ASSERT_NE(OpenSend(90001), nullptr);
    mgr->Get("UIAllianceWarRewardSend")->Dispose();
    h.Frame();
    ASSERT_TRUE(UIAllianceWarRewardSend::AssignRes()) << "kept after closing";
    mgr->OpenUI("UIAllianceWarRewardSend", nullptr, false);
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceWarRewardSend") != nullptr; }));
    auto* send = dynamic_cast<UIAllianceWarRewardSend*>(ShownDialog("UIAllianceWarRewardSend"));
    ASSERT_NE(send, nullptr);
    EXPECT_TRUE(send->ShowData().empty());
    EXPECT_TRUE(send->Rows().empty());
    EXPECT_EQ(UIAllianceWarRewardSend::AssignRes(), nullptr);
}

}  // namespace
}  // namespace wendle::test
