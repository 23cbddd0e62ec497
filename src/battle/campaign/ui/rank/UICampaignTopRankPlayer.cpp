// One row of a campaign top-rank page.
#include "battle/campaign/ui/rank/UICampaignTopRankPlayer.h"

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "net/records/HeroRecords.gen.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignTopRankPlayer;

// Writes one player's record into the four labels of a rank row. Show holds no reference to the
// record afterwards, so a changed record needs another call.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    // The quoted names are separate from the member names, so renaming a member does not rename
    // its layout field.
    table.Register<T>("UICampaignTopRankPlayer",
                      {MemberComponentRef<eng::Text, &T::_txtRank>("_txtRank", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtUnion>("_txtUnion", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtSeverName>("_txtSeverName", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

void UICampaignTopRankPlayer::RegisterClass() {}

void UICampaignTopRankPlayer::Show(const CJsonPlayerBase& playerData) {
    // The stored rank counts from zero while the text shows places from one: rank 0 is passed as
    // 1.
    widget_show::SetText(_txtRank.get(), Localization::GetText("campaign_text_159", playerData.rank + 1));
    // Server 12 is shown as "S12".
    widget_show::SetText(_txtSeverName.get(), "S" + std::to_string(playerData.serverId));
    widget_show::SetText(_txtName.get(), playerData.name);
    widget_show::SetText(_txtUnion.get(), playerData.unionName);
}

}  // namespace wendle
