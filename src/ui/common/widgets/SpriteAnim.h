// A frame animation: one sprite of a list shown by a ratio that runs in a loop.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Image;
class SpriteRenderer;
}  // namespace eng

namespace wendle {

/// Shows `Sprites`[floor(ratio × count)] on its image and its sprite renderer (either may be
/// unset). Each frame the ratio runs once from 0 to 1 per `AnimTime`; with `AnimTime` 0 or less
/// it stays where its setter puts it. The image is shown exactly when its sprite is set and takes
/// that sprite's native size.
class SpriteAnim : public eng::Component {
public:
    // ---- layout fields ----
    std::vector<eng::SpritePtr> Sprites;           ///< the frames in order (an entry may be empty)
    eng::Ref<eng::Image> image;                    ///< shows the frame, or unset
    eng::Ref<eng::SpriteRenderer> spriteRenderer;  ///< shows the frame, or unset
    float AnimTime = 0.5f;                         ///< seconds of one loop (0 or less: no running)

    /// The ratio, 0..1.
    [[nodiscard]] float Ratio() const { return _ratio; }
    /// Sets the ratio and shows its frame.
    void SetRatio(float ratio);
    /// Enables or disables the component when that changes its switch; disabling shows the first
    /// frame on the image.
    void SetEnabled(bool enabled);
    /// The index of the frame shown (-1 before the first).
    [[nodiscard]] int32_t CurIdx() const { return _curIdx; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();

    float _ratio = 0;      ///< where the loop stands, 0..1
    int32_t _curIdx = -1;  ///< the frame shown
};

}  // namespace wendle
