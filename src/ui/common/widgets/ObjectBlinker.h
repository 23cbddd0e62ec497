// Blinks sprite and mesh renderers through their per-renderer material values, never copying a
// material.
#pragma once

#include <vector>

#include "engine/core/Life.h"
#include "engine/gfx/MaterialPropertyBlock.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class MeshRenderer;
class SceneObject;
class SpriteRenderer;
}  // namespace eng

namespace wendle {

/// While enabled the sprite renderers on its object and its active descendants get a
/// "_Brightness" rising from 1 to 2 and back once per two `Interval`s, and the mesh renderers a
/// "_BlendColor" of white whose alpha rises from 0 to 1 and back; disabling gives brightness 1 and
/// blend alpha 0. It writes through one reused property block: a sprite renderer's other block
/// values stay, a mesh renderer's block holds the blend colour alone.
class ObjectBlinker : public eng::Component {
public:
    static constexpr const char* kBrightness = "_Brightness";  ///< the sprite materials' brightness
    static constexpr const char* kBlendColor = "_BlendColor";  ///< the mesh materials' blend colour

    // ---- layout fields ----
    float Interval = 0.1f;  ///< seconds of one half of a blink (0 or less: no blinking)

    /// Takes `go`'s blinker (adding one), sets its interval and, when `duration` > 0, replaces any
    /// stop pending for it with one `duration` seconds from now; the stop destroys the blinker at once.
    /// Null for a missing object.
    static ObjectBlinker* AddBlink(eng::SceneObject* go, float interval, float duration);
    /// Destroys `go`'s blinker at once when it has one.
    static void RemoveBlink(eng::SceneObject* go);
    /// A per-frame task for the caller to run: it blinks the brightness of the sprite renderers of
    /// `gos` and their active descendants (found on its first step) with `interval`, until the
    /// caller stops it and calls `DoStopBlink` with the same objects.
    [[nodiscard]] static eng::Routine DoBlink(float interval, const std::vector<eng::SceneObject*>& gos);
    /// Sets "_Brightness" 1 on every sprite renderer of `gos` and their active descendants.
    static void DoStopBlink(const std::vector<eng::SceneObject*>& gos);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StopBlink();  // the scheduled stop
    void Apply();

    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderers_;  ///< found at enabling
    std::vector<eng::Ref<eng::MeshRenderer>> meshRenderers_;      ///< found at enabling
    eng::MaterialPropertyBlock block_;                            ///< the one block reused for all
    float ratio_ = 1;                                             ///< blink ratio, 0..2
};

}  // namespace wendle
