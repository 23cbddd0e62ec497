// Fuzz target: the record mapper, onto a generated record with every member form. The mode byte
// picks the padded or the copying read, whether the read is bounded (a few elements and bytes)
// with its integer member checked (and checked unbounded by both walks, over the parser's tokens
// and over its tape, which must agree), or whether it goes in parts. A bounded read that maps stays within its bounds
// and maps the same unbounded; one past a bound names it. A read in parts (stopping at every point it may) gives the
// record and warnings of a whole read, or fails where it does. A text that maps is written out; that text maps onto a
// fresh record again and is written out to the very same text.
#include "engine/json/RecordMapper.h"

#include <cstdint>
#include <string>

#include "engine/json/RecordRead.h"
#include "FuzzRecords.gen.h"
#include "support/FuzzSupport.h"

using namespace wendle;
using fuzz::FuzzEveryKind;

namespace {

// The record's text, or empty when a value read cannot be written (a float beyond its range is
// read as an infinity, which JSON cannot hold).
std::string Written(const FuzzEveryKind& record) {
    std::string out;
    eng::Status written = eng::json::WriteRecord(FuzzEveryKind::Schema(), &record, out);
    fuzz::Check(written || written.error().find("cannot be written as JSON") != std::string::npos,
                "a write fails only for a value JSON cannot hold");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [mode, rest] = fuzz::SplitMode(data, size);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    FuzzEveryKind record;
    eng::Result<eng::json::ReadReport> read = eng::Result<eng::json::ReadReport>::Fail("unread");
    if (mode & 2) {
        eng::json::ReadOptions options;
        options.limits.maxElements = 64;
        options.limits.maxBytes = 2048;
        options.checkInteger = "i32";
        auto bounded = eng::json::ReadRecord(text, FuzzEveryKind::Schema(), &record, options);
        FuzzEveryKind whole;
        auto unbounded = eng::json::ReadRecord(text, FuzzEveryKind::Schema(), &whole);
        // The integer check, unbounded, by the walk over the tokens and over the tape: the same answer.
        eng::json::ReadOptions checked;
        checked.checkInteger = "i32";
        FuzzEveryKind direct;
        auto overTokens = eng::json::ReadRecord(text, FuzzEveryKind::Schema(), &direct, checked);
        checked.walk = eng::json::ReadWalk::Tape;
        FuzzEveryKind tape;
        auto overTape = eng::json::ReadRecord(text, FuzzEveryKind::Schema(), &tape, checked);
        fuzz::Check(overTokens.ok() == overTape.ok() && overTokens.ok() == unbounded.ok(),
                    "both walks fail where a read without a check does");
        if (overTokens) {
            fuzz::Check(overTokens->integerCheck == overTape->integerCheck, "both walks check the member alike");
            fuzz::Check(overTokens->warnings == overTape->warnings && overTokens->bytes == overTape->bytes,
                        "with the same warnings and bytes");
            fuzz::Check(Written(direct) == Written(tape) && Written(direct) == Written(whole), "to the same record");
        }
        if (bounded) {
            fuzz::Check(bounded->elements <= 64 && bounded->bytes <= 2048, "a bounded read stays within its bounds");
            fuzz::Check(unbounded.ok() && unbounded->bytes == bounded->bytes, "and maps the same unbounded");
            fuzz::Check(Written(whole) == Written(record), "to the same record");
            const std::string& problem = bounded->integerCheck;
            fuzz::Check(problem.empty() || problem == "i32 is missing" || problem == "i32 is not an integer" ||
                            problem == "i32 is out of range",
                        "a checked member is missing, no integer, out of range or fine");
        } else if (unbounded) {
            fuzz::Check(bounded.error().find("elements, more than") != std::string::npos ||
                            bounded.error().find("bytes a read may make") != std::string::npos,
                        "a text that maps fails a bounded read only past a bound, naming it");
        }
        return 0;
    }
    if (mode & 4) {
        // Read in parts, stopping at every point it may: the same answer as one whole read.
        std::string padded(text);
        padded.append(eng::json::kReadPadding, '\0');
        eng::json::ReadBuffers buffers;
        eng::json::RecordRead parts(buffers, std::string_view(padded.data(), text.size()), FuzzEveryKind::Schema(),
                                    &record);
        eng::Result<bool> done = false;
        while (done && !*done) {
            done = parts.Continue([] { return true; });
        }
        FuzzEveryKind whole;
        auto once = eng::json::ReadRecord(text, FuzzEveryKind::Schema(), &whole);
        fuzz::Check(done.ok() == once.ok(), "a read in parts fails where a whole read does");
        if (once) {
            fuzz::Check(Written(record) == Written(whole), "and maps to the same record");
            fuzz::Check(parts.Report().warnings == once->warnings, "with the same warnings");
        }
        return 0;
    }
    if (mode & 1) {
        std::string padded(text);
        padded.append(eng::json::kReadPadding, '\0');
        read =
            eng::json::ReadRecordPadded(std::string_view(padded.data(), text.size()), FuzzEveryKind::Schema(), &record);
    } else {
        read = eng::json::ReadRecord(text, FuzzEveryKind::Schema(), &record);
    }
    if (!read) {
        return 0;
    }
    fuzz::Check(read->warnings.size() <= eng::json::kMaxReportedWarnings && read->warnings.size() <= read->warningCount,
                "the report keeps at most its share of warnings");
    const std::string first = Written(record);
    if (first.empty()) {
        return 0;
    }
    FuzzEveryKind again;
    auto reread = eng::json::ReadRecord(first, FuzzEveryKind::Schema(), &again);
    fuzz::Check(reread.ok(), "a written record maps again");
    fuzz::Check(reread->warningCount == 0, "a written record maps without a warning");
    fuzz::Check(Written(again) == first, "a written record maps to the same record");
    return 0;
}
