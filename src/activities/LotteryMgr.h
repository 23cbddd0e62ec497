// The draws ("lotteries"): the draw rows, their quotas and day counters, the draw request, the
// recruitment red dots and the drop previews.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "activities/LotteryData.h"
#include "config/tables/JCActivity.gen.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
class HeroData;
struct CJsonVar;
struct PropData;

/// The process-wide draw manager.
class LotteryMgr : public Singleton<LotteryMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// The draw ids (rows of the "lottery" table) named in code.
    enum class ELotteryType : int32_t {
        FREE = 1,
        SINGLE = 2,
        THREE = 3,
        LIMIT_SINGLE = 4,
        LIMIT_THREE = 5,
        LIMIT_THIRTY = 6,
        NewNormal_One = 401,
        NewNormal_Five = 402,
        NewNormal_OneP = 403,
        NewNormal_FiveP = 404,
        NewNormal_FreeSale = 405,
        NewHonor_One = 1301,
        NewHonor_Five = 1302,
        NewHonor_OneP = 1303,
        NewHonor_FiveP = 1304,
    };
    /// The recruitment page the player entered by.
    enum class ELotteryClicking : int32_t { NORMAL = 0, LIMIT = 1, CHOICE = 2, NewNormal = 3, NewHonor = 4 };
    static constexpr int32_t kChoiceHeroGroup = 10003;
    static constexpr int32_t kXmasGroup = 20025;

    using Callback = std::function<void(const std::shared_ptr<CSTcpMsg>&)>;
    using HeroList = std::vector<std::shared_ptr<HeroData>>;
    using PropList = std::vector<std::shared_ptr<PropData>>;

    ~LotteryMgr() override;
    /// Loads the rows and refreshes the red dots after each draw and quest update.
    void Initialize() override;
    void Uninitialize() override;
    /// Puts this manager behind the lottery port.
    static void InstallPort();

    /// Indexes the "lottery" table's rows whose key is an integer, once.
    void InitConfig();
    void Clear() { _lotteryCfgDatas.clear(); }

    // ---- rows ----
    [[nodiscard]] const JCLotteryData* GetConfigFromType(int32_t type) const;
    [[nodiscard]] const JCLotteryData* GetConfigFromType(ELotteryType type) const {
        return GetConfigFromType(static_cast<int32_t>(type));
    }
    [[nodiscard]] std::vector<std::shared_ptr<LotteryData>> GetLotteryDatas(int32_t groupId) const;
    /// The rows of the group in id order, in a list reused by the next call.
    [[nodiscard]] const std::vector<const JCLotteryData*>& GetLotteryConfigs(int32_t groupId);
    [[nodiscard]] std::shared_ptr<LotteryData> GetOnceLotteryData(int32_t lotteryId) const;
    [[nodiscard]] const JCLotteryData* GetLotteryConfig(int32_t groupId, int32_t heroId, int32_t dCnt) const;
    [[nodiscard]] const JCLotteryData* GetDrawConfigFromCount(int32_t count, int32_t groupId) const;
    [[nodiscard]] const JCLotteryData* GetXmasConfigFromCount(int32_t count) const {
        return GetDrawConfigFromCount(count, kXmasGroup);
    }
    [[nodiscard]] std::shared_ptr<CJsonVar> GetFreeConfig(int32_t id) const;
    [[nodiscard]] std::shared_ptr<CJsonVar> GetSaleConfig(int32_t id) const;
    [[nodiscard]] std::shared_ptr<CJsonVar> GetDrawVar(int32_t group) const;
    /// The free draws left (draw 1's count minus its uses); 0 without the row.
    [[nodiscard]] int32_t GetFreeCount() const;
    [[nodiscard]] int32_t GetFreeCD() const;
    [[nodiscard]] int32_t GetSaleCount() const;
    [[nodiscard]] int32_t GetSaleCD() const;
    [[nodiscard]] int32_t GetLimitSaleCount() const;
    [[nodiscard]] int32_t GetLimitSaleCD() const;
    /// The player's new-normal draw count; 0 without player data.
    [[nodiscard]] int32_t GetNewNormalLotCnt() const;

    // ---- hero of choice ----
    /// The chosen hero; on a device without a choice, the first hero of the group, kept.
    int32_t GetChoiceHeroID();
    void SetChoiceHeroID(int32_t id);
    [[nodiscard]] const JCLotteryData* GetChoiceConfigFromID(int32_t count);
    [[nodiscard]] std::vector<int32_t> GetChoiceHeroIDs() const;

    // ---- draws ----
    /// Sends the draw; the caller handles the reply. Id 0 is refused.
    void ReqLottery(int32_t id, Callback callback, int32_t lotteryTimes);
    void ReqGetLotteryConfig(int32_t group);
    void OnLimitCallback(const std::shared_ptr<CSTcpMsg>& msg);
    /// Stores the rows of a limited-draw reply under their ids.
    void InitConfigFromServer(const std::vector<JCLotteryData>& configs);
    [[nodiscard]] bool LimitSuccess() const { return _limitSuccess; }
    /// The draws of that type made today on this device.
    int32_t GetTodayCountFromType(int32_t type);
    void AddTodayCountFromType(int32_t type);

    [[nodiscard]] ELotteryClicking ClickingType() const { return _clickingType; }
    void SetClickingType(ELotteryClicking type) { _clickingType = type; }

    /// Recruitment red dots: 10091 (the free new-normal sale and the award prop) and 10092.
    void UpdateRedData();

    // ---- drop previews (built once, then appended to the caller's lists) ----
    void GetNewNormalDropData(HeroList& heroDatas, PropList& propDatas);
    void GetNewHonorDropData(HeroList& heroDatas, PropList& propDatas);

private:
    void BuildPreview(const std::vector<int32_t>& draws, std::unique_ptr<HeroList>& heroes,
                      std::unique_ptr<PropList>& props);
    void ExpandDrops(const std::set<int32_t>& dropIds, std::unique_ptr<HeroList>& heroes,
                     std::unique_ptr<PropList>& props);

    std::map<int32_t, JCLotteryData> _lotteryCfgDatas;
    bool _limitSuccess = false;
    ELotteryClicking _clickingType = ELotteryClicking::NORMAL;
    std::vector<const JCLotteryData*> _tmpChoiceHeroList;
    std::set<int32_t> _tmpHeroIds;
    std::set<int32_t> _tmpPropIds;
    std::unique_ptr<HeroList> _normalDropHeros;
    std::unique_ptr<PropList> _normalDropProps;
    std::unique_ptr<HeroList> _honorDropHeros;
    std::unique_ptr<PropList> _honorDropProps;
};

}  // namespace wendle
