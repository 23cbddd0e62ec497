// A dialog of which at most one is open at a time, reached through its static `Instance`.
#pragma once

#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

/// The base of a dialog `Derived` that remembers its open instance: `Instance` gives it while it
/// is open, null once it is disposed or destroyed. A derived dialog that overrides `Awake` or
/// `OnDestroy` calls these first.
template <typename Derived>
class SingleInstanceUI : public CGameUI {
public:
    /// The open dialog, or null.
    [[nodiscard]] static Derived* Instance() {
        Derived* ui = eng::Global<Slot>().instance.get();
        return ui && !ui->disposed() ? ui : nullptr;
    }

protected:
    void Awake() override {
        CGameUI::Awake();
        eng::Global<Slot>().instance = static_cast<Derived*>(this);
    }
    void OnDestroy() override {
        CGameUI::OnDestroy();
        if (eng::Global<Slot>().instance.get() == this) {
            eng::Global<Slot>().instance = nullptr;
        }
    }

private:
    struct Slot {
        eng::Ref<Derived> instance;  ///< the open dialog
    };
};

}  // namespace wendle
