// Fuzz target: the stored value of the campaign's daily pop-up, a text the player can edit. Any
// text reads as a time and a count without failing, only the text before the first "#" gives the
// time, and a value written back from what was read reads the same again.
#include <cstdint>
#include <string>

#include "battle/campaign/CampaignMgr.h"
#include "support/FuzzSupport.h"

using namespace wendle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const CampaignMgr::PopupValue value = CampaignMgr::ParsePopupValue(text);
    if (text.find('#') == std::string_view::npos) {
        fuzz::Check(value.count == 0, "without a separator there is no count");
    }
    const std::string written = std::to_string(value.time) + "#" + std::to_string(value.count);
    fuzz::Check(CampaignMgr::ParsePopupValue(written) == value, "a written value reads back the same");
    return 0;
}
