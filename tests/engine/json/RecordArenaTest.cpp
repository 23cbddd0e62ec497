// Records read together: the same records as one by one, and each one living as long as it is held.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/RecordArena.h"
#include "engine/json/RecordMapper.h"
#include "MapperTestRecords.gen.h"

namespace eng::test {
namespace {

using eng::json::RecordStorage;

template <class T>
std::shared_ptr<T> Read(const std::string& json, RecordStorage storage) {
    auto record = std::make_shared<T>();
    EXPECT_TRUE(eng::json::ReadRecord(json, T::Schema(), record.get(), storage)) << json;
    return record;
}

TEST(RecordArenaTest, RecordsReadTogetherAreTheRecordsReadOneByOne) {
    const std::string many = [] {
        std::string items;
        for (int i = 0; i < 3000; ++i) {
            items += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"name":"item)" +
                     std::to_string(i) + R"("})";
        }
        return R"({"items":[)" + items + R"(],"second":{"id":9}})";
    }();
    const std::string cases[] = {
        "{}",
        R"({"items":[{"id":1,"name":"a"},null,{"id":2}],"first":{"id":3},"second":null})",
        // A repeated key drops the record read first while the read still runs.
        R"({"byId":{"1":{"id":1},"2":{"id":2},"1":{"id":11,"name":"again"}},"second":{"id":4},"second":{"id":5}})",
        R"({"items":[{"id":1},5,"x"],"nested":{"level":2,"Level":3,"class":4}})",
        many,
    };
    for (const std::string& json : cases) {
        EXPECT_EQ(eng::json::ToJson(*Read<Bag>(json, RecordStorage::Together)),
                  eng::json::ToJson(*Read<Bag>(json, RecordStorage::Separate)))
            << json.substr(0, 80);
    }
    const std::string tree = R"({"value":1,"children":[{"value":2,"children":[{"value":3}]},{"value":4}]})";
    EXPECT_EQ(eng::json::ToJson(*Read<TreeNode>(tree, RecordStorage::Together)),
              eng::json::ToJson(*Read<TreeNode>(tree, RecordStorage::Separate)));
}

TEST(RecordArenaTest, ARecordKeptAloneOutlivesEverythingElseOfItsRead) {
    const std::string json = R"({"value":1,"children":[{"value":2,"children":[{"value":3}]},{"value":4}]})";
    std::shared_ptr<TreeNode> deep;
    std::weak_ptr<TreeNode> other;
    {
        auto root = Read<TreeNode>(json, RecordStorage::Together);
        ASSERT_EQ(root->children.size(), 2u);
        deep = root->children[0]->children[0];
        other = root->children[1];
    }
    EXPECT_TRUE(other.expired());  // freed with the root, though its storage stays in the arena
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->value, 3);
    deep->children.push_back(std::make_shared<TreeNode>());  // still a live, ordinary record
    EXPECT_EQ(eng::json::ToJson(*deep), R"({"value":3,"children":[{"value":0,"children":null}]})");
}

TEST(RecordArenaTest, RecordsOfOneReadMayBeReleasedOnSeveralThreads) {
    std::string json = R"({"value":0,"children":[)";
    for (int i = 0; i < 2000; ++i) {
        json += (i ? "," : "") + std::string(R"({"value":)") + std::to_string(i) + "}";
    }
    json += "]}";
    for (int round = 0; round < 5; ++round) {
        std::vector<std::shared_ptr<TreeNode>> a;
        std::vector<std::shared_ptr<TreeNode>> b;
        {
            auto root = Read<TreeNode>(json, RecordStorage::Together);
            for (size_t i = 0; i < root->children.size(); ++i) {
                (i % 2 ? a : b).push_back(root->children[i]);
            }
        }
        std::thread other([&a] { a.clear(); });
        b.clear();
        other.join();
    }
}

TEST(RecordArenaTest, EachLiveStorageHoldsOneReferenceBeforeAndAfterTheArenaSettles) {
    using eng::json::ArenaAllocator;
    eng::json::RecordArena* arena = eng::json::RecordArena::Create(0);
    std::vector<std::shared_ptr<TreeNode>> kept;
    for (int i = 0; i < 50; ++i) {
        kept.push_back(std::allocate_shared<TreeNode>(ArenaAllocator<TreeNode>(*arena)));
    }
    EXPECT_EQ(arena->References(), 51u);
    kept.resize(20);  // released while the read still makes records
    EXPECT_EQ(arena->References(), 21u);
    std::thread other([&kept] { kept.resize(10); });  // and from another thread
    other.join();
    EXPECT_EQ(arena->References(), 11u);
    arena->Settle();
    EXPECT_EQ(arena->References(), 11u);
    kept.push_back(std::allocate_shared<TreeNode>(ArenaAllocator<TreeNode>(*arena)));  // made after settling
    EXPECT_EQ(arena->References(), 12u);
    arena->Settle();  // a second time gives nothing back
    EXPECT_EQ(arena->References(), 12u);
    kept.clear();
    EXPECT_EQ(arena->References(), 1u);  // the caller's alone: its release frees the arena
    arena->Release();
}

TEST(RecordArenaTest, ReleasesInABatchAreDroppedTogetherWhenItClosesOrAnotherArenaFollows) {
    using eng::json::ArenaAllocator;
    using eng::json::RecordArena;
    RecordArena* a = RecordArena::Create(0);
    RecordArena* b = RecordArena::Create(0);
    std::vector<std::shared_ptr<TreeNode>> inA, inB;
    for (int i = 0; i < 10; ++i) {
        inA.push_back(std::allocate_shared<TreeNode>(ArenaAllocator<TreeNode>(*a)));
        inB.push_back(std::allocate_shared<TreeNode>(ArenaAllocator<TreeNode>(*b)));
    }
    a->Settle();
    b->Settle();
    {
        const eng::json::ReleaseBatch batch;
        inA.resize(5);
        EXPECT_EQ(a->References(), 11u);  // counted, not dropped yet
        inB.resize(5);                    // a release of another arena drops the first one's
        EXPECT_EQ(a->References(), 6u);
        EXPECT_EQ(b->References(), 11u);
        {
            const eng::json::ReleaseBatch inner;
            inB.resize(2);
        }
        EXPECT_EQ(b->References(), 11u);               // an inner batch leaves its releases to the outer one
        std::thread other([&inA] { inA.resize(3); });  // another thread's releases are its own
        other.join();
        EXPECT_EQ(a->References(), 4u);
    }
    EXPECT_EQ(b->References(), 3u);
    inB.clear();
    b->Release();
    {
        const eng::json::ReleaseBatch batch;
        inA.clear();
        a->Release();  // the last reference: the arena goes when the batch closes
    }
}

TEST(RecordArenaTest, AFreedRecordGivesBackWhatItHoldsOfItsOwnArenaAndOfAnother) {
    using eng::json::ArenaAllocator;
    using eng::json::RecordArena;
    RecordArena* a = RecordArena::Create(0);
    RecordArena* b = RecordArena::Create(0);
    auto parent = std::allocate_shared<TreeNode>(ArenaAllocator<TreeNode>(*a));
    for (int i = 0; i < 8; ++i) {
        auto child = std::allocate_shared<TreeNode>(ArenaAllocator<TreeNode>(i < 5 ? *a : *b));
        child->children.push_back(std::allocate_shared<TreeNode>(ArenaAllocator<TreeNode>(*a)));
        parent->children.push_back(child);
    }
    std::shared_ptr<TreeNode> kept = parent->children.back();  // of the other arena, held on
    a->Settle();
    b->Settle();
    EXPECT_EQ(a->References(), 1u + 1 + 5 + 8);
    EXPECT_EQ(b->References(), 1u + 3);
    EXPECT_EQ(parent->value, 0);     // made with its constructor values
    parent.reset();                  // frees what it holds while it goes, both arenas' storage
    EXPECT_EQ(a->References(), 2u);  // the caller's and the grandchild the kept child holds
    EXPECT_EQ(b->References(), 2u);
    kept.reset();
    EXPECT_EQ(a->References(), 1u);
    EXPECT_EQ(b->References(), 1u);
    a->Release();
    b->Release();
}

TEST(RecordArenaTest, AllocationsAreAlignedAndApartAcrossBlocks) {
    eng::json::ArenaHandle arena(eng::json::RecordArena::Create(0));
    struct Taken {
        unsigned char* at;
        size_t size;
    };
    std::vector<Taken> taken;
    const size_t sizes[] = {1, 24, 8, 700, 3, 5000, 16, 64, 1 << 21, 40};  // some larger than any block
    for (int round = 0; round < 40; ++round) {
        for (size_t size : sizes) {
            if (size > 4096 && round > 0) {
                continue;  // a few large ones are enough
            }
            const size_t align = size_t{1} << (taken.size() % 5);  // 1 .. 16
            auto* p = static_cast<unsigned char*>(arena.Get()->Allocate(size, align));
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % align, 0u);
            std::memset(p, static_cast<int>(taken.size() & 0xff), size);
            taken.push_back({p, size});
        }
    }
    for (size_t i = 0; i < taken.size(); ++i) {
        // Every allocation still holds its own byte: none overlapped a later one.
        EXPECT_EQ(taken[i].at[0], static_cast<unsigned char>(i & 0xff)) << i;
        EXPECT_EQ(taken[i].at[taken[i].size - 1], static_cast<unsigned char>(i & 0xff)) << i;
    }
}

TEST(RecordArenaTest, AnAllocationRoundedUpPastABlocksUnalignedEndTakesANewBlock) {
    // A first block of 261 bytes (a read's text length): 65 words of 4 bytes leave one byte, and
    // rounding up for 8 passes the end.
    eng::json::ArenaHandle arena(eng::json::RecordArena::Create(261));
    auto* first = static_cast<char*>(arena.Get()->Allocate(4, 4));
    for (int i = 1; i < 65; ++i) {
        (void)arena.Get()->Allocate(4, 4);
    }
    auto* wide = static_cast<char*>(arena.Get()->Allocate(8, 8));
    const bool inFirstBlock = wide >= first && wide < first + 261;
    EXPECT_FALSE(inFirstBlock || wide == first + 264) << "past the first block's end, inside no block";
    std::memset(wide, 0x5a, 8);
}

}  // namespace
}  // namespace eng::test
