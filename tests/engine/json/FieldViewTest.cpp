// Typed views of record members found by their declared names in the generated field tables.
#include <gtest/gtest.h>

#include "engine/json/FieldView.h"
#include "engine/json/RecordMapper.h"
#include "MapperTestRecords.gen.h"

namespace eng::test {
namespace {

using eng::json::FieldView;

// Integer and Number convert the value where a form exists, while As gives a pointer to the member
// only for its exact type.
TEST(FieldViewTest, FindsAMemberByItsExactNameAndReadsItAsItsOwnType) {
    Scalars s;
    s.i32 = 41;
    s.u64 = 5;
    s.f32 = 2.5f;
    s.text = "t";
    s.colour = Colour::Blue;
    // A bool reads as 0 or 1 and an enum as its underlying value, so Blue is 7. A float has a
    // number form but no integer form, even where an integer might be near.
    struct Case {
        const char* name;
        std::optional<int64_t> integer;  // none: no integer form
        std::optional<double> number;    // none: no number form
    } cases[] = {
        {"i32", 41, 41.0},
        {"u64", 5, 5.0},
        {"f32", std::nullopt, 2.5},
        {"b", 0, 0.0},
        {"text", std::nullopt, std::nullopt},
        {"colour", 7, 7.0},
    };
    for (const auto& c : cases) {
        auto view = FieldView::Find(s, c.name);
        ASSERT_TRUE(view) << c.name;
        EXPECT_EQ(view->Name(), c.name);
        EXPECT_EQ(view->Integer(), c.integer) << c.name;
        EXPECT_EQ(view->Number(), c.number) << c.name;
    }
    auto i32 = FieldView::Find(s, "i32");
    ASSERT_TRUE(i32->As<int32_t>());
    EXPECT_EQ(i32->As<int32_t>(), &s.i32) << "the view reads the record itself";
    EXPECT_EQ(i32->As<int64_t>(), nullptr) << "a member is only its own type";
    EXPECT_EQ(*FieldView::Find(s, "text")->As<std::string>(), "t");
    EXPECT_EQ(*FieldView::Find(s, "colour")->As<Colour>(), Colour::Blue);
    // The same member read as 5 above, so the refusal depends on the value held and not on the
    // unsigned type.
    s.u64 = UINT64_MAX;
    EXPECT_EQ(FieldView::Find(s, "u64")->Integer(), std::nullopt) << "beyond the signed range";
    // Neither another case nor a mere prefix of i32 may match.
    for (const char* unknown : {"I32", "", "missing", "i3"}) {
        EXPECT_FALSE(FieldView::Find(s, unknown)) << unknown;
    }
}

TEST(FieldViewTest, ContainersRecordsGettersAndSecondNames) {
    Bag bag;
    bag.ids = {4, 5};
    auto ids = FieldView::Find(bag, "ids");
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->Kind(), eng::json::Kind::List);
    ASSERT_TRUE(ids->As<std::vector<int32_t>>());
    EXPECT_EQ(*ids->As<std::vector<int32_t>>(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(ids->Integer(), std::nullopt);
    // The element type counts too: a list of int32_t is not offered as one of int64_t, although
    // each value would fit.
    EXPECT_EQ(ids->As<std::vector<int64_t>>(), nullptr);
    // As points at the shared_ptr member itself, so this says nothing about whether it holds an
    // Item.
    ASSERT_TRUE(FieldView::Find(bag, "first")->As<std::shared_ptr<Item>>());

    Unit unit;
    unit.angle = 9;
    // With an angle of 9 the getter gives 10, which tells its result apart from the stored field.
    auto turned = FieldView::Find(unit, "Turned");
    ASSERT_TRUE(turned);
    EXPECT_EQ(*turned->As<int32_t>(), 10) << "a getter member is read through its method";
    EXPECT_FALSE(FieldView::Find(unit, "_order")) << "client-side members are not in the table";

    Renamed renamed;
    renamed._label = "x";
    // Look-up goes by the C++ member name, underscore included.
    ASSERT_TRUE(FieldView::Find(renamed, "_label"));
    EXPECT_FALSE(FieldView::Find(renamed, "label")) << "a second JSON name is not a declared name";
}

}  // namespace
}  // namespace eng::test
