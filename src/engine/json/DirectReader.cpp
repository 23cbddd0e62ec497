// The record mapper's direct walk: a plain document read straight from the parser's token index, without a tape.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/detail/ReaderShared.h"
#include "engine/json/KindVisitor.h"
#include "engine/json/NumberNarrowing.h"
#include "engine/json/RecordArena.h"
#include "engine/json/RecordMapper.h"

namespace eng::json::read_detail {
namespace {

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
    [[gnu::always_inline]] bool Integer(uint32_t k, int64_t& v) const { return IntegerAt(At(k), v); }

    /// Integer for the token that starts at `p`.
    [[gnu::always_inline]] static bool IntegerAt(const char* p, int64_t& v) {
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
    /// Inlined where a number member or element is read, so that the short forms take no call.
    [[gnu::always_inline]] bool Number(uint32_t k, double& d) const { return NumberAt(At(k), end_, d); }

    /// Number for the token that starts at `start`, in a text that ends at `end`.
    [[gnu::always_inline]] static bool NumberAt(const char* start, const char* end, double& d) {
        return ShortNumber(start, d) || LongNumber(start, end, d);
    }

    /// The common short forms of a number ("12", "-3", "0.25", "12.5") at `start`, with a few
    /// word operations each part, right where a number member or element is read; false for any
    /// other form, which LongNumber reads. The digits make an integer below 10^15 and the
    /// fraction's power of ten is exact, so the one division rounds correctly.
    [[gnu::always_inline]] static bool ShortNumber(const char* start, double& d) {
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
        return false;
    }

    /// Number for the forms ShortNumber leaves.
    [[gnu::noinline]] static bool LongNumber(const char* start, const char* end, double& d) {
        if (int64_t i; IntegerAt(start, i)) {
            d = static_cast<double>(i);
            return true;
        }
        const char* p = start + (*start == '-');
        auto digits = [&] {
            const char* from = p;
            while (p < end && IsDigit(*p)) {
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

    /// The number token at `start` (of a text that ends at `end`) as a T: an integer of T's
    /// range for an integer type; false for any other form.
    template <class T>
    [[gnu::always_inline]] static bool NumberInto(const char* start, const char* end, T& out) {
        if constexpr (std::is_integral_v<T>) {
            int64_t v;
            if (!IntegerAt(start, v) || !std::in_range<T>(v)) {
                return false;
            }
            out = static_cast<T>(v);
        } else {
            double d;
            if (!NumberAt(start, end, d)) {
                return false;
            }
            if constexpr (std::is_same_v<T, float>) {
                out = detail::NarrowFloat(d);
            } else {
                out = d;
            }
        }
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
        } else {
            T v;
            if (!NumberInto(At(at_), end_, v)) {
                return false;
            }
            Store(p, v);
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

    /// Stores the text `v` of the document in `s`, counted as made.
    [[gnu::always_inline]] void SetText(std::string& s, std::string_view v) {
        if (s.empty()) {
            s.append(v.data(), v.size());
        } else {
            s.assign(v.data(), v.size());
        }
        mapped_ += v.size();
    }

    bool String(std::string& s) {
        const char c = Ch(at_);
        if (c == '"') {
            std::string_view v;
            if (!Text(at_, v)) {
                return false;
            }
            SetText(s, v);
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

    /// How one element of a walked list went: on to the next, or a fault.
    enum class ElementStep : uint8_t { Next, Fail };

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
    /// The walk's place and the text are held in locals over the loop: the stores into the
    /// scratch room could alias the reader's own members, which each element would load again.
    template <class T>
    bool ScalarList(const TypeDesc& t, void* p) {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
        const char* const text = text_;
        const char* const end = end_;
        const uint32_t* const offsets = offsets_;
        const uint32_t tokens = count_;
        uint32_t at = at_ + 1;
        if (at >= tokens) {
            return false;
        }
        T* out = reinterpret_cast<T*>(numbers_.data());
        size_t room = numbers_.size() / sizeof(T);
        size_t count = 0;
        if (text[offsets[at]] != ']') {
            for (;;) {
                if (count == room) {
                    numbers_.resize(std::max<size_t>(512, 2 * numbers_.size()));
                    out = reinterpret_cast<T*>(numbers_.data());
                    room = numbers_.size() / sizeof(T);
                }
                if (!NumberInto(text + offsets[at], end, out[count])) {
                    return false;
                }
                ++count;
                if (++at >= tokens) {
                    return false;
                }
                const char c = text[offsets[at]];
                if (c == ']') {
                    break;
                }
                if (c != ',' || ++at >= tokens) {
                    return false;
                }
            }
        }
        at_ = at + 1;
        if (!Spend(count * t.stride)) {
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

    /// A list of any other elements (records, texts, lists), filled in place as it is walked.
    /// Counting its elements ahead would take a walk over all the tokens they hold, so it is
    /// sized as the last list of its place was (see PlaceLength) and takes each element past
    /// that at its end as the walk meets it; a list shorter than its guess is made again at its
    /// length. Its bytes are counted element by element.
    bool ListOf(const TypeDesc& t, void* p) {
        uint32_t& last = PlaceLength(t);
        const uint32_t open = at_;
        const size_t mapped = mapped_;
        // Never room for more elements than the read's byte bound leaves.
        const size_t room = std::min<size_t>(last, (maxBytes_ - std::min(mapped_, maxBytes_)) / t.stride);
        if (const std::optional<size_t> count = FillList(t, p, room)) {
            last = static_cast<uint32_t>(std::min<size_t>(*count, uint32_t{1} << 16));
            if (*count >= room) {
                return true;
            }
            // Shorter than its guess: made again at its length, which is known now.
            at_ = open;
            mapped_ = mapped;
            return FillList(t, p, *count).has_value();
        }
        return false;
    }

    /// Fills the list at the current token into `p` of `t`, sized `room` first: its length, or
    /// none when it does not map.
    std::optional<size_t> FillList(const TypeDesc& t, void* p, size_t room) {
        char* data = static_cast<char*>(t.resize(p, room, listArena_));
        const TypeDesc& et = *t.elem;
        size_t count = 0;
        const ElementStep walked = WalkList([&](size_t index) {
            if (!Spend(t.stride)) {
                return ElementStep::Fail;
            }
            char* element = index < room ? data + index * t.stride : static_cast<char*>(t.append(p, nullptr));
            if (!Element(et, element)) {
                return ElementStep::Fail;
            }
            count = index + 1;
            return ElementStep::Next;
        });
        if (walked != ElementStep::Next) {
            return std::nullopt;
        }
        return count;
    }

    /// The length of the last list or map read in the place of the one of type `t` about to be
    /// read: the member being read when it is the member's value (the rows of a table hold lists
    /// of one type under several members, each of its own usual length), else its type.
    uint32_t& PlaceLength(const TypeDesc& t) {
        const void* place = listMember_ && listMember_->type == &t ? static_cast<const void*>(listMember_) : &t;
        listMember_ = nullptr;
        return lastLength_[(reinterpret_cast<uintptr_t>(place) >> 4) % kLengthGuesses];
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
        uint32_t& last = PlaceLength(t);
        ++at_;
        if (Ch(at_) == '}') {
            last = 0;
            ++at_;
            --depth_;
            return true;
        }
        // A small map (a record's few keyed values) takes the room the last map of its place
        // held at once, instead of growing one entry at a time; larger ones are guessed below.
        if (last > 1 && last <= kEntriesToGuess) {
            t.reserve(p, last);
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
                last = static_cast<uint32_t>(std::min<size_t>(entries, uint32_t{1} << 16));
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
    [[gnu::always_inline]] const FieldInfo* Guessed(const RecordInfo& info, const uint16_t* order, uint32_t& previous,
                                                    uint32_t k) const {
        const uint32_t guess = order ? order[previous] : previous;
        if (guess >= info.fieldCount) {
            return nullptr;
        }
        const FieldInfo& f = info.fields[guess];
        const size_t n = f.name.size();
        const char* name = At(k) + 1;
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
    /// document's root object, whose checked member (if any) is looked for. The walk's place
    /// and the text are held in locals over the member loop, and integer members (most of a
    /// row) are read right here: a field's store could alias the reader's own members, which
    /// each member would load again. Other values are read by the calls that take `at_`.
    template <bool kRoot = false>
    bool Object(const RecordInfo& info, char* obj) {
        if (++depth_ > kMaxDepth) {
            return false;
        }
        const char* const text = text_;
        const uint32_t* const offsets = offsets_;
        const uint32_t tokens = count_;
        auto ch = [&](uint32_t k) { return k < tokens ? text[offsets[k]] : '\0'; };
        uint32_t at = at_ + 1;
        if (ch(at) == '}') {
            at_ = at + 1;
            --depth_;
            return true;
        }
        uint16_t* order = orders_.Of(info);
        uint32_t previous = 0;
        for (;;) {
            if (ch(at) != '"' || ch(at + 1) != ':') {
                return false;
            }
            const FieldInfo* f = Guessed(info, order, previous, at);
            bool giveUp = false;
            if (!f) {
                std::string_view key;
                if (!Raw(at, key) || HasEscape(key)) {
                    return false;
                }
                f = Member(info, key, order, previous, giveUp);
            }
            at += 2;
            if (f) {
                listMember_ = f;
                const Kind kind = f->type->kind;
                char* field = obj + f->offset;
                if (IsAnyInteger(kind)) {
                    int64_t v;
                    if (at >= tokens || !IntegerAt(text + offsets[at], v)) {
                        return false;
                    }
                    if (kind == Kind::Int64) {
                        Store(field, v);
                    } else if (kind == Kind::Int32 ? !StoreIn<int32_t>(field, v) : !StoreNarrow(kind, field, v)) {
                        return false;
                    }
                    ++at;
                } else if (std::string_view v; kind == Kind::String && ch(at) == '"' && Raw(at, v) && !HasEscape(v)) {
                    // A text without escapes (a row's names and descriptions), without a call.
                    SetText(*reinterpret_cast<std::string*>(field), v);
                    ++at;
                } else if (kind == Kind::List && ch(at) == '[') {
                    // A list (a row's per-level values), without the dispatch of its kind.
                    at_ = at;
                    if (!List(*f->type, field)) {
                        return false;
                    }
                    at = at_;
                } else {
                    at_ = at;
                    if (!MemberValue(*f->type, field)) {
                        return false;
                    }
                    at = at_;
                }
                if constexpr (kRoot) {
                    checkedSeen_ |= f == checked_;  // read as a plain integer of its range (see CheckInteger)
                }
            } else {
                at_ = at;
                if (giveUp || !Skip()) {
                    return false;
                }
                at = at_;
            }
            const char c = ch(at);
            if (c == '}') {
                break;
            }
            if (c != ',') {
                return false;
            }
            ++at;
        }
        at_ = at + 1;
        --depth_;
        return true;
    }

    /// True for the integer kinds, which sit together in Kind from Int8 to UInt64.
    static bool IsAnyInteger(Kind kind) {
        static_assert(static_cast<uint8_t>(Kind::UInt64) - static_cast<uint8_t>(Kind::Int8) == 7);
        return static_cast<uint8_t>(static_cast<uint8_t>(kind) - static_cast<uint8_t>(Kind::Int8)) <= 7;
    }
    /// Stores `v` at `p` as a T when T holds it; false (nothing stored) when it does not.
    template <class T>
    [[gnu::always_inline]] static bool StoreIn(void* p, int64_t v) {
        if (!std::in_range<T>(v)) {
            return false;
        }
        Store(p, static_cast<T>(v));
        return true;
    }
    /// StoreIn for the integer kinds other than Int32 and Int64 (the small counts and flags of
    /// a reply's rows, unsigned ids), as Scalar reads them.
    [[gnu::noinline]] static bool StoreNarrow(Kind kind, void* p, int64_t v) {
        return VisitKind(kind, [&](auto k) {
            using K = decltype(k);
            if constexpr (kIsIntegerKind<K>) {
                return StoreIn<typename K::Type>(p, v);
            } else {
                return false;
            }
        });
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
    static constexpr size_t kLengthGuesses = 64;         ///< places for list and map lengths
    std::array<uint32_t, kLengthGuesses> lastLength_{};  ///< the length of the last list of each place
    const FieldInfo* listMember_ = nullptr;  ///< the member whose value is being read, until a list or map takes it
};

}  // namespace

std::optional<ReadReport> ReadDirect(TokenIndex tokens, MemberOrders& orders, std::string& unescaped,
                                     const RecordInfo& info, RecordArena* records, RecordArena* lists, size_t maxBytes,
                                     const FieldInfo* checked, void* record) {
    DirectReader walk(tokens, orders, unescaped, info, records, lists, maxBytes);
    walk.CheckInteger(checked);
    if (!walk.Root(static_cast<char*>(record))) {
        return std::nullopt;
    }
    ReadReport report;
    report.bytes = walk.Mapped();
    if (checked) {
        report.integerCheck = walk.IntegerCheck();
    }
    return report;
}

}  // namespace eng::json::read_detail
