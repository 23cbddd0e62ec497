// What the game flow reads of the tutorial manager.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/routine/Routine.h"
#include "foundation/design/ServiceSlot.h"

namespace wendle {

struct CJsonPlayer;

/// The tutorial manager (`GuideMgr`) as the game flow asks it; the tutorial library installs it at start-up. The
/// default is a player past the tutorial with no hall guide running.
class GuideMgrPort : public ServiceSlot<GuideMgrPort> {
public:
    virtual ~GuideMgrPort() = default;
    /// `IsNewPlayerGuide`: the new-player tutorial is not finished.
    [[nodiscard]] virtual bool IsNewPlayerGuide() { return false; }
    /// `IsHallGuide`: one of the hall guides is running.
    [[nodiscard]] virtual bool IsHallGuide() { return false; }
    /// `NewPlayerGuideFlag`: the tutorial progress.
    [[nodiscard]] virtual int32_t NewPlayerGuideFlag() { return 999; }
    /// `GuideFightIndex`: the step of the fight guide; -1 while it is not running.
    [[nodiscard]] virtual int32_t GuideFightIndex() { return -1; }
    /// `IsGuideHeroJJSet`: the arena line-up guide is running.
    [[nodiscard]] virtual bool IsGuideHeroJJSet() { return false; }
    /// `IsHeroAltarGuideOver`: the hero-altar guide is done (or the whole tutorial).
    [[nodiscard]] virtual bool IsHeroAltarGuideOver() { return true; }
    /// `IsNewGuideBattle`: the tutorial variant begins with the scripted new battle.
    [[nodiscard]] virtual bool IsNewGuideBattle() { return false; }
    /// `LoadGuidePlayerInfo()`: loads the scripted defender of the tutorial battle once; the default has none to load.
    [[nodiscard]] virtual eng::Routine LoadGuidePlayerInfo();
    /// `GuideBattlePlayer`: the scripted defender of the tutorial battle; null when none was loaded.
    [[nodiscard]] virtual std::shared_ptr<CJsonPlayer> GuideBattlePlayer() { return nullptr; }
    /// `UIGuideMain.ShowGuide()`: the tutorial's main screen with its guide page; the default has no screen.
    [[nodiscard]] virtual eng::Routine ShowGuide();
};

}  // namespace wendle
