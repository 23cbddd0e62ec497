// The one-entity operations of the map and the view-entity handles, on the default entity world.
#include "ecs/factory/UnitCommandProcessor.h"

#include <algorithm>
#include <climits>

#include "config/battle/BattleArgs.gen.h"
#include "config/tables/BattleEnums.gen.h"
#include "ecs/battle/BattleBonus.gen.h"
#include "ecs/battle/BattleSkill.gen.h"
#include "ecs/battle/BattleUnit.gen.h"
#include "ecs/common/CommonUtils.h"
#include "ecs/core/BattleInputHook.h"
#include "ecs/core/BattleWorldHook.h"
#include "ecs/core/ECSHelper.h"
#include "ecs/core/MathExtension.h"
#include "ecs/factory/UnitFactory.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/presentation/SoundPlaySystem.h"
#include "engine/core/GlobalState.h"
#include "engine/ecs/EntityManager.h"
#include "engine/math/FloatMath.h"
#include "events/catalog/BattleEvents.gen.h"
#include "events/CEventManager.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

using eng::ecs::Entity;
using eng::ecs::EntityManager;

// Carries out orders on entities of the default world whose handles may be stale or lack the
// component concerned. The helpers Live, Readable and Writable resolve a handle, and an operation
// that gets null from them does nothing or returns a default value. Writes take two routes: many
// values are overwritten in place at once, while added or removed components, destruction and some
// values go into the end-of-frame command buffer and show only after its playback. The
// SetAttckerCommand orders change no component; they hand unique ids to the current
// BattleInputHook. Click searches go to the installed IUnitFinder.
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

// The T of a live `e` for reading, or null when the entity or the component is missing.
template <class T>
const T* Readable(Entity e) {
    EntityManager* em = Live(e);
    return em ? em->TryGetComponent<T>(e) : nullptr;
}

// Turns a world point into isometric coordinates: (4, 3) becomes (5, 1). The way back is x = isoX
// - isoY and y = (isoX + isoY) / 2.
eng::Vector2 ToIso(eng::Vector2 w) { return {w.y + w.x / 2.0f, w.y - w.x / 2.0f}; }

// Writes T = `value` at the end of the next logic step when the entity has T then.
template <class T>
void SetLater(Entity e, const T& value) {
    EntityManager* em = Live(e);
    // The test looks at the store now, but the write is played later, so a read before playback
    // still returns the old value.
    if (em && em->HasComponent<T>(e)) {
        ECSHelper::CreateEndOfFrameCmdBuffer().SetComponent(e, value);
    }
}

// A group order: one entity goes to `to` itself; several spread around it by slot, in the
// pattern of the first one's item that has a config id.
template <class Order>
void OrderSpread(const std::vector<Entity>& entities, eng::Vector2 to, Order&& order) {
    // A single entity skips the pattern, so it is sent to exactly the point asked for.
    if (entities.size() == 1) {
        order(entities.front(), to);
        return;
    }
    // Stays 0 when no entity in the list has a ConfigID. In a mixed group the first id found sets
    // the pattern for all.
    int32_t itemId = 0;
    for (Entity e : entities) {
        if (const ConfigID* id = Readable<ConfigID>(e)) {
            itemId = id->itemId;
            break;
        }
    }
    // The slot is the index in the list, dead handles included, so a stale entity leaves its place
    // empty and does not shift the others. An empty list gives no orders.
    for (size_t i = 0; i < entities.size(); ++i) {
        order(entities[i], CommonUtils::MoveToOffset(itemId, to, static_cast<int32_t>(i)));
    }
}

// Adds T with `value` at the end of the next logic step, or sets it now when the entity has it.
template <class T>
void AddOrSet(Entity e, const T& value) {
    EntityManager* em = Live(e);
    if (!em) {
        return;
    }
    // Overwriting a value leaves the entity's component set alone and can happen at once; adding T
    // changes that set, so it waits for the command buffer.
    if (em->HasComponent<T>(e)) {
        em->SetComponent(e, value);
    } else {
        ECSHelper::CreateEndOfFrameCmdBuffer().AddComponent(e, value);
    }
}

}  // namespace

IUnitFinder* IUnitFinder::Current() { return eng::Global<FinderSlot>().finder; }
// Stores the pointer only and takes no ownership. After a null, FindClickUnit returns a default
// entity and FindKindsUnit adds nothing.
void IUnitFinder::Install(IUnitFinder* finder) { eng::Global<FinderSlot>().finder = finder; }

void UnitCommandProcessor::SetPosition(Entity target, eng::Vector2 position, bool syncIso) {
    Position* p = Writable<Position>(target);
    if (!p) {
        return;
    }
    const eng::Vector2 iso = ToIso(position);
    Position placed;
    placed.position = position;
    placed.center = position;
    // The whole component is replaced below, so without syncIso the iso centre falls back to the
    // default vector and does not keep its former value.
    placed.centerIso = syncIso ? iso : eng::Vector2{};
    *p = placed;
    // A replay without presentation has no map view to move the footprint along, so the
    // footprint the battle's distance tests read is rebuilt here.
    const BattleWorldHook* battle = BattleWorldHook::Instance();
    if (!battle || !battle->IgnoreProcessIsPlayback()) {
        return;
    }
    const ConfigID* id = Readable<ConfigID>(target);
    if (Size* size = Writable<Size>(target); size && id) {
        // Uses the freshly computed iso point, not placed.centerIso, so the footprint follows the
        // move even when syncIso is false.
        size->rectIso = CommonUtils::GetBuildingIsoRect(id->configId, iso, size->sizeX);
    }
}

void UnitCommandProcessor::SetScale(Entity target, eng::Vector2 scale) {
    if (Scale* s = Writable<Scale>(target)) {
        s->scale = scale;
    }
}

eng::Vector2 UnitCommandProcessor::GetScale(Entity target) {
    // An entity without Scale yields the default vector, not a scale of one.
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
    // The angle is normalised before it is recorded. GetRotation returns the former angle until
    // playback.
    SetLater(target, Rotate{MathExtension::ToSafetyAngle(angle)});
}

void UnitCommandProcessor::SetVisible(Entity target, bool visible) {
    EntityManager* em = Live(target);
    // Visibility is the presence of VisibleState, not a value inside it. A call that asks for the
    // state the store already shows records nothing.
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
    // A fresh component replaces the old one whole at playback, so a window that SetDroneAni
    // writes before then is lost.
    AnimationID a;  // the frame window restarts with the new action
    a.lastAction = AnimationID::Action::Idle;
    a.action = action;
    SetLater(target, a);
}

void UnitCommandProcessor::SetMovieClipFps(Entity target, float fps) {
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // rates.
    if (!(fps > 0.0f)) {
        return;
    }
    AnimationFpsVariable v;
    // Stored as the time of one frame, not as a rate: 20 fps becomes 0.05. Both fields are set, so
    // an earlier change to the runtime value does not survive.
    v.original = 1.0f / fps;
    v.runtime = 1.0f / fps;
    SetLater(target, v);
}

void UnitCommandProcessor::SetLayer(Entity target, CSortingLayer layer) {
    if (DepthSort* d = Writable<DepthSort>(target)) {
        d->sortingLayer = static_cast<int32_t>(layer);
    }
}

void UnitCommandProcessor::MoveTo(Entity target, eng::Vector2 point) {
    // Built anew for each order, so the stop flag left by StopNavigate is not carried into the
    // next move.
    NavAgentRequest request;
    request.enable = true;
    request.point = point;
    AddOrSet(target, request);
}

void UnitCommandProcessor::MoveTo(const std::vector<Entity>& entities, eng::Vector2 to) {
    // The lambda picks the single-entity overload; the bare name MoveTo would be ambiguous as a
    // template argument.
    OrderSpread(entities, to, [](Entity e, eng::Vector2 point) { MoveTo(e, point); });
}

void UnitCommandProcessor::StopNavigate(Entity target) {
    // An entity that has no request is not given one just to be stopped. Where there is one, it is
    // replaced whole, so the old target point and the enable flag go too.
    if (NavAgentRequest* r = Writable<NavAgentRequest>(target)) {
        NavAgentRequest request;
        request.stopNavAgentAndReset = true;
        *r = request;
    }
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
    // Waypoints and status are handled separately, since an entity may have one without the other.
    if (em->HasComponent<NavAgentWaypoint>(entity)) {
        em->GetList<NavAgentWaypoint>(entity).clear();
    }
    if (NavAgentStatus* s = Writable<NavAgentStatus>(entity)) {
        // Arrived, not None: None is also what GetNavAgentState reports for an entity that has no
        // status at all.
        s->state = NavAgentStatus::State::Arrived;
        s->totalWaypoint = 0;
        s->indexWaypoint = 0;
    }
}

void UnitCommandProcessor::SetSelectFixedFrameIndex(Entity target, int32_t index) {
    UnitStatus* s = Writable<UnitStatus>(target);
    if (!s) {
        return;
    }
    // The index goes to different places: an unselected unit keeps it in its status, while for a
    // selected one it is written to the sprite entity that the status refers to. In the second
    // case the index in the status stays as it was.
    if (!s->selected) {
        // Marked selected with the frame, without the voice and the pop of a player's selection.
        s->selected = true;
        s->selectFixedFrameIndex = index;
        return;
    }
    if (DefSpritePlay* sprite = Writable<DefSpritePlay>(s->selectedEntity)) {
        sprite->index = index;
        sprite->update = true;
    }
}

void UnitCommandProcessor::SetFixedFrameIndex(Entity target, int32_t frameIndex, int32_t spriteIndex) {
    // Only an item that shows one fixed frame has one to set; the others play their frames.
    if (SequenceFramesFixed* fixed = Writable<SequenceFramesFixed>(target)) {
        fixed->frameIndex = frameIndex;
        fixed->sprietIndex = spriteIndex;
    }
}

void UnitCommandProcessor::SetHp(Entity target, int32_t value, bool syncMax) {
    if (HP* hp = Writable<HP>(target)) {
        hp->value = value;
    }
    // Setting both maximum fields makes later percentage calls of SetHp work from the new value.
    // Without syncMax the maximum keeps its value and `value` is not compared with it.
    if (syncMax) {
        if (HPMaxVariable* max = Writable<HPMaxVariable>(target)) {
            max->original = value;
            max->runtime = value;
        }
    }
}

void UnitCommandProcessor::SetDroneAni(Entity entity, UnitDroneAniType type) {
    // The frame window of each drone look: rows, first and last frame.
    static constexpr int32_t kRows[] = {1, 2, 2, 2};
    // Entries follow the numeric values of the enum, not the order of the frames: value 2 gives
    // the window 5 to 7 and value 3 the window 3 to 5. The three tables must stay aligned.
    static constexpr int32_t kStart[] = {0, 1, 5, 3};
    static constexpr int32_t kEnd[] = {1, 3, 7, 5};
    AnimationID* a = Writable<AnimationID>(entity);
    const auto i = static_cast<int32_t>(type);
    // A cast enum can hold a value outside the tables, so the index is checked before it is used.
    if (!a || i < 0 || i > 3) {
        return;
    }
    a->actionFrameRows = kRows[i];
    a->actionFrameStart = kStart[i];
    a->actionFrameEnd = kEnd[i];
}

void UnitCommandProcessor::Destroy(Entity target) {
    if (Live(target)) {
        // Only recorded here, so the entity still exists and can be read until playback.
        ECSHelper::CreateEndOfFrameCmdBuffer().DestroyEntity(target);
    }
}

void UnitCommandProcessor::SetState(Entity target, std::string_view stateName) {
    EntityManager* em = Live(target);
    if (!em) {
        return;
    }
    // An entity without HP is not taken for dead and may change its state.
    if (const HP* hp = em->TryGetComponent<HP>(target); hp && hp->value < 1) {
        return;  // the dead keep their state
    }
    const int32_t key = GetStringMapKey(stateName);
    // Asking for the current state again records no event. An entity without CurrentState has
    // nothing to compare and gets the event.
    if (const CurrentState* current = em->TryGetComponent<CurrentState>(target); current && current->stateKey == key) {
        return;
    }
    StateChangeEvent change;
    change.newStateKey = key;
    // CurrentState is not touched here; the change is only requested by attaching the event
    // component.
    ECSHelper::CreateEndOfFrameCmdBuffer().AddComponent(target, change);
}

void UnitCommandProcessor::Select(Entity target) {
    UnitStatus* s = Writable<UnitStatus>(target);
    // Returning for an already selected unit keeps the voice and the pop from repeating, and makes
    // duplicates in the list overload harmless.
    if (!s || s->selected) {
        return;
    }
    s->selected = true;
    // Clears a frame index left by SetSelectFixedFrameIndex, because UnSelect does not reset it.
    s->selectFixedFrameIndex = 0;
    if (const ConfigID* config = Readable<ConfigID>(target)) {
        SoundPlaySystem::QueueCommon(config->itemId, config->type, EVoiceType::UnitCreateSelect);
    }
    // The selection pop of a unit; a building keeps its size.
    if (!Live(target)->HasComponent<UnitBuildingType>(target)) {
        SpriteTweenReq pop[2];
        // The first entry aims at scale 1.2 and the second at 1.0, so the last target is the
        // normal size. Each lasts 0.1, or 0.2 for the pair.
        for (int i = 0; i < 2; ++i) {
            const float k = i == 0 ? 1.2f : 1.0f;
            pop[i].to.scale = {k, k};
            pop[i].ease = TweenEase::Linear;
            pop[i].style = 1;
            pop[i].duration = 0.1f;
            pop[i].loop = TweenLoop::Once;
        }
        UnitFactory::SetSpriteTween(target, pop);
    }
}

void UnitCommandProcessor::Select(const std::vector<Entity>& targets) {
    for (Entity e : targets) {
        Select(e);
    }
}

void UnitCommandProcessor::UnSelect(const std::vector<Entity>& targets) {
    for (Entity e : targets) {
        UnSelect(e);
    }
}

void UnitCommandProcessor::UnSelect(Entity target) {
    if (UnitStatus* s = Writable<UnitStatus>(target); s && s->selected) {
        s->selected = false;
    }
}

void UnitCommandProcessor::SelectTweenColor(Entity target) {
    EntityManager* em = Live(target);
    // Buildings only, the opposite of the pop in Select, which leaves them out.
    if (!em || !em->HasComponent<UnitBuildingType>(target)) {
        return;
    }
    SpriteTweenReq pulse;
    pulse.to.color = eng::Color{0.3f, 0.3f, 0.3f, 1.0f};
    pulse.ease = TweenEase::Linear;
    pulse.style = 16;
    pulse.duration = 0.8f;
    // The pulse repeats and has no end of its own; UnSelectTweenColor is the call that stops it.
    pulse.loop = TweenLoop::LoopYoyo;
    UnitFactory::SetSpriteTween(target, std::span<const SpriteTweenReq>(&pulse, 1));
}

void UnitCommandProcessor::UnSelectTweenColor(Entity target) {
    EntityManager* em = Live(target);
    if (!em || !em->HasComponent<UnitBuildingType>(target)) {
        return;
    }
    if (em->HasComponent<SpriteTweenStatus>(target) && em->HasComponent<SpriteTweenReq>(target)) {
        UnitFactory::SetSpriteTween(target, {});  // the pulse stops
    }
    // Runs whether or not a pulse was stopped above, so the building ends up white in either case.
    if (UserDefColor* c = Writable<UserDefColor>(target)) {
        c->color = eng::Color::White();
    }
}

Entity UnitCommandProcessor::FindClickUnit(eng::Vector2 worldPosition) {
    IUnitFinder* finder = IUnitFinder::Current();
    return finder ? finder->FindUnit(worldPosition) : Entity{};
}

void UnitCommandProcessor::FindKindsUnit(Entity unit, std::vector<Entity>& results) {
    // Without a finder `results` is left as it was passed in, not emptied.
    if (IUnitFinder* finder = IUnitFinder::Current()) {
        finder->FindKindsUnit(unit, results);
    }
}

void UnitCommandProcessor::SetAttckerAtkToWall(Entity source, Entity target, bool isForce) {
    const UniqueID* from = Readable<UniqueID>(source);
    const UniqueID* to = Readable<UniqueID>(target);
    // Both entities must be alive, but neither needs a UniqueID: a missing one is sent as id 0.
    // SetAttckerCommandAtkTo is stricter and sends nothing unless both ids and a battle hook are
    // present.
    if (!Live(source) || !Live(target)) {
        return;
    }
    CEvent::BattleInputCmdEvt::OnUnitAttackToEvent e;
    e.attackerId = from ? from->id : 0;
    e.targetId = to ? to->id : 0;
    e.force = isForce;
    CEventManager::FireEvent(nullptr, e);
}

namespace {

// Fixed-point form of a coordinate for the move command: 1.5 becomes 150, and -1.239 becomes -123
// because the rest is cut towards zero. The clamp comes before the narrowing, so 400 is held at
// 32767 and does not wrap to a negative number. The reachable range is therefore about -327.68 to
// 327.67.
int16_t Hundredths(float v) {
    return static_cast<int16_t>(std::clamp<int32_t>(eng::TruncToInt(v * 100.0f), INT16_MIN, INT16_MAX));
}

}  // namespace

void UnitCommandProcessor::SetAttckerCommandAtkTo(Entity source, Entity target) {
    const UniqueID* from = Readable<UniqueID>(source);
    const UniqueID* to = Readable<UniqueID>(target);
    BattleInputHook* battle = BattleInputHook::Current();
    // A stale handle gives a null id, so this one test covers dead entities, missing ids and the
    // absence of a battle.
    if (from && to && battle) {
        battle->PushAttackTo(from->id, to->id);
    }
}

void UnitCommandProcessor::SetAttckerCommandAtkTo(const std::vector<Entity>& sources, Entity target) {
    for (Entity source : sources) {
        SetAttckerCommandAtkTo(source, target);
    }
}

void UnitCommandProcessor::SetAttckerCommandMoveTo(Entity entity, eng::Vector2 target) {
    EntityManager* em = Live(entity);
    const UniqueID* id = Readable<UniqueID>(entity);
    BattleInputHook* battle = BattleInputHook::Current();
    if (em && id && battle) {
        // The first argument tells the side: true with AttackerTag, false for any other entity.
        battle->PushMoveTo(em->HasComponent<AttackerTag>(entity), Hundredths(target.x), Hundredths(target.y), id->id);
    }
}

void UnitCommandProcessor::SetAttckerCommandMoveTo(const std::vector<Entity>& entities, eng::Vector2 target) {
    // Each entity gets a command of its own. The spread is applied to the exact point first, and
    // only the result is cut to hundredths.
    OrderSpread(entities, target, [](Entity e, eng::Vector2 point) { SetAttckerCommandMoveTo(e, point); });
}

void UnitCommandProcessor::SetFightAutoMode(bool isAuto) {
    if (BattleInputHook* battle = BattleInputHook::Current()) {
        battle->PushSwitchAuto(isAuto);
    }
}

void UnitCommandProcessor::AddHeroTalentBuff(TalentFrom from, Entity entity, TalentBuffType type, TalentTrigger trigger,
                                             const Float3& args, uint16_t effectId, const Float3& secondArgs) {
    EntityManager* em = Live(entity);
    // The entity must already carry the talent list; none is added here.
    if (!em || !em->HasComponent<TalentBuffer>(entity)) {
        return;
    }
    TalentBuffer buff;
    buff.from = from;
    buff.type = type;
    buff.trigger = trigger;
    buff.value = args;
    buff.secondValue = secondArgs;
    buff.effectId = effectId;
    // Appended without a search for an equal entry, so the same talent given twice is held twice.
    em->GetList<TalentBuffer>(entity).push_back(buff);
}

void UnitCommandProcessor::SetEnergy(Entity hero, int32_t value, bool isOverlay) {
    // The hero only refers to its skill entity; the energy is stored there. Both must exist for
    // anything to change.
    const BattleHeroSkill* skill = Readable<BattleHeroSkill>(hero);
    if (!skill) {
        return;
    }
    // Immunity is checked for negative values alone, so gains reach an immune hero. Either of the
    // two buff bits is enough to block the loss.
    if (value < 0) {
        constexpr int64_t kImmune =
            static_cast<int64_t>(BuffType::ImmuneAll) | static_cast<int64_t>(BuffType::ImmuneDetEnergy);
        if (const BuffOut* out = Readable<BuffOut>(hero); out && out->flag > 0 && (out->flag & kImmune) != 0) {
            return;
        }
    }
    if (SkillEnergy* energy = Writable<SkillEnergy>(skill->skill)) {
        // Summed in 64 bits so that a large value cannot overflow before the clamp. With overlay,
        // 90 and 30 make 120 and are stored as 100, while 20 and -50 make -30 and are stored as 0.
        // Without overlay the old energy is ignored.
        const int64_t next = isOverlay ? static_cast<int64_t>(energy->energy) + value : value;
        energy->energy = static_cast<int32_t>(std::clamp<int64_t>(next, 0, 100));
    }
}

void UnitCommandProcessor::SetSkillTime(Entity hero, float decTimePercent) {
    const BattleHeroSkill* skill = Readable<BattleHeroSkill>(hero);
    if (!skill) {
        return;
    }
    if (SkillArgs* args = Writable<SkillArgs>(skill->skill)) {
        // The argument is a fraction, not a number out of a hundred: 0.25 turns a cooling time of
        // 8 into 6. Calls compound, so a second one gives 4.5, not 4.
        args->coolingTime *= 1.0f - decTimePercent;
    }
}

void UnitCommandProcessor::SetHp(Entity target, float percent) {
    HP* hp = Writable<HP>(target);
    const HPMaxVariable* max = Readable<HPMaxVariable>(target);
    if (hp) {
        // Without HPMaxVariable the maximum counts as 0, so HP becomes 0 and SetState then treats
        // the entity as dead.
        const float runtime = max ? static_cast<float>(max->runtime) : 0.0f;
        // `percent` is a fraction of the runtime maximum, not of the original one, and the result
        // is cut to a whole number: 0.5 of 99 gives 49.
        hp->value = eng::TruncToInt(runtime * percent);
    }
}

}  // namespace wendle
