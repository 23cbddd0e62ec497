// The war-bomb lottery against the local server: the counters and the switch, both refusals of a draw, the draw and
// its reply kinds, the bombing animation of each row, the clicks it ignores, and what a hide and a second showing
// keep.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/war/CampaignWarFixture.h"
#include "battle/campaign/ui/war/UIWarBomb.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wendle::test {
namespace {

// Opens the lottery dialog through its campaign function and presses the bomb buttons of three
// rows whose stock, caps and used draws are chosen so that each refusal has one cause. An accepted
// press sends a request, and its reply starts the bombs, which the tests follow frame by frame
// through their positions, sprites and the effect count. The target places have to be spread
// between two showings, since the arc is measured against the resting places recorded at the
// first. Further tests cover closing in mid-flight, a stage change and the side panel. Row indices
// in the tests start at 0, so index 0 is the row with id 1.
constexpr const char* kLottery = "game.lotteryCampaign";
// Stage 1's lottery group 11: row 1 draws with item 9001 (10 held), row 2 with 9002 (9 held), row 3 with 9001 and
// has 5 of its 12 draws used. Each multiple draw is 10 draws of one item.
constexpr const char* kLotteryRows = R"({"campaign_lottery": {
    "3": {"id": 3, "group": 11, "lotteryid": 503, "points": 30, "personal_points": 12, "count": 10, "count_max": 12},
    "1": {"id": 1, "group": 11, "lotteryid": 501, "points": 10, "personal_points": 4, "count": 10, "count_max": 20,
          "extraData": {"name": "bomb_1"}},
    "2": {"id": 2, "group": 11, "lotteryid": 502, "points": 20, "personal_points": 8, "count": 10,
          "count_max": 100}}})";
// The keys are the lottery rows' `lotteryid` values. One draw costs one item, so a multiple draw
// costs 1 x 10.
constexpr const char* kDraws = R"({"lottery": {
    "501": {"id": 501, "cost": {"type": 1, "id": 9001, "number": 1}},
    "502": {"id": 502, "cost": {"type": 1, "id": 9002, "number": 1}},
    "503": {"id": 503, "cost": {"type": 1, "id": 9001, "number": 1}}}})";
constexpr const char* kProps = R"({"prop": {"9001": {"id": 9001, "type": 1}, "9002": {"id": 9002, "type": 1}}})";

class UIWarBombTest : public CampaignWarTest {
protected:
    UIWarBombTest() {
        AddTable<JCCampaignLottery>(kLotteryRows);
        AddTable<JCLottery>(kDraws);
        AddTable<JCProp>(kProps);
        // These texts take two arguments; the one below takes a single item name. With the
        // patterns set, the expectations can check the numbers and not just the key.
        for (const char* key : {"deployed_label", "campaign_text_198", "campaign_text_204"}) {
            texts.texts[key] = std::string(key) + "({0},{1})";
        }
        texts.texts["herotalent_text_7"] = "herotalent_text_7({0})";
    }
    // Gives null if the dialog does not show in time, so callers check it before use.
    UIWarBomb* OpenBomb() { return Jump<UIWarBomb>(4, {std::any(kCampaign)}); }
    /// The button group of row `i`.
    static eng::SceneObject* Group(UIWarBomb& dlg, size_t i) { return dlg._goButtonLayout->GetChild(i); }
    static std::string GroupText(UIWarBomb& dlg, size_t i, const char* path) {
        // A wrong path ends in a null text handed to TextOf, but the row itself must exist.
        eng::SceneObject* o = Group(dlg, i)->FindChild(path);
        return TextOf(o ? o->GetComponent<eng::Text>() : nullptr);
    }
    /// Presses row `i`'s bomb button through the presser.
    void PressBomb(UIWarBomb& dlg, size_t i) { ASSERT_TRUE(ui.Click(*Group(dlg, i), "btnBomb")) << i; }
    /// Places the target sets' children apart, each at the bombs' height: set A at x 100 + 10k, B at 300 + 10k,
    /// C at 600 + 10k.
    static void SpreadTargets(UIWarBomb& dlg) {
        eng::SceneObject* map = &dlg._imgMap->GameObject();
        // With start and landing at one height, the top of the arc minus the resting y is the
        // jump's height. Before any showing there are no resting places and 0 is used.
        const float y = dlg.BasePosArr().empty() ? 0 : dlg.BasePosArr()[0].y;
        for (const auto& [set, x] :
             std::vector<std::pair<const char*, float>>{{"goPosA_1", 100}, {"goPosB_1", 300}, {"goPosC_1", 600}}) {
            eng::SceneObject* holder = map->FindChild(set);
            // Child 3 of set B, for example, lands at 300 + 10 * 3 = 330. The spacing of 10 lets a
            // test tell which place a bomb reached.
            for (size_t k = 0; k < holder->ChildCount(); ++k) {
                holder->GetChild(k)->transform().SetLocalPosition({x + 10 * static_cast<float>(k), y, 0});
            }
        }
    }
    /// Opens the dialog once (recording the bombs' resting places), spreads the targets and opens it again.
    UIWarBomb* OpenSpread() {
        UIWarBomb* dlg = OpenBomb();
        if (!dlg) {
            return nullptr;
        }
        // Must come after the first showing, which records the resting places whose height the
        // targets take over.
        SpreadTargets(*dlg);
        dlg->Close();
        // Lets the close take effect before the dialog is opened again.
        h.Frame();
        return OpenBomb();
    }
    static eng::Vector3 At(UIWarBomb& dlg, size_t k) { return dlg.BombArr()[k]->transform().LocalPosition(); }
};

TEST_F(UIWarBombTest, TheGroupsShowStockNeedAndCapAndTheSwitchFlipsTheNeed) {
    UIWarBomb* dlg = OpenBomb();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->Single()) << "a new dialog starts on the single draw";
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "T:campaign_text_104");
    ASSERT_EQ(dlg->LotteryArr().size(), 3u);
    // The table lists the rows as 3, 1, 2, so this order shows that the dialog sorts them.
    EXPECT_EQ(dlg->LotteryArr()[0]->id, 1) << "by id";
    EXPECT_EQ(dlg->LotteryArr()[2]->id, 3);
    EXPECT_EQ(GroupText(*dlg, 0, "txtBombNumber"), "deployed_label(10,1)");
    EXPECT_EQ(GroupText(*dlg, 1, "txtBombNumber"), "deployed_label(9,1)");
    EXPECT_EQ(Sprite(dlg->_btnTick->GetComponent<eng::Image>()), "build_nok_000");
    const auto fill = [&](size_t i) {
        // The bar shows the share of draws left, not used: row 3 has (12 - 5) / 12.
        return Group(*dlg, i)->FindChild("imgBg/imgProgress")->GetComponent<eng::Image>()->fillAmount();
    };
    EXPECT_FLOAT_EQ(fill(0), 1.0f);
    EXPECT_FLOAT_EQ(fill(2), 7.0f / 12.0f) << "5 of 12 used";
    EXPECT_EQ(TextOf(dlg->_goDescLayout->GetChild(0)->FindChild("txtBombT")->GetComponent<eng::Text>()), "T:bomb_1");
    EXPECT_EQ(TextOf(dlg->_goDescLayout->GetChild(1)->FindChild("txtBombD")->GetComponent<eng::Text>()),
              "campaign_text_204(20,8)");

    ASSERT_TRUE(ui.Click("btnTick"));
    EXPECT_FALSE(dlg->Single());
    EXPECT_EQ(Sprite(dlg->_btnTick->GetComponent<eng::Image>()), "build_ok_000");
    // The stock of 10 stays and the need becomes 1 x 10.
    EXPECT_EQ(GroupText(*dlg, 0, "txtBombNumber"), "deployed_label(10,10)");
    ASSERT_TRUE(ui.Click("btnTick"));
    EXPECT_TRUE(dlg->Single());
}

TEST_F(UIWarBombTest, AMultipleDrawNeedsCountItemsAndCountsCountDrawsAgainstTheCap) {
    UIWarBomb* dlg = OpenBomb();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnTick"));  // multiple
    // Built just for its name, which the refusal's tip has to contain.
    JCItemData item9002;
    item9002.type = 1;
    item9002.id = 9002;
    // The cap of 100 leaves plenty of room here, so the missing tenth item is the sole reason for
    // the refusal.
    PressBomb(*dlg, 1);  // 10 needed, 9 held
    EXPECT_TRUE(TipShows("herotalent_text_7(" + item9002.Name() + ")"));
    // The 10 held items would pay for this draw, so the refusal comes from the cap alone: 5 + 10 =
    // 15.
    PressBomb(*dlg, 2);  // 5 used + 10 > 12
    EXPECT_TRUE(TipShows("T:campaign_text_199"));
    // A request from either refused press would go out by the end of this frame.
    h.Frame();
    EXPECT_EQ(net.Sent(kLottery), 0u);

    // The stock is used up exactly, which checks that "as many as needed" is enough.
    PressBomb(*dlg, 0);  // 10 needed, 10 held, 0 + 10 <= 20
    ASSERT_TRUE(net.Pump([this] { return net.Sent(kLottery) == 1; }));
    const std::string body = net.Body(kLottery);
    // The request carries the campaign row's id 1, not its `lotteryid` 501.
    EXPECT_NE(body.find("\"id\":1"), std::string::npos) << body;
    EXPECT_NE(body.find("\"isSingle\":false"), std::string::npos) << body;
    // The reply's push records 10 draws of row 1: its bar shows half of the cap left.
    ASSERT_TRUE(net.Pump([&] { return dlg->GetLimitCount(1) == 10; }));
    EXPECT_FLOAT_EQ(Group(*dlg, 0)->FindChild("imgBg/imgProgress")->GetComponent<eng::Image>()->fillAmount(), 0.5f);
}

// One row's expected flight. Bomb k starts k * delay after bomb 0 and flies for `duration`, so
// with 1.0 and 0.05 bomb 3 lands at 1.0 + 3 * 0.05 = 1.15 seconds.
struct BombCase {
    size_t row;
    float targetX;   ///< x of target place 0 (see SpreadTargets)
    float duration;  ///< of one jump
    float height;    ///< of one jump
    float delay;     ///< per bomb
};

// Adds the parameter to the fixture; the plain tests of the base fixture are not repeated for
// these cases.
class UIWarBombRunTest : public UIWarBombTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(UIWarBombRunTest, TheDrawnRowsBombsJumpToItsSetAndExplode) {
    const BombCase c = GetParam();
    UIWarBomb* dlg = OpenSpread();
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->BombArr().size(), 4u);
    const float baseY = dlg->BasePosArr()[0].y;
    PressBomb(*dlg, c.row);
    // The count covers a bomb from the start of its run to the end of its explosion, so it is 4 at
    // once, even for bombs still waiting for their delay.
    ASSERT_TRUE(net.Pump([&] { return dlg->EffectCount() == 4; }));
    EXPECT_EQ(Sprite(dlg->BombArr()[0]->GetComponent<eng::Image>()), "bomb_ani_0");

    // Flying: a second draw is ignored.
    PressBomb(*dlg, c.row);
    float highest = baseY;
    // The landing time of bomb 3, the last one: 0.55 + 0.15 = 0.7 for the low jump.
    const float last = c.duration + c.delay * 3;
    double t = 0;
    // Samples bomb 0 after each frame and stops short of the landing. The half frame of slack
    // keeps rounding in `t` from adding a step.
    while (t + kDt <= c.duration - kDt / 2) {
        h.RunFor(kDt, kDt);
        t += kDt;
        highest = std::max(highest, At(*dlg, 0).y);
    }
    // Frames need not hit the exact top of the arc, hence 5 percent: 0.75 for a height of 15, 5
    // for a height of 100.
    EXPECT_NEAR(highest - baseY, c.height, c.height * 0.05f) << "the jump's height";
    h.RunFor(2 * kDt, kDt);  // bomb 0 lands (its sequence began a frame after the reply)
    EXPECT_NEAR(At(*dlg, 0).x, c.targetX, 0.01f);
    EXPECT_EQ(Sprite(dlg->BombArr()[0]->GetComponent<eng::Image>()), "bomb_ani_1");
    // With a delay of 0.05, bomb 3 is 0.15 seconds behind bomb 0 and still short of its place at
    // targetX + 30.
    if (c.delay > 0) {
        EXPECT_GT(std::abs(At(*dlg, 3).x - (c.targetX + 30)), 0.01f) << "bomb 3 starts later";
    } else {
        EXPECT_NEAR(At(*dlg, 3).x, c.targetX + 30, 0.01f) << "all bombs fly together";
    }
    // Covers the rest of the last flight and a little more. It has to stay well under a second, or
    // bomb 0's explosion would be over before the count below.
    Run(last - c.duration + 0.05);
    EXPECT_NEAR(At(*dlg, 3).x, c.targetX + 30, 0.01f);
    EXPECT_EQ(dlg->EffectCount(), 4) << "each explodes for a second";
    h.Frame();
    // Still one request, although the button was pressed again while the bombs flew.
    EXPECT_EQ(net.Sent(kLottery), 1u);

    // Longer than the one-second explosion of the bomb that landed last.
    Run(1.1);
    EXPECT_EQ(dlg->EffectCount(), 0);
    for (const auto& bomb : dlg->BombArr()) {
        EXPECT_FALSE(Shown(bomb.get()));
    }
}

// The rows do not map to the sets in order: index 0 flies to C, 1 to B and 2 to A. The delay of 0
// for index 0 takes the branch in which all bombs land together.
INSTANTIATE_TEST_SUITE_P(Rows, UIWarBombRunTest,
                         ::testing::Values(BombCase{1, 300, 1.0f, 100, 0.05f}, BombCase{2, 100, 0.55f, 15, 0.05f},
                                           BombCase{0, 600, 1.25f, 100, 0}));

// The same button is pressed three times and the server answers differently in turn: rewards, an
// error code, then no rewards. The order of the presses therefore matters, and an extra draw would
// shift the replies.
TEST_F(UIWarBombTest, ADrawTipsItsPointsAnErrorCodeTipsAndAReplyWithoutRewardsPlaysNothing) {
    UIWarBomb* dlg = OpenBomb();
    ASSERT_NE(dlg, nullptr);
    PressBomb(*dlg, 0);
    ASSERT_TRUE(net.Pump([&] { return dlg->EffectCount() == 4; }));
    // Row 1's points and personal points, then the rewards.
    ASSERT_TRUE(net.Pump([] { return Tip().rfind("campaign_text_198(10,4)", 0) == 0; })) << Tip();
    EXPECT_GT(Tip().size(), std::string("campaign_text_198(10,4)").size()) << "the rewards follow";
    // The bombs need 1.25 seconds of flight and one of explosion, 2.25 in all; until then a new
    // press is ignored.
    Run(3);
    ASSERT_EQ(dlg->EffectCount(), 0);

    PressBomb(*dlg, 0);
    EXPECT_TRUE(TipShows("T:error_tips_7"));
    EXPECT_EQ(dlg->EffectCount(), 0);
    ASSERT_TRUE(Idle(kLottery));

    PressBomb(*dlg, 0);
    // The third request goes out, so the error before it has not left the dialog locked.
    ASSERT_TRUE(net.Pump([this] { return net.Sent(kLottery) == 3; }));
    ASSERT_TRUE(Idle(kLottery));
    // Gives an animation wrongly started by the empty reply a frame to show up.
    h.Frame();
    EXPECT_EQ(dlg->EffectCount(), 0);
    for (const auto& bomb : dlg->BombArr()) {
        EXPECT_FALSE(Shown(bomb.get()));
    }
}

TEST_F(UIWarBombTest, AHideEndsTheBombsAndASecondShowingStartsFromTheFirstPlaces) {
    UIWarBomb* dlg = OpenSpread();
    ASSERT_NE(dlg, nullptr);
    // A copy, so the comparison after the second showing does not look at the dialog's own list
    // twice.
    const std::vector<eng::Vector3> first = dlg->BasePosArr();
    ASSERT_EQ(first.size(), 4u);
    PressBomb(*dlg, 1);
    ASSERT_TRUE(net.Pump([&] { return dlg->EffectCount() == 4; }));
    // Half of this row's flight of 1.0 seconds, so the close below meets bombs in the air.
    Run(0.5);
    dlg->Close();
    h.Frame();
    EXPECT_EQ(dlg->EffectCount(), 0);
    for (const auto& bomb : dlg->BombArr()) {
        EXPECT_FALSE(Shown(bomb.get()));
    }

    dlg = OpenBomb();
    ASSERT_NE(dlg, nullptr);
    // Recording again would give eight entries, or places from the broken-off flight.
    EXPECT_EQ(dlg->BasePosArr(), first) << "recorded once, never grown";
    EXPECT_EQ(dlg->EffectCount(), 0);
}

TEST_F(UIWarBombTest, MoreTargetPlacesThanBombsFlyOnlyTheBombsAndAreLoggedOnce) {
    UIWarBomb* dlg = OpenBomb();
    ASSERT_NE(dlg, nullptr);
    // Added while the dialog is open and followed by a close and a new opening, so the run starts
    // from a showing that has had the fifth place from the beginning.
    eng::SceneObject* extra = eng::SceneObject::Create("goPos4");
    extra->SetParent(dlg->_imgMap->GameObject().FindChild("goPosC_1"));
    dlg->Close();
    h.Frame();
    dlg = OpenBomb();
    ASSERT_NE(dlg, nullptr);
    // Capturing starts after both openings, so just the draw's own messages are counted.
    eng::test::LogCapture log;
    PressBomb(*dlg, 0);  // row 0 flies to set C, now of five places
    // Waits for any effect and not for 4, so a wrong count of 5 fails in the check below with its
    // number instead of timing out.
    ASSERT_TRUE(net.Pump([&] { return dlg->EffectCount() > 0; }));
    EXPECT_EQ(dlg->EffectCount(), 4);
    size_t lines = 0;
    for (const auto& [type, text] : log.Messages()) {
        lines += text.find("target places") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1u);
}

TEST_F(UIWarBombTest, AStageChangeClosesTheDialogWithoutGoingBackAndThePayButtonOpensTheStore) {
    UIWarBomb* dlg = OpenBomb();
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnPay"));
    const auto opened = Opened();
    EXPECT_NE(std::find(opened.begin(), opened.end(), "UIWarBombStore"), opened.end());
    // Stage indices start at 0, so this moves from the first to the second stage.
    CampaignMgr::Instance()->SetCurStage(1);
    h.Frame();
    EXPECT_FALSE(dlg->IsShow());
    EXPECT_TRUE(dlg->CloseWithoutBack);
}

TEST_F(UIWarBombTest, TheSidePanelSlidesOutAndBackWithItsArrow) {
    UIWarBomb* dlg = OpenBomb();
    ASSERT_NE(dlg, nullptr);
    eng::Transform& panel = dlg->_imgShadow->transform();
    const float base = panel.LocalPosition().x;
    ASSERT_TRUE(ui.Click("btnHide"));
    EXPECT_FLOAT_EQ(dlg->_imgArrow->transform().localScale().x, -1.0f);
    // The slide takes between 0.25 and 0.55 seconds: here the panel must be strictly between its
    // two ends, and after the next run exactly at the outer one. The arrow has already turned at
    // the click.
    Run(0.25);
    EXPECT_GT(panel.LocalPosition().x, base);
    EXPECT_LT(panel.LocalPosition().x, base + UIWarBomb::kShadowSlide);
    Run(0.3);
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, base + UIWarBomb::kShadowSlide);

    ASSERT_TRUE(ui.Click("btnHide"));
    EXPECT_FLOAT_EQ(dlg->_imgArrow->transform().localScale().x, 1.0f);
    Run(0.55);
    EXPECT_FLOAT_EQ(panel.LocalPosition().x, base);
}

// With no arguments there is no campaign id, and Jump gives null because the dialog never stays
// shown.
TEST_F(UIWarBombTest, WithoutACampaignTheDialogCloses) { EXPECT_EQ(Jump<UIWarBomb>(4, {}), nullptr); }

}  // namespace
}  // namespace wendle::test
