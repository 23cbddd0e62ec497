// The talent book: the five options standing for levels 5 down to 1 with the first chosen on each showing, rows of
// two with the odd talent alone in the last row, the recommended marks, and ids of 0 marking nothing.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/tables/JCHeroTalent.gen.h"
#include "config/tables/TalentData.h"
#include "engine/ui/Dropdown.h"
#include "heroes/HeroMgr.h"
#include "heroes/ui/catalogue/HeroTalentBookRowData.h"
#include "heroes/ui/catalogue/UIHeroTalentBook.h"
#include "heroes/ui/HeroUiFixture.h"
#include "support/ButtonPress.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {
namespace {

// Five shown talents and one hidden.
constexpr const char* kTalents = R"({"herotalent": {
    "701": {"id": 701, "extraData": {"show": "1"}}, "702": {"id": 702, "extraData": {"show": "1"}},
    "703": {"id": 703, "extraData": {"show": "1"}}, "704": {"id": 704, "extraData": {"show": "0"}},
    "705": {"id": 705, "extraData": {"show": "1"}}, "706": {"id": 706, "extraData": {"show": "1"}}}})";

class UIHeroTalentBookTest : public HeroUiTest {
protected:
    UIHeroTalentBookTest() { AddTable<JCHeroTalent>(kTalents); }
    UIHeroTalentBook* Show(std::vector<int32_t> ids) {
        return Open<UIHeroTalentBook>(std::make_shared<UIContex>(std::any(std::move(ids))));
    }
    /// The rows' talent ids, with the recommended ones starred.
    static std::vector<std::vector<std::string>> Rows(const UIHeroTalentBook& dlg) {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : dlg.Rows()) {
            std::vector<std::string> cells;
            for (const auto& t : row->Datas.value_or(std::vector<std::shared_ptr<TalentData>>{})) {
                cells.push_back(std::to_string(t->Id()) + (t->TagRec ? "*" : "") + "@" + std::to_string(t->Level()));
            }
            out.push_back(cells);
        }
        return out;
    }
};

TEST_F(UIHeroTalentBookTest, TalentsComeTwoToARowAtTheChosenLevelWithTheRecommendedMarked) {
    UIHeroTalentBook* dlg = Show({702, 705});
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->_dd, nullptr);
    ASSERT_EQ(dlg->_dd->options.size(), 5U);
    EXPECT_EQ(dlg->_dd->options[0].text, "T:herosys_30");
    EXPECT_EQ(dlg->_dd->options[4].text, "T:herosys_34");
    EXPECT_EQ(dlg->_dd->value(), 0);
    using R = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Rows(*dlg), (R{{"701@5", "702*@5"}, {"703@5", "705*@5"}, {"706@5"}})) << "the odd one alone";

    for (const auto& [option, level] : std::vector<std::pair<int, int>>{{1, 4}, {4, 1}, {0, 5}}) {
        SCOPED_TRACE(option);
        ASSERT_TRUE(ChooseOption(ui, dlg->_dd.get(), option));
        EXPECT_EQ(dlg->TargetLevel(), level);
        EXPECT_EQ(Rows(*dlg)[0][0], "701@" + std::to_string(level));
    }
    // Options the list does not have: no player can choose them (the list holds five), so only the handler is tried.
    for (const auto& [option, level] : std::vector<std::pair<int, int>>{{9, 1}, {-3, 5}}) {
        SCOPED_TRACE(option);
        dlg->OnDropDownChange(option);
        EXPECT_EQ(dlg->TargetLevel(), level);
        EXPECT_EQ(Rows(*dlg)[0][0], "701@" + std::to_string(level));
    }

    // Shown again: level 5 and the first option, whatever was chosen before; ids of 0 mark nothing.
    ASSERT_TRUE(ChooseOption(ui, dlg->_dd.get(), 3));
    ASSERT_EQ(dlg->TargetLevel(), 2);
    dlg->Close();
    h.Frame();
    dlg = Show({0, 0});
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->TargetLevel(), 5);
    EXPECT_EQ(dlg->_dd->value(), 0);
    EXPECT_EQ(Rows(*dlg), (R{{"701@5", "702@5"}, {"703@5", "705@5"}, {"706@5"}}));
}

}  // namespace
}  // namespace wendle::test
