// The choose map's screen: countdown, the scrolling map part, hit points, hold-to-move buttons, pause and the end
// panel, won when the boss is shot down.
#pragma once

#include <cstdint>

#include "battle/ui/minigame/MiniGameScreen.h"
#include "events/catalog/BattleEvents.gen.h"

namespace wendle {

class MiniBattleChooseMgr;

/// `UIMiniGameChoose`: a component of the choose map template (its widgets are set in the template). It counts
/// down, scrolls the map part at `emenySpeed` while playing, loses when the hit points fall below 1, wins on the
/// boss's buff and drives the hero through `MiniBattleChooseMgr`; nothing below calls it.
class UIMiniGameChoose final : public MiniGameScreen<MiniBattleChooseMgr> {
public:
    int32_t curTime = 0;   ///< countdown counter
    float emenySpeed = 0;  ///< scroll speed of the map part, units per second (sic); scrolls with `isMoveMap`

    ~UIMiniGameChoose() override;

    /// Wins when the buff says the boss is down.
    void OnBossDie(const EnemyAddBuff& e);
    /// Ends the mini battle: 1 defeat, 2 victory.
    void GameOver(int32_t type) override;
    /// Plays again on a fresh map part.
    void OnClickPlay() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t& CountdownCounter() override { return curTime; }
    /// The map part scrolls.
    void PlayingFrame(MiniBattleChooseMgr& mgr) override;
};

}  // namespace wendle
