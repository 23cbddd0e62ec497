// The game property store: one item record per line of the game property file, by item id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/legacy/Item.gen.h"
#include "engine/json/OrderedMap.h"
#include "engine/math/Vector2.h"

namespace wendle {

/// Bounds of the game property store, so a file's values cannot make it do unbounded work.
struct GamePropSettings {
    int32_t maxShootLoopLength = 720;  ///< a loop length above this gives no shoot points
};

/// The static store of the game property file. It loads the file's text once during login,
/// builds one `Item` per line, and answers look-ups by item id; records are added or refilled,
/// never removed, and live for the process (global state: a reset empties it).
class Config {
public:
    using ItemMap = eng::OrderedMap<int32_t, std::shared_ptr<Item>>;  ///< records by id, in load order

    /// Where the login finds the game property file in the asset packages.
    static constexpr std::string_view kGamePropFolder = "Assets/ArtResources/Configs/battle/";
    static constexpr std::string_view kGamePropFile = "game.bytes";

    /// `ReadGameProp`, then logs "[HVConfigs] read config successful!".
    static void Setup(std::string_view text);
    /// Loads the game property text (or, for an empty text, "config/game.prop.regrouped"). A
    /// line that does not read raises GamePropFormatError naming it; the lines before it stay
    /// loaded. One final line break is no error.
    static void ReadGameProp(std::string_view text);

    /// The record of an item id, or null.
    [[nodiscard]] static std::shared_ptr<Item> GetItem(int32_t id);
    /// Stores `item` under `id`, replacing the record there; a null record is ignored.
    static void AddItem(int32_t id, std::shared_ptr<Item> item);
    /// A copy of the record of an item id, with its own lists and states, or null.
    [[nodiscard]] static std::shared_ptr<Item> GetItemFromGameProp(int32_t id);
    /// Every record whose statistics `category` and `group` match, in load order.
    [[nodiscard]] static std::vector<std::shared_ptr<Item>> GetItemsByCategoryGroup(int32_t group,
                                                                                    std::string_view category);
    /// The number of upgrade levels of an item (its `upgradeTime` entries); 0 without a record (sic).
    [[nodiscard]] static int32_t GetMAX_UNIT_LEVEL(int32_t id);
    /// The shoot points on the ellipse around the unit's shoot point, computed once and cached
    /// (callers share the list). Raises GamePropError when the id has no record; a record
    /// without loop length or radii (or with a loop length above the cap) gives an empty list.
    [[nodiscard]] static const std::vector<eng::Vector2>& GetUnitShootPosition(int32_t id);
    /// Replaces the sprite pivot for the few item kinds that have their own.
    static void CheckAnchorPoint(int32_t id, eng::Vector2& pivot);
    /// The alliance-city kind of a base building kind; 0 for other ids.
    [[nodiscard]] static int32_t GetUnionCityItemTypeByBuildingType(int32_t id);
    /// The base building kind of an alliance-city kind; 0 for other ids.
    [[nodiscard]] static int32_t GetUnionCityItemType(int32_t id);

    // ---- item statistics ----

    /// Reads a statistics text ("#"-separated lines of 109 fields) into the records, starting
    /// new ids from their templates, and sets `isPlus` of each record read to `flag`. Lines
    /// holding "Q", "chapter", "activitycenter", "flags" or "store" are skipped; a line whose
    /// id is 0 or below ends the reading. A line that does not read raises GamePropFormatError
    /// naming it; the records read before it stay, and its own record is left as it was.
    static void ParseConfigsString(std::string_view text, bool flag);
    /// Fills the statistics of `item` from the fields of one line (at least 105; fields 105 to
    /// 108 only from lines of 109 or more). Lists are appended to, scalars replaced. Raises
    /// GamePropFormatError (line 0) for a short line or a field that does not read.
    static void ReadDataToItem(Item& item, const std::vector<std::string_view>& fields);
    /// Fills the statistics of `item` from a tree; missing keys give 0, false, "" or no entries.
    static void ReadDataToItem(Item& item, const Data& data);
    /// Appends the ","-separated values of `text` ("" or "N": none): integers for the
    /// multiplier 1, else single-precision numbers times it, truncated. With `distinct` a value
    /// already in the list (other than 0) is skipped.
    static void ReadArrayData(std::vector<int32_t>& list, std::string_view text, int32_t multiplier, bool distinct);
    /// Appends each element's `getFloat` times the multiplier (single precision, truncated);
    /// nothing unless `node` is an array.
    static void ReadArrayData(std::vector<int32_t>& list, const Data* node, int32_t multiplier, bool distinct);
    /// Appends the ","-separated numbers of `text`.
    static void ReadArrayData(std::vector<float>& list, std::string_view text);
    /// Appends each element's `getFloat`.
    static void ReadArrayData(std::vector<float>& list, const Data* node);
    /// Appends one new list per ";"-separated group, each read with the multiplier.
    static void ReadArrayData(std::vector<std::vector<int32_t>>& list, std::string_view text, int32_t multiplier);
    /// Appends one new list per element (each an array read with the multiplier).
    static void ReadArrayData(std::vector<std::vector<int32_t>>& list, const Data* node, int32_t multiplier);
    /// Appends the ","-separated integers of `text`.
    static void ReadArrayData(std::vector<int32_t>& list, std::string_view text);
    /// Appends each element's `getInteger`.
    static void ReadArrayData(std::vector<int32_t>& list, const Data* node);
    /// Appends the ","-separated texts of `text`.
    static void ReadArrayData(std::vector<std::string>& list, std::string_view text);
    /// Appends each element's `getString`.
    static void ReadArrayData(std::vector<std::string>& list, const Data* node);
    /// Fills a cost record from a ","-separated cost entry ("" or "N": unchanged).
    static void ReadData(COST_DATA& cost, std::string_view text);
    /// Fills a cost record from a cost tree (null: unchanged).
    static void ReadData(COST_DATA& cost, const Data* data);

    /// The lines of the last text loaded; null before the first load.
    [[nodiscard]] static const std::vector<std::string>* GameProp();
    /// Every record, in load order.
    [[nodiscard]] static const ItemMap& Items();
    [[nodiscard]] static const GamePropSettings& Settings();
    static void SetSettings(const GamePropSettings& settings);
};

}  // namespace wendle
