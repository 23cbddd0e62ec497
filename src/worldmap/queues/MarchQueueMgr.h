// The march queues: one slot per queue the player owns plus the VIP and pass slots, the server's
// queue records spread over them, and what the queue panel shows of each slot.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

struct CjsonSlgMarchQueueData;
struct MsgRspLogin;
struct PathInfo;
class SlgBuffData;

/// What occupies a queue slot.
enum class EMarchQueueType : int32_t {
    None = 0,          ///< the slot is empty
    MarchingLine = 1,  ///< a march on the way, out or home
    Assemble = 2,      ///< a rally
    Garrisons = 3,     ///< troops stationed at a place
    Occ = 4,           ///< troops occupying or gathering at a place
};

/// One queue slot: the server record occupying it (or none) and why it is locked (empty: unlocked).
class MarchQueueData {
public:
    /// The panel's look of one queue type: icon name, icon folder, title key.
    struct TypeRow {
        const char* icon;
        const char* iconRoot;
        const char* title;
    };
    /// The looks by `EMarchQueueType`.
    static const std::array<TypeRow, 5> TypeMarchQueue;

    std::shared_ptr<const CjsonSlgMarchQueueData> _svrData;
    std::string LockTip;

    [[nodiscard]] bool IsUse() const { return _svrData != nullptr; }
    [[nodiscard]] EMarchQueueType Type() const;
    [[nodiscard]] int64_t MarchingLineId() const;
    [[nodiscard]] int32_t RecallTid() const;
    [[nodiscard]] bool IsUnlock() const { return LockTip.empty(); }
    void SetSvrData(std::shared_ptr<const CjsonSlgMarchQueueData> record) { _svrData = std::move(record); }
    void Reset() { _svrData.reset(); }

    /// Seconds left: a march's path time (a waiting rally's time to its start), a gathering's end,
    /// 1 for garrisons and rallies, 0 for an empty slot.
    [[nodiscard]] int32_t RemainingTime() const;
    /// The whole time of a march or gathering; −1 for the other types.
    [[nodiscard]] int32_t AllTime() const;
    [[nodiscard]] bool IsActive() const { return RemainingTime() > 0; }
    /// A march whose own path starts more than 1 s from now: a rally still gathering.
    [[nodiscard]] bool IsAssembleMarch() const;
    [[nodiscard]] bool IsReturn() const;
    [[nodiscard]] bool IsCanReturn() const;
    /// The grid cell the camera moves to for this slot.
    [[nodiscard]] eng::Vector2Int JumpPos() const;
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] std::string Icon() const;
    [[nodiscard]] std::string IconRoot() const;

private:
    [[nodiscard]] PathInfo OwnPath() const;
};

class MarchQueueMgr : public Singleton<MarchQueueMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using Slot = std::shared_ptr<MarchQueueData>;
    using SlotList = std::vector<Slot>;
    using Records = std::vector<std::shared_ptr<CjsonSlgMarchQueueData>>;
    /// The pass whose bit 1 unlocks the pass slot.
    static constexpr int32_t kPassId = 15;
    static constexpr int32_t kQueueBuffType = 200;

    void Initialize() override;
    void Uninitialize() override;

    /// Builds the slots when the login reply carries player data.
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    [[nodiscard]] const SlotList& AllMarchQueueDatas();
    /// Gives the records to the slots in list order (unlocked first); records beyond the last slot go.
    void UpdateMarchQueue(const Records* records);
    /// The slots (only the active unlocked ones with `needActive`), unlocked, in use and soonest first;
    /// finished slots are emptied on the way.
    [[nodiscard]] SlotList GetActiveMarchQueue(bool needActive);
    /// Re-evaluates the VIP and pass slots.
    void CheckOtherQueue();
    /// March queues have no red dot.
    void UpdateRedDot() {}

    [[nodiscard]] const Slot& VipQueue() const { return _vipQueue; }
    [[nodiscard]] const Slot& PassQueue() const { return _passQueue; }

private:
    friend class Singleton<MarchQueueMgr>;
    MarchQueueMgr() = default;
    ~MarchQueueMgr() override;

    void InitShowQueue();
    void OnLogoutEvent();
    void CheckBuff(const std::shared_ptr<SlgBuffData>& buff);

    SlotList _allMarchQueueDatas;
    Slot _vipQueue = std::make_shared<MarchQueueData>();
    Slot _passQueue = std::make_shared<MarchQueueData>();
};

}  // namespace wendle
