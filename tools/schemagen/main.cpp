// schemagen: turns a schema root into C++ structs, their field tables and the registrations they feed.
//
//   schemagen --root DIR --out DIR [--library NAME[:USED,...]]... [--import DIR]...
//
// Every FILE.schema under --root becomes OUT/STEM.gen.h and OUT/STEM.gen.cpp, STEM being its
// path under the root without the extension. With --library, each first-level folder of the
// root is a library (its name) whose records may name only its own and those of the libraries
// it uses. Every schema file under an --import folder (another root) is read for its
// declarations only; its headers are named by their path under that folder. Each file is read
// once, however it is reached. Outputs are rewritten only when their text changes, so an edit
// to one schema rebuilds only its users.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "SchemaGenerator.h"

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

// Every schema file under `root`, with its stem, in path order.
std::vector<std::pair<fs::path, std::string>> SchemasUnder(const fs::path& root) {
    std::vector<std::pair<fs::path, std::string>> out;
    if (!fs::is_directory(root)) {
        throw schemagen::SchemaError(root.string() + ": not a folder");
    }
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file() && e.path().extension() == ".schema") {
            fs::path rel = fs::relative(e.path(), root);
            rel.replace_extension();
            out.emplace_back(e.path(), rel.generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root, out;
    std::vector<fs::path> imports;
    std::vector<std::string> libraries;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--root" || a == "--out" || a == "--import" || a == "--library") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "--root") {
                root = v;
            } else if (a == "--out") {
                out = v;
            } else if (a == "--import") {
                imports.emplace_back(v);
            } else {
                libraries.push_back(v);
            }
        } else {
            std::cerr << "schemagen: unknown argument " << a << "\n";
            return 2;
        }
    }
    if (root.empty() || out.empty()) {
        std::cerr << "usage: schemagen --root DIR --out DIR [--library NAME[:USED,...]]... [--import DIR]...\n";
        return 2;
    }
    try {
        std::vector<schemagen::Library> libs;
        for (const std::string& l : libraries) {
            libs.push_back(schemagen::ParseLibrary(l));
        }
        std::vector<schemagen::SourceFile> sources;
        std::set<fs::path> seen;  // canonical paths: a file reached twice is read once
        auto add = [&](const fs::path& dir, bool imported) {
            for (const auto& [path, stem] : SchemasUnder(dir)) {
                if (seen.insert(fs::weakly_canonical(path)).second) {
                    sources.push_back({path.string(), stem, ReadFile(path), imported});
                }
            }
        };
        add(root, false);
        for (const fs::path& dir : imports) {
            add(dir, true);
        }
        for (const schemagen::GeneratedFile& g : schemagen::Generate(sources, libs)) {
            WriteIfChanged(out / g.path, g.text);
        }
    } catch (const std::exception& e) {
        std::cerr << "schemagen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
