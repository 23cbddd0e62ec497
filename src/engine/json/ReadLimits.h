// Bounds on what one read of the record mapper may grow into.
#pragma once

#include <cstddef>
#include <limits>

namespace eng::json {

/// Bounds on what one read may grow into, for text from a peer, which a few compressed bytes
/// can make huge. A read past a bound fails, naming it: the element bound is checked once the
/// parser has found the elements and before any record is made, the byte bound while the
/// records are made (what was made so far is the caller's to drop). The defaults bound nothing.
struct ReadLimits {
    static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

    /// Most elements of the text, as the parser counts them: every value (object, array, text,
    /// number, true, false, null), every member name and every bracket, comma and colon. A
    /// member of an object costs about four, an element of a list about two.
    size_t maxElements = kNoLimit;
    /// Most bytes the records, lists, map entries, texts and trees a read makes may take, as
    /// the types lay them out (the allocator's own overhead not counted).
    size_t maxBytes = kNoLimit;
};

}  // namespace eng::json
