// The stage dialogs against the local server: the overview's title, strip and top three from the stage ranking, a
// new ranking on a stage change, a reply for another stage ignored, the stage-change notice, and the mask closing
// either dialog.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/RankMgrPort.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/info/UICampaignStageInfo.h"
#include "battle/campaign/ui/map/UICampaignStageItem.h"
#include "battle/campaign/ui/stage/UICampaignStage.h"
#include "battle/campaign/ui/stage/UICampaignStageChange.h"
#include "engine/json/JsonTree.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/RankMgr.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/UIContex.h"

namespace wendle::test {
namespace {

constexpr const char* kRank = "game.getRank";

class CampaignStageDialogsTest : public CampaignUiTest {
protected:
    CampaignStageDialogsTest() { texts.texts["campaign_text_114"] = "campaign_text_114({0})"; }

    void SetUp() override {
        ASSERT_TRUE(net.Start("campaign-attack.json"));
        net.Plug<CampaignMgr>();
        RankMgr::InstallPort();
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(net.Pump([] {
            const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
            return campaign && campaign->IsActive();
        }));
        ASSERT_TRUE(Idle("game.getCampaignStageData"));
        Campaign()->ServerData()->stage = 3;
    }

    /// Opens `type` with campaign `id` as its payload; the dialog once shown.
    template <class T>
    T* Open(const char* type, int32_t id = kCampaign) {
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = id;
        CUIManager::Current()->OpenUI(DialogRegistry::Find(type), ctx, false);
        h.RunUntil([type] { return CUIManager::Current()->Get(type) && CUIManager::Current()->Get(type)->IsShow(); },
                   10);
        return dynamic_cast<T*>(CUIManager::Current()->Get(type));
    }
    [[nodiscard]] static std::vector<std::string> Names(const UICampaignStage& dlg) {
        std::vector<std::string> out;
        for (const auto& text : dlg.NameTexts()) {
            out.push_back(TextOf(text.get()));
        }
        return out;
    }
    /// Pumps until `n` ranking requests were answered.
    bool Answered(size_t n) {
        return net.Pump([&] { return net.Sent(kRank) == n; }) && Idle(kRank);
    }
};

TEST_F(CampaignStageDialogsTest, TheOverviewShowsTheStageTheStripAndPlacesOneToThreeOnly) {
    auto* dlg = Open<UICampaignStage>("UICampaignStage");
    ASSERT_NE(dlg, nullptr);
    const std::string title = Campaign()->Name() + "-" + Campaign()->StageName();
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), title);
    EXPECT_EQ(TextOf(dlg->_txtDesc.get()), Campaign()->StageInfo());
    ASSERT_EQ(dlg->StageItems().size(), 3u);
    for (const auto& item : dlg->StageItems()) {
        EXPECT_TRUE(Shown(item.get()));
    }
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(eng::json::JsonTree::Write(net.server->RequestBodies(kRank).back().Root()["type"]), "25");
    // The reply's ranks 0 to 3: the fourth is not shown.
    EXPECT_EQ(Names(*dlg), (std::vector<std::string>{"p0", "p1", "p2"}));
}

TEST_F(CampaignStageDialogsTest, AStageChangeAsksAgainAndDropsTheLastStagesNames) {
    auto* dlg = Open<UICampaignStage>("UICampaignStage");
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(Names(*dlg), (std::vector<std::string>{"p0", "p1", "p2"}));

    // The second reply lists two members: the third name is empty, not the last stage's.
    CEvent::CampaignUpdateStage change;
    change.id = kCampaign;
    CEventManager::FireEvent(EventSender(), change);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Names(*dlg), (std::vector<std::string>{"q0", "q1", ""}));
    EXPECT_EQ(dlg->StageItems().size(), 3u) << "the items are reused";

    // The campaign moved on to the second stage, and the third reply still answers the first: ignored.
    Campaign()->ServerData()->curStage = 1;
    CEventManager::FireEvent(EventSender(), change);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(eng::json::JsonTree::Write(net.server->RequestBodies(kRank).back().Root()["arg"]), "1");
    EXPECT_EQ(Names(*dlg), (std::vector<std::string>{"", "", ""}));
}

TEST_F(CampaignStageDialogsTest, TheStageChangeNoticeNamesTheStageReached) {
    Campaign()->ServerData()->curStage = 3;  // the fourth stage
    auto* dlg = Open<UICampaignStageChange>("UICampaignStageChange");
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(TextOf(dlg->_txtTitle.get()), "campaign_text_114(4)");
    EXPECT_EQ(TextOf(dlg->_txtDesc.get()), Campaign()->Name() + "-" + Campaign()->StageName());
}

TEST_F(CampaignStageDialogsTest, TheMaskDestroysEitherDialogAndAnUnknownCampaignClosesAtOnce) {
    for (const char* type : {"UICampaignStage", "UICampaignStageChange"}) {
        SCOPED_TRACE(type);
        CGameUI* dlg = Open<CGameUI>(type);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(ui.Click("imgMask"));
        h.Frame();
        EXPECT_EQ(CUIManager::Current()->Get(type), nullptr);
    }
    for (const char* type : {"UICampaignStage", "UICampaignStageChange"}) {
        SCOPED_TRACE(type);
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = 99;
        CUIManager::Current()->OpenUI(DialogRegistry::Find(type), ctx, false);
        h.Frame();
        h.Frame();
        EXPECT_EQ(CUIManager::Current()->Get(type), nullptr);
    }
}

}  // namespace
}  // namespace wendle::test
