// The connection codec: compression rules, the per-connection cipher, the handshake mask and the receive limits.
#include <gtest/gtest.h>

#include "engine/codec/Compression.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Result.h"
#include "engine/json/RecordMapper.h"
#include "LoginReplyText.h"
#include "net/CSTcpMsg.h"
#include "net/CSTcpMsgProc.h"
#include "net/CSTcpMsgRsp.h"
#include "net/messages/ConnectionMessages.gen.h"
#include "net/messages/LoginMessages.gen.h"
#include "net/records/PlayerRecords.gen.h"
#include "NetTestCommands.gen.h"
#include "NetTestRecords.gen.h"
#include "support/EngineHarness.h"
#include "WireTestFrames.h"

namespace wendle::test {
namespace {

// Switches a reply bound off when given as a setting.
constexpr size_t ReadLimitsNone() { return eng::json::ReadLimits::kNoLimit; }

class CSTcpMsgProcTest : public ::testing::Test {
protected:
    // The codec is global state: every test starts with no secret, no server compression and
    // the default settings, and leaves none of its own behind.
    void SetUp() override { eng::ResetGlobalState(); }
    void TearDown() override { eng::ResetGlobalState(); }

    // A member of the fixture, so it is built before SetUp and goes after TearDown; the bindings
    // span both resets.
    ScopedCommandRows commands{TestCommandRows()};  // the test records, bound to their commands

    // A name-change request whose JSON body is exactly `size` bytes.
    static std::shared_ptr<TestReqChangeName> RequestOfSize(size_t size) {
        // The request is padded through its name. The sequence number has to stay a single digit,
        // because the overhead below is counted for exactly that text.
        auto req = CSTcpMsgReq::Create<TestReqChangeName>();
        req->MsgSeqNum = 1;
        // The text without a name is 29 bytes, so a size of 1023 needs 994 letters. A size below
        // 29 would wrap around in the subtraction and must not be asked for.
        const size_t overhead = std::string_view(R"({"MsgSeqNum":1,"nickName":""})").size();
        req->nickName.assign(size - overhead, 'n');
        EXPECT_EQ(req->ToJson().size(), size);
        return req;
    }

    // The frame as the server reads it, with the codec's current secret.
    static eng::Result<wire::DecodedFrame, wire::DecodeFailure> ServerReads(const std::vector<uint8_t>& frame,
                                                                            std::string_view secret = {}) {
        // The decoder is told that the client sent the frame, since the two directions are read
        // differently. An empty secret leaves the cipher off, which lets the tests read plain
        // bodies with the same helper.
        wire::FrameDecoder decoder(wire::FrameSender::Client);
        (void)decoder.Cipher().SetSecret(secret);
        return decoder.Decode(frame);
    }
};

TEST_F(CSTcpMsgProcTest, BodiesAreCompressedFromTheThresholdOnlyWhenTheServerAllowsIt) {
    // The threshold of 1024 is inclusive: 1023 bytes go as they are, 1024 are compressed. Without
    // the server's permission even the larger size stays plain.
    struct Case {
        size_t size;
        bool serverZip;
        uint8_t flags;
    };
    const Case cases[] = {{1023, true, 0}, {1024, true, 4}, {5000, true, 4}, {1023, false, 0}, {1024, false, 0}};
    for (const auto& c : cases) {
        CSTcpMsgProc::SvrSuportZip() = c.serverZip;
        auto req = RequestOfSize(c.size);
        const auto frame = CSTcpMsgProc::Package(*req);
        // Stops before the index below could reach past a frame that is too short.
        ASSERT_GE(frame.size(), wire::kMinFrameSize);
        // Byte 8 of a frame holds its flags; 4 marks a compressed body.
        EXPECT_EQ(frame[8], c.flags) << c.size << " zip " << c.serverZip;
        auto read = ServerReads(frame);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->command, "game.changeName");
        EXPECT_EQ(read->json, req->ToJson());
    }
}

TEST_F(CSTcpMsgProcTest, TheThresholdOnlyRises) {
    EXPECT_EQ(CSTcpMsgProc::CompressMinSize(), 1024);
    // 512 lies below the current 1024 and is ignored, and setting 1024 again changes nothing.
    // Raising it to 2048 takes effect.
    CSTcpMsgProc::SetCompressMinSize(512);
    CSTcpMsgProc::SetCompressMinSize(1024);
    EXPECT_EQ(CSTcpMsgProc::CompressMinSize(), 1024);
    CSTcpMsgProc::SetCompressMinSize(2048);
    EXPECT_EQ(CSTcpMsgProc::CompressMinSize(), 2048);
    CSTcpMsgProc::SvrSuportZip() = true;
    // 1500 bytes would be compressed at the default threshold of 1024; at 2048 they are not, so
    // the new value reaches Package as well.
    EXPECT_EQ(CSTcpMsgProc::Package(*RequestOfSize(1500))[8], 0);
}

TEST_F(CSTcpMsgProcTest, ALoginRequestOfAnySizeIsCompressedWhenTheServerAllowsIt) {
    // The body is the 27 bytes compared at the end of the test, far below the threshold. The login
    // command is an exception to the size rule, but not to the server's permission: its first
    // frame, packed before the permission is given, stays plain.
    auto login = CSTcpMsgReq::Create<TestReqLogin>();
    EXPECT_EQ(login->GetCommand(), "auth.Login");
    EXPECT_EQ(CSTcpMsgProc::Package(*login)[8], 0);
    CSTcpMsgProc::SvrSuportZip() = true;
    const auto frame = CSTcpMsgProc::Package(*login);
    EXPECT_EQ(frame[8], 4);
    auto read = ServerReads(frame);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->json, R"({"MsgSeqNum":0,"ticket":""})");
}

TEST_F(CSTcpMsgProcTest, EncipheredBodiesRoundTripWithTheSecret) {
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(kTestSecret));
    for (bool zip : {false, true}) {
        CSTcpMsgProc::SvrSuportZip() = zip;
        auto req = RequestOfSize(4000);
        const auto frame = CSTcpMsgProc::Package(*req);
        auto view = wire::ParseFrame(frame);
        ASSERT_TRUE(view);
        // The cipher works on blocks of 16 bytes, so the padded body is a whole number of them.
        EXPECT_EQ(view->body.size() % 16, 0u);
        // The name is a long run of n, so a body sent in the clear would show it at once. With
        // compression on, the run is gone either way, and the decoding below is the stronger
        // check.
        EXPECT_EQ(std::string(view->body.begin(), view->body.end()).find("nnnn"), std::string::npos);
        auto noise = ServerReads(frame);  // without the secret the body is noise (or no gzip stream)
        EXPECT_TRUE(!noise || noise->json != req->ToJson());
        auto read = ServerReads(frame, kTestSecret);
        ASSERT_TRUE(read) << zip;
        EXPECT_EQ(read->json, req->ToJson());
    }
    // Every body is enciphered on its own from the same IV: the same request, the same bytes.
    auto hb = CSTcpMsgReq::Create<MsgReqHeartBeat>();
    hb->clientTime = 1700000000;
    EXPECT_EQ(CSTcpMsgProc::Package(*hb), CSTcpMsgProc::Package(*hb));
}

TEST_F(CSTcpMsgProcTest, TheGlobalResetStartsTheCodecAfresh) {
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(kTestSecret));
    CSTcpMsgProc::SvrSuportZip() = true;
    // Raised on purpose: SetCompressMinSize can't lower the threshold again, so the return to 1024
    // below can only come from the reset.
    CSTcpMsgProc::SetCompressMinSize(4096);
    eng::ResetGlobalState();
    EXPECT_FALSE(CSTcpMsgProc::SvrSuportZip());
    EXPECT_EQ(CSTcpMsgProc::CompressMinSize(), 1024);
    // At 2000 bytes the body is over the restored threshold, so it stays uncompressed because the
    // server's permission was reset as well.
    auto req = RequestOfSize(2000);
    const auto frame = CSTcpMsgProc::Package(*req);
    EXPECT_EQ(frame[8], 0) << "not compressed";
    auto read = ServerReads(frame);
    ASSERT_TRUE(read) << "no secret: the body goes in the clear";
    EXPECT_EQ(read->json, req->ToJson());
}

TEST_F(CSTcpMsgProcTest, ADecodedReplyTakesItsSequenceNumberFromTheHeader) {
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(kTestSecret));
    // The body claims sequence number 99 while the header says 7. The record must carry the
    // header's number, as that is what pairs a reply with its request; the stored text keeps the
    // 99 as received.
    const std::string json =
        R"({"code":0,"MsgSeqNum":99,"data":{"clientTime":5,"ServerTime":1700000123,"configVersion":"1.2"}})";
    for (bool zip : {false, true}) {
        auto msg = CSTcpMsgProc::UnpackageToMsg(ServerFrame(7, "game.heartbeat", json, zip, kTestSecret));
        ASSERT_NE(msg, nullptr);
        // Decoding fills in the reply alone; no request is attached to the message here.
        EXPECT_EQ(msg->Req, nullptr);
        auto rsp = msg->RspAs<MsgRspHeartBeat>();
        ASSERT_NE(rsp, nullptr);
        EXPECT_EQ(rsp->MsgSeqNum, 7u);
        EXPECT_EQ(rsp->Command(), "game.heartbeat");
        EXPECT_EQ(rsp->OrginJson(), json);
        ASSERT_NE(rsp->data, nullptr);
        EXPECT_EQ(rsp->data->serverTime, 1700000123);  // a member differing only in letter case
        EXPECT_EQ(rsp->data->configVersion, "1.2");
        // A member absent from the body keeps its empty default.
        EXPECT_EQ(rsp->data->gmVersion, "");
    }
}

TEST_F(CSTcpMsgProcTest, TheHandshakeReplyIsUnmaskedNeverDeciphered) {
    const std::string json = R"({"code":0,"data":{"secret":"0123456789abcdef0123456789abcdef","zip":1}})";
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(kTestSecret));  // a stale secret must not matter
    for (bool zip : {false, true}) {
        // No secret is passed to the helper: the handshake reply is what delivers the secret, so
        // it is covered by the fixed mask instead of the cipher. The codec has to tell it apart by
        // its command.
        const auto frame = ServerFrame(1, wire::kHandshakeCommand, json, zip);
        auto view = wire::ParseFrame(frame);
        ASSERT_TRUE(view);
        // Searches the raw body for the member name, to show that the reply does not travel as
        // readable text.
        EXPECT_EQ(std::string(view->body.begin(), view->body.end()).find("secret"), std::string::npos);
        auto rsp = std::dynamic_pointer_cast<MsgRspApply>(CSTcpMsgProc::Unpackage(frame));
        ASSERT_NE(rsp, nullptr) << zip;
        ASSERT_NE(rsp->data, nullptr);
        // The text above spells out the same characters as kTestSecret, and the two have to be
        // kept equal.
        EXPECT_EQ(rsp->data->secret, kTestSecret);
        EXPECT_EQ(rsp->data->zip, 1);
    }
    // A reply body that was not masked reads as noise: an error reply stands in for it.
    auto noise =
        std::dynamic_pointer_cast<MsgRspApply>(CSTcpMsgProc::Unpackage(RawFrame(1, 0, wire::kHandshakeCommand, json)));
    // The result still has the handshake's own class, so a caller waiting for that reply gets an
    // object it can cast, with the error code set and no data.
    ASSERT_NE(noise, nullptr);
    EXPECT_TRUE(noise->IsErrorReply());
    EXPECT_EQ(noise->code, CSTcpMsgRsp::ErrorReplyCode);
    EXPECT_EQ(noise->data, nullptr);
}

TEST_F(CSTcpMsgProcTest, ChatPushesAreReadUnencipheredWhileASecretIsSet) {
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(kTestSecret));
    const std::string json = R"({"code":0,"channel":"world"})";
    for (bool zip : {false, true}) {
        // The secret is handed to the helper as for other commands, but a chat push is not
        // enciphered. If Unpackage ran the cipher over it, the text compared below could not
        // match.
        const auto frame = ServerFrame(0, wire::kChatPushCommand, json, zip, kTestSecret);
        auto view = wire::ParseFrame(frame);
        ASSERT_TRUE(view);
        // Chat pushes may still be compressed; leaving out the cipher does not mean leaving out
        // the flag.
        EXPECT_EQ(view->Compressed(), zip);
        auto rsp = std::dynamic_pointer_cast<TestNtfChatMessage>(CSTcpMsgProc::Unpackage(frame));
        ASSERT_NE(rsp, nullptr);
        EXPECT_EQ(rsp->Command(), wire::kChatPushCommand);
        EXPECT_EQ(rsp->OrginJson(), json);
        EXPECT_EQ(rsp->channel, "world");
    }
}

TEST_F(CSTcpMsgProcTest, BodiesThatDoNotDecipherAreDropped) {
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(kTestSecret));
    const auto good = ServerFrame(3, "game.heartbeat", R"({"code":0})", false, kTestSecret);
    // Shows that the untouched frame reads, so the failures below come from the changes made to
    // its body.
    ASSERT_NE(CSTcpMsgProc::Unpackage(good), nullptr);
    auto view = wire::ParseFrame(good);
    // The 10 bytes of text are padded to a single 16-byte block, which is why cutting at 15 leaves
    // a broken block.
    const std::string cipher(view->body.begin(), view->body.end());
    struct Case {
        const char* name;
        std::string body;
    };
    std::string badPad = cipher;
    badPad.back() = static_cast<char>(badPad.back() ^ 0x5A);  // the last block no longer ends in valid padding
    // The first three bodies are 15, 17 and 0 bytes long, lengths that padded cipher text can't
    // have. The last two are exactly 16 bytes, so they pass any check of the length and fail on
    // the padding.
    const Case cases[] = {
        {"length not whole blocks", cipher.substr(0, 15)},
        {"one byte more", cipher + "x"},
        {"empty body", ""},
        {"bad padding", badPad},
        {"plain text while a secret is set", std::string(R"({"code":0,"pad":"xxxxxx"})").substr(0, 16)},
    };
    eng::test::LogCapture log;
    for (const auto& c : cases) {
        EXPECT_EQ(CSTcpMsgProc::Unpackage(RawFrame(3, 0, "game.heartbeat", c.body)), nullptr) << c.name;
    }
    EXPECT_TRUE(log.Contains("does not decipher"));
    // The messages are logged while the secret is in force, so each is searched to make sure it
    // does not print it.
    for (const auto& [type, text] : log.Messages()) {
        EXPECT_EQ(text.find(kTestSecret), std::string::npos);
    }
}

TEST_F(CSTcpMsgProcTest, DecompressionIsCappedAndCorruptStreamsAreDropped) {
    const std::string big = R"({"code":0,"pad":")" + std::string(4000, 'p') + R"("})";
    // The 4019 bytes of text pass under the default cap, so the refusal below is due to the
    // smaller one.
    EXPECT_NE(CSTcpMsgProc::Unpackage(ServerFrame(1, "game.heartbeat", big, true)), nullptr);
    WireSettings small;
    small.maxInflatedBody = 2000;
    CSTcpMsgProc::Configure(small);
    eng::test::LogCapture log;
    EXPECT_EQ(CSTcpMsgProc::Unpackage(ServerFrame(1, "game.heartbeat", big, true)), nullptr);
    EXPECT_TRUE(log.Contains("does not decompress within the cap"));
    // Puts the default cap back, so that the cut frame further down can fail for its broken stream
    // and for nothing else.
    CSTcpMsgProc::Configure(WireSettings{});
    auto frame = ServerFrame(1, "game.heartbeat", big, true);
    frame.resize(frame.size() - 4);  // cut the gzip trailer
    const size_t c = std::string_view("game.heartbeat").size();
    // The two lengths in the header must match the shortened frame, or it would be refused before
    // anything is decompressed. The field at byte 10 counts what follows it, the frame less 14.
    // The field at 18 plus the command length counts the body, the frame less 22 and the command.
    // For this 14-letter command it sits at byte 32 and the body starts at 36.
    const auto b = static_cast<uint32_t>(frame.size() - 22 - c);
    const auto r = static_cast<uint32_t>(frame.size() - 14);
    for (int i = 0; i < 4; ++i) {
        // The header's numbers are big-endian, so the highest byte is written first, with shifts
        // of 24, 16, 8 and 0.
        frame[10 + i] = static_cast<uint8_t>(r >> (24 - 8 * i));
        frame[18 + c + i] = static_cast<uint8_t>(b >> (24 - 8 * i));
    }
    EXPECT_EQ(CSTcpMsgProc::Unpackage(frame), nullptr);
}

TEST_F(CSTcpMsgProcTest, AGzipTrailerThatMisstatesTheLengthDropsTheFrameWhateverItSays) {
    // The trailer's length sizes the text the body inflates into; one that does not tell the
    // truth must neither overrun that text nor pass the stream's own check.
    const std::string json = R"({"code":0,"pad":")" + std::string(3000, 'p') + R"("})";
    const auto good = ServerFrame(1, "game.heartbeat", json, true);
    const auto rsp = CSTcpMsgProc::Unpackage(good);
    ASSERT_NE(rsp, nullptr);
    EXPECT_EQ(rsp->OrginJson(), json);  // inflated in place: the text and nothing more
    const uint32_t actual = static_cast<uint32_t>(json.size());
    // Covers zero, one, a byte off on either side, and values far too large. The text is 3019
    // bytes long, so the 2000-fold value is about 6 million and still fits in 32 bits.
    for (uint32_t stated : {0u, 1u, actual - 1, actual + 1, actual * 2, actual * 2000, 0xffffffffu}) {
        auto frame = good;
        for (int i = 0; i < 4; ++i) {
            // Unlike the frame header, a gzip trailer is little-endian: a length of 3019, or
            // 0x0BCB, would be stored as CB 0B 00 00.
            frame[frame.size() - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(stated >> (8 * i));
        }
        eng::test::LogCapture log;
        EXPECT_EQ(CSTcpMsgProc::Unpackage(frame), nullptr) << stated;
        EXPECT_TRUE(log.Contains("does not decompress")) << stated;
    }
    // The stream right after them still reads.
    EXPECT_NE(CSTcpMsgProc::Unpackage(good), nullptr);
}

TEST_F(CSTcpMsgProcTest, ACompressedBodyInflatesWholeIntoItsTextWithRoomToReadItInPlace) {
    // Bodies inflate a slice at a time into their text; sizes about the slice's and its multiples.
    for (const size_t size : {size_t{0}, size_t{5000}, (size_t{256} << 10) - 1, size_t{256} << 10,
                              (size_t{256} << 10) + 1, (size_t{3} << 19) + 7}) {
        SCOPED_TRACE(size);
        // Size 0 keeps this smallest object, so the text is 2 bytes long; the assertion below
        // allows for that with its minimum of 2.
        std::string json = "{}";
        if (size > json.size()) {
            // The text around the padding takes 10 bytes, so the padding makes up the rest. The
            // subtraction relies on the sizes in the list being either 0 or well above 10.
            std::string pad(size - std::string_view(R"({"pad":""})").size(), ' ');
            for (size_t i = 0; i < pad.size(); ++i) {
                pad[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);  // compresses, not to nothing
            }
            json = R"({"pad":")" + pad + R"("})";
        }
        ASSERT_EQ(json.size(), std::max<size_t>(size, 2));
        wire::FrameEncoder server(size_t{4} << 20);
        std::vector<uint8_t> frame;
        const std::vector<uint8_t> body(json.begin(), json.end());
        ASSERT_TRUE(server.Encode(3, "game.heartbeat", body, true, wire::BodyForm::Plain, frame));
        // This test uses an encoder and a decoder of its own, without the codec's global state, so
        // it can look at the decoder's buffers and reuse it across damaged frames.
        wire::FrameDecoder decoder(wire::FrameSender::Server);
        auto read = decoder.Decode(frame);
        ASSERT_TRUE(read) << read.error().Text();
        EXPECT_EQ(read->flags, wire::kFlagGzip);
        EXPECT_EQ(read->json, json);
        // The JSON reader works in the text itself and may look past its end, so the string must
        // have kReadPadding bytes of spare capacity behind its content.
        EXPECT_GE(read->json.capacity() - read->json.size(), eng::json::kReadPadding);
        // A trailer that states less than the body inflates to is caught by the stream's check,
        // and the decoder reads the next frame as ever.
        auto understated = frame;
        understated[understated.size() - 4] ^= 0x01;
        EXPECT_FALSE(decoder.Decode(understated));
        EXPECT_EQ(decoder.Decode(frame)->json, json);
        // The largest text is about 1.5 MiB, so the work buffers have to stay within a fixed limit
        // instead of growing with each frame, including after a refused one.
        EXPECT_LE(decoder.HeldBytes(), size_t{3} << 20) << "the work buffers stay within their bounds";
    }
}

TEST_F(CSTcpMsgProcTest, AReplyMayInflateFarBeyondTheReceiveBuffer) {
    // Large replies (a login's) travel compressed within the receive buffer and inflate to
    // many times its size.
    const std::string version(size_t{5} << 20, 'v');
    const std::string json = R"({"code":0,"data":{"serverTime":1700000000,"configVersion":")" + version + R"("}})";
    // This and the check on the frame's size below keep the test meaningful: if the buffer length
    // changed, they would fail before the case stopped showing anything.
    ASSERT_GT(json.size(), static_cast<size_t>(CSTcpMsgProc::UnpackBufferLength));
    for (std::string_view secret : {std::string_view(), kTestSecret}) {
        SCOPED_TRACE(secret.empty() ? "plain" : "enciphered");
        // An empty secret is accepted and turns the cipher off, so the first round runs with plain
        // bodies.
        ASSERT_TRUE(CSTcpMsgProc::SetSecret(secret));
        const auto frame = ServerFrame(9, "game.heartbeat", json, true, secret);
        ASSERT_LT(frame.size(), static_cast<size_t>(CSTcpMsgProc::UnpackBufferLength));
        auto rsp = std::dynamic_pointer_cast<MsgRspHeartBeat>(CSTcpMsgProc::Unpackage(frame));
        ASSERT_NE(rsp, nullptr);
        ASSERT_NE(rsp->data, nullptr);
        EXPECT_EQ(rsp->data->configVersion.size(), version.size());
        EXPECT_EQ(rsp->data->serverTime, 1700000000);
        // A small reply after the large one still reads (the inflate buffer is reused).
        auto small = CSTcpMsgProc::Unpackage(ServerFrame(10, "game.heartbeat", R"({"code":4})", true, secret));
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->code, 4);
    }
}

TEST_F(CSTcpMsgProcTest, BodiesLargerThanTheReceiveBufferAreDropped) {
    // One byte over the limit and not compressed, so it is the body as received that is too large,
    // not its inflated text.
    const std::string huge(static_cast<size_t>(CSTcpMsgProc::UnpackBufferLength) + 1, ' ');
    eng::test::LogCapture log;
    EXPECT_EQ(CSTcpMsgProc::Unpackage(RawFrame(1, 0, "game.heartbeat", huge)), nullptr);
    EXPECT_TRUE(log.Contains("larger than the receive buffer"));
}

TEST_F(CSTcpMsgProcTest, AFrameBeyondWhatTheDecoderAcceptsIsDroppedBeforeItsBodyIsRead) {
    // The body is of the largest size allowed, so the limit on the body alone would let the frame
    // through. The command, one byte too long, takes the total past the limit on whole frames.
    const std::string command(wire::FrameDecoder::kMaxCommandLength + 1, 'c');
    const std::string body(static_cast<size_t>(CSTcpMsgProc::UnpackBufferLength), ' ');
    const auto frame = RawFrame(1, 0, command, body);
    ASSERT_GT(frame.size(), CSTcpMsgProc::MaxFrameBytes()) << "the largest body, a command past the longest";
    eng::test::LogCapture log;
    EXPECT_EQ(CSTcpMsgProc::Unpackage(frame), nullptr);
    EXPECT_TRUE(log.Contains("frame larger than the decoder accepts"));
    // The refused frame must not have made the buffers grow; they stay within the sizes set by the
    // receive limit and the inflate cap.
    EXPECT_LE(CSTcpMsgProc::ReceiveBufferBytes(),
              CSTcpMsgProc::UnpackBufferLength + 16 + CSTcpMsgProc::Settings().maxInflatedBody + 1);
}

TEST_F(CSTcpMsgProcTest, ATakenSecretLeavesNoCopyInTheStringItCameIn) {
    std::string copy(kTestSecret);
    // Taken before the call, because the check below reads the old bytes after the string has been
    // emptied. That works as long as TakeSecret overwrites the string's buffer in place and
    // neither frees nor swaps it.
    const char* bytes = copy.data();
    ASSERT_TRUE(CSTcpMsgProc::TakeSecret(copy));
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(std::string_view(bytes, kTestSecret.size()).find_first_not_of('\0'), std::string_view::npos)
        << "overwritten where it was, not only emptied";
    EXPECT_TRUE(ServerReads(CSTcpMsgProc::Package(*CSTcpMsgReq::Create<MsgReqHeartBeat>()), kTestSecret))
        << "the cipher holds it";
    std::string wrong = "short";
    EXPECT_FALSE(CSTcpMsgProc::TakeSecret(wrong));
    EXPECT_EQ(wrong, "short") << "a refused secret is left as it was";
    // This is where TakeSecret differs from SetSecret, which accepts an empty secret as the way to
    // clear the cipher.
    std::string none;
    EXPECT_FALSE(CSTcpMsgProc::TakeSecret(none)) << "an empty secret is no handshake";
}

TEST_F(CSTcpMsgProcTest, OnlySecretsOf32AsciiCharactersAreTaken) {
    struct Case {
        std::string secret;
        bool taken;
    };
    // Lengths of 31, 33 and 16 are refused. The row with the accented letter has the right 32
    // bytes but holds two that aren't ASCII, so a check of the length alone would let it through.
    // The empty secret is accepted and means no cipher.
    const Case cases[] = {
        {std::string(kTestSecret), true},
        {"", true},
        {std::string(kTestSecret).substr(0, 31), false},
        {std::string(kTestSecret) + "x", false},
        {std::string(kTestSecret).substr(0, 30) + "\xC3\xA9", false},  // 32 bytes, 31 characters
        {std::string(16, 'k'), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSTcpMsgProc::SetSecret(c.secret), c.taken) << c.secret.size();
    }
    // A rejected value leaves the previous secret in force.
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(kTestSecret));
    EXPECT_FALSE(CSTcpMsgProc::SetSecret("short"));
    // The frame is built after the refusal; that it reads with kTestSecret shows the old cipher
    // was not dropped on the way.
    const auto frame = CSTcpMsgProc::Package(*CSTcpMsgReq::Create<MsgReqHeartBeat>());
    EXPECT_TRUE(ServerReads(frame, kTestSecret));
    // Clearing it sends plain bodies again.
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(""));
    auto plain = ServerReads(CSTcpMsgProc::Package(*CSTcpMsgReq::Create<MsgReqHeartBeat>()));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->json, R"({"MsgSeqNum":0,"clientTime":0})");
}

TEST_F(CSTcpMsgProcTest, RequestsThatCannotBeFramedGiveNoFrame) {
    eng::test::LogCapture log;
    // A message without a request has no command or body to frame. Package answers with an empty
    // vector, so callers have to check for that before sending.
    CSTcpMsg empty;
    EXPECT_TRUE(CSTcpMsgProc::Package(empty).empty());
    // The class is not among the bound rows, so its command is empty; the log names the class to
    // make the gap easy to find.
    auto unbound = CSTcpMsgReq::Create<UnboundRequest>();
    EXPECT_EQ(unbound->GetCommand(), "");
    EXPECT_TRUE(CSTcpMsgProc::Package(*unbound).empty());
    EXPECT_TRUE(log.Contains("request class UnboundRequest has no command"));
}

TEST_F(CSTcpMsgProcTest, RepliesWithoutAResponseClassGiveNothing) {
    eng::test::LogCapture log;
    // The first command is named as one without a response class, the second is not known at all.
    // Both end in null, from Unpackage and, for the second, from UnpackageToMsg too.
    EXPECT_EQ(CSTcpMsgProc::Unpackage(RawFrame(1, 0, "game.battleAreaRunning", R"({"code":0})")), nullptr);
    EXPECT_EQ(CSTcpMsgProc::Unpackage(RawFrame(1, 0, "no.suchCommand", R"({"code":0})")), nullptr);
    EXPECT_EQ(CSTcpMsgProc::UnpackageToMsg(RawFrame(1, 0, "no.suchCommand", R"({"code":0})")), nullptr);
}

TEST_F(CSTcpMsgProcTest, ABodyThatDoesNotMapGivesAnErrorReplyOfItsClass) {
    // Each is logged with the record's name and the reason, never the text.
    struct Case {
        const char* what;
        std::string body;
        const char* reason;
    };
    // Each body contains the word sesame, which serves as a marker: if it turned up in the log,
    // received text would have leaked into it. The reasons start with the record's name instead.
    const Case cases[] = {
        {"a list", R"(["sesame"])", "MsgRspHeartBeat: expected an object"},
        {"nested too deep", R"({"code":0,"sesame":)" + std::string(2000, '[') + std::string(2000, ']') + "}",
         "MsgRspHeartBeat: malformed JSON"},
        {"a number no type holds", R"({"code":0,"sesame":1e400})", "MsgRspHeartBeat: malformed JSON"},
        {"no JSON", R"({"code":0,"sesame")", "MsgRspHeartBeat: malformed JSON"},
    };
    for (const Case& c : cases) {
        eng::test::LogCapture log;
        auto msg = CSTcpMsgProc::UnpackageToMsg(RawFrame(7, 0, "game.heartbeat", c.body));
        // The header was read, so the command's class and the sequence number are known, and the
        // waiting request can be answered even though its body is unusable.
        ASSERT_NE(msg, nullptr) << c.what;
        auto rsp = msg->RspAs<MsgRspHeartBeat>();
        ASSERT_NE(rsp, nullptr) << c.what;
        EXPECT_TRUE(rsp->IsErrorReply()) << c.what;
        EXPECT_EQ(rsp->code, CSTcpMsgRsp::ErrorReplyCode) << c.what;
        EXPECT_EQ(rsp->MsgSeqNum, 7u) << c.what;
        EXPECT_EQ(rsp->Command(), "game.heartbeat") << c.what;
        EXPECT_EQ(rsp->data, nullptr) << c.what;
        EXPECT_TRUE(rsp->OrginJson().empty()) << c.what;
        EXPECT_TRUE(log.Contains(c.reason)) << c.what;
        EXPECT_TRUE(log.Contains("an error reply stands in for it")) << c.what;
        EXPECT_FALSE(log.Contains("sesame")) << c.what;
    }
    // A body that maps is no error reply, whatever its code says.
    auto refused = CSTcpMsgProc::Unpackage(RawFrame(8, 0, "game.heartbeat", R"({"code":1006})"));
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->IsErrorReply());
    EXPECT_EQ(refused->code, 1006);
}

TEST_F(CSTcpMsgProcTest, AFrameDroppedBeforeItsTextNamesTheRequestItAnswersWhenItsHeaderReads) {
    // What the connection needs to fail the request at once: the header's number and command,
    // and why the body did not read; an error reply of the command's class stands in for it.
    const std::string big = R"({"code":0,"pad":")" + std::string(4000, 'p') + R"("})";
    auto cutGzip = ServerFrame(21, "game.heartbeat", big, true);
    // Flips a bit in the last byte, the highest one of the little-endian length, so the stated
    // length is millions of bytes off.
    cutGzip[cutGzip.size() - 1] ^= 0x01;  // the trailer's length no longer matches
    auto shortFrame = RawFrame(22, 0, "game.heartbeat", "{}");
    // One byte under the smallest frame, so neither the sequence number nor the command can be
    // relied on.
    shortFrame.resize(wire::kMinFrameSize - 1);
    struct Case {
        const char* what;
        std::vector<uint8_t> frame;
        bool secret;        // the codec holds a secret
        size_t inflateCap;  // 0: the default
        bool headerRead;
        uint64_t seq;
        const char* command;
        const char* reason;
        bool errorReply;  // ErrorReplyFor gives one
    };
    // The row for no.suchCommand sets flag 4 on a body that isn't gzip. It fails while inflating,
    // so the drop still reports its number and command; the lack of a response class shows later,
    // when ErrorReplyFor has nothing to build.
    const Case cases[] = {
        {"inflates past the cap", ServerFrame(11, "game.heartbeat", big, true), false, 2000, true, 11, "game.heartbeat",
         "body does not decompress within the cap", true},
        {"a gzip stream that fails its check", cutGzip, false, 0, true, 21, "game.heartbeat",
         "body does not decompress within the cap", true},
        {"not whole cipher blocks", RawFrame(12, 0, "game.heartbeat", std::string(15, 'x')), true, 0, true, 12,
         "game.heartbeat", "body does not decipher", true},
        {"larger than the receive buffer",
         RawFrame(13, 0, "game.heartbeat", std::string(CSTcpMsgProc::UnpackBufferLength + 1, ' ')), false, 0, true, 13,
         "game.heartbeat", "body larger than the receive buffer", true},
        {"a command without a response class", RawFrame(14, 4, "no.suchCommand", "not gzip"), false, 0, true, 14,
         "no.suchCommand", "body does not decompress within the cap", false},
        {"a header that does not read", shortFrame, false, 0, false, 0, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each row, as are the settings below, because both are global and would
        // carry over from the row before.
        ASSERT_TRUE(CSTcpMsgProc::SetSecret(c.secret ? kTestSecret : std::string_view()));
        WireSettings settings;
        if (c.inflateCap > 0) {
            settings.maxInflatedBody = c.inflateCap;
        }
        CSTcpMsgProc::Configure(settings);
        eng::test::LogCapture log;
        auto body = CSTcpMsgProc::UnpackageBody(c.frame);
        ASSERT_FALSE(body);
        // The error side holds what was learned before the failure. With headerRead false, seq is
        // 0 and the command is empty, so a caller must look at that flag before matching the drop
        // to a request.
        const DroppedFrame& dropped = body.error();
        EXPECT_EQ(dropped.headerRead, c.headerRead);
        EXPECT_EQ(dropped.seq, c.seq);
        EXPECT_EQ(dropped.command, c.command);
        EXPECT_NE(dropped.reason.find(c.reason), std::string::npos) << dropped.reason;
        EXPECT_TRUE(log.Contains("dropped a received frame"));
        const auto error = CSTcpMsgProc::ErrorReplyFor(dropped);
        // Null is a normal answer here: it is given when the command has no response class and
        // when the header did not read.
        ASSERT_EQ(error != nullptr, c.errorReply);
        if (error) {
            ASSERT_TRUE(error->Rsp);
            EXPECT_FALSE(error->Req);
            EXPECT_NE(error->RspAs<MsgRspHeartBeat>(), nullptr);
            EXPECT_TRUE(error->Rsp->IsErrorReply());
            EXPECT_EQ(error->Rsp->code, CSTcpMsgRsp::ErrorReplyCode);
            EXPECT_EQ(error->Rsp->MsgSeqNum, c.seq);
            EXPECT_EQ(error->Rsp->Command(), c.command);
        }
    }
    // A frame that reads gives its text as before.
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(""));
    CSTcpMsgProc::Configure(WireSettings{});
    auto read = CSTcpMsgProc::UnpackageBody(ServerFrame(15, "game.heartbeat", big, true));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->seq, 15u);
    EXPECT_EQ(read->command, "game.heartbeat");
    EXPECT_EQ(read->json, big);
}

// A dirty-data push whose building map has `count` empty entries.
std::string BuildingsPush(size_t count) {
    // Opens four objects, which the four closing braces at the end match. For a count of 2 the map
    // reads "0":{},"1":{}; a count of 0 leaves it empty.
    std::string json = R"({"code":0,"data":{"data":{"updateBuildings":{)";
    for (size_t i = 0; i < count; ++i) {
        json += (i ? ",\"" : "\"") + std::to_string(i) + "\":{}";
    }
    return json + "}}}}";
}

TEST_F(CSTcpMsgProcTest, TheReplyBoundsFitTheLargestLoginReplyWithRoomToSpare) {
    // The largest login reply seen is 1.7 MB of text; the defaults take it four times over.
    const WireSettings defaults;
    const std::string login = LoginReplyText(1'700'000);
    ASSERT_GE(login.size(), 1'700'000u);
    // Repeats the bounds that the default settings put on a reply, so that the read below measures
    // a login against them.
    eng::json::ReadOptions options;
    options.storage = eng::json::RecordStorage::Together;
    options.limits.maxElements = defaults.maxReplyElements;
    options.limits.maxBytes = defaults.maxReplyBytes;
    MsgRspLogin record;
    auto read = eng::json::ReadRecord(login, MsgRspLogin::Schema(), &record, options);
    ASSERT_TRUE(read) << read.error();
    ASSERT_TRUE(record.data && record.data->player);
    // Confirms that the generated text became real records; a text made up of one long string
    // would say little about the element and byte counts.
    EXPECT_GT(record.data->player->building.size(), 1000u);
    // The text size, the element count and the bytes made are checked apart, since each has a
    // bound of its own and a reply that is small in one can be large in another.
    EXPECT_LT(login.size() * 4, defaults.maxInflatedBody);
    EXPECT_LT(read->elements * 4, defaults.maxReplyElements);
    EXPECT_LT(read->bytes * 4, defaults.maxReplyBytes);
}

TEST_F(CSTcpMsgProcTest, ABodyThatGrowsPastAReplyBoundGivesAnErrorReplyNamingIt) {
    // Both are a few kilobytes once compressed.
    const WireSettings defaults;
    std::string zeros = R"({"code":0,"data":{"data":{"deleteBuildings":[)";
    // About half as many entries as the element bound are expected to pass it, so a list entry has
    // to count as more than one element.
    for (size_t i = 0; i < defaults.maxReplyElements / 2 + 1; ++i) {
        zeros += i ? ",0" : "0";
    }
    zeros += "]}}}";
    // The text has to fit under the inflate cap, or the frame would be dropped before the element
    // bound came into play.
    ASSERT_LT(zeros.size(), defaults.maxInflatedBody);
    std::string buildings = BuildingsPush(600'000);
    {
        // Read without bounds first, to measure it: the element count stays under its limit while
        // the bytes go over, so the second case can only fail on the bytes.
        MsgNtfPlayerDataUpdate unbounded;
        auto read = eng::json::ReadRecord(buildings, MsgNtfPlayerDataUpdate::Schema(), &unbounded);
        ASSERT_TRUE(read);
        ASSERT_LT(read->elements, defaults.maxReplyElements);
        ASSERT_GT(read->bytes, defaults.maxReplyBytes) << "the case is past the byte bound only";
    }
    struct Case {
        const char* what;
        const std::string& body;
        const char* reason;
    };
    const Case cases[] = {
        {"millions of list elements", zeros, "elements, more than the"},
        {"hundreds of thousands of records", buildings, "bytes a read may make"},
    };
    for (const Case& c : cases) {
        eng::test::LogCapture log;
        const auto frame = ServerFrame(0, "ntf.dirty", c.body, true);
        ASSERT_LT(frame.size(), size_t{2} << 20) << c.what;
        auto rsp = CSTcpMsgProc::Unpackage(frame);
        ASSERT_NE(rsp, nullptr) << c.what;
        EXPECT_TRUE(rsp->IsErrorReply()) << c.what;
        EXPECT_EQ(std::dynamic_pointer_cast<MsgNtfPlayerDataUpdate>(rsp)->data, nullptr) << c.what;
        EXPECT_TRUE(log.Contains(c.reason)) << c.what;
        // The bounds are settings: raised, the same body maps.
        WireSettings raised;
        // Both bounds are lifted together. Raising the one that a case names might leave it to run
        // into the other.
        raised.maxReplyElements = ReadLimitsNone();
        raised.maxReplyBytes = ReadLimitsNone();
        CSTcpMsgProc::Configure(raised);
        auto whole = CSTcpMsgProc::Unpackage(frame);
        ASSERT_NE(whole, nullptr) << c.what;
        EXPECT_FALSE(whole->IsErrorReply()) << c.what;
        // The loop shares the global settings, so the defaults must be back before the next case
        // expects a refusal.
        CSTcpMsgProc::Configure(WireSettings{});
    }
    // A body within the bounds right after maps as ever.
    auto small = std::dynamic_pointer_cast<MsgNtfPlayerDataUpdate>(
        CSTcpMsgProc::Unpackage(ServerFrame(0, "ntf.dirty", BuildingsPush(3), true)));
    // Tests the pointers from the outside in, so a missing level fails here and isn't dereferenced
    // on the next line.
    ASSERT_TRUE(small && small->data && small->data->data && small->data->data->updateBuildings);
    EXPECT_EQ(small->data->data->updateBuildings->size(), 3u);
}

TEST_F(CSTcpMsgProcTest, AReceivedRecordTellsWhetherItsTextHeldAResultCode) {
    struct Case {
        const char* body;
        const char* problem;  // empty: a result code
    };
    // The code has to fit a signed 32-bit integer: -2147483648 is accepted, while one less, or
    // 2147483648, is out of range. The form is judged strictly, so "0" in quotes and 0.0 are
    // refused as well.
    const Case cases[] = {
        {R"({"code":0})", ""},
        {R"({"code":-2147483648})", ""},
        {R"({"code":3005,"expire_time":9})", ""},
        {R"({"Code":7})", ""},  // the mapper's case-insensitive match reads it, so the check does too
        {R"({})", "code is missing"},
        {R"({"expire_time":9})", "code is missing"},
        {R"({"code":null})", "code is not an integer"},
        {R"({"code":"0"})", "code is not an integer"},
        {R"({"code":0.5})", "code is not an integer"},
        {R"({"code":0.0})", "code is not an integer"},
        {R"({"code":[0]})", "code is not an integer"},
        {R"({"code":{}})", "code is not an integer"},
        {R"({"code":true})", "code is not an integer"},
        {R"({"code":2147483648})", "code is out of range"},
        {R"({"code":-2147483649})", "code is out of range"},
        {R"({"code":18446744073709551615})", "code is out of range"},
        {R"({"code":0,"code":"x"})", "code is not an integer"},  // the later member is the one read
    };
    for (const Case& c : cases) {
        auto rsp = CSTcpMsgProc::Unpackage(RawFrame(3, 0, "game.heartbeat", c.body));
        ASSERT_NE(rsp, nullptr) << c.body;
        // A problem with the code doesn't make the reply an error reply: the record still maps,
        // and the caller has to ask CodeProblem separately.
        EXPECT_FALSE(rsp->IsErrorReply()) << c.body;
        EXPECT_EQ(rsp->CodeProblem(), c.problem) << c.body;
    }
}

TEST_F(CSTcpMsgProcTest, AReplyMemberOfAnUnexpectedFormCostsThatMemberOnly) {
    eng::test::LogCapture log;
    auto rsp = CSTcpMsgProc::Unpackage(RawFrame(
        4, 0, "game.heartbeat",
        R"({"code":"sesame","expire_time":"60","data":{"serverTime":[1],"configVersion":17,"gmVersion":"g"}})"));
    ASSERT_NE(rsp, nullptr);
    auto* beat = dynamic_cast<MsgRspHeartBeat*>(rsp.get());
    ASSERT_NE(beat, nullptr);
    // The default of 0 stays in place for a code that could not be read. Taken alone it looks like
    // an ordinary code, so CodeProblem has to be looked at first.
    EXPECT_EQ(beat->code, 0);
    EXPECT_EQ(beat->CodeProblem(), "code is not an integer") << "the connection fails a reply like this";
    // The text "60" is converted to a number, and below the number 17 becomes the text "17". These
    // conversions raise no warning; the two that are counted come from code and serverTime.
    EXPECT_EQ(beat->expire_time, 60);
    ASSERT_NE(beat->data, nullptr);
    EXPECT_EQ(beat->data->serverTime, 0);
    EXPECT_EQ(beat->data->configVersion, "17");
    EXPECT_EQ(beat->data->gmVersion, "g");
    EXPECT_EQ(log.Count(eng::LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains("MsgRspHeartBeat.code: expected an integer"));
    EXPECT_TRUE(log.Contains("MsgRspHeartBeat.data.serverTime: expected an integer"));
    EXPECT_FALSE(log.Contains("sesame"));
    EXPECT_EQ(log.Count(eng::LogType::Error), 0u);
}

TEST_F(CSTcpMsgProcTest, BodyCopiesNeverWritePastTheirBuffers) {
    const auto body = Bytes("0123456789");
    // Twelve bytes of room for a body of ten: at offset 2 it fits exactly, at 3 it would need 13.
    // Offset 13 already lies past the end, and the room left must not be worked out as 12 - 13 in
    // unsigned numbers.
    std::vector<uint8_t> out(12, 0xEE);
    EXPECT_EQ(CSTcpMsgProc::Package4(body, out, 2), 10);
    EXPECT_EQ(CSTcpMsgProc::Package4(body, out, 3), -1);
    EXPECT_EQ(CSTcpMsgProc::Package4(body, out, 13), -1);
    EXPECT_EQ(CSTcpMsgProc::Package2(body, out, 0), 10);  // no secret: copied
    EXPECT_EQ(CSTcpMsgProc::Package3(body, true, out, 0), 10);
    // With its second argument true, Package3 applies the handshake mask byte by byte, so the
    // length stays 10.
    EXPECT_EQ(out[0], '0' ^ CSTcpMsgProc::Settings().handshakeMask);
    ASSERT_TRUE(CSTcpMsgProc::SetSecret(kTestSecret));
    EXPECT_EQ(CSTcpMsgProc::Package2(body, out, 0), -1);  // 16 bytes of cipher text do not fit in 12
    std::vector<uint8_t> room(64);
    const int n = CSTcpMsgProc::Package2(body, room, 8);
    // Ten bytes are padded to one block of 16, written at bytes 8 to 23 of the buffer.
    ASSERT_EQ(n, 16);
    std::vector<uint8_t> back(64);
    const std::span<const uint8_t> cipher(room.data() + 8, 16);
    // With the argument false and a secret set, Package3 deciphers and strips the padding, so the
    // 16 bytes give back the original 10.
    EXPECT_EQ(CSTcpMsgProc::Package3(cipher, false, back, 0), 10);
    EXPECT_EQ(std::string(back.begin(), back.begin() + 10), "0123456789");
}

}  // namespace
}  // namespace wendle::test
