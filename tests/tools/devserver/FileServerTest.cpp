// The local server's HTTP file endpoint against the engine's HTTP client on loopback.
#include <poll.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/FileServer.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/net/HttpClient.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace {

using wendle::devserver::FileFault;
using wendle::devserver::FileRequestRecord;
using wendle::devserver::FileServer;
using wendle::devserver::FileServerLimits;
using wendle::devserver::RouteAnswer;
namespace fs = std::filesystem;

// Gives n bytes that depend on their position. 131 is odd, so i * 131 runs through all 256 byte
// values in each run of 256, and i >> 9 changes the pattern from one 512-byte block to the next:
// byte 0 is 0, byte 512 is 1. Adjacent 4096-byte chunks therefore differ, and one sent twice or
// out of turn shows up. The whole sequence repeats after 131072 bytes.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        s[i] = static_cast<char>((i * 131) ^ (i >> 9));
    }
    return s;
}

// A bare TCP client: says what a test makes it say and reads nothing unless asked.
class RawClient {
public:
    // Connects before it returns. The kernel completes the handshake from the listen queue, so a
    // good connect does not mean that the server has accepted yet; tests that depend on that wait
    // on OpenConnections(). The checks are EXPECTs because a fatal assertion cannot be used in a
    // constructor.
    explicit RawClient(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        EXPECT_GE(fd_, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
        EXPECT_TRUE(connected_);
    }
    ~RawClient() { Close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    void Send(std::string_view bytes) {
        // MSG_NOSIGNAL turns a write to a connection the server has already closed into a failed
        // expectation; without it SIGPIPE could end the whole test process.
        EXPECT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    /// Whether the server closed the connection within `seconds` (what it sent is read and dropped).
    bool ClosedWithin(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        char buf[4096];
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{fd_, POLLIN, 0};
            // Waits at most 50 ms at a time, so the deadline is looked at again even when nothing
            // arrives, and is overrun by about one wait at the most.
            if (::poll(&p, 1, 50) > 0) {
                const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
                // 0 is an orderly close and a negative result an error such as a reset; both count
                // as closed. A positive count is answer data, which is dropped, and the loop goes
                // on.
                if (n <= 0) {
                    return true;
                }
            }
        }
        return false;
    }
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_);
            // Makes a second Close() do nothing, the destructor's included. Closing the same
            // number twice could hit a descriptor that another thread has been given since.
            fd_ = -1;
        }
    }

private:
    int fd_;
    bool connected_ = false;
};

// The stream is a temporary, destroyed at the end of its statement, so the bytes are flushed and
// the file is closed before the function returns and a server can be asked for it. An existing
// file is replaced.
void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets its own fixture object, with a running server over a small tree: two plain files
// to serve, a file beside the served folder, and two links that lead out to it.
class FileServerTest : public ::testing::Test {
protected:
    FileServerTest() {
        root = h.sandbox() + "/served";
        WriteFile(root + "/a.bin", "0123456789");
        WriteFile(root + "/sub/b.txt", "bee");
        WriteFile(h.sandbox() + "/secret.txt", "no");
        // The link points to the parent of the served folder, so /up/secret.txt does exist on disk
        // when links are followed. A 404 for it comes from the server's refusal, not from a file
        // that isn't there.
        fs::create_directory_symlink(h.sandbox(), root + "/up");
        fs::create_symlink(h.sandbox() + "/secret.txt", root + "/link.txt");
        server.emplace(root);
        EXPECT_TRUE(server->Start());
    }

    // Starts an asynchronous GET and runs the harness until the callback has stored the response.
    // If none comes the expectation fails and a default response is returned, so the caller's own
    // checks still run. The address is asked of the server on every call, which keeps it right
    // after a test has put another server in place.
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

    // The order of these members matters: the client is built from the harness's engine, and
    // destruction runs in reverse, so the server goes first, then the client, then the harness.
    eng::test::EngineHarness h;
    eng::HttpClient client{h.GetEngine()};
    std::string root;
    // Optional because the folder is known only once the constructor body runs, and because tests
    // emplace a new server with other limits. emplace destroys the old one first; the new one has
    // to be started again.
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
    // a.bin has ten bytes, so 9 is the last offset a range can start at and 10 the first to get
    // 416. The end in Content-Range is inclusive: bytes=4- gives 4-9/10, six bytes. /sub/../a.bin
    // would resolve to a served file and is still expected to be 404, so a dot-dot part is refused
    // rather than resolved.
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
        // An HTTP status such as 404 or 416 is a complete answer, not a client error: error stays
        // empty for all rows.
        EXPECT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.Header("Content-Range"), c.contentRange);
    }
    auto log = server->Requests();
    // One record per row, refused paths included, in the order of the fetches, so a row's index is
    // also its record's index. It is an ASSERT because the lines below index into the log.
    ASSERT_EQ(log.size(), cases.size());
    // Row 1 asked for /a.bin?v=3; the recorded path leaves the query out.
    EXPECT_EQ(log[1].path, "/a.bin");
    EXPECT_EQ(log[4].range, "bytes=4-");
    EXPECT_EQ(log[4].status, 206);
    EXPECT_EQ(log[4].bodyBytes, 6u);
    EXPECT_EQ(server->RequestsOf("/sub/b.txt").size(), 1u);
}

TEST_F(FileServerTest, FaultsPerPath) {
    // status is checked for the cut answers too, as their header arrives before the body breaks
    // off. body is compared only when failed is false, and bytes is the body size in the server's
    // own record.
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
    // Counts bytes of the body sent, not offsets in the file: for bytes=5- the answer would be
    // five bytes, and three of them go out before the cut.
    cut.cutAfter = 3;
    FileFault delay;
    delay.delaySeconds = 0.05;
    FileFault whole;
    whole.ignoreRange = true;
    const std::vector<Case> cases{
        {"status", status, "", 10, 503, "", false, 0},
        {"cut", cut, "", 10, 200, "", true, 3},
        {"cut of a range", cut, "bytes=5-", 10, 206, "", true, 3},
        {"delay", delay, "", 10, 200, "0123456789", false, 10},
        {"200 to a range", whole, "bytes=5-", 10, 200, "0123456789", false, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting a fault replaces the one the path had: the delay row gets its full 200 although
        // the row before it cut the answer.
        server->SetFault("/a.bin", c.fault);
        auto r = Fetch("/a.bin", c.range, c.timeout);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(!r.error.empty(), c.failed) << r.error;
        auto seen = server->RequestsOf("/a.bin");
        ASSERT_FALSE(seen.empty());
        // Earlier rows have left records for the same path, so the newest one is the row's own.
        EXPECT_EQ(seen.back().bodyBytes, c.bytes);  // what the server sent
        if (!c.failed) {
            EXPECT_EQ(r.body, c.body);
        }
        EXPECT_EQ(Fetch("/sub/b.txt").body, "bee");  // other paths are served as ever
    }
    // Read and never answered: filed with no status as soon as it is read, and the client hears
    // nothing (until it gives up).
    FileFault silent;
    silent.noAnswer = true;
    server->SetFault("/a.bin", silent);
    // The rows above have already filed requests for this path, so the wait below looks for one
    // more than there were.
    const size_t before = server->RequestsOf("/a.bin").size();
    std::optional<eng::HttpResponse> unanswered;
    eng::HttpRequest req;
    req.url = server->Url("/a.bin");
    req.timeoutSeconds = 0;
    const auto id = client.Get(req, [&](eng::HttpResponse r) { unanswered = std::move(r); });
    ASSERT_TRUE(eng::test::PumpUntil(
        h, [&] { return server->RequestsOf("/a.bin").size() > before; }, 4000));
    // The request is on record by now; a few more frames give a wrongly sent answer the chance to
    // reach the callback before the check that none did.
    h.RunFrames(3);
    EXPECT_FALSE(unanswered.has_value());
    EXPECT_EQ(server->RequestsOf("/a.bin").back().status, 0);
    EXPECT_EQ(server->RequestsOf("/a.bin").back().bodyBytes, 0u);
    // Ends the open request while the local that its callback writes to still exists.
    client.Cancel(id);

    server->ClearFault("/a.bin");
    EXPECT_EQ(Fetch("/a.bin").status, 200);

    FileFault once;
    once.status = 500;
    // The fault applies to one request and then lapses by itself: the first fetch gets 500, the
    // second 200, with no ClearFault between them.
    once.times = 1;
    server->SetFault("/a.bin", once);
    EXPECT_EQ(Fetch("/a.bin").status, 500);
    EXPECT_EQ(Fetch("/a.bin").status, 200);
}

TEST_F(FileServerTest, FilesAreSentInChunksWholeAndByRange) {
    // Not a multiple of the chunk size used below: 244 chunks of 4096 bytes make 999424, which
    // leaves a last, short chunk of 579.
    const std::string big = Pattern(1'000'003);
    WriteFile(root + "/big.bin", big);
    FileServerLimits limits;
    limits.chunkBytes = 4096;
    server.emplace(root, limits);
    ASSERT_TRUE(server->Start());
    auto whole = Fetch("/big.bin");
    EXPECT_EQ(whole.status, 200);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of a megabyte
    // each.
    EXPECT_TRUE(whole.body == big) << "the whole file, chunk by chunk";
    // The range starts inside a chunk of the file, 3672 bytes past the boundary at 995328, and
    // covers the last 1003 bytes.
    auto tail = Fetch("/big.bin", "bytes=999000-");
    EXPECT_EQ(tail.status, 206);
    EXPECT_TRUE(tail.body == big.substr(999000));
    FileFault cut;
    // Two full chunks make 8192 bytes, so the cut falls 1808 bytes into the third.
    cut.cutAfter = 10'000;
    server->SetFault("/big.bin", cut);
    auto broken = Fetch("/big.bin");
    EXPECT_FALSE(broken.error.empty()) << "a cut inside a chunk ends the answer there";
    auto seen = server->RequestsOf("/big.bin");
    // The three fetches of this test. The records belong to the server emplaced above, so they
    // start from none.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].bodyBytes, big.size());
    EXPECT_EQ(seen[1].bodyBytes, big.size() - 999000);
    EXPECT_EQ(seen[2].bodyBytes, 10'000u);
}

TEST_F(FileServerTest, IdleSlowAndGreedyClientsAreLetGo) {
    // 8 MiB, which has to be more than the socket buffers of both ends take up. With a smaller
    // file the server could finish writing, and the answer to the client that never reads would
    // not stall.
    WriteFile(root + "/big.bin", Pattern(8u << 20));
    // One that says nothing and one that trickles its header and never ends it: both closed at
    // the header's deadline, with no request on record.
    FileServerLimits headers;
    headers.headerTimeoutSeconds = 0.3;
    server.emplace(root, headers);
    ASSERT_TRUE(server->Start());
    {
        RawClient silent(server->Port());
        RawClient slow(server->Port());
        // The empty line that ends a header is left out, so the request stays unfinished however
        // long the server waits.
        slow.Send("GET /a.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        // The 20 seconds are room for a loaded machine, not a measure of the 0.3 second deadline;
        // the call returns as soon as the close is seen.
        EXPECT_TRUE(silent.ClosedWithin(20));
        EXPECT_TRUE(slow.ClosedWithin(20));
        EXPECT_TRUE(server->Requests().empty());
        EXPECT_TRUE(server->WaitFor([&] { return server->OpenConnections() == 0; }, 20));
    }

    // One that asks for a big file and never reads it: the answer stalls once the socket's
    // buffers are full, and the connection goes when no write has made progress for a while.
    FileServerLimits writes;
    writes.idleTimeoutSeconds = 0.3;
    server.emplace(root, writes);
    ASSERT_TRUE(server->Start());
    {
        RawClient greedy(server->Port());
        greedy.Send("GET /big.bin HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        // The request must be on record before the next wait. Otherwise OpenConnections() could
        // still be 0 because the server had not accepted the client yet, and the test would pass
        // without any stall.
        ASSERT_TRUE(server->WaitFor([&] { return server->RequestsOf("/big.bin").size() == 1; }, 20));
        EXPECT_TRUE(server->WaitFor([&] { return server->OpenConnections() == 0; }, 20));
        // The status is the one the answer began with; that the body was never finished does not
        // change it.
        EXPECT_EQ(server->RequestsOf("/big.bin")[0].status, 200);
    }

    // At the cap, one more is closed at once; once one has gone, the next is served.
    FileServerLimits few;
    few.maxConnections = 3;
    few.maxRecords = 4;
    server.emplace(root, few);
    ASSERT_TRUE(server->Start());
    {
        // Held by pointer because a RawClient can be neither copied nor moved.
        std::vector<std::unique_ptr<RawClient>> idle;
        for (int i = 0; i < 3; ++i) {
            idle.push_back(std::make_unique<RawClient>(server->Port()));
        }
        // All three have to be counted before the fourth connects, or the fourth might not find
        // the server at its cap.
        ASSERT_TRUE(server->WaitFor([&] { return server->OpenConnections() == 3; }, 20));
        RawClient fourth(server->Port());
        EXPECT_TRUE(fourth.ClosedWithin(20));
        EXPECT_EQ(server->RefusedConnections(), 1u);
        // Destroys the client, which closes its socket. The server notices a little later, so the
        // wait for 2 comes before the fetch, which could be refused without it.
        idle.pop_back();
        ASSERT_TRUE(server->WaitFor([&] { return server->OpenConnections() == 2; }, 20));
        EXPECT_EQ(Fetch("/sub/b.txt").body, "bee");
    }

    // The records keep the newest few. The server sees a closed connection go only after the
    // client closed it: each fetch waits for the slots the earlier ones held, so none is refused.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(server->WaitFor([&] { return server->OpenConnections() == 0; }, 20));
        EXPECT_EQ(Fetch("/a.bin?n=" + std::to_string(i)).status, 200);
    }
    const auto kept = server->Requests();
    // This server answered six requests, the one for /sub/b.txt and the five above. With
    // maxRecords at 4 the two oldest are dropped; the idle and refused connections sent no request
    // and file no record.
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept.back().path, "/a.bin");
    EXPECT_EQ(server->DroppedRecords(), 2u);  // the first fetch's and the first of the five
}

TEST_F(FileServerTest, OutOfFileDescriptorsTheServerBacksOffAndServesAgainOnceSomeAreFree) {
    // Sockets made first; with no descriptor left they connect, and the server cannot accept them.
    std::vector<int> waiting;
    for (int i = 0; i < 4; ++i) {
        waiting.push_back(::socket(AF_INET, SOCK_STREAM, 0));
        ASSERT_GE(waiting.back(), 0);
    }
    eng::test::LogCapture quiet;
    // The server's thread writes these lines while the test reads them.
    std::mutex linesMutex;
    std::vector<std::string> seenLines;
    // Keeps the part of a matching line after its last "; ", for example "trying again in 10 ms".
    // The callback holds the mutex and the vector by reference, so both are declared before the
    // listener and outlive it.
    auto listener = eng::Logger::AddListener([&](eng::LogType, std::string_view text) {
        if (text.find("devserver files: accept failed") != std::string_view::npos) {
            std::lock_guard lock(linesMutex);
            seenLines.emplace_back(text.substr(text.rfind("; ") + 2));
        }
    });
    // Returns a copy made under the lock, so the caller can read it while the server's thread goes
    // on adding lines.
    auto backoffLines = [&] {
        std::lock_guard lock(linesMutex);
        return seenLines;
    };
    // A new descriptor is always the lowest free one: a limit at it leaves none to make.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit tight = old;
    // The limit is one above the highest number a new descriptor may get. If the lowest free one
    // is 12, a limit of 12 refuses it, while 0 to 11 stay open and usable. The hard limit is left
    // alone, so the old soft limit can be put back without privileges.
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(server->Port());
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int fd : waiting) {
        // Needs no new descriptor in this process: the sockets exist already and the kernel
        // completes the handshake from the listen queue. The accept on the server's side is what
        // fails.
        EXPECT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    }
    // The result is kept and the limit put back before it is asserted. A failed ASSERT leaves the
    // test at once, and the rest of the process would then run on without free descriptors.
    const bool failedThrice = server->WaitFor([&] { return backoffLines().size() >= 3; }, 20);
    ::setrlimit(RLIMIT_NOFILE, &old);
    ASSERT_TRUE(failedThrice);
    const auto lines = backoffLines();
    // The first three waits, doubling from 10 ms. The ASSERT above guarantees that there are three
    // lines to index.
    EXPECT_EQ(lines[0], "trying again in 10 ms");
    EXPECT_EQ(lines[1], "trying again in 20 ms") << "backing off, longer each time, not spinning";
    EXPECT_EQ(lines[2], "trying again in 40 ms");
    for (int fd : waiting) {
        ::close(fd);
    }
    EXPECT_EQ(Fetch("/sub/b.txt").body, "bee") << "serving again once descriptors are free";
    listener.Reset();
}

}  // namespace

namespace {

// HEAD: the file endpoint answers it as it would GET, faults included, without a body; the
// client's asynchronous and blocking forms both see the status and the announced length.
TEST_F(FileServerTest, HeadIsAnsweredLikeGetWithoutABody) {
    FileFault broken;
    broken.status = 500;
    // The folder holds no such file, so the 500 expected below, and not a 404, shows that the
    // fault is applied before the file is looked for.
    server->SetFault("/broken.bin", broken);
    struct Case {
        std::string path;
        int status;
        std::string length;
    };
    const std::vector<Case> cases{
        {"/a.bin", 200, "10"},
        {"/missing", 404, "0"},
        {"/broken.bin", 500, "0"},
        {"/../secret.txt", 404, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        eng::HttpRequest req;
        req.url = server->Url(c.path);
        req.timeoutSeconds = 10;
        std::optional<eng::HttpResponse> async;
        client.Head(req, [&](eng::HttpResponse r) { async = std::move(r); });
        ASSERT_TRUE(eng::test::PumpUntil(
            h, [&] { return async.has_value(); }, 4000));
        EXPECT_TRUE(async->error.empty()) << async->error;
        EXPECT_EQ(async->status, c.status);
        // The length a GET would have: 10 for a.bin, although no body byte follows. That is why
        // body and bytes are checked to be empty.
        EXPECT_EQ(async->Header("Content-Length"), c.length);
        EXPECT_TRUE(async->body.empty());
        EXPECT_EQ(async->bytes, 0u);

        // The blocking form: nothing is pumped, the answer still comes.
        eng::HttpResponse sync = client.HeadSync(req);
        EXPECT_TRUE(sync.error.empty()) << sync.error;
        EXPECT_EQ(sync.status, c.status);
        EXPECT_TRUE(sync.body.empty());
    }
    auto log = server->Requests();
    // Two records per row, the asynchronous request and then the blocking one; log[0] is the
    // asynchronous one for /a.bin.
    ASSERT_EQ(log.size(), 2 * cases.size());
    EXPECT_EQ(log[0].method, "HEAD");
    EXPECT_EQ(log[0].bodyBytes, 0u);
    EXPECT_EQ(client.Running(), 0u);
}

TEST_F(FileServerTest, TheBlockingHeadFailsWithinItsTimeOutAndOnBadAddresses) {
    FileFault silent;
    silent.noAnswer = true;
    server->SetFault("/silent", silent);
    eng::HttpRequest req;
    req.url = server->Url("/silent");
    req.timeoutSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    eng::HttpResponse r = client.HeadSync(req);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A time-out sets both timedOut and error, and the status stays 0 because no answer arrived.
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.status, 0);
    EXPECT_LT(took, 1.3 + 10);  // the time-out and its margin, with room for a loaded machine

    // The first is no address and the second has a scheme other than HTTP. The third is well
    // formed and fails at connecting, provided nothing listens on port 1. All three end with an
    // error and status 0, which tells them from an HTTP refusal.
    for (const char* bad : {"not a url", "ftp://127.0.0.1/a.bin", "http://127.0.0.1:1/a.bin"}) {
        SCOPED_TRACE(bad);
        req.url = bad;
        req.timeoutSeconds = 5;
        eng::HttpResponse f = client.HeadSync(req);
        EXPECT_FALSE(f.error.empty());
        EXPECT_EQ(f.status, 0);
    }
}

}  // namespace

TEST(FileServerRoutes, ARouteAnswersItsPathAndTheRecordKeepsTheQueryAndTheCacheHeaders) {
    eng::test::EngineHarness h;
    eng::HttpClient client{h.GetEngine()};
    FileServer server{std::string()};  // no folder: no file is ever served
    // The handler gets the request's record, so the query is already split from the path. It is
    // put into the body undecoded, and the status and content type are left at RouteAnswer's
    // defaults, checked below as 200 and application/json.
    server.SetRoute("/api/x", [](const FileRequestRecord& r) {
        RouteAnswer a;
        a.body = R"({"q":")" + r.query + "\"}";
        return a;
    });
    ASSERT_TRUE(server.Start());
    // plain asks for no caching and no kept connection, recorded as "no-cache" and "close".
    // Without it the record's cacheControl is empty.
    auto fetch = [&](const std::string& target, bool plain) {
        eng::HttpRequest req;
        req.url = server.Url(target);
        req.noCache = plain;
        req.keepAlive = !plain;
        std::optional<eng::HttpResponse> out;
        client.Get(req, [&](eng::HttpResponse r) { out = std::move(r); });
        EXPECT_TRUE(eng::test::PumpUntil(
            h, [&] { return out.has_value(); }, 4000));
        return out.value_or(eng::HttpResponse{});
    };
    // %26 is an escaped ampersand. Decoded too early it would look like a separator between
    // parameters, so both the body and the record must keep it as sent.
    const eng::HttpResponse answered = fetch("/api/x?a=1&b=%26", true);
    EXPECT_EQ(answered.status, 200);
    EXPECT_EQ(answered.body, R"({"q":"a=1&b=%26"})");
    EXPECT_EQ(answered.Header("content-type"), "application/json");
    EXPECT_EQ(fetch("/a.bin", false).status, 404);
    FileFault unavailable;
    unavailable.status = 503;
    server.SetFault("/api/x", unavailable);
    EXPECT_EQ(fetch("/api/x", false).status, 503) << "a fault of the path comes first";

    const auto records = server.Requests();
    // One record per fetch, in order: the route's answer, the 404 and the fault. records[1] is
    // thus the request for /a.bin, made without a query and with plain off.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].path, "/api/x");
    EXPECT_EQ(records[0].query, "a=1&b=%26");
    EXPECT_EQ(records[0].connection, "close");
    EXPECT_EQ(records[0].cacheControl, "no-cache");
    // The body built by the route is 17 bytes long, and the record counts it just as it does a
    // file's.
    EXPECT_EQ(records[0].bodyBytes, answered.body.size());
    EXPECT_EQ(records[1].query, "");
    EXPECT_EQ(records[1].cacheControl, "");
    server.Stop();
}
