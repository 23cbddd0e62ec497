// The flat state machine: one current state replaced by name, and a named blackboard.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/design/FsmBase.h"

namespace wendle {

/// A machine with one current state. A request made from inside a state's hook is recorded
/// and carried out after that hook returns; only the latest request counts.
class Fsm : public FsmBase {
public:
    Fsm();
    ~Fsm() override;

    /// A machine holding a new object of every class filed under TKey that is a state, in
    /// the registry's order.
    template <class TKey>
    [[nodiscard]] static std::unique_ptr<Fsm> Create() {
        return MakeWithStates<Fsm, TKey>(false);
    }
    /// As Create, but each state is its class's singleton (created and initialised on the spot).
    template <class TKey>
    [[nodiscard]] static std::unique_ptr<Fsm> CreateSingleton() {
        return MakeWithStates<Fsm, TKey>(true);
    }

    /// Asks for (stateName, arg); the same pending request again does nothing.
    void EnterState(const std::optional<std::string>& stateName, AnyRef arg = {}) override;
    /// Asks for no state.
    void LeaveCurrentState() override;

    /// Stores or replaces a named value; state changes never touch the blackboard.
    void AddBlackboard(const std::string& name, AnyRef data);
    /// The value, or empty when the name is absent.
    [[nodiscard]] AnyRef GetBlackboard(const std::string& name) const;
    void ClearBlackboard() { blackboard_.clear(); }

private:
    void RunChangeLoop();
    /// The passes of the change loop, until the latest request is in force.
    void RunChanges();

    AnyRef curStateArg_;                                  // the argument the current state last received
    FsmStateParam destParam_;                             // the most recent request
    std::unordered_map<std::string, AnyRef> blackboard_;  // named values shared by the states
};

}  // namespace wendle
