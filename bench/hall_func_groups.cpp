// The hall's corner groups at enable: five groups of eight function buttons each (every button bound to its red
// dots, two per group counting down), built from their templates, against cloning and filling the same 40 button
// objects directly. Each iteration also disables the groups (or destroys the clones) and lets a frame pass, so
// both sides destroy what they made. Targets: the groups within 3 times the direct fill, and under one frame.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "config/tables/JCFunction.gen.h"
#include "engine/core/Engine.h"
#include "engine/json/RecordMapper.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "guide/FunctionMgr.h"
#include "hall/UIHallMainBtn.h"
#include "hall/UIHallMainFunc.h"
#include "support/BenchSupport.h"

namespace {

// Two benchmarks make the same 40 buttons, one by enabling the group components, the other by
// cloning the button template under a plain row and showing each clone's function data. Both first
// build the same scene: a generated function table is handed to the function manager, then a
// synthesized layout supplies the groups, the template and the row. Function ids tie table rows to
// buttons, and group g lists position g + 1, so the table, the layout and the timed loops must
// keep the same numbering.
constexpr int kGroups = 5;
constexpr int kPerGroup = 8;
constexpr int kCountdowns = 2;        // buttons per group with a countdown
constexpr int32_t kCountdown = 3600;  // their seconds
// In seconds. It is both the time step given to the engine and the budget that the speed goal
// measures against.
constexpr double kFrame = 1.0 / 60;

// Group 2, button 3 gives 1203. Ids stay unique while a group has at most 100 buttons.
int32_t FuncId(int group, int i) { return 1000 + group * 100 + i; }

// Builds the table as JSON text, with a comma before each entry but the first, where g and i are
// both 0. That entry has id 1000, position 1 and order 0; the last has id 1407, position 5 and
// order 7.
std::string Table() {
    std::string out = R"({"function":{)";
    for (int g = 0; g < kGroups; ++g) {
        for (int i = 0; i < kPerGroup; ++i) {
            const std::string id = std::to_string(FuncId(g, i));
            out += (g || i ? "," : "") + std::string("\"") + id + "\":{\"id\":" + id + R"(,"extraData":{"funcID":")" +
                   id + R"(","baseFuncID":"0","isShowMain":"1","mainPosType":")" + std::to_string(g + 1) +
                   R"(","order":")" + std::to_string(i) + R"(","group":"-1","imgIcon":"icon","name":"n"}})";
        }
    }
    return out + "}}";
}

// Shared setup for both benchmarks. The constructor returns early on failure and leaves ok false,
// so callers must test it before using the pointers, which point into the built layout and are not
// freed here.
struct HallScene {
    eng::Engine engine;
    eng::SceneObject* root = nullptr;
    std::vector<wendle::UIHallMainFunc*> groups;
    eng::SceneObject* normalTemplate = nullptr;
    eng::SceneObject* row = nullptr;
    bool ok = false;

    HallScene() {
        auto table = eng::json::ParseRecord<wendle::JCFunction>(Table());
        if (!table) {
            return;
        }
        std::shared_ptr<wendle::JCFunction> rows = *table;
        // The lambda holds its own shared pointer, so the table lives as long as the manager keeps
        // this source. It is set before the layout is built, ready for the first group that asks.
        wendle::FunctionMgr::Instance()->SetTableSource([rows] { return rows; });
        using K = eng::WidgetKind;
        std::vector<eng::WidgetRow> widgets;
        for (int g = 0; g < kGroups; ++g) {
            eng::WidgetRow group{"goGroup" + std::to_string(g), K::Registered, "UIHallMainFunc"};
            // Must match the mainPosType written by Table, which is also g + 1; otherwise a group
            // would look for buttons at another position.
            group.values = {{"funcListPosType", eng::LayoutValue::Number(g + 1)},
                            {"_uiLink", eng::LayoutValue::String(".")}};
            widgets.push_back(std::move(group));
        }
        eng::WidgetRow tmpl{wendle::UIHallMainFunc::kNormalTemplate, K::Registered, "UIHallMainBtn", {"GrayGraphics"}};
        // The template itself stays inactive, which is why the direct fill has to activate each
        // clone.
        tmpl.inactive = true;
        tmpl.values = {{"_grayGraphics", eng::LayoutValue::String(wendle::UIHallMainFunc::kNormalTemplate)}};
        widgets.push_back(std::move(tmpl));
        // A plain parent for the clones of the direct fill, apart from the groups.
        widgets.push_back({"goRow", K::Go, {}});
        eng::SynthesisOptions opt;
        opt.linkType = "UILink";
        std::vector<std::string> problems;
        root = eng::LayoutBuilder::Build(eng::SynthesizeLayout("Hall", widgets, opt), nullptr, &problems);
        // A reported problem fails the setup even when a root was built, so a partly linked layout
        // is never timed.
        if (!root || !problems.empty()) {
            return;
        }
        for (int g = 0; g < kGroups; ++g) {
            groups.push_back(root->FindChild("goGroup" + std::to_string(g))->GetComponent<wendle::UIHallMainFunc>());
        }
        normalTemplate = root->FindChild(wendle::UIHallMainFunc::kNormalTemplate);
        row = root->FindChild("goRow");
        ok = normalTemplate && row && groups.back();
        // The new layout's first frame passes here and not in the first timed iteration.
        engine.Frame(kFrame);
    }

    /// The countdowns the groups' buttons run, on the first buttons of each.
    static void Countdowns(const std::vector<wendle::UIHallMainBtn*>& buttons) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            // Relies on the buttons being listed group by group, eight to a group: indexes 0, 1,
            // 8, 9, 16, 17 and so on get a countdown, ten of the 40.
            if (i % kPerGroup < kCountdowns) {
                buttons[i]->SetTime(kCountdown);
            }
        }
    }
};

void BM_GroupsEnable(benchmark::State& state) {
    HallScene scene;
    if (!bench::Check(state, scene.ok, "the hall layout did not build")) {
        return;
    }
    size_t made = 0;
    std::vector<wendle::UIHallMainBtn*> buttons;
    for (auto _ : state) {
        // The pointers from the last iteration are stale by now, as its groups were disabled and a
        // frame has passed.
        buttons.clear();
        for (int g = 0; g < kGroups; ++g) {
            wendle::UIHallMainFunc* group = scene.groups[static_cast<size_t>(g)];
            group->OnUIEnable();
            for (int i = 0; i < kPerGroup; ++i) {
                // Looks each button up by function id, so the list follows the table's order,
                // which the countdowns depend on.
                buttons.push_back(dynamic_cast<wendle::UIHallMainBtn*>(group->ItemOf(FuncId(g, i))));
            }
        }
        HallScene::Countdowns(buttons);
        made = 0;
        for (wendle::UIHallMainFunc* group : scene.groups) {
            // Counted while the group is still enabled. The total restarts in each iteration, so
            // the check after the loop sees the last one.
            made += group->ObjectCount();
            group->OnUIDisable();
        }
        scene.engine.Frame(kFrame);
    }
    bench::Check(state, made == kGroups * kPerGroup, "the groups did not make 40 buttons");
}
BENCHMARK(BM_GroupsEnable)->Unit(benchmark::kMicrosecond);

void BM_DirectFill(benchmark::State& state) {
    HallScene scene;
    if (!bench::Check(state, scene.ok, "the hall layout did not build")) {
        return;
    }
    wendle::FunctionMgr* mgr = wendle::FunctionMgr::Instance();
    std::vector<eng::SceneObject*> clones;
    std::vector<wendle::UIHallMainBtn*> buttons;
    for (auto _ : state) {
        clones.clear();
        buttons.clear();
        for (int g = 0; g < kGroups; ++g) {
            for (int i = 0; i < kPerGroup; ++i) {
                // Does by hand what is compared with the groups: clone, activate, then show the
                // data found by function id.
                eng::SceneObject* clone = eng::Instantiate(*scene.normalTemplate, &scene.row->transform());
                clone->SetActive(true);
                auto* btn = clone->GetComponent<wendle::UIHallMainBtn>();
                btn->Show(mgr->GetFunctionData(FuncId(g, i)));
                clones.push_back(clone);
                buttons.push_back(btn);
            }
        }
        HallScene::Countdowns(buttons);
        for (eng::SceneObject* clone : clones) {
            eng::Destroy(clone);
        }
        scene.engine.Frame(kFrame);
    }
    // The vector is cleared only at the start of an iteration, so its size still tells what the
    // last one made. The objects are already destroyed; only the size may be read.
    bench::Check(state, clones.size() == kGroups * kPerGroup, "the fill did not make 40 buttons");
}
BENCHMARK(BM_DirectFill)->Unit(benchmark::kMicrosecond);

void PrintSummary(const bench::RatioReporter& reporter) {
    std::printf("\nsummary (same run)\n");
    bench::PrintRatio(reporter, "BM_GroupsEnable", "BM_DirectFill");
    std::printf("  target 3.00 or less: the groups add their ordering and checks to the fill, no more\n");
    // Speed is the frame time divided by the benchmark's time: an iteration of 2 ms would give
    // about 8.3. Nothing is printed when the benchmark did not run.
    if (const auto speed = reporter.Speed("BM_GroupsEnable", kFrame)) {
        std::printf("frames of work per frame: %.2f (target 1 or more: the enable fits in one 16.7 ms frame)\n",
                    *speed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    // The two goals are independent: a direct fill of 1 ms allows the groups 3 ms, while the speed
    // goal holds them to one frame however slow the fill is.
    reporter.RatioGoal("BM_GroupsEnable", "BM_DirectFill", 3.0);
    reporter.SpeedGoal("BM_GroupsEnable", kFrame, 1.0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] { PrintSummary(reporter); });
}
