// The slots of the feature gate's ports.
#include "app/ports/FeatureGatePorts.h"

#include "engine/core/GlobalState.h"

namespace wendle::detail {
namespace {

template <class Port>
struct Slot {
    std::shared_ptr<Port> service = std::make_shared<Port>();  ///< never null
};

}  // namespace

template <class Port>
std::shared_ptr<Port> GatePortSlot<Port>::Current() {
    return eng::Global<Slot<Port>>().service;
}

template <class Port>
void GatePortSlot<Port>::Install(std::shared_ptr<Port> service) {
    eng::Global<Slot<Port>>().service = service ? std::move(service) : std::make_shared<Port>();
}

template struct GatePortSlot<BuildingGatePort>;
template struct GatePortSlot<HeroGatePort>;
template struct GatePortSlot<CampaignGatePort>;
template struct GatePortSlot<QuestGatePort>;
template struct GatePortSlot<TriggerGiftGatePort>;
template struct GatePortSlot<ActivityGatePort>;
template struct GatePortSlot<OnRankGatePort>;
template struct GatePortSlot<AllianceWarGatePort>;
template struct GatePortSlot<SlgGatePort>;
template struct GatePortSlot<FunctionMgrPort>;

}  // namespace wendle::detail
