// The returning player's seven-day event: its timing, the red counts of its tabs and days, and the welcome pop-up
// shown at most once every thirty days.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "player/EActivityReturningType.h"

namespace wendle {

struct MsgRspLogin;
class LoginFanOut;

/// The process-wide returning-player manager; it keeps nothing and recomputes from the other managers.
class ReturnMgr : public Singleton<ReturnMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kFuncID = 10067;        ///< the event's function
    static constexpr int64_t kPopUpGap = 2'592'000;  ///< 30 days between two welcome pop-ups
    static constexpr int32_t kLastDay = 7;
    using DayCounts = std::map<int32_t, int32_t>;
    using TypeCounts = std::map<int32_t, std::map<std::string, int32_t>>;

    void Initialize() override;
    void Uninitialize() override;
    void UpdateRedDot() override;

    [[nodiscard]] int64_t ActivityStartTime() const;
    [[nodiscard]] int64_t ActivityEndTime() const;
    [[nodiscard]] int64_t ActivityRemainTime() const;
    [[nodiscard]] int64_t ActivityPassTime() const;
    [[nodiscard]] int32_t CurUnlockDay() const;
    [[nodiscard]] bool IsAllActivityOpen() const;
    [[nodiscard]] int32_t GetRedDot(EActivityReturningType t);
    [[nodiscard]] int32_t DailySignRedDot() const;
    [[nodiscard]] DayCounts DailyTaskRedDot(TypeCounts& typeRedInfo);
    [[nodiscard]] TypeCounts GetDefaultTypeRedDotInfo() const;
    void CheckRedDot() { UpdateRedDot(); }
    /// True at most once every 30 days while the event's function is unlocked; stores the show time when true.
    [[nodiscard]] bool CanShowPopUp();
    [[nodiscard]] int64_t GetLastTime() const;
    void SetLastTime();
    [[nodiscard]] std::string _prefStr() const;

    void InitByLogin(const std::shared_ptr<MsgRspLogin>&) {}
    void OnFuncUnlock(int32_t funcID);

    /// Plugs `InitByLogin` into its login step for as long as the handle lives.
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
};

}  // namespace wendle
