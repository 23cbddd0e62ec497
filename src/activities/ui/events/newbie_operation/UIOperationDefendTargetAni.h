// The defend-target air raid: planes crossing the panel, bombs exploding, then the fade that hands over to the result.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace eng {
class CanvasGroup;
class Image;
}  // namespace eng

namespace wendle {

/// The component of the defend-target dialog's raid panel ("goAnimation"). Its planes, bombs and group are set in
/// the layout. `PlayAnimation` flies every plane over the panel and runs the bombs; when all but the last plane have
/// arrived the panel fades out and `CEvent.OperationDefendTargetAniDone` tells the dialog to show its result.
class UIOperationDefendTargetAni : public eng::Component {
public:
    static constexpr float kFlySeconds = 2.0F;   ///< each plane's flight
    static constexpr float kFadeSeconds = 0.5F;  ///< the panel's fade at the end
    static constexpr float kBombStep = 0.1F;     ///< the bomb routine's beat
    static constexpr int32_t kLastFrame = 8;     ///< explosion pictures run "explosion_1" to "explosion_8"
    static constexpr const char* kAtlas = "Assets/ArtResources/Textures/Atlas/Activity/";  ///< the pictures' folder

    // ---- layout fields ----
    std::vector<eng::Ref<eng::Image>> _imgBombAnimation;  ///< the bombs, in the order they explode
    std::vector<eng::Ref<eng::Image>> _airPlaneList;      ///< the planes
    eng::Ref<eng::CanvasGroup> _canvasGroup;              ///< the panel's group transparency

    ~UIOperationDefendTargetAni() override;

    /// Restarts the raid; the same raid plays whether the target was `defended` or not.
    void PlayAnimation(bool defended);
    /// Fades the panel out, then fires `CEvent.OperationDefendTargetAniDone`.
    void FadeOut();
    /// The bombs' routine: one step every 0.1 s (0.2 s before steps 2 to 5), a bomb more every second step.
    eng::Routine OnBombAnimation();

    [[nodiscard]] int32_t AirplaneFinishCnt() const { return _airplaneFinishCnt; }
    [[nodiscard]] const std::vector<eng::Vector3>& AirplaneBasePos() const { return _airplaneBasePos; }
    /// Steps the bomb routine has run since it last started.
    [[nodiscard]] int32_t BombSteps() const { return bombSteps_; }
    /// The bomb routine is running.
    [[nodiscard]] bool BombsRunning() const { return bombsRunning_; }
    /// Arrivals after which the panel fades: all planes but one, or all of them when there are fewer than two.
    [[nodiscard]] int32_t FadeAfter() const;

    eng::Vector3 _movePos{1360, -1040, 0};  ///< the way each plane flies

protected:
    /// Records where each plane starts.
    void Awake() override;

private:
    void OnPlaneArrived();

    std::vector<int32_t> _animationIndex = std::vector<int32_t>(9, 1);  ///< each bomb's next explosion picture
    std::vector<eng::Vector3> _airplaneBasePos;                         ///< each plane's start
    int32_t _airplaneFinishCnt = 0;                                     ///< planes that have arrived
    eng::RoutineHandle bombRoutine_;                                    ///< the running bomb routine
    int32_t bombSteps_ = 0;                                             ///< steps of the current bomb routine
    bool bombsRunning_ = false;                                         ///< the bomb routine has not ended
    bool fading_ = false;                                               ///< the fade of this raid has started
};

}  // namespace wendle
