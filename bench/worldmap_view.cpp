// One world-map frame with 200 marching lines, each carriage driven by its tween and both lines
// following it, and 100 resource points showing their occupant's marker, against a flat loop that
// moves the same carriages, writes the same line points and decides and sets the same markers in
// the same run. The frame must take at most five times the loop and allocate nothing.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/gfx/LineRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/json/RecordMapper.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiTypeTable.h"
#include "net/messages/LoginMessages.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "support/AllocationCounter.h"
#include "support/BenchSupport.h"
#include "util/time/UtilityTime.h"
#include "worldmap/view/SlgPathController.h"
#include "worldmap/view/SlgResourceController.h"

namespace {

using namespace wendle;

constexpr int kPaths = 200;
constexpr int kResources = 100;
constexpr double kFrame = 1.0 / 60;
constexpr int64_t kNow = 1'800'000'000;
constexpr int64_t kSelf = 77;
constexpr int64_t kUnion = 9;

// The resource template as the map's layout makes it: picture, tap area and controller, with the
// highlight and the three markers below it, each a picture of its own.
eng::SceneObject* ResourceTemplate() {
    eng::SceneObject* tmpl = eng::SceneObject::Create("resourceRenderer");
    tmpl->SetActive(false);
    auto* sprite = tmpl->AddComponent<eng::SpriteRenderer>();
    tmpl->AddComponent<eng::BoxCollider2D>();
    for (const char* child : {"selectHighlight", "suoIcon", "caijiIcon", "gongjiIcon"}) {
        eng::SceneObject* marker = eng::SceneObject::Create(child, tmpl);
        marker->SetActive(false);
        marker->AddComponent<eng::SpriteRenderer>();
    }
    tmpl->AddComponent<SlgResourceController>()->citySprite = eng::Ref<eng::SpriteRenderer>(sprite);
    return tmpl;
}

// A map with 200 long marches on their way, made from one line template as the pool does, and
// 100 resource points: a third free, a third gathered by the player's side, a third held by strangers.
struct MarchScene {
    eng::Engine engine;
    std::vector<SlgPathController*> lines;
    std::vector<SlgResourceController*> points;

    MarchScene() {
        eng::Logger::SetConsole(false);
        engine.Get<eng::UiAssets>();         // the built-in shaders
        (void)eng::UiTypeTable::Instance();  // copies of the templates take their renderers' fields
        Utility::SetServerTime(kNow);
        auto login = eng::json::ParseRecord<MsgRspLogin>(
            R"({"code":0,"data":{"serverTime":)" + std::to_string(kNow) +
            R"(,"account":{"server_id":5,"player_id":77},"player":{"player_id":77,"base2":{"union_id":9}}}})");
        if (login) {
            SelfPlayerInfo::Instance()->Login(*login);
        }
        auto shader = eng::Shader::Find("Sprites/Default");
        eng::SceneObject* carriage = eng::SceneObject::Create("carriage");
        carriage->SetActive(false);
        eng::SceneObject* tmpl = eng::SceneObject::Create("pathRender");
        tmpl->SetActive(false);
        tmpl->AddComponent<eng::LineRenderer>()->SetSharedMaterial(eng::Material::Create(shader, "line"));
        eng::SceneObject* passed = eng::SceneObject::Create(SlgPathController::kPassRendererName, tmpl);
        passed->AddComponent<eng::LineRenderer>()->SetSharedMaterial(eng::Material::Create(shader, "passed"));
        tmpl->AddComponent<SlgPathController>()->_baseCarriage = eng::Ref<eng::SceneObject>(carriage);
        for (int i = 0; i < kPaths; ++i) {
            eng::SceneObject* o = eng::Instantiate(*tmpl);
            o->SetActive(true);
            auto* line = o->GetComponent<SlgPathController>();
            PathInfo march;
            march.Id = i + 1;
            march.Start = {i % 20 * 10, i / 20 * 10, 0};
            march.End = {march.Start.x + 40, march.Start.y + 25, 0};
            march.Waypoints = {march.Start, march.End};
            march.Style = PathType::Recon;
            march.Lifetime = 1e6F;  // far from its arrival for the whole run
            march.PassRatio = 0.1F;
            line->UpdatePath(march, false);
            lines.push_back(line);
        }
        eng::SceneObject* resource = ResourceTemplate();
        const auto stranger = std::make_shared<SlgPlayerInfo>();
        stranger->playerId = 5;
        stranger->unionId = 4;
        const auto ally = std::make_shared<SlgPlayerInfo>();
        ally->playerId = 6;
        ally->unionId = kUnion;
        for (int i = 0; i < kResources; ++i) {
            eng::SceneObject* o = eng::Instantiate(*resource);
            o->transform().SetPosition({i % 10 * 4.0F, i / 10 * 4.0F, 0});
            o->SetActive(true);
            auto* point = o->GetComponent<SlgResourceController>();
            ResourceInfo info;
            info.Pos = {i % 10 * 4, i / 10 * 4};
            info.Id = 1000 + i;
            info.gatherCompletedTime = kNow + 3600;  // gathering goes on for the whole run
            switch (i % 3) {
                case 0:
                    break;  // nobody there
                case 1:
                    info.OwnerId = i % 2 ? kSelf : ally->playerId;
                    info.slgPlayerInfo = i % 2 ? nullptr : ally;
                    break;
                default:
                    info.OwnerId = stranger->playerId;
                    info.slgPlayerInfo = stranger;
                    break;
            }
            point->Initialize(info);
            points.push_back(point);
        }
        engine.Frame(kFrame);  // tweens start in the frame after they are made
        engine.Frame(kFrame);
    }
    ~MarchScene() { eng::ResetGlobalState(); }
    MarchScene(const MarchScene&) = delete;
    MarchScene& operator=(const MarchScene&) = delete;
};

void BM_MarchFrame(benchmark::State& state) {
    MarchScene scene;
    const eng::Vector3 before = scene.lines[0]->Carriage()->transform().position();
    scene.engine.Frame(kFrame);
    const eng::Vector3 after = scene.lines[0]->Carriage()->transform().position();
    bench::Check(state, after.x > before.x, "the carriages move");
    bench::Check(state, scene.lines[0]->_lineRenderer->GetPosition(0) == after, "the lines follow them");
    int gathering = 0;
    int attacked = 0;
    for (const SlgResourceController* p : scene.points) {
        gathering += p->caijiIcon->ActiveSelf() ? 1 : 0;
        attacked += p->gongjiIcon->ActiveSelf() ? 1 : 0;
    }
    bench::Check(state, gathering == kResources / 3 && attacked == kResources / 3,
                 "the points show their occupants' markers");
    {
        bench::AllocationMeter meter(state);
        for (auto _ : state) {
            scene.engine.Frame(kFrame);
        }
    }
}

// The same writes without components or tweens: each carriage moved along its route by the
// elapsed share, the same four line points written, and each point's marker decided from the same
// records and set.
void BM_FlatPositionLoop(benchmark::State& state) {
    MarchScene scene;
    struct Flat {
        eng::Transform* carriage;
        eng::LineRenderer* line;
        eng::LineRenderer* passed;
        eng::Vector3 start;
        eng::Vector3 end;
        float seconds;
    };
    std::vector<Flat> flat;
    for (SlgPathController* c : scene.lines) {
        flat.push_back({&c->Carriage()->transform(), c->_lineRenderer.get(), c->_passedLineRenderer.get(), c->_startPos,
                        c->_endPos, c->_currentLifetime});
    }
    struct FlatPoint {
        const ResourceInfo* info;
        eng::SceneObject* gather;
        eng::SceneObject* attack;
    };
    std::vector<FlatPoint> points;
    for (SlgResourceController* p : scene.points) {
        points.push_back({&p->_info, p->caijiIcon.get(), p->gongjiIcon.get()});
    }
    int64_t zoneAsks = 0;
    float elapsed = 0;
    for (auto _ : state) {
        elapsed += static_cast<float>(kFrame);
        for (const Flat& f : flat) {
            const eng::Vector3 here = eng::Vector3::LerpUnclamped(f.start, f.end, elapsed / f.seconds);
            f.carriage->SetPosition(here);
            f.line->SetPosition(0, here);
            f.line->SetPosition(1, f.end);
            f.passed->SetPosition(0, f.start);
            f.passed->SetPosition(1, here);
        }
        const PlayerInfo& me = SelfPlayerInfo::Instance()->GetPlayerInfo();
        const int64_t now = Utility::GetServerTime();
        for (const FlatPoint& p : points) {
            bool gather = false;
            bool attack = false;
            if (p.info->OwnerId != 0) {
                zoneAsks += now == p.info->gatherCompletedTime + 1 ? 1 : 0;
                const SlgPlayerInfo* occupant = p.info->slgPlayerInfo.get();
                gather = p.info->OwnerId == me.PlayerId() ||
                         (occupant && occupant->unionId != 0 && occupant->unionId == me.UnionId());
                attack = !gather;
            }
            p.gather->SetActive(gather);
            p.attack->SetActive(attack);
        }
        benchmark::ClobberMemory();
    }
    bench::Check(state, zoneAsks == 0, "no point asks for its zone");
}

BENCHMARK(BM_MarchFrame);
BENCHMARK(BM_FlatPositionLoop);

}  // namespace

int main(int argc, char** argv) {
    bench::RatioReporter reporter(bench::TimeBase::Cpu);
    reporter.RatioGoal("BM_MarchFrame", "BM_FlatPositionLoop", 5.0);
    reporter.AllocGoal("BM_MarchFrame", 0);
    return bench::RunBenchmarks(argc, argv, reporter, [&] {
        std::printf(
            "\nsummary (ratio = frame of 200 marching lines and 100 resource points / flat loop over the same "
            "positions and markers, same run; goal <= 5)\n");
        bench::PrintRatio(reporter, "BM_MarchFrame", "BM_FlatPositionLoop");
    });
}
