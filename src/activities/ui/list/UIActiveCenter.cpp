// The list-style activity center: the list build with its skip rules, the order, the countdown and the scroll reset.
#include "activities/ui/list/UIActiveCenter.h"

#include <algorithm>
#include <map>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ui/list/ActivityScrollItem.h"
#include "activities/ui/list/DragMoveItemComponent.h"
#include "activities/ui/list/UIActivityButton.h"
#include "app/ports/ChargeMgrPort.h"
#include "config/tables/JCActivity.gen.h"
#include "config/tables/JCFunction.gen.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "guide/FunctionMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"

namespace wendle {
namespace {

// Fills a dialog with one button per activity config that passes a chain of skip tests, and hands
// the ids of those configs to the banner carousel. Bindings and LayoutHints describe the widgets,
// and RegisterClass passes both on with the class. OnUIEnable runs RefreshList, which drops the
// old buttons, gathers and sorts copies of the configs, filters them through Skipped and clones
// the template for the rest. While the dialog is shown, OnTimer ticks the buttons and calls
// RefreshList again when one has run out, so the lists and limitVisible_ describe the latest build
// alone.
constexpr const char* kContent = "goContent";             ///< the buttons' row
constexpr const char* kCarousel = "UIDragMoveItemGroup";  ///< the banner carousel

/// A candidate config: a copy, so its parsed type id can be read.
struct Candidate {
    JCActivityData config;
    int32_t type = 0;
};

/// The skip tests of the list, in their order; `limitVisible` is set by the first 10010 that reaches its test.
bool Skipped(Candidate& c, bool& limitVisible) {
    ActivityMgr* activities = ActivityMgr::Instance();
    const int32_t id = c.type;
    if (activities->IsPreShowTime(c.config.id) || id == 0) {
        return true;
    }
    if (id == 10003) {
        return true;
    }
    // The turn is taken before the open test further down, so a first 10010 that turns out to be
    // closed still keeps out the later ones. Because of this the sort order decides which 10010
    // can get a button.
    if (id == 10010) {
        if (limitVisible) {
            return true;
        }
        limitVisible = true;
    }
    // Without a charge port both pay activities are left out: a null port counts as a "no" to
    // either question.
    ChargeMgrPort* charge = ChargeMgrPort::Current().get();
    if ((id == 10005 && !(charge && charge->CanShowFirstPay())) ||
        (id == 10006 && !(charge && charge->CheckSixPay()))) {
        return true;
    }
    if (id == 1005 && c.config.ActivityType() == 20009) {
        return true;
    }
    if (!activities->IsActivityOpen(c.config.id) || id == 10011 || id == 3100) {
        return true;
    }
    if (id == 3200 || id == 2001 || id == 2002 || id == 2003 || id == 3001 || id == 3002 || id == 3003) {
        return true;
    }
    // Unlike the types above, which are dropped whatever their config says, 2004 is dropped only
    // with function type 2.
    return id == 2004 && c.config.FunctionType() == 2;
}

}  // namespace

// The dialog's widgets, each named once: the title, the list with the button template in its content, the carousel
// and the close button.
const BindTable<UIActiveCenter>& UIActiveCenter::Bindings() {
    using U = UIActiveCenter;
    static const BindTable<U> table{
        Bind::Text("txtTitle", &U::_txtTitle),
        Bind::Part("ScrollView", &U::_scrollRect),
        Bind::Object(kContent, &U::_goContent),
        Bind::Part(std::string(kContent) + "/UIActivityButton", &U::_actButton),
        Bind::Part(kCarousel, &U::_goDragGroup),
        Bind::OnClick("btnClose", &U::Close),
    };
    return table;
}

// How the widgets are laid out: the buttons side by side in their row, as the horizontal list shows them; the
// carousel's dot row and the pool of its templates (the hidden dot and banner it copies), which sit beside it, so that
// its own children are the banners alone.
const LayoutHintTable& UIActiveCenter::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        // The template paths are put together from the pool's name, so the rows below and the
        // values given to the carousel name the same widgets. Change a name here and both follow.
        const std::string dots = "goDots";
        const std::string pool = "goPool";
        const std::string dot = pool + "/di";
        const std::string banner = pool + "/goBanner";
        eng::WidgetRow row = HintFor(kContent);
        row.parts = {"HorizontalLayoutGroup"};
        eng::WidgetRow carousel = HintFor(kCarousel);
        carousel.values = {{"di", V::String(dot)},
                           {"activeImgPre", V::String(banner)},
                           {"diGroup", V::String(dots)},
                           {"itemPoolTrans", V::String(pool)}};
        eng::WidgetRow bannerRow{banner, K::Registered, "ActivityScrollItem", {"Image"}};
        bannerRow.inactive = true;
        return LayoutHintTable{
            std::move(row),
            std::move(carousel),
            eng::WidgetRow{dots, K::Go, {}},
            eng::WidgetRow{pool, K::Go, {}},
            eng::WidgetRow{dot, K::Img, {}, {}, 0, {}, true},
            std::move(bannerRow),
        };
    }();
    return hints;
}

void UIActiveCenter::RegisterClass() {
    RegisterBoundWithHints<UIActiveCenter, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIActiveCenter::Awake() {
    CGameUI::Awake();
    if (eng::Text* title = _txtTitle.get()) {
        title->SetText(Localization::GetText("dialogtitle"));
        title->GameObject().SetActive(true);
    }
    if (UIActivityButton* tmpl = _actButton.get()) {
        tmpl->GameObject().SetActive(false);
    }
}

void UIActiveCenter::OnUIEnable() {
    CGameUI::OnUIEnable();
    RefreshList();
    // The list is built before the countdown starts because the first tick runs at once and walks
    // _btnList.
    countdown_.Stop();
    countdown_.Start([this] { OnTimer(); });
}

void UIActiveCenter::OnUIDisable() {
    // The buttons and showingList_ stay as they are while hidden; the next OnUIEnable clears and
    // rebuilds them.
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    countdown_.Stop();
}

// Works in three passes: collect copies of the configs behind the unlocked child functions, sort
// them, then create buttons for those that Skipped lets through. Buttons are destroyed and cloned
// anew, not reused, so a pointer to a button must not be kept across a call.
void UIActiveCenter::RefreshList() {
    ++rebuilds_;
    showingList_.clear();
    // Must be cleared for each build; left set from the previous one, it would make Skipped refuse
    // every 10010.
    limitVisible_ = false;
    for (const eng::Ref<UIActivityButton>& b : _btnList) {
        if (UIActivityButton* button = b.get()) {
            eng::Destroy(&button->GameObject());
        }
    }
    _btnList.clear();

    FunctionMgr* functions = FunctionMgr::Instance();
    ActivityMgr* activities = ActivityMgr::Instance();
    std::vector<Candidate> candidates;
    std::map<int32_t, int32_t> funcOfType;  // the first function of an activity type wins
    for (const int32_t funcId : functions->GetAllChildFunc(kActivityCenter, false)) {
        if (!functions->IsFuncUnlock(funcId, false)) {
            continue;
        }
        JCFunctionData* row = functions->GetFunctionCfg(funcId);
        // A function whose row says it shows on the main screen gets no entry here.
        if (!row || row->isShowMain()) {
            continue;
        }
        const int32_t type = row->ActivityID();
        for (const JCActivityData* config : activities->GetConfigsFromType(type)) {
            if (config) {
                Candidate c{*config, 0};
                c.type = c.config.ActivityID();
                candidates.push_back(std::move(c));
            }
        }
        // emplace leaves an existing key alone, so with functions 11 and 12 both on type 1002, in
        // that order, the badge is bound to 11.
        funcOfType.emplace(type, funcId);
    }
    // Higher Oder comes first, and equal Oder falls back to the smaller type id. For (Oder 5, type
    // 1002), (5, 1001) and (9, 2004) the order is 2004, 1001, 1002. Being stable, the sort keeps
    // configs equal in both in the order they were collected.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        const int32_t oa = a.config.Oder();
        const int32_t ob = b.config.Oder();
        return oa != ob ? oa > ob : a.type < b.type;
    });

    for (Candidate& c : candidates) {
        if (Skipped(c, limitVisible_)) {
            continue;
        }
        if (!_actButton || !_goContent) {
            eng::Logger::Write(eng::LogType::Error, "UIActiveCenter: the button template is missing");
            // Nothing in the loop could supply the template for a later candidate, so one log
            // entry is enough. The carousel below is still initialised, with the empty list.
            break;
        }
        const auto fn = funcOfType.find(c.type);
        eng::SceneObject* copy = eng::Instantiate(_actButton->GameObject(), &_goContent->transform());
        UIActivityButton* button = copy ? copy->GetComponent<UIActivityButton>() : nullptr;
        if (!button) {
            break;
        }
        // The template was hidden in Awake, so the copy is switched on explicitly.
        copy->SetActive(true);
        // A type that no collected function row names gets function id 0 for its badge.
        button->SetConfig(c.config.id, fn == funcOfType.end() ? 0 : fn->second);
        _btnList.emplace_back(button);
        // Pushed together with the button, so index i in showingList_ and in _btnList means the
        // same activity.
        showingList_.push_back(c.config.id);
    }

    // Runs even when no button was made, so that the carousel does not keep banners of the
    // previous build.
    if (DragMoveItemComponent* carousel = _goDragGroup.get()) {
        carousel->Init(showingList_);
    }

    // The scroll position is reset once per opening from home; clearing the flag lets later
    // rebuilds, such as those from OnTimer, leave the player's position alone.
    if (activities->OpenFromHome()) {
        if (eng::ScrollRect* scroll = _scrollRect.get()) {
            scroll->SetHorizontalNormalizedPosition(0);
        }
        activities->SetOpenFromHome(false);
    }
}

void UIActiveCenter::OnTimer() {
    for (const eng::Ref<UIActivityButton>& b : _btnList) {
        UIActivityButton* button = b.get();
        if (button && !button->Tick()) {
            RefreshList();
            // RefreshList has just cleared and refilled _btnList, so the loop's iterator and b are
            // no longer valid and the loop must end here. The buttons not yet ticked were replaced
            // as well, and SetConfig has drawn the new ones.
            break;
        }
    }
    // Fetched after the loop, so that after a rebuild the time is drawn on the carousel's present
    // top banner.
    if (DragMoveItemComponent* carousel = _goDragGroup.get()) {
        if (ActivityScrollItem* top = carousel->TopItem()) {
            top->ShowDelayTime();
        }
    }
}

}  // namespace wendle
