// Filing the battle systems into the game's system catalogue.
#pragma once

#include "engine/ecs/SystemCatalogue.h"

namespace wendle {

/// Files the sixty-four battle systems that are made with the world into their battle groups, in
/// their update order; the world's systems must be made after this. Filing twice changes nothing.
void FileBattleSystems(eng::ecs::SystemCatalogue& catalogue);

}  // namespace wendle
