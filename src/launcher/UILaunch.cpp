// The launcher screen's texts and the stage driver.
#include "launcher/UILaunch.h"

#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "launcher/LauncherLayout.h"
#include "launcher/LauncherReport.h"
#include "launcher/PlatformBridge2.h"
#include "launcher/UISystem.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/WidgetBinding.h"
#include "util/host/AppUtil.h"

namespace wendle {
namespace {

/// The screen's layout request and the screen (`_assetHandle` of the design).
struct LaunchState {
    bool _assetHandle = false;  ///< the layout is loading or the screen exists
    UILaunch* screen = nullptr;
};

// The state sits outside the component because `Show` needs it before a screen exists, and the
// load callback may have to reset it without one.
LaunchState& State() { return eng::Global<LaunchState>(); }

struct TipRow {
    eResUpdateState state;
    const char* cn;
    const char* en;
};

// Texts both stages share; the application stage's own rows follow.
constexpr TipRow kShared[] = {
    {eResUpdateState::Free, "准备更新", "Preparing to update"},
    {eResUpdateState::Checking, "正在检测更新....", "Detecting update ...."},
    {eResUpdateState::CheckTimeOut, "更新检测超时", "Update detection timeout"},
    {eResUpdateState::Disconnect, "网络异常，请检查网络！", "Network abnormality, please check the network!"},
};
// `Finish` has an empty text here, which is not the same as having no row: `TipText` returns "",
// so the tip line is cleared. A state without a row, such as `ResInitFailed`, gives null and the
// previous tip stays.
constexpr TipRow kApkOnly[] = {
    {eResUpdateState::Finish, "", ""},
    {eResUpdateState::CheckApk, "安装包校验中...", "Package validation in progress..."},
    {eResUpdateState::CheckApkSuccess, "安装包校验成功！", "The package validation was successful!"},
    {eResUpdateState::CheckApkFailed, "安装包校验失败！", "Package validation failed!"},
    {eResUpdateState::InstallApk, "安装该更新包！", "Installing this update package!"},
};
constexpr TipRow kResOnly[] = {
    {eResUpdateState::Finish, "资源初始化，请稍后。", "Resource initialization, please wait."},
};

}  // namespace

// Looks in the shared rows first, so a state listed there could not be overridden by a stage's own
// row. `Finish` is in both stage tables because its text depends on `apk`.
const char* UILaunch::TipText(bool apk, eResUpdateState state, bool chinese) {
    for (const TipRow& r : kShared) {
        if (r.state == state) {
            return chinese ? r.cn : r.en;
        }
    }
    if (apk) {
        for (const TipRow& r : kApkOnly) {
            if (r.state == state) {
                return chinese ? r.cn : r.en;
            }
        }
    } else {
        for (const TipRow& r : kResOnly) {
            if (r.state == state) {
                return chinese ? r.cn : r.en;
            }
        }
    }
    return nullptr;
}

std::string UILaunch::ProgressText(bool apk, uint64_t total, uint64_t current, bool chinese) {
    // Guards the division below. Callers take the empty string as "leave the tip as it is".
    if (total == 0) {
        return {};
    }
    const char* prefix = apk ? (chinese ? "安装包下载中(" : "Installer download in progress (")
                             : (chinese ? "资源包下载中(" : "Resource pack download in progress (");
    // In 128 bits, so a huge byte count cannot wrap the product.
    const auto percent = static_cast<uint64_t>(static_cast<unsigned __int128>(current) * 100 / total);
    // The percentage is truncated: 50 of 200 bytes gives "25%)", 999 of 1000 gives "99%)".
    return std::string(prefix) + std::to_string(percent) + "%)";
}

// The screen's widgets, each named once: the version, the progress line, and the Chinese and overseas marks.
const BindTable<UILaunch>& UILaunch::Bindings() {
    // Built on the first call and then shared. `Show` passes its rows to the layout loader and
    // `Awake` binds the members from it, so a widget added here reaches both.
    static const BindTable<UILaunch> table = [] {
        using U = UILaunch;
        return BindTable<U>{
            Bind::Text("txtVersion", &U::txtVersion),
            Bind::Text("txtTips", &U::txtTips),
            Bind::Object("goCN", &U::goCN),
            Bind::Object("goOV", &U::goOV),
        };
    }();
    return table;
}

void UILaunch::Show() {
    LaunchState& s = State();
    UISystem* ui = UISystem::Instance();
    if (s._assetHandle || !ui) {
        return;
    }
    // Set before the load starts, so a second `Show` during loading does nothing. A failed load
    // clears it in the callback, and `OnDestroy` clears it for a finished screen; after either,
    // `Show` works again.
    s._assetHandle = true;
    ui->StartRoutine(LoadLauncherLayout(LayoutPath, "UILaunch", WidgetRows(Bindings()), [](eng::SceneObject* root) {
        if (!root) {
            State()._assetHandle = false;
            return;
        }
        PlatformBridge2::SetEvent("startLoadFinish");
        // The loaded root may already carry the component. A second one would run its own `Awake`
        // and `Start`, and so drive the stages twice.
        if (!root->GetComponent<UILaunch>()) {
            root->AddComponent<UILaunch>();
        }
    }));
}

UILaunch* UILaunch::Instance() {
    UILaunch* s = State().screen;
    return s && s->IsAlive() ? s : nullptr;
}

void UILaunch::Awake() {
    State().screen = this;
    ResManager* res = ResManager::Instance();
    if (res) {
        // Must come before `TagCN` is read below, since on overseas channels this call sets it
        // from the device language.
        res->InitLanguage();
    }
    GameObject().SetName("UILaunch");
    if (UILink* link = GetComponent<UILink>()) {
        BindWidgets(Bindings(), *this, *link);
    }
    if (txtVersion) {
        txtVersion->SetText("v" + AppUtil::GetAppVersionFull());
    }
    // Chinese is also the choice when there is no `ResManager`; `OnState` falls back the same way.
    const bool cn = !res || res->TagCN;
    if (goCN) {
        goCN->SetActive(cn);
    }
    if (goOV) {
        goOV->SetActive(!cn);
    }
}

void UILaunch::Start() { StartRoutine(FirstFrame()); }

void UILaunch::OnDestroy() {
    LaunchState& s = State();
    // Only the registered screen resets the state. If another screen's `Awake` has replaced it,
    // destroying the older one must not unregister the newer.
    if (s.screen == this) {
        s.screen = nullptr;
        s._assetHandle = false;
    }
}

eng::Routine UILaunch::FirstFrame() {
    co_await eng::NextFrame{};
    PlatformBridge2::SetEvent("startApkResUpdate");
    DoApkResUpdate();
}

void UILaunch::_ShowTips(const std::string& msg) {
    ReportLauncher("tip " + msg);
    if (txtTips) {
        txtTips->SetText(msg);
    }
}

// Picks the next step from the two finish flags: application update, then package update, then the
// hand-over to the game. It runs once from `FirstFrame` and again after each `Finish`, so the
// flags alone decide how far the launcher has come.
void UILaunch::DoApkResUpdate() {
    ResManager* res = ResManager::Instance();
    if (!res) {
        eng::Logger::Write(eng::LogType::Error, "UILaunch: no ResManager to run the updates");
        return;
    }
    if (!_bTagApkFinish) {
        DoApkUpdate();
    } else if (!_bTagResFinish) {
        DoResUpdate();
    } else {
        res->SwitchToBoot();
    }
}

void UILaunch::DoApkUpdate() {
    PlatformBridge2::SetEvent("apkUpdate_start");
    // `ResManager` keeps the receiver and lives for the process, so it can outlast this screen.
    // The test on `self` drops states that arrive after the screen is gone.
    eng::Ref<UILaunch> self(this);
    ResManager::Instance()->ProcessApkUpdate([self](eResUpdateState st, uint64_t total, uint64_t cur, const void*) {
        if (self) {
            self->OnApkUpdate(st, total, cur);
        }
    });
}

void UILaunch::DoResUpdate() {
    PlatformBridge2::SetEvent("resUpdate_start");
    eng::Ref<UILaunch> self(this);
    ResManager* res = ResManager::Instance();
    // A copy: the stage takes the name into the same member.
    const std::string pkgName = res->_pkgName;
    res->ProcessResUpdate(pkgName, [self](eResUpdateState st, uint64_t total, uint64_t cur, const void*) {
        if (self) {
            self->OnResUpdate(st, total, cur);
        }
    });
}

void UILaunch::OnApkUpdate(eResUpdateState state, uint64_t total, uint64_t current) {
    OnState(true, state, total, current);
}

void UILaunch::OnResUpdate(eResUpdateState state, uint64_t total, uint64_t current) {
    OnState(false, state, total, current);
}

// Common receiver of both stages: shows the tip, sends the stage event and decides whether to move
// on, retry or just wait for the next state.
void UILaunch::OnState(bool apk, eResUpdateState state, uint64_t total, uint64_t current) {
    const bool cn = !ResManager::HasInstance() || ResManager::Instance()->TagCN;
    // Running progress only changes the text and returns, so the stage event is not sent for every
    // byte count. For a total of 200, a report with current 0 sends the event with stage 2 and
    // shows 0%; one with current 50 only shows 25%.
    if (state == eResUpdateState::Downloading && current > 0) {
        if (std::string text = ProgressText(apk, total, current, cn); !text.empty()) {
            _ShowTips(text);
        }
        return;
    }
    // The enum's number is what gets sent, so renumbering `eResUpdateState` would change the
    // reported stages.
    PlatformBridge2::SetEvent(apk ? "apkUpdate" : "resUpdate", "stage", static_cast<int>(state));
    if (state == eResUpdateState::Downloading) {
        if (std::string text = ProgressText(apk, total, current, cn); !text.empty()) {
            _ShowTips(text);
        }
    } else if (const char* text = TipText(apk, state, cn)) {
        _ShowTips(text);
    }
    switch (state) {
        case eResUpdateState::Finish:
            (apk ? _bTagApkFinish : _bTagResFinish) = true;
            // The flag must be set before this call; otherwise `DoApkResUpdate` would start the
            // finished stage again.
            DoApkResUpdate();
            break;
        case eResUpdateState::Disconnect:
        case eResUpdateState::CheckTimeOut:
            // These two states restart the stage from here, from its beginning. The finish flags
            // stay untouched, so an application update that is already done is not repeated when
            // the package stage loses the network.
            StartRoutine(RetryAfter(apk));
            break;
        default:
            break;  // the stage's own retries go on
    }
}

eng::Routine UILaunch::RetryAfter(bool apk) {
    // Waits in real seconds, then enters the same stage directly instead of going through the
    // flags.
    co_await eng::WaitRealSeconds{RetryDelay};
    if (apk) {
        DoApkUpdate();
    } else {
        DoResUpdate();
    }
}

}  // namespace wendle
