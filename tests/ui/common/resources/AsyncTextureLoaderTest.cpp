// The texture loader: one load per key, in request order, served to callbacks and materials.
#include <gtest/gtest.h>

#include "ui/common/resources/AsyncTextureLoader.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

// The length is given by hand, 8 leading bytes plus 9 of text, so it must change together with the
// literal: a larger number would read past its end.
const std::string kPng("\x89PNG\r\n\x1A\n-picture-", 17);
// Counted the same way: 4 leading bytes and 6 of text.
const std::string kJpeg("\xFF\xD8\xFF\xE0-jpeg-", 10);

class AsyncTextureLoaderTest : public test::UiCommonTest {
protected:
    AsyncTextureLoaderTest() {
        // The third entry can be read but holds no picture; NoTextureGivesNull needs it to tell a
        // failed decode from a missing path.
        pkg = AddPackage({{"tex/a.png", kPng}, {"tex/b.jpg", kJpeg}, {"tex/text.txt", "not a picture"}}, 2);
        loader = AsyncTextureLoader::Instance();
    }

    // Counts the reads of each path and keeps their order, which is how the tests tell a real load
    // from an answer out of memory.
    test::CountingPackage* pkg;
    AsyncTextureLoader* loader;
};

TEST_F(AsyncTextureLoaderTest, IsMadeUnderBootOnFirstAccess) {
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->GameObject().name(), "AsyncTextureLoader");
}

TEST_F(AsyncTextureLoaderTest, TwoRequestsBeforeTheLoadShareOneLoad) {
    std::vector<std::pair<int, std::shared_ptr<Texture>>> served;
    loader->LoadTexture("tex/a.png", [&](const std::shared_ptr<Texture>& t) { served.emplace_back(1, t); });
    loader->LoadTexture("tex/a.png", [&](const std::shared_ptr<Texture>& t) { served.emplace_back(2, t); });
    // The count is of keys, not of callbacks: two requests for one key make one waiting entry.
    EXPECT_EQ(loader->WaitingCount(), 1u);
    // This has to be an ASSERT, because the lines below index served[0] and served[1] and would
    // run past the end of a shorter vector.
    ASSERT_TRUE(h.RunUntil([&] { return served.size() == 2; }, 20));
    EXPECT_EQ(served[0].first, 1);
    EXPECT_EQ(served[1].first, 2);
    ASSERT_NE(served[0].second, nullptr);
    EXPECT_EQ(served[0].second, served[1].second);
    EXPECT_EQ(pkg->Reads("tex/a.png"), 1);
}

TEST_F(AsyncTextureLoaderTest, FinishedKeyCallsBackAtOnceUntilForgotten) {
    std::shared_ptr<Texture> first;
    loader->LoadTexture("tex/a.png", [&](const std::shared_ptr<Texture>& t) { first = t; });
    ASSERT_TRUE(h.RunUntil([&] { return first != nullptr; }, 20));
    std::shared_ptr<Texture> again;
    loader->LoadTexture("tex/a.png", [&](const std::shared_ptr<Texture>& t) { again = t; });
    // No frame runs between the request and this check, so the callback must have run inside
    // LoadTexture itself.
    EXPECT_EQ(again, first) << "served from memory, at once";
    EXPECT_EQ(pkg->Reads("tex/a.png"), 1);

    ResourceManager::UnloadAll();  // tells the loader to forget its finished keys
    EXPECT_FALSE(loader->IsKnown("tex/a.png"));
    std::shared_ptr<Texture> reloaded;
    loader->LoadTexture("tex/a.png", [&](const std::shared_ptr<Texture>& t) { reloaded = t; });
    // A forgotten key is loaded like a new one: nothing is served inside the call, and the
    // callback comes in a later frame.
    EXPECT_EQ(reloaded, nullptr);
    ASSERT_TRUE(h.RunUntil([&] { return reloaded != nullptr; }, 20));
    // The count covers the whole test: one read before UnloadAll and one after it.
    EXPECT_EQ(pkg->Reads("tex/a.png"), 2);
}

TEST_F(AsyncTextureLoaderTest, MaterialsGetTheTextureAsMainTexture) {
    auto mat = std::make_shared<Material>("m");
    auto other = std::make_shared<Material>("n");
    loader->LoadTexture("tex/b.jpg", mat);
    loader->LoadTexture("tex/b.jpg", other);
    // A null material joins a key that is already waiting, and must not disturb the two real ones.
    loader->LoadTexture("tex/b.jpg", std::shared_ptr<Material>());
    // The wait is on the first material alone. The second is checked without another frame, so
    // both must be set in the same pass.
    ASSERT_TRUE(h.RunUntil([&] { return mat->mainTexture != nullptr; }, 20));
    EXPECT_EQ(mat->mainTexture->encoding(), Texture::Encoding::Jpeg);
    EXPECT_EQ(other->mainTexture, mat->mainTexture);
    auto late = std::make_shared<Material>();
    loader->LoadTexture("tex/b.jpg", late);
    EXPECT_EQ(late->mainTexture, mat->mainTexture) << "a finished key is set at once";

    loader->LoadTexture("tex/never.png", std::shared_ptr<Material>());
    EXPECT_FALSE(loader->IsKnown("tex/never.png")) << "a null material asks for nothing";
}

// The requests run against alphabetical order and against the order of the package's list, so a
// loader that sorted its keys or followed the package would fail.
TEST_F(AsyncTextureLoaderTest, KeysLoadOneAtATimeInRequestOrder) {
    int done = 0;
    auto cb = [&](const std::shared_ptr<Texture>&) { ++done; };
    loader->LoadTexture("tex/b.jpg", cb);
    loader->LoadTexture("tex/a.png", cb);
    ASSERT_TRUE(h.RunUntil([&] { return done == 2; }, 20));
    EXPECT_EQ(pkg->ReadOrder(), (std::vector<std::string>{"tex/b.jpg", "tex/a.png"}));
}

TEST_F(AsyncTextureLoaderTest, NoTextureGivesNull) {
    int calls = 0;
    // It starts as a real texture, so a null at the end shows that the callback was handed null,
    // not that it never ran.
    std::shared_ptr<Texture> got =
        std::make_shared<Texture>(std::make_shared<const eng::Asset>("x", kPng), Texture::Encoding::Png);
    auto cb = [&](const std::shared_ptr<Texture>& t) {
        ++calls;
        got = t;
    };
    loader->LoadTexture("tex/text.txt", cb);
    ASSERT_TRUE(h.RunUntil([&] { return calls == 1; }, 20));
    EXPECT_EQ(got, nullptr);
    loader->LoadTexture("tex/missing.png", cb);
    ASSERT_TRUE(h.RunUntil([&] { return calls == 2; }, 20));
    EXPECT_EQ(got, nullptr);
}

TEST_F(AsyncTextureLoaderTest, ForgottenWhileLoadingIsNeverServed) {
    int calls = 0;
    loader->LoadTexture("tex/a.png", [&](const std::shared_ptr<Texture>&) { ++calls; });
    // One frame gives the loader the chance to take up the request before everything is cleared.
    h.Frame();
    loader->ClearAll();
    // The extra frames give a load that was under way time to finish; its result must be dropped
    // without a call.
    h.RunFrames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(loader->IsKnown("tex/a.png"));
}

TEST_F(AsyncTextureLoaderTest, AFailingCallbackDoesNotStopTheLoader) {
    bool second = false;
    // The exception has to be caught for each callback separately: the second callback of the same
    // key must still run, and so must the load of the next key.
    loader->LoadTexture("tex/a.png", [](const std::shared_ptr<Texture>&) { throw std::runtime_error("boom"); });
    loader->LoadTexture("tex/a.png", [&](const std::shared_ptr<Texture>&) { second = true; });
    ASSERT_TRUE(h.RunUntil([&] { return second; }, 20));
    bool later = false;
    loader->LoadTexture("tex/b.jpg", [&](const std::shared_ptr<Texture>&) { later = true; });
    ASSERT_TRUE(h.RunUntil([&] { return later; }, 20));
}

}  // namespace
}  // namespace wendle
