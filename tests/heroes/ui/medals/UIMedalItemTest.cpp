// The medal cell: the locked look and red dot of a medal not yet activated, the hero badge's id limit, the
// backgrounds by tab type, the up-arrow, the effect kept across re-shows, loaded late, cleared and refused outside
// its folder, and the click.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/SessionMgrPorts.h"
#include "config/items/JCProp.gen.h"
#include "config/tables/JCArtEffect.gen.h"
#include "config/tables/JCMedal.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "heroes/medals/MedalData.h"
#include "heroes/medals/MedalMgr.h"
#include "heroes/ui/HeroUiFixture.h"
#include "heroes/ui/medals/UIMedalItem.h"
#include "net/records/HeroRecords.gen.h"
#include "support/EngineHarness.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/TabButton.h"
#include "ui/shared/RedDotCom.h"

namespace wendle::test {
namespace {

// 101: tab 3, activated by one 16020, one star step for one 16002, effect 501. 102: hero medal of hero 1001.
// 103: the hero id 9999. 104: effect 502 (sequence frames). 105: effect 503 (path outside the effect folder).
// 106: effect 509 (no row). 107: effect 504.
constexpr const char* kMedals = R"({"medal": {
    "101": {"id": 101, "color": 3, "activecost": {"type": 1, "id": 16020, "number": 1},
            "starcost": [[{"type": 1, "id": 16002, "number": 1}]],
            "extraData": {"tabType": "3", "effect": "501"}},
    "102": {"id": 102, "color": 2, "target": [11001], "extraData": {"tabType": "1"}},
    "103": {"id": 103, "color": 2, "target": [19999], "extraData": {"tabType": "1"}},
    "104": {"id": 104, "color": 1, "extraData": {"effect": "502"}},
    "105": {"id": 105, "color": 1, "extraData": {"effect": "503"}},
    "106": {"id": 106, "color": 1, "extraData": {"effect": "509"}},
    "107": {"id": 107, "color": 1, "extraData": {"effect": "504"}}}})";
// Rows of type 1 name a path below the effect folder, so 501 is loaded as
// "Assets/ArtResources/Effect/medal/glow". 501 alone carries a scale. There is no row 509, which
// medal 106 relies on.
constexpr const char* kArt = R"({"art_resource": {
    "501": {"id": 501, "path": "medal/glow", "type": 1, "scaleX": 2, "scaleY": 3},
    "502": {"id": 502, "path": "medal_frames", "type": 0},
    "503": {"id": 503, "path": "../x", "type": 1},
    "504": {"id": 504, "path": "medal/spark", "type": 1}}})";
// The two items medal 101 costs: 16020 for its activation and 16002 for its star step.
constexpr const char* kProps = R"({"prop": {"16002": {"id": 16002}, "16020": {"id": 16020}}})";
// Must equal the path the cell asks for, character for character. Otherwise `loading` would not
// match it and the load would end at once.
constexpr const char* kGlow = "Assets/ArtResources/Effect/medal/glow";

/// Effects load at once unless named in `loading`.
struct FakeRes final : ResProcessorPort {
    // Each call is recorded before it is answered, so `asked` counts repeated polls of one path as
    // well as first requests.
    Load AllocateNodeAsync(const std::string& path) override {
        asked.push_back(path);
        return loading.contains(path) ? Load::Loading : Load::Loaded;
    }
    std::vector<std::string> asked;
    // Tests end a load by erasing its path here. Nothing calls the cell back, so it learns of the
    // end only by asking again.
    std::set<std::string> loading;
};

class UIMedalItemTest : public HeroUiTest {
protected:
    // The tables and the fake port are in place before InitCfg runs and before the cell is built,
    // so neither starts from an empty config.
    void SetUp() override {
        AddTable<JCProp>(kProps);
        AddTable<JCMedal>(kMedals);
        AddTable<JCArtEffect>(kArt);
        ResProcessorPort::Install(res);
        MedalMgr::Instance()->InitCfg();
        cell = BuildOne<UIMedalItem>("UIMedalItem");
        // A fatal failure in SetUp keeps the test body from running, so the tests use `cell`
        // without checking it.
        ASSERT_NE(cell, nullptr);
    }
    // Takes the fake out again, so that no later test is answered by it.
    void TearDown() override { ResProcessorPort::Install(nullptr); }

    static std::shared_ptr<MedalData> Medal(int32_t id) { return MedalMgr::Instance()->GetMedalData(id); }
    // Gives the medal a fresh server record, which is what makes it active. The cell is not told,
    // so a test has to call Show again to see the change.
    static void Activate(int32_t id, int32_t level, int32_t star) {
        auto record = std::make_shared<CJsonMedal>();
        record->id = id;
        record->level = level;
        record->star = star;
        Medal(id)->SetServerData(record);
    }

    std::shared_ptr<FakeRes> res = std::make_shared<FakeRes>();
    UIMedalItem* cell = nullptr;
};

TEST_F(UIMedalItemTest, AnInactiveMedalIsLockedGreyWithoutLevelOrArrowAndDotsWhenItsItemIsOwned) {
    cell->Show(Medal(101));
    EXPECT_EQ(TextOf(cell->_txtLevel.get()), "");
    EXPECT_TRUE(Shown(cell->_goLock.get()));
    EXPECT_TRUE(cell->_grayGraphics->IsGray());
    EXPECT_FALSE(Shown(cell->_toggleUp.get()));
    EXPECT_EQ(cell->_comRed->redNum, 0) << "no activation item yet";

    // One 16020 is exactly the activation cost of medal 101, so the dot goes from 0 to 1.
    GiveItems({{16020, 1}});
    cell->Show(Medal(101));
    EXPECT_EQ(cell->_comRed->redNum, 1);

    // The activation item stays in the bag, so the dot can fall back to 0 only because the medal
    // is active.
    Activate(101, 2, 0);
    cell->Show(Medal(101));
    EXPECT_EQ(TextOf(cell->_txtLevel.get()), "Lv.2");
    EXPECT_FALSE(Shown(cell->_goLock.get()));
    EXPECT_FALSE(cell->_grayGraphics->IsGray());
    EXPECT_EQ(cell->_comRed->redNum, 0) << "an active medal is not activated again";
    EXPECT_EQ(TextOf(cell->_txtName.get()), Medal(101)->Name());
}

TEST_F(UIMedalItemTest, TheUpArrowShowsOnlyWhenARaiseIsAffordableAndIsSelectedForAStarStep) {
    // Level 1 with star 0 leaves the single star step open, and its price is one 16002.
    Activate(101, 1, 0);
    cell->Show(Medal(101));
    EXPECT_FALSE(Shown(cell->_toggleUp.get())) << "no star item, and the level is capped without a base centre";
    GiveItems({{16002, 1}});
    cell->Show(Medal(101));
    EXPECT_TRUE(Shown(cell->_toggleUp.get()));
    // The toggle's active state marks a star step. Here the star item is the only thing in the bag
    // that can pay for a raise.
    EXPECT_TRUE(cell->_toggleUp->Active());
    // The star item is still owned, so nothing but the setter can hide the arrow here.
    cell->SetUpEnable(false);
    EXPECT_FALSE(Shown(cell->_toggleUp.get())) << "the owner's setter wins over Show";
}

TEST_F(UIMedalItemTest, TheHeroBadgeNeedsAHeroMedalBelowId9999AndTabType3GetsItsOwnBackground) {
    struct Case {
        int32_t medal;
        bool badge;
        const char* background;
    };
    // A hero medal's target is the hero id plus 10000: 11001 is hero 1001, and 19999 is 9999, the
    // first id without a badge. 101 and 104 have no target at all, and 104 has no tab type either,
    // so it gets the common background. One cell runs through the cases, so the badge lit by 102
    // must go out again for 103.
    for (const Case& c : {Case{102, true, "ui_xz_bg_01"}, Case{103, false, "ui_xz_bg_01"},
                          Case{101, false, "ui_xz_bg_00"}, Case{104, false, "ui_xz_bg_01"}}) {
        cell->Show(Medal(c.medal));
        EXPECT_EQ(Shown(cell->_imgType.get()), c.badge) << c.medal;
        EXPECT_EQ(Shown(cell->_typeFram.get()), c.badge) << c.medal;
        EXPECT_EQ(Sprite(cell->_imgQuality.get()), c.background) << c.medal;
    }
    // The last case left the badge hidden. Without showing 102 again the checks below would pass
    // whatever SetTypeEnable did.
    cell->Show(Medal(102));
    cell->SetTypeEnable(false);
    EXPECT_FALSE(Shown(cell->_imgType.get()));
    EXPECT_FALSE(Shown(cell->_typeFram.get()));
}

TEST_F(UIMedalItemTest, ShowingTheSameMedalAgainKeepsItsEffectAndAnotherMedalReplacesOrClearsIt) {
    cell->Show(Medal(101));
    eng::SceneObject* effect = cell->EffectObject();
    ASSERT_NE(effect, nullptr);
    // The effect hangs under the medal icon, which is why later tests count the icon's children to
    // find leftovers.
    EXPECT_EQ(effect->parent(), &cell->_imgMedalIcon->GameObject());
    EXPECT_FLOAT_EQ(effect->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(effect->transform().localScale().y, 3);
    cell->Show(Medal(101));
    // The same address means the object was kept and not destroyed and built anew.
    EXPECT_EQ(cell->EffectObject(), effect);

    // Coming straight after 101, this also proves that the old effect is removed when the new
    // medal has none to show.
    cell->Show(Medal(104));  // sequence frames: nothing shown, the id kept
    EXPECT_EQ(cell->EffectObject(), nullptr);
    EXPECT_EQ(cell->EffectResID(), 502);
    cell->Show(Medal(106));  // no row: the id cleared
    EXPECT_EQ(cell->EffectObject(), nullptr);
    EXPECT_EQ(cell->EffectResID(), 0);
    cell->Show(Medal(102));  // no effect
    EXPECT_EQ(cell->EffectResID(), 0);
}

TEST_F(UIMedalItemTest, AnEffectStillLoadingAppearsInTheFrameAfterItsLoadEnds) {
    res->loading.insert(kGlow);
    cell->Show(Medal(101));
    EXPECT_EQ(cell->EffectObject(), nullptr);
    // The frames pass with the load still running, so the cell has to keep polling without showing
    // anything.
    h.RunFrames(3);
    EXPECT_EQ(cell->EffectObject(), nullptr);
    // One ask by Show and one in each of the three frames make the minimum of four.
    const size_t asked = res->asked.size();
    EXPECT_GE(asked, 4U) << "the cache is asked again while the load runs";
    res->loading.clear();
    // A single frame must be enough, since the waiting cell asks again in the next one.
    h.Frame();
    ASSERT_NE(cell->EffectObject(), nullptr);
    // A wait that went on after its success would hang a second effect under the icon during these
    // frames.
    h.RunFrames(3);
    EXPECT_EQ(cell->_imgMedalIcon->transform().ChildCount(), 1U) << "shown once";
}

TEST_F(UIMedalItemTest, ALoadCutShortByHidingOrByAnotherMedalNeverShowsAStaleEffect) {
    res->loading.insert(kGlow);
    cell->Show(Medal(101));
    h.Frame();
    cell->GameObject().SetActive(false);  // its wait stops with it
    // The load ends while the cell is hidden. Activating the cell again does not resume the wait,
    // so the effect stays null until Show is called.
    res->loading.clear();
    h.RunFrames(2);
    cell->GameObject().SetActive(true);
    EXPECT_EQ(cell->EffectObject(), nullptr);
    // The medal and its effect id are the same as before, yet Show must not take the effect for
    // present, because the first wait never delivered one.
    cell->Show(Medal(101));
    ASSERT_NE(cell->EffectObject(), nullptr) << "the same medal shown again waits for its effect again";

    // The fake keeps no cache, so a path put back here counts as loading again even though it was
    // loaded before.
    res->loading.insert(kGlow);
    // Only the glow is held back. The spark of 107 appears at once, then 101 starts a wait, and
    // the second 107 must end that wait. If it survived, the glow would turn up after the clear.
    cell->Show(Medal(107));
    cell->Show(Medal(101));  // loading again
    cell->Show(Medal(107));  // replaced while loading
    res->loading.clear();
    h.RunFrames(3);
    ASSERT_NE(cell->EffectObject(), nullptr);
    // The object bears the path it was loaded from, which tells the spark from a late glow.
    EXPECT_EQ(cell->EffectObject()->name(), "Assets/ArtResources/Effect/medal/spark");
    EXPECT_EQ(cell->_imgMedalIcon->transform().ChildCount(), 1U);
}

TEST_F(UIMedalItemTest, AnEffectPathLeavingTheEffectFolderShowsNothingAndLogsOnce) {
    // Has to exist before the first Show, as the error is expected there. The second Show is what
    // proves it is logged once.
    eng::test::LogCapture logs;
    cell->Show(Medal(105));
    cell->Show(Medal(105));
    EXPECT_EQ(cell->EffectObject(), nullptr);
    EXPECT_EQ(logs.Count(eng::LogType::Error), 1U);
    // The path must be refused before it reaches the resource port. Having asked for nothing at
    // all satisfies this too.
    for (const std::string& path : res->asked) {
        EXPECT_EQ(path.find(".."), std::string::npos) << path;
    }
}

TEST_F(UIMedalItemTest, AClickReportsTheMedalOnlyWithAnActionAndAMedal) {
    std::vector<int32_t> clicked;
    // The button takes the press in all three clicks. The first finds neither medal nor action,
    // the second a medal only, and just the third may report.
    ASSERT_TRUE(ui.Click("RootUIMedalItem/UIMedalItem/_btnClick"));
    cell->Show(Medal(102));
    ASSERT_TRUE(ui.Click("RootUIMedalItem/UIMedalItem/_btnClick"));
    // The lambda holds `clicked` by reference, so the cell must not be clicked after this test has
    // returned.
    cell->SetClickCallback([&](const std::shared_ptr<MedalData>& m) { clicked.push_back(m->TypeID()); });
    ASSERT_TRUE(ui.Click("RootUIMedalItem/UIMedalItem/_btnClick"));
    EXPECT_EQ(clicked, std::vector<int32_t>{102});
    EXPECT_TRUE(cell->IsSelf(102));
    EXPECT_FALSE(cell->IsSelf(101));
    // A hidden cell answers for no medal, not even for the one it was last given.
    cell->GameObject().SetActive(false);
    EXPECT_FALSE(cell->IsSelf(102));
}

}  // namespace
}  // namespace wendle::test
