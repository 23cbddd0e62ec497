// The small scene pieces of the base map: smoke looks, the sparkle's life, the range circle and
// the frame readout.
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "base/map/BaseMapBuildData.h"
#include "base/ui/BuildingSmoke.h"
#include "base/ui/BuildingTwinkle.h"
#include "base/ui/FrameDisplay.h"
#include "base/ui/MapMarkers.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImmediateGui.h"
#include "events/catalog/CEvent.h"
#include "support/EngineHarness.h"
#include "support/EventTap.h"

namespace wendle::test {
namespace {

// Stands in for one particle child of an effect prefab; the tests assign it to the component's
// fields.
eng::SceneObject* WithParticles(const char* name, eng::SceneObject* parent) {
    eng::SceneObject* o = eng::SceneObject::Create(name, parent);
    o->AddComponent<eng::ParticleSystem>();
    return o;
}

// The two looks exclude each other, and choosing one also starts its particles. The holder is a
// local object, so the smoke is detached from it at the end.
TEST(MapSceneEffectsTest, SmokeShowsOneLookAndRefusesOtherKinds) {
    eng::test::EngineHarness h;
    BaseMapBuildData holder;
    holder.SetVPosition({3, 4});
    eng::SceneObject* parent = eng::SceneObject::Create("Particles");
    eng::SceneObject* go = eng::SceneObject::Create("smoke");
    auto* smoke = go->AddComponent<BuildingSmoke>();
    smoke->_red = WithParticles("red", go);
    smoke->_normal = WithParticles("normal", go);
    smoke->Initialize(&holder, &parent->transform());
    EXPECT_EQ(holder.UICount(), 1u);
    // Initialize moves the object, created without a parent, under the transform it is given and
    // puts it at the holder's view position.
    EXPECT_EQ(&go->transform().parent()->GameObject(), parent);
    EXPECT_EQ(go->transform().position(), (eng::Vector3{3, 4, 0}));

    smoke->SetSmokeType(BuildingSmoke::SmokeType::red);
    EXPECT_TRUE(smoke->_red->ActiveSelf());
    EXPECT_FALSE(smoke->_normal->ActiveSelf());
    EXPECT_TRUE(smoke->RedParticle()->IsPlaying());
    // The value 2 is neither of the two looks. It must be refused before a child is touched, so
    // that the red look chosen earlier survives the exception.
    EXPECT_THROW(smoke->SetSmokeType(static_cast<BuildingSmoke::SmokeType>(2)), std::out_of_range);
    EXPECT_TRUE(smoke->_red->ActiveSelf()) << "the look is kept";
    EXPECT_FALSE(smoke->_normal->ActiveSelf());
    smoke->SetSmokeType(BuildingSmoke::SmokeType::normal);
    EXPECT_FALSE(smoke->_red->ActiveSelf());
    EXPECT_TRUE(smoke->NormalParticle()->IsPlaying());
    smoke->UnInitialize();
}

// A second Play sets the remaining life back to the full 3 s. It neither adds to the second still
// left, which would give 4, nor lets that second run out.
TEST(MapSceneEffectsTest, ASparklePlayedAgainRestartsItsThreeSecondsThenClosesItself) {
    eng::test::EngineHarness h;
    EventTap<CEvent::CloseMapSceneChildUI> tap;
    BaseMapBuildData holder;
    eng::SceneObject* go = eng::SceneObject::Create("twinkle");
    auto* twinkle = go->AddComponent<BuildingTwinkle>();
    twinkle->twinkle = WithParticles("sparkle", go);
    twinkle->Initialize(&holder, nullptr);
    EXPECT_FALSE(twinkle->IsPlaying());
    twinkle->Play();
    h.RunFor(2, 0.1);
    twinkle->Play();
    EXPECT_NEAR(twinkle->CurLifeTime(), 3, 1e-6f);
    // Leaves about 0.5 s of the restarted life, so the close request is still to come and is
    // waited for below.
    h.RunFor(2.5, 0.1);
    EXPECT_TRUE(twinkle->IsPlaying()) << "4.5 s after the first play, 2.5 s after the second";
    EXPECT_EQ(tap.Count<CEvent::CloseMapSceneChildUI>(), 0u);
    EXPECT_TRUE(h.RunUntil([&] { return tap.Count<CEvent::CloseMapSceneChildUI>() == 1; }, 20, 0.1));
    EXPECT_FALSE(twinkle->IsPlaying());
    // The sparkle asks to be closed by an event carrying itself; detaching it is left to the
    // receiver, here the test.
    EXPECT_EQ(tap.Of<CEvent::CloseMapSceneChildUI>()[0].ui.get(), twinkle);
    twinkle->UnInitialize();
}

// The two vectors give position and scale in the plane. Depth 20 and a depth scale of 1 are
// supplied by the circle.
TEST(MapSceneEffectsTest, TheRangeCircleSitsAtItsDepthWithItsScale) {
    eng::test::EngineHarness h;
    auto* circle = eng::SceneObject::Create("BuildingCircle")->AddComponent<BuildingCircle>();
    circle->SetRangeView({1, 2}, {3, 4});
    EXPECT_EQ(circle->GameObject().transform().position(), (eng::Vector3{1, 2, 20}));
    EXPECT_EQ(circle->GameObject().transform().localScale(), (eng::Vector3{3, 4, 1}));
    circle->SetVisible(false);
    EXPECT_FALSE(circle->GameObject().ActiveSelf());
    circle->SetVisible(true);
    EXPECT_TRUE(circle->GameObject().ActiveSelf());
}

TEST(MapSceneEffectsTest, TheFrameReadoutIsEmptyWhileOffAndFormatsTimeAndRateWhileOn) {
    eng::test::EngineHarness h;
    auto* display = eng::SceneObject::Create("FrameDisplay")->AddComponent<FrameDisplay>();
    // The readout is drawn anew as frames run. Being off empties the text but does not remove the
    // label.
    h.RunFor(1, 0.02);
    const auto& labels = eng::ImmediateGui::Get().Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "") << "off at start";
    EXPECT_EQ(labels[0].color, eng::Color(0, 1, 0, 1));
    EXPECT_EQ(labels[0].rect.x, 400);

    // Display returns a reference to a switch shared by the class, so it is put back to false
    // below.
    FrameDisplay::Display() = true;
    // The frame time is written directly to get exact figures: 0.02 s is 20.0 ms, and 1 / 0.02 is
    // 50 fps.
    display->_deltaTime = 0.02f;
    display->Refresh();
    EXPECT_EQ(display->_text, "20.0 ms (50 fps)");
    FrameDisplay::Display() = false;
    display->Refresh();
    EXPECT_EQ(display->_text, "");
}

}  // namespace
}  // namespace wendle::test
