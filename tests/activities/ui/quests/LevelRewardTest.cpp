// The level rewards, dialog and page alike, against the local server: a row per level group with its level and
// rewards, the label and grey of each state, the claim with its analytics event and the label the task update
// turns, the rows rebuilt on each showing; and activity 1001's entry opening the dialog.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/ui/ActivitiesUiFixture.h"
#include "activities/ui/center/UIActNewCenter.h"
#include "activities/ui/quests/UIActLevelReward.h"
#include "activities/ui/quests/UILevelRewardDialog.h"
#include "activities/ui/quests/UILevelRewardItem.h"
#include "app/ports/DialogsPort.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "player/TaskMgr.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

// Runs one set of checks over two hosts of the same rows, a dialog and a page inside the activity
// centre. Show opens either form and returns its row list, so the parameterised tests need not
// know which one they have. The quests come from a parsed table handed to the task manager, their
// states from the local server's scenario, and a claim goes from a row's button to the server and
// back as a task update. The plain tests cover what only the dialog has: its title, its entry from
// the activity manager and an empty list.
enum class Form { Dialog, Page };

constexpr int32_t kClaimable = 10031;  ///< level 10, completed: claimable
constexpr int32_t kRewarded = 10032;   ///< level 20, reward received
constexpr int32_t kRunning = 10033;    ///< level 30, still counting
// Serves both as the page's id in the function rows and as the key under which the centre keeps
// the attached page, so both uses have to agree.
constexpr int32_t kPageFunc = 20001;

/// The level quests of the scenario: one group each, ordered by their index (the rewarded one first).
constexpr const char* kQuests = R"({"quest": {
    "10031": {"id": 10031, "groupId": 10003, "progress": 10,
              "awards": [{"type": 21, "number": 100}, {"type": 1, "id": 1, "number": 5}],
              "extraData": {"subGroup": "1", "index": "2"}},
    "10032": {"id": 10032, "groupId": 10003, "progress": 20, "awards": [{"type": 21, "number": 200}],
              "extraData": {"subGroup": "2", "index": "1"}},
    "10033": {"id": 10033, "groupId": 10003, "progress": 30, "awards": [{"type": 21, "number": 300}],
              "extraData": {"subGroup": "3", "index": "3"}}}})";

/// The dialogs as the activity manager reaches them, over the dialog manager.
class ManagerDialogs final : public DialogsPort {
public:
    // The context is dropped and null is passed on, which is enough for the one entry tested
    // through this port, since the level dialog needs nothing from it.
    void OpenUI(std::string_view name, const DialogContext*, bool needwait) override {
        CUIManager::Current()->OpenUI(name, nullptr, needwait);
    }
};

class LevelRewardTest : public ActivitiesUiTest {
protected:
    void SetUp() override {
        auto quest = eng::json::ParseRecord<JCQuest>(kQuests);
        // The parse result is checked before it is dereferenced on the next line. A mistake in the
        // JSON text then ends the setup with the parser's message.
        ASSERT_TRUE(quest) << quest.error();
        std::shared_ptr<JCQuest> table = *quest;
        auto normal = std::make_shared<JCNormal>();
        // The lambda keeps its own shared pointers, so both tables outlive SetUp for as long as
        // the task manager holds the source. It is set before InitConfig, so the configuration is
        // built from these quests.
        TaskMgr::Instance()->SetTableSource([table, normal] { return TaskMgr::Tables{table, normal}; });
        ASSERT_TRUE(net.Start("quest-screens.json"));
        ASSERT_TRUE(net.LogIn());
        TaskMgr::Instance()->InitConfig();
    }
    void TearDown() override { DialogsPort::Install(nullptr); }

    const level_reward::Rows* Show(Form form) {
        if (form == Form::Dialog) {
            UILevelRewardDialog* d = Open<UILevelRewardDialog>();
            // Hands out a pointer to the form's own list and not a copy. It shows the new rows
            // after each rebuild, but is valid only while the form exists.
            return d ? &d->ItemList() : nullptr;
        }
        // The first row declares the centre's class and the second puts the page under it by
        // naming that same id, so the page is attached when the centre opens.
        SetFunctions({{UIActNewCenter::kClassFL, 0, 1}, {kPageFunc, UIActNewCenter::kClassFL, 1, "UIActLevelReward"}});
        mgr->OpenUI("UIActNewCenter", nullptr, false);
        Until([this] { return Page() != nullptr; });
        return Page() ? &Page()->ItemList() : nullptr;
    }
    UIActLevelReward* Page() {
        UIActNewCenter* center = mgr->Get<UIActNewCenter>();
        // The wait in Show calls this before the page exists. Checking first matters because at()
        // throws on a missing key.
        if (!center || !center->FunAttachs().contains(kPageFunc)) {
            return nullptr;
        }
        return dynamic_cast<UIActLevelReward*>(center->FunAttachs().at(kPageFunc).get());
    }
    /// Hides and shows the form again.
    void ShowAgain(Form form) {
        // The two forms are hidden in different ways: the dialog is closed and opened again
        // through the manager, while the page only has its object switched off and on. Either form
        // has to have been shown before.
        if (form == Form::Dialog) {
            mgr->Get<UILevelRewardDialog>()->Close();
            Run(0.1);
            ASSERT_NE(Open<UILevelRewardDialog>(), nullptr);
        } else {
            Page()->GameObject().SetActive(false);
            Run(0.1);
            Page()->GameObject().SetActive(true);
        }
        Run(0.1);
    }
    static std::vector<int32_t> Ids(const level_reward::Rows& rows) {
        std::vector<int32_t> out;
        for (const auto& row : rows) {
            // A null row becomes -1, so it appears as a mismatch in the compared list and does not
            // crash the test.
            out.push_back(row ? row->Index() : -1);
        }
        return out;
    }
    std::vector<std::vector<std::string>> Reported(const std::string& name) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : net.host->Calls()) {
            // The method name is tested first, so the arguments are unpacked only for calls of the
            // expected shape. Unpacking a variant that holds another type would throw.
            if (call.method == "addCustomEvent" && std::get<std::string>(call.args.at(0)) == name) {
                out.push_back(std::get<std::vector<std::string>>(call.args.at(1)));
            }
        }
        return out;
    }

    LocalServerLogin net{h};
};

class LevelRewardFormsTest : public LevelRewardTest, public ::testing::WithParamInterface<Form> {};

TEST_P(LevelRewardFormsTest, ARowPerLevelGroupShowsItsLevelItsRewardsAndTheLabelAndGreyOfItsState) {
    const level_reward::Rows* rows = Show(GetParam());
    ASSERT_NE(rows, nullptr);
    // The indexes are 1 for 10032, 2 for 10031 and 3 for 10033, so the rewarded quest leads
    // although its id and level are higher than the claimable one's.
    ASSERT_EQ(Ids(*rows), (std::vector<int32_t>{kRewarded, kClaimable, kRunning})) << "in the groups' index order";
    struct Case {
        size_t row;
        const char* level;
        const char* label;
        bool grey;
        size_t rewards;
    };
    // The running and the claimable row share a label and differ only in the grey, while the
    // rewarded row has its own label and is grey too. The reward counts repeat the awards of each
    // quest: 1, 2 and 1.
    for (const Case& c : std::vector<Case>{{0, "20", "T:levaward_awarded", true, 1},
                                           {1, "10", "T:levaward_award", false, 2},
                                           {2, "30", "T:levaward_award", true, 1}}) {
        SCOPED_TRACE(c.row);
        UILevelRewardItem* row = (*rows)[c.row].get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->GameObject().ActiveSelf());
        EXPECT_EQ(row->_txtNumber->text(), c.level);
        EXPECT_EQ(row->_txtClaim->text(), c.label);
        ASSERT_NE(row->Gray(), nullptr);
        EXPECT_EQ(row->Gray()->IsGray(), c.grey);
        EXPECT_EQ(row->ClickEnabled(), !c.grey);
        ASSERT_EQ(row->Rewards().size(), c.rewards);
        for (const auto& cell : row->Rewards()) {
            ASSERT_NE(cell.get(), nullptr);
            EXPECT_TRUE(cell->GameObject().ActiveSelf());
            // The cells have to hang under the row's layout object, and the template they are made
            // from stays hidden, so it is not seen as an extra reward.
            EXPECT_EQ(cell->transform().parent(), &row->_goLayout->transform());
        }
        EXPECT_FALSE(row->_rewardPreview->GameObject().ActiveSelf()) << "the reward template stays hidden";
    }
}

TEST_P(LevelRewardFormsTest, OnlyTheClaimableRowClaimsWithItsEventAndTheTaskUpdateTurnsItsLabel) {
    const level_reward::Rows* rows = Show(GetParam());
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 3u);
    // Pressing a running or a rewarded quest's button sends nothing.
    ASSERT_TRUE(PressIn((*rows)[2]->GameObject(), "btnClaim"));
    // Both refused presses come before the real claim, while the counts of requests and events are
    // still zero. The short run afterwards gives a wrongly sent request time to show up.
    ASSERT_TRUE(PressIn((*rows)[0]->GameObject(), "btnClaim"));
    Run(0.2);
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 0u);
    EXPECT_TRUE(Reported("getLvGift").empty());

    UILevelRewardItem* claimable = (*rows)[1].get();
    ASSERT_TRUE(PressIn(claimable->GameObject(), "btnClaim"));
    ASSERT_TRUE(net.Pump([claimable] { return claimable->_txtClaim->text() == "T:levaward_awarded"; }));
    // The count is exactly one after all three presses, so neither refused press was sent late.
    EXPECT_EQ(net.Sent("game.receiveQuestReward"), 1u);
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":10031})");
    ASSERT_EQ(Reported("getLvGift").size(), 1u);
    const std::vector<std::string> pair = Reported("getLvGift")[0];
    ASSERT_GE(pair.size(), 2u);
    EXPECT_EQ(pair[0], "questId");
    EXPECT_EQ(pair[1], "10031");
    EXPECT_TRUE(claimable->Gray()->IsGray());
    EXPECT_FALSE(claimable->ClickEnabled());
    // Still two after the update: it changes the label and the grey in place, and adding the cells
    // again would have given four.
    EXPECT_EQ(claimable->Rewards().size(), 2u) << "the rewards are not rebuilt";
}

TEST_P(LevelRewardFormsTest, EachShowingDestroysTheOldRowsAndBuildsThemOnce) {
    const level_reward::Rows* rows = Show(GetParam());
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 3u);
    // This is a copy of the reference and not a reference into the list, since the list's own
    // entries are replaced on the next showing. The copy turns null when the first row is
    // destroyed.
    const eng::Ref<UILevelRewardItem> first = (*rows)[0];
    eng::Transform* content = first->transform().parent();
    ASSERT_NE(content, nullptr);
    // Showing it twice more makes three showings in all. If old rows were kept, the content would
    // hold nine children and not three.
    ShowAgain(GetParam());
    ShowAgain(GetParam());
    EXPECT_EQ(first.get(), nullptr) << "the first showing's row is gone";
    ASSERT_EQ(Ids(*rows), (std::vector<int32_t>{kRewarded, kClaimable, kRunning}));
    EXPECT_EQ(content->ChildCount(), 3u);
}

// The generator gives each instance a readable name, so a failure names the form and not a bare
// index.
INSTANTIATE_TEST_SUITE_P(Forms, LevelRewardFormsTest, ::testing::Values(Form::Dialog, Form::Page),
                         [](const auto& info) { return info.param == Form::Dialog ? "Dialog" : "Page"; });

TEST_F(LevelRewardTest, TheDialogTitlesItselfAndActivity1001sEntryOpensIt) {
    // The activity manager opens dialogs through the port, so the port has to be installed before
    // the entry is called.
    DialogsPort::Install(std::make_shared<ManagerDialogs>());
    ActivityMgr::Instance()->OnLevelReward();
    ASSERT_TRUE(Until([this] { return mgr->Get<UILevelRewardDialog>() && mgr->Get<UILevelRewardDialog>()->IsShow(); }));
    UILevelRewardDialog* d = mgr->Get<UILevelRewardDialog>();
    EXPECT_EQ(d->ItemList().size(), 3u);
    eng::SceneObject* title = ui.Find("UILevelRewardDialog/txtTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<eng::Text>()->text(), "T:act_title30");
    ASSERT_TRUE(ui.Click("UILevelRewardDialog/btnClose"));
    // The state is read straight after the click, with no frame in between, so the close has to
    // take effect during the press.
    EXPECT_FALSE(d->IsShow());
}

TEST_F(LevelRewardTest, WithoutLevelGroupsTheListIsEmpty) {
    // Empties the manager's own collection through the returned reference. It has to happen before
    // the dialog opens, since the rows are built on showing.
    TaskMgr::Instance()->GetSelfLevelTasks().clear();
    UILevelRewardDialog* d = Open<UILevelRewardDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ItemList().empty());
    ASSERT_NE(d->Content(), nullptr);
    EXPECT_EQ(d->Content()->transform().ChildCount(), 0u);
}

}  // namespace
}  // namespace wendle::test
