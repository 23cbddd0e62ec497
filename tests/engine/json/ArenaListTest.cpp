// Lists a read places in its arena: the same rows as a read onto the heap, and nothing taken out of the table depending
// on it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/ArenaList.h"
#include "engine/json/RecordMapper.h"
#include "MapperTestRecords.gen.h"

namespace eng::test {
namespace {

using eng::json::RecordStorage;

std::unique_ptr<ArenaTable> ReadTable(const std::string& json, RecordStorage storage) {
    auto table = std::make_unique<ArenaTable>();
    EXPECT_TRUE(eng::json::ReadRecord(json, ArenaTable::Schema(), table.get(), storage)) << json.substr(0, 80);
    return table;
}

// One row with every list form filled, `id` making its values its own.
std::string RowJson(int id) {
    const std::string n = std::to_string(id);
    return R"({"id":)" + n + R"(,"levels":[)" + n + ",2,3]," + R"("rates":[0.5,)" + n + R"(.25],"grid":[[1,)" + n +
           R"(],[],[7]],"names":["a","row number )" + n + R"( with a text too long for the string itself"],)" +
           R"("flags":[true,false],"steps":[{"time":)" + n + R"(,"costs":[5,6]},{"time":2}],)" +
           R"("byLevel":{"1":{"time":1,"costs":[)" + n + R"(]}},"spare":[9]})";
}

std::string TableJson(int rows) {
    std::string byId;
    std::string list;
    for (int id = 1; id <= rows; ++id) {
        byId += (id > 1 ? "," : "") + ("\"" + std::to_string(id) + "\":") + RowJson(id);
        list += (id > 1 ? "," : "") + RowJson(100 + id);
    }
    return R"({"rows":{)" + byId + R"(},"list":[)" + list + R"(],"shared":[)" + RowJson(7) + "," + RowJson(8) + "]}";
}

// What a row holds, from its values alone.
void ExpectRow(const ArenaRow& row, int id) {
    const int64_t n = id;
    EXPECT_EQ(row.id, id);
    EXPECT_EQ(row.levels, (std::vector<int32_t>{id, 2, 3}));
    EXPECT_EQ(row.rates, (std::vector<double>{0.5, static_cast<double>(id) + 0.25}));
    EXPECT_EQ(row.grid, (std::vector<std::vector<int64_t>>{{1, n}, {}, {7}}));
    ASSERT_EQ(row.names.size(), 2u);
    EXPECT_EQ(row.names[1], "row number " + std::to_string(id) + " with a text too long for the string itself");
    EXPECT_EQ(row.flags, (std::vector<bool>{true, false}));
    ASSERT_EQ(row.steps.size(), 2u);
    EXPECT_EQ(row.steps[0].time, id);
    EXPECT_EQ(row.steps[0].costs, (std::vector<int64_t>{5, 6}));
    EXPECT_TRUE(row.steps[1].costs.empty());
    ASSERT_TRUE(row.byLevel.Find(1));
    EXPECT_EQ(row.byLevel.Find(1)->costs, (std::vector<int64_t>{n}));
    ASSERT_TRUE(row.spare);
    EXPECT_EQ(*row.spare, (std::vector<int32_t>{9}));
}

// True when none of the row's lists takes its storage from an arena. The lists of a map's
// values count only with `maps`: a map moves whole, its entries with the storage they hold.
bool OnTheHeap(const ArenaRow& row, bool maps = true) {
    bool heap = !row.levels.get_allocator().Arena() && !row.rates.get_allocator().Arena() &&
                !row.grid.get_allocator().Arena() && !row.names.get_allocator().Arena() &&
                !row.steps.get_allocator().Arena();
    for (const auto& cells : row.grid) {
        heap = heap && !cells.get_allocator().Arena();
    }
    for (const ArenaStep& step : row.steps) {
        heap = heap && !step.costs.get_allocator().Arena();
    }
    for (const auto& [level, step] : row.byLevel) {
        heap = heap && (!maps || !step.costs.get_allocator().Arena());
    }
    return heap;
}

TEST(ArenaListTest, ListsReadIntoTheArenaAreTheListsReadOntoTheHeap) {
    const std::string cases[] = {
        "{}",
        TableJson(1),
        TableJson(300),
        // A repeated key drops the row read first while the read still runs.
        R"({"rows":{"1":)" + RowJson(1) + R"(,"2":)" + RowJson(2) + R"(,"1":)" + RowJson(3) + "}}",
        // Members of an unexpected form: the tape's walk reads the document instead.
        R"({"rows":{"1":{"id":1,"levels":[1,"x",3],"grid":[[1],5,[2]],"steps":[{"time":"1"},7]}},"list":[)" +
            RowJson(4) + "]}",
        // Lists of other lengths one after another, and empty and null lists.
        R"({"list":[{"levels":[1]},{"levels":[1,2,3,4,5,6,7,8,9]},{"levels":[]},{"levels":null,"grid":[[]]}]})",
    };
    for (const std::string& json : cases) {
        const std::string apart = eng::json::ToJson(*ReadTable(json, RecordStorage::Separate));
        EXPECT_EQ(eng::json::ToJson(*ReadTable(json, RecordStorage::Lists)), apart) << json.substr(0, 80);
        EXPECT_EQ(eng::json::ToJson(*ReadTable(json, RecordStorage::Together)), apart) << json.substr(0, 80);
    }
}

TEST(ArenaListTest, OnlyAReadThatAsksPlacesListsInItsArena) {
    const std::string json = TableJson(3);
    const auto apart = ReadTable(json, RecordStorage::Separate);
    EXPECT_TRUE(OnTheHeap(apart->rows.At(0).second));
    const auto together = ReadTable(json, RecordStorage::Lists);
    const ArenaRow& row = together->rows.At(0).second;
    eng::json::RecordArena* arena = row.levels.get_allocator().Arena();
    ASSERT_NE(arena, nullptr);
    // Every list of every row shares the one arena of the read, nested ones too.
    const ArenaRow* rows[] = {&row, &together->list.back(), together->shared.front().get()};
    for (const ArenaRow* r : rows) {
        EXPECT_EQ(r->levels.get_allocator().Arena(), arena);
        EXPECT_EQ(r->grid.get_allocator().Arena(), arena);
        EXPECT_EQ(r->grid.front().get_allocator().Arena(), arena);
        EXPECT_EQ(r->steps.front().costs.get_allocator().Arena(), arena);
        EXPECT_EQ(r->byLevel.At(0).second.costs.get_allocator().Arena(), arena);
    }
}

TEST(ArenaListTest, RowsCopiedOrMovedOutOfATableOwnTheirStorage) {
    ArenaRow copied;
    ArenaRow moved;
    ArenaRow assigned;
    ArenaRow fromList;
    eng::json::ArenaList<int32_t> levels;
    eng::json::ArenaList<eng::json::ArenaList<int64_t>> grid;
    ArenaRow cloned;
    {
        auto table = ReadTable(TableJson(4), RecordStorage::Lists);
        ASSERT_NE(table->rows.At(0).second.levels.get_allocator().Arena(), nullptr);
        copied = table->rows.At(0).second;
        moved = std::move(table->rows.At(1).second);
        assigned.levels = {42};  // heap storage that a move from the table does not take
        assigned = std::move(table->rows.At(2).second);
        ArenaRow constructed(std::move(table->list.front()));
        fromList = std::move(constructed);
        levels = std::move(table->rows.At(3).second.levels);
        grid = std::move(table->rows.At(3).second.grid);
        cloned = table->shared.front()->DeepClone();
    }  // the table and its arena go
    const struct {
        const ArenaRow* row;
        int id;
        bool copy;  // copied (maps too), else moved (a map's entries still hold the arena)
    } rows[] = {
        {&copied, 1, true}, {&moved, 2, false}, {&assigned, 3, false}, {&fromList, 101, false}, {&cloned, 7, true}};
    for (const auto& [row, id, copy] : rows) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(OnTheHeap(*row, copy));
        ExpectRow(*row, id);
    }
    EXPECT_EQ(levels, (std::vector<int32_t>{4, 2, 3}));
    EXPECT_EQ(levels.get_allocator().Arena(), nullptr);
    EXPECT_EQ(grid, (std::vector<std::vector<int64_t>>{{1, 4}, {}, {7}}));
    EXPECT_EQ(grid.get_allocator().Arena(), nullptr);
    EXPECT_EQ(grid.front().get_allocator().Arena(), nullptr);
    levels.push_back(5);  // an ordinary heap list from now on
    EXPECT_EQ(levels, (std::vector<int32_t>{4, 2, 3, 5}));
}

TEST(ArenaListTest, WhatStillHoldsArenaStorageKeepsTheArena) {
    std::shared_ptr<ArenaRow> shared;
    eng::OrderedMap<int32_t, ArenaRow> rows;
    eng::json::ArenaList<int32_t> swapped;
    {
        auto table = ReadTable(TableJson(2), RecordStorage::Lists);
        shared = table->shared.back();
        rows = std::move(table->rows);  // the map's entries move whole, with the storage their lists hold
        swapped.swap(table->list.front().levels);
        ASSERT_NE(shared->levels.get_allocator().Arena(), nullptr);
    }
    ExpectRow(*shared, 8);
    ASSERT_EQ(rows.size(), 2u);
    ExpectRow(rows.At(0).second, 1);
    ExpectRow(rows.At(1).second, 2);
    EXPECT_EQ(swapped, (std::vector<int32_t>{101, 2, 3}));
    swapped.push_back(4);  // a list may still grow in the arena it holds
    EXPECT_EQ(swapped, (std::vector<int32_t>{101, 2, 3, 4}));
}

TEST(ArenaListTest, ListsBuiltByHandLiveOnTheHeapAndReadAsVectors) {
    ArenaRow row;
    row.levels = {1, 2};
    row.grid = std::vector<std::vector<int64_t>>{{3}, {4, 5}};
    row.rates = std::vector<double>{0.5};
    row.steps.push_back(ArenaStep{.time = 6, .costs = {7}});
    EXPECT_TRUE(OnTheHeap(row));
    EXPECT_EQ(row.levels, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(row.levels, (eng::json::ArenaList<int32_t>{1, 2}));
    EXPECT_NE(row.levels, (std::vector<int32_t>{1}));
    EXPECT_EQ(row.grid[1], (std::vector<int64_t>{4, 5}));
    EXPECT_EQ(row.levels.ToVector(), (std::vector<int32_t>{1, 2}));
    const std::span<const int32_t> view = row.levels;
    EXPECT_EQ(view.size(), 2u);
    EXPECT_EQ(eng::json::ToJson(row.steps.front()), R"({"time":6,"costs":[7]})");
    // A row built by hand is written and read back as one read from the document.
    const std::string json = eng::json::ToJson(row);
    ArenaRow back;
    ASSERT_TRUE(eng::json::ReadRecord(json, ArenaRow::Schema(), &back, RecordStorage::Lists));
    EXPECT_EQ(eng::json::ToJson(back), json);
}

}  // namespace
}  // namespace eng::test
