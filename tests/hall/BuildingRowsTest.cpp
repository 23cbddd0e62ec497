// The building dialogs' rows inside a small test dialog: the attribute bars and texts, the unlock counts,
// and the upgrade condition with its colour, its mark and its shortcut to the building info dialog.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/buildings/BuildingAttrData.h"
#include "base/dialogs/UIBuildingAttrItem.h"
#include "base/dialogs/UIBuildUnlockItem.h"
#include "base/dialogs/UIBuildUpgradeCondItem.h"
#include "base/research/AcademyData.h"
#include "config/legacy/BaseUiEnums.gen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/BuildingPopupsFixture.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {
namespace {

/// A dialog holding one row of each kind, as the building dialogs embed them.
class BuildingRowsProbe final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    // Null until Awake has read the links; SetUp checks all three before a test uses them.
    UIBuildingAttrItem* attr = nullptr;
    UIBuildUnlockItem* unlock = nullptr;
    UIBuildUpgradeCondItem* cond = nullptr;

protected:
    void Awake() override {
        CGameUI::Awake();
        // The names asked for here must match those given to DialogRegistry::Register in SetUp,
        // which describe the dialog's layout.
        if (auto* link = GameObject().GetComponent<UILink>()) {
            attr = link->Get<UIBuildingAttrItem>("attr");
            unlock = link->Get<UIBuildUnlockItem>("unlock");
            cond = link->Get<UIBuildUpgradeCondItem>("cond");
        }
    }
};

class BuildingRowsTest : public BuildingPopupsTest {
protected:
    void SetUp() override {
        // Has to come first: it loads the building rows, plugs in the managers and logs in, and
        // the rows under test read from all of these.
        BuildingPopupsTest::SetUp();
        DialogRegistry::Register<BuildingRowsProbe, CGameUI>(
            "Test/BuildingRowsProbe", true,
            {{"attr", eng::WidgetKind::Registered, "UIBuildingAttrItem"},
             {"unlock", eng::WidgetKind::Registered, "UIBuildUnlockItem"},
             {"cond", eng::WidgetKind::Registered, "UIBuildUpgradeCondItem"}});
        // Gives the condition rows their "name Lv.10" form. Keys left out of this map, such as
        // build_text_4, are expected to come back as "T:build_text_4".
        texts.texts = {{"level_label_build", "{0} Lv.{1}"}};
        dlg = Open<BuildingRowsProbe>();
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(dlg->attr && dlg->unlock && dlg->cond);
    }

    /// A condition row whose layout has the shortcut (the synthesised layout leaves the optional button out): a
    /// copy of the dialog's row with a button added, made beside it so it wakes with the button wired.
    UIBuildUpgradeCondItem* RowWithShortcut() {
        eng::SceneObject& row = dlg->cond->GameObject();
        eng::SceneObject* button = eng::SceneObject::Create("btnSkip", &row);
        button->AddComponent<eng::Image>();
        // Wired on the original before copying, so that the copy carries a button reference when
        // it wakes.
        dlg->cond->btnSkip = button->AddComponent<eng::Button>();
        eng::SceneObject* copy = eng::Instantiate(row, row.transform().parent());
        // The click paths in the tests use this name, as in "BuildingRowsProbe/condSkip/btnSkip".
        copy->SetName("condSkip");
        // Switched off only after the copy is made, so the copy is taken from an active row.
        row.SetActive(false);  // the copy takes its place
        return copy->GetComponent<UIBuildUpgradeCondItem>();
    }
    // False both when the row has no button and when its button is hidden. Only the button's own
    // flag is read, not its parents'.
    static bool ShortcutShown(const UIBuildUpgradeCondItem& row) {
        return row.btnSkip && row.btnSkip->GameObject().ActiveSelf();
    }

    static BuildingAttrData Attr(int64_t cur, int64_t next, int64_t max) {
        BuildingAttrData d;
        d.CurValue = cur;
        d.NextValue = next;
        d.MaxValue = max;
        return d;
    }
    /// The full path of the picture asked for `image`, "" when none was.
    static std::string Picture(eng::Image& image) {
        // A picture is asked for through the helper on the image's object, so the path can be
        // compared without the picture being loaded.
        auto* helper = image.GameObject().GetComponent<ImageRefHelper>();
        return helper ? helper->ResFullPath() : "";
    }
    static float Width(const eng::Ref<eng::RectTransform>& r) { return r->rect().width; }
    static float Height(const eng::Ref<eng::RectTransform>& r) { return r->rect().height; }

    BuildingRowsProbe* dlg = nullptr;
};

TEST_F(BuildingRowsTest, AttributeBarsAreTheirShareOfTheTopFullAtTheLastLevelAndTheGainShowsWhenUpgrading) {
    struct Case {
        const char* what;
        int64_t cur, next, max;
        bool upgrade;
        float curShare, nextShare;
        const char* gain;
    };
    // A bar's share is value / max, held at 1, and the gain is next - cur. With 30, 60 and 120
    // that gives 0.25, 0.5 and "+30". With 100, 150 and 120 the next bar stops at 1 while the gain
    // still reads "+50". A max of 0 gives zero widths instead of a division.
    const Case cases[] = {
        {"the last level: both full", 50, 50, 50, true, 1, 1, "+0"},
        {"a quarter and a half", 30, 60, 120, true, 0.25f, 0.5f, "+30"},
        {"past the top: held at full", 100, 150, 120, false, 100.0f / 120, 1, "+50"},
        {"no top: zero widths", 5, 7, 0, true, 0, 0, "+2"},
    };
    UIBuildingAttrItem& row = *dlg->attr;
    // The background's size is the full length that every share is taken of, so it is measured
    // once before any data is shown.
    const float w = Width(row.traBg), h = Height(row.traBg);
    ASSERT_GT(w, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildingAttrData data = Attr(c.cur, c.next, c.max);
        row.SetShowData(&data, c.upgrade);
        EXPECT_EQ(row.txtTitle->text(), data.Title());
        EXPECT_EQ(row.txtCurValue->text(), std::to_string(c.cur));
        // The gain text is checked in the case without the upgrade view too: it is written either
        // way, and only its object is hidden.
        EXPECT_EQ(row.txtNextValue->text(), c.gain);
        EXPECT_FLOAT_EQ(Width(row.traCurLv), w * c.curShare);
        EXPECT_FLOAT_EQ(Width(row.traNextLv), w * c.nextShare);
        EXPECT_FLOAT_EQ(Height(row.traCurLv), h);
        EXPECT_FLOAT_EQ(Height(row.traNextLv), h);
        EXPECT_EQ(row.txtNextValue->GameObject().ActiveSelf(), c.upgrade);
        EXPECT_EQ(row.traNextLv->GameObject().ActiveSelf(), c.upgrade);
        row.SetShowData(nullptr, false);  // the next case's data may sit where this one did
    }
}

TEST_F(BuildingRowsTest, TheSameAttributeObjectKeepsItsTextsAndTakesOnlyTheViewFlag) {
    UIBuildingAttrItem& row = *dlg->attr;
    BuildingAttrData data = Attr(10, 20, 40);
    row.SetShowData(&data, false);
    // Changed in place, so the object's address stays the same. Read afresh, the row would show 15
    // and "+25"; it is expected to keep 10, "+10" and the bar of 10 / 40.
    data.CurValue = 15;
    data.NextValue = 40;
    row.SetShowData(&data, true);
    EXPECT_EQ(row.txtCurValue->text(), "10");
    EXPECT_EQ(row.txtNextValue->text(), "+10");
    EXPECT_FLOAT_EQ(Width(row.traCurLv), Width(row.traBg) * 0.25f);
    EXPECT_TRUE(row.txtNextValue->GameObject().ActiveSelf()) << "the upgrade view applies";
    // The flag works in both directions on the same object, so the next level's bar is hidden
    // again.
    row.SetShowData(&data, false);
    EXPECT_FALSE(row.traNextLv->GameObject().ActiveSelf());
}

TEST_F(BuildingRowsTest, UnlockRowsCountTheExtraCopiesOrReadNewlyUnlockedAndCacheTheTemplate) {
    struct Case {
        int32_t cur, next;
        std::string text;
    };
    // The row shows next - cur as extra copies, so 1 to 4 reads "+3". From 0 it is a first unlock,
    // and the text replaces what would have been "+1".
    const Case cases[] = {{2, 3, "+1"}, {1, 4, "+3"}, {0, 1, "T:build_text_4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BuildUnlockData data;
        data.BuildType = 7;
        data.CurLvCnt = c.cur;
        data.NextLvCnt = c.next;
        dlg->unlock->SetShowData(&data);
        EXPECT_EQ(dlg->unlock->txtTips->text(), c.text);
        // SetShowData writes into the data it is given: BData starts null and holds the template
        // afterwards. The assertion also guards the uses below.
        ASSERT_NE(data.BData, nullptr) << "the template is cached in the data";
        EXPECT_EQ(data.BData->TypeID(), 7);
        EXPECT_EQ(Picture(*dlg->unlock->imgIcon), std::string(BuildingData::RootPath) + data.BData->Icon());
    }
    BuildUnlockData cached;
    cached.BuildType = 7;
    // The template of type 8 is put under type 7 on purpose, so the icon shows whether the cached
    // one or a fresh lookup was used.
    cached.BData = BuildingMgr::Instance()->GetOnceBuildingData(8);
    const auto kept = cached.BData;
    dlg->unlock->SetShowData(&cached);
    EXPECT_EQ(cached.BData, kept) << "a cached template is used as it is";
    EXPECT_EQ(Picture(*dlg->unlock->imgIcon), std::string(BuildingData::RootPath) + kept->Icon());

    AcademyData item(301, nullptr, nullptr);
    // Emptied first, since the last case above left the very text expected next.
    dlg->unlock->txtTips->SetText("");
    dlg->unlock->SetShowUnlockAcademyData(&item);
    EXPECT_EQ(dlg->unlock->txtTips->text(), "T:build_text_4");
    EXPECT_EQ(Picture(*dlg->unlock->imgIcon), std::string(AcademyData::IconRoot) + item.Icon());
    dlg->unlock->SetShowUnlockAcademyData(nullptr);
    EXPECT_EQ(dlg->unlock->txtTips->text(), "T:build_text_4") << "none changes nothing";
    BuildUnlockData unknown;
    // No building row has this id. The counts 2 and 3 would read "+1", so a text that stays the
    // same shows that the row stopped before writing it.
    unknown.BuildType = 999;
    unknown.CurLvCnt = 2;
    unknown.NextLvCnt = 3;
    dlg->unlock->SetShowData(&unknown);
    EXPECT_EQ(unknown.BData, nullptr);
    EXPECT_EQ(dlg->unlock->txtTips->text(), "T:build_text_4") << "a type without a row changes nothing";
}

TEST_F(BuildingRowsTest, AConditionIsRedWithItsShortcutBelowTheLevelAndGreenAtIt) {
    UIBuildUpgradeCondItem& row = *RowWithShortcut();
    const eng::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    struct Case {
        const char* what;
        int32_t type, lv;
        std::string line;
        bool green, shortcut;
        int64_t best;
    };
    // Type 9 has no building in the scenario, so its name has to come from the template instead of
    // an owned building.
    const std::string name7 = Building(kLevel7)->Name(),
                      name9 = BuildingMgr::Instance()->GetOnceBuildingData(9)->Name();
    // Being red is not enough for the shortcut: type 9 is below the level too, but there is no
    // building to lead to. A level equal to the one required counts as met, as 10 of 10 shows.
    const Case cases[] = {
        {"the best at 7 of 10", 7, 10, name7 + " Lv.10 x", false, true, kLevel7},
        {"none of the type", 9, 10, name9 + " Lv.10 x", false, false, 0},
        {"at 10", 8, 10, Building(kLevel10)->Name() + " Lv.10 \u221a", true, false, kLevel10},
        {"above it", 7, 6, name7 + " Lv.6 \u221a", true, false, kLevel7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row.SetShowData(c.type, c.lv);
        EXPECT_EQ(row.txtName->text(), c.line);
        EXPECT_EQ(row.txtName->color(), c.green ? green : red);
        EXPECT_EQ(ShortcutShown(row), c.shortcut);
        // A best of 0 in the table stands for no building, for which the row must give null.
        EXPECT_EQ(row.MaxLvBuilding(), c.best ? Building(c.best) : nullptr);
        EXPECT_EQ(Picture(*row.imgIcon),
                  std::string(BuildingData::RootPath) + BuildingMgr::Instance()->GetOnceBuildingData(c.type)->Icon());
    }
}

TEST_F(BuildingRowsTest, TheShortcutOpensTheUpgradeViewOfTheBestBuildingButNotWhileItUpgrades) {
    UIBuildUpgradeCondItem& row = *RowWithShortcut();
    // Level 7 against a required 10 leaves the condition unmet, so the shortcut is there to click.
    row.SetShowData(7, 10);
    ASSERT_TRUE(ui.Click("BuildingRowsProbe/condSkip/btnSkip"));
    // Held as a copy, so the later click is judged by asking the fake for its calls again.
    const auto opens = dialogs->Of("open");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].texts, std::vector<std::string>{"UIBuildInfoDialog"});
    EXPECT_TRUE(opens[0].needwait);
    // The pointer form of any_cast gives null instead of throwing when the type differs, so the
    // context must hold exactly this shared pointer type.
    const auto* shown = std::any_cast<std::shared_ptr<BuildingData>>(&opens[0].context->customContex);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, Building(kLevel7));
    EXPECT_EQ(Building(kLevel7)->LastFunType(), EBuildingFunType::Common_Upgrade) << "on the upgrade view";

    ASSERT_TRUE(Building(kUpgrade)->IsUpgrading());
    // Type 4 stands at level 1 and is still upgrading. The shortcut stays visible because the
    // level is too low, and only the click is without effect.
    row.SetShowData(4, 3);
    ASSERT_TRUE(ShortcutShown(row)) << "level 1 of 3";
    ASSERT_TRUE(ui.Click("BuildingRowsProbe/condSkip/btnSkip"));
    EXPECT_EQ(dialogs->Of("open").size(), 1u) << "nothing while the building upgrades";
    // The ignored click must leave the building's last view alone as well, not just skip opening
    // the dialog.
    EXPECT_NE(Building(kUpgrade)->LastFunType(), EBuildingFunType::Common_Upgrade);
}

}  // namespace
}  // namespace wendle::test
