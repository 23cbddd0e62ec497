// Holding back repeated log lines: the first few of a kind are written, the rest only counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"

namespace eng {

/// How many lines of a kind LogHoldBack writes before it holds the rest back.
struct LogHoldBackSettings {
    uint32_t sameLines = 3;      ///< lines of one kind and text
    uint32_t similarLines = 10;  ///< lines of one kind whose texts differ only in their numbers
    size_t maxKinds = 1024;      ///< texts remembered; past it the counts are written and forgotten
    size_t maxKeyBytes = 512;    ///< the part of a text that tells kinds apart
};

/// A filter in front of a log sink, so that input which makes the same complaint over and over
/// (a server reply with a hundred thousand bad records, say) cannot flood the output: of one
/// text only the first `sameLines` lines are written, of texts that differ only in their digits
/// (an id, a count) the first `similarLines`; the others are counted, and `Flush` writes one line
/// per kind with the count. It keys on the texts alone (no clock), so the same lines always give
/// the same output. Not thread-safe: the sink that owns it serialises the calls.
class LogHoldBack {
public:
    /// Where lines go: the line itself, or a count line of the same kind.
    using Sink = std::function<void(LogType, std::string_view)>;

    explicit LogHoldBack(LogHoldBackSettings settings = {});

    /// Hands `text` to `sink` unless it is held back. When it is the first of a new text and the
    /// texts remembered are at their bound, the counts so far are written first (as Flush).
    void Write(LogType type, std::string_view text, const Sink& sink);
    /// As Write, with the lines of one named `kind` counted as similar whatever their texts: the per-record lines of
    /// a list (one per record, each naming its record's key) are held back after the first `similarLines` of them.
    void Write(LogType type, std::string_view text, std::string_view kind, const Sink& sink);

    /// Writes, for each kind with lines held back, "held back N more lines like: TEXT" (TEXT the
    /// first line held), in the order the kinds first held a line back; then forgets every kind.
    void Flush(const Sink& sink);

    /// Lines held back since the last Flush.
    [[nodiscard]] uint64_t Held() const { return held_; }

private:
    struct Similar {
        uint64_t seen = 0;      // lines of this kind so far
        uint64_t held = 0;      // of which held back
        uint64_t order = 0;     // when it first held one back, for Flush's order
        std::string firstHeld;  // the first line held back
    };

    /// Counts `text` held back in `similar`, keeping it when it is the first.
    void HoldBack(Similar& similar, std::string_view text);

    LogHoldBackSettings settings_;
    std::unordered_map<std::string, uint64_t> same_;    // kind and text -> lines so far
    std::unordered_map<std::string, Similar> similar_;  // kind and text with digits folded -> counts
    uint64_t held_ = 0;
    uint64_t nextOrder_ = 0;
};

}  // namespace eng
