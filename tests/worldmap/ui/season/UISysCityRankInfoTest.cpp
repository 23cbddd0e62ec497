// The system-city ranking against the local server: it opens on the alliances (asked for with the own place), the
// player tab asks for the top fifty players, the own rows show their place or the outside text, an empty list shows
// the tip; and the rows' colour rule, badges and flags.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "net/records/HeroRecords.gen.h"
#include "player/RankMgr.h"
#include "worldmap/ui/season/SeasonRankFixture.h"
#include "worldmap/ui/season/UISysCityPlayerItem.h"
#include "worldmap/ui/season/UISysCityRankInfo.h"
#include "worldmap/ui/season/UISysCityUnionItem.h"

namespace wendle::test {
namespace {

constexpr const char* kUnionRank = kUnionRankCommand;
constexpr const char* kRank = kRankCommand;

// Each test runs in the same steps: open the dialog by its class name, pump the connection to the
// local server until the wanted request is answered, then read the lists and own rows straight
// from the dialog instance. The shared mgr, net and ui helpers come from the base fixture.
class UISysCityRankInfoTest : public SeasonRankTest {
protected:
    void SetUp() override {
        // Registered before the base set-up runs, so the name is known by the time OpenUI looks
        // the dialog up by its string.
        UISysCityRankInfo::RegisterClass();
        SeasonRankTest::SetUp();
    }
};

TEST_F(UISysCityRankInfoTest, OpensOnTheAlliancesThenThePlayerTabAsksForTheTopFifty) {
    mgr->OpenUI("UISysCityRankInfo", nullptr, false);
    // The null check comes first because the predicate runs while the dialog may not exist yet.
    ASSERT_TRUE(net.Pump([] { return UISysCityRankInfo::Instance() && UISysCityRankInfo::Instance()->IsShow(); }));
    UISysCityRankInfo* dlg = UISysCityRankInfo::Instance();
    // A sent count of 1 alone would already hold while the answer is under way; waiting for the
    // idle state and the three rows makes the checks below run on a filled list.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kUnionRank) == 1 && Idle(kUnionRank) && dlg->Unions().size() == 3; }));
    const std::string body = net.Body(kUnionRank);
    // The match is on raw text, so it relies on the body being written without a space after the
    // colon. The body is streamed out on failure.
    EXPECT_NE(body.find(R"("type":46)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("number":50)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("selfRank":true)"), std::string::npos) << body;
    // Opening asks for the alliance ranking only; the player request waits until its tab is
    // chosen.
    EXPECT_EQ(net.Sent(kRank), 0u);
    EXPECT_EQ(dlg->CurType(), ERankType::RANK_TYPE_SLG_GLOBAL_UNION);
    EXPECT_TRUE(Shown(dlg->UnionList()));
    EXPECT_FALSE(Shown(dlg->PlayerList()));
    EXPECT_FALSE(Shown(dlg->NullTip()));

    // The own alliance is 51st (50 counted from 0): outside the numbered ranks.
    UISysCityUnionItem* self = dlg->SelfUnion();
    // The own row is separate from the list rows, so it can show a place that the list of three
    // does not contain.
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(TextOf(self->txtRank.get()), "T:campaign_text_128");
    EXPECT_EQ(TextOf(self->txtScore.get()), "640");
    EXPECT_EQ(TextOf(self->txtUnionName.get()), "North");
    EXPECT_FALSE(Shown(self->imgRank1.get()));
    EXPECT_TRUE(Shown(self->imgUnion.get()));
    EXPECT_EQ(Sprite(self->imgUnion.get()), "u_f3");

    struct Case {
        int32_t idx;
        const char* rank;
        const char* name;
        int badge;         ///< the badge shown (1 to 3), 0 for none
        const char* flag;  ///< the flag, or null when hidden
    };
    const Case cases[] = {
        {0, "1", "North", 1, "u_f3"},
        {1, "2", "South", 2, "u_f5"},
        {2, "3", "East", 3, "u_f1"},  // a flag text that is no decimal number shows the first flag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        auto* row = Row<UISysCityUnionItem>(dlg->UnionList(), c.idx);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->txtRank.get()), c.rank);
        EXPECT_EQ(TextOf(row->txtUnionName.get()), c.name);
        // Comparing all three badges with one number also proves that the other two are hidden:
        // for badge 2 the expected states are off, on, off.
        EXPECT_EQ(Shown(row->imgRank1.get()), c.badge == 1);
        EXPECT_EQ(Shown(row->imgRank2.get()), c.badge == 2);
        EXPECT_EQ(Shown(row->imgRank3.get()), c.badge == 3);
        EXPECT_EQ(Shown(row->imgUnion.get()), c.flag != nullptr);
        // The sprite is compared only when a flag is expected, as a null name cannot be compared
        // with text.
        if (c.flag) {
            EXPECT_EQ(Sprite(row->imgUnion.get()), c.flag);
        }
    }

    ASSERT_TRUE(ui.Click("UISysCityRankInfo/goTabs/Tab1"));
    // Row indexes count from 0, so row 59 is the sixtieth: the wait ends only when the list holds
    // at least 60 rows, more than the 50 that were asked for.
    ASSERT_TRUE(net.Pump(
        [&] { return net.Sent(kRank) == 1 && Idle(kRank) && Row<UISysCityPlayerItem>(dlg->PlayerList(), 59); }));
    const std::string asked = net.Body(kRank);
    EXPECT_NE(asked.find(R"("type":45)"), std::string::npos) << asked;
    EXPECT_NE(asked.find(R"("number":50)"), std::string::npos) << asked;
    EXPECT_EQ(dlg->CurType(), ERankType::RANK_TYPE_SLG_GLOBAL);
    EXPECT_TRUE(Shown(dlg->PlayerList()));
    EXPECT_FALSE(Shown(dlg->UnionList()));
    EXPECT_FALSE(Shown(dlg->NullTip()));
    UISysCityPlayerItem* me = dlg->SelfPlayer();
    // The own place is 3, which falls inside the numbered ranks, so both the number and the third
    // badge show.
    EXPECT_EQ(TextOf(me->txtRank.get()), "3");
    EXPECT_TRUE(Shown(me->imgRank3.get()));
    EXPECT_EQ(TextOf(me->txtScore.get()), "998");
    EXPECT_EQ(TextOf(me->txtUserName.get()), "Tester");
    EXPECT_EQ(TextOf(me->txtUserLv.get()), "7");
    EXPECT_EQ(TextOf(me->txtUnionName.get()), "North");
    auto* first = Row<UISysCityPlayerItem>(dlg->PlayerList(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first->txtRank.get()), "1");
    EXPECT_EQ(TextOf(first->txtUserName.get()), "P1");

    // Back on the alliances, the second answer is empty: the tip shows.
    ASSERT_TRUE(ui.Click("UISysCityRankInfo/goTabs/Tab0"));
    // The sent count runs on from the first opening, so 2 means one new request. The empty list
    // tells the second answer from the three rows kept from the first.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kUnionRank) == 2 && Idle(kUnionRank) && dlg->Unions().empty(); }));
    EXPECT_TRUE(Shown(dlg->NullTip()));
    // The tip does not replace the list: the list object stays active with no rows in it.
    EXPECT_TRUE(Shown(dlg->UnionList()));
}

TEST_F(UISysCityRankInfoTest, AnAllianceReplyIsKeptOnThePlayerTabAndEachShowingStartsOnTheAlliances) {
    mgr->OpenUI("UISysCityRankInfo", nullptr, false);
    ASSERT_TRUE(net.Pump([] { return UISysCityRankInfo::Instance() && UISysCityRankInfo::Instance()->IsShow(); }));
    UISysCityRankInfo* dlg = UISysCityRankInfo::Instance();
    // The player tab is chosen while the alliance answer may still be on its way: it is kept either way, and the
    // player list stays.
    ASSERT_TRUE(ui.Click("UISysCityRankInfo/goTabs/Tab1"));
    // Waiting for both commands to be idle matters: with only the player answer in, the alliance
    // reply might still be missing when its size is checked.
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kRank) == 1 && Idle(kRank) && Idle(kUnionRank); }));
    EXPECT_EQ(dlg->Unions().size(), 3u);
    EXPECT_EQ(dlg->CurType(), ERankType::RANK_TYPE_SLG_GLOBAL);
    EXPECT_TRUE(Shown(dlg->PlayerList()));
    EXPECT_FALSE(Shown(dlg->UnionList()));

    // Switching the object off and on makes the dialog show again without OpenUI. The tab is back
    // on the alliances at once, checked before any pumping, and a second alliance request follows.
    dlg->GameObject().SetActive(false);
    dlg->GameObject().SetActive(true);
    EXPECT_EQ(dlg->CurType(), ERankType::RANK_TYPE_SLG_GLOBAL_UNION);
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kUnionRank) == 2 && Idle(kUnionRank); }));
}

// These tests load a single row from its layout and fill it directly, so no ranking request is
// involved.
class SysCityRankRowTest : public WorldMapUiTest {};

TEST_F(SysCityRankRowTest, ThreeColoursPaintEveryRowWithTheFirstAndFourColourByRank) {
    eng::SceneObject* root = LoadLayout("UISysCityUnionItem.json");
    ASSERT_NE(root, nullptr);
    auto* row = root->GetComponent<UISysCityUnionItem>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->colorsTxt.size(), 3u);
    const eng::Color red{1, 0, 0, 1};
    // Indexes 0 to 2 are the places that would take a colour of their own under the four-colour
    // rule; 5 stands for a row further down.
    for (int32_t idx : {0, 1, 2, 5}) {
        SCOPED_TRACE(idx);
        auto entry = std::make_shared<CJsonUnionBase>();
        entry->id = 40 + idx;
        entry->name = "A" + std::to_string(idx);
        // The index counts from 0 and the shown place from 1, so index 5 reads "6".
        row->SetFillParam(AnyRef(entry), idx);
        EXPECT_EQ(row->txtRank->color(), red);
        EXPECT_EQ(row->txtScore->color(), red);
        EXPECT_EQ(TextOf(row->txtRank.get()), std::to_string(idx + 1));
    }

    const std::vector<eng::Color> four{{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // The size of the colour list picks the rule. With four colours, places 1 to 3 take the entry
    // of the same index and every other place tested takes entry 0: place 3 is blue, place 4
    // white.
    row->colorsTxt = four;
    struct Case {
        int32_t rk;
        size_t colour;
        const char* text;
    };
    // The places here count from 1. The cases sit on both sides of each limit: 3 and 4 for the
    // colours, 50 and 51 for the numbered ranks, with 0 and -1 also reading as outside.
    const Case cases[] = {{0, 0, "T:campaign_text_128"},
                          {1, 1, "1"},
                          {3, 3, "3"},
                          {4, 0, "4"},
                          {50, 0, "50"},
                          {51, 0, "T:campaign_text_128"},
                          {-1, 0, "T:campaign_text_128"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rk);
        row->RefreshContent(c.rk, 10, 3, 0, 31, "u_f2", "North");
        EXPECT_EQ(row->txtRank->color(), four[c.colour]);
        EXPECT_EQ(row->txtUnionLv->color(), four[c.colour]);
        EXPECT_EQ(TextOf(row->txtRank.get()), c.text);
        EXPECT_EQ(Shown(row->imgRank1.get()), c.rk == 1);
    }
    // Only the place and the fifth argument differ from the calls above. With that argument at 0
    // instead of 31 the flag, name and level all go blank, although a flag and a name are still
    // passed in.
    row->RefreshContent(2, 10, 3, 0, 0, "u_f2", "North");
    EXPECT_FALSE(Shown(row->imgUnion.get())) << "no alliance, no flag";
    EXPECT_EQ(TextOf(row->txtUnionName.get()), "");
    EXPECT_EQ(TextOf(row->txtUnionLv.get()), "");
    EXPECT_EQ(TextOf(row->txtServerId.get()), "") << "a server outside the list has no name";
}

TEST_F(SysCityRankRowTest, NothingSetsTheClickActionAndAPopMenuSitsAtTheName) {
    eng::SceneObject* root = LoadLayout("UISysCityUnionItem.json");
    ASSERT_NE(root, nullptr);
    auto* row = root->GetComponent<UISysCityUnionItem>();
    // The action belongs to the class and not to one row, so a value left behind by another test
    // would show up here.
    EXPECT_FALSE(UISysCityUnionItem::ClickCallback());
    row->OnClick();  // no action: nothing happens
    EXPECT_EQ(row->GetPopMenuPosition(), row->txtUnionName->transform().position());
    int clicks = 0;
    UISysCityUnionItem::ClickCallback() = [&](const std::shared_ptr<CJsonUnionBase>&, UISysCityUnionItem* r) {
        // A call with the wrong row adds 100, so the final count of 1 proves both a single call
        // and the right row.
        clicks += r == row ? 1 : 100;
    };
    row->OnClick();
    // The action holds references to locals of this test and outlives it, so it must be cleared
    // before they go out of scope.
    UISysCityUnionItem::ClickCallback() = nullptr;
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace wendle::test
