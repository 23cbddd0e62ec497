// The dialog manager: stacks, opening, registration, queries, bulk closes, purge and gating.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/scene/SceneObject.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/FrameworkFixture.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIGuidePort.h"
#include "ui/framework/UILoading.h"
#include "ui/framework/UIWaiting.h"
#include "util/time/GameTimer.h"

namespace wendle::test {
namespace {

using Freeze = EventTap<CEvent::FreezeSceneCamera>;

/// Where a dialog's open throws.
enum class Breaks { Nowhere, Awake, OnUIEnable, OnDefaultTab };

/// A dialog whose open throws where `breaks` says.
class UIBroken final : public CGameUI {
public:
    // Static because the dialog object is made inside the open, so a test has no instance to set
    // up before Awake runs. The value outlives a test, which is why the fixture resets it both
    // when it is built and when it is destroyed.
    static inline Breaks breaks = Breaks::Nowhere;  ///< the hook that throws on the next open
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override { Throw(Breaks::OnUIEnable, "no data to show"); }
    void OnDefaultTab(int32_t) override { Throw(Breaks::OnDefaultTab, "no such tab"); }

protected:
    void Awake() override { Throw(Breaks::Awake, "no widget 'btnClose'"); }

private:
    // The three hooks pass their own place, so one open fails at one chosen point. No hook passes
    // Nowhere, so with that value the dialog opens normally.
    static void Throw(Breaks at, const char* why) {
        if (breaks == at) {
            throw std::runtime_error(why);
        }
    }
};

class CUIManagerTest : public FrameworkTest {
protected:
    CUIManagerTest() {
        DialogRegistry::Register<UIBroken, CGameUI>("Test/UIBroken", true, eng::WidgetTable({"btnClose"}));
        UIBroken::breaks = Breaks::Nowhere;
    }
    ~CUIManagerTest() override { UIBroken::breaks = Breaks::Nowhere; }
    /// The error lines that name the broken dialog.
    static std::vector<std::string> BrokenLines(const eng::test::LogCapture& log) {
        // Keeps only lines with the dialog's name, so other log output does not disturb the
        // counts. A matching line that is not an error fails the test here, before the caller
        // looks at the text.
        std::vector<std::string> out;
        for (const auto& [type, text] : log.Messages()) {
            if (text.find("UIBroken") != std::string::npos) {
                EXPECT_EQ(type, eng::LogType::Error) << text;
                out.push_back(text);
            }
        }
        return out;
    }
    /// The top dialog of the latest stack notice, or null without one.
    static CGameUI* LastTop(const Freeze& tap) {
        // The tap keeps all notices in order, so the last one tells which dialog the manager last
        // reported on top. Null can mean either no notice or a notice without a dialog.
        auto all = tap.Of<CEvent::FreezeSceneCamera>();
        return all.empty() ? nullptr : all.back().topUI.get();
    }
};

TEST_F(CUIManagerTest, TheExampleSequencesOfTheMainFaceAndTwoWindows) {
    // The tap must exist before the first open, since the notice for UIFace is checked right after
    // it.
    Freeze tap;
    UIFace* f = Open<UIFace>();
    ASSERT_TRUE(f);
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIFace"}));
    EXPECT_EQ(LastTop(tap), f);

    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    // UIA is on 1:1 and UIFace on 1:0, which compare as equal. An equal layer displaces the shown
    // dialog: it is hidden and moved to the back stack.
    EXPECT_FALSE(f->IsShow());
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIA"}));
    EXPECT_EQ(StackNames(mgr->back_stack()), (Names{"UIFace"}));
    EXPECT_EQ(LastTop(tap), a);

    UIB* b = Open<UIB>();
    ASSERT_TRUE(b);
    // The same rule again: 1:2 equals 1:1, so UIB displaces UIA. The back stack now holds two
    // dialogs, the most recently covered one last.
    EXPECT_FALSE(a->IsShow());
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIB"}));
    EXPECT_EQ(StackNames(mgr->back_stack()), (Names{"UIFace", "UIA"}));
    EXPECT_EQ(LastTop(tap), b);

    // A close brings back only the last entry of the back stack. UIA returns, and UIFace stays
    // hidden until UIA closes in its turn.
    b->Close();
    EXPECT_TRUE(a->IsShow());
    EXPECT_FALSE(f->IsShow());
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIA"}));
    EXPECT_EQ(StackNames(mgr->back_stack()), (Names{"UIFace"}));
    EXPECT_EQ(LastTop(tap), a);

    a->Close();
    EXPECT_TRUE(f->IsShow());
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIFace"}));
    EXPECT_TRUE(mgr->back_stack().empty());
    EXPECT_EQ(LastTop(tap), f);

    // From the main face alone a dialogue window leaves it visible, and brings nothing back.
    b->Show();
    // UIB on 1:2 is strictly above UIFace on 1:0, because their weights share a parity. Nothing is
    // displaced, so both stay in the show stack and the later close has nothing to bring back.
    // With UIA in between, the same UIB did displace a dialog.
    EXPECT_TRUE(f->IsShow());
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIFace", "UIB"}));
    b->Close();
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIFace"}));
    EXPECT_TRUE(mgr->back_stack().empty());

    // An emptied stack fires nothing.
    const size_t fired = tap.Count<CEvent::FreezeSceneCamera>();
    f->Close();
    EXPECT_TRUE(mgr->show_stack().empty());
    EXPECT_EQ(tap.Count<CEvent::FreezeSceneCamera>(), fired);
}

TEST_F(CUIManagerTest, CloseAllClosesOnlyTheTopWindow) {
    UIA* a = Open<UIA>();
    // SUB_WINDOW is 2:0 and UIA's layer is 1:1. The first number differs, so the new dialog is
    // strictly higher and is stacked on top without hiding UIA.
    UISub* sub = Open<UISub>();
    ASSERT_TRUE(a && sub);
    EXPECT_TRUE(a->IsShow()) << "a higher band does not hide a lower one";
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIA", "UISub"}));
    mgr->CloseAll();
    EXPECT_FALSE(sub->IsShow());
    EXPECT_TRUE(a->IsShow());
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIA"}));
    EXPECT_TRUE(mgr->ContainsPopWindow());
    EXPECT_EQ(mgr->GetPopWindow(), a);
}

// The stack is kept sorted by layer, not by opening order. UIMsg1 opens first, but FREE_UI is
// below MESSAGE_BOX, so UIFree and then UIGuide go in underneath it. UIMsg2 equals UIMsg1 and
// lands above it because it came later.
TEST_F(CUIManagerTest, FreeDialogsStackByLayerTheLaterAboveItsEquals) {
    ASSERT_TRUE(Open<UIMsg1>());
    ASSERT_TRUE(Open<UIFree>());
    ASSERT_TRUE(Open<UIGuide>());
    EXPECT_EQ(StackNames(mgr->free_stack()), (Names{"UIFree", "UIGuide", "UIMsg1"}));
    ASSERT_TRUE(Open<UIMsg2>());
    EXPECT_EQ(StackNames(mgr->free_stack()), (Names{"UIFree", "UIGuide", "UIMsg1", "UIMsg2"}));
    // The back key reaches a message box first.
    EXPECT_TRUE(mgr->ProcessBack());
    EXPECT_FALSE(mgr->Get<UIMsg2>()->IsShow());
    // UIFree, UIGuide and UIMsg1 are still open at this point; one call closes the FREE_UI dialogs
    // as well as the message box.
    mgr->CloseDialogues();
    EXPECT_TRUE(mgr->free_stack().empty());
    EXPECT_FALSE(mgr->Get<UIFree>()->IsShow());
}

TEST_F(CUIManagerTest, AFirstOpenShowsLaterARepeatIsDroppedACachedOneShowsAtOnce) {
    auto first = std::make_shared<UIContex>(1, std::any());
    auto second = std::make_shared<UIContex>(2, std::any());
    mgr->OpenUI<UIA>(first);
    EXPECT_TRUE(mgr->IsLoading<UIA>());
    EXPECT_EQ(mgr->Get<UIA>(), nullptr);
    // UIA is still loading, so this request is dropped together with its context. The dialog later
    // shows with the context of the first request, and its only tab call gets that context's 1.
    mgr->OpenUI<UIA>(second);
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get<UIA>() != nullptr; }, 10));
    EXPECT_FALSE(mgr->IsLoading<UIA>());
    UIA* a = mgr->Get<UIA>();
    EXPECT_TRUE(a->IsShow());
    EXPECT_EQ(a->uicontext, first);
    EXPECT_EQ(a->tabs, (std::vector<int>{1}));
    EXPECT_EQ(a->awakes, 1);

    a->Close();
    // UIA is registered by now, so no load is started and no frame has to run: the dialog is shown
    // inside the call with the new context. Awake is not run a second time, which the unchanged
    // count of 1 shows.
    mgr->OpenUI<UIA>(second);
    EXPECT_TRUE(a->IsShow()) << "a cached dialog shows before the call returns";
    EXPECT_EQ(a->uicontext, second);
    EXPECT_FALSE(mgr->IsLoading<UIA>());
    EXPECT_EQ(a->awakes, 1);
}

// Opening a dialog that is already shown runs its enable hook once more, so that it can read the
// new context. The stacks do not change, so neither a camera notice nor an enable event may be
// fired.
TEST_F(CUIManagerTest, ReopeningAShownDialogReplacesItsContextWithoutStackChangeOrEvent) {
    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    const int enables = a->enables;
    EventTap<CEvent::FreezeSceneCamera, CEvent::UIEnableEvent> tap;
    auto ctx = std::make_shared<UIContex>();
    mgr->OpenUI<UIA>(ctx);
    EXPECT_EQ(a->uicontext, ctx);
    EXPECT_EQ(a->enables, enables + 1);
    EXPECT_TRUE(tap.All().empty());
    EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIA"}));
}

TEST_F(CUIManagerTest, AWaitedOpenShowsTheWaitingIndicatorAndClosesIt) {
    // The second argument asks for the waiting indicator while the load runs. It must be up as
    // soon as the call returns, before a frame has been stepped.
    mgr->OpenUI<UIA>(nullptr, true);
    EXPECT_TRUE(UIWaiting::isShow());
    EXPECT_EQ(UIWaiting::ctx().hint, "Loading...");
    EXPECT_FLOAT_EQ(UIWaiting::ctx().maxWaitSec, 2);
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get<UIA>() != nullptr; }, 10));
    // The indicator may outlast the moment the dialog is registered, so two more frames are
    // stepped before it is expected to be gone.
    h.RunFrames(2);
    EXPECT_FALSE(UIWaiting::isShow());
    EXPECT_EQ(mgr->loadTimes(), 1);
}

TEST_F(CUIManagerTest, AnOtherLayoutCountsOnlyWhileUnregisteredAndAMissingOneOpensNothing) {
    auto other = std::make_shared<UIContex>();
    // The context's key replaces the registered layout path for the first load. No layout exists
    // under this one, so the open must end with no dialog, no object under the root and the
    // loading mark cleared. A mark left behind would make the next request look like a repeat and
    // be dropped.
    other->OtherResKey = "Test/Missing";
    const size_t children = RootChildren();
    mgr->OpenUI<UIA>(other);
    h.RunFrames(5);
    EXPECT_EQ(mgr->Get<UIA>(), nullptr);
    EXPECT_FALSE(mgr->IsLoading<UIA>());
    EXPECT_EQ(RootChildren(), children);

    UIA* a = Open<UIA>();
    ASSERT_TRUE(a) << "the next request opens";
    a->Close();
    mgr->OpenUI<UIA>(other);
    EXPECT_TRUE(a->IsShow()) << "a registered dialog is reused whatever key the context names";
}

// Slots are handed out from 0 up, so UIA gets 0 and UIB gets 1. Clear empties the registration and
// both stacks, after which UIB starts again at 0 instead of keeping its old index.
TEST_F(CUIManagerTest, AfterClearTheFirstSlotIsZeroAndTheLayoutIsLoadedAgain) {
    UIA* a = Open<UIA>();
    UIB* b = Open<UIB>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->index, 0);
    EXPECT_EQ(b->index, 1);
    mgr->Clear();
    EXPECT_TRUE(mgr->Registered().empty());
    EXPECT_TRUE(mgr->show_stack().empty());
    EXPECT_TRUE(mgr->back_stack().empty());
    // A cached dialog would show inside this call. That Get still returns null proves that the
    // load path is taken. The Open that follows asks again while the load is running and mostly
    // supplies the frames for it.
    mgr->OpenUI<UIB>();
    EXPECT_EQ(mgr->Get<UIB>(), nullptr);
    b = Open<UIB>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->index, 0);
}

// Fills the slots by registering UIA components by hand under different names, because a name can
// be registered only once. The fillers sit on inactive objects, so they take up slots without
// having been opened as dialogs.
TEST_F(CUIManagerTest, WithEverySlotTakenAnOpenLeavesNothingBehind) {
    std::vector<UIA*> fillers;
    for (int i = 0; i < CUIManager::MAX_UI_COUNT; ++i) {
        eng::SceneObject* o = eng::SceneObject::Create("filler", mgr->uiParent());
        o->SetActive(false);
        auto* ui = o->AddComponent<UIA>();
        ui->SetName("filler" + std::to_string(i));
        mgr->Add(ui, true);
        ASSERT_EQ(ui->index, i);
    }
    // Counted after the fillers are in place, so a difference later can come only from what the
    // failed open of UIB leaves under the root.
    const size_t children = RootChildren();
    mgr->OpenUI<UIB>();
    h.RunFrames(5);
    EXPECT_EQ(mgr->Get<UIB>(), nullptr);
    EXPECT_FALSE(mgr->IsLoading<UIB>());
    EXPECT_EQ(RootChildren(), children) << "the dialog that found no slot is gone";

    // Disposing a dialog frees its slot. All the others are still taken, so the next dialog can
    // only get 7.
    mgr->Get("filler7")->Dispose();
    UIB* b = Open<UIB>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->index, 7);
}

TEST_F(CUIManagerTest, ARegistrationErrorEndsTheOpenCleanlyAndTheNextRequestOpens) {
    // The name is still free when this request starts, so the clash appears only when the loaded
    // dialog is registered. No frame may run before the squatter has been added, or UIB could take
    // the name first.
    mgr->OpenUI<UIB>();
    // Another dialog takes the name while the layout loads.
    eng::SceneObject* o = eng::SceneObject::Create("squatter", mgr->uiParent());
    o->SetActive(false);
    auto* squatter = o->AddComponent<UIA>();
    squatter->SetName("UIB");
    mgr->Add(squatter, true);
    // Includes the squatter's object, so an equal count afterwards means that the rejected UIB was
    // removed and the squatter was left alone.
    const size_t children = RootChildren();
    eng::test::LogCapture log;
    h.RunFrames(5);
    EXPECT_TRUE(log.Contains("[CUIManager] ui name:UIB is already exist"));
    EXPECT_FALSE(mgr->IsLoading<UIB>());
    EXPECT_EQ(RootChildren(), children);
    EXPECT_EQ(mgr->Get("UIB"), squatter);

    squatter->Dispose();
    UIB* b = Open<UIB>();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->index, 0) << "the failed registration gave its slot back";

    // The same error raised by hand names the slot's dialog.
    eng::SceneObject* o2 = eng::SceneObject::Create("twin", mgr->uiParent());
    auto* twin = o2->AddComponent<UIA>();
    twin->SetName("UIB");
    // Called directly, Add reports the clash by throwing. The index stays at -1, the value of a
    // dialog that holds no slot.
    EXPECT_THROW(mgr->Add(twin, true), UIManagerError);
    EXPECT_EQ(twin->index, -1);
}

// At the tick UIB and UIFree are about 31 s old and UIC about 10 s, while UIA is shown and UIFace
// is hidden in the back stack. Only UIB is old, hidden, not free and not waiting to come back, so
// it alone is disposed.
TEST_F(CUIManagerTest, ThePurgeDisposesOnlyOldHiddenPopUps) {
    UIFace* f = Open<UIFace>();
    UIB* b = Open<UIB>();
    UIFree* free = Open<UIFree>();
    ASSERT_TRUE(f && b && free);
    b->Close();
    free->Close();
    // The purge measures from the tick: a timer started a second after the close ticks at an
    // age of 31 s.
    h.RunFor(1);
    // The reference turns null once its object is destroyed, so it can be tested after StartTimer
    // has replaced the timer. A raw pointer would dangle. One frame is stepped before the check.
    eng::Ref<eng::Component> oldTimer(mgr->gameTimer());
    mgr->StartTimer();
    h.Frame();
    EXPECT_FALSE(oldTimer) << "a new timer replaces the old one";
    h.RunFor(20);
    UIC* c = Open<UIC>();
    ASSERT_TRUE(c);
    c->Close();
    // Opening UIA hides UIFace and puts it in the back stack. This gives the purge an old hidden
    // dialog that it must spare, because closing UIA has to bring it back.
    UIA* a = Open<UIA>();  // covers the main face
    ASSERT_TRUE(a);
    ASSERT_EQ(StackNames(mgr->back_stack()), (Names{"UIFace"}));
    // The purge destroys UIB, so b must not be used after the wait. The reference becoming null is
    // the signal that the tick has done its work.
    eng::Ref<CGameUI> bRef(b);
    ASSERT_TRUE(h.RunUntil([&] { return !bRef; }, 2000));
    EXPECT_GE(GameTimer::time(), CUIManager::DISPOS_TIME);
    EXPECT_EQ(mgr->Get<UIB>(), nullptr);
    EXPECT_EQ(mgr->Get<UIC>(), c) << "activated less than 30 s before";
    EXPECT_EQ(mgr->Get<UIFree>(), free) << "free dialogs are never purged";
    EXPECT_EQ(mgr->Get<UIFace>(), f) << "the main face in the back stack stays";
    EXPECT_EQ(mgr->Get<UIA>(), a);
    ASSERT_TRUE(mgr->gameTimer());
    EXPECT_EQ(mgr->gameTimer()->GameObject().name(), "UIClearTimer");
}

class GuideList final : public UIGuidePort {
public:
    // Names the dialogs that may open while the tutorial dialog is shown; here that is UIA only.
    std::vector<std::string> GuideNeedUI(const CGameUI&) override { return {"UIA"}; }
};

// While UIGuide is open, a request for a dialog outside the port's list is put in a cache instead
// of being loaded. UILoading passes although the list does not name it. UIB and UIC are held, in
// that order.
TEST_F(CUIManagerTest, TheTutorialHoldsUnlistedDialogsAndReopensOnlyTheOldest) {
    UIGuidePort::Install(std::make_shared<GuideList>());
    UIGuide* guide = Open<UIGuide>();
    ASSERT_TRUE(guide);
    mgr->OpenUI<UIB>();
    EXPECT_FALSE(mgr->IsLoading<UIB>());
    EXPECT_EQ(mgr->guideCacheUIs().size(), 1u);
    mgr->OpenUI<UILoading>();
    mgr->OpenUI<UIA>();
    EXPECT_TRUE(mgr->IsLoading<UILoading>());
    EXPECT_TRUE(mgr->IsLoading<UIA>());
    mgr->OpenUI<UIC>();
    EXPECT_EQ(mgr->guideCacheUIs().size(), 2u);
    h.RunFrames(5);
    EXPECT_TRUE(mgr->Get<UILoading>());
    EXPECT_TRUE(mgr->Get<UIA>());

    guide->Close();
    // The guide is closed first, since unlisted requests are held while it is shown. The call
    // empties the whole cache but opens only its first entry, so UIB appears and UIC has to be
    // asked for again.
    mgr->ReOpenCacheUI();
    EXPECT_TRUE(mgr->guideCacheUIs().empty());
    h.RunFrames(5);
    EXPECT_TRUE(mgr->Get<UIB>());
    EXPECT_EQ(mgr->Get<UIC>(), nullptr) << "the later held requests are dropped";
}

TEST_F(CUIManagerTest, TheBackKeyAndTheQueries) {
    UIFace* f = Open<UIFace>();
    ASSERT_TRUE(f);
    EXPECT_FALSE(mgr->ProcessBack()) << "nothing closes the main face";
    EXPECT_TRUE(mgr->AllowProcessBack());
    // MAIN_FACE answers true to isPopWindow, yet the main face alone does not count as a pop-up
    // window here. The same query turns true once UIA is open.
    EXPECT_FALSE(mgr->ContainsPopWindow());
    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    EXPECT_TRUE(mgr->ContainsPopWindow());
    EXPECT_TRUE(mgr->ProcessBack());
    EXPECT_FALSE(a->IsShow());
    EXPECT_TRUE(f->IsShow());
    ASSERT_TRUE(Open<UISub>());
    // UISub is above the main face without hiding it. The call closes UISub and leaves the main
    // face shown.
    mgr->ReturnToMainUI();
    EXPECT_FALSE(mgr->Get<UISub>()->IsShow());
    EXPECT_TRUE(f->IsShow());
}

TEST_F(CUIManagerTest, AnAuthoredLayoutWinsIsCheckedAgainstTheTableAndItsHandleGoesWithTheDialog) {
    // The authored layout of UIA lacks the table's "txtTitle".
    eng::LayoutNode node =
        eng::SynthesizeLayout("UIA", eng::WidgetTable({"btnClose", "imgExtra"}), UILink::SynthesisOptions());
    auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
    // The authored file is found under the registered class path with ".layout" added. It has
    // "imgExtra", which the table lacks, and lacks "txtTitle", which the table has, so the checks
    // below can tell which layout was used.
    ASSERT_TRUE(package->Add("ui", "Test/UIA.layout", eng::LayoutToJson(node)));
    eng::AssetSystem::Get().AddPackage(std::move(package));
    ASSERT_TRUE(eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage"));
    eng::test::LogCapture log;
    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->GameObject().FindChild("imgExtra")) << "the authored layout, not the synthesised one";
    // A widget of the table that the authored layout lacks is reported in the log, but the dialog
    // still opens.
    EXPECT_TRUE(log.Contains("txtTitle"));
    // Copied out before the dispose, because the dialog itself cannot be asked afterwards. The
    // copy still sees the release: it turns invalid when the dialog lets go of the layout.
    ResLoadHandle handle = a->AssHandle();
    EXPECT_TRUE(handle.IsValid());
    a->Dispose();
    EXPECT_FALSE(handle.IsValid()) << "the layout's handle is released with the dialog";
    // A class path no package holds is still synthesised.
    EXPECT_TRUE(Open<UIB>());
}

class UIPage final : public UIAttach {};

/// A host that keeps the pages it is given.
class UIHost final : public Probe {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
    // The manager hands over a finished page through this hook. Keeping the pointers lets the test
    // wait until one has arrived.
    void OnAttachUI(UIAttach* page) override { pages.push_back(page); }
    std::vector<UIAttach*> pages;
};

TEST_F(CUIManagerTest, APageIsMadeUnderItsRootAndHandedToItsHost) {
    DialogRegistry::Register<UIPage, UIAttach>("Test/UIPage", true, eng::WidgetTable({"txtPage"}));
    // The host's table lists "goPages", so its synthesised layout contains an object of that name,
    // which then serves as the parent of the page.
    DialogRegistry::Register<UIHost, CGameUI>("Test/UIHost", true, eng::WidgetTable({"goPages"}));
    UIHost* host = Open<UIHost>();
    ASSERT_TRUE(host);
    eng::SceneObject* root = host->GameObject().FindChild("goPages");
    ASSERT_TRUE(root);
    auto ctx = std::make_shared<UIContex>(4, std::any());
    mgr->AttachUI<UIPage>(host, root, {}, ctx);
    ASSERT_TRUE(h.RunUntil([host] { return !host->pages.empty(); }, 10));
    UIAttach* page = host->pages.front();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GameObject().name(), "UIPage");
    EXPECT_EQ(page->GameObject().parent(), root);
    EXPECT_EQ(page->uicontext, ctx);
    EXPECT_TRUE(page->GameObject().FindChild("txtPage"));

    // A page whose host went away is not made.
    mgr->AttachUI("UIPage", host, root);
    // The host goes away while the page is still loading, and the manager must notice this before
    // it makes the page. The first page was a child under the host and goes with it, so finding no
    // "UIPage" at all covers both. The pointers host, root and page must not be used from here on.
    host->Dispose();
    h.RunFrames(5);
    EXPECT_EQ(eng::SceneObject::Find("UIPage"), nullptr);
}

/// A dialog that needs an inner asset before it shows.
class UIPre final : public Probe {
public:
    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_WINDOW; }
    std::vector<std::string> PreloadAssets() override { return {"", "Test/inner.txt"}; }
};

// First loads one asset through PreLoadUI, then opens a dialog that names an inner asset of its
// own. The loader's cache is checked both times, since NeedPreloadAssets is true only while a
// listed asset has not been loaded.
TEST_F(CUIManagerTest, PreloadingFillsTheLoaderCacheBeforeADialogShows) {
    DialogRegistry::Register<UIPre, CGameUI>("Test/UIPre", true, {});
    auto package = std::make_unique<eng::MemoryPackage>("DefaultPackage");
    ASSERT_TRUE(package->Add("ui", "Test/inner.txt", "inner"));
    ASSERT_TRUE(package->Add("ui", "Test/layout.txt", "layout"));
    eng::AssetSystem::Get().AddPackage(std::move(package));
    ASSERT_TRUE(eng::AssetSystem::Get().SetDefaultPackage("DefaultPackage"));
    AssetsLoader& loader = *Global::asset_loader_plus();

    EXPECT_FALSE(mgr->NeedPreloadAssets({}));
    EXPECT_FALSE(mgr->NeedPreloadAssets({""}));
    EXPECT_TRUE(mgr->NeedPreloadAssets({"Test/layout.txt"}));
    bool done = false;
    // The routine reads its captures through the lambda object after it has been suspended, so the
    // lambda must stay alive until the routine ends. A named local does that together with the
    // wait for done; a temporary lambda would be gone after the first suspension.
    auto preload = [&]() -> eng::Routine {
        co_await mgr->PreLoadUI("Test/layout.txt");
        done = true;
    };
    Global::coroutine()->Execute(preload());
    ASSERT_TRUE(h.RunUntil([&] { return done; }, 10));
    EXPECT_TRUE(loader.IsLoadedAsset("Test/layout.txt"));
    EXPECT_FALSE(mgr->NeedPreloadAssets({"Test/layout.txt", ""}));

    mgr->OpenUI<UIPre>();
    // The limit is 20 frames instead of 10, as this open loads the inner asset as well as the
    // layout.
    ASSERT_TRUE(h.RunUntil([this] { return mgr->Get<UIPre>() != nullptr; }, 20));
    EXPECT_TRUE(loader.IsLoadedAsset("Test/inner.txt")) << "loaded before the dialog registered";
    EXPECT_TRUE(mgr->Get<UIPre>()->IsShow());
}

TEST_F(CUIManagerTest, OpeningByNameAndUnknownNames) {
    eng::test::LogCapture log;
    // A name with its namespace and the bare class name both lead to a registered dialog.
    mgr->OpenUI("wendle::test::UIA");
    mgr->OpenUI("UIB");
    mgr->OpenUI("NoSuchDialog");
    // An unknown name says so once, as it is asked for, and leaves nothing loading, open or shown.
    EXPECT_FALSE(mgr->IsLoading("NoSuchDialog"));
    h.RunFrames(3);
    EXPECT_TRUE(mgr->Get<UIA>());
    EXPECT_TRUE(mgr->Get<UIB>());
    EXPECT_EQ(mgr->Get("NoSuchDialog"), nullptr);
    size_t told = 0;
    for (const auto& [type, text] : log.Messages()) {
        // Counted after the frames have run, so a second report made later in the open would also
        // be caught.
        told += text.find("NoSuchDialog") != std::string::npos ? 1 : 0;
        if (text.find("NoSuchDialog") != std::string::npos) {
            EXPECT_EQ(type, eng::LogType::Warning) << text;
            EXPECT_EQ(text, "CUIManager: no dialog class NoSuchDialog");
        }
    }
    EXPECT_EQ(told, 1U);
    EXPECT_EQ(log.Count(eng::LogType::Error), 0U);
}

struct BrokenCase {
    const char* name;  ///< the case
    Breaks breaks;     ///< where the open throws
    const char* why;   ///< the reason the log line gives
};

// In the first open the scene's activation runs the hooks. OnUIEnable and OnDefaultTab are both
// called from within OnEnable, so the log names OnEnable for either one. The manager must turn the
// failure into a single error line and undo the open completely.
TEST_F(CUIManagerTest, ADialogWhoseOpenThrowsIsClosedAndLoggedOnceAndTheNextDialogStillOpens) {
    const BrokenCase cases[] = {
        {"its creation hook throws", Breaks::Awake, "Awake threw: no widget 'btnClose'"},
        {"its enable hook throws", Breaks::OnUIEnable, "OnEnable threw: no data to show"},
        {"its default tab throws", Breaks::OnDefaultTab, "OnEnable threw: no such tab"},
    };
    // UIBroken on 1:2 equals UIA on 1:1 and would displace it. UIA therefore shows whether a
    // failed open also brings back what it had covered.
    UIA* a = Open<UIA>();
    ASSERT_TRUE(a);
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        UIBroken::breaks = c.breaks;
        const size_t children = RootChildren();
        eng::test::LogCapture log;
        // The context carries tab 1, which is passed to OnDefaultTab, so the third case has a call
        // to throw from.
        mgr->OpenUI<UIBroken>(std::make_shared<UIContex>(1, std::any()));
        h.RunFrames(5);
        const std::vector<std::string> lines = BrokenLines(log);
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(log.Messages());
        EXPECT_NE(lines[0].find("ui open error : UIBroken: "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
        EXPECT_EQ(log.Count(eng::LogType::Exception), 0u) << "the scene left the failure to the manager";
        EXPECT_EQ(mgr->Get<UIBroken>(), nullptr) << "the broken dialog is not kept";
        EXPECT_FALSE(mgr->IsLoading<UIBroken>());
        EXPECT_EQ(RootChildren(), children) << "nothing of it is left under the root";
        EXPECT_TRUE(a->IsShow()) << "what it covered is back";
        EXPECT_EQ(StackNames(mgr->show_stack()), (Names{"UIA"}));
        EXPECT_TRUE(mgr->back_stack().empty());
    }

    // The next dialog opens, and so does the broken one once its open no longer throws.
    UIB* b = Open<UIB>();
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->IsShow());
    b->Close();
    // The failures leave the registration of the class intact, so the same request succeeds once
    // the hook stops throwing.
    UIBroken::breaks = Breaks::Nowhere;
    UIBroken* fixed = Open<UIBroken>();
    ASSERT_TRUE(fixed);
    EXPECT_TRUE(fixed->IsShow());
}

TEST_F(CUIManagerTest, ACachedOrShownDialogWhoseReopenThrowsIsClosedAndLoggedOnce) {
    UIBroken* ui = Open<UIBroken>();
    ASSERT_TRUE(ui);
    UIBroken::breaks = Breaks::OnUIEnable;
    {
        // Shown: the open runs its enable hook again, outside any activation.
        eng::test::LogCapture log;
        // UIBroken is shown, so its hook is called directly and the log names OnUIEnable instead
        // of OnEnable. The whole failure is handled inside the call; no frame is stepped before
        // the checks. The dialog is destroyed, so ui dangles until it is assigned again below.
        mgr->OpenUI<UIBroken>();
        const std::vector<std::string> lines = BrokenLines(log);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("ui open error : UIBroken: OnUIEnable threw: no data to show"), std::string::npos)
            << lines[0];
        EXPECT_EQ(mgr->Get<UIBroken>(), nullptr);
        EXPECT_FALSE(mgr->IsLoading<UIBroken>());
        EXPECT_TRUE(mgr->show_stack().empty());
    }
    UIBroken::breaks = Breaks::Nowhere;
    ui = Open<UIBroken>();
    ASSERT_TRUE(ui) << "opened afresh";
    ui->Close();
    {
        // Cached and hidden: showing it again throws.
        UIBroken::breaks = Breaks::OnUIEnable;
        eng::test::LogCapture log;
        // Here the dialog is registered but hidden, so the open activates it again and the hook
        // throws on that path. The outcome must be the same: one error line, and the dialog is
        // dropped from the cache.
        mgr->OpenUI<UIBroken>();
        EXPECT_EQ(BrokenLines(log).size(), 1u);
        EXPECT_EQ(mgr->Get<UIBroken>(), nullptr);
        EXPECT_FALSE(mgr->IsLoading<UIBroken>());
    }
    UIBroken::breaks = Breaks::Nowhere;
    EXPECT_TRUE(Open<UIA>());
}

}  // namespace
}  // namespace wendle::test
