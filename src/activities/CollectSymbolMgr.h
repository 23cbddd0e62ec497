// The collect-symbol event of the new-year season: the four symbols' counts, the daily limits, the senders of waiting
// gifts, the draw window, the event's four requests with their outcomes as events, and its red dot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class CSTcpMsg;
struct CJsonPlayerBase;
struct CJsonVar;
struct JCItemData;

/// Bounds the manager puts on what the server hands it.
struct CollectSymbolSettings {
    /// Sender ids sent with one members request at most; the ids come from server variables, so a flood of them
    /// would otherwise go back out in one request.
    size_t maxMemberIds = 200;

    /// The process-wide settings (global state: a reset brings back the defaults).
    [[nodiscard]] static CollectSymbolSettings& Current();
};

/// The process-wide collect-symbol manager; created on first use. It keeps no counts of its own: every query reads
/// the bag, the player's variables and the constants table at the moment of the call.
class CollectSymbolMgr : public Singleton<CollectSymbolMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    static constexpr int32_t kActivityId = 3324;     ///< the event's activity config
    static constexpr int32_t kActivityType = 20301;  ///< fills the red-dot key and the battle-drop variable
    static constexpr int32_t kRedDotFunc = 10055;    ///< the new-year entry's function
    static constexpr int32_t kCostFirstId = 32210;   ///< the draw's cost: one each of 32210 to 32213
    static constexpr int32_t kSymbols = 4;           ///< the symbols of the event
    static constexpr float kLockSeconds = 5;         ///< each request's screen lock
    static constexpr const char* kLimitVar = "new_year_character_limit";
    static constexpr const char* kReceivePrefix = "new_year_character_receive_";
    static constexpr const char* kDropPrefix = "pvp_g_daily_drop_";

    /// Fills the collect-symbol port.
    static void InstallPort();

    ~CollectSymbolMgr() override;
    void Initialize() override;
    void Uninitialize() override;

    /// The symbols' item ids in symbol order; read from the constants table while the stored list is empty.
    const std::vector<int32_t>& SymbolIdList();
    /// The senders' profiles of the last members reply.
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonPlayerBase>>& ReceivedPlayerList() const {
        return _receivedPlayerList;
    }

    /// The owned count of each symbol, in symbol order.
    [[nodiscard]] std::vector<int32_t> GetSymbolCnt();
    [[nodiscard]] int32_t SendCnt() const;
    [[nodiscard]] int32_t GotCnt() const;
    [[nodiscard]] int32_t SendCntLimit() const;
    [[nodiscard]] int32_t GotCntLimit() const;
    [[nodiscard]] int32_t BattleGotCntLimit() const;
    /// The battle drops left today; never negative.
    [[nodiscard]] int32_t BattleGotRemainCnt() const;
    /// The gifts of symbol `index` waiting; 0 for an index without a symbol.
    [[nodiscard]] int32_t CanReceiveSymbolCnt(int32_t index);
    /// (sic) The senders of symbol `index`, in the variable's order.
    [[nodiscard]] std::vector<int64_t> CanReceiveSymbolPlayIdList(int32_t index);
    /// The senders of every symbol, each once at its first appearance.
    [[nodiscard]] std::vector<int64_t> AllReceiveSymbolPlayerIdList();
    /// The event runs and is not in its display-only tail.
    [[nodiscard]] bool IsActivityOpen() const;
    /// Today's receipts are below the limit and a gift waits.
    [[nodiscard]] bool CheckReceiveRedDot();
    /// A draw is possible now: one of each symbol, the event running and the local time inside the window.
    [[nodiscard]] bool CheckRewardRedDot();
    /// One of each of the four cost items.
    [[nodiscard]] static std::vector<JCItemData> LotteryCost();

    void ReqSendSymbol(int64_t giftId, int64_t targetId);
    void ReqGetSymbol(int32_t giftId);
    void ReqSymbolMember(const std::vector<int64_t>& ids);
    void ReqSymbolLottery();

    void OnRspSendSymbol(const std::shared_ptr<CSTcpMsg>& msg);
    void OnRspGetSymbol(const std::shared_ptr<CSTcpMsg>& msg);
    void OnRspSymbolMember(const std::shared_ptr<CSTcpMsg>& msg);
    void OnRspSymbolLottery(const std::shared_ptr<CSTcpMsg>& msg);

    /// The variable push: the badge and `CEvent.SymbolCntChangeFinish` once when a receive key changed.
    void OnSymbolReceivedInfoCome(
        const std::shared_ptr<eng::OrderedMap<std::string, std::shared_ptr<CJsonVar>>>& update);
    /// Recounts the event's badge: 0, 1 or 2 under the new-year entry.
    void UpdateRedDotCnt();

private:
    /// The symbols present, at most four; a shorter list is reported once.
    [[nodiscard]] size_t UsableSymbols();

    std::vector<int32_t> _symbolIdList;
    std::vector<std::shared_ptr<CJsonPlayerBase>> _receivedPlayerList;
    bool shortListLogged_ = false;  ///< the list of fewer than four symbols was reported
};

}  // namespace wendle
