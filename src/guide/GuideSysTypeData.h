// The triggers of the feature guides: what each kind of guide waits for, and the one call-back when it first holds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "events/CEventOwner.h"

namespace wendle {

/// The trigger kind of a "guide" row; each value's name is the name of its trigger class.
enum class EGuideType : int32_t {
    GuideFunctionData = 1,
    GuidePlayerLevelData = 2,
    GuideBuildingData = 3,
    GuidePlotLevelData = 4,
    GuideAllianceLevelData = 5,
};

/// What a trigger is built with: the row's parameters and the guide's call-back (its argument is `ignore`).
struct GuideDataParam {
    std::vector<int32_t> param;
    std::function<void(bool)> triggerAction;
};

/// A guide's trigger: subscribed to the events of its kind until its condition first holds.
class GuideSysTypeData : public CEventOwner {
public:
    explicit GuideSysTypeData(GuideDataParam data) : _triggerData(std::move(data)) {}
    GuideSysTypeData(const GuideSysTypeData&) = delete;
    GuideSysTypeData& operator=(const GuideSysTypeData&) = delete;
    /// The subscriptions end with the trigger.
    virtual ~GuideSysTypeData();

    /// Subscribes to the kind's events.
    virtual void Initialize() {}
    /// Removes every subscription this trigger holds.
    virtual void Uninitialize();
    [[nodiscard]] virtual bool CheckTrigger() { return false; }
    /// When the condition holds: unsubscribes, then calls the guide back once.
    virtual void SendTriggerEvent();

    /// The trigger of the row's kind, or null for a kind outside 1-5.
    [[nodiscard]] static std::unique_ptr<GuideSysTypeData> Create(int32_t type, GuideDataParam data);

protected:
    /// The row's parameter at `index`; 0 when the row is shorter.
    [[nodiscard]] int32_t Param(size_t index) const {
        return index < _triggerData.param.size() ? _triggerData.param[index] : 0;
    }

    GuideDataParam _triggerData;
};

/// Holds once the function `param[0]` is unlocked.
class GuideFunctionData final : public GuideSysTypeData {
public:
    explicit GuideFunctionData(GuideDataParam data) : GuideSysTypeData(std::move(data)), _funcID(Param(0)) {}
    void Initialize() override;
    [[nodiscard]] bool CheckTrigger() override;

private:
    int32_t _funcID;
};

/// Holds once the player's level reaches `param[0]`.
class GuidePlayerLevelData final : public GuideSysTypeData {
public:
    explicit GuidePlayerLevelData(GuideDataParam data) : GuideSysTypeData(std::move(data)), triggerLevel(Param(0)) {}
    void Initialize() override;
    [[nodiscard]] bool CheckTrigger() override;

private:
    int32_t triggerLevel;
};

/// Holds once the player owns a building of type `param[0]` at level `param[1]` or above.
class GuideBuildingData final : public GuideSysTypeData {
public:
    explicit GuideBuildingData(GuideDataParam data)
        : GuideSysTypeData(std::move(data)), buildingType(Param(0)), unlockLevel(Param(1)) {}
    void Initialize() override;
    [[nodiscard]] bool CheckTrigger() override;

private:
    int32_t buildingType;
    int32_t unlockLevel;
};

/// Holds once a battle ends with exactly the parameters as its [mode, won] values.
class GuidePlotLevelData final : public GuideSysTypeData {
public:
    explicit GuidePlotLevelData(GuideDataParam data)
        : GuideSysTypeData(std::move(data)), triggerLevel(_triggerData.param) {}
    void Initialize() override;
    [[nodiscard]] bool CheckTrigger() override { return isEnable; }

private:
    void OnBattleEnd(const std::vector<int32_t>& triggerValue);

    std::vector<int32_t> triggerLevel;
    bool isEnable = false;
};

/// Holds once the player's loaded alliance reaches level `param[0]`.
class GuideAllianceLevelData final : public GuideSysTypeData {
public:
    explicit GuideAllianceLevelData(GuideDataParam data) : GuideSysTypeData(std::move(data)), unlockLevel(Param(0)) {}
    void Initialize() override;
    [[nodiscard]] bool CheckTrigger() override;

private:
    int32_t unlockLevel;
};

}  // namespace wendle
