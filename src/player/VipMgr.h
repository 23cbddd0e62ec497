// The VIP level's and the military rank's benefits, their daily claims and gift purchase, and their two red dots.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

struct CJsonMilitaryRank;

/// The process-wide VIP and military-rank manager, created on first access.
class VipMgr : public Singleton<VipMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// The tables the manager reads.
    struct Tables {
        std::shared_ptr<JCStore> store;
        std::shared_ptr<JCVipConfig> militaryrank;
    };
    using TableSource = std::function<Tables()>;

    static constexpr const char* JXIconRoot = "Assets/ArtResources/Textures/Atlas/Vip/";
    static constexpr int32_t kOldVipDot = 10034;  ///< `FuncID.OldVip`, the VIP daily reward's badge

    VipMgr();
    ~VipMgr() override;

    void Initialize() override;
    void Uninitialize() override;

    /// Where the tables come from (default: the config registry); the next first use reads it.
    void SetTableSource(TableSource source);

    // ---- VIP
    [[nodiscard]] std::optional<JCVip> GetVipConfig(int32_t vipLv);
    /// The VIP level's free speed-up seconds plus the month card's.
    [[nodiscard]] int32_t GetFreeTime();
    /// The VIP level's extra builders plus the military rank's.
    [[nodiscard]] int32_t GetPeopleCnt();
    /// The VIP daily reward can be claimed: VIP time left and no claim on today's local date.
    [[nodiscard]] bool CheckVIPReward();
    void ReqReceiveVIPReward(CSTcpMsg::Callback callback);
    void ReqDrawVIPReward(int64_t a, int64_t b, CSTcpMsg::Callback callback);

    // ---- military rank
    [[nodiscard]] int32_t CurTotalExp() const;
    [[nodiscard]] int32_t JXLv();
    /// The level of the highest rank row whose experience is reached; 1 when none is.
    [[nodiscard]] int32_t JXExp2Lv(int32_t exp);
    [[nodiscard]] int32_t JXMaxLv();
    [[nodiscard]] int32_t JXActiveRemainTime() const;
    [[nodiscard]] bool JXActive() const { return JXActiveRemainTime() > 0; }
    [[nodiscard]] bool CanGetDailyExp() const;
    /// The server variable "military_daily_rewards"; -1 without it.
    [[nodiscard]] int32_t CanGetDailyAward() const;
    [[nodiscard]] bool CanBuyGift(int32_t lv);
    [[nodiscard]] bool CanFreeModifyName() const;
    [[nodiscard]] std::optional<JCVipJX> GetVipJX(int32_t lv);
    [[nodiscard]] const std::vector<JCVipJX>& GetAllVipJX();
    [[nodiscard]] int32_t GetJXPeopleCnt();
    [[nodiscard]] int32_t GetJXHeroSolts();  ///< (sic)
    void GetJXWorkerData(int32_t& wCnt, int32_t& remainTime);
    void ReqGetJXDailyExp();
    void ReqGetJXDailyAward();
    void ReqBuyJXGift(int32_t lv);

    void OnDailyExpReply(const std::shared_ptr<CSTcpMsg>& msg);
    void OnDailyAwardReply(const std::shared_ptr<CSTcpMsg>& msg);
    void OnBuyGiftReply(const std::shared_ptr<CSTcpMsg>& msg);
    /// Refreshes the military-rank badge and the VIP daily reward's badge.
    void UpdateRedDots();

    /// Installs the VIP port of the game flow onto this manager.
    static void InstallPort();

private:
    [[nodiscard]] std::shared_ptr<CJsonMilitaryRank> Military() const;
    void LoadVip();
    void LoadJX();

    std::map<int32_t, JCVip> _vipCfgs;  ///< VIP level -> row
    std::vector<JCVipJX> _jxVips;       ///< rank rows by id
    int32_t _jxMaxLv = 0;               ///< 0 until counted
    TableSource source_;                ///< the tables; empty: the registry
};

}  // namespace wendle
