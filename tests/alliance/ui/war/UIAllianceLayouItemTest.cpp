// The alliance war's battle-screen widgets: the side header's texts and damage bar, the grid block's numbering,
// arrow and position count, and the position's record, stars, fought-rival mark and click.
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIAllianceLayouItem.h"
#include "alliance/ui/war/UIAllianceLayouPlayerItem.h"
#include "alliance/ui/war/UIAllianceWarUnionInfo.h"
#include "alliance/ui/war/WarSignUpFixture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "util/game/UtilityScene.h"

namespace wendle::test {
namespace {

// Goes into the rival's alliance record, its war map and its fighters' states; the three have to
// agree for a fighter to be found on the rival's side.
constexpr int64_t kRivalUnion = 950;
constexpr int64_t kRival = 7001;
// Listed among the viewer's battleEnemy entries in SetUp, unlike kRival, so the two differ in
// nothing but the fought mark.
constexpr int64_t kFought = 7002;

// Builds single war widgets from layout rows under a canvas, without opening the battle screen.
// SetUp fills AllianceWarMgr with both sides, and the widgets look up names, levels and fought
// rivals there; a test then hands them battle states or a war map and reads the result through
// their links.
class UIAllianceLayouItemTest : public WarSignUpTest {
protected:
    // The {0} placeholders make the attack count visible in the text, for example "T:our attacks
    // 4", and the two wordings tell the sides apart.
    UIAllianceLayouItemTest() {
        texts.texts["ui_alliance_war_83"] = "T:our attacks {0}";
        texts.texts["ui_alliance_war_84"] = "T:their attacks {0}";
    }
    void SetUp() override {
        WarSignUpTest::SetUp();
        War(EAllianceWarState::Battle, 3, {kJoiner, kTwin, kSelf}, {});
        // The war's own map traffic has to finish before the hand-made data goes in, or a late
        // reply could replace it.
        ASSERT_TRUE(MapSettled());
        // The rival alliance with two enlisted fighters, and the viewer who has fought one of them.
        auto rival = std::make_shared<CJsonAllianceInfo>();
        rival->union_id = kRivalUnion;
        rival->clan = std::make_shared<CJsonAllianceBase>();
        rival->clan->name = "Rival";
        rival->clan->flag = 2;
        rival->server_id = 6;
        rival->unionWar = std::make_shared<CJsonAllianceWarBase>();
        // A rival fighter needs both a member record and a joinStatus entry. Id 7999, used below
        // as a battle state, has neither, and its position stays hidden.
        for (int64_t id : {kRival, kFought}) {
            auto m = std::make_shared<CJsonAllianceMember>();
            m->player_id = id;
            m->name = "R" + std::to_string(id);
            m->lev = 30;
            rival->member.InsertOrAssign(id, m);
            rival->unionWar->joinStatus.InsertOrAssign(id, eng::json::JsonValue());
        }
        // The rival's members and the war maps are separate inputs: this call supplies names and
        // enlistment, InitMapData below supplies the battle states.
        AllianceWarMgr::Instance()->InitTargetUnionData(rival);
        auto own = std::make_shared<CJsonAllianceWarMap>();
        own->unionId = kJoined;
        auto me = State(kSelf, kJoined, 0);
        // An own id among the enemies too: an own fighter is never marked, whatever the list holds.
        for (int64_t id : {kFought, kJoiner}) {
            me->battleEnemy.InsertOrAssign(id, std::make_shared<CJsonAllianceBattleEnemy>());
        }
        // Keyed by the viewer's own id: the fought marks are decided from this one state's
        // battleEnemy list.
        own->memberBattleState.InsertOrAssign(kSelf, me);
        auto other = std::make_shared<CJsonAllianceWarMap>();
        other->unionId = kRivalUnion;
        const AllianceWarMgr::MapList maps = {own, other};
        AllianceWarMgr::Instance()->InitMapData(&maps);
    }
    // A fresh state with an empty battleEnemy list; unionId has to match the side the state is
    // later shown on.
    static std::shared_ptr<CJsonAllianceBattleState> State(int64_t player, int64_t unionId, int32_t stars) {
        auto s = std::make_shared<CJsonAllianceBattleState>();
        s->player_id = player;
        s->union_id = unionId;
        s->star = stars;
        return s;
    }
    /// The widgets of `rows` built under a canvas of their own; the object at `path`.
    eng::SceneObject* Build(std::vector<eng::WidgetRow> rows, const char* path) {
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Widgets", rows, UILink::SynthesisOptions()), canvas, &problems);
        // Layout problems fail the test without stopping it. A missing root or path comes back as
        // null, which the callers have to check.
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        return root ? Utility::FindDeepChild(*root, path) : nullptr;
    }
    UIAllianceLayouItem* MakeBlock() {
        eng::SceneObject* o = Build(UIAllianceLayouItem::LayoutRows("block", false), "block");
        auto* block = o ? o->GetComponent<UIAllianceLayouItem>() : nullptr;
        if (block) {
            // The block is built outside its usual screen, so its set-up call is made by hand,
            // before SetIndex or Show is used.
            block->InitBase();
        }
        return block;
    }
    UIAllianceWarUnionInfo* MakeHeader(bool isSelf) {
        eng::SceneObject* o = Build({{"info", eng::WidgetKind::Registered, "UIAllianceWarUnionInfo"}}, "info");
        auto* info = o ? o->GetComponent<UIAllianceWarUnionInfo>() : nullptr;
        if (info) {
            // The side has to be set before Show, which picks the alliance, the flag and the
            // attack wording by it.
            info->SetSelf(isSelf);
        }
        return info;
    }
    // Keys run from 1 to 4, not from 0. An empty result means that the whole side is hidden.
    static std::vector<int32_t> ShownKeys(const UIAllianceLayouItem& b, bool isSelf) {
        std::vector<int32_t> out;
        for (int32_t key = 1; key <= 4; ++key) {
            if (Shown(b.Position(isSelf, key))) {
                out.push_back(key);
            }
        }
        return out;
    }
    /// Where the arrow's up points after its rotation: 1 unturned, -1 turned about the horizontal axis.
    static float Up(const UIAllianceLayouItem& b) { return (b.Arrow()->LocalRotation() * eng::Vector3{0, 1, 0}).y; }
    static std::string Text(const UIAllianceLayouPlayerItem* p, const char* name) {
        return p ? TextOf(p->Link()->Get<eng::Text>(name)) : "<none>";
    }
};

// The full bar is 280 wide, so 100 damage gives 280, 25 gives 280 * 25 / 100 = 70, and 0 gives 0.
// Each case builds a new header, so no width is carried over from the case before.
TEST_F(UIAllianceLayouItemTest, TheHeaderShowsTheSideWithTheDamageBarScaledFromItsFullWidthKeepingItsHeight) {
    struct Case {
        bool isSelf;
        int32_t damage;
        float width;
        const char* name;
        const char* attacks;
    };
    const Case cases[] = {{true, 0, 0, "[S5]Ab Wolves", "T:our attacks 4"},
                          {false, 100, 280, "[S6]Rival", "T:their attacks 4"},
                          {true, 25, 70, "[S5]Ab Wolves", "T:our attacks 4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        UIAllianceWarUnionInfo* info = MakeHeader(c.isSelf);
        ASSERT_NE(info, nullptr);
        // Read before Show, as the height that the resizing must leave alone.
        const float height = info->_imgProcess->rect().height;
        // The map's unionId is left unset: the name and flag follow from SetSelf, not from the
        // map.
        auto map = std::make_shared<CJsonAllianceWarMap>();
        map->star = 3;
        map->damage = c.damage;
        map->attackCount = 4;
        info->Show(map);
        EXPECT_EQ(info->_imgProcess->rect().width, c.width);
        EXPECT_EQ(info->_imgProcess->rect().height, height);
        EXPECT_EQ(TextOf(info->_txtProcess.get()), std::to_string(c.damage) + "%");
        EXPECT_EQ(TextOf(info->_txtUnionName.get()), c.name);
        EXPECT_EQ(TextOf(info->_txtStar.get()), "3");
        EXPECT_EQ(TextOf(info->_txtBattleNum.get()), c.attacks);
        const auto* flag = info->_imgUnion->GetComponent<ImageRefHelper>();
        ASSERT_NE(flag, nullptr);
        // The number in the resource name is the alliance's flag: the rival's flag was set to 2 in
        // SetUp, which gives "u_f2".
        EXPECT_EQ(flag->ResName(), c.isSelf ? "u_f3" : "u_f2");
        info->Show(nullptr);
        EXPECT_EQ(info->UnionData(), map) << "a null map changes nothing";
    }
}

// A position's number is place * 4 + key: in place 1 the keys 1, 2 and 4 read 5, 6 and 8. Places
// count from 0, so the first block has an even place and a turned arrow.
TEST_F(UIAllianceLayouItemTest, BlocksNumberTheirPositionsByPlaceFlipTheArrowOnEvenPlacesAndShowAtMostFour) {
    UIAllianceLayouItem* block = MakeBlock();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(ShownKeys(*block, true), std::vector<int32_t>{}) << "hidden until shown";
    block->SetIndex(1);
    EXPECT_NEAR(Up(*block), 1, 0.01) << "odd places keep the arrow";
    block->Show({State(kJoiner, kJoined, 1), State(kTwin, kJoined, 2)}, true);
    EXPECT_EQ(ShownKeys(*block, true), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Text(block->Position(true, 1), "txtPos"), "5");
    EXPECT_EQ(Text(block->Position(true, 2), "txtPos"), "6");
    EXPECT_EQ(ShownKeys(*block, false), std::vector<int32_t>{});
    // The same fighter six times is enough, as a block doesn't drop duplicates. The fifth and
    // sixth states find no seat and are left out.
    std::vector<std::shared_ptr<CJsonAllianceBattleState>> six;
    for (int i = 0; i < 6; ++i) {
        six.push_back(State(kJoiner, kJoined, 0));
    }
    block->Show(six, true);
    EXPECT_EQ(ShownKeys(*block, true), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Text(block->Position(true, 4), "txtPos"), "8");
    // Going from 0 to 2 on the same block also shows that the turn is set and not added up: a
    // second half turn on top of the first would bring the arrow back to 1.
    for (int32_t place : {0, 2}) {
        block->SetIndex(place);
        EXPECT_NEAR(Up(*block), -1, 0.01) << place;
    }
}

// Seats follow the order of the list. An unknown player such as 9999 hides his own position 2, and
// Joiner behind him stays in position 3 instead of moving up.
TEST_F(UIAllianceLayouItemTest, APositionShowsItsFighterWithGreyedStarsAndMarksOnlyAFoughtRival) {
    UIAllianceLayouItem* block = MakeBlock();
    ASSERT_NE(block, nullptr);
    block->SetIndex(0);
    block->Show({State(kTwin, kJoined, 2), State(9999, kJoined, 0), State(kJoiner, kJoined, 1)}, true);
    UIAllianceLayouPlayerItem* twin = block->Position(true, 1);
    EXPECT_TRUE(twin->IsSelf());
    EXPECT_EQ(Text(twin, "txtName"), "Twin");
    EXPECT_EQ(Text(twin, "txtLv"), "15");
    EXPECT_EQ(Text(twin, "txtUnionName"), "Ab Wolves");
    std::vector<bool> greys;
    // Two stars leave the first two in colour and grey the third. A missing star counts as not
    // grey here, so the third one must exist for the comparison to hold.
    for (const auto& star : twin->Stars()) {
        greys.push_back(star && star->IsGray());
    }
    EXPECT_EQ(greys, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(Shown(twin->Link()->Get("imgTarget")));
    EXPECT_FALSE(Shown(block->Position(true, 2))) << "no war record for that player";
    EXPECT_TRUE(Shown(block->Position(true, 3)));
    // Joiner's id is in the viewer's battleEnemy list, so this fails if the mark is decided by the
    // list without regard to the side.
    EXPECT_FALSE(Shown(block->Position(true, 3)->Link()->Get("imgTarget")));

    // Both rivals are shown alike; 7002 is marked because it is in the viewer's list, and 7001 is
    // not.
    block->Show({State(kRival, kRivalUnion, 3), State(kFought, kRivalUnion, 0), State(7999, kRivalUnion, 0)}, false);
    UIAllianceLayouPlayerItem* rival = block->Position(false, 1);
    UIAllianceLayouPlayerItem* fought = block->Position(false, 2);
    EXPECT_FALSE(rival->IsSelf());
    EXPECT_EQ(Text(rival, "txtUnionName"), "Rival");
    EXPECT_FALSE(Shown(rival->Link()->Get("imgTarget")));
    EXPECT_TRUE(Shown(fought->Link()->Get("imgTarget")));
    EXPECT_FALSE(Shown(block->Position(false, 3))) << "not among the rival's enlisted members";
}

TEST_F(UIAllianceLayouItemTest, ATapOpensTheBattleTipWithThePositionUnlessItIsTheViewersOwn) {
    UIAllianceLayouItem* block = MakeBlock();
    ASSERT_NE(block, nullptr);
    block->SetIndex(0);
    block->Show({State(kSelf, kJoined, 0), State(kJoiner, kJoined, 0)}, true);
    Press(block->Position(true, 1)->Link()->Get<eng::Button>("btnItem"));
    // Gives a wrongly opened pop-up time to appear; checked right after the press, its absence
    // would prove little.
    Run(0.3);
    EXPECT_EQ(mgr->Get("UIAllianceWarBattleTip"), nullptr);
    Press(block->Position(true, 2)->Link()->Get<eng::Button>("btnItem"));
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceWarBattleTip") != nullptr; }));
    // The pointer form of any_cast gives null on another type instead of throwing, so the context
    // has to hold exactly this shared_ptr type.
    const auto* state = std::any_cast<std::shared_ptr<CJsonAllianceBattleState>>(
        &mgr->Get("UIAllianceWarBattleTip")->uicontext->customContex);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ((*state)->player_id, kJoiner);
}

}  // namespace
}  // namespace wendle::test
