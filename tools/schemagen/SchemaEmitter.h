// Writing the C++ of one schema file: a header with the structs, a source with their field tables.
#pragma once

#include <string>
#include <vector>

#include "SchemaModel.h"

namespace schemagen {

/// The generated header and source texts of one file.
struct Output {
    std::string header;  ///< STEM.h
    std::string source;  ///< STEM.cpp
};

/// Generates the C++ of `file` (already resolved); records it names from other files are
/// included by their files' stems.
Output Emit(const SchemaFile& file);

/// Throws SchemaError when generated headers would include each other in a circle.
void CheckIncludeCycles(const std::vector<SchemaFile*>& files);

}  // namespace schemagen
