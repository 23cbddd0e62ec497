// The feature-guide overlay on its synthesised layout: plot, widget and building steps, the waits and their limit,
// the highlight, the dialogs held back meanwhile, the skip button, the tap that goes through, and the hall's
// trigger-guide queue played by a small driver.
#include <algorithm>
#include <any>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../GuideTestSupport.h"
#include "app/HallState.h"
#include "app/ports/AudioPort.h"
#include "app/ports/SessionMgrPorts.h"
#include "config/tables/GuideTables.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "guide/FunctionMgr.h"
#include "guide/FunctionUi.h"
#include "guide/GuideSysMgr.h"
#include "guide/GuideSysPathData.h"
#include "guide/ui/UIGuide.h"
#include "guide/ui/UIGuideFunctionUnlockCom.h"
#include "guide/ui/UIGuidePlotCom.h"
#include "guide/ui/UIGuideTipCom.h"
#include "net/messages/LoginMessages.gen.h"
#include "player/SelfPlayerInfo.h"
#include "player/TriggerPlotMgr.h"
#include "support/EventTap.h"
#include "support/ListRows.h"
#include "support/ports/FakeAudio.h"
#include "support/TestPaths.h"
#include "support/UiDriver.h"
#include "ui/framework/PopupFixture.h"

namespace wendle::test {
namespace {

using Overlay = wendle::UIGuide;  // the framework fixture has a stand-in of the same short name

/// The home-base map: its buildings, its camera and what the overlay asked of it.
struct GuideMap final : MapDefinePort {
    // One entry for each EnableMapControl call in order. Tests compare the whole list, so {false,
    // true} also proves that control was not switched a second time in between.
    std::vector<bool> control;
    std::vector<float> viewSizes;
    std::vector<eng::Vector3> moves;  // x, y, smooth
    std::vector<MapBuildEntry> builds;
    void EnableMapControl(bool enable) override { control.push_back(enable); }
    void SetMapCameraViewSize(float size) override { viewSizes.push_back(size); }
    void MoveCameraTo(float x, float y, bool smooth) override { moves.push_back({x, y, smooth ? 1.0f : 0.0f}); }
    std::vector<MapBuildEntry> MapBuildDic() override { return builds; }
    // The scene camera doubles the map's coordinates onto the screen.
    std::optional<eng::Vector3> WorldToScreenPoint(eng::Vector3 p) override {
        // With the factor two, a map point and its screen point differ: the building centre (10,
        // 20) lands at (20, 40). An overlay that forgot the conversion would therefore fail
        // BuildingSteps.
        return eng::Vector3{p.x * 2, p.y * 2, 0};
    }
};

/// One guide step: the dialog, the widget, the next step and the extra numbers as the table writes them.
struct Step {
    // The step's own id, which `next` and the context refer to. SetSteps keys the rows by position
    // instead, so {1, ...}, {7, ...} become rows "1" and "2" with ids 1 and 7.
    int32_t id;
    std::string ui;
    std::string path;
    // The id of the following step; 0 ends the chain.
    int32_t next = 0;
    // A building type written as text, such as "5". Empty for a step that points at a widget or
    // plays a plot.
    std::string building = "";
    std::string dialogue = "";
    // Raw JSON, pasted in without quotes, so it must be a valid array. "[3,200]" gives an arrow
    // turned by 200 degrees, "[1]" is too short and gives none.
    std::string finger = "[]";
    std::string icon1 = "";
    std::string icon2 = "";
    // Raw JSON pasted straight behind the dialogue member, so a non-empty value has to start with
    // its own comma, as in ,"name1":"n1".
    std::string more = "";  // further members of the extra data
};

// Sets up the ports, the tables and the overlay's layout before each test and opens UIFace, the
// dialog most steps point at. A test then calls SetSteps, opens the overlay through Start and
// moves time on by hand.
class UIGuideTest : public PopupTest {
protected:
    UIGuideTest() {
        Overlay::RegisterClass();
        FunctionUi::Install(ui);
        MapDefinePort::Install(map);
        AudioPort::Install(audio);
        // The lambda reads paths_ when it is called and not when it is installed, because SetSteps
        // replaces the pointer. plots_ is handled the other way round: PlotLine adds rows to the
        // one table made here.
        Sys()->SetTableSources([] { return std::make_shared<JCGuide>(); }, [this] { return paths_; });
        SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData = std::make_shared<CJsonPlayer>();
        plots_ = std::make_shared<JCTriggerPlotGuide>();
        TriggerPlotMgr::Instance()->SetTableSource([this] {
            return TriggerPlotMgr::Tables{std::make_shared<JCTriggerPlot>(), plots_};
        });
        // The overlay's authored layout, as the road package carries it; the other dialogs are synthesised.
        const std::string location = std::string(Overlay::kResKey) + ".layout";
        std::ifstream in(eng::test::SourceDir() + "/testdata/roadassets/" + location, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
        // EXPECT and not ASSERT, since a constructor cannot use the fatal macros, which return
        // from the function they stand in.
        EXPECT_TRUE(package->Add("ui", location, bytes.str()));
        eng::AssetSystem::Get().AddPackage(std::move(package));
        EXPECT_TRUE(eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage"));
        face = Open<UIFace>();
    }
    ~UIGuideTest() override {
        // The fakes are installed through static calls and not handed to the overlay, so they are
        // taken out again here; otherwise they would stay in place after this fixture is gone.
        MapDefinePort::Install(nullptr);
        AudioPort::Install(nullptr);
        FunctionUi::Install(nullptr);
    }

    static GuideSysMgr* Sys() { return GuideSysMgr::Instance(); }

    // Writes the steps as JSON text and parses them, so the overlay gets records built by the
    // record mapper from the table's own member names. Each step's tip text is "tip" plus its id,
    // which the overlay shows as "T:tip1" for step 1.
    void SetSteps(const std::vector<Step>& steps) {
        std::string json = R"({"guidestep":{)";
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            // The inner parentheses matter: they make the right-hand side a std::string first.
            // Without them the comma literal and the quote literal would be two char pointers,
            // which cannot be added.
            json += (i ? "," : "") + ("\"" + std::to_string(i + 1) + "\":{\"id\":" + std::to_string(s.id)) +
                    ",\"Uiname\":\"" + s.ui + "\",\"guidepath\":\"" + s.path +
                    "\",\"nextID\":" + std::to_string(s.next) + ",\"finger\":" + s.finger + ",\"icon1\":\"" + s.icon1 +
                    "\",\"icon2\":\"" + s.icon2 + "\",\"content\":\"tip" + std::to_string(s.id) +
                    "\",\"extraData\":{\"building\":\"" + s.building + "\",\"dialogue\":\"" + s.dialogue + "\"" +
                    s.more + "}}";
        }
        // Each pass of the loop closes extraData and the step; the two braces added here close
        // "guidestep" and the outer object.
        auto parsed = eng::json::ParseRecord<JCGuidePath>(json + "}}");
        // A fatal failure only leaves SetSteps and the calling test runs on, with the previous
        // paths_ still in use.
        ASSERT_TRUE(parsed) << parsed.error();
        paths_ = *parsed;
        Sys()->SetTableSources([] { return std::make_shared<JCGuide>(); }, [this] { return paths_; });
    }

    /// A plot line `id` with its voice, followed by `next` (0: the last).
    void PlotLine(int32_t id, int32_t next, const std::string& sound) {
        JCTriggerPlotGuideData row;
        row.id = id;
        row.extraData = std::make_shared<JCTriggerPlotGuideExData>();
        row.extraData->left_image = "hero";
        row.extraData->content = "line" + std::to_string(id);
        row.extraData->sound = sound;
        row.extraData->next = std::to_string(next);
        plots_->dialogue.InsertOrAssign(id, row);
        auto login = std::make_shared<MsgRspLogin>();
        login->data = std::make_shared<MsgRspLogin_Data>();
        login->data->player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData;
        TriggerPlotMgr::Instance()->InitByLogin(login);
    }

    /// The context the hall's queue gives: the first step, the guide id, the function id.
    static std::shared_ptr<UIContex> Context(int32_t first, int32_t guide = 500, int32_t funcID = -1) {
        // std::any keeps the exact type, so the first step has to stay an int32_t. A string "1" in
        // its place makes the overlay close right after the intro, as
        // AFirstStepThatIsNoIntegerEndsTheGuideAtOnce shows.
        auto ctx = std::make_shared<UIContex>(std::any(first));
        ctx->args.emplace_back(guide);
        // -1 stands for a guide without a function, which starts its steps with no unlock notice.
        ctx->funcID = funcID;
        return ctx;
    }

    /// Opens the overlay and steps past its one-second intro.
    Overlay* Start(std::shared_ptr<UIContex> ctx) {
        mgr->OpenUI<Overlay>(std::move(ctx), true);
        EXPECT_TRUE(Until([this] { return Guide() != nullptr; }));
        Run(1.05);
        // Looks the overlay up again after the intro, so the result is null when the first step
        // has already closed it. BuildingSteps relies on that for a building type nobody owns.
        return Guide();
    }
    Overlay* Guide() const {
        Overlay* g = mgr->Get<Overlay>();
        // Null for an overlay that exists but is not shown. Closed() is stricter and asks for the
        // object to be gone, so during loading or closing both Guide() == nullptr and !Closed()
        // can hold.
        return g && g->IsShow() ? g : nullptr;
    }
    bool Closed() const { return mgr->Get<Overlay>() == nullptr; }

    // Gives null for an object whose transform is not a RectTransform; the callers dereference the
    // result at once, so pass UI objects only.
    eng::RectTransform* Rect(eng::SceneObject* o) const { return dynamic_cast<eng::RectTransform*>(&o->transform()); }
    eng::SceneObject* FaceWidget(const char* name) const { return face->GameObject().FindChild(name); }

    std::shared_ptr<RecordingUi> ui = std::make_shared<RecordingUi>();
    // The fakes are made by member initialisers, which run before the constructor's body installs
    // them.
    std::shared_ptr<GuideMap> map = std::make_shared<GuideMap>();
    std::shared_ptr<FakeAudio> audio = std::make_shared<FakeAudio>();
    std::shared_ptr<JCGuidePath> paths_ = std::make_shared<JCGuidePath>();
    std::shared_ptr<JCTriggerPlotGuide> plots_;
    UIFace* face = nullptr;
    eng::test::UiDriver driver{h};
};

TEST_F(UIGuideTest, APlotStepPlaysItsPlotAndShowsTheNextStepWithoutATap) {
    SetSteps({{1, "UIFace", "", 7, "", "3"}, {7, "UIFace", "UIFace/btnClose", 0}});
    PlotLine(3, 4, "voice3");
    PlotLine(4, 0, "");
    Overlay* g = Start(Context(1));
    ASSERT_NE(g, nullptr);
    UIGuidePlotCom* plot = g->PlotCom();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->GameObject().ActiveSelf());
    EXPECT_EQ(plot->_txtContent->text(), "T:line3");
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].name, "voice3");
    EXPECT_EQ(static_cast<int32_t>(audio->played[0].group), UIGuidePlotCom::kSoundGroup);
    // TriggerGuideID and CurPathData move at different times. TriggerGuideID holds the step's own
    // id until the step is carried out, then its successor's id, or 0 for the last step;
    // CurPathData changes when the next step begins. That is why tests wait on both.
    EXPECT_EQ(g->TriggerGuideID(), 7) << "the plot step moved on to its successor";

    plot->_btnNext->Press();
    EXPECT_EQ(plot->_txtContent->text(), "T:line4");
    EXPECT_EQ(g->CurPathData()->ID(), 1) << "still on the plot";
    plot->_btnNext->Press();
    EXPECT_FALSE(plot->GameObject().ActiveSelf());
    // ID 7 alone would only prove that step 7 has begun; the 0 proves that it was also laid out,
    // as it has no successor.
    ASSERT_TRUE(Until([g] { return g->CurPathData()->ID() == 7 && g->TriggerGuideID() == 0; }));
    EXPECT_EQ(audio->played.size(), 1u) << "a line without a voice plays nothing";
    // The first event carries the guide id in its name, 500 being Context's default. After it
    // comes one "guideNew" event per step, so their order also shows the order of the steps.
    EXPECT_EQ(ui->events[0], (std::pair<std::string, std::vector<std::string>>{"guideNew500", {}}));
    EXPECT_EQ(ui->events[1], (std::pair<std::string, std::vector<std::string>>{"guideNew", {"step", "1"}}));
    EXPECT_EQ(ui->events[2], (std::pair<std::string, std::vector<std::string>>{"guideNew", {"step", "7"}}));
    // Two steps have run and control was taken once; the matching true comes only when the overlay
    // closes.
    EXPECT_EQ(map->control, (std::vector<bool>{false}));
    EXPECT_EQ(map->viewSizes, (std::vector<float>{4.5f}));
}

TEST_F(UIGuideTest, AWidgetStepLaysTheHighlightOverItsWidget) {
    struct Case {
        const char* what;
        eng::Vector2 own;
        eng::Vector2 expected;
    };
    // The second row shows that one zero side is enough to drop the whole own size: {0, 120}
    // becomes {150, 60} and not {150, 120}.
    const Case cases[] = {
        {"its own size", {200, 50}, {200, 50}},
        {"a zero width takes the flexible size", {0, 120}, {150, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // icon1 is set because the tip hides without a portrait, and step 2 exists so that
        // TriggerGuideID changes from 1 to 2 once step 1 is laid out.
        SetSteps({{1, "UIFace", "UIFace/btnClose", 2, "", "", "[3,200]", "hero"}, {2, "UIFace", "UIFace/txtTitle"}});
        eng::SceneObject* target = FaceWidget("btnClose");
        ASSERT_NE(target, nullptr);
        Rect(target)->SetSizeDelta(c.own);
        // The face stays open across the cases, so the second round finds the element that the
        // first one added.
        auto* flex = target->GetComponent<eng::LayoutElement>();
        if (!flex) {
            flex = target->AddComponent<eng::LayoutElement>();
        }
        // The flexible size is set in both cases, so the first one proves that a non-zero own size
        // wins over it.
        flex->SetFlexibleWidth(150);
        flex->SetFlexibleHeight(60);
        Overlay* g = Start(Context(1));
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(Until([g] { return g->TriggerGuideID() == 2; })) << "laid out after the first look";
        EXPECT_EQ(Rect(g->GuideObj())->sizeDelta(), c.expected);
        EXPECT_EQ(g->GuideObj()->transform().position(), target->transform().position());
        EXPECT_TRUE(g->GoArrow()->ActiveSelf());
        // The second number of the finger entry is the arrow's turn about z in degrees.
        EXPECT_NEAR(g->GoArrow()->transform().LocalEulerAngles().z, 200, 0.01);
        ASSERT_NE(g->TipCom(), nullptr);
        EXPECT_TRUE(g->TipCom()->GameObject().ActiveSelf());
        EXPECT_EQ(g->TipCom()->TxtShow()->text(), "T:tip1");
        EXPECT_EQ(g->TipCom()->GameObject().transform().LocalPosition(), g->CurPathData()->TipPos());
        float low = 1e9f, high = -1e9f;
        // Samples the arrow after each frame and keeps the extremes, so the check does not depend
        // on where in its swing the arrow starts. The upper end is half the target's height plus
        // 30: 25 + 30 = 55 for a height of 50, and 60 for a height of 60.
        for (int i = 0; i < 64; ++i) {
            h.Frame(kDt);
            const float y = g->GoArrowAnim()->transform().LocalPosition().y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        EXPECT_NEAR(low, 0, 0.5) << "the arrow bobs between the target's centre";
        EXPECT_NEAR(high, c.expected.y * 0.5f + 30, 0.5) << "and 30 above its upper edge";
        // Each round has to end with the overlay gone, or the next Start would find the old one
        // still showing.
        g->OnSkip();
        ASSERT_TRUE(Until([this] { return Closed(); }));
    }
}

TEST_F(UIGuideTest, AWidgetThatNeverShowsClosesTheOverlayAfterThirtySecondsWithoutOpeningTheHeldDialogs) {
    SetSteps({{1, "UIFace", "UIFace/missing", 2}, {2, "UIB", "UIB/btnClose"}});
    Overlay* g = Start(Context(1));
    ASSERT_NE(g, nullptr);
    // UIFace is already open, so the list covers the current and the next step's dialog from the
    // start. While the target dialog is still closed the list is shorter, as
    // OnlyTheDialogsOfTheCurrentAndNextStepMayOpen checks.
    EXPECT_EQ(g->GuideNeedUI, (Names{"UIFace", "UIB"}));
    mgr->OpenUI<UIA>();
    Run(0.2);
    EXPECT_EQ(mgr->Get<UIA>(), nullptr) << "held while the overlay shows";
    // Stops just short of the limit: about 0.05 seconds left over from Start, 0.2 from the run
    // above and 29 here make 29.25.
    h.RunFor(29, 0.01);
    EXPECT_FALSE(Closed());
    ASSERT_TRUE(h.RunUntil([this] { return Closed(); }, 200, 0.01));
    Run(0.2);
    EXPECT_EQ(mgr->Get<UIA>(), nullptr) << "the overlay does not open what it held";
    EXPECT_EQ(map->control.back(), true) << "the map's input is back";
}

TEST_F(UIGuideTest, ATargetDialogThatNeverShowsClosesTheOverlay) {
    // Nobody opens UIC, so here the wait is for the dialog itself and not for a widget inside an
    // open one. The same limit applies.
    SetSteps({{1, "UIC", "UIC/btnClose"}});
    ASSERT_NE(Start(Context(1)), nullptr);
    h.RunFor(29, 0.01);
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(h.RunUntil([this] { return Closed(); }, 200, 0.01));
}

TEST_F(UIGuideTest, OnlyTheDialogsOfTheCurrentAndNextStepMayOpen) {
    SetSteps({{1, "UIB", "UIB/btnClose", 2}, {2, "UIC", "UIC/btnClose"}});
    Overlay* g = Start(Context(1));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GuideNeedUI, (Names{"UIB"})) << "before the target shows only it may open";
    mgr->OpenUI<UIB>();
    ASSERT_TRUE(Until([g] { return g->TriggerGuideID() == 2; }));
    EXPECT_EQ(g->GuideNeedUI, (Names{"UIB", "UIC"}));
    // UIA and UIFree are held in the order they were asked for, which decides what is reopened
    // below; UIC belongs to step 2 and opens although it was asked for last.
    mgr->OpenUI<UIA>();
    mgr->OpenUI<UIFree>();
    mgr->OpenUI<UIC>();
    Run(0.2);
    EXPECT_EQ(mgr->Get<UIA>(), nullptr);
    EXPECT_EQ(mgr->Get<UIFree>(), nullptr);
    ASSERT_NE(mgr->Get<UIC>(), nullptr);
    EXPECT_TRUE(mgr->Get<UIC>()->IsShow());
    g->OnSkip();
    ASSERT_TRUE(Until([this] { return Closed(); }));
    // The overlay leaves the held dialogs to its caller, so the test makes the call that the
    // hall's queue makes after a guide.
    mgr->ReOpenCacheUI();
    Run(0.2);
    EXPECT_NE(mgr->Get<UIA>(), nullptr) << "the first held dialog opens";
    EXPECT_EQ(mgr->Get<UIFree>(), nullptr) << "the rest are dropped";
}

TEST_F(UIGuideTest, BuildingSteps) {
    struct Case {
        const char* what;
        int32_t type;
        bool laid;
        float side;
    };
    const Case cases[] = {
        {"a building without a size", 5, true, 80},
        {"a building with a size", 6, true, 120},
        {"a building type not owned", 9, false, 0},
    };
    // The fields used here are the type (second), the centre and the size (last). Type 5 occurs
    // twice, and the expected centre {10, 20} shows that the first match is taken. The type 7
    // entry in front makes sure that the list's first building is not simply picked.
    map->builds = {{11, 7, {1, 1}, 50}, {12, 5, {10, 20}, 0}, {13, 6, {30, 40}, 120}, {14, 5, {99, 99}, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map->moves.clear();
        SetSteps({{1, "UIFace", "", 2, std::to_string(c.type)}, {2, "UIFace", "UIFace/btnClose"}});
        Overlay* g = Start(Context(1));
        if (!c.laid) {
            // Start has returned null here: no building of type 9 is in the list, so the step ends
            // the guide without moving the camera or waiting out the limit.
            EXPECT_TRUE(Closed()) << "closed as soon as the step starts";
            EXPECT_TRUE(map->moves.empty());
            continue;
        }
        ASSERT_NE(g, nullptr);
        const MapDefinePort::MapBuildEntry& b = c.type == 5 ? map->builds[1] : map->builds[2];
        ASSERT_TRUE(Until([this] { return !map->moves.empty(); }));
        EXPECT_EQ(map->moves[0], (eng::Vector3{b.ClickRectCenter.x, b.ClickRectCenter.y, 1})) << "a smooth move";
        // Counted from the frame in which the move was seen, so 1.4 seconds still lie inside the
        // glide and the highlight must not be laid yet.
        Run(1.4);
        EXPECT_EQ(g->TriggerGuideID(), 1) << "the camera glides for 1.5 s first";
        ASSERT_TRUE(Until([g] { return g->TriggerGuideID() == 2; }));
        // A building's highlight is a square with its size as the side; size 0 falls back to 80.
        EXPECT_EQ(Rect(g->GuideObj())->sizeDelta(), (eng::Vector2{c.side, c.side}));
        EXPECT_EQ(g->GuideObj()->transform().position(),
                  (eng::Vector3{b.ClickRectCenter.x * 2, b.ClickRectCenter.y * 2, 0}))
            << "the map's screen point";

        // The taps start only now, so whatever opening the overlay and moving the camera fired is
        // not counted.
        EventTap<CEvent::MapMouseEvent> clicks;
        EventTap<CEvent::ResetSelectBuild> resets;
        // A building has no widget to pass the tap on to. The overlay turns the press into a mouse
        // click at the building's map position, not its screen position, and clears the map's
        // selection once.
        ASSERT_TRUE(PressShown(driver, *g->GuideObj()));
        ASSERT_EQ(clicks.Of<CEvent::MapMouseEvent>().size(), 1u);
        const CEvent::MapMouseEvent e = clicks.Of<CEvent::MapMouseEvent>()[0];
        EXPECT_EQ(e.type, CEvent::MapMouseEvent::eType::MouseClick);
        EXPECT_EQ(e.worldPosition, b.ClickRectCenter);
        EXPECT_TRUE(e.onlyBuilding);
        EXPECT_FALSE(e.patchOver);
        EXPECT_EQ(resets.Of<CEvent::ResetSelectBuild>().size(), 1u);
        ASSERT_TRUE(Until([g] { return g->CurPathData()->ID() == 2 && g->TriggerGuideID() == 0; }));
        g->OnSkip();
        ASSERT_TRUE(Until([this] { return Closed(); }));
    }
}

TEST_F(UIGuideTest, TheSkipButtonShowsTenSecondsIntoEachStepAndClosesTheOverlay) {
    SetSteps({{1, "UIFace", "UIFace/btnClose", 2}, {2, "UIFace", "UIFace/txtTitle"}});
    Overlay* g = Start(Context(1));
    ASSERT_NE(g, nullptr);
    // The clock starts with the step and not with the opening: 0.05 + 9.5 seconds stay below ten,
    // while counting the intro would give 10.55 and the button would already show.
    Run(9.5);
    EXPECT_FALSE(g->GoSkip()->ActiveSelf());
    Run(0.7);
    EXPECT_TRUE(g->GoSkip()->ActiveSelf());
    // Moves on to step 2 with the button already visible, so the check below sees it being hidden
    // again and not merely staying hidden.
    ASSERT_TRUE(PressShown(driver, *g->GuideObj()));
    Run(0.1);
    EXPECT_FALSE(g->GoSkip()->ActiveSelf()) << "a new step starts the clock again";
    EXPECT_EQ(g->CurPathData()->ID(), 2);
    Run(9.5);
    EXPECT_FALSE(g->GoSkip()->ActiveSelf());
    Run(0.7);
    ASSERT_TRUE(g->GoSkip()->ActiveSelf());
    g->GoSkip()->GetComponent<eng::Button>()->Press();
    EXPECT_TRUE(Until([this] { return Closed(); }));
}

TEST_F(UIGuideTest, TheLastTapReachesItsWidgetAndClosesTheOverlay) {
    SetSteps({{1, "UIFace", "UIFace/btnClose"}});
    int taps = 0;
    // A delegate binds an object and a member function, so the count sits behind a small struct.
    struct Counter {
        int* n;
        void Tap() { ++*n; }
    } counter{&taps};
    FaceWidget("btnClose")
        ->GetComponent<eng::Button>()
        ->onClick.AddListener(eng::Delegate<void()>(&counter, &Counter::Tap));
    Overlay* g = Start(Context(1));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(Until([g] { return g->TriggerGuideID() == 0; }));
    // Clicks the overlay's own block, not the face's button. The listener sits on the face's
    // button, so a count of one means that the overlay passed the tap on exactly once.
    ASSERT_TRUE(driver.Click("UIGuide/goRect/goBlock"));
    EXPECT_EQ(taps, 1) << "the tap went through to the widget";
    EXPECT_TRUE(Until([this] { return Closed(); }));
}

TEST_F(UIGuideTest, OpeningAwayFromTheHomeBaseBringsTheHallHome) {
    SetSteps({{1, "UIFace", "UIFace/btnClose"}});
    HallState::CreateInstance()->CurState = EMainState::Sea;
    // Has to be listening before Start, because the event is fired while the overlay opens.
    EventTap<CEvent::BackHomeEvent> back;
    ASSERT_NE(Start(Context(1)), nullptr);
    ASSERT_EQ(back.Of<CEvent::BackHomeEvent>().size(), 1u);
    EXPECT_TRUE(back.Of<CEvent::BackHomeEvent>()[0].TargetHome);
}

TEST_F(UIGuideTest, AFunctionIdThatNamesNoFunctionStartsTheStepsWithoutANotice) {
    SetSteps({{1, "UIFace", "UIFace/btnClose"}});
    // The step names no currentFunction and this test sets up no function table, so the overlay
    // goes straight to its steps although it keeps the id it was given.
    Overlay* g = Start(Context(1, 500, 10074));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FuncID(), 10074);
    EXPECT_FALSE(g->UnlockCom()->GameObject().ActiveSelf());
    EXPECT_TRUE(Until([g] { return g->TriggerGuideID() == 0; }));
}

TEST_F(UIGuideTest, AContextWithoutAFirstStepStartsNothingButTheSkipButtonCloses) {
    SetSteps({{1, "UIFace", "UIFace/btnClose"}});
    // The context holds no value at all, unlike one with a value of the wrong type, which closes
    // the overlay. Here it stays open and only the skip button leads out.
    mgr->OpenUI<Overlay>(std::make_shared<UIContex>(), true);
    ASSERT_TRUE(Until([this] { return Guide() != nullptr; }));
    Run(2);
    EXPECT_TRUE(ui->events.empty());
    EXPECT_TRUE(map->control.empty());
    // Two seconds and nine make eleven, past the ten-second mark: the skip clock runs even without
    // a step.
    Run(9);
    ASSERT_TRUE(Guide()->GoSkip()->ActiveSelf());
    Guide()->OnSkip();
    EXPECT_TRUE(Until([this] { return Closed(); }));
}

TEST_F(UIGuideTest, TheManagersClosingOfTheTopDialogSkipsTheOverlay) {
    SetSteps({{1, "UIFace", "UIFace/btnClose"}});
    ASSERT_NE(Start(Context(1)), nullptr);
    // "Skips" in the test's name means passes over: returning to the main dialog leaves the
    // overlay open.
    mgr->ReturnToMainUI();
    Run(0.1);
    EXPECT_NE(Guide(), nullptr);
}

TEST_F(UIGuideTest, AFunctionGuideAnnouncesTheUnlockThenFliesTheWidgetInBeforeTheFirstStep) {
    struct Case {
        const char* what;
        std::string next;  // the next function's members of the first step
        bool nextShown;
    };
    const Case cases[] = {
        {"with a next function", R"(,"nextFunction":"10075","nexticon":"iconB","name2":"n2")", true},
        {"without one", "", false},
    };
    // Both functions have to be known by id: 10074 is the one unlocked, 10075 the one announced as
    // next.
    auto table = eng::json::ParseRecord<JCFunction>(
        R"({"function":{"1":{"id":1,"extraData":{"funcID":"10074","baseFuncID":"0","isShowMain":"1"}},)"
        R"("2":{"id":2,"extraData":{"funcID":"10075","baseFuncID":"0"}}}})");
    ASSERT_TRUE(table) << table.error();
    std::shared_ptr<JCFunction> rows = *table;
    FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
    (void)FunctionMgr::Instance()->GetAllChildFunc(0, false);  // the login loads the table
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder lives as long as the fixture, so the first round's events would spoil the
        // count below.
        ui->events.clear();
        SetSteps({{1, "UIFace", "UIFace/btnClose", 0, "", "", "[]", "", "",
                   R"(,"currentFunction":"10074","currenticon":"iconA","name1":"n1")" + c.next}});
        Overlay* g = Start(Context(1, 500, 10074));
        ASSERT_NE(g, nullptr);
        UIGuideFunctionUnlockCom* notice = g->UnlockCom();
        ASSERT_TRUE(notice->GameObject().ActiveSelf()) << "the notice waits for the player";
        EXPECT_EQ(notice->_txtUnlockName->text(), "T:n1");
        // The icon and the tip are switched through their parent objects, the text by itself,
        // hence the different lookups.
        EXPECT_EQ(notice->_imgNextIcon->GameObject().transform().parent()->GameObject().ActiveSelf(), c.nextShown);
        EXPECT_EQ(notice->_goTip->transform().parent()->GameObject().ActiveSelf(), c.nextShown);
        EXPECT_EQ(notice->_txtNextTip->GameObject().ActiveSelf(), c.nextShown);
        if (c.nextShown) {
            EXPECT_EQ(notice->_txtNextName->text(), "T:n2");
        }
        Run(2);
        // The single event is the guide's own, "guideNew500"; a step event would make it two.
        EXPECT_EQ(ui->events.size(), 1u) << "no step before the confirmation";

        eng::SceneObject* target = FaceWidget("btnClose");
        ASSERT_TRUE(driver.Click("UIGuide/goUnlock/_btnConfirm"));
        EXPECT_FALSE(notice->GameObject().ActiveSelf());
        Run(0.1);
        ASSERT_TRUE(g->GameObject().FindChild("goAnimRoot")->ActiveSelf()) << "the fly-in runs";
        EXPECT_FALSE(target->ActiveSelf()) << "a copy flies in place of the widget";
        EXPECT_EQ(g->TriggerGuideID(), 1);
        ASSERT_TRUE(Until([g] { return g->TriggerGuideID() == 0; })) << "the step chain starts after the fly-in";
        EXPECT_TRUE(target->ActiveSelf());
        // The flying root ends exactly where the real widget lies, so the swap back to the widget
        // does not jump.
        EXPECT_EQ(g->GameObject().FindChild("goAnimRoot")->transform().position(), target->transform().position());
        g->OnSkip();
        ASSERT_TRUE(Until([this] { return Closed(); }));
    }
}

TEST_F(UIGuideTest, TheTipTakesTheVariantOfItsPortraitAndHidesWithoutOne) {
    struct Case {
        const char* what;
        std::string left, right;
        bool shown;
        const char* bubble;
    };
    const Case cases[] = {
        {"left portrait", "hero", "", true, "goBubbleLeft"},
        {"right portrait", "", "hero", true, "goBubbleRight"},
        {"no portrait", "", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // icon1 is the left portrait and icon2 the right one.
        SetSteps({{1, "UIFace", "UIFace/btnClose", 0, "", "", "[1]", c.left, c.right}});
        Overlay* g = Start(Context(1));
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(Until([g] { return g->TriggerGuideID() == 0; }));
        UIGuideTipCom* tip = g->TipCom();
        EXPECT_EQ(tip->GameObject().ActiveSelf(), c.shown);
        EXPECT_FALSE(g->GoArrow()->ActiveSelf()) << "a finger entry of one number shows no finger";
        if (c.shown) {
            // Checks both bubbles, so the variant that does not apply must be hidden as well.
            for (const char* bubble : {"goBubbleLeft", "goBubbleRight"}) {
                EXPECT_EQ(tip->GameObject().FindChild(bubble)->ActiveSelf(), std::string(bubble) == c.bubble);
            }
            EXPECT_EQ(tip->TxtShow(), c.left.empty() ? tip->_txtTipRight.get() : tip->_txtTipLeft.get());
            EXPECT_EQ(tip->TxtShow()->text(), "T:tip1");
        }
        g->OnSkip();
        ASSERT_TRUE(Until([this] { return Closed(); }));
    }
}

TEST_F(UIGuideTest, ClosingGivesTheMapBackAndDropsItsSelection) {
    SetSteps({{1, "UIFace", "UIFace/btnClose"}});
    Overlay* g = Start(Context(1));
    ASSERT_NE(g, nullptr);
    // Listens only after the overlay has opened, so the one reset counted comes from closing.
    EventTap<CEvent::ResetSelectBuild> resets;
    g->OnSkip();
    ASSERT_TRUE(Until([this] { return Closed(); }));
    EXPECT_EQ(resets.Of<CEvent::ResetSelectBuild>().size(), 1u);
    EXPECT_EQ(map->control, (std::vector<bool>{false, true}));
    mgr->OpenUI<UIA>();
    EXPECT_TRUE(Until([this] { return mgr->Get<UIA>() != nullptr; })) << "nothing is held any more";
}

TEST_F(UIGuideTest, AFirstStepThatIsNoIntegerEndsTheGuideAtOnce) {
    SetSteps({{1, "UIFace", "UIFace/btnClose"}});
    auto ctx = std::make_shared<UIContex>(std::any(std::string("1")));
    // The guide id is a string as well and reads as -1. It is checked during the intro, while the
    // overlay still exists.
    ctx->args.emplace_back(std::string("x"));
    mgr->OpenUI<Overlay>(ctx, true);
    ASSERT_TRUE(Until([this] { return Guide() != nullptr; }));
    EXPECT_EQ(Guide()->GuideID(), -1);
    Run(1.05);
    EXPECT_TRUE(Closed());
}

/// The hall's trigger-guide queue as far as the overlay needs it: the context from the guide, the shown mark and
/// the progress request, the wait while the overlay shows, then the first held dialog.
eng::Routine RunTriggerGuide(CUIManager& mgr, GuideSysData& guide, std::shared_ptr<bool> done) {
    // The routine keeps references to the manager and the guide across its waits, so both have to
    // outlive it.
    auto ctx = std::make_shared<UIContex>(std::any(guide.guideID()));
    ctx->args.emplace_back(guide.ID());
    // Only a guide of type 1 with a parameter names a function: type 1 with [10074] gives 10074,
    // type 1 with an empty list gives -1.
    ctx->funcID = guide.GuideType() == 1 && !guide.param().empty() ? guide.param()[0] : -1;
    mgr.OpenUI<Overlay>(ctx, true);
    guide.SetShowed();
    GuideSysMgr::Instance()->ReqGuideProcess(guide.ID());
    co_await eng::NextFrame{};
    // The loading check is needed because Get gives nothing until the overlay exists. Without it
    // the loop could end during loading, and the held dialogs would be reopened before the guide
    // had begun.
    while (mgr.IsLoading("UIGuide") || (mgr.Get<Overlay>() && mgr.Get<Overlay>()->IsShow())) {
        co_await eng::NextFrame{};
    }
    mgr.ReOpenCacheUI();
    *done = true;
}

TEST_F(UIGuideTest, TheTriggerQueueOpensTheOverlayAndReopensTheFirstHeldDialogAfterIt) {
    // Guide id 7 and first step 70 differ on purpose of the check: the row's guide_id selects the
    // step, while its id is what the overlay reports as GuideID.
    SetSteps({{70, "UIFace", "UIFace/btnClose"}});
    auto rows = eng::json::ParseRecord<JCGuide>(
        R"({"guide":{"1":{"id":7,"type":1,"param":[10074],"loop":0,"guide_id":70,"order":1}}})");
    ASSERT_TRUE(rows) << rows.error();
    std::shared_ptr<JCGuide> guides = *rows;
    Sys()->SetTableSources([guides] { return guides; }, [this] { return paths_; });
    Sys()->InitData(nullptr);
    GuideSysData* guide = Sys()->GetGuideData(7);
    ASSERT_NE(guide, nullptr);
    auto done = std::make_shared<bool>(false);
    face->StartRoutine(RunTriggerGuide(*mgr, *guide, done));
    ASSERT_TRUE(Until([this] { return Guide() != nullptr; }));
    EXPECT_TRUE(guide->IsShowed());
    EXPECT_EQ(Guide()->GuideID(), 7);
    EXPECT_EQ(Guide()->FuncID(), 10074);
    ASSERT_TRUE(Until([this] { return Guide() && Guide()->TriggerGuideID() == 0; }));
    // Asked for while the overlay shows, so both are held; UIA came first and is the one that
    // returns at the end.
    mgr->OpenUI<UIA>();
    mgr->OpenUI<UIB>();
    Run(0.1);
    EXPECT_EQ(mgr->Get<UIA>(), nullptr);
    ASSERT_TRUE(PressShown(driver, *Guide()->GuideObj()));  // the chain's end
    ASSERT_TRUE(Until([done] { return *done; }));
    Run(0.2);
    EXPECT_NE(mgr->Get<UIA>(), nullptr);
    EXPECT_EQ(mgr->Get<UIB>(), nullptr);
}

}  // namespace
}  // namespace wendle::test
