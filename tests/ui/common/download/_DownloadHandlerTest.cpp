// _DownloadHandler: the three modes' files, the answers it takes, the totals and the completion.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineHarness.h"
#include "ui/common/download/_DownloadHandler.h"
#include "util/io/BufferAllocator.h"
#include "util/io/FileError.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Feeds `bytes` through the handler's buffer, as the HTTP client does.
bool Feed(_DownloadHandler& h, const std::string& bytes) {
    auto buffer = h.ReceiveBuffer();
    if (buffer.size() < bytes.size()) {
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return h.ReceiveData(buffer.data(), bytes.size());
}

class DownloadHandlerTest : public ::testing::Test {
protected:
    eng::test::EngineHarness h;
    std::string dir = h.sandbox() + "/dl";
    std::string target = dir + "/pic.png";
};

TEST_F(DownloadHandlerTest, NumberedModeCountsAttemptsResumesAndWraps) {
    struct Case {
        const char* counter;  // nullptr: no counter file
        bool resume;
        std::string held;  // bytes already in the temporary file of the counter's number
        int expectedNum;
        uint64_t expectedDowned;
    };
    const std::vector<Case> cases{
        {nullptr, false, "", 1, 0},      {"7", false, "old", 8, 0},
        {" 7\n", true, "old", 7, 3},     {"2147483646", false, "old", 0, 0},
        {"2147483647", false, "", 1, 0},  // out of range counts as 0
        {"-3", false, "", 1, 0},         {"abc", true, "xy", 0, 2},
        {nullptr, true, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter ? c.counter : "(none)");
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.counter) {
            Write(target + ".num", c.counter);
        }
        int before = _DownloadHandler::_ReadTempFileEndNum(target);
        if (!c.held.empty()) {
            Write(target + ".tempac." + std::to_string(before), c.held);
        }
        auto w = _DownloadHandler::Create(target, 1024, c.resume);
        const std::string temp = target + ".tempac." + std::to_string(c.expectedNum);
        EXPECT_EQ(w->TempFilePath(), temp);
        EXPECT_EQ(w->DownedLength(), c.expectedDowned);
        EXPECT_EQ(_DownloadHandler::_ReadTempFileEndNum(target), c.resume ? before : c.expectedNum);
        EXPECT_TRUE(fs::exists(temp));
        EXPECT_EQ(w->ReceiveBuffer().size(), 1024u);
        ASSERT_TRUE(Feed(*w, "new"));
        EXPECT_EQ(Read(temp), (c.resume ? c.held : std::string()) + "new");
    }
}

TEST_F(DownloadHandlerTest, PlainAndAddressModesKeepWhatMatches) {
    Write(target + ".tempac", "4444");
    auto plain = _DownloadHandler::Create(target);
    EXPECT_EQ(plain->DownedLength(), 4u);
    EXPECT_EQ(plain->ReceiveBuffer().size(), 204'800u);
    EXPECT_EQ(plain->FileNameTemp(), "pic.png.tempac");
    plain->OnDispose();

    struct Case {
        const char* marker;  // nullptr: none
        uint64_t downed;
    };
    for (const Case& c : {Case{nullptr, 0}, Case{"http://a/pic.png\n", 4}, Case{"http://b/pic.png", 0}}) {
        SCOPED_TRACE(c.marker ? c.marker : "(none)");
        fs::remove(dir + "/url");
        if (c.marker) {
            Write(dir + "/url", c.marker);
        }
        Write(target + ".tempac", "4444");
        auto w = _DownloadHandler::Create("http://a/pic.png", target);
        EXPECT_EQ(w->DownedLength(), c.downed);
        EXPECT_EQ(Read(target + ".tempac").size(), c.downed);
        EXPECT_EQ(Read(dir + "/url").substr(0, 16), "http://a/pic.png");
    }
}

TEST_F(DownloadHandlerTest, TotalsProgressAndCompletionOverAnOldTarget) {
    Write(target, "old target");
    Write(target + ".num", "2");
    Write(target + ".tempac.2", std::string(4000, 'a'));
    // Backslashes name the same files.
    std::string windowsStyle = target;
    std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
    auto w = _DownloadHandler::Create(windowsStyle, 1000, true);
    EXPECT_EQ(w->DirectoryPath(), dir);
    EXPECT_EQ(w->FileName(), "pic.png");
    EXPECT_EQ(w->DownedLength(), 4000u);
    std::vector<uint64_t> totals;
    std::vector<float> progress;
    std::vector<std::string> completed;
    w->RegisteReceiveTotalLengthBack([&](uint64_t t) { totals.push_back(t); });
    w->RegisteProgressBack([&](float p) { progress.push_back(p); });
    w->RegisteCompleteBack([&](const std::string& p) { completed.push_back(p); });
    w->RegisteProgressBack(nullptr);
    EXPECT_TRUE(w->ReceiveResponse(206, {{"content-range", "bytes 4000-4999/5000"}}));
    w->ReceiveContentLengthHeader(1000);
    EXPECT_EQ(w->ContentLength(), 5000u);
    ASSERT_TRUE(Feed(*w, std::string(500, 'b')));
    ASSERT_TRUE(Feed(*w, std::string(500, 'c')));
    EXPECT_EQ(totals, std::vector<uint64_t>{5000});
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress[0], 0.9f);
    EXPECT_FLOAT_EQ(progress[1], 1.0f);
    EXPECT_FALSE(w->TagFinish());
    w->CompleteContent();
    EXPECT_TRUE(w->TagFinish());
    EXPECT_TRUE(w->CompleteError().empty());
    EXPECT_EQ(completed, std::vector<std::string>{target});
    EXPECT_EQ(Read(target), std::string(4000, 'a') + std::string(500, 'b') + std::string(500, 'c'));
    EXPECT_FALSE(fs::exists(target + ".tempac.2"));
    EXPECT_EQ(Read(target + ".num"), "2");  // the counter stays
    EXPECT_FALSE(Feed(*w, "x"));            // nothing more after the end
}

TEST_F(DownloadHandlerTest, TakesOnlyAnswersThatFitTheHeldBytes) {
    struct Case {
        const char* name;
        int status;
        std::string contentRange;
        bool accepted;
        std::string fileAfter;  // the temporary file once the answer was taken or refused
    };
    const std::vector<Case> cases{
        {"206 at the held bytes", 206, "bytes 3-9/10", true, "abc"},
        {"206 elsewhere starts over", 206, "bytes 0-9/10", false, ""},
        {"206 without a range", 206, "", false, ""},
        {"206 with a broken range", 206, "bytes x-9/10", false, ""},
        {"200 starts over", 200, "", true, ""},
        {"404", 404, "", false, "abc"},
        {"416", 416, "bytes */3", false, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        Write(target + ".tempac.0", "abc");
        auto w = _DownloadHandler::Create(target, 64, true);
        ASSERT_EQ(w->DownedLength(), 3u);
        eng::HttpDownloadSink::Headers headers;
        if (!c.contentRange.empty()) {
            headers.emplace_back("Content-Range", c.contentRange);
        }
        EXPECT_EQ(w->ReceiveResponse(c.status, headers), c.accepted);
        EXPECT_EQ(Read(target + ".tempac.0"), c.fileAfter);
        EXPECT_EQ(w->DownedLength(), c.fileAfter.size());
    }
}

TEST_F(DownloadHandlerTest, DisposeOnceThenNothingIsWrittenAndTempFilesGo) {
    auto w = _DownloadHandler::Create(target, 4096, false);
    const uint8_t* buffer = w->ReceiveBuffer().data();
    ASSERT_TRUE(Feed(*w, "part"));
    w->OnDispose();
    w->OnDispose();
    EXPECT_TRUE(w->ReceiveBuffer().empty());
    EXPECT_FALSE(Feed(*w, "more"));
    // The buffer went back once: the next writer of that size gets it, the one after a new one.
    auto again = BufferAllocator::Alloc(4096, true);
    EXPECT_EQ(again.data(), buffer);
    EXPECT_EQ(BufferAllocator::Alloc(4096, true).data() == buffer, false);
    EXPECT_EQ(Read(target + ".tempac.1"), "part");
    w->DeleteTempFile();
    EXPECT_FALSE(fs::exists(target + ".tempac.1"));
    EXPECT_TRUE(w->TempFilePath().empty());

    // An open writer deletes its open file.
    auto open = _DownloadHandler::Create(target, 64, false);
    EXPECT_TRUE(fs::exists(target + ".tempac.2"));
    open->DeleteTempFile();
    EXPECT_FALSE(fs::exists(target + ".tempac.2"));

    // A completion without its temporary file reports the target without making one.
    auto gone = _DownloadHandler::Create(target, 64, false);
    std::vector<std::string> completed;
    gone->RegisteCompleteBack([&](const std::string& p) { completed.push_back(p); });
    gone->DeleteTempFile();
    gone->CompleteContent();
    EXPECT_EQ(completed, std::vector<std::string>{target});
    EXPECT_FALSE(gone->CompleteError().empty());
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(DownloadHandlerTest, PlantedLinkIsNeverWrittenThrough) {
    const std::string outside = h.sandbox() + "/outside";
    Write(outside, "keep");
    fs::create_directories(dir);
    Write(target + ".num", "4");
    fs::create_symlink(outside, target + ".tempac.4");
    EXPECT_THROW((void)_DownloadHandler::Create(target, 64, true), FileError);
    EXPECT_EQ(Read(outside), "keep");
}

}  // namespace
}  // namespace wendle
