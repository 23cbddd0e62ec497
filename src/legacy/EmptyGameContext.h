// EmptyGameContext: the context of a match kind no context class is registered for.
#pragma once

#include "legacy/GameContext.h"

namespace wendle::legacy {

/// A context that adds nothing; it carries the mode marker `GameMode::Null` in the type registry.
class EmptyGameContext final : public GameContext {};

}  // namespace wendle::legacy
