// One slider step on a soldier row of the march set-up dialog: the row's count event, the model's manual count, the
// dialog's refresh and the summary's texts and layout, on a march of 15 chosen kinds, 3 heroes and 50 owned buffs.
// Baseline in the same run: the power and the load of the same selection, the least a refresh must compute. The two
// are timed in turn (pieces of 50 steps each). Goal: within 3x of the baseline, and no scene object made per step.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/soldiers/SlgUnitData.h"
#include "base/soldiers/SlgUnitMgr.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/SlgUnitTables.gen.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Slider.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "heroes/UIHeroBagItemData.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/WorldMapRecords.gen.h"
#include "player/SelfPlayerInfo.h"
#include "support/BenchSupport.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "worldmap/buffs/SlgBuffMgr.h"
#include "worldmap/ui/march/MarchContext.h"
#include "worldmap/ui/march/UIGoOutSoldierItem.h"
#include "worldmap/ui/march/UIGoOutSoldierList.h"
#include "worldmap/ui/march/UISlgGoOutModel.h"
#include "worldmap/ui/march/UISlgGoOutTo.h"
#include "worldmap/ui/WorldMapDialogs.h"

namespace {

using namespace wendle;

constexpr int kKinds = 15;
constexpr int kBuffs = 50;
// An even count matters: the steps alternate between two slider values, so a piece of 50 ends on
// the value it began with and the totals side is timed on the same selection in every piece.
constexpr int kStepsPerPiece = 50;
// Both names are keys: the pieces timed under them in the benchmark are matched to the goal and
// the printed ratio in main.
constexpr const char* kStep = "BM_SliderStep";
constexpr const char* kTotals = "BM_PowerAndLoad";

// Both pointers are borrowed. They stay null when Prepare stops early, and row is also null when
// the dialog lists no soldiers, so the benchmark checks them before use.
struct Fixture {
    UISlgGoOutTo* dialog = nullptr;
    UIGoOutSoldierItem* row = nullptr;
};

// The dialog on its synthesised layout, shown with a creep's request; 15 kinds of 100 soldiers, all chosen, 3 heroes
// in its slots and 50 map buffs owned.
Fixture& Prepare() {
    // Google Benchmark may call the benchmark function several times while it settles the
    // iteration count, so the fixture is built once. The flag is set before the work, so a failed
    // set-up is not tried again: later calls get the same null pointers.
    static Fixture fx;
    static bool done = false;
    if (done) {
        return fx;
    }
    done = true;
    static eng::Engine engine;
    std::string rows;
    std::string soldiers;
    for (int i = 0; i < kKinds; ++i) {
        // The id links the two tables: a soldier entry's "type" holds the config row's id, not
        // that row's own type of 1 to 3. For i = 4 the row is id 305, type 2, level 5, power 14,
        // and the player owns 100 of "type" 305 at level 5.
        const std::string id = std::to_string(301 + i);
        rows += (i ? "," : "") + std::string(R"(")") + id + R"(":{"id":)" + id + R"(,"type":)" +
                std::to_string(1 + i % 3) + R"(,"level":)" + std::to_string(1 + i % 5) + R"(,"capactiy":5,"power":)" +
                std::to_string(10 + i) + "}";
        soldiers += (i ? "," : "") + std::string(R"(")") + id + R"(":{"type":)" + id + R"(,"lev":)" +
                    std::to_string(1 + i % 5) + R"(,"number":100})";
    }
    JCManager::Instance()->AddConfig<JCSlgSoldier>(std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(JCSlgSoldier::kConfigKey) + ".json",
        JCManager::EncodeAsset(R"({"slg_soldier":{)" + rows + "}}")));
    std::string buffs;
    for (int i = 0; i < kBuffs; ++i) {
        // Ids run from 1 to 50 while the buff types repeat after 25, so each type is owned twice:
        // entries 1 and 26 both have type 1.
        buffs += (i ? "," : "") + std::string(R"(")") + std::to_string(i + 1) + R"(":{"id":)" + std::to_string(i + 1) +
                 R"(,"buff_type":)" + std::to_string(1 + i % 25) + R"(,"buff_value":10,"source":1})";
    }
    auto login = eng::json::ParseRecord<MsgRspLogin>(
        R"({"code":0,"data":{"account":{"server_id":5,"player_id":77},"player":{"player_id":77,)"
        R"("base2":{"building_attr":{"3":100000}},"time_vars":{"SLG_Point":{"value":125250}},"soldier":{)" +
        soldiers + R"(},"slg_buff":{)" + buffs + "}}}}");
    if (!login) {
        bench::Fail("login record: " + login.error());
        return fx;
    }
    SelfPlayerInfo::Instance()->Login(*login);
    SlgUnitMgr::Instance()->InitByLogin(*login);
    SlgBuffMgr::Instance()->InitByLogin(*login);

    RegisterWorldMapDialogs();
    // The lookup by name depends on the registration just above.
    const eng::TypeInfo* type = DialogRegistry::Find("UISlgGoOutTo");
    if (!type) {
        bench::Fail("the march set-up is not registered");
        return fx;
    }
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::LayoutNode node =
        eng::SynthesizeLayout("UISlgGoOutTo", DialogRegistry::Widgets(*type), UILink::SynthesisOptions());
    // Built inactive, so that the dialog component and its march request are in place before
    // SetActive triggers the first fill.
    node.active = false;
    eng::SceneObject* root = eng::LayoutBuilder::Build(node, canvas, nullptr);
    // The cast also gives null when the object made is of another class, which the check below
    // reports.
    fx.dialog = dynamic_cast<UISlgGoOutTo*>(DialogRegistry::AddTo(*type, *root));
    if (!fx.dialog) {
        bench::Fail("the march set-up could not be made");
        return fx;
    }
    auto request = std::make_shared<SlgReqMarchData>();
    request->point = std::make_shared<Pos>(Pos{253, 254});
    request->targetType = 4;
    request->recommendNum = 5000;
    fx.dialog->uicontext = MarchContext(request);
    root->SetActive(true);  // the first fill chooses every soldier

    auto chosen = std::make_shared<UISlgGoOutModel::EquipSlots>();
    for (int32_t slot = 0; slot < 3; ++slot) {
        auto hero = std::make_shared<BagSelectHeroData>();
        hero->bagData = std::make_shared<UIHeroBagItemData>(501 + slot, true);
        chosen->InsertOrAssign(slot, hero);
    }
    // The heroes reach the model through the selection event; the benchmark later confirms that
    // three ids arrived.
    CEventManager::FireEvent(EventSender(), CEvent::SlgMarchHeroSelect(chosen));
    const auto& items = fx.dialog->SoldierList()->SoldierItems();
    fx.row = items.empty() ? nullptr : items.front().get();
    return fx;
}

void BM_SliderStepVsPowerAndLoad(benchmark::State& state) {
    Fixture& fx = Prepare();
    if (!bench::Check(state, fx.dialog && fx.row && fx.row->_slider, "the dialog with its rows")) {
        return;
    }
    UISlgGoOutModel* model = fx.dialog->Model();
    // These three checks confirm the size of the workload, since fewer kinds, heroes or buffs
    // would change what the ratio measures.
    bench::Check(state, model->SelectSoldier().size() == kKinds, "15 kinds chosen");
    bench::Check(state, model->SelectHeroIds().size() == 3, "3 heroes");
    bench::Check(state, SlgBuffMgr::Instance()->OwnerBuffs().size() == kBuffs, "50 buffs owned");
    eng::Slider* slider = fx.row->_slider.get();
    const int32_t type = fx.row->Unit() ? fx.row->Unit()->Type() : 0;
    bool high = false;
    // Each call moves to the other value, so no step sets the value the slider already has. With
    // 100 soldiers owned, the first call sets 0.61 and the model must then hold 61.
    const auto step = [&] {
        high = !high;
        slider->SetValue(high ? 0.61F : 0.3F);
    };
    step();
    bench::Check(state, model->GetSoldierCntByType(type) == 61, "the slider's count reached the model");
    // Returns the slider to 0.3, so that both values have been shown once before the attach count
    // is read and the timing starts.
    step();
    const uint64_t attached = fx.dialog->GameObject().scene().AttachCount();
    bench::PairedSides sides(state, kStep, kTotals, kStepsPerPiece);
    for (auto _ : state) {
        sides.Time(0, [&] {
            for (int i = 0; i < kStepsPerPiece; ++i) {
                step();
            }
        });
        sides.Time(1, [&] {
            for (int i = 0; i < kStepsPerPiece; ++i) {
                // Adding the two results lets one DoNotOptimize keep both calls from being dropped
                // as unused.
                benchmark::DoNotOptimize(model->GoOutSolderFighting() + model->GoOutSolderWeight());
            }
        });
    }
    // The count covers the whole timed loop, so a single object attached in any step makes the
    // equality fail.
    bench::Check(state, fx.dialog->GameObject().scene().AttachCount() == attached, "no scene object made per step");
}

BENCHMARK(BM_SliderStepVsPowerAndLoad);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // The step is the numerator: 3.0 lets it cost up to three times the totals.
    reporter.RatioGoal(kStep, kTotals, 3.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf(
            "\nsummary (ratio = one slider step through the march set-up's event, model, refresh and summary / the "
            "power and load of the same selection, same run; goal <= 3)\n");
        bench::PrintRatio(reporter, kStep, kTotals);
    });
}
