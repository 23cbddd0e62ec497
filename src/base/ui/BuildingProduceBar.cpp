// The production bar: binding to a building's queue, the once-a-second refreshes and closing.
#include "base/ui/BuildingProduceBar.h"

#include <algorithm>
#include <string>

#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/MapBuffData.h"
#include "base/MapBuffMgr.h"
#include "base/research/AcademyData.h"
#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "base/ui/BuildingTip.h"
#include "base/ui/detail/BarMath.h"
#include "base/ui/IMapUICtrl.h"
#include "base/units/UnitData.h"
#include "config/tables/JCBuilding.gen.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/SlgUnitMgrPort.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {

BuildingProduceBar::BuildingProduceBar() = default;
BuildingProduceBar::~BuildingProduceBar() = default;

// ---- binding ----

void BuildingProduceBar::RefreshQueue(ProduceType produceType) {
    // Binding needs a holder that is a building with its data; otherwise the bar closes at once.
    // Nothing is drawn here: the first drawing comes from Update, once its collected time reaches
    // UpdateTime.
    auto* building = dynamic_cast<BaseMapBuildData*>(Holder());
    if (!building || !building->buildingData) {
        CloseUI();
        return;
    }
    _buildingData = building->buildingData;
    Type = produceType;
    _startUpdate = true;
    switch (produceType) {
        case ProduceType::Unit:
            GetBuildingProducingList();
            break;
        case ProduceType::SlgUnit:
            // Nothing to gather: RefreshSlgUnit reads the soldier queue from the building data at
            // each refresh.
            break;
        case ProduceType::Mine:
            GetMineList();
            break;
        case ProduceType::Academy:
            GetAcademyList();
            break;
        case ProduceType::SlgAcademy:
            GetSlgAcademyList();
            break;
    }
    // The building's tip is hidden while the bar stands; CloseUI shows it again, so the two must
    // stay paired.
    if (auto* tip = building->GetUIData<BuildingTip>()) {
        tip->SetVisible(false);
    }
}

void BuildingProduceBar::GetBuildingProducingList() { _producingList = _buildingData->GetProducingList(); }

void BuildingProduceBar::GetMineList() {
    _mineList = _buildingData->GetOwnedMines();
    // The order by id is what FirstProducingMine relies on to settle equal times the same way at
    // every refresh.
    if (_mineList.size() >= 2) {
        std::stable_sort(_mineList.begin(), _mineList.end(),
                         [](const auto& a, const auto& b) { return a->BuildingId() < b->BuildingId(); });
    }
}

void BuildingProduceBar::GetAcademyList() {
    // Cleared first, so that a building without a research list does not keep the academies of an
    // earlier binding. An empty list makes the next refresh close the bar.
    _academyList.clear();
    if (const auto* list = _buildingData->GetCanResearchAcademies()) {
        _academyList = *list;
    }
}

void BuildingProduceBar::GetSlgAcademyList() { _slgAcademyList = _buildingData->GetResearchSlgAcademies(); }

// ---- refreshing ----

void BuildingProduceBar::Update() {
    if (!_startUpdate) {
        return;
    }
    _curUpdateTime += static_cast<float>(eng::Time::deltaTime());
    if (_curUpdateTime < UpdateTime) {
        return;
    }
    // The excess over UpdateTime is dropped, not carried over, so a long frame leads to one
    // refresh and not to several in a row. The displayed times do not drift from this, as they are
    // computed anew at each refresh.
    _curUpdateTime = 0;
    switch (Type) {
        case ProduceType::Unit:
            RefreshFirstUnitUI();
            break;
        case ProduceType::SlgUnit:
            RefreshSlgUnit();
            break;
        case ProduceType::Mine:
            RefreshFirstMineUI();
            break;
        case ProduceType::Academy:
            RefreshAcademyUI();
            break;
        case ProduceType::SlgAcademy:
            RefreshSlgAcademyUI();
            break;
    }
}

void BuildingProduceBar::Show(const std::string& time, float fill, const std::string& icon, std::string_view root) {
    if (_txtTime) {
        _txtTime->SetText(time);
    }
    if (_imgFill) {
        _imgFill->SetFillAmount(detail::Fill(fill));
    }
    // A pooled bar shown again keeps its picture rather than asking the packages for it again.
    ImageRefHelperExt::KeepSpriteWhileHidden(_icon.get());
    ImageRefHelperExt::SetSpriteDynamic(_icon.get(), icon, std::string(root), false);
}

void BuildingProduceBar::RefreshFirstUnitUI() {
    // Ends the bar when the queue has run empty. This is the only way the unit bar closes by
    // itself: a front unit with no time left keeps it open, showing 0.
    if (!_producingList || _producingList->empty() || !_buildingData) {
        CloseUI();
        return;
    }
    const std::shared_ptr<UnitData>& u = _producingList->front();
    const double save = _buildingData->GetProduceSaveTime();
    // The saving is a fraction of the unit's time: 0.25 off 400 s leaves 300 s. The clamp keeps a
    // saving above 1 from giving a negative need.
    const double need = std::clamp(1.0 - save, 0.0, 1.0) * u->ProduceOneTime();
    const MapBuffMgr& buffs = *MapBuffMgr::Instance();
    const int64_t m = buffs.SpawnUnitTimeGoes();
    const int64_t start = _buildingData->GetProduceStartTime();
    const int64_t now = Utility::GetServerTime();
    const auto b = buffs.GetValidBuff(MapBuffType::Type4, MapBuffArgsType::TimeGoesMultiple);
    int64_t elapsed = 0;
    // Splits the span when the buff began after the production did. With start 100, buff start
    // 160, now 200 and m = 2, the elapsed time is 40 * 2 + 60 = 140. A buff that began earlier, or
    // none, takes the other branch, where the whole span is multiplied: 100 * 2 = 200.
    if (b && b->ServerData && b->ServerData->start > start) {
        // The buff's multiple counts only from its start; before it the queue ran at the plain rate.
        elapsed = std::max<int64_t>(0, (now - b->ServerData->start) * m) + (b->ServerData->start - start);
    } else {
        elapsed = (now - start) * m;
    }
    // The floor of 0 holds the fill at 1 when the elapsed time exceeds the need. With a need of
    // 300 and 140 elapsed, 160 remain and the fill is 1 - 160 / 300, about 0.47. A need of 0 skips
    // the division.
    const double remaining = std::max(0.0, need - static_cast<double>(elapsed));
    const float fill = need > 0 ? static_cast<float>(1 - remaining / need) : 0.0f;
    Show(Utility::ToDHM(static_cast<int32_t>(remaining)), fill, u->Icon(), UnitData::IconRoot);
}

void BuildingProduceBar::RefreshSlgUnit() {
    if (!_buildingData) {
        CloseUI();
        return;
    }
    const int32_t r = _buildingData->SlgSoldierQueueRemainTime();
    // Less than one second left means that the queue is done, or that there is none, and the bar
    // goes.
    if (r < 1) {
        CloseUI();
        return;
    }
    const auto soldier = SlgUnitMgr::Instance()->GetOnceUnitData(_buildingData->ProducingSoldierQueueType());
    const int32_t cd = _buildingData->SoldierQueueCd();
    // A queue without its full duration has no progress to show (the division would give infinity).
    const float fill = cd > 0 ? 1 - static_cast<float>(r) / static_cast<float>(cd) : 0.0f;
    Show(Utility::ToDHM(r), fill, soldier ? soldier->Icon() : std::string(), SlgUnitData::IconRoot);
}

// Picks the mine that will be full soonest, or null when none is producing. With times 0, 40, 25
// and 25 in id order it returns the third: the 0 is skipped and the last does not beat an equal
// time.
std::shared_ptr<BuildingData> BuildingProduceBar::FirstProducingMine() {
    if (!_buildingData) {
        return nullptr;
    }
    const auto& owned = _buildingData->GetOwnedMines();
    std::shared_ptr<BuildingData> best;
    int32_t bestTime = 0;
    for (const auto& mine : _mineList) {
        const int32_t r = mine->ProduceMineRemainTime();
        // _mineList dates from the binding, so each mine is checked against the building's present
        // list; one that has left it since is passed over.
        if (r <= 0 || std::find(owned.begin(), owned.end(), mine) == owned.end()) {
            continue;
        }
        // Strictly less: on equal times the earlier mine of the id-sorted list stays.
        if (!best || r < bestTime) {
            best = mine;
            bestTime = r;
        }
    }
    return best;
}

void BuildingProduceBar::RefreshFirstMineUI() {
    const auto mine = FirstProducingMine();
    if (!mine) {
        CloseUI();
        return;
    }
    const auto a = mine->MineAcademy();
    // Unlike a missing mine, a missing academy does not close the bar; it keeps its last picture
    // and tries again at the next refresh.
    if (!a) {
        return;
    }
    const int32_t r = mine->ProduceMineRemainTime();
    const auto unit = a->AboutUnit();
    const int32_t one = unit ? unit->ProduceOneTime() : 0;
    if (unit) {
        // A refresh is not purely a reading step: it also writes the production time into the
        // unit's cost.
        if (auto cost = unit->Cost()) {
            cost->time = one;
        }
    }
    const int64_t started = mine->ServerData() ? mine->ServerData()->start_produce_time : 0;
    // A mine that takes no time to fill has no progress to show: the division by its fill time
    // would give infinity or NaN.
    const float fill =
        one > 0 ? static_cast<float>(Utility::GetServerTime() - started) / static_cast<float>(one) : 0.0f;
    Show(Utility::ToDayHourMin(r), fill, a->Icon(), AcademyData::IconRoot);
}

// The first upgrading entry in list order wins. The state is asked of the academy objects at each
// refresh, so the bar notices here when the research ends.
std::shared_ptr<AcademyData> BuildingProduceBar::GetUpgradingAcademy() const {
    for (const auto& a : _academyList) {
        if (a && a->IsUpgrading()) {
            return a;
        }
    }
    return nullptr;
}

// The result points into _slgAcademyList, so it must not be kept past the next GetSlgAcademyList,
// which replaces the entries.
const SlgAcademyView* BuildingProduceBar::GetUpgradingSlgAcademy() const {
    for (const auto& a : _slgAcademyList) {
        if (a.upgrading) {
            return &a;
        }
    }
    return nullptr;
}

void BuildingProduceBar::RefreshAcademyUI() {
    const auto a = GetUpgradingAcademy();
    if (!a) {
        CloseUI();
        return;
    }
    // GetResearchRemainTime also fills in the total. Starting from 0 and testing for less than 1
    // avoids a division by zero; a total of 200 with 50 left gives a fill of 0.75.
    int32_t total = 0;
    const int32_t r = a->GetResearchRemainTime(total);
    const float fill = total < 1 ? 0.0f : static_cast<float>(total - r) / static_cast<float>(total);
    Show(Utility::ToDHM(r), fill, a->Icon(), AcademyData::IconRoot);
}

void BuildingProduceBar::RefreshSlgAcademyUI() {
    const SlgAcademyView* kept = GetUpgradingSlgAcademy();
    if (!kept) {
        CloseUI();
        return;
    }
    // The gathered entries are copies taken at binding: the time left is read from the research
    // manager each refresh, so the bar counts down instead of showing the binding's time.
    const SlgAcademyView a = SlgAcademyMgrPort::Current()->GetAcademyData(kept->TypeId).value_or(*kept);
    // The kept copy still says upgrading after the research has ended, so the test is repeated on
    // the fresh entry; without it the bar would never notice the end. If the manager has no entry,
    // the copy stands in.
    if (!a.upgrading) {
        CloseUI();
        return;
    }
    const int32_t r = a.researchRemainTime;
    const int32_t total = a.researchNeedTime;
    const float fill = total < 1 ? 0.0f : static_cast<float>(total - r) / static_cast<float>(total);
    std::string icon;
    // The icon takes two lookups: type and level give the config row, and the row's id gives the
    // unit that knows its icon. If either fails, the time and fill are still shown.
    if (const auto row = SlgUnitMgr::Instance()->GetUnitConfig(a.unit_type, a.ConfigLevel)) {
        if (const auto soldier = SlgUnitMgr::Instance()->GetOnceUnitData(row->id)) {
            icon = soldier->Icon();
        }
    }
    Show(Utility::ToDHM(r), fill, icon, SlgUnitData::IconRoot);
}

// ---- closing ----

void BuildingProduceBar::CloseUI() {
    _startUpdate = false;
    // The tip is brought back before the base closes the bar, so the lookup does not depend on
    // what closing leaves of the holder. RefreshQueue can also come here without a holder, hence
    // the test.
    if (IMapUICtrl* holder = Holder()) {
        if (auto* tip = holder->GetUIData<BuildingTip>()) {
            tip->SetVisible(true);
        }
    }
    MapSceneChildUI::CloseUI();
}

}  // namespace wendle
