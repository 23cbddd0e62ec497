// The key/value table of one language, its text format, and the scrambled gzip asset it is
// shipped in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/CodecResult.h"

namespace wendle {

/// A parsed language table: key -> text, in the order in which keys first appeared. Built
/// whole by `Parse` and read-only afterwards, so a table in use can be shared and replaced
/// in one step. Keys and texts are views into the table's own copy of the text.
class LanguageTable {
public:
    /// One key and its text.
    struct Entry {
        std::string_view key;    ///< trimmed key ("" for comments and malformed lines)
        std::string_view value;  ///< text, with "\n" sequences turned into line feeds
    };

    /// Reads table text: one "key = text" per line; "//" lines and lines without both a key
    /// and a text go whole under the empty key; a later line with the same key replaces the
    /// text. Ill-formed UTF-8 is read as U+FFFD; a leading byte-order mark is skipped.
    [[nodiscard]] static std::shared_ptr<const LanguageTable> Parse(std::string text);
    /// An empty table.
    [[nodiscard]] static std::shared_ptr<const LanguageTable> Empty();

    /// The text of `key`, or null when the table has none.
    [[nodiscard]] const std::string_view* Find(std::string_view key) const;
    /// Every entry in table order.
    [[nodiscard]] std::span<const Entry> Entries() const { return entries_; }
    [[nodiscard]] size_t Size() const { return entries_.size(); }
    [[nodiscard]] bool IsEmpty() const { return entries_.empty(); }

    LanguageTable(const LanguageTable&) = delete;
    LanguageTable& operator=(const LanguageTable&) = delete;

private:
    LanguageTable() = default;
    /// The slot of `key`: the one holding it, or the empty one where it belongs.
    [[nodiscard]] size_t Probe(std::string_view key, uint32_t hash) const;

    /// One slot of the open-addressing index (the table is read far more than it is built,
    /// and a flat index costs no allocation per key). It holds where its key's bytes are, so a
    /// look-up compares straight from the slot and reads the entry only for the key it found.
    /// Sixteen bytes: the index of a large table is read at random, and the smaller it is the
    /// more of it stays in the cache. Offsets of 32 bits suffice, as the entry count's already
    /// did: a table's text is inflated under a cap of a few tens of megabytes.
    struct Slot {
        uint32_t hash = 0;    ///< hash of the key (low 32 bits)
        uint32_t length = 0;  ///< the key's length
        uint32_t key = 0;     ///< where the key's bytes start in text_
        uint32_t entry = 0;   ///< position in entries_ + 1; 0 for an empty slot
    };

    std::string text_;            // owns every key and text
    std::vector<Entry> entries_;  // table order
    std::vector<Slot> slots_;     // power-of-two sized, at most half full
};

/// Turns the bytes of a language asset into a table: unscrambles them with the language
/// tables' scrambler `step`, inflates the gzip stream (at most `maxText` bytes) and parses
/// the text. Pure: no engine state, so it can be fuzzed. Fails on data that is not a
/// complete gzip stream after unscrambling.
[[nodiscard]] eng::codec::Result<std::shared_ptr<const LanguageTable>> DecodeLanguageTable(eng::codec::ByteView asset,
                                                                                           int32_t step,
                                                                                           size_t maxText);
/// The inflated table text of a language asset (the first two steps of `DecodeLanguageTable`).
[[nodiscard]] eng::codec::Result<eng::codec::Bytes> UnpackLanguageText(eng::codec::ByteView asset, int32_t step,
                                                                       size_t maxText);
/// The asset form of table text: gzip-compressed, then scrambled with `step`; what the
/// producing tool writes and `DecodeLanguageTable` reads back.
[[nodiscard]] eng::codec::Result<eng::codec::Bytes> EncodeLanguageTable(std::string_view text, int32_t step);

}  // namespace wendle
