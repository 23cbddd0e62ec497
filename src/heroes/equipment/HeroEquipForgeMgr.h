// The equipment forge manager: the equipment suits, the forge pools keyed by draw count, and the
// request that dismantles pieces.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
class HeroEquipSuitData;
struct JCHeroEquipSuit;
struct MsgRspLogin;

/// Forging is a draw of the shared lottery: this manager only picks and keys the lottery rows of
/// the two forges. The suits are set up once, on creation, and stay for the run.
class HeroEquipForgeMgr : public Singleton<HeroEquipForgeMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    /// Pieces of one suit that complete it, one per part.
    static constexpr int32_t PartCount = 4;
    /// The lottery group whose rows are the normal forge's pools.
    static constexpr int32_t NormalForgeGroup = 150;
    /// Pool rows by the draw count they stand for, in the order first met.
    using Pools = eng::OrderedMap<int32_t, JCLotteryData>;

    HeroEquipForgeMgr();
    ~HeroEquipForgeMgr() override;

    /// Loads the suits and registers the logout and dismantle-reply handlers.
    void Initialize() override;
    void Uninitialize() override;
    /// Nothing to recount.
    void UpdateRedDot() override {}
    /// Its step of the hero manager's login fill: nothing to fill, but a manager made before the
    /// tables were loaded takes them now.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    /// Takes the suit and lottery tables; suit objects already made stay.
    void InitCfg();

    /// The suit ids, ascending.
    [[nodiscard]] const std::vector<int32_t>& GetSuitMap() const { return _suitMap; }
    /// The suit of an id, or null.
    [[nodiscard]] std::shared_ptr<HeroEquipSuitData> GetSuitCfg(int32_t suitID) const;
    /// A new map of the normal forge's pools.
    [[nodiscard]] Pools GetNormalLotteryCfg() const;
    /// A new map of a suit forge's pools; empty for a suit the table lacks.
    [[nodiscard]] Pools GetSuitLotteryCfg(int32_t suitID) const;

    /// Asks the server to dismantle these pieces; an empty list sends nothing.
    void ReqResolve(const std::vector<int64_t>& ids);
    /// The dismantle reply: shows the returned items, then fires `HeroEquipResolve`.
    void MsgEventHeroEquipResolve(const std::shared_ptr<CSTcpMsg>& msg);

private:
    std::vector<int32_t> _suitMap;
    std::shared_ptr<JCHeroEquipSuit> _suitCfg;  // the suit table, whose map holds the rows
    std::map<int32_t, std::shared_ptr<HeroEquipSuitData>> _suitData;
    std::shared_ptr<JCLottery> lottery_;  // the pools are read from it on every call
};

}  // namespace wendle
