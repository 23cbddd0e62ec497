// The registered states of one machine by name, shared by Fsm and StackFsm.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/design/FsmState.h"
#include "foundation/design/TypeFactory.h"

namespace wendle {

/// States by name in registration order. Every state ever registered stays referenced, so a
/// replaced state that is still current (or still running a hook) stays alive.
class FsmStateTable {
public:
    explicit FsmStateTable(IFsm& owner) : owner_(owner) {}
    /// Detaches every state that still names this machine as its parent.
    ~FsmStateTable();
    FsmStateTable(const FsmStateTable&) = delete;
    FsmStateTable& operator=(const FsmStateTable&) = delete;

    /// Stores `state` under its name (replacing an earlier state of that name) and makes this
    /// machine its parent. Null is ignored.
    void Register(std::shared_ptr<IFsmState> state);
    /// Registers every state class filed under TKey, in the registry's order: a new object of
    /// each (classes that are no state are passed over), or with `singletons` each class's
    /// singleton (created and initialised on the spot).
    template <class TKey>
    void RegisterFiled(bool singletons) {
        const std::vector<TypeFactory::Type> types = TypeFactory::GetTypes<TKey>();  // a copy: making may register
        for (TypeFactory::Type t : types) {
            if (singletons) {
                Register(TypeFactory::GetSharedInstance<IFsmState>(t));
            } else if (auto state = TypeFactory::CreateInstance<IFsmState>(t)) {
                Register(std::shared_ptr<IFsmState>(std::move(state)));
            }
        }
    }
    /// The state, or null after logging "Can not Find State: " and the name.
    [[nodiscard]] IFsmState* Get(std::string_view name) const;
    /// The state without the warning.
    [[nodiscard]] IFsmState* Find(std::string_view name) const;
    [[nodiscard]] std::vector<IFsmState*> All() const;

private:
    IFsm& owner_;
    std::vector<std::shared_ptr<IFsmState>> order_;   // current states, registration order
    std::unordered_map<std::string, size_t> byName_;  // index into order_
    std::vector<std::shared_ptr<IFsmState>> everRegistered_;
};

}  // namespace wendle
