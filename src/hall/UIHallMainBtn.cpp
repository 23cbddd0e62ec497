// The hall's function button: its fields, filling from a function, the countdown, the activity refresh, the click,
// the table of shown buttons' rectangles and the port the common function-jump button reaches it through.
#include "hall/UIHallMainBtn.h"

#include <map>
#include <memory>

#include "activities/ActivityMgr.h"
#include "app/ports/GuideMgrPort.h"
#include "engine/core/GlobalState.h"
#include "engine/routine/Routine.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionData.h"
#include "guide/FunctionMgr.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/UIHallMainBtnPort.h"
#include "util/time/UtilityCountdown.h"

namespace wendle {
namespace {

// Fills a hall button from one function's data and keeps it running until the click jumps to that
// function. Show stores the data pointer with the function table's version, and the countdown
// setup, the activity refresh and the click fetch it back through ShownFunction, which yields null
// once that version has changed. Two routines may run beside each other: the one-second tick and a
// single delayed activity request. Show also records the button's rectangle in a process-wide map,
// which GetFunBtnPos reads by function id. Shared widgets reach the same methods through a port
// object that ignores components of other types.
constexpr float kTickSeconds = 1;

/// `_funBtnPos`: made once for the process and never cleared. It holds liveness handles, so the rectangle of a
/// destroyed button reads as null instead of pointing at freed memory.
struct FunBtnPositions {
    std::map<int32_t, eng::Ref<eng::RectTransform>> _funBtnPos;
};

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UIHallMainBtn;
    // Built outside the list because its optional flag has to be set before the field is moved in;
    // Show tests _imgBg for null to match.
    eng::UiField bg = MemberComponentRef<eng::Image, &T::_imgBg>("_imgBg", "Image");
    bg.optional = true;
    table.Register<T>(
        "UIHallMainBtn",
        {MemberComponentRef<RedDotCom, &T::_comRed>("_comRed", "RedDotCom"),
         MemberComponentRef<eng::Button, &T::_btnActivity>("_btnActivity", "Button"), std::move(bg),
         MemberComponentRef<eng::Image, &T::_imgActivity>("_imgActivity", "Image"),
         MemberComponentRef<eng::Text, &T::_txtTimer>("_txtTimer", "Text"),
         MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"), MemberObjectRef<&T::_goLock>("_goLock"),
         MemberComponentRef<GrayGraphics, &T::_grayGraphics>("_grayGraphics", "GrayGraphics")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

/// The shared widgets' calls, on the button they hold when it is one of ours.
class HallMainBtnFront final : public UIHallMainBtnPort {
public:
    // The port passes an id while the button needs the data, so it is looked up here. An id
    // without data leaves the button as it was.
    void Show(eng::Component& btn, int32_t funcID) override {
        if (auto* b = dynamic_cast<UIHallMainBtn*>(&btn)) {
            if (FunctionData* function = FunctionMgr::Instance()->GetFunctionData(funcID)) {
                b->Show(function);
            }
        }
    }
    void SetParam(eng::Component& btn, const std::vector<std::any>& args) override {
        if (auto* b = dynamic_cast<UIHallMainBtn*>(&btn)) {
            b->SetParam(args);
        }
    }
    void SetRedInfo(eng::Component& btn, int32_t funcID, const std::string& key) override {
        if (auto* b = dynamic_cast<UIHallMainBtn*>(&btn)) {
            b->SetRedInfo(funcID, key);
        }
    }
    void SetShowRed(eng::Component& btn, bool value) override {
        if (auto* b = dynamic_cast<UIHallMainBtn*>(&btn)) {
            b->SetShowRed(value ? 1 : 0);
        }
    }
    void SetLockState(eng::Component& btn, bool isUnlock) override {
        if (auto* b = dynamic_cast<UIHallMainBtn*>(&btn)) {
            b->SetLockState(isUnlock);
        }
    }
};

}  // namespace

UIHallMainBtn::~UIHallMainBtn() = default;

eng::RectTransform* UIHallMainBtn::GetFunBtnPos(int32_t funId) {
    const auto& positions = eng::Global<FunBtnPositions>()._funBtnPos;
    // A lookup with find adds nothing to the map, whereas operator[] would insert an empty entry
    // for each unknown id.
    const auto it = positions.find(funId);
    return it == positions.end() ? nullptr : it->second.get();
}

void UIHallMainBtn::InstallPort() { UIHallMainBtnPort::Install(std::make_shared<HallMainBtnFront>()); }

void UIHallMainBtn::Awake() {
    if (eng::Button* btn = _btnActivity.get()) {
        // Clearing first keeps a single binding, so one press makes one jump.
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener(eng::Delegate<void()>(this, &UIHallMainBtn::OnClick));
    }
    if (eng::Text* txt = _txtTimer.get()) {
        txt->SetText("");
    }
}

// The function table owns the functions and drops them when it is rebuilt (at logout): a button still on screen
// then holds no function rather than a freed one.
FunctionData* UIHallMainBtn::ShownFunction() const {
    // The version is compared before the pointer is handed out, and the pointer itself is never
    // dereferenced here. A button shown at version 3 returns null once the table is at version 4.
    // HasInstance() comes first so that Instance() is only called when a manager exists.
    return _functionData && FunctionMgr::HasInstance() && FunctionMgr::Instance()->TreeVersion() == tableVersion_
               ? _functionData
               : nullptr;
}

void UIHallMainBtn::SetActive(bool active) { GameObject().SetActive(active); }

void UIHallMainBtn::Show(FunctionData* functionData) {
    if (!functionData) {
        return;
    }
    const int32_t funcID = functionData->funcID();
    GameObject().SetName(std::to_string(funcID));
    // Pointer and version have to be stored together and before SetTime() and SetActivityRefresh()
    // below: both go through ShownFunction, which would return null on an outdated version and
    // leave the button without countdown and refresh.
    _functionData = functionData;
    tableVersion_ = FunctionMgr::Instance()->TreeVersion();
    SetRedInfo(funcID, "");
    // Functions whose base is 11000 carry their icon name in param(); the others use imgIcon().
    const std::string icon =
        functionData->baseFuncID() == kCampaignBaseFunc ? functionData->param() : functionData->imgIcon();
    ImageRefHelperExt::SetSpriteDynamic(_imgActivity.get(), icon, kAtlas, true, 1);
    if (eng::Image* bg = _imgBg.get()) {
        bg->SetEnabled(!functionData->isHideIconBg());
    }
    if (eng::Text* txt = _txtName.get()) {
        txt->SetText(functionData->name());
    }
    // A function whose dialog is missing shows as unavailable: a press would open nothing.
    SetLockState(FunctionMgr::Instance()->IsFuncUnlock(funcID, false) && !functionData->DialogMissing());
    SetTime();
    SetActivityRefresh();
    // Assignment replaces an earlier entry, so when two buttons show the same function the later
    // one is found. If the transform is not a RectTransform the cast stores null, which
    // GetFunBtnPos returns like a missing entry.
    eng::Global<FunBtnPositions>()._funBtnPos[funcID] = dynamic_cast<eng::RectTransform*>(&GameObject().transform());
}

void UIHallMainBtn::SetRedInfo(int32_t funcID, const std::string& key) {
    if (RedDotCom* red = _comRed.get()) {
        red->SetInfo(funcID, key);
    }
}

void UIHallMainBtn::SetLockState(bool isUnlock) {
    _isUnlock = isUnlock;
    if (eng::SceneObject* lock = _goLock.get()) {
        lock->SetActive(!isUnlock);
    }
    if (GrayGraphics* gray = _grayGraphics.get()) {
        gray->SetGray(!isUnlock);
    }
}

void UIHallMainBtn::SetTime() {
    if (eng::Text* txt = _txtTimer.get()) {
        txt->SetText("");
    }
    _remainTime = 0;
    // Without a shown function, or for one that shows no time, the 0 set above stays and the
    // overload below hides the line.
    if (FunctionData* function = ShownFunction(); function && function->showtime()) {
        // The low 32 bits of the remaining seconds, as the countdown holds them.
        _remainTime = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(function->GetRemainingTime())));
    }
    SetTime(_remainTime);
}

void UIHallMainBtn::SetTime(int32_t time) {
    if (eng::Text* txt = _txtTimer.get()) {
        txt->GameObject().SetActive(time > 0);
    }
    if (time <= 0) {
        return;
    }
    // With time 90, UpdateTime prints 90 at once and leaves 89 for the first tick a second later.
    _remainTime = time;
    UpdateTime();
    if (tick_) {
        StopRoutine(tick_);
        tick_ = {};
    }
    // An inactive object keeps the printed time but gets no tick; another SetTime with a positive
    // value is needed once it is active.
    if (GameObject().ActiveInHierarchy()) {
        tick_ = StartRoutine(Tick());
    }
}

eng::Routine UIHallMainBtn::Tick() {
    while (true) {
        co_await eng::WaitSeconds{kTickSeconds};
        UpdateTime();
    }
}

void UIHallMainBtn::UpdateTime() {
    if (eng::Text* txt = _txtTimer.get()) {
        txt->SetText(Utility::ToDHM(_remainTime));
    }
    // The tick goes on below 0; at the lowest value it wraps instead of overflowing.
    _remainTime = static_cast<int32_t>(static_cast<uint32_t>(_remainTime) - 1u);
}

void UIHallMainBtn::SetActivityRefresh() {
    // The pending refresh is dropped before the conditions are tested, so a button that now shows
    // a function without an activity does not keep the previous one's request.
    if (refresh_) {
        StopRoutine(refresh_);
        refresh_ = {};
    }
    FunctionData* function = ShownFunction();
    if (function && function->IsActivity() && GameObject().ActiveSelf() && GameObject().ActiveInHierarchy()) {
        // The whole remaining time is one wait, not a count. A float holds whole seconds exactly
        // up to 16777216, about 194 days; longer waits are rounded.
        refresh_ = StartRoutine(RefreshAfter(static_cast<float>(function->GetRemainingTime())));
    }
}

eng::Routine UIHallMainBtn::RefreshAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    // The handle is cleared before the request, so a SetActivityRefresh reached from it finds
    // nothing to stop and cannot end the routine that is still running.
    refresh_ = {};
    ReInitActivityData();
}

void UIHallMainBtn::ReInitActivityData() { ActivityMgr::Instance()->ReqActivityConfig(false); }

void UIHallMainBtn::SetShowRed(int32_t num) {
    RedDotCom* red = _comRed.get();
    // A badge with its own count wins: at redNum 3 the call changes nothing, at 0 a num of 1 is
    // passed on.
    if (red && red->redNum < 1) {
        red->SetRedDotInfo(num);
    }
}

void UIHallMainBtn::OnClick() {
    FunctionData* function = ShownFunction();
    if (!function) {
        return;
    }
    // The id is copied before the event fires, so the jump does not touch the function data again,
    // even if a handler rebuilds the table.
    const int32_t funcID = function->funcID();
    // Both must match, function 10001 and guide step 6. The event goes out before JumpFunc, so the
    // tutorial's handlers are notified ahead of the jump.
    if (funcID == kFightFunc && GuideMgrPort::Current()->GuideFightIndex() == kGuideFightStep) {
        CEventManager::FireEvent(EventSender(this), CEvent::GuideTriggerNext{""});
    }
    FunctionMgr::Instance()->JumpFunc(funcID, _args);
}

}  // namespace wendle
