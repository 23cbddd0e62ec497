// Peer text for the log: escaping of control bytes and broken UTF-8, and the cut of long texts.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/PeerText.h"

namespace {

TEST(PeerTextTest, ControlBytesAndBrokenUtf8AreEscapedAndGoodTextKept) {
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"going away", "going away"},
        {"", ""},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b[2J\x07\x7f", "\\x1B[2J\\x07\\x7F"},
        {"back\\slash", "back\\\\slash"},
        {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {"\xC3", "\\xC3"},                             // a sequence cut short
        {"\xC0\xAF", "\\xC0\\xAF"},                    // an overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
        {"\xFF\xFE", "\\xFF\\xFE"},
        {"\xC2\x9B"
         "31m",
         "\\u009B31m"},                               // a C1 control sequence introducer
        {"line\xE2\x80\xA8next", "line\\u2028next"},  // the line separator
        {"para\xE2\x80\xA9", "para\\u2029"},
        // The bidi controls, which make a terminal show a line in another order than its bytes; their neighbours
        // (U+2027, U+202F, U+2065, U+206A) pass as they are.
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80\xAE", "\\u202A\\u202B\\u202C\\u202D\\u202E"},
        {"exe.\xE2\x80\xAEtxt", "exe.\\u202Etxt"},
        {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "\\u2066\\u2067\\u2068\\u2069"},
        {"\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA", "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::PeerText(c.in), c.out) << c.out;
    }
}

TEST(PeerTextTest, LongTextsAreCutBeforeACharacterAndSayTheirLength) {
    struct Case {
        std::string in;
        size_t max;
        std::string out;
    };
    const Case cases[] = {
        {std::string(10, 'x'), 10, std::string(10, 'x')},
        {std::string(11, 'x'), 10, std::string(10, 'x') + "... (11 bytes)"},
        {"ab\xE4\xB8\xAD", 4, "ab... (5 bytes)"},  // the three-byte character does not fit whole
        {"ab\xE4\xB8\xAD", 5, "ab\xE4\xB8\xAD"},
        {std::string(8u << 20, '\n'), 3, "\\n\\n\\n... (8388608 bytes)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::PeerText(c.in, c.max), c.out) << c.max;
    }
    EXPECT_LE(eng::PeerText(std::string(1u << 20, 'y')).size(), eng::kPeerTextMax + 32);
}

}  // namespace
