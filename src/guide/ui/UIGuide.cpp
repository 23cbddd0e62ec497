// The feature-guide overlay: intro, unlock notice and fly-in, the step cycle with its waits, the highlight, the
// tap that goes through, the skip button and the dialog gating it feeds.
#include "guide/ui/UIGuide.h"

#include <any>
#include <utility>

#include "app/HallState.h"
#include "app/ports/SessionMgrPorts.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/LayoutUtility.h"
#include "events/catalog/CEvent.h"
#include "foundation/schedule/Scheduler.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "guide/FunctionUi.h"
#include "guide/GuideSysMgr.h"
#include "guide/GuideSysPathData.h"
#include "guide/ui/UIGuideArrow.h"
#include "guide/ui/UIGuideFunctionUnlockCom.h"
#include "guide/ui/UIGuidePlotCom.h"
#include "guide/ui/UIGuideTipCom.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ExecuteUIEvents.h"
#include "ui/framework/UIGuidePort.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

constexpr float kIntroWait = 1;      // the mask alone, before anything moves
constexpr float kMoveTime = 1;       // the fly-in
constexpr float kPoll = 0.01f;       // between two looks for a target
constexpr float kCameraWait = 1.5f;  // the map camera's glide to a building
constexpr float kViewSize = 4.5f;    // the map zoom while a guide runs
constexpr float kDefaultSize = 80;   // the highlight of a building whose row gives no size
constexpr float kArrowLift = 30;     // how far above the target's upper edge the arrow bobs
constexpr float kArrowTime = 0.5f;   // one way of the bob
constexpr const char* kEvent = "guideNew";

[[maybe_unused]] const bool kRegistered = [] {
    UIGuide::RegisterClass();
    return true;
}();

/// The overlay's list, for the dialog manager below it.
class GuideNeedUIList final : public UIGuidePort {
public:
    std::vector<std::string> GuideNeedUI(const CGameUI& guide) override {
        const auto* overlay = dynamic_cast<const UIGuide*>(&guide);
        return overlay ? overlay->GuideNeedUI : std::vector<std::string>{};
    }
};

struct ScreenToPlaneSlot {
    UIGuide::ScreenToPlane convert;  ///< null: screen pixels are world points
};

eng::Vector3 ToPlane(const eng::RectTransform* plane, eng::Vector3 screen) {
    // Without a converter or a plane the pixel coordinates are taken over unchanged, with z at 0.
    const UIGuide::ScreenToPlane& convert = eng::Global<ScreenToPlaneSlot>().convert;
    if (convert && plane) {
        return convert(*plane, screen);
    }
    return {screen.x, screen.y, 0};
}

void SetActive(eng::SceneObject* o, bool on) {
    if (o) {
        o->SetActive(on);
    }
}

/// A boxed 32-bit integer (a wider or narrower box of an integer counts too); none for anything else.
std::optional<int32_t> Unbox(const std::any& box) {
    if (const auto* v = std::any_cast<int32_t>(&box)) {
        return *v;
    }
    if (const auto* v = std::any_cast<int64_t>(&box)) {
        return static_cast<int32_t>(*v);
    }
    return std::nullopt;
}

}  // namespace

UIGuide::UIGuide() = default;

// The overlay's widgets, each named once: the unlock notice, the tip, the plot, the highlighted rectangle, the touch
// block, the arrow with its moving picture, the mask, the skip button and the animations' root.
const BindTable<UIGuide>& UIGuide::Bindings() {
    static const BindTable<UIGuide> table = [] {
        using K = eng::WidgetKind;
        using U = UIGuide;
        return BindTable<U>{
            Bind::Part("goUnlock", &U::_unlockComCom),
            Bind::Part("goTipRoot", &U::_tipCom),
            Bind::Part("goPlot", &U::_plotCom),
            Bind::Object("goRect", &U::_goRect),
            Bind::Widget(eng::WidgetRow{"goBlock", K::Img, {}}, &U::_guideObj),
            Bind::Object("goArrowRoot", &U::_goArrow),
            Bind::Image("imgArrow", &U::_goArrowAnim),
            Bind::Widget(eng::WidgetRow{"goMask", K::Img, {}}, &U::_maskObj),
            Bind::Button("btnSkip", &U::_goSkip, &U::OnSkip),
            Bind::Object("goAnimRoot", &U::_traAnimRoot),
        };
    }();
    return table;
}

void UIGuide::RegisterClass() { DialogRegistry::RegisterBound<UIGuide, CGameUI>(kResKey, true, Bindings()); }

void UIGuide::SetScreenToPlane(ScreenToPlane convert) { eng::Global<ScreenToPlaneSlot>().convert = std::move(convert); }

// ---- creation ----

void UIGuide::Awake() {
    CGameUI::Awake();
    // The port holds no state and reads the list from the overlay it is handed, so one installed
    // instance serves every later overlay.
    if (!dynamic_cast<GuideNeedUIList*>(UIGuidePort::Current().get())) {
        UIGuidePort::Install(std::make_shared<GuideNeedUIList>());
    }
    ExecuteUIEventHelp::AddExecuteEventsCom(_guideObj.get(), nullptr, [this] { OnClickGuide(); });
    if (_unlockComCom) {
        _unlockComCom->GameObject().SetActive(false);
    }
    isIgnoreClose = true;
}

// ---- enabling and disabling ----

void UIGuide::OnUIEnable() {
    // Set before the early return below, so that `Disable` does its work for an overlay opened
    // without a context too.
    shown_ = true;
    if (HallState* hall = HallState::Instance(); hall && hall->CurState != EMainState::Home) {
        CEvent::BackHomeEvent back;
        back.TargetHome = true;
        FireEvent(back);
    }
    // Started ahead of the context check, because the skip button must appear even when there is
    // no guide to walk through.
    StartRoutine(SkipClock());
    if (!uicontext || !uicontext->customContex.has_value()) {
        return;  // nothing to walk through; the skip button still closes the overlay
    }
    MapDefinePort::Current()->EnableMapControl(false);
    MapDefinePort::Current()->SetMapCameraViewSize(kViewSize);
    GuideNeedUI = {};
    SetActive(_maskObj.get(), true);
    SetActive(_guideObj.get(), false);
    SetActive(_traAnimRoot.get(), false);
    SetActive(_plotCom ? &_plotCom->GameObject() : nullptr, false);
    // The context carries the first step's id, its first argument the guide's id. A box without an
    // integer gives -1, and `ShowGuide` closes the overlay on such a step id.
    _triggerGuideID = Unbox(uicontext->customContex).value_or(-1);
    _guideID = uicontext->args.empty() ? -1 : Unbox(uicontext->args[0]).value_or(-1);
    uicontext->customContex.reset();  // the same context does not start the guide twice
    _funcID = uicontext->funcID;
    StopStep();
    FunctionUi::Current()->SetEvent(kEvent + std::to_string(_guideID), {});
    StartRoutine(ShowInfo());
}

void UIGuide::OnUIDisable() { Disable(); }

void UIGuide::Disable() {
    // Hiding, disposing and destroying all come through here; the flag lets the map control be
    // given back and the selection reset once per showing.
    if (!shown_) {
        return;
    }
    shown_ = false;
    GuideNeedUI.clear();
    CEventManager::UnregEventHandler(this);
    StopStep();
    MapDefinePort::Current()->EnableMapControl(true);
    FireEvent(CEvent::ResetSelectBuild());
}

void UIGuide::Dispose(bool disposing) {
    // Closed for good, the overlay is destroyed without being hidden first: it lets go of the map and of the held
    // dialogs here, and the step routine, which lives on the scheduler, would outlast it.
    closed_ = true;
    Disable();
    // `Disable` returns early when the overlay is already hidden, so the step is stopped here
    // regardless.
    StopStep();
    CGameUI::Dispose(disposing);
}

void UIGuide::OnDestroy() {
    closed_ = true;
    Disable();
    StopStep();
    CGameUI::OnDestroy();
}

void UIGuide::StopStep() {
    // On shutdown the scheduler may already be gone; the handle is then just dropped.
    if (stepRoutine_ && Scheduler::HasInstance()) {
        Scheduler::Instance()->StopCoroutine(stepRoutine_);
    }
    stepRoutine_ = {};
}

// This can run inside the step routine itself, which `Dispose` then stops. Callers therefore
// return right after it and touch no member again.
void UIGuide::Finish() {
    if (closed_) {
        return;
    }
    closed_ = true;
    Dispose();
}

// ---- intro, unlock notice and fly-in ----

eng::Routine UIGuide::ShowInfo() {
    co_await eng::WaitSeconds{kIntroWait};
    if (CUIManager* mgr = CUIManager::Current()) {
        mgr->ReturnToMainUI();
    }
    FireEvent(CEvent::UIMainShowHideFunc());
    // A function id that names no function counts as one not shown on the main screen.
    FunctionData* fn = _funcID > 0 ? FunctionMgr::Instance()->GetFunctionData(_funcID) : nullptr;
    // Only a function shown on the main screen gets the unlock notice and the fly-in; everything
    // else goes straight to the step cycle.
    if (fn && fn->isShowMain()) {
        firstGuideData = GuideSysMgr::Instance()->GetGuidePathData(_triggerGuideID);
        if (firstGuideData && _unlockComCom) {
            // The flow pauses here: `TipCallback` continues it with `InitAnim` once the notice
            // calls back.
            _unlockComCom->Show(*firstGuideData, [this] { TipCallback(); });
            co_return;
        }
    }
    StartShowGuide();
}

void UIGuide::TipCallback() { StartRoutine(InitAnim()); }

eng::Routine UIGuide::InitAnim() {
    // Time spent on the notice does not count towards showing the skip button.
    _skipTime = 0;
    // The fly-in needs a widget to land on, so a first step that points at a building skips it. So
    // does one whose widget is not found.
    if (firstGuideData && firstGuideData->BuildingID() == 0) {
        co_await InitTargetUI(*firstGuideData);
        if (eng::SceneObject* target = CGameUI::FindObj(firstGuideData->GuideTargetPath())) {
            RunMove(*target);
            co_return;
        }
    }
    StartShowGuide();
}

void UIGuide::RunMove(eng::SceneObject& target) {
    if (!_traAnimRoot) {
        StartShowGuide();
        return;
    }
    _traAnimRoot->SetActive(true);
    eng::Transform& root = _traAnimRoot->transform();
    eng::SceneObject* copy = eng::Instantiate(target, &root);
    // The original is hidden while its copy flies, so the picture is not seen twice; the
    // completion handler swaps them back.
    target.SetActive(false);
    if (copy) {
        copy->SetActive(true);
        copy->transform().SetPosition({0, 0, 0});
    }
    root.SetPosition({0, 0, 0});
    // Either object may be destroyed during the one-second flight; an emptied reference is skipped
    // by `SetActive`.
    eng::Ref<eng::SceneObject> targetRef(&target);
    eng::Ref<eng::SceneObject> copyRef(copy);
    eng::DOMove(root, target.transform().position(), kMoveTime)
        .SetEase(eng::Ease::OutCirc)
        .OnComplete([this, targetRef, copyRef] {
            SetActive(copyRef.get(), false);
            SetActive(targetRef.get(), true);
            StartShowGuide();
        });
}

// ---- the step cycle ----

void UIGuide::StartShowGuide() {
    if (closed_) {
        return;
    }
    Scheduler::Instance()->StartCoroutine(ShowGuide(), stepRoutine_);
}

eng::Routine UIGuide::ShowGuide() {
    // The overlay may be destroyed while a step waits, so this reference is checked after a wait
    // before any member is used.
    eng::Ref<UIGuide> self(this);
    SetActive(_maskObj.get(), false);
    SetActive(_guideObj.get(), true);
    // The list is rebuilt for each step and holds at most two names: this step's dialog and the
    // next one's.
    GuideNeedUI.clear();
    // Both clocks restart with the step: the skip button hides again until its wait has passed,
    // and the dialog search gets its full time.
    _skipTime = 0;
    _blockTime = 0;
    // This is also the normal end: when a step's next id is 0, the tap after it arrives here and
    // closes the overlay.
    if (_triggerGuideID <= 0) {
        Finish();
        co_return;
    }
    FunctionUi::Current()->SetEvent(kEvent, {"step", std::to_string(_triggerGuideID)});
    GuideSysPathData* step = GuideSysMgr::Instance()->GetGuidePathData(_triggerGuideID);
    if (!step) {
        _triggerGuideID = -1;
        Finish();
        co_return;
    }
    _curPathData = step;
    // Listed before the wait, so the dialog manager can already see the name while `InitTargetUI`
    // polls for the dialog.
    InitNeedUInfo(step->ID());
    co_await InitTargetUI(*step);
    if (!self) {
        co_return;
    }
    // A step that names no dialog leaves `targetUI` null without a timeout and ends the guide too,
    // so plot and building steps must name one as well.
    if (timedOut_ || !targetUI) {
        _triggerGuideID = -1;
        Finish();
        co_return;
    }
    InitNeedUInfo(step->NextGuidePathID());
    // The order decides the kind of step: a dialogue id wins over a building, and a widget is
    // highlighted only when both are below 1. Dialogue 3 with building 7 plays the plot; dialogue
    // 0 with building 7 moves the camera.
    if (step->Dialogue() >= 1) {
        SetActive(_goRect.get(), false);
        // Advanced before the plot is shown, because `PlotCallback` starts `ShowGuide` again and
        // would otherwise repeat this step.
        _triggerGuideID = step->NextGuidePathID();
        if (_plotCom) {
            _plotCom->Show(step->Dialogue(), [this] { PlotCallback(); });
        } else {
            PlotCallback();
        }
    } else if (step->BuildingID() < 1) {
        co_await ShowClick(*step);
    } else {
        co_await MoveCamera(step->BuildingID());
    }
}

void UIGuide::InitNeedUInfo(int32_t pathID) {
    if (pathID < 1) {
        return;
    }
    const GuideSysPathData* step = GuideSysMgr::Instance()->GetGuidePathData(pathID);
    if (!step || step->GuideTargetUI().empty()) {
        return;
    }
    // Two steps in a row on the same dialog share one entry.
    for (const std::string& name : GuideNeedUI) {
        if (name == step->GuideTargetUI()) {
            return;
        }
    }
    GuideNeedUI.push_back(step->GuideTargetUI());
}

eng::Routine UIGuide::InitTargetUI(const GuideSysPathData& step) {
    eng::Ref<UIGuide> self(this);
    // Both results are cleared first, since the caller reads the outcome from these members and
    // would otherwise see the last step's.
    targetUI = nullptr;
    timedOut_ = false;
    const std::string name = step.GuideTargetUI();
    if (name.empty()) {
        co_return;
    }
    for (;;) {
        // Looked up afresh in every round, as the dialog may be opened or closed between two
        // polls.
        CUIManager* mgr = CUIManager::Current();
        CGameUI* ui = mgr ? mgr->Get(name) : nullptr;
        if (ui && ui->IsShow()) {
            targetUI = ui;
            co_return;
        }
        if (_blockTime >= _blockWaitTime) {
            timedOut_ = true;
            co_return;
        }
        co_await eng::WaitSeconds{kPoll};
        if (!self) {
            co_return;
        }
        // Counts the nominal pause, not measured time: a limit of 2 means about 200 polls, which
        // last longer at low frame rates.
        _blockTime += kPoll;
    }
}

eng::Routine UIGuide::ShowClick(const GuideSysPathData& step) {
    eng::Ref<UIGuide> self(this);
    if (!targetUI) {
        _triggerGuideID = -1;
        Finish();
        co_return;
    }
    float waited = 0;
    eng::SceneObject* widget = nullptr;
    // A visible dialog may not have built its widget yet. This wait has its own counter, so the
    // widget gets the full limit on top of the time the dialog took.
    while (!(widget = CGameUI::FindObj(step.GuideTargetPath()))) {
        if (waited >= _blockWaitTime) {
            _triggerGuideID = -1;
            Finish();
            co_return;
        }
        co_await eng::WaitSeconds{kPoll};
        if (!self) {
            co_return;
        }
        waited += kPoll;
    }
    eng::Vector2 size;
    if (auto* rt = dynamic_cast<eng::RectTransform*>(&widget->transform())) {
        // The layout's flexible sizes serve only when the rectangle is empty on either axis: 120
        // by 0 takes both values from the layout, 120 by 40 is used as it is.
        size = {eng::LayoutUtility::GetFlexibleSize(*rt, 0), eng::LayoutUtility::GetFlexibleSize(*rt, 1)};
        const eng::Rect own = rt->rect();
        if (own.width > 0 && own.height > 0) {
            size = {own.width, own.height};
        }
    }
    SetPos(widget->transform().position(), size, step);
    // Advanced only once the highlight is placed, so a tap during the waits above starts the same
    // step again.
    _triggerGuideID = step.NextGuidePathID();
}

eng::Routine UIGuide::MoveCamera(int32_t buildingType) {
    eng::Ref<UIGuide> self(this);
    MapDefinePort* map = MapDefinePort::Current().get();
    std::optional<MapDefinePort::MapBuildEntry> found;
    for (const MapDefinePort::MapBuildEntry& b : map->MapBuildDic()) {
        if (b.IDType == buildingType) {
            // Kept as a copy, because it is still read after the camera wait. The first entry of
            // the type wins.
            found = b;
            break;
        }
    }
    if (!found) {
        _triggerGuideID = -1;
        Finish();
        co_return;
    }
    // Remembered for `OnClickGuide`, which sends the map click to this centre.
    _guideBuilding = GuideBuilding{found->id, found->ClickRectCenter};
    const GuideSysPathData* step = _curPathData;
    map->MoveCameraTo(found->ClickRectCenter.x, found->ClickRectCenter.y, true);
    co_await eng::WaitSeconds{kCameraWait};
    if (!self || !step) {
        co_return;
    }
    const eng::Vector3 world{found->ClickRectCenter.x, found->ClickRectCenter.y, 0};
    // Projected only after the glide, since the screen point depends on where the camera ends up.
    // Without a projection the world point itself is used.
    const eng::Vector3 screen = MapDefinePort::Current()->WorldToScreenPoint(world).value_or(world);
    const auto* plane = _goRect ? dynamic_cast<const eng::RectTransform*>(&_goRect->transform()) : nullptr;
    // Buildings get a square highlight: size 120 gives 120 by 120, size 0 gives 80 by 80.
    const float side = found->size > 0 ? static_cast<float>(found->size) : kDefaultSize;
    SetPos(ToPlane(plane, screen), {side, side}, *step);
    _triggerGuideID = step->NextGuidePathID();
}

void UIGuide::PlotCallback() {
    SetActive(_goRect.get(), true);
    StartShowGuide();
}

void UIGuide::SetPos(eng::Vector3 position, eng::Vector2 size, const GuideSysPathData& step) {
    if (_guideObj) {
        if (auto* rt = dynamic_cast<eng::RectTransform*>(&_guideObj->transform())) {
            rt->SetSizeDelta(size);
        }
        _guideObj->transform().SetPosition({position.x, position.y, 0});
    }
    if (_goArrowAnim) {
        eng::Transform& arrow = _goArrowAnim->transform();
        // The bob loops endlessly, so the previous step's tween has to be killed before a new one
        // moves the same arrow.
        eng::DOKill(&arrow);
        if (auto* rt = dynamic_cast<eng::RectTransform*>(&arrow)) {
            rt->SetAnchoredPosition({0, 0});
        }
        // For a highlight 80 high the arrow rises to 80 * 0.5 + 30 = 70 and returns, half a second
        // each way.
        eng::DOLocalMove(arrow, {0, size.y * 0.5f + kArrowLift, 0}, kArrowTime)
            .SetEase(eng::Ease::OutQuad)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (_tipCom) {
        _tipCom->Show(step);
    }
    if (_goArrow) {
        _goArrow->SetActive(step.IsHaveFinger());
        if (step.IsHaveFinger()) {
            _goArrow->transform().SetLocalEulerAngles({0, 0, step.FingerRZ()});
        }
    }
}

// ---- the tap, the skip button ----

void UIGuide::OnClickGuide() {
    if (closed_) {
        return;
    }
    // `_guideBuilding` keeps its value after a building step, so the current step is checked too;
    // otherwise a tap on a later widget step would click the old building.
    if (_curPathData && _curPathData->BuildingID() > 0 && _guideBuilding) {
        // The old selection is cleared before the click that stands in for the player's own tap on
        // the map.
        FireEvent(CEvent::ResetSelectBuild());
        CEvent::MapMouseEvent click;
        click.type = CEvent::MapMouseEvent::eType::MouseClick;
        click.worldPosition = _guideBuilding->ClickRectCenter;
        click.delta = {0, 0};
        click.patchOver = false;
        click.onlyBuilding = true;
        FireEvent(click);
    }
    StartShowGuide();  // stops the step that is laid out or still waiting
}

eng::Routine UIGuide::SkipClock() {
    for (;;) {
        co_await eng::WaitForFixedUpdate{};
        // `ShowGuide` sets the time back to 0 at each step, so the clock runs on for good and
        // hides the button again on its next tick.
        if (_skipTime >= _skipWaitTime) {
            if (_goSkip && !_goSkip->ActiveSelf()) {
                _goSkip->SetActive(true);
            }
        } else {
            if (_goSkip && _goSkip->ActiveSelf()) {
                _goSkip->SetActive(false);
            }
            _skipTime += static_cast<float>(eng::Time::FixedDeltaTime());
        }
    }
}

void UIGuide::OnSkip() {
    _triggerGuideID = -1;
    Finish();
}

}  // namespace wendle
