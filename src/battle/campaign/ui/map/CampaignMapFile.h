// Reading a campaign map file (a JSON array of map items) and picking one stage's items in drawing order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "campaignui/MapItemData.gen.h"
#include "engine/core/Result.h"

namespace wendle {

/// The map file's entry points; pure, so the parser can be fuzzed and measured on its own.
class CampaignMapFile {
public:
    CampaignMapFile() = delete;

    /// The entries of a map file's UTF-8 bytes, in file order. Fails on text that is not JSON or whose root is not
    /// an array; a member of an unexpected form keeps the field's default (0 or empty), as a missing one does.
    [[nodiscard]] static eng::Result<std::vector<MapItemData>> Read(std::string_view bytes);
    /// The entries of `stage`, sorted by stage, band and sibling index; equal ones keep their file order.
    [[nodiscard]] static std::vector<MapItemData> StageItems(std::vector<MapItemData> items, int32_t stage);
};

}  // namespace wendle
