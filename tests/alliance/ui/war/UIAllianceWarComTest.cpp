// The alliance dialog's war tab against the local server: the status by war stage, the unlock tips while the war
// function is locked, the storage button and the store jump.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/AllianceUiFixture.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "alliance/ui/war/UIAllianceWarCom.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/ButtonPress.h"

namespace wendle::test {
namespace {

class UIAllianceWarComTest : public AllianceUiTest {
protected:
    /// The own alliance's dialog with its record loaded and the war tab chosen; null when it does not get there.
    UIAllianceWarCom* OpenWarTab() {
        if (!Join()) {
            return nullptr;
        }
        UIAllianceOpenParam param;
        param.allianceID = kJoined;
        param.allianceName = "Ab Wolves";
        dialog = OpenShown<UIAlliance>("UIAlliance", std::any(param));
        if (!dialog || !Wait([&] {
                const auto& p = dialog->InfoPanel()->Param();
                return p && p->baseData && p->baseData->union_id == kJoined;
            })) {
            return nullptr;
        }
        SetWarStage(EAllianceWarState::Close);
        PressTab(presser, dialog->InfoPanel()->_tabBtns.get(), static_cast<int32_t>(UIAllianceInfo::InfoTabType::War));
        return dynamic_cast<UIAllianceWarCom*>(
            dialog->InfoPanel()->TabDatas().at(UIAllianceInfo::InfoTabType::War).panelClass.get());
    }
    static void SetWarStage(EAllianceWarState stage) {
        auto war = std::make_shared<CJsonAllianceWarBase>();
        war->stage = static_cast<int32_t>(stage);
        war->memberCount = 5;
        AllianceWarMgr::Instance()->UpdateBaseData(war);
    }

    UIAlliance* dialog = nullptr;
};

TEST_F(UIAllianceWarComTest, TheTabShowsTheWarStagesStatusAndTheDefaultForAnyOtherStage) {
    UIAllianceWarCom* tab = OpenWarTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(Shown(tab));
    EXPECT_EQ(TextOf(tab->_txtTip.get()), "T:ui_alliance_war_12");
    struct Case {
        EAllianceWarState stage;
        const char* text;
    };
    // A positive stage reaches the tab when the war starts while the tab is shown.
    const Case cases[] = {{EAllianceWarState::UnJoin, "T:ui_alliance_war_111"},
                          {EAllianceWarState::Fail, "T:ui_alliance_war_33"},
                          {EAllianceWarState::Close, "T:ui_alliance_war_12"},
                          {EAllianceWarState::Match, "T:ui_alliance_war_12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        SetWarStage(c.stage);
        tab->Show(dialog->InfoPanel()->Param());
        EXPECT_EQ(TextOf(tab->_txtTip.get()), c.text);
    }
    tab->Hide();
    EXPECT_FALSE(Shown(tab));
}

TEST_F(UIAllianceWarComTest, WhileTheWarFunctionIsLockedTheTabShowsItsUnlockTipsAndNoStatus) {
    features->warUnlocked = false;
    UIAllianceWarCom* tab = OpenWarTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(TextOf(tab->_txtTip.get()), "base level 10;alliance level 2;");
    SetWarStage(EAllianceWarState::Fail);
    tab->Show(dialog->InfoPanel()->Param());
    EXPECT_EQ(TextOf(tab->_txtTip.get()), "base level 10;alliance level 2;");
}

TEST_F(UIAllianceWarComTest, TheGiftButtonOpensTheWarStorageAndTheShopButtonJumpsToTheWarStore) {
    UIAllianceWarCom* tab = OpenWarTab();
    ASSERT_NE(tab, nullptr);
    Press(tab->_btnShop.get());
    EXPECT_EQ(features->jumps, (std::vector<int32_t>{UIAllianceWarCom::kStoreFunc}));
    EXPECT_EQ(ShownDialog("UIAllianceWarStorage"), nullptr);
    Press(tab->_btnGift.get());
    EXPECT_TRUE(Until([&] { return ShownDialog("UIAllianceWarStorage") != nullptr; }));
}

}  // namespace
}  // namespace wendle::test
