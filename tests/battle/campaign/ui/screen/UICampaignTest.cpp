// The campaign screen and its map against the local server, with the authored screen and map-item layouts of
// testdata/ui/campaign/ in the default package: the screen's entry, payload check, plot trigger, polling and
// stage-change dialog; the shipped layout binding every reference of the panels and their widgets, and naming the
// screen and the reference when a node is missing; the map's item loading in drawing order, its bands, its focus
// tween, its items' functions, and the sound forms of its loading (one routine, missing layouts counted, unsafe keys
// refused).
#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/ports/AudioPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/CampaignUiFixture.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceMapItem.h"
#include "battle/campaign/ui/map/CampaignMapFile.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "battle/campaign/ui/map/UICampaignMapCS.h"
#include "battle/campaign/ui/map/UICampaignMapItem.h"
#include "battle/campaign/ui/map/UICampaignProcessRoot.h"
#include "battle/campaign/ui/map/UICampaignStageRoot.h"
#include "battle/campaign/ui/screen/UICampaign.h"
#include "battle/campaign/ui/screen/UICampaignBotLeft.h"
#include "battle/campaign/ui/screen/UICampaignComBase.h"
#include "battle/campaign/ui/screen/UICampaignMidRight.h"
#include "config/tables/CampaignTables.gen.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/catalog/GameFlowEvents.gen.h"
#include "events/CEventManager.h"
#include "events/CEventOwner.h"
#include "guide/FunctionUi.h"
#include "net/records/CampaignRecords.gen.h"
#include "player/TriggerPlotMgr.h"
#include "support/EngineHarness.h"
#include "support/ListRows.h"
#include "ui/common/UiCommonFixture.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "util/time/UtilityTime.h"

namespace wendle::test {
namespace {

/// Campaign functions: 1 (order 30), 2 (order 10) and 5 (order 20).
constexpr const char* kFunctions = R"({"campaign_function": {
    "1": {"extraData": {"functype": "2", "funcID": "1", "order": "30", "uiName": "UIGatherBattle", "name": "f1"}},
    "2": {"extraData": {"functype": "2", "funcID": "2", "order": "10", "uiName": "UICampaignFix", "name": "f2"}},
    "3": {"extraData": {"functype": "2", "funcID": "5", "order": "20", "uiName": "UICampaignIntelligence",
                        "name": "f5"}}}})";
// The screen is opened by this bare key, while the package stores the file under the key plus
// ".layout".
constexpr const char* kScreenKey = "UI/Campaign/UICampaign";
/// Mission 9 of an hour with events 701 and 702.
constexpr const char* kMissions = R"({"campaign_intelligence": {"9": {"id": 9, "time": 3600, "event_num": 2}}})";
// The ids have to match the event list that the mission test hands to the campaign, since the
// markers are checked by these ids.
constexpr const char* kEvents = R"({"campaign_intelligence_event": {
    "701": {"id": 701, "type": 7, "extraData": {"name": "ev_701"}},
    "702": {"id": 702, "type": 1, "extraData": {"name": "ev_702"}}}})";

/// Records the background music asked for.
class MusicAsked final : public AudioPort {
public:
    // Repeated keys are kept as well, so comparing the whole list also proves that the music was
    // asked for just once.
    void SetBgm(const std::string& key) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

// A missing file records a failure and yields an empty text. ASSERT cannot be used, because it
// needs a function returning void, so a caller that depends on the content has to check it.
std::string Fixture(const std::string& file) {
    const auto bytes = eng::Files::ReadAll(eng::test::SourceDir() + "/testdata/ui/campaign/" + file);
    EXPECT_TRUE(bytes) << file;
    return bytes ? std::string(*bytes) : std::string();
}

/// The widget types of the campaign screen's layout, each binding references of its own.
constexpr const char* kWidgetTypes[] = {"UICampaignTop",       "UICampaignTopLeft",
                                        "UICampaignTopRight",  "UICampaignMap",
                                        "UICampaignMidRight",  "UICampaignBotLeft",
                                        "UICampaignBotRight",  "UICampaignMapIntelligence",
                                        "CampaignResItem",     "UICampaignRankCom",
                                        "UICampaignMsgCom",    "UICampaignScoreCom",
                                        "UICampaignStageItem", "UICampaignIntelligenceMapItem",
                                        "UICampaignMainBtn",   "RedDotCom"};

/// One row for each component of `kWidgetTypes` at or below `o`, named by its path below the screen's root
/// (`path`, empty for the root).
void AddWidgets(const eng::SceneObject& o, const std::string& path, std::vector<eng::WidgetRow>& table) {
    for (const char* type : kWidgetTypes) {
        // `find` tells whether the node carries a component of this type. A node with several of
        // the listed types gives several rows with the same path; the root gives none, as its path
        // is empty.
        const eng::UiType* t = eng::UiTypeTable::Instance().Find(type);
        if (!path.empty() && t && t->find && t->find(o)) {
            table.push_back({path, eng::WidgetKind::Registered, type});
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        const eng::SceneObject* child = o.GetChild(i);
        // Depth first, with names joined by slashes: the strip below "goBotLeft" becomes
        // "goBotLeft/goStrip". Children of the root start a path without a leading slash, which is
        // the form the rows need.
        AddWidgets(*child, path.empty() ? child->name() : path + "/" + child->name(), table);
    }
}

/// The shipped screen layout without the node at `path` (names from the root's children down).
std::string ShippedLayoutWithout(const std::string& path) {
    auto parsed = eng::ParseLayout(Fixture("UICampaign.json"));
    EXPECT_TRUE(parsed) << parsed.error();
    if (!parsed) {
        return {};
    }
    eng::LayoutNode root = parsed.value();
    // Points at the child list of the level being searched and moves down one level per path
    // segment. No list changes before the final erase, so the pointer stays valid.
    std::vector<eng::LayoutNode>* children = &root.children;
    size_t start = 0;
    while (true) {
        // For "goBotLeft/goStrip/goStages" the slashes are found at 9 and 17, so the segments
        // start at 0, 10 and 18; the last search finds no slash, which marks the node to remove.
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Among siblings of the same name the first one is taken.
        const auto at =
            std::find_if(children->begin(), children->end(), [&](const eng::LayoutNode& n) { return n.name == name; });
        EXPECT_NE(at, children->end()) << name;
        // A path that is not in the layout returns an empty text besides the recorded failure, so
        // the test does not go on with an unchanged layout and pass for the wrong reason.
        if (at == children->end()) {
            return {};
        }
        if (slash == std::string::npos) {
            // The node goes together with everything below it. The erase invalidates `at`, so the
            // function returns at once.
            children->erase(at);
            return eng::LayoutToJson(root);
        }
        children = &at->children;
        start = slash + 1;
    }
}

// The constructor prepares what lives on the client (tables, recorders, the asset package), and
// SetUp then logs in and waits for the campaign. The fixture is itself the owner of its event
// handler, so it has to unregister before it dies.
class UICampaignTest : public CampaignUiTest, public CEventOwner {
protected:
    UICampaignTest() {
        AddTable<JCCampaignFunction>(kFunctions);
        AddTable<JCCampaignIntelligence>(kMissions);
        AddTable<JCCampaignIntelligenceEvent>(kEvents);
        FunctionUi::Install(functions);
        AudioPort::Install(music);
        // The map's files are held in memory by key, so a test can replace or erase one before it
        // opens the screen and can count how often a key was read.
        auto package = std::make_unique<CountingPackage>(
            "DefaultPackage",
            std::map<std::string, std::string>{{std::string(kScreenKey) + ".layout", Fixture("UICampaign.json")},
                                               {"Maps/7/map.txt", Fixture("map.txt")},
                                               {"Maps/7/items/Gather.layout", Fixture("MapItemGather.json")},
                                               {"Maps/7/items/Intel.layout", Fixture("MapItemIntel.json")},
                                               {"Maps/7/items/Multi.layout", Fixture("MapItemMulti.json")},
                                               {"Maps/7/items/Boss.layout", Fixture("MapItemBoss.json")}});
        package->SetLoadFrames(1);
        // The asset system takes ownership through the move. `pkg` is a plain pointer to the same
        // package, cast back to its real type so that tests reach SetBytes, Erase and Reads.
        pkg = static_cast<CountingPackage*>(h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(package)));
        CEventManager::RegEventHandler<CEvent::TriggerPlotEvent>(
            this, [this](const EventSender&, const CEvent::TriggerPlotEvent& e) {
                // Plots of other types, and events without a value, are left out; the check also
                // guards the dereference below.
                if (e.plotType == ETriggerPlotType::Campaign && e.triggerValue) {
                    plots.push_back(*e.triggerValue);
                }
            });
    }
    /// Player 10001 of "campaign-screen.json": campaign 7 in its third stage of three at 42 % (168 of 400).
    void SetUp() override {
        // The steps build on each other: server, then manager, then login, then the wait for the
        // third stage. They stand in SetUp rather than the constructor because ASSERT can leave
        // only a void function.
        ASSERT_TRUE(net.Start("campaign-screen.json"));
        net.Plug<CampaignMgr>();
        ASSERT_TRUE(net.LogIn());
        ASSERT_TRUE(net.Pump([] {
            const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
            return campaign && campaign->IsActive() && campaign->CurStage() == 3;
        }));
        // No stage-data request may still be open when a test starts, since several tests count
        // the requests sent from here on.
        ASSERT_TRUE(Idle("game.getCampaignStageData"));
        // Both are static and outlive a test, so they are set afresh: the flag lets the screen
        // open its stage-change dialog, and the zero point lets the map start without a remembered
        // place.
        CampaignMgr::StageChange = true;
        CampaignMgr::MapPoint = eng::Vector3(0.0f, 0.0f, 0.0f);
    }
    ~UICampaignTest() override {
        // The handler captures `this`, so it has to be gone before the fixture's members are
        // destroyed.
        CEventManager::UnregEventHandler(this);
        FunctionUi::Install(nullptr);
        AudioPort::Install(nullptr);
    }

    /// Opens the screen and waits for its first stage-data reply, which may refresh the panels.
    UICampaign* OpenAndSettle() {
        // Meant for tests that check or change campaign data after opening; with plain Open the
        // first reply could still arrive in the middle of their checks.
        UICampaign* screen = Open();
        EXPECT_TRUE(Idle("game.getCampaignStageData"));
        return screen;
    }
    /// Opens the screen class `type` with the payload text `payload`; the screen, or null once it closed itself.
    UICampaign* Open(const char* type = "UICampaign", const std::string& payload = "7") {
        auto ctx = std::make_shared<UIContex>();
        // The payload travels as text, "7", and not as a number; the screen parses it itself.
        ctx->customContex = payload;
        CUIManager::Current()->OpenUI(DialogRegistry::Find(type), kScreenKey, true, ctx, false);
        // Waits over frames, since the layout takes a frame to load and the screen is not there
        // when OpenUI returns. A screen that closes itself makes this wait fail, so tests of
        // refused payloads do not use Open.
        EXPECT_TRUE(Until([type] {
            CGameUI* ui = CUIManager::Current()->Get(type);
            return ui && ui->IsShow();
        })) << type;
        return dynamic_cast<UICampaign*>(CUIManager::Current()->Get(type));
    }
    /// Frames until the map's loading ends; -1 when it does not within the bound.
    int LoadFrames(UICampaignMap* map, std::vector<int32_t>* counts = nullptr) {
        for (int frame = 0; frame < 200; ++frame) {
            // The count is taken before the check for the end, so the list also contains the value
            // with which the loading finished.
            if (counts) {
                counts->push_back(UICampaignMap::MapLoadedNum());
            }
            if (!map->Loading()) {
                // Returns 0 when nothing is loading, which is why callers test for at least 0 and
                // not for more.
                return frame;
            }
            h.Frame(kDt);
        }
        return -1;
    }
    // The keys come in the order of the map's item list, which the tests compare with the drawing
    // order.
    static std::vector<std::string> Keys(const UICampaignMap* map) {
        std::vector<std::string> keys;
        for (const auto& [key, made] : map->MapItems()) {
            keys.push_back(key);
        }
        return keys;
    }
    static bool BandShown(const UICampaignMap* map, int32_t stage, int32_t min) {
        // A stage root or band that does not exist counts as not shown, so a false result alone
        // does not prove that the band was made and hidden. Both own active flags must be set,
        // because a band that is on stays invisible under a stage that is off.
        UICampaignStageRoot* root = map->StageRoot(stage);
        UICampaignProcessRoot* band = root ? root->GetProcessRoot(min) : nullptr;
        return root && band && root->GameObject().ActiveSelf() && band->GameObject().ActiveSelf();
    }

    std::shared_ptr<OpenedByFunction> functions = std::make_shared<OpenedByFunction>();
    std::shared_ptr<MusicAsked> music = std::make_shared<MusicAsked>();
    // Not owned; the asset system holds the package.
    CountingPackage* pkg = nullptr;
    std::vector<std::vector<int32_t>> plots;
};

TEST_F(UICampaignTest, TheScreenShowsTheCampaignTriggersThePlotPollsAndOpensTheStageChangeOnce) {
    // The login has already sent requests of this kind, so the test counts from this number
    // instead of from zero.
    const size_t sentBefore = net.Sent("game.getCampaignStageData");
    UICampaign* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CampaignID(), kCampaign);
    ASSERT_EQ(screen->AllCom().size(), 7u);
    for (const auto& com : screen->AllCom()) {
        ASSERT_NE(com.get(), nullptr);
        EXPECT_EQ(com->CampaignDataRef(), Campaign()) << "every panel holds the manager's campaign";
    }
    EXPECT_EQ(screen->AllCom()[3].get(), screen->MapContent()) << "the map is the fourth panel";
    EXPECT_EQ(music->keys, (std::vector<std::string>{"campaign_bgm"}));
    ASSERT_EQ(plots.size(), 1u);
    // Campaign 7, stage 3 and the progress in ten-thousandths: 168 of 400 is 42 %, which gives
    // 4200.
    EXPECT_EQ(plots[0], (std::vector<int32_t>{7, 3, 4200}));
    // The daily opening opens too: nothing has written today's "WarOpening" value.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"UICampaignStageChange", "UIWarOpening"}));
    const auto* id = std::any_cast<int32_t>(&dialogs->calls.front().context->customContex);
    ASSERT_NE(id, nullptr) << "the campaign id as a boxed int";
    EXPECT_EQ(*id, kCampaign);
    ASSERT_TRUE(net.Pump([&] { return net.Sent("game.getCampaignStageData") == sentBefore + 1; })) << "at once";
    ASSERT_TRUE(Idle("game.getCampaignStageData"));

    // A refresh through the event must not repeat what belongs to the entry. The dialog is counted
    // by name because the daily opening stands in the same list.
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignUpdate());
    const std::vector<std::string> opened = Opened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "UICampaignStageChange"), 1)
        << "a second refresh opens it no more";

    // One second short of the interval the count must be unchanged; the 1.5 seconds after it cross
    // the interval once but stay far from a second poll.
    Run(UICampaign::kPollSeconds - 1);
    EXPECT_TRUE(Idle("game.getCampaignStageData"));
    EXPECT_EQ(net.Sent("game.getCampaignStageData"), sentBefore + 1) << "not before the minute is over";
    Run(1.5);
    EXPECT_TRUE(net.Pump([&] { return net.Sent("game.getCampaignStageData") == sentBefore + 2; }))
        << "and again a minute later";
}

TEST_F(UICampaignTest, TheShippedLayoutBindsEveryReferenceOfThePanelsAndTheirWidgets) {
    std::vector<std::string> problems;
    auto parsed = eng::ParseLayout(Fixture("UICampaign.json"));
    ASSERT_TRUE(parsed) << parsed.error();
    // The first pass builds the layout without a screen and collects what the builder could not
    // read; opening the screen further down checks the references in use.
    ASSERT_NE(eng::LayoutBuilder::BuildTemplate(parsed.value(), &problems), nullptr);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems) << ": every path and value is read";

    // The capture has to start before the screen opens, since complaints about a layout are logged
    // while it is being bound.
    eng::test::LogCapture log;
    UICampaign* screen = OpenAndSettle();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> layoutLines;
    for (const auto& [type, line] : log.Messages()) {
        if (line.find("layout of UICampaign") != std::string::npos) {
            layoutLines.push_back(line);
        }
    }
    // Comparing with an empty list, instead of testing for emptiness, prints the offending lines
    // when it fails.
    EXPECT_EQ(layoutLines, std::vector<std::string>{});
    // Below the panels too: the cells, the ranking, the messages, the score rewards, the stage items made from
    // their template and the play buttons.
    std::vector<eng::WidgetRow> table;
    AddWidgets(screen->GameObject(), "", table);
    // Guards the check below: a type absent from the table would not be checked at all, and an
    // empty table would pass without proving anything.
    for (const char* type : kWidgetTypes) {
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const eng::WidgetRow& w) { return w.type == type; }))
            << type << " stands in the layout";
    }
    EXPECT_EQ(eng::CheckLayout(screen->GameObject(), table), std::vector<std::string>{});
    EXPECT_EQ(screen->BotLeft()->Items().size(), 3u) << "one stage item a stage";

    // The ranking slides in on its button, pressed as a player would; the stage button opens the stage dialog.
    UICampaignMidRight* mid = screen->MidRight();
    // Pressed by its full path from the screen down, so the test also fails when the shipped
    // layout moves or renames the button.
    ASSERT_TRUE(ui.Click("UICampaign/goMidRight/btnRank"));
    ASSERT_TRUE(Until([&] { return !mid->Sliding(); }));
    EXPECT_TRUE(mid->IsShow());
    EXPECT_FALSE(Shown(mid->_btnRank.get()));
    EXPECT_TRUE(Shown(mid->_btnHideRank.get()));
    ASSERT_TRUE(ui.Click("UICampaign/goBotLeft/goStrip/btnProcess"));
    const std::vector<std::string> opened = Opened();
    // Searched for instead of compared as a whole, because the dialogs opened on entry are already
    // in the list.
    EXPECT_NE(std::find(opened.begin(), opened.end(), "UICampaignStage"), opened.end());
}

TEST_F(UICampaignTest, ALayoutWithoutTheStageStripNamesTheScreenAndTheReferenceAndTheScreenStillShows) {
    const std::string layout = ShippedLayoutWithout("goBotLeft/goStrip/goStages");
    ASSERT_FALSE(layout.empty());
    // The bytes are exchanged before the first opening, so the screen is built from the shortened
    // layout.
    pkg->SetBytes(std::string(kScreenKey) + ".layout", layout);
    eng::test::LogCapture log;
    UICampaign* screen = OpenAndSettle();
    ASSERT_NE(screen, nullptr);
    // The line names three things: the screen, the widget and the field left unset. The field's
    // spelling has to match the code, not common usage.
    EXPECT_TRUE(
        log.Contains("CUIManager: layout of UICampaign: 'goBotLeft' leaves its reference '_goStegeContent' unset"));
    EXPECT_TRUE(screen->BotLeft()->Items().empty()) << "no container, no stage item";
}

TEST_F(UICampaignTest, APayloadThatIsNoDecimalIdClosesTheScreenBeforeAnyPanelIsTouched) {
    // Four ways to fail: no number, a number with a trailing letter, an empty text, and "99",
    // which parses but names no campaign the player has.
    for (const char* payload : {"x", "7x", "", "99"}) {
        const size_t sentBefore = net.Sent("game.getCampaignStageData");
        auto ctx = std::make_shared<UIContex>();
        ctx->customContex = std::string(payload);
        CUIManager::Current()->OpenUI(DialogRegistry::Find("UICampaign"), kScreenKey, true, ctx, false);
        // Gives the screen time to load and close itself. That it is gone is then checked together
        // with the plot, the dialogs and the requests, none of which may have been touched.
        Run(0.2);
        EXPECT_EQ(CUIManager::Current()->Get("UICampaign"), nullptr) << payload;
        EXPECT_TRUE(plots.empty()) << payload;
        EXPECT_TRUE(Opened().empty()) << payload;
        EXPECT_EQ(net.Sent("game.getCampaignStageData"), sentBefore) << payload;
    }
}

TEST_F(UICampaignTest, TheVariantHoldsItsOwnMapInTheSamePlace) {
    // The variant is another registered type opened with the same layout key, and its map is the
    // derived class at the same index, so code that reads the fourth panel works for both.
    UICampaign* screen = Open("UICampaign_CS");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->AllCom().size(), 7u);
    EXPECT_NE(dynamic_cast<UICampaignMapCS*>(screen->AllCom()[3].get()), nullptr);
    EXPECT_EQ(screen->AllCom()[3].get(), screen->MapContent());
}

TEST_F(UICampaignTest, TheMapMakesOneStagesItemsOneAtATimeInDrawingOrder) {
    UICampaign* screen = Open();
    ASSERT_NE(screen, nullptr);
    UICampaignMap* map = screen->MapContent();
    ASSERT_NE(map, nullptr);
    screen->ShowContent();  // a refresh while the file is read waits for that loading
    std::vector<int32_t> counts;
    const int frames = LoadFrames(map, &counts);
    ASSERT_GE(frames, 0);
    // Loads follow one another, so each of the four entries may take two frames and three more are
    // allowed for the map file and the ends: 11 in total.
    EXPECT_LE(frames, 2 * 4 + 3) << "four entries, loads of one frame";
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << "the count never goes down";
    // Four are counted though three items exist: the repeated entry adds to the count without
    // making an object. The count measures finished entries, not items.
    EXPECT_EQ(UICampaignMap::MapLoadedNum(), 4);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"Maps/7/items/Gather.layout", "Maps/7/items/Multi.layout",
                                                   "Maps/7/items/Intel.layout"}))
        << "the repeated layout is made once";
    // At 42 % the band from 0 is on and the band from 50 is off.
    EXPECT_TRUE(BandShown(map, 3, 0));
    EXPECT_FALSE(BandShown(map, 3, 50));
    EXPECT_FALSE(map->StageRoot(1)->GameObject().ActiveSelf());
    EXPECT_FALSE(map->StageRoot(2)->GameObject().ActiveSelf());
    const eng::SceneObject* band0 = &map->StageRoot(3)->GetProcessRoot(0)->GameObject();
    EXPECT_EQ(map->MapItems()[0].second->parent(), band0);
    EXPECT_EQ(map->MapItems()[1].second->parent(), band0);

    // The first reply has to be in before the score is changed by hand, as it could otherwise put
    // the server's 168 back.
    ASSERT_TRUE(Idle("game.getCampaignStageData"));
    Campaign()->ServerData()->Score = 200;  // 50 %
    // Crossing 50 % only switches the bands. The items of both were made with the stage, so
    // nothing loads again and the count stays at 4.
    CEventManager::FireEvent(EventSender(this), CEvent::CampaignUpdateScore());
    EXPECT_FALSE(BandShown(map, 3, 0));
    EXPECT_TRUE(BandShown(map, 3, 50));
    EXPECT_FALSE(map->Loading()) << "the stage's file is read once";
    EXPECT_EQ(UICampaignMap::MapLoadedNum(), 4);
    EXPECT_EQ(pkg->Reads("Maps/7/map.txt"), 1);
}

TEST_F(UICampaignTest, TheFirstShowingTweensToTheFocusAndALaterOneStandsWhereItWas) {
    UICampaign* screen = Open();
    ASSERT_NE(screen, nullptr);
    UICampaignMap* map = screen->MapContent();
    eng::RectTransform* layer = map->MovingLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(map->Focusing());
    // Taken after Open has returned, so frames the tween ran before this point have to fit into
    // the tolerance of 0.05 seconds.
    const double start = eng::Time::time();
    ASSERT_TRUE(Until([&] { return !map->Focusing(); }));
    EXPECT_NEAR(eng::Time::time() - start, UICampaignMap::kFocusSeconds, 0.05);
    EXPECT_EQ(layer->AnchoredPosition(), eng::Vector2(50.0f, 40.0f)) << "the third stage's focus point";

    map->OnUIDisable();
    // Hiding the map stores the layer's place in the static point, which is how a later showing
    // knows where to stand; the items are dropped and the count returns to 0 with it.
    EXPECT_EQ(CampaignMgr::MapPoint, eng::Vector3(50.0f, 40.0f, 0.0f));
    EXPECT_TRUE(map->MapItems().empty());
    EXPECT_EQ(UICampaignMap::MapLoadedNum(), 0);
    // The layer is moved away on purpose: if it stayed at (50, 40), the check after OnUIEnable
    // would pass even when nothing was restored.
    layer->SetAnchoredPosition(eng::Vector2(0.0f, 0.0f));
    map->OnUIEnable();
    EXPECT_FALSE(map->Focusing()) << "no tween on a later showing";
    EXPECT_EQ(layer->AnchoredPosition(), eng::Vector2(50.0f, 40.0f));
}

TEST_F(UICampaignTest, AnItemListsItsFunctionsByOrderAndItsBubbleJumpsWithTheCampaign) {
    UICampaign* screen = Open();
    ASSERT_NE(screen, nullptr);
    UICampaignMap* map = screen->MapContent();
    // Loading has to be over before items are taken by index, because the list grows while it
    // runs.
    ASSERT_GE(LoadFrames(map), 0);
    ASSERT_EQ(map->MapItems().size(), 3u);
    auto* multi = map->MapItems()[1].second->GetComponent<UICampaignMapItem>();
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->_function, (std::vector<int32_t>{2, 5, 1})) << "orders 10, 20, 30";
    // The item stands for the first function of its sorted list, and the bubble pressed below
    // opens that one: function 2, "UICampaignFix".
    EXPECT_EQ(multi->GetItemFuncID(), 2);
    ASSERT_TRUE(PressShown(ui, multi->_btnItem->GameObject()));
    ASSERT_EQ(functions->opened.size(), 1u);
    EXPECT_EQ(functions->opened[0].first, "UICampaignFix");
    const auto* data = std::any_cast<CampaignUIData>(&functions->opened[0].second->customContex);
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->args.size(), 1u);
    EXPECT_EQ(std::any_cast<int32_t>(data->args[0]), kCampaign);
}

TEST_F(UICampaignTest, ARunningMissionHidesTheStageAndPlacesOneMarkerPerEventOnTheIntelligenceItem) {
    UICampaign* screen = OpenAndSettle();
    ASSERT_NE(screen, nullptr);
    UICampaignMap* map = screen->MapContent();
    // The markers need the finished items, since they are placed on the one that carries the
    // intelligence function.
    ASSERT_GE(LoadFrames(map), 0);
    auto mission = std::make_shared<CJsonCampaignIntelligenceData>();
    mission->id = 9;
    // Starting now, a mission of 3600 seconds is still running throughout the test.
    mission->startTime = Utility::GetServerTime();
    mission->events = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{701, 702});
    const auto stage = Campaign()->CurStageData();
    ASSERT_NE(stage, nullptr);
    stage->intelligence = mission;
    // The record was changed in place, so it is handed to the campaign once more to have the
    // mission taken in; the assertion below makes sure of that before any event fires.
    Campaign()->SetServerData(Campaign()->ServerData());
    ASSERT_TRUE(Campaign()->IsHaveIntelligenceData());

    // At 42 % the intelligence item (band 50-100) is hidden: the holder shows, no marker is made.
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateIntelligence());
    EXPECT_TRUE(Shown(map->_mapIntelligenceContent.get()));
    EXPECT_TRUE(map->Markers().empty());
    // The stage roots go dark as soon as a mission runs, even when no marker could be placed.
    for (int32_t stage : {1, 2, 3}) {
        EXPECT_FALSE(map->StageRoot(stage)->GameObject().ActiveSelf()) << stage;
    }

    Campaign()->ServerData()->Score = 200;  // 50 %: the item of function 5 stands in the shown band
    CEventManager::FireEvent(EventSender(this), CEvent::UpdateIntelligence());
    ASSERT_EQ(map->Markers().size(), 2u);
    for (const auto& marker : map->Markers()) {
        EXPECT_TRUE(Shown(marker.get()));
    }
    // Markers follow the order of the mission's event list.
    EXPECT_EQ(map->Markers()[0]->Event()->ID(), 701);
    EXPECT_EQ(map->Markers()[1]->Event()->ID(), 702);
    // Index 2 is the Intel layout, the last of the three items in drawing order.
    const eng::SceneObject* intel = map->MapItems()[2].second.get();
    EXPECT_EQ(map->_mapIntelligenceContent->transform().position(), intel->transform().position())
        << "the holder moves onto the intelligence item";
    EXPECT_FALSE(map->StageRoot(3)->GameObject().ActiveSelf()) << "only the markers stand on the map";
}

TEST_F(UICampaignTest, AnItemWhoseLayoutIsMissingOrUnsafeCountsAsDone) {
    pkg->Erase("Maps/7/items/Multi.layout");
    // The four entries are a layout absent from the package, a key that climbs out with "..", a
    // key with a "file:" prefix, and a good one. The good one comes last, so it is made only if
    // the routine goes on after the other three.
    pkg->SetBytes("Maps/7/map.txt", R"([
        {"stage": 3, "process": 0, "siblingIndex": 0, "prefabPath": "Maps/7/items/Multi.layout"},
        {"stage": 3, "process": 0, "siblingIndex": 1, "prefabPath": "../Maps/7/items/Gather.layout"},
        {"stage": 3, "process": 0, "siblingIndex": 2, "prefabPath": "file:Maps/7/items/Gather.layout"},
        {"stage": 3, "process": 0, "siblingIndex": 3, "prefabPath": "Maps/7/items/Intel.layout"}])");
    UICampaign* screen = Open();
    ASSERT_NE(screen, nullptr);
    UICampaignMap* map = screen->MapContent();
    ASSERT_GE(LoadFrames(map), 0);
    // Failed and refused entries count as finished. If they did not, the count would stop at 1 of
    // 4 and whoever waits for the full number would wait forever.
    EXPECT_EQ(UICampaignMap::MapLoadedNum(), 4) << "the loading screen does not hang";
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"Maps/7/items/Intel.layout"}));
    EXPECT_EQ(pkg->Reads("Maps/7/items/Gather.layout"), 0) << "unsafe keys never reach the package";
}

TEST_F(UICampaignTest, TheMapFileReadsEntriesAndRefusesWhatIsNoArray) {
    const auto read = CampaignMapFile::Read(Fixture("map.txt"));
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read.value().size(), 7u);
    // Read keeps the order of the file, where "intel" comes first; StageItems picks one stage and
    // sorts it, which moves "intel" to the end. The repeated entry survives both steps, so
    // dropping it is left to the map.
    EXPECT_EQ(read.value()[0].name, "intel");
    const auto stage3 = CampaignMapFile::StageItems(read.value(), 3);
    std::vector<std::string> names;
    for (const MapItemData& item : stage3) {
        names.push_back(item.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"gather", "multi", "gather again", "intel"}));

    // One odd member does not spoil the entry, and one odd entry does not spoil the file: "2"
    // becomes 2, the list given for `process` leaves 0, and the empty object becomes an entry of
    // defaults.
    const auto partial = CampaignMapFile::Read(R"([{"stage": "2", "process": [1], "prefabPath": 5}, {}])");
    ASSERT_TRUE(partial) << partial.error();
    ASSERT_EQ(partial.value().size(), 2u);
    EXPECT_EQ(partial.value()[0].stage, 2) << "a lossless text";
    EXPECT_EQ(partial.value()[0].process, 0) << "a member of another form keeps its default";
    EXPECT_EQ(partial.value()[1].prefabPath, "");
    // An empty text, an object, an unclosed list, text after the list and a bare null are all
    // errors as a whole, with no partial result.
    for (const char* bad : {"", "{}", "[1, 2", "[] , {\"items\": []}x", "null"}) {
        EXPECT_FALSE(CampaignMapFile::Read(bad)) << bad;
    }
    // An empty list is a valid file without entries and has to stay distinct from an error.
    ASSERT_TRUE(CampaignMapFile::Read("[]"));
    EXPECT_TRUE(CampaignMapFile::Read("[]").value().empty());
}

}  // namespace
}  // namespace wendle::test
