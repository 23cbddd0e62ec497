// The id ranges of config and item ids, the unit, building, buff and skill categories, and the
// shoot-point adjustment of large items.
#include "config/ConfigExtends.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "config/ConfigHelper.h"
#include "config/ConfigKeyNotFound.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/tables/JCBuff.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/JCHero.gen.h"
#include "config/tables/JCUnit.gen.h"
#include "engine/core/Log.h"

namespace wendle {
namespace {

// Twice `v`, kept in the int range: a file's extreme values must not overflow.
int32_t Twice(int32_t v) {
    // The product is formed in 64 bits because doubling 2000000000 as int32_t would overflow,
    // which is undefined behaviour. The 4000000000 that results is then clamped to 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{v} * 2, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A float truncated toward zero into the int range; 0 for a value that is no number (a state
// without a frame height divides by 0).
int32_t Truncate(float v) {
    // Infinity ends here as well as NaN, so it becomes 0 and not the int limit that a huge finite
    // value gets below.
    if (!std::isfinite(v)) {
        return 0;
    }
    // The literal has no exact float and rounds to 2147483648, so the test must be >= to stop the
    // first float that does not fit. Casting an out-of-range float to int is undefined, hence the
    // tests before the cast.
    if (v >= 2147483647.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (v <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(v);
}

}  // namespace

// Checked at compile time, so a change to the list's capacity or element type stops the build
// here.
static_assert(sizeof(Fixed16IntList) == 64, "15 ints and the length: the 64-byte list");

ItemType ConfigExtends::ToItemType(int32_t configId) {
    const int32_t x = configId;
    if (x >= 100000) {
        // From 100000 up, only the last five digits decide: 107001 gives 7001 and is a Hero,
        // 107999 gives 7999 and is an Army, 100050 gives 50 and is a Building.
        const int32_t y = x % 100000;
        if (y >= 6000) {
            return y <= 7998 ? ItemType::Hero : ItemType::Army;
        }
        if (y <= 100) {
            return ItemType::Building;
        }
        // Here 101 to 1000 are heroes and 1001 to 5999 are army units. The bands differ from those
        // of short ids below: 100300 is a Hero while 300 alone is an Army. Every id from 100000 up
        // gets a type, so this branch never throws.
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
    // Reached by zero, negative numbers and the gaps between the ranges: 201 to 299, 500 to 5999
    // and 7999 to 99999.
    throw ConfigIdError("xxxxxx ToItemType Error:itemType not find:" + std::to_string(x));
}

int32_t ConfigExtends::ToItemId(int32_t configId) {
    switch (ToItemType(configId)) {
        case ItemType::Building:
            // This must come before the building look-up: these ids are answered without reading a
            // row. Long ids such as 100151 do not match, as the test is on the whole number, and
            // take their row's model.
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
            // Covers both an id that is not in the dictionary and an entry that holds a null
            // pointer.
            if (!row || !*row) {
                throw ConfigKeyNotFound("The given key '" + std::to_string(configId) +
                                        "' was not present in the dictionary \"hero\"");
            }
            return (*row)->model;
        }
        case ItemType::Army:
            return ConfigHelper::GetUnitData(configId)->model;
        default:
            // ToItemType returns only the three types handled above, so this case catches a type
            // that is added there but not here.
            throw ConfigIdError("IdToModel Error ID=" + std::to_string(configId));
    }
}

ArmyType ConfigExtends::ToArmyType(int32_t configId) {
    // An id in no range, or one whose row is missing, throws from here; None is only for ids that
    // resolve to an item outside 300 to 499.
    const int32_t itemId = ToItemId(configId);
    if (itemId < 300 || itemId > 499) {
        return ArmyType::None;
    }
    // The row is looked up by the config id again, not by the item id found above.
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
    // The last test has no upper bound, so the answer is meaningful only for a unit's item id:
    // 7001 gives true as well.
    return (itemId >= 314 && itemId <= 316) || itemId == 321 || (itemId >= 343 && itemId <= 346) || itemId > 449;
}

HeroType ConfigExtends::ToHeroType(int32_t itemType) {
    (void)itemType;
    return HeroType::Normal;
}

BuildingType ConfigExtends::ToBuildingType(int32_t itemId) {
    // The number is not checked to be a building, so anything outside the four ids gives Function.
    return itemId == 10 || itemId == 22 || itemId == 23 || itemId == 24 ? BuildingType::Aggressiv
                                                                        : BuildingType::Function;
}

// Item 17 is also the one that ConfigHelper::GetItemSpecial reports as Wall.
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
        // A buff kind added to the enum counts as not periodic until it is listed above.
        default:
            return false;
    }
}

// This excludes one kind instead of listing the members, so a newly added buff kind stacks by
// default.
bool ConfigExtends::IsOverlayBuff(BuffType type) { return type != BuffType::AtkSpeedDec; }

// The list is that of IsPersistBuff without the four attack and damage changes (AtkDecPersist,
// AtkIncPersist, DmgDecPersist, DmgIncPersist). A kind added here belongs in IsPersistBuff too, or
// it would act on being applied without counting as periodic.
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
            // The unit depends on the kind: parameters of 25 means 0.25 for DetHpByMaxPersist but
            // 25 for DetHpByConstPersist. A new absolute kind must join the cases above, or its
            // value comes out a hundred times too small.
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
            // The first refused value ends the loop, so 20 values keep the first 15 and log one
            // line, not five.
            break;
        }
    }
    return list;
}

// ---- shoot points of large items ----

void ConfigExtends::ResetShootPoint(Item& item) {
    if (item.id < 7000) {
        return;
    }
    const std::shared_ptr<STATE_DATA> state = item.getState("static");
    // Tested before the first write, so an item that fails is left unchanged.
    if (!state) {
        throw GamePropFormatError(0, "an item of id 7000 or more has no \"static\" state");
    }
    // These four are doubled in place, so the adjustment must run once per loaded record: a second
    // run would turn a shootX of 30 into 120, not 60. The state's offsets below are derived from
    // fields that stay as they are, and would not grow.
    item.shootX = Twice(item.shootX);
    item.shootY = Twice(item.shootY);
    item.radiusX = Twice(item.radiusX);
    item.radiusY = Twice(item.radiusY);
    state->shootOffsetX = Twice(state->nOffsetX);
    const auto frameH = static_cast<float>(state->nFrameH);
    // The frame height cancels out, leaving twice the size of the offset: nOffsetY -40 with a
    // height of 100 gives 0.4 * 200 = 80. With a height of 0 the result is NaN, which Truncate
    // turns into 0.
    const float offsetY = std::fabs(static_cast<float>(state->nOffsetY)) / frameH * (2.0f * frameH);
    // Y ends up zero or negative whatever the sign of nOffsetY, while X above keeps its sign.
    // Truncate runs before the minus and its result here is not negative, so the negation cannot
    // overflow.
    state->shootOffsetY = -Truncate(offsetY);
}

}  // namespace wendle
