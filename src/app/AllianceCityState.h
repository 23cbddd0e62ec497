// The game state "AllianceCityState".
#pragma once

#include <memory>

#include "app/GameStateKinds.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "events/CEventOwner.h"
#include "foundation/design/AnyRef.h"
#include "foundation/design/StackFsm.h"

namespace wendle {

struct CJsonAllianceInfo;

/// The online state of an alliance's city, shown as a base map. Its Out handler stays subscribed for the life of the
/// state object and takes the player back to the hall without clouds.
class AllianceCityState : public OnlineStateSingleton<AllianceCityState>, public CEventOwner {
public:
    static constexpr const char* kBgm = "background_music_1";
    /// Seconds between the arrival and the base overlay's opening.
    static constexpr double kMapSceneUIDelay = 2.0;

    ~AllianceCityState() override;

    void Initialize() override;
    void Uninitialize() override;
    /// Music, the city screen, the city map and its grid, the alliance scene, the overlay 2 s later.
    void OnEnterState(const AnyRef& arg) override;
    /// Stops the overlay, disposes the map and the city screen, switches back to the own base's scene.
    void OnLeaveState() override;

    void PlayBgm(bool play);
    /// Opens the base overlay 2 s later.
    [[nodiscard]] static eng::Routine OpenAllianceCityUI();

    /// `Fsm`: never set.
    [[nodiscard]] StackFsm* Fsm() const { return nullptr; }
    /// `cityInfo`: the city shown; null when the entry had none.
    std::shared_ptr<CJsonAllianceInfo> cityInfo;

private:
    bool _mapDefine = false;  ///< the city map was built on this arrival
    eng::RoutineHandle _coroutine;
};

}  // namespace wendle
