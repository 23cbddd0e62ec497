// The slots of the player model's ports.
#include "player/PlayerPorts.h"

#include "engine/core/GlobalState.h"

namespace wendle::detail {
namespace {

template <class Port>
struct Slot {
    std::shared_ptr<Port> service = std::make_shared<Port>();  ///< never null
};

}  // namespace

template <class Port>
std::shared_ptr<Port> PortSlot<Port>::Current() {
    return eng::Global<Slot<Port>>().service;
}

template <class Port>
void PortSlot<Port>::Install(std::shared_ptr<Port> service) {
    eng::Global<Slot<Port>>().service = service ? std::move(service) : std::make_shared<Port>();
}

template struct PortSlot<IRewardPresenter>;
template struct PortSlot<RedDotPort>;
template struct PortSlot<AlliancePort>;
template struct PortSlot<BattlePlayerPort>;
template struct PortSlot<SuperWeaponPort>;
template struct PortSlot<ScreenLockPort>;

}  // namespace wendle::detail
