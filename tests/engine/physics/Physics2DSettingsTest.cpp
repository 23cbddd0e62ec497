// A scene's flat-physics settings: its gravity is in force while its object is active, the one before comes back
// when it is hidden, a layout sets it, and bodies fall the way it pulls.
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutValue.h"
#include "engine/ui/UiTypeTable.h"
#include "support/EngineHarness.h"

namespace eng {
namespace {

TEST(Physics2DSettingsTest, TheScenesGravityHoldsWhileItIsShownAndTheOneBeforeComesBack) {
    test::EngineHarness h;
    Physics2D::SetGravity({0, -2});
    SceneObject* map = SceneObject::Create("map");
    map->SetActive(false);
    map->AddComponent<Physics2DSettings>()->gravity = {0, 9.81F};
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -2)) << "nothing while hidden";
    map->SetActive(true);
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, 9.81F));

    SceneObject* body = SceneObject::Create("body");
    body->AddComponent<Rigidbody2D>()->gravityScale = 2;
    h.RunFrames(10, 0.02);
    EXPECT_GT(body->transform().position().y, 0.1F) << "pulled up the lane";

    map->SetActive(false);
    EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -2));
}

TEST(Physics2DSettingsTest, ALayoutSetsTheGravity) {
    test::EngineHarness h;
    const UiType* type = UiTypeTable::Instance().Find("Physics2DSettings");
    ASSERT_NE(type, nullptr);
    const UiField* field = type->Field("gravity");
    ASSERT_NE(field, nullptr);
    SceneObject* map = SceneObject::Create("map");
    auto* settings = map->AddComponent<Physics2DSettings>();
    EXPECT_TRUE(field->set(*settings, LayoutValue::List({LayoutValue::Number(0), LayoutValue::Number(3)}), {}));
    EXPECT_EQ(settings->gravity, Vector2(0, 3));
    EXPECT_FALSE(field->set(*settings, LayoutValue::String("up"), {}));
}

}  // namespace
}  // namespace eng
