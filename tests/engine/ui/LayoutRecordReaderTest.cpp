// Records stored in layout field values: classes by their "type" name, defaults kept, entries left out, records
// reached through plain records, references to scene objects, and the classes a layout may never make.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/core/Subscription.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutRecordReader.h"
#include "LayoutTestRecords.gen.h"
#include "support/EngineHarness.h"

namespace eng::test {

// Looks the field up by name in the square's own record and hands the value itself, not its text,
// to the reader, which pairs it with a resolved reference. Without a "target" key, target keeps
// what it had.
void LayoutSquare::RestoreLayoutRefs(const LayoutValue& v, LayoutRecordReader& reader) {
    if (const LayoutValue* t = v.Find("target")) {
        target = reader.Object(*t);
    }
}

namespace {

/// A shape class of code that is registered for other reasons: no layout may make it.
struct RegisteredShape : LayoutShape {};

/// The value of a layout field from its JSON text (as the layout parser reads component fields).
LayoutValue ValueOf(const std::string& json) {
    // The text becomes field "v" of a single component, so ParseLayout gets a complete node. The
    // closing brackets end, in order, the fields, the component, the component list and the node.
    Result<LayoutNode> node = ParseLayout(R"({"name":"n","components":[{"type":"T","fields":{"v":)" + json + "}}]}");
    EXPECT_TRUE(node.ok());
    // EXPECT does not stop the test, so a failed parse yields a default value here rather than
    // reaching into a node that does not exist.
    return node.ok() ? node->components.at(0).fields.at(0).second : LayoutValue{};
}

/// The scene restored from `json`, with `refs` as the field's resolved references.
std::shared_ptr<LayoutScene> Restore(const LayoutValue& value, const std::vector<UiRef>& refs, size_t* problems) {
    // The scene starts with its class defaults, and both passes below write into this one object,
    // so whatever neither pass sets keeps its default.
    auto scene = std::make_shared<LayoutScene>();
    LayoutRecordReader reader(value, refs, "Root.scene");
    EXPECT_TRUE(reader.Fill(value, LayoutScene::Schema(), scene.get()));
    // Both passes share one reader, so Problems() is read only after the second and covers the
    // whole restore.
    RestoreLayout(*scene, value, reader);
    *problems = reader.Problems();
    return scene;
}

class LayoutRecordReaderTest : public ::testing::Test {
protected:
    LayoutRecordReaderTest() {
        // The line is only a view, so emplace_back copies it into a string. The lambda holds this,
        // and sub_ is declared after errors, so the subscription is destroyed before the list it
        // writes to.
        sub_ = Logger::AddListener([this](LogType type, std::string_view line) {
            if (type == LogType::Error) {
                errors.emplace_back(line);
            }
        });
    }

    // Each call overwrites value_ and problems, while errors keeps growing until a test clears it.
    std::shared_ptr<LayoutScene> Restore(const std::string& json, const std::vector<UiRef>& refs = {}) {
        value_ = ValueOf(json);
        // The qualifier is needed: inside the class, plain Restore finds this member, which hides
        // the free function of the same name.
        return test::Restore(value_, refs, &problems);
    }

    EngineHarness h;
    std::vector<std::string> errors;
    size_t problems = 0;

private:
    Subscription sub_;
    LayoutValue value_;
};

TEST_F(LayoutRecordReaderTest, EachObjectIsMadeAsItsNamedClassAndKeepsTheDefaultsOfWhatItLeavesOut) {
    const auto scene = Restore(R"({"shapes":[{"type":"LayoutCircle","name":"c"},
        {"type":"LayoutSquare","side":9,"inner":{"type":"LayoutCircle","radius":1}},
        {"type":"eng::test::LayoutCircle"}]})");
    EXPECT_EQ(scene->title, "untitled");
    ASSERT_EQ(scene->shapes.size(), 3u);
    const auto* circle = dynamic_cast<const LayoutCircle*>(scene->shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->name, "c");
    // The first circle gives only a name, so 2.5 is the class default. The inner circle below does
    // give a radius, and its 1 replaces that default.
    EXPECT_EQ(circle->radius, 2.5f);
    const auto* square = dynamic_cast<const LayoutSquare*>(scene->shapes[1].get());
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->side, 9);
    EXPECT_EQ(square->name, "") << "the class name is no member";
    const auto* inner = dynamic_cast<const LayoutCircle*>(square->inner.get());
    ASSERT_NE(inner, nullptr) << "a typed member inside a stored object";
    EXPECT_EQ(inner->radius, 1.0f);
    EXPECT_NE(dynamic_cast<const LayoutCircle*>(scene->shapes[2].get()), nullptr) << "by the qualified name too";
    EXPECT_EQ(problems, 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LayoutRecordReaderTest, WhatCannotBeMadeIsLoggedAndLeftOutAndAnEmptyEntrySilently) {
    struct Case {
        std::string what;
        std::string entry;
        // True when the entry must give exactly one problem and one Error line; false when it must
        // give neither.
        bool logged;
    };
    const std::vector<Case> cases = {
        {"an unknown class", R"({"type":"LayoutHexagon"})", true},
        {"a class of another family", R"({"type":"LayoutHammer"})", true},
        {"a plain record", R"({"type":"LayoutSlot"})", true},
        {"a registered class that layouts may not make", R"({"type":"RegisteredShape"})", true},
        {"no class name", R"({"name":"x"})", true},
        {"a class name that is no text", R"({"type":3})", true},
        {"no record", "5", true},
        {"an empty entry", "null", false},
    };
    (void)TypeRegistry::Global().Register<RegisteredShape, LayoutShape>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        // The entry under test sits between two good circles. Finding "a" and "b" at places 0 and
        // 1 shows that the entry leaves no gap and that reading goes on after it.
        const auto scene = Restore(R"({"shapes":[{"type":"LayoutCircle","name":"a"},)" + c.entry +
                                   R"(,{"type":"LayoutCircle","name":"b"}]})");
        ASSERT_EQ(scene->shapes.size(), 2u);
        EXPECT_EQ(scene->shapes[0]->name, "a");
        EXPECT_EQ(scene->shapes[1]->name, "b");
        EXPECT_EQ(problems, c.logged ? 1u : 0u);
        EXPECT_EQ(errors.size(), c.logged ? 1u : 0u);
    }
    errors.clear();
    // Two separate faults in one scene: a circle where a tool belongs, and a single record where a
    // list belongs. Each counts once, hence the 2 below.
    const auto scene = Restore(R"({"tool":{"type":"LayoutCircle"},"shapes":{"type":"LayoutCircle"}})");
    EXPECT_EQ(scene->tool, nullptr) << "a single member of another family stays empty";
    EXPECT_TRUE(scene->shapes.empty()) << "a list that is no list";
    EXPECT_EQ(problems, 2u);
}

TEST_F(LayoutRecordReaderTest, ObjectsInsidePlainRecordsAndTheirListsAreRestoredToo) {
    const auto scene = Restore(R"({"tool":{"type":"LayoutHammer","weight":3},
        "slots":[{"label":"one","shape":{"type":"LayoutCircle"}},null,{"label":"three","shape":null}],
        "main":{"label":"main","shape":{"type":"LayoutSquare"}}})");
    ASSERT_NE(dynamic_cast<const LayoutHammer*>(scene->tool.get()), nullptr);
    EXPECT_EQ(scene->tool->weight, 3);
    // Unlike shapes, where a null entry is dropped, the null here stays as an empty pointer at
    // place 1, so "three" is still found at place 2.
    ASSERT_EQ(scene->slots.size(), 3u) << "a plain list keeps its places, as the record mapper reads it";
    ASSERT_NE(scene->slots[0], nullptr);
    EXPECT_NE(dynamic_cast<const LayoutCircle*>(scene->slots[0]->shape.get()), nullptr);
    EXPECT_EQ(scene->slots[1], nullptr);
    ASSERT_NE(scene->slots[2], nullptr);
    EXPECT_EQ(scene->slots[2]->label, "three");
    EXPECT_EQ(scene->slots[2]->shape, nullptr);
    ASSERT_NE(scene->main, nullptr);
    const auto* square = dynamic_cast<const LayoutSquare*>(scene->main->shape.get());
    ASSERT_NE(square, nullptr);
    // The record names only the class, so 4 is the default side.
    EXPECT_EQ(square->side, 4);
    EXPECT_EQ(problems, 0u);
}

TEST_F(LayoutRecordReaderTest, AReferenceTakesTheTargetOfItsPlaceInTheDocument) {
    SceneObject* first = SceneObject::Create("first");
    SceneObject* second = SceneObject::Create("second");
    // Two references in document order: the title's (no field reads it) comes before the square's.
    const std::vector<UiRef> refs = {{first, nullptr}, {second, nullptr}};
    // Order in the text matters: the reference under "extra" takes refs[0] although no member
    // receives it, so the square's target takes refs[1], which is second. Counting only the
    // references that are read would give it first. The 7 is no reference and leaves its target
    // null.
    const auto scene = Restore(R"({"slots":[{"label":"x","extra":{"$ref":"first"}}],
        "shapes":[{"type":"LayoutSquare","target":{"$ref":"second"}},{"type":"LayoutSquare","target":7}]})",
                               refs);
    ASSERT_EQ(scene->shapes.size(), 2u);
    EXPECT_EQ(static_cast<const LayoutSquare&>(*scene->shapes[0]).target.get(), second);
    EXPECT_EQ(static_cast<const LayoutSquare&>(*scene->shapes[1]).target.get(), nullptr) << "no reference";
}

TEST_F(LayoutRecordReaderTest, AValueThatIsNoRecordFillsNothing) {
    LayoutScene scene;
    const LayoutValue value = ValueOf("[1, 2]");
    LayoutRecordReader reader(value, {}, "Root.scene");
    // Fill is called directly because the Restore helper expects it to succeed. An array has no
    // members to match against the schema, so it returns false, counts one problem and leaves the
    // title at its default.
    EXPECT_FALSE(reader.Fill(value, LayoutScene::Schema(), &scene));
    EXPECT_EQ(reader.Problems(), 1u);
    EXPECT_EQ(scene.title, "untitled");
}

}  // namespace
}  // namespace eng::test
