// The definitions of `ServiceSlot`, for the one source file of a library that instantiates its ports' slots.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/GlobalState.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {
namespace detail {

template <class Port>
struct ServiceSlotState {
    std::shared_ptr<Port> service = std::make_shared<Port>();  ///< never null
};

}  // namespace detail

template <class Port>
std::shared_ptr<Port> ServiceSlot<Port>::Current() {
    return eng::Global<detail::ServiceSlotState<Port>>().service;
}

template <class Port>
void ServiceSlot<Port>::Install(std::shared_ptr<Port> service) {
    eng::Global<detail::ServiceSlotState<Port>>().service = service ? std::move(service) : std::make_shared<Port>();
}

}  // namespace wendle
