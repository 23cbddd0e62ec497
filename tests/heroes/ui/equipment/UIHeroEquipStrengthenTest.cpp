// The strengthening dialog against the local server: the part the tab selects, the candidates' order with worn
// pieces first, the three kinds of candidate click, the part lines and badges, the panel at the top level, a
// shortage, the level-up message and the star-up result pop-up.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigHelper.h"
#include "engine/ui/Text.h"
#include "heroes/equipment/HeroEquipData.h"
#include "heroes/equipment/HeroEquipMgr.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/equipment/EquipmentUiFixture.h"
#include "heroes/ui/equipment/HeroEquipCompareData.h"
#include "heroes/ui/equipment/HeroEquipItem.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthen.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenInfo.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenItem.h"
#include "heroes/ui/equipment/UIHeroEquipStrengthenPart.h"
#include "heroes/ui/equipment/UIHeroStrengthenView.h"
#include "support/ButtonPress.h"
#include "ui/common/Util.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/TabButtonGroup.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/ResItem.h"

namespace wendle::test {
namespace {

using Type = EHeroEquipStrengthenType;

// The tests open the dialog with a hero, a part tab and an optional mode, then work it through its
// tabs, candidate rows and info panel. Results are read from three places: the widgets, the
// requests in net, and the dialogs port, which records the dialogs that would open. Recorded
// dialogs are not really shown, so a test answers them itself by calling their callback or
// pressing a button on the port.
class UIHeroEquipStrengthenTest : public EquipmentServerTest {
protected:
    /// Opens the dialog for `hero` with `tab` (none: no tab given) and, when `mode` is set, that mode argument.
    UIHeroEquipStrengthen* Show(int64_t hero, int32_t tab, std::optional<int32_t> mode = std::nullopt) {
        // The tab number and the hero travel in the context itself, while the mode is an extra
        // argument. Leaving the mode out is a case of its own: the dialog then starts in the
        // change mode.
        auto ctx = std::make_shared<UIContex>(tab, std::any(HeroMgr::Instance()->GetHeroData(hero)));
        if (mode) {
            ctx->args.emplace_back(*mode);
        }
        return Open<UIHeroEquipStrengthen>(std::move(ctx));
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // contents.
    static std::vector<int64_t> Ids(const std::vector<std::shared_ptr<HeroEquipData>>& pieces) {
        std::vector<int64_t> out;
        for (const auto& p : pieces) {
            out.push_back(p->ID);
        }
        return out;
    }
    /// Presses the candidate row showing piece `id` through the presser; false (a failure) when no row shows it.
    bool PressCandidate(const UIHeroEquipStrengthen& dlg, int64_t id) {
        for (const auto& row : dlg.Rows()) {
            // Rows beyond the current candidates stay in the list but hidden, so a row must be
            // visible and hold data before its id counts.
            if (Shown(row.get()) && row->EquipData() && row->EquipData()->ID == id && row->_equipItem) {
                return Press(ui, row->_equipItem->_btnClick);
            }
        }
        // ADD_FAILURE records the problem without stopping, and the false result lets the caller's
        // ASSERT_TRUE end the test.
        ADD_FAILURE() << "no candidate row shows " << id;
        return false;
    }
    /// The last dialog opened by name with its payload, or null.
    const FakeDialogs::Call* LastOpen(const std::string& name) const {
        // Looks at the latest "open" call alone: if another dialog was opened after the named one,
        // the result is null. Questions are recorded as "open2" and so do not get in the way. The
        // result points at a recorded call, so fetch it again once the calls have been cleared.
        const FakeDialogs::Call* open = Last("open");
        return open && !open->texts.empty() && open->texts.front() == name ? open : nullptr;
    }
};

TEST_F(UIHeroEquipStrengthenTest, TheTabSelectsThePartAndTheArgumentTheMode) {
    struct Case {
        int32_t tab;
        int32_t part;  ///< the part index selected
    };
    // Tabs count from 1 and part indices from 0, so tab 3 selects index 2. Tab 0 and the negative
    // tab fall back to index 0, the same part as tab 1.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{3, 2}, Case{-2, 0}}) {
        SCOPED_TRACE(c.tab);
        UIHeroEquipStrengthen* dlg = Show(1001, c.tab);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->PartIndex(), c.part);
        EXPECT_EQ(dlg->Mode(), Type::Change);
        EXPECT_EQ(dlg->_tabEquipPartGroup->CurIndex(), c.part);
        // Closes the dialog and runs a frame, so that the next case tests a new opening and not a
        // dialog that already has a part selected.
        dlg->Dispose();
        h.Frame();
    }
    UIHeroEquipStrengthen* dlg = Show(1001, 1, 2);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->Mode(), Type::Star);
    EXPECT_FALSE(Shown(dlg->_equipContent.get())) << "candidates only in the change mode";
}

TEST_F(UIHeroEquipStrengthenTest, CandidatesPutWornPiecesFirstAndOnlyThisHerosAreGrey) {
    // The first equipment part: 2001 worn by 1001 (Gold), 2101 and 2105 free Blue; a Blue piece worn by 1002 outranks
    // the free ones.
    Push(Record(2105, 941, 1, 0, 1002));
    UIHeroEquipStrengthen* dlg = Show(1001, 1);
    ASSERT_NE(dlg, nullptr);
    // 2105 and 2101 are both Blue, so being worn is what puts 2105 ahead. The piece of the hero on
    // show comes first.
    EXPECT_EQ(Ids(dlg->Candidates()), (std::vector<int64_t>{2001, 2105, 2101}));
    ASSERT_EQ(dlg->Rows().size(), 3U);
    std::vector<bool> grey;
    for (const auto& row : dlg->Rows()) {
        // The flags follow the order checked above: 2001, 2105, 2101. A row that has no grey
        // widget counts as not grey.
        grey.push_back(row->_equipItem->_grayGraphics && row->_equipItem->_grayGraphics->IsGray());
    }
    EXPECT_EQ(grey, (std::vector<bool>{true, false, false})) << "another hero's piece is not grey";

    // The second part: 2002 (Gold, worn by 1002) before the free Purple 2102.
    ASSERT_TRUE(PressTab(ui, dlg->_tabEquipPartGroup.get(), 1));
    EXPECT_EQ(Ids(dlg->Candidates()), (std::vector<int64_t>{2002, 2102}));
    // The list went from three candidates to two, but the third row is kept and hidden for later
    // use. Code that walks Rows() must therefore test visibility.
    EXPECT_FALSE(Shown(dlg->Rows()[2].get())) << "a surplus row is hidden";
}

TEST_F(UIHeroEquipStrengthenTest, ACandidateClickWearsAtOnceAsksOrComparesByWhereItIs) {
    UIHeroEquipStrengthen* dlg = Show(1001, 1);
    ASSERT_NE(dlg, nullptr);
    // This hero's own piece: nothing.
    ASSERT_TRUE(PressCandidate(*dlg, 2001));
    h.Frame();
    // The press itself is asserted to succeed, so no dialog and no request means that the click
    // arrived and was ignored.
    EXPECT_TRUE(dialogs->calls.empty());
    EXPECT_EQ(net.Sent("game.equipItem"), 0U);

    // A free piece for the empty part 2 goes at once.
    ASSERT_TRUE(PressTab(ui, dlg->_tabEquipPartGroup.get(), 1));
    ASSERT_TRUE(PressCandidate(*dlg, 2102));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.equipItem") == 1U; }));
    EXPECT_EQ(net.Body("game.equipItem"), R"({"hero_id":1001,"id":2102})");
    // The next click depends on this slot being filled, since a filled part leads to the
    // comparison and an empty one sends at once. Going on before the reply is applied would make
    // the path a matter of timing.
    ASSERT_TRUE(net.Pump([&] { return dlg->Part(2)->IsHaveEquip(); })) << "the reply fills the slot";
    EXPECT_EQ(Messages(), std::vector<std::string>{"T:hero_equip_text_57/1004"});

    // Another hero's piece for the now filled part 2: compared first, then asked, then sent on OK.
    dialogs->calls.clear();
    ASSERT_TRUE(PressCandidate(*dlg, 2002));
    const FakeDialogs::Call* compare = LastOpen("UIHeroEquipCompare");
    ASSERT_NE(compare, nullptr);
    ASSERT_TRUE(compare->context);
    // The pointer form of any_cast gives null when the stored type differs, so a changed payload
    // type fails the assertion instead of throwing.
    const auto* data = std::any_cast<std::shared_ptr<HeroEquipCompareData>>(&compare->context->customContex);
    ASSERT_NE(data, nullptr);
    // Mind the names: targetEquip is the piece the hero wears now, 2102, and curEquip is the
    // candidate that was clicked, 2002.
    EXPECT_EQ((*data)->targetEquip->ID, 2102);
    EXPECT_EQ((*data)->curEquip->ID, 2002);
    (*data)->callback(false);  // whatever the answer
    // The callback was given false and the question still comes, so the comparison's answer does
    // not decide whether the piece moves. The question's buttons do.
    const FakeDialogs::Call* ask = Last("open2");
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->texts[1], "T:hero_equip_text_69");
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button2));
    h.Frame();
    // The one request counted is the earlier one for 2102, so cancelling added none.
    EXPECT_EQ(net.Sent("game.equipItem"), 1U) << "cancel sends nothing";
    // Runs the whole path again from the click, this time with true and the first button, to show
    // that the request leaves after the confirmation.
    ASSERT_TRUE(PressCandidate(*dlg, 2002));
    (*std::any_cast<std::shared_ptr<HeroEquipCompareData>>(&LastOpen("UIHeroEquipCompare")->context->customContex))
        ->callback(true);
    ASSERT_TRUE(dialogs->Press(DialogsPort::Button1));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.equipItem") == 2U; }));
    // Index 1 is the second request sent, after the one for 2102 at index 0. It names the new
    // wearer and the piece, but not hero 1002, who wore it.
    EXPECT_EQ(net.Body("game.equipItem", 1), R"({"hero_id":1001,"id":2002})");
}

TEST_F(UIHeroEquipStrengthenTest, AHeroWearingNothingShowsTheEmptyPanelAndTheChangeBadgeCountsFreeParts) {
    UIHeroEquipStrengthen* dlg = Show(1003, 1);
    ASSERT_NE(dlg, nullptr);
    // Mode and part move together, so three modes and three parts are covered in three steps, and
    // the empty panel must hold in each of them.
    for (int32_t mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(PressTab(ui, dlg->_tabTypeGroup.get(), mode));
        ASSERT_TRUE(PressTab(ui, dlg->_tabEquipPartGroup.get(), mode));
        EXPECT_TRUE(Shown(dlg->_equipEmptyInfo.get()));
        EXPECT_FALSE(Shown(dlg->_equipInfoCom.get()));
    }
    // Free pieces exist for parts 1 to 4.
    EXPECT_EQ(dlg->_redChangeDotCom->redNum, 4);
    // Levelling needs a worn piece, so a hero with four empty parts has nothing to count here,
    // although the change badge shows 4.
    EXPECT_EQ(dlg->_redLevelDotCom->redNum, 0);
}

TEST_F(UIHeroEquipStrengthenTest, PartLinesAndBadgesFollowTheMode) {
    UIHeroEquipStrengthen* dlg = Show(1001, 1);
    ASSERT_NE(dlg, nullptr);
    UIHeroEquipStrengthenPart* first = dlg->Part(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextOf(first->_txtOherInfo.get()), "T:hero_equip_text_30");
    EXPECT_EQ(TextOf(dlg->Part(3)->_txtOherInfo.get()), "T:hero_equip_text_32");
    EXPECT_EQ(dlg->Part(2)->_redDotCom->redNum, 1) << "empty part 2 has a free piece";
    ASSERT_TRUE(PressTab(ui, dlg->_tabTypeGroup.get(), 1));
    EXPECT_EQ(TextOf(first->_txtOherInfo.get()), "T:hero_equip_text_49 2");
    const auto piece = HeroEquipMgr::Instance()->GetHeroEquipData(2001);
    // The expected dot comes from the piece's own rule, so the test checks that the badge follows
    // it and does not depend on what the player can afford.
    EXPECT_EQ(first->_redDotCom->redNum, piece->IsCanLevelUp() ? 1 : 0);
    EXPECT_EQ(dlg->Part(2)->_redDotCom->redNum, 0) << "empty slots show no dot outside the change mode";
    // The same part widget is read in the three modes. Switching the mode rewrites its line in
    // place, so the pointer taken at the start stays good.
    ASSERT_TRUE(PressTab(ui, dlg->_tabTypeGroup.get(), 2));
    EXPECT_EQ(TextOf(first->_txtOherInfo.get()), "T:hero_equip_text_55");
}

TEST_F(UIHeroEquipStrengthenTest, TheTopLevelHidesTheNextLevelAndItsPreviewAndTheButtonDoesNothing) {
    // Level 5 is the top level for this piece. The record also gets a main attribute by hand,
    // keyed by its ability id 101, because the preview is looked for in the text of that
    // attribute's value.
    auto top = Record(2001, 911, 5, 2, 1001);
    top->pri_attr = std::make_shared<HeroEquipData::AttrMap>();
    auto main = std::make_shared<CJsonHeroEquipAttr>();
    main->ability_id = 101;
    main->ability = 1;
    main->value = 120;
    main->base_value = 20;
    top->pri_attr->InsertOrAssign(101, main);
    Push(top);
    UIHeroEquipStrengthen* dlg = Show(1001, 1, 1);
    ASSERT_NE(dlg, nullptr);
    UIHeroEquipStrengthenInfo* info = dlg->_equipInfoCom.get();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(Shown(info));
    EXPECT_FALSE(Shown(info->_goLevelRoot.get()));
    EXPECT_TRUE(Shown(info->_levelCost.get())) << "only the next-level line goes at the top";
    // Looks for the marker that opens the preview, not for the whole text, so the check does not
    // depend on how the value is formatted.
    EXPECT_EQ(TextOf(info->_txtBaseAttrValue.get()).find(UIHeroEquipStrengthenInfo::kLevelPreviewOpen),
              std::string::npos);
    EXPECT_EQ(TextOf(info->_txtLevel.get()), "5(T:hero_equip_text_64)");
    // The click is asserted to land, so the zero count below shows that the dialog holds the
    // request back and not that the button was out of reach.
    ASSERT_TRUE(ui.Click(info->GameObject(), "btnLevel"));
    h.Frame();
    EXPECT_EQ(net.Sent("game.upgradeEquipLev"), 0U);

    // Below the top the preview follows the value.
    Push(Record(2001, 911, 2, 2, 1001));
    // Reuses the record with its main attribute, so the value line is filled again and the level
    // is what differs from the first half of the test.
    top->level = 2;
    Push(top);
    ASSERT_TRUE(PressTab(ui, dlg->_tabEquipPartGroup.get(), 0));
    EXPECT_TRUE(Shown(info->_goLevelRoot.get()));
    EXPECT_NE(TextOf(info->_txtBaseAttrValue.get()).find(UIHeroEquipStrengthenInfo::kLevelPreviewOpen),
              std::string::npos);
    // Level 2 shows 3, the level that the next step would reach.
    EXPECT_EQ(TextOf(info->_txtUpLevel.get()), "3");
}

TEST_F(UIHeroEquipStrengthenTest, AShortageTipsAndALevelUpShowsItsMessageAndTheNewLevel) {
    UIHeroEquipStrengthen* dlg = Show(1001, 1, 2);
    ASSERT_NE(dlg, nullptr);
    UIHeroEquipStrengthenInfo* info = dlg->_equipInfoCom.get();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(ui.Click(info->GameObject(), "btnStar"));  // star 3 costs three of a resource the player lacks
    h.Frame();
    EXPECT_EQ(Tip(), "T:not_enough_resource_tip");
    EXPECT_EQ(net.Sent("game.upgradeEquipStar"), 0U);

    // Moves from the star mode to the level mode within the same info panel, so the shortage of
    // the star step does not carry over to the level step.
    ASSERT_TRUE(PressTab(ui, dlg->_tabTypeGroup.get(), 1));
    ASSERT_TRUE(ui.Click(info->GameObject(), "btnLevel"));
    // Compares the complete list of messages, so a second message or a different one would keep
    // the wait from succeeding.
    ASSERT_TRUE(net.Pump([&] { return Messages() == std::vector<std::string>{"T:hero_equip_text_58/1004"}; }));
    EXPECT_EQ(net.Body("game.upgradeEquipLev"), R"({"id":2001})");
    // Piece 2001 started at level 2, so 3 shows that the open panel was redrawn with the reply and
    // not left on the old level.
    EXPECT_EQ(TextOf(info->_txtLevel.get()), "3");
}

TEST_F(UIHeroEquipStrengthenTest, AStarUpOpensTheResultWithTheOldAndNewValue) {
    // Hero 1002 wears 2002 in part 2, hence tab 2 and the star mode. A star step goes through
    // here, unlike the one for 1001 that ends in a shortage.
    UIHeroEquipStrengthen* dlg = Show(1002, 2, 2);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ui.Click(dlg->_equipInfoCom->GameObject(), "btnStar"));
    ASSERT_TRUE(net.Pump([&] { return LastOpen("UIHeroStrengthenView") != nullptr; }));
    const FakeDialogs::Call* open = LastOpen("UIHeroStrengthenView");
    ASSERT_TRUE(open->context);
    const auto* values = std::any_cast<std::vector<int64_t>>(&open->context->customContex);
    ASSERT_NE(values, nullptr);
    // The view below reads this payload by position: the piece id comes first, the effect id 3
    // third and the gain 30 last.
    EXPECT_EQ(*values, (std::vector<int64_t>{2002, 201, 3, 30}));

    // The dialogs port only recorded the opening, so the view is opened for real here with the
    // very values that were captured.
    UIHeroStrengthenView* view = Open<UIHeroStrengthenView>(std::make_shared<UIContex>(std::any(*values)));
    ASSERT_NE(view, nullptr);
    const auto effect = ConfigHelper::GetEffectData(3);
    ASSERT_NE(effect, nullptr);
    // The payload carries the gain and not the old value. The piece already has its new value of
    // 80, so the view works back: 80 - 30 = 50. Both texts go through the same formatter as in the
    // game, which keeps this check on the numbers.
    EXPECT_EQ(TextOf(view->_attrValue.get()), Util::GetBuffValue(*effect, 50.0f, true)) << "80 - 30";
    EXPECT_EQ(TextOf(view->_attrNewValue.get()), Util::GetBuffValue(*effect, 80.0f, true));
    EXPECT_EQ(TextOf(view->_attrName.get()), "T:effect_short_3");
    view->Dispose();
    h.Frame();

    // Opened through the manager without keeping a pointer, because the view is expected to close
    // itself when piece 9999 cannot be found.
    mgr->OpenUI<UIHeroStrengthenView>(std::make_shared<UIContex>(std::any(std::vector<int64_t>{9999, 201, 3, 30})));
    h.RunUntil([this] { return mgr->Get<UIHeroStrengthenView>() == nullptr; }, 10);
    // The wait above is bounded and its result is not used, so this check is what fails if the
    // view stays open.
    EXPECT_EQ(mgr->Get<UIHeroStrengthenView>(), nullptr) << "an unknown piece closes it";
}

}  // namespace
}  // namespace wendle::test
