// The manifest of an asset package: read with the flat JSON reader, written with RapidJSON.
#include "engine/assets/PackageManifest.h"

#include <algorithm>
#include <set>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/app/Files.h"
#include "engine/json/FlatObject.h"

namespace eng {

namespace {

// The texts of an array member.
Status ReadStrings(const json::FlatValue& value, const char* what, std::vector<std::string>& out) {
    // The caller passes the member's key as `what`, so one message form serves both "dependencies"
    // and "assets".
    if (value.type != json::ValueType::Array) {
        return Fail(std::string("\"") + what + "\" is not an array");
    }
    for (const json::FlatValue& item : value.elements) {
        if (item.type != json::ValueType::Text) {
            return Fail(std::string("\"") + what + "\" holds a value that is not a string");
        }
        // Texts are appended as they are read, so a bad element leaves the earlier ones in `out`.
        // ReadBundle gives up the whole bundle then, so no partial list gets out.
        out.push_back(item.text);
    }
    return Status::Ok();
}

// Builds one bundle from an element of the "bundles" array. Only shape and types are judged here;
// names, digests and locations are left to Check, which sees all bundles together.
Result<BundleInfo> ReadBundle(const json::FlatValue& value) {
    if (value.type != json::ValueType::Object) {
        return Fail(std::string("a bundle is not a JSON object"));
    }
    // A bundle is an object inside an array, so its raw text goes through the flat reader a second
    // time to reach its own members.
    auto bundle = json::FlatObject::Parse(value.raw);
    if (!bundle) {
        return Fail(std::string("a bundle is not a JSON object"));
    }
    BundleInfo info;
    auto name = bundle->Text("name");
    if (!name) {
        return Fail(std::string("a bundle has no \"name\""));
    }
    info.name = std::string(*name);
    // "dependencies" may be left out and then stays empty, while a bundle without "assets" is
    // refused below.
    if (const json::FlatValue* deps = bundle->Find("dependencies")) {
        if (Status read = ReadStrings(*deps, "dependencies", info.dependencies); !read) {
            return Fail(read.error());
        }
    }
    const json::FlatValue* assets = bundle->Find("assets");
    if (!assets) {
        return Fail("bundle \"" + info.name + "\" has no \"assets\"");
    }
    if (Status read = ReadStrings(*assets, "assets", info.assets); !read) {
        return Fail(read.error());
    }
    // The presence of "file" makes "size", "md5" and "crc32" required as well. Without it those
    // three are ignored and the file fields keep their empty defaults.
    if (bundle->Find("file")) {
        auto file = bundle->Text("file");
        auto size = bundle->Integer("size");
        auto md5 = bundle->Text("md5");
        auto crc = bundle->Text("crc32");
        // The sign is tested before the cast to unsigned: a size of -1 would otherwise become
        // 18446744073709551615.
        if (!file || !size || *size < 0 || !md5 || !crc) {
            return Fail("bundle \"" + info.name +
                        "\" has a file without a text \"file\", \"md5\", \"crc32\" or "
                        "a whole \"size\"");
        }
        info.fileName = std::string(*file);
        info.fileSize = static_cast<uint64_t>(*size);
        info.fileMd5 = std::string(*md5);
        info.fileCrc32 = std::string(*crc);
    }
    return info;
}

}  // namespace

// Runs the path check first, then walks the segments between slashes. "Assets/a.json" passes;
// "Assets//a.json" and "./a.json" do not. One spelling per path matters because Check finds
// duplicate locations by comparing plain text.
bool IsSafeAssetLocation(std::string_view location) {
    // Locations are written one way only: no empty or "." segments and no '\' (which the
    // join would take for a separator); what may leave a folder is the join's to refuse.
    if (location.find('\\') != std::string_view::npos || !Files::CheckRelative(location)) {
        return false;
    }
    size_t start = 0;
    // The loop also runs when `start` equals the size, which is how a trailing slash is caught.
    // For "a/" the first part ends at 1, `start` becomes 2, and the part from 2 is empty, so the
    // text is refused.
    while (start <= location.size()) {
        // `find` gives npos for the last segment, and `min` turns that into the end of the text.
        // `start` then becomes size + 1 and the loop ends.
        const size_t end = std::min(location.find('/', start), location.size());
        const std::string_view part = location.substr(start, end - start);
        if (part.empty() || part == ".") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

namespace {

// Upper-case digits are refused because digests are compared as text. An empty text passes, so
// callers test the length themselves.
bool IsLowerHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

// The length must be 47, 40 digits and the 7 characters of the suffix. It is tested first, so
// `substr(0, 40)` is exactly the part before ".bundle". No separator can pass, which lets the name
// be appended to a folder path.
bool IsSafeBundleFileName(std::string_view name) {
    constexpr std::string_view kSuffix = ".bundle";
    return name.size() == 40 + kSuffix.size() && name.ends_with(kSuffix) && IsLowerHex(name.substr(0, 40));
}

// The version becomes part of a file name, so no separator is among the allowed characters. Dots
// are allowed, as in "1.2.0_rc-1", which is why "." and ".." need refusing by name.
bool IsSafePackageVersion(std::string_view version) {
    return !version.empty() && version.size() <= 64 && version != "." && version != ".." &&
           std::all_of(version.begin(), version.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' ||
                      c == '_' || c == '-';
           });
}

// Reads the top-level members, then each bundle through ReadBundle, and returns the manifest only
// after Check has accepted it. The first failure ends the parse.
Result<PackageManifest> PackageManifest::Parse(std::string_view json) {
    auto obj = json::FlatObject::Parse(json);
    if (!obj) {
        return Fail("manifest is " + obj.error());
    }
    PackageManifest m;
    auto name = obj->Text("package");
    if (!name) {
        return Fail(std::string("manifest has no \"package\" name"));
    }
    m.package = std::string(*name);
    // A missing version is fine, but one that is present must be a text. An empty text counts as
    // no version, both in Check and in ToJson.
    if (obj->Find("version")) {
        auto version = obj->Text("version");
        if (!version) {
            return Fail(std::string("manifest \"version\" is not a string"));
        }
        m.version = std::string(*version);
    }
    const json::FlatValue* bundles = obj->Find("bundles");
    if (!bundles || bundles->type != json::ValueType::Array) {
        return Fail(std::string("manifest has no \"bundles\" array"));
    }
    for (const json::FlatValue& b : bundles->elements) {
        auto info = ReadBundle(b);
        if (!info) {
            return Fail(info.error());
        }
        m.bundles.push_back(std::move(info).value());
    }
    // Check waits until all bundles are read, since a dependency may name a bundle that comes
    // later in the array.
    if (Status checked = m.Check(); !checked) {
        return Fail(checked.error());
    }
    return m;
}

// Tests a manifest whether it was parsed or filled in by code, as the packer does before writing
// one. The first pass checks each bundle and collects the names; the second resolves dependencies
// against them.
Status PackageManifest::Check() const {
    if (package.empty()) {
        return Fail(std::string("the package name is empty"));
    }
    if (!version.empty() && !IsSafePackageVersion(version)) {
        return Fail(std::string("the package version is not a plain version text"));
    }
    // The sets hold views into the strings of `bundles`, which this const method leaves unchanged
    // while they are in use.
    std::set<std::string_view> names;
    std::set<std::string_view> locations;
    std::set<std::string_view> files;
    for (const BundleInfo& b : bundles) {
        if (b.name.empty()) {
            return Fail(std::string("a bundle name is empty"));
        }
        if (!names.insert(b.name).second) {
            return Fail("bundle \"" + b.name + "\" is listed twice");
        }
        // The digest rules apply only to a bundle with a file of its own; a plain package folder's
        // bundles skip them.
        if (!b.fileName.empty()) {
            if (!IsSafeBundleFileName(b.fileName)) {
                return Fail("bundle \"" + b.name + "\" names an unsafe file");
            }
            if (!files.insert(b.fileName).second) {
                return Fail("file \"" + b.fileName + "\" is listed twice");
            }
            if (b.fileMd5.size() != 32 || !IsLowerHex(b.fileMd5)) {
                return Fail("bundle \"" + b.name + "\" has no MD5 of 32 lower-case hexadecimal digits");
            }
            // Ten characters are enough for the largest 32-bit value, 4294967295. The text is
            // decimal, so a hexadecimal CRC containing letters is refused.
            if (b.fileCrc32.empty() || b.fileCrc32.size() > 10 ||
                !std::all_of(b.fileCrc32.begin(), b.fileCrc32.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                return Fail("bundle \"" + b.name + "\" has no decimal CRC-32");
            }
        }
        for (const std::string& loc : b.assets) {
            if (!IsSafeAssetLocation(loc)) {
                return Fail("bundle \"" + b.name + "\" lists an unsafe location \"" + loc + "\"");
            }
            // This set spans all bundles, so a location repeated within one bundle fails just as
            // one shared by two bundles does.
            if (!locations.insert(loc).second) {
                return Fail("location \"" + loc + "\" is listed twice");
            }
        }
    }
    // This needs its own pass because `names` is complete only after the first. With A listed
    // before B, A may still depend on B.
    for (const BundleInfo& b : bundles) {
        for (const std::string& dep : b.dependencies) {
            if (!names.count(dep)) {
                return Fail("bundle \"" + b.name + "\" depends on unknown bundle \"" + dep + "\"");
            }
        }
    }
    return Status::Ok();
}

// Writes the members Parse reads, under the same keys, so a key changed here must change there and
// in ReadBundle too.
std::string PackageManifest::ToJson() const {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    // The length is passed explicitly, so a text with a zero byte inside is written whole.
    auto str = [&w](const std::string& s) { w.String(s.data(), static_cast<rapidjson::SizeType>(s.size())); };
    w.StartObject();
    w.Key("package");
    str(package);
    if (!version.empty()) {
        w.Key("version");
        str(version);
    }
    w.Key("bundles");
    w.StartArray();
    for (const BundleInfo& b : bundles) {
        w.StartObject();
        w.Key("name");
        str(b.name);
        // Both arrays are written even when empty; ReadBundle would refuse a bundle without
        // "assets".
        w.Key("dependencies");
        w.StartArray();
        for (const auto& d : b.dependencies) {
            str(d);
        }
        w.EndArray();
        w.Key("assets");
        w.StartArray();
        for (const auto& a : b.assets) {
            str(a);
        }
        w.EndArray();
        // The four file members are written together or not at all, matching ReadBundle, which
        // requires the other three once "file" is there.
        if (!b.fileName.empty()) {
            w.Key("file");
            str(b.fileName);
            w.Key("size");
            w.Uint64(b.fileSize);
            w.Key("md5");
            str(b.fileMd5);
            w.Key("crc32");
            str(b.fileCrc32);
        }
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}

}  // namespace eng
