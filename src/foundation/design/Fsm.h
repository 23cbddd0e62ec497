// The flat state machine: one current state replaced by name, and a named blackboard.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/design/FsmState.h"
#include "foundation/design/FsmStateTable.h"
#include "foundation/design/TypeFactory.h"

namespace wendle {

/// A machine with one current state. A request made from inside a state's hook is recorded
/// and carried out after that hook returns; only the latest request counts.
class Fsm : public IFsm {
public:
    Fsm();
    ~Fsm() override;
    Fsm(const Fsm&) = delete;
    Fsm& operator=(const Fsm&) = delete;

    /// A machine holding a new object of every class filed under TKey that is a state, in
    /// the registry's order.
    template <class TKey>
    [[nodiscard]] static std::unique_ptr<Fsm> Create() {
        auto fsm = std::make_unique<Fsm>();
        const std::vector<TypeFactory::Type> types = TypeFactory::GetTypes<TKey>();
        for (TypeFactory::Type t : types) {
            if (auto state = TypeFactory::CreateInstance<IFsmState>(t)) {
                fsm->RegisterState(std::shared_ptr<IFsmState>(std::move(state)));
            }
        }
        return fsm;
    }
    /// As Create, but each state is its class's singleton (created and initialised on the spot).
    template <class TKey>
    [[nodiscard]] static std::unique_ptr<Fsm> CreateSingleton() {
        auto fsm = std::make_unique<Fsm>();
        const std::vector<TypeFactory::Type> types = TypeFactory::GetTypes<TKey>();
        for (TypeFactory::Type t : types) {
            fsm->RegisterState(TypeFactory::GetSharedInstance<IFsmState>(t));
        }
        return fsm;
    }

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
    [[nodiscard]] std::optional<std::string> CurrentStateName() const;

    [[nodiscard]] IFsmState* CurrentState() const override { return current_; }
    [[nodiscard]] std::vector<IFsmState*> AllStates() const override { return states_.All(); }
    /// Asks for (stateName, arg); the same pending request again does nothing.
    void EnterState(const std::optional<std::string>& stateName, AnyRef arg = {}) override;
    /// Asks for no state.
    void LeaveCurrentState() override;

    /// Stores or replaces a named value; state changes never touch the blackboard.
    void AddBlackboard(const std::string& name, AnyRef data);
    /// The value, or empty when the name is absent.
    [[nodiscard]] AnyRef GetBlackboard(const std::string& name) const;
    void ClearBlackboard() { blackboard_.clear(); }

    /// True while a change loop runs (requests then only queue).
    [[nodiscard]] bool IsProcessing() const { return isProcessing_; }

private:
    void RunChangeLoop();

    IFsmState* current_ = nullptr;  // the entered state
    FsmStateTable states_;          // registered states by name
    AnyRef curStateArg_;            // the argument the current state last received
    FsmStateParam destParam_;       // the most recent request
    bool isProcessing_ = false;     // a change loop is running
    std::unordered_map<std::string, AnyRef> blackboard_;  // named values shared by the states
};

}  // namespace wendle
