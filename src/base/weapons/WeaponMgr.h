// The weapon centre: the owned weapon cards, the lists of each slot kind, the exchange shop and
// its score bar, and the equip and upgrade requests.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "config/legacy/WeaponEnums.gen.h"
#include "engine/core/Subscription.h"
#include "engine/json/OrderedMap.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "net/CSTcpMsg.h"

namespace wendle {

class LoginFanOut;
class WeaponCardExchangeData;
class WeaponData;
struct CJsonWeapon;
struct JCShopData;
struct JCWeapon;
struct JCWeaponData;
struct MsgRspLogin;

/// The manager owns every weapon; the slot lists and the callers' lists share the same objects,
/// so an entry a list still holds after a deletion stays valid.
class WeaponMgr : public Singleton<WeaponMgr>, public AutoCreateSingletonAttribute, public CEventOwner {
public:
    using WeaponPtr = std::shared_ptr<WeaponData>;
    using WeaponList = std::vector<WeaponPtr>;

    static constexpr int32_t WeaponMaxCount = 300;
    static constexpr int32_t WeaponCardGroup = 13;
    /// The bar fractions at the stage bounds.
    static constexpr std::array<float, 6> _scorePec = {0.0F, 0.03F, 0.1F, 0.298F, 0.6F, 1.0F};

    WeaponMgr();
    ~WeaponMgr() override;

    /// Registers the push and logout handlers.
    void Initialize() override;
    void Uninitialize() override;

    // ---- life cycle
    void InitByLogin(const std::shared_ptr<MsgRspLogin>& login);
    [[nodiscard]] static eng::Subscription PlugInto(LoginFanOut& steps);
    /// Drops the owned weapons and every slot list.
    void Clear();

    // ---- weapons
    [[nodiscard]] std::shared_ptr<const JCWeaponData> GetWeaponConfig(int32_t typeId);
    [[nodiscard]] WeaponPtr GetOnceWeaponData(int32_t typeId);
    [[nodiscard]] WeaponList GetAllWeaponDatas();
    [[nodiscard]] WeaponPtr GetOwnedWeapon(int64_t weaponId) const;
    [[nodiscard]] const eng::OrderedMap<int64_t, WeaponPtr>& OwnWeapons() const { return _ownWeapons; }
    /// Empties `weapons` and fills it with every owned weapon in weapon order; nothing for null.
    void GetOwnedWeapons(WeaponList* weapons) const;
    /// Negative when `a` comes first: higher quality, then higher level, then lower config id,
    /// then lower weapon id.
    [[nodiscard]] static int32_t SortByQuaLv(WeaponData& a, WeaponData& b);
    /// The kept, sorted list of the owned weapons in a slot kind. A caller may hold it: a list
    /// dropped by the manager stays alive (and empty) for whoever still holds it.
    [[nodiscard]] std::shared_ptr<WeaponList> GetWeaponDatasByEquipType(EWeaponEquipType et);
    [[nodiscard]] WeaponList GetCanEquipWeaponDatas(int32_t group);
    /// Moves a weapon between the kept slot lists; a slot with no list yet is left to be built.
    void UpdateWeaponEquipType(int64_t weaponId, EWeaponEquipType oriEt, EWeaponEquipType curEt);

    // ---- upgrade dialog state
    [[nodiscard]] const WeaponPtr& MainWeapon() const { return _mainWeapon; }
    void SetMainWeapon(WeaponPtr weapon);
    [[nodiscard]] int32_t TmpTotalExp() const { return _tmpTotalExp; }
    void SetTmpTotalExp(int32_t exp);
    [[nodiscard]] bool IsMainWeaponCanMax();
    /// How many weapons one slot kind holds: the weapon centre's capacity; 0 without it.
    [[nodiscard]] int32_t GetWeaponCapacity() const;

    // ---- exchange shop
    [[nodiscard]] std::shared_ptr<std::vector<std::shared_ptr<JCShopData>>> GetWeaponShopDatas();
    [[nodiscard]] const std::vector<std::shared_ptr<WeaponCardExchangeData>>& GetWeaponCardExchangeDatas();
    [[nodiscard]] const std::array<int32_t, 6>& GetScoreStage();
    [[nodiscard]] float GetShowScorePec(int32_t score);
    [[nodiscard]] int32_t GetCurWeaponScore() const;

    // ---- requests (5 s screen lock each; the weapons change by push)
    /// `callback` gets the reply, or null on a time-out. A request sent while the last one
    /// waits is dropped by the connection, and then its callback is not kept.
    void ReqEquipWeapon(int64_t weaponId, EWeaponEquipType et, CSTcpMsg::Callback callback);
    void ReqUpgradeWeapon(int64_t weaponId, const std::vector<int64_t>& wps, CSTcpMsg::Callback callback);

private:
    void _InitConfig();
    void _AddOrMerge(int64_t id, const std::shared_ptr<CJsonWeapon>& record, bool fromPush);
    void _OnWeaponUpdate(const std::shared_ptr<eng::OrderedMap<int64_t, std::shared_ptr<CJsonWeapon>>>& updateWeapons,
                         const std::shared_ptr<std::vector<int64_t>>& deleteWeapons);
    void _SortList(WeaponList& list) const;

    std::shared_ptr<JCWeapon> _weaponConfig;
    eng::OrderedMap<int64_t, WeaponPtr> _ownWeapons;
    std::map<EWeaponEquipType, std::shared_ptr<WeaponList>> _equipWeapons;
    bool _bGotNewWeapon = false;
    std::shared_ptr<std::vector<std::shared_ptr<JCShopData>>> _weaponShopDatas;
    std::vector<std::shared_ptr<WeaponCardExchangeData>> _exchangeCards;
    bool _exchangeBuilt = false;
    std::array<int32_t, 6> _scoreStage{};
    bool _scoreStageBuilt = false;
    WeaponPtr _mainWeapon;
    int32_t _tmpTotalExp = 0;
    CSTcpMsg::Callback _equipCallback;
    CSTcpMsg::Callback _upgradeCallback;
};

}  // namespace wendle
