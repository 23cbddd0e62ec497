// A super-weapon type's id and stock.
#include "base/weapons/SuperWeaponData.h"

#include <utility>

#include "config/tables/JCUnit.gen.h"
#include "net/records/BaseRecords.gen.h"

namespace wendle {

// Bundles a weapon's config rows with its server record. The id is stored as given, while type and
// count are read from the unit row and the record on each call, so a swapped record shows at once.
SuperWeaponData::SuperWeaponData(int64_t id, std::shared_ptr<JCUnitData> cfg,
                                 std::shared_ptr<const JCSuperWeaponData> cfg1,
                                 std::shared_ptr<CJsonSuperWeapon> svrData)
    : _id(id), _locCfg(std::move(cfg)), _locCfg1(std::move(cfg1)), _svrData(std::move(svrData)) {}

int32_t SuperWeaponData::TypeId() const { return _locCfg ? _locCfg->id : 0; }

int32_t SuperWeaponData::Count() const { return _svrData ? _svrData->count : 0; }

}  // namespace wendle
