// The campaign screen's function tree: building from the table, children and main-screen lists,
// and jumps into the dialogs named by the rows, with the top-rank list's grey state.
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "CampaignFixture.h"
#include "events/catalog/CMessageEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionUi.h"
#include "net/CSTcpMsg.h"
#include "net/records/CampaignRecords.gen.h"
#include "support/EchoTexts.h"
#include "support/EngineHarness.h"
#include "ui/framework/UIContex.h"
#include "ui/framework/UIPopupTips.h"

namespace wendle::test {
namespace {

// Rows in table order: the root 1000, its children 1001 (order 2), 1002 (order 1, no dialog) and
// 1004 (order 1, the top-rank list), a repeat of 1001, and 1005 whose dialog is not registered.
constexpr const char* kRows = R"({"campaign_function": {
    "1": {"extraData": {"functype": "1", "funcID": "1000", "isShowMain": "1"}},
    "2": {"extraData": {"functype": "2", "funcID": "1001", "baseFuncID": "1000", "order": "2",
                        "uiName": "UICampaignBattle", "uiOpenParam": "p1", "isShowMain": "1", "lockshow": "1"}},
    "3": {"extraData": {"functype": "2", "funcID": "1002", "baseFuncID": "1000", "order": "1", "uiName": ""}},
    "4": {"extraData": {"functype": "2", "funcID": "1004", "baseFuncID": "1000", "order": "1",
                        "uiName": "UICampaignRank"}},
    "5": {"extraData": {"functype": "2", "funcID": "1001", "baseFuncID": "1000", "uiName": "UIOther"}},
    "6": {"extraData": {"functype": "2", "funcID": "1005", "uiName": "UINoSuchDialog"}}}})";

// Opens only the dialogs it knows, recording every open.
class RecordingDialogs final : public FunctionUi {
public:
    // Keeps the context along with the name, so a test can look into what the jump handed to the
    // dialog.
    struct Open {
        std::string name;
        std::shared_ptr<UIContex> context;
    };
    // An unknown name returns false and leaves no record, so the size of `opened` counts
    // successful opens and not attempts.
    bool OpenUI(const std::string& name, const std::string& resKey, std::shared_ptr<UIContex> context,
                bool needwait) override {
        (void)resKey;
        (void)needwait;
        if (!known.count(name)) {
            return false;
        }
        opened.push_back({name, std::move(context)});
        return true;
    }
    // Answers from the same set as OpenUI(), so the check made while the table is built agrees
    // with what a later jump could open.
    bool HasDialogClass(const std::string& name) override { return known.count(name) > 0; }
    // UIOther and UINoSuchDialog from the rows are left out on purpose of the warning test.
    std::set<std::string> known{"UICampaignBattle", "UICampaignRank"};
    std::vector<Open> opened;
};

class CampaignFuncMgrTest : public ::testing::Test {
protected:
    // The order matters: the function tree is built from the rows and asks the installed
    // FunctionUi about dialog classes, so both must be in place before Instance() is used.
    void SetUp() override {
        AddCampaignRows<JCCampaignFunction>("campaign_function.json", kRows);
        FunctionUi::Install(dialogs);
        funcs = CampaignFuncMgr::Instance();
    }

    // The reply to the request for the campaigns with a top list.
    void TopIdReply(std::shared_ptr<std::vector<int32_t>> ids) {
        // Passing null leaves the reply's id list as it was constructed, which stands for a reply
        // without ids. The message goes out as an event, so it reaches just those listeners that
        // exist by then.
        auto rsp = std::make_shared<MsgRspCampaignTopIdList>();
        rsp->data = std::make_shared<MsgRspCampaignTopIdList_Data>();
        if (ids) {
            rsp->data->ids = *ids;
        }
        auto msg = std::make_shared<CSTcpMsg>();
        msg->Rsp = rsp;
        CEventManager::FireEvent(EventSender(this), CMessageEvent::MsgEventCampaignTopIdList(msg));
    }

    eng::test::EngineHarness h;
    EchoTexts texts{"[", "]"};  // every key answers "[key]"
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    CampaignFuncMgr* funcs = nullptr;
};

TEST_F(CampaignFuncMgrTest, OneObjectPerFunctionIdWithTheFirstRowOfARepeat) {
    ASSERT_NE(funcs->GetFunctionCfg(1001), nullptr);
    // Rows 2 and 5 both carry function 1001. The parameter "p1" and order 2 come from row 2, which
    // shows that the repeat neither replaces the first row nor merges into it.
    EXPECT_EQ(funcs->GetFunctionCfg(1001)->uiOpenParam(), "p1");
    EXPECT_EQ(funcs->GetFunctionCfg(77), nullptr);
    EXPECT_EQ(funcs->GetFunctionData(77), nullptr);
    CampaignFuncData* battle = funcs->GetFunctionData(1001);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->order(), 2);
    EXPECT_EQ(battle->baseFuncID(), 1000);
    EXPECT_TRUE(battle->lockShow());
    EXPECT_FALSE(battle->IsGray());
    // The class is chosen by function id: 1004 gets its own type, which supplies the grey state,
    // and 1001 does not.
    EXPECT_NE(dynamic_cast<CampaignFuncData_1004*>(funcs->GetFunctionData(1004)), nullptr);
    EXPECT_EQ(dynamic_cast<CampaignFuncData_1004*>(funcs->GetFunctionData(1001)), nullptr);
    EXPECT_TRUE(funcs->GetFunctionCfg(1000)->IsBaseFunction());
    // An id without a row counts as unlocked, so this answer does not prove that the function
    // exists; GetFunctionData() returns null for the same id.
    EXPECT_TRUE(funcs->IsFuncUnlock(77, true));
}

TEST_F(CampaignFuncMgrTest, ChildrenComeByOrderAndTheMainScreenInTableOrder) {
    // 1002 and 1004 share order 1 and keep their table order, then 1001 follows with order 2. The
    // repeated row does not list 1001 twice.
    EXPECT_EQ(funcs->GetAllChildFunc(1000), (std::vector<int32_t>{1002, 1004, 1001}));
    EXPECT_TRUE(funcs->GetAllChildFunc(1001).empty());
    EXPECT_TRUE(funcs->GetAllChildFunc(424242).empty());
    // Rows that name no parent are found under 0, so the root and the parentless 1005 come back
    // together.
    EXPECT_EQ(funcs->GetAllChildFunc(0), (std::vector<int32_t>{1000, 1005}));
    // Rows marked isShowMain are taken whatever their parent or order, so a child can stand beside
    // its root.
    EXPECT_EQ(funcs->GetMainUIFuncInfo(), (std::vector<int32_t>{1000, 1001}));
}

TEST_F(CampaignFuncMgrTest, AJumpOpensTheNamedDialogWithACampaignContext) {
    funcs->Jump(1001, {std::any(2)});
    ASSERT_EQ(dialogs->opened.size(), 1u);
    EXPECT_EQ(dialogs->opened[0].name, "UICampaignBattle");
    ASSERT_NE(dialogs->opened[0].context, nullptr);
    // The pointer form of any_cast gives null when the type differs, so a wrong context fails the
    // next check instead of throwing.
    const auto* data = std::any_cast<CampaignUIData>(&dialogs->opened[0].context->customContex);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->uiOpenParam, "p1");
    ASSERT_EQ(data->args.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(data->args[0]), 2);
}

TEST_F(CampaignFuncMgrTest, WithoutADialogNothingOpensAndNoTipShows) {
    // Row 3 has an empty uiName, which is a function without a dialog and not a wrong name: it
    // cannot jump, but it draws no warning either.
    EXPECT_FALSE(funcs->GetFunctionData(1002)->IsCanJump());
    funcs->Jump(1002);
    funcs->Jump(424242);
    EXPECT_TRUE(dialogs->opened.empty());
    // Both presses stay silent, unlike a press on a grey function, which shows a tip.
    EXPECT_EQ(UIPopupTips::tips(), "");
}

// A row naming no registered dialog class warns once, with its table, row and name, when the table is built; the
// function cannot jump and its press opens nothing and logs nothing more.
TEST_F(CampaignFuncMgrTest, ARowNamingNoDialogClassWarnsOnceWhenBuiltAndCannotJump) {
    // SetUp() has already built the tree once, so the capture starts first and the table is then
    // built again to catch the warning.
    eng::test::LogCapture log;
    funcs->InitCfg();  // the table again, under the capture
    // Reads the whole log anew on each call, so the second count would include a line added by the
    // jump. Filtering on "uiName" keeps unrelated messages out.
    auto lines = [&] {
        std::vector<std::string> out;
        for (const auto& [type, text] : log.Messages()) {
            if (text.find("uiName") != std::string::npos) {
                EXPECT_EQ(type, eng::LogType::Warning) << text;
                out.push_back(text);
            }
        }
        return out;
    };
    // One line, although UIOther is not registered either: it stands in the repeated row for 1001,
    // which is dropped. The fatal check also guards the [0] below.
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_NE(lines()[0].find("campaign_function row 6 (function 1005): uiName \"UINoSuchDialog\""), std::string::npos);
    CampaignFuncData* missing = funcs->GetFunctionData(1005);
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->DialogMissing());
    EXPECT_FALSE(missing->IsCanJump());
    EXPECT_FALSE(funcs->GetFunctionData(1001)->DialogMissing());
    funcs->Jump(1005);
    EXPECT_TRUE(dialogs->opened.empty());
    EXPECT_EQ(lines().size(), 1u) << "the press logs nothing more";
}

TEST_F(CampaignFuncMgrTest, TheTopRankListIsGreyUntilACampaignHasOne) {
    // Called for its effect: the manager has to exist before TopIdReply() fires the event, or the
    // ids would reach nobody.
    CampaignMgr::Instance();
    CampaignFuncData* rank = funcs->GetFunctionData(1004);
    ASSERT_NE(rank, nullptr);
    EXPECT_TRUE(rank->IsGray());
    funcs->Jump(1004);
    // The rank dialog is registered here, so it is the grey state that stops the jump, and the tip
    // tells the player why.
    EXPECT_TRUE(dialogs->opened.empty());
    EXPECT_EQ(UIPopupTips::tips(), "[campaign_text_253]");

    TopIdReply(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{5, 2}));
    // The reply came as 5, 2 and the list is held in ascending order.
    EXPECT_EQ(CampaignMgr::Instance()->GetTopRankList(), (std::vector<int32_t>{2, 5}));
    // The same object changes its answer, since the grey state follows the manager's list and is
    // not fixed when the tree is built.
    EXPECT_FALSE(rank->IsGray());
    funcs->Jump(1004);
    ASSERT_EQ(dialogs->opened.size(), 1u);
    EXPECT_EQ(dialogs->opened[0].name, "UICampaignRank");

    // A reply without ids leaves the list empty again.
    TopIdReply(nullptr);
    // Each reply replaces the list instead of adding to it, so an empty one turns the function
    // grey again.
    EXPECT_TRUE(CampaignMgr::Instance()->GetTopRankList().empty());
    EXPECT_TRUE(rank->IsGray());
}

}  // namespace
}  // namespace wendle::test
