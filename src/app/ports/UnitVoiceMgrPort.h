// The unit-voice manager as the game flow reaches it.
#pragma once

#include "foundation/design/ServiceSlot.h"

namespace wendle {

/// The unit-voice manager (`UnitVoiceMgr`), which plays through the audio layer above the game flow; the default
/// plays nothing, so it has nothing to stop.
class UnitVoiceMgrPort : public ServiceSlot<UnitVoiceMgrPort> {
public:
    virtual ~UnitVoiceMgrPort() = default;
    /// `StopAll`: stops every looping and one-shot unit voice that is playing.
    virtual void StopAll() {}
};

}  // namespace wendle
