// One tile of the new-year entrance: its layout fields, its states, its art and its buttons.
#include "activities/ui/events/new_year/UINewYearEntranceItem.h"

#include <string>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/NewYearMgr.h"
#include "config/tables/PassTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/shared/RedDotCom.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Shows one activity as upcoming, open or over and reports taps on it. SetConfig stores a copy and
// redraws the whole tile through RefreshContent, which also sets the _open and _over flags.
// CheckOpen, called on the hub's timer, reads those flags and touches the widgets just when the
// state changes. Taps go out through the callback, and box claims go to NewYearMgr. LoadArt is
// static because the hub's overlay uses the same pictures.
constexpr const char* kArtRoot = "Assets/ArtResources/Textures/Atlas/NewYear/";
constexpr int32_t kRedDotFunc = 10055;

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UINewYearEntranceItem;
    // The type name and the field names are the ones the hub's layout hints use; a rename has to
    // be made in both places.
    table.Register<T>("UINewYearEntranceItem",
                      {MemberComponentRef<eng::Text, &T::_txtName>("_txtName", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtState>("_txtState", "Text"),
                       MemberComponentRef<eng::Image, &T::_imgLock>("_imgLock", "Image"),
                       MemberComponentRef<eng::Button, &T::_btnItem>("_btnItem", "Button"),
                       MemberComponentRef<eng::Button, &T::_btnReward>("_btnReward", "Button")});
}

// Nothing reads the constant: its initialiser ships the registration during static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

}  // namespace

void UINewYearEntranceItem::Awake() {
    if (eng::Button* b = _btnItem.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UINewYearEntranceItem::OnClickItem));
    }
    if (eng::Button* b = _btnReward.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UINewYearEntranceItem::OnClickReward));
    }
}

void UINewYearEntranceItem::LoadArt(eng::Image* image, int32_t type) {
    const std::string name = "new_year_icon_" + std::to_string(type);
    ImageRefHelperExt::SetSpriteDynamic(image, name, kArtRoot, true, 1, nullptr);
    // These three types have a second picture for languages other than Chinese. Type 20301 keeps
    // "new_year_icon_20301" in Chinese and otherwise gets "new_year_icon_20301_EN"; without a
    // Localization instance the _EN picture is used too.
    const bool english = type == 20301 || type == 20308 || type == 20305;
    const Localization* loc = Localization::Instance();
    if (english && !(loc && loc->CurrentLanguage() == "Chinese")) {
        ImageRefHelperExt::SetSpriteDynamic(image, name + "_EN", kArtRoot, true, 1, nullptr);
    }
}

void UINewYearEntranceItem::SetConfig(const JCActivityData* config) {
    if (config) {
        _config = *config;
    } else {
        _config.reset();
    }
    // Runs for null as well: RefreshContent then logs an error and leaves the widgets as they
    // were.
    RefreshContent();
}

void UINewYearEntranceItem::SetState(const std::string& text, const eng::Color& colour, bool locked) {
    if (eng::Text* t = _txtState.get()) {
        t->SetText(text);
        t->SetColor(colour);
    }
    SetShown(_imgLock, locked);
}

void UINewYearEntranceItem::RefreshContent() {
    if (!_config) {
        DebugLogger::LogError("_config is null.");
        return;
    }
    const JCActivityData& config = *_config;
    // Cleared first, so a tile given another config does not carry over the state of the previous
    // one.
    _open = false;
    _over = false;
    if (eng::Text* t = _txtName.get()) {
        t->SetText(config.ActName());
    }
    ActivityMgr* activities = ActivityMgr::Instance();
    // The first match wins, so the preview is tested before the end phase and the end phase before
    // open. The last branch looks like over but leaves _over false, so CheckOpen can still switch
    // that tile to open.
    if (activities->IsPreShowTime(config.id)) {
        const DateTime start = Utility::UtcToDateTime(config.startTime, true);
        SetState(Localization::GetText("newyear_login_8", start.Month(), start.Day()), kPreColour, true);
    } else if (activities->IsShowTime(config.id)) {
        _over = true;
        SetState(Localization::GetText("system_tips_46"), kOverColour, false);
    } else if (activities->IsActivityOpen(config.id)) {
        _open = true;
        SetState(Localization::GetText("system_tips_45"), kOpenColour, false);
    } else {
        SetState(Localization::GetText("system_tips_46"), kOverColour, false);
    }
    SetShown(_btnReward, NewYearMgr::Instance()->GetRewardState(config));
    if (eng::Button* item = _btnItem.get()) {
        LoadArt(item->GameObject().GetComponent<eng::Image>(), config.ActivityType());
    }
    // The badge is looked up by node name, not through a registered field, and a tile without one
    // just goes without. The key carries the activity type, as in "new_year_20301", which keeps
    // the tiles' dots apart.
    eng::Transform* dot = transform().Find("RedDot");
    if (auto* badge = dot ? dot->GameObject().GetComponent<RedDotCom>() : nullptr) {
        badge->SetInfo(kRedDotFunc, "new_year_" + std::to_string(config.ActivityType()));
    }
}

void UINewYearEntranceItem::CheckOpen() {
    if (!_config) {
        return;
    }
    ActivityMgr* activities = ActivityMgr::Instance();
    // An open tile can turn over and a tile that is neither can turn open. The _over flag keeps a
    // finished tile from going back to open on a later tick; RefreshContent is what resets it.
    if (_open) {
        if (activities->IsShowTime(_config->id)) {
            SetState(Localization::GetText("system_tips_46"), kOverColour, false);
            SetShown(_btnReward, false);
            _open = false;
            _over = true;
        }
    } else if (!_over && activities->IsActivityOpen(_config->id)) {
        SetState(Localization::GetText("system_tips_45"), kOpenColour, false);
        SetShown(_btnReward, NewYearMgr::Instance()->GetRewardState(*_config));
        _open = true;
    }
}

void UINewYearEntranceItem::OnClickItem() {
    if (!_config) {
        return;
    }
    // Asks the manager instead of reading _over, since the flag may lag until the next tick. An
    // upcoming activity passes, so its details can be opened early.
    if (ActivityMgr::Instance()->IsShowTime(_config->id)) {
        UIPopupTips::ShowLocalized("pk2_t3");
        return;
    }
    if (_callback) {
        _callback(*_config);
    }
}

void UINewYearEntranceItem::OnClickReward() {
    // The state is checked again at the tap because the button shows what held at the last redraw.
    if (!_config || !NewYearMgr::Instance()->GetRewardState(*_config)) {
        return;
    }
    if (const JCCalendarRewardsData* row = NewYearMgr::Instance()->GetConfigFromActivity(*_config)) {
        // The tile changes nothing itself; the hub redraws the tiles when the claim succeeds.
        NewYearMgr::Instance()->ReqBoxRewards(row->ID);
    }
}

}  // namespace wendle
