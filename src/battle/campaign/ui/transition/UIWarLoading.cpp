// The loading screen of the way into the campaign.
#include "battle/campaign/ui/transition/UIWarLoading.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "app/platform/GameSettings.h"
#include "app/ports/AudioPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/map/CampaignMapFile.h"
#include "battle/campaign/ui/map/UICampaignMap.h"
#include "engine/app/LocalSettings.h"
#include "engine/assets/PackageManifest.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "player/PlayerInfo.h"
#include "player/SelfPlayerInfo.h"
#include "ui/common/media/UIVideoPlayer.h"
#include "ui/common/resources/ResObject.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

/// The campaign screen's two classes: a campaign row opens one or the other, the cross-server variant deriving the
/// screen.
constexpr const char* kCampaignScreens[] = {"UICampaign", "UICampaign_CS"};
// Seconds between two checks in the waits of `InitMap`: for the screen, for the map file and for
// the items made.
constexpr double kPoll = 0.01;

/// The same check the campaign map makes of its file's key.
bool SafeKey(std::string_view key) {
    // The colon test is made here as well as the engine's own check, and an empty key never
    // reaches either.
    return !key.empty() && key.find(':') == std::string_view::npos && eng::IsSafeAssetLocation(key);
}

/// The campaign screen (either class) when it exists and shows; null otherwise.
CGameUI* CampaignScreen() {
    CUIManager* mgr = CUIManager::Current();
    for (const char* name : kCampaignScreens) {
        CGameUI* screen = mgr ? mgr->Get(name) : nullptr;
        // A screen that exists but is hidden is passed over, so the other class still gets its
        // turn.
        if (screen && screen->IsShow()) {
            return screen;
        }
    }
    return nullptr;
}

/// Whether the campaign screen (either class) exists in the dialog manager.
bool CampaignScreenExists() {
    // Differs from `CampaignScreen` by ignoring visibility; `InitMap` needs both answers to tell a
    // screen not yet showing from one that has closed.
    CUIManager* mgr = CUIManager::Current();
    for (const char* name : kCampaignScreens) {
        if (mgr && mgr->Get(name)) {
            return true;
        }
    }
    return false;
}

/// The local setting `key` as a decimal number; 0 when missing or not a number.
int64_t SettingNumber(const std::string& key) {
    const std::string text = eng::LocalSettings::Get().GetString(key);
    if (text.empty()) {
        return 0;
    }
    size_t used = 0;
    try {
        const long long value = std::stoll(text, &used);
        // `stoll` stops at the first character it cannot use, so the whole text must have been
        // read: "12" gives 12, while "12ab" reads two of four characters and gives 0. Text without
        // digits or out of range throws and also ends as 0.
        return used == text.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

UIWarLoadingSettings& GetUIWarLoadingSettings() { return eng::Global<UIWarLoadingSettings>(); }

// The dialog's widgets, each named once: the background, icon, progress bar and tank, and the video panel (a press on
// it stops the video, `HideVideo`) with its player.
const BindTable<UIWarLoading>& UIWarLoading::Bindings() {
    static const BindTable<UIWarLoading> table = [] {
        using U = UIWarLoading;
        // Used twice: as the panel's own name and as the parent in the player's path,
        // "goVideo/goVideoPlayer".
        const std::string video = "goVideo";
        return BindTable<U>{
            Bind::Image("imgBg", &U::_imgBg),
            Bind::Image("imgIcon", &U::_imgIcon),
            Bind::Image("imgProgress", &U::_imgProgress),
            Bind::Image("imgTank", &U::_imgTank),
            Bind::Widget(eng::WidgetRow{video, eng::WidgetKind::Img, {}}, &U::_videoContent, &U::StopVideo),
            Bind::Part(video + "/goVideoPlayer", &U::_goVideoPlayer),
        };
    }();
    return table;
}

void UIWarLoading::RegisterClass() { DialogRegistry::RegisterBound<UIWarLoading, CGameUI>(kResKey, true, Bindings()); }

std::string UIWarLoading::VideoPrefsKey() {
    // `ShowVideo` appends the activity id, so player 42 in activity 7 gets "42_launch_video_7".
    // Changing this form makes videos already seen play again.
    return std::to_string(SelfPlayerInfo::Instance()->GetPlayerInfo().PlayerId()) + "_launch_video_";
}

void UIWarLoading::Awake() {
    CGameUI::Awake();
    if (UIVideoPlayer* player = _goVideoPlayer.get()) {
        player->UrlType = UIVideoPlayer::EnumUrlType::Full;  // the campaign's video address is a complete URL
        player->Loop = false;
    }
}

void UIWarLoading::OnUIEnable() {
    CGameUI::OnUIEnable();
    // The dialog can be enabled again, so the last run's state is cleared first. `Update` stays
    // idle until `InitMap` sets `_runLoading`, and clearing `_fired` lets this showing end its
    // transition once.
    _runLoading = false;
    _curTime = 0;
    _fired = false;
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    // Without a current campaign the default root is used and both picture names are empty.
    const std::string root = campaign ? campaign->LoadingRoot : std::string(CampaignData::kLoadingRoot);
    ImageRefHelperExt::SetSpriteDynamic(_imgBg.get(), campaign ? campaign->LoadingImage() : std::string(), root);
    ImageRefHelperExt::SetSpriteDynamic(_imgIcon.get(), campaign ? campaign->LoadingIcon() : std::string(), root);
    SetFill(0);
    // When a video plays, `InitMap` is not started here; `StopVideo` starts it once the video is
    // over, so the bar stays at zero until then.
    if (!ShowVideo()) {
        initMap_ = StartRoutine(InitMap());
        widget_show::SetShown(_videoContent.get(), false);
    }
}

void UIWarLoading::OnUIDisable() {
    CGameUI::OnUIDisable();
    _runLoading = false;
    StopAllRoutines();
    // `StopAllRoutines` has ended the routine, so the handle is dropped too and `StopVideo` does
    // not try to stop it later.
    initMap_ = {};
}

bool UIWarLoading::ShowVideo() {
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    if (!campaign) {
        return false;
    }
    const std::string key = VideoPrefsKey() + std::to_string(campaign->ActivityID());
    // Only the value 1 counts as seen; a missing or unreadable setting reads as 0 and lets the
    // video play.
    if (SettingNumber(key) == 1) {
        return false;
    }
    const std::string url = campaign->VideoUrl();
    if (url.empty()) {
        return false;
    }
    // Marked as seen before playback starts, so a video broken off halfway is not shown again. A
    // campaign without a video address has already returned and leaves no mark.
    eng::LocalSettings::Get().SetString(key, "1");
    eng::LocalSettings::Get().Save();
    widget_show::SetShown(_videoContent.get(), true);
    if (UIVideoPlayer* player = _goVideoPlayer.get()) {
        // Playback may end when the dialog is gone, so the callback holds a `Ref` and tests it
        // instead of using `this`.
        eng::Ref<UIWarLoading> self(this);
        player->Play(url, [self] {  // `_VideoCompleted`
            if (UIWarLoading* dlg = self.get()) {
                dlg->StopVideo();
            }
        });
    }
    if (GameSettings::Instance()->BgmOn()) {
        AudioPort::Current()->BgmEnable(false);
    }
    return true;
}

void UIWarLoading::StopVideo() {
    if (UIVideoPlayer* player = _goVideoPlayer.get()) {
        player->TryStop();
    }
    widget_show::SetShown(_videoContent.get(), false);
    // At most one `InitMap` may run, since it writes the `_curTime` and `_moveTime` that `Update`
    // reads; a running one is stopped before the new start.
    if (initMap_) {
        StopRoutine(initMap_);
    }
    initMap_ = StartRoutine(InitMap());
    // The music comes back by the player's setting, not by its state before the video.
    if (GameSettings::Instance()->BgmOn()) {
        AudioPort::Current()->BgmEnable(true);
    }
}

eng::Routine UIWarLoading::InitMap() {
    // Read once for the whole routine. If it is null, `count` stays 0 and the loading ends as soon
    // as the wait for the screen does.
    const auto campaign = CampaignMgr::Instance()->GetCurCampaignData();
    if (!campaign) {
        co_await eng::NextFrame{};
    }
    // The campaign screen may never show (an unknown or ended campaign, a failed open): the wait is bounded.
    const double limit = GetUIWarLoadingSettings().campaignWaitSeconds;
    const double start = eng::Time::time();
    bool seen = false;
    while (!CampaignScreen()) {
        const bool exists = CampaignScreenExists();
        // A missing screen is normal at first, because this dialog opens before it. Only one that
        // was seen and is now gone means it closed, and then waiting on is pointless.
        if (seen && !exists) {
            eng::Logger::Write(eng::LogType::Warning, "campaign loading: the campaign screen closed before it showed");
            break;
        }
        seen = seen || exists;
        if (eng::Time::time() - start >= limit) {
            eng::Logger::Write(eng::LogType::Warning, "campaign loading: the campaign screen did not show in time");
            break;
        }
        co_await eng::WaitSeconds{kPoll};
    }
    // Stays 0 whenever no item count can be had: no campaign, no screen, a refused key, no loader,
    // or an empty or unreadable file. The transition then still ends, just without a moving bar.
    int32_t count = 0;
    // The loop above can also end by giving up, so the screen is asked for again.
    if (campaign && CampaignScreen()) {
        const std::string key = campaign->MapResDir() + "/map.txt";
        const std::shared_ptr<AssetsLoader>& loader = Global::asset_loader_plus();
        if (!SafeKey(key)) {
            eng::Logger::Write(eng::LogType::Error, "campaign loading: refused the map file key \"" + key + "\"");
        } else if (loader) {
            ResLoadHandle handle = loader->AsyncLoadFromCache(key);
            while (!handle.IsDone()) {
                co_await eng::WaitSeconds{kPoll};
            }
            const auto text = handle.ObjectAs<TextAsset>();
            if (text && !text->bytes().empty()) {
                auto read = CampaignMapFile::Read(text->bytes());
                if (read) {
                    // The items of the current stage are the goal that `MapLoadedNum` is measured
                    // against below.
                    count =
                        static_cast<int32_t>(CampaignMapFile::StageItems(read.value(), campaign->CurStage()).size());
                } else {
                    eng::Logger::Write(eng::LogType::Error, "campaign loading " + key + ": " + read.error());
                }
            }
        }
    }
    // No wait lies between these three assignments, so `Update` never sees the run started with an
    // old goal.
    _curTime = 0;
    _runLoading = true;
    _moveTime = static_cast<float>(count);
    while (_curTime < _moveTime) {
        co_await eng::WaitSeconds{kPoll};
        // `_curTime` holds a number of items, not seconds. Once it reaches `_moveTime` this loop
        // ends, and `Update` closes the dialog.
        _curTime = static_cast<float>(UICampaignMap::MapLoadedNum());
    }
}

float UIWarLoading::Fill() const { return _imgProgress ? _imgProgress->fillAmount() : 0; }

void UIWarLoading::SetFill(float fill) {
    if (eng::Image* bar = _imgProgress.get()) {
        bar->SetFillAmount(fill);
    }
    if (eng::Image* tank = _imgTank.get()) {
        // Centres the run on the bar: with a width of 720, fill 0 puts the tank at -360, 0.5 at 0
        // and 1 at 360.
        tank->GameObject().transform().SetLocalPosition(eng::Vector3{fill * kBarWidth - kBarWidth / 2, 1.5f, 0});
    }
}

void UIWarLoading::Update() {
    if (!_runLoading) {
        return;
    }
    // Must come before the division below: with no items to wait for, both values are 0 and the
    // dialog ends here.
    if (_curTime >= _moveTime) {
        _runLoading = false;
        if (!_fired) {
            // Both flags change before the event goes out, so nothing a listener does can fire it
            // a second time. The event precedes `Close`, so listeners hear it before this dialog
            // is told to close.
            _fired = true;
            CEventManager::FireEvent(EventSender(), CEvent::TransitionEnd());
        }
        Close();
        return;
    }
    // With 10 of 40 items made the bar stands at 0.25.
    SetFill(_curTime / _moveTime);
}

}  // namespace wendle
