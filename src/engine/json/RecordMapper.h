// The record mapper: JSON text onto records and records to JSON text, through their generated field tables.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/json/JsonRecord.h"

namespace eng::json {

/// Bytes that must stay readable after the text for ReadRecordPadded (simdjson reads ahead).
inline constexpr size_t kReadPadding = 64;

/// Maps JSON text onto `record`, an object of the class that `info` describes, already holding
/// its constructor values. One pass over each JSON object's members: a member fills the field of
/// exactly its name, else one whose name differs only in letter case (an exact member always
/// wins over such a match); unknown members are ignored; fields without a member keep their
/// values; maps keep document order and a repeated key replaces the earlier value in its place.
/// On failure returns false and, when `error` is given, stores a reason naming the record and
/// the member path, never the text or its values. The record may then be partly filled.
/// Needs no engine state (fuzzable entry point).
[[nodiscard]] bool ReadRecord(std::string_view text, const RecordInfo& info, void* record, std::string* error = nullptr);

/// As ReadRecord, for text followed by at least kReadPadding readable bytes; avoids a copy.
[[nodiscard]] bool ReadRecordPadded(std::string_view text, const RecordInfo& info, void* record,
                                    std::string* error = nullptr);

/// Writes `record` as compact JSON: every field in table order (bases first). A null record
/// member is null, as is an empty text, list or map that has no constructor value. Returns
/// false (and leaves `out` empty) when a value cannot be written, such as a NaN.
[[nodiscard]] bool WriteRecord(const RecordInfo& info, const void* record, std::string& out,
                               std::string* error = nullptr);

/// A reusable output buffer for writing records without a new allocation per record.
class RecordWriteBuffer {
public:
    RecordWriteBuffer();
    ~RecordWriteBuffer();
    RecordWriteBuffer(const RecordWriteBuffer&) = delete;
    RecordWriteBuffer& operator=(const RecordWriteBuffer&) = delete;

    /// Replaces the buffer's text with `record` as JSON; false (and an empty text) on failure.
    [[nodiscard]] bool Write(const RecordInfo& info, const void* record, std::string* error = nullptr);
    /// The text of the last successful Write; valid until the next Write.
    [[nodiscard]] std::string_view Text() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Typed shorthands for generated records (which carry a static `Schema()`).
template <class T>
[[nodiscard]] bool FromJson(std::string_view text, T& record, std::string* error = nullptr) {
    return ReadRecord(text, T::Schema(), &record, error);
}
/// A new T from its constructor, filled from `text`; null when the text does not map.
template <class T>
[[nodiscard]] std::shared_ptr<T> ParseRecord(std::string_view text, std::string* error = nullptr) {
    auto record = std::make_shared<T>();
    if (!ReadRecord(text, T::Schema(), record.get(), error)) {
        return nullptr;
    }
    return record;
}
/// The JSON text of a record; empty when it cannot be written.
template <class T>
[[nodiscard]] std::string ToJson(const T& record, std::string* error = nullptr) {
    std::string out;
    (void)WriteRecord(T::Schema(), &record, out, error);
    return out;
}

}  // namespace eng::json
