// The alliance-war log rows: the battle row's sides, names, damage, stars and replay, and the cycle row with and
// without a rival.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/AllianceUiFixture.h"
#include "alliance/ui/war/UIAllianceWarLogBattleItem.h"
#include "alliance/ui/war/UIAllianceWarUnoionLogItem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BattleLogRecords.gen.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/images/ImageRefHelper.h"

namespace wendle::test {
namespace {

// Builds single rows without their dialog and reads the result back from their widget fields.
class WarLogRowsTest : public AllianceUiTest {
protected:
    // The row's damage text is looked up under this key, and the damage replaces {0}: 47 gives
    // "T:damage 47%".
    WarLogRowsTest() { texts.texts["ui_alliance_war_98"] = "T:damage {0}%"; }
    /// A row of `type` made from its layout fields (with `extra` widgets) under a canvas of its own.
    template <class T>
    T* Make(const char* type, std::vector<eng::WidgetRow> extra = {},
            std::vector<std::pair<std::string, std::vector<std::string>>> lists = {}) {
        eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::GraphicRaycaster>();
        // The type name tells the layout which registered component to put on the widget; T must
        // be the matching class, or the lookup at the end returns null.
        eng::WidgetRow row{"row", eng::WidgetKind::Registered, type};
        // Each entry pairs the name of a list field with the widget paths that fill it, such as
        // _listStar with the three star images.
        row.refLists = std::move(lists);
        std::vector<eng::WidgetRow> widgets = {row};
        // The extra widgets follow the row they belong to; their paths, such as row/imgStar0, lie
        // below it.
        for (auto& w : extra) {
            widgets.push_back(std::move(w));
        }
        std::vector<std::string> problems;
        eng::SceneObject* root = eng::LayoutBuilder::Build(
            eng::SynthesizeLayout("Rows", widgets, UILink::SynthesisOptions()), canvas, &problems);
        // A fatal assertion cannot be used in a function that returns a value, so problems are
        // only recorded here and the caller has to check the returned pointer for null.
        EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
        eng::SceneObject* o = root ? root->FindChild("row") : nullptr;
        return o ? o->GetComponent<T>() : nullptr;
    }
    UIAllianceWarLogBattleItem* MakeBattleRow() {
        std::vector<eng::WidgetRow> stars;
        std::vector<std::string> paths;
        // Each path is used twice: once to create the image with its GrayGraphics component, and
        // once to reference it from _listStar. Both run in the same order, so entry 0 of the list
        // is imgStar0.
        for (int i = 0; i < 3; ++i) {
            const std::string path = "row/imgStar" + std::to_string(i);
            stars.push_back({path, eng::WidgetKind::Img, {}, {"GrayGraphics"}});
            paths.push_back(path);
        }
        return Make<UIAllianceWarLogBattleItem>("UIAllianceWarLogBattleItem", std::move(stars), {{"_listStar", paths}});
    }
    // The attacker is Raider and the defender Keeper in every log, so the name on the left tells
    // which side the row put there, whatever alliance id is passed.
    static std::shared_ptr<CJsonBattleLog> Log(int64_t attackerUnion, int32_t stars, std::string replay) {
        auto log = std::make_shared<CJsonBattleLog>();
        log->attacker_union_id = attackerUnion;
        log->attacker_name = "Raider";
        log->defender_name = "Keeper";
        log->damage = 47;
        log->star = stars;
        log->replayUrl = std::move(replay);
        return log;
    }
    static std::vector<bool> Greys(const UIAllianceWarLogBattleItem& row) {
        std::vector<bool> out;
        // The order of the list is kept, and an unset entry reads as not grey.
        for (const auto& s : row._listStar) {
            out.push_back(s && s->IsGray());
        }
        return out;
    }
    static std::string Sprite(const eng::Image* img) {
        // The name comes from the helper beside the image; a null image or one without the helper
        // gives an empty string.
        const auto* helper = img ? img->GetComponent<ImageRefHelper>() : nullptr;
        return helper ? helper->ResName() : "";
    }
};

TEST_F(WarLogRowsTest, ABattleRowPutsTheGivenAllianceLeftWithItsSideAndGreysTheMissingStars) {
    UIAllianceWarLogBattleItem* row = MakeBattleRow();
    ASSERT_NE(row, nullptr);
    // The size is fixed first, so the grey flags compared below stand for three real stars.
    ASSERT_EQ(row->_listStar.size(), 3u);
    struct Case {
        const char* name;
        int64_t attacker;
        int32_t stars;
        std::string replay;
        const char* left;
        bool leftAttack;
        std::vector<bool> grey;
    };
    // One row shows all three logs in turn, so each case also has to undo the one before: the
    // sides swap after the first, and the replay button goes from hidden to shown and back to
    // hidden. Two stars leave the first two coloured and grey the third.
    const Case cases[] = {
        {"the own alliance defended", 950, 0, "", "Keeper", false, {true, true, true}},
        {"the own alliance attacked", kJoined, 2, "https://replays.test/r1", "Raider", true, {false, false, true}},
        {"three stars", kJoined, 3, "", "Raider", true, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the alliance to put on the left. With attacker 950 it is the
        // defender, so Keeper stands left; with kJoined as attacker it is Raider.
        row->ShowLog(Log(c.attacker, c.stars, c.replay), kJoined);
        EXPECT_EQ(TextOf(row->_txtLeftName.get()), c.left);
        EXPECT_EQ(TextOf(row->_txtRightName.get()), c.leftAttack ? "Keeper" : "Raider");
        // The four marks follow from one fact: when the left side attacks, the left attack and
        // right defend marks are shown and the other two hidden.
        EXPECT_EQ(Shown(row->_goLeftAttack.get()), c.leftAttack);
        EXPECT_EQ(Shown(row->_goLeftDefend.get()), !c.leftAttack);
        EXPECT_EQ(Shown(row->_goRightAttack.get()), !c.leftAttack);
        EXPECT_EQ(Shown(row->_goRightDefend.get()), c.leftAttack);
        EXPECT_EQ(TextOf(row->_txtDamage.get()), "T:damage 47%");
        EXPECT_EQ(Greys(*row), c.grey);
        EXPECT_EQ(Shown(row->_goRePlay.get()), !c.replay.empty());
    }
}

TEST_F(WarLogRowsTest, ACycleRowShowsBothAlliancesOrTheUnknownRivalWithoutFlagOrMark) {
    auto* row = Make<UIAllianceWarUnoionLogItem>("UIAllianceWarUnoionLogItem");
    ASSERT_NE(row, nullptr);
    auto self = std::make_shared<CJsonAllianceCampaignResult>();
    // The name and flag differ between the two records, so swapped sides would be noticed. The
    // flag picks the sprite: 7 gives u_f7 and 2 gives u_f2.
    self->union_name = "Ab Wolves";
    self->flag = 7;
    self->win = false;
    auto rival = std::make_shared<CJsonAllianceCampaignResult>();
    rival->union_name = "Rival";
    rival->flag = 2;
    rival->win = true;
    row->Show(self, rival);
    EXPECT_EQ(TextOf(row->_txtSelfName.get()), "Ab Wolves");
    EXPECT_EQ(Sprite(row->_imgSelfIcon.get()), "u_f7");
    EXPECT_FALSE(Shown(row->_goSelfWin.get()));
    EXPECT_EQ(TextOf(row->_txtTargetName.get()), "Rival");
    EXPECT_EQ(Sprite(row->_imgTargetIcon.get()), "u_f2");
    EXPECT_TRUE(Shown(row->_goTargetWin.get()));
    // The same row is shown again with the win turned round and no rival. It still holds the
    // rival's name, flag and win mark from the first call, so Show has to replace or hide each of
    // them.
    self->win = true;
    row->Show(self, nullptr);
    EXPECT_TRUE(Shown(row->_goSelfWin.get()));
    EXPECT_EQ(TextOf(row->_txtTargetName.get()), "???");
    EXPECT_FALSE(Shown(row->_imgTargetIcon.get()));
    EXPECT_FALSE(Shown(row->_goTargetWin.get()));
}

}  // namespace
}  // namespace wendle::test
