// The alliance dialog's base information against the local server: the multi-purpose button by case (join, full,
// password, help, disband, hidden), the member menu by rank and edit mode, the impeachment with its default cost,
// saving, and the short resource figures.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/ui/AllianceUiFixture.h"
#include "alliance/ui/UIAlliance.h"
#include "alliance/ui/UIAllianceBaseInfo.h"
#include "alliance/ui/UIAllianceInfo.h"
#include "alliance/ui/UIAllianceMemberItem.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCAlliance.gen.h"
#include "engine/assets/Asset.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiPresser.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/ButtonPress.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UIPopMenu.h"

namespace wendle::test {
namespace {

using Type = UIAllianceInfo::InfoTabType;
using Keys = std::vector<std::string>;
// The member whose row the tests press as the other party. Its id is in the records of both
// alliance 901 and alliance 31, and its rank is rewritten where a case needs another one.
constexpr int64_t kLeader = 5001;

// Opens the alliance dialog on one alliance and lets a test edit the record its base information
// panel shows. `OpenOn` has to succeed before `Param`, `Member` or `ShowAsRank` is used, because
// they all go through `dialog`. After an edit a test either presses at once, where the panel reads
// the record at the press, or shows the panel again, where what is drawn has to follow.
class UIAllianceBaseInfoTest : public AllianceUiTest {
protected:
    UIAllianceBaseInfoTest() {
        // No impeachment cost in the config.
        JCManager::Instance()->AddConfig<JCAllianceConfig>(std::make_shared<const eng::Asset>(
            std::string(kConfigAssetFolder) + std::string(JCAllianceConfig::kConfigKey) + ".json",
            JCManager::EncodeAsset(R"({"union_config": {"UNION_SEND_CLEAR_CD_MIN_TIME": 60}})")));
        // The placeholder makes the cost visible in the echoed text: a cost of 200 reads
        // "T:impeach for 200", where the bare key would hide the number.
        texts.texts["union_impeach_dialog"] = "T:impeach for {0}";
    }
    /// The dialog on alliance `id` with its record loaded; the base information panel, or null.
    UIAllianceBaseInfo* OpenOn(int64_t id, const std::string& name) {
        // The parameter carries just the id and the name; the member list and the rest come with
        // the server's record, which is why the wait below compares `union_id` before anything is
        // read from it.
        UIAllianceOpenParam param;
        param.allianceID = id;
        param.allianceName = name;
        dialog = OpenShown<UIAlliance>("UIAlliance", std::any(param));
        if (!dialog || !Wait([&] {
                const auto& p = dialog->InfoPanel()->Param();
                return p && p->baseData && p->baseData->union_id == id;
            })) {
            return nullptr;
        }
        // The cast gives null when the tab carries a panel of another type, for instance a
        // recording one, and the caller's assertion then stops the test.
        auto* panel =
            dynamic_cast<UIAllianceBaseInfo*>(dialog->InfoPanel()->TabDatas().at(Type::Info).panelClass.get());
        if (panel) {
            // Shown once more now that the record is known to be in, so that the rows and the
            // button are drawn from it; the frame passes before a test looks for them.
            panel->Show(Param());
            h.Frame();
        }
        return panel;
    }
    // The dialog's own parameter, not a copy: a change made through it is a change to the record
    // on the screen.
    const std::shared_ptr<UIAllianceOpenParam>& Param() const { return dialog->InfoPanel()->Param(); }
    // The member object held by the shown record, so assigning its `u_rank` changes the rank the
    // panel sees. Null when the id is not in the record.
    std::shared_ptr<CJsonAllianceMember> Member(int64_t id) const {
        const auto* m = Param()->baseData->member.Find(id);
        return m ? *m : nullptr;
    }
    // Searches the list's active items and passes over rows switched off or without a member. Null
    // when the member has no such row; look the row up again after a refill instead of keeping the
    // pointer.
    UIAllianceMemberItem* RowOf(UIAllianceBaseInfo& panel, int64_t id) const {
        for (const ScrollFillView& v : panel._objMembers->ActiveItems) {
            auto* row = v.As<UIAllianceMemberItem>();
            if (row && v.GameObject()->ActiveSelf() && row->ShowMember() && row->ShowMember()->player_id == id) {
                return row;
            }
        }
        return nullptr;
    }
    // The instance is tested first because it can be null while no confirmation has been opened.
    static bool DialogShown() { return UIPopupDialog::Instance() && UIPopupDialog::Instance()->IsShow(); }
    /// Presses the confirmation's first ("btn0") or second ("btn1") button.
    void PressDialog(const char* button) {
        Press(UIPopupDialog::Instance()->GameObject().GetComponent<UILink>()->Get<eng::Button>(button));
    }
    // Returns false when no confirmation comes up. True means that it came up and the press was
    // tried; a press that fails is recorded as a test failure by `Press` itself.
    bool Confirm() {
        if (!Until([] { return DialogShown(); })) {
            return false;
        }
        PressDialog("btn1");
        return true;
    }

    /// The panel shown again, by its tab, to the player as one of `rank`: the rank decides what it shows.
    void ShowAsRank(int16_t rank) {
        // The rank has to be written before the tab is pressed, since the press is what makes the
        // panel read it again.
        Member(kSelf)->u_rank = rank;
        PressTab(presser, dialog->InfoPanel()->_tabBtns.get(), static_cast<int32_t>(Type::Info));
    }
    UIAlliance* dialog = nullptr;
};

TEST_F(UIAllianceBaseInfoTest, WithoutAllianceTheButtonJoinsRefusesAFullAllianceAndAsksForAPassword) {
    UIAllianceBaseInfo* panel = OpenOn(31, "ab one");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->_btnOther.get()));
    EXPECT_EQ(panel->OtherBtnKey(), "union_join");
    EXPECT_FALSE(Shown(panel->_btnSetting.get()));
    EXPECT_FALSE(Shown(panel->_btnInfo.get()));
    // 12 members of a limit the record leaves at 0: full.
    Press(panel->_btnOther.get());
    EXPECT_TRUE(Wait([] { return UIPopupTips::tips() == "T:union_full"; }));
    // A limit of 30 leaves room for the 12 members, so the press gets past the full check and
    // meets the password next. The panel is not shown again: the button reads the record when it
    // is pressed.
    Param()->baseData->clan->max_number = 30;
    Param()->baseData->clan->password = "set";
    Press(panel->_btnOther.get());
    ASSERT_TRUE(Until([&] { return ShownDialog("UIAllianceEnterPwd") != nullptr; }));
    // The pointer form of `any_cast` gives null on another type instead of throwing, so the next
    // assertion also checks what kind of payload was passed.
    const auto* passed = std::any_cast<std::shared_ptr<UIAllianceOpenParam>>(
        &ShownDialog("UIAllianceEnterPwd")->uicontext->customContex);
    ASSERT_NE(passed, nullptr);
    // Compares the pointers: the password dialog has to receive the same parameter object, not an
    // equal one.
    EXPECT_EQ(*passed, Param());
    // Neither the full alliance nor the one with a password may have sent a join so far, so the
    // body read below belongs to the last press.
    EXPECT_EQ(net.Sent("union.Join"), 0u);
    Param()->baseData->clan->password = "";
    Press(panel->_btnOther.get());
    ASSERT_TRUE(Settled("union.Join"));
    EXPECT_EQ(net.Body("union.Join"), R"({"union_id":31,"union_name":"ab one","password":""})");
}

TEST_F(UIAllianceBaseInfoTest, TheOwnLeaderAloneDisbandsAndAMemberPushTurnsTheButtonIntoHelp) {
    ASSERT_TRUE(Join());
    UIAllianceBaseInfo* panel = OpenOn(kJoined, "Ab Wolves");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->OtherBtnKey(), "buy_arrive") << "rank 3 asks for help";
    // The player leads alone.
    AllianceMgr* mgr = AllianceMgr::Instance();
    // Disbanding needs both conditions: the player at rank 5 and no other member. The manager's
    // record is given the same members, because the pushes below start from that one.
    Param()->baseData->member.Remove(kLeader);
    Member(kSelf)->u_rank = 5;
    mgr->GetAllianceInfo()->member = Param()->baseData->member;
    panel->Show(Param());
    EXPECT_EQ(panel->OtherBtnKey(), "union_destroy");
    EXPECT_TRUE(Shown(panel->_btnSetting.get()));

    // A second member arrives by push: the next show asks for help.
    auto joiner = std::make_shared<CJsonAllianceMember>();
    joiner->player_id = 7777;
    joiner->u_rank = 1;
    joiner->name = "New";
    mgr->GetAllianceInfo()->member.InsertOrAssign(7777, joiner);
    CEvent::AllianceNtf ntf;
    ntf.type = CEvent::AllianceNtf::eType::Member;
    CEventManager::FireEvent(EventSender(nullptr), ntf);
    // Checked before the panel is shown again, so it is the event alone that has brought the
    // manager's new member into the shown record.
    EXPECT_NE(Member(7777), nullptr);
    panel->Show(Param());
    EXPECT_EQ(panel->OtherBtnKey(), "buy_arrive");

    // Alone again: only the confirmation's second button disbands.
    mgr->GetAllianceInfo()->member.Remove(7777);
    CEventManager::FireEvent(EventSender(nullptr), ntf);
    panel->Show(Param());
    ASSERT_EQ(panel->OtherBtnKey(), "union_destroy");
    Press(panel->_btnOther.get());
    ASSERT_TRUE(Until([] { return DialogShown(); }));
    EXPECT_EQ(UIPopupDialog::Instance()->txtDesc->text(), "T:union_destroy_confirm");
    // The first button has to close the confirmation without a request; the frame after it gives a
    // wrongly sent one the chance to be written. The button is then pressed anew to open a second
    // confirmation.
    PressDialog("btn0");
    h.Frame();
    EXPECT_EQ(net.Sent("union.Dissolution"), 0u);
    Press(panel->_btnOther.get());
    ASSERT_TRUE(Confirm());
    ASSERT_TRUE(Settled("union.Dissolution"));
    EXPECT_EQ(net.Sent("union.Dissolution"), 1u);
}

TEST_F(UIAllianceBaseInfoTest, TheMemberMenuOffersWhatTheRanksAllow) {
    ASSERT_TRUE(Join());
    UIAllianceBaseInfo* panel = OpenOn(kJoined, "Ab Wolves");
    ASSERT_NE(panel, nullptr);
    // One press on a row: the player's rank, the rank given to the leader's row, the mode, whether
    // the player's own row is pressed, and the expected entries in order. With `self` set the
    // target rank is not used, hence the 0.
    struct Case {
        int16_t my;
        int16_t target;
        bool editing;
        bool self;
        Keys keys;
    };
    // The eight editing cases come before the three others, so the mode changes twice: on the
    // first case and on the ninth. While editing, rank 3 gets entries on ranks 1 and 2 but none on
    // its equal or above; on rank 2, rank 5 gets two entries more than rank 3.
    const Case cases[] = {
        {3, 1, true, false, {"union_permission3", "union_permission2"}},
        {3, 2, true, false, {"union_permission3", "union_permission4"}},
        {3, 3, true, false, {}},
        {3, 4, true, false, {}},
        {3, 0, true, true, {}},
        {5, 2, true, false, {"union_permission1", "union_permission3", "union_permission4", "dist_btn"}},
        {5, 0, true, true, {"dist_btn"}},
        {4, 0, true, true, {"dist_btn"}},
        {3, 5, false, false, {"btn_view", "btn_moreinfo", "dist_delate"}},
        {3, 2, false, false, {"btn_view", "btn_moreinfo"}},
        {3, 0, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.my) + " on " + std::to_string(c.target) + (c.editing ? " editing" : ""));
        if (c.editing != panel->IsInEditor()) {
            // Only a rank above 3 is shown the setting button: the player enters the editor as one, and a lower rank
            // in the cases below is a demotion that came while editing.
            ShowAsRank(5);
            Press(c.editing ? panel->_btnSetting.get() : panel->_btnSave.get());
        }
        // Written after the switch of mode, which leaves the player at rank 5. No new show is
        // needed, as the menu is put together from the ranks at the press.
        Member(kSelf)->u_rank = c.my;
        if (!c.self) {
            Member(kLeader)->u_rank = c.target;
        }
        // The menu the last case opened lies over the row: a tap beside it closes it first.
        TapBesideMenu(panel->_popMenu->GameObject());
        UIAllianceMemberItem* row = RowOf(*panel, c.self ? kSelf : kLeader);
        ASSERT_NE(row, nullptr);
        Press(row->btnClick.get());
        EXPECT_EQ(panel->MenuKeys(), c.keys);
        // A member is held as clicked just while there is something to offer: an empty menu must
        // leave none behind.
        EXPECT_EQ(panel->ClickItemMember() != nullptr, !c.keys.empty());
    }
}

TEST_F(UIAllianceBaseInfoTest, AnotherAlliancesRowsOfferVisitAndMoreAndItsButtonIsHiddenForAMember) {
    ASSERT_TRUE(Join());
    UIAllianceBaseInfo* panel = OpenOn(31, "ab one");
    ASSERT_NE(panel, nullptr);
    // The player already belongs to alliance 901, so there is nothing to join here. Ranks play no
    // part in the rows of another alliance either: the player's own id and the leader get the same
    // two entries.
    EXPECT_FALSE(Shown(panel->_btnOther.get()));
    for (int64_t id : {kSelf, kLeader}) {
        UIAllianceMemberItem* row = RowOf(*panel, id);
        ASSERT_NE(row, nullptr);
        Press(row->btnClick.get());
        EXPECT_EQ(panel->MenuKeys(), (Keys{"btn_view", "btn_moreinfo"}));
    }
    // A tap beside the menu closes it.
    ASSERT_TRUE(panel->_popMenu->GameObject().ActiveInHierarchy());
    TapBesideMenu(panel->_popMenu->GameObject());
    EXPECT_FALSE(panel->_popMenu->GameObject().ActiveInHierarchy());
}

TEST_F(UIAllianceBaseInfoTest, TheImpeachmentNamesTheDefaultCostAndSendsOnTheSecondButtonWithTheCredits) {
    ASSERT_TRUE(Join());
    UIAllianceBaseInfo* panel = OpenOn(kJoined, "Ab Wolves");
    ASSERT_NE(panel, nullptr);
    // The fixture's config has no entry for the cost, so this is the panel's default. The 300
    // credits set below cover it.
    EXPECT_EQ(panel->_impeachCost(), 200);
    Member(kSelf)->u_rank = 4;
    SelfPlayerInfo::Instance()->GetPlayerInfo().SetCredits(300);
    Press(RowOf(*panel, kLeader)->btnClick.get());
    ASSERT_EQ(panel->MenuKeys(), (Keys{"btn_view", "btn_moreinfo", "dist_delate"}));
    // Guards the access to index 2, the third entry "dist_delate", which opens the impeachment's
    // confirmation.
    ASSERT_GE(panel->_popMenu->CustomBtns().size(), 3u);
    Press(panel->_popMenu->CustomBtns()[2].get());
    EXPECT_EQ(panel->ClickItemMember(), nullptr) << "the menu closed as the confirmation opened";
    ASSERT_TRUE(Until([] { return DialogShown(); }));
    EXPECT_EQ(UIPopupDialog::Instance()->txtDesc->text(), "T:impeach for 200");
    PressDialog("btn1");
    ASSERT_TRUE(Settled("union.ImpeachLeader"));
    EXPECT_EQ(net.Sent("union.ImpeachLeader"), 1u);
}

TEST_F(UIAllianceBaseInfoTest, SavingSendsOnlyWhatChangedAndTheResourcesShowShortFromTenThousand) {
    ASSERT_TRUE(Join());
    UIAllianceBaseInfo* panel = OpenOn(kJoined, "Ab Wolves");
    ASSERT_NE(panel, nullptr);
    // The two values lie on either side of the limit: 9999 is still written out, 10000 becomes
    // "10K".
    Param()->baseData->clan->r1 = 9999;
    Param()->baseData->clan->r2 = 10000;
    panel->Show(Param());
    EXPECT_EQ(TextOf(panel->_txtResCoin.get()), "9999");
    EXPECT_EQ(TextOf(panel->_txtResOil.get()), "10K");

    ShowAsRank(5);  // a rank shown the setting button
    Press(panel->_btnSetting.get());
    EXPECT_TRUE(panel->IsInEditor());
    EXPECT_EQ(panel->OtherBtnKey(), "union_inivite");
    Press(panel->_btnSave.get());
    EXPECT_FALSE(panel->IsInEditor());
    EXPECT_EQ(panel->OtherBtnKey(), "buy_arrive");
    // A save without an edit must send nothing; the frame lets a stray request be written before
    // the counts are read.
    h.Frame();
    EXPECT_EQ(net.Sent("union.ChangeDesc"), 0u);
    EXPECT_EQ(net.Sent("union.ChangePass"), 0u);

    // Counted before the save, because a successful change also fetches the alliance again and
    // earlier fetches are already in the total.
    const size_t fetched = net.Sent("union.GetUnionInfo");
    Press(panel->_btnSetting.get());
    panel->_txtDescInput->SetText("new words");
    Press(panel->_btnSave.get());
    EXPECT_EQ(panel->_txtDescInput->text(), "");
    ASSERT_TRUE(Settled("union.ChangeDesc"));
    EXPECT_NE(net.Body("union.ChangeDesc").find("new words"), std::string::npos);
    EXPECT_TRUE(Wait([] { return UIPopupTips::tips() == "T:union_modify_success"; }));
    EXPECT_TRUE(Wait([&] { return net.Sent("union.GetUnionInfo") > fetched; }));
    // The password was not touched, so the changed description must not bring a password request
    // along.
    EXPECT_EQ(net.Sent("union.ChangePass"), 0u);
}

TEST_F(UIAllianceBaseInfoTest,
       AnAllianceChangeFetchesTheAllianceAgainWhileThePanelIsHiddenAndARankChangeRefillsTheRows) {
    ASSERT_TRUE(Join());
    UIAllianceBaseInfo* panel = OpenOn(kJoined, "Ab Wolves");
    ASSERT_NE(panel, nullptr);
    // Another tab hides the panel, which shows that it goes on listening to events while it is not
    // on the screen.
    PressTab(presser, dialog->InfoPanel()->_tabBtns.get(), static_cast<int32_t>(Type::Message));
    ASSERT_FALSE(Shown(panel));
    const size_t fetched = net.Sent("union.GetUnionInfo");
    CEvent::AllianceInfoChange kick;
    kick.type = CEvent::AllianceInfoChange::eType::Kick;
    CEventManager::FireEvent(EventSender(nullptr), kick);
    ASSERT_TRUE(Wait([&] { return net.Sent("union.GetUnionInfo") == fetched + 1; }));
    // The requests are indexed from 0, so the count taken before the event is the index of the new
    // one: after two fetches, at 0 and 1, the next is at 2.
    EXPECT_EQ(net.Body("union.GetUnionInfo", fetched), R"({"union_id":901,"union_name":"Ab Wolves"})");

    // A promotion takes the manager's members into the shown record.
    ASSERT_TRUE(Settled("union.GetUnionInfo"));
    // A copy of the leader's entry, so that the new id and name leave the leader's own object as
    // it is.
    auto promoted = std::make_shared<CJsonAllianceMember>(*AllianceMgr::Instance()->GetMembers(kLeader));
    promoted->player_id = 8888;
    promoted->name = "Promoted";
    AllianceMgr::Instance()->GetAllianceInfo()->member.InsertOrAssign(8888, promoted);
    CEvent::AllianceInfoChange up;
    up.type = CEvent::AllianceInfoChange::eType::RankUp;
    CEventManager::FireEvent(EventSender(nullptr), up);
    // `Member` looks in the dialog's record while the insert went into the manager's, so finding
    // 8888 proves that the event carried it over.
    EXPECT_NE(Member(8888), nullptr);
}

TEST_F(UIAllianceBaseInfoTest, AMenuEntryActsOnTheMemberItsMenuOpenedForAfterTheConfirmation) {
    ASSERT_TRUE(Join());
    UIAllianceBaseInfo* panel = OpenOn(kJoined, "Ab Wolves");
    ASSERT_NE(panel, nullptr);
    // The leader's row is lowered to rank 2 so that a player of rank 4 is offered the promotion,
    // which comes first in the menu.
    Member(kLeader)->u_rank = 2;
    ShowAsRank(4);
    Press(panel->_btnSetting.get());
    Press(RowOf(*panel, kLeader)->btnClick.get());
    ASSERT_EQ(panel->MenuKeys(), (Keys{"union_permission3", "union_permission4", "dist_btn"}));
    Press(panel->_popMenu->CustomBtns()[0].get());
    // The clicked member is already gone when the confirmation opens, so the request has to use
    // the one the entry kept. The id 5001 in the body below shows that it does.
    EXPECT_EQ(panel->ClickItemMember(), nullptr);
    ASSERT_TRUE(Confirm());
    ASSERT_TRUE(Settled("union.RankUp"));
    EXPECT_NE(net.Body("union.RankUp").find("5001"), std::string::npos);
}

}  // namespace
}  // namespace wendle::test
