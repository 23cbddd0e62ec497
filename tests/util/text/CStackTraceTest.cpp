// Call-stack dumps of the test's own frames: functions, lines, files and the skipped frames.
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/log/ElfImage.h"
#include "util/text/CStackTrace.h"

namespace wendle {
namespace {

struct Frame {
    std::string func, line, file;
};

// The frames of a dump; a text that is not made of whole frames fails the test.
std::vector<Frame> Frames(const std::string& dump) {
    static const std::regex one("\tFunc: ([^\r\n]*)\r\n\tLine: ([0-9]+)\r\n\tFile: ([^\r\n]+)\r\n\r\n");
    std::vector<Frame> out;
    auto it = dump.cbegin();
    std::smatch m;
    while (it != dump.cend()) {
        if (!std::regex_search(it, dump.cend(), m, one, std::regex_constants::match_continuous)) {
            ADD_FAILURE() << "not a frame: " << std::string(it, dump.cend());
            break;
        }
        out.push_back({m[1], m[2], m[3]});
        it = m[0].second;
    }
    return out;
}

bool ProgramHasLines() {
    auto image = ElfImage::Read("/proc/self/exe");
    return image && image->HasLines();
}

int dumpLine = 0;  // the line of the call in Dump

__attribute__((noinline)) std::string Dump(int skip) {
    // clang-format off
    dumpLine = __LINE__; std::string s = CStackTrace::GetInfo(skip);
    // clang-format on
    asm volatile("");  // keeps the call from being a tail call
    return s;
}

TEST(CStackTraceTest, NamesEachFrameWithItsFunctionLineAndFileFromTheInnermostOutwards) {
    // clang-format off
    const int line = __LINE__; const std::string dump = Dump(1);
    // clang-format on
    if (!ProgramHasLines()) {
        EXPECT_EQ(dump, "");  // a build without line tables stops at the first frame
        return;
    }
    const std::vector<Frame> frames = Frames(dump);
    ASSERT_GE(frames.size(), 2u) << dump;
    EXPECT_NE(frames[0].func.find("Dump(int)"), std::string::npos) << dump;
    EXPECT_EQ(frames[0].line, std::to_string(dumpLine)) << dump;
    EXPECT_TRUE(frames[0].file.ends_with("tests/util/text/CStackTraceTest.cpp")) << dump;
    EXPECT_NE(frames[1].func.find("CStackTraceTest"), std::string::npos) << dump;
    EXPECT_EQ(frames[1].line, std::to_string(line)) << dump;
    EXPECT_EQ(frames[1].file, frames[0].file);
}

TEST(CStackTraceTest, SkipsTheFramesAskedFor) {
    if (!ProgramHasLines()) {
        EXPECT_EQ(Dump(1), "");
        return;
    }
    const std::vector<Frame> byDefault = Frames(CStackTrace::GetInfo());
    ASSERT_FALSE(byDefault.empty());
    EXPECT_NE(byDefault[0].func.find("CStackTraceTest"), std::string::npos);

    const std::vector<Frame> own = Frames(Dump(0));
    ASSERT_GE(own.size(), 2u);
    EXPECT_NE(own[0].func.find("CStackTrace::GetInfo"), std::string::npos) << own[0].func;
    EXPECT_NE(own[1].func.find("Dump(int)"), std::string::npos);

    const std::vector<Frame> two = Frames(Dump(2));
    ASSERT_FALSE(two.empty());
    EXPECT_NE(two[0].func.find("CStackTraceTest"), std::string::npos);
    EXPECT_EQ(two.size(), own.size() - 2);

    EXPECT_EQ(Frames(Dump(-3)).size(), own.size());  // nothing to skip below the first frame
    EXPECT_EQ(Dump(1000), "");
}

}  // namespace
}  // namespace wendle
