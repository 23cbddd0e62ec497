// The alliance-war description and call-up notice: the reward entries per tier, built once per dialog object, the
// reward lines' cells, the two pages, and the notice's jump.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIAllianceDescItem.h"
#include "alliance/ui/war/UIAllianceWarDesc.h"
#include "alliance/ui/war/UIAllianceWarPopUp.h"
#include "alliance/ui/war/WarScreensFixture.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/assets/Asset.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {
namespace {

/// The feature gate, recording the jumps.
class JumpRecorder final : public FunctionMgrPort {
public:
    // Keeps only the function id, in call order, and drops the arguments.
    void JumpFunc(int32_t funcID, const std::vector<std::any>&) override { jumps.push_back(funcID); }
    std::vector<int32_t> jumps;
};

// Builds the JSON of one tier, with `won` as the number of each item. The lists differ in length
// on purpose: 1, 2 and 0 items for a win, 1, 0 and 0 for a loss. An entry filled from the wrong
// list therefore mostly shows by its size.
std::string Tier(int won) {
    const std::string item = R"({"type": 2, "id": 1, "number": )" + std::to_string(won) + "}";
    return R"({"rewardsWin": [)" + item + R"(], "campaignRewardsWin": [)" + item + "," + item +
           R"(], "campaignInactiveRewardsWin": [], "rewardsLose": [)" + item +
           R"(], "campaignRewardsLose": [], "campaignInactiveRewardsLose": []})";
}

class UIAllianceWarDescTest : public WarScreensTest {
protected:
    UIAllianceWarDescTest() {
        // The tiers stand in the order 20, 10, 30, so the ascending order expected later cannot
        // come from the file. Each has its own item number, which tells the tiers apart in the
        // cells.
        const std::string json = R"({"union_war_rewards": {"20": )" + Tier(2500) + R"(, "10": )" + Tier(40) +
                                 R"(, "30": )" + Tier(1200000) + "}}";
        // The asset's name is built from the config folder and the table's key, and its text goes
        // through EncodeAsset. This happens in the constructor, so the table is there before a
        // test body opens the dialog.
        JCManager::Instance()->AddConfig<JCAllianceWarConfig>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCAllianceWarConfig::kConfigKey) + ".json",
            JCManager::EncodeAsset(json)));
        texts.texts["ui_alliance_war_79"] = "T:tier {0}";
    }
    /// The dialog's two tabs: 0 the rules, 1 the rewards.
    static TabButtonGroup* Tabs(const UIAllianceWarDesc& d) {
        // Needs a dialog that opened, since the link is used without a null check.
        return d.GameObject().GetComponent<UILink>()->Get<TabButtonGroup>("goTabContent");
    }
    UIAllianceWarDesc* Open() { return OpenShown<UIAllianceWarDesc>("UIAllianceWarDesc"); }
    // Turns up to `n` entries from index `from` into short strings: a type 1 entry gives its text,
    // type 2 gives "won" or "lost", and others give their text and item count, as in
    // "T:ui_alliance_war_81/2".
    static std::vector<std::string> Kinds(const UIAllianceWarDesc& d, size_t from, size_t n) {
        std::vector<std::string> out;
        // Stops at the end of the list, so a list that is too short gives a failed comparison and
        // no read past its end.
        for (size_t i = from; i < from + n && i < d.ListData().size(); ++i) {
            const auto& e = d.ListData()[i];
            out.push_back(e.type == 1   ? e.lang
                          : e.type == 2 ? (e.win ? "won" : "lost")
                                        : e.lang + "/" + std::to_string(e.reward.size()));
        }
        return out;
    }
};

TEST_F(UIAllianceWarDescTest, TheRewardPageListsNineEntriesPerTierInTierOrder) {
    UIAllianceWarDesc* desc = Open();
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_TRUE(desc->ListData().empty()) << "the rules page needs no entries";
    ASSERT_TRUE(PressTab(presser, Tabs(*desc), 1));
    // Nine per tier are a title, the won header with three lines and the lost header with three
    // lines: 1 + 1 + 3 + 1 + 3. Three tiers make 27, and they start at indexes 0, 9 and 18.
    ASSERT_EQ(desc->ListData().size(), 27u);
    // Ten entries cover the whole first tier and the title of the next, which fixes where one tier
    // ends.
    EXPECT_EQ(Kinds(*desc, 0, 10),
              (std::vector<std::string>{"T:tier 10", "won", "T:ui_alliance_war_80/1", "T:ui_alliance_war_81/2",
                                        "T:ui_alliance_war_82/0", "lost", "T:ui_alliance_war_80/1",
                                        "T:ui_alliance_war_81/0", "T:ui_alliance_war_82/0", "T:tier 20"}));
    EXPECT_EQ(desc->ListData()[18].lang, "T:tier 30");
    EXPECT_FALSE(Shown(desc->GameObject().GetComponent<UILink>()->Get("goDesc")));
    EXPECT_TRUE(Shown(desc->RewardList()));
}

TEST_F(UIAllianceWarDescTest, SwitchingTabsReusesTheEntriesAndANewDialogObjectBuildsThemAgain) {
    UIAllianceWarDesc* desc = Open();
    ASSERT_NE(desc, nullptr);
    ASSERT_TRUE(PressTab(presser, Tabs(*desc), 1));
    ASSERT_EQ(desc->ListData().size(), 27u);
    // A fourth tier from here on shows only in a dialog built after it.
    auto table = JCManager::Instance()->GetConfig<JCAllianceWarConfig>();
    ASSERT_TRUE(table);
    const auto tier10 = table->union_war_rewards[10];  // adding the entry may move the one it copies
    // The dialogs read this same table, so the new tier reaches the next one built.
    table->union_war_rewards[40] = tier10;
    ASSERT_TRUE(PressTab(presser, Tabs(*desc), 0));
    EXPECT_TRUE(Shown(desc->GameObject().GetComponent<UILink>()->Get("goDesc")));
    EXPECT_FALSE(Shown(desc->RewardList()));
    ASSERT_TRUE(PressTab(presser, Tabs(*desc), 1));
    // The table holds four tiers by now, so 27 shows that the entries were not built again.
    EXPECT_EQ(desc->ListData().size(), 27u);
    EXPECT_EQ(desc->CurShowIndex(), 1);

    // The old object has to go first, because its entries would be reused.
    desc->Dispose();
    h.Frame();
    UIAllianceWarDesc* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurShowIndex(), 0) << "a new object opens on the rules";
    ASSERT_TRUE(PressTab(presser, Tabs(*again), 1));
    // Four tiers of nine entries.
    EXPECT_EQ(again->ListData().size(), 36u);
}

TEST_F(UIAllianceWarDescTest, ARewardLineShowsACellPerItemWithItsShortCountAndWithoutItemsOnlyItsTitle) {
    UIAllianceWarDesc* desc = Open();
    ASSERT_NE(desc, nullptr);
    ASSERT_TRUE(PressTab(presser, Tabs(*desc), 1));
    // The line is driven directly through Show, so entries can be picked by index without
    // scrolling the list to them.
    auto* line = desc->GameObject().GetComponent<UILink>()->Get<UIAllianceDescItem>("goRewardTemp");
    ASSERT_NE(line, nullptr);
    auto active = [&] {
        std::vector<std::string> counts;
        for (const auto& cell : line->Cells()) {
            // Cells that are kept but hidden are skipped, so the result is what a player would
            // see.
            if (cell && cell->GameObject().ActiveSelf()) {
                counts.push_back(TextOf(cell->Get<eng::Text>("txtCount")));
            }
        }
        return counts;
    };
    // Tier 30 starts at 18 with its title, then come the won header at 19 and the won lines from
    // 20 to 22.
    line->Show(desc->ListData()[21]);  // tier 30's won campaign line: two items
    EXPECT_EQ(TextOf(line->_txtTitle.get()), "T:ui_alliance_war_81");
    // 1200000 is shortened to 1.2M, while 2500 further down stays in full. The trailing space is
    // part of the text.
    EXPECT_EQ(active(), (std::vector<std::string>{"x1.2M ", "x1.2M "}));
    line->Show(desc->ListData()[22]);  // no items
    EXPECT_EQ(TextOf(line->_txtTitle.get()), "T:ui_alliance_war_82");
    EXPECT_TRUE(active().empty());
    EXPECT_EQ(line->Cells().size(), 2u) << "the cells stay for reuse";
    // Going from none to one item, out of two kept cells, checks that just one comes back and that
    // it carries the new count. The index is tier 20's start, 9, plus 2.
    line->Show(desc->ListData()[11]);  // tier 20's won line: one item
    EXPECT_EQ(active(), std::vector<std::string>{"x2500 "});
}

TEST_F(UIAllianceWarDescTest, TheCallUpNoticeJumpsToTheWarAndCloses) {
    auto jumps = std::make_shared<JumpRecorder>();
    // Installed before the press, so that the jump lands in the recorder.
    FunctionMgrPort::Install(jumps);
    auto* popUp = OpenShown<UIAllianceWarPopUp>("UIAllianceWarPopUp");
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->GetLayer(), &CUILayer::FREE_UI);
    Press(popUp->GameObject().GetComponent<UILink>()->Get<eng::Button>("btnGo"));
    EXPECT_EQ(jumps->jumps, std::vector<int32_t>{10072});
    EXPECT_EQ(ShownDialog("UIAllianceWarPopUp"), nullptr);
    // Puts the fixture's own gate back in place of the recorder.
    FunctionMgrPort::Install(features);
}

}  // namespace
}  // namespace wendle::test
