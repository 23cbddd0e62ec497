// The lane-shooter map's screen: countdown, clock, hit points, hold-to-move buttons, pause, give up and the end panel.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/ui/minigame/MiniGameScreen.h"
#include "engine/core/Life.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

class EnemySpawner;
class MiniGameMgr;

/// `UIMiniGame`: a component of the lane-shooter map template (its widgets are set in the template). It
/// counts down, starts the spawners, runs the clock to `maxTime`, loses when the hit points fall below 1 and
/// drives the hero through `MiniGameMgr`; nothing below calls it.
class UIMiniGame final : public MiniGameScreen<MiniGameMgr> {
public:
    eng::Ref<eng::Image> _goStageProcess;               ///< the hit-point bar
    eng::Ref<eng::Text> _goStageText;                   ///< its "{0}/{1}"
    eng::Ref<eng::Image> _goStageProcess1;              ///< the clock bar
    eng::Ref<eng::Text> _goStageText1;                  ///< its "{0}/{1}"
    std::vector<eng::Ref<EnemySpawner>> enemySpawners;  ///< the map's spawners

    int32_t maxTime = 100;     ///< clock ticks to win
    int32_t curTime = 0;       ///< clock ticks so far
    int32_t curStartTime = 0;  ///< countdown counter

    ~UIMiniGame() override;

    /// Shows and starts every spawner in list order.
    void StartSpawners();
    /// Starts the clock at `time` ticks (one tick at once, then one a second), when it is below `maxTime`.
    void SetTime(int32_t time);
    /// One clock tick while playing; the `maxTime`-th wins.
    void UpdateTime();
    /// Ends the mini battle: 1 defeat, 2 victory.
    void GameOver(int32_t type) override;
    /// `Onpouns` (sic): pauses or resumes; resuming starts the spawners.
    void Onpouns() override;
    /// Plays again.
    void OnClickPlay() override;

protected:
    void OnEnable() override;

private:
    int32_t& CountdownCounter() override { return curStartTime; }
    /// The spawners start and the clock runs.
    void CountdownEnded() override;
    /// The hit-point and clock bars follow.
    void PlayingFrame(MiniGameMgr& mgr) override;
};

}  // namespace wendle
