// The declaration list against the local server: each showing asks for the city's list with its config id and the
// low half of its uuid; the rows keep the order received, the own alliance's row in green; a shorter list reuses
// the first rows and hides the rest; an empty one shows the empty tip; a city without a row asks nothing.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIContex.h"
#include "worldmap/ui/syscity/SysCityFixture.h"
#include "worldmap/ui/syscity/UIDeclareWarList.h"
#include "worldmap/ui/syscity/UIDeclareWarListItem.h"

namespace wendle::test {
namespace {

constexpr const char* kList = "game.slgDeclareWarUnions";

class UIDeclareWarListTest : public SysCityTest {
protected:
    void SetUp() override {
        texts.texts["slg_wound_32"] = "Members {0}";
        texts.texts["slg_wound_33"] = "Power {0}";
        UIDeclareWarList::RegisterClass();
        Start("syscity-declare.json");
    }
    UIDeclareWarList* Open(SystemCityInfo info = City()) {
        mgr->OpenUI("UIDeclareWarList", std::make_shared<UIContex>(std::any(info)), false);
        Until([] { return UIDeclareWarList::Instance() && UIDeclareWarList::Instance()->IsShow(); });
        return UIDeclareWarList::Instance();
    }
    /// The rows shown, as "name|level|members|power|green".
    static std::vector<std::string> Shown(const UIDeclareWarList& dlg) {
        std::vector<std::string> rows;
        for (const auto& ref : dlg.Rows()) {
            const UIDeclareWarListItem* row = ref.get();
            if (!row || !row->GameObject().ActiveSelf()) {
                continue;
            }
            std::string line = TextOf(row->_txtAllianceName.get()) + "|" + TextOf(row->_txtLevel.get()) + "|" +
                               TextOf(row->_txtCnt.get()) + "|" + TextOf(row->_txtCapability.get());
            const eng::Color want = row->_txtAllianceName->color();
            bool same = true;
            for (const eng::Text* t : {row->_txtLevel.get(), row->_txtCnt.get(), row->_txtCapability.get()}) {
                same = same && t->color() == want;
            }
            line += !same                            ? "|mixed"
                    : want == eng::Color{0, 1, 0, 1} ? "|green"
                    : want == eng::Color::White()    ? "|white"
                                                     : "|other";
            rows.push_back(line);
        }
        return rows;
    }
};

TEST_F(UIDeclareWarListTest, EachShowingAsksAndTheRowsFollowTheReplyInOrder) {
    struct Turn {
        std::vector<std::string> rows;
        bool empty;
    };
    const Turn turns[] = {
        {{"South[s4]|Lv.3|Members 20|Power 900|white", "North[s5]|Lv.6|Members 41|Power 1200|green",
          "East[s6]|Lv.2|Members 8|Power 150|white"},
         false},
        {{"East[s6]|Lv.2|Members 8|Power 150|white"}, false},  // the first row reused, the others hidden
        {{}, true},
    };
    UIDeclareWarList* dlg = Open();
    ASSERT_NE(dlg, nullptr);
    for (size_t i = 0; i < std::size(turns); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) {
            ASSERT_EQ(Open(), dlg);  // opened again while shown: it asks again
        }
        ASSERT_TRUE(server.Pump([&] { return server.Sent(kList) == i + 1 && Idle(kList); }));
        h.Frame();
        EXPECT_EQ(server.Body(kList, i), R"({"cityId":7,"targetId":5})");
        EXPECT_EQ(Shown(*dlg), turns[i].rows);
        EXPECT_EQ(ShownAt(&dlg->GameObject(), "txtEmpty"), turns[i].empty);
        EXPECT_EQ(dlg->Rows().size(), 3u);
    }
}

TEST_F(UIDeclareWarListTest, ACityWithoutARowAsksNothingAndKeepsTheLayout) {
    SystemCityInfo info = City();
    info.pos = {20, 20};
    UIDeclareWarList* dlg = Open(info);
    ASSERT_NE(dlg, nullptr);
    for (int i = 0; i < 5; ++i) {
        h.Frame();
    }
    EXPECT_EQ(server.Sent(kList), 0u);
    EXPECT_TRUE(dlg->Rows().empty());
    EXPECT_TRUE(ShownAt(&dlg->GameObject(), "txtEmpty"));
}

}  // namespace
}  // namespace wendle::test
