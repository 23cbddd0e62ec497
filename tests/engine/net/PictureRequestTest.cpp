// PictureRequest: pictures over HTTP and from local files, decoded, and every way a load fails.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/codec/Picture.h"
#include "engine/net/PictureRequest.h"
#include "NetTestServers.h"
#include "support/EngineHarness.h"
#include "support/NetPump.h"

namespace {

using eng::PictureRequest;
using eng::test::HttpSeen;
using eng::test::HttpServerOptions;
using eng::test::TestHttpServer;

// Loads pictures through PictureRequest from a local HTTP server and from sandbox files, and
// checks the decoded size or the error text. A table of cases drives one loop, which pumps the
// engine until each request is done. Png makes the input, with four bytes per pixel, so 3 by 2
// needs 24 bytes; it returns an empty string if encoding fails.
std::string Png(int w, int h) {
    eng::codec::Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(static_cast<size_t>(w * h * 4), 0x5a);
    auto png = eng::codec::EncodePng(p);
    return png ? eng::codec::AsText(*png) : std::string();
}

TEST(PictureRequestTest, LoadsOverHttpOrFromAFileAndSaysWhyNot) {
    eng::test::EngineHarness h;
    HttpServerOptions opt;
    opt.handler = [](const HttpSeen& seen) {
        eng::test::HttpReply r;
        if (seen.target == "/ok.png") {
            r.body = Png(3, 2);
        } else if (seen.target == "/junk.png") {
            r.body = "not a picture";
        } else {
            r.status = 404;
        }
        return r;
    };
    TestHttpServer server(opt);
    const std::string file = h.sandbox() + "/pic.png";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // request reads it.
    std::ofstream(file, std::ios::binary) << Png(5, 4);
    eng::codec::PictureLimits tiny;
    // The 3 by 2 picture has 6 pixels, over this limit of 4, so the address that loads in the
    // first case fails here.
    tiny.maxPixels = 4;

    struct Case {
        std::string url;
        eng::codec::PictureLimits limits;
        int width;  // 0: the load fails
        std::string errorPart;
    };
    const std::vector<Case> cases{
        {server.Url("/ok.png"), {}, 3, ""},
        {server.Url("/missing.png"), {}, 0, "404"},
        {server.Url("/junk.png"), {}, 0, "cannot decode"},
        {server.Url("/ok.png"), tiny, 0, "cannot decode"},
        {"file://" + file, {}, 5, ""},
        {"file://" + h.sandbox() + "/none.png", {}, 0, "cannot read"},
        {"ftp://x/y.png", {}, 0, "bad address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        PictureRequest req(h.GetEngine(), c.url, c.limits);
        // Failed loads must also reach IsDone, or this wait ends the test.
        ASSERT_TRUE(eng::test::PumpUntil(h, [&] { return req.IsDone(); }));
        if (c.width == 0) {
            EXPECT_NE(req.error().find(c.errorPart), std::string::npos) << req.error();
            // A failure must leave no partly filled picture behind.
            EXPECT_EQ(req.picture().width, 0);
            continue;
        }
        ASSERT_TRUE(req.error().empty()) << req.error();
        EXPECT_EQ(req.picture().width, c.width);
        EXPECT_EQ(req.picture().pixels.size(), static_cast<size_t>(req.picture().width * req.picture().height * 4));
        // Dispose must release the pixels while the request object itself still exists.
        req.Dispose();
        EXPECT_TRUE(req.picture().pixels.empty());
    }

    // Gone before its answer: nothing arrives afterwards.
    auto early = std::make_unique<PictureRequest>(h.GetEngine(), server.Url("/ok.png"));
    // The request is destroyed before any frame is pumped for it; the frames that follow would
    // expose a late callback into the dead object.
    early.reset();
    h.RunFrames(3);
}

}  // namespace
