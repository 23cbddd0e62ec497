// The gathering battle's manager: keeps the red dot of the gathering reward current.
#pragma once

#include "events/CEventOwner.h"
#include "foundation/design/Singleton.h"

namespace wendle {

/// Created on first access; it follows every campaign update.
class GatherBattleMgr : public Singleton<GatherBattleMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// Fills the campaign manager's port with this manager.
    static void InstallPort();

    void Initialize() override;
    void Uninitialize() override;

    /// Writes badge "1" of the current campaign's function: 1 while the gathering reward can be claimed.
    void UpdateRedDotCnt();
    /// True when the current stage's settlement is past and the player donated in it.
    [[nodiscard]] bool GatherReward() const;
};

}  // namespace wendle
