// LocalFrameSynchr: the synchroniser a game context makes for itself, with no network side.
#pragma once

#include "legacy/BaseFrameSynchr.h"

namespace wendle::legacy {

/// The local synchroniser: the base behaviour as it stands.
class LocalFrameSynchr final : public BaseFrameSynchr {};

}  // namespace wendle::legacy
