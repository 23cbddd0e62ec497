// The state interfaces shared by the flat and the stack state machines, and the state bases
// `FsmState<T>` and `SingletonFsmState<T>`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GlobalState.h"
#include "engine/core/TypeName.h"
#include "foundation/design/AnyRef.h"

namespace wendle {

/// The (state name, argument) pair a machine is asked to enter. A missing name means no state.
struct FsmStateParam {
    std::optional<std::string> Name;  ///< state name; nothing means no state
    AnyRef Param;                     ///< argument handed to the state's hooks; may be empty

    /// (no name, no argument).
    [[nodiscard]] static FsmStateParam Empty() { return {}; }
    /// Names equal as texts and arguments the same object.
    [[nodiscard]] bool operator==(const FsmStateParam& o) const { return Name == o.Name && Param == o.Param; }
    /// Sets both fields to nothing.
    void Clear() {
        Name.reset();
        Param = nullptr;
    }
};

class IFsm;

/// What a machine needs of a state.
class IFsmState {
public:
    virtual ~IFsmState() = default;
    [[nodiscard]] virtual const std::string& StateName() const = 0;
    [[nodiscard]] virtual IFsm* ParentFsm() const = 0;
    virtual void SetParentFsm(IFsm* fsm) = 0;
    /// False for a state that must not stay in a history below another.
    [[nodiscard]] virtual bool CanGoBack() const = 0;
    virtual void OnEnterState(const AnyRef& arg) = 0;
    /// The current state was requested again with a different argument.
    virtual void OnRefreshState(const AnyRef& arg) = 0;
    virtual void OnLeaveState() = 0;
};

/// What a state sees of its machine.
class IFsm {
public:
    virtual ~IFsm() = default;
    [[nodiscard]] virtual IFsmState* CurrentState() const = 0;
    /// A snapshot of the registered states.
    [[nodiscard]] virtual std::vector<IFsmState*> AllStates() const = 0;
    virtual void EnterState(const std::optional<std::string>& stateName, AnyRef arg = {}) = 0;
    virtual void LeaveCurrentState() = 0;
};

/// Base of every state; T is the concrete state class, whose simple name is the state's name.
template <class T>
class FsmState : public IFsmState {
public:
    /// The simple class name of T (no namespace).
    [[nodiscard]] static const std::string& Name() {
        static const std::string name(eng::SimpleTypeName<T>());
        return name;
    }

    [[nodiscard]] const std::string& StateName() const override { return Name(); }
    [[nodiscard]] IFsm* ParentFsm() const override { return parent_; }
    void SetParentFsm(IFsm* fsm) override { parent_ = fsm; }
    /// True while this very object is its machine's current state (also inside its enter and
    /// leave hooks).
    [[nodiscard]] bool Active() const { return parent_ && parent_->CurrentState() == this; }

    void OnRefreshState(const AnyRef& arg) override { (void)arg; }
    [[nodiscard]] bool CanGoBack() const override { return true; }

private:
    IFsm* parent_ = nullptr;  // the machine the state is registered in
};

/// A state that is also the one instance of its class. The instance is shared, so a machine
/// that registered it keeps it alive after `DestroyInstance` (as the machine still names it).
/// The instance is recorded in the process's global state registry, as plain singletons are.
template <class T>
class SingletonFsmState : public FsmState<T> {
public:
    /// The instance, or null; never creates.
    [[nodiscard]] static T* Instance() { return _instance.get(); }
    [[nodiscard]] static bool HasInstance() { return _instance != nullptr; }
    [[nodiscard]] static bool IsInstanceActive() { return _instance && _instance->Active(); }

    /// Constructs, stores and then initialises the instance when there is none; returns it.
    static T* CreateInstance() {
        if (!_instance) {
            std::shared_ptr<T> made = std::make_shared<T>();
            _instance = made;
            made->Initialize();
            if (_instance == made) {
                eng::EnlistGlobal(&_instance, &SingletonFsmState::DestroyInstance);
            }
        }
        return _instance.get();
    }
    /// CreateInstance, as a shared reference (what the type registry uses to build machines).
    static std::shared_ptr<T> CreateSharedInstance() {
        CreateInstance();
        return _instance;
    }
    /// Uninitialises the instance, then forgets it.
    static void DestroyInstance() {
        if (_instance) {
            std::shared_ptr<T> doomed = _instance;
            doomed->Uninitialize();
            _instance.reset();
            eng::LeaveGlobal(&_instance);
        }
    }

    virtual void Initialize() {}
    virtual void Uninitialize() {}

private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace wendle
