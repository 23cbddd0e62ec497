// The type registry's methods: filing, look-up through the bases, and calls with checked arguments.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"

namespace methods {

// A base in front of Animal, so that Dog's Animal part is not at the object's start.
struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};

// Its methods cover the shapes the registry has to file: a virtual call, a reference result, a
// reference parameter, an overloaded name and a static factory with a shared result.
struct Animal {
    virtual ~Animal() = default;
    explicit Animal(std::string n = "animal") : name(std::move(n)) {}
    [[nodiscard]] virtual int Legs() const { return 4; }
    [[nodiscard]] const std::string& Name() const { return name; }
    void Rename(const std::string& n) { name = n; }
    void Feed(int grams) { fed += grams; }
    void Feed(const std::string& food) { fed += static_cast<int>(food.size()); }
    // An empty name gives a null pointer, which the tests use to see how a null shared result
    // comes back.
    static std::shared_ptr<Animal> Make(std::string n) { return n.empty() ? nullptr : std::make_shared<Animal>(n); }
    std::string name;
    int fed = 0;
};

// Legs returns 3 against the base's 4, so a result tells which of the two bodies ran.
struct Dog : Tagged, Animal {
    Dog() : Animal("dog") {}
    [[nodiscard]] int Legs() const override { return 3; }
    [[nodiscard]] int Bark(int times) const { return times * 10; }
};

struct Stone {};  // registered, unrelated to Animal

// What the static methods below saw.
struct Seen {
    int calls = 0;
    // Only compared as an address, never dereferenced; it shows whether the pointer was adjusted
    // to the Animal part.
    const Animal* animal = nullptr;
    std::string text;
    // Holds a share of the ownership until g_seen is reset, which keeps the object alive after the
    // test drops its own pointer.
    std::shared_ptr<Animal> shared;
};
// Global because the functions below are filed as static methods and have no target to record
// into. SetUp clears it for each test, and the argument test clears it again for each case.
Seen g_seen;

void Pair(const Animal* a, const std::string& text) {
    ++g_seen.calls;
    g_seen.animal = a;
    g_seen.text = text;
}
// Takes its parameter by value and moves it on, so the stored pointer is a real share of the
// argument and not just its address.
void Keep(std::shared_ptr<Animal> a) {
    ++g_seen.calls;
    g_seen.shared = std::move(a);
}
// Never returns normally; the int result only gives the filed method a result type.
int Fail(int code) { throw std::out_of_range("code " + std::to_string(code)); }

// Files the same small class tree afresh for each test, so a record added by one test cannot show
// up in another.
class TypeRegistryMethodTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen = {};
        reg.Register<Animal>();
        // Only Animal is named as a base. Tagged stays unknown to the registry, so a look-up that
        // starts at Tagged finds nothing.
        reg.Register<Dog, Animal>();
        reg.Register<Stone>();
        reg.AddMethod<Animal>("Legs", &Animal::Legs);
        reg.AddMethod<Animal>("Name", &Animal::Name);
        reg.AddMethod<Animal>("Rename", &Animal::Rename);
        // The casts pick one overload each; a bare &Animal::Feed is ambiguous when the template
        // has to deduce its type. The two records share a name and differ only in their parameter
        // class.
        reg.AddMethod<Animal>("Feed", static_cast<void (Animal::*)(int)>(&Animal::Feed));
        reg.AddMethod<Animal>("Feed", static_cast<void (Animal::*)(const std::string&)>(&Animal::Feed));
        reg.AddStaticMethod<Animal>("Make", &Animal::Make);
        reg.AddMethod<Dog>("Bark", &Dog::Bark);
        // Filed on Dog as well as on Animal, so that a look-up from Dog has two candidates and has
        // to choose the nearer one.
        reg.AddMethod<Dog>("Legs", &Dog::Legs);
        // A static method need not be a member of its owner: these free functions are filed under
        // Stone merely to have a class to be found on.
        reg.AddStaticMethod<Stone>("Pair", &Pair);
        reg.AddStaticMethod<Stone>("Keep", &Keep);
        reg.AddStaticMethod<Stone>("Fail", &Fail);
    }

    // Pairs the pointer with the class it is declared as. The two must agree, since the pointer
    // loses its type in MethodArg and the registry can adjust it to a base only from the class
    // named here: a Dog goes in as Dog's start with typeid(Dog).
    template <class T>
    static eng::MethodArg Arg(std::shared_ptr<T> p) {
        return {std::move(p), &typeid(T)};
    }

    eng::TypeRegistry reg;
};

TEST_F(TypeRegistryMethodTest, MethodsAreFoundByClassNameAndExactParameterClassesThroughTheBases) {
    using V = std::vector<std::type_index>;
    struct Case {
        std::type_index owner;
        const char* name;
        V params;
        bool found;
        // Rows that expect no method put typeid(void) here, because a type_index has no default
        // constructor; the loop does not read it for them.
        std::type_index filedOn;  // where the found method is filed
        bool isStatic;
    } cases[] = {
        {typeid(Animal), "Legs", {}, true, typeid(Animal), false},
        {typeid(Dog), "Legs", {}, true, typeid(Dog), false},  // the nearest class first
        {typeid(Dog), "Name", {}, true, typeid(Animal), false},
        {typeid(Dog), "Feed", {typeid(int)}, true, typeid(Animal), false},
        {typeid(Dog), "Feed", {typeid(std::string)}, true, typeid(Animal), false},
        {typeid(Dog), "Make", {typeid(std::string)}, true, typeid(Animal), true},
        {typeid(Animal), "Bark", {typeid(int)}, false, typeid(void), false},  // only on the derived class
        {typeid(Dog), "Feed", {typeid(double)}, false, typeid(void), false},  // other parameter classes
        {typeid(Dog), "Feed", {}, false, typeid(void), false},
        {typeid(Dog), "Feed", {typeid(int), typeid(int)}, false, typeid(void), false},
        {typeid(Dog), "feed", {typeid(int)}, false, typeid(void), false},  // names are exact
        {typeid(Tagged), "Legs", {}, false, typeid(void), false},          // not registered
    };
    for (const auto& c : cases) {
        const eng::MethodInfo* m = reg.FindMethod(c.owner, c.name, c.params);
        SCOPED_TRACE(std::string(c.name) + " on " + c.owner.name());
        // Ends the whole test on a mismatch, so a null m beyond this point belongs to a row that
        // expects none.
        ASSERT_EQ(m != nullptr, c.found);
        if (m) {
            EXPECT_EQ(m->name, c.name);
            EXPECT_EQ(m->owner, c.filedOn);
            EXPECT_EQ(m->isStatic, c.isStatic);
            // The sizes must agree before the loop below indexes both lists.
            ASSERT_EQ(m->params.size(), c.params.size());
            for (size_t i = 0; i < c.params.size(); ++i) {
                EXPECT_EQ(m->params[i].type, c.params[i]);
            }
        }
    }
}

TEST_F(TypeRegistryMethodTest, FiledMethodsRecordTheirShape) {
    const eng::MethodInfo* pair =
        reg.FindMethod(typeid(Stone), "Pair", std::vector<std::type_index>{typeid(Animal), typeid(std::string)});
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->isStatic);
    // A static method has no target, so its argument indices are those of its parameters.
    EXPECT_EQ(pair->ArgCount(), 2u);
    EXPECT_TRUE(pair->ArgNullable(0)) << "a pointer parameter takes a null";
    EXPECT_FALSE(pair->ArgNullable(1)) << "a reference parameter does not";
    EXPECT_EQ(pair->resultType, typeid(void));

    const eng::MethodInfo* bark = reg.FindMethod(typeid(Dog), "Bark", std::vector<std::type_index>{typeid(int)});
    ASSERT_NE(bark, nullptr);
    // For an instance method the indices shift by one: 0 is the Dog and 1 is `times`, although the
    // look-up names only the int.
    EXPECT_EQ(bark->ArgCount(), 2u) << "the target comes first";
    EXPECT_EQ(bark->ArgType(0), typeid(Dog));
    EXPECT_EQ(bark->ArgType(1), typeid(int));
    EXPECT_FALSE(bark->ArgNullable(0)) << "never a null target";
    EXPECT_EQ(bark->resultType, typeid(int));
    // The signature lists the declared parameters only, without the target.
    EXPECT_EQ(bark->Signature(), "methods::Dog::Bark(int)");

    const eng::MethodInfo* make =
        reg.FindMethod(typeid(Animal), "Make", std::vector<std::type_index>{typeid(std::string)});
    ASSERT_NE(make, nullptr);
    EXPECT_EQ(make->resultType, typeid(Animal)) << "a shared pointer result names its class";
    // The const reference that Name returns is recorded as plain std::string.
    EXPECT_EQ(reg.FindMethod(typeid(Animal), "Name", {})->resultType, typeid(std::string));

    // Filing a name with the same parameter classes again keeps the first record.
    const size_t before = reg.Find(typeid(Animal))->methods.size();
    // Animal::Name returns a string where Animal::Legs returns an int, so the int result type
    // below proves that the first record was neither replaced nor changed.
    const eng::MethodInfo& again = reg.AddMethod<Animal>("Legs", &Animal::Name);
    EXPECT_EQ(&again, reg.FindMethod(typeid(Animal), "Legs", {}));
    EXPECT_EQ(again.resultType, typeid(int));
    EXPECT_EQ(reg.Find(typeid(Animal))->methods.size(), before);
}

// Pair serves for all cases because its first parameter accepts null and its second does not. The
// row with a wrong first argument and a null second one expects InvalidCast, which fixes the
// order: arguments are checked from left to right and the first failure decides.
TEST_F(TypeRegistryMethodTest, ArgumentsAreCheckedBeforeTheMethodRuns) {
    auto dog = std::make_shared<Dog>();
    auto animal = std::make_shared<Animal>("cat");
    auto stone = std::make_shared<Stone>();
    auto text = std::make_shared<std::string>("hay");
    auto number = std::make_shared<int>(3);
    enum class Outcome { Called, InvalidCast, NullReference, WrongCount };
    struct Case {
        const char* what;
        std::vector<eng::MethodArg> args;
        Outcome outcome;
        // The conversion to const Animal* happens when the table is built, so the Dog row already
        // holds the address of the Animal part that Pair should receive.
        const Animal* animalSeen;
    } cases[] = {
        {"exact classes", {Arg(animal), Arg(text)}, Outcome::Called, animal.get()},
        {"a derived class, its base part passed", {Arg(dog), Arg(text)}, Outcome::Called, dog.get()},
        {"null for a pointer parameter", {{}, Arg(text)}, Outcome::Called, nullptr},
        {"null for a reference parameter", {Arg(animal), {}}, Outcome::NullReference, nullptr},
        {"an unrelated registered class", {Arg(stone), Arg(text)}, Outcome::InvalidCast, nullptr},
        {"a value of another class", {Arg(animal), Arg(number)}, Outcome::InvalidCast, nullptr},
        {"first argument wrong, second null", {Arg(stone), {}}, Outcome::InvalidCast, nullptr},
        {"too few", {Arg(animal)}, Outcome::WrongCount, nullptr},
        {"too many", {Arg(animal), Arg(text), Arg(text)}, Outcome::WrongCount, nullptr},
    };
    const eng::MethodInfo* pair =
        reg.FindMethod(typeid(Stone), "Pair", std::vector<std::type_index>{typeid(Animal), typeid(std::string)});
    ASSERT_NE(pair, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that calls counts this case alone.
        g_seen = {};
        switch (c.outcome) {
            case Outcome::Called:
                // A void method yields a result without an object.
                EXPECT_EQ(pair->Invoke(c.args).object, nullptr);
                EXPECT_EQ(g_seen.calls, 1);
                EXPECT_EQ(g_seen.animal, c.animalSeen);
                EXPECT_EQ(g_seen.text, "hay");
                // Goes on to the next case, past the check after the switch that expects no call.
                continue;
            case Outcome::InvalidCast:
                EXPECT_THROW((void)pair->Invoke(c.args), eng::InvalidCastError);
                break;
            case Outcome::NullReference:
                EXPECT_THROW((void)pair->Invoke(c.args), eng::NullReferenceError);
                break;
            case Outcome::WrongCount:
                EXPECT_THROW((void)pair->Invoke(c.args), std::invalid_argument);
                break;
        }
        EXPECT_EQ(g_seen.calls, 0) << "nothing runs when a check fails";
    }
    // The derived object reached the method as its Animal part, not as the start of the object.
    ASSERT_NE(static_cast<const void*>(static_cast<Animal*>(dog.get())), static_cast<const void*>(dog.get()));
}

TEST_F(TypeRegistryMethodTest, InstanceCallsTakeTheTargetFirstAndReturnResultsAsObjects) {
    auto dog = std::make_shared<Dog>();
    auto three = std::make_shared<int>(3);
    const eng::MethodInfo* bark = reg.FindMethod(typeid(Dog), "Bark", std::vector<std::type_index>{typeid(int)});
    eng::MethodResult r = bark->Invoke(std::vector<eng::MethodArg>{Arg(dog), Arg(three)});
    // The object comes back as an untyped pointer, so the class is asserted before the cast below
    // relies on it. Bark(3) gives 3 * 10 = 30.
    ASSERT_EQ(r.type, &typeid(int));
    EXPECT_EQ(*static_cast<int*>(r.object.get()), 30);

    // A method of the base, called on a derived object, and a virtual one dispatched as usual.
    const eng::MethodInfo* legs = reg.FindMethod(typeid(Animal), "Legs", {});
    // The record is Animal's, yet the answer is Dog's 3 and not 4: the target is adjusted to its
    // Animal part and the call still goes through virtual dispatch.
    EXPECT_EQ(*static_cast<int*>(legs->Invoke(std::vector<eng::MethodArg>{Arg(dog)}).object.get()), 3);
    // A default MethodArg stands for null, and a target may not be null even though a pointer
    // parameter may.
    EXPECT_THROW((void)legs->Invoke(std::vector<eng::MethodArg>{eng::MethodArg{}}), eng::NullReferenceError);
    EXPECT_THROW((void)legs->Invoke(std::vector<eng::MethodArg>{Arg(std::make_shared<Stone>())}),
                 eng::InvalidCastError);

    // A reference parameter reaches the object itself; a reference result is a copy.
    auto name = std::make_shared<std::string>("rex");
    (void)reg.FindMethod(typeid(Dog), "Rename", std::vector<std::type_index>{typeid(std::string)})
        ->Invoke(std::vector<eng::MethodArg>{Arg(dog), Arg(name)});
    EXPECT_EQ(dog->name, "rex");
    eng::MethodResult got = reg.FindMethod(typeid(Dog), "Name", {})->Invoke(std::vector<eng::MethodArg>{Arg(dog)});
    ASSERT_EQ(got.type, &typeid(std::string));
    // Changing the source after the call tells a copy from an alias: an alias would now read
    // "changed".
    dog->name = "changed";
    EXPECT_EQ(*static_cast<std::string*>(got.object.get()), "rex");

    // Shared results stay shared (a null one is no object); shared parameters share the argument.
    const eng::MethodInfo* make =
        reg.FindMethod(typeid(Animal), "Make", std::vector<std::type_index>{typeid(std::string)});
    eng::MethodResult made = make->Invoke(std::vector<eng::MethodArg>{Arg(std::make_shared<std::string>("ox"))});
    ASSERT_EQ(made.type, &typeid(Animal));
    EXPECT_EQ(static_cast<Animal*>(made.object.get())->name, "ox");
    // The empty string makes Make return null; the result then has no type either, so callers
    // can't rely on type being set.
    eng::MethodResult none = make->Invoke(std::vector<eng::MethodArg>{Arg(std::make_shared<std::string>())});
    EXPECT_EQ(none.object, nullptr);
    EXPECT_EQ(none.type, nullptr);

    // Keep takes a shared_ptr<Animal> but is looked up by Animal, as a shared pointer parameter is
    // filed under the class it points to.
    const eng::MethodInfo* keep = reg.FindMethod(typeid(Stone), "Keep", std::vector<std::type_index>{typeid(Animal)});
    (void)keep->Invoke(std::vector<eng::MethodArg>{Arg(dog)});
    // The stored pointer is the Animal part of the Dog, while its ownership is still that of the
    // whole Dog.
    ASSERT_EQ(g_seen.shared.get(), static_cast<Animal*>(dog.get()));
    std::weak_ptr<Dog> weak = dog;
    // Drops the test's own share. The argument list died with its statement, so g_seen.shared is
    // what keeps the Dog alive.
    dog.reset();
    EXPECT_FALSE(weak.expired()) << "the parameter shares the argument's ownership";
}

// The exception has to arrive with its own type and text; one wrapped in another class would miss
// the handler below and fail the test.
TEST_F(TypeRegistryMethodTest, WhatTheMethodThrowsReachesTheCaller) {
    const eng::MethodInfo* fail = reg.FindMethod(typeid(Stone), "Fail", std::vector<std::type_index>{typeid(int)});
    try {
        (void)fail->Invoke(std::vector<eng::MethodArg>{Arg(std::make_shared<int>(5))});
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "code 5");
    }
}

// Two rules meet here. A class is an instance of itself even when it was never registered, as int
// and Tagged show; any other relation needs a registered base and holds upwards only, so Animal is
// not a Dog.
TEST_F(TypeRegistryMethodTest, ClassesAreInstancesOfThemselvesAndOfRegisteredBases) {
    struct Case {
        std::type_index from, to;
        bool is;
    } cases[] = {
        {typeid(Dog), typeid(Animal), true},    {typeid(Dog), typeid(Dog), true},
        {typeid(Animal), typeid(Dog), false},   {typeid(int), typeid(int), true},
        {typeid(Stone), typeid(Animal), false}, {typeid(Tagged), typeid(Tagged), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reg.IsInstanceOf(c.from, c.to), c.is) << c.from.name() << " -> " << c.to.name();
    }
    Dog dog;
    // The cast has to move the pointer: Tagged comes first in Dog, so the Animal part lies at
    // another address than &dog.
    EXPECT_EQ(reg.Cast(&dog, typeid(Dog), typeid(Animal)), static_cast<Animal*>(&dog));
    EXPECT_EQ(reg.Cast(&dog, typeid(Dog), typeid(Stone)), nullptr);
}

}  // namespace methods
