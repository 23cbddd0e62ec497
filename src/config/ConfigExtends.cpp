// The id ranges of config and item ids, and the unit, building, buff and skill categories.
#include "config/ConfigExtends.h"

#include <string>

#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"

namespace wendle {

static_assert(sizeof(Fixed16IntList) == 64, "15 ints and the length: the 64-byte list");

ItemType ConfigExtends::ToItemType(int32_t configId) {
    const int32_t x = configId;
    if (x >= 100000) {
        const int32_t y = x % 100000;
        if (y >= 6000) {
            return y <= 7998 ? ItemType::Hero : ItemType::Army;
        }
        if (y <= 100) {
            return ItemType::Building;
        }
        return y <= 1000 ? ItemType::Hero : ItemType::Army;
    }
    if (x >= 1 && x <= 200) {
        return ItemType::Building;
    }
    if (x >= 300 && x <= 499) {
        return ItemType::Army;
    }
    if (x >= 6000 && x <= 7998) {
        return ItemType::Hero;
    }
    throw ConfigIdError("xxxxxx ToItemType Error:itemType not find:" + std::to_string(x));
}

int32_t ConfigExtends::ToItemId(int32_t configId) {
    switch (ToItemType(configId)) {
        case ItemType::Building:
            if (configId >= 151 && configId <= 200) {
                return configId;  // city buildings are their own kind
            }
            return ConfigHelper::GetBuildingData(configId)->model;
        case ItemType::Hero: {
            // The hero dictionary, not the row list: a missing hero fails like the other tables.
            std::shared_ptr<JCHero> heroes = ConfigHelper::CfgHero();
            if (!heroes) {
                throw ConfigKeyNotFound("config table \"hero\" is not available");
            }
            const std::shared_ptr<JCHeroData>* row = heroes->hero.Find(configId);
            if (!row || !*row) {
                throw ConfigKeyNotFound("The given key '" + std::to_string(configId) +
                                        "' was not present in the dictionary \"hero\"");
            }
            return (*row)->model;
        }
        case ItemType::Army:
            return ConfigHelper::GetUnitData(configId)->model;
        default:
            throw ConfigIdError("IdToModel Error ID=" + std::to_string(configId));
    }
}

ArmyType ConfigExtends::ToArmyType(int32_t configId) {
    const int32_t itemId = ToItemId(configId);
    if (itemId < 300 || itemId > 499) {
        return ArmyType::None;
    }
    switch (ConfigHelper::GetUnitData(configId)->group) {
        case 1:
            return ArmyType::Infantry;
        case 3:
            return ArmyType::AirForce;
        default:
            return ArmyType::Chariot;
    }
}

bool ConfigExtends::IsTankArmy(int32_t itemId) {
    return (itemId >= 314 && itemId <= 316) || itemId == 321 || (itemId >= 343 && itemId <= 346) || itemId > 449;
}

HeroType ConfigExtends::ToHeroType(int32_t itemType) {
    (void)itemType;
    return HeroType::Normal;
}

BuildingType ConfigExtends::ToBuildingType(int32_t itemId) {
    return itemId == 10 || itemId == 22 || itemId == 23 || itemId == 24 ? BuildingType::Aggressiv
                                                                        : BuildingType::Function;
}

bool ConfigExtends::IsBuildingPivotInCenter(int32_t itemId) { return itemId == 17 || itemId == 23; }

bool ConfigExtends::IsPersistBuff(BuffType type) {
    switch (type) {
        case BuffType::DetHpByAtkPersist:
        case BuffType::DetEnergyPersist:
        case BuffType::AddHpByMaxPersist:
        case BuffType::AddEnergyPersist:
        case BuffType::AtkDecPersist:
        case BuffType::AtkIncPersist:
        case BuffType::DmgDecPersist:
        case BuffType::DmgIncPersist:
        case BuffType::DetHpByMaxPersist:
        case BuffType::DetHpByConstPersist:
            return true;
        default:
            return false;
    }
}

bool ConfigExtends::IsOverlayBuff(BuffType type) { return type != BuffType::AtkSpeedDec; }

bool ConfigExtends::IsRelySourceBuff(BuffType type) { return type == BuffType::DetHpByAtkPersist; }

bool ConfigExtends::IsInitialEffect(BuffType type) {
    switch (type) {
        case BuffType::DetHpByAtkPersist:
        case BuffType::DetEnergyPersist:
        case BuffType::AddHpByMaxPersist:
        case BuffType::AddEnergyPersist:
        case BuffType::DetHpByMaxPersist:
        case BuffType::DetHpByConstPersist:
            return true;
        default:
            return false;
    }
}

bool ConfigExtends::IsAggressivitySkill(SkillType type) {
    return type == SkillType::NormalBullet || type == SkillType::BouncesBullet || type == SkillType::BouncesLaser ||
           type == SkillType::ThrowSkillObjByBullet;
}

float ConfigExtends::GetValue(const JCBuffData& buffCfg) {
    switch (buffCfg.Type()) {
        case BuffType::DetEnergyPersist:
        case BuffType::AddEnergyPersist:
        case BuffType::DetHpByConstPersist:
        case BuffType::RiposteWithBuff:
        case BuffType::AddEnergyOnce:
            return static_cast<float>(buffCfg.parameters);
        default:
            return static_cast<float>(buffCfg.parameters) * 0.01f;
    }
}

Fixed16IntList ConfigExtends::ToFixedList64Int(const std::vector<int32_t>& values) {
    Fixed16IntList list;
    for (int32_t v : values) {
        if (!list.Add(v)) {
            eng::Logger::Write(eng::LogType::Error, "ToFixedList64Int: " + std::to_string(values.size()) +
                                                        " values, the ones past " +
                                                        std::to_string(Fixed16IntList::Capacity) + " are dropped");
            break;
        }
    }
    return list;
}

}  // namespace wendle
