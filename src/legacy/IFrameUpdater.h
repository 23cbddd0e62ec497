// IFrameUpdater: what receives one logic frame at a time.
#pragma once

namespace wendle::legacy {

/// Something that takes logic frames; the legacy engine's contexts take theirs through the
/// synchroniser's frame action instead, so no class of it implements this.
class IFrameUpdater {
public:
    virtual ~IFrameUpdater() = default;
    /// One logic frame of `dt` seconds.
    virtual void UpdateFrame(float dt) = 0;
};

}  // namespace wendle::legacy
