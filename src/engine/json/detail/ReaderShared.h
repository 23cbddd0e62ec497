// What the record mapper's readers share: the member orders, the parser's buffers, the words of the tape, the field a
// member fills, the integer conversions and keys, the parser's token index, a read in parts, and the two readers'
// entry points (the direct walk over the tokens and the read over the tape), which the record read chooses between.
#pragma once

#include <charconv>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <simdjson.h>

#include "engine/core/Result.h"
#include "engine/json/KindVisitor.h"
#include "engine/json/RecordArena.h"
#include "engine/json/RecordMapper.h"
#include "engine/json/RecordRead.h"

namespace eng::json {

/// The member order last seen in the objects of each record class: for each field, the field
/// whose member came next. A table's rows and a reply's records mostly repeat one order, which
/// need not be the declaration order, so the next member's field is guessed right without
/// hashing its name. Only ever a guess: a member is matched by its name in any case.
class MemberOrders {
public:
    /// Classes with more fields are read with the declaration order as the guess.
    static constexpr uint32_t kMaxFields = 127;
    /// Where the second guesses start in an order (see Of).
    static constexpr uint32_t kSecond = kMaxFields + 1;

    /// The order of `info`: entry k the field guessed to come after field k - 1 (entry 0: the
    /// first member's), the declaration order until objects are seen, and entry kSecond + k the
    /// field that came there the time before, when it was another (rows whose optional members
    /// come on some rows only, as the requirements of every fifth level of an upgrade table,
    /// switch between two orders); null for a class of more than kMaxFields fields. Classes
    /// share a place by address: a class that takes over the place of one whose object is still
    /// being read (a nested record) leaves that reader writing wrong guesses into the same fixed
    /// array, never outside it, and every guess is checked against the reading class's own field
    /// count.
    uint16_t* Of(const RecordInfo& info) {
        if (info.fieldCount > kMaxFields) {
            return nullptr;
        }
        Order& o = orders_[(reinterpret_cast<uintptr_t>(&info) >> 4) % kClasses];
        if (o.info != &info || o.fieldCount != info.fieldCount) {
            o.info = &info;
            o.fieldCount = info.fieldCount;
            for (uint32_t k = 0; k <= info.fieldCount; ++k) {
                o.next[k] = static_cast<uint16_t>(k);
                o.next[kSecond + k] = static_cast<uint16_t>(k);
            }
        }
        return o.next;
    }

private:
    struct Order {
        const RecordInfo* info = nullptr;  ///< the class that last used the place; null for none
        uint32_t fieldCount = 0;           ///< its field count
        uint16_t next[2 * kSecond];        ///< see Of; filled when a class takes the place
    };
    static constexpr size_t kClasses = 64;  ///< places, by class address
    Order orders_[kClasses];
};

struct ReadBuffers::Impl {
    simdjson::dom::parser parser;             ///< its buffers (the tape, the texts) grow to the largest document
    std::vector<uint8_t> copy;                ///< text handed without room after it, copied with that room
    MemberOrders orders;                      ///< the member orders its reads have seen
    const uint64_t* touchedTape = nullptr;    ///< the parser's tape when its first words were touched
    size_t touchedWords = 0;                  ///< how many: their memory is the process's already
    const uint8_t* touchedStrings = nullptr;  ///< and its string buffer, as the tape
    size_t touchedStringBytes = 0;            ///< its first bytes touched
    /// The parser's tape is one it built, over its string buffer: false while the two are new
    /// memory (the direct walk of a plain document builds no tape, so it can be older than the
    /// last document read, or never built at all).
    bool tapeBuilt = false;
    std::string unescaped;  ///< the direct walk's texts with their escapes undone, one at a time
};

namespace read_detail {

static_assert(kReadPadding >= simdjson::SIMDJSON_PADDING, "the mapper's padding must cover simdjson's read-ahead");

// ---- the tape -----------------------------------------------------------------------------------
// simdjson's DOM parser leaves the document as a tape of 64-bit words (its documented tape
// format): the top byte of a word is the value's type and the low 56 bits its payload. A number
// takes a second word holding its value; an object or array start holds the index just past its
// matching end and, in bits 32-55, its element count (saturated at 2^24 - 1); a text holds the
// offset of its length (32 bits) and bytes in the document's string buffer. Reading the tape
// directly lets one load of a word serve both the value and the step to the next one.

inline constexpr uint64_t kPayloadMask = (uint64_t{1} << 56) - 1;
inline constexpr size_t kSaturatedCount = 0xFFFFFF;

enum Tag : uint8_t {
    kTagObject = '{',
    kTagArray = '[',
    kTagString = '"',
    kTagInt64 = 'l',
    kTagUInt64 = 'u',
    kTagDouble = 'd',
    kTagTrue = 't',
    kTagFalse = 'f',
    kTagNull = 'n',
};

inline uint8_t TagOf(uint64_t word) { return static_cast<uint8_t>(word >> 56); }

/// Index of the word after the value whose first word is `word` at `i`.
[[gnu::always_inline]] inline size_t After(size_t i, uint64_t word) {
    switch (TagOf(word)) {
        case kTagObject:
        case kTagArray:
            return static_cast<uint32_t>(word);
        case kTagInt64:
        case kTagUInt64:
        case kTagDouble:
            return i + 2;
        default:
            return i + 1;
    }
}

inline bool IsInteger(uint64_t word) { return TagOf(word) == kTagInt64 || TagOf(word) == kTagUInt64; }

// Equality of a schema name and a member name of the same length without a call into the
// library's memcmp: member names are short, so two overlapping loads cover most of them.
[[gnu::always_inline]] inline bool SameName(const char* x, const char* y, size_t n) {
    auto load8 = [](const char* p) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return v;
    };
    auto load4 = [](const char* p) {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    };
    auto load2 = [](const char* p) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    };
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            if (load8(x + i) != load8(y + i)) {
                return false;
            }
        }
        return load8(x + n - 8) == load8(y + n - 8);
    }
    if (n >= 4) {
        return load4(x) == load4(y) && load4(x + n - 4) == load4(y + n - 4);
    }
    if (n >= 2) {
        return load2(x) == load2(y) && x[n - 1] == y[n - 1];
    }
    return n == 0 || x[0] == y[0];
}

/// True when field `guess` of `info` is named `key` exactly.
[[gnu::always_inline]] inline bool Named(const RecordInfo& info, uint32_t guess, std::string_view key) {
    return guess < info.fieldCount && info.fields[guess].name.size() == key.size() &&
           SameName(info.fields[guess].name.data(), key.data(), key.size());
}

/// The field the member named `key` fills, or null when it fills none. Objects of one class
/// mostly list their members in one order, or switch between two, so the field that followed
/// the previous member's field last time (`order[previous]`, or `previous` without an order)
/// and the one that did the time before (see MemberOrders::Of) are tried before the name is
/// looked up, and learned again when they were wrong. A match that ignores letter case counts
/// only when `acceptInexact(field)` says so.
template <class AcceptInexact>
[[gnu::always_inline]] inline const FieldInfo* MemberField(const RecordInfo& info, std::string_view key,
                                                           uint16_t* order, uint32_t& previous,
                                                           AcceptInexact&& acceptInexact) {
    const FieldInfo* f;
    const uint32_t guess = order ? order[previous] : previous;
    if (Named(info, guess, key)) {
        f = &info.fields[guess];
    } else if (const uint16_t second = order ? order[MemberOrders::kSecond + previous] : uint16_t{0};
               order && Named(info, second, key)) {
        f = &info.fields[second];
        order[MemberOrders::kSecond + previous] = order[previous];
        order[previous] = second;
    } else {
        bool exact = true;
        f = info.Find(key, exact);
        if (!f || (!exact && !acceptInexact(*f))) {
            return nullptr;  // unknown member, or one the caller steps over
        }
        if (order) {
            order[MemberOrders::kSecond + previous] = order[previous];
            order[previous] = static_cast<uint16_t>(info.IndexOf(f));
        }
    }
    previous = static_cast<uint32_t>(info.IndexOf(f)) + 1;
    if (f->flags & kFieldWriteOnly) [[unlikely]] {
        return nullptr;  // written from a getter; the document cannot set it
    }
    return f;
}

template <class T>
inline void Store(void* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

// Integers in T's range only, as the tape holds them: the fast path of every integer member.
// `word` is the number's tag word and `value` the word after it.
template <class T>
inline bool ReadInteger(uint64_t word, uint64_t value, void* p) {
    if (TagOf(word) == kTagInt64) {
        const auto v = static_cast<int64_t>(value);
        if (!std::in_range<T>(v)) {
            return false;
        }
        Store(p, static_cast<T>(v));
        return true;
    }
    if (TagOf(word) == kTagUInt64) {
        // simdjson keeps a number as unsigned only when it does not fit an int64.
        if (!std::in_range<T>(value)) {
            return false;
        }
        Store(p, static_cast<T>(value));
        return true;
    }
    return false;
}

inline bool ReadNumber(uint64_t word, uint64_t value, double& out) {
    switch (TagOf(word)) {
        case kTagInt64:
            out = static_cast<double>(static_cast<int64_t>(value));
            return true;
        case kTagUInt64:
            out = static_cast<double>(value);
            return true;
        case kTagDouble:
            std::memcpy(&out, &value, sizeof out);
            return true;
        default:
            return false;
    }
}

/// True for the integer kinds (bool is none).
inline bool IsIntegerKind(Kind kind) {
    return VisitKind(kind, [](auto k) { return kIsIntegerKind<decltype(k)>; });
}

// True when the integer at `word` (value word `value`) is one a field of `kind` holds.
inline bool IntegerFits(Kind kind, uint64_t word, uint64_t value, void* scratch) {
    return VisitKind(kind, [&](auto k) {
        using K = decltype(k);
        if constexpr (kIsIntegerKind<K>) {
            return ReadInteger<typename K::Type>(word, value, scratch);
        } else {
            return false;
        }
    });
}

/// How a value that is not a plain integer of the field's range converts into one.
enum class Conversion : uint8_t {
    Done,        ///< stored
    OutOfRange,  ///< an integer, but not one the field can hold
    NotInteger,  ///< no integer at all
};

// An integral double (1.0, -3e2) of T's range, converted exactly.
template <class T>
inline Conversion FromIntegralDouble(double d, void* p) {
    if (!std::isfinite(d) || d != std::trunc(d)) {
        return Conversion::NotInteger;
    }
    // Both bounds are powers of two, so the comparisons are exact; inside them the cast is too.
    if (d >= 0 && d < 18446744073709551616.0) {
        const auto v = static_cast<uint64_t>(d);
        if (!std::in_range<T>(v)) {
            return Conversion::OutOfRange;
        }
        Store(p, static_cast<T>(v));
        return Conversion::Done;
    }
    if (d < 0 && d >= -9223372036854775808.0) {
        const auto v = static_cast<int64_t>(d);
        if (!std::in_range<T>(v)) {
            return Conversion::OutOfRange;
        }
        Store(p, static_cast<T>(v));
        return Conversion::Done;
    }
    return Conversion::OutOfRange;
}

// A decimal text ("5", "-12"): digits with an optional minus sign, nothing else.
template <class T>
inline Conversion FromDecimalText(std::string_view text, void* p) {
    if (text.empty()) {
        return Conversion::NotInteger;
    }
    T v;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), last, v);
    if (ec == std::errc::result_out_of_range && ptr == last) {
        return Conversion::OutOfRange;
    }
    if (ec != std::errc() || ptr != last) {
        return Conversion::NotInteger;
    }
    Store(p, v);
    return Conversion::Done;
}

// The bytes of `chunk` (eight text bytes, the first lowest) that are no decimal digit, as their
// high bits: a byte's is set where it is below '0' or above '9'. A borrow or carry only reaches
// the bytes after the first such byte, so the flags up to and including it are exact.
inline uint64_t NotDigitBytes(uint64_t chunk) {
    return ((chunk - 0x3030303030303030ull) | (chunk + 0x4646464646464646ull)) & 0x8080808080808080ull;
}

// The value of the first `n` bytes of `chunk`, all decimal digits (1 <= n <= 8): the digits into
// the top bytes (first digit highest), then pairs, fours and eights summed.
[[gnu::always_inline]] inline uint64_t DigitsValue(uint64_t chunk, unsigned n) {
    uint64_t x = (chunk - 0x3030303030303030ull) << (64 - 8 * n);
    x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFull;
    x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFull;
    return (x * 10000 + (x >> 32)) & 0xFFFFFFFFull;
}

// The value of a name of one to eight decimal digits, read with a few word operations instead
// of a loop per digit. `name` lies in the tape's string buffer, which stays readable for eight
// bytes past the start of every text.
[[gnu::always_inline]] inline bool ShortDecimal(std::string_view name, uint64_t& value) {
    const size_t n = name.size();
    if (n == 0 || n > 8) {
        return false;
    }
    uint64_t chunk;
    std::memcpy(&chunk, name.data(), 8);
    const uint64_t mask = n == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1;
    if (NotDigitBytes(chunk) & mask) {
        return false;
    }
    value = DigitsValue(chunk, static_cast<unsigned>(n));
    return true;
}

// ParseIntegerKey for every key kind and form.
[[gnu::noinline]] inline bool ParseAnyIntegerKey(std::string_view name, Kind kind, void* key) {
    return VisitKind(kind, [&](auto k) {
        using K = decltype(k);
        if constexpr (kIsIntegerKind<K>) {
            using T = typename K::Type;
            if (uint64_t v; ShortDecimal(name, v)) {
                if (!std::in_range<T>(v)) {
                    return false;
                }
                Store(key, static_cast<T>(v));
                return true;
            }
            // Config tables key their rows by short decimal ids: up to 18 digits cannot overflow
            // 64 bits, so they are summed without a check per digit and the range checked once.
            if (!name.empty() && name.size() <= 18) {
                uint64_t sum = 0;
                size_t i = 0;
                for (; i < name.size(); ++i) {
                    const auto digit = static_cast<unsigned>(static_cast<unsigned char>(name[i]) - '0');
                    if (digit > 9) {
                        break;
                    }
                    sum = sum * 10 + digit;
                }
                if (i == name.size()) {
                    if (!std::in_range<T>(sum)) {
                        return false;
                    }
                    Store(key, static_cast<T>(sum));
                    return true;
                }
            }
            T v;
            const char* last = name.data() + name.size();
            auto [ptr, ec] = std::from_chars(name.data(), last, v);
            if (name.empty() || ec != std::errc() || ptr != last) {
                return false;
            }
            Store(key, v);
            return true;
        } else {
            return false;
        }
    });
}

// Parses a map member name (a text of the tape) as a decimal integer key of `kind` into `key` (its bytes).
// Rows are keyed by ids of a few digits in 32- or 64-bit keys: those are read right here, in the
// map's loop; anything else as ParseAnyIntegerKey reads it, to the same value or refusal.
[[gnu::always_inline]] inline bool ParseIntegerKey(std::string_view name, Kind kind, void* key) {
    uint64_t v;
    if ((kind == Kind::Int32 || kind == Kind::Int64) && ShortDecimal(name, v)) {
        // Eight digits at most: below 10^8, in range of either.
        if (kind == Kind::Int32) {
            Store(key, static_cast<int32_t>(v));
        } else {
            Store(key, static_cast<int64_t>(v));
        }
        return true;
    }
    return ParseAnyIntegerKey(name, kind, key);
}

/// Where the parser found each token of the text: simdjson's structural index (the offset of
/// every brace, bracket, colon, comma and scalar start), which the tape does not keep. It lets
/// a number that lands in a text field be copied as written ("1.50", not 1.5).
struct TokenIndex {
    const char* text = nullptr;         ///< the document
    size_t size = 0;                    ///< its length
    const uint32_t* offsets = nullptr;  ///< offset of each structural token
    uint32_t count = 0;                 ///< number of tokens
};

/// A coroutine that runs a read in parts: it stops at each `co_yield` until resumed.
class ReadSteps {
public:
    struct promise_type {
        ReadSteps get_return_object() { return ReadSteps(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(int) noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { throw; }  // nothing in the read raises but memory exhaustion
    };
    using Handle = std::coroutine_handle<promise_type>;

    ReadSteps() = default;
    explicit ReadSteps(Handle h) : h_(h) {}
    ReadSteps(ReadSteps&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    ReadSteps& operator=(ReadSteps&& other) noexcept {
        std::swap(h_, other.h_);
        return *this;
    }
    ~ReadSteps() {
        if (h_) {
            h_.destroy();
        }
    }

    /// Runs to the next stop; false once the read has ended.
    bool Next() {
        h_.resume();
        return !h_.done();
    }

private:
    Handle h_;
};

// ---- the readers ----------------------------------------------------------------------------------

/// The direct walk (DirectReader.cpp) of a plain document straight from the parser's `tokens`, whose text is followed
/// by at least kReadPadding readable bytes, into `record` of `info`: the read's report (its bytes made; the form of
/// `checked`, an integer field of the root record, when not null), or none when the tape must decide instead, at
/// anything but the plain form of a value or past `maxBytes`. `records` and `lists` are where the shared records and
/// the arena lists go (null: on their own).
[[nodiscard]] std::optional<ReadReport> ReadDirect(TokenIndex tokens, MemberOrders& orders, std::string& unescaped,
                                                   const RecordInfo& info, RecordArena* records, RecordArena* lists,
                                                   size_t maxBytes, const FieldInfo* checked, void* record);

/// The read over the tape (TapeReader.cpp) the parser built of `doc` into `record` of `info`, deciding, warning and
/// failing on every form: its report (with the form of the root member `checkInteger` when not empty), or why the
/// document is no record of `info` or maps to more than `maxBytes`.
[[nodiscard]] Result<ReadReport> ReadTape(const simdjson::dom::document& doc, TokenIndex tokens, MemberOrders& orders,
                                          const RecordInfo& info, RecordArena* records, RecordArena* lists,
                                          size_t maxBytes, std::string_view checkInteger, void* record);

/// As ReadTape without a bound, in parts: the read stops after each member of the root record and after each element
/// of a list or map that the root record holds directly. `notAnObject` is set when the root is no object; otherwise,
/// once the read has ended, `report` holds what it noticed.
ReadSteps ReadTapeInSteps(const simdjson::dom::document& doc, TokenIndex tokens, MemberOrders& orders,
                          const RecordInfo& info, RecordArena* records, RecordArena* lists, void* record,
                          bool& notAnObject, ReadReport& report);

}  // namespace read_detail
}  // namespace eng::json
