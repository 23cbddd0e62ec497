// The display object of an item row: its kind, texts, icon and quality frame, for every widget that shows an item.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/math/Vector3.h"

namespace wendle {

/// Built from a config item row (`JCItemData`): classifies the item by its kind and answers
/// what a widget asks (name, description, icon, quality). Subclasses take their texts or
/// pictures from a richer model where one exists. Main thread only.
class CItemData {
public:
    /// The fixed quality of a kind, whatever the row says.
    using ResQualityEntry = std::pair<EType, int32_t>;

    /// Fills the fixed qualities and the frame prefix only.
    CItemData();
    /// As above, then the row's kind, id, amount, quality, level, weight and id list (the same list).
    explicit CItemData(const JCItemData& item);
    CItemData(const CItemData&) = default;
    CItemData& operator=(const CItemData&) = default;
    virtual ~CItemData() = default;

    /// Null for a null row; else a CItemDataProp, CItemDataUnit, CItemDataHero or
    /// CItemDataHearCard by the row's kind, a plain CItemData for any other kind.
    [[nodiscard]] static std::shared_ptr<CItemData> Create(const JCItemData* item);
    /// The same for a row that is there.
    [[nodiscard]] static std::shared_ptr<CItemData> Create(const JCItemData& item) { return Create(&item); }
    /// The text form "[kind,id,number,quality,level,weight]": null for an empty text or one
    /// without exactly six parts; ConfigFormatError for a part that is no 32-bit decimal integer.
    [[nodiscard]] static std::shared_ptr<CItemData> Create(std::string_view item);

    /// The kind.
    [[nodiscard]] EType Type() const { return _type; }
    /// The fixed quality of the kind when it has one, else the row's own.
    [[nodiscard]] int32_t Quality() const;
    /// Sets the row's own quality.
    void SetQuality(int32_t quality) { _quality = quality; }
    /// The quality frame's picture name: the prefix and the quality (0 below 1).
    [[nodiscard]] std::string QualityIcon() const;
    /// The folder of the quality frame pictures.
    [[nodiscard]] static std::string QualityRoot() { return "Assets/ArtResources/Textures/Atlas/Common/"; }
    /// The kind is a hero, or the id is a hero id.
    [[nodiscard]] bool IsHero() const;
    /// The id is a hero-fragment id (sic: the design's spelling).
    [[nodiscard]] bool IsHeroPitch() const;

    /// The localized name, by the kind's text key or model; kept in `_name`.
    virtual std::string Name();
    /// The localized description, by the kind's text key or model; kept in `_des`.
    virtual std::string Des();
    /// The icon picture name (a hero is looked up as an owned item).
    virtual std::string Icon();
    /// The icon's asset folder (a hero is looked up as an owned item).
    virtual std::string IconRoot();
    /// The icon picture name with the kind passed unchanged.
    [[nodiscard]] std::string GetIconPath() const;
    /// The icon's asset folder with the kind passed unchanged.
    [[nodiscard]] std::string GetPathRoot() const;
    /// Opens the hero-card pop-up for `itemData` at a world position; the object it is called
    /// on plays no part.
    static void ShowHeroCardDescribe(eng::Vector3 pos, const CItemData& itemData);

    std::span<const ResQualityEntry> _resQuality;  ///< fixed quality by kind (a constant table)
    EType _type = EType::UNKNOWN;                  ///< the kind; read through Type
    int32_t ID = 0;                                ///< item id within its kind
    int64_t Number = 0;                            ///< the count
    int32_t _quality = 0;                          ///< the row's own quality; read through Quality
    int32_t Level = 0;                             ///< level
    int32_t Weight = 0;                            ///< weight
    std::shared_ptr<std::vector<int64_t>> IDs;     ///< the row's id list (the same list object)
    std::string _name;                             ///< last name produced by Name()
    std::string _des;                              ///< last description produced by Des()
    std::string QualityPrefix;                     ///< prefix of the quality frame picture name
};

}  // namespace wendle
