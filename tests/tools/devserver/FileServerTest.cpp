// The local server's HTTP file endpoint against the engine's HTTP client on loopback.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/FileServer.h"
#include "engine/net/HttpClient.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace {

using wendle::devserver::FileFault;
using wendle::devserver::FileServer;
namespace fs = std::filesystem;

void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileServerTest : public ::testing::Test {
protected:
    FileServerTest() {
        root = h.sandbox() + "/served";
        WriteFile(root + "/a.bin", "0123456789");
        WriteFile(root + "/sub/b.txt", "bee");
        WriteFile(h.sandbox() + "/secret.txt", "no");
        fs::create_directory_symlink(h.sandbox(), root + "/up");
        fs::create_symlink(h.sandbox() + "/secret.txt", root + "/link.txt");
        server.emplace(root);
        EXPECT_TRUE(server->Start());
    }

    eng::HttpResponse Fetch(const std::string& path, const std::string& range = {}, double timeout = 10) {
        eng::HttpRequest req;
        req.url = server->Url(path);
        req.timeoutSeconds = timeout;
        if (!range.empty()) {
            req.headers = {{"Range", range}};
        }
        std::optional<eng::HttpResponse> out;
        client.Get(req, [&](eng::HttpResponse r) { out = std::move(r); });
        EXPECT_TRUE(eng::test::PumpUntil(
            h, [&] { return out.has_value(); }, 4000));
        return out ? *out : eng::HttpResponse{};
    }

    eng::test::EngineHarness h;
    eng::HttpClient client{h.engine()};
    std::string root;
    std::optional<FileServer> server;
};

TEST_F(FileServerTest, ServesFilesUnderTheFolderWithRanges) {
    struct Case {
        std::string path;
        std::string range;
        int status;
        std::string body;
        std::string contentRange;
    };
    const std::vector<Case> cases{
        {"/a.bin", "", 200, "0123456789", ""},
        {"/a.bin?v=3", "", 200, "0123456789", ""},
        {"/sub/b.txt", "", 200, "bee", ""},
        {"/a.bin", "bytes=0-", 206, "0123456789", "bytes 0-9/10"},
        {"/a.bin", "bytes=4-", 206, "456789", "bytes 4-9/10"},
        {"/a.bin", "bytes=2-4", 206, "234", "bytes 2-4/10"},
        {"/a.bin", "bytes=9-", 206, "9", "bytes 9-9/10"},
        {"/a.bin", "bytes=10-", 416, "", "bytes */10"},
        {"/a.bin", "bytes=99-", 416, "", "bytes */10"},
        {"/a.bin", "bytes=-3", 200, "0123456789", ""},  // suffix ranges are served whole
        {"/a.bin", "items=1-", 200, "0123456789", ""},  // unknown units too
        {"/missing", "", 404, "", ""},
        {"/sub", "", 404, "", ""},  // no listing of folders
        {"/", "", 404, "", ""},
        {"/../secret.txt", "", 404, "", ""},
        {"/sub/../a.bin", "", 404, "", ""},
        {"/%2e%2e/secret.txt", "", 404, "", ""},
        {"/up/secret.txt", "", 404, "", ""},  // a linked folder
        {"/link.txt", "", 404, "", ""},       // a linked file
        {"//a.bin", "", 404, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.range);
        auto r = Fetch(c.path, c.range);
        EXPECT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.Header("Content-Range"), c.contentRange);
    }
    auto log = server->Requests();
    ASSERT_EQ(log.size(), cases.size());
    EXPECT_EQ(log[1].path, "/a.bin");
    EXPECT_EQ(log[4].range, "bytes=4-");
    EXPECT_EQ(log[4].status, 206);
    EXPECT_EQ(log[4].bodyBytes, 6u);
    EXPECT_EQ(server->RequestsOf("/sub/b.txt").size(), 1u);
}

TEST_F(FileServerTest, FaultsPerPath) {
    struct Case {
        const char* name;
        FileFault fault;
        std::string range;
        double timeout;
        int status;
        std::string body;
        bool failed;
        uint64_t bytes;
    };
    FileFault status;
    status.status = 503;
    FileFault cut;
    cut.cutAfter = 3;
    FileFault delay;
    delay.delaySeconds = 0.05;
    FileFault silent;
    silent.noAnswer = true;
    FileFault whole;
    whole.ignoreRange = true;
    const std::vector<Case> cases{
        {"status", status, "", 10, 503, "", false, 0},
        {"cut", cut, "", 10, 200, "", true, 3},
        {"cut of a range", cut, "bytes=5-", 10, 206, "", true, 3},
        {"delay", delay, "", 10, 200, "0123456789", false, 10},
        {"no answer", silent, "", 0.2, 0, "", true, 0},
        {"200 to a range", whole, "bytes=5-", 10, 200, "0123456789", false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->SetFault("/a.bin", c.fault);
        auto r = Fetch("/a.bin", c.range, c.timeout);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(!r.error.empty(), c.failed) << r.error;
        auto seen = server->RequestsOf("/a.bin");
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().bodyBytes, c.bytes);  // what the server sent
        if (!c.failed) {
            EXPECT_EQ(r.body, c.body);
        }
        EXPECT_EQ(Fetch("/sub/b.txt").body, "bee");  // other paths are served as ever
    }
    server->ClearFault("/a.bin");
    EXPECT_EQ(Fetch("/a.bin").status, 200);

    FileFault once;
    once.status = 500;
    once.times = 1;
    server->SetFault("/a.bin", once);
    EXPECT_EQ(Fetch("/a.bin").status, 500);
    EXPECT_EQ(Fetch("/a.bin").status, 200);
}

}  // namespace
