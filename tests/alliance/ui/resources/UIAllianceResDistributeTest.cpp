// The pool's distribution and the reinforcement request against the local server: choosers cut to the pool, the
// confirm button while something is chosen, the request and its refusal and success; the units held against the
// radio tower, the once-a-second wait, the full tower and the tower without capacity, and the message sent.
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "alliance/ui/dialogs/AllianceDialogFixture.h"
#include "alliance/ui/reinforce/UnitItem.h"
#include "alliance/ui/resources/UIAllianceResDistribute.h"
#include "alliance/ui/resources/UIAllianceSendHelp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/UICommonSlider.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

// Drives the distribution dialog through its widgets: amounts are typed into a chooser's input
// field, and labels and the confirm button are looked up by name in the dialog's UILink. The
// amounts the dialog would send are read from its GiveNum getters, so a test compares what is
// shown with what is held.
class UIAllianceResDistributeTest : public AllianceDialogTest {
protected:
    // Returns void because a fatal gtest assertion needs it. A null chooser ends just this helper:
    // the test records the failure and goes on with its next line.
    static void Choose(UICommonSlider* chooser, const std::string& typed) {
        ASSERT_NE(chooser, nullptr);
        chooser->_inputCount->SetText(typed);
    }
    static std::string TextAt(UIAllianceResDistribute& d, const char* name) {
        return TextOf(d.GameObject().GetComponent<UILink>()->Get<eng::Text>(name));
    }
    bool ConfirmShown(UIAllianceResDistribute& d) {
        return Shown(d.GameObject().GetComponent<UILink>()->Get("btnConfirm"));
    }
};

// The coin pool is 500. Typing 900 gives 500 and leaves 0 in the pool label; typing 100 later
// leaves 400. The button depends on the sum of choices, so it goes away again when the coin
// returns to 0 while oil is 0 and nothing else has been chosen.
TEST_F(UIAllianceResDistributeTest, AmountsAreCutToThePoolAndTheConfirmButtonShowsOnlyWhileOneIsAboveZero) {
    auto member = AllianceMgr::Instance()->GetMembers(5003);
    ASSERT_NE(member, nullptr);
    auto* dialog = OpenShown<UIAllianceResDistribute>("UIAllianceResDistribute", member);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(ConfirmShown(*dialog));

    Choose(dialog->SliderCoin(), "900");
    EXPECT_EQ(dialog->GiveNumCoin(), 500);
    EXPECT_EQ(TextAt(*dialog, "txtResCoin"), "0");
    EXPECT_EQ(TextAt(*dialog, "txtCoinGive"), "500");
    EXPECT_TRUE(ConfirmShown(*dialog));
    // The pool holds no r2: its chooser cannot leave 0.
    Choose(dialog->SliderOil(), "5");
    EXPECT_EQ(dialog->GiveNumOil(), 0);
    EXPECT_EQ(TextAt(*dialog, "txtOilGive"), "0");

    Choose(dialog->SliderCoin(), "0");
    EXPECT_FALSE(ConfirmShown(*dialog));
    // Two resources are chosen before the request so that the body shows which amount lands in
    // which field: 100 coin as r1 and 40 as r5, with the untouched r2 still sent as 0.
    Choose(dialog->SliderU(), "40");
    Choose(dialog->SliderCoin(), "100");
    EXPECT_EQ(TextAt(*dialog, "txtResCoin"), "400");

    // A refusal keeps the dialog and its amounts; the success closes it with its tip.
    Press(dialog->GameObject().GetComponent<UILink>()->Get<eng::Button>("btnConfirm"));
    ASSERT_TRUE(Settled("union.AllocateResources"));
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->GiveNumCoin(), 100);
    EXPECT_EQ(net.Body("union.AllocateResources"),
              R"({"union_id":900,"union_name":"Iron Nine","target_player_id":5003,"r1":100,"r2":0,"r5":40})");
    // Pressed again without typing anything: the second request relies on the amounts the refusal
    // left in place.
    Press(dialog->GameObject().GetComponent<UILink>()->Get<eng::Button>("btnConfirm"));
    ASSERT_TRUE(Wait([&] { return UIPopupTips::tips() == "T:oreswar_dist_suc"; }));
    EXPECT_FALSE(dialog->IsShow());
}

// Opens the reinforcement request for the player's own alliance. A test that needs a wait or more
// units has to set them up before Open, because the dialog's first texts are checked straight
// after it.
class UIAllianceSendHelpTest : public AllianceDialogTest {
protected:
    /// Makes the player's own request wait `seconds` more.
    static void WaitFor(int64_t seconds) {
        // The expiry is an absolute server time, so the wait is added to the present. The entry
        // has to be in time_vars already: it is found and changed here, not inserted.
        AllianceMgr::Instance()->GetAllianceInfo()->time_vars.Find("union_c_f_r_10001")->get()->expire_time =
            Utility::GetServerTime() + seconds;
    }
    UIAllianceSendHelp* Open() {
        UIAllianceOpenParam own;
        own.allianceID = kOwn;
        own.allianceName = "Iron Nine";
        return OpenShown<UIAllianceSendHelp>("UIAllianceSendHelp", own);
    }
    // Builds the expected line with the same formatter as the countdown utilities, so these tests
    // pin the number of seconds and not the time format.
    static std::string Next(int32_t seconds) { return "T:reinforce_next" + Utility::ToDayHourMin(seconds); }
};

// _endTime runs one behind the text. The dialog opens showing 3; the first tick shows 3 again and
// leaves 2, the next shows 2 and leaves 1, the third shows 1 and leaves 0. The fourth clears the
// text and shows the button.
TEST_F(UIAllianceSendHelpTest, TheWaitTicksOnceASecondAndTheFourthTickShowsTheButton) {
    WaitFor(3);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Two vehicle units and one foot unit lent to the player, 15 places each, of the tower's 60.
    EXPECT_EQ(dialog->CurHelpArm()->text(), "T:reinforce_now45/60");
    // 45 of 60 places is a fill of 0.75.
    EXPECT_FLOAT_EQ(dialog->ImagePowerSlider()->fillAmount(), 0.75f);
    // Three units make two entries, since units of one kind share an entry; the first entry shows
    // its count label.
    ASSERT_EQ(dialog->_allSupportUnits.size(), 2u);
    EXPECT_TRUE(Shown(dialog->_listUnitItem.at(0)->txtCnt.get()));
    // 15 places are still free, so it is the running wait that hides the button here.
    EXPECT_FALSE(Shown(dialog->BtnSend()));
    EXPECT_EQ(dialog->TxtColdTime()->text(), Next(3));

    for (const int32_t shown : {3, 2, 1}) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(h.RunUntil([&] { return dialog->_endTime == shown - 1; }, 200));
        EXPECT_EQ(dialog->TxtColdTime()->text(), Next(shown));
        EXPECT_FALSE(Shown(dialog->BtnSend()));
    }
    ASSERT_TRUE(h.RunUntil([&] { return Shown(dialog->BtnSend()); }, 200));
    EXPECT_EQ(dialog->TxtColdTime()->text(), "");

    // Blanks are a message.
    dialog->InputMsg()->SetText("  ");
    Press(dialog->BtnSend());
    // The dialog is expected closed before the success message is waited for.
    EXPECT_FALSE(dialog->IsShow());
    ASSERT_TRUE(Wait([&] { return MessageShown("T:reinforce_query_success"); }));
    EXPECT_EQ(net.Body("game.callForReinforcements"), R"({"message":"  "})");
}

// The added unit takes the last 15 places: 45 + 15 = 60 of 60. No wait is set, and _endTime stays
// 0, so the full tower alone accounts for the missing button.
TEST_F(UIAllianceSendHelpTest, ATowerAlreadyFullShowsNoButtonWithoutAWait) {
    auto unit = std::make_shared<CJsonUnit>();
    unit->id = 904;
    unit->type = 301;
    unit->lev = 1;
    unit->status = 101;
    // Has to be in the player's reinforcements before Open; the map key repeats the unit's own id.
    SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData->reinforcements.InsertOrAssign(904, unit);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CurHelpArm()->text(), "T:reinforce_now60/60");
    EXPECT_EQ(dialog->_endTime, 0);
    EXPECT_FALSE(Shown(dialog->BtnSend()));
}

class UIAllianceSendHelpNoTowerTest : public UIAllianceSendHelpTest {
protected:
    // Replaces the building table with one that holds just row 22, so the tower's capacity lookup
    // finds no row.
    [[nodiscard]] const char* BuildingRows() const override {
        return R"({"building": {"22": {"id": 22, "model": 22, "capacity": [3], "costs": [{"time": 10}]}}})";
    }
};

// With capacity 0 the text still reports the 45 places in use, while the bar stays at 0 instead of
// taking the result of 45 / 0. No place is free, so the button stays hidden.
TEST_F(UIAllianceSendHelpNoTowerTest, ATowerWithoutItsRowTakesNothingAndFillsNothing) {
    EXPECT_EQ(UIAllianceSendHelp::Capacity(), 0);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CurHelpArm()->text(), "T:reinforce_now45/0");
    EXPECT_FLOAT_EQ(dialog->ImagePowerSlider()->fillAmount(), 0.0f);
    EXPECT_FALSE(Shown(dialog->BtnSend()));
}

}  // namespace
}  // namespace wendle::test
