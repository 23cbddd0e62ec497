// The engine's HTTP client against scripted loopback servers.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Files.h"
#include "engine/core/Result.h"
#include "engine/net/HttpClient.h"
#include "NetTestServers.h"
#include "support/EngineHarness.h"
#include "support/LoopbackSockets.h"
#include "support/NetPump.h"

namespace {

using eng::HttpClient;
using eng::HttpErrorKind;
using eng::HttpRequest;
using eng::HttpResponse;
using eng::test::HttpSeen;
using eng::test::HttpServerOptions;
using eng::test::PumpUntil;
using eng::test::TestHttpServer;
namespace fs = std::filesystem;

// Runs whole HTTP exchanges between HttpClient and scripted local servers. A server's handler
// decides the reply; the client's callback delivers the result while the test pumps engine frames,
// so nothing completes unless frames run. Fetch wraps that cycle for a single request, while tests
// about cancelling, lifetime or sinks call Get and pump on their own. Results are judged by the
// response, the requests the server saw, and the files left in the sandbox. Pattern supplies
// bodies whose bytes depend on their position.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        // The product alone repeats its low byte every 256 bytes. Mixing in i >> 9 changes the
        // pattern every 512 bytes: byte 0 is 0 but byte 512 is 1, so lost or swapped blocks do not
        // compare equal by chance.
        s[i] = static_cast<char>((i * 131) ^ (i >> 9));
    }
    return s;
}

// The names in a folder, sorted; empty when it does not exist.
std::vector<std::string> FolderNames(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code passed in, a folder that cannot be opened gives an empty loop instead of
    // an exception.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        names.push_back(e.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before tests compare them
    // with a literal list.
    std::sort(names.begin(), names.end());
    return names;
}

// A server that takes every request and never answers it.
HttpServerOptions NeverAnswering() {
    HttpServerOptions opt;
    opt.handler = [](const HttpSeen&) {
        eng::test::HttpReply r;
        // A request to this server ends only from the client's side, by its time limit, a cancel
        // or the client's destruction.
        r.hang = true;
        return r;
    };
    return opt;
}

// Each test gets a fresh harness and client, so a test starts with no requests running and with
// its own engine.
class HttpClientTest : public ::testing::Test {
protected:
    // Runs one request to its end.
    HttpResponse Fetch(HttpRequest req, int maxFrames = 400) {
        std::optional<HttpResponse> out;
        // The callback only stores the response. The loop below sees the stored value and stops
        // pumping.
        client.Get(std::move(req), [&](HttpResponse r) { out = std::move(r); });
        EXPECT_TRUE(PumpUntil(
            h, [&] { return out.has_value(); }, maxFrames));
        if (!out) {
            // ASSERT macros cannot be used in a function that returns a value. A request that does
            // not finish is recorded as a failure above, and the caller gets a response whose
            // error text says why.
            HttpResponse none;
            none.error = "no completion";
            return none;
        }
        return std::move(*out);
    }

    eng::test::EngineHarness h;
    // Declared after the harness, so it is destroyed first, while the engine it was built on still
    // exists.
    HttpClient client{h.GetEngine()};
};

TEST_F(HttpClientTest, GetsIntoMemoryWithRequestAndResponseHeaders) {
    HttpServerOptions opt;
    opt.handler = [](const HttpSeen& seen) {
        eng::test::HttpReply r;
        r.headers = {{"X-Reply", "yes"}};
        // The reply echoes what arrived, so one comparison of the body shows that both the request
        // header and the target with its query were sent.
        r.body = "token=" + seen.Header("X-Token") + " target=" + seen.target;
        return r;
    };
    TestHttpServer server(opt);
    HttpRequest req;
    req.url = server.Url("/api/getBeforeLoginData?channel=7");
    req.headers = {{"X-Token", "abc"}};
    auto r = Fetch(req);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "token=abc target=/api/getBeforeLoginData?channel=7");
    // The server sent the name as X-Reply. Finding it in lower case shows that the lookup ignores
    // case.
    EXPECT_EQ(r.Header("x-reply"), "yes");
    EXPECT_EQ(r.bytes, r.body.size());
    ASSERT_EQ(server.Requests().size(), 1u);
    // The port belongs in Host because it is not the default one for http.
    EXPECT_EQ(server.Requests()[0].Header("Host"), "127.0.0.1:" + std::to_string(server.Port()));
}

TEST_F(HttpClientTest, ReportsStatusAndReadsEveryBodyShape) {
    struct Case {
        const char* name;
        eng::test::HttpReply reply;
        bool ok;
    };
    // The reply fields are status, headers, body and whether the body is chunked. No memory limit
    // is set on the request, so the default has to leave room for 3,000,000 bytes.
    std::vector<Case> cases = {
        {"not found", {404, {}, "nope"}, false},
        {"chunked", {200, {}, Pattern(100'000), true}, true},
        {"empty", {204, {}, ""}, true},
        {"large", {200, {}, Pattern(3'000'000)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpServerOptions opt;
        opt.handler = [&](const HttpSeen&) { return c.reply; };
        TestHttpServer server(opt);
        HttpRequest req;
        req.url = server.Url("/x");
        auto r = Fetch(req);
        // An answer with an error status is still a complete exchange: for the 404, error stays
        // empty and only Ok() is false.
        EXPECT_TRUE(r.error.empty()) << r.error;
        EXPECT_EQ(r.status, c.reply.status);
        EXPECT_EQ(r.Ok(), c.ok);
        // The bodies are compared inside EXPECT_TRUE so that a mismatch does not print megabytes
        // of bytes.
        EXPECT_TRUE(r.body == c.reply.body);
    }
}

TEST_F(HttpClientTest, TimeOutEndsAnUnansweredRequest) {
    TestHttpServer server(NeverAnswering());
    HttpRequest req;
    req.url = server.Url("/slow");
    req.timeoutSeconds = 0.2;
    auto r = Fetch(req);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
    // No status line arrived, so the status keeps 0. A caller can tell this from a server that
    // answered with an error.
    EXPECT_EQ(r.status, 0);
    // A request that timed out no longer counts as running once its completion has been delivered.
    EXPECT_EQ(client.Running(), 0u);
}

TEST_F(HttpClientTest, AFailureSaysItsKind) {
    EXPECT_EQ(client.Running(), 0u);
    // Nothing listens on this port, so connecting is refused at once rather than running into the
    // time limit.
    const std::string closedUrl = "http://127.0.0.1:" + std::to_string(eng::test::ClosedPort()) + "/x";
    eng::test::HttpReply cut;
    cut.body = Pattern(200'000);
    // The server ends the connection before the whole body has been sent. This counts as a
    // connection failure although an answer had begun.
    cut.cutShort = true;
    HttpServerOptions cutOpt;
    cutOpt.handler = [&](const HttpSeen&) { return cut; };
    TestHttpServer cutting(cutOpt);
    TestHttpServer silent(NeverAnswering());
    HttpServerOptions okOpt;
    okOpt.handler = [](const HttpSeen&) { return eng::test::HttpReply{404, {}, "nope"}; };
    TestHttpServer answering(okOpt);
    struct Case {
        const char* name;
        std::string url;
        HttpErrorKind kind;
    };
    for (const Case& c : {Case{"answered, even 404", answering.Url("/x"), HttpErrorKind::None},
                          Case{"no answer in time", silent.Url("/slow"), HttpErrorKind::ProcessingTimeout},
                          Case{"refused", closedUrl, HttpErrorKind::Connection},
                          Case{"cut short", cutting.Url("/cut"), HttpErrorKind::Connection},
                          Case{"not an address", "ftp://x/y", HttpErrorKind::Request}}) {
        SCOPED_TRACE(c.name);
        HttpRequest req;
        req.url = c.url;
        // The limit applies to every case, but only the silent server is meant to reach it. The
        // others should end well within it.
        req.timeoutSeconds = 0.3;
        auto r = Fetch(req);
        EXPECT_EQ(r.kind, c.kind) << r.error;
        // The kind and the text must agree: a message is present exactly when the kind is not
        // None.
        EXPECT_EQ(r.error.empty(), c.kind == HttpErrorKind::None);
    }
}

TEST_F(HttpClientTest, DownloadsToAFileWithProgress) {
    // That is 1,048,699 bytes, an odd number, so reading in blocks of any even size ends with a
    // short block.
    const std::string body = Pattern((1 << 20) + 123);
    HttpServerOptions opt;
    opt.handler = [&](const HttpSeen&) { return eng::test::HttpReply{200, {}, body}; };
    TestHttpServer server(opt);
    std::vector<std::pair<uint64_t, uint64_t>> seen;
    HttpRequest req;
    req.url = server.Url("/pkg.bin");
    // The test does not create deep/er, so the download has to make the missing folders itself.
    req.outputFile = h.sandbox() + "/deep/er/pkg.bin";
    req.progress = [&](uint64_t got, uint64_t total) { seen.emplace_back(got, total); };
    auto r = Fetch(req);
    ASSERT_TRUE(r.Ok()) << r.error;
    // The bytes went to the file, so the body in memory stays empty while bytes still gives the
    // full count.
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(r.bytes, body.size());
    EXPECT_EQ(eng::Files::ReadAll(req.outputFile).value_or(""), body);
    EXPECT_EQ(FolderNames(h.sandbox() + "/deep/er"), std::vector<std::string>{"pkg.bin"}) << "no staging file is left";
    ASSERT_FALSE(seen.empty());
    // Progress may repeat a value but must not go backwards.
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_LE(seen[i - 1].first, seen[i].first);
    }
    // The last report has to cover the whole body, with the announced length as its total.
    EXPECT_EQ(seen.back().first, body.size());
    EXPECT_EQ(seen.back().second, body.size());
}

TEST_F(HttpClientTest, FailedDownloadKeepsTheOldFileAndLeavesNoPart) {
    eng::test::HttpReply cut;
    cut.body = Pattern(200'000);
    cut.cutShort = true;
    struct Case {
        const char* name;
        eng::test::HttpReply reply;
        std::function<void(const HttpResponse&)> check;
    };
    const Case cases[] = {
        {"body broken off", cut,
         [](const HttpResponse& r) { EXPECT_NE(r.error.find("broken off"), std::string::npos) << r.error; }},
        {"error answer", eng::test::HttpReply{404, {}, "<html>not found</html>"},
         [](const HttpResponse& r) {
             EXPECT_EQ(r.status, 404);
             EXPECT_FALSE(r.Ok());
             EXPECT_EQ(r.body, "<html>not found</html>") << "the error page is kept like any body";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpServerOptions opt;
        opt.handler = [&c](const HttpSeen&) { return c.reply; };
        TestHttpServer server(opt);
        const std::string folder = h.sandbox() + "/kept";
        std::string target = folder + "/old.bin";
        // Each case starts with a file in place, so the checks below can tell a file left alone
        // from one that was replaced, emptied or deleted.
        ASSERT_TRUE(eng::Files::WriteAtomic(target, "old"));
        HttpRequest req;
        req.url = server.Url("/file");
        req.outputFile = target;
        c.check(Fetch(req));
        EXPECT_EQ(eng::Files::ReadAll(target).value_or(""), "old");
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"old.bin"}) << "no staging file is left";
    }
}

TEST_F(HttpClientTest, ADownloadToAFileStopsAtItsCapAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        bool chunked;  // no length announced: the cap is found as the body arrives
        // The cap counts bytes of the file, and 0 means there is none.
        uint64_t cap;
        bool ok;
    };
    // The body is 5000 bytes in each case. A cap of 5000 lets it through, so the limit itself is
    // still allowed and only a byte beyond it fails.
    const Case cases[] = {
        {"announced, over the cap", false, 1000, false},
        {"chunked, over the cap", true, 1000, false},
        {"announced, at the cap", false, 5000, true},
        {"chunked, at the cap", true, 5000, true},
        {"no cap", true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpServerOptions opt;
        opt.handler = [&c](const HttpSeen&) { return eng::test::HttpReply{200, {}, Pattern(5000), c.chunked}; };
        TestHttpServer server(opt);
        const std::string folder = h.sandbox() + "/capped";
        const std::string target = folder + "/old.bin";
        ASSERT_TRUE(eng::Files::WriteAtomic(target, "old"));
        HttpRequest req;
        req.url = server.Url("/file");
        req.outputFile = target;
        req.maxFileBytes = c.cap;
        auto r = Fetch(req);
        EXPECT_EQ(r.Ok(), c.ok) << r.error;
        if (!c.ok) {
            // Both refusals use a cap of 1000, so the same text fits whether the announced length
            // or the arriving data gave it away.
            EXPECT_NE(r.error.find("over the file limit of 1000 bytes"), std::string::npos) << r.error;
        }
        // A refused download leaves the old content whole; an accepted one replaces all of it.
        EXPECT_EQ(eng::Files::ReadAll(target).value_or(""), c.ok ? Pattern(5000) : "old");
        EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"old.bin"}) << "no staging file is left";
    }
}

TEST_F(HttpClientTest, ADownloadIsNeverWrittenThroughALinkBesideItsTarget) {
    HttpServerOptions opt;
    opt.handler = [](const HttpSeen&) { return eng::test::HttpReply{200, {}, "downloaded"}; };
    TestHttpServer server(opt);
    const std::string folder = h.sandbox() + "/dl";
    const std::string outside = h.sandbox() + "/outside.bin";
    ASSERT_TRUE(eng::Files::WriteAtomic(outside, "untouched"));
    // The folder has to exist before the link can be placed in it.
    fs::create_directories(folder);
    fs::create_symlink(outside, folder + "/pkg.bin.part");  // where a fixed staging name would be
    HttpRequest req;
    req.url = server.Url("/pkg.bin");
    req.outputFile = folder + "/pkg.bin";
    auto r = Fetch(req);
    ASSERT_TRUE(r.Ok()) << r.error;
    // Opening the linked name for writing would have followed it and changed this file.
    EXPECT_EQ(eng::Files::ReadAll(outside).value_or(""), "untouched");
    // symlink_status does not follow links, so a link at the target's own name would fail here
    // instead of passing as the file it points to.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(req.outputFile)));
    EXPECT_EQ(eng::Files::ReadAll(req.outputFile).value_or(""), "downloaded");
}

TEST_F(HttpClientTest, ClientGoesWhileARefusedRequestAwaitsItsFailure) {
    // The failure of a request refused before it started is still queued for the next frame
    // when the client goes; nothing may be cancelled on the network thread for it.
    std::optional<HttpResponse> out;
    {
        HttpClient shortLived(h.GetEngine());
        HttpRequest req;
        req.url = "not an address";
        shortLived.Get(req, [&](HttpResponse r) { out = std::move(r); });
        // A refused request counts as running until its failure has been delivered, and no frame
        // has been pumped yet.
        EXPECT_EQ(shortLived.Running(), 1u);
    }
    // A request that then runs to its end shows the network thread went past that point.
    HttpServerOptions opt;
    opt.handler = [](const HttpSeen&) { return eng::test::HttpReply{200, {}, "after"}; };
    TestHttpServer server(opt);
    HttpRequest after;
    after.url = server.Url("/after");
    // This uses the fixture's client on the same engine. Fetch pumps frames until the answer
    // arrives, so the queued failure of the first client has had its chance to run.
    EXPECT_EQ(Fetch(after).body, "after");
    EXPECT_FALSE(out.has_value()) << "no completion after the client is gone";
}

TEST_F(HttpClientTest, RefusesWhatItMustNotSend) {
    const uint16_t deadPort = eng::test::ClosedPort();
    HttpServerOptions big;
    big.handler = [](const HttpSeen&) { return eng::test::HttpReply{200, {}, Pattern(5000)}; };
    TestHttpServer server(big);
    HttpServerOptions bigChunked;
    bigChunked.handler = [](const HttpSeen&) { return eng::test::HttpReply{200, {}, Pattern(5000), true}; };
    TestHttpServer chunkedServer(bigChunked);

    struct Case {
        const char* name;
        HttpRequest req;
    };
    std::vector<Case> cases(6);
    cases[0] = {"not http", {}};
    cases[0].req.url = "ws://127.0.0.1/";
    cases[1] = {"bad address", {}};
    cases[1].req.url = "http://";
    cases[2] = {"header injection", {}};
    cases[2].req.url = server.Url("/");
    // The line break would turn one header value into two header lines, so the request has to be
    // refused before anything is sent.
    cases[2].req.headers = {{"X-A", "1\r\nX-Evil: 1"}};
    cases[3] = {"nothing listens", {}};
    cases[3].req.url = "http://127.0.0.1:" + std::to_string(deadPort) + "/";
    cases[4] = {"over the memory limit", {}};
    cases[4].req.url = server.Url("/");
    // The body has 5000 bytes. Here its length is announced up front, while in the next case the
    // chunked body has to be counted as it arrives.
    cases[4].req.maxMemoryBytes = 1000;
    cases[5] = {"over the memory limit, chunked", {}};
    cases[5].req.url = chunkedServer.Url("/");
    cases[5].req.maxMemoryBytes = 1000;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Fetch(c.req);
        EXPECT_FALSE(r.error.empty());
        EXPECT_FALSE(r.Ok());
        // Even a body given up part of the way must not leave more than the limit in memory.
        EXPECT_LE(r.body.size(), 1000u);
    }
    // The header injection case points at this server as well, so a count of 1 shows that it was
    // stopped on the client's side. The chunked case has its own server.
    EXPECT_EQ(server.Requests().size(), 1u);  // only the over-limit request reached it
}

TEST_F(HttpClientTest, CancelledRequestsCompleteNever) {
    TestHttpServer server(NeverAnswering());
    int completions = 0;
    HttpRequest req;
    req.url = server.Url("/");
    // The id is kept for the explicit Cancel below. The second client's request is ended by
    // destroying that client instead.
    auto id = client.Get(req, [&](HttpResponse) { ++completions; });
    {
        HttpClient second(h.GetEngine());
        second.Get(req, [&](HttpResponse) { ++completions; });
        // Waits until both requests have reached the server, so the cancel and the destructor act
        // on exchanges under way and not on ones still queued.
        ASSERT_TRUE(PumpUntil(
            h, [&] { return server.Requests().size() == 2; }, 400, 0.01));
    }  // destroyed with its request running
    client.Cancel(id);
    // Cancel takes effect on the count at once, without a frame in between.
    EXPECT_EQ(client.Running(), 0u);
    // The condition is never true, so this simply runs 10 frames in which a late completion would
    // show. Its result is ignored for that reason.
    PumpUntil(
        h, [] { return false; }, 10, 0.01);
    EXPECT_EQ(completions, 0);
}

TEST_F(HttpClientTest, SecureRequestsVerifyTheServer) {
    eng::test::TestCertificateAuthority ca;
    auto good = ca.Issue({"localhost"}, {"127.0.0.1"});
    // It carries the same host name as the good certificate, so what sets the two apart is who
    // signed them.
    auto untrusted = eng::test::TestCertificateAuthority::SelfSigned({"localhost"});
    for (auto [cert, ok] : {std::pair{&good, true}, std::pair{&untrusted, false}}) {
        HttpServerOptions opt;
        opt.tls = cert;
        TestHttpServer server(opt);
        HttpRequest req;
        // The address uses the name localhost, which both certificates carry, so the name check
        // cannot be the cause of the failure.
        req.url = server.Url("/secure", "localhost");
        // The test's own root is passed in both cases. It vouches for the issued certificate and
        // does nothing for the self-signed one.
        req.tls.extraCaPem = ca.RootPem();
        auto r = Fetch(req);
        EXPECT_EQ(r.Ok(), ok) << r.error;
        if (ok) {
            EXPECT_EQ(r.body, "ok");
        } else {
            EXPECT_NE(r.error.find("TLS"), std::string::npos) << r.error;
        }
    }
}

// A sink that records what reaches it, in order.
class RecordingSink final : public eng::HttpDownloadSink {
public:
    explicit RecordingSink(size_t block, bool acceptAll = false) : buffer(block), acceptAll_(acceptAll) {}

    // Hands out the whole buffer every time. The client fills it and then reports the filled part
    // through ReceiveData, so the buffer must not be resized during a download.
    std::span<uint8_t> ReceiveBuffer() override { return buffer; }
    bool ReceiveResponse(int status, const Headers& headers) override {
        calls.push_back("response " + std::to_string(status));
        for (const auto& [n, v] : headers) {
            // Other headers are left out, so the expected call lists do not depend on what else
            // the server sends.
            if (n == "X-Part") {
                calls.push_back("header " + v);
            }
        }
        // Without acceptAll the base class decides. The tests below show that it takes 200 and 206
        // and refuses 404.
        return acceptAll_ || HttpDownloadSink::ReceiveResponse(status, headers);
    }
    void ReceiveContentLengthHeader(uint64_t length) override { calls.push_back("length " + std::to_string(length)); }
    bool ReceiveData(const uint8_t* data, size_t length) override {
        // The data has to be the sink's own buffer, filled from its start, not a copy made
        // elsewhere.
        EXPECT_EQ(data, buffer.data());
        EXPECT_LE(length, buffer.size());
        maxBlock = std::max(maxBlock, length);
        body.append(reinterpret_cast<const char*>(data), length);
        ++blocks;
        // The block is stored before the answer is given, so the refused block is part of body.
        // With stopAfter 2, the first block gives 1 < 2 and goes on, and the second gives 2 < 2
        // and stops.
        return stopAfter == 0 || blocks < stopAfter;
    }
    // Records the byte count at this moment, so a block arriving after the end would leave a
    // number that is too small.
    void CompleteContent() override { calls.push_back("complete " + std::to_string(body.size())); }

    std::vector<uint8_t> buffer;
    std::vector<std::string> calls;
    std::string body;
    size_t blocks = 0;
    size_t maxBlock = 0;
    size_t stopAfter = 0;  // 0: take everything

private:
    bool acceptAll_;
};

TEST_F(HttpClientTest, SinkGetsStatusHeadersBlocksThenTheEndAndNeverFallsFarBehind) {
    const std::string file = Pattern(100'000);
    for (bool chunked : {false, true}) {
        SCOPED_TRACE(chunked);
        HttpServerOptions opt;
        opt.handler = [&](const HttpSeen&) {
            eng::test::HttpReply r;
            r.status = 206;
            r.headers = {{"X-Part", "yes"}};
            r.body = file;
            r.chunked = chunked;
            return r;
        };
        TestHttpServer server(opt);
        // The test shares ownership with the request, so it can still read the sink after the
        // request is finished.
        auto sink = std::make_shared<RecordingSink>(4096);
        HttpRequest req;
        req.url = server.Url("/f");
        req.sink = sink;
        // When a sink is set it takes the body and the output file is not used. The check at the
        // end confirms that no such file appears.
        req.outputFile = h.sandbox() + "/ignored";
        // The network side may be at most one block ahead of what the sink has taken.
        uint64_t worstLead = 0;
        req.progress = [&](uint64_t received, uint64_t) {
            // The lead is what the network has received minus what the sink has taken. The inner
            // min keeps the unsigned difference from wrapping when the sink is level or ahead.
            // With 8192 received and 4096 taken it is 4096, the most allowed.
            worstLead = std::max<uint64_t>(worstLead, received - std::min<uint64_t>(received, sink->body.size()));
        };
        std::vector<std::string> callsAtDone;
        std::optional<HttpResponse> out;
        client.Get(req, [&](HttpResponse r) {
            // Copied inside the completion, so the comparison below proves that CompleteContent
            // had already run by then.
            callsAtDone = sink->calls;
            out = std::move(r);
        });
        ASSERT_TRUE(PumpUntil(
            h, [&] { return out.has_value(); }, 2000));
        ASSERT_TRUE(out->Ok()) << out->error;
        EXPECT_EQ(out->status, 206);
        EXPECT_EQ(out->bytes, file.size());
        EXPECT_TRUE(out->body.empty());
        EXPECT_EQ(sink->body, file);
        // 100,000 bytes are more than one buffer of 4096, so at least one block has to fill the
        // buffer completely.
        EXPECT_EQ(sink->maxBlock, 4096u);
        EXPECT_LE(worstLead, 4096u);
        std::vector<std::string> expected{"response 206", "header yes"};
        // A chunked answer announces no length, so the sink gets no length call.
        if (!chunked) {
            expected.push_back("length 100000");
        }
        expected.push_back("complete 100000");
        EXPECT_EQ(callsAtDone, expected);
        EXPECT_FALSE(fs::exists(h.sandbox() + "/ignored"));
    }
}

TEST_F(HttpClientTest, SinkRefusalsAndBrokenBodiesFailWithoutTheEnd) {
    struct Case {
        const char* name;
        int status;
        bool cutShort;
        size_t stopAfter;
        bool acceptAll;
        std::string errorPart;
        size_t bodyBytes;
    };
    // Two blocks of 1024 give 2048 bytes for the sink that stops. The cut body delivers 10,000 of
    // its 20,000 bytes, and the sink keeps what arrived before the break.
    const std::vector<Case> cases{
        {"error status refused by default", 404, false, 0, false, "refused the answer with status 404", 0},
        {"a sink may take an error page", 500, false, 0, true, "", 20'000},
        {"sink stops after two blocks", 200, false, 2, false, "stopped the download", 2048},
        {"body cut off", 200, true, 0, false, "broken off", 10'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpServerOptions opt;
        opt.handler = [&](const HttpSeen&) {
            eng::test::HttpReply r;
            r.status = c.status;
            r.body = Pattern(20'000);
            r.cutShort = c.cutShort;
            return r;
        };
        TestHttpServer server(opt);
        auto sink = std::make_shared<RecordingSink>(1024, c.acceptAll);
        sink->stopAfter = c.stopAfter;
        HttpRequest req;
        req.url = server.Url("/f");
        req.sink = sink;
        auto r = Fetch(req, 2000);
        // The status is reported even when the request fails later, because the answer's head had
        // already arrived.
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(sink->body.size(), c.bodyBytes);
        // The end has to be the last call recorded. rfind with position 0 only matches at the
        // start of the text, so this asks whether the call begins with "complete".
        const bool completed = !sink->calls.empty() && sink->calls.back().rfind("complete", 0) == 0;
        if (c.errorPart.empty()) {
            EXPECT_TRUE(r.error.empty()) << r.error;
            EXPECT_TRUE(completed);
        } else {
            EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
            // No end is signalled after a refusal or a broken body, so a sink can take
            // CompleteContent as proof that the whole body came through.
            EXPECT_FALSE(completed);
        }
    }
}

}  // namespace
