// The campaign's daily opening text.
#include "battle/campaign/ui/transition/UIWarOpening.h"

#include <string>

#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "engine/app/LocalSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/Utf8.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;

}  // namespace

// The dialog's widgets, each named once: the picture, the description, and the skip and close buttons.
const BindTable<UIWarOpening>& UIWarOpening::Bindings() {
    static const BindTable<UIWarOpening> table = [] {
        using U = UIWarOpening;
        return BindTable<U>{
            Bind::Image("imgPic", &U::_imgPic),
            Bind::Text("txtDesc", &U::_txtDesc),
            Bind::Button("btnSkip", &U::_btnSkip, &U::Skip),
            Bind::Button("btnClose", &U::_btnClose, &U::Close),
        };
    }();
    return table;
}

void UIWarOpening::RegisterClass() { DialogRegistry::RegisterBound<UIWarOpening, CGameUI>(kResKey, true, Bindings()); }

void UIWarOpening::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Dropping earlier handlers first keeps a repeated enable from registering the handler twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::TransitionEnd>([this](const EventSender&, const CEvent::TransitionEnd&) {
        // A second event restarts the typing instead of running two routines on the same text.
        StopAllRoutines();
        StartRoutine(TypeText());
    });
    // The player can skip but not close until the whole text is on screen; `TypeText` and `Skip`
    // both make the swap.
    SetShown(_btnClose.get(), false);
    SetShown(_btnSkip.get(), true);
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    _fullText = campaign ? Localization::GetText(campaign->OpenDes()) : std::string();
    widget_show::SetText(_txtDesc.get(), std::string());
    ImageRefHelperExt::SetSpriteDynamic(_imgPic.get(), campaign ? campaign->OpenIcon() : std::string(), kPicRoot, true);
    const DateTime today = Utility::GetServerDateTime(true);
    // Holds month and day without padding or year: 9 March gives "WarOpening_3_9".
    eng::LocalSettings::Get().SetString(
        "WarOpening", "WarOpening_" + std::to_string(today.Month()) + "_" + std::to_string(today.Day()));
}

void UIWarOpening::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    StopAllRoutines();
    typing_ = false;
}

eng::Routine UIWarOpening::TypeText() {
    typing_ = true;
    _currentText.clear();
    // `at` is an offset into this copy, so it stays valid across the waits even if `_fullText`
    // changes.
    const std::string text = _fullText;
    size_t at = 0;
    while (at < text.size()) {
        const size_t from = at;
        // Moves `at` past the character just read; the bytes from `from` up to `at` are that
        // character in UTF-8.
        const char32_t c = text::NextCodePoint(text, at);
        if (at <= from) {
            break;  // no progress: the rest cannot be read
        }
        // Both halves of a pair go in one step, so a half is never shown on its own.
        _currentText.append(text, from, at - from);
        widget_show::SetText(_txtDesc.get(), _currentText);
        // The buttons swap as soon as the last character shows, before its wait, so `typing_`
        // stays true for one more step.
        if (at >= text.size()) {
            SetShown(_btnClose.get(), true);
            SetShown(_btnSkip.get(), false);
        }
        // At the default speed a character up to 0xFFFF waits 0.05 seconds and one above it 0.1.
        const int units = c > 0xFFFF ? 2 : 1;
        co_await eng::WaitSeconds{static_cast<double>(_typingSpeed) * units};
    }
    typing_ = false;
}

void UIWarOpening::Skip() {
    // The routine has to stop before the full text is set, or its next step would overwrite it
    // with the partial text.
    StopAllRoutines();
    typing_ = false;
    widget_show::SetText(_txtDesc.get(), _fullText);
    SetShown(_btnClose.get(), true);
    SetShown(_btnSkip.get(), false);
}

}  // namespace wendle
