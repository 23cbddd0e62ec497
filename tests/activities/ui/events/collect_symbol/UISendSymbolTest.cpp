// The collect-symbol sending dialog against the local server, opened by name: the alliance's members without the
// player, the dialog without an alliance, the panels the seven events show, the send checks on a symbol and at the
// confirmation, one request for a double confirm with the same member's fresh detail after it, a failed send, and a
// layout index that names no symbol.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ui/events/collect_symbol/CollectSymbolFixture.h"
#include "activities/ui/events/collect_symbol/UISendSymbol.h"
#include "activities/ui/events/collect_symbol/UISendSymbolConfirm.h"
#include "activities/ui/events/collect_symbol/UISendSymbolDetail.h"
#include "activities/ui/events/collect_symbol/UISendSymbolDisplayItem.h"
#include "activities/ui/events/collect_symbol/UISendSymbolItem.h"
#include "activities/ui/events/collect_symbol/UISendSymbolList.h"
#include "alliance/AllianceMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/records/AllianceRecords.gen.h"
#include "support/ButtonPress.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "support/UiDriver.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/UIPopupMessage.h"

namespace wendle::test::collect_symbol {
namespace {

using Tap = EventTap<CEvent::SelectedSendPlayer, CEvent::SelectedSendSymbol, CEvent::CloseUISendSymbolConfirm,
                     CEvent::ConfirmSendSymbol, CEvent::SendSymbolFinish>;

class UISendSymbolTest : public CollectSymbolTest {
protected:
    /// Loads the player's alliance from the server ("union.GetUnionInfo").
    void JoinAlliance() {
        AllianceMgr::Instance()->UpdateAllianceData();
        ASSERT_TRUE(net.Pump([] { return AllianceMgr::Instance()->GetAllianceInfo() != nullptr; }));
    }
    UISendSymbol* Open() {
        UISendSymbol* d = OpenByName<UISendSymbol>("UISendSymbol");
        h.Frame();
        return d;
    }
    /// Which panels show: list, detail, confirm.
    static std::vector<bool> Shown(const UISendSymbol& d) {
        return {d.List()->GameObject().ActiveSelf(), d.Detail()->GameObject().ActiveSelf(),
                d.Confirm()->GameObject().ActiveSelf()};
    }
    static std::vector<std::string> Names(const UISendSymbolList& list) {
        std::vector<std::string> out;
        for (const auto& m : list.Rows()) {
            out.push_back(m->name);
        }
        return out;
    }
    /// The member row showing `name`, the list dragged until it shows; null (a failure) when none does.
    UISendSymbolItem* Row(const UISendSymbolList& list, const std::string& name) {
        return ScrollToRow<UISendSymbolItem>(ui, list._scrollViewFiller.get(), [&name](UISendSymbolItem& row) {
            return row.ShowMember() && row.ShowMember()->name == name;
        });
    }
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : "<none>"; }

    /// Opens the dialog with the alliance loaded and shows Birch's detail.
    UISendSymbol* OpenOnBirch() {
        JoinAlliance();
        UISendSymbol* d = Open();
        if (!d) {
            return nullptr;
        }
        UISendSymbolItem* birch = Row(*d->List(), "Birch");
        if (!birch) {
            return nullptr;
        }
        return Press(ui, birch->btnClick) ? d : nullptr;
    }
};

TEST_F(UISendSymbolTest, TheListShowsTheMembersByLevelWithoutThePlayerEvenAtTheTop) {
    JoinAlliance();
    UISendSymbol* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetLayer(), &CUILayer::SUB_WINDOW);
    EXPECT_EQ(Shown(*d), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Text(d->List()->_todaySendCnt), "T:symbol_text_16<color=#ffffff>1/5</color>");
    // The player is level 99 in the alliance record: the highest, and still left out.
    EXPECT_EQ(Names(*d->List()), (std::vector<std::string>{"Birch", "<b>Cedar</b>", "Ash"}));
    UISendSymbolItem* birch = Row(*d->List(), "Birch");
    ASSERT_NE(birch, nullptr);
    EXPECT_EQ(Text(birch->_txtName), "Birch");
    EXPECT_EQ(Text(birch->_txtLevel), "30");
    // A member's name cannot open markup in the panels.
    UISendSymbolItem* cedar = Row(*d->List(), "<b>Cedar</b>");
    ASSERT_NE(cedar, nullptr);
    ASSERT_TRUE(Press(ui, cedar->btnClick));
    EXPECT_EQ(Text(d->Detail()->_txtName), "[b]Cedar[/b]");
    EXPECT_EQ(Text(d->Detail()->_txtLevel), "21");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(UISendSymbolTest, WithoutAnAllianceTheListSaysSoAndStaysEmpty) {
    UISendSymbol* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"T:system_tips_41"}));
    EXPECT_TRUE(d->List()->Rows().empty());
    EXPECT_EQ(Text(d->List()->_todaySendCnt), "T:symbol_text_16<color=#ffffff>1/5</color>");
}

TEST_F(UISendSymbolTest, TheEventsShowOnePanelAtATimeAndTheListsCloseButtonClosesTheDialog) {
    Tap tap;
    UISendSymbol* d = OpenOnBirch();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Shown(*d), (std::vector<bool>{false, true, false}));
    UISendSymbolDetail* detail = d->Detail();
    ASSERT_EQ(tap.Of<CEvent::SelectedSendPlayer>().size(), 1u);
    EXPECT_EQ(tap.Of<CEvent::SelectedSendPlayer>()[0].member->player_id, 7002);
    EXPECT_EQ(Text(detail->_txtName), "Birch");
    EXPECT_EQ(Text(detail->_txtLevel), "30");
    EXPECT_EQ(Text(detail->_txtTarget), "T:symbol_text_15");
    EXPECT_EQ(Text(detail->_txtTodayCnt), "T:symbol_text_16<color=#ffffff>1/5</color>");
    const std::vector<std::string> counts = {"x2", "x1", "x1", "x1"};
    for (int i = 0; i < 4; ++i) {
        UISendSymbolDisplayItem* s = detail->Symbol(i);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->_symbolType, i);
        EXPECT_EQ(Text(s->_txtCnt), counts[static_cast<size_t>(i)]) << i;
        EXPECT_FALSE(s->_grayGraphics->IsGray()) << i;
    }

    // A held symbol's send button: the confirmation for that member and symbol.
    ASSERT_TRUE(Press(ui, detail->Symbol(1)->_btnSend));
    EXPECT_EQ(Shown(*d), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(d->Confirm()->SymbolType(), 1);
    EXPECT_EQ(Text(d->Confirm()->_txtPlayerName), "Birch");
    EXPECT_EQ(Text(d->Confirm()->_playerLevel), "30");

    // Cancel and close both go back to the member's detail.
    for (auto button : {&UISendSymbolConfirm::_btnCancel, &UISendSymbolConfirm::_btnClose}) {
        if (!d->Confirm()->GameObject().ActiveSelf()) {
            ASSERT_TRUE(Press(ui, detail->Symbol(1)->_btnSend));
        }
        ASSERT_EQ(Shown(*d), (std::vector<bool>{false, false, true}));
        ASSERT_TRUE(Press(ui, d->Confirm()->*button));
        EXPECT_EQ(Shown(*d), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(detail->Member()->player_id, 7002);
    }
    EXPECT_EQ(tap.Of<CEvent::CloseUISendSymbolConfirm>().size(), 2u);

    // The detail's close button: the list again.
    ASSERT_TRUE(Press(ui, detail->_btnClose));
    EXPECT_EQ(Shown(*d), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Names(*d->List()).size(), 3u);

    // The list's close button closes the dialog.
    ASSERT_TRUE(Press(ui, d->List()->_btnClose));
    h.Frame();
    EXPECT_EQ(UISendSymbol::Instance(), nullptr);
    EXPECT_EQ(net.Sent("game.characterGive"), 0u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(UISendSymbolTest, SendingIsRefusedForASymbolNotHeldAndAtTheSendLimit) {
    struct Case {
        const char* what;
        std::initializer_list<int32_t> owned;
        int32_t sent;
        bool atConfirm;  ///< the limit is reached only once the confirmation shows
        const char* message;
    };
    const Case cases[] = {
        {"a symbol not held", {2, 0, 1, 1}, 1, false, "T:symbol_text_21"},
        {"the send limit on the symbol", {2, 1, 1, 1}, 5, false, "T:symbol_text_22"},
        {"the send limit at the confirmation", {2, 1, 1, 1}, 4, true, "T:symbol_text_22"},
    };
    UISendSymbol* d = OpenOnBirch();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIPopupMessage::Clear(true);
        Own(c.owned);
        SetLimit(c.sent, 2);
        d->ShowDetailInfo(d->Detail()->Member());
        UISendSymbolDisplayItem* symbol = d->Detail()->Symbol(1);
        EXPECT_EQ(symbol->_grayGraphics->IsGray(), symbol->Cnt() < 1);
        ASSERT_TRUE(Press(ui, symbol->_btnSend));
        if (c.atConfirm) {
            ASSERT_EQ(Shown(*d), (std::vector<bool>{false, false, true}));
            SetLimit(5, 2);
            ASSERT_TRUE(Press(ui, d->Confirm()->_btnConfirm));
            EXPECT_EQ(Shown(*d), (std::vector<bool>{false, false, true})) << "the confirmation stays";
        } else {
            EXPECT_EQ(Shown(*d), (std::vector<bool>{false, true, false})) << "the detail stays";
        }
        EXPECT_EQ(Errors(), (std::vector<std::string>{c.message}));
    }
    Run(0.5);
    EXPECT_EQ(net.Sent("game.characterGive"), 0u);
}

TEST_F(UISendSymbolTest, ADoubleConfirmSendsOnceAndSuccessShowsTheSameMembersFreshDetail) {
    Tap tap;
    UISendSymbol* d = OpenOnBirch();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Press(ui, d->Detail()->Symbol(1)->_btnSend));
    ASSERT_EQ(Shown(*d), (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(Press(ui, d->Confirm()->_btnConfirm));
    ASSERT_TRUE(Press(ui, d->Confirm()->_btnConfirm));
    EXPECT_EQ(d->LastMember()->player_id, 7002);
    EXPECT_EQ(Shown(*d), (std::vector<bool>{false, false, true})) << "the confirmation stays until the reply";
    // The reply comes over loopback: wait for it, not for a number of frames.
    ASSERT_TRUE(net.Pump([&tap] { return !tap.Of<CEvent::SendSymbolFinish>().empty(); }));
    ASSERT_TRUE(Settled("game.characterGive"));
    Run(0.5);
    EXPECT_EQ(net.Sent("game.characterGive"), 1u);
    EXPECT_EQ(net.Body("game.characterGive"), R"({"gift_id":32211,"target_id":7002})");
    // The first tap's request puts up the screen lock, which takes the second tap's release.
    EXPECT_EQ(tap.Of<CEvent::ConfirmSendSymbol>().size(), 1u);

    // The reply's push took one symbol and counted one send: the same member, every count read again.
    EXPECT_EQ(Shown(*d), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(d->Detail()->Member()->player_id, 7002);
    EXPECT_EQ(Text(d->Detail()->_txtName), "Birch");
    EXPECT_EQ(Text(d->Detail()->_txtTodayCnt), "T:symbol_text_16<color=#ffffff>2/5</color>");
    EXPECT_EQ(Text(d->Detail()->Symbol(1)->_txtCnt), "x0");
    EXPECT_TRUE(d->Detail()->Symbol(1)->_grayGraphics->IsGray());
    EXPECT_EQ(Text(d->Detail()->Symbol(0)->_txtCnt), "x2");

    // The scenario's second send fails: nothing changes, the confirmation stays.
    ASSERT_TRUE(Press(ui, d->Detail()->Symbol(0)->_btnSend));
    ASSERT_TRUE(Press(ui, d->Confirm()->_btnConfirm));
    ASSERT_TRUE(net.Pump([this] { return net.Sent("game.characterGive") == 2; }));
    ASSERT_TRUE(Settled("game.characterGive"));
    Run(0.5);
    EXPECT_EQ(tap.Of<CEvent::SendSymbolFinish>().size(), 1u);
    EXPECT_EQ(Shown(*d), (std::vector<bool>{false, false, true}));
}

TEST_F(UISendSymbolTest, ALayoutIndexOutsideTheFourSymbolsGreysItsButtonAndIsReportedOnce) {
    UISendSymbol* d = OpenOnBirch();
    ASSERT_NE(d, nullptr);
    UISendSymbolDisplayItem* symbol = d->Detail()->Symbol(3);
    symbol->_symbolType = 9;
    eng::test::LogCapture log;
    d->ShowDetailInfo(d->Detail()->Member());
    d->ShowDetailInfo(d->Detail()->Member());
    EXPECT_TRUE(symbol->_grayGraphics->IsGray());
    EXPECT_EQ(Text(symbol->_txtCnt), "x0");
    EXPECT_EQ(log.Count(eng::LogType::Error), 1u);
    ASSERT_TRUE(Press(ui, symbol->_btnSend));
    EXPECT_EQ(Errors(), (std::vector<std::string>{"T:symbol_text_21"}));
}

}  // namespace
}  // namespace wendle::test::collect_symbol
