// Reading sprite-sheet description files into frame groups, and the process's sheet table.
#include "ecs/render/PListParser.h"

#include <memory>
#include <set>
#include <unordered_set>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/json/JsonTree.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

using Value = eng::json::JsonTree::Value;

// The table, which also answers the factory's frame-count questions.
struct SheetTable final : ISpriteSheetFrames {
    std::map<int32_t, PList> dict;
    std::set<std::pair<int32_t, int32_t>> missingLogged;  // a missing group is logged once

    int32_t FrameCount(int32_t plistKey, int32_t spriteKey) override {
        auto sheet = dict.find(plistKey);
        if (sheet == dict.end()) {
            return 0;
        }
        auto group = sheet->second.items.find(spriteKey);
        return group == sheet->second.items.end() ? 0 : group->second.total;
    }
};

SheetTable& Table() { return eng::Global<SheetTable>(); }

bool ReadInt(const Value& obj, const char* name, int32_t lo, int32_t hi, int32_t& out) {
    auto it = obj.FindMember(name);
    if (it == obj.MemberEnd() || !it->value.IsInt()) {
        return false;
    }
    const int value = it->value.GetInt();
    if (value < lo || value > hi) {
        return false;
    }
    out = value;
    return true;
}

bool ReadBool(const Value& obj, const char* name, bool& out) {
    auto it = obj.FindMember(name);
    if (it == obj.MemberEnd()) {
        return true;  // carried only; an absent flag is false
    }
    if (!it->value.IsBool()) {
        return false;
    }
    out = it->value.GetBool();
    return true;
}

bool ReadSize(const Value& obj, const char* name, int32_t maxPixels, PListSize& out) {
    auto it = obj.FindMember(name);
    return it != obj.MemberEnd() && it->value.IsObject() && ReadInt(it->value, "w", 0, maxPixels, out.w) &&
           ReadInt(it->value, "h", 0, maxPixels, out.h);
}

bool ReadRect(const Value& obj, const char* name, int32_t maxPixels, SpriteRect& out) {
    auto it = obj.FindMember(name);
    return it != obj.MemberEnd() && it->value.IsObject() && ReadInt(it->value, "x", -maxPixels, maxPixels, out.x) &&
           ReadInt(it->value, "y", -maxPixels, maxPixels, out.y) && ReadInt(it->value, "w", 0, maxPixels, out.w) &&
           ReadInt(it->value, "h", 0, maxPixels, out.h);
}

eng::Result<PListSerialize> ReadSerialize(std::string_view text, const PListLimits& limits) {
    if (text.size() > limits.maxBytes) {
        return eng::Fail("description file too long");
    }
    auto tree = eng::json::JsonTree::Parse(text);
    if (!tree) {
        return eng::Fail("not JSON (" + tree.error() + ")");
    }
    const Value& root = tree->Root();
    if (!root.IsObject()) {
        return eng::Fail(std::string("not a JSON object"));
    }
    PListSerialize out;
    auto meta = root.FindMember("meta");
    if (meta != root.MemberEnd()) {
        if (!meta->value.IsObject()) {
            return eng::Fail(std::string("meta is not an object"));
        }
        auto image = meta->value.FindMember("image");
        if (image != meta->value.MemberEnd() && image->value.IsString()) {
            out.meta.image.assign(image->value.GetString(), image->value.GetStringLength());
        }
        if (meta->value.HasMember("size") && !ReadSize(meta->value, "size", limits.maxPixels, out.meta.size)) {
            return eng::Fail(std::string("meta.size is not a size"));
        }
    }
    auto frames = root.FindMember("frames");
    if (frames == root.MemberEnd() || !frames->value.IsObject()) {
        return eng::Fail(std::string("no frames object"));
    }
    if (frames->value.MemberCount() > limits.maxFrames) {
        return eng::Fail(std::string("too many frames"));
    }
    for (auto m = frames->value.MemberBegin(); m != frames->value.MemberEnd(); ++m) {
        std::string name(m->name.GetString(), m->name.GetStringLength());
        if (!m->value.IsObject()) {
            return eng::Fail("frame " + std::to_string(out.frames.size()) + " is not an object");
        }
        SpriteItem item;
        const Value& v = m->value;
        if (!ReadBool(v, "rotated", item.rotated) || !ReadBool(v, "trimmed", item.trimmed) ||
            !ReadSize(v, "sourceSize", limits.maxPixels, item.sourceSize) ||
            !ReadRect(v, "frame", limits.maxPixels, item.frame) ||
            !ReadRect(v, "spriteSourceSize", limits.maxPixels, item.spriteSourceSize)) {
            return eng::Fail("frame " + std::to_string(out.frames.size()) + " has a bad member");
        }
        // The pivot divides by the trimmed size and the quad by the frame size.
        if (item.frame.w == 0 || item.frame.h == 0 || item.spriteSourceSize.w == 0 || item.spriteSourceSize.h == 0) {
            return eng::Fail("frame " + std::to_string(out.frames.size()) + " has width or height 0");
        }
        out.frames.emplace_back(std::move(name), item);
    }
    return out;
}

}  // namespace

eng::Vector2 SpriteItem::SpritePivot(eng::Vector2 pivot, bool flipX) const {
    eng::Vector2 result = SpritePivotOld(pivot);
    if (flipX) {
        result.x = 1.0f - result.x;
    }
    return result;
}

eng::Vector2 SpriteItem::SpritePivotOld(eng::Vector2 pivot) const {
    const float x = (pivot.x * static_cast<float>(sourceSize.w) - static_cast<float>(spriteSourceSize.x)) /
                    static_cast<float>(spriteSourceSize.w);
    const float y = (static_cast<float>(spriteSourceSize.y) - (1.0f - pivot.y) * static_cast<float>(sourceSize.h) +
                     static_cast<float>(spriteSourceSize.h)) /
                    static_cast<float>(spriteSourceSize.h);
    return {x, y};
}

eng::Result<ParsedPList> PListParser::Parse(std::string_view plistText, const PListLimits& limits) {
    auto serialize = ReadSerialize(plistText, limits);
    if (!serialize) {
        return eng::Fail(serialize.error());
    }
    ParsedPList out;
    out.atlasSize = serialize->meta.size;
    std::unordered_set<std::string> closed;  // groups whose run has ended
    std::string current;
    ItemFrames list;
    auto store = [&] {
        list.total = static_cast<int32_t>(list.frames.size());
        closed.insert(current);
        out.groups.emplace_back(current, std::move(list));
        list = ItemFrames{};
    };
    size_t index = 0;
    for (const auto& [name, item] : serialize->frames) {
        const size_t slash = name.rfind('/');
        // An empty group name would merge into the group after it.
        if (slash == std::string::npos || slash == 0) {
            return eng::Fail("frame " + std::to_string(index) + " has no group name");
        }
        ++index;
        std::string group = name.substr(0, slash);
        if (!current.empty() && group != current) {
            store();
        }
        if (group != current && closed.count(group) != 0) {
            return eng::Fail("a frame group stands in two separate runs");
        }
        list.frames.push_back(item);
        current = std::move(group);
    }
    store();
    return out;
}

bool PListParser::AddPList(int32_t key, std::string_view plistText) {
    SheetTable& table = Table();
    if (table.dict.count(key) != 0) {
        eng::Logger::Write(eng::LogType::Error,
                           "PListParser.AddPList: sheet " + GetStringMapValue(key) + " is already loaded");
        return false;
    }
    auto parsed = Parse(plistText);
    if (!parsed) {
        eng::Logger::Write(eng::LogType::Error,
                           "PListParser.AddPList: sheet " + GetStringMapValue(key) + " refused: " + parsed.error());
        return false;
    }
    PList plist;
    plist.atlasSize = parsed->atlasSize;
    for (const auto& [name, frames] : parsed->groups) {
        plist.items[GetStringMapKey(name)] = frames;
    }
    table.dict.emplace(key, std::move(plist));
    ISpriteSheetFrames::Install(&table);
    return true;
}

void PListParser::Clear() {
    SheetTable& table = Table();
    for (auto& [key, plist] : table.dict) {
        plist.items.clear();
    }
    table.dict.clear();
    table.missingLogged.clear();
}

std::map<int32_t, PList>& PListParser::PListDict() { return Table().dict; }

const ItemFrames* PListParser::Find(int32_t plist, int32_t group) {
    SheetTable& table = Table();
    auto sheet = table.dict.find(plist);
    if (sheet != table.dict.end()) {
        auto it = sheet->second.items.find(group);
        if (it != sheet->second.items.end()) {
            return &it->second;
        }
    }
    if (table.missingLogged.emplace(plist, group).second) {
        eng::Logger::Write(eng::LogType::Warning,
                           "sprite sheet " + GetStringMapValue(plist) + " has no group " + GetStringMapValue(group));
    }
    return nullptr;
}

namespace {

void LoadFrom(IPListTextSource& source, size_t index, std::shared_ptr<std::function<void()>> finished) {
    if (index >= std::size(PListAssetEmbedded::_files)) {
        if (*finished) {
            (*finished)();
        }
        return;
    }
    const std::string_view name = PListAssetEmbedded::_files[index];
    source.LoadText(std::string(PListAssetEmbedded::_rootPath) + std::string(name),
                    [&source, index, name, finished](std::optional<std::string> text) {
                        if (!text) {
                            eng::Logger::Write(eng::LogType::Error,
                                               "PListAssetEmbedded: sheet " + std::string(name) + " failed to load");
                        } else {
                            (void)PListParser::AddPList(GetStringMapKey(name), *text);
                        }
                        LoadFrom(source, index + 1, finished);
                    });
}

}  // namespace

void PListAssetEmbedded::Load(IPListTextSource& source, std::function<void()> finished) {
    PListParser::Clear();
    LoadFrom(source, 0, std::make_shared<std::function<void()>>(std::move(finished)));
}

}  // namespace wendle
