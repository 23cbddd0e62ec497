// Reading a campaign map file.
#include "battle/campaign/ui/map/CampaignMapFile.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/RecordMapper.h"

namespace wendle {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

}  // namespace

eng::Result<std::vector<MapItemData>> CampaignMapFile::Read(std::string_view bytes) {
    // A UTF-8 byte order mark is no part of the JSON text.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    const size_t first = bytes.find_first_not_of(kSpace);
    const size_t last = bytes.find_last_not_of(kSpace);
    if (first == std::string_view::npos || bytes[first] != '[' || bytes[last] != ']') {
        return eng::Fail(std::string("the map file is not a JSON array"));
    }
    // The array is read as the one member of an object; its brackets were checked above, so the text cannot
    // close the object early and name members of its own.
    std::string text;
    text.reserve(bytes.size() + 12);
    text.append("{\"items\":").append(bytes.substr(first, last - first + 1)).append("}");
    MapItemFile file;
    eng::Result<eng::json::ReadReport> read = eng::json::FromJson(text, file);
    if (!read) {
        return eng::Fail("the map file does not read: " + read.error());
    }
    if (read.value().warningCount > 0) {
        eng::Logger::Write(eng::LogType::Warning, "campaign map file: " + std::to_string(read.value().warningCount) +
                                                      " member(s) of an unexpected form kept their defaults");
    }
    return std::move(file.items);
}

std::vector<MapItemData> CampaignMapFile::StageItems(std::vector<MapItemData> items, int32_t stage) {
    std::erase_if(items, [stage](const MapItemData& item) { return item.stage != stage; });
    std::stable_sort(items.begin(), items.end(), [](const MapItemData& a, const MapItemData& b) {
        if (a.stage != b.stage) {
            return a.stage < b.stage;
        }
        if (a.process != b.process) {
            return a.process < b.process;
        }
        return a.siblingIndex < b.siblingIndex;
    });
    return items;
}

}  // namespace wendle
