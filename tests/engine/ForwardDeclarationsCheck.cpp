// Build-time check of the engine modules' fwd.h headers: every name they declare is a class of
// the same kind, defined by its module (a stale or mismatched declaration fails the build here).
#pragma GCC diagnostic error "-Wmismatched-tags"

#include <memory>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/fwd.h"
#include "engine/assets/Package.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/fwd.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/MethodInfo.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Subscription.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ecs/EcsError.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/fwd.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Recorder.h"
#include "engine/ecs/System.h"
#include "engine/ecs/SystemCatalogue.h"
#include "engine/ecs/World.h"
#include "engine/ecs/WorldService.h"
#include "engine/ecs/WorldSettings.h"
#include "engine/gfx/Animation.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/fwd.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/RendererRegistry.h"
#include "engine/gfx/SortingGroup.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/SpriteSheetAnimator.h"
#include "engine/gfx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/fwd.h"
#include "engine/physics/NavMesh.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/routine/fwd.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Component.h"
#include "engine/scene/fwd.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

// Taking sizeof of a type that is only declared is an error, so naming an undefined class here
// stops the compile at that type instead of giving false. For a complete type the comparison is
// always true, so the value itself tells nothing; the fold over && serves to visit each type in
// the pack.
template <class... T>
constexpr bool kAllDefined = ((sizeof(T) > 0) && ...);

// These lists are kept by hand: a class declared in a fwd.h header has its definition checked only
// once its name stands in one of them. Its defining header must be included above as well, or the
// type stays incomplete here and the build stops.
static_assert(kAllDefined<eng::Clock, eng::Engine, eng::EngineConfig, eng::FrameLoop, eng::Logger, eng::MainThreadQueue,
                          eng::MethodInfo, eng::RandomSource, eng::Service, eng::Subscription, eng::SubscriptionLink,
                          eng::SubscriptionSource, eng::TimeSource, eng::TypeInfo, eng::TypeRegistry>);
static_assert(kAllDefined<eng::Component, eng::Scene, eng::SceneObject, eng::Transform>);
static_assert(kAllDefined<eng::Routine, eng::RoutineHandle, eng::RoutineRunner>);
// Abstract classes can be listed too, because sizeof needs a complete type but creates no object.
static_assert(
    kAllDefined<eng::Animation, eng::Animator, eng::Camera, eng::LineRenderer, eng::MaterialPropertyBlock, eng::Mesh,
                eng::MeshFilter, eng::MeshRenderer, eng::ParticleSystem, eng::ParticleSystemRenderer, eng::Renderer,
                eng::RendererRegistry, eng::SortingGroup, eng::SpriteRenderer, eng::SpriteSheetAnimationSet,
                eng::SpriteSheetAnimator, eng::TrailRenderer>);
static_assert(
    kAllDefined<eng::BoxCollider, eng::NavMesh, eng::NavMeshAgent, eng::Physics, eng::NavMeshHit, eng::RaycastHit>);
static_assert(kAllDefined<eng::Asset, eng::AssetHandle, eng::AssetSystem, eng::Package>);
// The names are fully qualified, so a class that moves out of eng::ecs with no alias left behind
// leaves its old name either undeclared or incomplete, and both stop the build.
static_assert(kAllDefined<eng::ecs::BlockView, eng::ecs::EcsError, eng::ecs::Entity, eng::ecs::EntityManager,
                          eng::ecs::FixedStepGroup, eng::ecs::PlaybackSystem, eng::ecs::Query, eng::ecs::QueryDesc,
                          eng::ecs::Recorder, eng::ecs::SystemBase, eng::ecs::SystemCatalogue, eng::ecs::SystemGroup,
                          eng::ecs::World, eng::ecs::WorldService, eng::ecs::WorldSettings>);
// The alias needs a check of its own: std::shared_ptr is a complete type even when its element
// type is not, so sizeof would accept an AssetPtr to anything. Comparing the whole type also
// catches a lost const on eng::Asset.
static_assert(std::is_same_v<eng::AssetPtr, std::shared_ptr<const eng::Asset>>);

}  // namespace
