// GameModeAttribute: the class marker that says which match kind a game context class is for.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "legacy/GameMode.h"

namespace wendle::legacy {

/// Put on a game context class in the type registry: the context `GameContext::Create` makes
/// for `Mode`.
class GameModeAttribute : public eng::ClassMarker {
public:
    explicit GameModeAttribute(GameMode mode) : Mode(mode) {}

    /// The `Mode` of the first such marker on the class or its registered bases; `GameMode::Max`
    /// for a class without one (or no class).
    [[nodiscard]] static GameMode Get(const eng::TypeInfo* type);

    GameMode Mode;  ///< the match kind of the marked class
};

}  // namespace wendle::legacy
