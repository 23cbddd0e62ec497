// The alliance help dialog against the local server, opened from the satellite's help button: the rows and their
// progress, the requester who left, help-all's grey state with only the own request, one help and help-all, and a
// help push while the dialog is hidden.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/city/CityServicesFixture.h"
#include "alliance/ui/city/UIAllianceHelp.h"
#include "alliance/ui/city/UIAllianceHelpItem.h"
#include "alliance/ui/city/UIAllianceHelpItemData.h"
#include "engine/core/Life.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

class UIAllianceHelpTest : public CityServicesTest {
protected:
    UIAllianceHelp* Open() {
        return OpenThroughBar<UIAllianceHelp>(kSatellite, EBuildingFunType::Alliance_Help, "UIAllianceHelp");
    }
    /// The shown row of request `key`, or null.
    static UIAllianceHelpItem* Row(UIAllianceHelp& dialog, const std::string& key) {
        for (const ScrollFillView& view : dialog.HelpList()->ActiveItems) {
            auto* row = view.As<UIAllianceHelpItem>();
            if (row && row->ShowData() && row->ShowData()->helpKey == key && Shown(row)) {
                return row;
            }
        }
        return nullptr;
    }
    static std::vector<std::string> Keys(const UIAllianceHelp& dialog) {
        std::vector<std::string> keys;
        for (const auto& item : *dialog.Items()) {
            keys.push_back(item->helpKey);
        }
        return keys;
    }
    /// Leaves only the requests of `keys` in the manager's table.
    static void KeepOnly(const std::vector<std::string>& keys) {
        auto& helps = AllianceMgr::Instance()->GetAllianceInfo()->Helps;
        std::vector<std::string> gone;
        for (const auto& [key, help] : helps) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                gone.push_back(key);
            }
        }
        for (const std::string& key : gone) {
            helps.Remove(key);
        }
    }
    static bool Grey(const UIAllianceHelp& dialog) { return dialog.HelpAllGray() && dialog.HelpAllGray()->IsGray(); }
};

TEST_F(UIAllianceHelpTest, RowsShowProgressTheLeaverAndTheButtonOnlyOnOthersRequests) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Keys(*dialog), (std::vector<std::string>{"help_own", "help_leader", "help_gone"}))
        << "the request the player already helped is not offered";
    EXPECT_TRUE(dialog->IsHaveHelp());
    EXPECT_FALSE(Grey(*dialog));

    struct Case {
        const char* key;
        const char* title;
        const char* progress;
        float fill;
        bool button;
    };
    const Case cases[] = {
        {"help_own", "Tester:T:send_cd_help", "0/10", 0.0f, false},
        {"help_leader", "Leader:T:send_cd_help", "3/10", 0.3f, true},
        {"help_gone", ":T:send_cd_help", "0/10", 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        UIAllianceHelpItem* row = Row(*dialog, c.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextOf(row->_txtTitle.get()), c.title);
        EXPECT_EQ(TextOf(row->_txtDesc.get()), c.progress);
        EXPECT_FLOAT_EQ(row->_imgSlider->fillAmount(), c.fill);
        EXPECT_EQ(Shown(row->_btnHelp.get()), c.button);
    }

    // One help: the request goes, the push adds the player to its helpers and the list drops it.
    Press(Row(*dialog, "help_leader")->_btnHelp.get());
    ASSERT_TRUE(Settled("union.AlliesHelp"));
    EXPECT_EQ(net.Body("union.AlliesHelp"), R"({"key":"help_leader"})");
    ASSERT_TRUE(Wait([&] { return Keys(*dialog) == std::vector<std::string>{"help_own", "help_gone"}; }));
}

TEST_F(UIAllianceHelpTest, TheOwnRequestAloneKeepsHelpAllGreyAndSilent) {
    KeepOnly({"help_own"});
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Keys(*dialog), std::vector<std::string>{"help_own"});
    EXPECT_FALSE(dialog->IsHaveHelp());
    EXPECT_TRUE(Grey(*dialog));
    ASSERT_TRUE(ui.Click("UIAllianceHelp/btnHelpAll"));
    h.RunFrames(10);
    EXPECT_EQ(net.Sent("union.OfferHelpAll"), 0u);
    EXPECT_EQ(UIPopupTips::tips(), "") << "no message either";
}

TEST_F(UIAllianceHelpTest, WithAnotherRequestHelpAllSendsAndEveryRequestLeavesTheList) {
    KeepOnly({"help_own", "help_gone"});
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Grey(*dialog));
    ASSERT_TRUE(ui.Click("UIAllianceHelp/btnHelpAll"));
    ASSERT_TRUE(Settled("union.OfferHelpAll"));
    EXPECT_EQ(net.Body("union.OfferHelpAll"), R"({"union_id":901,"union_name":"Ab Wolves"})");
    // Every request is marked as helped at the reply, the own one too: the list empties and help-all greys.
    ASSERT_TRUE(Wait([&] { return Keys(*dialog).empty(); }));
    EXPECT_TRUE(MessageShownText("T:help_all_tip"));
    EXPECT_TRUE(Grey(*dialog));
}

TEST_F(UIAllianceHelpTest, AHelpPushWhileHiddenDoesNotRefreshAndTheNextShowingFillsAfresh) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const auto shownItems = dialog->Items();
    dialog->Close();
    ASSERT_TRUE(Until([&] { return !dialog->IsShow(); }));

    // Another member's help lands in a push.
    AllianceMgr::Instance()->ReqHelp("help_leader");
    ASSERT_TRUE(Settled("union.AlliesHelp"));
    ASSERT_TRUE(Wait([] {
        const auto* help = AllianceMgr::Instance()->HelpDatas().Find("help_leader");
        return help && (*help)->helpd.size() == 4;
    }));
    EXPECT_EQ(dialog->Items(), shownItems) << "hidden: the list is the one shown";

    dialog->Show();
    ASSERT_TRUE(Until([&] { return dialog->IsShow(); }));
    EXPECT_NE(dialog->Items(), shownItems);
    EXPECT_EQ(Keys(*dialog), (std::vector<std::string>{"help_own", "help_gone"}));
}

TEST_F(UIAllianceHelpTest, TheCloseButtonAndTheMaskDisposeTheDialog) {
    for (const char* closer : {"btnClose", "imgMask"}) {
        SCOPED_TRACE(closer);
        auto* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        const eng::Ref<UIAllianceHelp> ref(dialog);  // the press's frames may free it already
        ASSERT_TRUE(ui.Click(std::string("UIAllianceHelp/") + closer));
        EXPECT_TRUE(!ref || ref->disposed());
        h.Frame();
        EXPECT_EQ(mgr->Get("UIAllianceHelp"), nullptr);
    }
}

}  // namespace
}  // namespace wendle::test
