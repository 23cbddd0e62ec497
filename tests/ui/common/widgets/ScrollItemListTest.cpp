// The list view of item parameters: any indexable container, borrowed or shared.
#include <memory>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "ui/common/widgets/ScrollItemList.h"

namespace wendle {
namespace {

// A borrowed temporary would dangle, so it does not compile; lvalues and shared containers do.
static_assert(!std::is_constructible_v<ScrollItemList, std::vector<AnyRef>&&>);
static_assert(std::is_constructible_v<ScrollItemList, std::vector<AnyRef>&>);
static_assert(std::is_constructible_v<ScrollItemList, const std::vector<AnyRef>&>);
// A temporary shared pointer is fine, because the view takes a share of the ownership instead of
// borrowing.
static_assert(std::is_constructible_v<ScrollItemList, std::shared_ptr<std::vector<AnyRef>>&&>);
static_assert(std::is_constructible_v<ScrollItemList, std::nullptr_t>);

TEST(ScrollItemListTest, ReadsBorrowedAndSharedContainersByIndex) {
    std::vector<std::shared_ptr<int>> records{std::make_shared<int>(7), std::make_shared<int>(8)};
    std::vector<AnyRef> refs{AnyRef::Make<int>(1), AnyRef()};
    // This copies the vector but shares its ints, so the later push to `records` does not change
    // it.
    auto shared = std::make_shared<std::vector<std::shared_ptr<int>>>(records);

    const ScrollItemList borrowed(records);
    EXPECT_TRUE(borrowed.IsSet());
    EXPECT_EQ(borrowed.Count(), 2);
    // Elements are plain shared pointers here; the view hands them out as AnyRef.
    EXPECT_EQ(*borrowed[1].Get<int>(), 8);
    EXPECT_EQ(borrowed.At(0), AnyRef(records[0])) << "the very object, so items can skip a redraw";
    EXPECT_FALSE(borrowed.At(2)) << "out of range gives nothing";
    EXPECT_FALSE(borrowed.At(-1));
    records.push_back(std::make_shared<int>(9));  // changed in place: the view follows
    EXPECT_EQ(borrowed.Count(), 3);

    const ScrollItemList anyRefs(refs);
    EXPECT_EQ(anyRefs.Count(), 2);
    // Elements that are already AnyRef are not wrapped a second time: Get<int> reaches the 1
    // directly.
    EXPECT_EQ(*anyRefs[0].Get<int>(), 1);
    EXPECT_FALSE(anyRefs[1]) << "an empty element stays empty";

    ScrollItemList kept(shared);
    // A weak pointer does not keep the container alive, so once `shared` is reset the view is its
    // remaining owner.
    std::weak_ptr<std::vector<std::shared_ptr<int>>> watch = shared;
    shared.reset();
    EXPECT_FALSE(watch.expired()) << "a shared container lives with the view";
    EXPECT_EQ(*kept[0].Get<int>(), 7);

    const ScrollItemList unset;
    EXPECT_FALSE(unset.IsSet());
    EXPECT_EQ(unset.Count(), 0);
    EXPECT_FALSE(unset.At(0));
    // A null shared pointer counts as unset, the same as a default-made view.
    EXPECT_FALSE(ScrollItemList(std::shared_ptr<std::vector<AnyRef>>()).IsSet());
}

}  // namespace
}  // namespace wendle
