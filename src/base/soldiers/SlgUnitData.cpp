// A world-map soldier kind: its costs, power, texts and icons.
#include "base/soldiers/SlgUnitData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "config/items/JCItemData.gen.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "net/records/BaseRecords.gen.h"
#include "ui/common/localization/Localization.h"

namespace wendle {

namespace {

/// r1, r2, r5 and r6 from a list of item amounts; a later entry of a kind overwrites.
void FillResources(const std::vector<JCItemData>& items, JCBuildingCost& cost) {
    // Amounts are assigned, not added: two TYPE_R1 entries of 100 and 50 leave r1 at 50. Fields
    // without a matching entry keep what the caller's cost already held.
    for (const JCItemData& item : items) {
        switch (item.BigType()) {
            case EType::TYPE_R1:
                cost.r1 = item.number;
                break;
            case EType::TYPE_R2:
                cost.r2 = item.number;
                break;
            case EType::TYPE_R5:
                cost.r5 = item.number;
                break;
            case EType::TYPE_R6:
                cost.r6 = item.number;
                break;
            default:
                break;
        }
    }
}

}  // namespace

SlgUnitData::SlgUnitData(int64_t id, std::shared_ptr<JCSlgSoldierData> localCfg, std::shared_ptr<CJsonSlgSoldier> svr)
    : _id(id), _svr(std::move(svr)), _localCfg(std::move(localCfg)) {}

SlgUnitData::~SlgUnitData() = default;

int32_t SlgUnitData::TypeId() const { return _localCfg ? _localCfg->id : 0; }
// Read from the server record, whereas UnitType() reads the config row; the two can differ, for
// instance when only one of the sources is present.
int32_t SlgUnitData::Type() const { return _svr ? _svr->type : 0; }
int32_t SlgUnitData::UnitType() const { return _localCfg ? _localCfg->type : 0; }

std::string SlgUnitData::Name() const { return _localCfg ? SlgUnitData::NameOf(*_localCfg) : std::string(); }

std::string SlgUnitData::NameOf(const JCSlgSoldierData& row) {
    // The row's text is looked up once more; a text that is no key of its own stays as it is
    // (the look-up answers nothing for it).
    std::string once = row.Name();
    // An empty answer means there was no second text, and the first one is returned instead.
    std::string twice = Localization::GetText(once);
    return twice.empty() ? once : twice;
}

int32_t SlgUnitData::Level() const { return _localCfg ? std::max(0, _localCfg->level) : 0; }
int32_t SlgUnitData::Number() const { return _svr ? std::max(0, _svr->number) : 0; }

int32_t SlgUnitData::ProduceOneTime() {
    // Zero stands for not read yet, so a row whose prod_time is 0 is simply read again on each
    // call.
    if (_produceOneTime == 0 && _localCfg) {
        _produceOneTime = _localCfg->prod_time;
    }
    return _produceOneTime;
}

std::shared_ptr<JCBuildingCost> SlgUnitData::Cost() {
    // Built once and then shared: a caller that changes the returned cost changes it for later
    // callers too.
    if (_cost) {
        return _cost;
    }
    if (!_localCfg || _localCfg->prod_cost.empty()) {
        return nullptr;
    }
    _cost = std::make_shared<JCBuildingCost>();
    FillResources(_localCfg->prod_cost, *_cost);
    // This is the time of ProduceOneTime(), not multiplied by Number().
    _cost->time = ProduceOneTime();
    return _cost;
}

std::shared_ptr<JCBuildingCost> SlgUnitData::LevCost() const {
    if (!_localCfg || _localCfg->next_lev_cost.empty()) {
        return _cost;
    }
    // A new object on each call, unlike Cost(), so changing it affects nobody else.
    auto cost = std::make_shared<JCBuildingCost>();
    FillResources(_localCfg->next_lev_cost, *cost);
    cost->time = _localCfg->next_lev_time;
    return cost;
}

// Without a row TypeId() is 0, which gives "LG_SLD_NAME_0".
std::string SlgUnitData::Icon() const { return "LG_SLD_NAME_" + std::to_string(TypeId()); }

std::string SlgUnitData::BgQuality() const {
    // The zero is a fixed part of the name, not padding: level 3 gives "slg_bg_03a". Without a row
    // the level counts as 0.
    return "slg_bg_0" + std::to_string(_localCfg ? _localCfg->level : 0) + "a";
}

std::string SlgUnitData::TypeIcon() const {
    switch (_localCfg ? _localCfg->type : 0) {
        case 1:
            return "slg_wuqizhongxin_tanke_cb.png";
        case 2:
            return "slg_wuqizhongxin_bing.png";
        // Takes type 3 as well as unknown types and a missing row, so the result is never empty.
        default:
            return "slg_wuqizhongxin_feiji_cb.png";
    }
}

int64_t SlgUnitData::Power(bool isUseBuff) const {
    (void)isUseBuff;
    // Widened before multiplying, so the product is formed in 64 bits: a power of 50000 for 100000
    // soldiers is 5000000000, beyond 32 bits. Without a server record Number() is 0, and so is the
    // power.
    return _localCfg ? int64_t{_localCfg->power} * Number() : 0;
}

std::shared_ptr<BuildingData> SlgUnitData::GetResearchBuilding() const {
    using BT = BUILDING_TYPE;
    // The type comes from the config row; without one it is 0 and falls to the null default, so
    // callers must check the result.
    switch (UnitType()) {
        case 2:
            return BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(BT::BUILDING_INFANTRY_TRAINDINGCAMP));
        case 1:
        case 3:
            return BuildingMgr::Instance()->GetBuildingData(static_cast<int32_t>(BT::BUILDING_BATTAL_LAB));
        default:
            return nullptr;
    }
}

}  // namespace wendle
