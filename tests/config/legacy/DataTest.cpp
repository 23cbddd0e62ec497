// The dynamic value tree: conversions, texts, children, writes, copies and equality.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/legacy/Data.h"
#include "support/EngineHarness.h"

namespace wendle::test {
namespace {

// The smallest object that a node can hold. Nodes keep it by shared pointer and the tests compare
// those pointers, so two Things count as different even when their contents match.
struct Thing : ICopying {
    int tag = 0;  // tells objects apart
};

// The empty key addresses the node itself. On a scalar such a write sets its own value, on an
// array it appends, and on a dictionary it is an error that gets logged.
std::unique_ptr<Data> Text(std::string_view s) {
    auto d = std::make_unique<Data>(DATA_TYPE::Type_String);
    d->set({}, s);
    return d;
}

// [ "a", "b", "c" ]
std::unique_ptr<Data> Abc() {
    auto a = std::make_unique<Data>(DATA_TYPE::Type_Array);
    a->set({}, "a");
    a->set({}, "b");
    a->set({}, "c");
    return a;
}

// Number words are read without regard to case in the forms tried here, and blanks around a number
// are dropped. As a Boolean only the word true counts: the text 12 reads as 12 but is false.
TEST(DataTest, StringNodesReadAsNumbersByTheWordsAndTheParse) {
    struct Case {
        const char* text;
        // When this is set, asInt is not looked at. The row that uses it holds 2147483648, one
        // more than the largest int32_t: getInteger raises, while getDouble still reads the value.
        bool raises;
        int32_t asInt;
        double asDouble;
        bool asBool;
    } cases[] = {
        {"12", false, 12, 12.0, false}, {"true", false, 1, 1.0, true},    {"TRUE", false, 1, 1.0, true},
        {"NULL", false, 0, 0.0, false}, {"null", false, 0, 0.0, false},   {"FALSE", false, 0, 0.0, false},
        {"", false, 0, 0.0, false},     {" -7 ", false, -7, -7.0, false}, {"2147483648", true, 0, 2147483648.0, false},
    };
    for (const auto& c : cases) {
        Data d(DATA_TYPE::Type_String);
        d.set({}, c.text);
        if (c.raises) {
            EXPECT_THROW((void)d.getInteger(), DataFormatError) << c.text;
        } else {
            EXPECT_EQ(d.getInteger(), c.asInt) << c.text;
        }
        EXPECT_DOUBLE_EQ(d.getDouble(), c.asDouble) << c.text;
        EXPECT_EQ(d.getBoolean(), c.asBool) << c.text;
    }
    // A decimal text is a double but no integer; a word that is no number is neither.
    EXPECT_THROW((void)Text("1.5")->getInteger(), DataFormatError);
    EXPECT_DOUBLE_EQ(Text("1.5")->getDouble(), 1.5);
    EXPECT_FLOAT_EQ(Text("1.5")->getFloat(), 1.5f);
    EXPECT_THROW((void)Text("abc")->getDouble(), DataFormatError);
    EXPECT_THROW((void)Text("12abc")->getLongLong(), DataFormatError);
    // Through a key the same read raises; a missing key never does.
    Data dict(DATA_TYPE::Type_Dictionary);
    dict.set("n", "x1");
    EXPECT_THROW((void)dict.getInteger("n"), DataFormatError);
    EXPECT_EQ(dict.getInteger("missing"), 0);
}

TEST(DataTest, ScalarKindsConvertByTheTable) {
    // A node made without a kind takes it from the first value written, so the overload of set
    // picked by the literal decides what each row tests. That is why the literals carry suffixes
    // or casts such as 1.5f and int64_t.
    auto make = [](const std::function<void(Data&)>& fill) {
        Data d;
        fill(d);
        return d;
    };
    struct Case {
        const char* what;
        Data node;
        bool asBool;
        int32_t asInt;
        double asDouble;
        int64_t asLong;
        const char* text;
    };
    std::vector<Case> cases;
    // The fraction is dropped toward zero, so -2.7 reads as -2 and not -3. Doubles are written
    // with five decimals, floats further down with three.
    cases.push_back({"double -2.7", make([](Data& d) { d.set({}, -2.7); }), true, -2, -2.7, -2, "-2.70000"});
    // A double close to zero counts as false: 0.0005 is still false while 0.002 in the next row is
    // true, although both read as the integer 0.
    cases.push_back({"double 0.0005", make([](Data& d) { d.set({}, 0.0005); }), false, 0, 0.0005, 0, "0.00050"});
    cases.push_back({"double 0.002", make([](Data& d) { d.set({}, 0.002); }), true, 0, 0.002, 0, "0.00200"});
    // A value beyond the range is held at the largest int32_t. The 64-bit read gives the same
    // 2147483647, so it does not reach further than the integer read for a double.
    cases.push_back({"double 1e20", make([](Data& d) { d.set({}, 1e20); }), true, 2147483647, 1e20, 2147483647,
                     "100000000000000000000.00000"});
    cases.push_back({"float 1.5", make([](Data& d) { d.set({}, 1.5f); }), true, 1, 1.5, 1, "1.500"});
    cases.push_back({"int 2", make([](Data& d) { d.set({}, 2); }), true, 2, 2.0, 2, "2"});
    cases.push_back({"int 0", make([](Data& d) { d.set({}, 0); }), false, 0, 0.0, 0, "0"});
    // The 32 bits are read as a signed number, so 0xFFFFFFFF becomes -1 in the double, the 64-bit
    // value and the text as well.
    cases.push_back({"uint max", make([](Data& d) { d.set({}, 0xFFFFFFFFu); }), true, -1, -1.0, -1, "-1"});
    cases.push_back({"bool true", make([](Data& d) { d.set({}, true); }), true, 1, 1.0, 1, "true"});
    cases.push_back({"bool false", make([](Data& d) { d.set({}, false); }), false, 0, 0.0, 0, "false"});
    // A 64-bit node gives its value only to getLongLong and to the text; the Boolean, integer and
    // double reads answer false and 0 without raising.
    cases.push_back({"long 7", make([](Data& d) { d.set({}, int64_t{7}); }), false, 0, 0.0, 7, "7"});
    cases.push_back({"object", make([](Data& d) { d = Data(DATA_TYPE::Type_Object); }), false, 0, 0.0, 0, "[OBJECT]"});
    for (const auto& c : cases) {
        EXPECT_EQ(c.node.getBoolean(), c.asBool) << c.what;
        EXPECT_EQ(c.node.getInteger(), c.asInt) << c.what;
        EXPECT_DOUBLE_EQ(c.node.getDouble(), c.asDouble) << c.what;
        EXPECT_EQ(c.node.getLongLong(), c.asLong) << c.what;
        EXPECT_EQ(c.node.getString(), c.text) << c.what;
        // A node without children counts as one, not as zero. Unlike an empty array or dictionary,
        // it also does not equal a null pointer.
        EXPECT_EQ(c.node.count(), 1) << c.what;
        EXPECT_FALSE(c.node.equals(nullptr)) << c.what;
    }
    EXPECT_EQ(make([](Data& d) { d.set({}, -1); }).getUInteger(), 0xFFFFFFFFu);
    int32_t length = 0;
    // The text comes back as seven UTF-8 bytes, but the length is counted in UTF-16 units: 1 + 1 +
    // 2 = 4. It must not be used as a byte count.
    EXPECT_EQ(Text("h\xC3\xA9\xF0\x9F\x98\x80")->getString(&length), "h\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(length, 4);  // h, é and a pair of units for the emoji
}

TEST(DataTest, ToStringWritesTheJsonLikeForm) {
    Data tree(DATA_TYPE::Type_Dictionary);
    tree.set("a", 1);
    auto b = std::make_unique<Data>(DATA_TYPE::Type_Array);
    b->set({}, true);
    b->set({}, "x");
    tree.set("b", std::move(b));
    // The keys come out in the order in which they were written. For a dictionary getString gives
    // this same form, whereas for a text node it gives the bare text without quotes.
    EXPECT_EQ(tree.toString(), R"({"a":1,"b":[true,"x"]})");
    EXPECT_EQ(tree.getString(), tree.toString());
    EXPECT_EQ(tree.count(), 2);

    struct Case {
        std::unique_ptr<Data> node;
        const char* text;
    } cases[] = {
        {std::make_unique<Data>(DATA_TYPE::Type_Array), "[]"},
        {std::make_unique<Data>(DATA_TYPE::Type_Dictionary), "{}"},
        {Text("a\"b"), R"("a\"b")"},
        {Text("null"), "null"},
        {Text("l1\r\nl2\tx\\y"), R"("l1  l2 x\y")"},
        {std::make_unique<Data>(DATA_TYPE::Type_String), R"("")"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.node->toString(), c.text);
    }
}

TEST(DataTest, MissingChildrenAnswerDefaults) {
    Data dict(DATA_TYPE::Type_Dictionary);
    dict.set("present", 3);
    Data array(DATA_TYPE::Type_Array);
    array.set({}, 3);
    Data scalar(DATA_TYPE::Type_Integer);
    // The same questions go to a dictionary, an array and a scalar, since the answer for a missing
    // child must not depend on the kind. Index 1 is one past the array's single element, and -1
    // must not count from the end.
    for (const Data* d : {&dict, &array, &scalar}) {
        EXPECT_EQ(d->getItem("missing"), nullptr);
        EXPECT_EQ(d->getItem(""), nullptr);
        EXPECT_EQ(d->getItem(-1), nullptr);
        EXPECT_EQ(d->getItem(1), nullptr);
        EXPECT_FALSE(d->getBoolean("missing"));
        EXPECT_EQ(d->getInteger(5), 0);
        EXPECT_EQ(d->getUInteger("missing"), 0u);
        EXPECT_EQ(d->getFloat(7), 0.0f);
        EXPECT_EQ(d->getDouble("missing"), 0.0);
        EXPECT_EQ(d->getLongLong("missing"), 0);
        EXPECT_EQ(d->getString("missing"), "");
        EXPECT_EQ(d->getAsICopying("missing"), nullptr);
        EXPECT_FALSE(d->hasProperty(""));
    }
    EXPECT_EQ(dict.getInteger("present"), 3);
    EXPECT_TRUE(dict.hasProperty("present"));
    EXPECT_EQ(array.getString(0), "3");
    // The container getters answer null for a node of another kind, so a caller has to check
    // before using the result.
    EXPECT_EQ(dict.getArray(), nullptr);
    EXPECT_EQ(array.getDictionary(), nullptr);
    ASSERT_NE(array.getArray(), nullptr);
    EXPECT_EQ(array.getArray()->size(), 1u);
}

TEST(DataTest, SetTurnsChildrenInPlaceAppendsOnArraysAndIgnoresEmptyTexts) {
    Data bag(DATA_TYPE::Type_Dictionary);
    bag.set("first", std::make_unique<Data>(DATA_TYPE::Type_Dictionary));
    bag.set("r1", int64_t{5});
    bag.set("r1", int64_t{9});  // overwrites
    // With set an empty text leaves no key behind, which is why s is absent from the list below.
    // The add method keeps an empty text under its key.
    bag.set("s", "");           // nothing at all
    bag.set("first", 5);        // the dictionary child becomes an Integer, keeping its place
    std::vector<std::string> keys;
    ASSERT_TRUE(bag.getKeys(keys));
    EXPECT_EQ(keys, (std::vector<std::string>{"first", "r1"}));
    EXPECT_EQ(bag.getItem("first")->getType(), DATA_TYPE::Type_Integer);
    EXPECT_EQ(bag.getInteger("first"), 5);
    EXPECT_EQ(bag.getLongLong("r1"), 9);

    Data list(DATA_TYPE::Type_Array);
    // An array ignores the key, so two writes under the same key give two elements instead of one
    // overwritten value.
    list.set("ignored", 1);
    list.set("ignored", 2.5);
    EXPECT_EQ(list.toString(), "[1,2.50000]");

    Data scalar(DATA_TYPE::Type_Integer);
    // A scalar ignores the key as well and takes the value itself, changing its own kind from
    // Integer to String.
    scalar.set("ignored", "word");
    EXPECT_EQ(scalar.getType(), DATA_TYPE::Type_String);
    EXPECT_EQ(scalar.getString(), "word");

    // Each of the three writes with an empty key logs one error and leaves the dictionary at its
    // two children. The capture starts here so that earlier writes do not add to the count.
    eng::test::LogCapture log;
    bag.set("", 1);
    bag.add("", "x");
    bag.set("", std::make_unique<Data>(DATA_TYPE::Type_Integer));
    EXPECT_EQ(bag.count(), 2);
    EXPECT_EQ(log.Count(eng::LogType::Error), 3u);

    bag.Clear();
    EXPECT_EQ(bag.count(), 0);
    // With no keys to give, getKeys returns false and leaves the caller's list alone, so the list
    // tells nothing unless the result is true. A node that is no dictionary behaves the same way.
    keys = {"kept"};
    EXPECT_FALSE(bag.getKeys(keys));
    EXPECT_EQ(keys, (std::vector<std::string>{"kept"}));
    EXPECT_FALSE(scalar.getKeys(keys));
}

TEST(DataTest, SetOnAnExistingChildKeepsThatNodeSoHeldPointersStayValid) {
    // Each write of a value under a key that has a child turns that very node into the new
    // kind: a caller holding the child (and its children) keeps reading live nodes.
    struct Case {
        const char* what;
        // The write goes through a plain function pointer, so the lambdas capture nothing and can
        // be run twice on the same dictionary.
        void (*write)(Data& bag);
        DATA_TYPE kind;
        const char* text;
    } cases[] = {
        {"bool", [](Data& b) { b.set("k", true); }, DATA_TYPE::Type_Boolean, "true"},
        {"int", [](Data& b) { b.set("k", 7); }, DATA_TYPE::Type_Integer, "7"},
        {"uint", [](Data& b) { b.set("k", 7u); }, DATA_TYPE::Type_UInteger, "7"},
        {"float", [](Data& b) { b.set("k", 1.5f); }, DATA_TYPE::Type_Float, "1.500"},
        {"double", [](Data& b) { b.set("k", 2.5); }, DATA_TYPE::Type_Double, "2.50000"},
        {"long", [](Data& b) { b.set("k", int64_t{9}); }, DATA_TYPE::TYPE_LongLong, "9"},
        {"text", [](Data& b) { b.set("k", "word"); }, DATA_TYPE::Type_String, "word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data bag(DATA_TYPE::Type_Dictionary);
        auto child = std::make_unique<Data>(DATA_TYPE::Type_Dictionary);
        // The child gets a child of its own, so that the test can see what happens to the old
        // contents when the node turns into a scalar.
        child->set("inner", 3);
        bag.set("k", std::move(child));
        // Both pointers are borrowed; the dictionary owns the nodes. If the write put a new node
        // under the key, held and inner would dangle and the reads below would touch freed memory.
        Data* held = bag.getItem("k");
        const Data* inner = held->getItem("inner");
        ASSERT_NE(inner, nullptr);
        c.write(bag);
        EXPECT_EQ(bag.getItem("k"), held) << "the same node";
        EXPECT_EQ(held->getType(), c.kind);
        EXPECT_EQ(held->getString(), c.text);
        EXPECT_EQ(inner->getInteger(), 3) << "the old children live as long as their node";
        // The node already has the right kind this time, so this covers a write without a change
        // of kind.
        c.write(bag);
        EXPECT_EQ(bag.getItem("k"), held) << "a second write of the same kind too";
    }
}

TEST(DataTest, NodeAndObjectWritesFollowTheKind) {
    auto thing = std::make_shared<Thing>();
    Data dict(DATA_TYPE::Type_Dictionary);
    dict.set("a", 1);
    dict.set("b", 2);
    // The new node takes the old one's position: a still comes before b.
    dict.set("a", Text("new"));  // replaced in place
    EXPECT_EQ(dict.toString(), R"({"a":"new","b":2})");
    dict.set("a", std::unique_ptr<Data>());  // a null node removes
    EXPECT_EQ(dict.toString(), R"({"b":2})");
    dict.set("o", thing);
    EXPECT_EQ(dict.getAsICopying("o"), thing);
    // A null object is ignored, while the null node above removed its key. The typed empty
    // pointers are needed to choose between the two overloads.
    dict.set("o", std::shared_ptr<ICopying>());  // nothing
    EXPECT_TRUE(dict.hasProperty("o"));
    dict.add("e", "");  // add keeps an empty text
    dict.add("f", 1.5f);
    EXPECT_EQ(dict.toString(), R"({"b":2,"o":[OBJECT],"e":"","f":1.500})");
    // A node added without a key has a place only in an array; the dictionary stays at b, o, e and
    // f.
    dict.add(Text("x"));  // not an array: nothing
    EXPECT_EQ(dict.count(), 4);

    Data list(DATA_TYPE::Type_Array);
    list.add(Text("x"));
    // A null node adds no element, and the keys given below are ignored. Four elements remain, and
    // index 2 is the object that came in through set.
    list.add(std::unique_ptr<Data>());
    list.add(thing);
    list.set("k", thing);
    list.add("k", int64_t{8});
    EXPECT_EQ(list.toString(), R"(["x",[OBJECT],[OBJECT],8])");
    EXPECT_EQ(list.getAsICopying(2), thing);

    // An Object node holds one object. Both add and set replace it, and the key given to set plays
    // no part.
    Data object(DATA_TYPE::Type_Object);
    auto other = std::make_shared<Thing>();
    object.add(other);
    EXPECT_EQ(object.getAsICopying(), other);
    object.set("k", thing);
    EXPECT_EQ(object.getAsICopying(), thing);
    // A number node does not turn into an Object, and add with a key leaves it alone too, so it
    // still reads 0. This differs from set with a text, which does change a scalar's kind.
    Data number(DATA_TYPE::Type_Integer);
    number.set("k", thing);
    number.add(thing);
    number.add("k", 3);
    EXPECT_EQ(number.getAsICopying(), nullptr);
    EXPECT_EQ(number.getInteger(), 0);
}

TEST(DataTest, ArrayElementsAreRemovedAndReplacedOnlyInsideTheList) {
    auto list = Abc();
    // The later elements move down, so b is now at index 0 and an index taken before the removal
    // no longer fits.
    list->removeItem(0);
    EXPECT_EQ(list->toString(), R"(["b","c"])");
    // With two elements left, index 2 is just past the end. Writing there does not append; like -1
    // and 3 it changes nothing.
    for (int32_t bad : {-1, 2, 3}) {
        list->removeItem(bad);
        list->setInArray(bad, 1);
    }
    EXPECT_EQ(list->toString(), R"(["b","c"])");
    // The element changes from String to Integer, as a child written by key would.
    list->setInArray(1, 42);
    EXPECT_EQ(list->toString(), R"(["b",42])");
    EXPECT_EQ(list->getItem(1)->getType(), DATA_TYPE::Type_Integer);
    auto abc = Abc();
    abc->setInArray(3, 1);
    EXPECT_EQ(abc->toString(), R"(["a","b","c"])");
    Data dict(DATA_TYPE::Type_Dictionary);
    dict.set("a", 1);
    // Removal by index works on arrays only: the dictionary has one child but keeps it. The empty
    // key matches nothing either.
    dict.removeItem(0);
    dict.removeItem("");
    EXPECT_EQ(dict.count(), 1);
    dict.removeItem("a");
    EXPECT_EQ(dict.count(), 0);
}

TEST(DataTest, CloneCopiesDeeplyAndSharesObjects) {
    auto thing = std::make_shared<Thing>();
    Data tree(DATA_TYPE::Type_Dictionary);
    tree.set("o", thing);
    tree.set("list", Abc());
    tree.set("n", 3);
    // A node of unknown kind clones to null, and the copy of the dictionary leaves its key out, so
    // a copy can have fewer children than its source.
    tree.set("u", std::make_unique<Data>(DATA_TYPE::Type_Unknown));  // copies to nothing
    std::unique_ptr<Data> copy = tree.clone();
    ASSERT_NE(copy, nullptr);
    // The object is the one part that is not duplicated: both trees point to the same Thing, so a
    // change made to it through one is seen through the other.
    EXPECT_EQ(copy->getAsICopying("o"), thing);
    EXPECT_EQ(copy->toString(), R"({"o":[OBJECT],"list":["a","b","c"],"n":3})");
    // These writes go to the copy at two depths, a direct child and an element of the nested list,
    // and neither may reach the source.
    copy->set("n", 4);
    copy->getItem("list")->removeItem(0);
    EXPECT_EQ(tree.getInteger("n"), 3);
    EXPECT_EQ(tree.getItem("list")->count(), 3);
    // A caller that may hold a node of unknown kind has to check the result before using it.
    EXPECT_EQ(Data(DATA_TYPE::Type_Unknown).clone(), nullptr);
    Data d(DATA_TYPE::Type_Double);
    d.set({}, 2.25);
    EXPECT_DOUBLE_EQ(d.clone()->getDouble(), 2.25);
}

TEST(DataTest, EqualsComparesByKind) {
    // Left at its default, the kind is settled by the value that fill writes. Containers and
    // objects have to name theirs, because add and keyed writes depend on the kind.
    auto node = [](const std::function<void(Data&)>& fill, DATA_TYPE kind = DATA_TYPE::Type_Unknown) {
        auto d = std::make_unique<Data>(kind);
        fill(*d);
        return d;
    };
    // Holds the same two entries, written in either order. The order shows in toString, but equals
    // must look the entries up by key.
    auto dictAB = [&](bool reversed) {
        return node(
            [reversed](Data& d) {
                if (reversed) {
                    d.set("b", Abc());
                    d.set("a", 1);
                } else {
                    d.set("a", 1);
                    d.set("b", Abc());
                }
            },
            DATA_TYPE::Type_Dictionary);
    };
    auto thing = std::make_shared<Thing>();
    // The left node's kind decides how the right one is read, so mixed kinds can be equal: 1
    // equals the text 1. A text that is no number makes them unequal, and the format error does
    // not reach the caller. The long rows use 1 shifted by 40, which does not fit into 32 bits, so
    // a comparison through getInteger would not do.
    struct Case {
        const char* what;
        std::unique_ptr<Data> a, b;
        bool equal;
    } cases[] = {
        {"int and text", node([](Data& d) { d.set({}, 1); }), Text("1"), true},
        {"int and bad text", node([](Data& d) { d.set({}, 1); }), Text("x"), false},
        {"bool and int", node([](Data& d) { d.set({}, true); }), node([](Data& d) { d.set({}, 1); }), true},
        {"float and double", node([](Data& d) { d.set({}, 0.5f); }), node([](Data& d) { d.set({}, 0.5); }), true},
        {"double and double", node([](Data& d) { d.set({}, 0.5); }), node([](Data& d) { d.set({}, 0.25); }), false},
        {"text and int", Text("3"), node([](Data& d) { d.set({}, 3); }), true},
        {"text and text", Text("a"), Text("b"), false},
        {"long and long", node([](Data& d) { d.set({}, int64_t{1} << 40); }),
         node([](Data& d) { d.set({}, int64_t{1} << 40); }), true},
        {"long and other long", node([](Data& d) { d.set({}, int64_t{1} << 40); }),
         node([](Data& d) { d.set({}, int64_t{2}); }), false},
        {"arrays", Abc(), Abc(), true},
        {"arrays differ", Abc(), node([](Data& d) { d.set({}, "a"); }, DATA_TYPE::Type_Array), false},
        {"dictionaries in any order", dictAB(false), dictAB(true), true},
        {"dictionaries differ", dictAB(false), node([](Data& d) { d.set("a", 1); }, DATA_TYPE::Type_Dictionary), false},
        {"dictionary and array", node([](Data&) {}, DATA_TYPE::Type_Dictionary),
         node([](Data&) {}, DATA_TYPE::Type_Array), false},
        {"same object", node([&](Data& d) { d.add(thing); }, DATA_TYPE::Type_Object),
         node([&](Data& d) { d.add(thing); }, DATA_TYPE::Type_Object), true},
        {"other object", node([&](Data& d) { d.add(thing); }, DATA_TYPE::Type_Object),
         node([](Data& d) { d.add(std::make_shared<Thing>()); }, DATA_TYPE::Type_Object), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a->equals(c.b.get()), c.equal) << c.what;
    }
    // A null pointer stands for an empty container: it equals an array or dictionary without
    // children, but not one with three elements.
    EXPECT_TRUE(Data(DATA_TYPE::Type_Array).equals(nullptr));
    EXPECT_TRUE(Data(DATA_TYPE::Type_Dictionary).equals(nullptr));
    EXPECT_FALSE(Abc()->equals(nullptr));
}

}  // namespace
}  // namespace wendle::test
