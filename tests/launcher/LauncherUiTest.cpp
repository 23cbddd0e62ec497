// The launcher's UI root, its screen's languages and its pop-up, on synthesised layouts.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/host/HostBridge.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "launcher/ResManager.h"
#include "launcher/UILaunch.h"
#include "launcher/UIPopupBaseDialog.h"
#include "launcher/UISystem.h"
#include "support/EngineHarness.h"
#include "support/UiDriver.h"

namespace wendle::test {
namespace {

// Runs the launcher's UI classes inside an engine harness and checks the scene objects, canvases
// and texts they leave behind. The fixture registers an in-memory package under the launcher's
// base package name, and tests that need the UI root and its camera call MakeUISystem first. The
// start screen and the pop-up appear some frames after they are asked for, so tests run frames
// until Instance() is non-null and only then read its members. From there the pop-up stays alive
// and is shown again, with clicks sent to its buttons by scene path.
class LauncherUiTest : public ::testing::Test {
protected:
    LauncherUiTest() {
        // The raw pointer is taken before the move, because pkg is empty afterwards. The asset
        // system owns the package and the fixture only borrows it.
        auto pkg = std::make_unique<eng::MemoryPackage>(ResManager::BasePackageName);
        package = pkg.get();
        eng::AssetSystem::Get().AddPackage(std::move(pkg));
    }
    UISystem* MakeUISystem() {
        // The camera is created as a child before UISystem is added, so it is already in place
        // when the component looks for its camera.
        eng::SceneObject* ui = eng::SceneObject::Create("UISystem");
        camera = eng::SceneObject::Create("UICamera", ui)->AddComponent<eng::Camera>();
        return ui->AddComponent<UISystem>();
    }

    // As a member, the harness is up before the constructor body registers the package, and it
    // goes down only after the test body has ended.
    eng::test::EngineHarness h;
    eng::MemoryPackage* package = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(LauncherUiTest, TheDragThresholdFollowsTheScreenHeight) {
    // Results move in steps of ten: 960 to 1600 share 20, 2000 gives 30 and 2240 gives 40. A
    // height of 100 gives the same 10 as 600, so the threshold does not shrink away on a tiny
    // screen.
    for (auto [height, thresh] : std::vector<std::pair<int, int>>{
             {960, 20}, {1080, 20}, {1600, 20}, {2240, 40}, {600, 10}, {100, 10}, {2000, 30}}) {
        EXPECT_EQ(UISystem::DragThreshFor(height), thresh) << height;
    }
    // The height has to be set before the root is made. No frame runs in between, so adding the
    // component must itself compute 40 and pass it to the event system.
    eng::Screen::Get().height = 2240;
    UISystem* ui = MakeUISystem();
    EXPECT_EQ(ui->DragThresh(), 40);
    EXPECT_EQ(eng::EventSystem::Current()->settings.pixelDragThreshold, 40);
    EXPECT_EQ(UISystem::Instance(), ui);
    EXPECT_EQ(ui->Camera, camera);
}

TEST_F(LauncherUiTest, TheUICameraClearsTheScreenOnlyWhenItIsTheOnlyCamera) {
    MakeUISystem();
    // Read before any frame has run: the opaque background is set while the component is added,
    // whereas the clear flags are checked only after a frame.
    EXPECT_EQ(camera->backgroundColor.r, 0);
    EXPECT_EQ(camera->backgroundColor.a, 1);
    h.Frame();
    EXPECT_EQ(camera->clearFlags, eng::CameraClearFlags::SolidColor);
    eng::SceneObject* world = eng::SceneObject::Create("World");
    world->AddComponent<eng::Camera>();
    // The camera count is looked at again as frames run, so each change needs a frame before its
    // check. With a world camera present, a solid clear by the UI camera would paint over that
    // camera's picture.
    h.Frame();
    EXPECT_EQ(camera->clearFlags, eng::CameraClearFlags::Nothing);
    // Immediate destruction takes the world camera out before the next frame, which then finds the
    // UI camera alone again.
    eng::DestroyImmediate(world);
    h.Frame();
    EXPECT_EQ(camera->clearFlags, eng::CameraClearFlags::SolidColor);
}

TEST_F(LauncherUiTest, TheUIParentIsMadeOnce) {
    // Nothing named UI exists until UIParent is first asked for. The second call must return the
    // same pointer instead of making another root.
    EXPECT_EQ(eng::Scene::Current()->Find("UI"), nullptr);
    eng::SceneObject* parent = UISystem::UIParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->name(), "UI");
    EXPECT_EQ(UISystem::UIParent(), parent);
}

TEST_F(LauncherUiTest, AnOverseasJapaneseDeviceShowsTheEnglishScreen) {
    auto host = std::make_shared<eng::FakeHost>();
    // The channel answer and the system language are both set before ResManager and the screen are
    // created, so that the choice between goCN and goOV is made from them.
    host->Respond("doGetDownloadChannelId", eng::HostResult::Ok(std::string("google")));
    host->Respond("addCustomEvent", eng::HostResult::Ok());
    eng::Host::Install(h.GetEngine(), host);
    eng::Application::Get().systemLanguage = eng::SystemLanguage::Japanese;
    MakeUISystem();
    ResManager::CreateInstance();
    UILaunch::Show();
    UILaunch::Show();  // a second call while loading does nothing
    ASSERT_TRUE(h.RunUntil([] { return UILaunch::Instance() != nullptr; }, 10));
    UILaunch* screen = UILaunch::Instance();
    EXPECT_FALSE(ResManager::Instance()->TagCN);
    EXPECT_FALSE(screen->goCN->ActiveSelf());
    EXPECT_TRUE(screen->goOV->ActiveSelf());
    std::vector<eng::Canvas*> canvases;
    screen->GameObject().GetComponentsInChildren<eng::Canvas>(canvases, true);
    ASSERT_FALSE(canvases.empty());
    EXPECT_EQ(canvases[0]->WorldCamera(), camera);
    // Instance() alone could not reveal a duplicate, so the screens under UI are counted to show
    // that two Show calls made just one.
    std::vector<UILaunch*> screens;
    eng::Scene::Current()->Find("UI")->GetComponentsInChildren<UILaunch>(screens, true);
    EXPECT_EQ(screens.size(), 1u);
}

TEST_F(LauncherUiTest, ThePopUpShowsTheLastContentAndAnswersWithItsButtons) {
    package->SetLoadFrames(3);
    MakeUISystem();
    std::vector<int> answers;
    // Both calls arrive while the pop-up is still loading, and the later one wins. The first
    // callback stores its answer negated, so if it were still attached, the clicks below would
    // record -1 instead of 1.
    UIPopupBaseDialog::Open2("first", "one", "a", "b", [&](int32_t a) { answers.push_back(-a); });
    UIPopupBaseDialog::Open2("second", "<color=#C6B17F>two</color>", "Yes", "No",
                             [&](int32_t a) { answers.push_back(a); });
    ASSERT_TRUE(h.RunUntil([] { return UIPopupBaseDialog::Instance() != nullptr; }, 10));
    UIPopupBaseDialog* p = UIPopupBaseDialog::Instance();
    EXPECT_EQ(p->GameObject().name(), "UIPopupBaseDialog");
    EXPECT_EQ(p->_txtTitle->text(), "second");
    EXPECT_EQ(p->_txtContent->text(), "<color=#C6B17F>two</color>");
    EXPECT_EQ(p->_txt0->text(), "Yes");
    EXPECT_EQ(p->_txt1->text(), "No");
    EXPECT_TRUE(p->_goBtns->ActiveSelf());
    EXPECT_TRUE(p->_btn1->GameObject().ActiveSelf());

    eng::test::UiDriver ui(h);
    struct Case {
        const char* button;
        int answer;
    };
    // The callback receives a number for the way the pop-up was closed: 1 for btn0, 2 for btn1 and
    // 99 for the close button.
    for (const Case& c : {Case{"UI/UIPopupBaseDialog/btn0", 1}, Case{"UI/UIPopupBaseDialog/btn1", 2},
                          Case{"UI/UIPopupBaseDialog/btnClose", 99}}) {
        answers.clear();
        // Each click hides the pop-up, so every case opens it again. As the instance already
        // exists, it has to be active as soon as the call returns, without a frame.
        UIPopupBaseDialog::Open2("t", "c", "Yes", "No", [&](int32_t a) { answers.push_back(a); });
        ASSERT_TRUE(p->GameObject().ActiveSelf());
        ASSERT_TRUE(ui.Click(c.button)) << c.button;
        // Comparing the whole list also catches a callback that runs twice or not at all.
        EXPECT_EQ(answers, std::vector<int>{c.answer}) << c.button;
        EXPECT_FALSE(p->GameObject().ActiveSelf()) << c.button;
        EXPECT_EQ(UIPopupBaseDialog::Instance(), p);  // hidden, not destroyed
    }

    // The previous Open2 left both buttons on, so Open1 has to switch btn1 off while keeping the
    // row that holds btn0.
    UIPopupBaseDialog::Open1("t", "c", "Ok", nullptr);
    EXPECT_TRUE(p->_goBtns->ActiveSelf());
    EXPECT_TRUE(p->_btn0->GameObject().ActiveSelf());
    EXPECT_FALSE(p->_btn1->GameObject().ActiveSelf());
    EXPECT_EQ(p->_txt0->text(), "Ok");
    ASSERT_TRUE(ui.Click("UI/UIPopupBaseDialog/btn0"));  // no callback: only hidden
    EXPECT_FALSE(p->GameObject().ActiveSelf());

    // Without buttons the whole row is hidden. The Open1 that follows must bring it back, or its
    // btn0 could not be clicked.
    UIPopupBaseDialog::Open0("t", "c", nullptr);
    EXPECT_FALSE(p->_goBtns->ActiveSelf());

    // A callback that opens the pop-up again keeps it shown with the new content.
    UIPopupBaseDialog::Open1("ask", "?", "Go", [](int32_t) { UIPopupBaseDialog::Open0("next", "!", nullptr); });
    // The pop-up opened inside the callback must outlast the click. If the click hid the pop-up
    // after running the callback, "next" would vanish at once.
    ASSERT_TRUE(ui.Click("UI/UIPopupBaseDialog/btn0"));
    EXPECT_TRUE(p->GameObject().ActiveSelf());
    EXPECT_EQ(p->_txtTitle->text(), "next");
}

TEST_F(LauncherUiTest, TheWebInputFollowsClicksAndTheFieldsFocus) {
    // The capture must exist before WXInput is added, because the component logs its marker while
    // being added.
    eng::test::LogCapture log;
    auto* in = eng::SceneObject::Create("input")->AddComponent<WXInput>();
    EXPECT_TRUE(log.Contains("--WXInput--"));
    eng::PointerEventData e(eng::EventSystem::Current());
    // The handlers are called directly, so no layout or hit test is involved. Pointer events and
    // the explicit show and hide calls all drive the same isShowKeyboard flag.
    in->OnPointerClick(e);
    EXPECT_TRUE(in->isShowKeyboard);
    EXPECT_TRUE(log.Contains("OnPointerClick"));
    in->OnPointerExit(e);
    EXPECT_FALSE(in->isShowKeyboard);
    EXPECT_TRUE(log.Contains("OnPointerExit"));
    in->ShowKeyboard();
    EXPECT_TRUE(in->isShowKeyboard);
    in->HideKeyboard();
    EXPECT_FALSE(in->isShowKeyboard);
}

}  // namespace
}  // namespace wendle::test
