// How a config document maps onto a table class, and the clamped number reads of the tables.
#include <gtest/gtest.h>

#include "config/JCBase.h"
#include "config/JCCofngiHelper.h"
#include "ConfigTestTables.gen.h"
#include "engine/json/RecordMapper.h"

namespace {

using wendle::JCBase;
using wendle::JCCofngiHelper;
using wendle::test::MappingProbe;

// Checks how JSON text becomes a table object through JCBase and is written back, and how
// JCCofngiHelper reads numbers by index. Three ways in are covered: the typed ToObject, ToObject
// with a type known at run time, and ToObjectPadded, which also returns a report of warnings. They
// share one rule: a member of the wrong form is left out and the rest is kept, while text that is
// no JSON object gives no table. The tests need no engine and share no state.
TEST(ConfigMappingTest, MembersFillFieldsByExactNameThenIgnoringLetterCase) {
    struct Case {
        const char* json;
        int level;
    } cases[] = {
        {R"({"Level": 5})", 5},              // no "level": the case-folded member fills it
        {R"({"level": 1, "Level": 5})", 1},  // the exact name wins, in either order
        {R"({"Level": 5, "level": 1})", 1},
        {R"({"LEVEL": 9, "other": 3})", 9},  // unknown members are ignored
        {R"({"other": 3})", -1},             // absent: the constructor value stays
    };
    for (const auto& c : cases) {
        auto probe = JCBase::ToObject<MappingProbe>(c.json);
        ASSERT_TRUE(probe) << c.json;
        EXPECT_EQ(probe->level, c.level) << c.json;
    }
}

TEST(ConfigMappingTest, ARepeatedMapMemberKeepsTheSecondValueAtTheFirstPosition) {
    auto probe = JCBase::ToObject<MappingProbe>(
        R"({"rows": {"7": {"id": 1, "name": "first"}, "3": {"id": 3}, "7": {"id": 2, "name": "second"}},
            "names": {"b": "x", "a": "y", "b": "z"}})");
    ASSERT_TRUE(probe);
    std::vector<int> keys;
    // The map is walked in document order, so the keys come out as 7, 3 and not sorted. The
    // repeated 7 replaces the value but does not move the entry to the end.
    for (const auto& [k, v] : probe->rows) {
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<int>{7, 3}));
    ASSERT_TRUE(probe->rows.Find(7));
    EXPECT_EQ((*probe->rows.Find(7))->name, "second");
    std::vector<std::pair<std::string, std::string>> names(probe->names.begin(), probe->names.end());
    EXPECT_EQ(names, (std::vector<std::pair<std::string, std::string>>{{"b", "z"}, {"a", "y"}}));
}

// The loader's form: the text followed by the mapper's read-ahead room.
eng::Result<wendle::MappedTable> MapPadded(std::string_view json, const wendle::ConfigTableType& type) {
    // The view passed on has the length of the JSON alone, and the zero bytes behind it are only
    // room to read ahead. The padded copy ends with this function, so the mapped table must own
    // its strings and not point into the text.
    std::string padded(json);
    padded.append(eng::json::kReadPadding, '\0');
    return JCBase::ToObjectPadded(std::string_view(padded.data(), json.size()), type);
}

TEST(ConfigMappingTest, AMemberOfTheWrongFormCostsThatMemberOnlyAndIsReported) {
    const auto type = wendle::ConfigTableType::Of<MappingProbe>("Test.MappingProbe");
    // In the second case the key "x" is no integer, so that entry is dropped and row 2 stays,
    // which gives a size of 1. In the third, "high" leaves level at its constructor value of -1.
    // Numbers in quotes are accepted: "12" becomes 12. The last case also takes 2.0 for an integer
    // id and 5 for a name without a warning.
    struct Case {
        const char* json;
        int level;
        size_t rows;
        std::vector<std::string> warnings;
    } cases[] = {
        {R"({"level": 3, "rows": [1]})", 3, 0, {"MappingProbe.rows: expected an object"}},
        {R"({"rows": {"x": {}, "2": {"id": 2}}, "level": 4})",
         4,
         1,
         {"MappingProbe.rows{}: map key is not a decimal integer in range"}},
        {R"({"level": "high", "rows": {"2": {"id": "2"}}})", -1, 1, {"MappingProbe.level: expected an integer"}},
        {R"({"level": "12", "rows": {"2": {"id": 2.0, "name": 5}}})", 12, 1, {}},
    };
    for (const auto& c : cases) {
        auto mapped = MapPadded(c.json, type);
        ASSERT_TRUE(mapped) << c.json << ": " << mapped.error();
        // The mapped table arrives as a pointer to the base class, so the cast also proves that
        // the type's parser built a MappingProbe.
        auto probe = std::dynamic_pointer_cast<MappingProbe>(mapped->table);
        ASSERT_TRUE(probe) << c.json;
        EXPECT_EQ(probe->level, c.level) << c.json;
        EXPECT_EQ(probe->rows.size(), c.rows) << c.json;
        EXPECT_EQ(mapped->report.warnings, c.warnings) << c.json;
        EXPECT_EQ(mapped->report.warningCount, c.warnings.size()) << c.json;
        // The typed form hands out no report, yet it must accept the same documents. A warning
        // alone does not make it return null.
        EXPECT_TRUE(JCBase::ToObject<MappingProbe>(c.json)) << c.json;
    }
}

TEST(ConfigMappingTest, TextThatIsNoJsonObjectGivesNoTable) {
    const auto type = wendle::ConfigTableType::Of<MappingProbe>("Test.MappingProbe");
    // An array, a cut-off object, an empty text and a bare string are refused by all three ways
    // in. Only the padded form gives a reason, and its error has to name the class.
    for (const char* json : {"[1, 2]", "{", "", "\"rows\""}) {
        auto mapped = MapPadded(json, type);
        EXPECT_FALSE(mapped) << json;
        EXPECT_NE(mapped.error().find("MappingProbe"), std::string::npos) << json << " -> " << mapped.error();
        EXPECT_FALSE(JCBase::ToObject<MappingProbe>(json)) << json;
        EXPECT_FALSE(JCBase::ToObject(json, type)) << json;
    }
    // The text is a valid empty object, so the refusal comes from the type alone.
    EXPECT_FALSE(JCBase::ToObjectPadded("{}", wendle::ConfigTableType{})) << "a type without a parser maps nothing";
}

TEST(ConfigMappingTest, AClassKnownOnlyAtRunTimeMapsLikeTheTypedForm) {
    const auto type = wendle::ConfigTableType::Of<MappingProbe>("Test.MappingProbe");
    auto table = JCBase::ToObject(R"({"Level": 5, "rows": {"2": {"id": 2}}})", type);
    auto probe = std::dynamic_pointer_cast<MappingProbe>(table);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->level, 5);
    EXPECT_TRUE(probe->rows.Find(2));
}

TEST(ConfigMappingTest, ATableWritesBackToTheSameDocument) {
    auto probe = JCBase::ToObject<MappingProbe>(R"({"level": 4, "rows": {"2": {"id": 2, "name": "b"}}})");
    ASSERT_TRUE(probe);
    const JCBase& base = *probe;
    // The text is written through a base reference, so the real class has to be found at run time.
    // Mapping it again compares the contents and leaves spacing and member order free.
    auto again = JCBase::ToObject<MappingProbe>(JCBase::ToJson(base));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->level, 4);
    ASSERT_TRUE(again->rows.Find(2));
    EXPECT_EQ((*again->rows.Find(2))->name, "b");
    EXPECT_EQ(JCBase::ToBytes(base), JCBase::ToJson(base));
}

TEST(ConfigNumbersTest, ClampedReadsTakeTheNearestEndAndZeroForNoArray) {
    const std::vector<int32_t> nums{4, 5, 6};
    struct Case {
        int32_t index;
        int32_t value;
    } cases[] = {{-3, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 6}, {1000, 6}};
    // Index -3 is below the range and gives the first value, 4; index 1000 is beyond it and gives
    // the last, 6.
    for (const auto& c : cases) {
        EXPECT_EQ(JCCofngiHelper::GetInt(nums, c.index), c.value) << c.index;
    }
    // With no elements there is no nearest end to clamp to, so an empty array and a null one both
    // read as 0.
    EXPECT_EQ(JCCofngiHelper::GetInt(std::vector<int32_t>{}, 0), 0);
    EXPECT_EQ(JCCofngiHelper::GetInt(nullptr, 1), 0);
    EXPECT_FLOAT_EQ(JCCofngiHelper::GetFloat(std::vector<float>{0.5f, 1.5f}, 7), 1.5f);
    EXPECT_FLOAT_EQ(JCCofngiHelper::GetFloat(nullptr, 0), 0.0f);
}

}  // namespace
