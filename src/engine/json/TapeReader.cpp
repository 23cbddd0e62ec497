// The record mapper's read over the tape: every member of every form, deciding, converting and warning as the record
// rules say, on the tape of 64-bit words the parser builds of the document.
#include <charconv>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/json/detail/ReaderShared.h"
#include "engine/json/FoldedName.h"
#include "engine/json/JsonTree.h"
#include "engine/json/JsonValue.h"
#include "engine/json/KindVisitor.h"
#include "engine/json/NumberNarrowing.h"
#include "engine/json/RecordArena.h"
#include "engine/json/RecordMapper.h"

namespace eng::json::read_detail {
namespace {

class TapeReader {
public:
    TapeReader(const simdjson::dom::document& doc, TokenIndex tokens, MemberOrders& orders, const RecordInfo& root,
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

}  // namespace

Result<ReadReport> ReadTape(const simdjson::dom::document& doc, TokenIndex tokens, MemberOrders& orders,
                            const RecordInfo& info, RecordArena* records, RecordArena* lists, size_t maxBytes,
                            std::string_view checkInteger, void* record) {
    TapeReader reader(doc, tokens, orders, info, records, lists, maxBytes);
    if (!reader.Root(static_cast<char*>(record))) {
        return Fail(std::string(info.name) + ": expected an object");
    }
    if (reader.OverBytes()) {
        return Fail(std::string(info.name) + ": maps to more than the " + std::to_string(maxBytes) +
                    " bytes a read may make");
    }
    ReadReport report = reader.TakeReport();
    if (!checkInteger.empty()) {
        report.integerCheck = reader.IntegerCheck(checkInteger);
    }
    return report;
}

ReadSteps ReadTapeInSteps(const simdjson::dom::document& doc, TokenIndex tokens, MemberOrders& orders,
                          const RecordInfo& info, RecordArena* records, RecordArena* lists, void* record,
                          bool& notAnObject, ReadReport& report) {
    // The reader lives in this routine's frame, as long as the walk over it.
    TapeReader reader(doc, tokens, orders, info, records, lists, ReadLimits::kNoLimit);
    ReadSteps steps = reader.RootInSteps(static_cast<char*>(record), notAnObject);
    while (steps.Next()) {
        co_yield 0;
    }
    if (!notAnObject) {
        report = reader.TakeReport();
    }
}

}  // namespace eng::json::read_detail
