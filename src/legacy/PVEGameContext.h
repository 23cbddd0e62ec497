// PVEGameContext: the context class of a PvE match, which adds nothing to the base.
#pragma once

#include "legacy/GameContext.h"

namespace wendle::legacy {

/// A PvE match's context. It carries no mode marker and is not registered, so `GameContext::Create(GameMode::PVE)`
/// still makes an `EmptyGameContext`.
class PVEGameContext final : public GameContext {};

}  // namespace wendle::legacy
