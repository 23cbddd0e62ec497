// The head label over a system city or the king city: name and level, the war phase with its countdown, the
// owning alliance with the time since it took the city, and the shield.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"
#include "worldmap/info/SlgCityInfoManager.h"
#include "worldmap/season/CityWarClock.h"
#include "worldmap/view/SlgHeadLabel.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

/// Filled by the system-city visual manager; runs its countdowns on the `Scheduler` while enabled. Every task it
/// adds is keyed by this label, and all of them, the one-shot re-checks too, go when it is disabled or filled
/// again, so a recycled label never runs another city's tick.
class UISlgHeadSystemCity : public eng::Component, public CEventOwner, public SlgHeadLabel<SystemCityInfo> {
public:
    static constexpr int32_t kOccupyCount = 1800;      ///< seconds a system city's occupation time is counted
    static constexpr int32_t kKingOccupyCount = 3600;  ///< the same for the king city
    static constexpr float kRecheckDelay = 1.5F;       ///< seconds from a phase end to the next look
    static constexpr int32_t kGiveUpState = 3;         ///< a city in this state is always shielded, never counted
    static constexpr int32_t kReloadFunc = 1000;       ///< the badge refresh that reloads the visible zones

    // ---- layout fields ----
    eng::Ref<eng::Text> _txtPos;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtTime;
    eng::Ref<eng::Text> _txtOwnerTip;
    eng::Ref<eng::SceneObject> _imgShield;

    /// The label's widgets as rows of a layout table under its node `node`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& node);

    /// Fills the label from a copy of `info` and starts its countdowns.
    void Initialize(const SystemCityInfo& info);

    void InitializeHead(const SystemCityInfo& info) override { Initialize(info); }

    // The refreshes and ticks, each of one kind: system city or king city.
    void RefreshSysStateTime();
    void RefreshKingStateTime();
    void OnSysStateTimeUpdate();
    void OnKingStateTimeUpdate();
    void RefreshSysOwnerInfo();
    void RefreshKingOwnerInfo();
    void UpdateSystemOccupyTime();
    void UpdateKingOccupyTime();
    void RefreshSysShield();
    void RefreshKingShield();

    [[nodiscard]] int32_t OccupyTime() const { return _occupyTime; }
    [[nodiscard]] int64_t StateEndTime() const { return clock_.EndTime(); }

    [[nodiscard]] eng::Text* TxtPos() const { return _txtPos.get(); }
    [[nodiscard]] eng::Text* TxtName() const { return _txtName.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Sets the phase text and end time from the first running state of `phases` ({state, key}), else the truce
    /// text until the next phase; then restarts `tick` once a second.
    void RefreshStateTime(bool king);
    void StateTick(bool king);
    void RefreshOwnerInfo(bool king);
    void OccupyTick(bool king);
    void RefreshShield(bool king);
    /// Removes every task of this label from the scheduler.
    void RemoveTasks();

    SystemCityInfo _info;
    CityWarClock clock_;  ///< `_timeState` and `_stateEndTime`: the phase's text key and end
    int32_t _occupyTime = 0;
    std::string _unionTip;
    eng::Vector3 _kingShieldLocal;
    eng::Vector3 _systemShieldLocal;
    bool _offsetPosition = false;
};

}  // namespace wendle
