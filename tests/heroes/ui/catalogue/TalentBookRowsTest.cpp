// The talent book's rows on their own: a row object reused for a shorter row, the cell's name with its level, its
// icon and description, and the recommended mark on every fill.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TalentData.h"
#include "heroes/ui/catalogue/CatalogueFixture.h"
#include "heroes/ui/catalogue/HeroTalentBookRowData.h"
#include "heroes/ui/catalogue/UIHeroTalentBookItem.h"
#include "heroes/ui/catalogue/UIHeroTalentBookRowItems.h"

namespace wendle::test {
namespace {

class TalentBookRowsTest : public CatalogueTest {
protected:
    void SetUp() override {
        StartOn();
        texts.texts["skillname_7"] = "Iron Will";
    }
    static std::shared_ptr<TalentData> Talent(int32_t id, int32_t level, bool rec = false) {
        auto row = std::make_shared<JCHeroTalentData>();
        row->id = id;
        auto talent = std::make_shared<TalentData>(row, level);
        talent->TagRec = rec;
        return talent;
    }
    static std::shared_ptr<HeroTalentBookRowData> Row(size_t n) {
        std::vector<std::shared_ptr<TalentData>> talents;
        for (size_t i = 0; i < n; ++i) {
            talents.push_back(Talent(static_cast<int32_t>(10 + i), 1));
        }
        return std::make_shared<HeroTalentBookRowData>(std::move(talents));
    }
};

TEST_F(TalentBookRowsTest, ARowOfThreeAfterARowOfFiveShowsThreeCellsAndHidesTwo) {
    auto* row = BuildOne<UIHeroTalentBookRowItems>("UIHeroTalentBookRowItems");
    auto* cell = BuildOne<UIHeroTalentBookItem>("UIHeroTalentBookItem");
    ASSERT_TRUE(row && cell);
    row->SetShowData(Row(5), cell);
    ASSERT_EQ(row->Cells().size(), 5u);
    const auto three = Row(3);
    row->SetShowData(three, cell);
    ASSERT_EQ(row->Cells().size(), 5u) << "cells are kept";
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Shown(row->Cells()[i].get()), i < 3) << i;
    }
    EXPECT_EQ(Sprite(row->Cells()[2]->imgIcon.get()), "12");
    // The row already held: nothing, not even for a talent changed since.
    (*three->Datas)[0]->TagRec = true;
    row->SetShowData(three, cell);
    EXPECT_FALSE(Shown(row->Cells()[0]->goRec.get()));
}

TEST_F(TalentBookRowsTest, TheCellShowsTheNameWithItsLevelAndFollowsTheMarkOnEveryFill) {
    auto* cell = BuildOne<UIHeroTalentBookItem>("UIHeroTalentBookItem");
    ASSERT_NE(cell, nullptr);
    std::shared_ptr<TalentData> talent = Talent(7, 3, true);
    cell->SetShowData(talent);
    EXPECT_EQ(TextOf(cell->txtNameLv.get()), "Iron Will Lv.3");
    EXPECT_EQ(TextOf(cell->txtDes.get()), talent->Desc());
    EXPECT_EQ(Sprite(cell->imgIcon.get()), "7");
    EXPECT_TRUE(Shown(cell->goRec.get()));
    // The same talent again, now not recommended and one level up: the cell refreshes.
    talent->TagRec = false;
    talent->SetLevel(4);
    cell->SetShowData(talent);
    EXPECT_FALSE(Shown(cell->goRec.get()));
    EXPECT_EQ(TextOf(cell->txtNameLv.get()), "Iron Will Lv.4");
    cell->SetShowData(nullptr);
    EXPECT_EQ(TextOf(cell->txtNameLv.get()), "Iron Will Lv.4") << "no talent: nothing";
}

}  // namespace
}  // namespace wendle::test
