// The year-beast invitation dialog in its two modes (the member states, send, accept and the late-found inviter)
// and the task dialog with its cells and claim-all.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "activities/NianMgr.h"
#include "activities/ui/events/nian/NianBaseTaskCell.h"
#include "activities/ui/events/nian/NianFixture.h"
#include "activities/ui/events/nian/NianInvitationItemCell.h"
#include "activities/ui/events/nian/UINianInvitationDiglog.h"
#include "activities/ui/events/nian/UINianTaskDiglog.h"
#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/PopupMessages.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/UIContex.h"
#include "ui/shared/UIPopupReward.h"

namespace wendle::test::nian {
namespace {

using Messages = std::vector<std::pair<std::string, EMessageTipsStyle>>;

constexpr const char* kInvite = "game.yearBeastInvite";
constexpr const char* kInviteResp = "game.yearBeastInviteResp";
constexpr const char* kClaimAll = "game.receiveQuestsReward";

// Adds the alliance to the base fixture. The port is installed after the base set-up, but no
// members are loaded until a test calls LoadAlliance, so a test can also look at the dialog while
// the member table is still missing.
class NianTeamTest : public NianTest {
protected:
    void SetUp() override {
        NianTest::SetUp();
        AllianceMgr::InstallPort();
    }
    void TearDown() override {
        // Taken out before the base teardown, the reverse of the order in SetUp.
        AlliancePort::Install(nullptr);
        NianTest::TearDown();
    }
    void LoadAlliance() {
        AllianceMgr::Instance()->UpdateAllianceData();
        // The update is answered later, so the helper pumps until the member table exists. A
        // failed assertion here returns from this helper alone; the calling test runs on without
        // members.
        ASSERT_TRUE(net.Pump([] { return AllianceMgr::Instance()->GetMembers() != nullptr; }));
    }
    /// The state record of a variable naming `inviters` (waiting for the player) and `invited` (by the player),
    /// with the team `team`.
    static void Invitations(std::vector<int64_t> inviters, std::vector<int64_t> invited, std::vector<int64_t> team) {
        auto var = std::make_shared<CJsonVar>();
        var->value = 150;
        var->last_time = 1767690000;
        var->values = std::make_shared<eng::OrderedMap<int32_t, int32_t>>();
        // With no inviters the map stays null rather than empty, so the record looks like a
        // variable without invitations. The inviters are the keys of this map, while the invited
        // players go into the plain list i64Values.
        if (!inviters.empty()) {
            var->I64MapValues = std::make_shared<eng::OrderedMap<int64_t, int64_t>>();
            for (int64_t id : inviters) {
                var->I64MapValues->InsertOrAssign(id, 0);
            }
        }
        var->i64Values = std::make_shared<std::vector<int64_t>>(std::move(invited));
        NianMgr* mgr = NianMgr::Instance();
        mgr->UpdateNianBeastLevelupDataInfo();  // drops the team of an earlier record
        mgr->UpdateBaseData(var);
        std::vector<std::shared_ptr<YearBeastTeamData>> members;
        for (int64_t id : team) {
            auto m = std::make_shared<YearBeastTeamData>();
            m->id = id;
            members.push_back(std::move(m));
        }
        // The team comes last because it is stored in the record that the two update calls above
        // prepare. Set earlier, it would be dropped with the old record.
        mgr->NianBeastLevelupDataInfo()->SetYearBeastTeamDataList(members);
    }
    UINianInvitationDiglog* OpenInvitations(int32_t mode) {
        // The mode travels as the first value of the context and comes back as the dialog's
        // Type(): 1 lists received invitations, 2 lists members to invite. The result may be null,
        // so callers assert it first.
        UINianInvitationDiglog* d = Open<UINianInvitationDiglog>(std::make_shared<UIContex>(mode, std::any{}));
        Run(0.1);
        return d;
    }
    // Keeps the order and the duplicates of the list, so one comparison checks both the sorting
    // and that a member is not listed twice.
    static std::vector<int64_t> Ids(const UINianInvitationDiglog& d) {
        std::vector<int64_t> out;
        for (const auto& m : d.List()) {
            out.push_back(m->player_id);
        }
        return out;
    }
    /// The cell showing member `id`, or null.
    static NianInvitationItemCell* CellOf(const UINianInvitationDiglog& d, int64_t id) {
        for (const auto& ref : d.Cells()) {
            NianInvitationItemCell* c = ref.get();
            // A cell counts as showing the member if it is active and bound to one. Cells are
            // reused between rebuilds, so an inactive spare that still holds the member must not
            // match.
            if (c && c->GameObject().ActiveSelf() && c->Member() && c->Member()->player_id == id) {
                return c;
            }
        }
        return nullptr;
    }
    static bool Shown(NianInvitationItemCell* c, const char* name) {
        UILink* link = c ? c->GameObject().GetComponent<UILink>() : nullptr;
        eng::SceneObject* o = link ? link->Get(name) : nullptr;
        // False also when the cell, its link or the name is missing, so a false result alone does
        // not prove that the widget exists. Being active in the hierarchy needs the parents to be
        // active too.
        return o && o->ActiveInHierarchy();
    }
    static std::string CellText(NianInvitationItemCell* c, const char* name) {
        UILink* link = c ? c->GameObject().GetComponent<UILink>() : nullptr;
        eng::Text* t = link ? link->Get<eng::Text>(name) : nullptr;
        // The marker text tells a missing widget from one whose text is empty.
        return t ? t->text() : "<none>";
    }
};

// The data puts one member in each state: 7001 is both invited and in the team, 7002 is only in
// the team, and 5001 is neither and so gets the send button. That button is then pressed twice,
// with a refusal expected first and a success second.
TEST_F(NianTeamTest, InviteModeShowsEachMembersStateWithoutThePlayerAndSendsToTheOthers) {
    LoadAlliance();
    Invitations({}, {7001}, {7001, 7002});
    UINianInvitationDiglog* d = OpenInvitations(2);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Type(), 2);
    EXPECT_EQ(Txt(d, "txtTitle"), "T:nian_beast_35");
    EXPECT_EQ(Ids(*d), (std::vector<int64_t>{5001, 6001, 7001, 7002})) << "the table's order, without 10001";
    NianInvitationItemCell* invited = CellOf(*d, 7001);
    ASSERT_TRUE(invited);
    EXPECT_TRUE(Shown(invited, "txtState3")) << "invited wins over being in the team";
    EXPECT_EQ(CellText(invited, "txtState3"), "T:union_inivited");
    EXPECT_FALSE(Shown(invited, "txtState1"));
    EXPECT_FALSE(Shown(invited, "btnSend"));
    EXPECT_FALSE(Shown(invited, "goTypeNode1"));
    NianInvitationItemCell* teammate = CellOf(*d, 7002);
    ASSERT_TRUE(teammate);
    EXPECT_TRUE(Shown(teammate, "txtState1"));
    EXPECT_EQ(CellText(teammate, "txtState1"), "T:nian_beast_32");
    EXPECT_FALSE(Shown(teammate, "btnSend"));
    EXPECT_EQ(CellText(teammate, "txtPlayerName"), "[b]Second[/b]") << "a member's name cannot add markup";
    NianInvitationItemCell* leader = CellOf(*d, 5001);
    ASSERT_TRUE(leader);
    EXPECT_TRUE(Shown(leader, "btnSend"));
    EXPECT_EQ(CellText(leader, "txtLevel"), "20");

    ASSERT_TRUE(PressIn(leader->GameObject(), "btnSend"));
    ASSERT_TRUE(Settled(kInvite));
    EXPECT_EQ(net.Body(kInvite), R"({"invitee":5001})");
    // The popup is waited for separately, since the request being answered does not by itself mean
    // that the message is already up.
    ASSERT_TRUE(net.Pump([] { return !PopupMessages().empty(); }));
    EXPECT_EQ(PopupMessages(), (Messages{{"T:nian_beast_33", EMessageTipsStyle::IDLE}})) << "the team is full";

    // The server now takes the invitation and the record names 5001 as invited.
    Invitations({}, {7001, 5001}, {7001, 7002});
    // Taken before the second send to compare with the count after the rebuild. No event was fired
    // for the new record, so 5001 still shows its send button and can be pressed; the redraw has
    // to come from the reply.
    const size_t cells = d->Cells().size();
    ASSERT_TRUE(PressIn(CellOf(*d, 5001)->GameObject(), "btnSend"));
    ASSERT_TRUE(Settled(kInvite));
    // The refusal is still in the message list, so the second answer is there once the list holds
    // two, and it is the last entry.
    ASSERT_TRUE(net.Pump([] { return PopupMessages().size() >= 2; }));
    EXPECT_EQ(PopupMessages().back(),
              (std::pair<std::string, EMessageTipsStyle>{"T:nian_beast_21", EMessageTipsStyle::IDLE}));
    EXPECT_TRUE(Shown(CellOf(*d, 5001), "txtState3")) << "the list was rebuilt from the record";
    EXPECT_EQ(d->Cells().size(), cells) << "its cells are reused";
}

// Covers the order in which the invitation arrives before the alliance. The inviter's id is kept
// in invitedAllianceIDs although no member matches it yet, and a later rebuild has to find the
// member through that id.
TEST_F(NianTeamTest, ReceivedModeListsALateFoundInviterOnceAndAnswersIt) {
    Invitations({6001}, {}, {});  // the alliance is not loaded yet: 6001 is not found
    ASSERT_EQ(NianMgr::Instance()->NianBeastLevelupDataInfo()->invitedAllianceIDs, (std::vector<int64_t>{6001}));
    UINianInvitationDiglog* d = OpenInvitations(1);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->List().empty());
    LoadAlliance();
    // Three rebuilds in a row: code that appended the found member each time would end with 6001
    // listed three times instead of once.
    for (int i = 0; i < 3; ++i) {
        CEventManager::FireEvent(EventSender(), CEvent::YearBeastUpdateInviteRespEvent());
    }
    EXPECT_EQ(Ids(*d), (std::vector<int64_t>{6001})) << "once, however often the list is rebuilt";
    NianInvitationItemCell* cell = CellOf(*d, 6001);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(Shown(cell, "goTypeNode1"));
    EXPECT_FALSE(Shown(cell, "goTypeNode2"));
    EXPECT_EQ(CellText(cell, "txtGet"), "T:nian_beast_18");
    ASSERT_TRUE(PressIn(cell->GameObject(), "btnGet"));
    ASSERT_TRUE(Settled(kInviteResp));
    EXPECT_EQ(net.Body(kInviteResp), R"({"accept":true,"inviter":6001})");
    // The same cell is pressed again because the accept brought no new record that would remove
    // it. Index 1 below picks the second request of this command, the refusal.
    ASSERT_TRUE(PressIn(cell->GameObject(), "btnRefuse"));
    ASSERT_TRUE(Settled(kInviteResp));
    EXPECT_EQ(net.Body(kInviteResp, 1), R"({"accept":false,"inviter":6001})");
}

// Works on the two ordinary tasks of the event, since the score stages get no cell here. Without
// State, task 2030401 is running at 3 of 5 and task 2030402 is completed and unclaimed. Their
// rewards are 1 and 2, so the number in a popup tells which task paid it.
class NianTaskDialogTest : public NianTest {
protected:
    UINianTaskDiglog* OpenTasks() {
        UINianTaskDiglog* d = Open<UINianTaskDiglog>();
        Run(0.1);
        return d;
    }
    // Changes the task in the manager without firing an event. Call it before the dialog opens, or
    // fire TaskUpdate afterwards to have the cells redrawn. An index beyond the task list throws.
    static void State(size_t i, ETaskState s) { NianMgr::Instance()->tasks().at(i)->CurState(static_cast<int32_t>(s)); }
    static bool Gray(CGameUI* d) {
        auto* g = W<GrayGraphics>(d, "btnGetAllAward");
        return g && g->IsGray();
    }
    static bool CellShows(const UINianTaskDiglog& d, size_t i, const char* name) {
        const NianBaseTaskCell* c = d.Cells().at(i).get();
        UILink* link = c ? c->GameObject().GetComponent<UILink>() : nullptr;
        eng::SceneObject* o = link ? link->Get(name) : nullptr;
        return o && o->ActiveInHierarchy();
    }
};

// One task is still running and the other already rewarded, so neither can be claimed. The greyed
// button still takes the click; it is the handler that must send nothing.
TEST_F(NianTaskDialogTest, NothingClaimableGreysClaimAllWhichThenSendsNothing) {
    State(0, ETaskState::QUEST_STAT_RUNNING);
    State(1, ETaskState::QUEST_STAT_COMPLETED_REWARD);
    UINianTaskDiglog* d = OpenTasks();
    ASSERT_TRUE(d);
    EXPECT_EQ(Txt(d, "txtTitle"), "T:nian_beast_36");
    EXPECT_EQ(Txt(d, "txtRes"), "20");
    ASSERT_EQ(d->Cells().size(), 2u);
    EXPECT_TRUE(CellShows(*d, 0, "txtState1"));
    EXPECT_FALSE(CellShows(*d, 0, "btnGetAward"));
    EXPECT_TRUE(CellShows(*d, 1, "txtState3"));
    EXPECT_TRUE(Gray(d));
    ASSERT_TRUE(ui.Click("btnGetAllAward"));
    // Leaves time for a wrongly sent request to go out before the count is read.
    Run(0.2);
    EXPECT_EQ(net.Sent(kClaimAll), 0u);
}

TEST_F(NianTaskDialogTest, ClaimAllAsksForTheFirstTasksGroupAndShowsOnlyItsOwnTasksRewards) {
    UINianTaskDiglog* d = OpenTasks();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Cells().size(), 2u);
    EXPECT_TRUE(CellShows(*d, 1, "btnGetAward")) << "task 2030402 is completed";
    EXPECT_EQ(Txt(d, "goNianTaskItem/txtName"), "<none>") << "the template is not a cell";
    const NianBaseTaskCell* second = d->Cells()[1].get();
    UILink* link = second->GameObject().GetComponent<UILink>();
    EXPECT_EQ(link->Get<eng::Text>("txtName")->text(), "T:t_b");
    EXPECT_EQ(link->Get("grid")->transform().ChildCount(), 1u) << "one reward";
    EXPECT_FALSE(Gray(d));
    ASSERT_TRUE(ui.Click("btnGetAllAward"));
    ASSERT_TRUE(Settled(kClaimAll));
    // One request names the whole group, the groupId shared by the tasks, instead of one request
    // per task.
    EXPECT_EQ(net.Body(kClaimAll), R"({"group":20304})");
    ASSERT_EQ(d->Awards().size(), 1u);
    EXPECT_EQ(d->Awards()[0].number, 2) << "only the completed task's reward";
    // The size is tested before cell 1 is read, because the wait may look at the list while it is
    // being rebuilt. The cell's widgets are waited for separately below.
    ASSERT_TRUE(Until([d] { return d->Cells().size() == 2 && d->Cells()[1]->Task()->CurState() == 2; }));
    ASSERT_TRUE(Until([d] { return CellShows(*d, 1, "txtState3"); }));
    EXPECT_TRUE(Gray(d)) << "nothing is left to claim";
}

// Guards against rewards piling up in the open dialog. The first claim pays 2 and the second pays
// 1; a list that was not reset would show both in the second popup.
TEST_F(NianTaskDialogTest, TwoClaimAllsInOneDialogEachShowOnlyTheirOwnTasksRewards) {
    UINianTaskDiglog* d = OpenTasks();
    ASSERT_TRUE(d);
    ASSERT_TRUE(ui.Click("btnGetAllAward"));
    ASSERT_TRUE(Settled(kClaimAll));
    ASSERT_TRUE(Until([] { return UIPopupReward::ShownData() != nullptr; }));
    // Kept so that the second popup's data can be told from the first by its address.
    const UIPopupRewardData* first = UIPopupReward::ShownData();
    ASSERT_EQ(first->rewards.size(), 1u);
    EXPECT_EQ(first->rewards[0].number, 2) << "task 2030402's reward";
    EXPECT_EQ(first->bgType, EUIPopupRewardBgType::Blue);
    EXPECT_EQ(first->titleType, EUIPopupRewardType::None);
    ASSERT_TRUE(Until([d] { return Gray(d); }));
    if (UIPopupReward* popup = UIPopupReward::Instance()) {
        popup->Dispose();  // out of the way of the second press
    }
    Run(0.1);

    // The first task is done later, while the dialog is still open.
    State(0, ETaskState::QUEST_STAT_COMPLETED);
    // The state was changed behind the dialog's back, so the event makes it redraw. The handler
    // runs within FireEvent, which is why the button can be checked on the next line without
    // running a frame.
    CEventManager::FireEvent(EventSender(), CEvent::TaskUpdate());
    ASSERT_FALSE(Gray(d));
    ASSERT_TRUE(ui.Click("btnGetAllAward"));
    ASSERT_TRUE(Settled(kClaimAll));
    EXPECT_EQ(net.Sent(kClaimAll), 2u);
    ASSERT_TRUE(Until([first] { return UIPopupReward::ShownData() && UIPopupReward::ShownData() != first; }));
    ASSERT_EQ(UIPopupReward::ShownData()->rewards.size(), 1u) << "not the first claim's reward again";
    EXPECT_EQ(UIPopupReward::ShownData()->rewards[0].number, 1) << "task 2030401's reward";
    ASSERT_EQ(d->Awards().size(), 1u);
}

TEST_F(NianTaskDialogTest, ATaskCellShowsItsProgressAndClaimsItsOwnReward) {
    // Set before the dialog opens, because the cells take their text when they are drawn. The
    // placeholder receives the task's target, 5, not its current count.
    texts.texts["c_a"] = "reach {0}";
    UINianTaskDiglog* d = OpenTasks();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Cells().size(), 2u);
    const auto text = [d](size_t i, const char* name) {
        UILink* link = d->Cells().at(i)->GameObject().GetComponent<UILink>();
        eng::Text* t = link ? link->Get<eng::Text>(name) : nullptr;
        return t ? t->text() : std::string("<none>");
    };
    const auto bar = [d](size_t i) {
        UILink* link = d->Cells().at(i)->GameObject().GetComponent<UILink>();
        eng::Image* img = link ? link->Get<eng::Image>("imgJinDu") : nullptr;
        // A missing bar gives -1, which lies outside the fill range of 0 to 1 and so cannot pass
        // for an empty bar.
        return img ? img->fillAmount() : -1.0f;
    };
    EXPECT_EQ(text(0, "txtTaskDes"), "reach 5") << "the target in the task's text";
    EXPECT_EQ(text(0, "txtJinDu"), "3/5");
    // 3 of 5 is 0.6.
    EXPECT_FLOAT_EQ(bar(0), 0.6f);
    EXPECT_EQ(text(0, "txtState1"), "T:campaign_text_92");
    EXPECT_EQ(text(1, "txtJinDu"), "5/5");
    EXPECT_FLOAT_EQ(bar(1), 1.0f);
    eng::Transform* label = d->Cells()[1]->transform().Find("btnGetAward/txtDes");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GameObject().GetComponent<eng::Text>()->text(), "T:newvip_desc12") << "the claim button's label";

    ASSERT_TRUE(PressIn(d->Cells()[1]->GameObject(), "btnGetAward"));
    ASSERT_TRUE(Settled("game.receiveQuestReward"));
    // The cell's own button claims by quest id, unlike claim-all, which sends the group.
    EXPECT_EQ(net.Body("game.receiveQuestReward"), R"({"questId":2030402})");
    ASSERT_TRUE(Until([] { return UIPopupReward::ShownData() != nullptr; }));
    ASSERT_EQ(UIPopupReward::ShownData()->rewards.size(), 1u);
    EXPECT_EQ(UIPopupReward::ShownData()->rewards[0].number, 2) << "the task's own reward";
    EXPECT_TRUE(CellShows(*d, 1, "txtState3"));
    EXPECT_FALSE(CellShows(*d, 1, "btnGetAward"));
    EXPECT_FALSE(CellShows(*d, 1, "txtState1"));
    ASSERT_TRUE(Until([d] { return Gray(d); })) << "nothing is left to claim after the redraw";
}

}  // namespace
}  // namespace wendle::test::nian
