// Shared-buffer formatting and display widths.
#include "util/text/StringUtil.h"

#include <memory>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "util/text/Utf8.h"

namespace wendle {
namespace {

// Formats and joins arguments in one shared string, and measures, cuts and pads text by display
// width. Format and Concat both overwrite the buffer held here and return a copy, so an earlier
// result survives the next call. The width functions decode with NextCodePoint and give a
// character the same weight, so a measured width and a cut prefix agree. Both padding functions
// leave the work to PadTo and differ in the target length they pass.
struct StringCache {
    std::unique_ptr<std::string> string_cache_;  // the shared builder, made on first use
};

std::string& Cache() {
    auto& slot = eng::Global<StringCache>().string_cache_;
    if (!slot) {
        slot = std::make_unique<std::string>();
    }
    return *slot;
}

// UTF-16 units of `s` and how many of them are wide.
struct Units {
    int64_t count = 0;
    int64_t wide = 0;
};

Units CountUnits(std::string_view s) {
    Units u;
    for (size_t i = 0; i < s.size();) {
        const char32_t cp = text::NextCodePoint(s, i);
        // A code point above U+FFFF is a surrogate pair in UTF-16. "A" adds 1 to count and 0 to
        // wide, U+4E2D adds 1 and 1, U+1F600 adds 2 and 2.
        const int n = cp > 0xFFFF ? 2 : 1;
        u.count += n;
        if (cp >= 0x80) {
            u.wide += n;
        }
    }
    return u;
}

std::string PadTo(std::string_view str, int64_t totalUnits, int64_t ownUnits, char32_t c) {
    std::string out(str);
    if (totalUnits <= ownUnits) {
        return out;
    }
    // The loop below appends c once per missing unit, so a two-unit character would overshoot the
    // target, and a surrogate alone has no UTF-8 form.
    if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        eng::Logger::Write(eng::LogType::Warning,
                           "StringUtil: a padding character must be one UTF-16 unit; "
                           "the text is left unpadded");
        return out;
    }
    std::string unit;
    AppendUtf8(unit, c);
    for (int64_t i = ownUnits; i < totalUnits; ++i) {
        out += unit;
    }
    return out;
}

}  // namespace

void StringUtil::InitCache() { Cache().clear(); }

std::string StringUtil::Format(std::string_view format, std::span<const text::FormatArg> args) {
    if (format.empty()) {
        return {};
    }
    if (args.empty()) {
        return std::string(format);
    }
    std::string& cache = Cache();
    if (eng::Status st = text::TryFormat(format, args, cache); !st) {
        // Drops any partial output before the throw, so the shared buffer keeps nothing of the
        // failed call.
        cache.clear();
        throw text::FormatError(st.error());
    }
    return cache;
}

std::string StringUtil::Concat(std::span<const text::FormatArg> args) {
    if (args.empty()) {
        return {};
    }
    std::string& cache = Cache();
    cache.clear();
    for (const text::FormatArg& a : args) {
        if (a.kind() != text::FormatArg::Kind::Null) {
            cache += text::ToText(a);
        }
    }
    return cache;
}

int StringUtil::ANSICharCount(std::string_view s) {
    const Units u = CountUnits(s);
    // Wide units are already in count once; adding them again makes each weigh 2.
    return static_cast<int>(u.count + u.wide);
}

std::string StringUtil::ANSIStringPrefix(std::string_view s, int n) {
    int64_t used = 0;
    size_t end = 0;
    for (size_t i = 0; i < s.size();) {
        const char32_t cp = text::NextCodePoint(s, i);
        const int64_t w = (cp > 0xFFFF ? 2 : 1) * (cp >= 0x80 ? 2 : 1);
        if (used + w > n) {
            break;
        }
        used += w;
        // Advances only once the whole character has fitted, so the cut lands on a character
        // boundary; a negative n leaves it at 0 and gives an empty text.
        end = i;
    }
    return std::string(s.substr(0, end));
}

std::string StringUtil::PadRightEx(std::string_view str, int spaceCount, char32_t c) {
    const Units u = CountUnits(str);
    // "A" followed by U+4E2D has 2 units, 1 of them wide. For a spaceCount of 6 the target is 5
    // units, so 3 characters are added; with an ASCII c the width is 3 + 3 = 6.
    return PadTo(str, int64_t{spaceCount} - u.wide, u.count, c);
}

std::string StringUtil::PadLeftEx(std::string_view str, int spaceCount, char32_t c) {
    const Units u = CountUnits(str);
    return PadTo(str, int64_t{spaceCount} - 2 * u.wide, u.count, c);
}

}  // namespace wendle
