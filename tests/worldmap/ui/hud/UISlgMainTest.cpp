// The world map's heads-up display against the local server: entering the map, the map's button states, the
// position text, the rally request, the march queue's go-to, leaving by the home button or when the map's activity
// closes, and the child widgets shown and hidden with it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activities/ActivityMgr.h"
#include "app/HallState.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "support/EventTap.h"
#include "support/UiDriver.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/queues/MarchQueueMgr.h"
#include "worldmap/ui/hud/HudFixture.h"
#include "worldmap/ui/hud/UISlgMainCom.h"
#include "worldmap/ui/warroom/UISlgQueue.h"
#include "worldmap/ui/warroom/UISlgQueueItem.h"
#include "worldmap/view/SlgMapTemplate.h"

namespace wendle::test {
namespace {

using eng::test::UiDriver;
using GoMap = CEvent::GoSLGMapEvent;

// Checks the map HUD as the game opens it: the fixture logs in, enters the map state and waits for
// the HUD, so each of its tests starts with the HUD already up. Button presses are read back from
// the recorded dialog names, the server's request counts and an event tap that catches the order
// to leave the map. A second fixture changes just the server scenario, to a player without an
// alliance. The child-widget tests at the end need no login: they open a HUD with extra probe
// widgets, whose shared log shows the order of creation, showing and hiding. Most checks follow a
// frame, because the HUD does much of its work in its frame step.
class UISlgMainTest : public HudFixture {};

TEST_F(UISlgMainTest, EnteringTheMapMakesTheHudTheHallsMainFace) {
    ASSERT_NE(hud, nullptr);
    // Both static accessors must give the same object, so that code written for the hall's main
    // face reaches the map's HUD. The cast compares the two as the base type.
    EXPECT_EQ(static_cast<UIHallMain*>(hud), UIHallMain::Instance());
    ASSERT_NE(DialogRegistry::Find("UISlgMain"), nullptr);
    EXPECT_EQ(mgr->Get("UISlgMain"), hud) << "opened by its registered name";
    EXPECT_TRUE(hud->IsMainFace);
    EXPECT_EQ(hud->GetLayer(), &CUILayer::MAIN_FACE);
    EXPECT_EQ(HallState::Instance()->CurState, EMainState::SlgMap);
    EXPECT_NE(hud->_txtPos, nullptr);
    EXPECT_NE(hud->_goTarget, nullptr);
}

// The march queue is a part of the HUD's own layout: the HUD's first showing creates it and opens it with its count
// line and a cell per slot.
TEST_F(UISlgMainTest, TheMarchQueueIsTheHudsOwnAndOpensWithIt) {
    // The HUD holds the queue through a more general type; the cast gives null if the layout bound
    // some other widget there.
    auto* queue = dynamic_cast<UISlgQueue*>(hud->_marQueue);
    ASSERT_NE(queue, nullptr);
    ASSERT_NE(queue->CountText(), nullptr);
    EXPECT_TRUE(queue->IsShow());
    // With position 0, rfind can match only at the start, so this is a prefix check. The echoed
    // text is the key followed by its first argument, and that count is left open here.
    EXPECT_EQ(queue->CountText()->text().rfind("ui_slg_queue_9", 0), 0u) << queue->CountText()->text();
    EXPECT_EQ(queue->Items().size(), MarchQueueMgr::Instance()->GetActiveMarchQueue(false).size());
}

TEST_F(UISlgMainTest, TheMapShowsItsOwnButtonsAndTheHomeAndAchievementOnlyOnTheMap) {
    h.Frame();
    const std::vector<const eng::Component*> hiddenOnes = {hud->BtnChat(), hud->BtnShop(), hud->BtnRefresh(),
                                                           hud->BtnFight()};
    for (const eng::Component* hidden : hiddenOnes) {
        ASSERT_NE(hidden, nullptr);
        EXPECT_FALSE(Shown(hidden)) << hidden->GameObject().name();
    }
    EXPECT_FALSE(Shown(hud->_goTarget));
    EXPECT_TRUE(Shown(hud->BtnEmail()));
    EXPECT_TRUE(Shown(hud->BtnRank()));
    EXPECT_TRUE(Shown(hud->BtnHome()));
    EXPECT_TRUE(Shown(hud->BtnAchivement()));

    // Just the state flag is changed and the map's HUD stays up. The refresh must therefore take
    // home and achievement from the flag, while e-mail does not depend on it.
    HallState::Instance()->CurState = EMainState::Home;
    hud->RefreshButtons();
    EXPECT_FALSE(Shown(hud->BtnHome()));
    EXPECT_FALSE(Shown(hud->BtnAchivement()));
    EXPECT_TRUE(Shown(hud->BtnEmail()));
}

TEST_F(UISlgMainTest, ThePositionIsEmptyBeforeTheMapLoadsThenTheCameraCell) {
    h.Frame();
    ASSERT_NE(hud->_txtPos, nullptr);
    // The HUD has already run a frame, but the tile manager has no tilemap yet, so there is no
    // cell to show.
    EXPECT_EQ(hud->_txtPos->text(), "");
    // The tilemap starts at -250, so grid cell (250, 250) is tilemap cell (0, 0). The HUD has to
    // add the offset back to show the grid position.
    LoadMapAt({250, 250});
    // The text is brought up to date in the HUD's frame step, so it changes after the next frame.
    h.Frame();
    EXPECT_EQ(hud->_txtPos->text(), "(250, 250)");
}

TEST_F(UISlgMainTest, ThePlayerInAnAllianceAsksForTheRalliesOnce) {
    // Waits until the first request is in; the half second after it would let a repeated one
    // arrive and raise the count.
    EXPECT_TRUE(net.Pump([&] { return net.Sent("union.slgAssemble") == 1; }));
    h.RunFor(0.5);
    EXPECT_EQ(net.Sent("union.slgAssemble"), 1u);
}

TEST_F(UISlgMainTest, TheFiveButtonsOpenTheirDialogsByName) {
    h.Frame();
    UiDriver ui(h);
    const std::vector<std::string> buttons = {"btnSearch", "btnBaseDefense", "btnOccupyCity", "btnSlgAssemble",
                                              "btnKingCity"};
    for (const std::string& b : buttons) {
        ASSERT_TRUE(ui.Click(b)) << b;
    }
    // The list also holds names asked for while the map was entered, so just the last five are
    // compared. They stand in the order of the clicks.
    const std::vector<std::string> tail(dialogs->opened.end() - 5, dialogs->opened.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"UISlgMapSearch", "UISlgBaseDefense", "UIOccupySystemCity", "UISlgWar",
                                              "UIKingCity"}));
}

TEST_F(UISlgMainTest, TheHomeButtonDisposesTheHudThenLeavesTheMap) {
    h.Frame();
    // The tap has to exist before the click, or the leave event would pass unseen.
    EventTap<GoMap> tap;
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click("btnHome"));
    ASSERT_EQ(tap.Count<GoMap>(), 1u);
    EXPECT_EQ(tap.Of<GoMap>().back().type, GoMap::eType::Out);
    EXPECT_EQ(UISlgMain::Instance(), nullptr);
    EXPECT_EQ(mgr->Get("UISlgMain"), nullptr);
}

TEST_F(UISlgMainTest, TheMapClosesWithinOneFrameOnceItsActivityIsNoLongerOpen) {
    // Runs one frame with the activity still open, so that the leave below can come only from the
    // changed configuration.
    h.Frame();
    EventTap<GoMap> tap;
    // A later configuration without the map's activity.
    ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer({}));
    h.Frame();
    ASSERT_EQ(tap.Count<GoMap>(), 1u) << "one leave, from the frame's activity check";
    EXPECT_EQ(tap.Of<GoMap>().back().type, GoMap::eType::Out);
    EXPECT_EQ(UISlgMain::Instance(), nullptr);
    EXPECT_EQ(UIHallMain::Instance(), nullptr);
    h.Frame();
    EXPECT_EQ(tap.Count<GoMap>(), 1u) << "the disposed HUD runs no further step";
    EXPECT_EQ(UISlgMain::Instance(), nullptr);
}

// The march queue's go-to on the HUD, where a player sees the queue: a slot in use moves the camera to its cell, a
// locked slot (the last of the five the login gives) goes nowhere.
TEST_F(UISlgMainTest, TheQueuesGoToMovesTheCameraToTheSlotAndDoesNothingForALockedSlot) {
    using T = EMarchQueueType;
    // Entered before the login record is handled, since the slots are built there: the 3 from this
    // table, one VIP and one pass slot make the five checked below.
    AddTable<JCNormal>(R"({"normal":{"slg_mili_action_begin":3}})");
    auto login = eng::json::ParseRecord<MsgRspLogin>(R"({"code":0,"data":{"player":{"player_id":10001}}})");
    ASSERT_TRUE(login);
    MarchQueueMgr::Instance()->InitByLogin(*login);
    ASSERT_EQ(MarchQueueMgr::Instance()->AllMarchQueueDatas().size(), 5u) << "3 slots, the VIP and the pass slot";

    // The shipped map, its camera and tile selection bound to the tile manager as the map's load binds them.
    eng::SceneObject* mapObject = nullptr;
    // Also hands back the map's root object, under which the moving camera is found.
    ASSERT_NE(InstantiateBoundSlgMap(&mapObject), nullptr);
    eng::SceneObject* camObj = mapObject->FindChild("SlgCamera");
    ASSERT_NE(camObj, nullptr);
    h.Frame();
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    // Reads the camera anew at each call, so the same expression serves before and after a move.
    const auto at = [&] { return camObj->transform().position(); };
    // The direct jump records where the camera must end when the go-to works. The second jump then
    // moves it away; if both places were equal, the checks below would hold without any movement.
    map->JumpPos(eng::Vector2Int{42, 43});
    const eng::Vector3 garrisonAt = at();
    map->JumpPos(eng::Vector2Int{5, 6});
    const eng::Vector3 start = at();
    ASSERT_NE(start, garrisonAt) << "the jumps move the camera";

    auto garrison = std::make_shared<CjsonSlgMarchQueueData>();
    garrison->type = static_cast<int32_t>(T::Garrisons);
    // The record carries the cell as the server's single number, so the grid cell is converted
    // first.
    garrison->targetPos = map->GridPos2ServerPos({42, 43});
    MarchQueueMgr::Records list{garrison};
    // The map's entry settles first: its requests answered (the state's reply sets the queues), whatever the
    // machine's speed, so the garrison below is the last word on them.
    h.RunFor(0.5);
    // Waiting alone does not prove that the replies came. A late one would replace the garrison
    // list set next, so each is checked first.
    for (const char* command : {"game.slgState", "union.slgAssemble", "game.getActivityConfig"}) {
        ASSERT_TRUE(net.Answered(command)) << command;
    }
    MarchQueueMgr::Instance()->UpdateMarchQueue(&list);
    auto* queue = dynamic_cast<UISlgQueue*>(hud->_marQueue);
    ASSERT_NE(queue, nullptr);
    // Hidden cells are left out, so the last entry is the last slot the player can see.
    const auto shownCells = [&] {
        std::vector<UISlgQueueItem*> cells;
        for (const auto& item : queue->Items()) {
            if (item && item->GameObject().ActiveSelf()) {
                cells.push_back(item.get());
            }
        }
        return cells;
    };
    // Waits for both signs of the new list: at least five visible cells and one of them a
    // garrison. The count alone could be met by the cells from before the update.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            const std::vector<UISlgQueueItem*> shown = shownCells();
            return shown.size() >= 5 && std::any_of(shown.begin(), shown.end(), [](const UISlgQueueItem* c) {
                       return c->ShowData() && c->ShowData()->Type() == T::Garrisons;
                   });
        },
        20));
    // Lets the slide finish, with a tenth of a second to spare, so the cells stand still when
    // clicked. They are collected again afterwards, not kept from the wait.
    h.RunFor(UISlgQueue::kSlideSeconds + 0.1);
    const std::vector<UISlgQueueItem*> cells = shownCells();
    UISlgQueueItem* locked = cells.back();
    ASSERT_FALSE(locked->ShowData()->IsUnlock());
    UiDriver ui(h);
    ASSERT_TRUE(ui.Click(locked->_btnJump->GameObject(), ""));
    // Leaves time for a camera move to begin, so that an unchanged position means none was
    // started.
    h.RunFor(0.5);
    EXPECT_EQ(at(), start) << "a locked slot goes nowhere";

    UISlgQueueItem* inUse = nullptr;
    for (UISlgQueueItem* cell : cells) {
        // Keeps the cell found so far unless this one is a garrison. The pointer stays null when
        // there is none, which the check below catches.
        inUse = cell->ShowData() && cell->ShowData()->Type() == T::Garrisons ? cell : inUse;
    }
    ASSERT_NE(inUse, nullptr);
    ASSERT_TRUE(ui.Click(inUse->_btnJump->GameObject(), ""));
    // The move may take many frames, so this waits until the camera stands exactly where the
    // direct jump put it.
    EXPECT_TRUE(h.RunUntil([&] { return at() == garrisonAt; }, 320));
    // The go-to must not recall the team as a side effect.
    EXPECT_EQ(net.Sent("game.slgReCallTeam"), 0u);
    // The tile manager is reached through a shared instance, so the controller of this test's map
    // is unbound before the test ends.
    map->SetTileSelectionController(nullptr);
}

class UISlgMainAloneTest : public HudFixture {
protected:
    // The base set-up reads this when it starts the server, so the player has no alliance from the
    // login on.
    [[nodiscard]] const char* Scenario() const override { return "worldmap-hud-alone.json"; }
};

TEST_F(UISlgMainAloneTest, APlayerWithoutAnAllianceAsksForNoRallies) {
    ASSERT_NE(hud, nullptr);
    // Gives a request time to go out before its absence is checked.
    h.RunFor(0.5);
    EXPECT_EQ(net.Sent("union.slgAssemble"), 0u);
}

// ---- the child widgets

/// A child widget that logs its steps under its object's name.
class HudProbeCom final : public UISlgMainCom {
public:
    // One log for all probes, so the order between widgets can be read as well. It lives as long
    // as the process and has to be cleared before each part that is compared.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }

protected:
    void RegisterEvent() override { Log().push_back(GameObject().name() + " register"); }
    void UnRegisterEvent() override { Log().push_back(GameObject().name() + " unregister"); }
    void OnAwake() override { Log().push_back(GameObject().name() + " awake"); }
    void OnShow() override { Log().push_back(GameObject().name() + " show"); }
    void OnHide() override { Log().push_back(GameObject().name() + " hide"); }
    void OnDispose() override { Log().push_back(GameObject().name() + " dispose"); }
};

/// The HUD with two probes active in its layout and one saved inactive.
class ProbeHud final : public UISlgMain {};

// The static flag makes this run once per process, however many tests call it. The probe type is
// put in the type table before the rows that refer to it by name.
void RegisterProbes() {
    static const bool done = [] {
        eng::UiTypeTable::Ship([](eng::UiTypeTable& t) { t.Register<HudProbeCom>("HudProbeCom"); });
        // Starts from the HUD's own widget rows, so the probe HUD keeps the usual widgets and the
        // three probes come after them.
        std::vector<eng::WidgetRow> w = DialogRegistry::Widgets(*DialogRegistry::Of<UISlgMain>());
        w.push_back({"goProbeA", eng::WidgetKind::Registered, "HudProbeCom"});
        w.push_back({"goProbeB", eng::WidgetKind::Registered, "HudProbeCom"});
        eng::WidgetRow off{"goProbeOff", eng::WidgetKind::Registered, "HudProbeCom"};
        off.inactive = true;
        w.push_back(off);
        DialogRegistry::Register<ProbeHud, UISlgMain>("Test/ProbeHud", true, std::move(w));
        return true;
    }();
    (void)done;
}

class UISlgMainComTest : public FrameworkTest {
protected:
    // The order matters: the probe rows are copied from the HUD's registered ones, so the map's
    // dialogs are registered first. The log is cleared before the HUD opens, so that it begins
    // with the widgets' creation.
    void SetUp() override {
        RegisterWorldMapDialogs();
        RegisterProbes();
        HudProbeCom::Log().clear();
        // The map's activity is open, so the HUD stays.
        JCActivityData open;
        // Without an open map activity, the HUD's frame check would leave the map and dispose the
        // HUD in the first frame.
        open.id = UISlgMain::kMapActivityId;
        ASSERT_TRUE(ActivityMgr::Instance()->InitConfigFromServer({open}));
        hud = Open<ProbeHud>();
        ASSERT_NE(hud, nullptr);
    }
    // The names of the widgets the HUD passes its steps to, in the order in which it reaches them.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const UISlgMainCom* c : hud->AllCom()) {
            out.push_back(c->GameObject().name());
        }
        return out;
    }
    ProbeHud* hud = nullptr;
};

// The HUD's first showing comes before the engine wakes its children: each widget is created once, before it is shown.
TEST_F(UISlgMainComTest, AtTheFirstShowingEachWidgetIsCreatedOnceBeforeItIsShown) {
    h.Frame();
    // The first widget goes through all its steps before the second begins, and events are
    // registered ahead of the showing. The inactive probe has no entry.
    EXPECT_EQ(HudProbeCom::Log(), (std::vector<std::string>{"goProbeA awake", "goProbeA register", "goProbeA show",
                                                            "goProbeB awake", "goProbeB register", "goProbeB show"}));
}

TEST_F(UISlgMainComTest, TheHudPassesItsHidingAndShowingToTheWidgetsActiveAtCreationInOrder) {
    // The three widgets of the usual layout come first, then the active probes. The probe saved
    // inactive is not taken in.
    EXPECT_EQ(Names(), (std::vector<std::string>{"goQueue", "btnPos", "goPosArrow", "goProbeA", "goProbeB"}));
    EXPECT_EQ(UISlgMain::Instance(), hud);
    HudProbeCom::Log().clear();
    // Closing hides the HUD but keeps it, so the same pointer can be shown again below.
    hud->Close();
    h.Frame();
    EXPECT_EQ(HudProbeCom::Log(), (std::vector<std::string>{"goProbeA unregister", "goProbeA hide",
                                                            "goProbeB unregister", "goProbeB hide"}));
    HudProbeCom::Log().clear();
    hud->Show();
    h.Frame();
    // There is no second awake: creation happens once, while registering and showing happen at
    // each opening.
    EXPECT_EQ(HudProbeCom::Log(),
              (std::vector<std::string>{"goProbeA register", "goProbeA show", "goProbeB register", "goProbeB show"}));
    for (const std::string& line : HudProbeCom::Log()) {
        EXPECT_EQ(line.find("goProbeOff"), std::string::npos) << "a widget inactive at creation is never touched";
    }
}

TEST_F(UISlgMainComTest, AWidgetDestroyedBeforeTheHudIsPassedOver) {
    eng::SceneObject* b = hud->GameObject().FindChild("goProbeB");
    ASSERT_NE(b, nullptr);
    eng::Destroy(b);
    // The frame lets the destruction take effect. The log is cleared after it, so the probe's own
    // last steps do not count as steps passed on by the HUD.
    h.Frame();
    HudProbeCom::Log().clear();
    hud->Close();
    h.Frame();
    EXPECT_EQ(HudProbeCom::Log(), (std::vector<std::string>{"goProbeA unregister", "goProbeA hide"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"goQueue", "btnPos", "goPosArrow", "goProbeA"}));
}

TEST_F(UISlgMainComTest, AfterTheHudIsDestroyedBothInstancesReadAbsent) {
    hud->Dispose();
    // The instance reads null at once, and still does after the frame in which the object goes
    // away.
    EXPECT_EQ(UISlgMain::Instance(), nullptr);
    h.Frame();
    EXPECT_EQ(UISlgMain::Instance(), nullptr);
    EXPECT_EQ(UIHallMain::Instance(), nullptr);
}

}  // namespace
}  // namespace wendle::test
