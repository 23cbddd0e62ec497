// DelegateCreator: the argument limits, the callable built for each shape, checked calls, and binding failures.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "util/game/DelegateCreator.h"

namespace wendle {
namespace {

// Item, Sword and Rock are the argument classes: a plain one, one derived from it, and one
// unrelated that must be refused. Bag offers one method for each shape that DelegateCreator has to
// handle, and those methods leave their traces in g_calls. FileMethods registers all of this by
// name, and the tests then ask DelegateCreator for callables and check both what these return and
// what g_calls saw.
struct Item {
    virtual ~Item() = default;
    int id = 1;
};
// Item is not at the start of a Sword, so passing one as an Item must adjust the pointer.
struct Shine {
    virtual ~Shine() = default;
    int glow = 9;
};
struct Sword : Shine, Item {};
// Has no tie to Item, so passing one where an Item is wanted has to raise a cast error.
struct Rock {};

// What the methods below saw, in call order.
struct Calls {
    std::vector<std::string> names;
    // Kept only to compare addresses and read through while the test still owns the object; it
    // does not keep the object alive.
    const Item* first = nullptr;
    std::shared_ptr<Item> second;
    int sum = 0;
};
// Global because Bag's static methods have no object to write to. SetUp clears it, and tests that
// count entries depend on that.
Calls g_calls;

struct Bag {
    void Clear() { g_calls.names.push_back("Clear"); }
    [[nodiscard]] int Count() const { return static_cast<int>(g_calls.names.size()); }
    // The result includes a field of the object, so it shows which target the call really reached.
    [[nodiscard]] int Add2(int a, int b) const { return a + b + extra; }
    void Seven(int a, int b, int c, int d, int e, int f, int g) { g_calls.sum = a + b + c + d + e + f + g; }
    // One parameter too many once the target is counted; its entry would appear in the names if it
    // ever ran.
    void Eight(int, int, int, int, int, int, int, int) { g_calls.names.push_back("Eight"); }
    // Takes an int, and is looked up with a string to show that parameter classes are part of the
    // search.
    void Feed(int grams) { g_calls.sum += grams; }

    static void Tick() { g_calls.names.push_back("Tick"); }
    static int Zero() { return 42; }
    static void Take8(int a, int b, int c, int d, int e, int f, int g, int h) {
        g_calls.sum = a + b + c + d + e + f + g + h;
    }
    static void Take9(int, int, int, int, int, int, int, int, int) { g_calls.names.push_back("Take9"); }
    // Takes one item as a raw pointer and one as a shared pointer, so both ways of handing over an
    // object are covered by one call.
    static void Pair(const Item* a, std::shared_ptr<Item> b) {
        g_calls.names.push_back("Pair");
        g_calls.first = a;
        g_calls.second = std::move(b);
    }
    static std::string Label(int n) { return "item " + std::to_string(n); }
    static std::shared_ptr<Item> Same(std::shared_ptr<Item> item) { return item; }
    // Throws so that a test can see whether the callable lets the exception through.
    static void Boom() { throw std::runtime_error("boom"); }

    int extra = 100;
};
// Adds nothing of its own, so each method found for it must come from Bag.
struct BigBag : Bag {};

// The second class in Register names the base. That link lets a Sword pass as an Item and lets a
// search on BigBag reach Bag's methods.
void FileMethods() {
    auto& reg = eng::TypeRegistry::Global();
    reg.Register<Item>();
    reg.Register<Sword, Item>();
    reg.Register<Rock>();
    reg.Register<Bag>();
    reg.Register<BigBag, Bag>();
    reg.AddMethod<Bag>("Clear", &Bag::Clear);
    reg.AddMethod<Bag>("Count", &Bag::Count);
    reg.AddMethod<Bag>("Add2", &Bag::Add2);
    reg.AddMethod<Bag>("Seven", &Bag::Seven);
    reg.AddMethod<Bag>("Eight", &Bag::Eight);
    reg.AddMethod<Bag>("Feed", &Bag::Feed);
    reg.AddStaticMethod<Bag>("Tick", &Bag::Tick);
    reg.AddStaticMethod<Bag>("Zero", &Bag::Zero);
    reg.AddStaticMethod<Bag>("Take8", &Bag::Take8);
    reg.AddStaticMethod<Bag>("Take9", &Bag::Take9);
    reg.AddStaticMethod<Bag>("Pair", &Bag::Pair);
    reg.AddStaticMethod<Bag>("Label", &Bag::Label);
    reg.AddStaticMethod<Bag>("Same", &Bag::Same);
    reg.AddStaticMethod<Bag>("Boom", &Bag::Boom);
}

using Types = std::vector<std::type_index>;
// Round brackets on purpose: they pick the vector constructor that takes a count and a value,
// giving n entries of int.
Types Ints(size_t n) { return Types(n, typeid(int)); }
AnyRef Int(int v) { return AnyRef::Make<int>(v); }

class DelegateCreatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileMethods();  // filing again keeps the first records
        g_calls = {};
    }
};

TEST_F(DelegateCreatorTest, EachShapeGetsItsCallableAndTheLimitsGiveNull) {
    // Says which of the two builders a case uses: actions return nothing, functions return an
    // AnyRef.
    enum Kind { ActionKind, FuncKind };
    struct Case {
        const char* what;
        std::type_index cls;
        const char* name;
        bool isStatic;
        Types params;
        Kind kind;
        size_t index;  // in AnyAction / AnyFunc: 0 is null, 1 the parameterless callable, n + 1 the n-argument one
    } cases[] = {
        {"static, 8 parameters", typeid(Bag), "Take8", true, Ints(8), ActionKind, 9},
        {"static, 9 parameters", typeid(Bag), "Take9", true, Ints(9), ActionKind, 0},
        {"instance, 7 parameters", typeid(Bag), "Seven", false, Ints(7), ActionKind, 9},
        {"instance, 8 parameters", typeid(Bag), "Eight", false, Ints(8), ActionKind, 0},
        {"static without parameters", typeid(Bag), "Tick", true, {}, ActionKind, 1},
        {"instance without parameters: the target", typeid(Bag), "Clear", false, {}, ActionKind, 2},
        {"static function without parameters", typeid(Bag), "Zero", true, {}, FuncKind, 1},
        {"instance function, two parameters", typeid(Bag), "Add2", false, Ints(2), FuncKind, 4},
        {"inherited, target of the derived class", typeid(BigBag), "Add2", false, Ints(2), FuncKind, 4},
        {"only other parameter classes", typeid(Bag), "Feed", false, {typeid(std::string)}, ActionKind, 0},
        {"too many for a function", typeid(Bag), "Eight", false, Ints(8), FuncKind, 0},
        {"unknown name", typeid(Bag), "Nothing", true, {}, FuncKind, 0},
        {"unregistered class", typeid(Calls), "Tick", true, {}, ActionKind, 0},
    };
    // At most eight arguments fit, and an instance method's target takes one. Take8 and Seven both
    // give index 9, while Eight would need nine arguments and gives null. Add2 has a target and
    // two ints, so three arguments and index 4. An unknown name, class or parameter list gives
    // null too, and does not throw. Eight asked for as a function also gives null although it
    // returns nothing: the limit counts before the return type is looked at.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.kind == ActionKind) {
            DelegateCreator::AnyAction a = DelegateCreator::CreateActionDelegate(c.cls, c.name, c.isStatic, c.params);
            EXPECT_EQ(a.index(), c.index);
        } else {
            DelegateCreator::AnyFunc f = DelegateCreator::CreateFuncDelegate(c.cls, c.name, c.isStatic, c.params);
            EXPECT_EQ(f.index(), c.index);
        }
    }
}

TEST_F(DelegateCreatorTest, BuiltCallablesPassTheirArgumentsToTheMethod) {
    auto take8 = DelegateCreator::CreateActionDelegate(typeid(Bag), "Take8", true, Ints(8));
    // std::get throws if the variant holds another shape, so each call like this also checks the
    // shape that was built. The numbers 1 to 8 add up to 36.
    std::get<DelegateCreator::Action8>(take8)(Int(1), Int(2), Int(3), Int(4), Int(5), Int(6), Int(7), Int(8));
    EXPECT_EQ(g_calls.sum, 36);

    auto seven = DelegateCreator::CreateActionDelegate(typeid(Bag), "Seven", false, Ints(7));
    // The first argument is the target and not a number to add: six ones and a ten give 16.
    std::get<DelegateCreator::Action8>(seven)(AnyRef::Make<Bag>(), Int(1), Int(1), Int(1), Int(1), Int(1), Int(1),
                                              Int(10));
    EXPECT_EQ(g_calls.sum, 16);

    std::get<DelegateCreator::Action>(DelegateCreator::CreateActionDelegate(typeid(Bag), "Tick", true, {}))();
    auto clear =
        std::get<DelegateCreator::Action1>(DelegateCreator::CreateActionDelegate(typeid(Bag), "Clear", false, {}));
    clear(AnyRef::Make<Bag>());
    EXPECT_EQ(g_calls.names, (std::vector<std::string>{"Tick", "Clear"}));

    // A function's result comes back inside an AnyRef; Get returns null for a wrong class, so it
    // is checked before it is read.
    AnyRef zero = std::get<DelegateCreator::Func>(DelegateCreator::CreateFuncDelegate(typeid(Bag), "Zero", true, {}))();
    ASSERT_NE(zero.Get<int>(), nullptr);
    EXPECT_EQ(*zero.Get<int>(), 42);

    // The target of an instance method is the first argument; a derived object serves.
    auto add =
        std::get<DelegateCreator::Func3>(DelegateCreator::CreateFuncDelegate(typeid(BigBag), "Add2", false, Ints(2)));
    auto big = std::make_shared<BigBag>();
    // Differs from the default 100: 1000 + 2 + 3 gives 1005 only if the call used this very
    // object, and a new Bag would have given 105.
    big->extra = 1000;
    AnyRef sum = add(AnyRef(big), Int(2), Int(3));
    ASSERT_NE(sum.Get<int>(), nullptr);
    EXPECT_EQ(*sum.Get<int>(), 1005);

    // A shared result comes back as the same object.
    auto same = std::get<DelegateCreator::Func1>(
        DelegateCreator::CreateFuncDelegate(typeid(Bag), "Same", true, Types{typeid(Item)}));
    auto item = std::make_shared<Item>();
    EXPECT_EQ(same(AnyRef(item)).Get<Item>(), item.get());
    EXPECT_FALSE(same(nullptr)) << "a null result is a null reference";
}

TEST_F(DelegateCreatorTest, EveryArgumentIsCheckedBeforeTheMethodRuns) {
    auto pair = std::get<DelegateCreator::Action2>(
        DelegateCreator::CreateActionDelegate(typeid(Bag), "Pair", true, Types{typeid(Item), typeid(Item)}));
    auto sword = std::make_shared<Sword>();
    auto item = std::make_shared<Item>();

    // The first argument fits and the second does not. The method must not have started with the
    // good one, which the empty list of names below confirms.
    EXPECT_THROW(pair(AnyRef(sword), AnyRef::Make<Rock>()), eng::InvalidCastError);
    EXPECT_THROW(pair(AnyRef(item), Int(1)), eng::InvalidCastError);
    // The wrong class comes first this time, and the null beside it would have been fine by
    // itself.
    EXPECT_THROW(pair(AnyRef::Make<Rock>(), nullptr), eng::InvalidCastError);
    EXPECT_TRUE(g_calls.names.empty()) << "nothing ran";

    // Null is allowed for both pointer parameters and arrives as null.
    pair(nullptr, nullptr);
    ASSERT_EQ(g_calls.names.size(), 1u);
    EXPECT_EQ(g_calls.first, nullptr);
    EXPECT_EQ(g_calls.second, nullptr);

    pair(AnyRef(sword), AnyRef(item));
    ASSERT_EQ(g_calls.names.size(), 2u);
    // static_cast moves the address from the Sword to its Item part, past Shine. Passing the
    // Sword's own address on unchanged would make this comparison fail, and the id read below
    // could not be relied on.
    EXPECT_EQ(g_calls.first, static_cast<const Item*>(sword.get())) << "a Sword arrives as its Item part";
    EXPECT_EQ(g_calls.first->id, 1);
    EXPECT_EQ(g_calls.second, item);

    // Objects taken by value or as the target cannot be null.
    auto clear =
        std::get<DelegateCreator::Action1>(DelegateCreator::CreateActionDelegate(typeid(Bag), "Clear", false, {}));
    // A method cannot run without its object, so a null target raises instead of being passed on
    // like the null items above.
    EXPECT_THROW(clear(nullptr), eng::NullReferenceError);
    EXPECT_THROW(clear(AnyRef::Make<Rock>()), eng::InvalidCastError);
    auto label =
        std::get<DelegateCreator::Func1>(DelegateCreator::CreateFuncDelegate(typeid(Bag), "Label", true, Ints(1)));
    // An int is taken by value, and a null reference has no value to copy.
    EXPECT_THROW((void)label(nullptr), eng::NullReferenceError);
    EXPECT_EQ(*label(Int(3)).Get<std::string>(), "item 3");
    // Still the two entries from Pair: the refused Clear calls never reached the method, and Label
    // records nothing.
    EXPECT_EQ(g_calls.names.size(), 2u);

    // What the method throws reaches the caller unchanged.
    auto boom = std::get<DelegateCreator::Action>(DelegateCreator::CreateActionDelegate(typeid(Bag), "Boom", true, {}));
    // The type checked is the one Boom throws, so the callable must not wrap it in an error of its
    // own.
    EXPECT_THROW(boom(), std::runtime_error);
}

// Here the name and parameters do find a method, but it cannot be called in the shape asked for.
// That raises when the callable is built, while a method that is not found gives null.
TEST_F(DelegateCreatorTest, MethodsThatDoNotFitTheShapeRaiseOnCreation) {
    struct Case {
        const char* what;
        const char* name;
        bool isStatic;
        Types params;
        bool func;
    } cases[] = {
        {"an instance method said to be static", "Clear", true, {}, false},
        {"an instance method with parameters said to be static", "Add2", true, Ints(2), true},
        {"a static method said to be an instance one", "Tick", false, {}, false},
        {"a function made an action", "Count", false, {}, false},
        {"an action made a function", "Clear", false, {}, true},
    };
    // The func flag picks the builder, so the same method can be asked for with and without a
    // result: Count returns an int and fails as an action, Clear returns nothing and fails as a
    // function.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.func) {
            EXPECT_THROW((void)DelegateCreator::CreateFuncDelegate(typeid(Bag), c.name, c.isStatic, c.params),
                         DelegateBindError);
        } else {
            EXPECT_THROW((void)DelegateCreator::CreateActionDelegate(typeid(Bag), c.name, c.isStatic, c.params),
                         DelegateBindError);
        }
    }
}

TEST_F(DelegateCreatorTest, TypedBuildersBindTheirClassesAndRefuseOnesThatDoNotFit) {
    const auto& reg = eng::TypeRegistry::Global();
    // The lookup uses the class Item for both parameters, whether the method takes a raw or a
    // shared pointer.
    const eng::MethodInfo* pair = reg.FindMethod(typeid(Bag), "Pair", Types{typeid(Item), typeid(Item)});
    const eng::MethodInfo* label = reg.FindMethod(typeid(Bag), "Label", Ints(1));
    const eng::MethodInfo* clear = reg.FindMethod(typeid(Bag), "Clear", {});
    const eng::MethodInfo* tick = reg.FindMethod(typeid(Bag), "Tick", {});
    // Stops the test here if a lookup fails, since all four pointers are dereferenced below.
    ASSERT_TRUE(pair && label && clear && tick);

    // Narrower argument classes than the method's are allowed, and checked on each call.
    auto swords = DelegateCreator::MakeActionDelegate2<Sword, Item>(*pair);
    EXPECT_THROW(swords(AnyRef::Make<Item>(), nullptr), eng::InvalidCastError) << "an Item is not a Sword";
    swords(AnyRef::Make<Sword>(), nullptr);
    EXPECT_EQ(g_calls.names, (std::vector<std::string>{"Pair"}));

    // The argument class comes first and the result class last.
    auto typedLabel = DelegateCreator::MakeFuncDelegate1<int, std::string>(*label);
    EXPECT_EQ(*typedLabel(Int(7)).Get<std::string>(), "item 7");
    // For an instance method the first class is the target's. BigBag derives from Bag and so may
    // serve for Bag's Clear.
    DelegateCreator::MakeActionDelegate1<BigBag> (*clear)(AnyRef::Make<BigBag>());
    DelegateCreator::MakeActionDelegate0 (*tick)();
    EXPECT_EQ(g_calls.names, (std::vector<std::string>{"Pair", "Clear", "Tick"}));

    // Rock is not an Item, so no call could ever succeed and the builder refuses at once, unlike
    // the narrower Sword above.
    EXPECT_THROW((void)(DelegateCreator::MakeActionDelegate2<Rock, Item>(*pair)), DelegateBindError);
    // One argument class for a method with two parameters: the counts have to match.
    EXPECT_THROW((void)DelegateCreator::MakeActionDelegate1<Item>(*pair), DelegateBindError);
    // The argument fits, but Label returns a string and not an int.
    EXPECT_THROW((void)(DelegateCreator::MakeFuncDelegate1<int, int>(*label)), DelegateBindError);
    // An action has no result, so a method that returns one is refused even though its argument
    // fits.
    EXPECT_THROW((void)DelegateCreator::MakeActionDelegate1<int>(*label), DelegateBindError);
    EXPECT_THROW((void)DelegateCreator::MakeActionDelegate1<Rock>(*clear), DelegateBindError);
    // Clear needs its target as an argument, and this shape has none to give.
    EXPECT_THROW((void)DelegateCreator::MakeActionDelegate0(*clear), DelegateBindError);
}

}  // namespace
}  // namespace wendle
