// The ore-war battle log against the local server: opened from the page's report button, it asks for the log of the
// ore war on show and lists its fights newest first with their texts and buttons; hiding it removes the rows, and a
// refused reply adds none.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/ui/modes/OresWarFixture.h"
#include "battle/ui/modes/UIOresWarLogDialog.h"
#include "battle/ui/modes/UIOresWarLogItem.h"

namespace wendle::test {
namespace {

// Each test scripts the server's replies in the JSON given to Start, opens the ore-war page for
// one war type and brings up the log through OpenLog. The dialog is on screen before its reply is
// dealt with, so Settle on kLog comes before any check of rows, tips or the request body. The
// tests cover a filled list, a refusal and a successful but empty reply.
constexpr const char* kLog = "game.getBattleLogHandler";

class UIOresWarLogDialogTest : public OresWarTest {
protected:
    UIOresWarLogDialog* OpenLog() {
        EXPECT_TRUE(ui.Click("UIOresWarDialog/btnReport"));
        // The dialog may not exist for the first frames, so the null test comes before IsShow. The
        // wait's result is not checked here; a dialog that never appears can come back as null,
        // which is why callers assert on the pointer.
        h.RunUntil([this] { return mgr->Get<UIOresWarLogDialog>() && mgr->Get<UIOresWarLogDialog>()->IsShow(); }, 20,
                   kDt);
        return mgr->Get<UIOresWarLogDialog>();
    }
    static std::vector<std::string> Ids(const UIOresWarLogDialog& log) {
        std::vector<std::string> out;
        for (const auto& row : log.ItemList()) {
            out.push_back(row && row->Config() ? row->Config()->id : "<none>");
        }
        return out;
    }
};

TEST_F(UIOresWarLogDialogTest, TheFightsOfTheOreWarOnShowAreListedNewestFirstWithTheirTextsAndButtons) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) + "}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    UIOresWarLogDialog* log = OpenLog();
    ASSERT_NE(log, nullptr);
    Settle(1, kLog);
    EXPECT_NE(net.Body(kLog).find(R"("group":20004,"type":0)"), std::string::npos) << net.Body(kLog);
    // Also fixes the row count at three, which the loop below needs to index the list.
    ASSERT_EQ(Ids(*log), (std::vector<std::string>{"b2", "b3", "b1"}));
    EXPECT_FALSE(Shown(log->GameObject().FindChild("txtTip")));
    EXPECT_EQ(TextOf(log->GameObject().FindChild("txtTitle")->GetComponent<eng::Text>()), "T:attack_log_title");

    struct Row {
        const char* text;
        bool revenge;
        bool video;
    };
    // Listed in display order: b2, b3, b1. The second row is a lost fight with a video but no
    // revenge button, so a loss alone does not bring that button.
    const Row rows[] = {{"Red Fox|Rook|lost T:oreswar_name_3", true, true},  // a lost fight over the level-3 mine
                        {"Blue Jay|Kite|lost T:oreswar_name_1", false, true},
                        {"Red Fox|Rook|won", false, false}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const UIOresWarLogItem* row = log->ItemList()[i].get();
        EXPECT_TRUE(row->GameObject().ActiveSelf());
        EXPECT_EQ(TextOf(row->_txtDesc), rows[i].text);
        EXPECT_EQ(Shown(row->_btnRevenge.get()), rows[i].revenge);
        EXPECT_EQ(Shown(row->_btnVideo.get()), rows[i].video);
    }

    // Copied before closing, because the list is empty afterwards and only this reference can show
    // that the row itself was destroyed.
    const eng::Ref<UIOresWarLogItem> first = log->ItemList()[0];
    ASSERT_TRUE(ui.Click("UIOresWarLogDialog/btnClose"));
    h.RunFrames(2, kDt);
    EXPECT_TRUE(log->ItemList().empty());
    EXPECT_FALSE(first) << "the rows are destroyed";
}

TEST_F(UIOresWarLogDialogTest, TheCrossServerLogAsksForItsGroupAndARefusedReplyAddsNoRow) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) +
          ",\"game.getBattleLogHandler\":{\"turns\":[{\"code\":7}]}}");
    ASSERT_NE(OpenPage(OresWarMgr::kStraddleMiningWarfare), nullptr);
    UIOresWarLogDialog* log = OpenLog();
    ASSERT_NE(log, nullptr);
    Settle(1, kLog);
    EXPECT_NE(net.Body(kLog).find(R"("group":20010,"type":0)"), std::string::npos) << net.Body(kLog);
    EXPECT_EQ(UIPopupTips::tips(), "T:error_tips_7");
    // The list would be empty before the reply too; the tip for code 7 checked above shows that
    // the refusal was handled.
    EXPECT_TRUE(log->ItemList().empty());
}

TEST_F(UIOresWarLogDialogTest, AnEmptyLogShowsTheTip) {
    Start("{\"union.MineMapData\":" + Turns(std::vector<Page>{StandardPage()}) +
          ",\"game.getBattleLogHandler\":{\"turns\":[{\"code\":0,\"data\":{\"battle_logs\":[]}}]}}");
    ASSERT_NE(OpenPage(OresWarMgr::kMiningWarfare), nullptr);
    UIOresWarLogDialog* log = OpenLog();
    ASSERT_NE(log, nullptr);
    eng::SceneObject* tip = log->GameObject().FindChild("txtTip");
    ASSERT_NE(tip, nullptr);
    // Hidden by hand first, so finding it active after Settle proves that handling the empty reply
    // turned it on.
    tip->SetActive(false);
    Settle(1, kLog);
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_TRUE(log->ItemList().empty());
}

}  // namespace
}  // namespace wendle::test
