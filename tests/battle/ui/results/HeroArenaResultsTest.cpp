// The hero arena's result screens: the outcome, the tier, the score and the first two rewards of the result screen
// and its return; the end screen's heroes by level, its rank cells by outcome and ranks, and every reward.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Global.h"
#include "battle/session/BattleMgr.h"
#include "battle/systems/BattleSystemCatalogue.h"
#include "battle/ui/BattleDialogs.h"
#include "battle/ui/deploy/HeroUnitItem.h"
#include "battle/ui/results/HeroAwardItem.h"
#include "battle/ui/results/UIHeroArenaResult.h"
#include "battle/ui/results/UIHeroBattleEnd.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/OfflineBattleSession.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/TableTestSupport.h"
#include "ecs/core/EntityWorldSetup.h"
#include "engine/host/HostBridge.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "heroes/HeroBattleMgr.h"
#include "heroes/HeroData.h"
#include "net/messages/SocialMessages.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "support/EchoTexts.h"
#include "support/ports/FakeDialogs.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {
namespace {

// Id of the logged-in player in these tests. A result whose winner is this id counts as won; the
// tests use 77 as the other winner.
constexpr int64_t kSelf = 5001;

// Reads the resource name held by the image's ImageRefHelper, not the drawn picture. A null image
// and an image without the helper both give an empty string.
std::string Sprite(const eng::Image* img) {
    const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
    return helper ? helper->ResName() : "";
}

// Builds a reward of one fixed type, so the rewards of a test differ in id and number alone.
JCItemData Reward(int32_t id, int64_t number) {
    JCItemData r;
    r.type = 61;
    r.id = id;
    r.number = number;
    return r;
}

std::shared_ptr<CJsonBattleResult> Result(int64_t winner, int32_t honor, std::vector<JCItemData> rewards) {
    auto r = std::make_shared<CJsonBattleResult>();
    r->winner = winner;
    r->honor = honor;
    r->rewards = std::move(rewards);
    return r;
}

// The fixture's members are initialised before the constructor body runs, so the fake host, the
// fake dialogs and the texts already exist when the body registers screens and installs the host.
class HeroArenaResultsTest : public FrameworkTest {
protected:
    HeroArenaResultsTest() {
        RegisterBattleDialogs();
        auto player = std::make_shared<CJsonPlayer>();
        player->player_id = kSelf;
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = player;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetPlayerId(kSelf);
        // The default answer accepts the analytics event. A test that needs a refusal calls
        // Respond again under the same name before it clicks.
        host->Respond("addCustomEvent", eng::HostResult::Ok());
        eng::Host::Install(h.GetEngine(), host);
    }

    // Disposes an instance that is still open before opening a new one, so a loop can call this
    // once per case and look at a screen built from that case's result. A failed opening is
    // recorded with EXPECT, since ASSERT cannot be used in a function that returns a value; the
    // caller then gets null.
    template <class T>
    T* Show(const char* name, std::shared_ptr<CJsonBattleResult> result) {
        if (T* open = T::Instance()) {
            open->Dispose();
        }
        T* ui = OpenByName<T>(name, std::move(result));
        EXPECT_NE(ui, nullptr);
        return ui;
    }
    // Accepts a null screen and passes the null on. TextAt and ShownAt rest on this, so a screen
    // that failed to open gives failed comparisons there instead of a crash.
    template <class T>
    static eng::SceneObject* Find(T* ui, const std::string& path) {
        return ui ? ui->GameObject().FindChild(path) : nullptr;
    }
    template <class T>
    static std::string TextAt(T* ui, const std::string& path) {
        eng::SceneObject* o = Find(ui, path);
        auto* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // A missing object gives false, the same answer as an inactive one.
    template <class T>
    static bool ShownAt(T* ui, const std::string& path) {
        eng::SceneObject* o = Find(ui, path);
        return o && o->ActiveSelf();
    }
    // The score is not part of the battle result. It lies in the player's variables under this
    // exact key, so it has to be set before the screen is shown or refreshed.
    static void SetScore(int32_t score) {
        auto var = std::make_shared<CJsonVar>();
        var->value = score;
        SelfPlayerInfo::Instance()->GetPlayerInfo().SetVarValue("hero_area_score", var);
    }
    /// The rank manager holding `rank` as the player's hero-arena rank.
    void OwnRank(int32_t rank) {
        // The sender passed to the manager does nothing, so its requests get no answer. The rank
        // arrives through the reply built below, along the path of a server message.
        auto mgr = std::make_shared<RankMgr>([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {});
        RankMgrPort::Install(mgr);
        auto rsp = std::make_shared<MsgRspRank>();
        rsp->data = std::make_shared<MsgRspRank_Data>();
        rsp->data->type = static_cast<int32_t>(ERankType::RANK_TYPE_BATTLE_ARENA_HERO);
        rsp->data->rank = rank;
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        // Has to come before the event is fired: an event fired earlier would find no handler, and
        // the manager would hold no rank.
        mgr->InitAndUpdateRankData();  // subscribes the reply handler; the requests go nowhere
        CEventManager::FireEvent(EventSender(), CMessageEvent::MsgEventRank(msg));
    }
    /// The values of the award cells in use, in order.
    static std::vector<std::string> Awards(UIHeroBattleEnd* ui) {
        // Walks the children of goResRect in child order. Inactive cells are skipped, as are
        // children without a HeroAwardItem or without a value label, so the result can be shorter
        // than the child count.
        std::vector<std::string> out;
        eng::SceneObject* rect = Find(ui, "goResRect");
        for (size_t i = 0; rect && i < rect->ChildCount(); ++i) {
            eng::SceneObject* cell = rect->GetChild(i);
            auto* award = cell && cell->ActiveSelf() ? cell->GetComponent<HeroAwardItem>() : nullptr;
            if (award && award->value) {
                out.push_back(award->value->text());
            }
        }
        return out;
    }

    // The tests ask this object for the expected tier text instead of spelling it out, so they
    // don't depend on how a key is turned into text.
    EchoTexts texts;
    // Records the requested dialogs by name. Calling done on a recorded "clouds" entry plays the
    // moment at which the clouds have closed.
    std::shared_ptr<FakeDialogs> dialogs = FakeDialogs::Install();
    std::shared_ptr<eng::FakeHost> host = std::make_shared<eng::FakeHost>();
    eng::test::UiDriver ui{h};
};

TEST_F(HeroArenaResultsTest, TheResultShowsTheOutcomeTheScoreAndTheFirstTwoRewards) {
    struct Case {
        int64_t winner;
        size_t rewards;
        bool won;
    };
    // The three cases put the reward count above, between and below the two slots: three rewards
    // fill both, one fills the first, none leaves both hidden. The middle case is also the lost
    // one.
    for (const Case& c : {Case{kSelf, 3, true}, Case{77, 1, false}, Case{kSelf, 0, true}}) {
        SCOPED_TRACE(c.rewards);
        std::vector<JCItemData> rewards;
        for (size_t i = 0; i < c.rewards; ++i) {
            // The numbers are 10, 20 and 30 for three rewards, so a slot showing the wrong reward
            // would show the wrong text.
            rewards.push_back(Reward(static_cast<int32_t>(i), 10 * static_cast<int64_t>(i + 1)));
        }
        auto* screen = Show<UIHeroArenaResult>("UIHeroArenaResult", Result(c.winner, 25, rewards));
        EXPECT_EQ(ShownAt(screen, "goWin"), c.won);
        EXPECT_EQ(ShownAt(screen, "goLose"), !c.won);
        EXPECT_EQ(TextAt(screen, "goAddScore/txtDesc"), "+25") << "on a win and on a loss alike";
        EXPECT_EQ(ShownAt(screen, "goAddReward0"), c.rewards >= 1);
        EXPECT_EQ(ShownAt(screen, "goAddReward1"), c.rewards >= 2);
        // The texts are compared in the three-reward case, where both slots are shown; the other
        // cases check visibility alone.
        if (c.rewards >= 2) {
            EXPECT_EQ(TextAt(screen, "goAddReward0/txtDesc"), "+10");
            EXPECT_EQ(TextAt(screen, "goAddReward1/txtDesc"), "+20");
        }
    }
}

TEST_F(HeroArenaResultsTest, EverySlotStartsTransparentAndNoArenaBattleLightsNone) {
    auto* screen = Show<UIHeroArenaResult>("UIHeroArenaResult", Result(kSelf, 0, {}));
    // Loops over the addresses of the two lists, so the same checks run on the player's and the
    // enemy's side without copying either.
    for (const auto* side : {&screen->SelfPlaceInfo(), &screen->EnemyPlaceInfo()}) {
        ASSERT_EQ(side->size(), 9u);
        for (int32_t pos = 0; pos < 9; ++pos) {
            ASSERT_TRUE(side->at(pos)) << pos;
            // Positions count from 0 and the object names from 1: position 0 is goUnitSetItem1 and
            // position 8 is goUnitSetItem9.
            EXPECT_EQ(side->at(pos)->GameObject().name(), "goUnitSetItem" + std::to_string(pos + 1));
            EXPECT_EQ(side->at(pos)->GameObject().GetComponent<eng::CanvasGroup>()->alpha(), 0.0f);
        }
    }
}

TEST_F(HeroArenaResultsTest, TheTierComesFromRewardGroupTenAndAScoreOfZeroLeavesIt) {
    ASSERT_TRUE(Registered<JCRankReward>(R"({"rank_reward":{"10":[
        {"groupId":10,"rank":[1,999],"extraData":{"icon":"tier_bronze","rankdesc":"tier_1"}},
        {"groupId":10,"rank":[1000,1999],"extraData":{"icon":"tier_silver","rankdesc":"tier_2"}}]}})"));
    // Zero lies below the first band, which begins at 1, so no tier matches and the icon has no
    // sprite.
    SetScore(0);
    auto* screen = Show<UIHeroArenaResult>("UIHeroArenaResult", Result(kSelf, 0, {}));
    EXPECT_EQ(Sprite(Find(screen, "goTier/imgIcon")->GetComponent<eng::Image>()), "");
    // Keeps the label as it stands without a tier. The comparison further down shows that tier_2
    // came from the score and was not there from the start.
    const std::string before = TextAt(screen, "goTier/txtDesc");
    // 1200 falls into the band from 1000 to 1999, so the icon becomes tier_silver and the text
    // tier_2.
    SetScore(1200);
    screen = Show<UIHeroArenaResult>("UIHeroArenaResult", Result(kSelf, 0, {}));
    EXPECT_EQ(Sprite(Find(screen, "goTier/imgIcon")->GetComponent<eng::Image>()), "tier_silver");
    EXPECT_EQ(TextAt(screen, "goTier/txtDesc"), texts.Text("tier_2"));
    EXPECT_NE(before, texts.Text("tier_2"));
    SetScore(5000);  // beyond every band: the tier shown stays
    // Refreshes the open screen instead of calling Show. Show would dispose it and build a new
    // one, and then a tier kept from before could not be seen.
    screen->RefreshInfo(Result(kSelf, 0, {}));
    EXPECT_EQ(Sprite(Find(screen, "goTier/imgIcon")->GetComponent<eng::Image>()), "tier_silver");
    EXPECT_EQ(TextAt(screen, "goTier/txtDesc"), texts.Text("tier_2"));
}

TEST_F(HeroArenaResultsTest, ReturnSendsTheAnalyticsEventAtOnceAndLeavesAfterTheClouds) {
    Show<UIHeroArenaResult>("UIHeroArenaResult", Result(kSelf, 0, {}));
    // Capturing starts after the screen is open, so the log lines checked below belong to the
    // click and what follows it.
    eng::test::LogCapture log;
    ASSERT_TRUE(ui.Click("UIHeroArenaResult/btnReturn"));
    ASSERT_EQ(host->CallCount("addCustomEvent"), 1u);
    EXPECT_EQ(std::get<std::string>(host->Calls().back().args.at(0)), "CloseNewHeroBattle");
    EXPECT_TRUE(std::get<std::vector<std::string>>(host->Calls().back().args.at(1)).empty());
    // ASSERT, because the entry at index 0 is used right after.
    ASSERT_EQ(dialogs->Of("clouds").size(), 1u);
    EXPECT_FALSE(log.Contains("leaving refused")) << "the battle is left once the clouds are closed";
    dialogs->Of("clouds")[0].done();
    // No battle has reached its end here, so the session refuses. The logged refusal is what
    // proves that leaving was requested.
    EXPECT_TRUE(log.Contains("leaving refused")) << "the session was asked to leave (refused outside the end)";
}

TEST_F(HeroArenaResultsTest, AHostThatRefusesTheAnalyticsEventDoesNotKeepThePlayerInTheBattle) {
    // Replaces the accepting answer set in the constructor; the click below then meets a failing
    // host.
    host->Respond("addCustomEvent", eng::HostResult::Fail("no analytics here"));
    Show<UIHeroArenaResult>("UIHeroArenaResult", Result(kSelf, 0, {}));
    eng::test::LogCapture log;
    ASSERT_TRUE(ui.Click("UIHeroArenaResult/btnReturn"));
    EXPECT_TRUE(log.Contains("CloseNewHeroBattle not reported"));
    ASSERT_EQ(dialogs->Of("clouds").size(), 1u) << "the way home is taken all the same";
    dialogs->Of("clouds")[0].done();
    EXPECT_TRUE(log.Contains("leaving refused"));
}

TEST_F(HeroArenaResultsTest, TheEndScreenShowsTheRankCellsByOutcomeAndRanksThenEveryReward) {
    struct Case {
        int64_t winner;
        int32_t own;  // -1: the rank manager holds none
        int32_t enemy;
        std::vector<std::string> cells;
    };
    // The expected cells show a stored rank plus one. A win with own rank 9 against 3 gives 4,
    // followed by a second cell of 7. A win against 12 or a loss gives the own rank as 10, and an
    // own rank of -1 gives 0.
    for (const Case& c : {Case{kSelf, 9, 3, {"4", "7"}}, Case{kSelf, 9, 12, {"10"}}, Case{77, 9, 3, {"10"}},
                          Case{kSelf, -1, 0, {"0"}}}) {
        SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.enemy));
        if (c.own >= 0) {
            OwnRank(c.own);
        } else {
            // A fresh manager that received no reply replaces the one from the previous pass,
            // whose rank 9 would otherwise still be found.
            RankMgrPort::Install(std::make_shared<RankMgr>([](std::shared_ptr<CSTcpMsg>, CSTcpMsg::Callback) {}));
        }
        // Neither rank is part of the battle result. Both are put into their managers before the
        // screen opens.
        HeroBattleMgr::Instance()->SetEnemyRank(c.enemy);
        auto* end = Show<UIHeroBattleEnd>("UIHeroBattleEnd", Result(c.winner, 0, {}));
        EXPECT_EQ(Awards(end), c.cells);
    }
    OwnRank(9);
    HeroBattleMgr::Instance()->SetEnemyRank(12);
    // With ranks 9 and 12 the win gives a single rank cell, so the rewards start at the second
    // cell. The reward with number 0 gets a cell as well.
    auto* end = Show<UIHeroBattleEnd>("UIHeroBattleEnd", Result(kSelf, 0, {Reward(1, 5), Reward(2, 6), Reward(3, 0)}));
    EXPECT_EQ(Awards(end), (std::vector<std::string>{"10", "5", "6", "0"})) << "every reward, whatever its number";
    eng::SceneObject* rect = Find(end, "goResRect");
    auto* rank = rect->GetChild(0)->GetComponent<HeroAwardItem>();
    // A rank cell uses the left icon and hides the full one; the reward cell checked below does
    // the reverse.
    EXPECT_EQ(Sprite(rank->icon_left.get()), UIHeroBattleEnd::kRankIcon);
    EXPECT_FALSE(rank->icon_full->GameObject().ActiveSelf());
    auto* reward = rect->GetChild(1)->GetComponent<HeroAwardItem>();
    EXPECT_TRUE(reward->icon_full->GameObject().ActiveSelf());
    EXPECT_FALSE(reward->icon_left->GameObject().ActiveSelf());
}

TEST_F(HeroArenaResultsTest, TheEndScreenGreysTheWatchesAndPicksTheTitleByOutcome) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        auto* end = Show<UIHeroBattleEnd>("UIHeroBattleEnd", Result(won ? kSelf : 77, 0, {}));
        EXPECT_EQ(Sprite(Find(end, "imgTitle")->GetComponent<eng::Image>()),
                  won ? "ccbpng_jingjichang_sheng" : "ccbpng_jingjichang_f");
        // The object names are looked up exactly as spelled here and must match the names in the
        // screen.
        EXPECT_EQ(Find(end, "imgWacthleft")->GetComponent<GrayGraphics>()->IsGray(), !won);
        EXPECT_EQ(Find(end, "imgWatchright")->GetComponent<GrayGraphics>()->IsGray(), !won);
    }
    eng::test::LogCapture log;
    // Clicks on the screen of the last pass, which the loop leaves open.
    ASSERT_TRUE(ui.Click("UIHeroBattleEnd/btnExi"));
    ASSERT_EQ(dialogs->Of("clouds").size(), 1u);
    dialogs->Of("clouds")[0].done();
    EXPECT_TRUE(log.Contains("leaving refused"));
    EXPECT_EQ(host->CallCount("addCustomEvent"), 0u) << "no analytics event from this screen";
}

TEST_F(HeroArenaResultsTest, TheEndScreenListsTheHeroesTheBattleHoldsHighestLevelFirst) {
    // All three heroes share this one row, so their levels are what sets them apart in the sorted
    // list.
    ASSERT_TRUE(Registered<JCHero>(R"({"hero":{"801":{"id":801,"quality":3,"starCosts":[{}]}}})"));
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = EBattleGroupType::Exercise;
    info->playerAttack.PlayerData = std::make_shared<CJsonPlayer>();
    info->playerDefense.PlayerData = std::make_shared<CJsonPlayer>();
    // Levels rise with the ids, so a list in insertion order would come out as 41, 42 and differ
    // from the expected order.
    for (const auto& [id, level] : {std::pair<int64_t, int32_t>{41, 40}, {42, 55}, {43, 70}}) {
        auto hero = std::make_shared<CJsonHero>();
        hero->id = id;
        hero->hero_type = 801;
        hero->level = level;
        info->playerAttack.PlayerData->hero.InsertOrAssign(id, hero);
    }
    BattleMgr::Instance()->InitializeBattleInfo(*info);
    FileBattleSystems(GameSystemCatalogue());
    eng::ecs::World& world = CreateDefaultEntityWorld();
    // The session gets the same mode and the same two players as the battle manager above and the
    // world below.
    BattleSessionPort::Install(
        std::make_shared<OfflineBattleSession>(info->mode, info->playerAttack, info->playerDefense, 3));
    BattleWorld::Create(info);
    ASSERT_NE(BattleWorld::Instance(), nullptr);
    // Hero 43 has the highest level, 70. If the list were filled from the player's record instead
    // of the battle, it would come first.
    for (const int64_t id : {41, 42}) {  // 43 is not in the battle
        BattleWorld::Instance()->OnNewUnit(id, true, world.Entities().CreateEntity());
    }
    auto* end = Show<UIHeroBattleEnd>("UIHeroBattleEnd", Result(kSelf, 0, {}));
    eng::SceneObject* list = Find(end, "goSelfCostSoildersScroll/goList");
    std::vector<int64_t> ids;
    for (size_t i = 0; i < list->ChildCount(); ++i) {
        auto* cell = list->GetChild(i)->GetComponent<HeroUnitItem>();
        // Counts active cells that carry a hero; a cell without hero data is passed over.
        if (cell && cell->GameObject().ActiveSelf() && cell->SelfHeroData()) {
            ids.push_back(cell->SelfHeroData()->ID());
        }
    }
    // Level 55 comes before level 40.
    EXPECT_EQ(ids, (std::vector<int64_t>{42, 41}));
    EXPECT_EQ(Find(end, "goEnemyCostSoilderScroll/goList")->ChildCount(), 0u) << "no defender hero in the battle";
    // The world is reached through a static Instance, so it is taken down here and does not stay
    // for a later test in the same process.
    BattleWorld::Destroy();
}

}  // namespace
}  // namespace wendle::test
