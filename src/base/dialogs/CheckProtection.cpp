// The protection question before an attack: the time left from the player's base, and the one-button dialog.
#include "base/dialogs/CheckProtection.h"

#include <algorithm>
#include <utility>

#include "launcher/UIPopupBaseDialog.h"
#include "net/records/PlayerRecords.gen.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/localization/Localization.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

/// The dialog answer of its button.
constexpr int32_t kDialogConfirm = 1;

}  // namespace

// Without a player or base record the end counts as 0, and the result is the negated server time,
// which callers read as no protection. With an end of 1000, a server time of 940 gives 60 and one
// of 1000 gives 0.
int64_t ProtectionLeft() {
    const CJsonPlayer* player = SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerData.get();
    const int64_t end = player && player->base2 ? player->base2->protected2 : 0;
    return end - Utility::GetServerTime();
}

bool CheckProtection(std::function<void()> go) {
    const int64_t left = ProtectionLeft();
    if (left < 1) {
        go();
        return false;
    }
    // Held to the 32-bit range before the cast, so a very distant end cannot turn negative in the
    // text. The text is built once and does not count down while the dialog is open.
    const auto shown = static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX));
    UIPopupBaseDialog::Open1(Localization::GetText("warning_title"),
                             Localization::GetText("protected_time_lost_warning", Utility::ToDHM(shown)),
                             Localization::GetText("btn_forfeit_protection"), [go = std::move(go)](int32_t result) {
                                 if (result == kDialogConfirm) {
                                     go();
                                 }
                             });
    return true;
}

}  // namespace wendle
