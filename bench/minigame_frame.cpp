// One frame of the mini game's lane-shooter map with 1 hero, 60 enemies and 30 bullets on flat bodies: every
// component's step and the fixed step's trigger contacts (a grid of enemies that touch their neighbours, a cloud
// of bullets that touch one another), against a baseline in the same run that tests every pair of the same 91
// boxes for overlap. Goals: the frame within 10 times the pair test, and no allocation once the frame is warm.
#include <cstdint>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/minigame/Enemy.h"
#include "battle/minigame/HeroController.h"
#include "battle/minigame/MiniBullet.h"
#include "battle/minigame/MiniGameMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"

namespace {

using namespace wendle;

constexpr double kStep = 0.02;  // one fixed step per frame
constexpr int kEnemies = 60;
constexpr int kBullets = 30;
constexpr size_t kBoxes = 1 + kEnemies + kBullets;

/// A box on a flat body (a trigger) at `at` under `parent`.
eng::BoxCollider2D* Box(eng::SceneObject& o, eng::Vector3 at, float size) {
    o.transform().SetPosition(at);
    auto* body = o.AddComponent<eng::Rigidbody2D>();
    body->gravityScale = 0;
    auto* box = o.AddComponent<eng::BoxCollider2D>();
    box->size = {size, size};
    box->isTrigger = true;
    return box;
}

class LaneMap {
public:
    explicit LaneMap(eng::Engine& engine) : engine_(engine) {
        eng::SceneObject* map = eng::SceneObject::Create("MiniBattle");
        map->AddComponent<eng::Physics2DSettings>()->gravity = {0, 9.81F};
        eng::SceneObject* camera = eng::SceneObject::Create("MiniCamera", map);
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<eng::Camera>()->orthographic = true;
        MiniGameMgr::Instance()->IsPlay = true;

        eng::SceneObject* hero = eng::SceneObject::Create("hero1", map);
        boxes_.push_back(Box(*hero, {0, -4, 0}, 1));
        auto* controller = hero->AddComponent<HeroController>();
        controller->_mgrType = 1;
        controller->fireTimeDis = 1e9F;  // the bullets below stand in for its volleys
        // A grid of 10 by 6 enemies whose boxes overlap their neighbours', standing still on the lane.
        for (int i = 0; i < kEnemies; ++i) {
            eng::SceneObject* o = eng::SceneObject::Create("enemy", map);
            const eng::Vector3 at{-4.5F + 0.9F * static_cast<float>(i % 10), 0.5F + 0.9F * static_cast<float>(i / 10),
                                  0};
            boxes_.push_back(Box(*o, at, 1));
            auto* enemy = o->AddComponent<Enemy>();
            enemy->boxCollider2D = boxes_.back();
            enemy->ResetEnemy();
        }
        // A cloud of bullets between the hero and the enemies, clear of both, touching one another.
        for (int i = 0; i < kBullets; ++i) {
            eng::SceneObject* o = eng::SceneObject::Create("bullet", map);
            const eng::Vector3 at{-3.0F + 0.2F * static_cast<float>(i % 15), -2.0F + 0.15F * static_cast<float>(i / 15),
                                  0};
            boxes_.push_back(Box(*o, at, 0.2F));
            auto* bullet = o->AddComponent<MiniBullet>();
            bullet->rb = o->GetComponent<eng::Rigidbody2D>();
            bullet->lifeTime = 1e9F;
            bullet->startTime = 0;
        }
        for (int i = 0; i < 5; ++i) {
            engine_.Frame(kStep);
        }
    }

    void Frame() { engine_.Frame(kStep); }

    /// Every pair of the boxes tested for overlap; the count of overlapping pairs.
    [[nodiscard]] int PairTest() const {
        int overlapping = 0;
        for (size_t a = 0; a < boxes_.size(); ++a) {
            for (size_t b = a + 1; b < boxes_.size(); ++b) {
                overlapping += boxes_[a]->Overlaps(*boxes_[b]) ? 1 : 0;
            }
        }
        return overlapping;
    }
    [[nodiscard]] size_t Boxes() const { return boxes_.size(); }
    /// Whether the scene is as it was made: every enemy and bullet still there and alive.
    [[nodiscard]] bool Intact() const {
        for (const eng::BoxCollider2D* b : boxes_) {
            if (!b->IsActiveAndEnabled()) {
                return false;
            }
        }
        return true;
    }

private:
    eng::Engine& engine_;
    std::vector<eng::BoxCollider2D*> boxes_;
};

void BM_FrameVsPairTest(benchmark::State& state) {
    eng::Engine engine;
    {
        LaneMap map(engine);
        int overlapping = 0;
        {
            bench::PieceAllocations allocations(state, 1);
            bench::PairedSides sides(state, "BM_MiniGameFrame", "BM_PairOverlaps");
            for (auto _ : state) {
                sides.Time(0, [&] { allocations.Count([&] { map.Frame(); }); });
                sides.Time(1, [&] { overlapping = map.PairTest(); });
                benchmark::DoNotOptimize(overlapping);
            }
        }
        bench::Check(state, map.Boxes() == kBoxes, "the map does not hold 91 boxes");
        bench::Check(state, map.Intact(), "a frame removed a box");
        bench::Check(state, overlapping > kEnemies, "the boxes do not touch one another");
    }
    eng::ResetGlobalState();
}
BENCHMARK(BM_FrameVsPairTest)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_MiniGameFrame", "BM_PairOverlaps", 10);
    reporter.AllocGoal("BM_MiniGameFrame", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf("\nsummary (ratio = one frame of the lane-shooter map / every pair of its %zu boxes, same run)\n",
                    kBoxes);
        bench::PrintRatio(reporter, "BM_MiniGameFrame", "BM_PairOverlaps");
    });
}
