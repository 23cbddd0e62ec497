// The map panel of the campaign screen's variant.
#include "battle/campaign/ui/map/UICampaignMapCS.h"

#include "engine/ui/UiTypeTable.h"

namespace wendle {
namespace {

void RegisterFields(eng::UiTypeTable& table) {
    // Every layout field is the map's own.
    table.Register<UICampaignMapCS>("UICampaignMapCS").bases = {"UICampaignMap"};
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignMapCS::RegisterClass() {}

}  // namespace wendle
