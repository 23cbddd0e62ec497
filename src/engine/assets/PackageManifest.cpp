// The manifest of an asset package: parsed with simdjson, written with RapidJSON.
#include "engine/assets/PackageManifest.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <set>
#include <simdjson.h>

namespace eng {

namespace {

bool Fail(std::string* error, std::string what) {
    if (error) {
        *error = std::move(what);
    }
    return false;
}

// Reads an array of strings into `out`.
bool ReadStrings(simdjson::dom::element value, const char* what, std::vector<std::string>& out, std::string* error) {
    simdjson::dom::array arr;
    if (value.get_array().get(arr)) {
        return Fail(error, std::string("\"") + what + "\" is not an array");
    }
    for (simdjson::dom::element item : arr) {
        std::string_view s;
        if (item.get_string().get(s)) {
            return Fail(error, std::string("\"") + what + "\" holds a value that is not a string");
        }
        out.emplace_back(s);
    }
    return true;
}

}  // namespace

bool IsSafeAssetLocation(std::string_view location) {
    if (location.empty() || location.front() == '/') {
        return false;
    }
    size_t start = 0;
    while (start <= location.size()) {
        size_t end = location.find('/', start);
        if (end == std::string_view::npos) {
            end = location.size();
        }
        std::string_view part = location.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        for (char c : part) {
            if (c == '\\' || c == '\0') {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

std::optional<PackageManifest> PackageManifest::Parse(std::string_view json, std::string* error) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (auto err = parser.parse(json.data(), json.size(), true).get(root)) {
        Fail(error, std::string("manifest is not JSON: ") + simdjson::error_message(err));
        return std::nullopt;
    }
    simdjson::dom::object obj;
    if (root.get_object().get(obj)) {
        Fail(error, "manifest is not a JSON object");
        return std::nullopt;
    }
    PackageManifest m;
    std::string_view name;
    if (obj["package"].get_string().get(name)) {
        Fail(error, "manifest has no \"package\" name");
        return std::nullopt;
    }
    m.package = std::string(name);
    simdjson::dom::array bundles;
    if (obj["bundles"].get_array().get(bundles)) {
        Fail(error, "manifest has no \"bundles\" array");
        return std::nullopt;
    }
    for (simdjson::dom::element b : bundles) {
        simdjson::dom::object bo;
        if (b.get_object().get(bo)) {
            Fail(error, "a bundle is not a JSON object");
            return std::nullopt;
        }
        BundleInfo info;
        std::string_view bname;
        if (bo["name"].get_string().get(bname)) {
            Fail(error, "a bundle has no \"name\"");
            return std::nullopt;
        }
        info.name = std::string(bname);
        simdjson::dom::element deps;
        if (!bo["dependencies"].get(deps) && !ReadStrings(deps, "dependencies", info.dependencies, error)) {
            return std::nullopt;
        }
        simdjson::dom::element assets;
        if (bo["assets"].get(assets)) {
            Fail(error, "bundle \"" + info.name + "\" has no \"assets\"");
            return std::nullopt;
        }
        if (!ReadStrings(assets, "assets", info.assets, error)) {
            return std::nullopt;
        }
        m.bundles.push_back(std::move(info));
    }
    if (!m.Check(error)) {
        return std::nullopt;
    }
    return m;
}

bool PackageManifest::Check(std::string* error) const {
    if (package.empty()) {
        return Fail(error, "the package name is empty");
    }
    std::set<std::string_view> names;
    std::set<std::string_view> locations;
    for (const BundleInfo& b : bundles) {
        if (b.name.empty()) {
            return Fail(error, "a bundle name is empty");
        }
        if (!names.insert(b.name).second) {
            return Fail(error, "bundle \"" + b.name + "\" is listed twice");
        }
        for (const std::string& loc : b.assets) {
            if (!IsSafeAssetLocation(loc)) {
                return Fail(error, "bundle \"" + b.name + "\" lists an unsafe location \"" + loc + "\"");
            }
            if (!locations.insert(loc).second) {
                return Fail(error, "location \"" + loc + "\" is listed twice");
            }
        }
    }
    for (const BundleInfo& b : bundles) {
        for (const std::string& dep : b.dependencies) {
            if (!names.count(dep)) {
                return Fail(error, "bundle \"" + b.name + "\" depends on unknown bundle \"" + dep + "\"");
            }
        }
    }
    return true;
}

std::string PackageManifest::ToJson() const {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    auto str = [&w](const std::string& s) { w.String(s.data(), static_cast<rapidjson::SizeType>(s.size())); };
    w.StartObject();
    w.Key("package");
    str(package);
    w.Key("bundles");
    w.StartArray();
    for (const BundleInfo& b : bundles) {
        w.StartObject();
        w.Key("name");
        str(b.name);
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
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}

}  // namespace eng
