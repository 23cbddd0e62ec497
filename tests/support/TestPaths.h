// Where the tests find the source tree and the build folder (programs, built test data).
#pragma once

#include <string>

namespace eng::test {

/// The source tree; the environment variable WENDLE_SOURCE_DIR overrides the built-in path.
std::string SourceDir();

/// The build folder (programs and the packed test data); WENDLE_BUILD_DIR overrides it.
std::string BuildDir();

}  // namespace eng::test
