// The hero arena built from the authored arena layout under a map root, with recording views and
// a stand-in hero manager whose heroes are opaque handles of their server records.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../map/TestMap.h"
#include "app/Boot.h"
#include "app/HallState.h"
#include "base/editors/ArenaMapUI.h"
#include "base/input/ArenaMapHandler.h"
#include "base/map/ArenaMap.h"
#include "base/map/MapDefine.h"
#include "base/ports/HeroQueries.h"
#include "engine/app/Screen.h"
#include "engine/core/Result.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "net/records/HeroRecords.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "support/DebugSwitch.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"
#include "util/io/UtilityFile.h"
#include "util/log/DebugConfig.h"

namespace wendle::test {

/// The hero manager as the arena sees it: heroes by instance id, each handed out as a handle that
/// points at its record (the base never looks inside a hero model).
class FakeArenaHeroes final : public HeroQueries {
public:
    /// Adds hero `id` of config `type` to the player's heroes and returns its handle.
    std::shared_ptr<HeroData> Add(int64_t id, int32_t type) {
        auto record = std::make_shared<CJsonHero>();
        record->id = id;
        record->hero_type = type;
        records[id] = record;
        return Handle(id);
    }
    /// The handle of hero `id` (also for a hero the player no longer has).
    std::shared_ptr<HeroData> Handle(int64_t id) const {
        auto it = records.find(id);
        if (it == records.end()) {
            return nullptr;
        }
        return {it->second, reinterpret_cast<HeroData*>(it->second.get())};
    }
    std::shared_ptr<HeroData> GetHeroData(int64_t id) override { return gone.contains(id) ? nullptr : Handle(id); }
    int64_t InstanceIdOf(const std::shared_ptr<HeroData>& hero) override {
        const CJsonHero* r = RecordOf(hero);
        return r ? r->id : -1;
    }
    int32_t ConfigIdOf(const std::shared_ptr<HeroData>& hero) override {
        const CJsonHero* r = RecordOf(hero);
        return r ? r->hero_type : 0;
    }
    std::shared_ptr<CJsonHero> ServerRecordOf(const std::shared_ptr<HeroData>& hero) override {
        const CJsonHero* r = RecordOf(hero);
        return r ? records.at(r->id) : nullptr;
    }

    const JCAreaSeasonData* GetJCAreaSeasonData(bool isBz) override { return isBz ? season : nullptr; }

    std::map<int64_t, std::shared_ptr<CJsonHero>> records;
    std::set<int64_t> gone;                    // heroes the player no longer has
    const JCAreaSeasonData* season = nullptr;  // the current arena season row

private:
    static const CJsonHero* RecordOf(const std::shared_ptr<HeroData>& hero) {
        return reinterpret_cast<const CJsonHero*>(hero.get());
    }
};

/// A camera, a map root whose arena object is the authored arena layout, and the stand-ins.
class ArenaFixture : public ::testing::Test {
protected:
    ArenaFixture() {
        eng::Screen::Get().width = 1000;
        eng::Screen::Get().height = 500;
        Boot* boot = eng::SceneObject::Create("Boot")->AddComponent<Boot>();
        boot->SetEnabled(false);  // only its camera is wanted
        eng::SceneObject* cam = eng::SceneObject::Create("SceneCamera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographic = true;
        boot->SetGameCamera(camera);
        HallState::CreateInstance();
        GuideMgr::Instance()->NewPlayerGuideFlag = static_cast<ETeachPhase>(999);
        root = eng::SceneObject::Create("MapDefine")->AddComponent<MapDefine>();
        HeroQueries::Install(heroes);
        std::ifstream in(eng::test::SourceDir() + "/testdata/scene/ArenaMap.layout", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        auto layout = eng::ParseLayout(text);
        if (!layout) {
            ADD_FAILURE() << "the arena layout does not parse: " << layout.error();
            return;
        }
        std::vector<std::string> problems;
        arenaObject = eng::LayoutBuilder::Build(*layout, &root->GameObject(), &problems);
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
        root->ArenaMap = eng::Ref<eng::SceneObject>(arenaObject);
    }
    ~ArenaFixture() override {
        if (arena) {
            arena->Dispose();
        }
        root->Dispose();
        HeroQueries::Install(nullptr);
        HallState::DestroyInstance();
    }

    /// The arena map built from a player record, with recording views.
    ArenaMap& Open(bool inBattle, std::shared_ptr<CJsonPlayer> player = std::make_shared<CJsonPlayer>()) {
        arena = std::make_shared<ArenaMap>();
        arena->viewFactory = factory;
        arena->InitArenaMap(player, inBattle);
        return *arena;
    }
    ArenaMapHandler& Handler() const { return *arena->Handler(); }
    ArenaMapUI& UI() const { return *arenaObject->GetComponent<ArenaMapUI>(); }

    static void Fire(CEvent::MapMouseEvent::eType type, eng::Vector2 at) {
        CEvent::MapMouseEvent e;
        e.type = type;
        e.worldPosition = at;
        CEventManager::FireEvent(nullptr, e);
    }
    /// A press and a click at `at`.
    static void Click(eng::Vector2 at) {
        Fire(CEvent::MapMouseEvent::eType::MouseDown, at);
        Fire(CEvent::MapMouseEvent::eType::MouseClick, at);
    }
    /// A press at `from`, a drag through the middle to `to`, and its end there.
    static void Drag(eng::Vector2 from, eng::Vector2 to) {
        Fire(CEvent::MapMouseEvent::eType::MouseDown, from);
        Fire(CEvent::MapMouseEvent::eType::BeginDrag, from);
        Fire(CEvent::MapMouseEvent::eType::Drag, (from + to) * 0.5f);
        Fire(CEvent::MapMouseEvent::eType::Drag, to);
        Fire(CEvent::MapMouseEvent::eType::EndDrag, to);
    }
    /// A hero chosen on the deploy screen, then a click at `at`.
    void PlaceByClick(const std::shared_ptr<HeroData>& hero, eng::Vector2 at) {
        CEventManager::FireEvent(nullptr, CEvent::PreSelectHero(hero));
        Click(at);
    }
    /// The view the recording factory made for object `id`; null for none.
    RecordingView* ViewOf(int64_t id) const {
        for (size_t i = 0; i < factory->made.size(); ++i) {
            if (factory->made[i].id == id && i < factory->views.size()) {
                return factory->views[i].get();
            }
        }
        return nullptr;
    }
    /// Where the fixture puts left deploy point `index`: lanes at y 5, 0, -5, columns at x -9, -7, -5.
    static eng::Vector2 Left(int index) {
        return {-9.0f + 2.0f * static_cast<float>(index % 3), 5.0f - 5.0f * static_cast<float>(index / 3)};
    }
    /// Where the scene camera looks.
    eng::Vector2 CameraAt() const {
        const eng::Vector3 p = camera->GameObject().transform().position();
        return {p.x, p.y};
    }
    static void DebugOn() { ASSERT_TRUE(wendle::test::SetDebugSwitch(true)); }

    eng::test::EngineHarness harness;
    eng::Camera* camera = nullptr;
    MapDefine* root = nullptr;
    eng::SceneObject* arenaObject = nullptr;
    std::shared_ptr<FakeArenaHeroes> heroes = std::make_shared<FakeArenaHeroes>();
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>();
    std::shared_ptr<ArenaMap> arena;
};

}  // namespace wendle::test
