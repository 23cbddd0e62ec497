// The unit choice of an intelligence unit event against the local server: units counted by the capacity of their
// type up to the event's need, the refused move and the short sending with their messages, select all stopping once
// the need is filled, and the start request with the chosen units under the unit event's dialog that stays open.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignIntelligenceEventData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/gather/DispatchListsFixture.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceNone.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceUnitChoice.h"
#include "config/tables/CampaignTables.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "net/records/CampaignRecords.gen.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

using dispatch_lists::CellPath;
using dispatch_lists::Rows;

// The plain event's dialog sends the same request. Here its units field is filled.
constexpr const char* kStart = "game.campaignIntelligenceEvent";
/// Capacity by type: the 301s take 4, the 303s and 305s 3, the others 1.
constexpr const char* kUnits = R"({"unit": {
    "301": {"id": 301, "model": 1, "upgradeTime": [1, 2, 3], "storage": 4},
    "302": {"id": 302, "model": 2, "upgradeTime": [1], "storage": 1},
    "303": {"id": 303, "model": 3, "upgradeTime": [1, 2, 3], "storage": 3},
    "304": {"id": 304, "model": 4, "upgradeTime": [1], "storage": 1},
    "305": {"id": 305, "model": 5, "upgradeTime": [1, 2], "storage": 3}}})";
/// Unit event 704 needs a capacity of 10 for 5 energy.
constexpr const char* kEvents = R"({"campaign_intelligence_event": {
    "704": {"id": 704, "type": 2, "cost_strength": 5, "dispatch": [10], "extraData": {"name": "ev_704"}}}})";
// The mission carries only what the set-up needs, a duration and a number of events, so no rewards
// or costs play into the tests.
constexpr const char* kMissions = R"({"campaign_intelligence": {"9": {"id": 9, "time": 3600, "event_num": 1}}})";

// Two dialogs are open in each test: the unit event's own beneath and the unit choice over it.
// Both get the same event object, and the choice hands the chosen units on while the dialog
// beneath opens the result.
class UICampaignIntelligenceUnitChoiceTest : public CampaignUiTest {
protected:
    UICampaignIntelligenceUnitChoiceTest() {
        AddTable<JCUnit>(kUnits);
        AddTable<JCCampaignIntelligenceEvent>(kEvents);
        AddTable<JCCampaignIntelligence>(kMissions);
        // The placeholder makes the chosen capacity readable in the checks, as in
        // "campaign_text_66(9)".
        texts.texts["campaign_text_66"] = "campaign_text_66({0})";
    }
    /// Mission 9 running on the current stage with event 704, energy 40, and the unit event's dialog open beneath.
    void SetUp() override {
        CampaignUiTest::SetUp();
        // The stage data has to be there first, because the mission below is written into it.
        ASSERT_TRUE(Idle("game.getCampaignStageData"));
        auto mission = std::make_shared<CJsonCampaignIntelligenceData>();
        mission->id = 9;
        // The mission starts at the present server time, so its 3600 have only just begun and it
        // counts as running.
        mission->startTime = Utility::GetServerTime();
        mission->events = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{704});
        ASSERT_NE(Campaign()->CurStageData(), nullptr);
        Campaign()->CurStageData()->intelligence = mission;
        // Handing the campaign its own server data again makes it take in the mission that was
        // just written. The check of ID() below confirms that it did.
        Campaign()->SetServerData(Campaign()->ServerData());
        ASSERT_EQ(Campaign()->intelligenceData().ID(), 9);
        CampaignMgr::Instance()->SetEnergy(40, 0);
        // The event must exist before the first call of Context(), which puts this member into the
        // dialog's context.
        event = std::make_shared<CampaignIntelligenceEventData>(704, 0);
        // This dialog must be open before the choice, since it is the one that opens the result
        // after the start.
        CUIManager::Current()->OpenUI(DialogRegistry::Find("UICampaignIntelligenceUnit"), Context(), false);
        ASSERT_TRUE(Until([] { return Shown("UICampaignIntelligenceUnit"); }));
        dlg = Open<UICampaignIntelligenceUnitChoice>(Context());
        ASSERT_NE(dlg, nullptr);
        dispatch_lists::Redraw(*dlg);
    }
    // Each call gives a fresh context around the same event pointer, so the dialogs share the
    // event but not the context.
    [[nodiscard]] std::shared_ptr<UIContex> Context() const {
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = event;
        ctx->args = {std::any(Campaign())};
        return ctx;
    }
    // Inside this fixture the name hides any Shown declared further out, so a call here takes a
    // dialog's type name and not a scene object.
    static bool Shown(const char* type) {
        CGameUI* ui = CUIManager::Current()->Get(type);
        return ui && ui->IsShow();
    }
    /// Presses select all.
    bool SelectAll() { return ui.Click("btnOneSelect"); }
    /// Taps the hold cell of row `index`.
    bool Tap(size_t index) { return ui.Click(CellPath(dlg->_holdFiller.get(), index)); }
    /// The messages shown, as "text/style".
    [[nodiscard]] std::vector<std::string> Messages() const {
        // The entries add up over the whole test, so a later check has to list the earlier
        // messages too.
        std::vector<std::string> out;
        for (const FakeDialogs::Call& c : dialogs->calls) {
            if (c.kind == "message") {
                out.push_back(c.texts.front() + "/" + std::to_string(c.style));
            }
        }
        return out;
    }
    // Builds the expected entry in the form Messages() uses, for a message of the NORMAL style.
    static std::string Normal(const std::string& key) {
        return "T:" + key + "/" + std::to_string(static_cast<int>(EMessageTipsStyle::NORMAL));
    }

    std::shared_ptr<CampaignIntelligenceEventData> event;
    UICampaignIntelligenceUnitChoice* dlg = nullptr;
};

TEST_F(UICampaignIntelligenceUnitChoiceTest, UnitsCountByCapacityUpToTheNeedAndTheStartSendsThem) {
    // The first number of a row is the unit type and the last one how many are held. The taps
    // below use the positions in this list: 6 is the row of 305s, 3 is "303/1/1" and 4 is
    // "303/3/1".
    EXPECT_EQ(Rows(dlg->HoldList()),
              (std::vector<std::string>{"301/1/4", "301/2/1", "302/1/1", "303/1/1", "303/3/1", "304/1/1", "305/12/3"}));
    EXPECT_EQ(TextOf(dlg->_txtTip1.get()), "campaign_text_66(0)");
    // The expected text is the key campaign_text_342 with the need of 10 joined on, which is why
    // it reads as one long number.
    EXPECT_EQ(TextOf(dlg->_txtTip2.get()), "T:campaign_text_34210") << "the need follows the text directly";
    EXPECT_EQ(TextOf(dlg->_txtTip3.get()), "T:campaign_text_70");

    // Three 305s of capacity 3 reach 9, below the need of 10: the sending is refused.
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(Tap(6)) << tap;
    }
    EXPECT_EQ(TextOf(dlg->_txtTip1.get()), "campaign_text_66(9)");
    ASSERT_TRUE(ui.Click("btnSend"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{Normal("campaign_text_354")}));
    // A fourth unit is still taken and goes past the need; a fifth is refused.
    ASSERT_TRUE(Tap(3));
    // The move is judged by the total before it: 9 is still below 10, so the 303 is taken and the
    // total becomes 12. The next tap finds 12 and is refused.
    EXPECT_EQ(TextOf(dlg->_txtTip1.get()), "campaign_text_66(12)");
    ASSERT_TRUE(Tap(4));
    EXPECT_EQ(Messages(), (std::vector<std::string>{Normal("campaign_text_354"), Normal("campaign_text_355")}));
    EXPECT_EQ(Rows(dlg->DispatchList()), (std::vector<std::string>{"305/12/3", "303/1/1"}));
    // The emptied row of "303/1/1" keeps its place in the list, so position 4 is still the row
    // that was tapped and refused.
    EXPECT_EQ(Rows(dlg->HoldList())[4], "303/3/1") << "nothing moved";
    // Neither the short sending nor the refused tap may have sent anything. This has to be read
    // before the sending that succeeds.
    EXPECT_EQ(net.Sent(kStart), 0u);

    ASSERT_TRUE(ui.Click("btnSend"));
    ASSERT_TRUE(net.Pump([&] { return net.Sent(kStart) == 1; }));
    // Units are sent one by one as keys, four here for three 305s and one 303. The whole text is
    // compared, so the order of the keys counts as well.
    EXPECT_EQ(net.Body(kStart), R"({"id":9,"eventType":704,"units":{"22":true,"21":true,"20":true,"17":true}})");
    ASSERT_TRUE(net.Pump([&] { return Opened() == std::vector<std::string>{"UICampaignIntelligenceEnd"}; }))
        << "the unit event's dialog opens the result";
    EXPECT_EQ(CUIManager::Current()->Get("UICampaignIntelligenceUnitChoice"), nullptr) << "the choice closed";
    EXPECT_TRUE(Shown("UICampaignIntelligenceUnit")) << "the event still runs: its dialog stays open";
}

TEST_F(UICampaignIntelligenceUnitChoiceTest, SelectAllStopsOnceTheNeedIsFilled) {
    // Units are taken from the first row while the total is below 10: 4, 8, then 12. At 8 the need
    // is still open, so a third unit goes along although it passes the need.
    ASSERT_TRUE(SelectAll());
    EXPECT_EQ(Rows(dlg->DispatchList()), (std::vector<std::string>{"301/1/3"})) << "three of capacity 4 for 10";
    EXPECT_EQ(Rows(dlg->HoldList()).front(), "301/1/1");
    EXPECT_EQ(TextOf(dlg->_txtTip1.get()), "campaign_text_66(12)");
    EXPECT_TRUE(Messages().empty());
    // With the need already filled, a second press moves nothing and gives the same message as a
    // refused tap.
    ASSERT_TRUE(SelectAll());
    EXPECT_EQ(Messages(), (std::vector<std::string>{Normal("campaign_text_355")}));
    EXPECT_EQ(Rows(dlg->DispatchList()), (std::vector<std::string>{"301/1/3"}));
}

TEST_F(UICampaignIntelligenceUnitChoiceTest, ShortEnergyRefusesTheStartAndNoEventClosesTheChoice) {
    ASSERT_TRUE(SelectAll());
    // The energy drops only after the units are chosen, so the refusal must come from a check made
    // at the moment of sending.
    CampaignMgr::Instance()->SetEnergy(2, 0);
    ASSERT_TRUE(ui.Click("btnSend"));
    EXPECT_EQ(Messages(), (std::vector<std::string>{Normal("campaign_text_183")}));
    // Leaves time for a late request before the count is read.
    Run(0.2);
    EXPECT_EQ(net.Sent(kStart), 0u);
    // The open choice is removed first, so that the null check further down can only speak of the
    // one opened without an event.
    dlg->Dispose();
    h.Frame();

    // Declared before the subscription, and so destroyed after it, because the listener writes
    // into this list by reference.
    std::vector<std::string> errors;
    const eng::Subscription log = eng::Logger::AddListener([&errors](eng::LogType type, std::string_view text) {
        // Other log types are dropped, so ordinary output cannot disturb the exact comparison at
        // the end.
        if (type == eng::LogType::Error) {
            errors.emplace_back(text);
        }
    });
    // The context is empty, so the dialog finds no event to choose units for. It must log one
    // error and be gone again.
    CUIManager::Current()->OpenUI(DialogRegistry::Find("UICampaignIntelligenceUnitChoice"),
                                  std::make_shared<UIContex>(), false);
    Run(0.2);
    EXPECT_EQ(CUIManager::Current()->Get("UICampaignIntelligenceUnitChoice"), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"intelligence unit choice: opened without its event"}));
}

}  // namespace
}  // namespace wendle::test
