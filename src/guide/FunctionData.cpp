// The plain function: unlock by parent and conditions, announcement of changes, and the jump to its dialog.
#include "guide/FunctionData.h"

#include <exception>

#include "config/tables/JCFunction.gen.h"
#include "engine/core/Log.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "guide/FunctionUi.h"
#include "player/SelfPlayerInfo.h"

namespace wendle {
namespace {

/// Players registered before this moment (2025-02-25 10:00:00 UTC) are not held back by the medal function's
/// main-quest condition.
constexpr int64_t kMedalQuestRegistLimit = 1740477600;

// Reads one text field of the row's extra data through a member pointer; a row without extra data
// gives an empty string instead of a null dereference.
std::string Text(const std::shared_ptr<JCFunctionDataEx>& ex, std::string JCFunctionDataEx::*member) {
    return ex ? (*ex).*member : std::string();
}

}  // namespace

FunctionData::FunctionData(JCFunctionData& cfg)
    : _functionCfg(&cfg),
      funcID_(cfg.funcID()),
      baseFuncID_(cfg.baseFuncID()),
      mainPosType_(cfg.mainPosType()),
      order_(cfg.order()),
      isShowMain_(cfg.isShowMain()),
      activeType_(cfg.activeType()),
      activeID_(cfg.activeID()),
      activeLevel_(cfg.activeLevel()) {}

// The conditions go first because their unlock callbacks capture `this`: the explicit clear drops
// them while every field still exists, whereas `_funcDatas` would otherwise outlive the private
// row copies declared after it. The unregistration covers handlers that subclasses register under
// `this`, which matters when the manager clears its table without calling Uninitialize.
FunctionData::~FunctionData() {
    _funcDatas.clear();
    CEventManager::UnregEventHandler(this);
}

bool FunctionData::lockShow() const { return _functionCfg->isLockShow(); }
bool FunctionData::showtime() const { return _functionCfg->showtime(); }
bool FunctionData::isHideIconBg() const { return _functionCfg->isHideIconBg(); }
std::string FunctionData::imgIcon() const { return _functionCfg->imgIcon(); }
std::string FunctionData::name() const { return _functionCfg->name(); }
std::string FunctionData::param() const { return Text(_functionCfg->extraData, &JCFunctionDataEx::param); }
std::string FunctionData::openparam() const { return _functionCfg->uiOpenParam(); }

// A parse that throws is stored as an empty list, so the warning comes once and later calls do not
// parse again. The hall filter finds no matching state in an empty list, so such a function gets
// no button there.
const std::vector<int32_t>& FunctionData::group() {
    if (!_groups) {
        try {
            _groups = _functionCfg->group();
        } catch (const std::exception& e) {
            eng::Logger::Write(eng::LogType::Warning, "function " + std::to_string(funcID_) +
                                                          ": group unreadable, shown nowhere: " + e.what());
            _groups.emplace();
        }
    }
    return *_groups;
}

bool FunctionData::IsActivity() {
    for (int32_t kind : activeType_) {
        if (kind == static_cast<int32_t>(EFuncDataType::FuncUnlockActivity)) {
            return true;
        }
    }
    return false;
}

bool FunctionData::IsCanJump() { return !_functionCfg->uiName().empty() && !dialogMissing_; }

void FunctionData::Initialize() {
    _funcDatas.clear();
    for (size_t i = 0; i < activeType_.size(); ++i) {
        const int32_t kind = activeType_[i];
        UnlockDataParam param;
        // The three lists are parallel by position, and a list that is too short reads as 0:
        // activeType {1, 2} with activeID {40} gives the ids 40 and 0.
        param.id = i < activeID_.size() ? activeID_[i] : 0;
        param.level = i < activeLevel_.size() ? activeLevel_[i] : 0;
        // SendFuncUnlockEvent is virtual, so a condition's callback reaches a subclass's own rule
        // for what counts as a change.
        param.unlockAction = [this] { SendFuncUnlockEvent(); };
        std::unique_ptr<FuncUnlockData> condition = FuncUnlockData::Create(kind, std::move(param));
        if (!condition) {
            continue;  // a kind this client does not know: judged by the known ones
        }
        // The repeated condition is dropped before its Initialize, so it never starts. Keeping the
        // first one agrees with UnlockID and UnlockLevel, which also read the first position of a
        // kind.
        if (GetUnlockData(static_cast<EFuncDataType>(kind))) {
            eng::Logger::Write(eng::LogType::Warning, "function " + std::to_string(funcID_) + ": condition kind " +
                                                          std::to_string(kind) + " given twice; the first is kept");
            continue;
        }
        condition->Initialize();
        _funcDatas.emplace_back(static_cast<EFuncDataType>(kind), std::move(condition));
    }
}

void FunctionData::Uninitialize() {
    for (auto& [kind, condition] : _funcDatas) {
        condition->Uninitialize();
    }
    _funcDatas.clear();
}

// Asks the manager rather than the parent object, because IsFuncUnlock records the ids being
// checked and so stops a parent chain that loops. The parent's own CheckUnlock asks for its parent
// in turn, so the whole chain must hold. A parent id that is not in the table counts as locked.
bool FunctionData::CheckBaseUnlock(bool isShowTip) {
    if (baseFuncID_ < 1) {
        return true;
    }
    return FunctionMgr::Instance()->IsFuncUnlock(baseFuncID_, isShowTip);
}

bool FunctionData::CheckUnlock(bool isShowTip) {
    if (!CheckBaseUnlock(isShowTip)) {
        return false;
    }
    const bool isMedal = funcID_ == static_cast<int32_t>(FuncID::Medal);
    // The medal function runs its conditions without their messages, since a failing main quest
    // may still be waived below and a message would then be wrong. The parent check above has
    // already used the caller's flag.
    const bool flag = isMedal ? false : isShowTip;
    for (auto& [kind, condition] : _funcDatas) {
        if (condition->CheckUnlock(flag)) {
            continue;
        }
        // Waives the main quest alone; the medal's other conditions still have to pass. The
        // comparison is strict: a registration time of 1740477599 is let through, 1740477600 is
        // not.
        if (isMedal && kind == EFuncDataType::FuncUnlockMainQuest &&
            SelfPlayerInfo::Instance()->GetPlayerInfo().RegistTime() < kMedalQuestRegistLimit) {
            continue;
        }
        return false;
    }
    return true;
}

void FunctionData::SendFuncUnlockEvent() {
    const bool state = CheckUnlock(false);
    if (state == _sendState) {
        return;
    }
    // Stored before firing, so a listener that leads back here with the state unchanged returns
    // early instead of announcing again. The state starts as false, so a function that is locked
    // at the first check announces nothing.
    _sendState = state;
    FireFunctionUnlock();
}

void FunctionData::FireFunctionUnlock() {
    // Always "true": listeners read the state again through IsFuncUnlock.
    CEventManager::FireEvent(EventSender(this), CEvent::FunctionUnlock(funcID_, true));
}

int64_t FunctionData::GetRemainingTime() {
    if (!IsActivity()) {
        return 0;
    }
    // The row can name an activity while no such condition object exists, for example before
    // Initialize or after Uninitialize; the result is then 0.
    auto* activity = dynamic_cast<FuncUnlockActivity*>(GetUnlockData(EFuncDataType::FuncUnlockActivity));
    return activity ? activity->GetEndTime() : 0;
}

void FunctionData::OpenDialog(const std::string& name, std::shared_ptr<UIContex> context, bool needwait) {
    if (!FunctionUi::Current()->OpenUI(name, std::string(), std::move(context), needwait)) {
        eng::Logger::Write(eng::LogType::Warning, "no dialog class \"" + name + "\" to open");
    }
}

void FunctionData::Jump(const std::vector<std::any>& args) {
    if (!IsCanJump() || !CheckUnlock(true)) {
        return;
    }
    auto context = std::make_shared<UIContex>();
    context->customContex = openparam();
    context->args = args;
    context->funcID = funcID_;
    const std::string uiName = _functionCfg->uiName();
    const std::string resName = _functionCfg->uiResName();
    const std::shared_ptr<FunctionUi> ui = FunctionUi::Current();
    // A row with a resource name opens through this branch and returns, so the extra event for
    // "UINewHeroBattle" below is set just for rows without one.
    if (!resName.empty()) {
        if (!ui->OpenUI(uiName, resName, context, false)) {
            eng::Logger::Write(eng::LogType::Warning, "no dialog class \"" + uiName + "\" to open");
        }
        return;
    }
    OpenDialog(uiName, context, false);
    if (uiName == "UINewHeroBattle") {
        ui->SetEvent("OpenNewHeroBattle", {"type", "2"});
    }
}

int32_t FunctionData::UnlockID(FuncUnlockType type) const {
    for (size_t i = 0; i < activeType_.size(); ++i) {
        if (activeType_[i] == static_cast<int32_t>(type)) {
            return i < activeID_.size() ? activeID_[i] : 0;
        }
    }
    return 0;
}

int32_t FunctionData::UnlockLevel(FuncUnlockType type) const {
    for (size_t i = 0; i < activeType_.size(); ++i) {
        if (activeType_[i] == static_cast<int32_t>(type)) {
            return i < activeLevel_.size() ? activeLevel_[i] : 0;
        }
    }
    return 0;
}

std::string FunctionData::UnlockTip() {
    std::string tip;
    // Joins the texts without a separator and without checking which conditions already hold; the
    // parent's tips are not included.
    for (auto& [kind, condition] : _funcDatas) {
        tip += condition->UnlockTip();
    }
    return tip;
}

// The pointer stays owned by `_funcDatas` and is valid until the next Initialize or Uninitialize
// clears that list.
FuncUnlockData* FunctionData::GetUnlockData(EFuncDataType kind) const {
    for (const auto& [k, condition] : _funcDatas) {
        if (k == kind) {
            return condition.get();
        }
    }
    return nullptr;
}

}  // namespace wendle
