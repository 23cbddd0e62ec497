// The built-in paths of the source tree and the build folder, the one file compiled with them: a test file's compile
// names no path of its clone, so a clone elsewhere takes it from the compiler cache.
#include "support/TestPaths.h"

#include <cstdlib>

namespace eng::test {

std::string SourceDir() {
    const char* env = std::getenv("WENDLE_SOURCE_DIR");
    return env ? env : WENDLE_TEST_SOURCE_DIR;
}

std::string BuildDir() {
    const char* env = std::getenv("WENDLE_BUILD_DIR");
    return env ? env : WENDLE_TEST_BUILD_DIR;
}

}  // namespace eng::test
