// The flag choice, the state log and the rank page against the local server: the cells made one per fixed step,
// the current flag chosen as it is made, the price and its colour, the close without a request, the change
// request; the log newest first also for times more than 2^31 ms apart; the rank page's closes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/dialogs/AllianceDialogFixture.h"
#include "alliance/ui/dialogs/UIAllianceFlag.h"
#include "alliance/ui/dialogs/UIAllianceFlagItem.h"
#include "alliance/ui/dialogs/UIAllianceState.h"
#include "alliance/ui/dialogs/UIAllianceURank.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"

namespace wendle::test {
namespace {

class UIAllianceFlagTest : public AllianceDialogTest {
protected:
    /// Opens the flag dialog and steps until all its cells are made, checking that no step makes more than one.
    UIAllianceFlag* OpenFlags() {
        auto* dialog = OpenShown<UIAllianceFlag>("UIAllianceFlag");
        if (!dialog) {
            return nullptr;
        }
        EXPECT_LT(dialog->Flags().size(), 2u) << "the cells come one per fixed step";
        size_t last = dialog->Flags().size();
        bool steady = true;
        const bool done = h.RunUntil(
            [&] {
                steady = steady && dialog->Flags().size() <= last + 1;
                last = dialog->Flags().size();
                return last >= 105;
            },
            400, 1.0 / 64);
        EXPECT_TRUE(done);
        EXPECT_TRUE(steady) << "a step made more than one cell";
        return dialog;
    }
    static std::vector<int32_t> Indices(const UIAllianceFlag& dialog) {
        std::vector<int32_t> out;
        for (const UIAllianceFlagItem* item : dialog.Flags()) {
            out.push_back(item->GetFlagIndex());
        }
        return out;
    }
    static std::vector<int32_t> Marked(const UIAllianceFlag& dialog) {
        std::vector<int32_t> out;
        for (const UIAllianceFlagItem* item : dialog.Flags()) {
            if (item->_toggle->isOn()) {
                out.push_back(item->GetFlagIndex());
            }
        }
        return out;
    }
    void PressChange(UIAllianceFlag& dialog) {
        Press(dialog.GameObject().GetComponent<UILink>()->Get<eng::Button>("btnChange"));
    }
};

TEST_F(UIAllianceFlagTest, The105CellsComeOnePerStepWithTheCurrentFlagChosenWhichClosesWithoutARequest) {
    UIAllianceFlag* dialog = OpenFlags();
    ASSERT_NE(dialog, nullptr);
    std::vector<int32_t> all(105);
    for (int32_t i = 0; i < 105; ++i) {
        all[i] = i + 1;
    }
    EXPECT_EQ(Indices(*dialog), all);
    ASSERT_NE(dialog->Selected(), nullptr);
    EXPECT_EQ(dialog->Selected()->GetFlagIndex(), 7);
    EXPECT_EQ(Marked(*dialog), std::vector<int32_t>{7});
    // No fee in the config: 200, and the player's 150 + 50 credits are exactly that.
    EXPECT_EQ(dialog->TxtCost()->text(), "200");
    EXPECT_EQ(dialog->TxtCost()->color(), (eng::Color{1, 1, 1, 1}));

    PressChange(*dialog);
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_EQ(net.Sent("union.ChangeBadge"), 0u);
}

TEST_F(UIAllianceFlagTest, ACellReportsItselfBeforeItIsMarkedAndATurnedOffToggleUnmarksIt) {
    UIAllianceFlag* dialog = OpenFlags();
    ASSERT_NE(dialog, nullptr);
    UIAllianceFlagItem* cell = dialog->Flags().at(2);
    std::vector<bool> markedWhenReported;
    cell->SetCallback([&](UIAllianceFlagItem* row) { markedWhenReported.push_back(row->IsOn()); });
    cell->_toggle->SetIsOn(true);
    EXPECT_EQ(markedWhenReported, std::vector<bool>{false});
    EXPECT_TRUE(cell->IsOn());
    cell->_toggle->SetIsOn(false);
    EXPECT_FALSE(cell->IsOn());
    cell->SetIsOn(false);
    EXPECT_EQ(markedWhenReported.size(), 1u) << "unmarking reports nothing";
    // A cell made from the template has no flag until it is given one.
    auto* fresh = eng::Instantiate(cell->GameObject(),
                                   cell->GameObject().parent() ? &cell->GameObject().parent()->transform() : nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetComponent<UIAllianceFlagItem>()->GetFlagIndex(), -1);
}

TEST_F(UIAllianceFlagTest, AnotherFlagSendsTheChangeWhoseSuccessClosesAndFewerCreditsShowTheRedPrice) {
    UIAllianceFlag* dialog = OpenFlags();
    ASSERT_NE(dialog, nullptr);
    dialog->Flags()[8]->SetSelectState(true);
    EXPECT_EQ(Marked(*dialog), std::vector<int32_t>{9});
    PressChange(*dialog);
    ASSERT_TRUE(Wait([&] { return !dialog->IsShow(); }));
    EXPECT_EQ(net.Body("union.ChangeBadge"), R"({"union_id":900,"union_name":"Iron Nine","flag":9})");
    EXPECT_TRUE(MessageShown("T:union_modify_success"));
    h.Frame();

    // Shown again after the credits fell below the price: red, and the cells are made anew.
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetCredits2(49);
    dialog = OpenFlags();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TxtCost()->color(), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(dialog->Flags().size(), 105u);
}

TEST_F(UIAllianceFlagTest, AFlagOutsideTheCellsChoosesNoneAndTheChangeButtonThenDoesNothing) {
    for (const int16_t flag : {int16_t{0}, int16_t{106}}) {
        SCOPED_TRACE(flag);
        AllianceMgr::Instance()->GetAllianceBaseInfo()->flag = flag;
        UIAllianceFlag* dialog = OpenFlags();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Selected(), nullptr);
        EXPECT_TRUE(Marked(*dialog).empty());
        PressChange(*dialog);
        EXPECT_TRUE(dialog->IsShow());
        dialog->Close();
        h.Frame();
    }
    EXPECT_EQ(net.Sent("union.ChangeBadge"), 0u);
}

TEST_F(UIAllianceFlagTest, TheStateLogListsNewestFirstAcrossTimesMoreThan2To31MsApartAndIgnoresTheStoreLog) {
    auto* dialog = OpenShown<UIAllianceState>("UIAllianceState");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Wait([&] { return dialog->StateData()->size() == 4; }));
    std::vector<int64_t> ids;
    for (const auto& m : *dialog->StateData()) {
        ids.push_back(m->id);
    }
    // 3e9 and 1000 are more than 2^31 apart; the twins at 2e9 keep the server's order.
    EXPECT_EQ(ids, (std::vector<int64_t>{2, 3, 4, 1}));
    EXPECT_EQ(net.Body("union.GetDynamicState"), R"({"union_id":900,"union_name":"Iron Nine"})");

    CEvent::AllianceState store;
    store.type = CEvent::AllianceState::eType::StoreLog;
    store.msgs = std::make_shared<std::vector<std::shared_ptr<AllianceStateMsg>>>();
    CEventManager::FireEvent(EventSender(this), store);
    EXPECT_EQ(dialog->StateData()->size(), 4u);
}

TEST_F(UIAllianceFlagTest, TheRankPageClosesByItsReturnAndItsMask) {
    for (const char* close : {"btnReturn", "imgMask"}) {
        SCOPED_TRACE(close);
        auto* page = OpenShown<UIAllianceURank>("UIAllianceURank");
        ASSERT_NE(page, nullptr);
        Press(page->_uiLink->Get<eng::Button>(close));
        EXPECT_FALSE(page->IsShow());
        h.Frame();
    }
}

}  // namespace
}  // namespace wendle::test
