// The stack state machine: a history of (name, argument) entries, a default state for when
// the history runs out, and a notification of state changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/design/FsmState.h"
#include "foundation/design/FsmStateTable.h"
#include "foundation/design/TypeFactory.h"

namespace wendle {

/// Subscribers to a machine's state changes, called with (old name, new name).
class StateChangeEvent {
public:
    using Handler = std::function<void(const std::optional<std::string>& oldName,
                                       const std::optional<std::string>& newName)>;
    /// Adds a subscriber; the id removes it.
    uint64_t Add(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    void Remove(uint64_t id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    [[nodiscard]] bool HasSubscribers() const { return !handlers_.empty(); }

private:
    friend class StackFsm;
    std::vector<std::pair<uint64_t, Handler>> handlers_;
    uint64_t nextId_ = 1;
};

/// A machine whose top history entry is the state that should be current. A request made
/// from inside a hook is pushed and carried out after that hook returns.
class StackFsm : public IFsm {
public:
    /// An empty history and no current state; `defaultStateName` is entered by GoBack when the
    /// history runs out (it is not entered now).
    explicit StackFsm(std::optional<std::string> defaultStateName = std::nullopt);
    ~StackFsm() override;
    StackFsm(const StackFsm&) = delete;
    StackFsm& operator=(const StackFsm&) = delete;

    /// A machine holding a new object of every state class filed under TKey.
    template <class TKey>
    [[nodiscard]] static std::unique_ptr<StackFsm> Create(std::optional<std::string> defaultStateName = std::nullopt) {
        auto fsm = std::make_unique<StackFsm>(std::move(defaultStateName));
        const std::vector<TypeFactory::Type> types = TypeFactory::GetTypes<TKey>();
        for (TypeFactory::Type t : types) {
            if (auto state = TypeFactory::CreateInstance<IFsmState>(t)) {
                fsm->RegisterState(std::shared_ptr<IFsmState>(std::move(state)));
            }
        }
        return fsm;
    }
    /// As Create, but each state is its class's singleton.
    template <class TKey>
    [[nodiscard]] static std::unique_ptr<StackFsm> CreateSingleton(
        std::optional<std::string> defaultStateName = std::nullopt) {
        auto fsm = std::make_unique<StackFsm>(std::move(defaultStateName));
        const std::vector<TypeFactory::Type> types = TypeFactory::GetTypes<TKey>();
        for (TypeFactory::Type t : types) {
            fsm->RegisterState(TypeFactory::GetSharedInstance<IFsmState>(t));
        }
        return fsm;
    }

    void RegisterState(std::shared_ptr<IFsmState> state) { states_.Register(std::move(state)); }
    /// The registered state, or null after logging "Can not Find State: " and the name.
    [[nodiscard]] IFsmState* GetState(std::string_view stateName) const { return states_.Get(stateName); }
    template <class T>
    [[nodiscard]] T* GetState() const {
        return dynamic_cast<T*>(states_.Get(FsmState<T>::Name()));
    }
    /// GetState(stateName) is not null (a missing name logs the warning).
    [[nodiscard]] bool HasState(std::string_view stateName) const { return GetState(stateName) != nullptr; }
    [[nodiscard]] std::optional<std::string> CurrentStateName() const;
    /// The name of the entry below the top, with two or more entries; nothing otherwise.
    [[nodiscard]] std::optional<std::string> LastStateName() const;
    /// The history, bottom first.
    [[nodiscard]] const std::vector<FsmStateParam>& History() const { return stack_; }

    [[nodiscard]] IFsmState* CurrentState() const override { return current_; }
    [[nodiscard]] std::vector<IFsmState*> AllStates() const override { return states_.All(); }
    /// Pushes (stateName, arg), first dropping a top entry that cannot stay in the history and
    /// the highest earlier entry of that name with everything below it.
    void EnterState(const std::optional<std::string>& stateName, AnyRef arg = {}) override;
    /// Empties the history: the current state is left and none is entered.
    void LeaveCurrentState() override;
    /// Returns to the entry below the top, or to the default state; false when neither exists.
    bool GoBack();

    [[nodiscard]] bool IsProcessing() const { return isProcessing_; }

    /// Raised after a change loop that changed the current state's name.
    StateChangeEvent StateChangeCallback;

private:
    void RunChangeLoop();

    IFsmState* current_ = nullptr;                   // the entered state
    FsmStateTable states_;                           // registered states by name
    std::vector<FsmStateParam> stack_;               // the history, bottom first
    FsmStateParam curStateParam_;                    // the (name, argument) last acted on
    bool isProcessing_ = false;                      // a change loop is running
    std::optional<std::string> defaultStateName_;    // entered by GoBack when the history runs out
};

}  // namespace wendle
