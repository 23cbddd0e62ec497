// Test support of the config table tests: tables from JSON text or from the test package's sources, and texts that
// show their key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/JCBase.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "config/tables/JCHero.gen.h"
#include "engine/app/Files.h"
#include "engine/assets/Asset.h"
#include "engine/json/RecordMapper.h"
#include "foundation/design/LocalizationBridge.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace wendle::test {

/// A table of class T mapped from `json` without a member warning, with its `UpdateData` run as
/// the loader does; null (and a test failure) when it does not map cleanly.
template <class T>
std::shared_ptr<T> TableOf(const std::string& json) {
    auto table = std::make_shared<T>();
    auto read = eng::json::ReadRecord(json, T::Schema(), table.get());
    if (!read) {
        ADD_FAILURE() << read.error();
        return nullptr;
    }
    EXPECT_EQ(read.value().warningCount, 0u) << (read.value().warnings.empty() ? "" : read.value().warnings[0]);
    table->UpdateData();
    return table;
}

/// The test package's source table `name` (testdata/config/NAME.json) as TableOf maps it.
template <class T>
std::shared_ptr<T> FixtureOf(const std::string& name) {
    auto text = eng::Files::ReadAll(std::string(eng::test::SourceDir()) + "/testdata/config/" + name + ".json");
    if (!text) {
        ADD_FAILURE() << "no fixture " << name;
        return nullptr;
    }
    return TableOf<T>(*text);
}

/// A star record with its six numbers (the cost items are left to be made on request).
inline JCHeroStarCosts Star(int32_t coin, int32_t honor, int32_t hp, int32_t damage, int32_t range, int32_t speed) {
    JCHeroStarCosts star;
    star.coin = coin;
    star.honor = honor;
    star.hp = hp;
    star.damage = damage;
    star.range = range;
    star.speed = speed;
    return star;
}

/// An engine, and texts that answer "<key>" noting each key asked for with its show-key flag;
/// both go with the harness's reset of the global state.
class TextFixture {
public:
    TextFixture() {
        LocalizationBridge::Install(
            [this](std::string_view key, bool showKey) {
                keys.emplace_back(key);
                shown.push_back(showKey);
                auto it = texts.find(std::string(key));
                return it != texts.end() ? it->second : "<" + std::string(key) + ">";
            },
            nullptr);
    }

    eng::test::EngineHarness h;                // engine; resets global state at teardown
    std::map<std::string, std::string> texts;  // texts by key; other keys answer "<key>"
    std::vector<std::string> keys;             // text keys asked for, in order
    std::vector<bool> shown;                   // the show-key flag of each
};

/// Table T mapped from `json` and prepared as the loader does; null when the text is no object.
template <class T>
std::shared_ptr<T> Prepared(std::string_view json) {
    auto table = JCBase::ToObject<T>(json);
    if (table) {
        table->UpdateData();
    }
    return table;
}

/// Table T from the test package's `name`.json, prepared.
template <class T>
std::shared_ptr<T> PackageTable(const std::string& name) {
    auto text = eng::Files::ReadAll(std::string(eng::test::SourceDir()) + "/testdata/config/" + name + ".json");
    EXPECT_TRUE(text) << name;
    return text ? Prepared<T>(*text) : nullptr;
}

/// The table of class T in `testdata/config`, prepared; null when the file is missing.
template <class T>
std::shared_ptr<T> TestTable() {
    auto text = eng::Files::ReadAll(std::string(eng::test::SourceDir()) + "/testdata/config/" +
                                    std::string(T::kConfigKey) + ".json");
    return text ? Prepared<T>(*text) : nullptr;
}

/// Puts a table of class T made from `json` into the registry, as its first request would.
template <class T>
std::shared_ptr<T> Registered(std::string_view json) {
    const ConfigTableType* type = ConfigTableTypes::Find(T::kConfigName);
    if (!type) {
        ADD_FAILURE() << T::kConfigName << " is not entered";
        return nullptr;
    }
    auto asset = std::make_shared<const eng::Asset>(
        std::string(kConfigAssetFolder) + std::string(T::kConfigKey) + ".json", JCManager::EncodeAsset(json));
    return std::dynamic_pointer_cast<T>(JCManager::Instance()->AddConfig(asset, *type));
}

/// The same engine-and-texts fixture under the name the common-value and store tests use.
using TableFixture = TextFixture;

}  // namespace wendle::test
