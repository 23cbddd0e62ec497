// The item statistics readers of the game property store: the "#"-separated text and the tree form.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "config/legacy/Config.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/HeroIds.h"
#include "config/legacy/Language.h"
#include "foundation/text/AsciiText.h"
#include "util/io/UtilityCodec.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

constexpr size_t kMinFields = 105;   // fields every statistics line has
constexpr size_t kFullFields = 109;  // lines of this many fields carry fields 105 to 108

// Texts that mark a line of another table in the statistics text.
constexpr std::string_view kSkipMarks[] = {"Q", "chapter", "activitycenter", "flags", "store"};

[[noreturn]] void Bad(const std::string& why) { throw GamePropFormatError(0, why); }

std::string FieldName(size_t n) { return "statistics field " + std::to_string(n); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
    return SplitAt(text, std::string_view(&separator, 1));
}

bool NoEntries(std::string_view text) { return text.empty() || text == "N"; }

int32_t ParseInt(std::string_view text, const char* what) {
    if (text == "N") {
        return 0;  // as in every numeric field
    }
    const std::optional<int32_t> v = ParseAsciiInt<int32_t>(text);
    if (!v) {
        Bad(std::string(what) + ": a value is no 32-bit integer");
    }
    return *v;
}

float ParseFloat(std::string_view text, const char* what) {
    std::string_view s = TrimAscii(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || s.front() == '+' || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) {
        Bad(std::string(what) + ": a value is no number");
    }
    return v;
}

// Truncation toward zero of a single-precision value that must fit in 32 bits.
int32_t Truncate(float v, const char* what) {
    if (!(v > -2147483904.0f && v < 2147483648.0f)) {
        Bad(std::string(what) + ": a value is out of the integer range");
    }
    return static_cast<int32_t>(v);
}

// One list value: an integer for the multiplier 1, else the number times it in single precision.
int32_t Scaled(std::string_view text, int32_t multiplier, const char* what) {
    if (multiplier == 1) {
        return ParseInt(text, what);
    }
    const float product = ParseFloat(text, what) * static_cast<float>(multiplier);
    return Truncate(product, what);
}

void Append(std::vector<int32_t>& list, int32_t v, bool distinct) {
    if (distinct && v != 0 && std::find(list.begin(), list.end(), v) != list.end()) {
        return;
    }
    list.push_back(v);
}

// The integer arrays of a cost entry part: ";"-separated groups of "+"-separated integers.
void ReadGroups(std::vector<std::vector<int32_t>>& out, std::string_view text) {
    if (NoEntries(text)) {
        return;
    }
    for (std::string_view group : Split(text, ';')) {
        std::vector<int32_t>& list = out.emplace_back();
        if (NoEntries(group)) {
            continue;
        }
        for (std::string_view v : Split(group, '+')) {
            list.push_back(ParseInt(v, "a cost group"));
        }
    }
}

void ReadGroups(std::vector<std::vector<int32_t>>& out, const Data* node) {
    if (!node || !node->isArray()) {
        return;
    }
    for (const auto& element : *node->getArray()) {
        std::vector<int32_t>& list = out.emplace_back();
        if (element && element->isArray()) {
            for (int32_t i = 0; i < element->count(); ++i) {
                list.push_back(element->getInteger(i));
            }
        }
    }
}

// The key patterns of the name tables: "building{0}_name" with the number put in. The number
// is an id moved by a fixed offset, computed in 64 bits so no id can overflow it.
std::string Key(std::string_view kind, int64_t n, std::string_view what) {
    return std::string(kind) + std::to_string(n) + "_" + std::string(what);
}

// The number of a unit's name-table keys: the id minus 300 outside the groups 6 to 9.
bool UnitKeyIsShifted(const Item& item) { return item.group < 6 || item.group > 9; }
int64_t UnitKeyNumber(const Item& item) { return UnitKeyIsShifted(item) ? int64_t{item.id} - 300 : item.id; }
// The number of a mine's name-table keys: the id minus 800.
int64_t MineKeyNumber(const Item& item) { return int64_t{item.id} - 800; }

bool IsBuilding(const Item& item) {
    return item.category == Item::CATEGORY_BUILDING || item.category == Item::CATEGORY_CITY_BUILDING;
}
bool IsUnit(const Item& item) { return item.category == Item::CATEGORY_UNIT; }

// ---- the field table ----

// How a statistics field is read, in the text and in the tree; the member's type follows from it.
enum class StatKind : uint8_t {
    Int,        // int32_t: a decimal integer ("N" 0); tree: getInteger
    Float,      // float: a decimal number ("N" 0); tree: getFloat
    Truncated,  // int32_t: a decimal number truncated toward zero; tree: getFloat, truncated
    Text,       // std::string ("N" empty); tree: getString
    SetIfInt,   // bool: set (value > 0) only when the field reads as an integer; tree: getBoolean
    Bool,       // bool: false for "N", else value > 0; tree: getBoolean
    List,       // std::vector<int32_t>: ","-separated integers; tree: the elements, truncated
    List100,    // the same, each number times 100 in single precision, truncated
    List1000,   // the same, times 1000
    OneOrList,  // std::vector<int32_t>: a list when the field holds ",", else one value; tree: an
                // array as a list, any other child as one integer
    Floats,     // std::vector<float>: ","-separated numbers; tree: the elements
    Lists1000,  // std::vector<std::vector<int32_t>>: one list x1000 per ";"-separated group; tree:
                // one per element array
    Cost,       // COST_DATA: one cost entry; tree: a cost tree
    Costs,      // std::vector<COST_DATA>: "!"-separated cost entries; tree: an array of cost trees
    Stats,      // std::vector<STATS_DATA>: "!"-separated stats entries; tree: an array of trees
    Stars,      // std::vector<HERO_STAR_DATA>: "!"-separated hero star entries; tree: an array of trees
};

// Which records a field is read for: all, or only those of a category (read once the line's
// own category is known).
enum class StatOnly : uint8_t { All, Buildings, Units };

using StatMember =
    std::variant<int32_t Item::*, float Item::*, bool Item::*, std::string Item::*, std::vector<int32_t> Item::*,
                 std::vector<float> Item::*, std::vector<std::vector<int32_t>> Item::*, COST_DATA Item::*,
                 std::vector<COST_DATA> Item::*, std::vector<STATS_DATA> Item::*, std::vector<HERO_STAR_DATA> Item::*>;

constexpr int kTreeOnly = -1;  // a field that only the tree form has

// One statistics field: the record member it fills, its number in a text line, its key in a
// tree and how it is read.
struct StatField {
    StatMember member;
    int column;
    std::string_view key;
    StatKind kind;
    StatOnly only = StatOnly::All;
};

// Every statistics field, in text field order; both readers are driven by it. Fields 105 to
// 108 are read from text lines of 109 fields only. Fields 0, 5, 6, 10, 13, 21, 27, 29, 30,
// 38, 39, 68 and 81 are not read.
constexpr StatField kStatFields[] = {
    {&Item::id, 1, "id", StatKind::Int},
    {&Item::cycleTime, 2, "cycleTime", StatKind::List},
    {&Item::group, 3, "group", StatKind::Int},
    {&Item::quantity, 4, "quantity", StatKind::List},
    {&Item::type, 7, "type", StatKind::Text},
    {&Item::order, 8, "order", StatKind::Int},
    {&Item::produce, 9, "produce", StatKind::List},
    {&Item::costsList, 11, "costs", StatKind::Costs},
    {&Item::repairTime, 12, "repairTime", StatKind::List},
    {&Item::hp, 14, "hp", StatKind::List},
    {&Item::capacity, 15, "capacity", StatKind::List},
    {&Item::category, 16, "category", StatKind::Text},
    {&Item::blocked, 17, "blocked", StatKind::SetIfInt},
    {&Item::storageAir, 18, "storageAir", StatKind::List, StatOnly::Buildings},
    {&Item::deployCap, 19, "deployCap", StatKind::List},
    {&Item::storage, 20, "storage", StatKind::List, StatOnly::Buildings},
    {&Item::storageConsume, 20, "storage", StatKind::Int, StatOnly::Units},
    {&Item::statsList, 22, "stats", StatKind::Stats},
    {&Item::damage, 23, "damage", StatKind::List},
    {&Item::damagePercent, 24, "damage_percent", StatKind::List100},
    {&Item::attackRange, 25, "attackRange", StatKind::List},
    {&Item::fireRate, 26, "fireRate", StatKind::Int},
    {&Item::clipSize, 28, "clipSize", StatKind::Int},
    {&Item::upgradeAcademyLevel, 31, "upgradeAcademyLevel", StatKind::List},
    {&Item::turningSlowdown, 32, "turningSlowdown", StatKind::Float},
    {&Item::acceleration, 33, "acceleration", StatKind::Float},
    {&Item::animSkip, 34, "animSkip", StatKind::Int},
    {&Item::upgradeTime, 35, "upgradeTime", StatKind::List},
    {&Item::productionCostR1, 36, "productionCostR1", StatKind::List},
    {&Item::suicide, 37, "suicide", StatKind::Bool},
    {&Item::projectileId, 40, "projectileid", StatKind::Int},
    {&Item::productionCostR2, 41, "productionCostR2", StatKind::List},
    {&Item::air, 42, "air", StatKind::Int},
    {&Item::strengths, 43, "strengths", StatKind::Floats},
    {&Item::viewRange, 44, "viewRange", StatKind::List},
    {&Item::soundPack, 45, "soundPack", StatKind::Int},
    {&Item::splash, 46, "splash", StatKind::Int},
    {&Item::turningAngle, 47, "turningAngle", StatKind::Int},
    {&Item::breaks, 48, "breaks", StatKind::Float},
    {&Item::canTargetAir, 49, "canTargetAir", StatKind::SetIfInt},
    {&Item::canTargetLand, 50, "canTargetLand", StatKind::SetIfInt},
    {&Item::upgradeCostR1, 51, "upgradeCostR1", StatKind::List},
    {&Item::upgradeCostR2, 52, "upgradeCostR2", StatKind::List},
    {&Item::productionTime, 53, "productionTime", StatKind::OneOrList},
    {&Item::armorType, 54, "armorType", StatKind::Int},
    {&Item::maxSpeed, 55, "maxSpeed", StatKind::List100},
    {&Item::reloadTime, 56, "reloadTime", StatKind::Int},
    {&Item::minAttackRange, 57, "minAttackRange", StatKind::Int},
    {&Item::requires_, 58, "requires", StatKind::Int},
    {&Item::heal, 59, "heal", StatKind::Bool},
    {&Item::canTargetMissiles, 60, "canTargetMissiles", StatKind::SetIfInt},
    {&Item::upgradeCostR5, 61, "upgradeCostR5", StatKind::List},
    {&Item::armorType3, 62, "armorType3", StatKind::Truncated},
    {&Item::armorType2, 63, "armorType2", StatKind::Truncated},
    {&Item::armorType1, 64, "armorType1", StatKind::Truncated},
    {&Item::splashRadius, 65, "splashRadius", StatKind::Int},
    {&Item::armorType4, 66, "armorType4", StatKind::Truncated},
    {&Item::targetRandomize, 67, "targetRandomize", StatKind::Int},
    {&Item::upgrade, 69, "upgrade", StatKind::Cost},
    {&Item::cost, 70, "cost", StatKind::Cost},
    {&Item::ability, 71, "ability", StatKind::Text},
    {&Item::cardAddition, 72, "add", StatKind::List1000},
    {&Item::damage_4, 73, "damage_4", StatKind::List},
    {&Item::damage_1, 74, "damage_1", StatKind::List},
    {&Item::damage_2, 75, "damage_2", StatKind::List},
    {&Item::damage_3, kTreeOnly, "damage_3", StatKind::List},
    {&Item::armor, 76, "armor", StatKind::List100},
    {&Item::heroResume, 77, "heroResume", StatKind::List100},
    {&Item::exp, 78, "exp", StatKind::List},
    {&Item::quality, 79, "quality", StatKind::Int},
    {&Item::skillId, 80, "skill", StatKind::Int},
    {&Item::perEnergeAdd, 82, "perEnergeAdd", StatKind::Int},
    {&Item::heroStarList, 83, "starCosts", StatKind::Stars},
    {&Item::dpsRate, 84, "dpsRate", StatKind::List100},
    {&Item::disableTime, 85, "disableTime", StatKind::List1000},
    {&Item::speedRate, 86, "speedRate", StatKind::List100},
    {&Item::probability, 87, "probability", StatKind::List100},
    {&Item::skillTime, 88, "skillTime", StatKind::List1000},
    {&Item::hpRate, 89, "hpRate", StatKind::List100},
    {&Item::energy, 90, "energy", StatKind::List100},
    {&Item::range, 91, "range", StatKind::List},
    {&Item::range2, 92, "range2", StatKind::List},
    {&Item::quantity2, 93, "quantity2", StatKind::List},
    {&Item::dpsRate2, 94, "dpsRate2", StatKind::List100},
    {&Item::requiresLevel, 95, "requires_level", StatKind::Int},
    {&Item::requiresCard, 96, "requiresCard", StatKind::Int},
    {&Item::qualityScore, 97, "qualityScore", StatKind::Int},
    {&Item::target, 98, "target", StatKind::List},
    {&Item::heroCardAddition, 99, "heroAdd", StatKind::Lists1000},
    {&Item::basePoint, 100, "basePoint", StatKind::List},
    {&Item::baseValue, 101, "baseValue", StatKind::List},
    {&Item::heroId, 102, "heroId", StatKind::Int},
    {&Item::syntheticNum, 103, "syntheticNum", StatKind::Int},
    {&Item::patch, 104, "patch", StatKind::Int},
    {&Item::perEnergeAddByHit, 105, "perEnergeAddByHit", StatKind::Int},
    {&Item::skillTrigger, 106, "skillTrigger", StatKind::Int},
    {&Item::skillCD, 107, "skillCD", StatKind::Int},
    {&Item::objectIds, 108, "objectId", StatKind::List},
    {&Item::effectid, kTreeOnly, "effectid", StatKind::Int},
};

// Whether every field's member has the type its kind reads into, so Member below never fails.
constexpr bool MembersFitTheirKinds() {
    for (const StatField& f : kStatFields) {
        bool fits = false;
        switch (f.kind) {
            case StatKind::Int:
            case StatKind::Truncated:
                fits = std::holds_alternative<int32_t Item::*>(f.member);
                break;
            case StatKind::Float:
                fits = std::holds_alternative<float Item::*>(f.member);
                break;
            case StatKind::Text:
                fits = std::holds_alternative<std::string Item::*>(f.member);
                break;
            case StatKind::SetIfInt:
            case StatKind::Bool:
                fits = std::holds_alternative<bool Item::*>(f.member);
                break;
            case StatKind::List:
            case StatKind::List100:
            case StatKind::List1000:
            case StatKind::OneOrList:
                fits = std::holds_alternative<std::vector<int32_t> Item::*>(f.member);
                break;
            case StatKind::Floats:
                fits = std::holds_alternative<std::vector<float> Item::*>(f.member);
                break;
            case StatKind::Lists1000:
                fits = std::holds_alternative<std::vector<std::vector<int32_t>> Item::*>(f.member);
                break;
            case StatKind::Cost:
                fits = std::holds_alternative<COST_DATA Item::*>(f.member);
                break;
            case StatKind::Costs:
                fits = std::holds_alternative<std::vector<COST_DATA> Item::*>(f.member);
                break;
            case StatKind::Stats:
                fits = std::holds_alternative<std::vector<STATS_DATA> Item::*>(f.member);
                break;
            case StatKind::Stars:
                fits = std::holds_alternative<std::vector<HERO_STAR_DATA> Item::*>(f.member);
                break;
        }
        if (!fits || f.column >= static_cast<int>(kFullFields)) {
            return false;
        }
    }
    return true;
}
static_assert(MembersFitTheirKinds(), "a statistics field's member does not fit its kind, or its column is past 108");

// The member a kind reads into, of the type the kind names.
template <class T>
T& Member(Item& r, const StatField& field) {
    return r.*std::get<T Item::*>(field.member);
}

int32_t Multiplier(StatKind kind) {
    switch (kind) {
        case StatKind::List100:
            return 100;
        case StatKind::List1000:
        case StatKind::Lists1000:
            return 1000;
        default:
            return 1;
    }
}

bool Applies(const StatField& field, StatOnly only) { return field.only == only; }

// Truncation of a tree's single-precision value; 0 outside the 32-bit range.
int32_t TruncatedOrZero(float v) { return v > -2147483904.0f && v < 2147483648.0f ? static_cast<int32_t>(v) : 0; }

// The fields of one split line, read by number, with "N" for 0 and "" in scalar fields.
class Line {
public:
    explicit Line(const std::vector<std::string_view>& fields) : f_(fields) {}

    [[nodiscard]] std::string_view operator[](size_t n) const { return f_[n]; }
    [[nodiscard]] size_t size() const { return f_.size(); }
    [[nodiscard]] int32_t Int(size_t n) const { return f_[n] == "N" ? 0 : ParseInt(f_[n], Name(n)); }
    [[nodiscard]] float Float(size_t n) const { return f_[n] == "N" ? 0.0f : ParseFloat(f_[n], Name(n)); }
    [[nodiscard]] int32_t Truncated(size_t n) const { return Truncate(Float(n), Name(n)); }
    [[nodiscard]] std::string Text(size_t n) const { return f_[n] == "N" ? std::string() : std::string(f_[n]); }
    // Set (value > 0) only when the field reads as an integer.
    void OptionalBool(size_t n, bool& out) const {
        if (const std::optional<int32_t> v = ParseAsciiInt<int32_t>(f_[n])) {
            out = *v > 0;
        }
    }
    // False for "N", else value > 0.
    [[nodiscard]] bool Bool(size_t n) const { return f_[n] != "N" && ParseInt(f_[n], Name(n)) > 0; }
    void List(size_t n, std::vector<int32_t>& out, int32_t multiplier = 1) const {
        try {
            Config::ReadArrayData(out, f_[n], multiplier, false);
        } catch (const GamePropFormatError&) {
            Bad(FieldName(n) + ": a list value does not read");
        }
    }

private:
    const char* Name(size_t n) const {
        name_ = FieldName(n);
        return name_.c_str();
    }

    const std::vector<std::string_view>& f_;
    mutable std::string name_;  // the name of the field being read, for the error text
};

// Fills one field of `r` from its text field.
void ReadField(Item& r, const StatField& field, const Line& f) {
    const auto n = static_cast<size_t>(field.column);
    switch (field.kind) {
        case StatKind::Int:
            Member<int32_t>(r, field) = f.Int(n);
            break;
        case StatKind::Float:
            Member<float>(r, field) = f.Float(n);
            break;
        case StatKind::Truncated:
            Member<int32_t>(r, field) = f.Truncated(n);
            break;
        case StatKind::Text:
            Member<std::string>(r, field) = f.Text(n);
            break;
        case StatKind::SetIfInt:
            f.OptionalBool(n, Member<bool>(r, field));
            break;
        case StatKind::Bool:
            Member<bool>(r, field) = f.Bool(n);
            break;
        case StatKind::List:
        case StatKind::List100:
        case StatKind::List1000:
            f.List(n, Member<std::vector<int32_t>>(r, field), Multiplier(field.kind));
            break;
        case StatKind::OneOrList:
            if (!NoEntries(f[n])) {
                if (f[n].find(',') != std::string_view::npos) {
                    f.List(n, Member<std::vector<int32_t>>(r, field));
                } else {
                    Member<std::vector<int32_t>>(r, field).push_back(f.Int(n));
                }
            }
            break;
        case StatKind::Floats:
            Config::ReadArrayData(Member<std::vector<float>>(r, field), f[n]);
            break;
        case StatKind::Lists1000:
            Config::ReadArrayData(Member<std::vector<std::vector<int32_t>>>(r, field), f[n], Multiplier(field.kind));
            break;
        case StatKind::Cost:
            Config::ReadData(Member<COST_DATA>(r, field), f[n]);
            break;
        case StatKind::Costs:
            // Every entry appends a record, an empty or "N" one too.
            for (std::string_view entry : Split(f[n], '!')) {
                Config::ReadData(Member<std::vector<COST_DATA>>(r, field).emplace_back(), entry);
            }
            break;
        case StatKind::Stats:
            if (!NoEntries(f[n])) {
                for (std::string_view entry : Split(f[n], '!')) {
                    const std::vector<std::string_view> p = Split(entry, ',');
                    if (p.size() < 5) {
                        Bad(FieldName(n) + ": a stats entry needs 5 values");
                    }
                    STATS_DATA& out = Member<std::vector<STATS_DATA>>(r, field).emplace_back();
                    out.rate = ParseInt(p[0], "a stats entry");
                    out.range = ParseInt(p[1], "a stats entry");
                    out.damage = ParseInt(p[2], "a stats entry");
                    out.speed = ParseInt(p[3], "a stats entry");
                    out.splash = ParseInt(p[4], "a stats entry");
                }
            }
            break;
        case StatKind::Stars:
            if (!NoEntries(f[n])) {
                for (std::string_view entry : Split(f[n], '!')) {
                    const std::vector<std::string_view> p = Split(entry, ',');
                    if (p.size() < 6) {
                        Bad(FieldName(n) + ": a hero star entry needs 6 values");
                    }
                    HERO_STAR_DATA& out = Member<std::vector<HERO_STAR_DATA>>(r, field).emplace_back();
                    out.needCoin = ParseInt(p[0], "a hero star entry");
                    out.needHonor = ParseInt(p[1], "a hero star entry");
                    out.hp = ParseInt(p[2], "a hero star entry");
                    out.damage = ParseInt(p[3], "a hero star entry");
                    out.range = ParseInt(p[4], "a hero star entry");
                    out.speed = Scaled(p[5], 100, "a hero star entry");
                }
            }
            break;
    }
}

// Fills the fields of `only` from a line; fields 105 to 108 only from a line of 109 fields.
void ReadFields(Item& r, const Line& f, StatOnly only) {
    for (const StatField& field : kStatFields) {
        const bool late = field.column >= static_cast<int>(kMinFields) && f.size() < kFullFields;
        if (field.column != kTreeOnly && !late && Applies(field, only)) {
            ReadField(r, field, f);
        }
    }
}

// Fills one field of `r` from its key in a tree; a missing key gives 0, false, "" or no entries.
void ReadField(Item& r, const StatField& field, const Data& data) {
    const Data* child = data.getItem(field.key);
    switch (field.kind) {
        case StatKind::Int:
            Member<int32_t>(r, field) = data.getInteger(field.key);
            break;
        case StatKind::Float:
            Member<float>(r, field) = data.getFloat(field.key);
            break;
        case StatKind::Truncated:
            Member<int32_t>(r, field) = TruncatedOrZero(data.getFloat(field.key));
            break;
        case StatKind::Text:
            Member<std::string>(r, field) = data.getString(field.key);
            break;
        case StatKind::SetIfInt:
        case StatKind::Bool:
            Member<bool>(r, field) = data.getBoolean(field.key);
            break;
        case StatKind::List:
        case StatKind::List100:
        case StatKind::List1000:
            Config::ReadArrayData(Member<std::vector<int32_t>>(r, field), child, Multiplier(field.kind), false);
            break;
        case StatKind::OneOrList:
            if (child) {
                if (child->isArray()) {
                    Config::ReadArrayData(Member<std::vector<int32_t>>(r, field), child, 1, false);
                } else {
                    Member<std::vector<int32_t>>(r, field).push_back(child->getInteger());
                }
            }
            break;
        case StatKind::Floats:
            Config::ReadArrayData(Member<std::vector<float>>(r, field), child);
            break;
        case StatKind::Lists1000:
            Config::ReadArrayData(Member<std::vector<std::vector<int32_t>>>(r, field), child, Multiplier(field.kind));
            break;
        case StatKind::Cost:
            Config::ReadData(Member<COST_DATA>(r, field), child);
            break;
        case StatKind::Costs:
            if (child && child->isArray()) {
                for (int32_t i = 0; i < child->count(); ++i) {
                    Config::ReadData(Member<std::vector<COST_DATA>>(r, field).emplace_back(), child->getItem(i));
                }
            }
            break;
        case StatKind::Stats:
            if (child && child->isArray()) {
                for (int32_t i = 0; i < child->count(); ++i) {
                    const Data* s = child->getItem(i);
                    STATS_DATA& out = Member<std::vector<STATS_DATA>>(r, field).emplace_back();
                    if (s) {
                        out.damage = s->getInteger("damage");
                        out.range = s->getInteger("range");
                        out.rate = s->getInteger("rate");
                        out.speed = s->getInteger("speed");
                        out.splash = s->getInteger("splash");
                    }
                }
            }
            break;
        case StatKind::Stars:
            if (child && child->isArray()) {
                for (int32_t i = 0; i < child->count(); ++i) {
                    const Data* s = child->getItem(i);
                    HERO_STAR_DATA& out = Member<std::vector<HERO_STAR_DATA>>(r, field).emplace_back();
                    if (s) {
                        out.needCoin = s->getInteger("coin");
                        out.needHonor = s->getInteger("honor");
                        out.hp = s->getInteger("hp");
                        out.damage = s->getInteger("damage");
                        out.range = s->getInteger("range");
                        out.speed = TruncatedOrZero(s->getFloat("speed") * 100.0f);
                    }
                }
            }
            break;
    }
}

void ReadFields(Item& r, const Data& data, StatOnly only) {
    for (const StatField& field : kStatFields) {
        if (Applies(field, only)) {
            ReadField(r, field, data);
        }
    }
}

// The entries a line appended to a list: those past the list's size before it was read.
std::span<const int32_t> Appended(const std::vector<int32_t>& list, size_t before) {
    return std::span<const int32_t>(list).subspan(std::min(before, list.size()));
}

// The entry at `index` of a list, the last one past its end, 0 for an empty list.
int32_t AtOrLast(std::span<const int32_t> list, size_t index) {
    if (list.empty()) {
        return 0;
    }
    return list[std::min(index, list.size() - 1)];
}

}  // namespace

void Config::ParseConfigsString(std::string_view text, bool flag) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    DebugLogger::Log("ParseConfigsString: " + std::to_string(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        bool skip = TrimAscii(line).empty();  // a final line break, or a blank line
        for (std::string_view mark : kSkipMarks) {
            skip = skip || line.find(mark) != std::string_view::npos;
        }
        if (skip) {
            continue;
        }
        const std::vector<std::string_view> fields = Split(line, '#');
        try {
            if (fields.size() < 2) {
                Bad("a statistics line needs an id");
            }
            const int32_t id = Line(fields).Int(1);
            if (id <= 0) {
                return;
            }
            if (fields.size() < kMinFields) {
                Bad("a statistics line needs at least 105 fields");
            }
            std::shared_ptr<Item> item = GetItem(id);
            const bool fresh = item == nullptr;
            if (fresh) {
                // A new id starts from its template's copy, which owns its lists.
                int32_t from = 0;
                if (fields[16] == Item::CATEGORY_UNIT) {
                    from = IsHeroId(id) ? 6999 : 6998;
                } else if (id >= 600 && id <= 700) {
                    from = id == 658 ? 604 : 601;
                } else if (id >= 151 && id <= 199) {
                    from = GetUnionCityItemType(id);
                }
                item = from > 0 ? GetItemFromGameProp(from) : nullptr;
                if (!item) {
                    item = std::make_shared<Item>(static_cast<const Data*>(nullptr));
                }
                item->id = id;
                item->m_data.nId = id;
            }
            ReadDataToItem(*item, fields);
            item->isPlus = flag;
            if (fresh) {
                AddItem(id, std::move(item));
            }
        } catch (const GamePropFormatError& e) {
            throw GamePropFormatError(i + 1, e.Why());
        }
    }
}

void Config::ReadDataToItem(Item& item, const std::vector<std::string_view>& fields) {
    if (fields.size() < kMinFields) {
        Bad("a statistics line needs at least 105 fields");
    }
    const Line f(fields);
    // Filled on a copy (its lists are values; states stay shared), so a field that does not read
    // leaves the record as it was.
    Item r = item;
    ReadFields(r, f, StatOnly::All);

    if (IsBuilding(r)) {
        ReadFields(r, f, StatOnly::Buildings);
        r.name = Key("building", r.id, "name");
        r.description = Key("building", r.id, "description");
    } else if (IsUnit(r)) {
        ReadFields(r, f, StatOnly::Units);
        const bool shifted = UnitKeyIsShifted(r);
        const int64_t n = UnitKeyNumber(r);
        r.name = Language::getUnits(Key("unit", n, "name"));
        if (r.name.empty() && shifted) {
            r.name = Language::getUnits(Key("unit", r.id, "name"));
        }
        r.description = Language::getUnits(Key("unit", n, "description"));
        if (r.description.empty() && shifted) {
            r.description = Language::getUnits(Key("unit", r.id, "description"));
        }
        // One fingerprint per damage entry of this line, from the entries this line gave.
        const std::span<const int32_t> damage = Appended(r.damage, item.damage.size());
        const std::span<const int32_t> hp = Appended(r.hp, item.hp.size());
        const std::span<const int32_t> attackRange = Appended(r.attackRange, item.attackRange.size());
        const std::span<const int32_t> maxSpeed = Appended(r.maxSpeed, item.maxSpeed.size());
        for (size_t i = 0; i < damage.size(); ++i) {
            const std::string print = std::to_string(damage[i]) + "-" + std::to_string(AtOrLast(hp, i)) + "-" +
                                      std::to_string(AtOrLast(attackRange, i)) + "-" + std::to_string(r.clipSize) +
                                      "-" + std::to_string(r.fireRate) + "-" + std::to_string(r.reloadTime) + "-" +
                                      std::to_string(AtOrLast(maxSpeed, i));
            r.unitMd5.push_back(Utility::GetMd5(print));
        }
    } else if (r.category == Item::CATEGORY_MINE) {
        // The keys the tree form looks up, so both forms name a mine alike.
        r.name = Key("mine", MineKeyNumber(r), "name");
        r.description = Key("mine", MineKeyNumber(r), "description");
    }
    item = std::move(r);
}

void Config::ReadDataToItem(Item& item, const Data& data) {
    Item& r = item;
    ReadFields(r, data, StatOnly::All);
    if (IsBuilding(r)) {
        ReadFields(r, data, StatOnly::Buildings);
        r.name = Language::getBuildings(Key("building", r.id, "name"));
        r.description = Language::getBuildings(Key("building", r.id, "description"));
    } else if (IsUnit(r)) {
        ReadFields(r, data, StatOnly::Units);
        r.name = Language::getUnits(Key("unit", UnitKeyNumber(r), "name"));
        r.description = Language::getUnits(Key("unit", UnitKeyNumber(r), "description"));
    } else if (r.category == Item::CATEGORY_MINE) {
        r.name = Language::getMine(Key("mine", MineKeyNumber(r), "name"));
        r.description = Language::getMine(Key("mine", MineKeyNumber(r), "description"));
    }
}

void Config::ReadArrayData(std::vector<int32_t>& list, std::string_view text, int32_t multiplier, bool distinct) {
    if (NoEntries(text)) {
        return;
    }
    std::vector<int32_t> read;  // all or nothing
    for (std::string_view v : Split(text, ',')) {
        read.push_back(Scaled(v, multiplier, "a list field"));
    }
    for (int32_t v : read) {
        Append(list, v, distinct);
    }
}

void Config::ReadArrayData(std::vector<int32_t>& list, const Data* node, int32_t multiplier, bool distinct) {
    if (!node || !node->isArray()) {
        return;
    }
    for (int32_t i = 0; i < node->count(); ++i) {
        const float v = node->getFloat(i) * static_cast<float>(multiplier);
        Append(list, v > -2147483904.0f && v < 2147483648.0f ? static_cast<int32_t>(v) : 0, distinct);
    }
}

void Config::ReadArrayData(std::vector<float>& list, std::string_view text) {
    if (NoEntries(text)) {
        return;
    }
    std::vector<float> read;
    for (std::string_view v : Split(text, ',')) {
        read.push_back(ParseFloat(v, "a list of numbers"));
    }
    list.insert(list.end(), read.begin(), read.end());
}

void Config::ReadArrayData(std::vector<float>& list, const Data* node) {
    if (!node || !node->isArray()) {
        return;
    }
    for (int32_t i = 0; i < node->count(); ++i) {
        list.push_back(node->getFloat(i));
    }
}

void Config::ReadArrayData(std::vector<std::vector<int32_t>>& list, std::string_view text, int32_t multiplier) {
    if (NoEntries(text)) {
        return;
    }
    std::vector<std::vector<int32_t>> read;
    for (std::string_view group : Split(text, ';')) {
        ReadArrayData(read.emplace_back(), group, multiplier, false);
    }
    list.insert(list.end(), read.begin(), read.end());
}

void Config::ReadArrayData(std::vector<std::vector<int32_t>>& list, const Data* node, int32_t multiplier) {
    if (!node || !node->isArray()) {
        return;
    }
    for (int32_t i = 0; i < node->count(); ++i) {
        ReadArrayData(list.emplace_back(), node->getItem(i), multiplier, false);
    }
}

void Config::ReadArrayData(std::vector<int32_t>& list, std::string_view text) { ReadArrayData(list, text, 1, false); }

void Config::ReadArrayData(std::vector<int32_t>& list, const Data* node) {
    if (!node || !node->isArray()) {
        return;
    }
    for (int32_t i = 0; i < node->count(); ++i) {
        list.push_back(node->getInteger(i));
    }
}

void Config::ReadArrayData(std::vector<std::string>& list, std::string_view text) {
    if (NoEntries(text)) {
        return;
    }
    for (std::string_view v : Split(text, ',')) {
        list.emplace_back(v);
    }
}

void Config::ReadArrayData(std::vector<std::string>& list, const Data* node) {
    if (!node || !node->isArray()) {
        return;
    }
    for (int32_t i = 0; i < node->count(); ++i) {
        list.push_back(node->getString(i));
    }
}

void Config::ReadData(COST_DATA& cost, std::string_view text) {
    if (NoEntries(text)) {
        return;
    }
    const std::vector<std::string_view> p = Split(text, ',');
    if (p.size() < 5) {
        Bad("a cost entry needs at least 5 values");
    }
    COST_DATA read = cost;
    read.time = ParseInt(p[0], "a cost entry");
    ReadGroups(read.re, p[1]);
    read.r2 = ParseInt(p[2], "a cost entry");
    read.r1 = ParseInt(p[3], "a cost entry");
    read.r5 = ParseInt(p[4], "a cost entry");
    if (p.size() > 6) {
        ReadGroups(read.items, p[6]);
    }
    if (p.size() >= 8) {
        read.r14 = ParseInt(p[7], "a cost entry");
    }
    cost = std::move(read);
}

void Config::ReadData(COST_DATA& cost, const Data* data) {
    if (!data) {
        return;
    }
    cost.r1 = data->getInteger("r1");
    cost.r2 = data->getInteger("r2");
    cost.r5 = data->getInteger("r5");
    cost.time = data->getInteger("time");
    cost.r14 = data->getInteger("r14");
    ReadGroups(cost.re, data->getItem("re"));
    ReadGroups(cost.items, data->getItem("items"));
}

}  // namespace wendle
