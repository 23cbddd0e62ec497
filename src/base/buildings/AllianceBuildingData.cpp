// One alliance-city building: its upgrade timer, buttons, attribute rows, icon, upgrade check and records.
#include "base/buildings/AllianceBuildingData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/ports/AlliancePort.h"
#include "config/legacy/Data.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "net/records/BaseRecords.gen.h"
#include "util/time/UtilityTime.h"

namespace wendle {

namespace {
using F = EBuildingFunType;
// Compared with the model id rather than the building type, in Icon below.
constexpr int32_t kCommandCenterModel = 151;  ///< the command centre's icon follows its level
constexpr int32_t kCenterIconLevels = 5;
}  // namespace

AllianceBuildingData::AllianceBuildingData(int64_t buildingId, std::shared_ptr<const JCBuildingData> locCfg,
                                           std::shared_ptr<CJsonBuilding> svrData)
    : BuildingData(buildingId, std::move(locCfg), std::move(svrData)) {}

AllianceBuildingData::~AllianceBuildingData() = default;

int32_t AllianceBuildingData::GetUpgradeRemainTime() {
    const std::shared_ptr<CJsonBuilding>& record = ServerData();
    // A start time below 1 means that no upgrade is running, so the cost table is not consulted.
    if (!record || record->begin_upgrade < 1) {
        return 0;
    }
    const int32_t level = record->level;
    // The time is looked up by the level being reached: a building at level 3 reads the cost time
    // of level 4. At the largest 32-bit level the addition is skipped, because it would overflow.
    const int32_t next = level == std::numeric_limits<int32_t>::max() ? level : level + 1;
    const int64_t left = Utility::GetRemainTime(record->begin_upgrade, GetCostTime(next));
    // The remaining time is computed in 64 bits and capped before the cast, so a huge value cannot
    // turn negative.
    return static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
}

// The returned reference points at the member list, so its contents change with the next call.
// Copy it if both the inside and the outside buttons are needed at once.
const BuildingData::FunList& AllianceBuildingData::GetBuildingFunTypes(bool isInBuilding) {
    _curSupFuns.clear();
    if (isInBuilding && !IsRepairing() && IsUpgrading()) {
        // Level 0 with an upgrade running is the first construction, so the button cancels the
        // build instead of an upgrade.
        _curSupFuns.push_back(Level() == 0 ? F::Common_CancleBuild : F::Common_CancelUpgrade);
        _curSupFuns.push_back(F::Common_Alliance_Acc);
    }
    GetNormalFuns(_curSupFuns, isInBuilding);
    // Sorting by the enum's number makes the order independent of the order in which the buttons
    // were added above.
    std::sort(_curSupFuns.begin(), _curSupFuns.end(),
              [](F a, F b) { return static_cast<int32_t>(a) < static_cast<int32_t>(b); });
    return _curSupFuns;
}

bool AllianceBuildingData::GetNormalFuns(FunList& result, bool isInBuilding) {
    const bool satellite = IDType() == BUILDING_TYPE::BUILDING_SATELLITE;
    if (!satellite) {
        result.push_back(F::Common_Info);
    }
    // Outside the building the common part ends here, and true tells a derived kind that it may
    // append its own functions.
    if (!isInBuilding) {
        return true;
    }
    // While an upgrade runs the upgrade button is withheld; the cancel and speed-up buttons come
    // from GetBuildingFunTypes instead.
    if (satellite || !CheckCanUpgrade() || IsUpgrading()) {
        return false;
    }
    result.push_back(F::Common_Upgrade);
    return false;
}

std::optional<BuildingAttrData> AllianceBuildingData::GetAttrOne() { return CreateBuildingAttr(EBuildingAttrType::HP); }
std::optional<BuildingAttrData> AllianceBuildingData::GetAttrTwo() { return std::nullopt; }
std::optional<BuildingAttrData> AllianceBuildingData::GetAttrThree() { return std::nullopt; }
const AllianceBuildingData::BuffList* AllianceBuildingData::GetBuildingBuffData() { return nullptr; }

const std::vector<BuildingAttrData>& AllianceBuildingData::GetAttrDatas() {
    const int32_t level = Level();
    if (_attrLevel == level) {
        return _attrDatas;
    }
    _attrDatas.clear();
    // The level is stored before the rows are made, so an empty result is kept as well and is not
    // computed again until the level changes.
    _attrLevel = level;
    std::optional<BuildingAttrData> row = GetAttrOne();
    // The rows form a chain that ends at the first missing one: without a first row the second and
    // third are not asked for. A derived kind must therefore fill them from the front.
    if (!row) {
        return _attrDatas;
    }
    _attrDatas.push_back(*row);
    row = GetAttrTwo();
    if (!row) {
        return _attrDatas;
    }
    _attrDatas.push_back(*row);
    row = GetAttrThree();
    if (row) {
        _attrDatas.push_back(*row);
    }
    return _attrDatas;
}

std::optional<BuildingAttrData> AllianceBuildingData::CreateBuildingAttr(EBuildingAttrType atype) {
    if (atype != EBuildingAttrType::HP) {
        return std::nullopt;
    }
    const int32_t level = Level();
    const int64_t current = GetConfigHP(level);
    if (current <= 0) {
        return std::nullopt;
    }
    BuildingAttrData row;
    row.AttrType = EBuildingAttrType::HP;
    row.CurValue = current;
    // The same overflow guard as in GetUpgradeRemainTime: at the largest level the next value
    // repeats the current one.
    row.NextValue = GetConfigHP(level == std::numeric_limits<int32_t>::max() ? level : level + 1);
    row.MaxValue = GetConfigHP(BuildingAttrData::kTopLevel);
    return row;
}

std::string AllianceBuildingData::Icon() const {
    const std::string name(GetNameById(ModelID()));
    if (ModelID() != kCommandCenterModel) {
        return name + "_lv1.png";
    }
    // Level 0, a centre still being built, shows the "_lv1" picture, and level 9 shows "_lv5".
    return name + "_lv" + std::to_string(std::clamp(Level(), 1, kCenterIconLevels)) + ".png";
}

void AllianceBuildingData::UpgradeCheck(int32_t level) {
    // The result object is emptied and reused, so a pointer obtained from UpgradeResult stays
    // valid across checks while its contents change.
    if (_upgradeResult) {
        _upgradeResult->Clear();
    } else {
        _upgradeResult = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
    }
    AlliancePort::Current()->UpgradeCheck(level, LocCfg().get(), *_upgradeResult);
}

void AllianceBuildingData::SetServerData(std::shared_ptr<CJsonBuilding> svrData) {
    // Records are compared by handle, not by content: a different object with equal fields still
    // counts as new and raises the event.
    if (svrData == ServerData()) {
        return;
    }
    // The record is swapped in before the event is fired, so that handlers reading this building
    // already see the new one.
    HoldServerData(std::move(svrData));
    CEvent::AllianceBuildingUpdate e;
    e.BuildingId = BuildingId();
    e.BType = TypeID();
    CEventManager::FireEvent(EventSender(this), e);
}

void AllianceBuildingData::SetSeverDataNotSendEvent(std::shared_ptr<CJsonBuilding> svrData) {
    if (svrData == ServerData()) {
        return;
    }
    HoldServerData(std::move(svrData));
}

}  // namespace wendle
