// A function tree for the badge tests: which function sits under which, and which are unlocked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/ports/FeatureGatePorts.h"

namespace wendle::test {

/// A function tree: id -> (parent, unlocked); children listed ascending by id.
class FakeFunctionTree final : public FunctionMgrPort {
public:
    std::map<int32_t, std::pair<int32_t, bool>> nodes;
    /// What `TreeVersion` answers; none by default, so a change of `nodes` counts at once.
    std::optional<uint64_t> version;

    std::optional<int32_t> GetBaseFuncID(int32_t funcID) override {
        auto found = nodes.find(funcID);
        return found == nodes.end() ? std::nullopt : std::optional<int32_t>(found->second.first);
    }
    std::vector<int32_t> GetAllChildFunc(int32_t funcID, bool) override {
        std::vector<int32_t> out;
        for (const auto& [id, node] : nodes) {
            if (node.first == funcID) {
                out.push_back(id);
            }
        }
        return out;
    }
    bool CheckUnlock(int32_t funcID, bool) override {
        auto found = nodes.find(funcID);
        return found != nodes.end() && found->second.second;
    }
    std::optional<uint64_t> TreeVersion() override { return version; }
};

}  // namespace wendle::test
