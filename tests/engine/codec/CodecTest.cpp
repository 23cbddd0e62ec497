// The codec module: compression with output caps, digests, Base64, AES-CBC, key derivation, zip.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/codec/Base64.h"
#include "engine/codec/Cipher.h"
#include "engine/codec/Compression.h"
#include "engine/codec/Digest.h"
#include "engine/codec/KeyDerivation.h"
#include "engine/codec/Zip.h"
#include "support/EngineHarness.h"
#include "support/ZipFixture.h"

namespace eng::codec {
// Test names and failure lines show the stream's name, not its byte.
void PrintTo(Stream s, std::ostream* os) {
    // The names also become part of the test names through the generator at the suite's
    // instantiation, where only letters, digits and underscores are allowed. A value without a
    // case falls through to "Stream" and its number, which keeps to that rule.
    switch (s) {
        case Stream::Zlib:
            *os << "Zlib";
            return;
        case Stream::Gzip:
            *os << "Gzip";
            return;
        case Stream::RawDeflate:
            *os << "RawDeflate";
            return;
    }
    *os << "Stream" << static_cast<int>(s);
}
}  // namespace eng::codec

namespace {

using namespace eng::codec;

// For constants written in the tests: the result is unwrapped without a check, so the text has to
// be valid hex with an even number of digits.
Bytes Hex(std::string_view h) { return FromHex(h).value(); }

// The same length gives the same bytes on each call, and a shorter pattern is the start of a
// longer one. Tests rely on this when they call it a second time for the expected data.
Bytes Pattern(size_t n) {
    Bytes b(n);
    uint32_t x = 12345;
    for (auto& c : b) {
        x = x * 1103515245u + 12345u;
        // The upper half of the state is used because the low bits of such a generator repeat
        // after a short period. The bytes lie between 0 and 6, so filler such as 0xEE can never be
        // mistaken for output.
        c = static_cast<uint8_t>((x >> 16) % 7);  // compressible but not trivial
    }
    return b;
}

// ---- compression ----

class StreamTest : public ::testing::TestWithParam<Stream> {};

TEST_P(StreamTest, RoundTripsBuffersOfEverySize) {
    // The empty buffer must still pack into a complete stream. The two largest sizes exceed
    // deflate's 32 KiB window.
    for (size_t n : {size_t{0}, size_t{1}, size_t{100}, size_t{70000}, size_t{1} << 20}) {
        Bytes in = Pattern(n);
        Result<Bytes> packed = Compress(GetParam(), in);
        ASSERT_TRUE(packed) << packed.error();
        Result<Bytes> back = Decompress(GetParam(), packed.value());
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back.value(), in) << n;
    }
}

TEST_P(StreamTest, OutputCapIsExactAndFailsCleanlyBeyondIt) {
    Bytes in(100000, 0);
    Bytes packed = Compress(GetParam(), in).value();
    // The cap is inclusive: with 100000 bytes of output, a cap of 100000 succeeds and 99999 fails
    // with an error that says so.
    EXPECT_TRUE(Decompress(GetParam(), packed, in.size())) << "a stream exactly at the cap fits";
    Result<Bytes> over = Decompress(GetParam(), packed, in.size() - 1);
    ASSERT_FALSE(over);
    EXPECT_NE(over.error().find("exceeds"), std::string::npos) << over.error();

    Bytes buf(in.size());
    // The buffer has no byte to spare, so the decoder must recognise the end of the stream with
    // its output already full.
    Result<size_t> into = DecompressInto(GetParam(), packed, buf);
    ASSERT_TRUE(into) << into.error();
    EXPECT_EQ(into.value(), in.size());
    EXPECT_FALSE(DecompressInto(GetParam(), packed, MutableByteView(buf).first(in.size() - 1)));
}

TEST_P(StreamTest, DecompressToBufferGrowsTheBufferUpToTheCapAndReusesIt) {
    struct Case {
        size_t size;  // bytes the stream inflates to
        size_t cap;   // maxOutput
        bool fits;
    };
    const Case cases[] = {
        {100000, 100000, true},     // exactly at the cap
        {100000, 99999, false},     // one byte over
        {3 << 20, 64 << 20, true},  // far beyond the first guess and the last buffer
        {10, 64 << 20, true},       // a small stream after a large one: the buffer is reused
        {0, 10, true},
    };
    // Shared by all the cases, so their order matters: the 3 MiB case makes it grow and the
    // 10-byte case after it finds it large.
    Bytes buffer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Mostly zeros: the stream inflates far beyond the first guess, so the buffer grows on
        // the way; the patterned tail shows where each chunk landed.
        Bytes in = Pattern(c.size);
        // Integer arithmetic: of 100000 bytes the first 90000 become zero and 10000 keep the
        // pattern.
        std::fill(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(c.size * 9 / 10), uint8_t{0});
        const Bytes packed = Compress(GetParam(), in).value();
        const size_t before = buffer.size();
        const size_t heldBefore = buffer.capacity();
        Result<size_t> n = DecompressToBuffer(GetParam(), packed, buffer, c.cap);
        ASSERT_EQ(static_cast<bool>(n), c.fits) << (n ? "" : n.error());
        EXPECT_GE(buffer.size(), before) << "never shrunk";
        // A buffer that was already larger than this case allows may stay so. The last case has a
        // cap of 10, a limit of 11, yet the buffer still has the megabytes of an earlier one.
        EXPECT_LE(buffer.size(), std::max(before, c.cap + 1)) << "never beyond the cap and its spare byte";
        // What the buffer holds is its capacity: growth never overshoots the cap either.
        EXPECT_LE(buffer.capacity(), std::max(heldBefore, c.cap + 1))
            << "never holds more than the cap and its spare byte";
        if (c.fits) {
            ASSERT_EQ(n.value(), in.size());
            // Only the first n bytes belong to this stream; what follows in the buffer may be left
            // over from an earlier case.
            EXPECT_TRUE(std::equal(in.begin(), in.end(), buffer.begin()));
        } else {
            EXPECT_NE(n.error().find("exceeds"), std::string::npos) << n.error();
        }
    }
    Bytes fresh;
    EXPECT_FALSE(DecompressToBuffer(GetParam(), Bytes{1, 2, 3}, fresh, 1000)) << "corrupt input fails";
}

// Everything a decompression through a scratch slice hands on, and how.
struct Through {
    Result<size_t> result = size_t{0};
    Bytes out;                // the slices, in order
    size_t largestSlice = 0;  // never more than the scratch holds
    bool sameStart = true;    // every slice starts at the scratch's start

    // The whole decompression happens in the constructor. The scratch lives no longer than that
    // and is overwritten by the next slice, so each slice is copied into `out` before the callback
    // returns.
    Through(Stream stream, ByteView packed, size_t scratchSize, size_t cap) {
        Bytes scratch(scratchSize);
        result = DecompressThrough(stream, packed, scratch, cap, [&](ByteView slice) {
            // Once false it stays false, so a single slice that starts elsewhere is enough to fail
            // the test.
            sameStart = sameStart && slice.data() == scratch.data();
            largestSlice = std::max(largestSlice, slice.size());
            out.insert(out.end(), slice.begin(), slice.end());
        });
    }
};

TEST_P(StreamTest, DecompressThroughHandsOnWhatOneDecompressionGivesWithinItsCap) {
    struct Case {
        size_t size;     // bytes the stream inflates to
        size_t scratch;  // bytes of the slice it inflates through
        size_t cap;      // maxOutput
        bool fits;
    };
    // The 65536 bytes make sixteen full slices of 4096, which leaves no part slice to signal the
    // end. One MiB through 300000 needs at least four slices, and its two caps differ by the one
    // byte that decides between success and failure.
    const Case cases[] = {
        {0, 16, 10, true},
        {100, 1 << 16, 1000, true},               // the whole output in one slice
        {70000, 1000, 1 << 20, true},             // many slices, the last a part one
        {65536, 4096, 1 << 20, true},             // slices that end exactly with the output
        {1 << 20, 300000, 1 << 20, true},         // exactly at the cap
        {1 << 20, 300000, (1 << 20) - 1, false},  // one byte over
        {100000, 1, 1 << 20, true},               // a slice of one byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " through " << c.scratch << ", cap " << c.cap);
        const Bytes in = Pattern(c.size);
        const Bytes packed = Compress(GetParam(), in).value();
        const Through t(GetParam(), packed, c.scratch, c.cap);
        ASSERT_EQ(static_cast<bool>(t.result), c.fits) << (t.result ? "" : t.result.error());
        EXPECT_TRUE(t.sameStart);
        EXPECT_LE(t.largestSlice, c.scratch);
        if (c.fits) {
            EXPECT_EQ(t.result.value(), in.size());
            EXPECT_EQ(t.out, in);
        } else {
            EXPECT_NE(t.result.error().find("exceeds"), std::string::npos) << t.result.error();
            // Slices are handed on before the overflow is found, so a receiver may already hold
            // output when the call fails. It must not treat that as complete until the result is
            // known.
            EXPECT_LE(t.out.size(), c.cap + 1) << "never hands on more than the cap and its spare byte";
        }
    }
    const Bytes packed = Compress(GetParam(), Pattern(5000)).value();
    EXPECT_FALSE(Through(GetParam(), packed, 0, 1 << 20).result) << "no scratch";
    // The shortened copy is a temporary. It lasts until the end of this statement, which is enough
    // because the constructor keeps no view of it.
    EXPECT_FALSE(Through(GetParam(), Bytes(packed.begin(), packed.end() - 5), 1000, 1 << 20).result) << "truncated";
    EXPECT_FALSE(Through(GetParam(), Bytes{1, 2, 3}, 1000, 1 << 20).result) << "corrupt";
    Bytes trailing = packed;
    trailing.push_back(0x42);
    EXPECT_FALSE(Through(GetParam(), trailing, 1000, 1 << 20).result) << "trailing bytes";
}

TEST_P(StreamTest, TruncatedCorruptAndTrailingInputFail) {
    Bytes packed = Compress(GetParam(), Pattern(5000)).value();
    // Five bytes reach a different part of each format: for zlib the 4-byte checksum and one byte
    // before it, for gzip part of its 8-byte trailer, for raw deflate the compressed data itself.
    // All must fail, not return a shorter output.
    Bytes truncated(packed.begin(), packed.end() - 5);
    EXPECT_FALSE(Decompress(GetParam(), truncated));
    EXPECT_FALSE(Decompress(GetParam(), Bytes{}));
    Bytes corrupt = packed;
    // Starting at 2 spares zlib's two header bytes, so the failure there has to come from what
    // follows them. In gzip, byte 2 is already the compression method.
    for (size_t i = 2; i < corrupt.size(); i += 3) {
        corrupt[i] ^= 0x5A;
    }
    EXPECT_FALSE(Decompress(GetParam(), corrupt));
    Bytes trailing = packed;
    // A whole stream with one byte after it is refused, so a caller has to pass exactly the
    // stream's bytes.
    trailing.push_back(0x42);
    EXPECT_FALSE(Decompress(GetParam(), trailing));
}

// Runs an Inflater to its end in steps of `step` bytes; the answer, the steps it took and the
// most bytes one step wrote.
struct InSteps {
    // Three outcomes share this type: an error, false for "more to do" and true for "ended".
    // `!result` therefore asks about failure, and `*result` may be read only when there was none.
    Result<bool> result = false;
    size_t produced = 0;
    int steps = 0;
    size_t largestStep = 0;

    InSteps(Stream stream, ByteView packed, MutableByteView out, size_t step) {
        Inflater inflater(stream, packed, out);
        // Bounds the loop, so an inflater that never reports its end makes the test fail instead
        // of hang. The longest case here, 5000 bytes one at a time, stays far below it.
        for (int guard = 0; guard < 100000; ++guard) {
            const size_t before = inflater.Produced();
            result = inflater.Continue(step);
            ++steps;
            // Produced() is a running total, so the difference between two readings is what this
            // step wrote.
            largestStep = std::max(largestStep, inflater.Produced() - before);
            if (!result || *result) {
                break;
            }
        }
        produced = inflater.Produced();
    }
};

TEST_P(StreamTest, AnInflaterInStepsGivesWhatOneDecompressionGivesAndKeepsToItsStep) {
    struct Case {
        size_t size;  // bytes the stream inflates to
        size_t room;  // the output's size
        size_t step;
        bool fits;
    };
    const Case cases[] = {
        {1 << 20, 1 << 20, 64 << 10, true},  // exactly fills the output, in sixteen steps
        {1 << 20, 2 << 20, 100000, true},    // room to spare
        {1 << 20, 1 << 20, 1 << 30, true},   // one step
        {5000, 4999, 1000, false},           // one byte over the output
        {5000, 5000, 1, true},               // a byte a step
        {0, 10, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " into " << c.room << " by " << c.step);
        const Bytes in = Pattern(c.size);
        const Bytes packed = Compress(GetParam(), in).value();
        // Filled with a value Pattern never yields, so any write past the end of the stream shows
        // up in the check below.
        Bytes out(c.room, 0xEE);
        InSteps run(GetParam(), packed, out, c.step);
        Bytes whole(c.room);
        // The one-shot call on the same input and the same room is the reference: both must
        // succeed or both fail.
        const Result<size_t> once = DecompressInto(GetParam(), packed, whole);
        ASSERT_EQ(static_cast<bool>(run.result), static_cast<bool>(once)) << (once ? "" : once.error());
        EXPECT_LE(run.largestStep, c.step);
        if (!c.fits) {
            ASSERT_FALSE(run.result);
            EXPECT_NE(run.result.error().find("exceeds"), std::string::npos) << run.result.error();
            continue;
        }
        ASSERT_TRUE(run.result) << run.result.error();
        EXPECT_TRUE(*run.result);
        ASSERT_EQ(run.produced, c.size);
        EXPECT_TRUE(std::equal(in.begin(), in.end(), out.begin()));
        EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(c.size), out.end(), [](uint8_t b) {
            return b == 0xEE;
        })) << "nothing is written past the stream";
        // Guards against a step limit that is ignored. The division rounds down: 1048576 / 100000
        // asks for at least 10 steps where 11 are needed. The one-step and empty cases are
        // skipped.
        if (c.size > c.step) {
            EXPECT_GE(static_cast<size_t>(run.steps), c.size / c.step) << "it stops at each step";
        }
    }
}

TEST_P(StreamTest, AnInflaterFailsOnTruncatedCorruptAndTrailingInputAndAnswersTheSameOnceEnded) {
    const Bytes packed = Compress(GetParam(), Pattern(50000)).value();
    Bytes truncated(packed.begin(), packed.end() - 5);
    Bytes corrupt = packed;
    for (size_t i = 2; i < corrupt.size(); i += 3) {
        corrupt[i] ^= 0x5A;
    }
    Bytes trailing = packed;
    trailing.push_back(0x42);
    for (const Bytes* input : {&truncated, &corrupt, &trailing}) {
        // More room than the 50000 bytes need, so a failure cannot come from a full output.
        Bytes out(60000);
        Inflater inflater(GetParam(), *input, out);
        Result<bool> result = false;
        // Ends on a failure or on a reported end. About 13 steps of 4096 cover the data, so the
        // limit of 1000 only stops an inflater that makes no progress.
        for (int guard = 0; guard < 1000 && result && !*result; ++guard) {
            result = inflater.Continue(4096);
        }
        ASSERT_FALSE(result) << "input of " << input->size() << " bytes";
        EXPECT_FALSE(inflater.Continue(4096)) << "an ended decompression answers the same";
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, StreamTest, ::testing::Values(Stream::Zlib, Stream::Gzip, Stream::RawDeflate),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

TEST(CompressionTest, ContainersHaveTheirHeaders) {
    Bytes z = ZlibCompress(AsBytes("hello hello hello")).value();
    // 0x78 is zlib's first byte for deflate with a 32 KiB window; the 0x1f 0x8b below is gzip's
    // fixed signature.
    EXPECT_EQ(z[0], 0x78);
    Bytes g = GzipCompress(AsBytes("hello hello hello")).value();
    EXPECT_EQ(g[0], 0x1f);
    EXPECT_EQ(g[1], 0x8b);
    // A zlib stream is not a gzip stream.
    EXPECT_FALSE(GzipDecompress(z));
}

TEST(CompressionTest, GzipReadsConcatenatedMembers) {
    Bytes a = GzipCompress(AsBytes("first,")).value();
    Bytes b = GzipCompress(AsBytes("second")).value();
    a.insert(a.end(), b.begin(), b.end());
    Result<Bytes> r = GzipDecompress(a);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(AsText(r.value()), "first,second");
    // "first," has 6 bytes, so with slices of 4 the second one, when filled, holds "t,se" from
    // both members.
    const Through t(Stream::Gzip, a, 4, 100);  // slices that run across the members' border
    ASSERT_TRUE(t.result) << t.result.error();
    EXPECT_EQ(AsText(t.out), "first,second");
}

TEST(CompressionTest, AnInflaterReadsConcatenatedGzipMembers) {
    Bytes a = GzipCompress(AsBytes("first,")).value();
    Bytes b = GzipCompress(AsBytes("second")).value();
    a.insert(a.end(), b.begin(), b.end());
    // Exactly the 6 + 6 bytes of both members. With 5 bytes a step the border falls inside the
    // second step, so the inflater has to move on to the next member in mid-step.
    Bytes out(12);
    InSteps run(Stream::Gzip, a, out, 5);
    ASSERT_TRUE(run.result) << run.result.error();
    EXPECT_TRUE(*run.result);
    EXPECT_EQ(AsText(ByteView(out).first(run.produced)), "first,second");
}

TEST(CompressionTest, CompressIntoReportsATooSmallBuffer) {
    Bytes in = Pattern(10000);
    Bytes small(10);
    // Running out of room is reported as an error, not as a shortened stream that would fail only
    // when read.
    EXPECT_FALSE(CompressInto(Stream::Zlib, in, small));
    Bytes big(20000);
    Result<size_t> n = CompressInto(Stream::Zlib, in, big);
    ASSERT_TRUE(n) << n.error();
    // Only the n bytes written are passed on: the rest of `big` would count as trailing input and
    // be refused.
    EXPECT_EQ(ZlibDecompress(ByteView(big).first(n.value())).value(), in);
    EXPECT_FALSE(Compress(Stream::Zlib, in, 12)) << "levels above 9 are refused";
}

// ---- digests and text forms ----

TEST(DigestTest, KnownVectors) {
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Md5(AsBytes(""))), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926u);
    // The second argument is the finished CRC of the bytes before, so the pieces must be summed in
    // their order.
    EXPECT_EQ(Crc32(AsBytes("6789"), Crc32(AsBytes("12345"))), 0xCBF43926u) << "CRC continues across pieces";
    // Input may mix upper and lower case; the output's case is the caller's choice. The two
    // refusals below are an odd number of digits and letters outside hex.
    EXPECT_EQ(ToHex(Hex("00ff1A"), HexCase::Upper), "00FF1A");
    EXPECT_FALSE(FromHex("abc"));
    EXPECT_FALSE(FromHex("zz"));
}

// The CRC-32 summed a bit at a time, as the polynomial defines it.
uint32_t BitwiseCrc32(ByteView bytes, uint32_t crc = 0) {
    // A finished CRC is the complement of the register. Inverting it here restores the register,
    // so the sum continues from earlier bytes; the default 0 becomes the all-ones start of a new
    // sum.
    crc = ~crc;
    for (const uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) {
            // Works without a branch: 0 - 1 wraps to all ones and lets the polynomial through, 0 -
            // 0 masks it out. The constant is the CRC-32 polynomial in reflected form, which
            // matches shifting right.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

TEST(DigestTest, Crc32OfEveryLengthStartAndSplitIsTheBitwiseSum) {
    // Room for the furthest reads: 15 + 600 in the loops and 3 + 4096 in the split test both stay
    // within 4160 bytes.
    const Bytes data = Pattern(4096 + 64);
    // Sixteen neighbouring starts cover every alignment within 16 bytes, so code that reads in
    // wide words or vectors meets each possible misaligned head and tail.
    for (size_t start = 0; start < 16; ++start) {
        for (size_t n = 0; n <= 600; ++n) {  // past 512, so that every step of each fold runs
            const ByteView bytes(data.data() + start, n);
            ASSERT_EQ(Crc32(bytes), BitwiseCrc32(bytes)) << n << " bytes from " << start;
        }
    }
    const ByteView all(data.data() + 3, 4096);
    const uint32_t whole = BitwiseCrc32(all);
    EXPECT_EQ(Crc32(all), whole);
    // The splits leave very short pieces at either end, 1 byte before or 66 after, as well as long
    // ones, so the carried CRC enters the sum at different lengths.
    for (size_t split : {size_t{1}, size_t{15}, size_t{64}, size_t{100}, size_t{2049}, size_t{4030}}) {
        EXPECT_EQ(Crc32(all.subspan(split), Crc32(all.first(split))), whole) << "split at " << split;
    }
    const Bytes ones(1000, 0xFF);
    EXPECT_EQ(Crc32(ones), BitwiseCrc32(ones)) << "bytes whose register runs all ones";
}

// A gzip member of `data` as the format lays it out, from a raw deflate stream: header (with a
// check of its own when `headerCheck`), body, then the data's check and length.
Bytes GzipMember(const Bytes& data, bool headerCheck) {
    // The ten fixed bytes: signature, method 8 for deflate, flags with bit 1 announcing a header
    // check, four bytes of time, extra flags, and 255 for an unknown system.
    Bytes out = {0x1f, 0x8b, 8, static_cast<uint8_t>(headerCheck ? 2 : 0), 0, 0, 0, 0, 0, 255};
    auto put32 = [&](uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            out.push_back(static_cast<uint8_t>(v >> (8 * k)));
        }
    };
    if (headerCheck) {
        // Must be taken before anything is appended, since it covers just the ten bytes above. The
        // low 16 bits are stored, at offsets 10 and 11, which is where the test below damages
        // them.
        const uint32_t h = Crc32(ByteView(out));
        out.push_back(static_cast<uint8_t>(h));
        out.push_back(static_cast<uint8_t>(h >> 8));
    }
    const Bytes body = Compress(Stream::RawDeflate, data).value();
    out.insert(out.end(), body.begin(), body.end());
    // Uses the bitwise sum, so the expected trailer does not depend on the Crc32 that is under
    // test. The check comes first and the length second, both with the low byte first.
    put32(BitwiseCrc32(data));
    put32(static_cast<uint32_t>(data.size()));
    return out;
}

TEST(CompressionTest, AGzipMemberWhoseTrailerDisagreesFailsWhereverItsCheckIsSummed) {
    const Bytes small = Pattern(40);
    const Bytes large = Pattern(300000);
    for (const bool headerCheck : {false, true}) {
        for (const Bytes* data : {&small, &large}) {
            const Bytes member = GzipMember(*data, headerCheck);
            const std::string label = std::to_string(data->size()) + (headerCheck ? " bytes, header check" : " bytes");
            // A sound first member in front of the damaged one shows that the trailer is verified
            // for later members too, not just for the first.
            Bytes two = member;
            two.insert(two.end(), member.begin(), member.end());
            auto read = Decompress(Stream::Gzip, two);
            ASSERT_TRUE(read) << label << ": " << read.error();
            EXPECT_EQ(read->size(), 2 * data->size()) << label;
            EXPECT_TRUE(std::equal(data->begin(), data->end(), read->begin())) << label;

            struct Broken {
                size_t fromEnd;  // the byte of the last member's trailer that is changed
                const char* reason;
            };
            // Counted from the end, the trailer's eight bytes are the data check (8 to 5) and the
            // length (4 to 1). Changing byte 8 touches the lowest byte of the check, byte 1 the
            // highest of the length; the deflate body stays intact.
            for (const Broken b : {Broken{8, "incorrect data check"}, Broken{1, "incorrect length check"}}) {
                // Both elements of the braced list need the same type for the loop to deduce it:
                // `member` is const and `two` is not, hence the cast.
                for (const Bytes* whole : {&member, static_cast<const Bytes*>(&two)}) {
                    Bytes bad = *whole;
                    bad[bad.size() - b.fromEnd] ^= 0x01;
                    auto once = Decompress(Stream::Gzip, bad);
                    ASSERT_FALSE(once) << label;
                    EXPECT_NE(once.error().find(b.reason), std::string::npos) << label << ": " << once.error();
                    // One byte more than both members inflate to, so the refusal has to come from
                    // the trailer and not from a lack of room.
                    Bytes out(2 * data->size() + 1);
                    EXPECT_FALSE(DecompressInto(Stream::Gzip, bad, out)) << label;
                    EXPECT_FALSE(Through(Stream::Gzip, bad, 4096, 1 << 20).result) << label;
                }
            }
            if (headerCheck) {
                Bytes bad = member;
                bad[10] ^= 0x01;  // the header's own check
                EXPECT_FALSE(Decompress(Stream::Gzip, bad)) << label;
            }
        }
    }
}

TEST(Base64Test, Rfc4648VectorsAndStrictDecoding) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        Result<Bytes> d = Base64Decode(encoded);
        ASSERT_TRUE(d) << encoded;
        EXPECT_EQ(AsText(d.value()), plain);
    }
    // 24 characters are six groups of 3 bytes, 18, less one for each of the two padding signs.
    EXPECT_EQ(Base64Decode("uP7sEw2KbT9oQj4HfXn6rw==").value().size(), 16u);
    // Nothing is repaired or skipped: missing padding, data after padding, too much padding, a
    // line break, a foreign character and leading padding are all refused.
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v\n", "Zm9*", "=Zm9"}) {
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    }
}

// Every byte value is tried in the last place of a long text, so a fault of the fast whole-text
// check (a byte taken for a letter, a tail past the vector width) shows with its position.
TEST(Base64Test, EveryByteValueIsJudgedAsTheAlphabetSays) {
    // 159 letters put the tried byte at index 159, the last of 160, which keeps the length a
    // multiple of four and fixes the position the error must name.
    const std::string body(4 * 40 - 1, 'A');
    for (int v = 0; v < 256; ++v) {
        const char c = static_cast<char>(v);
        const bool alphabet = std::isalnum(v) != 0 || c == '+' || c == '/';
        Result<Bytes> d = Base64Decode(body + c);
        // '=' is accepted as well because in the last place it is proper padding: the final group
        // becomes "AAA=", two bytes.
        EXPECT_EQ(static_cast<bool>(d), alphabet || c == '=') << v;
        if (!alphabet && c != '=') {
            EXPECT_EQ(d.error(), "invalid base64 character at position 159") << v;
        }
    }
    EXPECT_EQ(Base64Decode("Zm9vYg==Zm9v").error(), "base64 padding inside the text");
    EXPECT_EQ(Base64Decode("Zm9vY=Yh").error(), "base64 padding inside the text");
    // Here '=' stands where padding may begin, so the character after it is the one reported, at
    // position 7.
    EXPECT_EQ(Base64Decode("Zm9vYm=h").error(), "invalid base64 character at position 7");
}

// ---- AES ----

TEST(CipherTest, NistAes256CbcVector) {
    // SP 800-38A F.2.5, first two blocks.
    Bytes key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    // Without padding the input must be whole blocks; these are two, and the output has the same
    // length. The second block also proves the chaining, because it depends on the first one's
    // ciphertext.
    Result<Bytes> c = AesCbcEncrypt(key, iv, plain, Padding::None);
    ASSERT_TRUE(c) << c.error();
    EXPECT_EQ(ToHex(c.value()), "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
    EXPECT_EQ(AesCbcDecrypt(key, iv, c.value(), Padding::None).value(), plain);
}

TEST(CipherTest, Pkcs7PadsEveryLengthAndEachMessageRestartsFromTheIv) {
    Bytes key(32, 7), iv(16, 9);
    AesCbc aes = std::move(AesCbc::Create(key, iv).value());
    for (size_t n : {0, 1, 15, 16, 17, 100}) {
        Bytes plain = Pattern(n);
        Bytes c = aes.Encrypt(plain).value();
        // Padding always adds 1 to 16 bytes: 15 bytes give one block, while 16 give two because a
        // full block of padding follows. Even an empty message takes 16 bytes.
        EXPECT_EQ(c.size(), (n / 16 + 1) * 16);
        EXPECT_EQ(c.size(), aes.EncryptedSize(n));
        EXPECT_EQ(aes.Decrypt(c).value(), plain);
        // One object serves several messages, so it must go back to the IV each time. If it
        // chained on from the previous message, this second encryption would differ.
        EXPECT_EQ(aes.Encrypt(plain).value(), c) << "same IV for every message";
        Bytes out(c.size());
        Result<size_t> d = aes.DecryptInto(c, out);
        ASSERT_TRUE(d) << d.error();
        // The output buffer has the ciphertext's size, which is larger than the plain text; the
        // returned count tells where the text ends.
        EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(d.value())), plain);
    }
}

TEST(CipherTest, BadKeysLengthsAndPaddingFail) {
    EXPECT_FALSE(AesCbc::Create(Bytes(31), Bytes(16)));
    EXPECT_FALSE(AesCbc::Create(Bytes(32), Bytes(15)));
    Bytes key(32, 1), iv(16, 2);
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes(17)));
    // Even an empty message encrypts to one block of padding, so a ciphertext of no bytes cannot
    // be valid.
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes{}));
    EXPECT_FALSE(AesCbcEncrypt(key, iv, Bytes(5), Padding::None));
    Bytes c = AesCbcEncrypt(key, iv, AsBytes("secret message")).value();
    Bytes otherKey(32, 3);
    Result<Bytes> wrong = AesCbcDecrypt(otherKey, iv, c);
    // A wrong key almost always breaks the padding; when it does not, the text differs.
    EXPECT_TRUE(!wrong || AsText(wrong.value()) != "secret message");
    Bytes small(4);
    // Ten bytes are padded to 16, which do not fit into 4.
    EXPECT_FALSE(AesCbc::Create(key, iv).value().EncryptInto(AsBytes("0123456789"), small));
}

// ---- key derivation ----

TEST(KeyDerivationTest, Pbkdf2Rfc6070Vectors) {
    EXPECT_EQ(ToHex(Pbkdf2(AsBytes("password"), AsBytes("salt"), 1, 20).value()),
              "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    EXPECT_EQ(ToHex(Pbkdf2(AsBytes("password"), AsBytes("salt"), 4096, 20).value()),
              "4b007901b765489abead49d926f721d065a429c1");
    // An iteration count of 0 is refused, not treated as 1.
    EXPECT_FALSE(Pbkdf2(AsBytes("p"), AsBytes("s"), 0, 20));
}

TEST(KeyDerivationTest, Pbkdf1ExtendedFollowsItsBlockRule) {
    Bytes password = ToBytes("zmz.qpvalnna.dls");
    Bytes salt = Base64Decode("uP7sEw2KbT9oQj4HfXn6rw==").value();
    Bytes joined = password;
    joined.insert(joined.end(), salt.begin(), salt.end());
    Sha1Digest base = Sha1(joined);
    // Together with the hash above this makes 99 rounds. The hundredth is the one that produces a
    // block, so the iteration count of 100 passed below includes it.
    for (int i = 0; i < 98; ++i) {
        base = Sha1(base);
    }
    Sha1Digest block0 = Sha1(base);
    // The first block hashes the base alone. Later ones put their number in front as decimal text,
    // here the character '1' and not a byte of value 1.
    Bytes one = ToBytes("1");
    one.insert(one.end(), base.begin(), base.end());
    Sha1Digest block1 = Sha1(one);
    Bytes expected(block0.begin(), block0.end());
    // A SHA-1 block has 20 bytes, so a 32-byte key takes all of the first and 12 bytes of the
    // second.
    expected.insert(expected.end(), block1.begin(), block1.begin() + 12);

    Result<Bytes> key = Pbkdf1Sha1Extended(password, salt, 100, 32);
    ASSERT_TRUE(key) << key.error();
    EXPECT_EQ(key.value(), expected);
    EXPECT_EQ(Pbkdf1Sha1Extended(password, salt, 100, 20).value(), Bytes(block0.begin(), block0.end()));
    // 1000 blocks of 20 bytes use the counters 0 to 999. One byte more would need the counter
    // 1000, with a fourth digit, and is refused.
    EXPECT_TRUE(Pbkdf1Sha1Extended(password, salt, 2, 20 * 1000));
    EXPECT_FALSE(Pbkdf1Sha1Extended(password, salt, 2, 20 * 1000 + 1)) << "a counter above 999";
    EXPECT_FALSE(Pbkdf1Sha1Extended(password, salt, 0, 32));
}

// ---- zip ----

class ZipTest : public ::testing::Test {
protected:
    eng::test::TempDir dir;
    // `dir` has to stay declared above this: members are initialised in the order of their
    // declaration, and the path is built from it.
    std::string path = dir / "a.zip";
    // The seconds are even on purpose of the format: zip's classic time field counts in steps of
    // two, so 30 comes back unchanged where 31 could not.
    ZipTime when{2024, 3, 7, 9, 5, 30};
};

TEST_F(ZipTest, RoundTripKeepsNamesTimesAndData) {
    {
        ZipWriter w = std::move(ZipWriter::Create(path).value());
        ASSERT_TRUE(w.Add("logs/a/b.bin", AsBytes("hello"), when));
        ASSERT_TRUE(w.AddDirectory("empty", when));
        ASSERT_TRUE(w.Add("big.bin", Pattern(300000), when));
        // Closing completes the archive with its central directory, the list a reader finds the
        // entries by; it has to happen before Open.
        ASSERT_TRUE(w.Close());
    }
    ZipReader r = std::move(ZipReader::Open(path).value());
    ASSERT_EQ(r.Entries().size(), 3u);
    EXPECT_EQ(r.Entries()[0].name, "logs/a/b.bin");
    EXPECT_EQ(r.Entries()[0].size, 5u);
    EXPECT_EQ(r.Entries()[0].crc32, Crc32(AsBytes("hello")));
    EXPECT_EQ(r.Entries()[0].time.year, 2024);
    EXPECT_EQ(r.Entries()[0].time.minute, 5);
    EXPECT_EQ(r.Entries()[0].time.second, 30);
    EXPECT_FALSE(r.Entries()[0].encrypted);
    EXPECT_TRUE(r.Entries()[1].isDirectory);
    // The entry was added as "empty"; the slash at the end is how zip marks a folder.
    EXPECT_EQ(r.Entries()[1].name, "empty/");
    EXPECT_EQ(AsText(r.Read(0).value()), "hello");
    EXPECT_EQ(r.Read(2).value(), Pattern(300000));
    EXPECT_LT(r.Entries()[2].compressedSize, r.Entries()[2].size);
    EXPECT_FALSE(r.Read(3)) << "no such entry";
}

TEST_F(ZipTest, PasswordProtectsEntries) {
    {
        ZipWriter w = std::move(ZipWriter::Create(path, 6, "pw-1").value());
        ASSERT_TRUE(w.Add("s.bin", AsBytes("secret data"), when));
    }  // closed by the destructor
    ZipReader r = std::move(ZipReader::Open(path).value());
    ASSERT_EQ(r.Entries().size(), 1u);
    // The entry list can be read without the password; only reading the data needs it, and both a
    // missing and a wrong one fail.
    EXPECT_TRUE(r.Entries()[0].encrypted);
    EXPECT_EQ(AsText(r.Read(0, "pw-1").value()), "secret data");
    EXPECT_FALSE(r.Read(0));
    EXPECT_FALSE(r.Read(0, "wrong"));
}

TEST_F(ZipTest, EntriesBeyondTheCapFail) {
    {
        ZipWriter w = std::move(ZipWriter::Create(path).value());
        ASSERT_TRUE(w.Add("zeros.bin", Bytes(1 << 20, 0), when));
    }
    ZipReader r = std::move(ZipReader::Open(path).value());
    // A MiB of zeros packs into very little, so the size of the archive says nothing about the
    // memory a read takes. The cap applies to the unpacked size and is inclusive, as the read at
    // exactly 1 << 20 shows.
    Result<Bytes> capped = r.Read(0, {}, 1000);
    ASSERT_FALSE(capped);
    EXPECT_NE(capped.error().find("larger than the allowed"), std::string::npos);
    EXPECT_TRUE(r.Read(0, {}, 1 << 20));
    EXPECT_FALSE(ZipReader::Open(path, 0)) << "entry-count cap";
}

TEST_F(ZipTest, ReportsLinksAndNamesAsStored) {
    // The octal numbers are Unix modes: 0120777 is a symbolic link and 040755 a folder. The first
    // entry gives none and must come back as neither, its "../x" unchanged.
    eng::test::WriteRawZip(path, {{"../x", "up"}, {"link", "/etc/passwd", 0120777}, {"d/", "", 040755}});
    ZipReader r = std::move(ZipReader::Open(path).value());
    ASSERT_EQ(r.Entries().size(), 3u);
    EXPECT_EQ(r.Entries()[0].name, "../x");
    EXPECT_FALSE(r.Entries()[0].isSymlink);
    EXPECT_TRUE(r.Entries()[1].isSymlink);
    EXPECT_TRUE(r.Entries()[2].isDirectory);
    EXPECT_EQ(AsText(r.Read(0).value()), "up");
}

TEST_F(ZipTest, MissingOrDamagedArchivesFail) {
    EXPECT_FALSE(ZipReader::Open(dir / "missing.zip"));
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Open reads it.
    std::ofstream(path) << "not a zip at all";
    EXPECT_FALSE(ZipReader::Open(path));
    // Create does not make missing parent folders; the caller has to.
    EXPECT_FALSE(ZipWriter::Create(dir / "no/such/folder/x.zip"));
}

}  // namespace
