// What the flat and the stack state machine share: their registered states and the current one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "foundation/design/CallbackList.h"
#include "foundation/design/FsmState.h"
#include "foundation/design/FsmStateTable.h"

namespace wendle {

/// The registered states by name, the entered state and the change-loop flag of a machine;
/// Fsm and StackFsm differ only in how requests choose the next state.
class FsmBase : public IFsm {
public:
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    /// Stores the state under its name (replacing a state of that name) and becomes its parent.
    void RegisterState(std::shared_ptr<IFsmState> state) { states_.Register(std::move(state)); }
    /// The registered state, or null after logging "Can not Find State: " and the name.
    [[nodiscard]] IFsmState* GetState(std::string_view stateName) const { return states_.Get(stateName); }
    /// The state registered under T's name when it is a T.
    template <class T>
    [[nodiscard]] T* GetState() const {
        return dynamic_cast<T*>(states_.Get(FsmState<T>::Name()));
    }
    /// The current state's name, or nothing.
    [[nodiscard]] std::optional<std::string> CurrentStateName() const {
        return current_ ? std::optional<std::string>(current_->StateName()) : std::nullopt;
    }

    [[nodiscard]] IFsmState* CurrentState() const override { return current_; }
    [[nodiscard]] std::vector<IFsmState*> AllStates() const override { return states_.All(); }

    /// True while a change loop runs (requests then only queue).
    [[nodiscard]] bool IsProcessing() const { return isProcessing_; }

    /// What every machine reports of each change of its current state: (machine, old name,
    /// new name), nothing standing for no state.
    using StateObserverList =
        CallbackList<const IFsm&, const std::optional<std::string>&, const std::optional<std::string>&>;
    /// Adds a listener to the changes of every machine, for as long as the handle lives (global
    /// state: a reset drops the listeners). One place sees the whole game flow move.
    [[nodiscard]] static eng::Subscription AddStateObserver(StateObserverList::Callback observer);

protected:
    FsmBase() : states_(*this) {}
    ~FsmBase() override = default;

    /// A new machine M, made from `args`, holding every state class filed under TKey: a new
    /// object of each, or with `singletons` each class's singleton.
    template <class M, class TKey, class... Args>
    [[nodiscard]] static std::unique_ptr<M> MakeWithStates(bool singletons, Args&&... args) {
        auto fsm = std::make_unique<M>(std::forward<Args>(args)...);
        fsm->states_.template RegisterFiled<TKey>(singletons);
        return fsm;
    }

    /// Tells the state observers that the current state went from `from` to the current one.
    void NotifyStateChange(const std::optional<std::string>& from) const;

    IFsmState* current_ = nullptr;  // the entered state
    FsmStateTable states_;          // registered states by name
    bool isProcessing_ = false;     // a change loop is running
};

}  // namespace wendle
