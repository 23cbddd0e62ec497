// The monthly sign-in calendar: this month's days and cumulative rewards, their states from the
// player variable "sign", the re-sign and double purchase with their prices, the requests and
// the calendar's red dot.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "activities/ESignState.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/PassTables.gen.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
struct CJsonVar;

/// The process-wide monthly sign-in manager; created on first use. The server keeps the progress
/// in the player variable "sign" (`values[0]` signed days, `values[1]` doubled days, `values[2]`
/// and `values[3]` the cumulative rewards taken and taken doubled, `value` 1 once the double was
/// bought); this manager only reads it.
class DailySignMgr : public Singleton<DailySignMgr>, public AutoCreateSingletonAttribute {
public:
    static constexpr int32_t kDailySignKind = 3305;  ///< `EActivityType.DailySign`
    static constexpr int32_t kRedDot = 10053;        ///< the calendar's red dot (function id)
    static constexpr int32_t kTypeSign = 1;          ///< request type: sign today, or take a day's double
    static constexpr int32_t kTypeRepair = 2;        ///< request type: re-sign (day 0: every missed day)
    static constexpr int32_t kTypePoint = 3;         ///< request type: take a cumulative reward

    /// Fills `DailySignMgrPort` with this manager.
    static void InstallPort();

    void Initialize() override;
    void Uninitialize() override;
    /// Takes the "month_login" table and the two prices of the "normal" row.
    void InitConfig();

    /// The price of re-signing one day (`RepairPrice`); null when the settings have none.
    [[nodiscard]] const JCItemData* RepairPrice() const { return _repairPrice ? &*_repairPrice : nullptr; }
    /// The price of the month's double reward (`DoublePrice`); null when the settings have none.
    [[nodiscard]] const JCItemData* DoublePrice() const { return _doublePrice ? &*_doublePrice : nullptr; }

    /// The variable "sign"; null without it or without player data.
    [[nodiscard]] static std::shared_ptr<CJsonVar> GetSignVar();
    /// The double reward was bought for this month.
    [[nodiscard]] static bool IsDouble();
    /// Today's day of the month on the server's clock, in the device's time zone. Each call reads the
    /// clock and the zone afresh; a screen that asks for many days reads it once per redraw and hands
    /// it to the overloads below that take `today`.
    [[nodiscard]] static int32_t Today();

    /// This month's rows up to the month's last day, by `day`; empty, with a log line, for a
    /// month the table lacks. The rows live with the table this manager holds.
    [[nodiscard]] std::vector<const JCMonthLoginData*> GetMonthlyData() const;
    /// This month's cumulative rows (those with `extra_reward`), by `day`, in a list reused by
    /// every call: a caller must not hold it across calls.
    const std::vector<const JCMonthLoginData*>& GetMonthlyPointData();
    /// The days 1..today that are signed.
    [[nodiscard]] static int32_t GetSignCount() { return GetSignCount(Today()); }
    [[nodiscard]] static int32_t GetSignCount(int32_t today);
    /// Signed days over the row's `day`; 0 for a row of day 0.
    [[nodiscard]] static float GetCurProgress(const JCMonthLoginData& row);
    /// The days 1..today that are not signed, today included.
    [[nodiscard]] static int32_t GetRepairCount() { return GetRepairCount(Today()); }
    [[nodiscard]] static int32_t GetRepairCount(int32_t today);
    /// The state of day `day` of this month.
    [[nodiscard]] static ESignState GetSignState(int32_t day) { return GetSignState(day, Today()); }
    [[nodiscard]] static ESignState GetSignState(int32_t day, int32_t today);
    /// The state of the cumulative reward of the row whose `day` is given.
    [[nodiscard]] static ESignState GetPointState(int32_t day) { return GetPointState(day, Today()); }
    [[nodiscard]] static ESignState GetPointState(int32_t day, int32_t today);

    /// Re-signs `day` (0: every missed day) for `count` times the re-sign price: the recommended
    /// purchase when the player lacks it, else a confirmation whose button sends the request.
    void OnRepairSign(int32_t day, int32_t count);
    /// Buys the month's double reward: a confirmation first, then on its button the request, or
    /// the recommended purchase when the player lacks the price.
    void OnBuyDouble();
    /// The sign-in face is due: the calendar's activity is open and the face was not shown today.
    [[nodiscard]] static bool CanShowDailySignFace();
    /// Sends "game.monthLoginSign" {day, type}; the reply reaches OnSignCallback.
    void ReqDailySign(int32_t day, int32_t type);
    /// Sends "game.buyMonthLoginDouble"; the reply reaches OnBuyDoubleCallback.
    void ReqBuyDouble();
    /// The sign reply: the error tip, the reward tip, `CEvent.DailySignSuccess` and the red dot.
    void OnSignCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// The double purchase's reply: the error tip or `CEvent.BuyDoubleSuccess`.
    void OnBuyDoubleCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// Red dot (10053, ""): 1 for a day to sign or a double to take today, 2 with a cumulative
    /// reward ready as well, 1 for that reward alone.
    void UpdateRed();

private:
    std::shared_ptr<JCMonthLogin> _localConfig;          ///< `_localConfig`, the "month_login" table
    std::optional<JCItemData> _repairPrice;              ///< `_repairPrice`, first of `monthlogincost`
    std::optional<JCItemData> _doublePrice;              ///< `_doublePrice`, first of `monthcarddouble`
    std::vector<const JCMonthLoginData*> _tmpPointList;  ///< `_tmpPointList`, GetMonthlyPointData's list
};

}  // namespace wendle
