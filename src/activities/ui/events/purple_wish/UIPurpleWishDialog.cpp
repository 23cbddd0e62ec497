// The purple wish event dialog: its registration, its drawing from the activity and its two tasks, the rewarded
// wall, the countdown with its greetings and the four buttons.
#include "activities/ui/events/purple_wish/UIPurpleWishDialog.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "activities/ActivityMgr.h"
#include "activities/ui/events/common/EventTimer.h"
#include "activities/ui/events/purple_wish/UIPurpleWishItem.h"
#include "app/Global.h"
#include "app/ports/DialogsPort.h"
#include "config/ConfigHelper.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCNormal.gen.h"
#include "config/tables/JCShop.gen.h"
#include "engine/app/Files.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/ActivityEvents.gen.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/PurpleWishMgr.h"
#include "player/SelfPlayerInfo.h"
#include "player/TaskItemData.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/ScrollItemList.h"
#include "ui/common/widgets/ScrollViewFiller.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UINoticeDialog.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/text/SafeNameText.h"
#include "util/text/UtilityText.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Draws the purple wish event from three sources: the activity row, the pay and daily tasks of
// PurpleWishMgr, and the list of rewarded players. OnUIEnable registers the handlers, starts the
// timer, draws, and asks for the player list, whose reply reaches InitList as an event. Each
// TaskUpdate runs InitUI again, which destroys the old reward cells before making new ones. The
// timer redraws the countdown and sends greetings across the screen until the day is nearly over.
// When the activity is over, InitUI leaves only the note and stops the timer.
constexpr const char* kItem = "UIPurpleWishItem";    ///< the store row template
constexpr const char* kWishItem = "goWishItem";      ///< the wish cell template
constexpr const char* kWishLayout = "goWishLayout";  ///< where the wish's rewards stand
constexpr const char* kPopup = "txtPopup";           ///< the pop-up text
constexpr const char* kTitle = "txtTitle";           ///< the title
constexpr const char* kList = "svfScrollView";       ///< the store list

constexpr const char* kCommonAtlas = "Assets/ArtResources/Textures/Atlas/Common/";
constexpr const char* kFullFolder = "Assets/ArtResources/Textures/FullTextures/PurpleWish/";
constexpr const char* kAtlasFolder = "Assets/ArtResources/Textures/Atlas/PurpleWish/";
constexpr float kPopupStartX = 526;    // right of the screen's edge
constexpr float kPopupTravel = 1052;   // past the left edge
constexpr int32_t kPopupLowY = -250;   // the greetings' band
constexpr int32_t kPopupHighY = 250;   // exclusive
constexpr int32_t kBarrageTexts = 10;  // greeting keys 1..9, exclusive end

struct DialogState {
    UIPurpleWishDialog::Settings settings;
};

// Turns 8-bit channels into the engine's 0 to 1 range with full opacity, so 255 becomes 1 and 58
// becomes about 0.227.
constexpr eng::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

/// The six colours a greeting is drawn in.
constexpr eng::Color kGreetingColours[] = {Rgb(58, 233, 223), Rgb(186, 58, 233), Rgb(231, 188, 72),
                                           Rgb(221, 46, 42),  Rgb(58, 234, 88),  Rgb(255, 255, 255)};

using widget_show::SetShown;

using widget_show::SetText;

/// An amount kept in hundredths with two decimals ("2.50"), exact for every 32-bit value.
std::string Hundredths(int64_t value) {
    // Integer division truncates towards zero, so -250 splits into -2 and -50 and prints "-2.50".
    // For -50 the whole part is 0 and carries no sign, so the minus is printed separately, giving
    // "-0.50". The two-digit padding turns 5 into "0.05".
    const int64_t whole = value / 100;
    const int64_t cents = value % 100;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%lld.%02lld", value < 0 && whole == 0 ? "-" : "", static_cast<long long>(whole),
                  static_cast<long long>(cents < 0 ? -cents : cents));
    return buf;
}

/// The HTML colour "#" + `text`, as 8-bit channels; white when it does not parse.
eng::Color TitleColour(const std::string& text) {
    // The caller passes the colour without its leading "#". A text that fails to parse costs one
    // warning, with the text cut for the log, and the dialog still draws.
    const eng::Result<eng::Color> parsed = Utility::HtmlStringToColor("#" + text);
    if (!parsed.ok()) {
        eng::Logger::Write(eng::LogType::Warning,
                           "UIPurpleWishDialog: the title colour is no HTML colour: " + eng::PeerText(text, 40));
        return eng::Color::White();
    }
    return Utility::RGBAToColor(Utility::ToUint32(parsed.value()));
}

}  // namespace

// One settings object is shared through the engine's global state and handed out by reference, so
// a changed maxRewarded applies from the next InitList.
UIPurpleWishDialog::Settings& UIPurpleWishDialog::settings() { return eng::Global<DialogState>().settings; }

// The row template of the wall and the reward template of the tasks (both cloned, saved inactive), the two task
// areas with their buttons, labels, titles and dots, the bottom, greeting and reward parents, the countdown, the over
// note, the greeting template, the gradient title, the event's art, the wall's list and the close and help buttons.
const BindTable<UIPurpleWishDialog>& UIPurpleWishDialog::Bindings() {
    static const BindTable<UIPurpleWishDialog> table = [] {
        using K = eng::WidgetKind;
        using U = UIPurpleWishDialog;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{kItem, K::Registered, "UIPurpleWishItem"}, &U::itemTemplate_),
            Bind::Part(kWishItem, &U::goWishItem_),
            Bind::Object("goStoreLayout", &U::goStoreLayout_),
            Bind::Object(kWishLayout, &U::goWishLayout_),
            Bind::Object("goBtm", &U::goBtm_),
            Bind::Object("goPopup", &U::goPopup_),
            Bind::Object("goReward", &U::goReward_),
            Bind::Button("btnStore", &U::btnStore_, &U::OnClickStore),
            Bind::Button("btnWish", &U::btnWish_, &U::OnClickWish),
            Bind::Text("txtStore", &U::txtStore_),
            Bind::Text("txtStoreTitle", &U::txtStoreTitle_),
            Bind::Text("txtWish", &U::txtWish_),
            Bind::Text("txtWishTitle", &U::txtWishTitle_),
            Bind::Text("txtTime", &U::txtTime_),
            Bind::Text("txtOver", &U::txtOver_),
            Bind::Text(kPopup, &U::txtPopup_),
            Bind::Text(kTitle, &U::txtTitle_),
            Bind::Image("imgStoreDot", &U::imgStoreDot_),
            Bind::Image("imgWishDot", &U::imgWishDot_),
            Bind::Image("imgBackground", &U::imgBackground_),
            Bind::Image("imgRewardBg", &U::imgRewardBg_),
            Bind::Image("imgStore", &U::imgStore_),
            Bind::Image("imgWish", &U::imgWish_),
            Bind::Image("imgBox", &U::imgBox_),
            Bind::Image("imgBanner", &U::imgBanner_),
            Bind::Widget(eng::WidgetRow{kList, K::Svf, {}}, &U::svfScrollView_),
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::OnClick("btnInfo", &U::OnClickInfo),
        };
    }();
    return table;
}

// How the widgets are laid out: the row and wish cell templates and the pop-up text saved hidden, the wish's rewards
// side by side, the title with its gradient, the list a scroll view with its filler.
const LayoutHintTable& UIPurpleWishDialog::LayoutHints() {
    // The three hidden entries are templates that are shown only as activated copies. The Gradient
    // part is what InitImage looks up on the title, and the ScrollViewFiller is what the list is
    // bound as.
    static const LayoutHintTable hints{
        HiddenHint(kItem),
        HiddenHint(kWishItem),
        HintWithParts(kWishLayout, {"HorizontalLayoutGroup"}),
        HiddenHint(kPopup),
        HintWithParts(kTitle, {"Gradient"}),
        HintWithParts(kList, {"ScrollViewFiller"}),
    };
    return hints;
}

void UIPurpleWishDialog::RegisterClass() {
    RegisterBoundWithHints<UIPurpleWishDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

// Readies the wall before any data arrives: the row template is hidden, the list is emptied, and
// the filler learns which template to use. InitList later supplies only the rows.
void UIPurpleWishDialog::Awake() {
    CGameUI::Awake();
    if (ScrollViewFiller* list = svfScrollView_.get()) {
        if (eng::SceneObject* tmpl = itemTemplate_.get()) {
            tmpl->SetActive(false);
        }
        list->SetItemsParams({});
        list->SetTemplate(itemTemplate_.get());
    }
}

// The order matters. The handlers are in place before the player list is requested, so its reply
// cannot be missed. The timer starts before InitUI, because InitUI stops it when the activity is
// over; started afterwards it would keep ticking. InitConfig comes before InitUI and InitImage,
// which read _wishData and _config.
void UIPurpleWishDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    CEventManager::RegEventHandler<CEvent::GetRewardedListSuccess>(
        this, [this](const EventSender&, const CEvent::GetRewardedListSuccess& e) { InitList(e.list); });
    CEventManager::RegEventHandler<CEvent::TaskUpdate>(
        this, [this](const EventSender&, const CEvent::TaskUpdate&) { InitUI(); });
    EventTimer::Start(*this, &UIPurpleWishDialog::OnTimer);
    InitConfig();
    InitUI();
    InitImage();
    PurpleWishMgr::Instance()->ReqGetRewardedList();
}

// Undoes what OnUIEnable set up. The event handlers and the timer all lead back into this object,
// so none may outlast the showing.
void UIPurpleWishDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    EventTimer::Stop(*this, &UIPurpleWishDialog::OnTimer);
}

// Looks the row up afresh on each call. InitUI and InitList use it directly, while InitImage works
// from the pointer that InitConfig stored in _config.
const JCActivityData* UIPurpleWishDialog::ActivityRow() {
    return ActivityMgr::Instance()->GetConfigFromType(kActivityType);
}

// Over means that ActivityMgr reports show time for the row's id. A missing row counts as not
// over, so InitUI goes on to its own check, which logs and closes.
bool UIPurpleWishDialog::IsOver(const JCActivityData* row) {
    return row && ActivityMgr::Instance()->IsShowTime(row->id);
}

void UIPurpleWishDialog::InitConfig() {
    const std::shared_ptr<JCNormalData> normal = ConfigHelper::CfgNormalData();
    // Only the first of the final rewards is displayed. It is copied into an object of the
    // dialog's own; with no rewards configured _wishData stays null and InitUI leaves the wish
    // cell as it is.
    _wishData = normal && !normal->superPurpleFinalRewards.empty()
                    ? std::make_shared<JCItemData>(normal->superPurpleFinalRewards.front())
                    : nullptr;
    _config = ActivityRow();
}

// Destroys the reward cells of both tasks. Without this each TaskUpdate would add to them: a task
// with two awards would show four cells after the second draw. The Ref is checked because a cell
// may already be gone.
void UIPurpleWishDialog::ClearList() {
    for (auto* items : {&_listStoreItem, &_listWishItem}) {
        for (const eng::Ref<UIPropItem>& item : *items) {
            if (UIPropItem* p = item.get()) {
                // The whole object is destroyed, not just its UIPropItem component, or an empty
                // cell would stay in the layout.
                eng::Destroy(&p->GameObject());
            }
        }
        items->clear();
    }
}

// Both tasks' rewards are copies of the one wish cell template, placed under the given parent.
// Null comes back when the template, the parent or the copy's UIPropItem is missing, and the
// caller then records nothing.
UIPropItem* UIPurpleWishDialog::AddReward(eng::SceneObject* parent, JCItemData reward) {
    UIPropItem* tmpl = goWishItem_.get();
    if (!tmpl || !parent) {
        return nullptr;
    }
    eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &parent->transform());
    UIPropItem* item = copy ? copy->GetComponent<UIPropItem>() : nullptr;
    if (!item) {
        return nullptr;
    }
    // The template is saved inactive, so the copy has to be switched on.
    copy->SetActive(true);
    item->Show(reward);
    item->SetDescEnable(true);
    return item;
}

// Maps a task state to the button's sprite, label and dot for both tasks; `wish` matters only
// while the task is running. A running pay task shows no dot and a running daily task does. A
// completed task shows the dot whichever it is, and a claimed one does not.
void UIPurpleWishDialog::ShowButton(eng::Button* button, eng::Text* label, eng::Image* dot, int32_t state, bool wish) {
    const char* sprite = nullptr;
    const char* key = nullptr;
    bool dotShown = false;
    switch (static_cast<ETaskState>(state)) {
        case ETaskState::QUEST_STAT_RUNNING:
            sprite = "btn_01";
            key = wish ? "superpurple_text07" : "superpurple_text06";
            dotShown = wish;  // the day's wish is still to be made
            break;
        case ETaskState::QUEST_STAT_COMPLETED:
            sprite = "btn_02";
            key = "superpurple_text12";
            dotShown = true;
            break;
        case ETaskState::QUEST_STAT_COMPLETED_REWARD:
            sprite = "btn_03";
            key = "superpurple_text13";
            break;
        // Any other state leaves the widgets as they were. Returning here also keeps the still
        // null sprite and key from being used below.
        default:
            return;
    }
    if (button) {
        ImageRefHelperExt::SetSpriteDynamic(button->GameObject().GetComponent<eng::Image>(), sprite, kCommonAtlas,
                                            false, 1);
    }
    if (label) {
        label->SetText(Localization::GetText(key));
    }
    if (dot) {
        dot->GameObject().SetActive(dotShown);
    }
}

// Redraws everything that depends on the activity and the two tasks, on showing and on each
// TaskUpdate. A missing row, pay task or daily task is logged and closes the dialog.
void UIPurpleWishDialog::InitUI() {
    const JCActivityData* row = ActivityRow();
    // The old cells go before the over check, so an activity that ends while the dialog is open
    // leaves no rewards behind.
    ClearList();
    if (IsOver(row)) {
        SetShown(goBtm_, false);
        SetShown(goReward_, false);
        SetShown(txtOver_, true);
        // With the timer stopped the countdown is no longer updated and no new greetings start.
        EventTimer::Stop(*this, &UIPurpleWishDialog::OnTimer);
        return;
    }
    SetShown(goBtm_, true);
    SetShown(txtOver_, false);
    // This is also the template that AddReward copies. Each copy is given its own award
    // afterwards, so the wish reward drawn here does not show through.
    if (UIPropItem* item = goWishItem_.get(); item && _wishData) {
        item->Show(*_wishData);
        item->SetDescEnable(true);
    }
    if (!row) {
        DebugLogger::LogError("payConfig == null");
        Close();
        return;
    }
    const TaskGroupPtr pay = PurpleWishMgr::Instance()->GetWishPayTask();
    const TaskItemPtr t = pay ? pay->CurShowTask() : nullptr;
    if (!t) {
        DebugLogger::LogError("payTask == null");
        Close();
        return;
    }
    // Without its configuration the task gets no title and no reward cells, but its button is
    // still drawn from the state.
    if (const std::shared_ptr<const JCQuestData>& cfg = t->CfgData()) {
        // The pay task counts in hundredths. A configured 600 becomes a target of 6, and with a
        // progress of 250 the title ends in "(2.50/6)".
        const int64_t target = cfg->progress / 100;
        const std::string key = cfg->extraData ? cfg->extraData->contentKey : std::string();
        SetText(txtStoreTitle_, Localization::GetText(key, target) + "(" + Hundredths(t->progress) + "/" +
                                    std::to_string(target) + ")");
        for (const JCItemData& award : cfg->awards) {
            if (UIPropItem* item = AddReward(goStoreLayout_.get(), award)) {
                // Each cell made is recorded, since ClearList can destroy only what is listed.
                _listStoreItem.emplace_back(item);
            }
        }
    }
    ShowButton(btnStore_.get(), txtStore_.get(), imgStoreDot_.get(), t->CurState(), false);

    // The daily task is looked up only after the pay half has been drawn, so a missing one closes
    // the dialog at this point.
    const TaskGroupPtr daily = PurpleWishMgr::Instance()->GetWishDailyTask();
    const TaskItemPtr d = daily ? daily->CurShowTask() : nullptr;
    if (!d) {
        DebugLogger::LogError("dailyTask == null");
        Close();
        return;
    }
    // The daily task formats its own progress, so the conversion from hundredths used for the pay
    // task does not apply here.
    SetText(txtWishTitle_, d->Content() + "(" + d->CurProgressTxt() + ")");
    if (const std::shared_ptr<const JCQuestData>& cfg = d->CfgData()) {
        for (const JCItemData& award : cfg->awards) {
            if (UIPropItem* item = AddReward(goWishLayout_.get(), award)) {
                _listWishItem.emplace_back(item);
            }
        }
    }
    ShowButton(btnWish_.get(), txtWish_.get(), imgWishDot_.get(), d->CurState(), true);
}

// Runs once per showing, after InitConfig; task updates do not reload the art.
void UIPurpleWishDialog::InitImage() {
    if (!_config) {
        DebugLogger::LogError("_config is null");
        return;
    }
    // One configured name picks all six pictures by being added to each prefix: with the name "a"
    // the background is "ui_czqy_bg_a". The store and wish pictures share a prefix and folder, so
    // they show the same sprite.
    const std::string n = _config->extraData ? _config->extraData->imageName : std::string();
    struct Art {
        eng::Image* image;
        const char* prefix;
        const char* folder;
    };
    const Art arts[] = {
        {imgBackground_.get(), "ui_czqy_bg_", kFullFolder}, {imgRewardBg_.get(), "ui_czqy_jl_", kAtlasFolder},
        {imgStore_.get(), "ui_czqy_zf_", kAtlasFolder},     {imgWish_.get(), "ui_czqy_zf_", kAtlasFolder},
        {imgBanner_.get(), "ui_czqy_lwbg_", kAtlasFolder},  {imgBox_.get(), "ui_czqy_lw_", kAtlasFolder}};
    // The name comes from the server: a package key made from it must stay inside its folder.
    bool refused = false;
    for (const Art& art : arts) {
        const std::string name = art.prefix + n;
        // Each name is checked against its own folder. A refused picture is skipped while the
        // others can still load.
        if (!eng::Files::SafeJoin(art.folder, name).ok()) {
            refused = true;
            continue;
        }
        ImageRefHelperExt::SetSpriteDynamic(art.image, name, art.folder, false, 1);
    }
    // All six names are built from the same text, so one log line after the loop replaces up to
    // six equal ones.
    if (refused) {
        eng::Logger::Write(eng::LogType::Error,
                           "UIPurpleWishDialog: the art name leaves its folder, refused: " + eng::PeerText(n, 80));
    }
    eng::Text* title = txtTitle_.get();
    auto* gradient = title ? title->GameObject().GetComponent<eng::Gradient>() : nullptr;
    if (gradient) {
        // The row may carry no extra data, so both colours are read through a null check. Each is
        // converted on its own, and a bad one does not affect the other.
        const std::shared_ptr<JCActivityDataEx>& ex = _config->extraData;
        gradient->SetTopColor(TitleColour(ex ? ex->fontColor1 : std::string()));
        gradient->SetBottomColor(TitleColour(ex ? ex->fontColor2 : std::string()));
    }
}

// Builds a new list from the reply: at most maxRewarded entries, nulls left out, then empty places
// added. A null reply still gives a wall, made of empty places alone, unless the activity is over,
// when it has no rows.
void UIPurpleWishDialog::InitList(const std::shared_ptr<const PlayerList>& list) {
    auto rows = std::make_shared<PlayerList>();
    if (list) {
        const size_t cap = settings().maxRewarded;
        if (list->size() > cap) {
            eng::Logger::Write(eng::LogType::Warning, "UIPurpleWishDialog: " + std::to_string(list->size()) +
                                                          " rewarded players; the first " + std::to_string(cap) +
                                                          " are listed");
        }
        // The cap counts positions in the incoming list, not rows kept. With a cap of 100 and
        // three nulls among the first 100 entries, 97 rows result.
        for (size_t i = 0; i < list->size() && i < cap; ++i) {
            if ((*list)[i]) {
                rows->push_back((*list)[i]);
            }
        }
    }
    if (!IsOver(ActivityRow())) {
        // Pads the wall to kMinPlaces, or adds one empty place when it is already that long. Three
        // rows short gives three empties; exactly kMinPlaces rows gives one. The comparison has to
        // come first, because the sizes are unsigned and a negative difference would wrap to a
        // huge count.
        const size_t empty = rows->size() < kMinPlaces ? kMinPlaces - rows->size() : 1;
        for (size_t i = 0; i < empty; ++i) {
            rows->push_back(std::make_shared<JCWishPlayerBase>());
        }
    }
    // The member and the filler receive the same list, so it must be complete here, padding
    // included.
    rows_ = rows;
    if (ScrollViewFiller* view = svfScrollView_.get()) {
        view->SetItemsParams(ScrollItemList(rows));
        view->RefreshItems(false);
    }
}

// One tick closes the dialog, or refreshes the countdown and usually sends a greeting.
void UIPurpleWishDialog::OnTimer() {
    const int32_t r = Utility::ToNextDay();
    // Closes just before the day changes, so the dialog does not stay open with the old day's
    // tasks. Nothing else is drawn on that tick.
    if (r <= 1) {
        Close();
        return;
    }
    SetText(txtTime_, Localization::GetText("superpurple_text09", Utility::ToDHM(r)));
    // Makes a pause in the stream of greetings. If kGreetingRest were 3, counting from 0 there
    // would be three ticks with a greeting, then one quiet tick that resets the count.
    if (_timeIndex >= kGreetingRest) {
        _timeIndex = 0;
        return;
    }
    // Greetings from the timer carry no name; OnClickWish passes the player's own name and a
    // colon.
    PopupText("");
    ++_timeIndex;
}

// Sends one greeting from right to left: copy the template, fill it, place it past the right edge,
// then move it and destroy it on arrival. A missing template or parent means no greeting and no
// error.
void UIPurpleWishDialog::PopupText(const std::string& playerName) {
    eng::Text* tmpl = txtPopup_.get();
    eng::SceneObject* parent = goPopup_.get();
    if (!tmpl || !parent) {
        return;
    }
    eng::SceneObject* copy = eng::Instantiate(tmpl->GameObject(), &parent->transform());
    auto* text = copy ? copy->GetComponent<eng::Text>() : nullptr;
    if (!text) {
        return;
    }
    copy->SetActive(true);
    eng::RandomSource& random = eng::RandomSource::Current();
    // The upper bound is exclusive, so the number is 1 to 9 and the keys run from
    // "superpurple_barrage01" to "superpurple_barrage09". The zero is part of the literal, so a
    // tenth text would be looked up as "superpurple_barrage010".
    text->SetText(playerName +
                  Localization::GetText("superpurple_barrage0" + std::to_string(random.Range(1, kBarrageTexts))));
    // The width depends on the text, so it can be measured only after SetText. Both the start and
    // the end position use it.
    const float width = text->PreferredWidth();
    const auto y = static_cast<float>(random.Range(kPopupLowY, kPopupHighY));
    // Half the width is added so that a longer text starts further out. A width of 100 starts at x
    // = 576 and is sent to -1152 below.
    text->transform().SetPosition({width / 2 + kPopupStartX, y, 0});
    // The bound comes from the array's size, so the index is 0 to 5 now and follows the array when
    // a colour is added.
    text->SetColor(kGreetingColours[random.Range(0, static_cast<int32_t>(std::size(kGreetingColours)))]);
    greetings_.emplace_back(text);
    // The duration is the same for each greeting while the distance grows with the width, so
    // longer texts cross faster. Linear easing keeps the speed even on the way.
    eng::DOLocalMoveX(text->transform(), -kPopupTravel - width, kGreetingSeconds)
        .SetEase(eng::Ease::Linear)
        .OnComplete([held = eng::Ref<eng::SceneObject>(copy)] {
            // The copy may have been destroyed before the move ends, for example together with its
            // parent, so the Ref is checked first.
            if (eng::SceneObject* o = held.get()) {
                eng::Destroy(o);
            }
        });
}

// Acts on the task's state at the moment of the click, not on what the button last showed. A
// running task opens the payment screen, a completed one claims its reward, and a claimed one does
// nothing. The redraw is left to the TaskUpdate event.
void UIPurpleWishDialog::OnClickStore() {
    const TaskGroupPtr pay = PurpleWishMgr::Instance()->GetWishPayTask();
    const TaskItemPtr t = pay ? pay->CurShowTask() : nullptr;
    if (!t) {
        DebugLogger::LogError("payTask == null");
        return;
    }
    switch (static_cast<ETaskState>(t->CurState())) {
        case ETaskState::QUEST_STAT_RUNNING:
            Global::ShowPay(false, false);
            break;
        case ETaskState::QUEST_STAT_COMPLETED:
            TaskMgr::Instance()->ReqReceiveQuestReward(t->id, nullptr, false);
            break;
        default:
            break;
    }
}

// The daily counterpart of OnClickStore. While the task runs a click sends the wish, and once it
// is completed a click claims the reward.
void UIPurpleWishDialog::OnClickWish() {
    const TaskGroupPtr daily = PurpleWishMgr::Instance()->GetWishDailyTask();
    const TaskItemPtr d = daily ? daily->CurShowTask() : nullptr;
    if (!d) {
        DebugLogger::LogError("dailyTask == null");
        return;
    }
    switch (static_cast<ETaskState>(d->CurState())) {
        // The braces give `self` a scope of its own; without them the later case labels would jump
        // past its initialisation, which C++ rejects.
        case ETaskState::QUEST_STAT_RUNNING: {
            // The greeting below appears at once, without waiting for the server to answer the
            // wish.
            PurpleWishMgr::Instance()->ReqSendPrayMsg();
            const PlayerInfo& self = SelfPlayerInfo::Instance()->GetPlayerInfo();
            // The name goes through SafeNameText before it is put in front of the greeting, so the
            // raw user name is not drawn.
            PopupText(text::SafeNameText(self.UserName()) + ":");
            break;
        }
        case ETaskState::QUEST_STAT_COMPLETED:
            TaskMgr::Instance()->ReqReceiveQuestReward(d->id, nullptr, false);
            break;
        default:
            break;
    }
}

// The help's title and text travel in customContex, and the notice dialog is opened by its
// registered name.
void UIPurpleWishDialog::OnClickInfo() {
    DialogContext context;
    context.customContex =
        NoticeDialogData(Localization::GetText("wc_help_t"), Localization::GetText("superpurple_text10"));
    DialogsPort::Current()->OpenUI("UINoticeDialog", &context, false);
}

}  // namespace wendle
