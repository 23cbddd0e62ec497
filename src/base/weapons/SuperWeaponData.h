// One super-weapon type in stock: its unit row (space and production), its super-weapon row
// (battle effect) and its server record.
#pragma once

#include <cstdint>
#include <memory>

namespace wendle {

struct CJsonSuperWeapon;
struct JCSuperWeaponData;
struct JCUnitData;

class SuperWeaponData {
public:
    SuperWeaponData(int64_t id, std::shared_ptr<JCUnitData> cfg, std::shared_ptr<const JCSuperWeaponData> cfg1,
                    std::shared_ptr<CJsonSuperWeapon> svrData);

    [[nodiscard]] int64_t ID() const { return _id; }
    /// The unit row's id; 0 without row.
    [[nodiscard]] int32_t TypeId() const;
    [[nodiscard]] const std::shared_ptr<JCUnitData>& LocalCfg() const { return _locCfg; }
    [[nodiscard]] const std::shared_ptr<const JCSuperWeaponData>& LocalCfg1() const { return _locCfg1; }
    [[nodiscard]] const std::shared_ptr<CJsonSuperWeapon>& ServerData() const { return _svrData; }
    /// The number in stock; 0 without record.
    [[nodiscard]] int32_t Count() const;
    /// Replaces the record, also by none.
    void SetServerData(std::shared_ptr<CJsonSuperWeapon> svr) { _svrData = std::move(svr); }

private:
    int64_t _id = 0;
    std::shared_ptr<JCUnitData> _locCfg;
    std::shared_ptr<const JCSuperWeaponData> _locCfg1;
    std::shared_ptr<CJsonSuperWeapon> _svrData;
};

}  // namespace wendle
