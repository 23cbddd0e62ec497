// The game property store: one item record per line of the game property file, by item id.
#include "config/legacy/Config.h"

#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "config/ConfigExtends.h"
#include "config/legacy/BUILDING_TYPE.gen.h"
#include "config/legacy/GamePropFormatError.h"
#include "config/legacy/LocalFile.h"
#include "engine/core/GlobalState.h"
#include "foundation/text/AsciiText.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

struct ConfigState {
    std::optional<std::vector<std::string>> m_arrGameProp;                           // lines of the last text
    Config::ItemMap m_itemList;                                                      // records by id
    std::unordered_map<int32_t, std::vector<eng::Vector2>> m_dictUnitShootPosition;  // cached shoot points
    std::vector<eng::Vector2> noShootPoints;  // what a record without loop length or radii gets
    GamePropSettings settings;
};

ConfigState& State() { return eng::Global<ConfigState>(); }

// Base building kind -> alliance-city kind.
constexpr std::pair<BUILDING_TYPE, BUILDING_TYPE> kUnionCity[] = {
    {BUILDING_TYPE::BUILDING_BASE_CENTER, BUILDING_TYPE::BUILDING_UNIONCITY_BASE_CENTER},
    {BUILDING_TYPE::BUILDING_RADIO_TOWER, BUILDING_TYPE::BUILDING_UNIONCITY_RADIO_TOWER},
    {BUILDING_TYPE::BUILDING_SATELLITE, BUILDING_TYPE::BUILDING_UNIONCITY_SATELLITE},
    {BUILDING_TYPE::BUILDING_URANIUM_STORE, BUILDING_TYPE::BUILDING_UNIONCITY_URANIUM_STORE},
    {BUILDING_TYPE::BUILDING_HERO_ALTAR, BUILDING_TYPE::BUILDING_UNIONCITY_HERO_ALTAR},
    {BUILDING_TYPE::BUILDING_BATTAL_LAB, BUILDING_TYPE::BUILDING_UNIONCITY_BATTAL_LAB},
    {BUILDING_TYPE::BUILDING_INFANTRY_FACTORY, BUILDING_TYPE::BUILDING_UNIONCITY_INFANTRY_FACTORY},
    {BUILDING_TYPE::BUILDING_HERO_BASE, BUILDING_TYPE::BUILDING_UNIONCITY_HERO_BASE},
    {BUILDING_TYPE::BUILDING_DEFENCE_LAB, BUILDING_TYPE::BUILDING_UNIONCITY_DEFENCE_LAB},
    {BUILDING_TYPE::BUILDING_UNIONCITY_DEFENCE_PLATFORM, BUILDING_TYPE::BUILDING_UNIONCITY_DEFENCE_PLATFORM},
};

// One line: its record is made or refilled, its twin made, its shoot point reset. Nothing
// changes when the line does not read.
void ReadLine(ConfigState& s, std::string_view line) {
    const size_t a = line.find('$');
    const std::optional<int32_t> id = ParseAsciiInt<int32_t>(line.substr(0, a));
    if (!id) {
        throw GamePropFormatError(0, "the id is no 32-bit integer");
    }
    if (*id <= 0) {
        return;
    }
    const size_t b = a == std::string_view::npos ? a : line.find('$', a + 1);
    if (b == std::string_view::npos) {
        throw GamePropFormatError(0, "a line needs an id, attributes and states");
    }
    const std::string_view attributes = line.substr(a + 1, b - a - 1);
    const std::string_view states = line.substr(b + 1);

    // Read in full before anything is stored, so a bad line leaves every record as it was.
    auto fresh = std::make_shared<Item>(*id, attributes, states);
    std::shared_ptr<Item> twin;
    const int32_t twinId = Config::GetUnionCityItemTypeByBuildingType(*id);
    if (std::shared_ptr<Item>* existing = s.m_itemList.Find(*id)) {
        ConfigExtends::ResetShootPoint(*fresh);  // raises for a large item without its "static" state
        Item& record = **existing;
        record.InitProp(attributes);  // the record keeps its statistics fields
        record.m_data.stateList = std::move(fresh->m_data.stateList);
        ConfigExtends::ResetShootPoint(record);
        return;
    }
    // A twin of its own id would collide with the record itself; a twin whose id a line named
    // already keeps that line's properties.
    if (twinId > 0 && twinId != *id && !s.m_itemList.Contains(twinId)) {
        twin = std::make_shared<Item>(fresh->DeepCopy());
        twin->id = twinId;
        twin->m_data.nId = twinId;
    }
    ConfigExtends::ResetShootPoint(*fresh);
    s.m_itemList.InsertOrAssign(*id, std::move(fresh));
    if (twin) {
        s.m_itemList.InsertOrAssign(twinId, std::move(twin));
    }
}

}  // namespace

void Config::Setup(std::string_view text) {
    ReadGameProp(text);
    DebugLogger::Log("[HVConfigs] read config successful!");
}

void Config::ReadGameProp(std::string_view text) {
    ConfigState& s = State();
    s.m_arrGameProp.reset();
    std::string read;
    if (text.empty()) {
        read = LocalFile::ReadAllText("config/game.prop.regrouped");
        text = read;
    }
    if (text.empty()) {
        return;
    }
    std::vector<std::string>& lines = s.m_arrGameProp.emplace();
    size_t from = 0;
    for (;;) {
        const size_t at = text.find('\n', from);
        lines.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) {
            break;
        }
        from = at + 1;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (i + 1 == lines.size() && i > 0 && TrimAscii(line).empty()) {
            break;  // what follows a final line break
        }
        try {
            ReadLine(s, line);
        } catch (const GamePropFormatError& e) {
            throw GamePropFormatError(i + 1, e.Why());
        }
    }
}

std::shared_ptr<Item> Config::GetItem(int32_t id) {
    const std::shared_ptr<Item>* item = State().m_itemList.Find(id);
    return item ? *item : nullptr;
}

void Config::AddItem(int32_t id, std::shared_ptr<Item> item) {
    if (item) {
        State().m_itemList.InsertOrAssign(id, std::move(item));
    }
}

std::shared_ptr<Item> Config::GetItemFromGameProp(int32_t id) {
    std::shared_ptr<Item> item = GetItem(id);
    return item ? std::make_shared<Item>(item->DeepCopy()) : nullptr;
}

std::vector<std::shared_ptr<Item>> Config::GetItemsByCategoryGroup(int32_t group, std::string_view category) {
    std::vector<std::shared_ptr<Item>> out;
    for (const auto& [id, item] : State().m_itemList) {
        if (item->category == category && item->group == group) {
            out.push_back(item);
        }
    }
    return out;
}

int32_t Config::GetMAX_UNIT_LEVEL(int32_t id) {
    std::shared_ptr<Item> item = GetItem(id);
    return item ? static_cast<int32_t>(item->upgradeTime.size()) : 0;
}

const std::vector<eng::Vector2>& Config::GetUnitShootPosition(int32_t id) {
    ConfigState& s = State();
    if (auto it = s.m_dictUnitShootPosition.find(id); it != s.m_dictUnitShootPosition.end()) {
        return it->second;
    }
    std::shared_ptr<Item> item = GetItem(id);
    if (!item) {
        throw GamePropError("can not get shoot position, config is null. unit type " + std::to_string(id));
    }
    if (item->loopLength <= 0 || item->radiusX <= 0 || item->radiusY <= 0 ||
        item->loopLength > s.settings.maxShootLoopLength) {
        s.noShootPoints.clear();
        return s.noShootPoints;
    }
    std::vector<eng::Vector2> points;
    points.reserve(static_cast<size_t>(item->loopLength));
    const float step = 360.0f / static_cast<float>(item->loopLength);
    const auto radiusX = static_cast<float>(item->radiusX);
    const auto radiusY = static_cast<float>(item->radiusY);
    const auto shootX = static_cast<float>(item->shootX);
    const auto shootY = static_cast<float>(item->shootY);
    float angle = -45.0f;
    for (int32_t k = 0; k < item->loopLength; ++k) {
        const float rad = angle * 0.017453292f;
        const float x = std::cos(rad) * radiusX + shootX;
        const float y = shootY - std::sin(rad) * radiusY;
        points.emplace_back(std::trunc(x), std::trunc(y));
        angle -= step;
    }
    return s.m_dictUnitShootPosition.emplace(id, std::move(points)).first->second;
}

void Config::CheckAnchorPoint(int32_t id, eng::Vector2& pivot) {
    if (id >= 600 && id <= 699) {
        pivot = {0.5f, 0.5f};
    } else if (id == 7901 || id == 7902 || id == 7905 || id == 7908) {
        pivot = {0.0f, 0.5f};
    } else if (id == 7904 || id == 7906 || id == 7907 || id == 7006 || id == 7007 || id == 7103) {
        pivot = {0.5f, 0.5f};
    }
}

int32_t Config::GetUnionCityItemTypeByBuildingType(int32_t id) {
    for (const auto& [base, city] : kUnionCity) {
        if (static_cast<int32_t>(base) == id) {
            return static_cast<int32_t>(city);
        }
    }
    return 0;
}

int32_t Config::GetUnionCityItemType(int32_t id) {
    for (const auto& [base, city] : kUnionCity) {
        if (static_cast<int32_t>(city) == id) {
            return static_cast<int32_t>(base);
        }
    }
    return 0;
}

const std::vector<std::string>* Config::GameProp() {
    const ConfigState& s = State();
    return s.m_arrGameProp ? &*s.m_arrGameProp : nullptr;
}

const Config::ItemMap& Config::Items() { return State().m_itemList; }

const GamePropSettings& Config::Settings() { return State().settings; }

void Config::SetSettings(const GamePropSettings& settings) { State().settings = settings; }

}  // namespace wendle
