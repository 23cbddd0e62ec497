// The hall's feature button as the shared widgets drive it: the button type sits above them.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/design/ServiceSlot.h"

namespace eng {
class Component;
}

namespace wendle {

/// What the shared widgets ask of a `UIHallMainBtn` component that a layout placed under them;
/// the hall installs the real answers. The default, knowing no such button, does nothing.
class UIHallMainBtnPort : public ServiceSlot<UIHallMainBtnPort> {
public:
    virtual ~UIHallMainBtnPort() = default;

    /// `UIHallMainBtn.Show(FunctionMgr.GetFunctionData(funcID))`: fills the button for that feature.
    virtual void Show(eng::Component& btn, int32_t funcID) { (void)btn, (void)funcID; }
    /// `UIHallMainBtn.SetParam(args)`: the arguments the feature opens with.
    virtual void SetParam(eng::Component& btn, const std::vector<std::any>& args) { (void)btn, (void)args; }
    /// `UIHallMainBtn.SetRedInfo(funcID, key)`: binds its red dot to the feature and key.
    virtual void SetRedInfo(eng::Component& btn, int32_t funcID, const std::string& key) {
        (void)btn, (void)funcID, (void)key;
    }
    /// `UIHallMainBtn.SetShowRed(value)`.
    virtual void SetShowRed(eng::Component& btn, bool value) { (void)btn, (void)value; }
    /// `UIHallMainBtn.SetLockState(isUnlock)`: the lock and the grey look.
    virtual void SetLockState(eng::Component& btn, bool isUnlock) { (void)btn, (void)isUnlock; }
};

}  // namespace wendle
