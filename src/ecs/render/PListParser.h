// The sprite-sheet reader: description files of the six atlases read into named frame groups.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ecs/factory/PListSpriteConst.h"
#include "engine/core/ResultFwd.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// A size in pixels of the sheet files (not the entity component of the same name).
struct PListSize {
    int32_t w = 0;  ///< width
    int32_t h = 0;  ///< height
    /// (w, h) as floats.
    [[nodiscard]] eng::Vector2 GetValue() const { return {static_cast<float>(w), static_cast<float>(h)}; }
    bool operator==(const PListSize&) const = default;
};

/// A rectangle in pixels, y counted from the top.
struct SpriteRect {
    int32_t x = 0;  ///< left
    int32_t y = 0;  ///< top
    int32_t w = 0;  ///< width
    int32_t h = 0;  ///< height
    bool operator==(const SpriteRect&) const = default;
};

/// One frame of an atlas.
struct SpriteItem {
    bool rotated = false;         ///< stored rotated in the atlas (carried, unused here)
    bool trimmed = false;         ///< transparent borders were cut off (carried, unused here)
    PListSize sourceSize;         ///< size of the untrimmed source
    SpriteRect frame;             ///< the frame in the atlas
    SpriteRect spriteSourceSize;  ///< where the trimmed frame lies inside the source

    /// `pivot` (normalised to the untrimmed source, y up) as a pivot of the trimmed frame;
    /// `flipX` mirrors x.
    [[nodiscard]] eng::Vector2 SpritePivot(eng::Vector2 pivot, bool flipX) const;
    /// SpritePivot without the mirror.
    [[nodiscard]] eng::Vector2 SpritePivotOld(eng::Vector2 pivot) const;
    bool operator==(const SpriteItem&) const = default;
};

/// The frames of one group, in file order.
struct ItemFrames {
    std::vector<SpriteItem> frames;  ///< the frames
    int32_t total = 0;               ///< their number
    /// The frame at `index`; the caller keeps `index` below `total`.
    [[nodiscard]] const SpriteItem& operator[](size_t index) const { return frames[index]; }
};

/// The atlas meta data of a description file.
struct MetaData {
    std::string image;  ///< atlas file name
    PListSize size;     ///< atlas size
};

/// The limits a description file is read within.
struct PListLimits {
    size_t maxBytes = 16u << 20;  ///< longest text
    size_t maxFrames = 1u << 16;  ///< most frames
    int32_t maxPixels = 1 << 14;  ///< largest coordinate or size
};

/// A description file as read: its frames by name in file order and its meta data.
struct PListSerialize {
    std::vector<std::pair<std::string, SpriteItem>> frames;  ///< frame name and frame, in file order
    MetaData meta;                                           ///< the atlas

    /// Reads `plistText` as it stands, without grouping; refused as `PListParser::Parse` refuses,
    /// but for the naming rules of the groups.
    [[nodiscard]] static eng::Result<PListSerialize> Read(std::string_view plistText, const PListLimits& limits = {});
};

/// A sheet whose groups are still named: what the pure reader gives.
struct ParsedPList {
    PListSize atlasSize;                                     ///< the atlas size
    std::vector<std::pair<std::string, ItemFrames>> groups;  ///< group name and frames, in file order
};

/// A stored sheet: its atlas size and its groups by the string-map key of their names.
struct PList {
    PListSize atlasSize;                  ///< the atlas size
    std::map<int32_t, ItemFrames> items;  ///< group key to frames
};

/// Reads description files and keeps the process's sheet table.
class PListParser {
public:
    /// Reads `plistText` into named groups. Refused whole: text that is not JSON of the file's
    /// form, a frame name without "/", a group in two separate runs, a frame or trimmed frame of
    /// width or height 0, a value out of `limits`. Needs no engine state (fuzzable entry point).
    [[nodiscard]] static eng::Result<ParsedPList> Parse(std::string_view plistText, const PListLimits& limits = {});
    /// Reads `plistText` and stores it under `key`. A refused file, or a key already stored, is
    /// logged and gives false; nothing of it is stored.
    static bool AddPList(int32_t key, std::string_view plistText);
    /// Empties every sheet's groups, then the table.
    static void Clear();
    /// The table: sheet key to sheet.
    [[nodiscard]] static std::map<int32_t, PList>& PListDict();
    /// The frames of group `group` in sheet `plist`; null, logged once per pair, when there are none.
    [[nodiscard]] static const ItemFrames* Find(int32_t plist, int32_t group);
};

/// Where the loader gets its description files: `done` receives the text, or nothing when the
/// asset could not be loaded. The app fills it with its asset loader.
class IPListTextSource {
public:
    virtual ~IPListTextSource() = default;
    /// Starts loading the text asset at `path`; `done` runs on the main thread when it ends.
    virtual void LoadText(std::string_view path, std::function<void(std::optional<std::string>)> done) = 0;
};

/// Loads the six description files into the sheet table once after start-up.
class PListAssetEmbedded {
public:
    /// The description files, in loading order.
    static constexpr std::string_view _files[] = {"plist_effect",        "plist_effect_extra", "plist_unit",
                                                  "plist_effect_bottom", "plist_unit_bottom",  "plist_building_bottom"};
    /// Folder of the description files.
    static constexpr std::string_view _rootPath = "Assets/ArtResources/Configs/Other/";

    /// The loading routine: clears the table, then loads the files one after another; a file
    /// that fails to load or is refused is logged and skipped. `finished` runs after the last.
    static void Load(IPListTextSource& source, std::function<void()> finished);
};

}  // namespace wendle
