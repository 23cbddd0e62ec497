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
    if (value.type != json::ValueType::Array) {
        return Fail(std::string("\"") + what + "\" is not an array");
    }
    for (const json::FlatValue& item : value.elements) {
        if (item.type != json::ValueType::Text) {
            return Fail(std::string("\"") + what + "\" holds a value that is not a string");
        }
        out.push_back(item.text);
    }
    return Status::Ok();
}

Result<BundleInfo> ReadBundle(const json::FlatValue& value) {
    if (value.type != json::ValueType::Object) {
        return Fail(std::string("a bundle is not a JSON object"));
    }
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
    return info;
}

}  // namespace

bool IsSafeAssetLocation(std::string_view location) {
    // Locations are written one way only: no empty or "." segments and no '\' (which the
    // join would take for a separator); what may leave a folder is the join's to refuse.
    if (location.find('\\') != std::string_view::npos || !Files::CheckRelative(location)) {
        return false;
    }
    size_t start = 0;
    while (start <= location.size()) {
        const size_t end = std::min(location.find('/', start), location.size());
        const std::string_view part = location.substr(start, end - start);
        if (part.empty() || part == ".") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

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
    if (Status checked = m.Check(); !checked) {
        return Fail(checked.error());
    }
    return m;
}

Status PackageManifest::Check() const {
    if (package.empty()) {
        return Fail(std::string("the package name is empty"));
    }
    std::set<std::string_view> names;
    std::set<std::string_view> locations;
    for (const BundleInfo& b : bundles) {
        if (b.name.empty()) {
            return Fail(std::string("a bundle name is empty"));
        }
        if (!names.insert(b.name).second) {
            return Fail("bundle \"" + b.name + "\" is listed twice");
        }
        for (const std::string& loc : b.assets) {
            if (!IsSafeAssetLocation(loc)) {
                return Fail("bundle \"" + b.name + "\" lists an unsafe location \"" + loc + "\"");
            }
            if (!locations.insert(loc).second) {
                return Fail("location \"" + loc + "\" is listed twice");
            }
        }
    }
    for (const BundleInfo& b : bundles) {
        for (const std::string& dep : b.dependencies) {
            if (!names.count(dep)) {
                return Fail("bundle \"" + b.name + "\" depends on unknown bundle \"" + dep + "\"");
            }
        }
    }
    return Status::Ok();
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
