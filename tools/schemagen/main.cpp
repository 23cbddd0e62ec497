// schemagen: turns the schema files of one library into C++ structs and their field tables.
//
//   schemagen --root DIR --out DIR [--import DIR]... FILE.schema...
//
// Each FILE (a path under --root) becomes OUT/STEM.h and OUT/STEM.cpp, STEM being its path
// under the root without the extension. Every schema file under an --import folder is read
// for its declarations only, so records of a lower library can be named; the folder must be
// the --root that library was generated with, since its headers are named by their path
// under it. Outputs are rewritten only when their text changes, so an edit to one schema
// rebuilds only its users.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "SchemaEmitter.h"
#include "SchemaParser.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        throw schemagen::SchemaError(p.string() + ": cannot be read");
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteIfChanged(const fs::path& p, const std::string& text) {
    std::error_code ec;
    if (fs::exists(p, ec)) {
        if (ReadFile(p) == text) {
            return;
        }
    }
    fs::create_directories(p.parent_path());
    const fs::path tmp = p.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            throw schemagen::SchemaError(tmp.string() + ": cannot be written");
        }
    }
    fs::rename(tmp, p);
}

std::string StemOf(const fs::path& file, const fs::path& root) {
    fs::path rel = fs::relative(fs::absolute(file), fs::absolute(root));
    if (rel.empty() || rel.native().rfind("..", 0) == 0) {
        throw schemagen::SchemaError(file.string() + ": not under the root " + root.string());
    }
    rel.replace_extension();
    return rel.generic_string();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root, out;
    std::vector<fs::path> imports, inputs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--root" || a == "--out" || a == "--import") && i + 1 < argc) {
            fs::path v = argv[++i];
            if (a == "--root") {
                root = v;
            } else if (a == "--out") {
                out = v;
            } else {
                imports.push_back(v);
            }
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "schemagen: unknown option " << a << "\n";
            return 2;
        } else {
            inputs.push_back(a);
        }
    }
    if (root.empty() || out.empty()) {
        std::cerr << "usage: schemagen --root DIR --out DIR [--import DIR]... FILE.schema...\n";
        return 2;
    }
    try {
        std::vector<std::unique_ptr<schemagen::SchemaFile>> owned;
        for (const fs::path& in : inputs) {
            owned.push_back(schemagen::ParseSchema(in.string(), StemOf(in, root), ReadFile(in)));
        }
        for (const fs::path& dir : imports) {
            std::vector<fs::path> found;
            for (const auto& e : fs::recursive_directory_iterator(dir)) {
                if (e.is_regular_file() && e.path().extension() == ".schema") {
                    found.push_back(e.path());
                }
            }
            std::sort(found.begin(), found.end());
            for (const fs::path& p : found) {
                auto f = schemagen::ParseSchema(p.string(), StemOf(p, dir), ReadFile(p));
                f->imported = true;
                owned.push_back(std::move(f));
            }
        }
        std::vector<schemagen::SchemaFile*> all;
        for (auto& f : owned) {
            all.push_back(f.get());
        }
        schemagen::ResolveSchemas(all);
        schemagen::CheckIncludeCycles(all);
        for (schemagen::SchemaFile* f : all) {
            if (f->imported) {
                continue;
            }
            schemagen::Output o = schemagen::Emit(*f);
            WriteIfChanged(out / (f->stem + ".h"), o.header);
            WriteIfChanged(out / (f->stem + ".cpp"), o.source);
        }
    } catch (const std::exception& e) {
        std::cerr << "schemagen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
