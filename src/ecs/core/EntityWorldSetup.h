// The game's system classes with their places, and the making of the default entity world.
#pragma once

#include <string>

#include "engine/ecs/SystemCatalogue.h"
#include "engine/ecs/World.h"

namespace wendle {

/// Every system class of the entity layer with its group and order (program metadata, filed on
/// first use). Libraries above file their own systems here before the world is made.
[[nodiscard]] eng::ecs::SystemCatalogue& GameSystemCatalogue();

/// Makes the running engine's default entity world, named `name`, with every system of the
/// catalogue not marked manual; when a default world exists already, returns it.
eng::ecs::World& CreateDefaultEntityWorld(const std::string& name = "Default World");

}  // namespace wendle
