// The super-weapon stock, the set carried into battle (the server's variable plus the local
// offsets not yet sent), the factory's storage and carry limits, and the carry request.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"

namespace wendle {

class AcademyData;
class LoginFanOut;
class SuperWeaponData;
class UnitData;
struct CJsonSuperWeapon;
struct JCSuperWeapon;
struct JCSuperWeaponData;
struct JCUnitData;
struct MsgRspLogin;

class SuperWeaponMgr : public Singleton<SuperWeaponMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using WeaponPtr = std::shared_ptr<SuperWeaponData>;
    using CarrySet = eng::OrderedMap<int64_t, int64_t>;

    /// The player variable holding the carried set.
    static constexpr const char* kCarryVar = "super_weapon_battle_carry";

    SuperWeaponMgr();
    ~SuperWeaponMgr() override;

    /// Registers the push and logout handlers.
    void Initialize() override;
    void Uninitialize() override;
    /// Fills the battle set-up's carried-set port from this manager.
    static void InstallPort();

    // ---- life cycle
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Empties the stock and drops the local offsets.
    void Clear();

    // ---- stock
    [[nodiscard]] std::shared_ptr<JCUnitData> GetUnitCfg(int32_t typeId) const;
    [[nodiscard]] std::shared_ptr<const JCSuperWeaponData> GetSuperWeaponCfg(int32_t typeId);
    [[nodiscard]] const eng::OrderedMap<int64_t, WeaponPtr>& SpawnWeapons() const { return _spawnWeapon; }
    [[nodiscard]] int32_t GetOwnSuperWeaponCnt(int32_t typeId) const;
    [[nodiscard]] int32_t GetHoldWeaponCntByType(int64_t typeId) const;

    // ---- carried set
    /// The server's carried set, positive counts only.
    [[nodiscard]] CarrySet GetCarryWeaponDic() const;
    [[nodiscard]] bool IsAutoFill() const;
    /// The server's set with the local offsets applied, each clamped to the stock; a merged
    /// count of 0 stays in the set.
    [[nodiscard]] CarrySet GetCarryWeaponWithCache() const;
    [[nodiscard]] int64_t GetEquipCnt(int64_t typeId) const;
    [[nodiscard]] int64_t GetCanCarryCnt(int64_t typeId) const;
    [[nodiscard]] int64_t WeaponCapacity() const;
    [[nodiscard]] int64_t WeaponCarryCnt() const;
    [[nodiscard]] int64_t GetCurCarryCapacity() const;
    /// Whether `number` more of `data` fit the carry capacity; `totalCnt` gets the space then used.
    [[nodiscard]] bool CheckCarryLimit(const UnitData& data, int64_t number, int64_t* totalCnt = nullptr) const;
    [[nodiscard]] int32_t GetCurProduceCapacity() const;
    /// Whether `cnt` more of `newAdd` (none: nothing more) fit the storage capacity.
    [[nodiscard]] bool CheckProduceLimit(const UnitData* newAdd, int64_t cnt) const;
    /// Carries `number` more (negative: fewer) of `data`'s type locally; refused with a message
    /// when the carry capacity would be passed.
    void SyncCarryWeapon(const std::shared_ptr<UnitData>& data, int32_t number);
    [[nodiscard]] bool IsValidCache() const;
    [[nodiscard]] bool EquipChanged() const { return _equipChanged; }
    /// Sends the merged set when it changed; whatever the reply, the local offsets are dropped.
    void ReqCarryWeapon();

    /// The factory's research items a factory of level `lv` allows and not yet researched.
    [[nodiscard]] std::vector<std::shared_ptr<AcademyData>> GetCanUnlockInfo(int32_t lv) const;

private:
    void _Apply(int64_t id, const std::shared_ptr<CJsonSuperWeapon>& record);
    void _OnSuperWeaponUpdate(
        const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonSuperWeapon>>>& updateSuperWeapon,
        const std::shared_ptr<std::vector<int64_t>>& deleteSuperWeapon);
    [[nodiscard]] int64_t StorageOf(int32_t typeId) const;

    eng::OrderedMap<int64_t, WeaponPtr> _spawnWeapon;
    std::shared_ptr<JCSuperWeapon> _superWeaponCfg;
    std::optional<CarrySet> _equipWeaponOffsetCache;
    bool _equipChanged = false;
};

}  // namespace wendle
