// The record mapper: JSON text onto records and records to JSON text, through their generated field tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/ReadLimits.h"

namespace eng::json {

/// Bytes that must stay readable after the text for ReadRecordPadded (simdjson reads ahead).
inline constexpr size_t kReadPadding = 64;

/// Most warnings a read keeps in its report; all of them are counted.
inline constexpr size_t kMaxReportedWarnings = 100;
/// Most warnings a read writes to the engine log, so a broken table cannot flood it; one more
/// line gives the number of the others.
inline constexpr size_t kMaxLoggedWarnings = 20;

/// What a successful read noticed: members of an unexpected form that kept their values.
struct ReadReport {
    size_t warningCount = 0;            ///< every member left as it was for its form
    std::vector<std::string> warnings;  ///< the first kMaxReportedWarnings, "Record.path[3].member: reason"
    size_t elements = 0;                ///< elements of the text, counted as ReadLimits::maxElements counts them
    size_t bytes = 0;                   ///< bytes the read made, counted as ReadLimits::maxBytes counts them
    /// With ReadOptions::checkInteger: why that member is not an integer its field holds ("code
    /// is missing", "code is not an integer", "code is out of range"); empty when it is one.
    std::string integerCheck;
};

/// Where a read makes the shared records and the arena lists (ArenaList) it fills: one heap
/// object each, or together in a few blocks that are freed when the last of them goes (see
/// RecordArena).
enum class RecordStorage : uint8_t {
    Separate,  ///< one heap object per record and per list
    Together,  ///< records and arena lists in one arena per read: for large replies read at once
    /// Arena lists in one arena per read, shared records one heap object each (a record kept
    /// alone keeps no more than itself): for tables whose rows hold many lists.
    Lists,
};

/// How a read walks a document. Both walks map, warn and fail alike; the direct one is faster
/// for a document without a member of an unexpected form, and hands any other to the tape.
enum class ReadWalk : uint8_t {
    Direct,  ///< straight from the parser's token index when the document is plain, else over the tape
    Tape,    ///< always over the tape the parser builds: what the direct walk is compared with
};

/// How one read goes beyond the mapping rules.
struct ReadOptions {
    RecordStorage storage = RecordStorage::Separate;  ///< where the shared records go
    /// The text is followed by at least kReadPadding readable bytes, so it is read in place.
    bool padded = false;
    ReadLimits limits;  ///< what the read may grow into; past a bound it fails
    /// A member of the root object whose form the report tells (ReadReport::integerCheck): is it
    /// there as a JSON integer within its field's range? For a member whose meaning changes when
    /// it silently keeps its default (a reply's result code). Empty: none.
    std::string_view checkInteger;
    ReadWalk walk = ReadWalk::Direct;  ///< how the document is walked
};

/// Maps JSON text onto `record`, an object of the class that `info` describes, already holding
/// its constructor values. One pass over each JSON object's members: a member fills the field of
/// exactly its name, else one whose name differs only in letter case (an exact member always
/// wins over such a match); unknown members are ignored; fields without a member keep their
/// values; maps keep document order and a repeated key replaces the earlier value in its place.
/// One member of an unexpected form never loses the record: an integral number (1.0, -3e2) or a
/// decimal text ("5", "-12") fills an integer field when it is in range, and a number fills a
/// text field with its JSON text as written. Any other mismatch or an out-of-range value leaves
/// that member as it was (a list element or map value of the wrong form keeps its type's
/// default; a map key that is no integer in range leaves its entry out) and costs one warning
/// naming the record and the member path, never a value; the first kMaxLoggedWarnings go to
/// the engine log and one more line counts the rest. Fails only for text that is not JSON or
/// whose root is no object. Needs no engine state (fuzzable entry point).
[[nodiscard]] Result<ReadReport> ReadRecord(std::string_view text, const RecordInfo& info, void* record,
                                            RecordStorage storage = RecordStorage::Separate);

/// As ReadRecord, for text followed by at least kReadPadding readable bytes; avoids a copy.
[[nodiscard]] Result<ReadReport> ReadRecordPadded(std::string_view text, const RecordInfo& info, void* record,
                                                  RecordStorage storage = RecordStorage::Separate);

/// As ReadRecord, with the options' storage, bounds and check; fails also for a text past
/// `options.limits`, naming the bound.
[[nodiscard]] Result<ReadReport> ReadRecord(std::string_view text, const RecordInfo& info, void* record,
                                            const ReadOptions& options);

/// Overwrites the texts of the last document this thread read successfully, which the reader
/// keeps in its buffers until the next read: for a document that carried a secret.
void WipeReadBuffers();

/// Writes `record` as compact JSON: every field in table order (bases first). A null record
/// member is null, as is an empty text, list or map that has no constructor value. Fails (and
/// leaves `out` empty) when a value cannot be written, such as a NaN, naming the field.
[[nodiscard]] Status WriteRecord(const RecordInfo& info, const void* record, std::string& out);

/// A reusable output buffer for writing records without a new allocation per record.
class RecordWriteBuffer {
public:
    RecordWriteBuffer();
    ~RecordWriteBuffer();
    RecordWriteBuffer(const RecordWriteBuffer&) = delete;
    RecordWriteBuffer& operator=(const RecordWriteBuffer&) = delete;

    /// Replaces the buffer's text with `record` as JSON; on failure the text is empty.
    [[nodiscard]] Status Write(const RecordInfo& info, const void* record);
    /// The text of the last successful Write; valid until the next Write.
    [[nodiscard]] std::string_view Text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Typed shorthands for generated records (which carry a static `Schema()`).
template <class T>
[[nodiscard]] Result<ReadReport> FromJson(std::string_view text, T& record) {
    return ReadRecord(text, T::Schema(), &record);
}
/// A new T from its constructor, filled from `text`; fails when the text does not map.
template <class T>
[[nodiscard]] Result<std::shared_ptr<T>> ParseRecord(std::string_view text,
                                                     RecordStorage storage = RecordStorage::Separate) {
    auto record = std::make_shared<T>();
    Result<ReadReport> read = ReadRecord(text, T::Schema(), record.get(), storage);
    if (!read) {
        return Fail(read.error());
    }
    return record;
}
/// The JSON text of a record; empty when it cannot be written (WriteRecord says why).
template <class T>
[[nodiscard]] std::string ToJson(const T& record) {
    std::string out;
    (void)WriteRecord(T::Schema(), &record, out);
    return out;
}

}  // namespace eng::json
