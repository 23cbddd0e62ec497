// Every unit's per-step flags reset and its healing cooldown counted down.
#pragma once

#include "battle/systems/BattleSystem.h"

namespace eng::ecs {
class Query;
}

namespace wendle {

struct RuntimeData;

class BattleRuntimeUpdateSystem final : public BattleSystem {
public:
    BattleRuntimeUpdateSystem() : BattleSystem(true) {}

    /// One step of `data`: not fired yet, and a running cooldown one step shorter (it may end
    /// slightly below 0, where it stays).
    static void Update(RuntimeData& data);

protected:
    void OnCreate() override;
    void Step() override;

private:
    eng::ecs::Query* __runtimeQuery = nullptr;
};

}  // namespace wendle
