// One turret on a defence platform: the unit type mounted and its level, the type being
// installed in its place with the installation timer, and its title.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/weapons/MountedUnitSlot.h"

namespace wendle {

struct CJsonTurrets;

/// A turret the turret manager holds, or one the base map makes for what it shows.
class TurretsData final : public MountedUnitSlot<CJsonTurrets> {
public:
    TurretsData(int64_t tId, std::shared_ptr<JCUnitData> locCfg, std::shared_ptr<CJsonTurrets> svrData);

    /// The id given at construction; without one the record's `id` (then kept); 0 without either.
    [[nodiscard]] int64_t TurretsId();
    /// The localized "unit{0}_name" of the mounted row, made once; empty without row.
    [[nodiscard]] const std::string& Name();
    /// The localized "unit{0}_description" of the mounted row, made once; empty without row.
    [[nodiscard]] const std::string& Des();
    /// Takes a new record (none is ignored): the mounted row is looked up again for its
    /// `previous_type` and the texts are made anew.
    void SetServerData(std::shared_ptr<CJsonTurrets> tur);

private:
    [[nodiscard]] std::shared_ptr<JCUnitData> LookUpRow(int32_t typeId) const override;

    int64_t _turretsId = 0;
    std::string _name;
    std::string _des;
};

}  // namespace wendle
