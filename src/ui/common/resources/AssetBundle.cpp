// Bundle files on disk and their dependency manifest.
#include "ui/common/resources/AssetBundle.h"

#include <filesystem>

#include "engine/codec/Zip.h"

namespace wendle {

// Opens a zip archive as a bundle and turns its entries into objects on request, looking them up
// by exact name. Open hands a ready reader to this constructor, and whether that reader exists is
// the whole open or closed state: Unload drops it, and later reads come back empty. A manifest is
// an ordinary entry of such a file, loaded like any asset and then parsed.
AssetBundle::AssetBundle(std::string path, std::unique_ptr<eng::codec::ZipReader> reader)
    : path_(std::move(path)), reader_(std::move(reader)) {
    SetName(eng::Asset::NameOf(path_));
}

// Defined here because the header only declares ZipReader, and destroying the unique_ptr needs the
// full type.
AssetBundle::~AssetBundle() = default;

eng::Result<std::shared_ptr<AssetBundle>> AssetBundle::Open(const std::string& path) {
    std::error_code ec;
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return eng::Fail("no bundle file at " + path);
    }
    auto opened = eng::codec::ZipReader::Open(path);
    if (!opened) {
        return eng::Fail(opened.error());
    }
    auto reader = std::make_unique<eng::codec::ZipReader>(std::move(opened.value()));
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<AssetBundle>(new AssetBundle(path, std::move(reader)));
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!reader_) {
        return names;
    }
    for (const auto& e : reader_->Entries()) {
        if (!e.isDirectory && !e.isSymlink) {
            names.push_back(e.name);
        }
    }
    return names;
}

// Scans the entries in archive order and reads the first match, so the index i must be the
// position in the full list, skipped entries included. Each call reads the entry again; nothing is
// cached.
std::shared_ptr<ResObject> AssetBundle::LoadAsset(std::string_view name) {
    if (!reader_) {
        return nullptr;
    }
    const auto& entries = reader_->Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name != name || entries[i].isDirectory || entries[i].isSymlink) {
            continue;
        }
        auto bytes = reader_->Read(i);
        if (!bytes) {
            return nullptr;
        }
        return MakeResObject(std::make_shared<const eng::Asset>(std::string(name), eng::codec::AsText(bytes.value())));
    }
    return nullptr;
}

eng::Result<std::shared_ptr<AssetBundleManifest>> AssetBundle::LoadManifest() {
    auto text = std::dynamic_pointer_cast<TextAsset>(LoadAsset(kManifestEntry));
    // An absent entry, or an object that is not a TextAsset, is a success holding null, so callers
    // test the result and then the pointer.
    if (!text) {
        return std::shared_ptr<AssetBundleManifest>();
    }
    return AssetBundleManifest::Parse(text->text());
}

void AssetBundle::Unload() { reader_.reset(); }

eng::Result<std::shared_ptr<AssetBundleManifest>> AssetBundleManifest::Parse(std::string_view json) {
    auto m = eng::PackageManifest::Parse(json);
    if (!m) {
        return eng::Fail(m.error());
    }
    return std::make_shared<AssetBundleManifest>(std::move(m).value());
}

// Dependencies of dependencies are not followed: if a needs b and b needs c, asking for a gives
// only b.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    for (const auto& b : manifest_.bundles) {
        if (b.name == bundle) {
            return b.dependencies;
        }
    }
    return {};
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    names.reserve(manifest_.bundles.size());
    for (const auto& b : manifest_.bundles) {
        names.push_back(b.name);
    }
    return names;
}

}  // namespace wendle
