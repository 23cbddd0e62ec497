// NetWorkImageManager against the local file server: one fetch per URL, the memory and disk caches and the record.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/FileServer.h"
#include "support/NetPump.h"
#include "ui/common/resources/NetWorkImageManager.h"
#include "ui/common/UiCommonFixture.h"

namespace wendle {
namespace {

using devserver::FileFault;
using devserver::FileServer;
namespace fs = std::filesystem;

// The ramp is fixed by the size alone, so two calls with the same size give the same picture and a
// test can rebuild what the server sent. The cast keeps the low eight bits: byte 36 is 253 and
// byte 37, from 260, is 4. An encoder that fails gives an empty string.
std::string Png(int w, int h) {
    auto tex = eng::Texture::Create(w, h);
    for (size_t i = 0; i < tex->pixels.size(); ++i) {
        tex->pixels[i] = static_cast<uint8_t>(i * 7 + 1);
    }
    auto png = tex->EncodeToPNG();
    return png ? std::string(png->begin(), png->end()) : std::string();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before the caller goes on. Binary mode keeps PNG bytes free of newline translation.
void Write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets its own server over a folder in the sandbox, so request counts start from nothing
// and cached files of one test cannot answer another.
class NetWorkImageManagerTest : public test::UiCommonTest {
protected:
    NetWorkImageManagerTest() {
        served = h.sandbox() + "/served";
        fs::create_directories(served);
        // The server is held in an optional because it can be built only after the folder it
        // serves has been named and created in this constructor body.
        server.emplace(served);
        EXPECT_TRUE(server->Start());
    }

    std::string Persistent() { return Utility::PersistentDataPath(); }
    std::string Serve(const std::string& name, int w = 2, int h = 3) {
        Write(served + "/" + name, Png(w, h));
        return server->Url("/" + name);
    }
    // Asks for the instance each time instead of keeping a reference, since Recreate destroys the
    // manager and a kept reference would dangle. The next call after that builds a new one.
    NetWorkImageManager& Mgr() { return *NetWorkImageManager::Instance(); }
    // A fresh manager over the record file `lines`.
    void Recreate(const std::vector<std::string>& lines) {
        // Destruction writes the old record out, so it has to come before the file is written; the
        // other way round the old record would replace `lines`. The new manager reads the file
        // when Mgr() is next called.
        NetWorkImageManager::DestroyInstance();
        std::string text;
        for (const auto& l : lines) {
            text += l + "\n";
        }
        Write(Persistent() + "/CacheTime.txt", text);
    }
    // Requests `url` and steps frames until its callback ran.
    eng::TexturePtr Get(const std::string& url) {
        // The optional separates "not answered yet" from an answer that is a null texture. If the
        // wait runs out, the expectation below fails and null is returned.
        std::optional<eng::TexturePtr> got;
        Mgr().GetWWWImage(url, [&](const std::string&, const eng::TexturePtr& t) { got = t; });
        EXPECT_TRUE(eng::test::PumpUntil(
            h, [&] { return got.has_value(); }, 2000));
        return got.value_or(nullptr);
    }

    std::string served;
    std::optional<FileServer> server;
};

TEST_F(NetWorkImageManagerTest, CachePathKeepsTheUrlHash) {
    // The hash names files that outlive the process, so the literal pins it: a changed hash would
    // no longer find pictures stored earlier. It is printed as a signed decimal, and the minus
    // sign becomes part of the file name.
    EXPECT_EQ(NetWorkImageManager::LocalCachePath("http://x/y.png"), Persistent() + "/-793418149");
    // With no characters to mix in, both halves keep their start value of 5381. The sum is done
    // unsigned, where overflow wraps modulo 2^32, and is turned into a signed number at the end.
    EXPECT_EQ(NetWorkImageManager::UrlHash(""), static_cast<int32_t>(5381u + 5381u * 1566083941u));
}

TEST_F(NetWorkImageManagerTest, OneFetchServesEveryRequesterThenMemoryAnswersAtOnce) {
    const std::string url = Serve("a.png", 4, 2);
    std::vector<std::pair<std::string, eng::TexturePtr>> heard;
    // Both requests are made before any frame runs, so the second arrives while the first is still
    // being fetched and has to join it.
    for (const char* who : {"first", "second"}) {
        Mgr().GetWWWImage(url, [&, who](const std::string& u, const eng::TexturePtr& t) {
            EXPECT_EQ(u, url);
            heard.emplace_back(who, t);
        });
    }
    // An empty URL is dropped without an answer. The callback fails the test whenever it runs, so
    // a late answer during the pumping below is caught too.
    Mgr().GetWWWImage("", [&](const std::string&, const eng::TexturePtr&) { ADD_FAILURE() << "empty url answered"; });
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(eng::test::PumpUntil(h, [&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[0].first, "first");
    EXPECT_EQ(heard[1].first, "second");
    ASSERT_NE(heard[0].second, nullptr);
    // Requesters share one texture object, not equal copies, so a change made by one is seen by
    // the other.
    EXPECT_EQ(heard[0].second, heard[1].second);
    EXPECT_EQ(heard[0].second->width, 4);
    EXPECT_EQ(heard[0].second->height, 2);
    EXPECT_EQ(server->RequestsOf("/a.png").size(), 1u);

    bool answered = false;
    Mgr().GetWWWImage(url, [&](const std::string&, const eng::TexturePtr& t) {
        answered = true;
        EXPECT_EQ(t, heard[0].second);
    });
    EXPECT_TRUE(answered);  // before the call returned
    // The record is keyed by the local path, not by the URL. The URL is stored in the entry
    // because two URLs can hash to the same path.
    const std::string path = NetWorkImageManager::LocalCachePath(url);
    ASSERT_NE(Mgr().Record(path), nullptr);
    EXPECT_EQ(Mgr().Record(path)->url, url);
    EXPECT_TRUE(fs::exists(path));

    // Out of memory, the disk copy serves it without the network.
    Mgr().ClearRunTimeCache();
    auto again = Get(url);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->width, 4);
    // The expected pixels go through the same PNG decoding as the cached file, so the comparison
    // covers the whole picture and not just its size. The 1 by 1 start size gives way to the size
    // of the loaded picture.
    const std::string png = Png(4, 2);
    auto expected = eng::Texture::Create(1, 1);
    ASSERT_TRUE(expected->LoadImage(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size())));
    EXPECT_EQ(again->pixels, expected->pixels);  // the disk copy holds the served picture
    EXPECT_EQ(server->RequestsOf("/a.png").size(), 1u);
}

TEST_F(NetWorkImageManagerTest, TheThirtyFirstPictureDropsTheLeastRecentlyUsed) {
    std::vector<std::string> urls;
    for (int i = 0; i < 31; ++i) {
        urls.push_back(Serve("p" + std::to_string(i) + ".png", 1, 1));
    }
    // Fills memory to its limit of 30, with p0 the oldest and p29 the newest. Picture 30 is served
    // but not requested yet.
    for (int i = 0; i < 30; ++i) {
        ASSERT_NE(Get(urls[i]), nullptr);
    }
    bool hit = false;
    // A memory hit has to move p0 to the recent end. If the order went by insertion alone, p0 and
    // not p1 would be dropped below.
    Mgr().GetWWWImage(urls[0], [&](const std::string&, const eng::TexturePtr&) { hit = true; });
    ASSERT_TRUE(hit);  // now the most recently used; p1 is the least
    ASSERT_NE(Get(urls[30]), nullptr);
    EXPECT_EQ(Mgr().MemoryCount(), 30u);
    EXPECT_TRUE(Mgr().InMemory(urls[0]));
    EXPECT_FALSE(Mgr().InMemory(urls[1]));
    EXPECT_TRUE(Mgr().InMemory(urls[30]));
}

TEST_F(NetWorkImageManagerTest, TheDiskRecordSettlesAtFiveThousand) {
    const std::string url = Serve("new.png");
    // The two sizes sit on either side of the limit. From 4999 the new picture fits and nothing
    // goes; from 5000 one entry must leave first. Both end at 5000.
    for (size_t held : {4999u, 5000u}) {
        SCOPED_TRACE(held);
        std::vector<std::string> lines;
        for (size_t i = 0; i < held; ++i) {
            // The oldest entry is in the middle, so the choice is by time, not position.
            uint32_t seconds = i == 7 ? 100 : 1000 + static_cast<uint32_t>(i);
            // These lines have no URL field, which the loader accepts. Entry 0 carries 1000
            // seconds and entry 7 carries 100, so entry 7 is the one to evict.
            lines.push_back(Persistent() + "/" + std::to_string(i) + "|" + std::to_string(seconds));
        }
        const std::string oldest = Persistent() + "/7";
        // The oldest entry gets a real file, so the test can see that eviction deletes the picture
        // as well as its record line.
        Write(oldest, "old picture");
        // The first round leaves the fetched picture on disk. Removing it lets the second round
        // start from the same state; in the first round there is nothing to remove, which is no
        // error.
        fs::remove(NetWorkImageManager::LocalCachePath(url));
        Recreate(lines);
        ASSERT_EQ(Mgr().RecordCount(), held);
        ASSERT_NE(Get(url), nullptr);
        EXPECT_EQ(Mgr().RecordCount(), 5000u);
        EXPECT_EQ(fs::exists(oldest), held < 5000);
        EXPECT_EQ(Mgr().Record(oldest) != nullptr, held < 5000);
    }
    // The record is written whole on destruction and read back the same.
    NetWorkImageManager::DestroyInstance();
    EXPECT_EQ(Mgr().RecordCount(), 5000u);
    ASSERT_NE(Mgr().Record(NetWorkImageManager::LocalCachePath(url)), nullptr);
    EXPECT_EQ(Mgr().Record(NetWorkImageManager::LocalCachePath(url))->url, url);
}

TEST_F(NetWorkImageManagerTest, RecordLinesLoadOnlyWhenValidAndFirst) {
    // Each line tries one rule. A repeated path keeps its first time, so /p/a stays at 5; a line
    // without a bar or with a non-digit in the number is dropped; empty fields between bars are
    // skipped; %7C and %25 in a URL turn back into a bar and a percent sign. The number 4294967296
    // is one more than 32 bits hold, while 4294967295 still fits.
    Recreate({
        "/p/a|5",
        "nobar",
        "/p/a|7",
        "/p/b|12x",
        "/p/c|9|http://u%7Cv/%25",
        "/p/d||3",
        "|/p/e|4",
        "/p/f|4294967296",
        "/p/g|4294967295|",
        "",
    });
    struct Case {
        const char* path;
        std::optional<uint32_t> seconds;
        std::string url;
    };
    const std::vector<Case> cases{
        {"/p/a", 5, ""},
        {"nobar", std::nullopt, ""},
        {"/p/b", std::nullopt, ""},
        {"/p/c", 9, "http://u|v/%"},
        {"/p/d", 3, ""},
        {"/p/e", 4, ""},
        {"/p/f", std::nullopt, ""},
        {"/p/g", 4294967295u, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto* r = Mgr().Record(c.path);
        ASSERT_EQ(r != nullptr, c.seconds.has_value());
        if (r) {
            EXPECT_EQ(r->seconds, *c.seconds);
            EXPECT_EQ(r->url, c.url);
        }
    }
    // The entries kept are a, c, d, e and g. The count shows that the dropped lines left nothing
    // behind under some other key.
    EXPECT_EQ(Mgr().RecordCount(), 5u);
}

TEST_F(NetWorkImageManagerTest, FailedFetchGivesBlackAndWritesNothing) {
    // The picture really exists on the server, so the failure comes from the 404 status and not
    // from an absent file.
    Serve("gone.png");
    FileFault missing;
    missing.status = 404;
    server->SetFault("/gone.png", missing);
    const std::string url = server->Url("/gone.png");
    auto tex = Get(url);
    // The answer is the shared black texture itself, so a caller can recognise a failure by
    // comparing pointers. It is not kept under the URL, as the checks below show.
    EXPECT_EQ(tex, eng::Texture::BlackTexture());
    EXPECT_FALSE(fs::exists(NetWorkImageManager::LocalCachePath(url)));
    EXPECT_EQ(Mgr().RecordCount(), 0u);
    EXPECT_FALSE(Mgr().InMemory(url));
    // The finished fetch must leave the list of loads in progress even when it failed; an entry
    // left there could make later requests join a fetch that is already over.
    EXPECT_EQ(Mgr().Loading(), 0u);
}

TEST_F(NetWorkImageManagerTest, ForeignOrDamagedCacheFilesAreFetchedAgain) {
    struct Case {
        const char* name;
        bool sameUrl;
        std::string fileBytes;
    };
    // The first file is a valid 9 by 9 picture whose record names a different URL, so a width of 3
    // proves it was not used. The second has the right URL, but its bytes cannot be decoded.
    const std::vector<Case> cases{
        {"another URL of the same hash", false, Png(9, 9)},
        {"a file that does not decode", true, "not a picture"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for each case keeps the request count of one case out of the next.
        const std::string name = "c" + std::to_string(n++) + ".png";
        const std::string url = Serve(name, 3, 3);
        const std::string path = NetWorkImageManager::LocalCachePath(url);
        Write(path, c.fileBytes);
        Recreate({path + "|50|" + (c.sameUrl ? url : std::string("http://other/pic.png"))});
        auto tex = Get(url);
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->width, 3);
        EXPECT_EQ(server->RequestsOf("/" + name).size(), 1u);
        ASSERT_NE(Mgr().Record(path), nullptr);
        EXPECT_EQ(Mgr().Record(path)->url, url);
        // The fetched picture takes over the entry for the same path instead of adding a second
        // one.
        EXPECT_EQ(Mgr().RecordCount(), 1u);
    }
}

TEST_F(NetWorkImageManagerTest, ClearingForgetsFetchesInProgress) {
    const std::string url = Serve("slow.png");
    FileFault slow;
    // The delay keeps the reply outstanding while the cache is cleared, which is the situation
    // under test.
    slow.delaySeconds = 0.1;
    server->SetFault("/slow.png", slow);
    int calls = 0;
    Mgr().GetWWWImage(url, [&](const std::string&, const eng::TexturePtr&) { ++calls; });
    Mgr().ClearRunTimeCache();
    EXPECT_EQ(Mgr().Loading(), 0u);
    // Waits until the server has noted a 200 for the request, so the silence checked below is not
    // just a reply that was never sent. The test for an empty list guards the access to element 0.
    ASSERT_TRUE(eng::test::PumpUntil(h, [&] {
        return !server->RequestsOf("/slow.png").empty() && server->RequestsOf("/slow.png")[0].status == 200;
    }));
    // A few more frames give a late reply the chance to reach the manager before the test
    // concludes that it was ignored.
    h.RunFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Mgr().InMemory(url));
}

}  // namespace
}  // namespace wendle
