// The world-battle season hub and its info page against the local server: the tabs with their titles and dots, the
// missing activity row, the refused quests tab, the pass page attached once (again once released), the rankings
// or the reward preview, the server line, the phase line, the video once per installation with the music, go-to.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "activities/PassFixtures.h"
#include "app/GameStates.h"
#include "app/HallState.h"
#include "app/platform/GameSettings.h"
#include "app/ports/AudioPort.h"
#include "app/ports/RankMgrPort.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/app/LocalSettings.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "foundation/design/StackFsm.h"
#include "net/records/AccountRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/RankMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/ServerMgr.h"
#include "player/TaskMgr.h"
#include "support/ButtonPress.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/LocalServerLogin.h"
#include "ui/common/widgets/IScrollViewFillItem.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIWaiting.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIPropItem.h"
#include "util/time/UtilityCountdown.h"
#include "worldmap/ui/season/UIOccupySystemGlobal.h"
#include "worldmap/ui/season/UISystemGlobalInfo.h"
#include "worldmap/ui/season/UISystemGlobalPass.h"
#include "worldmap/ui/WorldMapDialogs.h"
#include "worldmap/ui/WorldMapUiFixture.h"

namespace wendle::test {
namespace {

using SlgState = SLGHelpMgr::SlgState;

/// Stands in for the pass row cell.
class HubPassRow final : public eng::Component, public IScrollViewFillItem {
public:
    // The hub tests read nothing from a pass row, so the data handed to it is dropped.
    void SetFillParam(const AnyRef&, int32_t) override {}
};

/// Records the music switches.
class RecordingAudio final : public AudioPort {
public:
    void BgmEnable(bool on) override { bgm.push_back(on); }
    // One entry per call, in call order. Tests clear it just before the step they measure.
    std::vector<bool> bgm;
};

/// Logged in on "season-hub.json": the world-battle row 40000 running for an hour with the zone map
/// {1: 7, 2: 7, 3: 8}, the rankings, servers S1 to S3, and one quest with one point chest.
class UIOccupySystemGlobalTest : public WorldMapUiTest {
protected:
    UIOccupySystemGlobalTest() {
        RegisterWorldMapDialogs();
        // The type table is shared by the whole process while the fixture is built anew for each
        // test. The lookup avoids registering the name twice and leaves a cell that is already
        // registered in place.
        if (!eng::UiTypeTable::Instance().Find("PassCommonInfoItem")) {
            eng::UiTypeTable::Instance().Register<HubPassRow>("PassCommonInfoItem");
        }
    }

    // The order matters: tables, settings and ports are in place before the login, the quest
    // configuration is read after its table was added, and the activity row is awaited last
    // because the hub closes itself without it.
    void SetUp() override {
        std::string rows = R"("101":{"id":101,"groupId":15,"progress":10,"extraData":{"subGroup":"101","index":"1"}})";
        // Row 201 is the one that gives the quests tab its point list. Leaving it out makes the
        // hub refuse that tab.
        if (PointRows()) {
            rows += R"(,"201":{"id":201,"groupId":15,"progress":100,"extraData":{"subGroup":"201","index":"999"}})";
        }
        AddTable<JCQuest>(R"({"quest":{)" + rows + "}}");
        AddTable<JCCampaignBattlePass>(PassTableJson({PassLevels(15, 401, 1, 5)}));
        // Two rewards are listed, which is where the two items of the reward preview come from.
        AddTable<JCNormal>(
            R"({"normal":{"slgrewardshow":[{"type":1,"id":1,"number":5},{"type":1,"id":2,"number":7}]}})");
        // Only this key has a translation. Other keys come back as "T:" plus the key, so the tests
        // can tell which key was used, and the battle phase alone reads "battle".
        texts.texts = {{"slg_world_battle_text_8", "battle"}};
        // Written in both cases, so that a value left in the settings by an earlier test cannot
        // decide whether the video plays. With 1 the hub opens without the overlay.
        eng::LocalSettings::Get().SetInt(UISystemGlobalInfo::kVideoSetting, VideoSeen() ? 1 : 0);
        AudioPort::Install(audio);
        RankMgr::InstallPort();
        ASSERT_TRUE(net.Start(Scenario()));
        ASSERT_TRUE(net.LogIn());
        RankMgr* ranks = dynamic_cast<RankMgr*>(RankMgrPort::Current().get());
        // Makes the manager take in ranking replies without sending a request, so the hub's own
        // requests are the first that the tests count.
        ranks->ListenToReplies();
        TaskMgr::Instance()->InitConfig();
        if (WithRow()) {
            ActivityMgr::Instance()->ReqActivityConfig(false);
            ASSERT_TRUE(net.Pump([] { return ActivityMgr::Instance()->GetConfigFromServerType(1, 4000) != nullptr; }));
        }
    }
    void TearDown() override {
        // The state machine goes first, while the ports are still installed. In tests that created
        // none this does nothing. The ports are global and must be removed for the next test.
        online.reset();
        AudioPort::Install(nullptr);
        RankMgrPort::Install(nullptr);
    }
    // These four are the switches of the derived fixtures. They are read in SetUp and not in the
    // constructor, because a virtual call made while the base is being constructed would not reach
    // the override.
    [[nodiscard]] virtual const char* Scenario() const { return "season-hub.json"; }
    [[nodiscard]] virtual bool PointRows() const { return true; }
    [[nodiscard]] virtual bool WithRow() const { return true; }
    [[nodiscard]] virtual bool VideoSeen() const { return true; }

    UIOccupySystemGlobal* OpenHub() {
        mgr->OpenUI("UIOccupySystemGlobal", std::make_shared<UIContex>(), false);
        Until([this] { return mgr->Get("UIOccupySystemGlobal") && mgr->Get("UIOccupySystemGlobal")->IsShow(); });
        // The result can be null or a hub that is not shown if the wait ran out, so callers check
        // it before use.
        return dynamic_cast<UIOccupySystemGlobal*>(mgr->Get("UIOccupySystemGlobal"));
    }
    static std::string TabText(eng::Button* tab) {
        eng::SceneObject* t = tab ? tab->GameObject().FindChild("txtTab") : nullptr;
        return TextOf(t ? t->GetComponent<eng::Text>() : nullptr);
    }
    /// The text of child `child` of row `row` (from 1) of the top-three panel `panel`.
    static std::string RowText(eng::SceneObject* panel, size_t row, size_t child) {
        // Rows count from 1 and children from 0. A `row` of 0 would wrap around in size_t, so it
        // must be at least 1.
        eng::SceneObject* r = panel ? panel->GetChild(row - 1) : nullptr;
        eng::SceneObject* c = r ? r->GetChild(child) : nullptr;
        // Child 1 is the name column, whose text sits one level deeper in "txtName". The other
        // columns carry their Text themselves, and a missing piece ends up as TextOf(nullptr).
        if (c && child == 1) {
            c = c->FindChild("txtName");
        }
        return TextOf(c ? c->GetComponent<eng::Text>() : nullptr);
    }
    /// The pages attached into the pass holder so far.
    static size_t PassPages(UIOccupySystemGlobal* hub) {
        eng::SceneObject* holder = hub->GameObject().FindChild("UISystemGlobalPass");
        size_t n = 0;
        // Counts the children that carry the page component, so other objects in the holder do not
        // matter. A missing holder gives 0.
        for (size_t i = 0; holder && i < holder->ChildCount(); ++i) {
            n += holder->GetChild(i)->GetComponent<UISystemGlobalPass>() ? 1 : 0;
        }
        return n;
    }

    LocalServerLogin net{h};
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    std::unique_ptr<StackFsm> online;
};

TEST_F(UIOccupySystemGlobalTest, FourTabsCarryTheirTitlesAndDotsAndTheInfoTabOpensFirst) {
    UIOccupySystemGlobal* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->GetLayer(), &CUILayer::DIALOGUE_WINDOW);
    const auto& tabs = hub->TabButtons();
    ASSERT_EQ(tabs.size(), 4U);
    for (size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(i);
        // The titles run from text_2 to text_5 and the dot keys from 30002 to 30005, both
        // following the tab's position from 0.
        EXPECT_EQ(TabText(tabs[i].get()), "T:slg_world_battle_text_" + std::to_string(i + 2));
        auto* dot = tabs[i]->GameObject().FindChild("RedDot")->GetComponent<RedDotCom>();
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->AllRedDotKey(), (std::vector<std::string>{"SLG_World_Battle_" + std::to_string(30002 + i)}));
        EXPECT_EQ(tabs[i]->interactable(), i != 0) << "the selected tab takes no press";
        eng::Image* img = tabs[i]->GameObject().FindChild("imgTab")->GetComponent<eng::Image>();
        EXPECT_EQ(Sprite(img), i == 0 ? "ui_slg_xz_bg_01" : "ui_slg_xz_bg_02");
    }
    EXPECT_EQ(hub->IndexClicking(), 0);
    EXPECT_TRUE(Shown(hub->Info()));
    EXPECT_FALSE(Shown(hub->GameObject().FindChild("UISystemGlobalQuest")));
    EXPECT_FALSE(Shown(hub->VideoOverlay())) << "the video overlay starts hidden";

    // The quests tab opens with a point list; a cached hub reopens on it.
    ASSERT_TRUE(ui.Click(tabs[1]->GameObject(), ""));
    EXPECT_EQ(hub->IndexClicking(), 1);
    EXPECT_TRUE(Shown(hub->GameObject().FindChild("UISystemGlobalQuest")));
    EXPECT_FALSE(Shown(hub->Info()));
    hub->Close();
    UIOccupySystemGlobal* again = OpenHub();
    // The same pointer proves that the closed hub was kept and shown again. That is why tab 1 is
    // still selected, and why the tabs must be rebuilt: adding to them would give eight.
    ASSERT_EQ(again, hub);
    EXPECT_EQ(again->IndexClicking(), 1);
    EXPECT_EQ(again->TabButtons().size(), 4U) << "the tabs are rebuilt, not added to";
}

TEST_F(UIOccupySystemGlobalTest, ThePassTabWaitsOnceAttachesOnceAndAttachesAgainOnceThePageWasReleased) {
    UIOccupySystemGlobal* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Press(ui, hub->TabButtons().at(UIOccupySystemGlobal::kPassTab)));
    EXPECT_EQ(UIWaiting::ctx().hint, "Loading...");
    ASSERT_TRUE(Until([&] { return hub->Pass() != nullptr; }));
    EXPECT_FALSE(UIWaiting::isShow()) << "the attached page closes the waiting indicator";
    EXPECT_EQ(PassPages(hub), 1U);
    // Closing the indicator leaves its last hint behind. Clearing it here lets the next check tell
    // a new wait from the old text.
    UIWaiting::ctx().hint.clear();
    ASSERT_TRUE(Press(ui, hub->TabButtons().at(0)));
    ASSERT_TRUE(Press(ui, hub->TabButtons().at(UIOccupySystemGlobal::kPassTab)));
    Run(0.2);
    EXPECT_EQ(UIWaiting::ctx().hint, "") << "no waiting for an attached page";
    EXPECT_EQ(PassPages(hub), 1U);

    // A released page counts as gone: the tab attaches a new one.
    UISystemGlobalPass* first = hub->Pass();
    ASSERT_TRUE(ui.Click(first->GameObject(), "btnClose"));
    // The selected tab takes no press, so another tab has to be selected before the pass tab can
    // be pressed again.
    ASSERT_TRUE(Press(ui, hub->TabButtons().at(0)));
    ASSERT_TRUE(Press(ui, hub->TabButtons().at(UIOccupySystemGlobal::kPassTab)));
    ASSERT_TRUE(Until([&] { return hub->Pass() && hub->Pass() != first; }));
    EXPECT_EQ(UIWaiting::ctx().hint, "Loading...");
}

TEST_F(UIOccupySystemGlobalTest, TheInfoPageAsksForBothRankingsAndShowsTheTopThree) {
    UIOccupySystemGlobal* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Exactly one request for each ranking is expected on opening.
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getRank") == 1 && net.Sent("union.getRank") == 1; }));
    EXPECT_NE(net.Body("game.getRank").find("45"), std::string::npos) << net.Body("game.getRank");
    EXPECT_NE(net.Body("union.getRank").find("46"), std::string::npos) << net.Body("union.getRank");
    UISystemGlobalInfo* info = hub->Info();
    // The two answers arrive independently, so each panel is waited for by its own first name.
    ASSERT_TRUE(net.Pump([&] { return RowText(info->_goTopLayoutPlayer.get(), 1, 1) == "P1"; }));
    ASSERT_TRUE(net.Pump([&] { return RowText(info->_goTopLayoutGroup.get(), 1, 1) == "North"; }));
    EXPECT_EQ(RowText(info->_goTopLayoutGroup.get(), 1, 0), "1");
    EXPECT_EQ(RowText(info->_goTopLayoutGroup.get(), 1, 2), "900");
    EXPECT_EQ(RowText(info->_goTopLayoutPlayer.get(), 2, 2), "990");
    // The third row exists but has no entry to show. The alliance list has a single entry, so
    // there the second row is already empty.
    EXPECT_EQ(RowText(info->_goTopLayoutPlayer.get(), 3, 1), "") << "a list of two leaves the third row empty";
    EXPECT_EQ(RowText(info->_goTopLayoutGroup.get(), 2, 0), "");
    EXPECT_TRUE(Shown(info->_goRank.get()));
    EXPECT_FALSE(Shown(info->_goReward.get()));
    EXPECT_TRUE(info->ItemList().empty());
}

TEST_F(UIOccupySystemGlobalTest, TheServerLineListsTheZoneInAscendingIdByNameOrNumber) {
    (void)ServerMgr::Instance()->GetServerList();
    // The call above only starts the request. The names S1 to S3 can be used once the last server
    // has arrived.
    ASSERT_TRUE(net.Pump([] { return ServerMgr::Instance()->GetServerDataFromDic(3) != nullptr; }));
    const JCActivityData* config = ActivityMgr::Instance()->GetConfigFromServerType(1, 4000);
    ASSERT_NE(config, nullptr);
    PlayerInfo& player = SelfPlayerInfo::Instance()->GetPlayerInfo();
    ASSERT_NE(player.AccountData, nullptr);
    // Captures the player by reference, so it writes to whichever account record is set at that
    // moment. It must not be called while AccountData is null.
    const auto own = [&player](int32_t id) { player.AccountData->server_id = id; };
    const auto account = player.AccountData;
    player.AccountData = nullptr;
    // The account record and the server info are both taken away, so nothing is left to tell the
    // own server. The record saved above is put back right after the check.
    player.SetServerInfo(nullptr);
    EXPECT_EQ(UISystemGlobalInfo::ServerLine(config), "") << "without the own server's record";
    player.AccountData = account;
    own(2);
    // Server 2 is in zone 7 of the map {1: 7, 2: 7, 3: 8}, and so is server 1, which gives
    // "S1,S2". Server 3 is alone in zone 8.
    EXPECT_EQ(UISystemGlobalInfo::ServerLine(config), "S1,S2");
    own(3);
    EXPECT_EQ(UISystemGlobalInfo::ServerLine(config), "S3");
    own(9);
    EXPECT_EQ(UISystemGlobalInfo::ServerLine(config), "") << "the own server missing from the zone map";
    // Works on a copy, so the activity row held by the manager is not changed. The added entry
    // puts server 5 into zone 7, and since the server list ends at 3 it appears as the plain
    // number.
    JCActivityData unknown = *config;
    unknown.zone.InsertOrAssign(5, 7);
    own(2);
    EXPECT_EQ(UISystemGlobalInfo::ServerLine(&unknown), "S1,S2,5") << "a server the list lacks shows its number";
    EXPECT_EQ(UISystemGlobalInfo::ServerLine(nullptr), "");
}

TEST_F(UIOccupySystemGlobalTest, ThePhaseLineTakesTheFirstOfPrepareBattleTruceAndShowAndShowIsRedWithoutCountdown) {
    // WriteTimer gets the text, the phases, the end times and the current time as arguments, so a
    // bare text on the canvas is enough and no hub is opened.
    eng::Text* txt = canvas->AddComponent<eng::Text>();
    txt->SetText("before");
    const auto states = [](std::initializer_list<SlgState> list) {
        SLGHelpMgr::States s;
        for (SlgState x : list) {
            s.Add(x);
        }
        return s;
    };
    // With the current time at 1000, the battle has 3600 seconds left and the other phases have
    // 60, so the countdown also shows whose end was used.
    const auto end = [](SlgState s) { return s == SlgState::battle ? int64_t{1000 + 3600} : int64_t{1000 + 60}; };
    UISystemGlobalInfo::WriteTimer(txt, states({SlgState::sysBattle}), end, 1000);
    EXPECT_EQ(txt->text(), "before") << "no phase of the four leaves the line";
    UISystemGlobalInfo::WriteTimer(txt, states({SlgState::truce, SlgState::battle}), end, 1000);
    // Truce was added first and battle is still the one written: the fixed ranking of the phases
    // decides, not the order in which they were added.
    EXPECT_EQ(txt->text(), "battle " + Utility::ToDHM(3600));
    // Makes sure the colour is not already the one for the show phase, so the check below can only
    // pass if that phase sets it.
    EXPECT_NE(txt->color(), UISystemGlobalInfo::kShowColour);
    UISystemGlobalInfo::WriteTimer(txt, states({SlgState::show}), end, 1000);
    EXPECT_EQ(txt->text(), "T:slg_world_battle_text_10");
    EXPECT_EQ(txt->color(), UISystemGlobalInfo::kShowColour);
    UISystemGlobalInfo::WriteTimer(txt, states({SlgState::show, SlgState::prepare}), end, 1000);
    // Prepare outranks show, so the line has a countdown again: 1060 - 1000 = 60 seconds.
    EXPECT_EQ(txt->text(), "T:slg_world_battle_text_7 " + Utility::ToDHM(60));
    // An end far beyond what 32 bits hold, or already past, is clamped.
    UISystemGlobalInfo::WriteTimer(
        txt, states({SlgState::truce}), [](SlgState) { return int64_t{1} << 40; }, 0);
    // 2^40 seconds is about 1.1 trillion while an int32_t ends at 2147483647, so the remaining
    // time stops at that limit. In the next case 0 - 1000 is negative and becomes 0.
    EXPECT_EQ(txt->text(), "T:slg_world_battle_text_9 " + Utility::ToDHM(std::numeric_limits<int32_t>::max()));
    UISystemGlobalInfo::WriteTimer(
        txt, states({SlgState::truce}), [](SlgState) { return int64_t{0}; }, 1000);
    EXPECT_EQ(txt->text(), "T:slg_world_battle_text_9 " + Utility::ToDHM(0));
}

TEST_F(UIOccupySystemGlobalTest, GoToOnTheWorldMapClosesTheHubThroughItsEvent) {
    // Go-to depends on where the player is, so a real hall state is entered and then set to the
    // world map. The machine is kept in the fixture so that TearDown can end it.
    online = CreateOnlineSubFsm();
    online->EnterState(HallState::Name());
    ASSERT_NE(HallState::Instance(), nullptr);
    HallState::Instance()->CurState = EMainState::SlgMap;
    UIOccupySystemGlobal* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // The tap must exist before the press, as it counts only the events sent while it is alive.
    EventTap<CEvent::GlobalBattleClose> tap;
    ASSERT_TRUE(Press(ui, hub->Info()->_btnGoto));
    EXPECT_EQ(tap.Count<CEvent::GlobalBattleClose>(), 1U);
    Run(0.1);
    EXPECT_FALSE(hub->IsShow());
}

TEST_F(UIOccupySystemGlobalTest, TheRulesRankingAndRewardButtonsOpenTheirDialogs) {
    UIOccupySystemGlobal* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    const auto shown = [this](const char* name) { return mgr->Get(name) && mgr->Get(name)->IsShow(); };
    ASSERT_TRUE(ui.Click("btnRule"));
    ASSERT_TRUE(Until([&] { return shown("UINoticeDialog"); }));
    // The pointer form of any_cast gives null for another type instead of throwing, so wrong
    // dialog data fails at the assertion below.
    const auto* notice = std::any_cast<NoticeDialogData>(&mgr->Get<UINoticeDialog>()->uicontext->customContex);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->title, "T:slg_world_battle_text_43");
    EXPECT_EQ(notice->desc, "T:slg_world_battle_text_44");
    ASSERT_TRUE(ui.Click("UINoticeDialog/btnClose"));
    h.Frame();
    ASSERT_TRUE(Press(ui, hub->Info()->_btnRank));
    ASSERT_TRUE(Until([&] { return shown("UISystemGlobalRank"); }));
    // The ranking covers the hub: it is closed before the reward button is pressed.
    ASSERT_TRUE(ui.Click("UISystemGlobalRank/btnClose"));
    ASSERT_TRUE(Until([&] { return hub->IsShow() && !shown("UISystemGlobalRank"); }));
    ASSERT_TRUE(Press(ui, hub->Info()->_btnReward));
    EXPECT_TRUE(Until([&] { return shown("UISystemGlobalReward"); }));
}

class UIOccupySystemGlobalVideoTest : public UIOccupySystemGlobalTest {
protected:
    // SetUp then stores 0 for the video setting, as on a new installation.
    [[nodiscard]] bool VideoSeen() const override { return false; }
};

TEST_F(UIOccupySystemGlobalVideoTest, TheFirstShowingPlaysTheVideoOnceAndTheMusicReturnsByTheSetting) {
    GameSettings::Instance()->SetBgmOn(true);
    // Drops the switches recorded by the login and by the setting above, so the list starts with
    // what the hub does.
    audio->bgm.clear();
    UIOccupySystemGlobal* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Until([&] { return Shown(hub->VideoOverlay()); }));
    // The setting is already 1 while the overlay is still up, so the video counts as seen from its
    // start and not from when it is closed.
    EXPECT_EQ(eng::LocalSettings::Get().GetInt(UISystemGlobalInfo::kVideoSetting, 0), 1);
    EXPECT_EQ(audio->bgm, (std::vector<bool>{false}));
    ASSERT_TRUE(ui.Click("goVideo"));
    EXPECT_FALSE(Shown(hub->VideoOverlay()));
    EXPECT_EQ(audio->bgm, (std::vector<bool>{false, true})) << "the setting is on";

    // Shown again, the page plays nothing on its own; played by hand with the music setting off, it stays off.
    ASSERT_TRUE(Press(ui, hub->TabButtons().at(3)));
    // Leaving the info tab and coming back shows the page a second time, which is what would start
    // the video again if the stored setting were ignored.
    ASSERT_TRUE(Press(ui, hub->TabButtons().at(0)));
    Run(0.2);
    EXPECT_FALSE(Shown(hub->VideoOverlay()));
    GameSettings::Instance()->SetBgmOn(false);
    audio->bgm.clear();
    ASSERT_TRUE(ui.Click("btnVideo"));
    EXPECT_TRUE(Shown(hub->VideoOverlay()));
    ASSERT_TRUE(ui.Click("goVideo"));
    // Only the switch-off at the start is recorded. Closing the overlay adds no `true`, because
    // the music setting is off.
    EXPECT_EQ(audio->bgm, (std::vector<bool>{false}));
}

class UIOccupySystemGlobalPreShowTest : public UIOccupySystemGlobalTest {
protected:
    [[nodiscard]] const char* Scenario() const override { return "season-hub-preshow.json"; }
};

TEST_F(UIOccupySystemGlobalPreShowTest, BeforeTheStartNoRankingIsAskedAndTheRewardPreviewShows) {
    UIOccupySystemGlobal* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    // Time passes first, so that a request sent late would still be counted before the zeros are
    // checked.
    Run(0.5);
    EXPECT_EQ(net.Sent("game.getRank"), 0U);
    EXPECT_EQ(net.Sent("union.getRank"), 0U);
    UISystemGlobalInfo* info = hub->Info();
    EXPECT_FALSE(Shown(info->_goRank.get()));
    EXPECT_TRUE(Shown(info->_goReward.get()));
    // One item for each of the two rewards in the table set up by the fixture.
    ASSERT_EQ(info->ItemList().size(), 2U);
    EXPECT_TRUE(Shown(info->ItemList()[0].get()));
}

class UIOccupySystemGlobalNoPointsTest : public UIOccupySystemGlobalTest {
protected:
    [[nodiscard]] bool PointRows() const override { return false; }
};

TEST_F(UIOccupySystemGlobalNoPointsTest, TheQuestsTabWithoutPointRowsShowsTheTipAndKeepsTheTab) {
    UIOccupySystemGlobal* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(ui.Click(hub->TabButtons()[1]->GameObject(), ""));
    // The refusal happens within the click: the tip is there at once and the selection stays on
    // tab 0, with its page still shown.
    EXPECT_EQ(UIPopupTips::tips(), "T:slg_world_battle_text_62");
    EXPECT_EQ(hub->IndexClicking(), 0);
    EXPECT_TRUE(Shown(hub->Info()));
    EXPECT_FALSE(Shown(hub->GameObject().FindChild("UISystemGlobalQuest")));
}

class UIOccupySystemGlobalNoRowTest : public UIOccupySystemGlobalTest {
protected:
    // SetUp then does not ask for the activity configuration, so the hub finds no row when it
    // opens.
    [[nodiscard]] bool WithRow() const override { return false; }
};

TEST_F(UIOccupySystemGlobalNoRowTest, WithoutTheWorldBattleRowTheHubLogsAndCloses) {
    ASSERT_TRUE(SetDebugSwitch(true));
    eng::test::LogCapture log;
    // Opened directly because OpenHub waits for the hub to be shown, which is not expected here.
    mgr->OpenUI("UIOccupySystemGlobal", std::make_shared<UIContex>(), false);
    Run(0.5);
    EXPECT_TRUE(log.Contains("_config is null"));
    CGameUI* hub = mgr->Get("UIOccupySystemGlobal");
    // The manager may have dropped the closed hub or may keep it hidden; both count as closed.
    EXPECT_TRUE(!hub || !hub->IsShow());
}

}  // namespace
}  // namespace wendle::test
