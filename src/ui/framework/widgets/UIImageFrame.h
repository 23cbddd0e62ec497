// Flips an image through a list of sprites at a fixed interval.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
}

namespace wendle {

/// Each frame, while its own object is active, counts the frame time; once past `updateInterval`
/// it shows the next sprite of `frameList`, starting again after the last.
class UIImageFrame : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Image> _frameImage;       ///< the image
    float updateInterval = 0.1f;            ///< seconds per sprite
    std::vector<eng::SpritePtr> frameList;  ///< the sprites in turn

    [[nodiscard]] int32_t CurFrameIndex() const { return _curFrameIndex; }

protected:
    void Update() override;
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;

private:
    float _curTime = 0;          ///< seconds since the last sprite
    int32_t _curFrameIndex = 0;  ///< the next sprite to show
};

}  // namespace wendle
