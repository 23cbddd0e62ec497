// The click sound and the listener follower over the sound manager's port.
#include <gtest/gtest.h>

#include "ecs/core/AudioListenerCtrl.h"
#include "ecs/core/ClickAudio.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"
#include "support/ports/FakeAudio.h"

namespace wendle::test {
namespace {

// Runs the click sound and the listener follower against a fake audio port that records played
// sounds and holds a settable listener. The port is installed globally, so the fixture puts the
// fake in place for each test and takes it out afterwards; components reach it through the port
// and not through the test.
class SceneAudioTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the port is reset while the engine still
    // exists and no later test finds this fake.
    ~SceneAudioTest() override { AudioPort::Install(nullptr); }

    eng::test::EngineHarness h;
    std::shared_ptr<FakeAudio> audio = FakeAudio::Install();
};

TEST_F(SceneAudioTest, AClickPlaysItsSoundAtTheListener) {
    eng::SceneObject* listener = eng::SceneObject::Create("Listener");
    audio->listener = listener;
    // Keeps its defaults, which the checks below pin down: sound "click", group Effect, volume 1.
    auto* plain = eng::SceneObject::Create("Button")->AddComponent<ClickAudio>();
    auto* loud = eng::SceneObject::Create("Tab")->AddComponent<ClickAudio>();
    loud->AudioName = "tab";
    loud->Volume = 0.5f;
    loud->audioGroup = AudioGroupType::Action;
    eng::PointerEventData e(nullptr);
    plain->OnPointerClick(e);
    loud->OnPointerClick(e);
    ASSERT_EQ(audio->played.size(), 2u);
    EXPECT_EQ(audio->played[0].name, "click");
    EXPECT_EQ(audio->played[0].group, AudioGroupType::Effect);
    EXPECT_EQ(audio->played[0].node, listener);
    EXPECT_FLOAT_EQ(audio->played[0].volume, 1);
    EXPECT_EQ(audio->played[1].name, "tab");
    EXPECT_EQ(audio->played[1].group, AudioGroupType::Action);
    EXPECT_FLOAT_EQ(audio->played[1].volume, 0.5f);
}

TEST_F(SceneAudioTest, TheListenerFollowsItsObjectEachFrame) {
    eng::SceneObject* camera = eng::SceneObject::Create("Camera");
    camera->AddComponent<AudioListenerCtrl>();
    camera->transform().SetPosition({3, 4, -10});
    h.RunFrames(1);  // no listener yet: nothing to move, nothing fails
    eng::SceneObject* listener = eng::SceneObject::Create("Listener");
    audio->listener = listener;
    h.RunFrames(1);
    EXPECT_EQ(listener->transform().position(), (eng::Vector3{3, 4, -10}));
    camera->transform().SetPosition({-1, 2, -10});
    // Turning as well as moving shows that the listener takes over the rotation too, not only the
    // position.
    camera->transform().SetLocalEulerAngles({0, 0, 90});
    h.RunFrames(1);
    EXPECT_EQ(listener->transform().position(), (eng::Vector3{-1, 2, -10}));
    EXPECT_NEAR(listener->transform().EulerAngles().z, 90, 1e-3);
}

// Needs no harness: installing null brings in a default port, so Current() can be called through
// without a null check.
TEST(AudioPortDefault, PlaysNothingAndHasNoListener) {
    AudioPort::Install(nullptr);
    AudioPort::Current()->PlaySound("click", AudioGroupType::Effect, nullptr, 1);
    EXPECT_EQ(AudioPort::Current()->ListenerNode(), nullptr);
}

}  // namespace
}  // namespace wendle::test
