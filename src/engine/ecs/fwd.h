// Forward declarations of the entity module's classes, for headers that only pass them by pointer or reference.
#pragma once

namespace eng::ecs {

class BlockView;
class EcsError;
struct Entity;
class EntityManager;
class FixedStepGroup;
class PlaybackSystem;
class Query;
struct QueryDesc;
class Recorder;
class SystemBase;
class SystemCatalogue;
class SystemGroup;
class World;
class WorldService;
struct WorldSettings;

}  // namespace eng::ecs
