// Where the tests find the source tree and the build folder (programs, built test data).
#pragma once

#include <cstdlib>
#include <string>

namespace eng::test {

/// The source tree; the environment variable WENDLE_SOURCE_DIR overrides the built-in path.
inline std::string SourceDir() {
    const char* env = std::getenv("WENDLE_SOURCE_DIR");
    return env ? env : WENDLE_TEST_SOURCE_DIR;
}

/// The build folder (programs and the packed test data); WENDLE_BUILD_DIR overrides it.
inline std::string BuildDir() {
    const char* env = std::getenv("WENDLE_BUILD_DIR");
    return env ? env : WENDLE_TEST_BUILD_DIR;
}

}  // namespace eng::test
