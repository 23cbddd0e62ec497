// The stack state machine: a history of (name, argument) entries, a default state for when
// the history runs out, and a notification of state changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/design/CallbackList.h"
#include "foundation/design/FsmBase.h"

namespace wendle {

/// A machine whose top history entry is the state that should be current. A request made
/// from inside a hook is pushed and carried out after that hook returns.
class StackFsm : public FsmBase {
public:
    /// An empty history and no current state; `defaultStateName` is entered by GoBack when the
    /// history runs out (it is not entered now).
    explicit StackFsm(std::optional<std::string> defaultStateName = std::nullopt);
    ~StackFsm() override;

    /// A machine holding a new object of every state class filed under TKey.
    template <class TKey>
    [[nodiscard]] static std::unique_ptr<StackFsm> Create(std::optional<std::string> defaultStateName = std::nullopt) {
        return MakeWithStates<StackFsm, TKey>(false, std::move(defaultStateName));
    }
    /// As Create, but each state is its class's singleton.
    template <class TKey>
    [[nodiscard]] static std::unique_ptr<StackFsm> CreateSingleton(
        std::optional<std::string> defaultStateName = std::nullopt) {
        return MakeWithStates<StackFsm, TKey>(true, std::move(defaultStateName));
    }

    /// GetState(stateName) is not null (a missing name logs the warning).
    [[nodiscard]] bool HasState(std::string_view stateName) const { return GetState(stateName) != nullptr; }
    /// The name of the entry below the top, with two or more entries; nothing otherwise.
    [[nodiscard]] std::optional<std::string> LastStateName() const;
    /// The history, bottom first.
    [[nodiscard]] const std::vector<FsmStateParam>& History() const { return stack_; }

    /// Pushes (stateName, arg), first dropping a top entry that cannot stay in the history and
    /// the highest earlier entry of that name with everything below it.
    void EnterState(const std::optional<std::string>& stateName, AnyRef arg = {}) override;
    /// Empties the history: the current state is left and none is entered.
    void LeaveCurrentState() override;
    /// Returns to the entry below the top, or to the default state; false when neither exists.
    bool GoBack();

    /// Raised with (old name, new name) after a change loop that changed the current state's name.
    CallbackList<const std::optional<std::string>&, const std::optional<std::string>&> StateChangeCallback;

private:
    /// Applies the history rules of EnterState and pushes `request`.
    void PushRequest(FsmStateParam request);
    /// The history to put back if the change about to be made fails; empty inside a change loop.
    [[nodiscard]] std::vector<FsmStateParam> Snapshot() const;
    /// Runs the change loop unless one is running; when a hook throws, puts the history back
    /// (`before`) or drops the entry that is not in force, and rethrows.
    void Commit(std::vector<FsmStateParam> before);
    void RunChangeLoop();

    std::vector<FsmStateParam> stack_;             // the history, bottom first
    FsmStateParam curStateParam_;                  // the (name, argument) last acted on
    std::optional<std::string> defaultStateName_;  // entered by GoBack when the history runs out
};

}  // namespace wendle
