// The end-of-step playback point, reached through the default world.
#include "ecs/core/EndOfFrameSystem.h"

#include "ecs/core/ECSHelper.h"

namespace wendle {

EndOfFrameSystem* EndOfFrameSystem::Instance() { return WorldSystem<EndOfFrameSystem>(); }

}  // namespace wendle
