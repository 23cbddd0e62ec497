// The item statistics readers of the game property store: the "#"-separated text and the tree form.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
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

// The entry at `index` of a list, the last one past its end, 0 for an empty list.
int32_t AtOrLast(const std::vector<int32_t>& list, size_t index) {
    if (list.empty()) {
        return 0;
    }
    return list[std::min(index, list.size() - 1)];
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

// The key patterns of the name tables: "building{0}_name" with the number put in.
std::string Key(std::string_view kind, int32_t n, std::string_view what) {
    return std::string(kind) + std::to_string(n) + "_" + std::string(what);
}

// The number of a unit's name-table keys: the id minus 300 outside the groups 6 to 9.
bool UnitKeyIsShifted(const Item& item) { return item.group < 6 || item.group > 9; }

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

    r.id = f.Int(1);
    r.group = f.Int(3);
    r.type = f.Text(7);
    r.order = f.Int(8);
    r.category = f.Text(16);
    f.OptionalBool(17, r.blocked);
    r.fireRate = f.Int(26);
    r.clipSize = f.Int(28);
    r.turningSlowdown = f.Float(32);
    r.acceleration = f.Float(33);
    r.animSkip = f.Int(34);
    r.suicide = f.Bool(37);
    r.projectileId = f.Int(40);
    r.air = f.Int(42);
    r.soundPack = f.Int(45);
    r.splash = f.Int(46);
    r.turningAngle = f.Int(47);
    r.breaks = f.Float(48);
    f.OptionalBool(49, r.canTargetAir);
    f.OptionalBool(50, r.canTargetLand);
    r.armorType = f.Int(54);
    r.reloadTime = f.Int(56);
    r.minAttackRange = f.Int(57);
    r.requires_ = f.Int(58);
    r.heal = f.Bool(59);
    f.OptionalBool(60, r.canTargetMissiles);
    r.armorType3 = f.Truncated(62);
    r.armorType2 = f.Truncated(63);
    r.armorType1 = f.Truncated(64);
    r.splashRadius = f.Int(65);
    r.armorType4 = f.Truncated(66);
    r.targetRandomize = f.Int(67);
    r.ability = f.Text(71);
    r.quality = f.Int(79);
    r.skillId = f.Int(80);
    r.perEnergeAdd = f.Int(82);
    r.requiresLevel = f.Int(95);
    r.requiresCard = f.Int(96);
    r.qualityScore = f.Int(97);

    // The lists the unit fingerprints are made of, as this line gives them.
    std::vector<int32_t> hp;
    std::vector<int32_t> damage;
    std::vector<int32_t> attackRange;
    std::vector<int32_t> maxSpeed;
    f.List(14, hp);
    f.List(23, damage);
    f.List(25, attackRange);
    f.List(55, maxSpeed, 100);
    r.hp.insert(r.hp.end(), hp.begin(), hp.end());
    r.damage.insert(r.damage.end(), damage.begin(), damage.end());
    r.attackRange.insert(r.attackRange.end(), attackRange.begin(), attackRange.end());
    r.maxSpeed.insert(r.maxSpeed.end(), maxSpeed.begin(), maxSpeed.end());
    r.heroId = f.Int(102);
    r.syntheticNum = f.Int(103);
    r.patch = f.Int(104);

    if (r.category == Item::CATEGORY_BUILDING || r.category == Item::CATEGORY_CITY_BUILDING) {
        f.List(20, r.storage);
        f.List(18, r.storageAir);
        r.name = Key("building", r.id, "name");
        r.description = Key("building", r.id, "description");
    } else if (r.category == Item::CATEGORY_UNIT) {
        r.storageConsume = f.Int(20);
        const bool shifted = UnitKeyIsShifted(r);
        const int32_t n = shifted ? r.id - 300 : r.id;
        r.name = Language::getUnits(Key("unit", n, "name"));
        if (r.name.empty() && shifted) {
            r.name = Language::getUnits(Key("unit", r.id, "name"));
        }
        r.description = Language::getUnits(Key("unit", n, "description"));
        if (r.description.empty() && shifted) {
            r.description = Language::getUnits(Key("unit", r.id, "description"));
        }
        for (size_t i = 0; i < damage.size(); ++i) {
            const std::string print = std::to_string(damage[i]) + "-" + std::to_string(AtOrLast(hp, i)) + "-" +
                                      std::to_string(AtOrLast(attackRange, i)) + "-" + std::to_string(r.clipSize) +
                                      "-" + std::to_string(r.fireRate) + "-" + std::to_string(r.reloadTime) + "-" +
                                      std::to_string(AtOrLast(maxSpeed, i));
            r.unitMd5.push_back(Utility::GetMd5(print));
        }
    } else if (r.category == Item::CATEGORY_MINE) {
        // The keys the tree form looks up, so both forms name a mine alike.
        r.name = Key("mine", r.id - 800, "name");
        r.description = Key("mine", r.id - 800, "description");
    }

    if (!NoEntries(f[22])) {
        for (std::string_view entry : Split(f[22], '!')) {
            const std::vector<std::string_view> p = Split(entry, ',');
            if (p.size() < 5) {
                Bad(FieldName(22) + ": a stats entry needs 5 values");
            }
            STATS_DATA& s = r.statsList.emplace_back();
            s.rate = ParseInt(p[0], "a stats entry");
            s.range = ParseInt(p[1], "a stats entry");
            s.damage = ParseInt(p[2], "a stats entry");
            s.speed = ParseInt(p[3], "a stats entry");
            s.splash = ParseInt(p[4], "a stats entry");
        }
    }
    for (std::string_view entry : Split(f[11], '!')) {
        ReadData(r.costsList.emplace_back(), entry);
    }

    f.List(2, r.cycleTime);
    f.List(4, r.quantity);
    f.List(9, r.produce);
    f.List(12, r.repairTime);
    f.List(15, r.capacity);
    f.List(19, r.deployCap);
    f.List(24, r.damagePercent, 100);
    f.List(31, r.upgradeAcademyLevel);
    f.List(35, r.upgradeTime);
    f.List(36, r.productionCostR1);
    f.List(41, r.productionCostR2);
    ReadArrayData(r.strengths, f[43]);
    f.List(44, r.viewRange);
    f.List(51, r.upgradeCostR1);
    f.List(52, r.upgradeCostR2);
    if (!NoEntries(f[53])) {
        if (f[53].find(',') != std::string_view::npos) {
            f.List(53, r.productionTime);
        } else {
            r.productionTime.push_back(f.Int(53));
        }
    }
    f.List(61, r.upgradeCostR5);
    ReadData(r.upgrade, f[69]);
    ReadData(r.cost, f[70]);
    f.List(72, r.cardAddition, 1000);
    f.List(73, r.damage_4);
    f.List(74, r.damage_1);
    f.List(75, r.damage_2);
    f.List(76, r.armor, 100);
    f.List(77, r.heroResume, 100);
    f.List(78, r.exp);

    if (!NoEntries(f[83])) {
        for (std::string_view entry : Split(f[83], '!')) {
            const std::vector<std::string_view> p = Split(entry, ',');
            if (p.size() < 6) {
                Bad(FieldName(83) + ": a hero star entry needs 6 values");
            }
            HERO_STAR_DATA& s = r.heroStarList.emplace_back();
            s.needCoin = ParseInt(p[0], "a hero star entry");
            s.needHonor = ParseInt(p[1], "a hero star entry");
            s.hp = ParseInt(p[2], "a hero star entry");
            s.damage = ParseInt(p[3], "a hero star entry");
            s.range = ParseInt(p[4], "a hero star entry");
            s.speed = Scaled(p[5], 100, "a hero star entry");
        }
    }
    f.List(84, r.dpsRate, 100);
    f.List(85, r.disableTime, 1000);
    f.List(86, r.speedRate, 100);
    f.List(87, r.probability, 100);
    f.List(88, r.skillTime, 1000);
    f.List(89, r.hpRate, 100);
    f.List(90, r.energy, 100);
    f.List(91, r.range);
    f.List(92, r.range2);
    f.List(93, r.quantity2);
    f.List(94, r.dpsRate2, 100);
    f.List(98, r.target);
    ReadArrayData(r.heroCardAddition, f[99], 1000);
    f.List(100, r.basePoint);
    f.List(101, r.baseValue);

    if (f.size() >= kFullFields) {
        r.perEnergeAddByHit = f.Int(105);
        r.skillTrigger = f.Int(106);
        r.skillCD = f.Int(107);
        f.List(108, r.objectIds);
    }
    item = std::move(r);
}

void Config::ReadDataToItem(Item& item, const Data& data) {
    Item& r = item;
    auto list = [&data](const char* key, std::vector<int32_t>& out, int32_t multiplier = 1) {
        ReadArrayData(out, data.getItem(key), multiplier, false);
    };
    r.id = data.getInteger("id");
    list("cycleTime", r.cycleTime);
    r.group = data.getInteger("group");
    list("quantity", r.quantity);
    r.type = data.getString("type");
    r.order = data.getInteger("order");
    list("produce", r.produce);
    if (const Data* costs = data.getItem("costs"); costs && costs->isArray()) {
        for (int32_t i = 0; i < costs->count(); ++i) {
            ReadData(r.costsList.emplace_back(), costs->getItem(i));
        }
    }
    list("repairTime", r.repairTime);
    list("hp", r.hp);
    list("capacity", r.capacity);
    r.category = data.getString("category");
    r.blocked = data.getBoolean("blocked");
    list("deployCap", r.deployCap);
    if (const Data* stats = data.getItem("stats"); stats && stats->isArray()) {
        for (int32_t i = 0; i < stats->count(); ++i) {
            const Data* s = stats->getItem(i);
            STATS_DATA& out = r.statsList.emplace_back();
            if (s) {
                out.damage = s->getInteger("damage");
                out.range = s->getInteger("range");
                out.rate = s->getInteger("rate");
                out.speed = s->getInteger("speed");
                out.splash = s->getInteger("splash");
            }
        }
    }
    list("damage", r.damage);
    list("damage_percent", r.damagePercent, 100);
    list("attackRange", r.attackRange);
    r.fireRate = data.getInteger("fireRate");
    r.clipSize = data.getInteger("clipSize");
    list("upgradeAcademyLevel", r.upgradeAcademyLevel);
    r.turningSlowdown = data.getFloat("turningSlowdown");
    r.acceleration = data.getFloat("acceleration");
    r.animSkip = data.getInteger("animSkip");
    list("upgradeTime", r.upgradeTime);
    list("productionCostR1", r.productionCostR1);
    r.suicide = data.getBoolean("suicide");
    r.projectileId = data.getInteger("projectileid");
    list("productionCostR2", r.productionCostR2);
    r.air = data.getInteger("air");
    ReadArrayData(r.strengths, data.getItem("strengths"));
    list("viewRange", r.viewRange);
    r.soundPack = data.getInteger("soundPack");
    r.splash = data.getInteger("splash");
    r.turningAngle = data.getInteger("turningAngle");
    r.breaks = data.getFloat("breaks");
    r.canTargetAir = data.getBoolean("canTargetAir");
    r.canTargetLand = data.getBoolean("canTargetLand");
    list("upgradeCostR1", r.upgradeCostR1);
    list("upgradeCostR2", r.upgradeCostR2);
    if (const Data* production = data.getItem("productionTime")) {
        if (production->isArray()) {
            list("productionTime", r.productionTime);
        } else {
            r.productionTime.push_back(production->getInteger());
        }
    }
    r.armorType = data.getInteger("armorType");
    list("maxSpeed", r.maxSpeed, 100);
    r.reloadTime = data.getInteger("reloadTime");
    r.minAttackRange = data.getInteger("minAttackRange");
    r.requires_ = data.getInteger("requires");
    r.heal = data.getBoolean("heal");
    r.canTargetMissiles = data.getBoolean("canTargetMissiles");
    list("upgradeCostR5", r.upgradeCostR5);
    const auto truncated = [&data](const char* key) {
        const float v = data.getFloat(key);
        return v > -2147483904.0f && v < 2147483648.0f ? static_cast<int32_t>(v) : 0;
    };
    r.armorType3 = truncated("armorType3");
    r.armorType2 = truncated("armorType2");
    r.armorType1 = truncated("armorType1");
    r.splashRadius = data.getInteger("splashRadius");
    r.armorType4 = truncated("armorType4");
    r.targetRandomize = data.getInteger("targetRandomize");
    ReadData(r.upgrade, data.getItem("upgrade"));
    ReadData(r.cost, data.getItem("cost"));
    r.ability = data.getString("ability");
    list("add", r.cardAddition, 1000);
    list("damage_4", r.damage_4);
    list("damage_1", r.damage_1);
    list("damage_2", r.damage_2);
    list("damage_3", r.damage_3);
    list("armor", r.armor, 100);
    list("heroResume", r.heroResume, 100);
    list("exp", r.exp);
    r.quality = data.getInteger("quality");
    r.skillId = data.getInteger("skill");
    r.perEnergeAdd = data.getInteger("perEnergeAdd");
    if (const Data* stars = data.getItem("starCosts"); stars && stars->isArray()) {
        for (int32_t i = 0; i < stars->count(); ++i) {
            const Data* s = stars->getItem(i);
            HERO_STAR_DATA& out = r.heroStarList.emplace_back();
            if (s) {
                out.needCoin = s->getInteger("coin");
                out.needHonor = s->getInteger("honor");
                out.hp = s->getInteger("hp");
                out.damage = s->getInteger("damage");
                out.range = s->getInteger("range");
                const float speed = s->getFloat("speed") * 100.0f;
                out.speed = speed > -2147483904.0f && speed < 2147483648.0f ? static_cast<int32_t>(speed) : 0;
            }
        }
    }
    list("dpsRate", r.dpsRate, 100);
    list("disableTime", r.disableTime, 1000);
    list("speedRate", r.speedRate, 100);
    list("probability", r.probability, 100);
    list("skillTime", r.skillTime, 1000);
    list("hpRate", r.hpRate, 100);
    list("energy", r.energy, 100);
    list("range", r.range);
    list("range2", r.range2);
    list("quantity2", r.quantity2);
    list("dpsRate2", r.dpsRate2, 100);
    r.requiresLevel = data.getInteger("requires_level");
    r.requiresCard = data.getInteger("requiresCard");
    r.qualityScore = data.getInteger("qualityScore");
    list("target", r.target);
    ReadArrayData(r.heroCardAddition, data.getItem("heroAdd"), 1000);
    list("basePoint", r.basePoint);
    list("baseValue", r.baseValue);
    r.heroId = data.getInteger("heroId");
    r.syntheticNum = data.getInteger("syntheticNum");
    r.patch = data.getInteger("patch");
    r.perEnergeAddByHit = data.getInteger("perEnergeAddByHit");
    r.skillTrigger = data.getInteger("skillTrigger");
    r.skillCD = data.getInteger("skillCD");
    list("objectId", r.objectIds);
    r.effectid = data.getInteger("effectid");

    if (r.category == Item::CATEGORY_BUILDING || r.category == Item::CATEGORY_CITY_BUILDING) {
        list("storage", r.storage);
        list("storageAir", r.storageAir);
        r.name = Language::getBuildings(Key("building", r.id, "name"));
        r.description = Language::getBuildings(Key("building", r.id, "description"));
    } else if (r.category == Item::CATEGORY_UNIT) {
        r.storageConsume = data.getInteger("storage");
        const int32_t n = UnitKeyIsShifted(r) ? r.id - 300 : r.id;
        r.name = Language::getUnits(Key("unit", n, "name"));
        r.description = Language::getUnits(Key("unit", n, "description"));
    } else if (r.category == Item::CATEGORY_MINE) {
        r.name = Language::getMine(Key("mine", r.id - 800, "name"));
        r.description = Language::getMine(Key("mine", r.id - 800, "description"));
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
