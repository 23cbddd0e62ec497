// The registered states of one machine.
#include "foundation/design/FsmStateTable.h"

#include "engine/core/Log.h"

namespace wendle {

// Keeps one machine's states in slots, with a map from name to slot, and holds a shared reference
// to each state it ever took. The destructor leaves alone a state that has since been given
// another parent.
FsmStateTable::~FsmStateTable() {
    for (const auto& s : everRegistered_) {
        if (s->ParentFsm() == &owner_) {
            s->SetParentFsm(nullptr);
        }
    }
}

void FsmStateTable::Register(std::shared_ptr<IFsmState> state) {
    if (!state) {
        return;
    }
    state->SetParentFsm(&owner_);
    // Must come before the replacement below, which drops the slot's reference to the old state.
    everRegistered_.push_back(state);
    const std::string& name = state->StateName();
    if (auto it = byName_.find(name); it != byName_.end()) {
        // The newcomer inherits the old slot: A, B, then a new A lists as new A, B.
        order_[it->second] = std::move(state);
        return;
    }
    byName_.emplace(name, order_.size());
    order_.push_back(std::move(state));
}

IFsmState* FsmStateTable::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : order_[it->second].get();
}

IFsmState* FsmStateTable::Get(std::string_view name) const {
    IFsmState* s = Find(name);
    if (!s) {
        eng::Logger::Write(eng::LogType::Warning, std::string("Can not Find State: ") + std::string(name));
    }
    return s;
}

std::vector<IFsmState*> FsmStateTable::All() const {
    std::vector<IFsmState*> out;
    out.reserve(order_.size());
    for (const auto& s : order_) {
        out.push_back(s.get());
    }
    return out;
}

}  // namespace wendle
