// The generation step: every file read once, resolved together, emitted unless imported.
#include "SchemaGenerator.h"

#include <memory>

#include "SchemaEmitter.h"
#include "SchemaParser.h"
#include "SchemaResolver.h"

namespace schemagen {

std::vector<GeneratedFile> Generate(const std::vector<SourceFile>& sources, const std::vector<Library>& libraries) {
    std::vector<std::unique_ptr<SchemaFile>> owned;
    for (const SourceFile& src : sources) {
        auto f = ParseSchema(src.path, src.stem, src.text);
        f->imported = src.imported;
        if (!src.imported && !libraries.empty()) {
            f->library = src.stem.substr(0, src.stem.find('/'));
        }
        owned.push_back(std::move(f));
    }
    std::vector<SchemaFile*> all;
    for (auto& f : owned) {
        all.push_back(f.get());
    }
    ResolveSchemas(all, libraries);
    CheckIncludeCycles(all);
    std::vector<GeneratedFile> out;
    for (SchemaFile* f : all) {
        if (f->imported) {
            continue;
        }
        Output o = Emit(*f);
        out.push_back({f->stem + ".gen.h", std::move(o.header)});
        out.push_back({f->stem + ".gen.cpp", std::move(o.source)});
    }
    return out;
}

Library ParseLibrary(const std::string& text) {
    Library l;
    const size_t colon = text.find(':');
    l.name = text.substr(0, colon);
    if (l.name.empty()) {
        throw SchemaError("a library is NAME or NAME:USED,USED");
    }
    if (colon == std::string::npos) {
        return l;
    }
    std::string rest = text.substr(colon + 1);
    size_t start = 0;
    while (start <= rest.size()) {
        size_t comma = rest.find(',', start);
        std::string used = rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!used.empty()) {
            l.uses.insert(used);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return l;
}

}  // namespace schemagen
