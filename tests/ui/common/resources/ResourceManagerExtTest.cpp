// Load-and-clone operations: every form's parent and pose, the typed form, and missing keys.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/resources/ResourceManagerExt.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

// Compares each axis with a fixed tolerance. The largest coordinate here is 56, where neighbouring
// floats are about 0.000004 apart, so 0.0001 absorbs rounding and still catches a wrong pose.
bool Near(eng::Vector3 a, eng::Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

// The model of a unit, as a layout names it.
class UnitModel : public eng::Component {};

// A unit at (1, 2, 3) with scale 2 and its model, with one child.
const char* const kUnit = R"({"name":"Unit","transform":{"position":[1,2,3],"scale":[2,2,2]},
  "components":[{"type":"UnitModel"}],"children":[{"name":"Body"}]})";

class ResourceManagerExtTest : public test::UiCommonTest {
protected:
    ResourceManagerExtTest() {
        // The layout names its component by the string "UnitModel", so the type has to be in the
        // table before the layout is built. Otherwise the name could not be matched to the class.
        eng::UiTypeTable::Instance().Register<UnitModel>("UnitModel");
        // The asset is stored with the .layout extension while the tests ask for unit/unit without
        // it.
        AddPackage({{ResourceManager::PackagePath("unit/unit.layout"), kUnit}});
    }
};

TEST_F(ResourceManagerExtTest, EachFormPlacesTheCopy) {
    eng::SceneObject* parentObj = eng::SceneObject::Create("Parent");
    // The parent is moved but neither turned nor scaled, so a child's world position is its local
    // position plus (0, 50, 0). A pose wrongly taken as a world pose therefore shows up as a y
    // that is 50 too small.
    parentObj->transform().SetLocalPosition({0, 50, 0});
    eng::Transform* parent = &parentObj->transform();
    const eng::Quaternion turn = eng::Quaternion::Euler({0, 0, 90});
    const eng::Vector3 pos{5, 6, 7};
    const eng::Vector3 scale{3, 3, 3};
    // The position is the expected world value, while scale and rotation are expected local
    // values.
    struct Case {
        const char* form;
        eng::SceneObject* copy;
        eng::Transform* parent;
        eng::Vector3 world;
        eng::Vector3 localScale;
        eng::Quaternion localRotation;
    };
    const eng::Quaternion none = eng::Quaternion::Identity();
    // All five copies are made before the first check and stand in the scene together. Under the
    // parent, (5, 6, 7) becomes (5, 56, 7) and the template's own (1, 2, 3) becomes (1, 52, 3).
    const Case cases[] = {
        {"own pose", ResourceManagerExt::LoadAndInstantiate("unit/unit"), nullptr, {1, 2, 3}, {2, 2, 2}, none},
        {"position and scale", ResourceManagerExt::LoadAndInstantiate("unit/unit", pos, scale), nullptr, pos, scale,
         none},
        {"position, scale and rotation", ResourceManagerExt::LoadAndInstantiate("unit/unit", pos, scale, turn), nullptr,
         pos, scale, turn},
        {"under a parent at a pose",
         ResourceManagerExt::LoadAndInstantiate("unit/unit", parent, pos, scale, turn),
         parent,
         {5, 56, 7},
         scale,
         turn},
        {"under a parent",
         ResourceManagerExt::LoadAndInstantiate("unit/unit", parent),
         parent,
         {1, 52, 3},
         {2, 2, 2},
         none},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.copy, nullptr) << c.form;
        EXPECT_EQ(c.copy->name(), "Unit(Clone)") << c.form;
        // The mark that keeps a template out of the scene must not be carried over to its copies.
        EXPECT_FALSE(c.copy->IsTemplate()) << c.form;
        EXPECT_EQ(c.copy->transform().parent(), c.parent) << c.form;
        EXPECT_TRUE(Near(c.copy->transform().position(), c.world)) << c.form;
        EXPECT_TRUE(Near(c.copy->transform().localScale(), c.localScale)) << c.form;
        EXPECT_LT(eng::Quaternion::Angle(c.copy->transform().LocalRotation(), c.localRotation), 1e-3f) << c.form;
        EXPECT_NE(c.copy->FindChild("Body"), nullptr) << c.form;
    }
    // Together with the world check this fixes the meaning of the pose arguments: y is 6 seen from
    // the parent and 56 in the world.
    EXPECT_TRUE(Near(cases[3].copy->transform().LocalPosition(), pos)) << "the pose counts from the parent";
    EXPECT_TRUE(Near(cases[4].copy->transform().LocalPosition(), {1, 2, 3})) << "the template's local values stay";
}

TEST_F(ResourceManagerExtTest, TheTypedFormCopiesTheTemplateAndGivesTheCopysComponent) {
    UnitModel* model = ResourceManagerExt::LoadAndInstantiate<UnitModel>("unit/unit");
    ASSERT_NE(model, nullptr);
    // The returned component belongs to the copy. Handing back the template's component instead
    // would let a caller change what later copies are made from.
    EXPECT_EQ(model->GameObject().name(), "Unit(Clone)");
    EXPECT_FALSE(model->GameObject().IsTemplate());
    eng::SceneObject* obj = ResourceManagerExt::LoadAndInstantiate<eng::SceneObject>("unit/unit");
    ASSERT_NE(obj, nullptr);
    // Each call makes a copy of its own, even for the same key.
    EXPECT_NE(obj, &model->GameObject());
    // The template loads, but the type asked for is not on it, so the typed form gives null.
    // Callers have to check for that as well as for a missing key.
    EXPECT_EQ(ResourceManagerExt::LoadAndInstantiate<eng::Text>("unit/unit"), nullptr) << "the template has no text";
}

TEST_F(ResourceManagerExtTest, AKeyWithoutTemplateGivesNothing) {
    eng::SceneObject* parent = eng::SceneObject::Create("Parent");
    // All the overloads are tried, because each has to stop at the missing template before it
    // touches a pose or a parent.
    EXPECT_EQ(ResourceManagerExt::LoadAndInstantiate("none"), nullptr);
    EXPECT_EQ(ResourceManagerExt::LoadAndInstantiate("none", {1, 1, 1}, {1, 1, 1}), nullptr);
    EXPECT_EQ(ResourceManagerExt::LoadAndInstantiate("none", {1, 1, 1}, {1, 1, 1}, {}), nullptr);
    EXPECT_EQ(ResourceManagerExt::LoadAndInstantiate("none", &parent->transform(), {}, {1, 1, 1}, {}), nullptr);
    EXPECT_EQ(ResourceManagerExt::LoadAndInstantiate("none", &parent->transform()), nullptr);
    EXPECT_EQ(ResourceManagerExt::LoadAndInstantiate<UnitModel>("none"), nullptr);
    // A failed load under a parent must not leave an empty child behind.
    EXPECT_EQ(parent->ChildCount(), 0u);
}

}  // namespace
}  // namespace wendle
