// The system group of the logic step's last group: unit finding, attachments and the end-of-step buffer.
#pragma once

#include "engine/ecs/System.h"

namespace wendle {

/// The group of the logic step's last group: unit finding, attachments and the end-of-step buffer.
class GameLogicAfterBattleGroup final : public eng::ecs::SystemGroup {};

}  // namespace wendle
