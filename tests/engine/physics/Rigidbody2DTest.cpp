// Flat bodies at the fixed step: the gravity's pull times each body's scale (upward, none, reversed),
// a velocity of its own, nothing for a disabled body, steps counted from a body's coming whatever frames
// came before, and a gravity that is not finite refused.
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

constexpr double kStep = 0.02;  // one frame is one fixed step

class Rigidbody2DTest : public ::testing::Test {
protected:
    static Rigidbody2D* MakeBody(Vector3 at, float gravityScale) {
        SceneObject* o = SceneObject::Create("body");
        o->transform().SetPosition(at);
        auto* body = o->AddComponent<Rigidbody2D>();
        body->gravityScale = gravityScale;
        return body;
    }
    test::EngineHarness h_;
};

TEST_F(Rigidbody2DTest, ABodyFallsAlongTheGravityTimesItsScale) {
    struct Case {
        const char* what;
        Vector2 gravity;
        float scale;
    };
    const std::vector<Case> cases = {
        {"upward gravity lifts the body", {0, 9.81F}, 2},
        {"a scale of 0 keeps it where it is", {0, 9.81F}, 0},
        {"a negative scale pulls it the other way", {0, 9.81F}, -1},
        {"a sideways gravity", {-3, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Physics2D::SetGravity(c.gravity);
        Rigidbody2D* body = MakeBody({1, 2, 5}, c.scale);
        const int steps = 10;
        h_.RunFrames(steps, kStep);
        // Each step first speeds the body up, then moves it: after n steps the speed is n·a·dt
        // and the distance a·dt²·n(n+1)/2.
        const float dt = static_cast<float>(kStep);
        const Vector2 a = c.gravity * c.scale;
        const float gone = dt * dt * steps * (steps + 1) / 2.0F;
        const Vector3 p = body->transform().position();
        EXPECT_NEAR(body->velocity.x, a.x * dt * steps, 1e-4);
        EXPECT_NEAR(body->velocity.y, a.y * dt * steps, 1e-4);
        EXPECT_NEAR(p.x, 1 + a.x * gone, 1e-4);
        EXPECT_NEAR(p.y, 2 + a.y * gone, 1e-4);
        EXPECT_FLOAT_EQ(p.z, 5);
        DestroyImmediate(&body->GameObject());
    }
}

TEST_F(Rigidbody2DTest, ABodyKeepsItsOwnVelocityWithoutGravityAndADisabledOneStays) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* moving = MakeBody({0, 0, 0}, 1);
    moving->velocity = {3, -1};
    Rigidbody2D* off = MakeBody({0, 0, 0}, 1);
    off->velocity = {3, -1};
    off->SetEnabled(false);
    h_.RunFrames(5, kStep);
    EXPECT_NEAR(moving->transform().position().x, 0.3, 1e-4);
    EXPECT_NEAR(moving->transform().position().y, -0.1, 1e-4);
    EXPECT_FLOAT_EQ(off->transform().position().x, 0);
    EXPECT_FLOAT_EQ(off->transform().position().y, 0);
}

/// Makes a body in its first update, in the middle of a frame.
class MakesABody final : public Component {
public:
    std::function<void()> make;

protected:
    void Update() override {
        if (make) {
            std::exchange(make, nullptr)();
        }
    }
};

TEST_F(Rigidbody2DTest, ABodyStepsFromWhenItComesHoweverManyFramesCameBefore) {
    // Frames of 1/60 s against steps of 0.02 s: five steps in six frames, each counted from the body's coming. Counted
    // from the engine's start instead, how many frames came first would decide on which frames the steps fall.
    constexpr double kFrame = 1.0 / 60;
    Physics2D::SetGravity({0, 0});
    struct Case {
        const char* what;
        int before;         ///< frames before the body comes
        bool inAFrame;      ///< it comes in a component's update, during a frame, not between frames
        bool afterAnother;  ///< another body came and went before
    };
    const std::vector<Case> cases = {
        {"made before the first frame", 0, false, false},
        {"made after one frame", 1, false, false},
        {"after two", 2, false, false},
        {"after three", 3, false, false},
        {"after four", 4, false, false},
        {"after five", 5, false, false},
        {"made during a frame's updates", 3, true, false},
        {"after a body that came and went", 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.afterAnother) {
            Rigidbody2D* earlier = MakeBody({0, 0, 0}, 0);
            h_.RunFrames(4, kFrame);
            DestroyImmediate(&earlier->GameObject());
        }
        h_.RunFrames(c.before, kFrame);
        Rigidbody2D* body = nullptr;
        const auto make = [&body] {
            body = MakeBody({0, 0, 0}, 0);
            body->velocity = {1, 0};
        };
        SceneObject* maker = nullptr;
        if (c.inAFrame) {
            maker = SceneObject::Create("maker");
            maker->AddComponent<MakesABody>()->make = make;
            h_.Frame(kFrame);
            ASSERT_NE(body, nullptr);
            EXPECT_FLOAT_EQ(body->transform().position().x, 0) << "the frame it came in passed before it was there";
        } else {
            make();
        }
        std::vector<int> steps;
        for (int frame = 0; frame < 12; ++frame) {
            h_.Frame(kFrame);
            steps.push_back(static_cast<int>(std::lround(body->transform().position().x / kStep)));
        }
        EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10}));
        DestroyImmediate(&body->GameObject());
        if (maker) {
            DestroyImmediate(maker);
        }
    }
}

TEST_F(Rigidbody2DTest, TheGravityIsDownwardUnlessSetAndANonFiniteOneIsRefused) {
    EXPECT_FLOAT_EQ(Physics2D::Gravity().x, 0);
    EXPECT_FLOAT_EQ(Physics2D::Gravity().y, -9.81F);
    Physics2D::SetGravity({0, 4});
    test::LogCapture log;
    Physics2D::SetGravity({0, std::nanf("")});
    Physics2D::SetGravity({INFINITY, 0});
    EXPECT_EQ(log.Count(LogType::Error), 2U);
    EXPECT_FLOAT_EQ(Physics2D::Gravity().y, 4);
}

TEST_F(Rigidbody2DTest, TemplatesSetABodyAndATriggerByNameAndTheirCopiesKeepThem) {
    SceneObject* original = SceneObject::Create("bullet");
    const UiType* bodyType = UiTypeTable::Instance().Find("Rigidbody2D");
    const UiType* boxType = UiTypeTable::Instance().Find("BoxCollider2D");
    ASSERT_NE(bodyType, nullptr);
    ASSERT_NE(boxType, nullptr);
    Component* body = bodyType->add(*original);
    Component* box = boxType->add(*original);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(bodyType->Field("gravityScale")->set(*body, LayoutValue::Number(-2), {}));
    EXPECT_TRUE(bodyType->Field("velocity")->set(*body, ToLayoutValue(Vector2{1, 3}), {}));
    EXPECT_TRUE(boxType->Field("isTrigger")->set(*box, LayoutValue::Bool(true), {}));
    SceneObject* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    const auto* copied = copy->GetComponent<Rigidbody2D>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FLOAT_EQ(copied->gravityScale, -2);
    EXPECT_FLOAT_EQ(copied->velocity.x, 1);
    EXPECT_FLOAT_EQ(copied->velocity.y, 3);
    ASSERT_NE(copy->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_TRUE(copy->GetComponent<BoxCollider2D>()->isTrigger);
}

}  // namespace
}  // namespace eng
