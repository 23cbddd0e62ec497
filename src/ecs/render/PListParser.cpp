// Reading sprite-sheet description files into frame groups, and the process's sheet table.
#include "ecs/render/PListParser.h"

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/json/JsonDom.h"
#include "util/game/StringMap.h"

namespace wendle {
namespace {

using eng::json::JsonDomValue;

// The table, which also answers the factory's frame-count questions.
struct SheetTable final : ISpriteSheetFrames {
    // From sheet key to sheet; within a sheet, `items` goes from group key to frames.
    std::map<int32_t, PList> dict;
    std::set<std::pair<int32_t, int32_t>> missingLogged;  // a missing group is logged once

    // Answers 0 for an unknown sheet or group and, unlike `PListParser::Find`, logs nothing.
    int32_t FrameCount(int32_t plistKey, int32_t spriteKey) override {
        auto sheet = dict.find(plistKey);
        if (sheet == dict.end()) {
            return 0;
        }
        auto group = sheet->second.items.find(spriteKey);
        return group == sheet->second.items.end() ? 0 : group->second.total;
    }
};

// The single table of the process. `AddPList` installs its address as the frame-count source, so
// the table has to stay where it is.
SheetTable& Table() { return eng::Global<SheetTable>(); }

// Reads the integer members named by the single letters of `names` in one pass (the first of a
// repeated name counts, other members are ignored); false unless each is there and inside
// [lo[i], hi].
template <size_t N>
bool ReadInts(const JsonDomValue& obj, std::string_view names, const std::array<int32_t, N>& lo, int32_t hi,
              std::array<int32_t, N>& out) {
    // Bit i stands for the member named `names[i]`.
    unsigned seen = 0;
    const bool ok = obj.ForEachMember([&](std::string_view name, const JsonDomValue& value) {
        // The letters looked at one by one: a search call would cost more than the few letters.
        size_t i = N;
        if (name.size() == 1) {
            for (size_t k = 0; k < N; ++k) {
                if (names[k] == name[0]) {
                    i = k;
                    break;
                }
            }
        }
        // Returning true goes on to the next member, which is how foreign and repeated names are
        // skipped. Returning false ends the walk and refuses the object.
        if (i == N || (seen & (1u << i)) != 0) {
            return true;
        }
        seen |= 1u << i;
        int64_t v = 0;
        // The range is checked on the 64-bit value, so the narrowing below cannot change it.
        if (!value.ReadInt64(v) || v < lo[i] || v > hi) {
            return false;
        }
        out[i] = static_cast<int32_t>(v);
        return true;
    });
    // Each of the N bits has to be set: for the four members of a rectangle the mask is 16 - 1 =
    // 15.
    return ok && seen == (1u << N) - 1;
}

bool ReadSize(const JsonDomValue& obj, int32_t maxPixels, PListSize& out) {
    std::array<int32_t, 2> v{};
    // The order of the letters fixes the order in `v`. A size of 0 passes here; `ReadFile` is the
    // one that refuses it, for a frame's rectangles.
    if (!ReadInts<2>(obj, "wh", {0, 0}, maxPixels, v)) {
        return false;
    }
    out = {v[0], v[1]};
    return true;
}

bool ReadRect(const JsonDomValue& obj, int32_t maxPixels, SpriteRect& out) {
    std::array<int32_t, 4> v{};
    // x and y may be negative down to `-maxPixels`, while width and height start at 0.
    if (!ReadInts<4>(obj, "xywh", {-maxPixels, -maxPixels, 0, 0}, maxPixels, v)) {
        return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// One frame record (the first of a repeated member counts; members of other names are ignored).
bool ReadItem(const JsonDomValue& obj, int32_t maxPixels, SpriteItem& item) {
    enum : unsigned { kRotated = 1, kTrimmed = 2, kSource = 4, kFrame = 8, kTrim = 16 };
    unsigned seen = 0;
    // True the first time a bit is asked for, marking it on the way, and false from then on.
    auto once = [&seen](unsigned bit) { return (seen & bit) == 0 ? (seen |= bit, true) : false; };
    const bool ok = obj.ForEachMember([&](std::string_view name, const JsonDomValue& value) {
        if (name == "frame") {
            // A repeated member yields true without being read, so it can neither overwrite the
            // first nor refuse the record. The first one decides by whether it reads well.
            return !once(kFrame) || ReadRect(value, maxPixels, item.frame);
        }
        if (name == "spriteSourceSize") {
            return !once(kTrim) || ReadRect(value, maxPixels, item.spriteSourceSize);
        }
        if (name == "sourceSize") {
            return !once(kSource) || ReadSize(value, maxPixels, item.sourceSize);
        }
        if (name == "rotated" || name == "trimmed") {
            if (!once(name == "rotated" ? kRotated : kTrimmed)) {
                return true;
            }
            // A flag that is present has to be a boolean; another type refuses the record.
            const std::optional<bool> flag = value.Bool();
            if (!flag) {
                return false;
            }
            (name == "rotated" ? item.rotated : item.trimmed) = *flag;
        }
        return true;
    });
    // The three size members are required. The two flags are left out of the mask, so a record
    // without them keeps the `SpriteItem` defaults.
    return ok && (seen & (kSource | kFrame | kTrim)) == (kSource | kFrame | kTrim);
}

// Reads the file's meta data and hands each frame, in file order, to `frame(name, item)`, which
// may refuse the file by returning a reason. The names live as long as `doc`.
template <class F>
eng::Result<MetaData> ReadFile(const eng::json::JsonDom& doc, const PListLimits& limits, F&& frame) {
    const JsonDomValue root = doc.Root();
    if (!root.IsObject()) {
        return eng::Fail(std::string("not a JSON object"));
    }
    MetaData meta;
    // The meta object is optional, and a missing one leaves `meta` at its defaults. An `image`
    // that is not text is passed over, but a `size` that is present has to be valid.
    if (const JsonDomValue m = root.Member("meta"); m.Exists()) {
        if (!m.IsObject()) {
            return eng::Fail(std::string("meta is not an object"));
        }
        if (const std::optional<std::string_view> image = m.Member("image").Text()) {
            meta.image = *image;
        }
        if (const JsonDomValue size = m.Member("size"); size.Exists() && !ReadSize(size, limits.maxPixels, meta.size)) {
            return eng::Fail(std::string("meta.size is not a size"));
        }
    }
    const JsonDomValue frames = root.Member("frames");
    if (!frames.IsObject()) {
        return eng::Fail(std::string("no frames object"));
    }
    // Checked before the walk, so an oversized file is refused without reading a single frame.
    if (frames.MemberCount() > limits.maxFrames) {
        return eng::Fail(std::string("too many frames"));
    }
    size_t index = 0;
    std::string reason;
    // `reason` carries the outcome: the walk goes on while it is empty and stops at the first
    // refused frame. The callback comes last in the chain, so it receives only complete items
    // whose rectangles have a width and height above 0.
    frames.ForEachMember([&](std::string_view name, const JsonDomValue& value) {
        SpriteItem item;
        if (!value.IsObject()) {
            reason = "frame " + std::to_string(index) + " is not an object";
        } else if (!ReadItem(value, limits.maxPixels, item)) {
            reason = "frame " + std::to_string(index) + " has a bad member";
        } else if (item.frame.w == 0 || item.frame.h == 0 || item.spriteSourceSize.w == 0 ||
                   item.spriteSourceSize.h == 0) {
            // The pivot divides by the trimmed size and the quad by the frame size.
            reason = "frame " + std::to_string(index) + " has width or height 0";
        } else {
            reason = frame(index, name, item);
        }
        ++index;
        return reason.empty();
    });
    if (!reason.empty()) {
        return eng::Fail(std::move(reason));
    }
    return meta;
}

eng::Result<eng::json::JsonDom> ParseText(std::string_view text, const PListLimits& limits) {
    // Stands before the parse, so no document is built from a text over the limit.
    if (text.size() > limits.maxBytes) {
        return eng::Fail(std::string("description file too long"));
    }
    auto doc = eng::json::JsonDom::Parse(text);
    if (!doc) {
        return eng::Fail("not JSON (" + doc.error() + ")");
    }
    return doc;
}

}  // namespace

eng::Vector2 SpriteItem::SpritePivot(eng::Vector2 pivot, bool flipX) const {
    eng::Vector2 result = SpritePivotOld(pivot);
    if (flipX) {
        // Mirrors the pivot across the sprite's width: 0.3 becomes 0.7.
        result.x = 1.0f - result.x;
    }
    return result;
}

// Moves a pivot given for the untrimmed image onto the trimmed rectangle. Take a 100 x 80 source
// with the trimmed part at (10, 20), sized 50 x 40, and the pivot (0.5, 0.25). Then x is (50 - 10)
// / 50 = 0.8, and y is (20 - 60 + 40) / 40 = 0, the lower edge of the trimmed part. The result may
// fall outside 0 to 1 when the pivot lies in the trimmed-off border.
eng::Vector2 SpriteItem::SpritePivotOld(eng::Vector2 pivot) const {
    const float x = (pivot.x * static_cast<float>(sourceSize.w) - static_cast<float>(spriteSourceSize.x)) /
                    static_cast<float>(spriteSourceSize.w);
    const float y = (static_cast<float>(spriteSourceSize.y) - (1.0f - pivot.y) * static_cast<float>(sourceSize.h) +
                     static_cast<float>(spriteSourceSize.h)) /
                    static_cast<float>(spriteSourceSize.h);
    return {x, y};
}

eng::Result<PListSerialize> PListSerialize::Read(std::string_view plistText, const PListLimits& limits) {
    auto doc = ParseText(plistText, limits);
    if (!doc) {
        return eng::Fail(doc.error());
    }
    PListSerialize out;
    // Keeps the frames in file order under their full names, without grouping, and refuses none
    // itself.
    auto meta = ReadFile(*doc, limits, [&out](size_t, std::string_view name, const SpriteItem& item) {
        out.frames.emplace_back(std::string(name), item);
        return std::string();
    });
    if (!meta) {
        return eng::Fail(meta.error());
    }
    out.meta = std::move(*meta);
    return out;
}

// Builds groups from runs of neighbouring frames. The names "a/1", "a/2", "b/1" give group "a"
// with two frames and "b" with one; a further "a/3" would refuse the file, because the run of "a"
// has ended.
eng::Result<ParsedPList> PListParser::Parse(std::string_view plistText, const PListLimits& limits) {
    auto doc = ParseText(plistText, limits);
    if (!doc) {
        return eng::Fail(doc.error());
    }
    ParsedPList out;
    // Group names point into the document, which outlives this walk.
    std::unordered_set<std::string_view> closed;  // groups whose run has ended
    // Empty until the first frame. A group name cannot be empty itself, so this doubles as the
    // sign that no run is open.
    std::string_view current;
    ItemFrames list;
    auto store = [&] {
        list.total = static_cast<int32_t>(list.frames.size());
        closed.insert(current);
        const size_t lastSize = list.frames.size();
        // The name is copied because the result outlives the document that `current` points into.
        out.groups.emplace_back(std::string(current), std::move(list));
        list = ItemFrames{};
        list.frames.reserve(lastSize);  // the groups of a sheet are mostly of one length
    };
    auto meta = ReadFile(*doc, limits, [&](size_t index, std::string_view name, const SpriteItem& item) {
        // The last slash separates group and frame, so "x/y/0" belongs to group "x/y".
        const size_t slash = name.rfind('/');
        // An empty group name would merge into the group after it.
        if (slash == std::string_view::npos || slash == 0) {
            return "frame " + std::to_string(index) + " has no group name";
        }
        const std::string_view group = name.substr(0, slash);
        if (group != current) {
            if (!current.empty()) {
                store();
            }
            // Comes after `store`, which has just added the ended run to `closed`.
            if (closed.count(group) != 0) {
                return std::string("a frame group stands in two separate runs");
            }
            current = group;
        }
        list.frames.push_back(item);
        return std::string();
    });
    if (!meta) {
        return eng::Fail(meta.error());
    }
    // A run is stored when the next one begins, so the last run has to be stored here.
    store();
    out.atlasSize = meta->size;
    return out;
}

// A sheet that is already loaded is kept, not replaced, and a text that fails to parse leaves the
// table as it was. Both cases are logged and return false.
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
    // The sheet enters the table only once its groups are complete.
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
    // Forgetting the logged pairs lets a group that is missing after a reload be reported again.
    table.missingLogged.clear();
}

std::map<int32_t, PList>& PListParser::PListDict() { return Table().dict; }

// The pointer leads into the table. Adding other sheets does not move the frames, as map nodes
// keep their place, but `Clear` ends its validity. Null when the sheet or the group is missing.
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

// Loads one sheet and starts the next from its callback, so sheets are added in list order and
// never two at a time. `source` is held by reference and must live until the last callback has
// run. `finished` is shared, so each step passes on the same function.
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
                        // A sheet that fails is logged and skipped. The chain goes on, so
                        // `finished` runs at the end even when sheets are missing.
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
    // The table is emptied first because `AddPList` refuses keys that are already there, which
    // would make a second `Load` keep the old sheets.
    PListParser::Clear();
    LoadFrom(source, 0, std::make_shared<std::function<void()>>(std::move(finished)));
}

}  // namespace wendle
