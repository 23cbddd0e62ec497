// The SHA-256 text digest against known digests.
#include <gtest/gtest.h>

#include "util/text/HashUtility.h"

namespace wendle {
namespace {

// Compares the digest text with fixed values for empty, ASCII and Chinese input; the match is
// exact, so it must be 64 lower-case digits without separators, and empty input has a digest too.
TEST(HashUtilityTest, GivesTheSha256DigestInLowerCaseHex) {
    struct Case {
        const char* input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"中文", "72726d8818f693066ceb69afa364218b692e62ea92b385782363780f47529c21"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HashUtility::ComputeSHA256Hash(c.input), c.digest) << c.input;
    }
}

}  // namespace
}  // namespace wendle
