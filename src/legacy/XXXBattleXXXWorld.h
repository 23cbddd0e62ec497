// XXXBattleXXXWorld: the obsolete scene-side driver of the legacy engine's match (sic).
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/core/Subscription.h"
#include "engine/input/FingerTap.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/fwd.h"
#include "foundation/design/MonoSingleton.h"

namespace wendle::legacy {

/// The legacy match's scene-side driver (sic): finds the battle land, listens for taps, makes
/// and loads a game context and advances it once per rendered frame in the late-frame phase.
/// Not created on demand: an instance exists only where a scene object carries it. Nothing
/// loads it, so it only refreshes the frame timing.
class XXXBattleXXXWorld : public MonoSingleton<XXXBattleXXXWorld> {
public:
    /// The scene object "SceneObject/land_root", or null.
    [[nodiscard]] eng::SceneObject* LandRootObj() const { return landRootObj_.get(); }
    /// The tap source it listens to, or null.
    [[nodiscard]] eng::FingerTap* FingerTapObj() const { return fingerTapObj_.get(); }
    /// The land root's transform, or null.
    [[nodiscard]] eng::Transform* LandRoot() const { return landRoot_.get(); }

    /// Pauses nest: each true adds one, each false takes one away; paused while above 0.
    [[nodiscard]] bool Paused() const { return _pauseCnt > 0; }
    void SetPaused(bool paused) { _pauseCnt += paused ? 1 : -1; }

    /// Finds the land root and the first tap source of the scene (listening to its taps when
    /// there is one) and has the main camera sort transparent pictures along (0, 1, 0), so that
    /// lower ones are drawn in front.
    void Initialize() override;
    /// Forgets the land root and stops listening.
    void Uninitialize() override;

    /// The load, as a routine that completes in its first step: the land root becomes
    /// `GameStuff`'s, a context for PVE is made and initialised, and the component is loaded.
    [[nodiscard]] eng::Routine Load();
    /// Refreshes the time information of the current context (which does nothing).
    void UpdatePresentation();
    /// A tap: its screen point, at depth 0, turned into a world point by the main camera.
    void OnTouch(const eng::Finger& finger);
    /// The world point of the last tap `OnTouch` took, (0, 0, 0) before any (for diagnostics).
    [[nodiscard]] eng::Vector3 LastTouchPos() const { return lastTouchPos_; }
    /// True once `Load` has run.
    [[nodiscard]] bool Loaded() const { return _loaded; }

private:
    /// The frame step: the timing always; then, when loaded with a context that is both started
    /// and finished and not paused, the context's logic with the engine's smoothed frame time;
    /// then the presentation.
    void LateUpdate() override;

    eng::Ref<eng::SceneObject> landRootObj_;  ///< `LandRootObj`
    eng::Ref<eng::FingerTap> fingerTapObj_;   ///< `FingerTapObj`
    eng::Ref<eng::Transform> landRoot_;       ///< `LandRoot`
    int32_t _pauseCnt = 0;                    ///< pause nesting count
    bool _loaded = false;                     ///< `Load` has run
    eng::Subscription tapListener_;           ///< the subscription to the tap source
    eng::Vector3 lastTouchPos_;               ///< `LastTouchPos`
};

}  // namespace wendle::legacy
