// The base map's full widget check for 300 buildings and 150 units (360 widgets: 150 time bars,
// 60 repair bars, 150 unit tips), run per record as the map's check runs it, against the same
// check on a freshly opened overlay whose widgets are all cloned from their templates. Between the
// two every record closes its widgets (`CloseAllUI`), which returns them to the overlay's pool.
// Goals: the pooled check at most 1/5 of the cold one, with no allocation; both checks are
// checked to hand out all 360 widgets, and the close to pool them all.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/AssetsLoader.h"
#include "app/CCoroutineEngine.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "base/buildings/BuildingData.h"
#include "base/map/BaseMapBuildData.h"
#include "base/map/BaseMapUnitData.h"
#include "base/map/MapDefine.h"
#include "base/models/MapUIModel.h"
#include "base/units/UnitData.h"
#include "config/tables/JCBuilding.gen.h"
#include "engine/app/Screen.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "hall/MapSceneUI.h"
#include "net/records/BaseRecords.gen.h"
#include "support/AllocationCounter.h"
#include "support/BenchPictures.h"
#include "support/BenchSupport.h"
#include "ui/framework/CUIManager.h"
#include "util/time/UtilityTime.h"

namespace {

using namespace wendle;

constexpr int64_t kNow = 1'700'000'000;
constexpr double kFrame = 1.0 / 30;
constexpr int kBuildings = 300;
constexpr int kUpgrading = 150;  // the first ones: a time bar each
constexpr int kRepairing = 60;   // the next ones: a repair bar each
constexpr int kUnits = 150;      // each attacking: a tip each
constexpr size_t kWidgets = kUpgrading + kRepairing + kUnits;

std::shared_ptr<BaseMapBuildData> Wall(int64_t id, bool upgrading, bool repairing) {
    auto cfg = std::make_shared<JCBuildingData>();
    cfg->model = static_cast<int32_t>(BUILDING_TYPE::BUILDING_WALL);
    cfg->costs = {JCBuildingCost{}, JCBuildingCost{}, JCBuildingCost{}};
    for (auto& c : cfg->costs) {
        c.time = 600;
    }
    cfg->repairTime = {100, 100, 100};
    auto svr = std::make_shared<CJsonBuilding>();
    svr->id = id;
    svr->level = 1;
    if (upgrading) {
        svr->begin_upgrade = kNow - 10;
        svr->realBeginUpgrade = kNow - 10;
    }
    if (repairing) {
        svr->start_repaire_time = kNow - 40;
    }
    auto r = std::make_shared<BaseMapBuildData>();
    r->Id = id;
    r->ModelID = cfg->model;
    r->LocalConfigID = cfg->model;
    r->CacheLevel = 1;
    r->buildingData = std::make_shared<BuildingData>(id, cfg, svr);
    return r;
}

struct Unit {
    std::shared_ptr<UnitData> data;
    std::shared_ptr<BaseMapUnitData> onMap;
};

Unit Attacking(int64_t id) {
    auto svr = std::make_shared<CJsonUnit>();
    svr->id = id;
    svr->status = static_cast<int16_t>(UnitData::UnitStatus::Attack);
    Unit u;
    u.data = std::make_shared<UnitData>(id, nullptr, svr);
    u.onMap = std::make_shared<BaseMapUnitData>(svr, nullptr);
    u.onMap->Id = id;
    return u;
}

class Overlay {
public:
    explicit Overlay(eng::Engine& engine) : engine_(engine) {
        Utility::SetServerTime(kNow);
        eng::Screen::Get().width = 800;
        eng::Screen::Get().height = 600;
        Global::asset_loader_plus() = objs_.CreateSingleT<AssetsLoader>();
        Global::coroutine() = objs_.CreateSingleT<CCoroutineEngine>();
        mgr_ = objs_.CreateSingleT<CUIManager>();
        Global::ui_mgr() = mgr_;
        eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        // The unit tips' picture, as the game's package holds it: a check loads pictures, it warns of none.
        bench::InstallAtlasPictures(engine.Get<eng::AssetSystem>(), {"Map/img_gongji"});
        MapSceneUI::RegisterClass();
        for (int i = 0; i < kBuildings; ++i) {
            buildings_.push_back(Wall(i + 1, i < kUpgrading, i >= kUpgrading && i < kUpgrading + kRepairing));
        }
        for (int i = 0; i < kUnits; ++i) {
            units_.push_back(Attacking(1000 + i));
        }
    }
    ~Overlay() { mgr_->Dispose(); }

    // A new overlay: the old one and all its widgets (in use and pooled) are destroyed.
    bool Reopen() {
        CloseAll();
        CEventManager::FireEvent(nullptr, CEvent::CloseMapSceneUI());
        mgr_->OpenUI<MapSceneUI>();
        for (int i = 0; i < 10 && !(UI() && UI()->IsShow()); ++i) {
            engine_.Frame(kFrame);
        }
        return UI() && UI()->IsShow() && UI()->UsingUI().size() == 0 && UI()->PooledCount() == 0;
    }
    // The check the map runs for each building and unit.
    void FullCheck() {
        for (const auto& b : buildings_) {
            MapUIModel::HandleBuildingUIChange(b->buildingData, b);
        }
        for (const Unit& u : units_) {
            MapUIModel::HandleUnitUIChange(u.data, u.onMap);
        }
    }
    void CloseAll() {
        for (const auto& b : buildings_) {
            b->CloseAllUI();
        }
        for (const Unit& u : units_) {
            u.onMap->CloseAllUI();
        }
    }
    [[nodiscard]] MapSceneUI* UI() const { return mgr_->Get<MapSceneUI>(); }

private:
    eng::Engine& engine_;
    CObjectManager objs_;
    std::shared_ptr<CUIManager> mgr_;
    std::vector<std::shared_ptr<BaseMapBuildData>> buildings_;
    std::vector<Unit> units_;
};

void BM_PooledCheckVsColdCheck(benchmark::State& state) {
    eng::Engine engine;
    {
        Overlay overlay(engine);
        bool handedOut = true;
        bool pooled = true;
        {
            bench::PieceAllocations allocations(state, 1);
            bench::PairedSides sides(state, "BM_PooledCheck", "BM_ColdCheck");
            for (auto _ : state) {
                state.PauseTiming();
                const bool fresh = overlay.Reopen();
                state.ResumeTiming();
                if (!bench::Check(state, fresh, "the overlay did not reopen empty")) {
                    break;
                }
                sides.Time(1, [&] { overlay.FullCheck(); });
                handedOut = handedOut && overlay.UI()->UsingUI().size() == kWidgets;
                overlay.CloseAll();
                pooled = pooled && overlay.UI()->UsingUI().size() == 0 && overlay.UI()->PooledCount() == kWidgets;
                sides.Time(0, [&] { allocations.Count([&] { overlay.FullCheck(); }); });
                handedOut = handedOut && overlay.UI()->UsingUI().size() == kWidgets && overlay.UI()->PooledCount() == 0;
            }
        }
        bench::Check(state, handedOut, "a check did not hand out every widget");
        bench::Check(state, pooled, "closing did not pool every widget");
        CEventManager::FireEvent(nullptr, CEvent::CloseMapSceneUI());
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_PooledCheckVsColdCheck)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_PooledCheck", "BM_ColdCheck", 0.2);
    reporter.AllocGoal("BM_PooledCheck", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = pooled check / cold check, same run; %zu widgets)\n", kWidgets);
        bench::PrintRatio(reporter, "BM_PooledCheck", "BM_ColdCheck");
    });
}
