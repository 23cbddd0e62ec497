// The network picture widget against the local server's file endpoint: a missing copy is
// downloaded and shown, six failures end the requests of a name, the fallback name replaces the
// second request, fixed addresses are cached under their MD5, the size fits the bounds, a custom
// byte handler keeps the fixed mode off the network, and unsafe names are refused.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/server/FileServer.h"
#include "engine/codec/Picture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "support/NetPump.h"
#include "ui/common/download/FileDownloadMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/UiCommonFixture.h"
#include "ui/framework/images/UINetRawImage.h"

namespace wendle::test {
namespace {

using devserver::FileFault;
using devserver::FileServer;
using HVFile::FileDownloadMgr;
namespace fs = std::filesystem;

// Encodes an opaque white picture of the given size, or gives an empty string when the encoding
// fails. Tests pick different sizes to recognize a picture by its width.
std::string Png(int w, int hgt) {
    eng::codec::Picture p;
    p.width = w;
    p.height = hgt;
    p.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(hgt) * 4, 0xff);
    auto png = eng::codec::EncodePng(p);
    return png ? std::string(png->begin(), png->end()) : std::string();
}

// The parent folders are created first, because opening a file stream does not create them. The
// stream is a temporary that closes at the end of its statement, so the bytes are on disk before
// the function returns.
void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets a file server on its own folder in the sandbox and one widget whose downloads
// point at it. A test places files under `served`, gives the widget a name and then pumps frames
// until the result arrives.
class UINetRawImageTest : public UiCommonTest {
protected:
    UINetRawImageTest() {
        Localization::SetCfgLanguages("chinese,english");
        Localization::Instance()->ResetLanguages();  // the download folder is per language
        served = h.sandbox() + "/served";
        fs::create_directories(served);
        // The server is built once its folder exists, and started before its address is used as
        // the download base.
        server.emplace(served);
        EXPECT_TRUE(server->Start());
        // Plain names are resolved against this base, so they end up as requests to the local
        // server.
        HVFile::GetFileDownloadSettings().CDNBase = server->Url("");
        mgr = FileDownloadMgr::Instance();
        obj = eng::SceneObject::Create("notice");
        obj->AddComponent<eng::RectTransform>();
        ui = obj->AddComponent<UINetRawImage>();
    }
    // Runs frames until the condition holds and tells whether it did within the limit; tests
    // assert the result before they read what the download left behind.
    bool Pump(const std::function<bool()>& pred) { return eng::test::PumpUntil(h, pred, 2000, 0.05); }
    // Counts the requests for a plain name, which is asked for under "/Res/NotVer/". Fixed
    // addresses have their own path and are looked up on the server directly.
    size_t Requests(const std::string& name) { return server->RequestsOf("/Res/NotVer/" + name).size(); }

    std::string served;
    std::optional<FileServer> server;
    FileDownloadMgr* mgr = nullptr;
    eng::SceneObject* obj = nullptr;
    UINetRawImage* ui = nullptr;
};

TEST_F(UINetRawImageTest, AMissingCopyIsDownloadedAndShown) {
    WriteFile(served + "/Res/NotVer/n.png", Png(40, 20));
    int called = 0;
    // The callback marks the moment the picture is shown, so waiting for it covers the download,
    // the saving and the decoding together.
    ui->SetCDNRes("n.png", [&] { ++called; });
    ASSERT_TRUE(Pump([&] { return called == 1; }));
    EXPECT_EQ(Requests("n.png"), 1u);
    ASSERT_NE(ui->texture(), nullptr);
    EXPECT_EQ(ui->texture()->width, 40);
    EXPECT_TRUE(fs::exists(mgr->BaseSavePath() + "NotVer/n.png"));
    // No bounds were set, so the widget takes the picture's own size.
    EXPECT_EQ(ui->rectTransform()->sizeDelta(), eng::Vector2(40, 20));
    EXPECT_TRUE(UINetRawImage::CheckUrlFileInLocal("n.png"));
}

TEST_F(UINetRawImageTest, SixFailuresEndTheRequestsAndANewNameResetsTheBudget) {
    ui->SetCDNRes("gone.png", nullptr);
    // The counter drops below 0 once the budget of six requests is spent.
    ASSERT_TRUE(Pump([&] { return ui->_retryCnt < 0; }));
    // Leaves time for a seventh request, which would break the exact count below.
    h.RunFor(1.0);
    EXPECT_EQ(Requests("gone.png"), 6u);
    ui->SetCDNRes("gone.png", nullptr);
    h.RunFor(1.0);
    EXPECT_EQ(Requests("gone.png"), 6u) << "the same name keeps its spent budget";
    ui->SetCDNRes("other.png", nullptr);
    ASSERT_TRUE(Pump([&] { return ui->_retryCnt < 0; }));
    EXPECT_EQ(Requests("other.png"), 6u);
}

// "first.png" is not on the server, so its one request fails and the next one already asks for the
// fallback. The widget's name changes with it, and the callback still fires once.
TEST_F(UINetRawImageTest, WithTheFallbackTheSecondRequestSwitchesToTheFallbackName) {
    WriteFile(served + "/Res/NotVer/fallback.png", Png(4, 4));
    int called = 0;
    ui->SetCDNRes("first.png", "fallback.png", [&] { ++called; });
    ASSERT_TRUE(Pump([&] { return called == 1; }));
    EXPECT_EQ(Requests("first.png"), 1u);
    EXPECT_EQ(Requests("fallback.png"), 1u);
    EXPECT_EQ(ui->CDNRes, "fallback.png");
}

TEST_F(UINetRawImageTest, AFixedAddressIsCachedUnderItsDigestAndShownFitted) {
    WriteFile(served + "/pics/big.png", Png(1024, 512));
    const std::string url = server->Url("/pics/big.png");
    int called = 0;
    // The picture is twice as wide as high, so width decides in a 300 x 300 box: the factor 300 /
    // 1024 turns the height 512 into 150.
    ui->SetMaxWidthHeight(300, 300, false);
    ui->SetFixedCDNRes(url, [&] { ++called; });
    ASSERT_TRUE(Pump([&] { return called == 1; }));
    // The path is the 12 characters of "cdn/Texture/" followed by 32 digits, 44 in all. The loop
    // below skips those 12 and accepts upper-case hexadecimal digits, so a lower-case digest would
    // fail.
    ASSERT_EQ(ui->FixedCDNResPath.size(), std::string("cdn/Texture/").size() + 32);
    EXPECT_TRUE(ui->FixedCDNResPath.starts_with("cdn/Texture/"));
    for (char c : ui->FixedCDNResPath.substr(12)) {
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << ui->FixedCDNResPath;
    }
    EXPECT_TRUE(fs::exists(mgr->BaseSavePath() + ui->FixedCDNResPath));
    EXPECT_EQ(ui->rectTransform()->sizeDelta(), eng::Vector2(300, 150));

    struct Case {
        int mW, mH;
        eng::Vector2 size;
    };
    // The first case shrinks to the box. A bound of 0 means no limit on that side, and a bound of
    // 2048 above the real width does not enlarge the picture.
    for (const Case& c : {Case{300, 300, {300, 150}}, Case{0, 0, {1024, 512}}, Case{2048, 0, {1024, 512}}}) {
        EXPECT_EQ(UINetRawImage::FitSize(1024, 512, c.mW, c.mH), c.size) << c.mW << "," << c.mH;
    }
}

TEST_F(UINetRawImageTest, WithAByteHandlerTheFixedModeNeverDownloads) {
    WriteFile(served + "/pics/p.png", Png(4, 4));
    std::vector<size_t> handed;
    // The handler has to be in place before the address is given, since it decides whether the
    // fixed mode downloads at all.
    ui->UserDefinedHandle = [&](const std::vector<uint8_t>& bytes) { handed.push_back(bytes.size()); };
    ui->SetFixedCDNRes(server->Url("/pics/p.png"), nullptr);
    h.RunFor(1.0);
    // The file does exist on the server, so an empty request list means that none was sent. With
    // no local copy there are no bytes to hand over either.
    EXPECT_TRUE(server->RequestsOf("/pics/p.png").empty());
    EXPECT_TRUE(handed.empty());
}

TEST_F(UINetRawImageTest, ANoticeAfterTheWidgetIsGoneIsIgnoredAndUnsafeNamesAreRefused) {
    WriteFile(served + "/Res/NotVer/late.png", Png(4, 4));
    ui->SetCDNRes("late.png", nullptr);
    // The widget goes while its download is still open; the frame that follows lets the
    // destruction take effect.
    eng::Destroy(obj);
    h.Frame(0.05);
    // The download belongs to the manager and not to the widget, so the file still arrives on
    // disk.
    ASSERT_TRUE(Pump([&] { return fs::exists(mgr->BaseSavePath() + "NotVer/late.png"); }));
    h.RunFor(0.5);  // the completion reaches no one

    auto* other = eng::SceneObject::Create("other")->AddComponent<UINetRawImage>();
    // Covers a parent step in the middle and at the start, a plain subfolder, a colon and a
    // backslash. A refused name leaves the widget's name empty, and the local check answers false
    // for it as well.
    for (const char* bad : {"a/../b", "../x.png", "dir/x.png", "c:x.png", "a\\b"}) {
        other->SetCDNRes(bad, nullptr);
        EXPECT_EQ(other->CDNRes, "") << bad;
        EXPECT_FALSE(UINetRawImage::CheckFileInLocal(bad, true)) << bad;
    }
    h.RunFor(0.5);
    // Looks through the whole request log, after a pause in which a refused name could still have
    // been sent.
    for (const auto& r : server->Requests()) {
        EXPECT_EQ(r.path.find(".."), std::string::npos) << r.path;
    }
}

}  // namespace
}  // namespace wendle::test
