// Serializable meta data: the stored (class name, JSON) pair, class changes that carry
// members over, the enumeration form, the dictionary lists, meta-class look-ups and the
// typed-text codec.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "foundation/datatype/DataTypeUtil.h"
#include "foundation/datatype/EmptyArray.h"
#include "foundation/datatype/MetaHelper.h"
#include "foundation/datatype/SerializableDict.h"
#include "foundation/datatype/SerializableMeta.h"
#include "foundation/design/TypeRegisterAttribute.h"
#include "support/EngineHarness.h"

namespace wendle {
namespace {

using eng::json::JsonTree;
using eng::json::ReadField;
using eng::json::WriteField;

// Checks that values of classes chosen at run time survive being stored as text. SetType builds
// the value in Meta, OnBeforeSerialize turns it into a class name and JSON, and OnAfterDeserialize
// rebuilds it from that pair; the array and enumeration forms vary this cycle. Classes are found
// through the type registry, so RegisterParams has to run before a test looks one up. Later tests
// cover the dictionary's two lists, the look-up of meta classes through attributes, and texts
// whose first letter gives the value's type.
struct ShapeParamAttribute : TypeRegisterAttribute {};

// Shares the member name tag with BoxParam but not radius, so a change of class shows which
// members carry over.
struct CircleParam : MetaValue {
    int radius = 1;
    std::string tag = "c";
    void WriteJson(JsonTree::Value& out, JsonTree::Allocator& a) const override {
        out.SetObject();
        WriteField(out, "radius", radius, a);
        WriteField(out, "tag", tag, a);
    }
    // A member missing from the JSON keeps its present value, which is what allows a partial
    // update in place.
    void ReadJson(const JsonTree::Value& in) override {
        ReadField(in, "radius", radius);
        ReadField(in, "tag", tag);
    }
};
// The defaults differ from CircleParam's, so a carried-over tag can be told from a freshly built
// one.
struct BoxParam : MetaValue {
    int width = 2;
    std::string tag = "b";
    void WriteJson(JsonTree::Value& out, JsonTree::Allocator& a) const override {
        out.SetObject();
        WriteField(out, "width", width, a);
        WriteField(out, "tag", tag, a);
    }
    void ReadJson(const JsonTree::Value& in) override {
        ReadField(in, "width", width);
        ReadField(in, "tag", tag);
    }
};

void RegisterParams() {
    // The initializer of a static local runs once per process, so each test can call this, in any
    // order or alone, without registering the classes twice.
    static bool done = [] {
        TypeFactory::Register<CircleParam, MetaValue>({std::make_shared<ShapeParamAttribute>()});
        TypeFactory::Register<BoxParam, MetaValue>({std::make_shared<ShapeParamAttribute>()});
        return true;
    }();
    (void)done;
}

TypeFactory::Type TypeOf(const char* name) { return TypeFactory::GetTypeByName(name); }

TEST(SerializableMetaTest, SaveAndLoadRebuildsTheTypedValue) {
    RegisterParams();
    SerializableMeta m;
    m.SetType(TypeOf("CircleParam"));
    ASSERT_NE(dynamic_cast<CircleParam*>(m.Meta.get()), nullptr);
    dynamic_cast<CircleParam*>(m.Meta.get())->radius = 7;
    m.OnBeforeSerialize();
    EXPECT_EQ(m.TypeString(), "CircleParam");
    // The text is compared literally, so it depends on the order of the WriteField calls in
    // WriteJson.
    EXPECT_EQ(m.StoredJson(), R"({"radius":7,"tag":"c"})");

    SerializableMeta loaded;
    loaded.SetStored(m.TypeString(), m.StoredJson());
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded.Type, TypeOf("CircleParam"));
    auto* c = dynamic_cast<CircleParam*>(loaded.Meta.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->radius, 7);
    // Loading uses up the stored pair: once the value is live, both strings are empty again.
    EXPECT_TRUE(loaded.TypeString().empty());
    EXPECT_TRUE(loaded.StoredJson().empty());

    // A value of the right class is overwritten in place, only in the members named.
    CircleParam* same = c;
    loaded.SetStored("CircleParam", R"({"radius":9})");
    loaded.OnAfterDeserialize();
    // The same address shows that no new instance was made, so pointers into the value stay usable
    // across such a load.
    EXPECT_EQ(loaded.Meta.get(), same);
    EXPECT_EQ(same->radius, 9);
    EXPECT_EQ(same->tag, "c");
}

TEST(SerializableMetaTest, UnknownOrEmptyClassLeavesNothing) {
    RegisterParams();
    eng::test::LogCapture logs;
    struct Case {
        const char* type;
        const char* json;
    };
    // Both cases begin with a live CircleParam, so the null results prove that loading drops an
    // existing value. In the second, readable JSON is ignored because there is no class name.
    for (const Case& c : {Case{"Nowhere", "{}"}, Case{"", R"({"radius":3})"}}) {
        SerializableMeta m;
        m.SetType(TypeOf("CircleParam"));
        m.SetStored(c.type, c.json);
        m.OnAfterDeserialize();
        EXPECT_EQ(m.Type, nullptr) << c.type;
        EXPECT_EQ(m.Meta, nullptr) << c.type;
    }
    SerializableMeta bad;
    // The class is known and only the text is broken, so a default BoxParam with width 2 remains
    // and the problem is logged.
    bad.SetStored("BoxParam", "{not json");
    bad.OnAfterDeserialize();
    auto* box = dynamic_cast<BoxParam*>(bad.Meta.get());
    ASSERT_NE(box, nullptr) << "malformed JSON falls back to a fresh instance";
    EXPECT_EQ(box->width, 2);
    EXPECT_TRUE(logs.Contains("not a JSON object"));
}

TEST(SerializableMetaTest, SetTypeRebuildsOnlyForADifferentClass) {
    RegisterParams();
    SerializableMeta m;
    m.SetType(TypeOf("CircleParam"));
    auto* first = m.Meta.get();
    dynamic_cast<CircleParam*>(first)->tag = "kept";
    // Naming the current class again must not rebuild the value, or the edited tag would be lost.
    m.SetType(TypeOf("CircleParam"));
    EXPECT_EQ(m.Meta.get(), first);
    // The tag is copied by name; width has no counterpart in CircleParam and keeps its default of
    // 2.
    m.SetType(TypeOf("BoxParam"));
    auto* box = dynamic_cast<BoxParam*>(m.Meta.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tag, "kept") << "members of the same name carry over";
    EXPECT_EQ(box->width, 2);
    m.SetType(nullptr);
    EXPECT_EQ(m.Meta, nullptr);
    // Saving with no class writes two empty strings, which load back as no value.
    m.OnBeforeSerialize();
    EXPECT_TRUE(m.TypeString().empty());
    EXPECT_TRUE(m.StoredJson().empty());
}

TEST(SerializableMetaTest, ArrayFormRoundTrips) {
    RegisterParams();
    SerializableMetaArray a;
    a.SetType(TypeOf("BoxParam"));
    // Meta points to a whole vector here, so it can be absent or present and empty; SetType gives
    // the latter.
    ASSERT_TRUE(a.Meta);
    EXPECT_TRUE(a.Meta->empty());
    a.Meta->push_back(std::make_unique<BoxParam>());
    a.Meta->push_back(std::make_unique<BoxParam>());
    // Just the second element is changed, so the round trip also shows that order is kept.
    dynamic_cast<BoxParam*>((*a.Meta)[1].get())->width = 5;
    a.OnBeforeSerialize();
    EXPECT_EQ(a.StoredJson(), R"([{"width":2,"tag":"b"},{"width":5,"tag":"b"}])");
    SerializableMetaArray b;
    b.SetStored(a.TypeString(), a.StoredJson());
    b.OnAfterDeserialize();
    ASSERT_TRUE(b.Meta);
    ASSERT_EQ(b.Meta->size(), 2u);
    EXPECT_EQ(dynamic_cast<BoxParam*>((*b.Meta)[1].get())->width, 5);
    b.SetType(TypeOf("CircleParam"));
    ASSERT_EQ(b.Meta->size(), 2u) << "converted element by element";
    // A new CircleParam would have the tag "c"; "b" shows that the old element's member was
    // carried over.
    EXPECT_EQ(dynamic_cast<CircleParam*>((*b.Meta)[0].get())->tag, "b");
}

// The numbers matter: the test passes 1 and 0 to SetType as plain integers.
enum class ShapeKind : int32_t { None = 0, Circle = 1, Box = 2 };

struct ShapeDef : SerializableEnumMetaT<ShapeKind> {
    // Gives the class for each kind; None, and a number outside the enumeration, fall through to
    // null, which means no value. There is no default label, so compilers can warn when a new kind
    // is not handled.
    TypeFactory::Type GetMetaType(ShapeKind k) const override {
        switch (k) {
            case ShapeKind::Circle:
                return eng::TypeRegistry::Global().Find(typeid(CircleParam));
            case ShapeKind::Box:
                return eng::TypeRegistry::Global().Find(typeid(BoxParam));
            case ShapeKind::None:
                break;
        }
        return nullptr;
    }
};

TEST(SerializableEnumMetaTest, EnumerationValueChoosesTheClass) {
    RegisterParams();
    ShapeDef d;
    EXPECT_EQ(d.TypeKey(), std::type_index(typeid(ShapeKind)));
    d.SetType(1);
    ASSERT_NE(dynamic_cast<CircleParam*>(d.Meta.get()), nullptr);
    auto* first = d.Meta.get();
    d.SetType(1);
    EXPECT_EQ(d.Meta.get(), first) << "same value with a value present: unchanged";
    dynamic_cast<CircleParam*>(first)->radius = 4;
    d.OnBeforeSerialize();
    const std::string json = d.StoredJson();

    ShapeDef loaded;
    // Type itself stands in for the class name in this form, so it has to be set before loading,
    // and SetStored takes just the JSON.
    loaded.Type = ShapeKind::Circle;
    loaded.SetStored(json);
    loaded.OnAfterDeserialize();
    ASSERT_NE(dynamic_cast<CircleParam*>(loaded.Meta.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CircleParam*>(loaded.Meta.get())->radius, 4);

    loaded.Type = ShapeKind::Box;  // stored kind changed: the value is read as the new class
    loaded.SetStored(R"({"width":8})");
    loaded.OnAfterDeserialize();
    ASSERT_NE(dynamic_cast<BoxParam*>(loaded.Meta.get()), nullptr);
    EXPECT_EQ(dynamic_cast<BoxParam*>(loaded.Meta.get())->width, 8);
    // 0 is None, for which GetMetaType returns null, so the value is dropped.
    loaded.SetType(0);
    EXPECT_EQ(loaded.Meta, nullptr);
}

TEST(SerializableDictTest, RebuildsFromTheShorterOfTheTwoLists) {
    SerializableDict<std::string, int> d;
    d._keys = std::vector<std::string>{"a", "b", "c"};
    d._values = std::vector<int>{1, 2};
    // Three keys meet two values, so "c" has no partner and is left out.
    d.OnAfterDeserialize();
    EXPECT_EQ(d.size(), 2u);
    EXPECT_EQ(d.at("b"), 2);
    EXPECT_TRUE(d._keys->empty());
    d.OnBeforeSerialize();
    ASSERT_EQ(d._keys->size(), 2u);
    // Looks up whichever key came first, so the check does not depend on the order in which the
    // dictionary is walked.
    EXPECT_EQ(d.at((*d._keys)[0]), (*d._values)[0]) << "keys and values stay paired";

    SerializableDict<std::string, int> untouched;
    untouched["x"] = 1;
    // The value list is never assigned, which differs from being empty: the load is skipped and
    // "x" survives.
    untouched._keys = std::vector<std::string>{"y"};
    untouched.OnAfterDeserialize();  // no value list: nothing happens
    EXPECT_EQ(untouched.count("x"), 1u);

    SerializableDict<int, int> dup;
    dup._keys = std::vector<int>{1, 1};
    dup._values = std::vector<int>{5, 6};
    // A repeated key is an error; 6 does not silently replace 5.
    EXPECT_THROW(dup.OnAfterDeserialize(), SerializableDictError);
}

struct ResMetaOwner {
    virtual ~ResMetaOwner() = default;
};
// Registered without an attribute of its own, so its meta class must come from ResMetaOwner.
struct ResMetaChild : ResMetaOwner {};
struct PlainOwner {
    virtual ~PlainOwner() = default;
};
struct DynA : DynMeta {};
struct DynB : DynMeta {};
// Listed in DynChild's attribute without deriving from DynMeta, to show that the look-up filters
// by base class.
struct NotDyn {
    virtual ~NotDyn() = default;
};
struct DynOwner {
    virtual ~DynOwner() = default;
};
struct DynChild : DynOwner {};

TEST(MetaHelperTest, LooksUpMarkedMetaClassesThroughBases) {
    // Registered ahead of DynA and DynB, which name it as their base.
    DynMeta::RegisterType();
    TypeFactory::Register<ResMetaOwner>({std::make_shared<ResMetaAttribute>(typeid(CircleParam))});
    TypeFactory::Register<ResMetaChild, ResMetaOwner>();
    TypeFactory::Register<PlainOwner>();
    TypeFactory::Register<DynA, DynMeta>();
    TypeFactory::Register<DynB, DynMeta>();
    TypeFactory::Register<NotDyn>();
    TypeFactory::Register<DynOwner>({std::make_shared<DynMetaAttribute>(std::vector<std::type_index>{typeid(DynB)})});
    TypeFactory::Register<DynChild, DynOwner>(
        {std::make_shared<DynMetaAttribute>(std::vector<std::type_index>{typeid(DynA), typeid(NotDyn), typeid(DynB)})});
    RegisterParams();
    auto& reg = eng::TypeRegistry::Global();

    EXPECT_EQ(MetaHelper::GetResMetaType(reg.Find(typeid(ResMetaChild))), reg.Find(typeid(CircleParam)));
    EXPECT_EQ(MetaHelper::GetResMetaType(reg.Find(typeid(PlainOwner))), nullptr);
    EXPECT_EQ(MetaHelper::GetResMetaType(nullptr), nullptr);

    const auto& dyn = MetaHelper::GetDynMetaTypes(reg.Find(typeid(DynChild)));
    // DynChild lists DynA, NotDyn, DynB and its base adds DynB again; the class's own list sets
    // the order, giving DynA then DynB.
    ASSERT_EQ(dyn.size(), 2u);
    EXPECT_EQ(dyn[0], reg.Find(typeid(DynA)));
    EXPECT_EQ(dyn[1], reg.Find(typeid(DynB))) << "listed twice, collected once; the non-DynMeta class skipped";
    const auto& none = MetaHelper::GetDynMetaTypes(reg.Find(typeid(PlainOwner)));
    EXPECT_TRUE(none.empty());
    // Compared by address: with no match, every look-up here returns the one shared empty array
    // and not a new one.
    EXPECT_EQ(&none, &MetaHelper::GetDynMetaTypes(reg.Find(typeid(PlainOwner))));
    EXPECT_EQ(&none, &EmptyArray<TypeFactory::Type>::Get());
    EXPECT_TRUE(TypeFactory::GetTypes<DynMeta>().size() >= 2u) << "DynMeta's subclasses are filed under it";
}

TEST(DataTypeUtilTest, TaggedTexts) {
    struct Case {
        DataValue value;
        std::string text;
    };
    // Floating-point texts use just enough digits to read back the same value. 123.25 stays plain,
    // while 1e7f, 0.00001 and 1e15 take an exponent of at least two digits. A char16_t is written
    // as UTF-8, so one unit can become several bytes.
    const std::vector<Case> cases = {
        {int32_t{5}, "G5"},
        {std::string("abc"), "Oabc"},
        {true, "ATrue"},
        {uint8_t{200}, "B200"},
        {int8_t{-5}, "C-5"},
        {char16_t{u'\u00e9'}, "D\xc3\xa9"},
        {char16_t{0xD800}, "D\xef\xbf\xbd"},  // a lone surrogate is written as U+FFFD
        {int16_t{-300}, "E-300"},
        {uint64_t{18446744073709551615ull}, "J18446744073709551615"},
        {0.1f, "K0.1"},
        {1e7f, "K1E+07"},
        {12345678.0f, "K1.2345678E+07"},
        {1.5e-7, "L1.5E-07"},
        {0.00001, "L1E-05"},
        {1234567890123456.8, "L1.2345678901234568E+15"},
        {123.25, "L123.25"},
        {1e15, "L1E+15"},
        {std::nan(""), "LNaN"},
        {-std::numeric_limits<double>::infinity(), "L-Infinity"},
        {NativeInt{-7}, "M-7"},
        {DataValue{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataTypeUtil::ToStringWithTag(c.value), c.text);
        // An empty value has no tag letter, so there is nothing to parse back.
        if (c.text.empty()) {
            continue;
        }
        DataValue back;
        ASSERT_TRUE(DataTypeUtil::ToObjectWithTag(c.text, back)) << c.text;
        // Texts are compared and not values, because NaN never equals itself and the lone
        // surrogate comes back as U+FFFD.
        EXPECT_EQ(DataTypeUtil::ToStringWithTag(back), c.text) << "round trip of " << c.text;
    }
}

TEST(DataTypeUtilTest, ParsingFailuresLeaveTheValue) {
    DataValue v = int32_t{1};
    struct Case {
        const char* text;
        bool ok;
    };
    // Blanks around a number and a plus sign are accepted. 99999999999 exceeds int32_t, -1 does
    // not fit an unsigned byte, "ab" is more than one character and 1e50 exceeds float.
    for (const Case& c :
         {Case{"G 42 ", true}, Case{"G+42", true}, Case{"G4x", false}, Case{"G99999999999", false}, Case{"B-1", false},
          Case{"Atrue", true}, Case{"Ayes", false}, Case{"Dab", false}, Case{"K1e50", false}, Case{"Kabc", false},
          Case{"", false}, Case{"Z1", false}, Case{"Q1", false}}) {
        // 77 marks the output, so a failed parse that wrote anything into it would show.
        DataValue out = int32_t{77};
        EXPECT_EQ(DataTypeUtil::ToObjectWithTag(c.text, out), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(std::get<int32_t>(out), 77) << c.text;
        }
    }
    ASSERT_TRUE(DataTypeUtil::ToObjectWithTag("G5", v));
    EXPECT_EQ(std::get<int32_t>(v), 5);
    DataValue user = int32_t{3};
    // This failure differs from those above: it returns false but does change the output, so a
    // caller cannot count on the old value here.
    EXPECT_FALSE(DataTypeUtil::ToObjectWithTag(R"(P{"a":1})", user));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(user)) << "a user-defined value empties the object";
    EXPECT_EQ(DataTypeUtil::ToTypeEnum<float>(), TypeEnum::Single);
    EXPECT_EQ(DataTypeUtil::ToTypeEnum<std::string>(), TypeEnum::String);
    EXPECT_EQ(DataTypeUtil::ToTypeEnum<CircleParam>(), TypeEnum::UserDefine);
    auto circle = std::make_shared<CircleParam>();
    // The cast to the base pointer gives the argument the exact pointer type that DataValue holds.
    EXPECT_EQ(DataTypeUtil::ToStringWithTag(std::shared_ptr<eng::json::TreeSerializable>(circle)),
              R"(P{"radius":1,"tag":"c"})");
}

}  // namespace
}  // namespace wendle
