// The component sets of the factory's entity kinds.
#include "ecs/factory/Archetype.h"

#include <algorithm>

#include "config/battle/BattleArgs.gen.h"
#include "ecs/Lifetime.gen.h"
#include "ecs/Movement.gen.h"
#include "ecs/Placement.gen.h"
#include "ecs/render/SpriteComponents.h"
#include "ecs/Sprites.gen.h"
#include "ecs/UnitState.gen.h"

namespace wendle {
namespace {

using eng::ecs::TypeId;
using eng::ecs::TypeOf;

template <class... Ts>
void Append(std::vector<TypeId>& out) {
    (out.push_back(TypeOf<Ts>()), ...);
}

// What every presented unit and building has.
void AppendItem(std::vector<TypeId>& out) {
    Append<Position, Rotate, Scale, Size, DepthSort, UserDefAlpha, UserDefColor, VisibleState, PerformerType,
           BaseEntityTag, ConfigID, UniqueID, Level, HP, HPMaxVariable, UnitStatus, CurrentState, TexturePath,
           AnimationArgs, AnimationFpsTimer, AnimationFpsVariable, AnimationID, ItemSprite, SpriteTweenReq,
           SpriteTweenStatus>(out);
}

// What a moving unit has besides.
void AppendMover(std::vector<TypeId>& out) {
    Append<TranslateFixedArgs, TranslateVariable, LinearMoveRequest, LinearMoveStatus, LinearMoveSpeed, RotateRequest,
           RotateStatus, BezierMoveStatus, BezierMoveDataKeepTime, NavAgentRequest, NavAgentStatus, NavAgentWaypoint,
           CustomNavRequest>(out);
}

}  // namespace

std::vector<TypeId> Archetype::DefSpriteTypes() {
    std::vector<TypeId> out;
    Append<Position, Rotate, Scale, UserDefAlpha, UserDefColor, DepthSort, PerformerType, TexturePath, VisibleState,
           DefSprite, DefSpriteReq, DefSpritePlay, SpriteTweenReq, SpriteTweenStatus>(out);
    return out;
}

std::vector<TypeId> Archetype::DefSpriteControlsTypes() {
    std::vector<TypeId> out;
    Append<LifeTimeline, DestroyByTimeline, AnimationFpsTimer, AnimationFpsVariable>(out);
    return out;
}

std::vector<TypeId> Archetype::GetArchetype(ArchetypeType kind) {
    std::vector<TypeId> out;
    switch (kind) {
        case ArchetypeType::Building:
            AppendItem(out);
            Append<UnitBuildingType>(out);
            break;
        case ArchetypeType::Hero:
            AppendItem(out);
            AppendMover(out);
            Append<UnitHeroType>(out);
            break;
        case ArchetypeType::ArmyInfantry:
            AppendItem(out);
            AppendMover(out);
            Append<UnitArmyType, ArmyInfantry>(out);
            break;
        case ArchetypeType::ArmyChariot:
            AppendItem(out);
            AppendMover(out);
            Append<UnitArmyType, ArmyChariot>(out);
            break;
        case ArchetypeType::Sprite:
            // The render entity: the ten records the instanced renderer uploads and registers with.
            Append<SpritePosition, SpriteRotateZ, SpriteSize, SpriteScale, SpriteColor, SpritePivot, SpriteAtlasRect,
                   SpriteFlip, SpriteSortingLayer, SpriteRenderRegister>(out);
            break;
        case ArchetypeType::SimpleDefSprite:
        case ArchetypeType::NormalEffect:
            out = DefSpriteTypes();
            for (TypeId t : DefSpriteControlsTypes()) {
                out.push_back(t);
            }
            break;
        case ArchetypeType::SimpleDefAttachSprite:
            out = DefSpriteTypes();
            for (TypeId t : DefSpriteControlsTypes()) {
                out.push_back(t);
            }
            Append<SyncParentNode>(out);
            break;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace wendle
