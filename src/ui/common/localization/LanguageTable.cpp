// Language tables: the line format and the scrambled gzip asset.
#include "ui/common/localization/LanguageTable.h"

#include <cstring>
#include <functional>

#include "engine/codec/Compression.h"
#include "util/io/UtilityCodec.h"
#include "util/text/Utf8.h"

namespace wendle {

namespace {

/// Replaces every backslash-n pair of `s[begin, end)` with a line feed, in place; returns
/// the new end.
size_t UnescapeLineBreaks(std::string& s, size_t begin, size_t end) {
    // Text before the first backslash is already in place, and text without one returns unchanged.
    // From there `w` never passes `r`, so no unread byte is overwritten: the four bytes a,
    // backslash, n, b become a, line feed, b, and the returned end is one lower. A backslash
    // before any other character is kept.
    const char* first = static_cast<const char*>(std::memchr(s.data() + begin, '\\', end - begin));
    if (!first) {
        return end;
    }
    size_t w = static_cast<size_t>(first - s.data());
    for (size_t r = w; r < end; ++r) {
        if (s[r] == '\\' && r + 1 < end && s[r + 1] == 'n') {
            s[w++] = '\n';
            ++r;
        } else {
            s[w++] = s[r];
        }
    }
    return w;
}

uint32_t HashOf(std::string_view key) { return static_cast<uint32_t>(std::hash<std::string_view>{}(key)); }

}  // namespace

// Returns the slot that holds `key`, or the free slot where it belongs. The mask needs a
// power-of-two slot count and the loop needs at least one free slot to stop; `Parse` provides
// both, and `Find` turns away a table without slots. With 16 slots, hash 31 starts at slot 15 and
// goes on at slot 0.
size_t LanguageTable::Probe(std::string_view key, uint32_t hash) const {
    const size_t mask = slots_.size() - 1;
    size_t i = hash & mask;
    while (true) {
        const Slot& s = slots_[i];
        if (s.entry == 0) {
            return i;
        }
        // Hash and length are compared first, so the key bytes are read only for a likely match.
        // Different keys with equal hashes are still told apart by those bytes.
        if (s.hash == hash && s.length == key.size()) {
            // The entry is read once the key matches: fetch it while the bytes are compared.
            __builtin_prefetch(&entries_[s.entry - 1]);
            // The empty key is settled by its length alone, so its stored offset is never read.
            if (key.empty() || std::memcmp(text_.data() + s.key, key.data(), key.size()) == 0) {
                return i;
            }
        }
        i = (i + 1) & mask;
    }
}

const std::string_view* LanguageTable::Find(std::string_view key) const {
    if (slots_.empty()) {
        return nullptr;
    }
    const Slot& s = slots_[Probe(key, HashOf(key))];
    // Entry numbers in the slots start at 1 because 0 marks a free slot. The returned pointer
    // leads into the table, so it lasts only as long as the table does.
    return s.entry == 0 ? nullptr : &entries_[s.entry - 1].value;
}

std::shared_ptr<const LanguageTable> LanguageTable::Empty() {
    static const std::shared_ptr<const LanguageTable> empty(new LanguageTable());
    return empty;
}

std::shared_ptr<const LanguageTable> LanguageTable::Parse(std::string text) {
    std::shared_ptr<LanguageTable> table(new LanguageTable());
    // Keys and values are views into this buffer, so it must not be resized or reassigned from
    // here on; later edits happen in place.
    table->text_ = text::IsValidUtf8(text) ? std::move(text) : text::SanitizeUtf8(text);
    std::string& buf = table->text_;
    const size_t n = buf.size();

    // Every line holds at most one key: an index twice the line count never fills up.
    size_t lines = 1;
    for (const char* p = buf.data(); (p = static_cast<const char*>(std::memchr(p, '\n', buf.data() + n - p)));) {
        ++lines;
        ++p;
    }
    table->entries_.reserve(lines);
    size_t slots = 16;
    // Ten lines need at least 20 slots and get 32; up to eight lines stay at 16. The count remains
    // a power of two, as `Probe` requires.
    while (slots < lines * 2) {
        slots <<= 1;
    }
    table->slots_.assign(slots, Slot{});

    auto store = [&](std::string_view key, std::string_view value) {
        const uint32_t hash = HashOf(key);
        Slot& slot = table->slots_[table->Probe(key, hash)];
        if (slot.entry == 0) {
            table->entries_.push_back({key, value});
            slot = {hash, static_cast<uint32_t>(key.size()), static_cast<uint32_t>(key.data() - buf.data()),
                    static_cast<uint32_t>(table->entries_.size())};
        } else {
            table->entries_[slot.entry - 1].value = value;  // the last line wins, the first position stays
        }
    };

    size_t pos = 0;
    if (n >= 3 && std::memcmp(buf.data(), "\xEF\xBB\xBF", 3) == 0) {
        pos = 3;
    }
    while (true) {
        // Blank lines, carriage returns and other control bytes before a line are passed over.
        while (pos < n && static_cast<uint8_t>(buf[pos]) < 0x20) {
            ++pos;
        }
        if (pos >= n) {
            break;
        }
        // `pos` moves on to the next line before this one is examined, so the branches below can
        // `continue` without repeating it.
        const char* lf = static_cast<const char*>(std::memchr(buf.data() + pos, '\n', n - pos));
        size_t lineEnd = lf ? static_cast<size_t>(lf - buf.data()) : n;
        size_t b = pos;
        size_t e = lineEnd;
        pos = lf ? lineEnd + 1 : n;
        while (e > b && buf[e - 1] == '\r') {
            --e;
        }
        std::string_view line(buf.data() + b, e - b);

        // Comment lines and lines without both a key and a text are stored whole under the empty
        // key, so looking up "" gives the last of them.
        if (line.size() >= 2 && line[0] == '/' && line[1] == '/') {
            store(std::string_view(), line);
            continue;
        }
        // At most two parts split at "=", empty parts dropped: leading separators and those
        // right after the first one are passed over; later "=" belong to the text.
        size_t k = line.find_first_not_of('=');
        size_t eq = k == std::string_view::npos ? std::string_view::npos : line.find('=', k);
        size_t v = eq == std::string_view::npos ? std::string_view::npos : line.find_first_not_of('=', eq);
        if (v == std::string_view::npos) {
            store(std::string_view(), line);
            continue;
        }
        std::string_view key = text::TrimWhiteSpace(line.substr(k, eq - k));
        std::string_view value = text::TrimBlanks(line.substr(v));
        size_t valueBegin = static_cast<size_t>(value.data() - buf.data());
        // Unescaping only shortens the value within its own line. The bytes left over are not
        // closed up, so stored offsets and the lines still to be read stay where they are.
        size_t valueEnd = UnescapeLineBreaks(buf, valueBegin, valueBegin + value.size());
        store(key, std::string_view(buf.data() + valueBegin, valueEnd - valueBegin));
    }
    return table;
}

eng::codec::Result<eng::codec::Bytes> UnpackLanguageText(eng::codec::ByteView asset, int32_t step, size_t maxText) {
    // Works on a copy, since the unscrambling changes bytes in place and `asset` is only a view.
    // The scrambling is the outer layer and has to come off before the gzip data can be read.
    eng::codec::Bytes plain(asset.begin(), asset.end());
    Utility::SelfXorCrypt(plain, step);
    return eng::codec::GzipDecompress(plain, maxText);
}

eng::codec::Result<std::shared_ptr<const LanguageTable>> DecodeLanguageTable(eng::codec::ByteView asset, int32_t step,
                                                                             size_t maxText) {
    using R = eng::codec::Result<std::shared_ptr<const LanguageTable>>;
    auto text = UnpackLanguageText(asset, step, maxText);
    // Only unpacking can make this fail, and its reason is passed on in the message. Parsing
    // accepts whatever text comes out, down to an empty one, which gives a table without entries.
    if (!text) {
        return R::Fail("language table is damaged: " + text.error());
    }
    return R::Ok(LanguageTable::Parse(eng::codec::AsText(text.value())));
}

eng::codec::Result<eng::codec::Bytes> EncodeLanguageTable(std::string_view text, int32_t step) {
    auto packed = eng::codec::GzipCompress(eng::codec::AsBytes(text));
    if (!packed) {
        return packed;
    }
    // Runs after compression, the reverse of the order in `UnpackLanguageText`. Both directions
    // make the same call, so an asset has to be read with the `step` it was written with.
    Utility::SelfXorCrypt(packed.value(), step);
    return packed;
}

}  // namespace wendle
