// The world-battle season hub.
#include "worldmap/ui/season/UIOccupySystemGlobal.h"

#include <array>
#include <memory>
#include <string>

#include "activities/ActivityMgr.h"
#include "app/platform/GameSettings.h"
#include "app/ports/AudioPort.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/TaskMgr.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/media/UIVideoPlayer.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/UIPopupTips.h"
#include "ui/framework/UIWaiting.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/RedDotCom.h"
#include "util/log/DebugLogger.h"
#include "worldmap/grid/SLGMainMgr.h"
#include "worldmap/ui/season/UISystemGlobalGift.h"
#include "worldmap/ui/season/UISystemGlobalInfo.h"
#include "worldmap/ui/season/UISystemGlobalPass.h"
#include "worldmap/ui/season/UISystemGlobalQuest.h"

namespace wendle {
namespace {

// Runs a hub screen with four tabs, each a copy of one template button that switches one panel on.
// `Awake` fixes the panels' order in `_eventList`, and the titles, red dots and tab buttons are
// matched to it by index. Enabling the screen loads the config and builds the tabs; a click passes
// through `OnClickTab`, which may refuse it, to `UpdateTab`, which sets buttons and panels. The
// pass page is attached when its tab is first chosen and arrives in `OnAttachUI`. The video layer
// runs beside the tabs and turns the music off while it plays.
constexpr int32_t kActivityType = 1;
constexpr int32_t kServerType = 4000;
constexpr const char* kTab = "goTab/btnTab";                   ///< the tab template
constexpr const char* kPassPanel = "UISystemGlobalPass";       ///< the pass panel's node
constexpr const char* kVideoPlayer = "goVideo/goVideoPlayer";  ///< the video's player
constexpr const char* kInfoPanel = "UISystemGlobalInfo";       ///< the information panel
constexpr const char* kQuestPanel = "UISystemGlobalQuest";     ///< the quest panel
// Read by tab index without a bounds check, so this and `kDots` must be at least as long as
// `_eventList` and in the same order.
constexpr std::array<const char*, 4> kTitles{"slg_world_battle_text_2", "slg_world_battle_text_3",
                                             "slg_world_battle_text_4", "slg_world_battle_text_5"};
constexpr std::array<int32_t, 4> kDots{30002, 30003, 30004, 30005};
// Channels run from 0 to 1, so 246 becomes about 0.965. The float literals matter: 246 / 255 in
// integers would be 0.
constexpr eng::Color kActiveText{246.0F / 255, 246.0F / 255, 246.0F / 255, 1};
constexpr eng::Color kInactiveText{125.0F / 255, 125.0F / 255, 123.0F / 255, 1};

}  // namespace

// The screen's widgets, each named once: the close button, the tab bar with its tab template, the pass panel, the
// video layer with its player, then the information and quest panels with their own rows and the gift panel.
const BindTable<UIOccupySystemGlobal>& UIOccupySystemGlobal::Bindings() {
    static const BindTable<UIOccupySystemGlobal> table = [] {
        using K = eng::WidgetKind;
        using U = UIOccupySystemGlobal;
        return BindTable<U>{
            Bind::OnClick("btnClose", &U::OnClickClose),
            Bind::Widget(eng::WidgetRow{"goTab", K::Go, {}}, &U::_goTab),
            Bind::Button(kTab, &U::_btnTab),
            Bind::Widget(eng::WidgetRow{kPassPanel, K::Go, {}}, &U::_panelPass),
            Bind::Widget(eng::WidgetRow{"goVideo", K::Btn, {}}, &U::_goVideo, &U::StopVideo),
            Bind::Widget(eng::WidgetRow{kVideoPlayer, K::Registered, "RawImage"}, &U::_videoPlayer),
            Bind::Part(kInfoPanel, &U::_panelInfo),
            Bind::Part(kQuestPanel, &U::_panelQuest),
            Bind::Part("UISystemGlobalGift", &U::_panelGift),
        };
    }();
    return table;
}

// How the widgets are laid out: the tabs side by side, the tab template's picture, title and badge, the pass panel in
// the room left below the other widgets, the video's player, and the information and quest panels with their own
// rows.
const LayoutHintTable& UIOccupySystemGlobal::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        const std::string tab = kTab;
        eng::WidgetRow pass = HintFor(kPassPanel);
        pass.area = true;
        LayoutHintTable t{
            HintWithParts("goTab", {"HorizontalLayoutGroup"}),
            HintFor(tab),
            {tab + "/imgTab", K::Img, {}},
            {tab + "/txtTab", K::Txt, {}},
            {tab + "/RedDot", K::Registered, "RedDotCom"},
            std::move(pass),
            HintWithParts(kVideoPlayer, {"VideoPlayer", "UIVideoPlayer"}),
        };
        Append(t, PartHints(UISystemGlobalInfo::Widgets(kInfoPanel), kInfoPanel));
        Append(t, PartHints(UISystemGlobalQuest::Widgets(kQuestPanel), kQuestPanel));
        return t;
    }();
    return hints;
}

void UIOccupySystemGlobal::RegisterClass() {
    RegisterBoundWithHints<UIOccupySystemGlobal, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UIOccupySystemGlobal::Awake() {
    CGameUI::Awake();
    if (_goVideo) {
        _goVideo->SetActive(false);
    }
    if (_videoPlayer) {
        _videoPlayer->UrlType = UIVideoPlayer::EnumUrlType::Full;  // the video's address is a complete URL
    }
    if (_btnTab) {
        _btnTab->GameObject().SetActive(false);  // the template; the tabs are its copies
    }
    // A missing panel leaves a null entry instead of closing the gap, so the later panels keep
    // their tab index.
    _eventList = {_panelInfo ? &_panelInfo->GameObject() : nullptr, _panelQuest ? &_panelQuest->GameObject() : nullptr,
                  _panelPass, _panelGift ? &_panelGift->GameObject() : nullptr};
    if (_panelInfo) {
        _panelInfo->SetVideoPlayCallback([this] { OnShowVideo(); });
    }
}

void UIOccupySystemGlobal::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The handler captures `this`, so it must not outlive the enabled state; `OnUIDisable` removes
    // it.
    RegEventHandler<CEvent::GlobalBattleClose>(
        [this](const EventSender&, const CEvent::GlobalBattleClose&) { Close(); });
    InitConfig();
    InitTab();
}

// Undoes `OnUIEnable`: the tab copies are destroyed and the handlers registered under this object
// are dropped. `_indexClicking` is kept, so enabling the screen again returns to the last tab.
void UIOccupySystemGlobal::OnUIDisable() {
    Clear();
    CGameUI::OnUIDisable();
    CEventManager::UnregEventHandler(this);
}

void UIOccupySystemGlobal::InitConfig() {
    _config = ActivityMgr::Instance()->GetConfigFromServerType(kActivityType, kServerType);
    // The screen does not stay open without its config; the error is logged and the screen closes
    // itself.
    if (!_config) {
        DebugLogger::LogError("_config is null");
        Close();
    }
}

void UIOccupySystemGlobal::InitTab() {
    // Old copies go first, so a second call does not double the tabs.
    Clear();
    if (!_btnTab || !_goTab) {
        return;
    }
    for (size_t i = 0; i < _eventList.size(); ++i) {
        eng::SceneObject* copy = eng::Instantiate(_btnTab->GameObject(), &_goTab->transform());
        auto* button = copy ? copy->GetComponent<eng::Button>() : nullptr;
        if (!button) {
            // A failed copy ends the building with fewer tabs. `UpdateTab` counts by the tabs
            // made, so panels without a tab are left untouched.
            break;
        }
        // The template was switched off in `Awake` and its copy starts out the same way.
        copy->SetActive(true);
        _btnTabList.emplace_back(button);
        const auto index = static_cast<int32_t>(i);
        // Drops listeners the copy may already hold, so one click leads to one `OnClickTab`.
        button->onClick.RemoveAllListeners();
        // The index is captured by value; a reference to the loop's variable would dangle by the
        // time of the click.
        button->onClick.AddListener(eng::Delegate<void()>([this, index] { OnClickTab(index); }));
        if (eng::SceneObject* txt = copy->FindChild("txtTab")) {
            if (auto* text = txt->GetComponent<eng::Text>()) {
                text->SetText(Localization::GetText(kTitles[i]));
            }
        }
        if (eng::SceneObject* dot = copy->FindChild("RedDot")) {
            if (auto* red = dot->GetComponent<RedDotCom>()) {
                // The name is built from the tab's number, so tab 0 uses "SLG_World_Battle_30002".
                red->SetInfo(kRedDotFunction, "SLG_World_Battle_" + std::to_string(kDots[i]));
            }
        }
    }
    // Goes through `OnClickTab`, not straight to `UpdateTab`, so the test for an empty quest list
    // also applies when the screen is opened again.
    OnClickTab(_indexClicking);
}

void UIOccupySystemGlobal::Clear() {
    for (const eng::Ref<eng::Button>& button : _btnTabList) {
        // A button may already have been destroyed together with its parent, so each reference is
        // tested first.
        if (button) {
            eng::Destroy(&button->GameObject());
        }
    }
    _btnTabList.clear();
}

void UIOccupySystemGlobal::OnClickTab(int32_t index) {
    DebugLogger::Log("OnClickTab " + std::to_string(index));
    // Returns before `_indexClicking` changes, so the tab chosen before stays selected and the
    // player sees only the tip.
    if (index == kQuestTab && TaskMgr::Instance()->GetSLGWorldPointConfig().empty()) {
        DebugLogger::Log("list.Count == 0");
        UIPopupTips::ShowLocalized("slg_world_battle_text_62");
        return;
    }
    _indexClicking = index;
    UpdateTab();
}

// A disposed page counts as not attached, so choosing the tab again attaches a new one.
bool UIOccupySystemGlobal::PassAttached() const { return _pass && !_pass->disposed(); }

void UIOccupySystemGlobal::UpdateTab() {
    for (size_t i = 0; i < _btnTabList.size(); ++i) {
        eng::Button* button = _btnTabList[i].get();
        const bool selected = static_cast<int32_t>(i) == _indexClicking;
        if (button) {
            // The chosen tab cannot be clicked again until another one is chosen.
            button->SetInteractable(!selected);
            SetTabImg(button, selected);
        }
        // The index is tested against the panel list as well, and a null panel is skipped while
        // its button is still updated.
        if (i < _eventList.size() && _eventList[i]) {
            _eventList[i]->SetActive(selected);
        }
    }
    // The page is requested only while none is attached; later visits just switch its panel on.
    // The waiting notice goes up before the request because `OnAttachUI` takes it down.
    if (_indexClicking == kPassTab && !PassAttached()) {
        UIWaiting::Waiting("Loading...", 2);
        if (CUIManager* ui = CUIManager::Current(); ui && _panelPass) {
            ui->AttachUI<UISystemGlobalPass>(this, _panelPass.get());
        }
    }
}

void UIOccupySystemGlobal::SetTabImg(eng::Button* button, bool isActive) {
    eng::SceneObject& o = button->GameObject();
    // Copies have no linked fields of their own, so the picture and title are found by the child
    // names used in `LayoutHints`. A missing child is skipped.
    if (eng::SceneObject* img = o.FindChild("imgTab")) {
        ImageRefHelperExt::SetSpriteDynamic(img->GetComponent<eng::Image>(),
                                            isActive ? "ui_slg_xz_bg_01" : "ui_slg_xz_bg_02", kTabRoot, true, 1);
    }
    if (eng::SceneObject* txt = o.FindChild("txtTab")) {
        if (auto* text = txt->GetComponent<eng::Text>()) {
            text->SetColor(isActive ? kActiveText : kInactiveText);
        }
    }
}

void UIOccupySystemGlobal::OnAttachUI(UIAttach* page) {
    // Comes before the null test, so the waiting notice also goes away when no page arrives.
    UIWaiting::WaitingClose();
    if (!page) {
        return;
    }
    auto* pass = dynamic_cast<UISystemGlobalPass*>(page);
    // A page of another type sets `_pass` to null, and the next visit to the tab asks for the pass
    // page again.
    _pass = pass;
    if (pass) {
        // Skipping to the quests takes the same path as a click, so an empty quest list is refused
        // here too.
        pass->SetSkipCallback([this] { OnClickTab(kQuestTab); });  // `_OnSkipToQuest`
    }
}

void UIOccupySystemGlobal::OnShowVideo() {
    if (_goVideo) {
        _goVideo->SetActive(true);
    }
    const std::string url = SLGMainMgr::GetVideoUrl();
    // Without an address the layer is hidden again and the method returns before the music is
    // touched.
    if (url.empty()) {
        if (_goVideo) {
            _goVideo->SetActive(false);
        }
        return;
    }
    if (_videoPlayer) {
        _videoPlayer->Play(url, [this] { StopVideo(); });  // `_VideoCompleted`
    }
    // Turned off only once there is a video address; `StopVideo` is the counterpart that turns it
    // on again.
    AudioPort::Current()->BgmEnable(false);
}

// Reached both from a tap on the video layer and from the end of the video, so it must stand being
// called when playback has already ended.
void UIOccupySystemGlobal::StopVideo() {
    if (_videoPlayer) {
        _videoPlayer->TryStop();
    }
    if (_goVideo) {
        _goVideo->SetActive(false);
    }
    // The music comes back by the player's setting, not by its state before the video.
    if (GameSettings::Instance()->BgmOn()) {
        AudioPort::Current()->BgmEnable(true);
    }
}

}  // namespace wendle
