// The feature table from the test package: unlock lists and their caches, flags, numbers and texts.
#include <functional>

#include <gtest/gtest.h>

#include "config/ConfigFormatError.h"
#include "config/tables/JCFunction.gen.h"
#include "TablesTestSupport.h"

namespace wendle::test {
namespace {

// Rows of the function table are read through their accessors to pin how stored texts turn into
// lists, numbers, flags and names. They come from the package table, or from inline JSON where a
// case needs a shape of its own. A list accessor keeps its result in the row after the first read,
// so the order of reads and edits inside a test matters. The assertions on shown and keys follow
// what name() asks of the text look-up, so they depend on which rows were named before them.
class JCFunctionTest : public TablesTest {};

TEST_F(JCFunctionTest, UnlockConditionsPairKindsWithIdsAndLevels) {
    auto table = Table<JCFunction>();
    ASSERT_TRUE(table);
    JCFunctionData* row = table->function.Find(1);  // activeType "1,4", activeID "100,200", activeLevel "5,6"
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->IsActivity());
    // The activity id here is the id paired with kind 4: 4 stands at position 1 of "1,4", and
    // position 1 of "100,200" holds 200.
    EXPECT_EQ(row->ActivityID(), 200);
    // Kind 3 does not occur in "1,4", so its id and level both read 0 instead of raising.
    struct Case {
        int32_t type, id, level;
    } cases[] = {{1, 100, 5}, {4, 200, 6}, {3, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(row->UnlockID(c.type), c.id) << c.type;
        EXPECT_EQ(row->UnlockLevel(c.type), c.level) << c.type;
    }
    JCFunctionData* plain = table->function.Find(2);
    EXPECT_FALSE(plain->IsActivity());
    EXPECT_EQ(plain->ActivityID(), 0);
    EXPECT_TRUE(plain->activeType().empty());
    // Ids missing at the kind's position count 0.
    auto shortIds =
        FromJson<JCFunction>(R"({"function":{"9":{"id":9,"extraData":{"activeType":"2,4","activeID":"7"}}}})");
    ASSERT_TRUE(shortIds);
    // Kind 2 is at position 0 of "2,4" and finds 7. Kind 4 is at position 1, where the one-entry
    // id list has already ended, so the activity id below is 0.
    EXPECT_EQ(shortIds->function.Find(9)->UnlockID(2), 7);
    EXPECT_EQ(shortIds->function.Find(9)->ActivityID(), 0);
}

TEST_F(JCFunctionTest, ListsAreParsedOnceAndKept) {
    auto table = Table<JCFunction>();
    JCFunctionData* row = table->function.Find(1);
    const std::vector<int32_t>& first = row->activeType();
    EXPECT_EQ(first, (std::vector<int32_t>{1, 4}));
    // The source text changes after the first read. If the accessor parsed again, the reads below
    // would see {9} instead of {1, 4}.
    row->extraData->activeType = std::make_shared<std::string>("9");
    const std::vector<int32_t>& second = row->activeType();
    EXPECT_EQ(&second, &first) << "the same list";
    EXPECT_EQ(second, (std::vector<int32_t>{1, 4})) << "not parsed again";

    EXPECT_EQ(row->group(), (std::vector<int32_t>{1, 2}));
    JCFunctionData* none = table->function.Find(3);
    EXPECT_EQ(none->_groups, nullptr);
    // This read has to follow the null check above, because it is the one that creates the cached
    // list.
    const std::vector<int32_t>& groups = none->group();
    EXPECT_TRUE(groups.empty());
    ASSERT_TRUE(none->_groups) << "one empty list, made on the first read";
    EXPECT_EQ(&none->group(), &groups);
    // A document member "_groups" fills the public cache.
    auto given = FromJson<JCFunction>(R"({"function":{"4":{"id":4,"_groups":[8],"extraData":{"group":"1"}}}})");
    ASSERT_TRUE(given);
    // The preset list {8} wins over the group text "1": a filled cache is returned without looking
    // at the text.
    EXPECT_EQ(given->function.Find(4)->group(), (std::vector<int32_t>{8}));
}

TEST_F(JCFunctionTest, FlagsNumbersAndTexts) {
    auto table = Table<JCFunction>();
    JCFunctionData* full = table->function.Find(1);
    JCFunctionData* hidden = table->function.Find(2);
    JCFunctionData* bare = table->function.Find(3);
    // isShowMain: "" is shown, "0" and an absent text are not.
    EXPECT_TRUE(full->isShowMain());
    EXPECT_FALSE(hidden->isShowMain());
    EXPECT_FALSE(bare->isShowMain());
    // A default-made row has no extra data at all, and that counts as not shown, like an absent
    // text.
    EXPECT_FALSE(JCFunctionData().isShowMain());

    EXPECT_EQ(full->funcID(), 1001);
    EXPECT_EQ(full->baseFuncID(), 1000);
    EXPECT_EQ(full->mainPosType(), 2);
    EXPECT_EQ(full->order(), 3);
    EXPECT_EQ(full->param(), 9);
    EXPECT_TRUE(full->isLockShow());
    EXPECT_FALSE(full->showtime());
    EXPECT_TRUE(full->isUseSelfClass());
    EXPECT_TRUE(full->isHideIconBg());
    EXPECT_EQ(full->imgIcon(), "icon_1001");
    EXPECT_EQ(full->uiName(), "UIStore");
    EXPECT_EQ(full->subUiName(), "UIActLoginBP");
    EXPECT_EQ(full->uiResName(), "");
    EXPECT_EQ(full->uiOpenParam(), "tab=1");
    EXPECT_EQ(full->name(), "<func_name_1001>");
    // One look-up has been recorded so far, from the name() call just above.
    EXPECT_EQ(shown, (std::vector<bool>{true}));

    EXPECT_EQ(bare->funcID(), 1003);
    EXPECT_EQ(bare->baseFuncID(), 0);
    // An absent order or baseFuncID reads as 0. An absent funcID raises instead, as the error
    // cases in the next test show.
    EXPECT_EQ(bare->order(), 0);
    EXPECT_FALSE(bare->isLockShow());
    EXPECT_EQ(bare->name(), "");
    EXPECT_EQ(keys.size(), 1u) << "no look-up of an absent name";
}

TEST_F(JCFunctionTest, TextsThatAreNoIntegersRaiseNamingTableRowAndMember) {
    auto table = FromJson<JCFunction>(R"({"function":{
        "1":{"id":1,"extraData":{"funcID":"1","activeType":"1,,4"}},
        "2":{"id":2,"extraData":{"funcID":"x2","order":"first"}},
        "3":{"id":3,"extraData":{"group":"1,a","activeID":""}},
        "4":{"id":4}}})");
    ASSERT_TRUE(table);
    // Each case names the row, the member the error must report and the read that triggers it.
    // IsActivity() is expected to report activeType, since it has to parse that list to answer.
    struct Case {
        int32_t row;
        const char* member;
        std::function<void(JCFunctionData&)> read;
    } cases[] = {
        {1, "extraData.activeType", [](JCFunctionData& r) { (void)r.activeType(); }},
        {1, "extraData.activeType", [](JCFunctionData& r) { (void)r.IsActivity(); }},
        {2, "extraData.funcID", [](JCFunctionData& r) { (void)r.funcID(); }},
        {2, "extraData.order", [](JCFunctionData& r) { (void)r.order(); }},
        {3, "extraData.group", [](JCFunctionData& r) { (void)r.group(); }},
        {3, "extraData.activeID", [](JCFunctionData& r) { (void)r.activeID(); }},  // present but empty
        {3, "extraData.funcID", [](JCFunctionData& r) { (void)r.funcID(); }},      // absent: no valid row
        {4, "extraData.funcID", [](JCFunctionData& r) { (void)r.funcID(); }},
    };
    for (const auto& c : cases) {
        try {
            c.read(*table->function.Find(c.row));
            // Reaching this line means the read did not throw. ADD_FAILURE records that and lets
            // the loop go on to the remaining cases.
            ADD_FAILURE() << c.row << " " << c.member << ": no error";
        } catch (const ConfigFormatError& e) {
            EXPECT_EQ(e.Table(), "function") << c.member;
            // The error carries the row id as text, so the number is converted before comparing.
            EXPECT_EQ(e.Row(), std::to_string(c.row)) << c.member;
            EXPECT_EQ(e.Member(), c.member);
        }
    }
    // A failed parse leaves the cache empty, so the next read fails again rather than answering wrongly.
    EXPECT_THROW((void)table->function.Find(1)->activeType(), ConfigFormatError);
}

}  // namespace
}  // namespace wendle::test
