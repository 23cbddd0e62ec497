// A parameterless callback that can be compared with another one: same function, or same
// method on the same object, or the same small lambda with equal captures.
#pragma once

#include "engine/core/Delegate.h"

namespace wendle {

/// The zero-argument form of the engine's comparable delegate, so that code can register an
/// action and later remove "the same" action:
///   Action(&FreeFunction), Action(this, &Dialog::OnTick), Action([this] { Tick(); }).
/// Equality follows `eng::Delegate`: values, never raw storage bytes.
using Action = eng::Delegate<void()>;

}  // namespace wendle
