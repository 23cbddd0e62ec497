// The medal activation and upgrade dialogs against the local server: the activation request and the dialog gone
// once the medal is active, a medal not open, the level cap named by its base-centre level, the item shortage, the
// level and star requests with the redraw after the change, the attribute area by medal kind and the notes at the
// maximum level and star.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "heroes/ui/medals/MedalUiFixture.h"
#include "heroes/ui/medals/UIMedalActive.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "heroes/ui/medals/UIMedalUp.h"
#include "net/records/HeroRecords.gen.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/ResItem.h"

namespace wendle::test {
namespace {

// 301: two level steps of one 16001 each, one star step of one 16002, target 1 (the server has it at level 1).
// 302: activated with one 16001; 303 with one 16020 (nobody has it); 304: not open. 305: the medal of hero 1023.
constexpr const char* kMedals = R"({"medal": {
    "301": {"id": 301, "color": 3, "target": [1], "levelability": [1], "levelvalue": [[1, 2, 3]],
            "levelcost": [[{"type": 1, "id": 16001, "number": 1}, {"type": 1, "id": 16001, "number": 1}]],
            "starcost": [[{"type": 1, "id": 16002, "number": 1}]]},
    "302": {"id": 302, "color": 2, "target": [1], "activecost": {"type": 1, "id": 16001, "number": 1}},
    "303": {"id": 303, "color": 2, "target": [1], "activecost": {"type": 1, "id": 16020, "number": 1}},
    "304": {"id": 304, "color": 2, "target": [1], "activecost": {"type": 1, "id": 16001, "number": 1},
            "extraData": {"close": "1"}},
    "305": {"id": 305, "color": 4, "target": [11023], "activecost": {"type": 1, "id": 16001, "number": 1},
            "levelcost": [[{"type": 1, "id": 16001, "number": 1}]], "starcost": [[{"type": 1, "id": 16002, "number": 1}]]}}})";
constexpr const char* kBuildings = R"({"building": {"14": {"id": 14, "model": 14, "costs": [{"time": 10}]}}})";
constexpr const char* kHeroes = R"({"hero": {"1023": {"id": 1023, "quality": 2, "group": 6, "starCosts": [{}]}}})";
// The server's base centre is at level 5: medals may reach level 20 there.
constexpr const char* kOpenCaps = R"({"normal": {"medallevelmax": {"5": 20}}})";
// The base centre at level 5 caps the medals at level 1; level 10 lifts it.
constexpr const char* kTightCaps = R"({"normal": {"medallevelmax": {"5": 1, "10": 40}}})";

// The std::any holds a std::shared_ptr<MedalData>, and an any_cast matches the exact stored type,
// so a dialog has to ask for that pointer type and not for a MedalData or a pointer to const.
std::shared_ptr<UIContex> With(const std::shared_ptr<MedalData>& medal) {
    return std::make_shared<UIContex>(std::any(medal));
}

class MedalActiveUpTest : public MedalServerTest {
protected:
    // Texts and tables go in before StartServer, which enters the medal rows and logs in, so the
    // configuration is complete when the server's medals and items arrive. The caps argument
    // decides whether medal 301, at level 1, has room to rise.
    void Start(const char* caps) {
        texts.texts["not_enough_resource_tip"] = "Not enough";
        texts.texts["achievement_desc1"] = "centre {0} first";
        AddTable<JCBuilding>(kBuildings);
        AddTable<JCHero>(kHeroes);
        AddTable<JCNormal>(caps);
        StartServer(kMedals);
    }
};

TEST_F(MedalActiveUpTest, TheActivationSendsItsIdAndTheDialogGoesOnceTheMedalIsActive) {
    Start(kOpenCaps);
    UIMedalActive* dlg = Open<UIMedalActive>(With(Medal(302)));
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(dlg->_listItem.size(), 1U);
    // The cell reads owned/needed: the login gives five 16001 and medal 302 costs one.
    EXPECT_EQ(TextOf(dlg->_listItem[0]->_txtNum.get()), "5/1");
    EXPECT_TRUE(Shown(dlg->_goAttr.get()));
    EXPECT_FALSE(Shown(dlg->_txtNotOpen.get()));
    EXPECT_FALSE(Shown(dlg->_txtSkillDesc.get())) << "not a hero medal";
    EXPECT_EQ(TextOf(dlg->_medalItem->_txtLevel.get()), "");
    EXPECT_FALSE(Shown(dlg->_medalItem->_goLock.get()));
    ASSERT_TRUE(ui.Click("btnMedalActive"));
    // The request, the activation and the closing are separate steps. Pump waits until the
    // server's answer has made the medal active; the dialog may still be there at that moment, so
    // its removal is awaited on its own below. dlg is not read after that, since the object behind
    // it is gone.
    ASSERT_TRUE(net.Pump([] { return Medal(302)->IsActive(); }));
    EXPECT_EQ(net.Body("game.activeMedal"), R"({"id":302})");
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get<UIMedalActive>() == nullptr; }, 10));
}

TEST_F(MedalActiveUpTest, AShortActivationItemTipsAndSendsNothing) {
    Start(kOpenCaps);
    UIMedalActive* dlg = Open<UIMedalActive>(With(Medal(303)));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_listItem.at(0)->_txtNum.get()), "0/1");
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnMedalActive"));
    ASSERT_TRUE(h.RunUntil([] { return Tip() == "Not enough"; }, 10));
    // Counted after the tip has appeared, so the click has been handled by then and a zero means
    // that the shortage stopped the request.
    EXPECT_EQ(net.Sent("game.activeMedal"), 0U);
}

// Medal 304 costs one 16001 and five are owned, so a shortage cannot explain the hidden button;
// its "close" entry is what sets it apart from medal 302.
TEST_F(MedalActiveUpTest, AMedalNotOpenShowsOnlyItsDescriptionAndTheNote) {
    Start(kOpenCaps);
    UIMedalActive* dlg = Open<UIMedalActive>(With(Medal(304)));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtDesc.get()), Medal(304)->Des());
    EXPECT_TRUE(Shown(dlg->_txtNotOpen.get()));
    EXPECT_FALSE(Shown(dlg->_goAttr.get()));
    EXPECT_FALSE(Shown(dlg->_btnMedalActive.get()));
    // Passes both for a dialog that made no cost cells and for one that made them and hid them.
    for (const auto& cost : dlg->_listItem) {
        EXPECT_FALSE(Shown(cost.get()));
    }
}

// The centre at level 5 allows medal level 1, which 301 already has. The next entry, centre level
// 10, allows 40, so 10 is the number put into the tip. The one 16001 for the step is owned, which
// leaves the cap as the reason for the refusal.
TEST_F(MedalActiveUpTest, AtTheCapTheLevelUpNamesTheBaseCentreLevelAndSendsNothing) {
    Start(kTightCaps);
    UIMedalUp* dlg = Open<UIMedalUp>(With(Medal(301)));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click("btnLevelUp"));
    ASSERT_TRUE(h.RunUntil([] { return Tip() == "centre 10 first"; }, 10)) << Tip();
    EXPECT_EQ(net.Sent("game.upgradeMedal"), 0U);
}

TEST_F(MedalActiveUpTest, LevelAndStarRequestsCarryTheirTypeAndTheChangeRedrawsTheDialog) {
    Start(kOpenCaps);
    UIMedalUp* dlg = Open<UIMedalUp>(With(Medal(301)));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtLevel.get()), "Lv.1");
    EXPECT_EQ(dlg->_goMedalAttr->sizeDelta().y, 170) << "not a hero medal";
    EXPECT_EQ(TextOf(dlg->_medalItem->_txtName.get()), "") << "the header's name is switched off";
    ASSERT_TRUE(ui.Click("btnLevelUp"));
    // The label turns to "Lv.2" without the test calling a redraw, so the dialog has to follow the
    // medal's change by itself.
    ASSERT_TRUE(net.Pump([dlg] { return TextOf(dlg->_txtLevel.get()) == "Lv.2"; }));
    EXPECT_EQ(net.Body("game.upgradeMedal"), R"({"id":301,"type":1})");
    // The redraw can come before the reply is booked, so the reply is awaited separately; the star
    // click then starts with no upgrade request pending.
    ASSERT_TRUE(net.Pump([] { return Answered("game.upgradeMedal"); }));
    ASSERT_TRUE(ui.Click("btnStarUp"));
    // Both conditions are needed: right after the click Answered can still be true from the level
    // request, and the count of 2 shows that the star request has gone out.
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.upgradeMedal") == 2U && Answered("game.upgradeMedal"); }));
    EXPECT_EQ(net.Body("game.upgradeMedal", 1), R"({"id":301,"type":2})");
}

// Runs the upgrade dialog without a server: Activate supplies the medal's state and GiveItems the
// items. With no request log to count, the tests look at MedalMgr's IsSending instead.
class MedalUpLocalTest : public MedalUiTest {
protected:
    void SetUp() override {
        texts.texts["not_enough_resource_tip"] = "Not enough";
        texts.texts["achievement_desc1"] = "centre {0} first";
        AddTable<JCHero>(kHeroes);
        AddTable<JCNormal>(kTightCaps);
        EnterTables(kMedals);
    }
    // The id must be a row of kMedals, because the looked-up medal is used without a null check.
    // Fields of the record other than these three keep their defaults.
    static void Activate(int32_t id, int32_t level, int32_t star) {
        auto record = std::make_shared<CJsonMedal>();
        record->id = id;
        record->level = level;
        record->star = star;
        Medal(id)->SetServerData(record);
    }
};

// No building data is entered here, so there is no centre level to look up a cap with. The tip
// still names 10: centre level 5 allows medal level 1, not above the present one, while 10 allows
// 40. Five 16001 are given so that the cost does not refuse first.
TEST_F(MedalUpLocalTest, WithoutABaseCentreTheCapAlwaysHolds) {
    Activate(301, 1, 0);
    GiveItems({{16001, 5}});
    UIMedalUp* dlg = Open<UIMedalUp>(With(Medal(301)));
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnLevelUp"));
    ASSERT_TRUE(h.RunUntil([] { return Tip() == "centre 10 first"; }, 10)) << Tip();
    EXPECT_FALSE(MedalMgr::Instance()->IsSending());
}

// No items are given, so the one 16002 of the star step is missing. The area measures 460 by 40
// here, against a height of 170 for medal 301.
TEST_F(MedalUpLocalTest, AShortStarItemTipsAndAHeroMedalHasTheSmallAttributeArea) {
    Activate(305, 1, 0);
    UIMedalUp* dlg = Open<UIMedalUp>(With(Medal(305)));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->_goMedalAttr->sizeDelta().x, 460);
    EXPECT_EQ(dlg->_goMedalAttr->sizeDelta().y, 40);
    EXPECT_TRUE(Shown(dlg->_goTitleSkill.get()));
    EXPECT_FALSE(Shown(dlg->_goTitleStar.get()));
    EXPECT_TRUE(Shown(dlg->_imgType.get())) << "hero 1023's badge";
    ASSERT_TRUE(ui.Click(dlg->GameObject(), "btnStarUp"));
    ASSERT_TRUE(h.RunUntil([] { return Tip() == "Not enough"; }, 10));
    EXPECT_FALSE(MedalMgr::Instance()->IsSending());
}

TEST_F(MedalUpLocalTest, AtTheMaximumLevelAndStarTheNotesReplaceTheButtons) {
    struct Case {
        int32_t level;
        int32_t star;
        bool maxLevel;
        bool maxStar;
    };
    Activate(301, 1, 0);
    UIMedalUp* dlg = Open<UIMedalUp>(With(Medal(301)));
    ASSERT_NE(dlg, nullptr);
    // Medal 301 starts at level 1 and has two level steps, so level 3 is its maximum; one star
    // step makes star 2 the maximum. The second and third cases reach one maximum each, which
    // shows that the level and star parts switch independently. Going from level 3 back to 2 also
    // checks that a redraw brings back the button it had hidden.
    for (const Case& c : {Case{1, 1, false, false}, Case{3, 1, true, false}, Case{2, 2, false, true}}) {
        Activate(301, c.level, c.star);
        dlg->ShowContent();
        EXPECT_EQ(Shown(dlg->_goLevelUp.get()), !c.maxLevel) << c.level;
        EXPECT_EQ(Shown(dlg->_goMaxLevel.get()), c.maxLevel) << c.level;
        EXPECT_EQ(Shown(dlg->_goRankUp.get()), !c.maxStar) << c.star;
        EXPECT_EQ(Shown(dlg->_goMaxRank.get()), c.maxStar) << c.star;
    }
}

}  // namespace
}  // namespace wendle::test
