// The building table's preparation and look-ups, and the level, argument and cost readers of its rows.
#include <algorithm>
#include <climits>

#include "config/tables/JCBuilding.gen.h"
#include "config/tables/TableReads.h"

namespace wendle {

bool JCBuildingCost::IsNeedProp() const {
    // The size test guards the two reads below. Just the first item entry is examined, so later
    // entries do not affect the answer.
    if (items.empty() || items.front().size() < 2) {
        return false;
    }
    return items.front()[0] > 0 && items.front()[1] > 0;
}

// UpdateData runs this for each row. Every step fills a member only while it is still unset, so a
// repeated run keeps the first values and does not follow later changes to hp or addValue.
void JCBuildingData::UpdateAttr() {
    if (!hp.empty() && !BattleHp) {
        BattleHp = std::make_shared<std::vector<int32_t>>(hp.begin(), hp.end());
    }
    if (!addValue.empty() && !BattleAddValue) {
        BattleAddValue = std::make_shared<std::vector<float>>(addValue.begin(), addValue.end());
    }
    if (_name.empty()) {
        // Name() and Des() build a key from the id while the cache is empty and return the cache
        // afterwards. Storing the result here saves building it on each call; id 12 gives
        // "building12_name".
        _name = Name();
    }
    if (_des.empty()) {
        _des = Des();
    }
}

std::string JCBuildingData::Name() const { return _name.empty() ? "building" + std::to_string(id) + "_name" : _name; }

std::string JCBuildingData::Des() const {
    return _des.empty() ? "building" + std::to_string(id) + "_description" : _des;
}

int32_t JCBuildingData::LogLv2ModLv(int32_t logLv) const {
    for (size_t k = 0; k < levelMod.size(); ++k) {
        const auto& range = levelMod[k];
        // Both ends are inclusive and the first matching range wins. With {1, 10} and {11, 20},
        // level 15 gives 2. Levels outside all ranges end in the 0 below, which is free because
        // the results count from 1.
        if (!range.empty() && range.front() <= logLv && range.back() >= logLv) {
            return static_cast<int32_t>(k + 1);
        }
    }
    return 0;
}

int32_t JCBuildingData::LogLv2ShowLv(int32_t logLv, int32_t stageLv) const {
    if (singleLevel >= 1 && singleLevel < logLv) {
        // In 64 bits: a table's extreme levels must not overflow the difference.
        int64_t above = int64_t{logLv} - singleLevel;
        // Above singleLevel, stageLv levels make one shown level: with singleLevel 30 and stageLv
        // 5, level 42 shows as 30 + 12 / 5 = 32. A stageLv of 0 would divide by zero, so it shows
        // singleLevel instead.
        return static_cast<int32_t>(singleLevel + (stageLv == 0 ? 0 : above / stageLv));
    }
    return logLv;
}

int32_t JCBuildingData::ShowLv2LogLv(int32_t showLv, int32_t stageLv) const {
    int64_t above = std::max<int64_t>(0, int64_t{showLv} - singleLevel);
    // Gives the first level of a shown step: with singleLevel 30 and stageLv 5, shown level 32
    // gives 40, the lowest of the levels 40 to 44 that show as 32.
    int64_t level = singleLevel + above * stageLv;
    return static_cast<int32_t>(std::clamp<int64_t>(level, INT32_MIN, INT32_MAX));
}

const ConfigList<int64_t>* JCBuildingData::GetArgsValues(EBuildingArgsType type) const {
    for (const auto& entry : args) {
        // Each list carries its type in element 0, and the first list with that type wins. The
        // returned pointer leads into `args` and includes the type element.
        if (!entry.empty() && entry.front() == static_cast<int64_t>(type)) {
            return &entry;
        }
    }
    return nullptr;
}

// With the list {type, 100, 200}, levels 0 and 1 both give 100 and level 2 gives 200. A type the
// row does not have gives 0.
int64_t JCBuildingData::GetArgsValue(EBuildingArgsType type, int32_t logLv) const {
    const ConfigList<int64_t>* values = GetArgsValues(type);
    if (!values) {
        return 0;
    }
    // Element 0 is the type itself, so level 0 reads level 1.
    return tables::Clamped(*values, logLv == 0 ? 1 : logLv);
}

void JCBuilding::UpdateData() {
    if (!_buildings) {
        _buildings = std::make_shared<std::vector<size_t>>();
    }
    // Clearing first lets the function run again after the table changes without listing a row
    // twice.
    _buildings->clear();
    _buildings->reserve(building.size());
    for (size_t i = 0; i < building.size(); ++i) {
        building.At(i).second.UpdateAttr();
        // Positions are stored instead of pointers, so GetItem can check each one against the
        // table's current size.
        _buildings->push_back(i);
    }
}

bool JCBuilding::GetItem(int32_t typeId, JCBuildingData*& ret) {
    // Reset first, so a failed search leaves null and not the caller's old pointer.
    ret = nullptr;
    // Until UpdateData has run there is no list, and each search fails even if the table holds the
    // row.
    if (!_buildings) {
        return false;
    }
    for (size_t i : *_buildings) {
        if (i < building.size() && building.At(i).second.id == typeId) {
            ret = &building.At(i).second;
            return true;
        }
    }
    return false;
}

std::vector<JCBuildingData*> JCBuilding::GetItemsByCategoryGroup(int32_t group, const std::string& category) {
    std::vector<JCBuildingData*> out;
    for (auto& [key, row] : building) {
        // Reads the table directly, so it does not depend on the list UpdateData builds. The
        // pointers are to the live rows, and changes made through them reach the table.
        if (row.category == category && row.group == group) {
            out.push_back(&row);
        }
    }
    return out;
}

}  // namespace wendle
