// Placeholder filling from a value tree, and placing a scene object by hundredths.
#include <gtest/gtest.h>

#include "config/legacy/MainExtensionMethods.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

TEST(MainExtensionMethodsTest, ReplaceFillsEveryPlaceholderKeyByKey) {
    Data values(DATA_TYPE::Type_Dictionary);
    values.set("a", "x");
    values.set("n", 7);
    values.set("loop", "#loop#");
    values.set("b", "#a#");  // after "a": its placeholder stays

    Data emptyDict(DATA_TYPE::Type_Dictionary);
    Data scalar(DATA_TYPE::Type_Integer);
    struct Case {
        const char* text;
        const Data* values;
        const char* want;
    } cases[] = {
        {"#a# #a#", &values, "x x"}, {"n=#n#, #missing#", &values, "n=7, #missing#"},
        {"#A#", &values, "#A#"},     {"#loop##loop#", &values, "#loop##loop#"},
        {"#b#", &values, "#a#"},     {"##a##", &values, "#x#"},
        {"text", nullptr, ""},       {"", &values, ""},
        {"#a#", &emptyDict, "#a#"},  {"#a#", &scalar, "#a#"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MainExtensionMethods::Replace(c.text, c.values), c.want) << c.text;
    }
}

TEST(MainExtensionMethodsTest, SetPositionPlacesInHundredths) {
    eng::test::EngineHarness h;
    eng::Scene& scene = h.GetEngine().Get<eng::Scene>();
    eng::SceneObject* parent = scene.CreateObject("parent");
    parent->transform().SetLocalPosition({5, 5, 5});
    eng::SceneObject* go = scene.CreateObject("go", parent);
    go->transform().SetLocalPosition({1, 2, 3});
    MainExtensionMethods::SetPosition(go, 250, -50);
    EXPECT_EQ(go->transform().LocalPosition(), eng::Vector3(2.5f, -0.5f, 0));
    EXPECT_EQ(parent->transform().LocalPosition(), eng::Vector3(5, 5, 5));
    MainExtensionMethods::SetPosition(nullptr, 1, 1);  // no object, nothing to place
}

}  // namespace
}  // namespace wendle::test
