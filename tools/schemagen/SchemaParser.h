// Reading schema files into the model, and resolving the names they use.
#pragma once

#include <string>
#include <vector>

#include "SchemaModel.h"

namespace schemagen {

/// Parses one schema file's text. `stem` is its output path without extension.
/// Throws SchemaError with "path:line: ..." on a malformed line.
std::unique_ptr<SchemaFile> ParseSchema(const std::string& path, const std::string& stem, const std::string& text);

/// Resolves bases, member types and table rows across all files (generated and imported),
/// and checks what the C++ and the mapper need (no repeated names, no unknown types).
void ResolveSchemas(std::vector<SchemaFile*>& files);

/// C++ spelling of a schema scalar keyword, or empty when `keyword` is none.
std::string ScalarCpp(const std::string& keyword);

}  // namespace schemagen
