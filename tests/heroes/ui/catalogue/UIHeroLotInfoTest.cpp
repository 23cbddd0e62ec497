// The recruitment pool information: the rows of each pool by quality and the items, the pool from the opening
// function, the rebuild for another pool with its rules text, the pooled rows, the item and hero cells and the
// tap that opens the book details with the ownership set.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/LotteryMgr.h"
#include "config/items/JCDrop.gen.h"
#include "config/tables/JCActivity.gen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "heroes/HeroData.h"
#include "heroes/ui/catalogue/CatalogueFixture.h"
#include "heroes/ui/catalogue/UIHeroLotHeroItem.h"
#include "heroes/ui/catalogue/UIHeroLotHeroRowItems.h"
#include "heroes/ui/catalogue/UIHeroLotInfo.h"
#include "heroes/ui/catalogue/UIHeroLotInfoClassItem.h"
#include "heroes/ui/catalogue/UIHeroLotPropItem.h"
#include "heroes/ui/catalogue/UIHeroLotPropRowItems.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UINoticeTopDialog.h"
#include "ui/shared/WidgetShow.h"

namespace wendle::test {
namespace {

using Rows = std::vector<std::string>;

// Builds the body of one drop entry: the first inner list holds the heroes, the second the items.
// An empty string leaves its list as [], which is how the honor pool gets no items. The result is
// a whole object with its own braces, and SetUp relies on that when it cuts the first one off.
std::string Pool(const std::string& heroes, const std::string& items) {
    return R"({"number": [1, 1], "pool": [[)" + heroes + "], [" + items + "]]}";
}
// Writes the ids from the first to the last, both included, as comma-separated entries of one
// type. Entries(8, 6001, 6005, 4002) gives six entries: 6001 to 6005 and then 4002. An extra of 0
// means none.
std::string Entries(int32_t type, int32_t from, int32_t to, int32_t extra = 0) {
    std::string out;
    for (int32_t id = from; id <= to; ++id) {
        out += std::string(out.empty() ? "" : ",") + R"({"type": )" + std::to_string(type) + R"(, "id": )" +
               std::to_string(id) + "}";
    }
    // The extra entry brings its own comma, so the range must hold at least one id; otherwise the
    // list would start with a comma and not parse.
    if (extra) {
        out += R"(,{"type": )" + std::to_string(type) + R"(, "id": )" + std::to_string(extra) + "}";
    }
    return out;
}

class UIHeroLotInfoTest : public CatalogueTest {
protected:
    void SetUp() override {
        // The new-normal pool's draw 401 drops the seven quality-5 heroes, 6008 (not yet shown), the three of quality
        // 3 and the ten items; the honor pool's draw 1301 drops five quality-5 heroes and the owned type 4002.
        AddTable<JCLottery>(R"({"lottery": {"401": {"id": 401, "group": 4, "dropId": 801},
                                            "1301": {"id": 1301, "group": 13, "dropId": 802}}})");
        // substr(1) drops the opening brace that Pool writes, because the text before it has
        // already opened the object to put the id in. Pool's closing brace then ends the 801 or
        // 802 entry, and the last two braces close the table.
        AddTable<JCDrop>(
            R"({"drop": {"801": {"id": 801, )" +
            Pool(Entries(8, 6001, 6008) + "," + Entries(8, 6101, 6103), Entries(1, 20001, 20010)).substr(1) +
            R"(, "802": {"id": 802, )" + Pool(Entries(8, 6001, 6005, 4002), "").substr(1) + "}}");
        UINoticeTopDialog::RegisterClass();
        StartOn(true, true);
        // The manager is a shared instance, so it is emptied first and then set up again, after
        // the lottery and drop tables are in place.
        LotteryMgr::Instance()->Clear();
        LotteryMgr::Instance()->InitConfig();
    }
    UIHeroLotInfo* OpenInfo(int32_t funcID) { return OpenFor<UIHeroLotInfo>(funcID); }
    /// Waits, bounded, for the rules dialog to show.
    bool RulesShown() {
        // The dialog may not exist yet on the first tries, so the pointer is tested before IsShow
        // is asked.
        return h.RunUntil([this] { return mgr->Get<UINoticeTopDialog>() && mgr->Get<UINoticeTopDialog>()->IsShow(); },
                          10);
    }
    static Rows RowsOf(const UIHeroLotInfo& info) {
        // Turns the rows into short strings: "Q5" for a quality header, "I" for the items header
        // and comma-joined ids for a data row. The row type passed in tells headers from data, and
        // the base class is named because this function hides the one it calls.
        return CatalogueTest::RowsOf(info.RowDatas(), EHeroLotRowType::Classify);
    }
};

TEST_F(UIHeroLotInfoTest, HeroesGoByQualityInRowsOfFiveThenTheItemsInRowsOfEight) {
    UIHeroLotInfo* info = OpenInfo(3);
    ASSERT_NE(info, nullptr);
    // Seven shown heroes of quality 5 fill one row of five and one of two, and ten items fill one
    // of eight and one of two. With the three headers and the quality 3 row that makes eight rows,
    // indexed 0 to 7 below.
    EXPECT_EQ(info->LotType(), static_cast<int32_t>(LotteryMgr::ELotteryClicking::NewNormal));
    // 6008 is not shown yet; the items come by quality, then id descending, as the lottery manager orders them.
    EXPECT_EQ(RowsOf(*info), (Rows{"Q5", "6001,6002,6003,6004,6005", "6006,6007", "Q3", "6101,6102,6103", "I",
                                   "20010,20009,20008,20007,20006,20005,20004,20003", "20002,20001"}));
    // Each row is looked at where the list shows it, dragged there as a player would.
    for (const int32_t header : {0, 3, 5}) {
        EXPECT_NE(RowAt<UIHeroLotInfoClassItem>(*info, header), nullptr) << "row " << header << " is a header";
    }
    // RowAt may scroll the list, and row objects go back to pools, so each pointer is read before
    // the next row is asked for.
    const UIHeroLotInfoClassItem* heroes = RowAt<UIHeroLotInfoClassItem>(*info, 3);
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(TextOf(heroes->txtLabel.get()), "T:herosys_26");
    const UIHeroLotInfoClassItem* props = RowAt<UIHeroLotInfoClassItem>(*info, 5);
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(TextOf(props->txtLabel.get()), "T:new_lottery_18");
    EXPECT_EQ(props->imgBg->color(), (eng::Color{0, 0xA6 / 255.0f, 0xDE / 255.0f, 1})) << "quality 2's colour";
    const UIHeroLotPropRowItems* last = RowAt<UIHeroLotPropRowItems>(*info, 7);
    ASSERT_NE(last, nullptr);
    // Counts the visible cells, not the size of Cells(), so the check holds even if the row keeps
    // hidden spares. Two are left of ten items after the row of eight.
    size_t shown = 0;
    for (const auto& cell : last->Cells()) {
        shown += Shown(cell.get()) ? 1 : 0;
    }
    EXPECT_EQ(shown, 2u);
    const UIHeroLotPropRowItems* first = RowAt<UIHeroLotPropRowItems>(*info, 6);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->Cells()[0]->Prop(), nullptr);
    EXPECT_EQ(first->Cells()[0]->Prop()->PropID(), 20010);
}

TEST_F(UIHeroLotInfoTest, AnotherFunctionShowsAnEmptyList) {
    UIHeroLotInfo* info = OpenInfo(5);
    ASSERT_NE(info, nullptr);
    // Function 5 leads to no pool here: the dialog still opens, but without a single row, not even
    // a header.
    EXPECT_TRUE(info->RowDatas().empty());
}

TEST_F(UIHeroLotInfoTest, ShowingAnotherPoolRebuildsTheRowsAndTheRulesFollowThePool) {
    UIHeroLotInfo* info = OpenInfo(3);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(ui.Click("UIHeroLotInfo/btnGL"));
    ASSERT_TRUE(RulesShown());
    EXPECT_EQ(TextOf(mgr->Get<UINoticeTopDialog>()->_txtTitle), "T:new_lottery_13");
    EXPECT_EQ(TextOf(mgr->Get<UINoticeTopDialog>()->_txtDesc), "T:new_lottery_14");
    // The first rules dialog must be gone before the second half, or RulesShown could be satisfied
    // by the old one and its text read instead of the new pool's.
    mgr->Get<UINoticeTopDialog>()->Dispose();
    h.Frame();
    info->Close();
    h.Frame();
    // The two pools are added up because it does not matter here which kind of row came back, as
    // long as some did.
    EXPECT_GT(info->PoolSize(EHeroLotRowType::HeroData) + info->PoolSize(EHeroLotRowType::Classify), 0u)
        << "hiding returns the row objects to their pools";

    info = OpenInfo(4);
    ASSERT_NE(info, nullptr);
    // 4002 is listed last in the drop but has another quality than the five before it, so it gets
    // its own header and row.
    EXPECT_EQ(RowsOf(*info), (Rows{"Q5", "6001,6002,6003,6004,6005", "Q4", "4002"})) << "no items, no items header";
    ASSERT_TRUE(ui.Click("UIHeroLotInfo/btnGL"));
    ASSERT_TRUE(RulesShown());
    EXPECT_EQ(TextOf(mgr->Get<UINoticeTopDialog>()->_txtDesc), "T:new_lottery_21");
}

TEST_F(UIHeroLotInfoTest, AHeroCellSetsTheOwnershipAndOpensTheBookDetails) {
    UIHeroLotInfo* info = OpenInfo(4);
    ASSERT_NE(info, nullptr);
    UIHeroLotHeroItem* owned = nullptr;
    UIHeroLotHeroItem* other = nullptr;
    // Looks through the live rows for the two heroes by id. A cell may be empty or carry no hero,
    // so both are tested before the id is read.
    for (UIHeroLotHeroRowItems* row : LiveRows<UIHeroLotHeroRowItems>(*info)) {
        for (const auto& cell : row->Cells()) {
            if (cell && cell->Hero() && cell->Hero()->HeroID() == 4002) {
                owned = cell.get();
            } else if (cell && cell->Hero() && cell->Hero()->HeroID() == 6001) {
                other = cell.get();
            }
        }
    }
    ASSERT_TRUE(owned && other);
    // Checked before the click, so that the 1 found afterwards must come from the click and not
    // from the way the pool was built.
    EXPECT_EQ(owned->Hero()->IsOwn(), 0) << "as the lottery manager made it";
    ASSERT_TRUE(ui.Click(PathOf(&owned->btnBg->GameObject())));
    ASSERT_TRUE(ui.Click(PathOf(&other->btnBg->GameObject())));
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UIHeroBookDetails", "UIHeroBookDetails"}));
    EXPECT_EQ(owned->Hero()->IsOwn(), 1);
    EXPECT_EQ(other->Hero()->IsOwn(), 0);
    // The cell of 6001 was clicked last, so the last recorded call must carry that hero. The
    // pointer form of any_cast gives null for another stored type, which the assert then reports.
    const FakeDialogs::Call* open = Last("open");
    ASSERT_TRUE(open && open->context);
    const auto* hero = std::any_cast<std::shared_ptr<HeroData>>(&open->context->customContex);
    ASSERT_TRUE(hero && *hero);
    EXPECT_EQ((*hero)->HeroID(), 6001);
}

}  // namespace
}  // namespace wendle::test
