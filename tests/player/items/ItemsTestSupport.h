// Test support of the item tests: an item table made from JSON rows.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"

namespace wendle::test {

/// Enters an item table of the given `"id": {row}` members into the config manager.
inline void AddPropTable(std::string_view rows) {
    auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "prop.json",
                                                    JCManager::EncodeAsset("{\"prop\":{" + std::string(rows) + "}}"));
    JCManager::Instance()->AddConfig<JCProp>(asset);
    ASSERT_NE(JCManager::Instance()->GetConfig<JCProp>(), nullptr);
}

}  // namespace wendle::test
