// The limited and selected recruitment pages against the local server: the featured hero's content and fragment
// progress, the paid draws without a bag check and with the fragment framed, the trial battle, the selected page's
// rows for the chosen hero and its refresh on the choice, and the inert buttons without a row or a hero.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/ui/recruit/RecruitFixture.h"
#include "heroes/ui/recruit/UIHeroLotLimit.h"
#include "heroes/ui/recruit/UIHeroLotSelect.h"

namespace wendle::test {
namespace {

// The limited rows 4-6 and the choice rows of group 10003: hero 6008 with draw counts 1, 3 and 30, hero 6010
// with 1 and 3 only.
constexpr const char* kFeaturedRows = R"(
    "4": {"id": 4, "group": 2, "cost": {"type": 61, "id": 0, "number": 200}, "discount": 100,
          "discountQuotaRule": [1, 1, 0, 3600]},
    "5": {"id": 5, "group": 2, "cost": {"type": 61, "id": 0, "number": 500}},
    "6": {"id": 6, "group": 2, "cost": {"type": 61, "id": 0, "number": 4500}},
    "101": {"id": 101, "group": 10003, "cost": {"type": 61, "id": 0, "number": 210}, "discount": 110,
            "extraData": {"heroid": "6008", "drawcount": "1"}},
    "103": {"id": 103, "group": 10003, "cost": {"type": 61, "id": 0, "number": 510},
            "extraData": {"heroid": "6008", "drawcount": "3"}},
    "130": {"id": 130, "group": 10003, "cost": {"type": 61, "id": 0, "number": 4510},
            "extraData": {"heroid": "6008", "drawcount": "30"}},
    "201": {"id": 201, "group": 10003, "cost": {"type": 61, "id": 0, "number": 220}, "discount": 120,
            "extraData": {"heroid": "6010", "drawcount": "1"}},
    "203": {"id": 203, "group": 10003, "cost": {"type": 61, "id": 0, "number": 520},
            "extraData": {"heroid": "6010", "drawcount": "3"}})";

// Adds a skill table and both featured row sets to the recruitment server. Activities are opened
// by each test, because the limited page takes its hero from the activity and the selected page
// from the stored pick.
class FeaturedTest : public RecruitTest {
protected:
    void SetUp() override {
        // Skill 701 has two levels, so a text keyed with level 2 proves that the top level was
        // looked up and not the first.
        AddTable<JCSkill>(R"({"skill": [{"id": 701, "level": 1}, {"id": 701, "level": 2}]})");
        // Clears a pick left by an earlier test, so that the first visit really is one.
        eng::LocalSettings::Get().SetInt("choice_hero_id", 0);
        StartOn(std::string(kStandardRows) + "," + kFeaturedRows);
    }
    /// Opens activity `id` of `type` with the extra `heroId` text.
    static void OpenActivity(int64_t id, int32_t type, const std::string& heroId) {
        JCActivityData row;
        row.id = static_cast<int32_t>(id);
        row.open = true;
        row.extraData = std::make_shared<JCActivityDataEx>();
        row.extraData->type = std::to_string(type);
        row.extraData->heroId = heroId;
        std::vector<JCActivityData> rows;
        // The rows already held are passed on together with the new one, since the config is
        // handed over as a whole list.
        for (const auto& [key, kept] : ActivityMgr::Instance()->ServerActivity()) {
            (void)key;
            rows.push_back(kept);
        }
        rows.push_back(row);
        // A fatal assertion in a helper leaves only the helper: the test is marked as failed but
        // carries on after the call.
        ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer(rows));
    }
};

TEST_F(FeaturedTest, TheLimitedPageShowsTheActivitysHeroAndItsFragments) {
    OpenActivity(1, UIHeroLotLimit::kActivityType, "6008");
    GiveItems({{16008, 40}}, 1000);
    auto* page = Attach<UIHeroLotLimit>("UIHeroLotLimit");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->heroID(), 6008);
    // The page keeps two ids, the hero's and that of its fragment: the fragment is what the bag
    // counts for the progress bar and what the reward pop-up frames.
    EXPECT_EQ(page->heroPitchID(), 16008);
    EXPECT_EQ(TextOf(page->txtHeroName), "T:gacha_text_16T:unit6008_name");
    EXPECT_EQ(TextOf(page->txtDesc), "T:hero6008_des");
    EXPECT_EQ(TextOf(page->txtSkillName), "T:skillname_701(T:fully_trained_tip)");
    EXPECT_EQ(TextOf(page->txtSkillDesc), "T:skill_701_2_desc") << "the skill at its top level";
    EXPECT_EQ(Sprite(page->imgSkill), "701");
    EXPECT_FALSE(Sprite(page->imgHeroLimitPre).empty());
    EXPECT_FALSE(Shown(page->txtOwned));
    EXPECT_EQ(TextOf(page->txtProgress), "40/100") << "no composition cost: 100 are needed";
    // 40 of 100 fragments fill 0.4 of the bar; the float comparison allows for rounding.
    EXPECT_FLOAT_EQ(page->imgProgress->fillAmount(), 0.4f);
    // The labels come from rows 4 to 6: 200 with the discount of 100, then 500 for three and 4500
    // for thirty.
    EXPECT_EQ(TextOf(page->txtSinglePrice), "200");
    EXPECT_EQ(TextOf(page->txtSalePrice), "100");
    EXPECT_EQ(TextOf(page->txtThreePrice), "500");
    EXPECT_EQ(TextOf(page->txtThirtyPrice), "4500");
    EXPECT_EQ(TextOf(page->txtThreeConfine), "today 0/999");

    // More fragments than needed: the figures show them, the bar stays full; an owned hero shows the mark.
    GiveItems({{16008, 150}}, 1000);
    GiveHeroes({{9, 6008, 1, 1, 0}});
    page->RefreshContent();
    EXPECT_EQ(TextOf(page->txtProgress), "150/100");
    // 150 / 100 would be 1.5, so the fill is held at 1 while the text keeps the true figures.
    EXPECT_FLOAT_EQ(page->imgProgress->fillAmount(), 1.0f);
    EXPECT_TRUE(Shown(page->txtOwned));
}

TEST_F(FeaturedTest, ALimitedDrawChecksNoBagAndFramesTheFragment) {
    OpenActivity(1, UIHeroLotLimit::kActivityType, "6008");
    std::vector<Hero> heroes;
    // Fills every place. The standard page would answer the same tap with its offer to expand the
    // bag.
    for (int i = 0; i < HeroMgr::Instance()->GetHeroBagSize(); ++i) {
        heroes.push_back({100 + i, 1023, 1, 1, 0});
    }
    GiveHeroes(heroes);  // a full bag
    auto* page = Attach<UIHeroLotLimit>("UIHeroLotLimit");
    ASSERT_NE(page, nullptr);
    const int reported = ReportedDraws();
    ASSERT_TRUE(ui.Click("btnThree"));
    EXPECT_TRUE(Waiting("game.lottery")) << "the featured pages check no bag";
    EXPECT_EQ(ReportedDraws(), reported + 1);
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":5,"times":1})");
    // Unlike the standard page, which passes 0, the featured pages hand their fragment's id to the
    // pop-up.
    EXPECT_EQ(UIPopupReward::LightID(), 16008) << "the reward pop-up frames the featured fragment";
    EXPECT_EQ(TextOf(page->txtThreeConfine), "today 1/999");
}

TEST_F(FeaturedTest, TheTrialBattleAsksForTheFeaturedHero) {
    OpenActivity(1, UIHeroLotLimit::kActivityType, "6008");
    auto* page = Attach<UIHeroLotLimit>("UIHeroLotLimit");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ui.Click("btnExperience"));
    EXPECT_TRUE(Waiting("game.enterBattle")) << UIPopupTips::tips();
    // Waiting() only tells that the client expects a reply, so the server is pumped until it holds
    // the request whose body is read next.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.enterBattle") == 1; }));
    const std::string body = net.Body("game.enterBattle");
    // Single fields are searched for, which leaves the order and any further fields of the body
    // open.
    EXPECT_NE(body.find(R"("group":8)"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("arg":6008)"), std::string::npos) << body;
}

TEST_F(FeaturedTest, AHeroIdThatIsNoNumberLeavesTheHeroButtonsInert) {
    // The text begins with digits, but it must not be read as 60. The whole id counts as invalid
    // and becomes 0, meaning no hero, and both hero buttons then do nothing.
    OpenActivity(1, UIHeroLotLimit::kActivityType, "60x8");
    auto* page = Attach<UIHeroLotLimit>("UIHeroLotLimit");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->heroID(), 0);
    ASSERT_TRUE(ui.Click("btnExperience"));
    ASSERT_TRUE(ui.Click("btnMerge"));
    EXPECT_FALSE(Waiting("game.enterBattle"));
    EXPECT_TRUE(Opened().empty());
}

TEST_F(FeaturedTest, TheMergeButtonOpensTheFragmentDialogWithTheFragment) {
    OpenActivity(1, UIHeroLotLimit::kActivityType, "6008");
    auto* page = Attach<UIHeroLotLimit>("UIHeroLotLimit");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ui.Click("btnMerge"));
    // The whole list is compared, so a second dialog opened by the same tap would fail the test.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroFragmentDetails2"}));
}

TEST_F(FeaturedTest, TheSelectedPageFollowsTheChosenHero) {
    // The activity names no hero. With the pick cleared, the page falls back to row 101 and so to
    // 6008.
    OpenActivity(2, UIHeroLotSelect::kActivityType, "");
    auto* page = Attach<UIHeroLotSelect>("UIHeroLotSelect");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->heroID(), 6008) << "a first visit takes the hero of the first choice row";
    // The row behind each button is found by hero and draw count: for 6008 these are 101 (one),
    // 103 (three) and 130 (thirty).
    EXPECT_EQ(TextOf(page->txtSinglePrice), "210");
    EXPECT_EQ(TextOf(page->txtThreePrice), "510");
    EXPECT_EQ(TextOf(page->txtThirtyPrice), "4510");
    EXPECT_EQ(TextOf(page->txtThreeConfine), "today 0/ 999") << "the three-draw line keeps its blank";
    EXPECT_EQ(TextOf(page->txtSingleConfine), "today 0/999");
    const std::string picture = Sprite(page->imgHeroLimitPre);

    // Counts are kept per row. This one goes to row 203 of hero 6010, so it appears on the
    // three-draw line only after the switch, where row 103 showed 0 before.
    LotteryMgr::Instance()->AddTodayCountFromType(203);
    // The pick is stored before the event is fired, because the page reads it when the event
    // arrives. In the other order it would load the old hero again.
    LotteryMgr::Instance()->SetChoiceHeroID(6010);
    CEventManager::FireEvent(EventSender(), CEvent::UpdateHeroPreview{true});
    EXPECT_EQ(page->heroID(), 6010);
    EXPECT_EQ(TextOf(page->txtHeroName), "T:gacha_text_16T:unit6010_name");
    // Only a change of picture is checked, so the sprite names stay free.
    EXPECT_NE(Sprite(page->imgHeroLimitPre), picture);
    EXPECT_EQ(TextOf(page->txtSinglePrice), "220");
    EXPECT_EQ(TextOf(page->txtSalePrice), "120");
    EXPECT_EQ(TextOf(page->txtThreePrice), "520");
    EXPECT_EQ(TextOf(page->txtThreeConfine), "today 1/ 999");

    // 6010 has no thirty-draw row: that button is inert.
    const int reported = ReportedDraws();
    // Rows exist for 6010 with draw counts 1 and 3 only. The button must not fall back to row 130
    // of the previous hero, and nothing is reported.
    ASSERT_TRUE(ui.Click("btnThirty"));
    EXPECT_FALSE(Waiting("game.lottery"));
    EXPECT_EQ(ReportedDraws(), reported);
    // Its three-draw sends the choice row.
    ASSERT_TRUE(ui.Click("btnThree"));
    ASSERT_TRUE(net.Pump([&] { return Successes() == 1; }));
    EXPECT_EQ(net.Body("game.lottery"), R"({"id":203,"times":1})");
    // The framed fragment follows the choice too: 16010 for hero 6010.
    EXPECT_EQ(UIPopupReward::LightID(), 16010);

    // Hidden, it no longer follows the choice.
    page->GameObject().SetActive(false);
    // The stored pick really changes and the event is fired, so a page still listening would go
    // back to 6008. Keeping 6010 shows that hiding ended the subscription.
    LotteryMgr::Instance()->SetChoiceHeroID(6008);
    CEventManager::FireEvent(EventSender(), CEvent::UpdateHeroPreview{true});
    EXPECT_EQ(page->heroID(), 6010);
}

TEST_F(FeaturedTest, TheChoiceButtonOpensTheHeroChoiceOfThePool) {
    OpenActivity(2, UIHeroLotSelect::kActivityType, "");
    auto* page = Attach<UIHeroLotSelect>("UIHeroLotSelect");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(ui.Click("btnChoiceOpen"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroChoiceDialog"}));
}

}  // namespace
}  // namespace wendle::test
