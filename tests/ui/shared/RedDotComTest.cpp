// The badge widget: its layout fields, the counts it totals, the notices it reacts to and its unbound form.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/FeatureGatePorts.h"
#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/RedDotMgr.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeFunctionTree.h"
#include "ui/common/widgets/UILink.h"
#include "ui/shared/RedDotCom.h"

namespace wendle::test {
namespace {

using Tree = FakeFunctionTree;

// The layouts below write these ids as plain numbers ("ID":20 for kParent, "ID":30 for kChild), so
// changing a value here means changing those strings too.
constexpr int32_t kTop = 10;
constexpr int32_t kParent = 20;
constexpr int32_t kChild = 30;

// Drives a real badge against the real store with a fake function tree. Counts go in through
// store, locks through tree, and the outcome is read with Shown().
class RedDotComTest : public ::testing::Test {
protected:
    RedDotComTest() {
        // kChild under kParent under kTop, all unlocked.
        tree->nodes = {{kTop, {0, true}}, {kParent, {kTop, true}}, {kChild, {kParent, true}}};
        // The port and the fixture share one tree object, so a node changed by a test is what the
        // next recount sees.
        FunctionMgrPort::Install(tree);
        store = RedDotMgr::Instance();
    }

    /// A badge built from a layout with the given component fields (JSON members), marker and number wired.
    RedDotCom* Badge(const std::string& fields) {
        // The fields are pasted in front of the two wiring members, so they must not be empty or
        // end in a comma. For example "ID":0 becomes {"ID":0,"_imgRed":"imgRed",...}. The wiring
        // values are the names of the two child objects.
        const std::string doc = R"({"name":"badge","components":[{"type":"RedDotCom","fields":{)" + fields +
                                R"(,"_imgRed":"imgRed","_textNum":"txtNum"}}],"children":[
            {"name":"imgRed","components":[{"type":"Image"}]},{"name":"txtNum","components":[{"type":"Text"}]}]})";
        auto layout = eng::ParseLayout(doc);
        EXPECT_TRUE(layout) << layout.error();
        // Parse failures end in a null badge, as does a build without a root, so each test asserts
        // on the result before using it.
        if (!layout) {
            return nullptr;
        }
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(*layout, nullptr, &problems);
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return root ? root->GetComponent<RedDotCom>() : nullptr;
    }
    /// What the badge shows: the marker's state and the number's text.
    static std::pair<bool, std::string> Shown(const RedDotCom& badge) {
        // Reads the image's enabled flag and not the activity of its object, so the last look can
        // still be read while the badge is inactive.
        return {badge._imgRed->enabled(), badge._textNum->text()};
    }
    // Changes the tree only and sends no notice. A lit badge therefore stays lit until something
    // makes it recount, which several tests use to tell whether a recount took place.
    void Lock(int32_t id) { tree->nodes[id].second = false; }

    eng::test::EngineHarness h;
    std::shared_ptr<Tree> tree = std::make_shared<Tree>();
    RedDotMgr* store = nullptr;
};

using Look = std::pair<bool, std::string>;

TEST_F(RedDotComTest, TheLayoutSetsEveryFieldAndTheShownBadgeCountsAtOnce) {
    // Written before the badge exists, so the badge cannot have heard this notice. The 2 found
    // below must come from the recount on showing, which also overwrites the 7 from the layout.
    store->UpdateRedDotInfo(kParent, "a", 2);
    RedDotCom* badge = Badge(R"("isShowNum":false,"ID":20,"RedDotKey":"a","redNum":7)");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isShowNum);
    EXPECT_EQ(badge->ID, kParent);
    EXPECT_EQ(badge->RedDotKey, "a");
    ASSERT_TRUE(badge->_imgRed);
    ASSERT_TRUE(badge->_textNum);
    EXPECT_EQ(badge->_imgRed->GameObject().name(), "imgRed");
    EXPECT_EQ(badge->redNum, 2) << "recounted when shown";
    EXPECT_EQ(Shown(*badge), (Look{true, ""})) << "lit without its number";
}

TEST_F(RedDotComTest, ASynthesisedLayoutWiresTheMarkerAndTheNumber) {
    std::vector<std::string> problems;
    eng::SceneObject* root =
        eng::LayoutBuilder::Build(eng::SynthesizeLayout("Panel", {{"badge", eng::WidgetKind::Registered, "RedDotCom"}},
                                                        UILink::SynthesisOptions()),
                                  nullptr, &problems);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    RedDotCom* badge = root->GetComponent<UILink>()->Get<RedDotCom>("badge");
    ASSERT_NE(badge, nullptr);
    ASSERT_TRUE(badge->_imgRed);
    ASSERT_TRUE(badge->_textNum);
    // isShowNum is left as the layout made it, and the number still appears: it is on unless a
    // layout turns it off.
    badge->SetRedDotInfo(4);
    EXPECT_EQ(Shown(*badge), (Look{true, "4"}));
}

TEST_F(RedDotComTest, KeysSplitAtEveryCommaKeepingEmptyParts) {
    const struct {
        // There is one part more than there are commas: "a,,b," has three commas and gives "a",
        // "", "b" and "". An empty string therefore gives one empty part, not an empty list.
        const char* keys;
        std::vector<std::string> split;
    } cases[] = {{"", {""}}, {"a", {"a"}}, {"a,b", {"a", "b"}}, {"a,,b,", {"a", "", "b", ""}}, {",", {"", ""}}};
    RedDotCom* badge = Badge(R"("ID":0)");
    ASSERT_NE(badge, nullptr);
    for (const auto& c : cases) {
        badge->RedDotKey = c.keys;
        EXPECT_EQ(badge->AllRedDotKey(), c.split) << c.keys;
    }
}

TEST_F(RedDotComTest, ADirectCountLightsTheMarkerFromOneAndShowsTheNumberWhenAsked) {
    const struct {
        int32_t num;
        bool showNum;
        Look look;
    } cases[] = {{0, true, {false, ""}},   {-2, true, {false, ""}}, {1, true, {true, "1"}},
                 {42, true, {true, "42"}}, {42, false, {true, ""}}, {0, false, {false, ""}}};
    RedDotCom* badge = Badge(R"("ID":0)");
    ASSERT_NE(badge, nullptr);
    for (const auto& c : cases) {
        // Without this a case expecting a dark badge could pass on a call that draws nothing; here
        // 0 has to clear a visible 99.
        badge->SetRedDotInfo(99);  // something shown before
        // Set ahead of the call, because the number is drawn or left out while the count is being
        // applied.
        badge->isShowNum = c.showNum;
        badge->SetRedDotInfo(c.num);
        // The count is kept as given even when nothing is shown, so -2 stays -2 and is not raised
        // to 0.
        EXPECT_EQ(badge->redNum, c.num);
        EXPECT_EQ(Shown(*badge), c.look) << c.num << " " << c.showNum;
    }
}

TEST_F(RedDotComTest, AnUnboundBadgeKeepsItsDirectCountAndHidesOnlyAtZero) {
    RedDotCom* badge = Badge(R"("ID":0)");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(Shown(*badge), (Look{false, ""}));
    badge->SetRedDotInfo(3);
    // With ID 0 the badge has no function to count for, so the refresh draws the stored 3 again,
    // and the store's write for another function passes it by.
    badge->RefreshRed();
    store->UpdateRedDotInfo(kParent, "a", 5);
    EXPECT_EQ(Shown(*badge), (Look{true, "3"}));
    // Assigning the field draws nothing by itself; the marker goes out with the refresh that
    // follows.
    badge->redNum = 0;
    badge->RefreshRed();
    EXPECT_FALSE(badge->_imgRed->enabled());
}

TEST_F(RedDotComTest, TwoKeysSumAndOtherKeysOrTheChildrensNoticesAreIgnored) {
    RedDotCom* badge = Badge(R"("ID":20,"RedDotKey":"a,b")");
    ASSERT_NE(badge, nullptr);
    store->UpdateRedDotInfo(kParent, "a", 1);
    store->UpdateRedDotInfo(kParent, "b", 2);
    // 1 for "a" plus 2 for "b".
    EXPECT_EQ(Shown(*badge), (Look{true, "3"}));
    store->UpdateRedDotInfo(kChild, "a", 4);  // a child's write reaches the parent as its empty-key notice
    // The child's 4 under the same key name is not added, or this would read 7: named keys count
    // for the badge's own function only.
    EXPECT_EQ(Shown(*badge), (Look{true, "3"}));
    // Locked now, a recount would hide the badge: the notices below must leave it as it is.
    Lock(kParent);
    store->UpdateRedDotInfo(kParent, "c", 5);
    store->UpdateRedDotInfo(kChild, "base", 1);
    EXPECT_EQ(Shown(*badge), (Look{true, "3"}));
    // The stored value is already 2, so this relies on the store sending a notice even when a
    // write changes nothing.
    store->UpdateRedDotInfo(kParent, "b", 2);  // one of its own keys: recounted, and the function is locked
    EXPECT_EQ(Shown(*badge), (Look{false, ""}));
}

// Whether a notice of the badge's function makes it recount: the function is locked before the notice, so a
// recount hides the badge and no recount leaves it lit.
TEST_F(RedDotComTest, ANoticeRecountsOnlyForOneOfTheBadgesKeys) {
    // A notice key is compared whole with each part of the badge's list. So "a,b" matches neither
    // "a" nor the list "a,b", and "ab" and "a" do not match each other. An empty list accepts
    // every key, while "," and "a," contain an empty part and so accept the empty notice.
    const struct {
        const char* keys;
        const char* noticeKey;
        bool recounts;
    } cases[] = {
        {"a", "a", true},       {"a", "b", false}, {"a,b", "b", true}, {"a,b", "a,b", false}, {"a", "a,b", false},
        {"", "anything", true}, {",", "", true},   {"a,", "", true},   {"ab", "a", false},    {"a", "ab", false},
    };
    // These counts give each key list in the table something to total, so every badge is lit
    // before its function is locked.
    store->UpdateRedDotInfo(kParent, "a", 1);
    store->UpdateRedDotInfo(kParent, "b", 2);
    store->UpdateRedDotInfo(kParent, "ab", 3);
    store->UpdateRedDotInfo(kParent, "a,b", 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " / " + c.noticeKey);
        // Undoes the lock of the previous case; otherwise SetInfo would count a locked function
        // and the badge would start dark.
        tree->nodes[kParent].second = true;
        RedDotCom* badge = Badge(R"("ID":20)");
        ASSERT_NE(badge, nullptr);
        badge->SetInfo(kParent, c.keys);
        ASSERT_TRUE(Shown(*badge).first);
        Lock(kParent);
        // Fired by hand, with no write to the store, so the key in the notice is all that can
        // decide the outcome.
        CEventManager::FireEvent(EventSender(nullptr), CEvent::RedDotRefresh(kParent, c.noticeKey));
        EXPECT_EQ(Shown(*badge).first, !c.recounts);
        // Earlier badges are not destroyed, but an inactive one no longer hears the notices of
        // later cases.
        badge->GameObject().SetActive(false);
    }
}

TEST_F(RedDotComTest, AnEmptyKeyTotalsTheSubtreeAndReactsToEveryNoticeOfItsFunction) {
    RedDotCom* badge = Badge(R"("ID":20,"RedDotKey":"")");
    ASSERT_NE(badge, nullptr);
    store->UpdateRedDotInfo(kParent, "x", 1);
    store->UpdateRedDotInfo(kChild, "y", 2);
    // 1 from the function itself plus 2 from its child.
    EXPECT_EQ(Shown(*badge), (Look{true, "3"}));
    CEventManager::FireEvent(EventSender(nullptr), CEvent::RedDotRefresh(kTop, ""));  // another function's notice
    // A recount from here on would give 1, so the 3 that survives the next notice shows that
    // kTop's notice was ignored.
    Lock(kChild);
    CEventManager::FireEvent(EventSender(nullptr), CEvent::RedDotRefresh(kTop, ""));
    EXPECT_EQ(Shown(*badge), (Look{true, "3"}));
    CEventManager::FireEvent(EventSender(nullptr), CEvent::RedDotRefresh(kParent, "anything"));
    EXPECT_EQ(Shown(*badge), (Look{true, "1"})) << "the locked child no longer counts";
    store->UpdateRedDotInfo(kParent, "x", 250);
    // The 250 is shown as 100, the most this total reaches.
    EXPECT_EQ(Shown(*badge), (Look{true, "100"}));
}

TEST_F(RedDotComTest, ALockedFunctionShowsNothingAndAnUnknownOneShowsItsCounts) {
    // This id is not in the tree. An unknown function is not treated as locked, so its count goes
    // through.
    constexpr int32_t kUnknown = 77;
    store->UpdateRedDotInfo(kParent, "base", 4);
    store->UpdateRedDotInfo(kUnknown, "base", 6);
    Lock(kParent);
    RedDotCom* locked = Badge(R"("ID":20,"RedDotKey":"base")");
    RedDotCom* unknown = Badge(R"("ID":77,"RedDotKey":"base")");
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(Shown(*locked), (Look{false, ""}));
    // The 4 is still in the store; the lock makes the badge's own count 0, not just its marker
    // dark.
    EXPECT_EQ(locked->redNum, 0);
    EXPECT_EQ(Shown(*unknown), (Look{true, "6"}));
}

TEST_F(RedDotComTest, SetInfoBindsAndRecounts) {
    store->UpdateRedDotInfo(kChild, "k", 2);
    store->UpdateRedDotInfo(kChild, "m", 3);
    RedDotCom* badge = Badge(R"("ID":0)");
    ASSERT_NE(badge, nullptr);
    badge->SetInfo(kChild, "m");
    EXPECT_EQ(badge->ID, kChild);
    // Only "m" is bound, so the 2 under "k" is left out and the result is 3, not 5.
    EXPECT_EQ(Shown(*badge), (Look{true, "3"}));
    // The new binding also decides which notices are heard: no second SetInfo is needed for the 8
    // to show.
    store->UpdateRedDotInfo(kChild, "m", 8);
    EXPECT_EQ(Shown(*badge), (Look{true, "8"}));
}

TEST_F(RedDotComTest, AHiddenBadgeHearsNothingAndRecountsWhenShownAgain) {
    RedDotCom* badge = Badge(R"("ID":30,"RedDotKey":"")");
    ASSERT_NE(badge, nullptr);
    store->UpdateRedDotInfo(kChild, "k", 2);
    EXPECT_EQ(Shown(*badge), (Look{true, "2"}));
    badge->GameObject().SetActive(false);
    store->UpdateRedDotInfo(kChild, "k", 5);
    // Nothing redraws an inactive badge, so the look and the count both stay at the old value.
    EXPECT_EQ(Shown(*badge), (Look{true, "2"}));
    EXPECT_EQ(badge->redNum, 2);
    badge->GameObject().SetActive(true);
    // Activating it recounts from the store, which makes up for the notice missed while it was
    // hidden.
    EXPECT_EQ(Shown(*badge), (Look{true, "5"}));
    store->UpdateRedDotInfo(kChild, "k", 0);
    EXPECT_EQ(Shown(*badge), (Look{false, ""}));
}

}  // namespace
}  // namespace wendle::test
