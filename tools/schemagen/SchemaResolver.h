// Resolving the names that parsed schema files use, across files and libraries.
#pragma once

#include <vector>

#include "SchemaModel.h"

namespace schemagen {

/// Resolves bases, member types, table rows, event catalogues and registries across all files
/// (generated and imported), and checks what the C++, the mapper and the layering need (no
/// repeated names, no unknown types, no record naming one of a library its library does not
/// use). With no `libraries`, every generated file is of one library.
void ResolveSchemas(std::vector<SchemaFile*>& files, const std::vector<Library>& libraries);

}  // namespace schemagen
