// Tearing down long lists of rows: the scene's upkeep grows with the rows, never with their square.
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineHarness.h"

namespace {

int g_updates = 0;
int g_destroyed = 0;

/// A row's cell: it runs each frame, as a cell with a countdown does.
class Ticking : public eng::Component {
protected:
    void Update() override { ++g_updates; }
    void LateUpdate() override {}
    void OnDestroy() override { ++g_destroyed; }
};

/// A row's widget that only holds state.
class Holding : public eng::Component {
protected:
    void OnDestroy() override { ++g_destroyed; }
};

constexpr size_t kRows = 100'000;
// What one row may cost: its few components and objects, each taken off its lists and out of its siblings a
// small number of times. A search per destroyed row would cost about kRows / 2 per row.
constexpr uint64_t kStepsPerRow = 32;

struct Teardown {
    const char* name;
    std::function<void(eng::Scene&, eng::SceneObject& list, const std::vector<eng::SceneObject*>& rows)> run;
};

void PrintTo(const Teardown& t, std::ostream* os) { *os << t.name; }

class SceneTeardownTest : public ::testing::TestWithParam<Teardown> {
protected:
    void SetUp() override {
        g_updates = 0;
        g_destroyed = 0;
    }
    eng::test::EngineHarness h;
    eng::Scene& scene = h.GetEngine().Get<eng::Scene>();
};

TEST_P(SceneTeardownTest, AHundredThousandRowsGoWithinAFewStepsEach) {
    eng::SceneObject* before = scene.CreateObject("before");
    before->AddComponent<Ticking>();
    eng::SceneObject* list = scene.CreateObject("list");
    std::vector<eng::SceneObject*> rows;
    rows.reserve(kRows);
    for (size_t i = 0; i < kRows; ++i) {
        eng::SceneObject* row = scene.CreateObject("row", list);
        row->AddComponent<Ticking>();
        row->AddComponent<Holding>();
        scene.CreateObject("label", row)->AddComponent<Holding>();
        rows.push_back(row);
    }
    eng::SceneObject* after = scene.CreateObject("after");
    after->AddComponent<Ticking>();
    h.Frame();  // every row starts and joins the update lists
    ASSERT_EQ(g_updates, static_cast<int>(kRows) + 2);

    const uint64_t start = scene.UpkeepSteps();
    GetParam().run(scene, *list, rows);
    h.Frame();
    const uint64_t steps = scene.UpkeepSteps() - start;

    EXPECT_EQ(g_destroyed, static_cast<int>(kRows) * 3);
    EXPECT_LE(steps, kStepsPerRow * kRows) << steps << " steps for " << kRows << " rows";
    // What stays keeps running, in its order, and the list holds no row.
    g_updates = 0;
    h.Frame();
    EXPECT_EQ(g_updates, 2);
    EXPECT_EQ(scene.Find("row"), nullptr);
    // A way that destroyed the list itself freed it: look it up again rather than touch the old pointer.
    if (const eng::SceneObject* kept = scene.Find("list")) {
        EXPECT_EQ(kept->ChildCount(), 0u);
    }
    EXPECT_EQ(scene.GetRoot(0), before);
    EXPECT_EQ(scene.GetRoot(scene.RootCount() - 1), after);
}

INSTANTIATE_TEST_SUITE_P(Ways, SceneTeardownTest,
                         ::testing::Values(
                             // A screen clearing its list: each row destroyed at the end of the frame, first to last.
                             Teardown{"rows",
                                      [](eng::Scene& s, eng::SceneObject&, const std::vector<eng::SceneObject*>& rows) {
                                          for (eng::SceneObject* row : rows) {
                                              s.Destroy(row);
                                          }
                                      }},
                             // The same, last to first.
                             Teardown{"rowsBackwards",
                                      [](eng::Scene& s, eng::SceneObject&, const std::vector<eng::SceneObject*>& rows) {
                                          for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
                                              s.Destroy(*it);
                                          }
                                      }},
                             // The whole list at once, as a closed dialog goes.
                             Teardown{"list",
                                      [](eng::Scene& s, eng::SceneObject& list, const std::vector<eng::SceneObject*>&) {
                                          s.DestroyImmediate(&list);
                                      }}),
                         [](const ::testing::TestParamInfo<Teardown>& info) { return std::string(info.param.name); });

}  // namespace
