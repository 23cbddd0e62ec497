// The march visuals: the batch road without a zone test, the hold-back of a march not started yet
// or returning from a battle being shown, the kept attack line, clearing, and the win-or-lose marks.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Material.h"
#include "util/time/UtilityTime.h"
#include "worldmap/info/SlgPathInfoManager.h"
#include "worldmap/view/SlgPathController.h"
#include "worldmap/view/SlgPathVisualManager.h"
#include "worldmap/view/SlgVisualTestMap.h"

namespace wendle::test {
namespace {

using eng::SceneObject;
using eng::Vector3Int;

class SlgPathVisualManagerTest : public SlgVisualTestMap {
protected:
    void SetUp() override {
        SlgVisualTestMap::SetUp();
        paths = SlgPathVisualManager::Instance();
        store = SlgPathInfoManager::Instance();
    }
    /// A march between two server positions, started `startIn` seconds from now.
    static std::shared_ptr<MarchingLineData> Line(int64_t id, int32_t from, int32_t to, int64_t startIn = -5,
                                                  bool goHome = false) {
        const int64_t start = Utility::GetServerTime() + startIn;
        return Parse<MarchingLineData>(R"({"id":)" + std::to_string(id) + R"(,"start":)" + std::to_string(from) +
                                       R"(,"end":)" + std::to_string(to) + R"(,"startTime":)" + std::to_string(start) +
                                       R"(,"arrivalTime":)" + std::to_string(start + 60) + R"(,"isGoHome":)" +
                                       (goHome ? "true" : "false") + "}");
    }
    /// A zone reply holding exactly these marches (its batch lists every stored one).
    void Batch(const SlgPathInfoManager::LineList& lines) const { store->UpdatePathInfo(lines, /*isClear=*/true); }
    [[nodiscard]] SceneObject* Shown(int64_t id) const {
        const auto it = paths->PathInstances().find(id);
        return it == paths->PathInstances().end() ? nullptr : it->second.get();
    }
    /// What the line of a march does when its battle show starts: an entry with its two ends.
    void StartShow(int64_t id) const {
        const PathInfo info = store->GetPathInfo(id);
        paths->UpdateBattlePos(true, id, {info.Start, info.End});
    }

    SlgPathVisualManager* paths = nullptr;
    SlgPathInfoManager* store = nullptr;
};

TEST_F(SlgPathVisualManagerTest, FutureMarchGetsNoLineUntilABatchAfterItsStart) {
    Batch({Line(1, 501, 1002, /*startIn=*/30)});
    EXPECT_EQ(Shown(1), nullptr);
    EXPECT_EQ(Objects(), 0u);

    Utility::SetServerTime(Utility::GetServerTime() + 29);
    Batch({Line(1, 501, 1002, /*startIn=*/1)});
    EXPECT_EQ(Shown(1), nullptr) << "one second early";

    Utility::SetServerTime(Utility::GetServerTime() + 1);
    Batch({Line(1, 501, 1002, /*startIn=*/0)});
    SceneObject* line = Shown(1);
    ASSERT_NE(line, nullptr) << "a batch at its start time";
    EXPECT_TRUE(line->ActiveSelf());
    EXPECT_EQ(line->transform().parent(), &mapRoot->transform());
}

TEST_F(SlgPathVisualManagerTest, MarchesAreNotHeldToTheZone) {
    SetZone({0, 0}, {3, 3});
    Batch({Line(1, 200 * 500 + 200, 210 * 500 + 210)});
    EXPECT_NE(Shown(1), nullptr);
    Batch({});
    EXPECT_EQ(Shown(1), nullptr);
    EXPECT_EQ(paths->PooledObjects(), 1u);
}

TEST_F(SlgPathVisualManagerTest, ReturnIsHeldWhileTheAttackShowRunsAndTheAttackLineStays) {
    Batch({Line(1, 501, 1002)});
    SceneObject* attack = Shown(1);
    ASSERT_NE(attack, nullptr);
    StartShow(1);

    // The server has replaced the attack by its return march and another player's return.
    Batch({Line(2, 1002, 501, -1, /*goHome=*/true), Line(3, 1002, 777, -1, /*goHome=*/true)});
    EXPECT_EQ(Shown(1), attack) << "kept while its battle shows, though the batch drops it";
    EXPECT_TRUE(attack->ActiveSelf());
    EXPECT_EQ(paths->PooledObjects(), 0u);
    EXPECT_EQ(Shown(2), nullptr) << "held back";
    EXPECT_NE(Shown(3), nullptr) << "a return from elsewhere is not held";

    // The show ends: the line removes its entry and gives itself back.
    paths->UpdateBattlePos(false, 1, {});
    paths->ReturnToPool(1);
    EXPECT_EQ(Shown(1), nullptr);
    EXPECT_FALSE(attack->ActiveSelf());
    EXPECT_EQ(Shown(2), nullptr) << "nothing shows before the next batch";
    Batch({Line(2, 1002, 501, -1, true), Line(3, 1002, 777, -1, true)});
    EXPECT_EQ(Shown(2), attack) << "the next batch shows the return on the pooled line";
}

TEST_F(SlgPathVisualManagerTest, BattleEntriesHoldOnlyTheReverseReturn) {
    const Vector3Int a{1, 2, 0};
    const Vector3Int b{3, 4, 0};
    paths->UpdateBattlePos(true, 9, {a, b});
    struct Case {
        const char* what;
        Vector3Int start;
        Vector3Int end;
        bool goHome;
        bool held;
    };
    for (const Case& c :
         {Case{"the return", b, a, true, true}, Case{"the same way", a, b, true, false},
          Case{"not going home", b, a, false, false}, Case{"another level", {3, 4, 1}, a, true, false}}) {
        PathInfo info;
        info.Start = c.start;
        info.End = c.end;
        info.IsGoHome = c.goHome;
        EXPECT_EQ(paths->CheckPathInBattle(info), c.held) << c.what;
    }
    paths->UpdateBattlePos(false, 9, {});
    PathInfo back;
    back.Start = b;
    back.End = a;
    back.IsGoHome = true;
    EXPECT_FALSE(paths->CheckPathInBattle(back)) << "the entry is gone";
}

TEST_F(SlgPathVisualManagerTest, ClearAllEndsTheShowsAndPoolsEveryLine) {
    Batch({Line(1, 501, 1002), Line(2, 601, 1102)});
    StartShow(1);
    paths->ClearAll();
    EXPECT_TRUE(paths->BattlePosDic().empty());
    EXPECT_TRUE(paths->PathInstances().empty());
    EXPECT_EQ(paths->PooledObjects(), 2u) << "the line of the shown battle is pooled too";
    h.Frame();
    // Each pooled line keeps the carriage it made under the map root.
    const size_t kept = Objects();
    EXPECT_EQ(kept, 4u) << "two lines and their carriages, none destroyed";
    Batch({Line(1, 501, 1002), Line(2, 601, 1102)});
    EXPECT_EQ(paths->PathInstances().size(), 2u);
    EXPECT_EQ(Objects(), kept) << "no copy";
}

// With the line's own controller: its carriage drives while the line shows, stays while the battle
// entry holds the line, and hides when the line goes back; the line's calls reach this manager.
TEST_F(SlgPathVisualManagerTest, GivingBackALineHidesItsCarriageButNotWhileItsBattleShows) {
    const auto shader = eng::Shader::Find("Sprites/Default");
    SceneObject* carriageT = SceneObject::Create("carriage");
    carriageT->SetActive(false);
    carriageT->AddComponent<eng::SpriteRenderer>();
    SceneObject::Create(SlgPathController::kLaunchpointName, carriageT);
    SceneObject* lineT = SceneObject::Create("pathRender");
    lineT->SetActive(false);
    lineT->AddComponent<eng::LineRenderer>()->SetSharedMaterial(eng::Material::Create(shader, "line"));
    lineT->AddComponent<eng::BoxCollider2D>();
    SceneObject::Create(SlgPathController::kPassRendererName, lineT)
        ->AddComponent<eng::LineRenderer>()
        ->SetSharedMaterial(eng::Material::Create(shader, "passed"));
    lineT->AddComponent<SlgPathController>()->_baseCarriage = eng::Ref<SceneObject>(carriageT);
    paths->SetPathRendererTemplate(lineT);

    Batch({Line(1, 501, 1002)});
    SlgPathController* controller = paths->GetPathController(1);
    ASSERT_NE(controller, nullptr);
    SceneObject* carriage = controller->Carriage();
    ASSERT_NE(carriage, nullptr);
    EXPECT_TRUE(carriage->ActiveSelf());

    // The line itself starts its show through the manager, as its arrival would.
    ASSERT_TRUE(controller->visualHooks.UpdateBattlePos);
    const PathInfo info = store->GetPathInfo(1);
    const std::vector<Vector3Int> ends{info.Start, info.End};
    controller->visualHooks.UpdateBattlePos(true, 1, &ends);
    EXPECT_EQ(paths->BattlePosDic().count(1), 1u);
    Batch({});
    EXPECT_EQ(paths->GetPathController(1), controller);
    EXPECT_TRUE(carriage->ActiveSelf());

    controller->visualHooks.UpdateBattlePos(false, 1, nullptr);
    controller->visualHooks.ReturnToPool(1);
    EXPECT_EQ(paths->GetPathController(1), nullptr);
    EXPECT_FALSE(carriage->ActiveSelf());
    EXPECT_FALSE(controller->GameObject().ActiveSelf());
}

TEST_F(SlgPathVisualManagerTest, WinOrLoseMarksGoBackAfterTheirShowOrWithTheirMarch) {
    Batch({Line(1, 501, 1002)});
    SceneObject* mark = paths->GreatWinOrLoseUI(1);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->transform().parent(), &labelRoot->transform());
    mark->SetActive(true);
    EXPECT_EQ(paths->ShownWinOrLose(), 1u);
    EXPECT_TRUE(paths->UISlgHeadInstances().empty()) << "marks are not entered in the label table";

    // With its march: the line goes, the mark goes.
    paths->ReturnToPool(1);
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(paths->PooledLabels(), 1u);

    // Handed out again without a march: its own show's end takes it back, not the first one's.
    h.RunFor(1.0);
    SceneObject* again = paths->GreatWinOrLoseUI();
    EXPECT_EQ(again, mark) << "from the pool";
    again->SetActive(true);
    const double handedOut = eng::Time::time();
    ASSERT_TRUE(h.RunUntil([&] { return paths->ShownWinOrLose() == 0; }, 600));
    EXPECT_GE(eng::Time::time() - handedOut, SlgPathVisualManager::kWinOrLoseSeconds - 1e-3);
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(paths->PooledLabels(), 1u);
    EXPECT_EQ(Labels(), 1u) << "one copy all along";
}

}  // namespace
}  // namespace wendle::test
