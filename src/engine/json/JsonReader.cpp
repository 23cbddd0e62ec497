// Reading side of the record mapper: simdjson finds the tokens of the text, then one pass over them fills the
// records through their tables (over the tape simdjson builds from them, for a document that pass leaves alone).
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <coroutine>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "engine/core/Log.h"
#include "engine/json/FoldedName.h"
#include "engine/json/JsonTree.h"
#include "engine/json/JsonValue.h"
#include "engine/json/KindVisitor.h"
#include "engine/json/NumberNarrowing.h"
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

    /// The order of `info`: entry k the field guessed to come after field k - 1 (entry 0: the
    /// first member's), the declaration order until objects are seen; null for a class of more
    /// than kMaxFields fields. Classes share a place by address: a class that takes over the
    /// place of one whose object is still being read (a nested record) leaves that reader
    /// writing wrong guesses into the same fixed array, never outside it, and every guess is
    /// checked against the reading class's own field count.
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
            }
        }
        return o.next;
    }

private:
    struct Order {
        const RecordInfo* info = nullptr;  ///< the class that last used the place; null for none
        uint32_t fieldCount = 0;           ///< its field count
        uint16_t next[kMaxFields + 1];     ///< see Of; filled when a class takes the place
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

namespace {

static_assert(kReadPadding >= simdjson::SIMDJSON_PADDING, "the mapper's padding must cover simdjson's read-ahead");

// ---- the tape -----------------------------------------------------------------------------------
// simdjson's DOM parser leaves the document as a tape of 64-bit words (its documented tape
// format): the top byte of a word is the value's type and the low 56 bits its payload. A number
// takes a second word holding its value; an object or array start holds the index just past its
// matching end and, in bits 32-55, its element count (saturated at 2^24 - 1); a text holds the
// offset of its length (32 bits) and bytes in the document's string buffer. Reading the tape
// directly lets one load of a word serve both the value and the step to the next one.

constexpr uint64_t kPayloadMask = (uint64_t{1} << 56) - 1;
constexpr size_t kSaturatedCount = 0xFFFFFF;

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

/// The field the member named `key` fills, or null when it fills none. Objects of one class
/// mostly list their members in one order, so the field that followed the previous member's
/// field last time (`order[previous]`, or `previous` without an order) is tried before the
/// name is looked up, and learned again when it was wrong. A match that ignores letter case
/// counts only when `acceptInexact(field)` says so.
template <class AcceptInexact>
[[gnu::always_inline]] inline const FieldInfo* MemberField(const RecordInfo& info, std::string_view key,
                                                           uint16_t* order, uint32_t& previous,
                                                           AcceptInexact&& acceptInexact) {
    const FieldInfo* f;
    const uint32_t guess = order ? order[previous] : previous;
    if (guess < info.fieldCount && info.fields[guess].name.size() == key.size() &&
        SameName(info.fields[guess].name.data(), key.data(), key.size())) {
        f = &info.fields[guess];
    } else {
        bool exact = true;
        f = info.Find(key, exact);
        if (!f || (!exact && !acceptInexact(*f))) {
            return nullptr;  // unknown member, or one the caller steps over
        }
        if (order) {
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
void Store(void* p, T v) {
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
bool IsIntegerKind(Kind kind) {
    return VisitKind(kind, [](auto k) { return kIsIntegerKind<decltype(k)>; });
}

// True when the integer at `word` (value word `value`) is one a field of `kind` holds.
bool IntegerFits(Kind kind, uint64_t word, uint64_t value, void* scratch) {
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
Conversion FromIntegralDouble(double d, void* p) {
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
Conversion FromDecimalText(std::string_view text, void* p) {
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
[[gnu::noinline]] bool ParseAnyIntegerKey(std::string_view name, Kind kind, void* key) {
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

class Reader {
public:
    Reader(const simdjson::dom::document& doc, TokenIndex tokens, MemberOrders& orders, const RecordInfo& root,
           RecordArena* arena, RecordArena* listArena, size_t maxBytes)
        : tape_(doc.tape.get()),
          orders_(orders),
          strings_(reinterpret_cast<const char*>(doc.string_buf.get())),
          tokens_(tokens),
          root_(root),
          arena_(arena),
          listArena_(listArena),
          maxBytes_(maxBytes) {}

    /// Fills the record at `obj` from the document's root value; false when it is no object.
    bool Root(char* obj) {
        // Word 0 is the root marker; the root value starts at word 1.
        const uint64_t word = tape_[1];
        if (TagOf(word) != kTagObject) {
            return false;
        }
        Object(root_, obj, 1, word);
        return true;
    }

    /// As Root, in parts: the read stops after each member of the root record and after each
    /// element of a list or map that the root record holds directly. `notAnObject` is set when
    /// the root is no object.
    ReadSteps RootInSteps(char* obj, bool& notAnObject) {
        const uint64_t word = tape_[1];
        if (TagOf(word) != kTagObject) {
            notAnObject = true;
            co_return;
        }
        const size_t end = static_cast<uint32_t>(word) - 1;
        uint16_t* order = orders_.Of(root_);
        uint32_t previous = 0;
        for (size_t k = 2; k < end;) {
            const size_t v = k + 1;
            const FieldInfo* f = Member(root_, 2, k, order, previous);
            if (!f) {
                continue;
            }
            const uint64_t w = tape_[v];
            const TypeDesc* t = f->type;
            void* p = obj + f->offset;
            if (t->kind == Kind::Nullable && t->elem->kind != Kind::String &&
                TagOf(w) == (t->elem->kind == Kind::Map ? kTagObject : kTagArray)) {
                // A list or map that can be null: made present, then filled as any other.
                if (!Spend(t->bytes)) {
                    co_return;
                }
                p = t->append(p, arena_);
                t = t->elem;
            }
            const size_t last = static_cast<uint32_t>(w) - 1;  // the closing word, for a list or map
            if (t->kind == Kind::List && TagOf(w) == kTagArray) {
                const size_t count = ArraySize(v, w);
                if (!Spend(count * t->stride)) {
                    co_return;
                }
                char* data = static_cast<char*>(t->resize(p, count, listArena_));
                size_t index = 0;
                for (size_t e = v + 1; e < last; ++index) {
                    const uint64_t ew = tape_[e];
                    Element(*t->elem, data + index * t->stride, e, ew);
                    e = After(e, ew);
                    co_yield 0;
                }
            } else if (t->kind == Kind::Map && TagOf(w) == kTagObject) {
                BeginMap(*t, p, w);
                for (size_t e = v + 1; e < last;) {
                    MapEntry(*t, p, e);
                    co_yield 0;
                }
            } else {
                Value(*t, p, v, w);
            }
            co_yield 0;
        }
    }

    /// True when the read made more bytes than its bound (from the first record or container
    /// past it on, it made nothing more; texts count as they are read).
    [[nodiscard]] bool OverBytes() const { return over_ || mapped_ > maxBytes_; }

    /// Why the root member `name` is not an integer its field can hold; empty when it is one.
    /// The member the mapping read decides: the last of exactly that name, else the last whose
    /// name differs only in letter case.
    [[nodiscard]] std::string IntegerCheck(std::string_view name) const {
        bool exact = true;
        const FieldInfo* field = root_.Find(name, exact);
        if (!field || !exact) {
            return "has no member " + std::string(name);
        }
        const size_t end = static_cast<uint32_t>(tape_[1]) - 1;
        size_t found = 0;
        bool foundExact = false;
        for (size_t k = 2; k < end; k = After(k + 1, tape_[k + 1])) {
            const std::string_view key = Text(tape_[k]);
            if (key == name) {
                found = k + 1;
                foundExact = true;
            } else if (!foundExact && EqualsFolded(key, name)) {
                found = k + 1;
            }
        }
        if (found == 0) {
            return std::string(name) + " is missing";
        }
        const uint64_t word = tape_[found];
        if (!IsInteger(word)) {
            return std::string(name) + " is not an integer";
        }
        alignas(8) unsigned char scratch[8];
        if (!IntegerFits(field->type->kind, word, tape_[found + 1], scratch)) {
            return std::string(name) + " is out of range";
        }
        return {};
    }

    /// What the read noticed.
    [[nodiscard]] ReadReport TakeReport() {
        report_.bytes = mapped_;
        return std::move(report_);
    }

private:
    /// Counts `bytes` more made; false once the read is past its bound, which then makes nothing more.
    bool Spend(size_t bytes) {
        mapped_ += bytes;
        if (mapped_ > maxBytes_) {
            over_ = true;
        }
        return !over_;
    }

    /// The text whose tag word is `word`.
    [[nodiscard]] std::string_view Text(uint64_t word) const {
        const char* at = strings_ + (word & kPayloadMask);
        uint32_t length;
        std::memcpy(&length, at, sizeof length);
        return {at + sizeof length, length};
    }

    /// Fills the record at `obj` from the object starting at word `i` (`word` = tape_[i]).
    void Object(const RecordInfo& info, char* obj, size_t i, uint64_t word) {
        // Members are key, value pairs up to the closing word just before `end`.
        const size_t end = static_cast<uint32_t>(word) - 1;
        uint16_t* order = orders_.Of(info);
        uint32_t previous = 0;  // 1 + the field of the last member that named one; 0 before the first
        for (size_t k = i + 1; k < end;) {
            const size_t v = k + 1;
            if (const FieldInfo* f = Member(info, i + 1, k, order, previous)) {
                Value(*f->type, obj + f->offset, v, tape_[v]);
            }
        }
    }

    /// The field that the member whose name is at word `k` fills, or null when it fills none;
    /// `k` moves past the member's value. `first` is the object's first member. Objects of one
    /// class mostly list their members in one order, so the field that followed the previous
    /// member's field last time (`order[previous]`) is tried before the name is hashed, and
    /// learned again when it was wrong.
    [[gnu::always_inline]] inline const FieldInfo* Member(const RecordInfo& info, size_t first, size_t& k,
                                                          uint16_t* order, uint32_t& previous) {
        const size_t at = k;
        const std::string_view key = Text(tape_[k]);
        const size_t v = k + 1;
        k = After(v, tape_[v]);
        // A member that matches only when letter case is ignored never overrides one of exactly
        // the field's name, whatever the member order: a later exact one overwrites it anyway,
        // an earlier one is looked for here (rare, so no bookkeeping on the common path).
        return MemberField(info, key, order, previous,
                           [&](const FieldInfo& f) { return !HasExactMember(first, at, f.name); });
    }

    /// True when one of the members between words `from` and `to` is named exactly `name`.
    [[nodiscard]] bool HasExactMember(size_t from, size_t to, std::string_view name) const {
        for (size_t k = from; k < to; k = After(k + 1, tape_[k + 1])) {
            if (Text(tape_[k]) == name) {
                return true;
            }
        }
        return false;
    }

    /// Fills one value of type `t` at `p` from the value at word `i` (`word` = tape_[i]).
    /// Values of the expected form are read here, inline in the member and element loops;
    /// containers, records and every conversion go out of line.
    [[gnu::always_inline]] inline void Value(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        VisitKind(t.kind, [&](auto kind) {
            using K = decltype(kind);
            if constexpr (kIsScalarKind<K>) {
                Scalar<typename K::Type>(p, i, word);
            } else if constexpr (std::is_same_v<K, StringKind>) {
                auto* s = static_cast<std::string*>(p);
                if (TagOf(word) == kTagString) {
                    // Into the string's own storage: a text that fits keeps its buffer. A new
                    // row's text is empty, and appending skips the overlap checks of a replace.
                    const std::string_view v = Text(word);
                    if (s->empty()) {
                        s->append(v.data(), v.size());
                    } else {
                        s->assign(v.data(), v.size());
                    }
                    mapped_ += v.size();  // bounded by the text; checked at the next record or container
                } else if (TagOf(word) == kTagNull) {
                    s->clear();
                } else {
                    NumberAsText(*s, i, word);
                }
            } else if constexpr (std::is_same_v<K, AnyKind>) {
                Any(p, i, word);
            } else {
                Composite(t, p, i, word);
            }
        });
    }

    /// A scalar field or element of type T (bool, an integer, float or double).
    template <class T>
    [[gnu::always_inline]] inline void Scalar(void* p, size_t i, uint64_t word) {
        if constexpr (std::is_same_v<T, bool>) {
            if (TagOf(word) == kTagTrue || TagOf(word) == kTagFalse) {
                Store(p, TagOf(word) == kTagTrue);
            } else {
                Warn(i, "expected true or false");
            }
        } else if constexpr (std::is_integral_v<T>) {
            Int<T>(p, i, word);
        } else {
            double d;
            if (!ReadNumber(word, tape_[i + 1], d)) {
                Warn(i, "expected a number");
            } else if constexpr (std::is_same_v<T, float>) {
                Store(p, detail::NarrowFloat(d));
            } else {
                Store(p, d);
            }
        }
    }

    /// A member of any JSON form: the value at word `i` copied into a tree of its own.
    [[gnu::noinline]] void Any(void* p, size_t i, uint64_t word) {
        auto& value = *static_cast<JsonValue*>(p);
        if (TagOf(word) == kTagNull) {
            value = JsonValue();
            return;
        }
        // A node of the tree per tape word is near enough for the bound.
        if (!Spend((After(i, word) - i) * sizeof(JsonTree::Value))) {
            return;
        }
        JsonTree tree;
        TreeValue(i, tree.Root(), tree.GetAllocator());
        value = JsonValue(std::move(tree));
    }

    // simdjson bounds the nesting depth while parsing, so this recursion is bounded too.
    void TreeValue(size_t i, JsonTree::Value& out, JsonTree::Allocator& alloc) const {
        const uint64_t word = tape_[i];
        switch (TagOf(word)) {
            case kTagObject: {
                out.SetObject();
                const size_t end = static_cast<uint32_t>(word) - 1;
                for (size_t k = i + 1; k < end;) {
                    const std::string_view name = Text(tape_[k]);
                    JsonTree::Value key(name.data(), static_cast<rapidjson::SizeType>(name.size()), alloc);
                    JsonTree::Value v;
                    TreeValue(k + 1, v, alloc);
                    out.AddMember(key, v, alloc);
                    k = After(k + 1, tape_[k + 1]);
                }
                return;
            }
            case kTagArray: {
                out.SetArray();
                const size_t end = static_cast<uint32_t>(word) - 1;
                for (size_t k = i + 1; k < end; k = After(k, tape_[k])) {
                    JsonTree::Value v;
                    TreeValue(k, v, alloc);
                    out.PushBack(v, alloc);
                }
                return;
            }
            case kTagString: {
                const std::string_view text = Text(word);
                out.SetString(text.data(), static_cast<rapidjson::SizeType>(text.size()), alloc);
                return;
            }
            case kTagInt64:
                out.SetInt64(static_cast<int64_t>(tape_[i + 1]));
                return;
            case kTagUInt64:
                out.SetUint64(tape_[i + 1]);
                return;
            case kTagDouble: {
                double d;
                const uint64_t bits = tape_[i + 1];
                std::memcpy(&d, &bits, sizeof d);
                out.SetDouble(d);
                return;
            }
            case kTagTrue:
            case kTagFalse:
                out.SetBool(TagOf(word) == kTagTrue);
                return;
            default:
                out.SetNull();
                return;
        }
    }

    /// An integer field or element of type T from the value at word `i`.
    template <class T>
    [[gnu::always_inline]] inline void Int(void* p, size_t i, uint64_t word) {
        if (!ReadInteger<T>(word, tape_[i + 1], p)) {
            Integer<T>(p, i, word);
        }
    }

    // An integer field whose value is not a plain integer of its range: the lossless forms are
    // converted, anything else leaves the field as it was.
    template <class T>
    [[gnu::noinline]] void Integer(void* p, size_t i, uint64_t word) {
        Conversion c = Conversion::NotInteger;
        switch (TagOf(word)) {
            case kTagInt64:
            case kTagUInt64:
                c = Conversion::OutOfRange;
                break;
            case kTagDouble: {
                double d;
                const uint64_t bits = tape_[i + 1];
                std::memcpy(&d, &bits, sizeof d);
                c = FromIntegralDouble<T>(d, p);
                break;
            }
            case kTagString:
                c = FromDecimalText<T>(Text(word), p);
                break;
            default:
                break;
        }
        if (c == Conversion::OutOfRange) {
            Warn(i, "integer out of range");
        } else if (c == Conversion::NotInteger) {
            Warn(i, "expected an integer");
        }
    }

    /// A text that can be null: a text or a number makes it present; any other form leaves it as it was.
    [[gnu::noinline]] void NullableText(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        const uint8_t tag = TagOf(word);
        if (tag != kTagString && tag != kTagInt64 && tag != kTagUInt64 && tag != kTagDouble) {
            Warn(i, "expected a text");
            return;
        }
        if (!Spend(t.bytes)) {
            return;
        }
        auto* s = static_cast<std::string*>(t.append(p, nullptr));
        if (tag == kTagString) {
            const std::string_view v = Text(word);
            s->assign(v.data(), v.size());
            mapped_ += v.size();
        } else {
            NumberAsText(*s, i, word);
        }
    }

    // A number for a text field becomes its JSON text as the document wrote it.
    [[gnu::noinline]] void NumberAsText(std::string& s, size_t i, uint64_t word) {
        const uint8_t tag = TagOf(word);
        if (tag != kTagInt64 && tag != kTagUInt64 && tag != kTagDouble) {
            Warn(i, "expected a text");
            return;
        }
        const std::string_view raw = NumberToken(i);
        if (!raw.empty()) {
            s.assign(raw.data(), raw.size());
            return;
        }
        // No token where the tape says a number is (never for a document the parser built):
        // the shortest text of the value still reads back as the same number.
        char buf[32];
        const uint64_t value = tape_[i + 1];
        std::to_chars_result r{};
        if (tag == kTagInt64) {
            r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(value));
        } else if (tag == kTagUInt64) {
            r = std::to_chars(buf, buf + sizeof buf, value);
        } else {
            double d;
            std::memcpy(&d, &value, sizeof d);
            r = std::to_chars(buf, buf + sizeof buf, d);
        }
        s.assign(buf, r.ptr);
    }

    /// The text of the number whose tag word is at `target`, found by walking the token index
    /// alongside the tape: every token but ':' and ',' has tape words, numbers two, the rest
    /// one. The walk resumes where the last one stopped, since values are read in tape order,
    /// so a document costs one pass however many numbers land in text fields. Empty when the
    /// two disagree.
    [[nodiscard]] std::string_view NumberToken(size_t target) {
        if (target < cursorTape_) {
            cursorTape_ = 1;
            cursorToken_ = 0;
        }
        while (cursorToken_ < tokens_.count) {
            const uint32_t offset = tokens_.offsets[cursorToken_];
            if (offset >= tokens_.size) {
                return {};
            }
            const char c = tokens_.text[offset];
            if (c == ':' || c == ',') {
                ++cursorToken_;
                continue;
            }
            const bool number = c == '-' || (c >= '0' && c <= '9');
            if (cursorTape_ == target) {
                if (!number) {
                    return {};
                }
                size_t endAt = offset;
                while (endAt < tokens_.size && IsNumberChar(tokens_.text[endAt])) {
                    ++endAt;
                }
                return {tokens_.text + offset, endAt - offset};
            }
            if (cursorTape_ > target) {
                return {};
            }
            cursorTape_ += number ? 2 : 1;
            ++cursorToken_;
        }
        return {};
    }

    static bool IsNumberChar(char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    }

    [[gnu::noinline]] void Composite(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        if (over_) {
            return;  // past the byte bound the read fails; nothing more is made
        }
        VisitKind(t.kind, [&](auto kind) {
            using K = decltype(kind);
            if constexpr (std::is_same_v<K, ListKind>) {
                List(t, p, i, word);
            } else if constexpr (std::is_same_v<K, BoolListKind>) {
                BoolList(t, p, i, word);
            } else if constexpr (std::is_same_v<K, MapKind>) {
                Map(t, p, i, word);
            } else if constexpr (std::is_same_v<K, RecordKind>) {
                if (TagOf(word) == kTagNull) {
                    t.clear(p);
                } else if (TagOf(word) == kTagObject) {
                    if (!t.inlined && !Spend(t.bytes)) {
                        return;
                    }
                    // A member always gets a fresh object from the constructor, then the JSON.
                    Object(t.record(), static_cast<char*>(t.append(p, arena_)), i, word);
                } else {
                    Warn(i, "expected an object");
                }
            } else if constexpr (std::is_same_v<K, NullableKind>) {
                // Null is kept apart from empty; a value of the wrong form leaves the member as it was.
                const bool wantsObject = t.elem->kind == Kind::Map;
                if (TagOf(word) == kTagNull) {
                    t.clear(p);
                } else if (t.elem->kind == Kind::String) {
                    NullableText(t, p, i, word);
                } else if (TagOf(word) == (wantsObject ? kTagObject : kTagArray)) {
                    if (!Spend(t.bytes)) {
                        return;
                    }
                    Composite(*t.elem, t.append(p, arena_), i, word);
                } else {
                    Warn(i, wantsObject ? "expected an object" : "expected an array");
                }
            } else {
                Value(t, p, i, word);
            }
        });
    }

    /// Number of elements of the array starting at word `i`.
    [[nodiscard]] size_t ArraySize(size_t i, uint64_t word) const {
        size_t n = (word >> 32) & kSaturatedCount;
        if (n == kSaturatedCount) {
            // Only the count of a longer array is cut off: count its elements.
            n = 0;
            for (size_t k = i + 1, end = static_cast<uint32_t>(word) - 1; k < end; k = After(k, tape_[k])) {
                ++n;
            }
        }
        return n;
    }

    // A list is sized once from the array and its elements are filled in place, with one loop
    // per element form so that a list of numbers or records never dispatches per element. An
    // element of the wrong form keeps the element type's default.
    void List(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        if (TagOf(word) == kTagNull) {
            t.clear(p);
            return;
        }
        if (TagOf(word) != kTagArray) {
            Warn(i, "expected an array");
            return;
        }
        const size_t count = ArraySize(i, word);
        if (!Spend(count * t.stride)) {
            return;
        }
        char* data = static_cast<char*>(t.resize(p, count, listArena_));
        const size_t end = static_cast<uint32_t>(word) - 1;
        const TypeDesc& et = *t.elem;
        VisitKind(et.kind, [&](auto kind) {
            using K = decltype(kind);
            size_t index = 0;
            for (size_t k = i + 1; k < end; ++index) {
                const uint64_t w = tape_[k];
                if constexpr (kIsScalarKind<K> && !std::is_same_v<K, ScalarKind<bool>>) {
                    using T = typename K::Type;
                    Scalar<T>(data + index * sizeof(T), k, w);
                } else {
                    Element(et, data + index * t.stride, k, w);
                }
                k = After(k, w);
            }
        });
    }

    /// One list element, filled in place. Record elements start null, or as new records held by
    /// value; a JSON null leaves one so. An element of the wrong form keeps its type's default.
    [[gnu::always_inline]] inline void Element(const TypeDesc& et, char* element, size_t k, uint64_t w) {
        if (et.kind != Kind::Record) {
            Value(et, element, k, w);
        } else if (TagOf(w) == kTagObject) {
            if (!et.inlined && !Spend(et.bytes)) {
                return;
            }
            Object(et.record(), et.inlined ? element : static_cast<char*>(et.append(element, arena_)), k, w);
        } else if (TagOf(w) != kTagNull) {
            Warn(k, "expected an object");
        }
    }

    void BoolList(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        if (TagOf(word) == kTagNull) {
            t.clear(p);
            return;
        }
        if (TagOf(word) != kTagArray) {
            Warn(i, "expected an array");
            return;
        }
        t.clear(p);
        const size_t count = ArraySize(i, word);
        if (!Spend(count / 8 + 1)) {
            return;
        }
        t.reserve(p, count);
        const size_t end = static_cast<uint32_t>(word) - 1;
        for (size_t k = i + 1; k < end;) {
            const uint64_t w = tape_[k];
            if (TagOf(w) != kTagTrue && TagOf(w) != kTagFalse) {
                Warn(k, "expected true or false");  // keeps its place as false
            }
            t.pushBool(p, TagOf(w) == kTagTrue);
            k = After(k, w);
        }
    }

    void Map(const TypeDesc& t, void* p, size_t i, uint64_t word) {
        if (TagOf(word) == kTagNull) {
            t.clear(p);
            return;
        }
        if (TagOf(word) != kTagObject) {
            Warn(i, "expected an object");
            return;
        }
        BeginMap(t, p, word);
        const size_t end = static_cast<uint32_t>(word) - 1;
        for (size_t k = i + 1; k < end;) {
            MapEntry(t, p, k);
        }
    }

    /// Empties a map and makes room for the members of the object whose first word is `word`.
    static void BeginMap(const TypeDesc& t, void* p, uint64_t word) {
        t.clear(p);
        t.reserve(p, (word >> 32) & kSaturatedCount);
    }

    /// Where MapEntry leaves `k` when the read is past its byte bound, which ends the walk.
    static constexpr size_t kEndOfMap = static_cast<size_t>(-1);

    /// The map entry of the member whose name is at word `k`; `k` moves past its value (or to
    /// kEndOfMap once the read is past its byte bound). A
    /// repeated key lands on the earlier entry, which keeps its position and starts again from a
    /// new record; a record held by value in a new entry is new already.
    [[gnu::always_inline]] inline void MapEntry(const TypeDesc& t, void* p, size_t& k) {
        const std::string_view name = Text(tape_[k]);
        const size_t v = k + 1;
        const uint64_t w = tape_[v];
        k = After(v, w);
        void* value = nullptr;
        bool added = false;
        const Kind keyKind = t.key->kind;
        if (keyKind == Kind::String) {
            value = t.slot(p, &name, added);
        } else {
            alignas(8) unsigned char key[8];
            if (!ParseIntegerKey(name, keyKind, key)) {
                Warn(v, "map key is not a decimal integer in range");  // the entry is left out
                return;
            }
            value = t.slot(p, key, added);
        }
        if ((added && !Spend(t.bytes + (keyKind == Kind::String ? name.size() : 0))) || over_) {
            k = kEndOfMap;  // past the byte bound: nothing more is made
            return;
        }
        // Maps of records (config tables by id) fill each record here, without a dispatch.
        const TypeDesc& vt = *t.elem;
        if (vt.kind == Kind::Record && TagOf(w) == kTagObject) {
            if (!vt.inlined && !Spend(vt.bytes)) {
                k = kEndOfMap;
                return;
            }
            Object(vt.record(), static_cast<char*>(vt.inlined && added ? value : vt.append(value, arena_)), v, w);
        } else {
            Value(vt, value, v, w);
        }
    }

    /// Counts a member left as it was, and keeps its path for the report.
    [[gnu::noinline]] void Warn(size_t at, const char* reason) {
        if (++report_.warningCount <= kMaxReportedWarnings) {
            report_.warnings.push_back(PathTo(at) + ": " + reason);
        }
    }

    /// The member path of the value at word `target`, from the root record: "Root.a.b[3]{}.c".
    /// Found again from the root by skipping every value that does not hold the target, so the
    /// reading loops keep no path of their own (warnings are rare; members are not).
    [[nodiscard]] std::string PathTo(size_t target) const {
        std::string out(root_.name);
        const RecordInfo* record = &root_;  // the record whose object is at `i`, or null
        const TypeDesc* type = nullptr;     // otherwise the type of the value at `i`
        size_t i = 1;
        while (i != target) {
            const uint64_t word = tape_[i];
            if (TagOf(word) != kTagObject && TagOf(word) != kTagArray) {
                break;
            }
            const size_t end = static_cast<uint32_t>(word) - 1;
            const bool isObject = TagOf(word) == kTagObject;
            size_t found = 0;
            size_t index = 0;
            std::string_view key;
            for (size_t k = i + 1; k < end; ++index) {
                const size_t v = isObject ? k + 1 : k;
                const size_t after = After(v, tape_[v]);
                if (target >= v && target < after) {
                    found = v;
                    key = isObject ? Text(tape_[k]) : std::string_view();
                    break;
                }
                k = after;
            }
            if (found == 0) {
                break;
            }
            if (record) {
                bool exact = true;
                const FieldInfo* f = record->Find(key, exact);
                if (!f) {
                    break;
                }
                out += '.';
                out += f->name;
                type = f->type;
            } else if (type->kind == Kind::List || type->kind == Kind::BoolList) {
                out += '[';
                out += std::to_string(index);
                out += ']';
                type = type->kind == Kind::List ? type->elem : nullptr;
            } else if (type->kind == Kind::Map) {
                out += "{}";  // never the key: it is the server's data
                type = type->elem;
            } else {
                break;
            }
            if (type && type->kind == Kind::Nullable) {
                type = type->elem;  // a list element or map value of a list or map that can be null
            }
            i = found;
            record = type && type->kind == Kind::Record ? &type->record() : nullptr;
            if (!type) {
                break;
            }
        }
        return out;
    }

    const uint64_t* tape_;      ///< the parsed document's tape
    MemberOrders& orders_;      ///< the member orders seen so far
    const char* strings_;       ///< its string buffer
    TokenIndex tokens_;         ///< where each token is in the text
    const RecordInfo& root_;    ///< the record the document fills
    RecordArena* arena_;        ///< where the read's shared records go; null for the heap
    RecordArena* listArena_;    ///< where the read's arena lists go; null for the heap
    size_t maxBytes_;           ///< the read's byte bound
    size_t mapped_ = 0;         ///< bytes made so far
    bool over_ = false;         ///< past the byte bound: nothing more is made
    size_t cursorTape_ = 1;     ///< NumberToken's walk: the tape word of token `cursorToken_`
    uint32_t cursorToken_ = 0;  ///< and that token
    ReadReport report_;         ///< the warnings so far
};

// ---- the direct walk ----------------------------------------------------------------------------
// Most documents (every well-formed config table) map without a single warning. For them a walk
// straight over the parser's token index fills the records, without the tape the parser would
// otherwise build first and the walk then read again: numbers are read where they stand in the
// text, texts are copied from it. The walk takes only what it is sure of: well-formed JSON and
// the plain form of each value kind. At anything else (a member of an unexpected form, a name
// that matches only when letter case is ignored, a \u escape, a bound, a number the parser might
// read another way) it gives up, and the read starts again on the tape, which decides, warns
// and fails as it always has. Starting again gives the same record: a read replaces each member
// it reads from the document alone (a list, map or record member from scratch), and the walk
// has written only members that the document holds.

/// What may follow a number or a literal in a well-formed document (a subset of what the parser
/// accepts: the direct walk leaves anything else to the tape).
constexpr auto kEnds = [] {
    std::array<bool, 256> t{};
    t[','] = t['}'] = t[']'] = t[' '] = t['\n'] = t['\r'] = t['\t'] = true;
    return t;
}();

/// How a token's first character changes the nesting: +1 for an opening bracket, -1 for a closing one.
constexpr auto kNesting = [] {
    std::array<int8_t, 256> t{};
    t['['] = t['{'] = 1;
    t[']'] = t['}'] = -1;
    return t;
}();

class DirectReader {
public:
    /// `tokens.text` is the parsed text itself, followed by at least kReadPadding readable bytes.
    DirectReader(TokenIndex tokens, MemberOrders& orders, std::string& unescaped, const RecordInfo& root,
                 RecordArena* arena, RecordArena* listArena, size_t maxBytes)
        : text_(tokens.text),
          end_(tokens.text + tokens.size),
          offsets_(tokens.offsets),
          count_(tokens.count),
          orders_(orders),
          root_(root),
          arena_(arena),
          listArena_(listArena),
          maxBytes_(maxBytes),
          scratch_(unescaped) {}

    /// Fills the record at `obj` from the document; false when the tape must decide instead.
    bool Root(char* obj) {
        while (closingRun_ < count_ && kNesting[static_cast<uint8_t>(Ch(count_ - 1 - closingRun_))] < 0) {
            ++closingRun_;
        }
        if (Ch(0) != '{' || !Object<true>(root_, obj)) {
            return false;
        }
        return at_ == count_ && mapped_ <= maxBytes_;
    }

    /// Bytes made, counted as the tape's reader counts them.
    [[nodiscard]] size_t Mapped() const { return mapped_; }

    /// Has the walk tell whether the root object holds a member of exactly the name of
    /// `field`, an integer field of the root record (see IntegerCheck). The walk reads such a
    /// member only as a plain integer of the field's range, and gives up at any other form or
    /// at a name that matches only when letter case is ignored, so once the walk has read the
    /// document, each member of that name was such an integer, and the last one is what the
    /// check asks about.
    void CheckInteger(const FieldInfo* field) { checked_ = field; }

    /// After Root: why the checked member is no integer its field holds, as the tape's reader
    /// says it (empty when it is one); the walk knows only "there" and "missing".
    [[nodiscard]] std::string IntegerCheck() const {
        return checkedSeen_ ? std::string() : std::string(checked_->name) + " is missing";
    }

private:
    /// Deeper documents are left to the tape (the parser has a bound of its own).
    static constexpr uint32_t kMaxDepth = 256;

    /// The first character of token `k`; '\0' past the last.
    [[nodiscard]] char Ch(uint32_t k) const { return k < count_ ? text_[offsets_[k]] : '\0'; }
    [[nodiscard]] const char* At(uint32_t k) const { return text_ + offsets_[k]; }

    /// True for what may follow a number or a literal (see kEnds).
    static bool Ends(char c) { return kEnds[static_cast<uint8_t>(c)]; }
    static bool IsDigit(char c) { return static_cast<unsigned>(c - '0') <= 9; }
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    /// The first backslash of `s`, a text of the document, or null. Member names and most texts
    /// are short: up to 16 bytes are tested as two words, which the padding after the text
    /// keeps readable (bytes past `s` may match; only a match inside it counts).
    [[gnu::always_inline]] static const char* Slash(std::string_view s) {
        if (s.size() > 16) {
            return static_cast<const char*>(std::memchr(s.data(), '\\', s.size()));
        }
        // A byte that is a backslash becomes zero, and the lowest byte flagged zero is a true one.
        constexpr uint64_t kSlashes = 0x5C5C5C5C5C5C5C5Cull;
        constexpr uint64_t kLow = 0x0101010101010101ull;
        constexpr uint64_t kHigh = 0x8080808080808080ull;
        uint64_t word[2];
        std::memcpy(word, s.data(), sizeof word);
        for (size_t w = 0; w < 2; ++w) {
            const uint64_t x = word[w] ^ kSlashes;
            if (const uint64_t zero = (x - kLow) & ~x & kHigh) {
                const size_t at = w * 8 + static_cast<size_t>(std::countr_zero(zero)) / 8;
                return at < s.size() ? s.data() + at : nullptr;
            }
        }
        return nullptr;
    }
    static bool HasEscape(std::string_view s) { return Slash(s) != nullptr; }

    bool Spend(size_t bytes) {
        mapped_ += bytes;
        return mapped_ <= maxBytes_;
    }

    /// The literal `word` (of `n` letters) at token `k`.
    [[nodiscard]] bool Literal(uint32_t k, const char* word, size_t n) const {
        const char* p = At(k);
        return std::memcmp(p, word, n) == 0 && Ends(p[n]);
    }

    /// The string token `k` as written between its quotes (escapes not undone). The parser
    /// found where each string ends, so its closing quote is the last character before the next
    /// token but for white space.
    [[nodiscard]] bool Raw(uint32_t k, std::string_view& out) const {
        const size_t open = offsets_[k];
        size_t close = k + 1 < count_ ? offsets_[k + 1] : static_cast<size_t>(end_ - text_);
        while (close > open + 1 && IsSpace(text_[close - 1])) {
            --close;
        }
        if (close < open + 2 || text_[close - 1] != '"') {
            return false;
        }
        out = std::string_view(text_ + open + 1, close - open - 2);
        return true;
    }

    /// The string token `k` with its escapes undone (into `scratch_` when it has any); false for
    /// a \u escape or a broken one.
    bool Text(uint32_t k, std::string_view& out) {
        if (!Raw(k, out)) {
            return false;
        }
        const char* slash = Slash(out);
        if (!slash) {
            return true;
        }
        scratch_.clear();
        const char* p = out.data();
        const char* last = out.data() + out.size();
        while (slash) {
            scratch_.append(p, slash);
            if (slash + 1 == last) {
                return false;
            }
            char c;
            switch (slash[1]) {
                case '"':
                case '\\':
                case '/':
                    c = slash[1];
                    break;
                case 'b':
                    c = '\b';
                    break;
                case 'f':
                    c = '\f';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                default:
                    return false;
            }
            scratch_ += c;
            p = slash + 2;
            slash = static_cast<const char*>(std::memchr(p, '\\', static_cast<size_t>(last - p)));
        }
        scratch_.append(p, last);
        out = scratch_;
        return true;
    }

    /// The decimal digits that start at `p`, when fewer than eight: their number `n` and value
    /// `x` (0 for none); false for eight digits or more. The padding keeps eight bytes readable.
    [[gnu::always_inline]] static bool ShortDigits(const char* p, unsigned& n, uint64_t& x) {
        uint64_t chunk;
        std::memcpy(&chunk, p, 8);
        // The first byte that is no digit ends the digits.
        const uint64_t notDigit = NotDigitBytes(chunk);
        if (notDigit == 0) {
            return false;
        }
        n = static_cast<unsigned>(std::countr_zero(notDigit)) / 8;
        x = n == 0 ? 0 : DigitsValue(chunk, n);
        return true;
    }

    /// The integer token `k` of at most 18 digits (so it cannot overflow); false for any other form.
    /// Up to fifteen digits are read with a few word operations, as ShortDecimal reads map keys.
    [[gnu::always_inline]] bool Integer(uint32_t k, int64_t& v) const {
        const char* p = At(k);
        const bool negative = *p == '-';
        p += negative;
        {
            // Up to seven digits (the padding keeps eight bytes readable past any token).
            unsigned count = 0;
            uint64_t value = 0;
            if (ShortDigits(p, count, value)) {
                if (count == 0 || (count > 1 && *p == '0') || !Ends(p[count])) {
                    return false;
                }
                v = negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
                return true;
            }
            // Eight digits, then fewer than eight more (a time in seconds or milliseconds): the
            // first eight as one word, the rest as a short read after them (the eight are the
            // text's own, so the padding covers that read too).
            uint64_t high;
            std::memcpy(&high, p, 8);
            if (ShortDigits(p + 8, count, value)) {
                static constexpr uint64_t kScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
                if (*p == '0' || !Ends(p[8 + count])) {
                    return false;
                }
                const uint64_t x = DigitsValue(high, 8) * kScales[count] + value;
                v = negative ? -static_cast<int64_t>(x) : static_cast<int64_t>(x);
                return true;
            }
        }
        const char* digits = p;
        uint64_t x = 0;
        while (IsDigit(*p) && p - digits < 19) {
            x = x * 10 + static_cast<unsigned>(*p - '0');
            ++p;
        }
        const auto n = p - digits;
        if (n > 18 || *digits == '0' || !Ends(*p)) {
            return false;
        }
        v = negative ? -static_cast<int64_t>(x) : static_cast<int64_t>(x);
        return true;
    }

    /// The number token `k` as the parser reads it into a double: an integer of at most 18
    /// digits converted, anything else by the JSON grammar and correctly rounded; false for a
    /// number out of range or of more integer digits, and for any other form.
    bool Number(uint32_t k, double& d) const {
        const char* start = At(k);
        {
            // The common short forms ("12", "-3", "0.25", "12.5") with a few word operations each
            // part; anything else goes the long way below. The digits make an integer below 10^15
            // and the fraction's power of ten is exact, so the one division rounds correctly.
            const bool negative = *start == '-';
            const char* p = start + negative;
            unsigned n;
            uint64_t x;
            if (ShortDigits(p, n, x) && n > 0 && (n == 1 || *p != '0')) {
                if (Ends(p[n])) {
                    d = static_cast<double>(negative ? -static_cast<int64_t>(x) : static_cast<int64_t>(x));
                    return true;
                }
                unsigned f;
                uint64_t y;
                if (p[n] == '.' && ShortDigits(p + n + 1, f, y) && f > 0 && n + f <= 15 && Ends(p[n + 1 + f])) {
                    static constexpr uint64_t kScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
                    static constexpr double kFractions[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
                    const double v = static_cast<double>(x * kScales[f] + y) / kFractions[f];
                    d = negative ? -v : v;
                    return true;
                }
            }
        }
        if (int64_t i; Integer(k, i)) {
            d = static_cast<double>(i);
            return true;
        }
        const char* p = start + (*start == '-');
        auto digits = [&] {
            const char* from = p;
            while (p < end_ && IsDigit(*p)) {
                ++p;
            }
            return p > from;
        };
        if (*p == '0') {
            ++p;
        } else if (!digits()) {
            return false;
        }
        bool integral = true;
        const char* point = nullptr;
        if (*p == '.') {
            point = p++;
            if (!digits()) {
                return false;
            }
            integral = false;
            if (*p != 'e' && *p != 'E' && Ends(*p) && p - start <= 16) {
                return Decimal(start, point, p, d);
            }
        }
        if (*p == 'e' || *p == 'E') {
            ++p;
            p += *p == '+' || *p == '-';
            if (!digits()) {
                return false;
            }
            integral = false;
        }
        if (integral || !Ends(*p)) {
            return false;
        }
        const auto [ptr, ec] = std::from_chars(start, p, d);
        return ec == std::errc() && ptr == p;
    }

    /// A decimal of at most 15 digits without an exponent ("1.25", "-0.5"; `point` at its '.',
    /// `last` past it): its digits as an integer, divided by the power of ten of its fraction.
    /// Both are exact doubles, so the one division rounds correctly, as the parser does.
    static bool Decimal(const char* start, const char* point, const char* last, double& d) {
        static constexpr double kPowers[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                             1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
        uint64_t m = 0;
        for (const char* q = start + (*start == '-'); q < last; ++q) {
            if (q != point) {
                m = m * 10 + static_cast<unsigned>(*q - '0');
            }
        }
        const double v = static_cast<double>(m) / kPowers[last - point - 1];
        d = *start == '-' ? -v : v;
        return true;
    }

    template <class T>
    [[gnu::always_inline]] bool Scalar(void* p) {
        if constexpr (std::is_same_v<T, bool>) {
            const char c = Ch(at_);
            if (c == 't' && Literal(at_, "true", 4)) {
                Store(p, true);
            } else if (c == 'f' && Literal(at_, "false", 5)) {
                Store(p, false);
            } else {
                return false;
            }
        } else if constexpr (std::is_integral_v<T>) {
            int64_t v;
            if (!Integer(at_, v) || !std::in_range<T>(v)) {
                return false;
            }
            Store(p, static_cast<T>(v));
        } else {
            double d;
            if (!Number(at_, d)) {
                return false;
            }
            if constexpr (std::is_same_v<T, float>) {
                Store(p, detail::NarrowFloat(d));
            } else {
                Store(p, d);
            }
        }
        ++at_;
        return true;
    }

    /// A JSON null at the current token, stepped over.
    bool Null() {
        if (Ch(at_) != 'n' || !Literal(at_, "null", 4)) {
            return false;
        }
        ++at_;
        return true;
    }

    bool String(std::string& s) {
        const char c = Ch(at_);
        if (c == '"') {
            std::string_view v;
            if (!Text(at_, v)) {
                return false;
            }
            if (s.empty()) {
                s.append(v.data(), v.size());
            } else {
                s.assign(v.data(), v.size());
            }
            mapped_ += v.size();
            ++at_;
            return true;
        }
        if (c == 'n') {
            if (!Null()) {
                return false;
            }
            s.clear();
            return true;
        }
        // A number becomes its JSON text as written.
        int64_t i;
        double d;
        if (!Integer(at_, i) && !Number(at_, d)) {
            return false;
        }
        const char* start = At(at_);
        const char* p = start;
        while (p < end_ && (IsDigit(*p) || *p == '-' || *p == '+' || *p == '.' || *p == 'e' || *p == 'E')) {
            ++p;
        }
        s.assign(start, p);
        ++at_;
        return true;
    }

    /// A member's value: the kinds most rows are made of are read right here, in the member loop.
    [[gnu::always_inline]] bool MemberValue(const TypeDesc& t, void* p) {
        switch (t.kind) {
            case Kind::Int32:
                return Scalar<int32_t>(p);
            case Kind::Int64:
                return Scalar<int64_t>(p);
            case Kind::String:
                return String(*static_cast<std::string*>(p));
            default:
                return Value(t, p);
        }
    }

    [[gnu::always_inline]] bool Value(const TypeDesc& t, void* p) {
        return VisitKind(t.kind, [&](auto kind) -> bool {
            using K = decltype(kind);
            if constexpr (kIsScalarKind<K>) {
                return Scalar<typename K::Type>(p);
            } else if constexpr (std::is_same_v<K, StringKind>) {
                return String(*static_cast<std::string*>(p));
            } else if constexpr (std::is_same_v<K, AnyKind>) {
                return false;  // a tree of its own: the tape's
            } else {
                return Composite(t, p);
            }
        });
    }

    [[gnu::noinline]] bool Composite(const TypeDesc& t, void* p) {
        const char c = Ch(at_);
        if (c == 'n') {
            if (!Null()) {
                return false;
            }
            t.clear(p);
            return true;
        }
        switch (t.kind) {
            case Kind::List:
                return c == '[' && List(t, p);
            case Kind::BoolList:
                return c == '[' && BoolList(t, p);
            case Kind::Map:
                return c == '{' && Map(t, p);
            case Kind::Record:
                if (c != '{' || (!t.inlined && !Spend(t.bytes))) {
                    return false;
                }
                return Object(t.record(), static_cast<char*>(t.append(p, arena_)));
            case Kind::Nullable:
                if (t.elem->kind == Kind::String) {
                    std::string_view v;
                    if (c != '"' || !Text(at_, v) || !Spend(t.bytes)) {
                        return false;
                    }
                    static_cast<std::string*>(t.append(p, nullptr))->assign(v.data(), v.size());
                    mapped_ += v.size();
                    ++at_;
                    return true;
                }
                if (c != (t.elem->kind == Kind::Map ? '{' : '[') || !Spend(t.bytes)) {
                    return false;
                }
                return Composite(*t.elem, t.append(p, arena_));
            default:
                return false;
        }
    }

    /// Elements of the array whose '[' is token `k`, as the commas at its own level count them
    /// (the walk checks them again as it goes).
    [[nodiscard]] size_t Elements(uint32_t k) const {
        if (Ch(k + 1) == ']') {
            return 0;
        }
        size_t commas = 0;
        int64_t depth = 0;
        for (uint32_t j = k + 1; j < count_; ++j) {
            const auto c = static_cast<uint8_t>(text_[offsets_[j]]);
            depth += kNesting[c];
            if (depth < 0) {
                break;
            }
            commas += static_cast<size_t>(c == ',') & static_cast<size_t>(depth == 0);
        }
        return commas + 1;
    }

    /// Before element `index` (not the first): the comma between.
    [[gnu::always_inline]] bool Between(size_t index) {
        if (index == 0) {
            return true;
        }
        if (Ch(at_) != ',') {
            return false;
        }
        ++at_;
        return true;
    }

    /// How one element of a walked list went: on to the next, a fault, or no room for it.
    enum class ElementStep : uint8_t { Next, Fail, Stop };

    /// Walks the list whose '[' is at `at_`, handing `each` every element's index at its first
    /// token, until the ']' (then `Next`, with `at_` past it) or until `each` answers otherwise.
    template <class Each>
    [[gnu::always_inline]] ElementStep WalkList(Each&& each) {
        ++at_;
        if (Ch(at_) != ']') {
            for (size_t index = 0;; ++index) {
                if (const ElementStep step = each(index); step != ElementStep::Next) {
                    return step;
                }
                const char c = Ch(at_);
                if (c == ']') {
                    break;
                }
                if (c != ',') {
                    return ElementStep::Fail;
                }
                ++at_;
            }
        }
        ++at_;
        return ElementStep::Next;
    }

    /// A list of numbers: read in one pass into scratch room, then sized once and copied in.
    /// Defined above List, its one caller: clang 14 does not instantiate a member template that a
    /// generic lambda calls before the template's definition, and the link then fails.
    template <class T>
    bool ScalarList(const TypeDesc& t, void* p) {
        static_assert(std::is_trivially_copyable_v<T>);
        size_t count = 0;
        const ElementStep walked = WalkList([&](size_t index) {
            if ((index + 1) * sizeof(T) > numbers_.size()) {
                numbers_.resize(std::max<size_t>(512, 2 * numbers_.size()));
            }
            if (!Scalar<T>(numbers_.data() + index * sizeof(T))) {
                return ElementStep::Fail;
            }
            count = index + 1;
            return ElementStep::Next;
        });
        if (walked != ElementStep::Next || !Spend(count * t.stride)) {
            return false;
        }
        if (t.assign) {
            t.assign(p, numbers_.data(), count, listArena_);
        } else if (count > 0) {
            std::memcpy(t.resize(p, count, listArena_), numbers_.data(), count * sizeof(T));
        } else {
            t.resize(p, 0, listArena_);
        }
        return true;
    }

    bool List(const TypeDesc& t, void* p) {
        if (++depth_ > kMaxDepth) {
            return false;
        }
        const TypeDesc& et = *t.elem;
        const bool filled = VisitKind(et.kind, [&](auto kind) -> bool {
            using K = decltype(kind);
            if constexpr (kIsScalarKind<K> && !std::is_same_v<K, ScalarKind<bool>>) {
                return ScalarList<typename K::Type>(t, p);
            } else {
                return ListOf(t, p);
            }
        });
        if (!filled) {
            return false;
        }
        --depth_;
        return true;
    }

    /// A list of any other elements (records, texts, lists), filled in place. It is sized as the
    /// last list of its type was, since counting its elements ahead takes a walk over all the
    /// tokens they hold; a list of another length is counted and walked again.
    bool ListOf(const TypeDesc& t, void* p) {
        uint32_t& last = lastLength_[(reinterpret_cast<uintptr_t>(&t) >> 4) % kLengthGuesses];
        const uint32_t open = at_;
        const size_t mapped = mapped_;
        const size_t guess = last;
        if (guess == 0 || mapped_ + guess * t.stride > maxBytes_) {
            return CountedList(t, p, last);
        }
        mapped_ += guess * t.stride;
        char* data = static_cast<char*>(t.resize(p, guess, listArena_));
        const TypeDesc& et = *t.elem;
        size_t count = 0;
        const ElementStep walked = WalkList([&](size_t index) {
            if (index == guess) {
                return ElementStep::Stop;
            }
            if (!Element(et, data + index * t.stride)) {
                return ElementStep::Fail;
            }
            count = index + 1;
            return ElementStep::Next;
        });
        if (walked == ElementStep::Fail) {
            return false;
        }
        if (walked == ElementStep::Next && count == guess) {
            return true;
        }
        // Another length: counted, and the list made again from its first element.
        at_ = open;
        mapped_ = mapped;
        return CountedList(t, p, last);
    }

    /// A list sized once from the commas, then filled in place; its length goes to `last`.
    bool CountedList(const TypeDesc& t, void* p, uint32_t& last) {
        const size_t count = Elements(at_);
        last = static_cast<uint32_t>(std::min<size_t>(count, uint32_t{1} << 16));
        if (!Spend(count * t.stride)) {
            return false;
        }
        char* data = static_cast<char*>(t.resize(p, count, listArena_));
        ++at_;
        const TypeDesc& et = *t.elem;
        for (size_t index = 0; index < count; ++index) {
            if (!Between(index) || !Element(et, data + index * t.stride)) {
                return false;
            }
        }
        if (Ch(at_) != ']') {
            return false;
        }
        ++at_;
        return true;
    }

    /// One list element, filled in place; a record element starts null or new, and a JSON null leaves it so.
    bool Element(const TypeDesc& et, char* element) {
        if (et.kind != Kind::Record) {
            return Value(et, element);
        }
        if (Ch(at_) == 'n') {
            return Null();
        }
        if (Ch(at_) != '{' || (!et.inlined && !Spend(et.bytes))) {
            return false;
        }
        return Object(et.record(), et.inlined ? element : static_cast<char*>(et.append(element, arena_)));
    }

    bool BoolList(const TypeDesc& t, void* p) {
        t.clear(p);
        const size_t count = Elements(at_);
        if (!Spend(count / 8 + 1)) {
            return false;
        }
        t.reserve(p, count);
        ++at_;
        for (size_t index = 0; index < count; ++index) {
            if (!Between(index)) {
                return false;
            }
            const char c = Ch(at_);
            if (c == 't' && Literal(at_, "true", 4)) {
                t.pushBool(p, true);
            } else if (c == 'f' && Literal(at_, "false", 5)) {
                t.pushBool(p, false);
            } else {
                return false;
            }
            ++at_;
        }
        if (Ch(at_) != ']') {
            return false;
        }
        ++at_;
        return true;
    }

    /// Entries after which a map's size is first guessed from what they took; it is guessed
    /// again each time it holds kGuessGrowth times as many. Four, not more: a section of a reply
    /// (a thousand rows, say) then takes at most four times its rows in room and index, which
    /// its key look-ups range over, instead of eight.
    static constexpr size_t kEntriesToGuess = 8;
    static constexpr size_t kGuessGrowth = 4;

    /// Room in the map at `p` for the entries of its object: as many more as the rest of the
    /// document holds at the size of the first entries (token `first` the first one's name).
    /// That is right for a table that is the whole document, and far too many for a map with
    /// other members after it (a reply's sections). So unless the map may run to the end of the
    /// document (the closing brackets that end the text are at least as many as those open
    /// here), a guess never goes past kGuessGrowth times the entries read so far: such a map is
    /// at most that much too large, after a few reservations. Never more than twice the bytes
    /// of the rest of the text either, so a guess from small first entries cannot make a map
    /// far larger than its document.
    void ReserveByGuess(const TypeDesc& t, void* p, uint32_t first, size_t entries) {
        const size_t tokens = at_ - first;
        const size_t bytes = std::max<size_t>(offsets_[at_] - offsets_[first], 1);
        const size_t restTokens = count_ - at_;
        const size_t restBytes = static_cast<size_t>(end_ - text_) - offsets_[at_];
        size_t guess = entries + std::min(restTokens * entries / tokens, restBytes * entries / bytes);
        guess = std::min(guess, entries + 2 * restBytes / std::max<size_t>(t.bytes, 1));
        if (closingRun_ < depth_) {
            guess = std::min(guess, entries * kGuessGrowth);
        }
        t.reserve(p, guess);
    }

    bool Map(const TypeDesc& t, void* p) {
        if (++depth_ > kMaxDepth) {
            return false;
        }
        t.clear(p);
        ++at_;
        if (Ch(at_) == '}') {
            ++at_;
            --depth_;
            return true;
        }
        const TypeDesc& vt = *t.elem;
        const Kind keyKind = t.key->kind;
        const uint32_t first = at_;
        size_t guessAt = kEntriesToGuess;
        for (size_t entries = 1;; ++entries) {
            std::string_view name;
            if (Ch(at_) != '"' || Ch(at_ + 1) != ':' || !Raw(at_, name) || HasEscape(name)) {
                return false;
            }
            at_ += 2;
            void* value;
            bool added = false;
            if (keyKind == Kind::String) {
                value = t.slot(p, &name, added);
            } else {
                alignas(8) unsigned char key[8];
                if (!ParseIntegerKey(name, keyKind, key)) {
                    return false;
                }
                value = t.slot(p, key, added);
            }
            if (added && !Spend(t.bytes + (keyKind == Kind::String ? name.size() : 0))) {
                return false;
            }
            // Maps of records (config tables by id) fill each record here, without a dispatch.
            if (vt.kind == Kind::Record && Ch(at_) == '{') {
                if (!vt.inlined && !Spend(vt.bytes)) {
                    return false;
                }
                if (!Object(vt.record(), static_cast<char*>(vt.inlined && added ? value : vt.append(value, arena_)))) {
                    return false;
                }
            } else if (!Value(vt, value)) {
                return false;
            }
            const char c = Ch(at_);
            if (c == '}') {
                break;
            }
            if (c != ',') {
                return false;
            }
            if (entries == guessAt) {
                ReserveByGuess(t, p, first, entries);
                // A map that may run to the end is guessed once; another as it grows.
                guessAt = closingRun_ < depth_ ? guessAt * kGuessGrowth : 0;
            }
            ++at_;
        }
        ++at_;
        --depth_;
        return true;
    }

    /// The field guessed to come next (see MemberOrders) when the member name at the current
    /// token is exactly its name, which takes no look at where the name ends: a name without
    /// escapes followed by a quote is the whole text. Null when the guess is wrong.
    [[gnu::always_inline]] const FieldInfo* Guessed(const RecordInfo& info, const uint16_t* order,
                                                    uint32_t& previous) const {
        const uint32_t guess = order ? order[previous] : previous;
        if (guess >= info.fieldCount) {
            return nullptr;
        }
        const FieldInfo& f = info.fields[guess];
        const size_t n = f.name.size();
        const char* name = At(at_) + 1;
        if (n >= kReadPadding || !SameName(f.name.data(), name, n) || name[n] != '"' || (f.flags & kFieldWriteOnly)) {
            return nullptr;
        }
        previous = guess + 1;
        return &f;
    }

    /// The field the member named `key` fills, as the tape's reader finds it; null to step
    /// over the member. `giveUp` when only a match that ignores letter case is there.
    [[gnu::always_inline]] const FieldInfo* Member(const RecordInfo& info, std::string_view key, uint16_t* order,
                                                   uint32_t& previous, bool& giveUp) {
        return MemberField(info, key, order, previous, [&](const FieldInfo&) {
            giveUp = true;
            return false;
        });
    }

    /// Fills the record at `obj` from the object at the current token; `kRoot` for the
    /// document's root object, whose checked member (if any) is looked for.
    template <bool kRoot = false>
    bool Object(const RecordInfo& info, char* obj) {
        if (++depth_ > kMaxDepth) {
            return false;
        }
        ++at_;
        if (Ch(at_) == '}') {
            ++at_;
            --depth_;
            return true;
        }
        uint16_t* order = orders_.Of(info);
        uint32_t previous = 0;
        for (;;) {
            if (Ch(at_) != '"' || Ch(at_ + 1) != ':') {
                return false;
            }
            const FieldInfo* f = Guessed(info, order, previous);
            bool giveUp = false;
            if (!f) {
                std::string_view key;
                if (!Raw(at_, key) || HasEscape(key)) {
                    return false;
                }
                f = Member(info, key, order, previous, giveUp);
            }
            at_ += 2;
            if (f) {
                if (!MemberValue(*f->type, obj + f->offset)) {
                    return false;
                }
                if constexpr (kRoot) {
                    checkedSeen_ |= f == checked_;  // read as a plain integer of its range (see CheckInteger)
                }
            } else if (giveUp || !Skip()) {
                return false;
            }
            const char c = Ch(at_);
            if (c == '}') {
                break;
            }
            if (c != ',') {
                return false;
            }
            ++at_;
        }
        ++at_;
        --depth_;
        return true;
    }

    /// Steps over the value at the current token, checking that it is well-formed.
    bool Skip() {
        const char c = Ch(at_);
        if (c == '{' || c == '[') {
            if (++depth_ > kMaxDepth) {
                return false;
            }
            const bool object = c == '{';
            const char close = object ? '}' : ']';
            ++at_;
            if (Ch(at_) != close) {
                for (;;) {
                    if (object) {
                        std::string_view key;
                        if (Ch(at_) != '"' || Ch(at_ + 1) != ':' || !Text(at_, key)) {
                            return false;
                        }
                        at_ += 2;
                    }
                    if (!Skip()) {
                        return false;
                    }
                    const char e = Ch(at_);
                    if (e == close) {
                        break;
                    }
                    if (e != ',') {
                        return false;
                    }
                    ++at_;
                }
            }
            ++at_;
            --depth_;
            return true;
        }
        switch (c) {
            case '"': {
                std::string_view v;
                if (!Text(at_, v)) {
                    return false;
                }
                break;
            }
            case 't':
                if (!Literal(at_, "true", 4)) {
                    return false;
                }
                break;
            case 'f':
                if (!Literal(at_, "false", 5)) {
                    return false;
                }
                break;
            case 'n':
                if (!Literal(at_, "null", 4)) {
                    return false;
                }
                break;
            default: {
                int64_t i;
                double d;
                if (!Integer(at_, i) && !Number(at_, d)) {
                    return false;
                }
                break;
            }
        }
        ++at_;
        return true;
    }

    const char* text_;                                   ///< the parsed text
    const char* end_;                                    ///< its end (readable padding follows)
    const uint32_t* offsets_;                            ///< where each token starts
    uint32_t count_;                                     ///< number of tokens
    MemberOrders& orders_;                               ///< the member orders seen so far
    const RecordInfo& root_;                             ///< the record the document fills
    RecordArena* arena_;                                 ///< where the read's shared records go; null for the heap
    RecordArena* listArena_;                             ///< where the read's arena lists go; null for the heap
    size_t maxBytes_;                                    ///< the read's byte bound
    size_t mapped_ = 0;                                  ///< bytes made so far
    uint32_t at_ = 0;                                    ///< the token the walk is at
    uint32_t depth_ = 0;                                 ///< objects and arrays open around it
    uint32_t closingRun_ = 0;                            ///< closing brackets that end the document
    const FieldInfo* checked_ = nullptr;                 ///< the root's checked integer field; null for none
    bool checkedSeen_ = false;                           ///< the root object holds a member of its name
    std::string& scratch_;                               ///< a text whose escapes are undone (the buffers')
    std::vector<unsigned char> numbers_;                 ///< a list of numbers on its way into its list
    static constexpr size_t kLengthGuesses = 64;         ///< places for list lengths, by list type
    std::array<uint32_t, kLengthGuesses> lastLength_{};  ///< the length of the last list of each type
};

ReadBuffers& ThreadBuffers() {
    // One per thread: its buffers grow to the largest document and are reused.
    thread_local ReadBuffers buffers;
    return buffers;
}

void LogWarnings(const ReadReport& report, std::string_view record) {
    const size_t logged = std::min(report.warnings.size(), kMaxLoggedWarnings);
    for (size_t n = 0; n < logged; ++n) {
        Logger::Write(LogType::Warning, "record mapper: " + report.warnings[n] + "; the member keeps its value");
    }
    if (report.warningCount > logged) {
        Logger::Write(LogType::Warning, "record mapper: " + std::string(record) + ": " +
                                            std::to_string(report.warningCount - logged) +
                                            " more members of an unexpected form keep their values");
    }
}

// The first part of a parse: the parser of `buffers` finds the tokens of `text` (its structural
// index), and the element bound is checked before anything is built from them.
Status FindTokens(ReadBuffers::Impl& buffers, std::string_view text, bool padded, const RecordInfo& info,
                  const ReadLimits& limits) {
    simdjson::dom::parser& parser = buffers.parser;
    const size_t size = std::max<size_t>(text.size(), simdjson::dom::MINIMAL_DOCUMENT_CAPACITY);
    if (parser.capacity() < size || parser.doc.capacity() < size) {
        if (size > parser.max_capacity()) {
            return Fail(std::string(info.name) + ": malformed JSON (" + simdjson::error_message(simdjson::CAPACITY) +
                        ")");
        }
        buffers.tapeBuilt = buffers.tapeBuilt && parser.doc.capacity() >= size;
        if (parser.doc.capacity() < size && parser.doc.allocate(size) != simdjson::SUCCESS) {
            return Fail(std::string(info.name) + ": no memory for the text");
        }
        if (parser.capacity() < size && parser.allocate(size, parser.max_depth()) != simdjson::SUCCESS) {
            return Fail(std::string(info.name) + ": no memory for the text");
        }
    }
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text.data());
    if (!padded) {
        // The parser reads ahead of the text: a copy with room after it, kept for the next read.
        std::vector<uint8_t>& copy = buffers.copy;
        if (copy.size() < text.size() + simdjson::SIMDJSON_PADDING) {
            copy.resize(text.size() + simdjson::SIMDJSON_PADDING);
        }
        if (!text.empty()) {
            std::memcpy(copy.data(), text.data(), text.size());
        }
        std::memset(copy.data() + text.size(), 0, simdjson::SIMDJSON_PADDING);
        bytes = copy.data();
    }
    simdjson::internal::dom_parser_implementation& impl = *parser.implementation;
    auto code = impl.stage1(bytes, text.size(), simdjson::stage1_mode::regular);
    if (code != simdjson::SUCCESS) {
        return Fail(std::string(info.name) + ": malformed JSON (" + simdjson::error_message(code) + ")");
    }
    if (impl.n_structural_indexes > limits.maxElements) {
        return Fail(std::string(info.name) + ": " + std::to_string(impl.n_structural_indexes) +
                    " elements, more than the " + std::to_string(limits.maxElements) + " a read may hold");
    }
    return {};
}

// The second part: the parser of `buffers` builds the document's tape from the tokens FindTokens found.
Status BuildTape(ReadBuffers::Impl& buffers, const RecordInfo& info) {
    const auto code = buffers.parser.implementation->stage2(buffers.parser.doc);
    buffers.tapeBuilt = true;  // what stage 2 left is within the buffers, even when it failed
    if (code != simdjson::SUCCESS) {
        return Fail(std::string(info.name) + ": malformed JSON (" + simdjson::error_message(code) + ")");
    }
    return {};
}

/// Where the parser of `buffers` found the tokens of `text`, which it has just parsed.
TokenIndex Tokens(ReadBuffers::Impl& buffers, std::string_view text) {
    const auto& impl = *buffers.parser.implementation;
    return TokenIndex{text.data(), text.size(), impl.structural_indexes.get(), impl.n_structural_indexes};
}

/// Whether `text` can be read in place as `padded` says: an empty view (which may point nowhere)
/// becomes one that points somewhere, and is read from a buffer of its own.
bool ReadInPlace(std::string_view& text, bool padded) {
    if (text.empty()) {
        // An empty view may point nowhere; the parser copies from where it points.
        static constexpr char kNothing[1] = {};
        text = std::string_view(kNothing, 0);
        return false;
    }
    return padded;
}

Result<ReadReport> Read(std::string_view text, const RecordInfo& info, void* record, const ReadOptions& options) {
    ReadBuffers::Impl& buffers = ThreadBuffers().Get();
    const bool padded = ReadInPlace(text, options.padded);
    if (Status found = FindTokens(buffers, text, padded, info, options.limits); !found) {
        return Fail(found.error());
    }
    simdjson::dom::parser& parser = buffers.parser;
    const TokenIndex tokens{text.data(), text.size(), parser.implementation->structural_indexes.get(),
                            parser.implementation->n_structural_indexes};
    // The records of a large document are about as many bytes as its text.
    const ArenaHandle arena(options.storage != RecordStorage::Separate ? RecordArena::Create(text.size()) : nullptr);
    RecordArena* const records = options.storage == RecordStorage::Together ? arena.Get() : nullptr;
    // Straight from the tokens when the document is plain; the tape for anything else.
    const FieldInfo* checked = nullptr;
    bool direct = options.walk == ReadWalk::Direct;
    if (direct && !options.checkInteger.empty()) {
        // The walk checks a plain integer field of the root; any other check is the tape's.
        bool exact = true;
        checked = info.Find(options.checkInteger, exact);
        direct = checked && exact && !(checked->flags & kFieldWriteOnly) && IsIntegerKind(checked->type->kind);
    }
    if (direct) {
        TokenIndex parsed = tokens;
        parsed.text = padded ? text.data() : reinterpret_cast<const char*>(buffers.copy.data());
        DirectReader walk(parsed, buffers.orders, buffers.unescaped, info, records, arena.Get(),
                          options.limits.maxBytes);
        walk.CheckInteger(checked);
        if (walk.Root(static_cast<char*>(record))) {
            ReadReport report;
            report.bytes = walk.Mapped();
            report.elements = tokens.count;
            if (checked) {
                report.integerCheck = walk.IntegerCheck();
            }
            return report;
        }
    }
    if (Status built = BuildTape(buffers, info); !built) {
        return Fail(built.error());
    }
    Reader reader(parser.doc, tokens, buffers.orders, info, records, arena.Get(), options.limits.maxBytes);
    if (!reader.Root(static_cast<char*>(record))) {
        return Fail(std::string(info.name) + ": expected an object");
    }
    if (reader.OverBytes()) {
        return Fail(std::string(info.name) + ": maps to more than the " + std::to_string(options.limits.maxBytes) +
                    " bytes a read may make");
    }
    ReadReport report = reader.TakeReport();
    if (!options.checkInteger.empty()) {
        report.integerCheck = reader.IntegerCheck(options.checkInteger);
    }
    report.elements = tokens.count;
    if (report.warningCount) {
        LogWarnings(report, info.name);
    }
    return report;
}

}  // namespace

ReadBuffers::ReadBuffers() : impl_(std::make_unique<Impl>()) {}
ReadBuffers::~ReadBuffers() = default;

void WipeReadBuffers() {
    ReadBuffers::Impl& buffers = ThreadBuffers().Get();
    std::vector<uint8_t>& copy = buffers.copy;
    volatile uint8_t* bytes = copy.data();  // volatile: the stores are not dropped as dead
    for (size_t i = 0; i < copy.size(); ++i) {
        bytes[i] = 0;
    }
    std::string& unescaped = buffers.unescaped;
    unescaped.resize(unescaped.capacity());
    volatile char* text = unescaped.data();  // volatile: the stores are not dropped as dead
    for (size_t i = 0; i < unescaped.size(); ++i) {
        text[i] = 0;
    }
    unescaped.clear();
    simdjson::dom::parser& parser = buffers.parser;
    const uint64_t* tape = parser.doc.tape.get();
    uint8_t* strings = parser.doc.string_buf.get();
    if (!buffers.tapeBuilt || !tape || !strings || parser.doc.capacity() == 0) {
        return;  // no tape was built in these buffers: its words would be no document's
    }
    // Word 0 is the root marker; its payload is the index of the closing root word. A document
    // never takes more words than its length and three (the parser sizes the tape so).
    const size_t end = tape[0] & kPayloadMask;
    if (end > parser.doc.capacity() + 3) {
        return;
    }
    // The parser's string buffer holds at least so many bytes (5 for every 3 tape words).
    const size_t stringBytes = 5 * parser.doc.capacity() / 3;
    for (size_t i = 1; i < end;) {
        const uint64_t word = tape[i];
        if (TagOf(word) == kTagString) {
            const size_t offset = word & kPayloadMask;
            if (offset + sizeof(uint32_t) > stringBytes) {
                return;
            }
            uint8_t* at = strings + offset;
            uint32_t length;
            std::memcpy(&length, at, sizeof length);
            if (length > stringBytes - offset - sizeof length) {
                return;
            }
            volatile uint8_t* p = at + sizeof length;  // volatile: the stores are not dropped as dead
            for (uint32_t k = 0; k < length; ++k) {
                p[k] = 0;
            }
        }
        i += TagOf(word) == kTagInt64 || TagOf(word) == kTagUInt64 || TagOf(word) == kTagDouble ? 2 : 1;
    }
}

Result<ReadReport> ReadRecord(std::string_view text, const RecordInfo& info, void* record, RecordStorage storage) {
    ReadOptions options;
    options.storage = storage;
    return Read(text, info, record, options);
}

Result<ReadReport> ReadRecordPadded(std::string_view text, const RecordInfo& info, void* record,
                                    RecordStorage storage) {
    ReadOptions options;
    options.storage = storage;
    options.padded = true;
    return Read(text, info, record, options);
}

Result<ReadReport> ReadRecord(std::string_view text, const RecordInfo& info, void* record, const ReadOptions& options) {
    return Read(text, info, record, options);
}

}  // namespace eng::json

namespace eng::json {

// ---- a read in parts ----

struct RecordRead::Impl {
    /// The parts of a read, in order.
    enum class Part : uint8_t {
        Tokens,  ///< the parser finds the document's tokens
        Room,    ///< the memory the tape will take is touched, a slice at a time
        Tape,    ///< the parser builds the document's tape from the tokens
        Map,     ///< the records are filled from the tape
    };

    /// Tokens counted, and then pages touched, in one step of the Room part: a millisecond's
    /// work or two, so a document far larger than its parser's buffers have held has the
    /// system's first-touch work for its tape spread over steps instead of inside the Tape part.
    static constexpr size_t kRoomTokensPerStep = size_t{1} << 20;
    static constexpr size_t kRoomPagesPerStep = 512;

    Impl(ReadBuffers& buffers, std::string_view text, const RecordInfo& info, void* record, RecordStorage storage)
        : buffers(buffers.Get()),
          text(text),
          arena(storage != RecordStorage::Separate ? RecordArena::Create(text.size()) : nullptr),
          records(storage == RecordStorage::Together ? arena.Get() : nullptr),
          info(info),
          record(record) {}

    /// Runs the part the read is at; false when it failed (`ended` then says why).
    bool RunPart() {
        switch (part) {
            case Part::Tokens: {
                const bool padded = ReadInPlace(text, true);
                if (Status found = FindTokens(buffers, text, padded, info, ReadLimits{}); !found) {
                    return Failed(found.error());
                }
                part = Part::Room;
                return true;
            }
            case Part::Room:
                if (TouchRoom()) {
                    part = Part::Tape;
                }
                return true;
            case Part::Tape: {
                if (Status built = BuildTape(buffers, info); !built) {
                    return Failed(built.error());
                }
                reader.emplace(buffers.parser.doc, Tokens(buffers, text), buffers.orders, info, records, arena.Get(),
                               ReadLimits::kNoLimit);
                steps = reader->RootInSteps(static_cast<char*>(record), notAnObject);
                part = Part::Map;
                return true;
            }
            case Part::Map:
                return true;
        }
        return true;
    }

    /// One step of the Room part; true once it is done. The tape takes a word for each token
    /// but ':' and ',', a second one for a number, and two more for the root; a text (a member
    /// name too) takes its bytes and five more in the string buffer, at most the bytes up to the
    /// next token. Those are counted first, then the pages past those touched before are
    /// touched, kRoomPagesPerStep a step.
    bool TouchRoom() {
        const auto& impl = *buffers.parser.implementation;
        uint64_t* tape = buffers.parser.doc.tape.get();
        uint8_t* strings = buffers.parser.doc.string_buf.get();
        if (buffers.touchedTape != tape || buffers.touchedStrings != strings) {
            buffers.touchedTape = tape;  // new buffers: none of them is touched yet
            buffers.touchedStrings = strings;
            buffers.touchedWords = 0;
            buffers.touchedStringBytes = 0;
        }
        // The parser holds at least so many tape words and string bytes.
        const size_t tapeWords = buffers.parser.doc.capacity();
        const size_t stringBytes = 5 * tapeWords / 3;
        const size_t tokens = impl.n_structural_indexes;
        if (!tape || !strings ||
            (buffers.touchedWords >= std::min(2 * tokens + 2, tapeWords) &&
             buffers.touchedStringBytes >= std::min(text.size() + 5 * tokens, stringBytes))) {
            return true;  // room for any document of so many tokens is touched already
        }
        if (counted < tokens) {
            const uint32_t* offsets = impl.structural_indexes.get();
            const size_t end = std::min(tokens, counted + kRoomTokensPerStep);
            for (; counted < end; ++counted) {
                const uint32_t at = offsets[counted];
                const char c = at < text.size() ? text[at] : '\0';
                if (c == '"') {
                    const size_t next = counted + 1 < tokens ? offsets[counted + 1] : text.size();
                    textBytes += (next > at ? next - at : 0) + 5;
                }
                words += c == ':' || c == ',' ? 0 : (c == '-' || (c >= '0' && c <= '9')) ? 2 : 1;
            }
            if (counted < tokens) {
                return false;
            }
        }
        size_t pages = kRoomPagesPerStep;
        buffers.tapeBuilt = false;  // touching writes into the tape and the texts of the last one
        const bool tapeDone = Touch(reinterpret_cast<uint8_t*>(tape), std::min(words + 2, tapeWords) * sizeof(uint64_t),
                                    buffers.touchedWords, sizeof(uint64_t), pages);
        return tapeDone && Touch(strings, std::min(textBytes, stringBytes), buffers.touchedStringBytes, 1, pages);
    }

    /// Touches the pages of `memory` up to byte `need`, from `done` units of `unit` bytes on,
    /// using up `pages`; true once all are touched.
    static bool Touch(uint8_t* memory, size_t need, size_t& done, size_t unit, size_t& pages) {
        constexpr size_t kPage = 4096;
        size_t at = done * unit;
        volatile uint8_t* bytes = memory;  // volatile: each store reaches memory
        for (; at < need && pages > 0; at += kPage, --pages) {
            bytes[at] = 0;
        }
        at = std::min(at, need);
        done = (at + unit - 1) / unit;
        return at >= need;
    }

    bool Failed(const std::string& why) {
        ended = Result<bool>::Fail(why);
        return false;
    }

    ReadBuffers::Impl& buffers;         ///< the parser the read uses
    std::string_view text;              ///< the document
    ArenaHandle arena;                  ///< where the read's shared records or arena lists go, if not separate
    RecordArena* records;               ///< `arena` when the shared records go there too, else null
    const RecordInfo& info;             ///< the record the document fills
    void* record;                       ///< and the record itself
    Part part = Part::Tokens;           ///< the part the read is at
    size_t counted = 0;                 ///< Room: the tokens counted so far
    size_t words = 0;                   ///< and the tape words they take
    size_t textBytes = 0;               ///< and the string buffer bytes, at most
    std::optional<Reader> reader;       ///< the walk over the parsed document, once it is parsed
    ReadSteps steps;                    ///< the walk itself, stopped where it last paused
    bool notAnObject = false;           ///< set by the walk when the root is no object
    std::optional<Result<bool>> ended;  ///< the answer once the read is done or has failed
    ReadReport report;                  ///< what the read noticed, once done
};

RecordRead::RecordRead(ReadBuffers& buffers, std::string_view text, const RecordInfo& info, void* record,
                       RecordStorage storage)
    : impl_(std::make_unique<Impl>(buffers, text, info, record, storage)) {}

RecordRead::~RecordRead() = default;

Result<bool> RecordRead::Continue(const std::function<bool()>& pause) { return Continue(pause, pause); }

Result<bool> RecordRead::Continue(const std::function<bool()>& pause, const std::function<bool()>& pauseAfterParse) {
    Impl& r = *impl_;
    if (r.ended) {
        return *r.ended;
    }
    while (r.part != Impl::Part::Map) {
        if (!r.RunPart()) {
            return *r.ended;
        }
        if (pauseAfterParse()) {
            return false;
        }
    }
    while (r.steps.Next()) {
        if (pause()) {
            return false;
        }
    }
    if (r.notAnObject) {
        r.ended = Result<bool>::Fail(std::string(r.info.name) + ": expected an object");
        return *r.ended;
    }
    r.report = r.reader->TakeReport();
    if (r.report.warningCount) {
        LogWarnings(r.report, r.info.name);
    }
    r.ended = true;
    return *r.ended;
}

const ReadReport& RecordRead::Report() const { return impl_->report; }

}  // namespace eng::json
