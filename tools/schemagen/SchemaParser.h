// Reading schema files into the model, and resolving the names they use.
#pragma once

#include <string>
#include <vector>

#include "SchemaModel.h"

namespace schemagen {

/// Parses one schema file's text. `stem` is its output path without extension.
/// Throws SchemaError with "path:line: ..." on a malformed line.
std::unique_ptr<SchemaFile> ParseSchema(const std::string& path, const std::string& stem, const std::string& text);

/// Resolves bases, member types, table rows, event catalogues and registries across all files
/// (generated and imported), and checks what the C++, the mapper and the layering need (no
/// repeated names, no unknown types, no record naming one of a library its library does not
/// use). With no `libraries`, every generated file is of one library.
void ResolveSchemas(std::vector<SchemaFile*>& files, const std::vector<Library>& libraries);

/// C++ spelling of a schema scalar keyword, or empty when `keyword` is none.
std::string ScalarCpp(const std::string& keyword);

}  // namespace schemagen
