// The battle map's fighter pop-up against the local server: an own member only named, a rival's quota lines and
// attack line by stars, engagement and quota, the attack of a fighter and of a non-fighter, and the scouting that
// opens the rival's base in the war's visit mode.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/war/UIAllianceWarBattleTip.h"
#include "alliance/ui/war/WarSignUpFixture.h"
#include "battle/world/BattleTypes.h"
#include "config/tables/JCAlliance.gen.h"
#include "events/catalog/CEvent.h"
#include "support/EventTap.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// Shared by the rival's war map and the states handed to the pop-up, in contrast to kJoined for
// the viewer's side.
constexpr int64_t kRivalUnion = 950;
constexpr int64_t kEngaged = 7001;
// Together with kEngaged it uses up the quota of 2. kFresh is in none of the engaged lists, so it
// stands for a new rival.
constexpr int64_t kEngagedToo = 7002;
constexpr int64_t kFresh = 7003;

// Opens the pop-up on a hand-made battle state and reads its lines and buttons by name. What it
// shows depends on three inputs: the state's side and stars, the viewer's engaged list set by Map,
// and the quota from the configuration.
class UIAllianceWarBattleTipTest : public WarSignUpTest {
protected:
    // Runs before SetUp, so the quota of 2 and the texts are in place when the war is prepared.
    // The placeholders let the tests see the numbers and names filled in.
    UIAllianceWarBattleTipTest() {
        JCManager::Instance()->AddConfig<JCAllianceConfig>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCAllianceConfig::kConfigKey) + ".json",
            JCManager::EncodeAsset(R"({"union_config": {"warBattleAttackEnemy": 2}})")));
        texts.texts["ui_alliance_war_118"] = "T:ally {0}";
        texts.texts["ui_alliance_war_59"] = "T:quota {0}";
        texts.texts["ui_alliance_war_58"] = "T:engaged {0}/{1}";
    }
    /// The war map with the viewer's own state having engaged `engaged`.
    static void Map(const std::vector<int64_t>& engaged) {
        // Both maps are made anew on every call, so the engaged lists of successive cases don't
        // add up.
        auto own = std::make_shared<CJsonAllianceWarMap>();
        own->unionId = kJoined;
        auto me = State(kSelf, kJoined, 0);
        for (int64_t id : engaged) {
            me->battleEnemy.InsertOrAssign(id, std::make_shared<CJsonAllianceBattleEnemy>());
        }
        own->memberBattleState.InsertOrAssign(kSelf, me);
        auto rival = std::make_shared<CJsonAllianceWarMap>();
        rival->unionId = kRivalUnion;
        const AllianceWarMgr::MapList maps = {own, rival};
        AllianceWarMgr::Instance()->InitMapData(&maps);
    }
    static std::shared_ptr<CJsonAllianceBattleState> State(int64_t player, int64_t unionId, int32_t stars) {
        auto s = std::make_shared<CJsonAllianceBattleState>();
        s->player_id = player;
        s->union_id = unionId;
        s->star = stars;
        return s;
    }
    // The any holds the shared_ptr itself, the type that a tap on the battle map also passes as
    // the dialog's context.
    UIAllianceWarBattleTip* Open(std::shared_ptr<CJsonAllianceBattleState> state) {
        return OpenShown<UIAllianceWarBattleTip>("UIAllianceWarBattleTip", std::any(std::move(state)));
    }
    // Dereferences the link without a check, so a test has to assert that the pop-up opened before
    // using this or Line.
    static UILink& Link(UIAllianceWarBattleTip& t) { return *t.GetComponent<UILink>(); }
    static std::string Line(UIAllianceWarBattleTip& t, const char* name) {
        return TextOf(Link(t).Get<eng::Text>(name));
    }
    // The frame after Dispose lets the pop-up go before the next case opens one of the same name.
    void Close(UIAllianceWarBattleTip* t) {
        t->Dispose();
        h.Frame();
    }
};

// The attack button and both lines about engagement go away for an ally, while scouting stays on
// offer.
TEST_F(UIAllianceWarBattleTipTest, AnOwnMemberIsOnlyNamed) {
    War(EAllianceWarState::Battle, 3, {kJoiner, kSelf}, {});
    ASSERT_TRUE(MapSettled());
    Map({});
    UIAllianceWarBattleTip* tip = Open(State(kJoiner, kJoined, 0));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_TRUE(tip->IsSelf());
    EXPECT_EQ(Line(*tip, "txtTip1"), "T:ally Joiner");
    for (const char* name : {"btnOk", "txtTip2", "txtTip3"}) {
        EXPECT_FALSE(Shown(Link(*tip).Get(name))) << name;
    }
    EXPECT_TRUE(Shown(Link(*tip).Get("btnScout")));
}

// Stars come first: a rival with 3 is beaten, whatever the quota. Otherwise he can be attacked if
// he is already engaged or if quota is left. With 2 of 2 used, kEngaged still gets the attack
// button, as he takes no new place, while kFresh is refused; with 1 of 2 used, kFresh is open too.
TEST_F(UIAllianceWarBattleTipTest, ARivalsLineFollowsHisStarsHisEngagementAndTheViewersQuota) {
    struct Case {
        const char* name;
        std::vector<int64_t> engaged;
        int64_t rival;
        int32_t stars;
        const char* line;
        bool attack;
    };
    const Case cases[] = {
        {"beaten, not engaged, quota left", {}, kFresh, 3, "T:ui_alliance_war_60", false},
        {"beaten though engaged", {kEngaged}, kEngaged, 3, "T:ui_alliance_war_60", false},
        {"quota used, engaged", {kEngaged, kEngagedToo}, kEngaged, 1, "T:ui_alliance_war_61", true},
        {"quota used, a new one", {kEngaged, kEngagedToo}, kFresh, 0, "T:ui_alliance_war_62", false},
        {"quota left, a new one", {kEngaged}, kFresh, 2, "T:ui_alliance_war_61", true},
    };
    War(EAllianceWarState::Battle, 3, {kJoiner, kSelf}, {});
    ASSERT_TRUE(MapSettled());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Open, so that the pop-up is filled from this case's engaged list.
        Map(c.engaged);
        UIAllianceWarBattleTip* tip = Open(State(c.rival, kRivalUnion, c.stars));
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->IsSelf());
        EXPECT_EQ(Line(*tip, "txtTip1"), "T:quota 2");
        // The count is the size of the engaged list whoever the rival is, so a beaten or new rival
        // doesn't change it.
        EXPECT_EQ(Line(*tip, "txtTip2"), "T:engaged " + std::to_string(c.engaged.size()) + "/2");
        EXPECT_EQ(Line(*tip, "txtTip3"), c.line);
        EXPECT_EQ(Shown(Link(*tip).Get("btnOk")), c.attack);
        Close(tip);
    }
}

TEST_F(UIAllianceWarBattleTipTest, AFighterAttacksTheRivalAndANonFighterIsToldHeIsNone) {
    // The viewer is left out of the fighters, yet the button can still be pressed: the refusal
    // comes on the press, as a tip that also closes the pop-up.
    War(EAllianceWarState::Battle, 3, {kJoiner}, {});
    ASSERT_TRUE(MapSettled());
    Map({});
    UIAllianceWarBattleTip* tip = Open(State(kFresh, kRivalUnion, 0));
    ASSERT_NE(tip, nullptr);
    Press(Link(*tip).Get<eng::Button>("btnOk"));
    EXPECT_TRUE(Until([] { return UIPopupTips::tips() == "T:ui_alliance_war_113"; }));
    EXPECT_TRUE(Until([&] { return ShownDialog("UIAllianceWarBattleTip") == nullptr; }));
    // Checked after the pop-up is gone, when the press has been dealt with.
    EXPECT_EQ(net.Sent("game.enterBattle"), 0u);

    // The same war with the viewer enlisted, so the fighter list is what separates this press from
    // the refused one.
    War(EAllianceWarState::Battle, 3, {kJoiner, kSelf}, {});

    ASSERT_TRUE(MapSettled());
    tip = Open(State(kFresh, kRivalUnion, 0));
    ASSERT_NE(tip, nullptr);
    Press(Link(*tip).Get<eng::Button>("btnOk"));
    // The count covers the whole test, so 1 also confirms that the refused press sent nothing.
    ASSERT_TRUE(Wait([&] { return net.Sent("game.enterBattle") == 1; }));
    EXPECT_EQ(Sent("game.enterBattle", "group"), (std::vector<std::string>{"20512"}));
    // The rival travels as his player id in text form.
    EXPECT_EQ(Sent("game.enterBattle", "arg"), (std::vector<std::string>{std::to_string(kFresh)}));
    EXPECT_EQ(ShownDialog("UIAllianceWarBattleTip"), nullptr);
}

// The press leads to a request for the rival's data, and the visit event follows from the record
// in the reply. The mode in the event is what makes it a war visit.
TEST_F(UIAllianceWarBattleTipTest, ScoutingAsksForTheWarViewAndItsRecordOpensTheRivalsBaseInTheWarMode) {
    War(EAllianceWarState::Battle, 3, {kJoiner, kSelf}, {});
    ASSERT_TRUE(MapSettled());
    Map({});
    // Has to exist before the press, or the event could pass unrecorded.
    EventTap<CEvent::VisitPlayerEvent> tap;
    UIAllianceWarBattleTip* tip = Open(State(kFresh, kRivalUnion, 0));
    ASSERT_NE(tip, nullptr);
    Press(Link(*tip).Get<eng::Button>("btnScout"));
    ASSERT_TRUE(Wait([&] { return tap.Count<CEvent::VisitPlayerEvent>() == 1; }));
    EXPECT_EQ(Sent("game.getPlayerData", "player_id"), (std::vector<std::string>{std::to_string(kFresh)}));
    EXPECT_EQ(Sent("game.getPlayerData", "type"), (std::vector<std::string>{"12"}));
    const CEvent::VisitPlayerEvent visit = tap.Of<CEvent::VisitPlayerEvent>().front();
    EXPECT_EQ(visit.mode, EBattleGroupType::BattleGVG);
    // The event carries the loaded player record, not just an id.
    ASSERT_NE(visit.Player, nullptr);
    EXPECT_EQ(ShownDialog("UIAllianceWarBattleTip"), nullptr);
}

}  // namespace
}  // namespace wendle::test
