// The asset tool's check: each table decoded, mapped onto its class, prepared, counted and reported.
#include "CheckCommand.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>

#include "config/ConfigAssetCodec.h"
#include "config/ConfigTableTypes.h"
#include "config/JCBase.h"
#include "config/JCManager.h"
#include "config/legacy/Config.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/LocalFile.h"
#include "engine/app/Files.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/assets/PackageManifest.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Result.h"
#include "engine/json/JsonRecordTypes.h"

namespace wendle::cfgtool {
namespace {

namespace fs = std::filesystem;

// One table file: its registry key and its bytes (or why they could not be read).
struct TableFile {
    std::string key;        // asset name without its extension
    std::string location;   // where it is in the package or folder
    std::string bytes;      // the asset as stored
    std::string readError;  // set when the bytes could not be read
};

// A table is known by its file's stem, and so are the version asset and the game property file. Any other
// asset (pictures, layouts, sounds) is known by its whole location, so one named like a table is never
// taken for it.
std::string KeyOf(const std::string& location) {
    const fs::path path(location);
    const bool named = path.extension() == ".json" || path.filename() == JCManager::kVersionAsset ||
                       path.filename() == Config::kGamePropFile;
    return named ? path.stem().string() : location;
}

// The tables of a package, read through the package, in manifest order.
std::optional<std::vector<TableFile>> PackageTables(const std::string& dir) {
    auto package = eng::DirectoryPackage::Open(dir);
    if (!package) {
        std::fprintf(stderr, "wendle-cfgtool: %s\n", package.error().c_str());
        return std::nullopt;
    }
    std::vector<TableFile> out;
    for (const auto& bundle : (*package)->Manifest().bundles) {
        for (const auto& location : bundle.assets) {
            TableFile t{KeyOf(location), location, {}, {}};
            eng::AssetHandle handle = (*package)->LoadAssetSync(location);
            if (eng::AssetPtr asset = handle.AssetObject()) {
                t.bytes.assign(asset->Bytes());
            } else {
                t.readError = handle.LastError().empty() ? "cannot be read" : handle.LastError();
            }
            out.push_back(std::move(t));
        }
    }
    return out;
}

// The tables of a plain folder: its regular files (never a link), sorted, each read through
// the safe join that refuses links below the folder, as a regular file only.
std::optional<std::vector<TableFile>> FolderTables(const std::string& dir) {
    std::vector<std::string> relative;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_symlink(ec)) {
            if (it->is_directory(ec)) {
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_regular_file(ec)) {
            relative.push_back(fs::relative(it->path(), dir, ec).generic_string());
        }
    }
    if (ec) {
        std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", dir.c_str(), ec.message().c_str());
        return std::nullopt;
    }
    std::sort(relative.begin(), relative.end());
    std::vector<TableFile> out;
    for (const std::string& rel : relative) {
        TableFile t{KeyOf(rel), rel, {}, {}};
        auto path = eng::Files::SafeJoin(dir, rel);
        if (!path) {
            t.readError = path.error();
        } else if (auto bytes = eng::Files::ReadRegular(*path)) {
            t.bytes = std::move(*bytes);
        } else {
            t.readError = bytes.error().text;  // a file swapped for a link or a FIFO is refused, never waited on
        }
        out.push_back(std::move(t));
    }
    return out;
}

// The registry's class name for a key, or empty.
std::string ClassNameOf(const std::string& key) {
    for (const ConfigRegistryRow& row : JCManager::CfgTypes()) {
        if (row.key == key) {
            return std::string(row.className);
        }
    }
    return {};
}

// Rows of a table: the entries of its member named like its key, else of its first list or
// map member.
size_t RowsOf(const JCBase& table, const std::string& key) {
    const eng::json::RecordInfo& info = table.GetSchema();
    const char* self = static_cast<const char*>(dynamic_cast<const void*>(&table));
    const eng::json::FieldInfo* chosen = nullptr;
    for (uint32_t i = 0; i < info.fieldCount; ++i) {
        const eng::json::FieldInfo& f = info.fields[i];
        const eng::json::TypeDesc* t = f.type;
        if (t->kind == eng::json::Kind::Nullable) {
            t = t->elem;
        }
        const bool container =
            t->kind == eng::json::Kind::Map || t->kind == eng::json::Kind::List || t->kind == eng::json::Kind::BoolList;
        if (container && f.get == nullptr && (f.name == key || !chosen)) {
            chosen = &f;
        }
    }
    if (!chosen) {
        return 0;
    }
    const void* p = self + chosen->offset;
    const eng::json::TypeDesc* t = chosen->type;
    if (t->kind == eng::json::Kind::Nullable) {
        p = t->at(p, 0);
        t = t->elem;
        if (!p) {
            return 0;
        }
    }
    return t->size(p);
}

// The outcome of one table.
struct Checked {
    std::string className;          // the registry's class, or empty
    bool hasClass = false;          // a class is entered under that name
    std::shared_ptr<JCBase> table;  // the prepared table, when it mapped
    std::string error;              // why it failed, when it did
    eng::json::ReadReport report;   // the mapper's warnings
};

Checked CheckTable(const TableFile& file) {
    Checked c;
    c.className = ClassNameOf(file.key);
    const ConfigTableType* type = c.className.empty() ? nullptr : ConfigTableTypes::Find(c.className);
    if (!type) {
        c.error = "no class";
        return c;
    }
    c.hasClass = true;
    if (!file.readError.empty()) {
        c.error = file.readError;
        return c;
    }
    try {
        ConfigDecodeBuffers buffers;
        std::optional<size_t> length =
            ConfigAssetCodec::BytesDecryptPadded(file.bytes, eng::json::kReadPadding, buffers);
        if (!length) {
            c.error = "not a config asset";
            return c;
        }
        auto mapped = JCBase::ToObjectPadded(std::string_view(buffers.json.data(), *length), *type);
        if (!mapped) {
            c.error = mapped.error();
            return c;
        }
        c.report = std::move(mapped->report);
        mapped->table->UpdateData();
        c.table = std::move(mapped->table);
    } catch (const std::exception& e) {
        c.error = e.what();
    }
    return c;
}

// Whether a file is the game property file: the packaged one, or a file of its name in a folder.
bool IsGameProp(const TableFile& file) {
    return file.location == std::string(Config::kGamePropFolder) + std::string(Config::kGamePropFile) ||
           fs::path(file.location).filename() == Config::kGamePropFile;
}

// The game property file read as the login reads it: its item records, or why it does not read.
eng::Result<size_t> CheckGameProp(const TableFile& file) {
    if (!file.readError.empty()) {
        return eng::Fail(file.readError);
    }
    eng::Result<std::string> text = LocalFile::ReadText(file.bytes);
    if (!text) {
        return eng::Fail(text.error());
    }
    if (text->empty()) {
        return eng::Fail(std::string("the file is empty"));
    }
    try {
        Config::ReadGameProp(*text);
    } catch (const GamePropError& e) {
        return eng::Fail(std::string(e.what()));
    }
    return Config::Items().size();
}

int Usage() {
    std::fprintf(stderr, "wendle-cfgtool: usage: check DIR [--dump KEY]\n");
    return 2;
}

}  // namespace

int Check(const std::vector<std::string>& args) {
    std::string dir;
    std::optional<std::string> dump;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dump") {
            if (i + 1 >= args.size() || dump) {
                return Usage();
            }
            dump = args[++i];
        } else if (dir.empty()) {
            dir = args[i];
        } else {
            return Usage();
        }
    }
    if (dir.empty()) {
        return Usage();
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "wendle-cfgtool: %s: not a folder\n", dir.c_str());
        return 1;
    }
    const bool isPackage = fs::exists(fs::path(dir) / eng::PackageManifest::kFileName, ec);
    std::optional<std::vector<TableFile>> files = isPackage ? PackageTables(dir) : FolderTables(dir);
    if (!files) {
        return 1;
    }
    int status = 0;
    bool dumped = false;
    for (const TableFile& file : *files) {
        if (file.key == JCManager::kVersionAsset || (!isPackage && file.key == "manifest")) {
            continue;  // the version text and the manifest are no tables
        }
        if (dump && file.key != *dump) {
            continue;
        }
        if (!dump && IsGameProp(file)) {
            eng::ResetGlobalState();  // a store of its own, whatever was read before
            const eng::Result<size_t> records = CheckGameProp(file);
            if (records) {
                std::printf("%s (the game property file) %zu item records ok\n", file.key.c_str(), *records);
            } else {
                std::printf("%s (the game property file) - %s\n", file.key.c_str(), records.error().c_str());
                status = 1;
            }
            continue;
        }
        const Checked c = CheckTable(file);
        if (dump) {
            if (!c.table) {
                std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", file.key.c_str(), c.error.c_str());
                return 1;
            }
            std::printf("%s\n", JCBase::ToJson(*c.table).c_str());
            dumped = true;
            break;
        }
        if (!c.hasClass) {
            std::printf("%s %s - no class\n", file.key.c_str(), c.className.empty() ? "-" : c.className.c_str());
            continue;
        }
        if (!c.table) {
            std::printf("%s %s - %s\n", file.key.c_str(), c.className.c_str(), c.error.c_str());
            status = 1;
            continue;
        }
        const size_t rows = RowsOf(*c.table, file.key);
        if (c.report.warningCount == 0) {
            std::printf("%s %s %zu ok\n", file.key.c_str(), c.className.c_str(), rows);
            continue;
        }
        std::printf("%s %s %zu %zu warnings\n", file.key.c_str(), c.className.c_str(), rows, c.report.warningCount);
        for (const std::string& w : c.report.warnings) {
            std::printf("  %s\n", w.c_str());
        }
        if (c.report.warningCount > c.report.warnings.size()) {
            std::printf("  ... %zu more\n", c.report.warningCount - c.report.warnings.size());
        }
        status = 1;
    }
    if (dump && !dumped) {
        std::fprintf(stderr, "wendle-cfgtool: %s: no such table in %s\n", dump->c_str(), dir.c_str());
        return 1;
    }
    return status;
}

}  // namespace wendle::cfgtool
