// The player's wallet: the base resources and their maxima, credits, tickets, honours and owned
// items read from the player model and the item bag, the cost checks with their "not enough"
// pop-ups, missing amounts, and the local adjustments made before the server confirms.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ports/BagMgrPort.h"
#include "config/items/fwd.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CItemData;
class Data;
struct JCBuildingCost;
struct MsgRspLogin;

/// The one wallet front of the client, installed into the bag manager's slot at start-up. It
/// keeps no state of its own: every amount lives in `SelfPlayerInfo`'s live model or in
/// `PropMgr`. A getter answers 0 while the model has no record; a setter changes nothing then.
class BagMgr : public Singleton<BagMgr>, public AutoCreateSingletonAttribute, public BagMgrPort {
public:
    /// Receives whether the need was met (false: the pop-up was left or failed).
    using ShowPopAction = std::function<void(bool)>;
    /// The icon and icon folder of the owned building of a model; nullopt when none is owned.
    using BuildingIconSource = std::function<std::optional<std::pair<std::string, std::string>>(int32_t model)>;

    /// Puts the instance into the bag manager's slot (the slot does not own it).
    static void Install();
    /// Does nothing: every amount is read live.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);

    // ---- wallet
    [[nodiscard]] int64_t R1() const;
    void SetR1(int64_t v);
    [[nodiscard]] int64_t R1Max() const;
    void SetR1Max(int64_t v);
    [[nodiscard]] int64_t R2() const;
    void SetR2(int64_t v);
    [[nodiscard]] int64_t R2Max() const;
    void SetR2Max(int64_t v);
    [[nodiscard]] int64_t R5() const;
    void SetR5(int64_t v);
    [[nodiscard]] int64_t R5Max() const;
    void SetR5Max(int64_t v);
    [[nodiscard]] int64_t R6() const;
    void SetR6(int64_t v);
    [[nodiscard]] int64_t R6Max() const;
    void SetR6Max(int64_t v);
    /// The alliance contribution held; 0 outside an alliance.
    [[nodiscard]] int64_t R14() const;
    [[nodiscard]] int64_t Credits() const;
    void SetCredits(int64_t v);
    [[nodiscard]] int64_t Credits2() const;
    void SetCredits2(int64_t v);
    [[nodiscard]] int64_t AnyCredit() override;
    [[nodiscard]] int64_t Ticket() override;
    void SetTicket(int32_t v);
    [[nodiscard]] int64_t Honor() const;
    [[nodiscard]] int64_t HeroHonor() const;
    [[nodiscard]] bool IsR1Full() const { return R1() >= R1Max(); }
    [[nodiscard]] bool IsR2Full() const { return R2() >= R2Max(); }
    [[nodiscard]] bool IsR5Full() const { return R5() >= R5Max(); }
    [[nodiscard]] bool IsR6Full() const { return R6() >= R6Max(); }

    // ---- counts
    /// Items (kinds 1 and 87) by id, R1, R2, R5, R6, change credits (60) and credits (61); 0 otherwise.
    [[nodiscard]] int64_t GetGoodsCount(EType type, int32_t id) override;
    [[nodiscard]] int64_t GetGoodsCount(int32_t type, int32_t id) {
        return GetGoodsCount(static_cast<EType>(type), id);
    }
    [[nodiscard]] int64_t GetResNum(const CItemData& data);
    /// Items and talent items by id, hero honour, the base resources, change credits, any credit,
    /// tickets and honour; 0 for other kinds.
    [[nodiscard]] int64_t GetResNum(EType et, int32_t id) override;
    /// R1, R2, R5, R6 and the alliance contribution (r14).
    [[nodiscard]] int64_t OwnedOfCostKey(std::string_view key) override;
    /// At least one ten-minute (4106) or one-hour (4107) speed-up card is owned.
    [[nodiscard]] bool HasAcceleratorCard();
    /// The daily gift of stack `id` can be claimed: not received on the current local day.
    [[nodiscard]] bool CheckGiftClaim(int64_t id);

    // ---- checks (none changes the wallet)
    [[nodiscard]] bool CheckResEnough(EType et, int64_t needV, int32_t id) override;
    /// The check with item id 0; when short, the "not enough" pop-up of the kind.
    bool CheckResEnough(EType et, int64_t needV, const ShowPopAction& showPopAction);
    [[nodiscard]] bool CheckResEnough(const JCItemData* data) override;
    /// Items and talent items without a pop-up; other kinds as the form above.
    bool CheckResEnough(const JCItemData* data, const ShowPopAction& showPopAction);
    /// Every element passes (stops at the first failure); when short and an action is given,
    /// offers the missing base resources.
    bool CheckResEnough(const std::vector<JCItemData>* datas, const ShowPopAction& showPopAction);
    [[nodiscard]] bool CheckResEnough(const JCBuildingCost* cost);
    /// Every amount times `multiple` (below 0 counts as 1; 0 always passes); the product saturates.
    [[nodiscard]] bool CheckResEnough(const JCBuildingCost* cost, int32_t multiple);

    // ---- pop-ups
    void ShowResNotEnoughPop(EType et, int64_t needV, const ShowPopAction& showPopAction);
    /// The missing base resources of the failing elements under "r1", "r2", "r5", "r6".
    [[nodiscard]] std::unique_ptr<Data> ResNotEnoughPopData(const std::vector<JCItemData>& datas);
    /// With an action, the buy-resources pop-up; otherwise the store on its resource tab.
    void ShowPop(const Data& resNeed, const ShowPopAction& showPopAction);
    /// The storage tip with the icon of the owned building of `type`; nothing when none is owned.
    void ShowBaseResTip(int32_t type, const std::string& title, const std::string& desc);
    /// Where ShowBaseResTip finds the owned building's icon; the default finds none.
    void SetBuildingIconSource(BuildingIconSource source) { buildingIcons_ = std::move(source); }

    // ---- local adjustments (the next push overwrites them; amounts may go below 0)
    void AddByCost(const JCBuildingCost* cost, int32_t multiple = 1);
    void ConsumeCost(const JCBuildingCost* cost, int32_t multiple = 1);
    void AddGoods(const JCItemData* item);
    void ConsumeGoods(const JCItemData* item);

private:
    void Adjust(const JCBuildingCost* cost, int64_t multiple, int64_t sign);
    void AdjustGoods(const JCItemData* item, int64_t sign);

    BuildingIconSource buildingIcons_;
};

/// Applies rewards and consumptions of item records to the wallet.
class AwardConsumeHandler {
public:
    /// One applied award: a clone of it and the owned count before it.
    class AppendAward {
    public:
        std::shared_ptr<JCItemData> award;
        int64_t OldVal1 = 0;
    };

    static std::shared_ptr<AppendAward> AddAward(const JCItemData& award);
    /// `needNotifyDataChange` has no effect.
    static std::vector<std::shared_ptr<AppendAward>> AddAward(const std::vector<JCItemData>& awards,
                                                              bool needNotifyDataChange);
    /// `showTips` has no effect.
    [[nodiscard]] static bool CheckCanConsume(const JCItemData& con, bool showTips);
    [[nodiscard]] static bool CheckCanConsume(const std::vector<JCItemData>* cons, bool showTips);
    static void Consume(const JCItemData* con);
    static void Consume(const std::vector<JCItemData>* cons);
};

}  // namespace wendle
