// A fixture header: names that only look reserved (in comments and literals, or the compiler's own), and one listed.
#pragma once

#include <cstdint>

namespace wendle {

/* A block comment naming __hidden and _Hidden
   over two lines, __still_hidden. */
class Connection {
public:
    void _Open();  ///< listed in the baseline; `__notCode` in a comment

    [[nodiscard]] static const char* Key() { return "__Battle__Log__Handler"; }
    [[nodiscard]] static const char* Raw() {
        return R"key(a raw text with __Raw and _Raw
"quotes" and a second line __Line)key";
    }
    [[nodiscard]] static char Quote() { return '"'; }
    [[nodiscard]] static const char* Escaped() { return "an \"_Escaped\" quote"; }
    [[nodiscard]] static int64_t Big() { return 1'000'000; }
    [[nodiscard]] static bool Unlikely(bool b) { return __builtin_expect(b, false) != 0; }
#if defined(__SSE2__)
    static constexpr bool kVectors = true;
#endif
    [[nodiscard]] static const char* Function() { return __PRETTY_FUNCTION__; }
};

}  // namespace wendle
