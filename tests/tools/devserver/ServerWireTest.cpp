// The local server's codec against golden frames built by hand from the wire layout, and
// against the client's codec.
#include <gtest/gtest.h>

#include "devserver/server/ServerWire.h"
#include "engine/codec/Cipher.h"
#include "engine/codec/Compression.h"
#include "net/WireCodec.h"
#include "net/WireFrame.h"

namespace {

using wendle::devserver::FrameShape;
using wendle::devserver::RequestError;
using wendle::devserver::ServerWire;
namespace wire = wendle::wire;

// Exactly 32 ASCII characters, the length of an AES-256 key. The ciphertext tables below were made
// with it, so changing one character makes them all wrong.
constexpr std::string_view kSecret = "0123456789abcdefGHIJKLMNOPQRSTUV";
constexpr std::string_view kHandshake = "535881765a8120.36177482560191";

// Sets the mask explicitly, so the golden bytes do not depend on the default setting. XOR with
// 0x5C turns "{" (0x7B) into 0x27, and the same step turns it back.
wendle::WireSettings Mask5C() {
    wendle::WireSettings s;
    s.handshakeMask = 0x5C;
    return s;
}

// The handshake reply: header, command, then the JSON body XORed with the mask 0x5C.
TEST(ServerWireTest, HandshakeReplyIsMaskedAndFramedByteForByte) {
    static const uint8_t kGolden[] = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7c, 0x00, 0x00, 0x00, 0x1d,
        0x35, 0x33, 0x35, 0x38, 0x38, 0x31, 0x37, 0x36, 0x35, 0x61, 0x38, 0x31, 0x32, 0x30, 0x2e, 0x33, 0x36, 0x31,
        0x37, 0x37, 0x34, 0x38, 0x32, 0x35, 0x36, 0x30, 0x31, 0x39, 0x31, 0x00, 0x00, 0x00, 0x57, 0x27, 0x7e, 0x3f,
        0x33, 0x38, 0x39, 0x7e, 0x66, 0x6c, 0x70, 0x7e, 0x39, 0x24, 0x2c, 0x35, 0x2e, 0x39, 0x03, 0x28, 0x35, 0x31,
        0x39, 0x7e, 0x66, 0x6c, 0x70, 0x7e, 0x38, 0x3d, 0x28, 0x3d, 0x7e, 0x66, 0x27, 0x7e, 0x2f, 0x39, 0x3f, 0x2e,
        0x39, 0x28, 0x7e, 0x66, 0x7e, 0x6c, 0x6d, 0x6e, 0x6f, 0x68, 0x69, 0x6a, 0x6b, 0x64, 0x65, 0x3d, 0x3e, 0x3f,
        0x38, 0x39, 0x3a, 0x1b, 0x14, 0x15, 0x16, 0x17, 0x10, 0x11, 0x12, 0x13, 0x0c, 0x0d, 0x0e, 0x0f, 0x08, 0x09,
        0x0a, 0x7e, 0x70, 0x7e, 0x26, 0x35, 0x2c, 0x7e, 0x66, 0x6d, 0x21, 0x21,
    };
    ServerWire w(Mask5C());
    ASSERT_TRUE(w.SetSecret(kSecret));  // a secret never touches the handshake reply
    // The golden bytes cover the JSON text as it stands, so member order and spacing matter here,
    // not only the content.
    auto f = w.WriteReply(1, kHandshake,
                          R"({"code":0,"expire_time":0,"data":{"secret":"0123456789abcdefGHIJKLMNOPQRSTUV","zip":1}})",
                          false);
    EXPECT_EQ(f.bytes, std::vector<uint8_t>(std::begin(kGolden), std::end(kGolden)));
    EXPECT_EQ(f.flags, 0);
    // XOR changes no length, so the masked body is as long as the JSON text, 87 bytes.
    EXPECT_EQ(f.bodyBytes, 87u);
}

// A reply once the secret is set: AES-256-CBC, key = the secret, IV = its first 16 characters
// (ciphertext made with an independent AES implementation).
TEST(ServerWireTest, ReplyIsEncipheredWithTheSecretByteForByte) {
    // The header and the command are not enciphered, only the body is. That is why the expected
    // frame is put together from two tables.
    static const uint8_t kHeader[] = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x96, 0x00, 0x00, 0x00, 0x0e,
        0x67, 0x61, 0x6d, 0x65, 0x2e, 0x68, 0x65, 0x61, 0x72, 0x74, 0x62, 0x65, 0x61, 0x74, 0x00, 0x00, 0x00, 0x80,
    };
    static const uint8_t kCipher[] = {
        0x83, 0xeb, 0xc8, 0xfa, 0x57, 0x22, 0x5f, 0xad, 0x7e, 0xdd, 0x68, 0x6b, 0x1e, 0x9e, 0x88, 0xe9,
        0xf3, 0x53, 0xae, 0x81, 0x11, 0x56, 0x60, 0xa0, 0xdf, 0x2b, 0xa7, 0x90, 0x87, 0x78, 0xaf, 0xf3,
        0xdd, 0x91, 0x95, 0x9a, 0x72, 0x41, 0xf4, 0xea, 0x93, 0xa8, 0x1d, 0xc3, 0xeb, 0x01, 0x95, 0xc5,
        0x0c, 0xf8, 0x7f, 0xa4, 0x08, 0x7a, 0x7e, 0x3d, 0xd6, 0x95, 0x60, 0x41, 0xef, 0x3a, 0x7a, 0x11,
        0xa8, 0x5b, 0x99, 0x95, 0xc5, 0xa8, 0x86, 0xb6, 0x5c, 0x47, 0xf1, 0x14, 0x1e, 0xef, 0x57, 0x41,
        0x93, 0xf5, 0xd5, 0x22, 0xd7, 0xc1, 0x3e, 0x01, 0xa2, 0xba, 0x60, 0x97, 0x61, 0x2e, 0xd3, 0x0d,
        0xee, 0xb1, 0xd6, 0x0c, 0x4b, 0x25, 0xd6, 0xc6, 0x87, 0xd1, 0x76, 0x6b, 0x28, 0x96, 0x41, 0x6d,
        0xf7, 0x5d, 0x7d, 0x5b, 0x59, 0x04, 0x7a, 0x35, 0x29, 0x2c, 0x8f, 0xae, 0x5b, 0x1a, 0xd3, 0x4a,
    };
    std::vector<uint8_t> golden(std::begin(kHeader), std::end(kHeader));
    golden.insert(golden.end(), std::begin(kCipher), std::end(kCipher));
    ServerWire w;
    ASSERT_TRUE(w.SetSecret(kSecret));
    auto f = w.WriteReply(
        5, "game.heartbeat",
        R"({"code":0,"expire_time":0,"data":{"clientTime":5,"serverTime":1700000000,"configVersion":"c1","gmVersion":"g1"}})",
        false);
    // Key and IV both come from the secret alone, so the same reply gives the same bytes each time
    // and can be compared with a fixed table.
    EXPECT_EQ(f.bytes, golden);

    // Chat pushes travel in the clear whatever the secret.
    auto chat = w.WriteReply(0, "ntf.chatMessage", R"({"code":0})", false);
    // ParseFrame takes the frame apart without deciphering, so finding the JSON in the body shows
    // that it was sent in the clear although a secret is set.
    auto view = wire::ParseFrame(chat.bytes);
    ASSERT_TRUE(view);
    EXPECT_EQ(std::string(view->body.begin(), view->body.end()), R"({"code":0})");
}

// Covers the reading side with fixed bytes, so a mistake made alike in the client's encoder and
// the server's reader cannot cancel out.
TEST(ServerWireTest, ReadsAGoldenEncipheredRequest) {
    static const uint8_t kGolden[] = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00,
        0x0e, 0x67, 0x61, 0x6d, 0x65, 0x2e, 0x68, 0x65, 0x61, 0x72, 0x74, 0x62, 0x65, 0x61, 0x74, 0x00, 0x00,
        0x00, 0x20, 0x70, 0x50, 0xc3, 0x68, 0xa8, 0x36, 0xfe, 0x03, 0xde, 0xfd, 0xd1, 0xb4, 0x57, 0xd1, 0xd5,
        0x56, 0x8b, 0xdc, 0x06, 0xe3, 0x75, 0x35, 0x62, 0xa7, 0x6a, 0x9b, 0x95, 0xa8, 0xec, 0xde, 0xe1, 0xd3,
    };
    ServerWire w;
    ASSERT_TRUE(w.SetSecret(kSecret));
    auto req = w.ReadRequest(kGolden);
    ASSERT_TRUE(req) << req.error().detail;
    EXPECT_EQ(req->seq, 7u);
    EXPECT_EQ(req->command, "game.heartbeat");
    // Counts the bytes on the wire, not the text: the 30 characters of JSON are padded to two
    // cipher blocks of 16.
    EXPECT_EQ(req->bodyBytes, 32u);
    EXPECT_EQ(req->body.Root()["clientTime"].GetInt(), 5);
    EXPECT_EQ(req->body.ToString(), R"({"MsgSeqNum":7,"clientTime":5})");
}

// Frames as the client's encoder writes them, each read (or refused) by the server.
TEST(ServerWireTest, ReadsClientFramesAndNamesWhatIsWrong) {
    // The long run of one letter gives gzip something to shrink, and the member "x" must come back
    // whole after inflating.
    const std::string json = R"({"MsgSeqNum":3,"x":")" + std::string(2000, 'a') + R"("})";
    // Builds a frame with the client's own encoder. 0xFF as the flags means "leave what the
    // encoder wrote", and an empty body means "use `json`", so a case only names what it changes.
    auto clientFrame = [&](bool secret, bool compress, wire::BodyForm form, uint8_t flagsOverride = 0xFF,
                           std::string body = {}) {
        wire::FrameEncoder enc;
        if (secret) {
            EXPECT_TRUE(enc.Cipher().SetSecret(kSecret));
        }
        std::vector<uint8_t> frame;
        std::string text = body.empty() ? json : body;
        EXPECT_TRUE(enc.Encode(3, "game.useProp", eng::codec::AsBytes(text), compress, form, frame));
        if (flagsOverride != 0xFF) {
            // The flags byte follows the 8-byte sequence number. It is changed after encoding, so
            // the frame's flag and its real content can disagree.
            frame[8] = flagsOverride;
        }
        return frame;
    };
    struct Case {
        const char* name;
        bool serverSecret;
        std::vector<uint8_t> frame;
        RequestError expected;
    };
    // 48 bytes are three whole cipher blocks, so the length is acceptable and the error must come
    // from the deciphering itself.
    std::vector<uint8_t> garbage(48, 0x11);
    std::vector<uint8_t> garbageFrame;
    // The garbage is wrapped in a well-formed frame, which keeps the case from ending early as a
    // frame error.
    ASSERT_EQ(wire::WriteFrame(3, 0, "game.useProp", garbage, garbageFrame), wire::FrameError::None);
    std::vector<uint8_t> shortFrame(21, 0);
    // Each failing case gets through the stages before its own: frame, cipher, gzip, JSON. The
    // body flagged 4 without being gzip deciphers well and fails only on inflating, and "[1,2"
    // gets as far as the parser. Flags 5 reads as plain, so the value is compared as a whole with
    // 4 and not tested as a bit. A clear body under a secret has an error of its own, apart from a
    // failed cipher.
    const Case cases[] = {
        {"plain, no secret", false, clientFrame(false, false, wire::BodyForm::Plain), RequestError::None},
        {"gzip, no secret", false, clientFrame(false, true, wire::BodyForm::Plain), RequestError::None},
        {"flags 5 reads as plain", false, clientFrame(false, false, wire::BodyForm::Plain, 5), RequestError::None},
        {"enciphered", true, clientFrame(true, false, wire::BodyForm::Enciphered), RequestError::None},
        {"gzip then enciphered", true, clientFrame(true, true, wire::BodyForm::Enciphered), RequestError::None},
        {"clear body with a secret", true, clientFrame(true, false, wire::BodyForm::Plain),
         RequestError::NotEnciphered},
        {"clear gzip body with a secret", true, clientFrame(true, true, wire::BodyForm::Plain),
         RequestError::NotEnciphered},
        {"wrong cipher", true, garbageFrame, RequestError::Cipher},
        {"flagged gzip but not gzip", true, clientFrame(true, false, wire::BodyForm::Enciphered, 4),
         RequestError::Inflate},
        {"not JSON", true, clientFrame(true, false, wire::BodyForm::Enciphered, 0xFF, "[1,2"), RequestError::NotJson},
        {"short frame", false, shortFrame, RequestError::Frame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server codec for each case, so no secret carries over from the case before.
        ServerWire w;
        if (c.serverSecret) {
            ASSERT_TRUE(w.SetSecret(kSecret));
        }
        auto req = w.ReadRequest(c.frame);
        // The error is read on success too, where its kind is None; this lets one line cover both
        // outcomes.
        EXPECT_EQ(req.error().kind, c.expected) << req.error().detail;
        EXPECT_EQ(req.ok(), c.expected == RequestError::None);
        if (req) {
            EXPECT_EQ(req->seq, 3u);
            EXPECT_EQ(req->command, "game.useProp");
            EXPECT_EQ(req->body.ToString(), json);
        } else {
            EXPECT_FALSE(req.error().detail.empty());
        }
    }
}

TEST(ServerWireTest, SecretsMustBe32AsciiCharacters) {
    ServerWire w;
    EXPECT_FALSE(w.SetSecret("short"));
    // 31 letters and one byte above 0x7F have the right length of 32, so only the rule about ASCII
    // can refuse them.
    EXPECT_FALSE(w.SetSecret(std::string(31, 'a') + "\xc3"));
    // A refused secret leaves the codec as it was, here without one, and not half set.
    EXPECT_FALSE(w.HasSecret());
    EXPECT_TRUE(w.SetSecret(kSecret));
    EXPECT_TRUE(w.HasSecret());
    EXPECT_TRUE(w.SetSecret(""));
    EXPECT_FALSE(w.HasSecret());
}

// Replies, compressed or not, read by the client's decoder; every broken shape is dropped by
// it for the reason the shape stands for, and the readable ones are read.
TEST(ServerWireTest, ClientCodecReadsRepliesAndDropsEachBrokenShape) {
    const std::string json = R"({"code":0,"expire_time":0,"data":{"n":1}})";
    {
        ServerWire w;
        ASSERT_TRUE(w.SetSecret(kSecret));
        wire::FrameDecoder dec(wire::FrameSender::Server);
        ASSERT_TRUE(dec.Cipher().SetSecret(kSecret));
        // The same two codecs handle both frames, which shows that one frame leaves no cipher
        // state behind that the next would need.
        for (bool gzip : {false, true}) {
            auto f = w.WriteReply(9, "game.useProp", json, gzip);
            // Flags 4 marks a gzip body, as on the client's side. Compression comes before
            // enciphering, so the decoder has to undo them in reverse order.
            EXPECT_EQ(f.flags, gzip ? 4 : 0);
            auto d = dec.Decode(f.bytes);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->seq, 9u);
            EXPECT_EQ(d->flags, f.flags);
            EXPECT_EQ(d->json, json);
        }
    }
    struct Case {
        FrameShape shape;
        bool read;                // the client's codec reads it
        wire::DecodeError error;  // else: why it drops it
    };
    // The first six shapes break the framing, so the decoder stops before it touches the body. The
    // next ones are framed properly and fail on the cipher or on gzip. A clear body counts as a
    // cipher error here, while the server's reader above has a separate error for it.
    const Case cases[] = {
        {FrameShape::Short, false, wire::DecodeError::Frame},
        {FrameShape::Remaining4, false, wire::DecodeError::Frame},
        {FrameShape::LengthMismatch, false, wire::DecodeError::Frame},
        {FrameShape::CommandEmpty, false, wire::DecodeError::Frame},
        {FrameShape::BodyOverrun, false, wire::DecodeError::Frame},
        {FrameShape::NegativeBody, false, wire::DecodeError::Frame},
        {FrameShape::NotBlocks, false, wire::DecodeError::Cipher},
        {FrameShape::BadPadding, false, wire::DecodeError::Cipher},
        {FrameShape::BadGzip, false, wire::DecodeError::Inflate},
        {FrameShape::Plain, false, wire::DecodeError::Cipher},
        {FrameShape::BadJson, true, wire::DecodeError::None},         // dropped later: no record maps
        {FrameShape::UnknownCommand, true, wire::DecodeError::None},  // dropped later: no record class
        {FrameShape::TrailingBytes, true, wire::DecodeError::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(wendle::devserver::FrameShapeName(c.shape)));
        ServerWire w;
        ASSERT_TRUE(w.SetSecret(kSecret));
        // Client and server get the same secret, so an error can only come from the shape and not
        // from keys that differ.
        wire::FrameDecoder dec(wire::FrameSender::Server);
        ASSERT_TRUE(dec.Cipher().SetSecret(kSecret));
        auto f = w.WriteMalformed(c.shape, 4, "game.useProp", json);
        auto d = dec.Decode(f.bytes);
        EXPECT_EQ(d.ok(), c.read);
        // Checked for readable shapes as well, where the expected kind is None.
        EXPECT_EQ(d.error().kind, c.error);
        if (d && c.shape == FrameShape::TrailingBytes) {
            // Bytes after the frame's end are ignored and must not leak into the body.
            EXPECT_EQ(d->json, json);
        }
        if (d && c.shape == FrameShape::UnknownCommand) {
            // The shape replaces the command it was given, "game.useProp", with one that has no
            // record class; the frame around it stays valid.
            EXPECT_EQ(d->command, "game.noSuchCommand");
        }
        if (d && c.shape == FrameShape::BadJson) {
            // The decoder hands the text on without parsing it, so bad JSON passes this stage. The
            // check only makes sure that the shape really changed the body.
            EXPECT_NE(d->json, json);
        }
    }
}

}  // namespace
