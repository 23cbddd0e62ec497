// Test support of the table tests: tables made from JSON, put into the registry, and texts that show their key.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTableTypes.h"
#include "config/JCBase.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/app/Files.h"
#include "engine/assets/Asset.h"
#include "foundation/design/LocalizationBridge.h"
#include "support/EngineHarness.h"
#include "support/TestPaths.h"

namespace wendle::test {

/// A table of class T made from `json` with its preparation (`UpdateData`) run, as the loader does.
template <class T>
std::shared_ptr<T> Prepared(std::string_view json) {
    auto table = JCBase::ToObject<T>(json);
    if (table) {
        table->UpdateData();
    }
    return table;
}

/// The table of class T in `testdata/config`, prepared.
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

/// An engine and texts that answer "<key>", noting each key and its show-key flag.
class TableFixture {
public:
    TableFixture() {
        LocalizationBridge::Install(
            [this](std::string_view key, bool showKey) {
                keys.emplace_back(key);
                shown.push_back(showKey);
                return "<" + std::string(key) + ">";
            },
            nullptr);
    }

    eng::test::EngineHarness h;     // resets the global state (texts, registry, singletons) at the end
    std::vector<std::string> keys;  // text keys asked for, in order
    std::vector<bool> shown;        // the show-key flag of each
};

}  // namespace wendle::test
