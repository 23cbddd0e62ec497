// The hero book: its rows by quality with owned types first, the hidden future type, ownership after a push, the
// row, cell and header widgets on their own, the pooled row objects and the tap that opens the book details.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "heroes/HeroData.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/catalogue/CatalogueFixture.h"
#include "heroes/ui/catalogue/UIHeroBook.h"
#include "heroes/ui/catalogue/UIHeroBookItem.h"
#include "heroes/ui/catalogue/UIHeroBookQualityItem.h"
#include "heroes/ui/catalogue/UIHeroBookRowItems.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/shared/WidgetShow.h"

namespace wendle::test {
namespace {

using Rows = std::vector<std::string>;

// Each test starts logged in with 7001 and 7002 of type 4002 and 7003 of type 3001, so 4002 and
// 3001 are the only owned types until a test pushes another. The expected row orders and locks
// below all rest on that.
class UIHeroBookTest : public CatalogueTest {
protected:
    // A failed assertion in StartOn counts as a fatal failure of SetUp, and gtest then skips the
    // test body.
    void SetUp() override { StartOn(); }

    UIHeroBook* OpenBook() { return OpenFor<UIHeroBook>(); }
    /// The shown cell that holds hero type `type`, or null.
    static UIHeroBookItem* CellOf(const UIHeroBook& book, int32_t type) {
        // LiveRows gives only active row objects that carry this component, so headers and pooled
        // rows are passed over. A type without a live row gives null.
        for (UIHeroBookRowItems* row : LiveRows<UIHeroBookRowItems>(book)) {
            for (const auto& cell : row->Cells()) {
                // The Shown check matters because a reused row keeps its surplus cells hidden
                // instead of removing them.
                if (cell && Shown(cell.get()) && cell->Hero() && cell->Hero()->HeroID() == type) {
                    return cell.get();
                }
            }
        }
        return nullptr;
    }
};

TEST_F(UIHeroBookTest, ShownTypesGoByQualityOwnedFirstThenByTypeIdDescending) {
    UIHeroBook* book = OpenBook();
    ASSERT_NE(book, nullptr);
    // 5003 is shown only from 2099 on; 9001 is not shown; quality 4 runs six types over rows of five and one.
    EXPECT_EQ(RowsOf(book->RowDatas(), EHeroBookRowType::Classify),
              (Rows{"Q5", "5002,5001", "Q4", "4002,4006,4005,4004,4003", "4001", "Q3", "3001,3003,3002"}));
    // 4002 and 4006 stand side by side in the first quality 4 row, one owned and one not, so the
    // lock is checked both ways within a single row.
    UIHeroBookItem* owned = CellOf(*book, 4002);
    UIHeroBookItem* unowned = CellOf(*book, 4006);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(unowned, nullptr);
    EXPECT_FALSE(Shown(owned->goLock.get()));
    EXPECT_TRUE(Shown(unowned->goLock.get()));
    EXPECT_EQ(Sprite(unowned->imgBg.get()), "yxjt_4");
    EXPECT_EQ(TextOf(unowned->txtHeroName.get()), unowned->Hero()->NormalName());
}

TEST_F(UIHeroBookTest, AHeroGrantedByAPushIsOwnedWhenTheBookIsShownAgain) {
    UIHeroBook* book = OpenBook();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(CellOf(*book, 4005), nullptr);
    EXPECT_TRUE(Shown(CellOf(*book, 4005)->goLock.get()));
    book->Close();
    h.Frame();
    EXPECT_GT(book->PoolSize(EHeroBookRowType::Data) + book->PoolSize(EHeroBookRowType::Classify), 0u)
        << "hiding returns the row objects to their pools";
    // The wait inside PushHero ends once the type's count is above zero. It only proves that the
    // push arrived because 4005 starts unowned; with 4002 it would end at once.
    PushHero(7004, 4005);
    book = OpenBook();
    ASSERT_NE(book, nullptr);
    // Index 3 is the first data row of quality 4, after "Q5", "5002,5001" and "Q4". 4005 now leads
    // because it is owned and its id is above 4002.
    EXPECT_EQ(RowsOf(book->RowDatas(), EHeroBookRowType::Classify)[3], "4005,4002,4006,4004,4003");
    // The cell is looked up afresh, since hiding the book gave its row objects back to the pools.
    ASSERT_NE(CellOf(*book, 4005), nullptr);
    EXPECT_FALSE(Shown(CellOf(*book, 4005)->goLock.get()));
    EXPECT_TRUE(Shown(CellOf(*book, 4006)->goLock.get()));
}

TEST_F(UIHeroBookTest, TappingAHeroOpensItsBookDetailsWithThatHero) {
    UIHeroBook* book = OpenBook();
    ASSERT_NE(book, nullptr);
    UIHeroBookItem* cell = CellOf(*book, 4006);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(ui.Click(PathOf(&cell->btnBg->GameObject())));
    ASSERT_EQ(Opened(), (std::vector<std::string>{"UIHeroBookDetails"}));
    const FakeDialogs::Call* open = Last("open");
    ASSERT_TRUE(open && open->context);
    // The pointer form of any_cast gives null for a context of another type, so a wrong payload
    // fails the next assertion instead of throwing.
    const auto* hero = std::any_cast<std::shared_ptr<HeroData>>(&open->context->customContex);
    ASSERT_TRUE(hero && *hero);
    EXPECT_EQ((*hero)->HeroID(), 4006);
}

TEST_F(UIHeroBookTest, ARowReusedForAShorterRowHidesTheCellsBeyond) {
    auto* row = BuildOne<UIHeroBookRowItems>("UIHeroBookRowItems");
    auto* cell = BuildOne<UIHeroBookItem>("UIHeroBookItem");
    ASSERT_TRUE(row && cell);
    const std::vector<std::shared_ptr<HeroData>>& all = HeroMgr::Instance()->GetAllCanShowHeros();
    // Six heroes are needed: the first five fill the long row and the sixth, all[5], the short
    // one.
    ASSERT_GE(all.size(), 6u);
    auto five = std::make_shared<HeroBookRowData>(std::vector<std::shared_ptr<HeroData>>(all.begin(), all.begin() + 5));
    auto one = std::make_shared<HeroBookRowData>(std::vector<std::shared_ptr<HeroData>>{all[5]});
    row->SetShowData(five, cell);
    ASSERT_EQ(row->Cells().size(), 5u);
    row->SetShowData(one, cell);
    ASSERT_EQ(row->Cells().size(), 5u) << "cells are kept";
    EXPECT_TRUE(Shown(row->Cells()[0].get()));
    // This compares pointers, so the cell must hold the very same HeroData object.
    EXPECT_EQ(row->Cells()[0]->Hero(), all[5]);
    for (size_t i = 1; i < 5; ++i) {
        EXPECT_FALSE(Shown(row->Cells()[i].get())) << i;
    }
    // The row already held: nothing, not even for cells hidden since.
    row->Cells()[0]->GameObject().SetActive(false);
    row->SetShowData(one, cell);
    EXPECT_FALSE(Shown(row->Cells()[0].get()));
}

TEST_F(UIHeroBookTest, ACellShowingTheSameHeroStillUpdatesItsLock) {
    auto* cell = BuildOne<UIHeroBookItem>("UIHeroBookItem");
    ASSERT_NE(cell, nullptr);
    std::shared_ptr<HeroData> hero = HeroMgr::Instance()->GetAllCanShowHeros().back();
    // The flag is set by hand, so the starting lock does not depend on what the player owns.
    hero->SetIsOwn(0);
    cell->SetShowData(hero);
    EXPECT_TRUE(Shown(cell->goLock.get()));
    hero->SetIsOwn(1);
    // The pointer is the same as before and only the flag differs. Unlike the row, the cell must
    // not skip a repeated fill.
    cell->SetShowData(hero);
    EXPECT_FALSE(Shown(cell->goLock.get()));
}

TEST_F(UIHeroBookTest, AHeaderOfQualityFourOrFiveShowsItsTemplatesLabel) {
    auto* header = BuildOne<UIHeroBookQualityItem>("UIHeroBookQualityItem");
    ASSERT_NE(header, nullptr);
    // The text is set after the build and must survive the quality 1 fill, which overwrites it.
    // The header therefore has to keep the template's text before its first overwrite.
    header->txtLabel->SetText("Legend");
    HeroBookRowData one(EHeroBookRowType::Classify, 1);
    HeroBookRowData five(EHeroBookRowType::Classify, 5);
    header->SetShowData(&one);
    EXPECT_EQ(TextOf(header->txtLabel.get()), "T:herosys_24");
    // Channels run from 0 to 1, so 0x5A, which is 90, becomes about 0.353.
    EXPECT_EQ(header->imgBg->color(), (eng::Color{0x5A / 255.0f, 0xFB / 255.0f, 0x31 / 255.0f, 1}));
    header->SetShowData(&five);
    EXPECT_EQ(TextOf(header->txtLabel.get()), "Legend") << "not quality 1's label";
    EXPECT_EQ(header->imgBg->color(), (eng::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace wendle::test
