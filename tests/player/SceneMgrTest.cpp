// The home scene: the scene object made once from its layout, the background pictures and the switch events.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/AssetsLoader.h"
#include "app/CObjectManager.h"
#include "app/Global.h"
#include "app/HallState.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/MemoryPackage.h"
#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "events/catalog/CEvent.h"
#include "foundation/design/Fsm.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgRsp.h"
#include "player/SceneMgr.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"
#include "support/TestPaths.h"

namespace wendle::test {
namespace {

using Tap = EventTap<CEvent::SwitchSceneStart, CEvent::SwitchSceneEnd>;
using Names = std::vector<std::string>;

const std::string kMaps = "Assets/ArtResources/Textures/FullTextures/Map/";

// A 1 x 1 PNG.
std::string Png() {
    const unsigned char bytes[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                                   0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                                   0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
                                   0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is passed explicitly because the array contains zero bytes, at which a plain C
    // string would end.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Runs the scene manager on an in-memory package with the scene layout and three pictures.
// Switches load over several frames, so a test calls Settle before it looks at the picture or the
// shown id.
class SceneMgrTest : public ::testing::Test {
protected:
    SceneMgrTest() {
        std::ifstream in(eng::test::SourceDir() + "/testdata/scene/SceneObject.layout", std::ios::binary);
        auto pkg = std::make_unique<eng::MemoryPackage>("test");
        pkg->Add("scene", SceneMgr::kTemplatePath, std::string{std::istreambuf_iterator<char>(in), {}});
        // Pictures exist for maps 1 and 3 and for the union scene. Another map id, such as 9,
        // therefore takes the path of a failed load.
        for (const char* name : {"map_1", "map_3", "map_union"}) {
            pkg->Add("maps", kMaps + name, Png());
        }
        h.GetEngine().Get<eng::AssetSystem>().AddPackage(std::move(pkg));
        // The loader is reached through this global, so it has to be set before the first switch
        // starts a load.
        Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
        // Each hand-over appends one entry, so the size of the list tells how often the camera was
        // passed on.
        SceneMgr::SetGameCameraSink([this](eng::SceneObject* cam) { cameras.push_back(cam); });
        mgr = SceneMgr::Instance();
    }
    // Advances frames until the loading flag drops, at most 100 of them. False means that the
    // switch got stuck, which is why callers assert the result.
    bool Settle() {
        return h.RunUntil([this] { return !mgr->IsLoading(); }, 100);
    }
    // Gives an empty string while there is no renderer or no sprite, so a comparison fails cleanly
    // instead of following a null pointer.
    std::string Shown() const {
        return mgr->MapRenderer() && mgr->MapRenderer()->sprite ? mgr->MapRenderer()->sprite->name : "";
    }
    // Counts root objects that are still alive under this name, which includes ones the scene
    // manager did not make.
    static size_t SceneObjects() { return eng::test::LiveRootsNamed("SceneObject"); }

    eng::test::EngineHarness h;
    CObjectManager objs;
    std::vector<eng::SceneObject*> cameras;
    SceneMgr* mgr = nullptr;
};

TEST_F(SceneMgrTest, TheFirstSwitchMakesOneSceneObjectAndHandsOverItsCamera) {
    // Made before the manager builds its own object. The count of one after the switch shows that
    // this one has been removed.
    eng::SceneObject::Create("SceneObject");  // a stale one
    Tap tap;
    // Two calls without a frame between them: the second finds the first still loading and is
    // dropped, not queued. Map 3 stays on show and one pair of events goes out.
    mgr->SwitchBackground(ESceneType::Normal, 3);
    mgr->SwitchBackground(ESceneType::Normal, 1);  // ignored while the first runs
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SceneObjects(), 1u);
    ASSERT_NE(mgr->SceneObj(), nullptr);
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0], mgr->SceneObj()->FindChild("SceneCamera"));
    EXPECT_EQ(Shown(), kMaps + "map_3");
    EXPECT_EQ(mgr->ShownMapId(), 3);
    EXPECT_EQ(tap.Names(), (Names{"SwitchSceneStart", "SwitchSceneEnd"}));
}

TEST_F(SceneMgrTest, SwitchesLoadTheirPicturesAndTheShownMapLoadsNothing) {
    mgr->SwitchBackground(ESceneType::Normal, 3);
    ASSERT_TRUE(Settle());
    Tap tap;
    // Map 3 is already on show, so both events are fired inside the call itself and no frame has
    // to run.
    mgr->SwitchBackground(ESceneType::Normal, 3);
    EXPECT_FALSE(mgr->IsLoading()) << "start and end at once";
    EXPECT_EQ(tap.Names(), (Names{"SwitchSceneStart", "SwitchSceneEnd"}));

    // The union scene has one picture, so 42 plays no part in choosing it. It also replaces the
    // shown scene type, which is why the following switch to Normal 3 has to load again.
    mgr->SwitchBackground(ESceneType::Union, 42);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(), kMaps + "map_union") << "whatever the id";
    EXPECT_EQ(mgr->ShownSceneType(), ESceneType::Union);
    mgr->SwitchBackground(ESceneType::Normal, 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(), kMaps + "map_3");
    // Three switches since the tap was made, each with a start and an end.
    EXPECT_EQ(tap.Size(), 6u);
}

TEST_F(SceneMgrTest, AFailedLoadOrASceneWithoutPictureStillEndsTheSwitch) {
    // A picture that did load comes first, so that the failure below has something to leave in
    // place.
    mgr->SwitchBackground(ESceneType::Normal, 1);
    ASSERT_TRUE(Settle());
    Tap tap;
    mgr->SwitchBackground(ESceneType::Normal, 9);  // no such picture
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(), kMaps + "map_1") << "the old picture stays";
    EXPECT_EQ(mgr->ShownMapId(), 1);
    // This scene type has no picture to load, yet it must send its end event as well, or listeners
    // would wait on a switch that is over.
    mgr->SwitchBackground(ESceneType::HeroPK, 0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(tap.Names(), (Names{"SwitchSceneStart", "SwitchSceneEnd", "SwitchSceneStart", "SwitchSceneEnd"}));
    // A loading flag left set by either of the two switches above would make the manager ignore
    // this one.
    mgr->SwitchBackground(ESceneType::Normal, 3);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(), kMaps + "map_3") << "later switches are accepted";
}

TEST_F(SceneMgrTest, TheRoutineFormSwitchesAndAlwaysClearsTheFlag) {
    Tap tap;
    // The routine does the same work as SwitchBackground, but it runs only once StartRoutine
    // drives it.
    mgr->StartRoutine(mgr->SwitchBackgroundCor(ESceneType::Normal, 3));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Shown(), kMaps + "map_3");
    // For the map on show the routine reaches its end within StartRoutine, so the flag is already
    // clear without a frame.
    mgr->StartRoutine(mgr->SwitchBackgroundCor(ESceneType::Normal, 3));
    EXPECT_FALSE(mgr->IsLoading());
    EXPECT_EQ(tap.Names(), (Names{"SwitchSceneStart", "SwitchSceneEnd", "SwitchSceneStart", "SwitchSceneEnd"}));
    // The shown id describes the picture, so a scene without one leaves it at 3.
    mgr->StartRoutine(mgr->SwitchBackgroundCor(ESceneType::HeroPK, 0));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mgr->ShownMapId(), 3) << "no picture of its own";
}

TEST_F(SceneMgrTest, ABackgroundReplySwitchesOnlyWhileTheHallIsActive) {
    // Map 1 is the starting point, so a switch caused by the replies, which name map 3, is visible
    // in the shown id.
    mgr->SwitchBackground(ESceneType::Normal, 1);
    ASSERT_TRUE(Settle());
    auto reply = std::make_shared<CSTcpMsg>();
    reply->Rsp = CSTcpMsgRsp::Create("game.switchBackground", R"({"code":0,"data":{"bgPic":3}})");
    // The handler is called directly with a successful reply while no hall state has been entered.
    mgr->_OnSwitchRsp(reply);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mgr->ShownMapId(), 1) << "outside the hall the stored map is used on the next entry";

    Fsm fsm;
    fsm.RegisterState(HallState::CreateSharedInstance());
    fsm.EnterState(HallState::Name());
    // The refusal is tried inside the hall, so its non-zero code is the one thing that can stop
    // the switch.
    auto refused = std::make_shared<CSTcpMsg>();
    refused->Rsp = CSTcpMsgRsp::Create("game.switchBackground", R"({"code":5,"data":{"bgPic":3}})");
    mgr->_OnSwitchRsp(refused);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mgr->ShownMapId(), 1);
    // The very reply that did nothing outside the hall now switches the map.
    mgr->_OnSwitchRsp(reply);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(mgr->ShownMapId(), 3);
}

// Written without the fixture because that would add a package. Here the load fails at its start,
// and the switch must still clear its flag and send its end event.
TEST(SceneMgrWithoutPackageTest, ASwitchWhoseLoadCannotStartEndsAndTheNextIsAccepted) {
    eng::test::EngineHarness h;  // no package at all, so neither the template nor a picture can load
    CObjectManager objs;
    Global::asset_loader_plus() = objs.CreateSingleT<AssetsLoader>();
    SceneMgr* mgr = SceneMgr::Instance();
    eng::test::LogCapture log;
    Tap tap;
    // Counts the log lines about failed loads, so the test can tell one report per switch from
    // several.
    const auto notLoaded = [&log] {
        size_t n = 0;
        for (const auto& [type, line] : log.Messages()) {
            n += line.find("did not load") != std::string::npos ? 1 : 0;
        }
        return n;
    };

    mgr->SwitchBackground(ESceneType::Normal, 2);
    // Waits on the events rather than on the loading flag, since the flag alone would not show
    // that the end was announced.
    ASSERT_TRUE(h.RunUntil([&] { return tap.Size() == 2; }, 2)) << "the switch ends within two frames";
    EXPECT_EQ(tap.Names(), (Names{"SwitchSceneStart", "SwitchSceneEnd"}));
    EXPECT_FALSE(mgr->IsLoading());
    // The template and the picture are both unavailable, but the switch logs a single line.
    EXPECT_EQ(notLoaded(), 1u);
    EXPECT_EQ(mgr->SceneObj(), nullptr);

    // The count of the tap runs on, so four events mean a second full pair. Were the flag still
    // set, the call would be ignored and the wait would run out.
    mgr->SwitchBackground(ESceneType::Normal, 2);
    ASSERT_TRUE(h.RunUntil([&] { return tap.Size() == 4; }, 2)) << "a second switch is accepted";
    EXPECT_FALSE(mgr->IsLoading());
}

}  // namespace
}  // namespace wendle::test
