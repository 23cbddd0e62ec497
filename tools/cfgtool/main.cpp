// wendle-cfgtool: makes, unmakes, packs and checks the enciphered config assets.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "AssetsCommand.h"
#include "CheckCommand.h"
#include "config/ConfigAssetCodec.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/legacy/Config.h"
#include "config/legacy/LocalFile.h"
#include "engine/app/Files.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/DirectoryPackage.h"
#include "engine/assets/PackageManifest.h"
#include "engine/core/Log.h"
#include "engine/json/JsonTree.h"
#include "GamePropCommand.h"
#include "LanguageCommand.h"
#include "SampleAssetsCommand.h"

namespace {

namespace fs = std::filesystem;
using wendle::ConfigAssetCodec;
using wendle::JCManager;

// The one bundle that holds every config asset.
constexpr const char* kConfigBundle = "jsonconfig";
// Name of the package the client loads.
constexpr const char* kPackageName = "DefaultPackage";
// The bundle that holds the game property file.
constexpr const char* kGamePropBundle = "battleconfig";
// The bundle that holds the assets of the --assets folders.
constexpr const char* kExtraBundle = "extraassets";

void PrintHelp() {
    // The text is itself the printf format and has no arguments, so a percent sign added to it
    // must be written twice.
    std::printf(
        "usage: wendle-cfgtool COMMAND ...\n"
        "\n"
        "  encrypt FILE...                     turn plain JSON files into config assets, in place\n"
        "                                      (assets are left as they are)\n"
        "  decrypt FILE...                     turn config assets back into plain JSON, in place\n"
        "  pack JSONDIR OUTDIR --version V [--gameprop FILE] [--assets DIR]...\n"
        "                                      write every JSONDIR/NAME.json as an asset, the \"version\"\n"
        "                                      asset and the package manifest into OUTDIR (--gameprop:\n"
        "                                      FILE, as it is, as the game property asset; --assets: every\n"
        "                                      file below DIR, as it is, at its path below DIR)\n"
        "  sample-assets OUTDIR                write small map and sprite pictures and silent music clips\n"
        "                                      at the locations the client asks for, for a headless package\n"
        "  language TEXTFILE OUT               write the plain text table TEXTFILE (\"key = text\" lines) as\n"
        "                                      the language asset the client reads\n"
        "  verify DIR                          decode every asset of the package (or folder) DIR, read\n"
        "                                      as the client reads it, and check that it is JSON; exits\n"
        "                                      non-zero naming the first file that fails; a folder packed\n"
        "                                      by pack-assets (it holds NAME.version) has its manifests and\n"
        "                                      bundle files checked instead ([--key KEY] as for packing)\n"
        "  pack-assets SRCDIR OUTDIR --package NAME --version V [--builtin FILE] [--key KEY]\n"
        "                                      pack the package folder SRCDIR (manifest.json and its\n"
        "                                      assets) for the update server: NAME.version, the version's\n"
        "                                      manifest and one scrambled <sha1>.bundle per bundle\n"
        "                                      (--builtin: also list the files as built in, in FILE)\n"
        "  check DIR [--dump KEY]              map every table of DIR onto its class and report it\n"
        "  protect FILE... [--bom]             turn plain local config texts into protected (\"kqsec\")\n"
        "                                      files, in place (--bom: with a byte-order mark)\n"
        "  unprotect FILE...                   turn protected local config files back into plain text\n"
        "  gameprop JSONFILE OUT [--protect]   write the game property text of a JSON list of items\n"
        "                                      (see the README) to OUT, protected when asked\n");
}

// Runs `op` on each file; reports failures by file name. Returns the exit status.
int EachFile(const std::vector<std::string>& files, void (*op)(const std::string&), const char* verb) {
    // Status 2 means the command line was unusable and nothing was touched; status 1, further
    // down, means at least one file failed.
    if (files.empty()) {
        std::fprintf(stderr, "wendle-cfgtool: %s needs at least one FILE\n", verb);
        return 2;
    }
    int status = 0;
    // A bad file does not end the loop. With three files of which the second is missing, the first
    // and third are still handled, and the status is 1 because a later success never sets it back
    // to 0.
    for (const std::string& f : files) {
        std::error_code ec;
        // With an error code passed in, this call returns false instead of throwing, so a folder,
        // a missing name and a path that cannot be examined end in the same message.
        if (!fs::is_regular_file(f, ec)) {
            std::fprintf(stderr, "wendle-cfgtool: %s: no such file\n", f.c_str());
            status = 1;
            continue;
        }
        try {
            // `op` returns nothing, so an exception is its one way to report failure; a normal
            // return counts as success. Catching it inside the loop lets the remaining files have
            // their turn.
            op(f);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "wendle-cfgtool: %s: %s failed: %s\n", f.c_str(), verb, e.what());
            status = 1;
        }
    }
    return status;
}

// Checks that `text` is one JSON document; false with `why` set otherwise.
bool IsJson(const std::string& text, std::string& why) {
    auto tree = eng::json::JsonTree::Parse(text);
    // `why` is overwritten on success as well, so callers should read it only after a false
    // result.
    why = tree.error();
    return tree.ok();
}

// Builds the package in a fixed order: tables, version asset, optional game property file,
// optional extra folders, manifest. Each table is checked and written before the next one is read,
// so a failure halfway leaves the earlier files in `outDir`, but returns before this run writes
// its manifest. Every failure prints its reason and gives status 1. `gameProp` may be empty and
// `assetDirs` may have no entries; the matching bundle is then left out of the manifest.
int Pack(const std::string& jsonDir, const std::string& outDir, const std::string& version, const std::string& gameProp,
         const std::vector<std::string>& assetDirs) {
    std::error_code ec;
    if (!fs::is_directory(jsonDir, ec)) {
        std::fprintf(stderr, "wendle-cfgtool: %s: not a folder\n", jsonDir.c_str());
        return 1;
    }
    std::vector<fs::path> inputs;
    for (const auto& e : fs::directory_iterator(jsonDir, ec)) {
        // Only the top level of the folder is read, and the extension must match exactly:
        // "items.json" is taken, "items.JSON" is skipped, and so is a file named just ".json",
        // which has a stem but no extension.
        if (e.is_regular_file() && e.path().extension() == ".json") {
            inputs.push_back(e.path());
        }
    }
    if (ec) {
        std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", jsonDir.c_str(), ec.message().c_str());
        return 1;
    }
    // Sorted, so the same folder always gives the same package.
    std::sort(inputs.begin(), inputs.end());
    eng::PackageManifest manifest;
    manifest.package = kPackageName;
    // `bundle` gathers the location of each table as it is written, so the manifest lists nothing
    // that failed to reach `outDir`.
    eng::BundleInfo bundle;
    bundle.name = kConfigBundle;
    for (const fs::path& in : inputs) {
        // The stem drops only the last extension: "items.json" gives "items", and "items.v2.json"
        // gives "items.v2".
        const std::string name = in.stem().string();
        // VerifyPackage and VerifyFolder tell the plain-text version asset from the tables by its
        // file name alone, so that name is kept out of the tables.
        if (name == JCManager::kVersionAsset) {
            std::fprintf(stderr, "wendle-cfgtool: %s: the name \"version\" is taken by the version asset\n",
                         in.string().c_str());
            return 1;
        }
        auto text = eng::Files::ReadAll(in.string());
        std::string why;
        if (!text) {
            std::fprintf(stderr, "wendle-cfgtool: %s: cannot read\n", in.string().c_str());
            return 1;
        }
        // The source text is checked before it is enciphered, so the message can name the input
        // file and a broken table is never written.
        if (!IsJson(*text, why)) {
            std::fprintf(stderr, "wendle-cfgtool: %s: not JSON: %s\n", in.string().c_str(), why.c_str());
            return 1;
        }
        // The location is relative to the package and is used twice: joined to `outDir` as the
        // path to write, and unchanged as the entry in the manifest. Both must stay the same
        // string, or the manifest would point at a file that is not there.
        const std::string location = std::string(wendle::kConfigAssetFolder) + name + ".json";
        if (!eng::IsSafeAssetLocation(location)) {
            std::fprintf(stderr, "wendle-cfgtool: %s: unusable asset name\n", in.string().c_str());
            return 1;
        }
        try {
            // The encoding is an argument of the write, so it is finished before WriteAtomic
            // begins; if it throws, the target file has not been touched. A failed write comes
            // back as a status instead, which is why both forms of error are handled here.
            eng::Status written =
                eng::Files::WriteAtomic((fs::path(outDir) / location).string(), ConfigAssetCodec::EncodeAsset(*text));
            if (!written) {
                std::fprintf(stderr, "wendle-cfgtool: %s\n", written.error().c_str());
                return 1;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", in.string().c_str(), e.what());
            return 1;
        }
        bundle.assets.push_back(location);
    }
    const std::string versionLocation = std::string(wendle::kConfigAssetFolder) + std::string(JCManager::kVersionAsset);
    // The version is stored as plain text with a newline after it, not through the codec, and both
    // verify paths skip it for that reason.
    if (eng::Status written = eng::Files::WriteAtomic((fs::path(outDir) / versionLocation).string(), version + "\n");
        !written) {
        std::fprintf(stderr, "wendle-cfgtool: %s\n", written.error().c_str());
        return 1;
    }
    bundle.assets.push_back(versionLocation);
    // The version asset has just been added, so it is taken off the count: three tables make four
    // entries, and 4 - 1 gives 3. The count must be taken before the next line, which moves the
    // bundle away.
    const size_t tables = bundle.assets.size() - 1;
    manifest.bundles.push_back(std::move(bundle));
    if (!gameProp.empty()) {
        // The bytes are copied as they are, with no JSON check and no enciphering, since the game
        // property text has a format of its own.
        auto bytes = eng::Files::ReadRegular(gameProp);
        if (!bytes) {
            std::fprintf(stderr, "wendle-cfgtool: cannot read %s\n", bytes.error().text.c_str());
            return 1;
        }
        const std::string location =
            std::string(wendle::Config::kGamePropFolder) + std::string(wendle::Config::kGamePropFile);
        if (eng::Status written = eng::Files::WriteAtomic((fs::path(outDir) / location).string(), *bytes); !written) {
            std::fprintf(stderr, "wendle-cfgtool: %s\n", written.error().c_str());
            return 1;
        }
        // A bundle of its own keeps this file out of the one VerifyPackage walks, where each entry
        // other than the version must decode to JSON.
        eng::BundleInfo props;
        props.name = kGamePropBundle;
        props.assets.push_back(location);
        manifest.bundles.push_back(std::move(props));
    }
    if (!assetDirs.empty()) {
        eng::BundleInfo extras;
        extras.name = kExtraBundle;
        // All the folders share one bundle. AddAssetFolder appends to `extras` and prints its own
        // reason on failure, so nothing more is printed here.
        for (const std::string& dir : assetDirs) {
            if (!wendle::cfgtool::AddAssetFolder(dir, outDir, extras)) {
                return 1;
            }
        }
        manifest.bundles.push_back(std::move(extras));
    }
    // A location given twice (a folder's file over a table) would make a package the client refuses.
    if (eng::Status checked = manifest.Check(); !checked) {
        std::fprintf(stderr, "wendle-cfgtool: %s\n", checked.error().c_str());
        return 1;
    }
    // The manifest goes last: its presence marks a complete package.
    if (eng::Status written =
            eng::Files::WriteAtomic((fs::path(outDir) / eng::PackageManifest::kFileName).string(), manifest.ToJson());
        !written) {
        std::fprintf(stderr, "wendle-cfgtool: %s\n", written.error().c_str());
        return 1;
    }
    std::printf("wendle-cfgtool: packed %zu assets and version %s into %s\n", tables, version.c_str(), outDir.c_str());
    return 0;
}

// Decodes one asset's bytes and checks its JSON; false (after printing why) when it fails.
bool VerifyAsset(const std::string& name, const std::string& bytes) {
    try {
        // There are three outcomes: an empty optional means the bytes are not a config asset, an
        // exception means that decoding failed, and a value is the plain text, which still has to
        // parse as JSON.
        std::optional<std::string> json = ConfigAssetCodec::BytesDecrypt(bytes);
        if (!json) {
            std::fprintf(stderr, "wendle-cfgtool: %s: not a config asset\n", name.c_str());
            return false;
        }
        std::string why;
        if (!IsJson(*json, why)) {
            std::fprintf(stderr, "wendle-cfgtool: %s: not JSON: %s\n", name.c_str(), why.c_str());
            return false;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", name.c_str(), e.what());
        return false;
    }
    return true;
}

// A package is read the way the client reads it: through the package code, which refuses links
// and anything but regular files, and from the bundle the config load asks for. An asset the
// client would skip, or a package whose bundle it would not find, fails the check.
int VerifyPackage(const std::string& dir) {
    auto package = eng::DirectoryPackage::Open(dir);
    if (!package) {
        std::fprintf(stderr, "wendle-cfgtool: %s\n", package.error().c_str());
        return 1;
    }
    // The bundle is found through the root config's path, not by the name that Pack gives it, so a
    // package with another bundle name can pass as long as one bundle holds that path.
    const eng::BundleInfo* bundle = (*package)->BundleOf(wendle::JsonConfigPath::JCRootPath);
    if (!bundle) {
        std::fprintf(stderr, "wendle-cfgtool: %s: no bundle holds %s, which the config load asks for\n", dir.c_str(),
                     std::string(wendle::JsonConfigPath::JCRootPath).c_str());
        return 1;
    }
    size_t checked = 0;
    // Only the assets of this bundle are read; game property and extra assets lie in other bundles
    // and are not decoded. The first failure ends the check.
    for (const std::string& loc : bundle->assets) {
        eng::AssetHandle read = (*package)->LoadAssetSync(loc);
        // Both conditions are needed before the text is used: the load must have succeeded, and
        // there must be an object to call Text() on.
        if (read.Status() != eng::AssetStatus::Succeeded || !read.AssetObject()) {
            std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", loc.c_str(), read.LastError().c_str());
            return 1;
        }
        // The comparison is with the last part of the location, so the folder in front of it does
        // not matter. The skip comes before the counter, which therefore counts enciphered tables
        // only.
        if (fs::path(loc).filename() == JCManager::kVersionAsset) {
            continue;  // plain text, not an enciphered table
        }
        if (!VerifyAsset(loc, read.AssetObject()->Text())) {
            return 1;
        }
        ++checked;
    }
    std::printf("wendle-cfgtool: %zu assets in %s decode to JSON\n", checked, dir.c_str());
    return 0;
}

// A folder without a manifest: every regular file below it, links and other kinds refused.
int VerifyFolder(const std::string& dir) {
    // An empty optional means the listing was refused and the reason already printed. An empty
    // list is a different case: it passes, with a count of 0.
    const std::optional<std::vector<fs::path>> found = wendle::cfgtool::RegularFilesBelow(dir);
    if (!found) {
        return 1;
    }
    size_t checked = 0;
    for (const fs::path& path : *found) {
        const std::string f = path.string();
        if (fs::path(f).filename() == JCManager::kVersionAsset) {
            continue;  // plain text, not an enciphered table
        }
        // Unlike VerifyPackage, this reads each path straight from disk, as there is no manifest
        // to say which files are assets; a stray file that is not a config asset therefore fails
        // the check.
        auto bytes = eng::Files::ReadRegular(f);
        if (!bytes) {
            std::fprintf(stderr, "wendle-cfgtool: cannot read %s\n", bytes.error().text.c_str());
            return 1;
        }
        if (!VerifyAsset(f, *bytes)) {
            return 1;
        }
        ++checked;
    }
    std::printf("wendle-cfgtool: %zu assets in %s decode to JSON\n", checked, dir.c_str());
    return 0;
}

// Chooses between the two checks by whether something stands at the manifest's name. The caller
// has already dealt with folders made by pack-assets, which have a check of their own.
int Verify(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::fprintf(stderr, "wendle-cfgtool: %s: not a folder\n", dir.c_str());
        return 1;
    }
    const fs::path manifestPath = fs::path(dir) / eng::PackageManifest::kFileName;
    // Whatever stands at the manifest's name (a link, a FIFO) makes it a package: the package
    // code refuses what it must.
    if (fs::symlink_status(manifestPath, ec).type() != fs::file_type::not_found) {
        return VerifyPackage(dir);
    }
    return VerifyFolder(dir);
}

// Protects or unprotects local config files in place, each through a temporary file, so a
// failure leaves the file as it was. Returns the exit status.
int LocalFiles(const std::vector<std::string>& args, bool protect) {
    const char* verb = protect ? "protect" : "unprotect";
    bool bom = false;
    std::vector<std::string> files;
    // All arguments are sorted out before the first file is opened, so --bom applies to every file
    // wherever it stands: "a.txt --bom b.txt" marks both.
    for (const std::string& a : args) {
        // The option exists for protect alone; after unprotect, "--bom" is taken as a file name.
        if (protect && a == "--bom") {
            bom = true;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "wendle-cfgtool: usage: %s\n", protect ? "protect FILE... [--bom]" : "unprotect FILE...");
        return 2;
    }
    int status = 0;
    for (const std::string& f : files) {
        auto bytes = eng::Files::ReadRegular(f);
        if (!bytes) {
            std::fprintf(stderr, "wendle-cfgtool: cannot read %s\n", bytes.error().text.c_str());
            status = 1;
            continue;
        }
        // `out` receives the whole converted text before the file is written. Each failure on the
        // way uses `continue`, which leaves that file unchanged and goes on to the next.
        std::string out;
        if (protect) {
            // `text` is a view into `bytes`, so `bytes` must stay alive and unchanged until
            // Protect has returned.
            std::string_view text = *bytes;
            if (text.starts_with("\xEF\xBB\xBF")) {
                text.remove_prefix(3);  // the reader drops it from a plain file too
            }
            // The mark has to be removed before this test. A protected file that begins with a
            // byte-order mark would otherwise not show its magic at the start and would be
            // protected a second time.
            if (text.starts_with(wendle::LocalFile::kMagic)) {
                std::fprintf(stderr, "wendle-cfgtool: %s: already protected\n", f.c_str());
                status = 1;
                continue;
            }
            // Protect can refuse a text, and the error gives the offset in the protected output,
            // not in the plain text that the user sees.
            auto made = wendle::LocalFile::Protect(text, bom);
            if (!made) {
                std::fprintf(stderr,
                             "wendle-cfgtool: %s: a byte would be stored as 0 at offset %zu of the protected file, "
                             "where the reader stops; not protected\n",
                             f.c_str(), made.error().offset);
                status = 1;
                continue;
            }
            out = std::move(*made);
        } else {
            auto text = wendle::LocalFile::Unprotect(*bytes);
            if (!text) {
                std::fprintf(stderr, "wendle-cfgtool: %s: %s\n", f.c_str(), text.error().c_str());
                status = 1;
                continue;
            }
            out = std::move(*text);
        }
        // The result replaces the source under the same name, so this is reached only when the
        // conversion has succeeded.
        if (eng::Status written = eng::Files::WriteAtomic(f, out); !written) {
            std::fprintf(stderr, "wendle-cfgtool: %s: %s failed: %s\n", f.c_str(), verb, written.error().c_str());
            status = 1;
        }
    }
    return status;
}

}  // namespace

// The first argument picks the command and the rest go to its handler, whose result becomes the
// exit status: 0 for success, 1 for a failure and 2 for wrong usage in the handlers of this file.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is recognised only in first place. It gives status 0 when asked for, but 2 when there
    // is no command at all, so a script that passes nothing sees an error.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintHelp();
        return args.empty() ? 2 : 0;
    }
    const std::string cmd = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    if (cmd == "encrypt") {
        return EachFile(rest, &ConfigAssetCodec::FileEncrypt, "encrypt");
    }
    if (cmd == "decrypt") {
        return EachFile(rest, &ConfigAssetCodec::FileDecrypt, "decrypt");
    }
    if (cmd == "pack") {
        std::string version;
        std::string gameProp;
        std::vector<std::string> assetDirs;
        std::vector<std::string> dirs;
        // An option counts only if a value follows it, and `++i` steps over that value. Anything
        // else lands in `dirs`: "pack in out --version" gives three entries there and so ends in
        // the usage message. A repeated --version or --gameprop replaces the earlier value, while
        // each --assets adds a folder.
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == "--version" && i + 1 < rest.size()) {
                version = rest[++i];
            } else if (rest[i] == "--gameprop" && i + 1 < rest.size()) {
                gameProp = rest[++i];
            } else if (rest[i] == "--assets" && i + 1 < rest.size()) {
                assetDirs.push_back(rest[++i]);
            } else {
                dirs.push_back(rest[i]);
            }
        }
        if (dirs.size() != 2 || version.empty()) {
            std::fprintf(stderr,
                         "wendle-cfgtool: usage: pack JSONDIR OUTDIR --version V [--gameprop FILE] "
                         "[--assets DIR]...\n");
            return 2;
        }
        return Pack(dirs[0], dirs[1], version, gameProp, assetDirs);
    }
    if (cmd == "sample-assets") {
        return wendle::cfgtool::WriteSampleAssets(rest);
    }
    if (cmd == "language") {
        return wendle::cfgtool::WriteLanguageTable(rest);
    }
    if (cmd == "pack-assets") {
        return wendle::cfgtool::PackAssets(rest);
    }
    if (cmd == "verify") {
        std::string key;
        // The key is accepted only right after DIR. Cutting `rest` back to one entry lets the next
        // test reject every other form, such as a key placed before the folder.
        if (rest.size() == 3 && rest[1] == "--key") {
            key = rest[2];
            rest.resize(1);
        }
        if (rest.size() != 1) {
            std::fprintf(stderr, "wendle-cfgtool: usage: verify DIR [--key KEY]\n");
            return 2;
        }
        // This test comes first because a folder made by pack-assets holds scrambled bundle files,
        // which the table decoding in Verify does not handle. The key is used on this path only.
        if (wendle::cfgtool::IsPackedAssets(rest[0])) {
            return wendle::cfgtool::VerifyAssets(rest[0], key);
        }
        return Verify(rest[0]);
    }
    if (cmd == "protect" || cmd == "unprotect") {
        return LocalFiles(rest, cmd == "protect");
    }
    if (cmd == "gameprop") {
        return wendle::cfgtool::GameProp(rest);
    }
    if (cmd == "check") {
        return wendle::cfgtool::Check(rest);
    }
    std::fprintf(stderr, "wendle-cfgtool: unknown command '%s' (see --help)\n", cmd.c_str());
    return 2;
}
