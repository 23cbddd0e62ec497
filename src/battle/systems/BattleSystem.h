// The base of the battle systems: the always mark, and the step trace the tests read.
#pragma once

#include <functional>

#include "engine/ecs/System.h"

namespace wendle {

/// A battle system. `Always` ones run at every step even when their queries match nothing. Its
/// work goes in `Step`; each run is first reported to the installed step trace.
class BattleSystem : public eng::ecs::SystemBase {
public:
    /// Called with every battle system that runs, before its step; empty: no trace.
    static void SetStepTrace(std::function<void(const eng::ecs::SystemBase&)> trace);

protected:
    explicit BattleSystem(bool always) : always_(always) {}
    void OnCreate() override { SetAlwaysUpdate(always_); }
    void OnUpdate() final;
    /// The system's work of one logic step.
    virtual void Step() {}

private:
    bool always_;
};

}  // namespace wendle
