// The table of component types as the scene's field copier: copies of widgets built from layouts
// or by code take their layout fields, references and layout listeners.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "engine/core/Result.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/LayoutData.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeRows.h"
#include "engine/ui/UiTypeTable.h"
#include "support/UiDriver.h"
#include "UiTestSupport.h"

namespace eng {
namespace {

// Counts the clicks a layout listener brings it.
class ClickCounter : public Component {
public:
    // Raised by the method registered as "Count". It is not registered as a field, so the copier
    // has no row to carry it by.
    int clicks = 0;
    // Filled from the layout by an object's name. In a clone it must point at the clone's own
    // child.
    SceneObject* watched = nullptr;
};

void RegisterClickCounter() {
    UiTypeTable& t = UiTypeTable::Instance();
    // The fixture and the row type test both call this, so a table that already has the type is
    // left as it is.
    if (t.Find("ClickCounter")) {
        return;
    }
    // The reference field is a pair of functions, one to read and one to write, which serve both
    // the layout builder and the copier. The method takes a plain Component and casts it down,
    // which holds only while it is called on a ClickCounter; the value passed to it is ignored.
    t.Register<ClickCounter>(
        "ClickCounter",
        {fields::ObjectRef<ClickCounter>(
            "watched", [](const ClickCounter& c) { return c.watched; },
            [](ClickCounter& c, SceneObject* o) { c.watched = o; })},
        {{"Count", [](Component& c, const LayoutValue&) { ++static_cast<ClickCounter&>(c).clicks; }}});
}

class UiTypeTableTest : public test::UiFixture, public ::testing::Test {
protected:
    // Runs before the test's body, because the layouts there name "ClickCounter" and the table has
    // to know it by then.
    UiTypeTableTest() { RegisterClickCounter(); }
};

TEST_F(UiTypeTableTest, ACopyOfALayoutTakesItsFieldsReferencesAndListeners) {
    // The group is a sibling of the row, not a child, so a reference to it leads out of the tree
    // that is cloned.
    SceneObject* groupObj = SceneObject::Create("Group", &canvas->GameObject());
    auto* group = groupObj->AddComponent<ToggleGroup>();
    // The counter sits on the root while the button that feeds it is a child. The clone therefore
    // has to carry a reference down the tree (watched), a listener up it (onClick to Count) and a
    // reference within one object (targetGraphic).
    const std::string doc = R"({"name":"Row","rect":{"sizeDelta":[300,60],"anchoredPosition":[0,100]},
      "components":[{"type":"ClickCounter","fields":{"watched":"btn"}}],
      "children":[
        {"name":"btn","rect":{"sizeDelta":[100,40],"anchoredPosition":[-80,0]},
         "components":[{"type":"Image","fields":{"color":[1,0,0,1],"raycastTarget":true}},
                       {"type":"Button","fields":{"targetGraphic":"btn","interactable":true},
                        "listeners":[{"event":"onClick","target":"","type":"ClickCounter","method":"Count"}]}]},
        {"name":"label","components":[{"type":"Text","fields":{"text":"hello","fontSize":31}}]},
        {"name":"tog","rect":{"sizeDelta":[40,40],"anchoredPosition":[80,0]},
         "components":[{"type":"Image"},{"type":"Toggle","fields":{"isOn":false}}]}]})";
    auto tree = ParseLayout(doc);
    ASSERT_TRUE(tree) << tree.error();
    SceneObject* row = LayoutBuilder::Build(*tree, &canvas->GameObject());
    ASSERT_NE(row, nullptr);
    auto* toggle = row->FindChild("tog")->GetComponent<Toggle>();
    toggle->SetGroup(group);  // a reference to outside the row

    SceneObject* copy = Instantiate(*row, &canvas->GameObject().transform());
    ASSERT_NE(copy, nullptr);
    // The copy would otherwise lie on its original and cover its button. At y = 100 and y = -100
    // the two rows, each 60 high, are well apart and both buttons can be pressed.
    copy->GetComponent<RectTransform>()->SetAnchoredPosition({0, -100});
    SceneObject* btn = copy->FindChild("btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->GetComponent<Image>()->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy->FindChild("label")->GetComponent<Text>()->text(), "hello");
    EXPECT_EQ(copy->FindChild("label")->GetComponent<Text>()->FontSize(), 31);
    EXPECT_EQ(btn->GetComponent<Button>()->TargetGraphic(), btn->GetComponent<Image>())
        << "a reference inside the row points at the copy's own graphic";
    // The original's field leads to the original's button; the copy's has been led over to the
    // child at the same place in the copy.
    EXPECT_EQ(copy->GetComponent<ClickCounter>()->watched, btn);
    EXPECT_EQ(copy->FindChild("tog")->GetComponent<Toggle>()->group(), group) << "one to outside is kept";

    // Lets both rows lay out and draw once before anything is pressed.
    h.Frame();
    test::UiDriver ui(h);
    // Clones get "(Clone)" after their name, which is what tells the two paths apart.
    ASSERT_TRUE(ui.Click("Row(Clone)/btn"));
    EXPECT_EQ(copy->GetComponent<ClickCounter>()->clicks, 1) << "the copy's listener calls the copy's counter";
    EXPECT_EQ(row->GetComponent<ClickCounter>()->clicks, 0);
    // The other way round: the original kept its own listener, and pressing it leaves the copy's
    // count at 1.
    ASSERT_TRUE(ui.Click("Row/btn"));
    EXPECT_EQ(row->GetComponent<ClickCounter>()->clicks, 1);
    EXPECT_EQ(copy->GetComponent<ClickCounter>()->clicks, 1);
}

TEST_F(UiTypeTableTest, WidgetsMadeByCodeCopyTheirValuesAndSprites) {
    SceneObject* obj = SceneObject::Create("icon", &canvas->GameObject());
    auto* image = obj->AddComponent<Image>();
    auto tex = Texture::Create(8, 4);
    SpritePtr sprite = Sprite::Create("", tex);  // no name any resolver knows
    image->SetSprite(sprite);
    // Each value set here is meant to differ from what a new image starts with, so that a field
    // the copier left out would show in the checks below.
    image->SetColor({0, 0, 1, 0.5f});
    image->SetFillAmount(0.25f);
    image->SetRaycastTarget(false);
    image->SetEnabled(false);

    // No frame runs between the clone and the checks, so the values must be in place when
    // Instantiate returns.
    SceneObject* copy = Instantiate(*obj);
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<Image>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sprite(), sprite) << "the sprite itself, not a look-up of its name";
    EXPECT_EQ(c->color(), (Color{0, 0, 1, 0.5f}));
    EXPECT_FLOAT_EQ(c->fillAmount(), 0.25f);
    EXPECT_FALSE(c->RaycastTarget());
    EXPECT_FALSE(c->enabled()) << "the enabled flag comes along";
}

// Holds a layout's colour list.
class ColourHolder : public Component {
public:
    std::vector<Color> colours;
};

TEST_F(UiTypeTableTest, AColourListFieldReadsFourNumbersAnItemCopiesAndRefusesAShortItem) {
    UiTypeTable& t = UiTypeTable::Instance();
    // Registers the type once for a table. The member pointer given as template argument is all
    // the field needs to read and write the list.
    if (!t.Find("ColourHolder")) {
        t.Register<ColourHolder>("ColourHolder", {fields::MemberColourList<&ColourHolder::colours>("colours")});
    }
    struct Case {
        const char* list;
        std::vector<Color> want;
    };
    // In the last case the second item has two numbers instead of four. The whole list is then
    // refused, not just that item: the good first colour is dropped too, while the layout still
    // parses and builds.
    for (const Case& c : {Case{"[[1,0,0,1],[0,1,0,0.5]]", {Color{1, 0, 0, 1}, Color{0, 1, 0, 0.5f}}}, Case{"[]", {}},
                          Case{"[[1,0,0,1],[0,1]]", {}}}) {
        SCOPED_TRACE(c.list);
        auto tree =
            ParseLayout(std::string(R"({"name":"Row","components":[{"type":"ColourHolder","fields":{"colours":)") +
                        c.list + "}}]}");
        ASSERT_TRUE(tree) << tree.error();
        // The rows of earlier cases stay under the canvas with the same name, so the checks use
        // the returned pointer and never look a row up by path.
        SceneObject* row = LayoutBuilder::Build(*tree, &canvas->GameObject());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetComponent<ColourHolder>()->colours, c.want);
        SceneObject* copy = Instantiate(*row, &canvas->GameObject().transform());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetComponent<ColourHolder>()->colours, c.want) << "the copy takes the list";
    }
}

TEST_F(UiTypeTableTest, TheCopierKnowsOnlyRegisteredTypes) {
    // A type local to this test, which nothing registers.
    struct Unlisted : Component {};
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    // Left empty, as no objects are cloned here and the text compared below is a plain value that
    // needs no mapping.
    CloneMap map;
    // False tells the caller that the table has no entry for the type.
    EXPECT_FALSE(UiTypeTable::CopyLayoutFields(*a->AddComponent<Unlisted>(), *b->AddComponent<Unlisted>(), map));
    auto* from = a->AddComponent<Text>();
    from->SetText("x");
    auto* to = b->AddComponent<Text>();
    EXPECT_TRUE(UiTypeTable::CopyLayoutFields(*from, *to, map));
    EXPECT_EQ(to->text(), "x");
    // Compares function pointers: the scene's hook for copying fields must be the table's own
    // static function, though this test never sets it.
    EXPECT_EQ(GetComponentFieldCopier(), &UiTypeTable::CopyLayoutFields) << "the table installs itself";
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A type a layer above ships, as program metadata.
class ShippedMarker : public Component {};

void RegisterShippedMarker(UiTypeTable& table) { table.Register<ShippedMarker>("ShippedMarker"); }

TEST(UiTypeTableShipTest, ShippedTypesJoinTheTableNowAndComeBackAfterAReset) {
    test::EngineHarness h;
    (void)UiTypeTable::Instance();
    // The table exists by now, so the type has to be added at once and not only when a table is
    // next made.
    UiTypeTable::Ship(&RegisterShippedMarker);
    EXPECT_TRUE(UiTypeTable::Instance().Find("ShippedMarker"));
    UiTypeTable::Ship(&RegisterShippedMarker);  // declared twice: still one registrar
    // Nothing ships the type again after this, so finding it below shows that the registrar was
    // remembered. "Button" stands for the built-in types, which must be back as well.
    h.Restart();
    EXPECT_TRUE(UiTypeTable::Instance().Find("ShippedMarker"));
    EXPECT_TRUE(UiTypeTable::Instance().Find("Button"));
}

// A row type whose reference fields name the widgets a host lays out for it, of a base type's fields too.
class RowBase : public Component {
public:
    Ref<Text> title;
};
class RowItem : public RowBase {
public:
    Ref<Button> buy;
    Ref<Image> icon;
    // No widget kind covers this type, so its row is expected as Registered and carries the type's
    // name.
    Ref<ClickCounter> counter;
    Ref<SceneObject> group;
    Ref<Text> optionalTip;
    Ref<Toggle> pick;
    // A number, not a reference, so it gives no widget row.
    float weight = 0;
};

TEST(UiTypeTableRowsOfTest, ARowTypesReferenceFieldsAreItsWidgetRowsOptionalOnesAndValuesLeftOut) {
    test::EngineHarness h;
    RegisterClickCounter();
    UiTypeTable& table = UiTypeTable::Instance();
    table.Register<RowBase>("RowBase", {fields::MemberComponentRef<Text, &RowBase::title>("txtTitle", "Text")});
    UiField tip = fields::MemberComponentRef<Text, &RowItem::optionalTip>("txtTip", "Text");
    // The flag is set on a local copy before the field moves into the list below; it is what keeps
    // txtTip out of the rows.
    tip.optional = true;
    UiType& item = table.Register<RowItem>(
        "RowItem", {fields::MemberComponentRef<Button, &RowItem::buy>("btnBuy", "Button"),
                    fields::MemberComponentRef<Image, &RowItem::icon>("imgIcon", "Image"),
                    fields::MemberComponentRef<ClickCounter, &RowItem::counter>("counter", "ClickCounter"),
                    fields::MemberObjectRef<&RowItem::group>("goGroup"), std::move(tip),
                    fields::MemberComponentRef<Toggle, &RowItem::pick>("tglPick", "Toggle"),
                    fields::Number<RowItem>(
                        "weight", [](const RowItem& r) { return r.weight; },
                        [](RowItem& r, double v) { r.weight = static_cast<float>(v); })});
    // Register returned a reference to the table's own entry, so setting the bases afterwards
    // reaches the table. The base is named by its registered name, not by its C++ type.
    item.bases = {"RowBase"};

    struct Expected {
        const char* name;
        WidgetKind kind;
        const char* type;
    };
    // The type's own fields come first, in the order registered, then the base's. Of the seven own
    // fields the optional tip and the weight drop out, which leaves five, and txtTitle makes six.
    const Expected expected[] = {
        {"btnBuy", WidgetKind::Btn, ""},
        {"imgIcon", WidgetKind::Img, ""},
        {"counter", WidgetKind::Registered, "ClickCounter"},
        {"goGroup", WidgetKind::Go, ""},
        {"tglPick", WidgetKind::Toggle, ""},
        {"txtTitle", WidgetKind::Txt, ""},
    };
    const std::vector<WidgetRow> rows = RowsOf(table, "RowItem");
    // Must stop the test on a mismatch, since the loop indexes the expected rows by the same
    // count.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name) << i;
        EXPECT_EQ(rows[i].kind, expected[i].kind) << rows[i].name;
        EXPECT_EQ(rows[i].type, expected[i].type) << rows[i].name;
    }
    EXPECT_TRUE(RowsOf(table, "NoSuchRow").empty());
}

// A clone made before anything has made the type table: no layout built, no canvas, and the
// original kept inactive as a template is, so no widget of it has woken the UI system either.
// Under ctest each test runs in a process of its own, so this is the first clone of one.
TEST(UiTypeTableFirstUseTest, ACloneBeforeAnyTableTakesTheLayoutFields) {
    test::EngineHarness h;
    ASSERT_FALSE(HasGlobal<UiTypeTable>()) << "no table before the clone";
    SceneObject* original = SceneObject::Create("icon");
    // Switched off before the image is added, so the component never joins an active object.
    original->SetActive(false);
    original->AddComponent<Image>()->SetColor({1, 0, 0, 0.5f});
    // The first thing here that needs the table: the clone has to bring it into being, or the
    // colour would stay at its default.
    SceneObject* copy = Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    auto* image = copy->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_FALSE(copy->ActiveSelf()) << "inactive like its original";
}

}  // namespace
}  // namespace eng
