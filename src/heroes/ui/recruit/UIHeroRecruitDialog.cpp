// The recruitment frame's tabs, event checks and countdowns, page loading and switching, backdrop and counters.
#include "heroes/ui/recruit/UIHeroRecruitDialog.h"

#include <memory>
#include <string>

#include "activities/ActivityMgr.h"
#include "activities/ChargeMgr.h"
#include "activities/LotteryMgr.h"
#include "app/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "guide/tutorial/GuideMgr.h"
#include "player/items/PropMgr.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/images/ImageRefHelper.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/UIWaiting.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"
#include "util/time/GameTimer.h"
#include "util/time/UtilityCountdown.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

using widget_show::SetShown;
using widget_show::SetText;
using Tab = LotteryMgr::ELotteryClicking;

// Runs a frame of five recruitment tabs, with one page attached on demand per tab. OnUIEnable
// reads the wanted tab from LotteryMgr, checks the three timed events, then draws and starts a
// one-second timer for their countdowns. A tap goes through SelectTab, which stores the index that
// UpdateTab, UpdateView and UpdateUI read. UpdateTab ends in SwitchPage, which shows a page it
// already has or asks CUIManager to attach it; the finished page returns through OnAttachUI and is
// recorded in _funAttachs. That map outlives hiding, so a page is not attached again on the next
// showing.
constexpr const char* kHeroIconRoot = "Assets/ArtResources/Textures/Atlas/HeroLotIcon/";
constexpr const char* kBackgroundRoot = "Assets/ArtResources/Textures/FullTextures/Hero/";
constexpr float kTimerPeriod = 1.0f;
constexpr const char* kLeft = "goLeft";            ///< the left bar with the tab buttons
constexpr const char* kLight = "imgLight";         ///< a tab button's selection light
constexpr const char* kContainer = "goContainer";  ///< where the pages attach

/// The tab table: value, button name, page class.
struct TabRow {
    int32_t tab;
    const char* button;
    const char* page;
};
// A row's position and its tab value must stay equal and within 0 to 4. Bindings picks rows by
// position, while the value indexes buttons_ and keys _btnTabList and _funAttachs.
constexpr TabRow kTabs[] = {
    {0, "btnHero", "UIHeroLotBase"},        {1, "btnLimit", "UIHeroLotLimit"},    {2, "btnChoice", "UIHeroLotSelect"},
    {3, "btnNewNormal", "UIHeroLotNormal"}, {4, "btnNewHonor", "UIHeroLotHonor"},
};

// Tabs 0, 1 and 2 share the default picture; only 3 and 4 have their own.
const char* BackgroundOf(int32_t tab) {
    switch (tab) {
        case 4:
            return "zm_bg_01";
        case 3:
            return "zm_fye_02";
        default:
            return "ui_xszm_jb_bg";
    }
}

}  // namespace

// The recruitment dialog's widgets, each named once: the mask, the background, the left bar with the five tab buttons
// (each with its selection light, three with their event's timer), the pages' container, the credits with the charge
// button, the two ticket counts and the close.
const BindTable<UIHeroRecruitDialog>& UIHeroRecruitDialog::Bindings() {
    // Built once, on the first call, and then shared by all instances, so the table holds member
    // pointers and takes the dialog as an argument when it binds.
    static const BindTable<UIHeroRecruitDialog> table = [] {
        using U = UIHeroRecruitDialog;
        using K = eng::WidgetKind;
        const std::string left = kLeft;
        // This helper captures left by reference and is used only while the table is being built.
        // The inner binder runs later, so it copies the name, the value and the handler.
        const auto tab = [&left](size_t i, Bind::Click<U> click) {
            const std::string name = kTabs[i].button;
            const int32_t value = kTabs[i].tab;
            // The layout row needs the full path, such as goLeft/btnHero, while the link is asked
            // for the bare button name.
            return BoundWidget<U>(eng::WidgetRow{left + "/" + name, K::Btn, {}},
                                  [name, value, click](U& u, UILink& link) {
                                      u.buttons_[value] = link.Get<eng::Button>(name);
                                      link.AddClickEvent(name, UILink::ClickHandler(&u, click), true, false);
                                  });
        };
        const std::string limit = left + "/" + kTabs[1].button;
        const std::string choice = left + "/" + kTabs[2].button;
        const std::string honor = left + "/" + kTabs[4].button;
        const std::string prop1 = "goProp1";
        const std::string prop2 = "goProp2";
        return BindTable<U>{
            Bind::Image("imgMask", &U::imgMask),
            Bind::Image("imgBackground", &U::imgBackground),
            Bind::Object(left, &U::goLeft),
            tab(0, &U::OnClickHero),
            tab(1, &U::OnClickLimit),
            Bind::Text(limit + "/txtLimitTimer", &U::txtLimitTimer),
            tab(2, &U::OnClickChoice),
            Bind::Text(choice + "/txtChoiceTimer", &U::txtChoiceTimer),
            tab(3, &U::OnClickNormal),
            tab(4, &U::OnClickHonor),
            Bind::Text(honor + "/txtHonorTimer", &U::txtHonorTimer),
            Bind::Object(kContainer, &U::goContainer),
            Bind::Text("txtCreditsCnt", &U::txtCreditsCnt),
            Bind::OnClick("btnCharge", &U::OnClickCharge),
            Bind::Object(prop1, &U::goProp1),
            Bind::Text(prop1 + "/txtProp1", &U::txtProp1),
            Bind::Object(prop2, &U::goProp2),
            Bind::Text(prop2 + "/txtProp2", &U::txtProp2),
            Bind::OnClick("btnClose", &U::OnClickClose),
        };
    }();
    return table;
}

// How the widgets are laid out: each tab button holds its own selection light, the same name under every button, and
// the pages' container takes the room left below the other widgets.
const LayoutHintTable& UIHeroRecruitDialog::LayoutHints() {
    static const LayoutHintTable hints = [] {
        LayoutHintTable out;
        // Two rows per tab: the button first, then the light under it. UpdateTab finds that light
        // by the same name under whichever button it is handling.
        for (const TabRow& tab : kTabs) {
            const std::string button = std::string(kLeft) + "/" + tab.button;
            out.push_back(HintFor(button));
            out.push_back(eng::WidgetRow{button + "/" + kLight, eng::WidgetKind::Img, {}});
        }
        eng::WidgetRow container = HintFor(kContainer);
        // Marks the container as an area, so that it gets the remaining room instead of the size
        // of a single widget.
        container.area = true;
        out.push_back(std::move(container));
        return out;
    }();
    return hints;
}

void UIHeroRecruitDialog::RegisterClass() {
    RegisterBoundWithHints<UIHeroRecruitDialog, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

const char* UIHeroRecruitDialog::PageClass(int32_t tab) {
    for (const TabRow& row : kTabs) {
        if (row.tab == tab) {
            return row.page;
        }
    }
    return kTabs[0].page;
}

void UIHeroRecruitDialog::OnUIEnable() {
    CGameUI::OnUIEnable();
    // Drops earlier registrations first, so a second enable without a disable in between does not
    // make the handlers run twice.
    CEventManager::UnregEventHandler(this);
    RegEventHandler<CEvent::UpdateHeroPreview>([this](const EventSender&, const CEvent::UpdateHeroPreview&) {
        UpdateView();
        UpdateUI();
    });
    RegEventHandler<CEvent::UserDataUpdate>([this](const EventSender&, const CEvent::UserDataUpdate&) { UpdateUI(); });
    RegEventHandler<CEvent::PropDataChangeList>(
        [this](const EventSender&, const CEvent::PropDataChangeList&) { UpdateUI(); });
    // InitData must precede UpdateTab, which walks the button map and reads the index set here.
    // The event checks must precede UpdateView, which looks at _choiceConfig.
    InitData();
    CheckLimitAct();
    CheckChoiceAct();
    CheckHonorAct();
    UpdateTab();
    UpdateView();
    UpdateUI();
    StopTimer();
    // Run once by hand so that the countdown labels are filled at once instead of after the first
    // period.
    OnTimer();
    timer_ = GameTimer::StartTimer(kTimerPeriod, kTimerPeriod, false, true, "UIHeroRecruitDialog.OnTimer",
                                   [this](GameTimer&) { OnTimer(); });
    if (GuideMgr* guide = GuideMgr::Instance(); guide->GuideHeroAltarIndex() == kGuideStep) {
        FireEvent(CEvent::GuideTriggerNext{});
    }
}

void UIHeroRecruitDialog::OnUIDisable() {
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
    StopTimer();
    // Only the button map is emptied, as InitData refills it on the next showing. _funAttachs is
    // kept because the attached pages still exist.
    _btnTabList.clear();
}

void UIHeroRecruitDialog::Dispose(bool disposing) {
    StopTimer();
    CGameUI::Dispose(disposing);
}

// Works with no timer running, so enable, disable and Dispose can all call it. The timer's
// callback holds a plain pointer to this dialog, so the timer has to be stopped before the dialog
// goes away.
void UIHeroRecruitDialog::StopTimer() {
    if (GameTimer* t = timer_.get()) {
        t->Stop();
    }
    timer_ = nullptr;
}

void UIHeroRecruitDialog::InitData() {
    _btnTabList.clear();
    for (const TabRow& row : kTabs) {
        _btnTabList[row.tab] = buttons_[row.tab];
    }
    // The tab comes from LotteryMgr, so an opener or an earlier click decides where the frame
    // starts.
    _indexClicking = static_cast<int32_t>(LotteryMgr::Instance()->ClickingType());
}

// The result becomes the event's tick flag. For a closed event it returns before touching config,
// and the false flag alone keeps TickAct from counting. An open event without a config row still
// shows its tab, but has no countdown.
bool UIHeroRecruitDialog::CheckAct(int32_t type, int32_t tab, std::optional<JCActivityData>& config, bool heroPicture) {
    ActivityMgr& activities = *ActivityMgr::Instance();
    const bool open = activities.IsActivityTypeOpen(type);
    eng::Button* button = buttons_[tab].get();
    SetShown(button, open);
    if (!open) {
        return false;
    }
    const JCActivityData* row = activities.GetConfigFromType(type);
    config = row ? std::optional<JCActivityData>(*row) : std::nullopt;
    // The picture name is built from the event's hero: a heroId of 7 gives hero_btn_7. Without
    // extra data the button keeps the picture it has.
    if (heroPicture && row && row->extraData && button) {
        ImageRefHelperExt::SetSpriteDynamic(button->GameObject().GetComponent<eng::Image>(),
                                            "hero_btn_" + row->extraData->heroId, kHeroIconRoot);
    }
    return true;
}

void UIHeroRecruitDialog::CheckLimitAct() { _startLimitTick = CheckAct(kLimitActivity, 1, _limitConfig, true); }

void UIHeroRecruitDialog::CheckChoiceAct() { _startChoiceTick = CheckAct(kChoiceActivity, 2, _choiceConfig, false); }

void UIHeroRecruitDialog::CheckHonorAct() { _startHonorTick = CheckAct(kHonorActivity, 4, _honorConfig, true); }

void UIHeroRecruitDialog::TickAct(bool started, const std::optional<JCActivityData>& config, eng::Text* timer,
                                  void (UIHeroRecruitDialog::*check)()) {
    if (!started || !config) {
        return;
    }
    const int64_t remaining = config->EndTime() - Utility::GetServerTime();
    // The check runs in the same tick in which the time is used up. With an end of 1000, server
    // time 999 leaves 1 and is still shown, while 1000 leaves 0 and runs the check. That check
    // either hides the tab and clears the flag, or loads the config of an event that is still
    // open, and the next tick counts with it.
    if (remaining < 1) {
        (this->*check)();
        return;
    }
    SetText(timer, Utility::ToDayHourMin(static_cast<int32_t>(remaining)));
}

void UIHeroRecruitDialog::OnTimer() {
    TickAct(_startLimitTick, _limitConfig, txtLimitTimer, &UIHeroRecruitDialog::CheckLimitAct);
    TickAct(_startChoiceTick, _choiceConfig, txtChoiceTimer, &UIHeroRecruitDialog::CheckChoiceAct);
    TickAct(_startHonorTick, _honorConfig, txtHonorTimer, &UIHeroRecruitDialog::CheckHonorAct);
}

void UIHeroRecruitDialog::UpdateTab() {
    for (const auto& [tab, ref] : _btnTabList) {
        eng::Button* button = ref.get();
        if (!button) {
            continue;
        }
        const bool selected = tab == _indexClicking;
        // The selected tab's button is disabled, so tapping it again does not repeat the switch.
        button->SetInteractable(!selected);
        if (eng::SceneObject* light = button->GameObject().FindChild(kLight)) {
            light->SetActive(selected);
        }
    }
    SwitchPage(_indexClicking);
}

void UIHeroRecruitDialog::SwitchPage(int32_t tab) {
    // An entry counts even while its page is null, so choosing a loading tab again ends here and
    // no second attach starts. The loop hides the other pages, and SetShown is then given a null
    // page for the one still loading.
    if (_funAttachs.count(tab) != 0) {
        for (const auto& [key, page] : _funAttachs) {
            SetShown(page.get(), key == tab);
        }
        return;
    }
    CUIManager* mgr = CUIManager::Current();
    // Returns before an entry is made, so a later selection of this tab can still start the load.
    if (!mgr) {
        return;
    }
    _funAttachs[tab] = nullptr;  // loading: a second selection waits for this one
    UIWaiting::Waiting(std::string(UIWaiting::DefaultHint), 2);
    auto ctx = std::make_shared<UIContex>();
    // The tab travels with the page in its context; OnAttachUI reads it back to know which entry
    // to fill.
    ctx->tabIndex = tab;
    mgr->AttachUI(PageClass(tab), this, goContainer ? &goContainer->GameObject() : &GameObject(), {}, ctx);
}

void UIHeroRecruitDialog::OnAttachUI(UIAttach* uiAttach) {
    // Closed before the early returns, so the waiting hint also goes away when no page arrives.
    UIWaiting::WaitingClose();
    if (!uiAttach) {
        return;
    }
    // Without a context the page's tab is unknown, so it is hidden and not recorded.
    if (!uiAttach->uicontext) {
        uiAttach->GameObject().SetActive(false);
        return;
    }
    const int32_t tab = uiAttach->uicontext->tabIndex;
    _funAttachs[tab] = eng::Ref<UIAttach>(uiAttach);
    // The entry now exists, so this call takes the show and hide branch and does not attach again.
    SwitchPage(tab);
}

void UIHeroRecruitDialog::UpdateView() {
    constexpr float kChannel = 255.0f;
    // Colour channels are given as 0 to 255 and scaled to 0 to 1, so 21 becomes about 0.08. Tab 0
    // has its own shade and the others share one.
    if (imgMask) {
        imgMask->SetColor(_indexClicking == 0 ? eng::Color{21 / kChannel, 12 / kChannel, 17 / kChannel, 1}
                                              : eng::Color{23 / kChannel, 27 / kChannel, 33 / kChannel, 1});
    }
    if (imgBackground) {
        const std::string name = BackgroundOf(_indexClicking);
        const auto* helper = imgBackground->GetComponent<ImageRefHelper>();
        // The picture counts as set if either the sprite shown or the name held by the image's
        // helper matches. This avoids requesting the same texture again each time the view is
        // refreshed.
        const bool same =
            (imgBackground->sprite() && imgBackground->sprite()->name == name) || (helper && helper->ResName() == name);
        if (!same) {
            ImageRefHelperExt::SetSpriteDynamic(imgBackground, name, kBackgroundRoot);
        }
    }
    if (_indexClicking == static_cast<int32_t>(Tab::CHOICE) && _choiceConfig) {
        (void)LotteryMgr::Instance()->GetChoiceHeroID();  // stores the default choice when none is stored
    }
}

void UIHeroRecruitDialog::UpdateUI() {
    SelfPlayerInfo* self = SelfPlayerInfo::Instance();
    // Events can call this before the player's data is there; the labels then keep their text
    // until a later update.
    if (!self || !self->HasPlayerInfo()) {
        return;
    }
    SetText(txtCreditsCnt, text::Format("{0:N0}", self->GetPlayerInfo().TotalCredits()));
    PropMgr& props = *PropMgr::Instance();
    // Each ticket group shows on its own tab only, and its count is read just for that tab.
    SetShown(goProp1, _indexClicking == static_cast<int32_t>(Tab::NewNormal));
    if (_indexClicking == static_cast<int32_t>(Tab::NewNormal)) {
        SetText(txtProp1, text::Format("{0}", props.GetPropsCountById(kTicketNormal)));
    }
    SetShown(goProp2, _indexClicking == static_cast<int32_t>(Tab::NewHonor));
    if (_indexClicking == static_cast<int32_t>(Tab::NewHonor)) {
        SetText(txtProp2, text::Format("{0}", props.GetPropsCountById(kTicketHonor)));
    }
}

void UIHeroRecruitDialog::SelectTab(int32_t tab) {
    // The index is stored first because the three updates below all read it.
    _indexClicking = tab;
    UpdateTab();
    UpdateView();
    UpdateUI();
}

void UIHeroRecruitDialog::OnClickNormal() {
    SelectTab(static_cast<int32_t>(Tab::NewNormal));
    // Remembers the tab in LotteryMgr, where InitData looks on the next showing.
    LotteryMgr::Instance()->SetClickingType(Tab::NewNormal);
}

void UIHeroRecruitDialog::OnClickHonor() {
    SelectTab(static_cast<int32_t>(Tab::NewHonor));
    LotteryMgr::Instance()->SetClickingType(Tab::NewHonor);
}

void UIHeroRecruitDialog::OnClickCharge() {
    if (ChargeMgr::Instance()->CanShowPay(true)) {
        Global::ShowPay(true, false);
    }
}

UIAttach* UIHeroRecruitDialog::Page(int32_t tab) const {
    // Uses find because the index operator would insert an empty entry, which SwitchPage and
    // HasEntry would take for a page being loaded.
    const auto it = _funAttachs.find(tab);
    return it == _funAttachs.end() ? nullptr : it->second.get();
}

eng::Button* UIHeroRecruitDialog::TabButton(int32_t tab) const {
    // The range is checked before indexing, as buttons_ has exactly five places.
    return tab >= 0 && tab < 5 ? buttons_[tab].get() : nullptr;
}

}  // namespace wendle
