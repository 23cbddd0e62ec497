// Packing a package folder into the remote layout, and checking a packed folder.
#include "engine/assets/RemotePackageLayout.h"

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "engine/app/Files.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/PackageManifest.h"
#include "engine/codec/Digest.h"
#include "engine/core/Result.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// 256 shifted left by 20 is 268435456 bytes, or 256 MiB. It is the read limit for each single
// asset while packing, not for a whole bundle.
constexpr size_t kMaxAssetBytes = size_t{256} << 20;

// Packing and verifying both resolve their key here, so an empty key means the same default on
// either side.
std::string KeyOr(const std::string& key) { return key.empty() ? BundleScrambleSettings{}.key : key; }

// Works in both directions: the packer scrambles an archive with it, and the verifier applies it
// again with the same key to get the archive back. The 0 says the bytes start at the beginning of
// the file.
std::string Scrambled(std::string bytes, const std::string& key) {
    ScrambleBundleBytes(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), 0, key);
    return bytes;
}

std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

// Writer and verifier both take the name from here, so they agree on it: "Main" and "1.0" give
// "Main_1.0.manifest.json".
std::string RemoteManifestName(const std::string& package, const std::string& version) {
    return package + "_" + version + ".manifest.json";
}

// Checks the names, parses the source manifest, writes one file per bundle, then the new manifest
// and last the version file. A failure stops the work where it is, and bundle files written before
// it stay in `outDir`.
Status PackRemotePackage(const std::string& sourceDir, const std::string& outDir, const RemotePackOptions& options) {
    // The package name becomes the start of file names in `outDir`, so it must be a single path
    // segment. The location check allows slashes, hence the extra test.
    if (!IsSafeAssetLocation(options.package) || options.package.find('/') != std::string::npos) {
        return Fail("\"" + options.package + "\" is no package name");
    }
    if (!IsSafePackageVersion(options.version)) {
        return Fail("\"" + options.version + "\" is no version");
    }
    auto text = Files::ReadRegular(sourceDir + "/" + PackageManifest::kFileName);
    if (!text) {
        return Fail(text.error().text);
    }
    auto source = PackageManifest::Parse(*text);
    if (!source) {
        return Fail(sourceDir + "/" + PackageManifest::kFileName + ": " + source.error());
    }
    std::error_code ec;
    // A folder that already exists is not an error here, so packing again into the same `outDir`
    // works.
    fs::create_directories(outDir, ec);
    if (ec) {
        return Fail("cannot make " + outDir + ": " + ec.message());
    }
    const std::string key = KeyOr(options.key);
    PackageManifest out;
    out.package = options.package;
    out.version = options.version;
    std::string builtin = "{\"BuildinFiles\":[";
    for (const BundleInfo& b : source->bundles) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (const std::string& location : b.assets) {
            // The location passed the manifest's check, but it is still joined through SafeJoin,
            // which can refuse it for this folder.
            auto path = Files::SafeJoin(sourceDir, location);
            if (!path) {
                return Fail(location + ": " + path.error());
            }
            auto bytes = Files::ReadRegular(*path, kMaxAssetBytes);
            if (!bytes) {
                return Fail(bytes.error().text);
            }
            entries.emplace_back(location, std::move(bytes).value());
        }
        auto archive = BundleArchive::Write(entries);
        if (!archive) {
            return Fail("bundle " + b.name + ": " + archive.error());
        }
        // Everything below is computed over the scrambled bytes, the ones that are stored and
        // served. A file can therefore be checked against the manifest without the key.
        const std::string stored = Scrambled(std::move(archive).value(), key);
        const codec::ByteView view = codec::AsBytes(stored);
        // The copy keeps name, dependencies and assets from the source manifest; the file fields
        // are all replaced, even if the source had some.
        BundleInfo info = b;
        // The name comes from the content, so changed bytes get a new file name and do not
        // overwrite the file of an earlier version in the same folder.
        info.fileName = codec::ToHex(codec::Sha1(view)) + ".bundle";
        info.fileSize = stored.size();
        info.fileMd5 = codec::ToHex(codec::Md5(view));
        info.fileCrc32 = std::to_string(codec::Crc32(view));
        if (Status written = Files::WriteAtomic(outDir + "/" + info.fileName, stored); !written) {
            return Fail(written.error());
        }
        // The comma depends on `out.bundles` still being empty for the first entry, and `info` is
        // moved away by the next statement. This line must therefore stay ahead of the push_back.
        builtin += std::string(out.bundles.empty() ? "" : ",") + "{\"PackageName\":" + JsonText(out.package) +
                   ",\"FileName\":" + JsonText(info.fileName) + ",\"FileCRC32\":" + JsonText(info.fileCrc32) + "}";
        out.bundles.push_back(std::move(info));
    }
    // The source passed Check when parsed, but the file names, digests, package and version are
    // new. Testing them here keeps a manifest that Parse would refuse from being written.
    if (Status checked = out.Check(); !checked) {
        return Fail(checked.error());
    }
    if (Status written = Files::WriteAtomic(outDir + "/" + RemoteManifestName(out.package, out.version), out.ToJson());
        !written) {
        return Fail(written.error());
    }
    // The version last: a host serving the folder while it is written never names a manifest
    // that is not there yet.
    if (Status written = Files::WriteAtomic(outDir + "/" + out.package + ".version", out.version); !written) {
        return Fail(written.error());
    }
    // The list was built along with the bundles and lacks only its closing brackets. A package
    // without bundles gives {"BuildinFiles":[]}.
    if (!options.builtinFile.empty()) {
        if (Status written = Files::WriteAtomic(options.builtinFile, builtin + "]}"); !written) {
            return Fail(written.error());
        }
    }
    return Status::Ok();
}

// Starts from the version files, as they name the manifests, and follows each manifest to its
// bundle files. Bundle files that no current manifest lists are not looked at. The key must be the
// one used for packing, or the archives do not open.
Status VerifyRemotePackage(const std::string& dir, const std::string& key) {
    const std::string scramble = KeyOr(key);
    std::error_code ec;
    size_t packages = 0;
    std::vector<fs::path> versions;
    // If the folder cannot be opened, the iterator equals the end one, the loop does nothing, and
    // `ec` is reported after it.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".version") {
            versions.push_back(entry.path());
        }
    }
    if (ec) {
        return Fail(dir + ": " + ec.message());
    }
    for (const fs::path& versionFile : versions) {
        // The stem drops only the last extension, so "Main.version" gives "Main" and "a.b.version"
        // gives "a.b".
        const std::string package = versionFile.stem().string();
        auto versionText = Files::ReadRegular(versionFile.string(), 256);
        if (!versionText) {
            return Fail(versionText.error().text);
        }
        // The text is taken as it stands, without trimming. A version file that ends in a line
        // break is refused, since that character is not allowed in a version.
        const std::string version = *versionText;
        if (!IsSafePackageVersion(version)) {
            return Fail(versionFile.string() + ": no version");
        }
        const std::string manifestPath = dir + "/" + RemoteManifestName(package, version);
        auto text = Files::ReadRegular(manifestPath);
        if (!text) {
            return Fail(text.error().text);
        }
        auto manifest = PackageManifest::Parse(*text);
        if (!manifest) {
            return Fail(manifestPath + ": " + manifest.error());
        }
        // The names inside the manifest must match the file names that led to it, so a manifest
        // copied or renamed to another version is noticed.
        if (manifest->package != package || manifest->version != version) {
            return Fail(manifestPath + ": names another package or version");
        }
        for (const BundleInfo& b : manifest->bundles) {
            // Check accepts a bundle without a file, as a plain package folder has them, so a
            // packed folder needs this extra test.
            if (b.fileName.empty()) {
                return Fail(manifestPath + ": bundle " + b.name + " has no file");
            }
            const std::string path = dir + "/" + b.fileName;
            // The listed size bounds the read: for 1000 bytes the limit is 1001. The exact size is
            // compared below.
            auto stored = Files::ReadRegular(path, static_cast<size_t>(b.fileSize) + 1);
            if (!stored) {
                return Fail(stored.error().text);
            }
            const codec::ByteView view = codec::AsBytes(*stored);
            // The size is compared first, so a file of the wrong length is refused before any
            // digest is computed. The file name is recomputed from the SHA-1 just as the packer
            // made it.
            if (stored->size() != b.fileSize || codec::ToHex(codec::Md5(view)) != b.fileMd5 ||
                std::to_string(codec::Crc32(view)) != b.fileCrc32 ||
                codec::ToHex(codec::Sha1(view)) + ".bundle" != b.fileName) {
                return Fail(path + ": size, MD5, CRC-32 or name differs from the manifest");
            }
            // `stored` is moved from here, so the comparisons through `view` must all come before
            // this line.
            MemoryAssetStream stream(Scrambled(std::move(stored).value(), scramble));
            auto archive = BundleArchive::Open(stream);
            if (!archive) {
                return Fail(path + ": " + archive.error());
            }
            std::set<std::string> held;
            for (const BundleIndexEntry& e : archive->Entries()) {
                held.insert(e.location);
            }
            // Comparing sets ignores the order of the assets; a missing or an extra location makes
            // them differ.
            if (held != std::set<std::string>(b.assets.begin(), b.assets.end())) {
                return Fail(path + ": holds other assets than bundle " + b.name + " lists");
            }
        }
        ++packages;
    }
    // A folder without a version file fails, so success means at least one package was checked.
    if (packages == 0) {
        return Fail(dir + ": no \"*.version\" file");
    }
    return Status::Ok();
}

}  // namespace eng
