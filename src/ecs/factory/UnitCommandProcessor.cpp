// The one-entity operations of the map and the view-entity handles, on the default entity world.
#include "ecs/factory/UnitCommandProcessor.h"

#include "ecs/common/CommonUtils.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/MathExtension.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "engine/core/GlobalState.h"
#include "engine/ecs/EntityManager.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

using eng::ecs::Entity;
using eng::ecs::EntityManager;

struct FinderSlot {
    IUnitFinder* finder = nullptr;
};

// The default world's store when `e` lives in it, else null.
EntityManager* Live(Entity e) {
    EntityManager* em = ECSHelper::EntityManager();
    return em && em->Exists(e) ? em : nullptr;
}

// The writable T of a live `e`, or null when either is missing.
template <class T>
T* Writable(Entity e) {
    EntityManager* em = Live(e);
    return em && em->HasComponent<T>(e) ? &em->WriteComponent<T>(e) : nullptr;
}

template <class T>
const T* Readable(Entity e) {
    EntityManager* em = Live(e);
    return em ? em->TryGetComponent<T>(e) : nullptr;
}

eng::Vector2 ToIso(eng::Vector2 w) { return {w.y + w.x / 2.0f, w.y - w.x / 2.0f}; }

// Adds T with `value` at the end of the next logic step, or sets it now when the entity has it.
template <class T>
void AddOrSet(Entity e, const T& value) {
    EntityManager* em = Live(e);
    if (!em) {
        return;
    }
    if (em->HasComponent<T>(e)) {
        em->SetComponent(e, value);
    } else {
        ECSHelper::CreateEndOfFrameCmdBuffer().AddComponent(e, value);
    }
}

}  // namespace

IUnitFinder* IUnitFinder::Current() { return eng::Global<FinderSlot>().finder; }
void IUnitFinder::Install(IUnitFinder* finder) { eng::Global<FinderSlot>().finder = finder; }

void UnitCommandProcessor::SetPosition(Entity target, eng::Vector2 position, bool syncIso) {
    if (Position* p = Writable<Position>(target)) {
        p->position = position;
        if (syncIso) {
            p->positionIso = ToIso(position);
        }
    }
}

void UnitCommandProcessor::SetScale(Entity target, eng::Vector2 scale) {
    if (Scale* s = Writable<Scale>(target)) {
        s->scale = scale;
    }
}

eng::Vector2 UnitCommandProcessor::GetScale(Entity target) {
    const Scale* s = Readable<Scale>(target);
    return s ? s->scale : eng::Vector2{};
}

eng::Vector2 UnitCommandProcessor::GetPosition(Entity target) {
    const Position* p = Readable<Position>(target);
    return p ? p->position : eng::Vector2{};
}

int32_t UnitCommandProcessor::GetRotation(Entity target) {
    const Rotate* r = Readable<Rotate>(target);
    return r ? r->angle : 0;
}

void UnitCommandProcessor::SetRotation(Entity target, int32_t angle) {
    if (Rotate* r = Writable<Rotate>(target)) {
        r->angle = MathExtension::ToSafetyAngle(angle);
    }
}

void UnitCommandProcessor::SetVisible(Entity target, bool visible) {
    EntityManager* em = Live(target);
    if (!em || em->HasComponent<VisibleState>(target) == visible) {
        return;
    }
    eng::ecs::Recorder r = ECSHelper::CreateEndOfFrameCmdBuffer();
    if (visible) {
        r.AddComponent<VisibleState>(target);
    } else {
        r.RemoveComponent<VisibleState>(target);
    }
}

void UnitCommandProcessor::SetAction(Entity target, AnimationID::Action action) {
    if (AnimationID* a = Writable<AnimationID>(target)) {
        a->action = action;
    }
}

void UnitCommandProcessor::SetMovieClipFps(Entity target, float fps) {
    if (!(fps > 0.0f)) {
        return;
    }
    if (AnimationFpsVariable* v = Writable<AnimationFpsVariable>(target)) {
        v->runtime = 1.0f / fps;
    }
}

void UnitCommandProcessor::SetLayer(Entity target, CSortingLayer layer) {
    if (DepthSort* d = Writable<DepthSort>(target)) {
        d->sortingLayer = static_cast<int32_t>(layer);
    }
}

void UnitCommandProcessor::MoveTo(Entity target, eng::Vector2 point) {
    NavAgentRequest request;
    request.enable = true;
    request.point = point;
    request.isMoveTo = true;
    AddOrSet(target, request);
}

void UnitCommandProcessor::MoveTo(const std::vector<Entity>& entities, eng::Vector2 to) {
    if (entities.size() == 1) {
        MoveTo(entities.front(), to);
        return;
    }
    int32_t itemId = 0;
    for (Entity e : entities) {
        if (const ConfigID* id = Readable<ConfigID>(e)) {
            itemId = id->itemId;
            break;
        }
    }
    for (size_t i = 0; i < entities.size(); ++i) {
        MoveTo(entities[i], CommonUtils::MoveToOffset(itemId, to, static_cast<int32_t>(i)));
    }
}

void UnitCommandProcessor::StopNavigate(Entity target) {
    NavAgentRequest request;
    request.enable = true;
    request.stopNavAgentOnly = true;
    AddOrSet(target, request);
}

NavAgentStatus::State UnitCommandProcessor::GetNavAgentState(Entity target) {
    const NavAgentStatus* s = Readable<NavAgentStatus>(target);
    return s ? s->state : NavAgentStatus::State::None;
}

void UnitCommandProcessor::ClearNavigateState(Entity entity) {
    EntityManager* em = Live(entity);
    if (!em) {
        return;
    }
    if (em->HasComponent<NavAgentWaypoint>(entity)) {
        em->GetList<NavAgentWaypoint>(entity).clear();
    }
    if (NavAgentStatus* s = Writable<NavAgentStatus>(entity)) {
        s->state = NavAgentStatus::State::Arrived;
        s->indexWaypoint = 0;
    }
}

void UnitCommandProcessor::SetSelectFixedFrameIndex(Entity target, int32_t index) {
    if (UnitStatus* s = Writable<UnitStatus>(target)) {
        s->selectFixedFrameIndex = index;
    }
}

void UnitCommandProcessor::SetFixedFrameIndex(Entity target, int32_t frameIndex, int32_t spriteIndex) {
    SequenceFramesFixed fixed;
    fixed.sprietIndex = spriteIndex;
    fixed.frameIndex = frameIndex;
    AddOrSet(target, fixed);
}

void UnitCommandProcessor::SetHp(Entity target, int32_t value, bool syncMax) {
    if (HP* hp = Writable<HP>(target)) {
        hp->value = value;
    }
    if (syncMax) {
        if (HPMaxVariable* max = Writable<HPMaxVariable>(target)) {
            max->original = value;
            max->runtime = value;
        }
    }
}

void UnitCommandProcessor::SetDroneAni(Entity entity, UnitDroneAniType type) {
    (void)entity;
    (void)type;
}

void UnitCommandProcessor::Destroy(Entity target) {
    if (Live(target)) {
        ECSHelper::CreateEndOfFrameCmdBuffer().DestroyEntity(target);
    }
}

void UnitCommandProcessor::SetState(Entity target, std::string_view stateName) {
    EntityManager* em = Live(target);
    if (!em) {
        return;
    }
    if (const HP* hp = em->TryGetComponent<HP>(target); hp && hp->value < 1) {
        return;  // the dead keep their state
    }
    const int32_t key = GetStringMapKey(stateName);
    if (const CurrentState* current = em->TryGetComponent<CurrentState>(target); current && current->stateKey == key) {
        return;
    }
    StateChangeEvent change;
    change.newStateKey = key;
    ECSHelper::CreateEndOfFrameCmdBuffer().AddComponent(target, change);
}

void UnitCommandProcessor::Select(Entity target) {
    UnitStatus* s = Writable<UnitStatus>(target);
    if (!s || s->selected) {
        return;
    }
    s->selected = true;
}

void UnitCommandProcessor::UnSelect(Entity target) {
    if (UnitStatus* s = Writable<UnitStatus>(target); s && s->selected) {
        s->selected = false;
    }
}

void UnitCommandProcessor::SelectTweenColor(Entity target) { (void)target; }

void UnitCommandProcessor::UnSelectTweenColor(Entity target) {
    EntityManager* em = Live(target);
    if (!em) {
        return;
    }
    if (em->HasComponent<SpriteTweenStatus>(target) && em->HasComponent<SpriteTweenReq>(target)) {
        UnitFactory::SetSpriteTween(target, {});  // the pulse stops
    }
    if (UserDefColor* c = Writable<UserDefColor>(target)) {
        c->color = eng::Color::White();
    }
}

Entity UnitCommandProcessor::FindClickUnit(eng::Vector2 worldPosition) {
    IUnitFinder* finder = IUnitFinder::Current();
    return finder ? finder->FindUnit(worldPosition) : Entity{};
}

void UnitCommandProcessor::FindKindsUnit(Entity unit, std::vector<Entity>& results) {
    if (IUnitFinder* finder = IUnitFinder::Current()) {
        finder->FindKindsUnit(unit, results);
    }
}

void UnitCommandProcessor::SetAttckerAtkToWall(Entity source, Entity target, bool isForce) {
    const UniqueID* from = Readable<UniqueID>(source);
    const UniqueID* to = Readable<UniqueID>(target);
    if (!Live(source) || !Live(target)) {
        return;
    }
    CEvent::BattleInputCmdEvt::OnUnitAttackToEvent e;
    e.attackerId = from ? from->id : 0;
    e.targetId = to ? to->id : 0;
    e.force = isForce;
    CEventManager::FireEvent(nullptr, e);
}

}  // namespace wendle
