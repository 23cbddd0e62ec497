// The battle frame's own systems: the event queue, the tick, the inputs, the end check and the clear.
#include "battle/systems/BattleFrameSystems.h"

#include <utility>

#include "battle/world/BattleWorld.h"
#include "battle/world/ports/BattleSessionPort.h"
#include "ecs/UnitState.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/Query.h"

namespace wendle {
namespace {

// The made instances of the framing systems; each sets itself when made and clears itself when it goes.
struct FrameInstances {
    BattleEventSystem* event = nullptr;
    BattleCommandSystem* command = nullptr;
    BattleReportSystem* report = nullptr;
    BattleEndCheckSystem* endCheck = nullptr;
    BattleClearSystem* clear = nullptr;
};

FrameInstances& Instances() { return eng::Global<FrameInstances>(); }

template <class T>
T* Existing(T* FrameInstances::*slot) {
    return eng::HasGlobal<FrameInstances>() ? Instances().*slot : nullptr;
}

template <class T>
void Forget(T* FrameInstances::*slot, T* self) {
    if (eng::HasGlobal<FrameInstances>() && Instances().*slot == self) {
        Instances().*slot = nullptr;
    }
}

}  // namespace

// ---- BattleEventSystem ----

BattleEventSystem::~BattleEventSystem() { Forget(&FrameInstances::event, this); }
BattleEventSystem* BattleEventSystem::Instance() { return Existing(&FrameInstances::event); }

void BattleEventSystem::OnCreate() {
    BattleSystem::OnCreate();
    Instances().event = this;
}

void BattleEventSystem::Step() {
    // Taken out first: an event queued by a handler while these are delivered is kept for the
    // next step instead of being emptied with this batch unseen.
    std::vector<std::function<void()>> due = std::move(__cacheEvents);
    __cacheEvents.clear();
    for (const auto& fire : due) {
        fire();
    }
}

// ---- BattleTickSystem ----

void BattleTickSystem::Step() {
    BattleWorld* world = BattleWorld::Instance();
    if (!world) {
        return;
    }
    world->Tick(0.0333f);
    if (BattleSessionPort* session = BattleSessionPort::Current()) {
        session->Tick();
    }
}

// ---- BattleCommandSystem ----

BattleCommandSystem::~BattleCommandSystem() { Forget(&FrameInstances::command, this); }
BattleCommandSystem* BattleCommandSystem::Instance() { return Existing(&FrameInstances::command); }

void BattleCommandSystem::OnCreate() {
    BattleSystem::OnCreate();
    Instances().command = this;
}

void BattleCommandSystem::QueueSwitchAutoInput(bool isAuto) { pending_.push_back({"SwitchAutoInput", isAuto, 0}); }

void BattleCommandSystem::OnEnterBattle(int mode) {
    (void)mode;
    applied_.clear();
}

void BattleCommandSystem::OnExitBattle() { pending_.clear(); }

void BattleCommandSystem::Step() {
    if (pending_.empty()) {
        return;
    }
    BattleWorld* world = BattleWorld::Instance();
    const int frame = world ? world->FrameCount() : 0;
    std::vector<AppliedInput> due = std::move(pending_);
    pending_.clear();
    for (AppliedInput& input : due) {
        input.frame = frame;
        applied_.push_back(input);
        // Inputs of a recorded battle go to the replay log from the first fighting frame on.
        if (world && BattleModeExtension::IsPlayback(world->CreateInfo().mode) &&
            world->WorldPhase() == BattlePhase::Fighting) {
            if (BattleSessionPort* session = BattleSessionPort::Current()) {
                session->PushInput(input.kind, input.value ? "{\"isAuto\":true}" : "{\"isAuto\":false}", frame);
            }
        }
    }
}

// ---- BattleReportSystem ----

BattleReportSystem::~BattleReportSystem() { Forget(&FrameInstances::report, this); }
BattleReportSystem* BattleReportSystem::Instance() { return Existing(&FrameInstances::report); }

void BattleReportSystem::OnCreate() {
    BattleSystem::OnCreate();
    Instances().report = this;
}

// ---- BattleEndCheckSystem ----

BattleEndCheckSystem::~BattleEndCheckSystem() { Forget(&FrameInstances::endCheck, this); }
BattleEndCheckSystem* BattleEndCheckSystem::Instance() { return Existing(&FrameInstances::endCheck); }

void BattleEndCheckSystem::OnCreate() {
    BattleSystem::OnCreate();
    Instances().endCheck = this;
}

void BattleEndCheckSystem::OnEnterBattle(int mode) {
    (void)mode;
    phase_ = BattlePhase::BeReady;
}

// ---- BattleClearSystem ----

BattleClearSystem::~BattleClearSystem() { Forget(&FrameInstances::clear, this); }
BattleClearSystem* BattleClearSystem::Instance() { return Existing(&FrameInstances::clear); }

void BattleClearSystem::OnCreate() {
    BattleSystem::OnCreate();
    Instances().clear = this;
    __allBattleEntityQuery = &GetQuery(eng::ecs::QueryDesc().With<BattleEntityTag>());
}

void BattleClearSystem::ClearAllImmediately() {
    __clearAll = true;
    Step();
}

void BattleClearSystem::Step() {
    if (!__clearAll) {
        return;
    }
    eng::ecs::EntityManager& entities = Entities();
    for (const eng::ecs::Entity e : __allBattleEntityQuery->ToEntityArray()) {
        entities.DestroyEntity(e);
    }
    __clearAll = false;
}

}  // namespace wendle
