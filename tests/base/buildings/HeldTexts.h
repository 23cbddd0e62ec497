// The texts of a building test: registered with the localization while they live.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "ui/common/localization/Localization.h"

namespace wendle::test {

/// Answers the keys it holds; any other key has no translation.
class HeldTexts final : public ILocalizationExt {
public:
    explicit HeldTexts(std::map<std::string, std::string, std::less<>> texts) : texts_(std::move(texts)) {
        Localization::Instance()->RegisterExtLocalization(this);
    }
    ~HeldTexts() override {
        if (Localization::HasInstance()) {
            Localization::Instance()->UnregisterExtLocalization(this);
        }
    }
    bool GetText(std::string_view, std::string_view key, std::string& out) override {
        auto it = texts_.find(key);
        if (it == texts_.end()) {
            return false;
        }
        out = it->second;
        return true;
    }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace wendle::test
