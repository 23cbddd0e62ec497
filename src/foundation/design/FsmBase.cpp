// The state observers shared by every machine.
#include "foundation/design/FsmBase.h"

#include "engine/core/GlobalState.h"

namespace wendle {
namespace {

struct StateObservers {
    FsmBase::StateObserverList list;  ///< every listener, in the order added
};

}  // namespace

eng::Subscription FsmBase::AddStateObserver(StateObserverList::Callback observer) {
    return eng::Global<StateObservers>().list.Add(std::move(observer));
}

void FsmBase::NotifyStateChange(const std::optional<std::string>& from) const {
    const std::optional<std::string> to = CurrentStateName();
    if (from != to) {
        eng::Global<StateObservers>().list.Invoke(*this, from, to);
    }
}

}  // namespace wendle
