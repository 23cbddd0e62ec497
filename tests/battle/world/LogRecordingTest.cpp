// The battle trace: its lines only while a recorded battle runs, the saved file's exact bytes and
// their digest, and nothing at all for a mode that is not recorded.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "battle/world/BattleWorld.h"
#include "battle/world/LogRecording.h"
#include "ecs/core/BattleTraceHook.h"
#include "engine/app/Files.h"
#include "engine/codec/Digest.h"
#include "support/BattleHarness.h"
#include "util/text/CompositeFormat.h"

namespace wendle::test {
namespace {

// The seed has no default here because it appears in the first line of the trace and each test
// should state it.
std::shared_ptr<BattleCreateInfo> Info(EBattleGroupType mode, uint32_t seed) {
    auto info = std::make_shared<BattleCreateInfo>();
    info->mode = mode;
    info->randomSeed = seed;
    return info;
}

// Follows one trace from the seed line written during Create to the saved file and its digest.
TEST(LogRecordingTest, ARecordedBattleSavesItsLinesWithAByteOrderMarkAndDigestsThem) {
    BattleHarness h;
    h.Create(Info(EBattleGroupType::BattleGroupHonor, 77));
    ASSERT_TRUE(LogRecording::LogWriteEnable());
    h.Step(2);
    LogRecording::DebugCmd("go");
    // The second argument shows that a bool is written as True with a capital letter, so the line
    // reads 5/True.
    const text::FormatArg args[] = {5, true};
    LogRecording::DebugLog("{0}/{1}", args);
    // Lines that come through the hook go into the same buffer and get the same Info heading as
    // DebugLog.
    BattleTraceHook::Write("CreateBattleUnit[x]");
    // The frame is read from the world and not assumed. No step runs before the text is compared,
    // so the three lines share it.
    const int frame = BattleWorld::Instance()->FrameCount();
    const std::string f = std::to_string(frame);
    const std::string lines = "===SetRandomSeed:Frame:[0]/77\n===Cmd:Frame[" + f + "]/go\n===Info:Frame[" + f +
                              "]/5/True\n===Info:Frame[" + f + "]/CreateBattleUnit[x]\n";
    EXPECT_EQ(LogRecording::Text(), lines);

    // From here on the recording is closed: the next line is dropped and the hook is off, but the
    // text so far is kept for Save.
    LogRecording::ClientIsOver(true);
    LogRecording::DebugLog("dropped");
    EXPECT_FALSE(BattleTraceHook::Enabled());
    LogRecording::Save();
    // The file holds the three bytes of the UTF-8 byte order mark, the lines, and one more line
    // break after the last line's own.
    const std::string expected = "\xEF\xBB\xBF" + lines + "\n";
    auto saved = eng::Files::ReadAll(LogRecording::LocalSaveLogPath());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, expected);
    const std::string md5 = LogRecording::Md5();
    // The digest is taken over the whole file, including the mark and the extra line break. A
    // digest of the text alone would differ.
    EXPECT_EQ(md5, eng::codec::ToHex(eng::codec::Md5(eng::codec::AsBytes(expected))));
    EXPECT_EQ(md5.size(), 32u);
    EXPECT_EQ(md5.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(LogRecording::Text().empty());
}

TEST(LogRecordingTest, AModeThatIsNotRecordedWritesNothing) {
    BattleHarness h;
    const std::string path = LogRecording::LocalSaveLogPath();
    // A file left by an earlier test would make the check for a missing file fail, so it is
    // removed first.
    std::filesystem::remove(path);
    h.Create(Info(EBattleGroupType::Exercise, 5));
    LogRecording::DebugCmd("x");
    EXPECT_TRUE(LogRecording::Text().empty());
    LogRecording::ClientIsOver(true);
    LogRecording::Save();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(LogRecording::Md5(), "");
}

// The digest must stay empty when the write fails, so that it does not vouch for a file that was
// never saved.
TEST(LogRecordingTest, AFailedSaveLeavesNoDigest) {
    BattleHarness h;
    h.Create(Info(EBattleGroupType::BattleGVG, 5));
    LogRecording::ClientIsOver(true);
    // A folder where the file should be: the write cannot replace it.
    const std::string path = LogRecording::LocalSaveLogPath();
    // A plain file at this path would stop the folders from being created, so it goes first. The
    // inner folder keeps the outer one from being empty.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/blocked");
    LogRecording::Save();
    EXPECT_EQ(LogRecording::Md5(), "");
    // The path is shared with the other tests here, which need to write a file there.
    std::filesystem::remove_all(path);
}

TEST(LogRecordingTest, DestroyClearsTheBuffer) {
    BattleHarness h;
    h.Create(Info(EBattleGroupType::BattleGroupArena, 3));
    // No step is needed for this: Create has already written the seed line.
    EXPECT_FALSE(LogRecording::Text().empty());
    BattleWorld::Destroy();
    EXPECT_TRUE(LogRecording::Text().empty());
}

}  // namespace
}  // namespace wendle::test
