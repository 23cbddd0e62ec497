// The campaign's daily pop-up against the local server: opened by name with the campaign id, its title and stage
// description, the way into the campaign, and its face routine that ends with or without a pop-up staying.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/ui/popup/UICampaignPopUp.h"
#include "battle/campaign/ui/store/CampaignSideFixture.h"
#include "config/JCManager.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "guide/FunctionUi.h"
#include "ui/framework/CGameUI.h"

namespace wendle::test {
namespace {

class UICampaignPopUpTest : public CampaignSideTest {
protected:
    UICampaignPopUpTest() { FunctionUi::Install(functions); }
    ~UICampaignPopUpTest() override { FunctionUi::Install(nullptr); }

    /// Runs the pop-up's face routine for `campaign`; `*ended` turns true at its end.
    std::shared_ptr<bool> Face(int32_t campaign) {
        auto ended = std::make_shared<bool>(false);
        RunRoutine(UICampaignPopUp::ShowFace(campaign), ended);
        return ended;
    }

    std::shared_ptr<OpenedByFunction> functions = std::make_shared<OpenedByFunction>();
};

TEST_F(UICampaignPopUpTest, TheFaceOpensThePopUpWithTheCampaignAndItsStage) {
    const auto ended = Face(kCampaign);
    ASSERT_TRUE(h.RunUntil([&] { return *ended; }, 30));
    UICampaignPopUp* popUp = UICampaignPopUp::Instance();
    ASSERT_NE(popUp, nullptr) << "the routine ends with the pop-up there";
    EXPECT_EQ(popUp->GetLayer(), &CUILayer::FREE_UI);
    EXPECT_EQ(popUp->_campaignID, kCampaign);
    EXPECT_EQ(TextOf(popUp->_txtTitle.get()), "T:campaign_7");
    EXPECT_EQ(TextOf(popUp->_txtDesc.get()), "T:stage_7_long1");
    ASSERT_TRUE(ui.Click("btnClose"));
    h.Frame();
    EXPECT_EQ(UICampaignPopUp::Instance(), nullptr) << "closing destroys it";
}

TEST_F(UICampaignPopUpTest, GoDisposesThePopUpAndJumpsIntoTheCampaign) {
    const auto ended = Face(kCampaign);
    ASSERT_TRUE(h.RunUntil([&] { return *ended; }, 30));
    ASSERT_NE(UICampaignPopUp::Instance(), nullptr);
    ASSERT_TRUE(ui.Click("btnGo"));
    EXPECT_EQ(UICampaignPopUp::Instance(), nullptr);
    EXPECT_EQ(functions->Names(), (std::vector<std::string>{"UIWarLoading", "UICampaign"}));
}

TEST_F(UICampaignPopUpTest, GoForACampaignWithoutAFunctionOpensNothing) {
    const auto ended = Face(kCampaign);
    ASSERT_TRUE(h.RunUntil([&] { return *ended; }, 30));
    UICampaignPopUp* popUp = UICampaignPopUp::Instance();
    ASSERT_NE(popUp, nullptr);
    popUp->_campaignID = 8;  // no function names campaign 8: the jump goes to function 0, which does not exist
    ASSERT_TRUE(ui.Click("btnGo"));
    EXPECT_EQ(UICampaignPopUp::Instance(), nullptr);
    EXPECT_TRUE(functions->opened.empty());
}

TEST_F(UICampaignPopUpTest, TheFaceEndsWhenTheCampaignIsUnknown) {
    // The pop-up disposes itself at once: the routine ends without one, and so would the daily step waiting on it.
    const auto ended = Face(99);
    ASSERT_TRUE(h.RunUntil([&] { return *ended; }, 30));
    h.Frame();
    EXPECT_EQ(UICampaignPopUp::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
