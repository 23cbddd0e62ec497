// The intelligence events' dialogs against the local server: the marker's fixed class table, the plain event's
// texts, rewards and start request, the result that opens over an event still running, the energy and resource
// checks, and the result dialog without rewards.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignIntelligenceEventData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/energy/UICampaignBtnFightByEnergy.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligence.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceItem.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceMapItem.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceNone.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "support/ButtonPress.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/shared/UIPropItem.h"

namespace wendle::test {
namespace {

/// Events: 701 of an unknown type 7 with one reward, 702 a resource event costing 500 credits, 703 a resource
/// event without cost or reward.
constexpr const char* kEvents = R"({"campaign_intelligence_event": {
    "701": {"id": 701, "type": 7, "cost_strength": 5, "rewards": [{"type": 61, "id": 0, "number": 3}],
            "extraData": {"name": "ev_701", "des1": "ev_701_d1", "des2": "ev_701_d2"}},
    "702": {"id": 702, "type": 4, "cost_strength": 5, "cost": [{"type": 61, "id": 0, "number": 500}],
            "extraData": {"name": "ev_702"}},
    "703": {"id": 703, "type": 4, "cost_strength": 5, "extraData": {"name": "ev_703", "des2": "ev_703_d2"}}}})";

/// Missions of the first stage's intelligence group 13: 31 of quality 2 with four rewards, 32 too dear.
constexpr const char* kMissions = R"({"campaign_intelligence": {
    "31": {"id": 31, "group": 13, "time": 3600, "personal_points": 40, "event_num": 3, "cost_strength": 5,
           "rewards": [{"type": 61, "id": 0, "number": 1}, {"type": 61, "id": 0, "number": 2},
                       {"type": 61, "id": 0, "number": 3}, {"type": 61, "id": 0, "number": 4}],
           "extraData": {"name": "mission_31", "color": "2"}},
    "32": {"id": 32, "group": 13, "time": 60, "cost_strength": 50, "extraData": {"name": "mission_32"}},
    "33": {"id": 33, "group": 99, "extraData": {"name": "another stage"}}}})";

// Each test opens dialogs through the UI manager and then looks at three records: the dialogs and
// messages noted in `dialogs`, the requests counted by `net`, and the texts on the dialog's own
// widgets. The event object is shared between the test and the dialog, so a test can change it
// while the dialog is open.
class UICampaignIntelligenceTest : public CampaignUiTest {
protected:
    // The tables go in from the constructor because gtest runs it before SetUp, so they are in
    // place before any set-up code reads them.
    UICampaignIntelligenceTest() {
        AddTable<JCCampaignIntelligenceEvent>(kEvents);
        AddTable<JCCampaignIntelligence>(kMissions);
        // Only this text gets a form with a placeholder, so that the count put into it can be
        // checked. A key without an entry comes out as "T:" and the key.
        texts.texts["campaign_text_337"] = "campaign_text_337({0})";
    }

    /// A running event (`flag` 0) or a completed one (1).
    static std::shared_ptr<CampaignIntelligenceEventData> Event(int32_t id, int32_t flag = 0) {
        // Tests that keep the returned pointer hold the same object as the dialog, and can later
        // complete the event with SetSeverData.
        return std::make_shared<CampaignIntelligenceEventData>(id, flag);
    }
    /// Opens `type` with the event context of `event`; the dialog once shown.
    template <class T>
    T* OpenEvent(const char* type, const std::shared_ptr<CampaignIntelligenceEventData>& event) {
        // The dialog takes its input from two places: the event itself in customContex and the
        // campaign as the first of args.
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = event;
        ctx->args = {std::any(Campaign())};
        CUIManager::Current()->OpenUI(DialogRegistry::Find(type), ctx, false);
        // A timeout is reported with EXPECT, because gtest's ASSERT macros cannot be used in a
        // function that returns a value. The test goes on to the return below, so callers must
        // check the pointer.
        EXPECT_TRUE(Until([type] {
            CGameUI* ui = CUIManager::Current()->Get(type);
            return ui && ui->IsShow();
        })) << type;
        // The cast gives null both when no such dialog exists and when its class is not T, so one
        // ASSERT_NE in the caller covers both.
        return dynamic_cast<T*>(CUIManager::Current()->Get(type));
    }
    /// The messages shown, as "text/style".
    [[nodiscard]] std::vector<std::string> Messages() const {
        // The list is in call order and covers the whole test so far. Comparing it with an exact
        // list therefore also proves that no other message was shown in between.
        std::vector<std::string> out;
        for (const FakeDialogs::Call& c : dialogs->calls) {
            if (c.kind == "message") {
                out.push_back(c.texts.front() + "/" + std::to_string(c.style));
            }
        }
        return out;
    }
};

TEST_F(UICampaignIntelligenceTest, TheMissionListShowsTheStagesMissionsAndStartingOneClosesIt) {
    // The quality picks the colour tag. Quality 2 has one, while 7 has none and leaves the title
    // as plain text.
    EXPECT_EQ(UICampaignIntelligenceItem::Title("m", 2), "<color=#773d92>m</color>");
    EXPECT_EQ(UICampaignIntelligenceItem::Title("m", 7), "m") << "no colour outside the table";
    auto ctx = std::make_shared<UIContex>();
    CampaignUIData data;
    // The mission list expects a CampaignUIData in customContex, not an event, and finds its
    // campaign by the id in args.
    data.args = {std::any(kCampaign)};
    ctx->customContex = data;
    CUIManager::Current()->OpenUI(DialogRegistry::Find("UICampaignIntelligence"), ctx, false);
    ASSERT_TRUE(Until([] {
        CGameUI* ui = CUIManager::Current()->Get("UICampaignIntelligence");
        return ui && ui->IsShow();
    }));
    auto* list = dynamic_cast<UICampaignIntelligence*>(CUIManager::Current()->Get("UICampaignIntelligence"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(TextOf(list->_txtDesc.get()), "T:campaign_text_338");
    // Missions 31 and 32 belong to group 13 and 33 to group 99, so two rows remain. The rows
    // follow the order of the ids, which the indexes below rely on.
    ASSERT_EQ(list->Rows().size(), 2u) << "the missions of the stage's group only";
    UICampaignIntelligenceItem* first = list->Rows()[0].get();
    EXPECT_EQ(TextOf(first->_txtTitle.get()), "<color=#773d92>T:mission_31</color>");
    EXPECT_EQ(TextOf(first->_txtCount.get()), "campaign_text_337(3)");
    int shownRewards = 0;
    for (int i = 0; i < 3; ++i) {
        // Mission 31 gives rewards numbered 1 to 4, while the cells looked up here are prop0 to
        // prop2.
        shownRewards += Shown(first->_rewardContent->FindChild("prop" + std::to_string(i))) ? 1 : 0;
    }
    EXPECT_EQ(shownRewards, 3) << "four rewards, three shown";
    // Mission 32 has no rewards in the table, so even its first cell must be hidden.
    EXPECT_FALSE(Shown(list->Rows()[1]->_rewardContent->FindChild("prop0")));

    // The refused start comes first because a successful one closes the list and takes the rows
    // with it.
    list->Rows()[1]->OnStart();  // 50 energy of 10
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:campaign_text_183/" +
                                                    std::to_string(static_cast<int>(EMessageTipsStyle::NORMAL))}));
    first->OnStart();
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.openCampaignIntelligence") == 1; }));
    // One request in total, with id 31, also shows that the refused start of mission 32 sent
    // nothing.
    EXPECT_EQ(net.Body("game.openCampaignIntelligence"), R"({"id":31})");
    ASSERT_TRUE(net.Pump([] { return CUIManager::Current()->Get("UICampaignIntelligence") == nullptr; }))
        << "the opened mission closes the list";
}

TEST_F(UICampaignIntelligenceTest, AMarkerOpensTheDialogOfItsTypeFromTheFixedTable) {
    // Type 7 stands for a type the table does not know. It gets the same dialog as type 3, so an
    // event of a new type still opens something.
    const std::vector<std::pair<int32_t, std::string>> table{
        {1, "UICampaignIntelligenceNormal"}, {2, "UICampaignIntelligenceUnit"},   {3, "UICampaignIntelligenceNone"},
        {4, "UICampaignIntelligenceRes"},    {5, "UICampaignIntelligenceBattle"}, {7, "UICampaignIntelligenceNone"}};
    for (const auto& [type, name] : table) {
        EXPECT_EQ(UICampaignIntelligenceMapItem::EventClass(type), name) << type;
    }
    auto* marker = BuildOne<UICampaignIntelligenceMapItem>("UICampaignIntelligenceMapItem");
    ASSERT_NE(marker, nullptr);
    const auto event = Event(701);
    marker->Show(kCampaign, event);
    EXPECT_TRUE(Shown(marker)) << "a running event's marker shows";
    ASSERT_TRUE(ui.Click(marker->_btnIntelligence->GameObject(), ""));
    ASSERT_EQ(Opened(), (std::vector<std::string>{"UICampaignIntelligenceNone"})) << "type 7";
    // The pointer form of any_cast gives null when the stored type differs, where the reference
    // form would throw. The type must match exactly, including the shared_ptr around the data.
    const auto* sent =
        std::any_cast<std::shared_ptr<CampaignIntelligenceEventData>>(&dialogs->calls.back().context->customContex);
    ASSERT_NE(sent, nullptr);
    // Comparing shared pointers compares addresses, so this proves that the dialog gets the
    // marker's own event and not a copy with equal values.
    EXPECT_EQ(*sent, event);

    // The same marker is shown again with a completed event, so hiding has to undo the earlier
    // showing.
    marker->Show(kCampaign, Event(701, 1));
    EXPECT_FALSE(Shown(marker)) << "a completed event's marker hides";
}

TEST_F(UICampaignIntelligenceTest, StartingSendsTheEventAndTheResultOpensOverAnEventStillRunning) {
    // 40 energy is well over the event's cost of 5, so the energy check cannot stop the start.
    CampaignMgr::Instance()->SetEnergy(40, 0);
    const auto event = Event(701);
    auto* dialog = OpenEvent<UICampaignIntelligenceNone>("UICampaignIntelligenceNone", event);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->_txtTitle.get()), "T:ev_701");
    EXPECT_EQ(TextOf(dialog->_txtDesc.get()), "T:ev_701_d1");
    // Event 701 has one reward, which gives one item and makes the reward title visible. Event 703
    // below is the opposite case.
    ASSERT_EQ(dialog->Items().size(), 1u);
    EXPECT_TRUE(Shown(dialog->_goRewardTitle.get()));

    ASSERT_TRUE(Press(ui, dialog->_btnStart->DispatchButton()));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.campaignIntelligenceEvent") == 1; }));
    // The field eventType carries the event's id, 701, and not its type, 7. The id is 0 because
    // this test puts no mission on the stage, and units is empty because a plain event sends none.
    EXPECT_EQ(net.Body("game.campaignIntelligenceEvent"), R"({"id":0,"eventType":701,"units":{}})");
    ASSERT_TRUE(net.Pump([&] { return Opened() == std::vector<std::string>{"UICampaignIntelligenceEnd"}; }));
    // Comparing with the saved pointer shows that this is the same dialog and not one closed and
    // opened again.
    EXPECT_EQ(CUIManager::Current()->Get("UICampaignIntelligenceNone"), dialog) << "still running: it stays open";

    // The data must change before the event is fired, since the dialog decides whether to close by
    // looking at the event's state at that moment.
    event->SetSeverData(1);
    CEventManager::FireEvent(EventSender(this), CEvent::StartIntelligence());
    // The closing takes effect with the next frame, so the manager is asked only after one has
    // run.
    h.Frame();
    EXPECT_EQ(CUIManager::Current()->Get("UICampaignIntelligenceNone"), nullptr) << "done: it closes";
}

TEST_F(UICampaignIntelligenceTest, ShortEnergyOrResourcesShowTheirMessageAndSendNothing) {
    // 2 energy is below the cost of 5, so the start button leads to the dialog for buying energy
    // and not to a request.
    CampaignMgr::Instance()->SetEnergy(2, 0);
    auto* plain = OpenEvent<UICampaignIntelligenceNone>("UICampaignIntelligenceNone", Event(701));
    ASSERT_NE(plain, nullptr);
    // Short of energy the start button offers to buy some instead of starting.
    ASSERT_TRUE(Press(ui, plain->_btnStart->DispatchButton()));
    EXPECT_EQ(Opened().back(), "UICampaignBuyEnergy");
    // The first dialog is removed, and a frame run, before the second case opens its own.
    plain->Dispose();
    h.Frame();

    // With enough energy again, only the missing 500 credits can refuse the start below.
    CampaignMgr::Instance()->SetEnergy(40, 0);
    auto* res = OpenEvent<UICampaignIntelligenceRes>("UICampaignIntelligenceRes", Event(702));
    ASSERT_NE(res, nullptr);
    // Event 702 has a cost and no rewards, so the single item here comes from the cost.
    ASSERT_EQ(res->Items().size(), 1u) << "the cost is shown";
    ASSERT_TRUE(Press(ui, res->_btnStart->DispatchButton()));
    // The single entry also shows that the earlier press, short of energy, opened its dialog
    // without adding a message.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"T:not_enough_resource_tip/" +
                                                    std::to_string(static_cast<int>(EMessageTipsStyle::ERROR))}));
    // A request could go out a little after the press, so some time passes before the count is
    // read. The zero covers both presses.
    Run(0.2);
    EXPECT_EQ(net.Sent("game.campaignIntelligenceEvent"), 0u);
}

TEST_F(UICampaignIntelligenceTest, EnergyEqualToTheEventsCostIsEnoughToStartIt) {
    CampaignMgr::Instance()->SetEnergy(5, 0);  // the event costs 5
    auto* plain = OpenEvent<UICampaignIntelligenceNone>("UICampaignIntelligenceNone", Event(701));
    ASSERT_NE(plain, nullptr);
    // This is the boundary of the energy check: 5 held against 5 needed must pass. A check that
    // refused equal values would leave the wait below without its request.
    ASSERT_TRUE(Press(ui, plain->_btnStart->DispatchButton()));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.campaignIntelligenceEvent") == 1; }));
    EXPECT_TRUE(Messages().empty()) << "no short-energy message";
}

TEST_F(UICampaignIntelligenceTest, AResourceEventWithoutCostStartsAndItsResultHasNoRewardTitle) {
    CampaignMgr::Instance()->SetEnergy(40, 0);
    const auto event = Event(703);
    auto* res = OpenEvent<UICampaignIntelligenceRes>("UICampaignIntelligenceRes", event);
    ASSERT_NE(res, nullptr);
    // Without rewards or cost there is nothing to list, so the title above the items is hidden as
    // well.
    EXPECT_FALSE(Shown(res->_goRewardTitle.get()));
    ASSERT_TRUE(Press(ui, res->_btnStart->DispatchButton()));
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.campaignIntelligenceEvent") == 1; }));
    // An event without a cost must pass the resource check silently, as if the player could pay.
    EXPECT_TRUE(Messages().empty());

    // The result dialog is opened here with the same event, so its widgets can be read directly.
    auto* end = OpenEvent<UICampaignIntelligenceEnd>("UICampaignIntelligenceEnd", event);
    ASSERT_NE(end, nullptr);
    // The result shows the event's second description, des2, where the start dialog shows des1.
    EXPECT_EQ(TextOf(end->_txtDesc.get()), "T:ev_703_d2");
    EXPECT_FALSE(Shown(end->_goRewardTitle.get()));
    EXPECT_TRUE(end->Items().empty());
}

}  // namespace
}  // namespace wendle::test
