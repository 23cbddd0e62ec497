// The declaration confirmation against the local server: the cost line against the alliance's contribution, the
// held, declared and remaining counts (a held king city not counted), and the click checks in their order, each
// refusal an error message with nothing sent; a declaration within both limits is sent with the low half of the
// uuid and closes the dialog.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alliance/AllianceMgr.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "net/records/AllianceRecords.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/UIContex.h"
#include "worldmap/ui/syscity/SysCityFixture.h"
#include "worldmap/ui/syscity/UISysDeclareWarConfirm.h"

namespace wendle::test {
namespace {

constexpr const char* kDeclare = "union.slgDeclareWar";

// The dialog, the AllianceMgr record and the server's request count are shared by the helpers
// below. A test sets the contribution first, because the cost line is read after opening, then
// opens the dialog, clicks, and closes it before the next case.
class UISysDeclareWarConfirmTest : public SysCityTest {
protected:
    void SetUp() override {
        // Each text has its own wording, so the message shown on a click tells which of the checks
        // refused it.
        texts.texts["slg_syscity_text_45"] = "Held {0}";
        texts.texts["slg_syscity_text_46"] = "Declared {0}";
        texts.texts["slg_syscity_text_47"] = "Left {0}";
        texts.texts["slg_syscity_text_48"] = "Too poor";
        UISysDeclareWarConfirm::RegisterClass();
        Start("syscity-declare.json");
    }
    void TearDown() override {
        // The alliance record lives in a singleton and would outlast the test. The test that runs
        // without a record relies on its being gone.
        AllianceMgr::Instance()->UnInitPlayerAllianceInfo();
        SysCityTest::TearDown();
    }

    /// Gives the player's alliance a record with `contribution`.
    static void Contribution(int32_t contribution) {
        // Each call builds a new record, so a test can change the contribution between two
        // openings.
        auto info = std::make_shared<CJsonAllianceInfo>();
        info->union_id = kOwnUnion;
        info->clan = std::make_shared<CJsonAllianceBase>();
        info->clan->contribution = contribution;
        AllianceMgr::Instance()->InitPlayerAllianceInfo(info);
    }
    /// An alliance reply holding cities at the grid cells `held` and declared on the cities `declared`.
    static std::shared_ptr<MsgRspUnionSlgCity> Reply(const std::vector<std::pair<int32_t, int32_t>>& held,
                                                     const std::vector<int64_t>& declared) {
        auto rsp = std::make_shared<MsgRspUnionSlgCity>();
        rsp->data = std::make_shared<UnitSlgCityData>();
        for (const auto& [x, y] : held) {
            auto unit = std::make_shared<ZoneUnitData>();
            // Only the position is filled in, so the cell is what tells a king city from any other
            // held city.
            unit->pos = ServerPos(x, y);
            rsp->data->units.push_back(unit);
        }
        rsp->data->declareWarCitys = declared;
        return rsp;
    }
    UISysDeclareWarConfirm* Open(std::shared_ptr<MsgRspUnionSlgCity> rsp, SystemCityInfo info = City()) {
        auto ctx = std::make_shared<UIContex>();
        // The order counts: the city comes first, the alliance's reply second. Each std::any keeps
        // the exact type put in, so the reply has to go in as a shared_ptr to MsgRspUnionSlgCity.
        ctx->args = {std::any(info), std::any(std::move(rsp))};
        mgr->OpenUI("UISysDeclareWarConfirm", std::move(ctx), false);
        Until([] { return UISysDeclareWarConfirm::Instance() && UISysDeclareWarConfirm::Instance()->IsShow(); });
        // Messages from an earlier case are dropped before the click. Two cases in a row expect
        // "Left 0", and the second could otherwise match the message of the first.
        UIPopupMessage::Clear(true);
        return UISysDeclareWarConfirm::Instance();
    }
    std::string Text(const char* name) {
        // Looked up on each call, since a sent declaration or Close ends the instance and a kept
        // pointer would dangle.
        UISysDeclareWarConfirm* dlg = UISysDeclareWarConfirm::Instance();
        return TextAt(dlg ? &dlg->GameObject() : nullptr, name);
    }
    void Close() {
        // After a sent declaration the dialog is already gone, and only the frame is run.
        if (UISysDeclareWarConfirm* dlg = UISysDeclareWarConfirm::Instance()) {
            dlg->Dispose();
        }
        h.Frame();
    }
};

TEST_F(UISysDeclareWarConfirmTest, TheCostLineShowsAShortStockInRedAndAClickIsRefused) {
    struct Case {
        int32_t contribution;
        const char* line;
        bool enough;
    };
    // The cost is 100 and a stock equal to it is enough. At 99 only the stock is wrapped in the
    // colour tag, while the cost after the slash stays plain.
    for (const Case& c : {Case{100, "100/100", true}, Case{99, "<color=#ff0000>99</color>/100", false}}) {
        SCOPED_TRACE(c.contribution);
        Contribution(c.contribution);
        UISysDeclareWarConfirm* dlg = Open(Reply({}, {}));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Text("txtCnt"), c.line);
        EXPECT_EQ(dlg->ResEnough(), c.enough);
        // Only the short stock is clicked. With 100 and no cities the click would send a
        // declaration and spoil the zero count checked after the loop.
        if (!c.enough) {
            ASSERT_TRUE(ui.Click("btnDeclare"));
            EXPECT_TRUE(Message("Too poor", EMessageTipsStyle::ERROR));
            EXPECT_NE(UISysDeclareWarConfirm::Instance(), nullptr);
        }
        Close();
    }
    EXPECT_EQ(server.Sent(kDeclare), 0u);
}

TEST_F(UISysDeclareWarConfirmTest, WithoutAnAllianceRecordTheCostIsNotWrittenAndAClickIsRefused) {
    // No contribution is set here, so the cost line keeps its layout text and the missing record
    // counts as too little.
    UISysDeclareWarConfirm* dlg = Open(Reply({}, {}));
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(Text("txtCnt"), "txtCnt");  // the layout's text
    EXPECT_FALSE(dlg->ResEnough());
    ASSERT_TRUE(ui.Click("btnDeclare"));
    EXPECT_TRUE(Message("Too poor", EMessageTipsStyle::ERROR));
    EXPECT_EQ(server.Sent(kDeclare), 0u);
}

TEST_F(UISysDeclareWarConfirmTest, TheCountsFollowTheLimitsAndAClickChecksThemInOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> held;
        std::vector<int64_t> declared;
        int32_t occupied;
        const char* remain;
        const char* refusal;  ///< the error shown on a click; null: the declaration is sent
    };
    // The remainders fit the smaller of 2 - declared and 4 - held - declared: four held and two
    // declared give min(0, -2) = -2. A click looks at the declarations first, then at the held
    // cities, so that case is refused with "Left 0", not "Held 4". The refusal names 0 even where
    // the line reads -2.
    const Case cases[] = {
        {"two declared", {}, {7, 8}, 0, "Left 0", "Left 0"},
        {"four held and two declared: the declarations first",
         {{6, 6}, {1, 1}, {2, 2}, {5, 5}},
         {7, 8},
         4,
         "Left -2",
         "Left 0"},
        {"four held", {{6, 6}, {1, 1}, {2, 2}, {5, 5}}, {}, 4, "Left 0", "Held 4"},
        {"a held king city does not count", {{10, 10}, {6, 6}, {1, 1}, {2, 2}}, {}, 3, "Left 1", nullptr},
        {"three held and one declared: the sum is left to the server",
         {{6, 6}, {1, 1}, {2, 2}},
         {8},
         3,
         "Left 0",
         nullptr},
    };
    // Exactly the cost, so that a refusal below can only come from the counts.
    Contribution(100);
    // Runs on over the cases, because the server counts requests for the whole test. It also gives
    // the index of the newest body, sent - 1.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UISysDeclareWarConfirm* dlg = Open(Reply(c.held, c.declared));
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->GetOccupyCnt(), c.occupied);
        EXPECT_EQ(Text("txtOccupied"), "Held " + std::to_string(c.occupied));
        EXPECT_EQ(Text("txtDeclare"), "Declared " + std::to_string(c.declared.size()));
        EXPECT_EQ(Text("txtRemainDeclare"), c.remain);
        ASSERT_TRUE(ui.Click("btnDeclare"));
        if (c.refusal) {
            EXPECT_TRUE(Message(c.refusal, EMessageTipsStyle::ERROR));
            EXPECT_NE(UISysDeclareWarConfirm::Instance(), nullptr);
        } else {
            ++sent;
            // Checked before the server is pumped, which shows that the dialog does not wait for
            // the reply.
            EXPECT_EQ(UISysDeclareWarConfirm::Instance(), nullptr);  // closed at once
            ASSERT_TRUE(server.Pump([&] { return server.Sent(kDeclare) == sent && Idle(kDeclare); }));
            EXPECT_EQ(server.Body(kDeclare, sent - 1), R"({"cityId":7,"targetId":5})");
        }
        // After a refusal the count must still be that of the earlier cases.
        EXPECT_EQ(server.Sent(kDeclare), sent);
        Close();
    }
}

TEST_F(UISysDeclareWarConfirmTest, ACityThatCannotBeNamedSendsNothing) {
    // With the cost covered and neither limit reached, only the city itself can stop the
    // declaration.
    Contribution(100);
    SystemCityInfo unnamed = City(0);
    SystemCityInfo unknown = City();
    unknown.pos = {20, 20};  // no row there
    for (const SystemCityInfo& info : {unnamed, unknown}) {
        UISysDeclareWarConfirm* dlg = Open(Reply({}, {}), info);
        ASSERT_NE(dlg, nullptr);
        ASSERT_TRUE(ui.Click("btnDeclare"));
        // The dialog stays open, unlike after a declaration that was sent.
        EXPECT_NE(UISysDeclareWarConfirm::Instance(), nullptr);
        Close();
    }
    EXPECT_EQ(server.Sent(kDeclare), 0u);
}

}  // namespace
}  // namespace wendle::test
