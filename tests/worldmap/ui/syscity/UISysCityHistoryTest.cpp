// The system-city history against the local server: each showing asks for the city's details; the rows read the
// captures oldest first with their numbers, the alliance's server label and name, level and UTC day; a reply
// without captures shows the empty tip; another city's reply changes nothing.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "player/ServerMgr.h"
#include "ui/framework/UIContex.h"
#include "worldmap/ui/season/SeasonRankFixture.h"
#include "worldmap/ui/syscity/SysCityFixture.h"
#include "worldmap/ui/syscity/UISysCityHistory.h"
#include "worldmap/ui/syscity/UISysCityHistoryItem.h"

namespace wendle::test {
namespace {

constexpr const char* kDetail = "game.slgSysCityInfo";

class UISysCityHistoryTest : public SysCityTest {
protected:
    void SetUp() override {
        texts.texts["slg_wound_36"] = "No.{0}";
        texts.texts["slg_wound_37"] = "Taken";
        UISysCityHistory::RegisterClass();
        Start("syscity-history.json");
        // The server list the labels come from.
        ServerMgr::Instance()->ReqUpdateServerList();
        ASSERT_TRUE(server.Pump([] { return ServerMgr::Instance()->GetServerList().size() == 2; }));
    }
    /// Opens (or shows again) the history of city 7 and waits for its `turn`th detail request to be answered.
    UISysCityHistory* Open(size_t turn) {
        mgr->OpenUI("UISysCityHistory", std::make_shared<UIContex>(std::any(City())), false);
        EXPECT_TRUE(
            server.Pump([&] { return UISysCityHistory::Instance() && server.Sent(kDetail) == turn && Idle(kDetail); }));
        return UISysCityHistory::Instance();
    }
    /// The rows shown, as "number|name|lv|date|bar".
    std::vector<std::string> Rows(UISysCityHistory* dlg) {
        std::vector<std::string> rows;
        for (int32_t i = 0; i < static_cast<int32_t>(dlg->History().size()); ++i) {
            const auto* row = ScrollToIndex<UISysCityHistoryItem>(ui, dlg->List(), i);
            rows.push_back(row ? TextOf(row->_txtBelongNum.get()) + "|" + TextOf(row->_txtAllianceName.get()) + "|" +
                                     TextOf(row->_txtLv.get()) + "|" + TextOf(row->_txtData.get()) + "|" +
                                     std::to_string(row->_imgProcess->fillAmount())
                               : "<no row>");
        }
        return rows;
    }
};

TEST_F(UISysCityHistoryTest, TheCapturesReadOldestFirstWithTheirServerAndDay) {
    struct Turn {
        std::vector<std::string> rows;
        bool empty;
    };
    const Turn turns[] = {
        // North took it twice, South once at 0; alliance 40 is not in the reply. Server 9 is not in the list.
        {{"No.1|South|3|Taken:1970-1-1|1.000000", "No.2|[S5]North|6|Taken:2024-1-5|1.000000",
          "No.3|[S5]North|6|Taken:2024-1-5|1.000000"},
         false},
        // A new reply redraws the first row, although it has the same number.
        {{"No.1|[S4]South|4|Taken:2024-1-4|1.000000"}, false},
        {{}, true},  // no captures
    };
    for (size_t i = 0; i < std::size(turns); ++i) {
        SCOPED_TRACE(i);
        UISysCityHistory* dlg = Open(i + 1);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Rows(dlg), turns[i].rows);
        EXPECT_EQ(ShownAt(&dlg->GameObject(), "txtEmpty"), turns[i].empty);
    }
    // Another city's details change nothing.
    UISysCityHistory* dlg = Open(4);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->History().empty());
    EXPECT_TRUE(ShownAt(&dlg->GameObject(), "txtEmpty"));
}

}  // namespace
}  // namespace wendle::test
