// The world-map page of the research dialog: its order of running, locked and unlocked soldiers, its cells, and
// the pushes that redraw it only while it is shown.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/dialogs/SoldierUiFixture.h"
#include "base/dialogs/UIUnitResearchItemSlg.h"
#include "base/dialogs/UIUnitResearchSlg.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "util/game/UtilityScene.h"
#include "worldmap/research/SlgAcademyData.h"
#include "worldmap/research/SlgAcademyMgr.h"

namespace wendle::test {
namespace {

/// A dialog that holds nothing but the world-map research page.
class ResearchHost final : public CGameUI {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
};

// Hosts the page in a bare dialog and drives it directly through RefreshContent, so the tests need
// no surrounding research dialog.
class UIUnitResearchSlgTest : public SoldierUiTest {
protected:
    void PlugMore() override {
        // The port goes in before the manager is plugged into the local server. It is static
        // state, so TearDown clears it again for the tests that follow.
        SlgAcademyMgr::InstallPort();
        net.Plug<SlgAcademyMgr>();
    }
    void SetUp() override {
        SoldierUiTest::SetUp();
        DialogRegistry::Register<ResearchHost, CGameUI>("Test/ResearchHost", true,
                                                        {{"goSlg", eng::WidgetKind::Registered, "UIUnitResearchSlg"}});
    }
    void TearDown() override { SlgAcademyMgrPort::Install(nullptr); }

    // Returns null when the host does not open or the page is not found under it, so each caller
    // asserts the pointer before using it.
    UIUnitResearchSlg* ShowPage(int64_t building) {
        ResearchHost* host = Open<ResearchHost>();
        if (!host) {
            return nullptr;
        }
        Run(0.5);  // the opening
        eng::SceneObject* at = Utility::FindDeepChild(host->GameObject(), "goSlg");
        auto* page = at ? at->GetComponent<UIUnitResearchSlg>() : nullptr;
        if (page) {
            page->RefreshContent(Building(building));
            Run(kDt);
        }
        return page;
    }
    // Reads the ids from the page's data, not from its cells, so the order is checked whatever
    // part of the list is scrolled into view.
    static std::vector<int32_t> Order(const UIUnitResearchSlg& page) {
        std::vector<int32_t> out;
        for (const auto& d : page.DataList()) {
            out.push_back(d->TypeId());
        }
        return out;
    }
};

TEST_F(UIUnitResearchSlgTest, RunningUnlocksComeFirstThenLockedThenUnlockedSoldiers) {
    UIUnitResearchSlg* page = ShowPage(kCamp);
    ASSERT_NE(page, nullptr);
    // 501 has the lowest id and still comes last, so the state outranks the id in the sort.
    EXPECT_EQ(Order(*page), (std::vector<int32_t>{502, 503, 504, 505, 501}));
    ASSERT_NE(page->svf.get(), nullptr);
    ASSERT_FALSE(page->svf->AllItems().empty());
    // The data order alone does not prove what is drawn, so the first cell must hold the first
    // entry too.
    auto* first = page->svf->AllItems().front().As<UIUnitResearchItemSlg>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Data()->TypeId(), 502);
}

TEST_F(UIUnitResearchSlgTest, AResearchPushRedrawsThePageOnlyWhileItIsShown) {
    UIUnitResearchSlg* page = ShowPage(kCamp);
    ASSERT_NE(page, nullptr);
    // Counts are compared with this baseline, so redraws made while the page opened do not matter.
    const int32_t before = page->Refreshes();
    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdateEnd{});
    // No frame runs between the event and this check: the redraw has to happen inside FireEvent.
    EXPECT_EQ(page->Refreshes(), before + 1);
    CEvent::AllianceHelp help;
    help.type = CEvent::AllianceHelp::eType::Msg;
    CEventManager::FireEvent(EventSender(), help);
    EXPECT_EQ(page->Refreshes(), before + 1) << "only a sent help redraws";
    help.type = CEvent::AllianceHelp::eType::Send;
    CEventManager::FireEvent(EventSender(), help);
    EXPECT_EQ(page->Refreshes(), before + 2);

    // `help` is still of type Send, which redrew the page above, so the unchanged count can only
    // come from the page being hidden.
    page->GameObject().SetActive(false);
    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdateEnd{});
    CEventManager::FireEvent(EventSender(), help);
    EXPECT_EQ(page->Refreshes(), before + 2) << "the hidden page";
    page->GameObject().SetActive(true);
    CEventManager::FireEvent(EventSender(), CEvent::SlgAcademyUpdateEnd{});
    // One event adds exactly one. Neither the reactivation nor the two events fired while the page
    // was hidden may add a redraw of their own.
    EXPECT_EQ(page->Refreshes(), before + 3);
}

TEST_F(UIUnitResearchSlgTest, ABuildingWithoutWorldMapResearchListsNothing) {
    UIUnitResearchSlg* page = ShowPage(kDefenceLab);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->DataList().empty());
}

}  // namespace
}  // namespace wendle::test
