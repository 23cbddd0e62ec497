// The hero panels against the local server: read-only without a roster entry, the talent set switch and its
// refusals, the spare set's unlock level and first cost, the book talents from the config, the medal's buttons and
// the skill at its maximum.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCSkill.gen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/panels/UIHeroBookTalent.h"
#include "heroes/ui/panels/UIHeroDetailMedalCom.h"
#include "heroes/ui/panels/UIHeroDetailSkillCom.h"
#include "heroes/ui/panels/UIHeroDetailTalentCom.h"
#include "heroes/ui/panels/UIHeroPieceMedal.h"
#include "heroes/ui/panels/UIHeroPieceSkill.h"
#include "heroes/ui/panels/UIHeroTalentCom.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/GameConnector.h"
#include "player/items/PropMgr.h"
#include "support/LocalServerLogin.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonStar.h"
#include "ui/shared/UIPopupUnlockTip.h"

namespace wendle::test {
namespace {

// 1001 recommends talents 3 and 5 and has medal 101; 1002 recommends only 3 and has a skill of two levels.
constexpr const char* kHeroes = R"({"hero": {
    "1001": {"id": 1001, "quality": 4, "group": 6, "skill": 101, "starCosts": [{},{},{},{},{},{},{},{},{},{}],
             "extraData": {"talentID1": "3", "talentID2": "5"}},
    "1002": {"id": 1002, "quality": 3, "group": 6, "skill": 102, "starCosts": [{},{},{}],
             "extraData": {"talentID1": "3"}}}})";
// 3 and 5 are the talents the heroes recommend, and 8001 belongs to medal 101.
constexpr const char* kTalents = R"({"herotalent": {"3": {"id": 3}, "5": {"id": 5}, "8001": {"id": 8001}}})";
// The number of rows per id is the skill's maximum level: three for 101 and a single one for 102.
// This is why a hero with skill 102 is at its maximum at level 1 and reads "Lv.1/1".
constexpr const char* kSkills = R"({"skill": [{"id": 101, "level": 1}, {"id": 101, "level": 2},
    {"id": 101, "level": 3}, {"id": 102, "level": 1}]})";
// The spare set opens at level 60 for two of item 16002 and one of 16003.
constexpr const char* kNormal = R"({"normal": {"herotalentunlocklv": [60],
    "herotalentunlockcost": [{"type": 1, "id": 16002, "number": 2}, {"type": 1, "id": 16003, "number": 1}],
    "herotalentunlockadd4": [0, 0.25]}})";
// The two items of the unlock cost. 16002 also pays for the steps of medal 101.
constexpr const char* kProps = R"({"prop": {"16002": {"id": 16002}, "16003": {"id": 16003}}})";
// 101: the medal of 1001, two levels and two stars, talent 8001.
constexpr const char* kMedals = R"({"medal": {"101": {"id": 101, "color": 3, "talentid": 8001, "target": [11001],
    "levelcost": [[{"type": 1, "id": 16002, "number": 1}]], "starcost": [[{"type": 1, "id": 16002, "number": 1}]]}}})";

using Entry = std::shared_ptr<UIHeroBagItemData>;

// Each test logs in to a local server whose roster supplies the heroes 5001 and up. A panel given
// an entry from Own can act, while the same panel given plain hero data only displays.
class HeroPanelsTest : public HeroUiTest {
protected:
    void SetUp() override {
        AddTable<JCHero>(kHeroes);
        AddTable<JCHeroTalent>(kTalents);
        AddTable<JCSkill>(kSkills);
        AddTable<JCNormal>(kNormal);
        AddTable<JCProp>(kProps);
        AddTable<JCMedal>(kMedals);
        // The {0} is filled with the unlock level, giving "from level 60". A key without a text
        // here shows up as "T:" and the key, as in "T:health_label".
        texts.texts["herocard_text_1"] = "from level {0}";
        texts.texts["not_enough_resource_tip"] = "Not enough";
        ASSERT_TRUE(net.Start("hero-details.json"));
        net.Plug<PropMgr>();
        // Both managers are plugged in before the login, so that they are there when the server's
        // data arrives.
        net.Plug<HeroMgr>();
        ASSERT_TRUE(net.LogIn());
        MedalMgr::Instance()->InitCfg();
    }
    // Wraps the hero id in a roster entry, which is what unlocks the buttons of the panels.
    static Entry Own(int64_t id) { return std::make_shared<UIHeroBagItemData>(id, true); }
    static std::shared_ptr<HeroData> Hero(int64_t id) { return HeroMgr::Instance()->GetHeroData(id); }
    // Empty both when no tip was ever created and when the last one is no longer showing. The
    // instance is tested first because it may be null.
    [[nodiscard]] std::string LastTip() const {
        return UIPopupTips::Instance() && UIPopupTips::Instance()->IsShow() ? UIPopupTips::Instance()->_txtTips->text()
                                                                            : std::string();
    }

    // Takes the harness `h` from the base class, which is constructed before this member.
    LocalServerLogin net{h};
};

TEST_F(HeroPanelsTest, WithoutARosterEntryThePanelsAreReadOnly) {
    auto* skill = BuildOne<UIHeroDetailSkillCom>("UIHeroDetailSkillCom");
    auto* talent = BuildOne<UIHeroDetailTalentCom>("UIHeroDetailTalentCom");
    auto* medal = BuildOne<UIHeroDetailMedalCom>("UIHeroDetailMedalCom");
    ASSERT_TRUE(skill && talent && medal);
    // Plain hero data is passed here and not an entry from Own, and this alone makes the panels
    // read-only.
    skill->Show(Hero(5001));
    // 5002 has its spare set open and 5001 does not. Both are tried, because the locked one could
    // otherwise offer its unlock.
    talent->Show(Hero(5002));
    medal->Show(MedalMgr::Instance()->GetMedalData(101));
    EXPECT_FALSE(Shown(skill->_btnSkillUp.get()));
    EXPECT_FALSE(Shown(talent->_btnTalentRefresh.get()));
    EXPECT_FALSE(Shown(talent->_btnTalentBook.get()));
    EXPECT_FALSE(Shown(talent->_talentUnlock.get()));
    EXPECT_FALSE(Shown(medal->_btnUp.get()));
    EXPECT_FALSE(Shown(medal->_btnUnlock.get()));
    EXPECT_TRUE(Shown(medal->_goUnlock.get())) << "an inactive medal shows its not-activated group";
    EXPECT_FALSE(Shown(medal->_commonStar.get()));

    talent->Show(Hero(5001));  // spare set locked
    EXPECT_EQ(TextOf(talent->_txtTalentUnlockDesc.get()), "");
    EXPECT_FALSE(Shown(talent->_talentUnlock.get()));
    talent->Show(Hero(5002));
    // The spare slot can still be pressed, but without an entry the press must not turn into a
    // request.
    ASSERT_TRUE(ui.Click("RootUIHeroDetailTalentCom/UIHeroDetailTalentCom/_talentB/_imgTalent"));
    // The buttons for these actions are hidden, so the handlers are called directly to show that
    // they refuse by themselves.
    talent->UnlockTalent();
    talent->OnClickTalent();
    medal->OnClickUp();
    // Gives a request or a dialog that was started by mistake the chance to show up before the
    // checks.
    h.Frame();
    EXPECT_EQ(net.Sent("game.switchTalent"), 0U);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(UIPopupUnlockTip::Instance(), nullptr);
}

TEST_F(HeroPanelsTest, TheOtherSlotSwitchesTheSetInUseAndTheSlotInUseSendsNothing) {
    auto* talent = BuildOne<UIHeroDetailTalentCom>("UIHeroDetailTalentCom");
    ASSERT_NE(talent, nullptr);
    talent->Show(Own(5002));
    // The set index counts from 1: 1 is slot A and 2 is slot B. The selection mark follows the set
    // in use.
    EXPECT_EQ(talent->CurTalentIndex(), 1);
    EXPECT_TRUE(Shown(talent->_talentB.get()));
    EXPECT_TRUE(Shown(talent->_talentA->_goTalentSelect.get()));
    EXPECT_FALSE(Shown(talent->_talentB->_goTalentSelect.get()));
    EXPECT_EQ(TextOf(talent->_talentA->_txtTalentLevel.get()), "Lv.2/5");
    EXPECT_EQ(TextOf(talent->_talentB->_txtTalentLevel.get()), "Lv.4/5");
    EXPECT_TRUE(Shown(talent->_btnTalentRefresh.get()));
    EXPECT_FALSE(Shown(talent->_talentUnlock.get())) << "the spare set is open";

    // Slot A is in use, so pressing it must stay without effect even though the panel can act.
    ASSERT_TRUE(ui.Click("RootUIHeroDetailTalentCom/UIHeroDetailTalentCom/_talentA/_imgTalent"));
    h.Frame();
    EXPECT_EQ(net.Sent("game.switchTalent"), 0U) << "the set in use";
    ASSERT_TRUE(ui.Click("RootUIHeroDetailTalentCom/UIHeroDetailTalentCom/_talentB/_imgTalent"));
    // Waits for the hero's own data to change, which happens only after the server has answered.
    ASSERT_TRUE(net.Pump([] { return Hero(5002)->TalentUsingIndex() == 2; }));
    // The request does not carry the set number: 0 asks for the second set and -1, further down,
    // for the first.
    EXPECT_EQ(net.Body("game.switchTalent"), R"({"heroId":5002,"index":0})");
    // Shown again so that the panel takes over the new set. Slot A is now the spare one, and its
    // press does send.
    talent->Show(Own(5002));
    EXPECT_EQ(talent->CurTalentIndex(), 2);
    ASSERT_TRUE(ui.Click("RootUIHeroDetailTalentCom/UIHeroDetailTalentCom/_talentA/_imgTalent"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.switchTalent") == 2U; }));
    // Bodies count from 0, so 1 picks the second request.
    EXPECT_EQ(net.Body("game.switchTalent", 1), R"({"heroId":5002,"index":-1})");
}

TEST_F(HeroPanelsTest, TheUnlockWantsItsLevelThenChecksOnlyTheFirstCost) {
    auto* talent = BuildOne<UIHeroDetailTalentCom>("UIHeroDetailTalentCom");
    ASSERT_NE(talent, nullptr);
    // Level 50 is below the 60 in herotalentunlocklv, so the unlock is offered but refused with a
    // tip.
    talent->Show(Own(5001));  // level 50
    EXPECT_TRUE(Shown(talent->_talentUnlock.get()));
    EXPECT_FALSE(Shown(talent->_talentB.get()));
    // The bonus of 0.25 from herotalentunlockadd4 is shown as a percentage.
    EXPECT_EQ(TextOf(talent->_txtTalentUnlockDesc.get()), "T:health_label + 25%");
    talent->UnlockTalent();
    EXPECT_TRUE(h.RunUntil([&] { return LastTip() == "from level 60"; }, 10));
    EXPECT_EQ(UIPopupUnlockTip::Instance(), nullptr) << "no pop-up below the level";

    // The first cost is two of 16002 and the bag has one, so the level is met but the price is
    // not.
    GiveItems({{16002, 1}, {16003, 0}});
    talent->Show(Own(5004));  // level 199, short of the first cost
    talent->UnlockTalent();
    // The pop-up opens even though the price cannot be paid. The refusal comes only when its
    // button is pressed.
    ASSERT_TRUE(h.RunUntil([] { return UIPopupUnlockTip::Instance() && UIPopupUnlockTip::Instance()->IsShow(); }, 10));
    EXPECT_EQ(UIPopupUnlockTip::Instance()->_listItem.size(), 2U) << "the whole cost is shown";
    ASSERT_TRUE(ui.Click("btnUnlock"));
    EXPECT_TRUE(h.RunUntil([&] { return !LastTip().empty(); }, 10));
    // One more frame, so that a request sent despite the tip would be counted.
    h.Frame();
    EXPECT_EQ(net.Sent("game.unlockSpareTalent"), 0U);

    // Enough of the first item and none of the second: only the first is compared with the bag.
    GiveItems({{16002, 2}});
    // Two of 16002 now meet the first cost, while 16003 is at 0 of 1. The request must go out all
    // the same.
    talent->UnlockTalent();
    ASSERT_TRUE(h.RunUntil([] { return UIPopupUnlockTip::Instance() && UIPopupUnlockTip::Instance()->IsShow(); }, 10));
    UIPopupUnlockTip::Instance()->_isEnough = true;  // the pop-up's own check covers its whole list
    ASSERT_TRUE(ui.Click("btnUnlock"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.unlockSpareTalent") == 1U; }));
    // Names the hero only. Neither the set nor the cost is sent.
    EXPECT_EQ(net.Body("game.unlockSpareTalent"), R"({"heroId":5004})");
}

TEST_F(HeroPanelsTest, EmptyUnlockListsOfferNothingAndSayWhy) {
    auto* talent = BuildOne<UIHeroDetailTalentCom>("UIHeroDetailTalentCom");
    ASSERT_NE(talent, nullptr);
    // Level 199 passes the level check, so an empty cost list is really reached in the second
    // round.
    talent->Show(Own(5004));
    const auto normal = JCNormal::Instance();
    ASSERT_NE(normal, nullptr);
    for (const bool levels : {true, false}) {
        SCOPED_TRACE(levels ? "no unlock level" : "no unlock cost");
        // A full copy by value, because the table is shared and each round empties one of its
        // lists.
        const JCNormalData kept = normal->normal;
        if (levels) {
            normal->normal.herotalentunlocklv.clear();
        } else {
            normal->normal.herotalentunlockcost.clear();
        }
        // With either list empty there is no first element to read, so the call has to return
        // without a tip and without a pop-up.
        talent->UnlockTalent();
        h.Frame();
        // Put back before the checks, so the next round and later tests find the whole table.
        normal->normal = kept;
        EXPECT_EQ(LastTip(), "");
        EXPECT_EQ(UIPopupUnlockTip::Instance(), nullptr);
    }
}

TEST_F(HeroPanelsTest, TheRefreshAndTheBookOpenTheirDialogsWithTheEntryOrTheRecommendedIds) {
    auto* talent = BuildOne<UIHeroDetailTalentCom>("UIHeroDetailTalentCom");
    ASSERT_NE(talent, nullptr);
    // The same entry serves both buttons. The refresh opens the cost choice, and the book opens
    // its own dialog.
    const Entry entry = Own(5002);
    talent->Show(entry);
    ASSERT_TRUE(ui.Click("RootUIHeroDetailTalentCom/UIHeroDetailTalentCom/_btnTalentRefresh"));
    ASSERT_TRUE(ui.Click("RootUIHeroDetailTalentCom/UIHeroDetailTalentCom/_btnTalentBook"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroTalentCostChoice", "UIHeroTalentBook"}));
    // The book was pressed last, so the latest "open" call is its own.
    const FakeDialogs::Call* book = Last("open");
    ASSERT_TRUE(book && book->context);
    // The pointer form of any_cast gives null for another type and does not throw, so a wrong type
    // fails on the next line.
    const auto* ids = std::any_cast<std::vector<int32_t>>(&book->context->customContex);
    ASSERT_NE(ids, nullptr);
    // These are talentID1 and talentID2 of the hero's config, not the talents the hero has
    // learned.
    EXPECT_EQ(*ids, (std::vector<int32_t>{3, 5}));
}

TEST_F(HeroPanelsTest, TheBookShowsASlotForEachRecommendedTalent) {
    auto* book = BuildOne<UIHeroBookTalent>("UIHeroBookTalent");
    auto* a = BuildOne<UIHeroTalentCom>("UIHeroTalentCom");
    // A second component of the same kind gets a root of its own name, so the two slots do not
    // share a path.
    auto* b = Build("RootB", {{"B", eng::WidgetKind::Registered, "UIHeroTalentCom"}})
                  ->FindChild("B")
                  ->GetComponent<UIHeroTalentCom>();
    ASSERT_TRUE(book && a && b);
    // The slots are filled in order: the first shows talentID1 and the second talentID2.
    book->talents = {a, b};
    book->SetShowData(Hero(5001));
    EXPECT_TRUE(Shown(a) && Shown(b));
    // The book shows a recommended talent at its highest level and without a selection mark,
    // whatever the hero's own talents are.
    EXPECT_EQ(TextOf(a->_txtTalentLevel.get()), "Lv.5/5");
    EXPECT_FALSE(Shown(a->_goTalentSelect.get()));
    // The same book is used again, so the slot filled for the previous hero must be hidden and not
    // left with its old talent.
    book->SetShowData(Hero(5006));  // only "talentID1"
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));
}

TEST_F(HeroPanelsTest, AMedalAtItsLastStarAndLevelHidesUpgradeButKeepsTheUnlockButton) {
    auto* medal = BuildOne<UIHeroDetailMedalCom>("UIHeroDetailMedalCom");
    ASSERT_NE(medal, nullptr);
    const auto data = MedalMgr::Instance()->GetMedalData(101);
    ASSERT_NE(data, nullptr);
    // The panel finds its medal through the hero, so the checks below depend on 5002 carrying 101.
    ASSERT_EQ(Hero(5002)->GetMedal(), 101);
    auto record = std::make_shared<CJsonMedal>();
    record->id = 101;
    // One level cost and one star cost allow two levels and two stars. At 1 and 1 both steps are
    // still open, so the upgrade button shows.
    record->level = 1;
    record->star = 1;
    data->SetServerData(record);
    medal->Show(Hero(5002));
    EXPECT_TRUE(Shown(medal->_btnUp.get()));
    EXPECT_TRUE(Shown(medal->_btnUnlock.get()));
    EXPECT_TRUE(Shown(medal->_commonStar.get()));
    EXPECT_FALSE(Shown(medal->_goUnlock.get()));
    // The medal data is expected to hold this very record, so the edit reaches it without another
    // SetServerData. At 2 and 2 no step is left.
    record->level = 2;
    record->star = 2;
    medal->Show(Hero(5002));
    EXPECT_FALSE(Shown(medal->_btnUp.get()));
    EXPECT_TRUE(Shown(medal->_btnUnlock.get()));
    // The button stays at the maximum and leads to the upgrade dialog, because the medal is
    // active.
    ASSERT_TRUE(ui.Click("RootUIHeroDetailMedalCom/UIHeroDetailMedalCom/_btnUnlock"));
    EXPECT_EQ(Opened(), std::vector<std::string>{"UIMedalUp"});
    // The medal's record goes while the panel shows: the same button now opens the activation.
    data->SetServerData(nullptr);
    // Show is not called in between, so the button must look at the medal's state when it is
    // pressed and not when the panel was drawn.
    ASSERT_TRUE(ui.Click("RootUIHeroDetailMedalCom/UIHeroDetailMedalCom/_btnUnlock"));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIMedalUp", "UIMedalActive"}));

    auto* piece = BuildOne<UIHeroPieceMedal>("UIHeroPieceMedal");
    ASSERT_NE(piece, nullptr);
    piece->SetShowData(Hero(5002));
    EXPECT_EQ(TextOf(piece->txtName.get()), data->Name());
    // Both views must describe the medal's talent with the same text.
    EXPECT_EQ(TextOf(piece->txtDes.get()), TextOf(medal->_txtTalentDesc.get()));
}

TEST_F(HeroPanelsTest, ASkillAtItsMaximumShowsAFullBarAndNoUpgrade) {
    auto* skill = BuildOne<UIHeroDetailSkillCom>("UIHeroDetailSkillCom");
    auto* piece = BuildOne<UIHeroPieceSkill>("UIHeroPieceSkill");
    ASSERT_TRUE(skill && piece);
    const auto hero = Hero(5006);
    // Makes sure of the precondition, as 5006 is at its maximum only because skill 102 has a
    // single level.
    ASSERT_TRUE(hero->IsMaxSkill());
    skill->Show(Own(5006));
    EXPECT_FALSE(Shown(skill->_btnSkillUp.get()));
    const std::string need = std::to_string(hero->SkillUpExp());
    // At the maximum the needed experience stands on both sides, whatever the hero has really
    // collected.
    EXPECT_EQ(TextOf(skill->_txtSkillExp.get()), need + "/" + need);
    // The full width is checked only when there is an amount to divide by.
    if (hero->SkillUpExp() != 0) {
        EXPECT_FLOAT_EQ(skill->_sliderExp->GameObject().transform().localScale().x, 1.0F);
    }
    EXPECT_EQ(TextOf(skill->_txtSkillLevel.get()), "Lv.1/1");
    piece->SetShowData(hero);
    EXPECT_EQ(TextOf(piece->txtLv.get()), "Lv.1/1");

    // The same panel goes on to a hero with the three-level skill, so the button has to follow the
    // new hero and not keep the state left by 5006.
    skill->Show(Own(5001));
    EXPECT_EQ(Shown(skill->_btnSkillUp.get()), !Hero(5001)->IsMaxSkill());
}

}  // namespace
}  // namespace wendle::test
