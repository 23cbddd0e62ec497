// Frame layout: the exact bytes of a request frame and the checks that drop malformed received frames.
#include <bit>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/core/GlobalState.h"
#include "engine/core/Result.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgProc.h"
#include "net/messages/ConnectionMessages.gen.h"
#include "net/WireFrame.h"
#include "support/EngineHarness.h"
#include "WireTestFrames.h"

namespace wendle::test {
namespace {

// Overwrites four bytes in network order without growing the vector, so at + 3 must already lie
// inside the frame. Going through uint32_t keeps the bit pattern of negative values: -1 is written
// as FF FF FF FF, and 32 as 00 00 00 20.
void PutI32(std::vector<uint8_t>& f, size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    f[at] = static_cast<uint8_t>(u >> 24);
    f[at + 1] = static_cast<uint8_t>(u >> 16);
    f[at + 2] = static_cast<uint8_t>(u >> 8);
    f[at + 3] = static_cast<uint8_t>(u);
}

class WireFrameTest : public ::testing::Test {
protected:
    // The codec is global state: every test starts with no secret, no server compression and
    // the default settings, and leaves none of its own behind.
    void SetUp() override { eng::ResetGlobalState(); }
    void TearDown() override { eng::ResetGlobalState(); }
};

TEST_F(WireFrameTest, HandshakeRequestIsTheExact66ByteFrame) {
    CSTcpMsg msg;
    msg.Req = CSTcpMsgReq::Create<MsgReqApply>();
    // The number shows up twice in the frame: as eight binary bytes at the front and as a field of
    // the JSON body.
    msg.Req->MsgSeqNum = 1;
    const std::vector<uint8_t> frame = CSTcpMsgProc::Package(msg);

    const std::string command(wire::kHandshakeCommand);
    const std::string body = R"({"MsgSeqNum":1})";
    std::vector<uint8_t> expected = {0, 0, 0, 0,  0, 0, 0, 1,  // sequence number
                                     0,                        // flags: not compressed
                                     0,                        // reserved
                                     0, 0, 0, 52,              // remaining length: C + B + 8
                                     0, 0, 0, 29};             // command length
    expected.insert(expected.end(), command.begin(), command.end());
    expected.insert(expected.end(), {0, 0, 0, 15});  // body length
    expected.insert(expected.end(), body.begin(), body.end());
    // Checks the hand-built bytes before they are compared: 22 fixed bytes + 29 of command + 15 of
    // body = 66. The remaining length leaves out the first 14 bytes, hence 52.
    ASSERT_EQ(expected.size(), 66u);
    EXPECT_EQ(frame, expected);
}

TEST_F(WireFrameTest, MalformedFramesAreDropped) {
    const std::vector<uint8_t> good = RawFrame(5, 0, "game.heartbeat", R"({"code":0})");
    // With c = 14 the body length field starts at byte 18 + c = 32 and the 10 body bytes at 36,
    // which makes the good frame 46 bytes long.
    const size_t c = std::string_view("game.heartbeat").size();
    ASSERT_TRUE(wire::ParseFrame(good));
    // An empty body puts the body length in the frame's last four bytes: the tightest fit.
    ASSERT_TRUE(wire::ParseFrame(RawFrame(5, 0, "game.heartbeat", "")));
    struct Case {
        const char* name;
        std::vector<uint8_t> frame;
        wire::FrameError error;
    };
    std::vector<Case> cases;
    cases.push_back({"21 bytes", std::vector<uint8_t>(good.begin(), good.begin() + 21), wire::FrameError::TooShort});
    cases.push_back({"empty", {}, wire::FrameError::TooShort});
    // Each call changes one length field in a fresh copy of the good frame, so the error can only
    // come from that field.
    auto mutate = [&](const char* name, size_t at, int32_t v, wire::FrameError e) {
        std::vector<uint8_t> f = good;
        PutI32(f, at, v);
        cases.push_back({name, std::move(f), e});
    };
    // For the good frame this is 46 - 14 = 32. The size must match it exactly, so one more or one
    // less is refused.
    const auto remaining = static_cast<int32_t>(good.size() - 14);
    mutate("remaining length 4", 10, 4, wire::FrameError::BadRemainingLength);
    mutate("remaining length + 14 above the size", 10, remaining + 1, wire::FrameError::BadRemainingLength);
    mutate("remaining length + 14 below the size", 10, remaining - 1, wire::FrameError::BadRemainingLength);
    mutate("negative remaining length", 10, -1, wire::FrameError::BadRemainingLength);
    mutate("command length 0", 14, 0, wire::FrameError::BadCommandLength);
    mutate("negative command length", 14, INT32_MIN, wire::FrameError::BadCommandLength);
    // 28 + 4 = 32 equals the remaining length, and the command must end strictly before that.
    mutate("command length + 4 reaches the remaining length", 14, remaining - 4, wire::FrameError::BadCommandLength);
    // The body has 10 bytes, so 11 is the smallest length that runs over the end.
    mutate("body length past the end", 18 + c, 11, wire::FrameError::BadBodyLength);
    // Adding the header and command sizes to this value in 32-bit signed arithmetic would
    // overflow, so the bounds check has to hold without such a sum.
    mutate("huge body length", 18 + c, INT32_MAX, wire::FrameError::BadBodyLength);
    mutate("negative body length", 18 + c, -1, wire::FrameError::BadBodyLength);
    {
        std::vector<uint8_t> f = good;
        f.push_back('x');  // a byte the remaining length does not count
        cases.push_back(
            {"extra byte outside the remaining length", std::move(f), wire::FrameError::BadRemainingLength});
    }
    // 22 bytes, remaining length 8, command length 3 ("abc"): C + 4 < R holds, yet the body
    // length would be read from bytes 21 to 24, three of them past the end.
    cases.push_back({"body length field past the end",
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 3, 'a', 'b', 'c', 0},
                     wire::FrameError::BadCommandLength});
    // A command length of 25 passes the first test, as 25 + 4 < 32, but its body length field
    // would take bytes 43 to 46 and the last byte of the frame is 45. The command needs C + 8 <=
    // remaining length.
    mutate("no room for the body length after the command", 14, remaining - 7, wire::FrameError::BadCommandLength);
    // The capture must exist before the loop, since the messages are logged while Unpackage runs.
    eng::test::LogCapture log;
    for (const auto& cs : cases) {
        auto parsed = wire::ParseFrame(cs.frame);
        EXPECT_FALSE(parsed) << cs.name;
        EXPECT_EQ(parsed.error(), cs.error) << cs.name;
        EXPECT_EQ(CSTcpMsgProc::Unpackage(cs.frame), nullptr) << cs.name;
    }
    EXPECT_TRUE(log.Contains("CSTcpMsgProc: dropped a received frame"));
    EXPECT_FALSE(log.Contains("code"));  // nothing of the body reaches the log
}

TEST_F(WireFrameTest, SpareBytesAfterTheBodyAreAccepted) {
    std::vector<uint8_t> f = RawFrame(9, 0, "game.heartbeat", R"({"code":3}SPARE)");
    const size_t c = std::string_view("game.heartbeat").size();
    // The frame was built with a 15-byte body, so the remaining length is 14 + 15 + 8 = 37 while
    // the fields now add up to 32. Surplus inside the remaining length is accepted; a surplus byte
    // it does not count is an error.
    PutI32(f, 18 + c, 10);  // the body is the JSON; the remaining length still counts the spare bytes
    auto view = wire::ParseFrame(f);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->seq, 9u);
    EXPECT_EQ(view->command, "game.heartbeat");
    EXPECT_EQ(std::string(view->body.begin(), view->body.end()), R"({"code":3})");
    auto rsp = CSTcpMsgProc::Unpackage(f);
    ASSERT_NE(rsp, nullptr);
    EXPECT_EQ(rsp->code, 3);
}

TEST_F(WireFrameTest, OnlyFlagsFourMeanCompressed) {
    // The flags byte is compared as a whole, not tested bit by bit: 5 and 255 contain the bit of 4
    // and still count as uncompressed.
    for (uint8_t flags : {0, 1, 2, 3, 5, 8, 255}) {
        auto rsp = CSTcpMsgProc::Unpackage(RawFrame(1, flags, "game.heartbeat", R"({"code":7})"));
        ASSERT_NE(rsp, nullptr) << int(flags);
        EXPECT_EQ(rsp->code, 7) << int(flags);
    }
    eng::test::LogCapture log;
    // The layout is valid, but the flags announce compressed data and the body is plain JSON, so
    // the frame is dropped at decompression and not by ParseFrame.
    EXPECT_EQ(CSTcpMsgProc::Unpackage(RawFrame(1, 4, "game.heartbeat", R"({"code":7})")), nullptr);
    EXPECT_TRUE(log.Contains("does not decompress"));
}

TEST_F(WireFrameTest, WrittenFramesParseBackWithTheirFields) {
    const std::string body(300, 'b');
    std::vector<uint8_t> frame;
    // The sequence number has its top bit set and eight different bytes, so a sign or byte order
    // mistake would show; 300 likewise needs more than one length byte. WriteFrame stores the body
    // as given, and ParseFrame only reports the compressed flag, which is why plain text can
    // travel under flags 4.
    ASSERT_EQ(wire::WriteFrame(0xFEDCBA9876543210ull, 4, "union.Join", Bytes(body), frame), wire::FrameError::None);
    EXPECT_EQ(frame.size(), wire::FrameSize(10, 300));
    EXPECT_EQ(frame[9], 0);  // reserved
    auto view = wire::ParseFrame(frame);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->seq, 0xFEDCBA9876543210ull);
    EXPECT_TRUE(view->Compressed());
    EXPECT_EQ(view->command, "union.Join");
    EXPECT_EQ(view->body.size(), 300u);
}

TEST_F(WireFrameTest, ByteBigEndianReverseTurnsMachineOrderIntoNetworkOrder) {
    uint32_t value = 0x01020304;
    uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    CSTcpMsgProc::ByteBigEndianReverse(bytes);
    // A little-endian machine holds the value as 04 03 02 01, so the call must reverse it. On
    // other machines nothing is checked.
    if constexpr (std::endian::native == std::endian::little) {
        EXPECT_EQ(bytes[0], 0x01);
        EXPECT_EQ(bytes[3], 0x04);
    }
}

}  // namespace
}  // namespace wendle::test
