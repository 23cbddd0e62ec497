// Item display: construction by kind, the text form, qualities, and the text keys of every kind.
#include "config/items/CItemData.h"

#include "config/ConfigFormatError.h"
#include "config/items/CItemDataHearCard.h"
#include "config/items/CItemDataHero.h"
#include "config/items/CItemDataProp.h"
#include "config/items/CItemDataUnit.h"
#include "config/items/ItemLookups.h"
#include "foundation/design/LocalizationBridge.h"

namespace wendle {
namespace {

// Kinds listed here ignore the quality of their row. The array has static storage because every
// CItemData holds a span over it, not a copy; a table with a shorter life would leave those spans
// dangling.
constexpr CItemData::ResQualityEntry kResQuality[] = {
    {EType::TYPE_R1, 1},       {EType::TYPE_R2, 1},       {EType::TYPE_R5, 1},         {EType::TYPE_R6, 1},
    {EType::TYPE_UNION_R1, 2}, {EType::TYPE_UNION_R2, 2}, {EType::TYPE_UNION_R5, 2},   {EType::TYPE_CHANGE_CREDIT, 3},
    {EType::TYPE_CREDIT, 3},   {EType::TYPE_TICKET, 3},   {EType::TYPE_HERO_HONOR, 3},
};

// Config tables look their texts up with the key showing through in debug mode.
std::string Text(std::string_view key) { return LocalizationBridge::GetText(key, true); }

// A key with "{0}" replaced by a number.
std::string Key(std::string_view before, int64_t number, std::string_view after) {
    // Key("props", 12, "_name") gives "props12_name". Nothing is inserted between the pieces, so
    // any underscore must be part of before or after.
    return std::string(before) + std::to_string(number) + std::string(after);
}

int32_t KindNumber(EType kind) { return static_cast<int32_t>(kind); }

}  // namespace

CItemData::CItemData() : _resQuality(kResQuality), QualityPrefix("pz_icon_0") {}

// The delegated constructor runs first and sets the quality table and frame prefix, which the row
// doesn't carry; the body then fills in the row's values.
CItemData::CItemData(const JCItemData& item) : CItemData() {
    ID = item.id;
    _type = item.BigType();
    Number = item.number;
    _quality = item.quality;
    Level = item.lev;
    Weight = item.weight;
    IDs = item.ids;
}

std::shared_ptr<CItemData> CItemData::Create(const JCItemData* item) {
    if (!item) {
        return nullptr;
    }
    // The prop and unit constructors ask ItemLookups for their model at once, so the lookups must
    // be in place before such an item is created.
    switch (item->BigType()) {
        case EType::TYPE_ITEM:
            return std::make_shared<CItemDataProp>(*item);
        case EType::TYPE_UNIT:
            return std::make_shared<CItemDataUnit>(*item);
        case EType::TYPE_HERO:
            return std::make_shared<CItemDataHero>(*item);
        case EType::TYPE_HERO_CARD:
            return std::make_shared<CItemDataHearCard>(*item);
        // Kinds such as TYPE_WEAPON end up here although they have a model: Name() and Des() of
        // the base class fetch it anew on each call.
        default:
            return std::make_shared<CItemData>(*item);
    }
}

std::shared_ptr<CItemData> CItemData::Create(std::string_view item) {
    if (item.empty()) {
        return nullptr;
    }
    // Brackets are dropped wherever they stand, so "[1,2,3,4,5,6]" and "1,2,3,4,5,6" read the
    // same. The parts below are views into this string, so it must stay alive and unchanged until
    // they are parsed.
    std::string plain;
    for (char c : item) {
        if (c != '[' && c != ']') {
            plain += c;
        }
    }
    std::vector<std::string_view> parts;
    std::string_view rest = plain;
    while (true) {
        const size_t comma = rest.find(',');
        // On the last part comma is npos, and substr then takes all that remains. Empty parts are
        // kept: "1,,3" gives three parts, and a trailing comma adds an empty one.
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(comma + 1);
    }
    // The count is checked before any parsing, so a text of the wrong length gives null, while six
    // parts with a bad or empty one fail in ParseInt instead.
    if (parts.size() != 6) {
        return nullptr;
    }
    // These names tell ParseInt which member a part belongs to. Their order is that of the text
    // and must match the assignments to row below.
    static constexpr const char* kMembers[] = {"type", "id", "number", "quality", "lev", "weight"};
    int32_t values[6];
    for (size_t i = 0; i < 6; ++i) {
        values[i] = ConfigFormatError::ParseInt(parts[i], "item text", "", kMembers[i]);
    }
    JCItemData row;
    row.type = values[0];
    row.id = values[1];
    row.number = values[2];
    row.quality = values[3];
    row.lev = values[4];
    row.weight = values[5];
    return Create(&row);
}

// The table is searched before the row's value is used, so SetQuality has no visible effect on a
// listed kind: a TYPE_R1 item with row quality 5 still answers 1.
int32_t CItemData::Quality() const {
    for (const auto& [kind, quality] : _resQuality) {
        if (kind == _type) {
            return quality;
        }
    }
    return _quality;
}

// The prefix already ends in a 0, so quality 3 gives "pz_icon_03"; 0 and negative qualities share
// "pz_icon_00".
std::string CItemData::QualityIcon() const {
    const int32_t q = Quality();
    return QualityPrefix + std::to_string(q < 1 ? 0 : q);
}

// Either test is enough: an item of another kind with an id from 6000 to 7999, both ends included,
// also counts as a hero.
bool CItemData::IsHero() const { return _type == EType::TYPE_HERO || (ID >= 6000 && ID <= 7999); }

// Only the id decides, whatever the kind; 11000 and 12000 are both inside the range.
bool CItemData::IsHeroPitch() const { return ID >= 11000 && ID <= 12000; }

// The text is worked out again on each call; _name records the last result and isn't used as a
// cache that skips the lookup. The exceptions are weapons and hero equipment without a model or
// key, which return what _name already holds, empty on a fresh object.
std::string CItemData::Name() {
    ItemLookups& lookups = ItemLookups::Current();
    switch (_type) {
        case EType::TYPE_ITEM:
        case EType::TYPE_TALENT_PROP:
            return _name = Text(Key("props", ID, "_name"));
        case EType::TYPE_UNIT:
        case EType::TYPE_HERO:
            return _name = Text(Key("unit", ID, "_name"));
        case EType::TYPE_WEAPON:
            if (std::shared_ptr<ItemModel> weapon = lookups.GetOnceWeaponData(ID)) {
                _name = weapon->Name();
            }
            return _name;
        case EType::TYPE_HERO_HONOR:
            return _name = Text("res9_name");
        case EType::TYPE_R1:
            return _name = Text("r1_label");
        case EType::TYPE_R2:
            return _name = Text("r2_label");
        case EType::TYPE_R5:
            return _name = Text("r5_label");
        case EType::TYPE_R6:
            return _name = Text("r6_label");
        case EType::TYPE_UNION_LOYALTY:
            return _name = Text("res13_name");
        case EType::TYPE_UNION_R1:
            return _name = Text("res15_name");
        case EType::TYPE_UNION_R2:
            return _name = Text("res16_name");
        case EType::TYPE_UNION_R5:
            return _name = Text("res17_name");
        case EType::TYPE_UNION_R14:
            return _name = Text("res14_name");
        case EType::TYPE_CHANGE_CREDIT:
            return _name = Text("resource_type60");
        case EType::TYPE_CREDIT:
            return _name = Text("resource_type61");
        case EType::TYPE_TICKET:
            return _name = Text("resource_type62");
        case EType::TYPE_JXEXP:
            return _name = Text("resource_type72");
        case EType::TYPE_PASS_SCORE:
            return _name = Text("resource_type73");
        case EType::TYPE_POINTS:
        case EType::TYPE_ACT_POINT:
            return _name = Text(Key("point_", ID, "_name"));
        case EType::TYPE_HERO_CARD:
            return _name = Text(Key("heroweaponname_", ID, ""));
        case EType::TYPE_HERO_EQUIP:
            if (std::optional<std::string> key = lookups.GetHeroEquipCfgName(ID)) {
                _name = Text(*key);
            }
            return _name;
        case EType::SLG_SOLDIER:
            if (std::optional<SlgSoldierView> row = lookups.GetUnitConfig(ID)) {
                return _name = row->Name;
            }
            // An unknown soldier gives an empty text and leaves _name as it was.
            return std::string();
        default:
            // Kinds without a case of their own build the key from their number, so kind 40 would
            // look up "type40_name".
            return _name = Text(Key("type", KindNumber(_type), "_name"));
    }
}

// Follows the same pattern as Name(), with _des as the record, but the kinds are grouped
// differently: TYPE_UNIT, for one, has no case here and takes the default key.
std::string CItemData::Des() {
    ItemLookups& lookups = ItemLookups::Current();
    switch (_type) {
        case EType::TYPE_ITEM:
        case EType::TYPE_TALENT_PROP:
            return _des = Text(Key("props", ID, "_des"));
        case EType::TYPE_WEAPON:
            if (std::shared_ptr<ItemModel> weapon = lookups.GetOnceWeaponData(ID)) {
                // The attribute text depends on the level and quality of this item, not just on
                // its id, so two weapons with one id can be described differently.
                _des = Text("wc_descriptin4") + weapon->GetShowAttrStr(Level, Quality());
            }
            return _des;
        case EType::TYPE_HERO:
            return _des = Text(Key("hero", ID, "_des"));
        case EType::TYPE_POINTS:
        case EType::TYPE_ACT_POINT:
            return _des = Text(Key("point_", ID, "_des"));
        case EType::TYPE_PASS_SCORE:
            return _des = Text(Key("resource_type", KindNumber(_type), "_des"));
        case EType::TYPE_HERO_CARD: {
            // Built in a local string so that a card without a model ends with an empty _des, not
            // the previous description. Each line is followed by two spaces, the last one
            // included.
            std::string text;
            if (std::shared_ptr<HeroCardModel> card = lookups.HeroCardData(*this)) {
                text = card->TargetDesc();
                for (const std::string& line : card->Desc()) {
                    text += line + "  ";
                }
            }
            return _des = std::move(text);
        }
        case EType::SLG_SOLDIER:
            if (std::optional<SlgSoldierView> row = lookups.GetUnitConfig(ID)) {
                // The key uses unit_id of the row found, not the ID it was found by.
                return _des = Text(Key("slg_soldier_", row->unit_id, "_des"));
            }
            return std::string();
        default:
            return _des = Text(Key("type", KindNumber(_type), "_des"));
    }
}

std::string CItemData::Icon() {
    // Only TYPE_HERO is swapped. IconRoot() makes the same swap, and the two must stay alike so
    // that picture name and folder are looked up under one kind.
    const EType kind = _type == EType::TYPE_HERO ? EType::TYPE_ITEM : _type;
    return ItemLookups::Current().GetPaintNameFromType(KindNumber(kind), ID);
}

std::string CItemData::IconRoot() {
    const EType kind = _type == EType::TYPE_HERO ? EType::TYPE_ITEM : _type;
    return ItemLookups::Current().GetPathRootFromType(KindNumber(kind), ID);
}

// Differs from Icon() for heroes, which are looked up here as TYPE_HERO, and it isn't virtual, so
// a subclass's model picture is not used.
std::string CItemData::GetIconPath() const {
    return ItemLookups::Current().GetPaintNameFromType(KindNumber(_type), ID);
}

std::string CItemData::GetPathRoot() const { return ItemLookups::Current().GetPathRootFromType(KindNumber(_type), ID); }

void CItemData::ShowHeroCardDescribe(eng::Vector3 pos, const CItemData& itemData) {
    ItemLookups& lookups = ItemLookups::Current();
    lookups.ShowHeroCardDesc(pos, lookups.HeroCardData(itemData));
}

// The model is fetched once, here, and may be null; Des() then falls back to the "props" text key
// of the base class.
CItemDataProp::CItemDataProp(const JCItemData& item)
    : CItemData(item), _prop(ItemLookups::Current().GetOncePropData(item.id)) {}

std::string CItemDataProp::Des() { return _prop ? _prop->Des() : CItemData::Des(); }

CItemDataUnit::CItemDataUnit(const JCItemData& item)
    : CItemData(item), _unit(ItemLookups::Current().GetOnceUnitData(item.id)) {}

// With a model the four methods return its answer directly and leave _name and _des untouched;
// only the fallback to the base class updates those fields.
std::string CItemDataUnit::Name() { return _unit ? _unit->Name() : CItemData::Name(); }
std::string CItemDataUnit::Des() { return _unit ? _unit->Des() : CItemData::Des(); }
std::string CItemDataUnit::Icon() { return _unit ? _unit->Icon() : CItemData::Icon(); }
std::string CItemDataUnit::IconRoot() { return _unit ? _unit->IconRoot() : CItemData::IconRoot(); }

}  // namespace wendle
