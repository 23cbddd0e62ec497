// The unlock conditions of a function: player, building and alliance level, open activity, active campaign and
// main-quest chapter.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "events/CEventOwner.h"

namespace wendle {

/// The condition kinds; each value's name is the class that implements it (`FunctionData.EFuncDataType`).
enum class EFuncDataType : int32_t {
    FuncUnlockBuildingLevel = 1,
    FuncUnlockPlayerLevel = 2,
    FuncUnlockUnionLevel = 3,
    FuncUnlockActivity = 4,
    FuncUnlockCampaign = 5,
    FuncUnlockMainQuest = 6,
};

/// The construction argument of every condition.
struct UnlockDataParam {
    int32_t id = 0;                      ///< the `activeID` entry at the condition's position
    int32_t level = 0;                   ///< the `activeLevel` entry at the condition's position
    std::function<void()> unlockAction;  ///< asks the owning function to announce its state again
};

/// Base of the condition kinds. One-way by default: once an event finds it met, it stops listening for good.
class FuncUnlockData : public CEventOwner {
public:
    explicit FuncUnlockData(UnlockDataParam param) : _unlockData(std::move(param)) {}
    virtual ~FuncUnlockData();
    FuncUnlockData(const FuncUnlockData&) = delete;
    FuncUnlockData& operator=(const FuncUnlockData&) = delete;

    [[nodiscard]] virtual bool CheckUnlock(bool isShowTip) {
        (void)isShowTip;
        return false;
    }
    /// Subscribes to the kind's events.
    virtual void Initialize() {}
    /// Removes every subscription of this condition.
    virtual void Uninitialize();
    /// The localized description of what is required.
    [[nodiscard]] virtual std::string UnlockTip() { return {}; }
    /// An event arrived: one-way kinds call back once met and stop listening.
    virtual void SendFuncUnlockEvent();

    /// The condition of `kind`; null for a kind that is not one of the six.
    [[nodiscard]] static std::unique_ptr<FuncUnlockData> Create(int32_t kind, UnlockDataParam param);

protected:
    UnlockDataParam _unlockData;
};

/// A building of `buildingType` at `unlockLevel` or more.
class FuncUnlockBuildingLevel final : public FuncUnlockData {
public:
    explicit FuncUnlockBuildingLevel(UnlockDataParam param)
        : FuncUnlockData(std::move(param)), buildingType(_unlockData.id), unlockLevel(_unlockData.level) {}
    bool CheckUnlock(bool isShowTip) override;
    void Initialize() override;
    std::string UnlockTip() override;

    int32_t buildingType;
    int32_t unlockLevel;
};

/// The player's level at `unlockLevel` or more.
class FuncUnlockPlayerLevel final : public FuncUnlockData {
public:
    explicit FuncUnlockPlayerLevel(UnlockDataParam param)
        : FuncUnlockData(std::move(param)), unlockLevel(_unlockData.level) {}
    bool CheckUnlock(bool isShowTip) override;
    void Initialize() override;
    std::string UnlockTip() override;

    int32_t unlockLevel;
};

/// The player's alliance at `unlockLevel` or more.
class FuncUnlockUnionLevel final : public FuncUnlockData {
public:
    explicit FuncUnlockUnionLevel(UnlockDataParam param)
        : FuncUnlockData(std::move(param)), unlockLevel(_unlockData.level) {}
    bool CheckUnlock(bool isShowTip) override;
    void Initialize() override;
    std::string UnlockTip() override;

    int32_t unlockLevel;
};

/// An open activity of `activityType`; two-way.
class FuncUnlockActivity final : public FuncUnlockData {
public:
    explicit FuncUnlockActivity(UnlockDataParam param)
        : FuncUnlockData(std::move(param)), activityType(_unlockData.id) {}
    bool CheckUnlock(bool isShowTip) override;
    void Initialize() override;
    void SendFuncUnlockEvent() override;
    /// Seconds left of the last open row of the activity type that is not in its pre-show time; 0 without one.
    [[nodiscard]] int64_t GetEndTime();

    int32_t activityType;
};

/// The campaign `campaignID` exists and is active; two-way.
class FuncUnlockCampaign final : public FuncUnlockData {
public:
    explicit FuncUnlockCampaign(UnlockDataParam param) : FuncUnlockData(std::move(param)), campaignID(_unlockData.id) {}
    bool CheckUnlock(bool isShowTip) override;
    void Initialize() override;
    void SendFuncUnlockEvent() override;

    int32_t campaignID;
};

/// The main-quest chapter past `_unlockQuestChapter` (`level` - 1), or no current chapter.
class FuncUnlockMainQuest final : public FuncUnlockData {
public:
    explicit FuncUnlockMainQuest(UnlockDataParam param)
        : FuncUnlockData(std::move(param)), _unlockQuestChapter(_unlockData.level - 1) {}
    bool CheckUnlock(bool isShowTip) override;
    void Initialize() override;
    std::string UnlockTip() override;

    int32_t _unlockQuestChapter;
};

}  // namespace wendle
