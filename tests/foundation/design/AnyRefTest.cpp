// AnyRef: typed access by the stored class only, identity equality, and the erased round trip.
#include <memory>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/design/AnyRef.h"

namespace wendle {
namespace {

// Checks that a reference keeps the exact class it was stored as, compares by object and not by
// value, and survives being split into an erased pointer and a type_info. Base and Derived are
// related so that a cast C++ itself would allow can be shown to give null.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {
    int value = 3;
};

TEST(AnyRefTest, HandsTheObjectBackOnlyAsTheClassItWasStoredAs) {
    AnyRef r = AnyRef::Make<Derived>();
    ASSERT_NE(r.Get<Derived>(), nullptr);
    EXPECT_EQ(r.Get<Derived>()->value, 3);
    EXPECT_EQ(r.Get<Base>(), nullptr) << "a base is another class";
    EXPECT_EQ(r.Get<int>(), nullptr);
    EXPECT_EQ(r.Type(), &typeid(Derived));

    AnyRef same = r;
    EXPECT_EQ(same, r);
    EXPECT_FALSE(AnyRef::Make<Derived>() == r) << "equal values, different objects";
    EXPECT_EQ(AnyRef(), AnyRef(nullptr));
    EXPECT_EQ(AnyRef(std::shared_ptr<int>()).Type(), nullptr) << "a null pointer makes an empty reference";
}

TEST(AnyRefTest, ErasedObjectsComeBackAsTheSameObjectOfTheSameClass) {
    auto text = std::make_shared<std::string>("abc");
    AnyRef r(text);
    // The class travels beside the erased pointer, so both have to be taken from the same
    // reference.
    AnyRef back = AnyRef::FromErased(r.Erased(), *r.Type());
    EXPECT_EQ(back, r);
    ASSERT_NE(back.Get<std::string>(), nullptr);
    EXPECT_EQ(*back.Get<std::string>(), "abc");
    // The owners are text, r and back; any temporary made for the erased pointer ended with its
    // statement.
    EXPECT_EQ(text.use_count(), 3) << "both references share the object";

    AnyRef empty = AnyRef::FromErased(nullptr, typeid(std::string));
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Type(), nullptr) << "an empty reference has no class";
    EXPECT_EQ(empty.Erased(), nullptr);
}

}  // namespace
}  // namespace wendle
