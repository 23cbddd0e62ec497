// Test support of the item tests: an item table made from JSON rows, and texts that show their key.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "config/items/JCProp.gen.h"
#include "config/JCManager.h"
#include "config/JsonConfigPath.h"
#include "engine/assets/Asset.h"
#include "ui/common/localization/Localization.h"

namespace wendle::test {

/// Enters an item table of the given `"id": {row}` members into the config manager.
inline void AddPropTable(std::string_view rows) {
    auto asset = std::make_shared<const eng::Asset>(std::string(kConfigAssetFolder) + "prop.json",
                                                    JCManager::EncodeAsset("{\"prop\":{" + std::string(rows) + "}}"));
    JCManager::Instance()->AddConfig<JCProp>(asset);
    ASSERT_NE(JCManager::Instance()->GetConfig<JCProp>(), nullptr);
}

/// Answers every key: a key of `texts` with its text, any other with "T:" and the key.
class KeyTexts : public ILocalizationExt {
public:
    KeyTexts() { Localization::Instance()->RegisterExtLocalization(this); }
    ~KeyTexts() override {
        if (Localization::HasInstance()) {
            Localization::Instance()->UnregisterExtLocalization(this);
        }
    }
    bool GetText(std::string_view language, std::string_view key, std::string& outStr) override {
        (void)language;
        auto it = texts.find(std::string(key));
        outStr = it != texts.end() ? it->second : "T:" + std::string(key);
        return true;
    }
    std::map<std::string, std::string> texts;  ///< the texts that are not "T:" + key
};

}  // namespace wendle::test
