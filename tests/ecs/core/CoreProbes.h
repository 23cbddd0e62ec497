// Systems the entity layer's tests place in the game's groups to watch what runs when.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ecs/core/IEnterBattleHandler.h"
#include "ecs/core/IExitBattleHandler.h"
#include "engine/ecs/System.h"

namespace wendle::test {

/// Counts its updates and runs the test's hook; `Probe<N>` are distinct classes of it.
class ProbeBase : public eng::ecs::SystemBase {
public:
    std::function<void(ProbeBase&)> onUpdate;  ///< run in each update
    int updates = 0;                           ///< updates so far

protected:
    void OnUpdate() override {
        ++updates;
        if (onUpdate) {
            onUpdate(*this);
        }
    }
};

template <int N>
class Probe final : public ProbeBase {};

/// A system that hears battle entry and exit and writes them into a shared trace.
class HandlerBase : public eng::ecs::SystemBase, public IEnterBattleHandler, public IExitBattleHandler {
public:
    std::vector<std::string>* trace = nullptr;  ///< gets "NAME enter MODE" and "NAME exit"

    void OnEnterBattle(int mode) override { trace->push_back(Name() + " enter " + std::to_string(mode)); }
    void OnExitBattle() override { trace->push_back(Name() + " exit"); }
};

template <int N>
class Handler final : public HandlerBase {};

/// Hears battle entry only.
class EnterOnly final : public eng::ecs::SystemBase, public IEnterBattleHandler {
public:
    std::vector<std::string>* trace = nullptr;
    void OnEnterBattle(int mode) override { trace->push_back(Name() + " enter " + std::to_string(mode)); }
};

}  // namespace wendle::test
