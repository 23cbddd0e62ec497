// The PvE chapter list against the local server: the chapter it opens on, the selection by row clicks, the rows
// without a chapter, the completed mark by language, the way to the levels and an empty group.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/pve/ChapterData.h"
#include "battle/ui/pve/PveScreensFixture.h"
#include "battle/ui/pve/UIPvEChapter.h"
#include "battle/ui/pve/UIPvEChapterDescCom.h"
#include "battle/ui/pve/UIPvEChapterItem.h"
#include "battle/ui/pve/UIPvERank.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSnapshot.h"
#include "ui/common/localization/Localization.h"

namespace wendle::test::pve_screens {
namespace {

// Opens the chapter list on the fixture's tables, clicks it as a player would and reads the
// selection back from the dialog, its rows and its description panel. The expected values follow
// from the player's place on the ladders: at level 3 of ladder 305, group 5 is unfinished, and at
// level 4 of the three-level ladder 306, group 6 is complete. Open must come first, and RowOf
// drags a row into view before handing it out.
class UIPvEChapterTest : public PveScreensTest {
protected:
    /// Opens the list of `group` as the level dialog's chapter button does.
    UIPvEChapter* Open(int32_t group) {
        // The group travels as an int32_t, whereas UIPvERankTest passes its group as a string.
        // std::any keeps the exact type, so the two contexts are not interchangeable.
        mgr->OpenUI("UIPvEChapter", std::make_shared<UIContex>(std::any(group)), false);
        UIPvEChapter* d = Shown<UIPvEChapter>();
        return d;
    }
    /// The content the rows lie in.
    static const eng::SceneObject& Rows(const UIPvEChapter& d) { return d.List()->content()->GameObject(); }
    /// The row of chapter `index`, the list first dragged until it shows.
    UIPvEChapterItem* RowOf(const UIPvEChapter& d, int32_t index) {
        return ShowRow(d.List(), [&d, index] { return d.RowAt(index); });
    }
    // A null row counts as not selected, but RowOf has already failed the test by then.
    static bool Selected(const UIPvEChapterItem* row) { return row && Shown(row->_goSelect.get()); }
};

TEST_F(UIPvEChapterTest, AGroupWhoseChaptersAreAllCompleteOpensOnItsLastChapter) {
    UIPvEChapter* d = Open(6);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ShowChapterGroup(), 6);
    EXPECT_EQ(d->ChapterList(), (std::vector<int32_t>{6001, 6002}));
    EXPECT_EQ(d->ShowChapterID(), 6002);
    EXPECT_EQ(d->CurIndex(), 1);
    EXPECT_FALSE(Selected(RowOf(*d, 0)));
    EXPECT_TRUE(Selected(RowOf(*d, 1)));
    ASSERT_NE(RowOf(*d, 0), nullptr);
    // Chapter 6001 holds ladder levels 1 and 2, both below the player's 4, so two of its two are
    // done.
    EXPECT_EQ(TextOf(RowOf(*d, 0)->_txtProcess.get()), "2/2");
    ASSERT_NE(d->Desc(), nullptr);
    EXPECT_EQ(TextOf(d->Desc()->_txtTitle.get()), "T:ch_6002");
    const eng::UiSnapshot snap = ui.Snapshot();  // the widget found points into it
    const eng::UiSnapshotWidget* title = Drawn(snap, "goPanel/txtTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "T:ch_6002") << "what the player sees";
}

TEST_F(UIPvEChapterTest, AClickMovesTheSelectionAndTheSelectedRowAgainChangesNothing) {
    UIPvEChapter* d = Open(5);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ShowChapterID(), 5001) << "the first chapter not complete";
    // Chapter 5001 holds levels 1 to 5 and the player stands at 3, so levels 1 and 2 count: 2/5.
    EXPECT_EQ(TextOf(RowOf(*d, 0)->_txtProcess.get()), "2/5");
    EXPECT_TRUE(Selected(RowOf(*d, 0)));

    ASSERT_TRUE(ui.Click(Rows(*d), "5002"));
    EXPECT_EQ(d->ShowChapterID(), 5002);
    EXPECT_EQ(d->CurIndex(), 1);
    EXPECT_FALSE(Selected(RowOf(*d, 0)));
    EXPECT_TRUE(Selected(RowOf(*d, 1)));
    EXPECT_EQ(TextOf(d->Desc()->_txtTitle.get()), "T:ch_5002");
    EXPECT_EQ(TextOf(d->Desc()->_txtDesc.get()), "T:d_5002");

    // A text of the test's own acts as a marker: showing the description again would overwrite it
    // with "T:ch_5002".
    d->Desc()->_txtTitle->SetText("marked");
    ASSERT_TRUE(ui.Click(Rows(*d), "5002"));
    EXPECT_EQ(TextOf(d->Desc()->_txtTitle.get()), "marked") << "the description is not shown again";
    EXPECT_TRUE(Selected(RowOf(*d, 1)));
}

TEST_F(UIPvEChapterTest, ARowWithoutAChapterIgnoresClicks) {
    UIPvEChapter* d = Open(5);
    ASSERT_NE(d, nullptr);
    UIPvEChapterItem* row = RowOf(*d, 1);
    ASSERT_NE(row, nullptr);
    // The chapter is taken from the row object alone. It keeps its name "5002", so the click below
    // still finds it and reaches the row.
    row->_chapterID = 0;
    ASSERT_TRUE(ui.Click(Rows(*d), "5002"));
    EXPECT_EQ(d->ShowChapterID(), 5001);
    EXPECT_EQ(d->CurIndex(), 0);
}

TEST_F(UIPvEChapterTest, TheCompletedMarkIsTheChineseOneOnlyInChinese) {
    struct Case {
        const char* language;
        bool chinese;
    };
    // French is there to show that the choice is Chinese or not, rather than Chinese or English.
    for (const Case c : {Case{"Chinese", true}, Case{"English", false}, Case{"French", false}}) {
        SCOPED_TRACE(c.language);
        Localization::Instance()->SetCurrentLanguage(c.language);
        UIPvEChapter* d = Open(6);
        ASSERT_NE(d, nullptr);
        for (int32_t i : {0, 1}) {
            const UIPvEChapterItem* row = RowOf(*d, i);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(Shown(row->_goComplete.get()), c.chinese);
            EXPECT_EQ(Shown(row->_goCompleteGlobal.get()), !c.chinese);
        }
        // The dialog goes before the next pass, so that the next Open is answered by rows built
        // under the new language.
        d->Dispose();
        h.Frame();
    }
    Localization::Instance()->SetCurrentLanguage("English");
    UIPvEChapter* d = Open(5);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Shown(RowOf(*d, 0)->_goComplete.get()));
    EXPECT_FALSE(Shown(RowOf(*d, 0)->_goCompleteGlobal.get())) << "an incomplete chapter shows neither";
}

TEST_F(UIPvEChapterTest, BattleDisposesTheListAndOpensTheLevelsOfTheChosenChapter) {
    UIPvEChapter* d = Open(5);
    ASSERT_NE(d, nullptr);
    // 5002 is not the chapter the list opens on, so finding it in the level dialog proves that the
    // selection was handed over.
    ASSERT_TRUE(ui.Click(Rows(*d), "5002"));
    // The reference is taken before the click because `d` may not be used once the list is
    // destroyed, while the reference then reads as false.
    eng::Ref<UIPvEChapter> list(d);
    ASSERT_TRUE(ui.Click("goPanel/btnBattle"));
    UIPvERank* rank = Shown<UIPvERank>();
    ASSERT_NE(rank, nullptr);
    EXPECT_FALSE(list) << "destroyed, not only closed";
    EXPECT_EQ(rank->ChapterGroup(), 5);
    EXPECT_EQ(rank->ShowChapterID(), 5002);
    EXPECT_EQ(TextOf(rank->Title()), "T:ch_5002");
    EXPECT_FALSE(UIPvEChapterItem::ClickAction()) << "the disposed list no longer takes row clicks";
}

TEST_F(UIPvEChapterTest, AGroupWithoutChaptersShowsAnEmptyListAndNoBattle) {
    // No chapter row has type 9, so nothing can be selected: the chapter is 0 and the index -1.
    UIPvEChapter* d = Open(9);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ChapterList().empty());
    EXPECT_EQ(d->ShowChapterID(), 0);
    EXPECT_EQ(d->CurIndex(), -1);
    EXPECT_FALSE(Shown(d->Desc()->_btnBattle.get()));
}

}  // namespace
}  // namespace wendle::test::pve_screens
