// The feature shortcut button.
#include "ui/shared/UICommonFunctionJump.h"

#include "app/ports/FeatureGatePorts.h"
#include "engine/ui/UiFields.h"
#include "ui/shared/UIHallMainBtnPort.h"

namespace wendle {
namespace {

void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UICommonFunctionJump;
    // The feature button is the hall's, from a library above this one: a layout names it where it has one.
    eng::UiField button = MemberComponentRef<eng::Component, &T::funcBtn>("funcBtn", "UIHallMainBtn");
    button.optional = true;
    table.Register<T>("UICommonFunctionJump",
                      {Int32<T>(
                           "funcID", [](const T& j) { return j.funcID; }, [](T& j, int32_t v) { j.funcID = v; }),
                       std::move(button)});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

}  // namespace

void UICommonFunctionJump::Awake() {
    if (funcID <= 0) {
        return;
    }
    hasFuncData_ = FunctionMgrPort::Current()->GetBaseFuncID(funcID).has_value();
    if (eng::Component* btn = funcBtn.get(); btn && hasFuncData_) {
        UIHallMainBtnPort::Current()->Show(*btn, funcID);
    }
}

void UICommonFunctionJump::SetParam(const std::vector<std::any>& args) {
    if (eng::Component* btn = funcBtn.get()) {
        UIHallMainBtnPort::Current()->SetParam(*btn, args);
    }
}

void UICommonFunctionJump::SetRedInfo(const std::string& key) {
    // Without the function's data there is no feature to bind the red dot to.
    if (eng::Component* btn = funcBtn.get(); btn && hasFuncData_) {
        UIHallMainBtnPort::Current()->SetRedInfo(*btn, funcID, key);
    }
}

void UICommonFunctionJump::SetShowRed(bool value) {
    if (eng::Component* btn = funcBtn.get()) {
        UIHallMainBtnPort::Current()->SetShowRed(*btn, value);
    }
}

void UICommonFunctionJump::SetGray(bool isUnlock) {
    if (eng::Component* btn = funcBtn.get()) {
        UIHallMainBtnPort::Current()->SetLockState(*btn, isUnlock);
    }
}

}  // namespace wendle
