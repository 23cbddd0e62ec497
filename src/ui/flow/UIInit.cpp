// The splash dialog.
#include "ui/flow/UIInit.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>

#include "app/platform/PlatformBridge.h"
#include "app/states/SplashList.h"
#include "engine/app/Application.h"
#include "engine/codec/Picture.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Life.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "events/catalog/CEvent.h"
#include "foundation/schedule/Scheduler.h"
#include "ui/common/Util.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/WidgetBinding.h"
#include "util/host/AppUtil.h"
#include "util/io/UtilityFile.h"

namespace wendle {
namespace {

constexpr const char* kIosGlobal = "iosglobal";  // the channel with the English agreement
constexpr const char* kSplashFolder = "splash";  // of the application's read-only data

struct InitDialogState {
    UIInit::Reporter reporter;  ///< where the splash's report lines go
};

InitDialogState& State() { return eng::Global<InitDialogState>(); }

// Without a reporter the line is dropped, so callers need no check of their own.
void Report(const std::string& line) {
    if (const UIInit::Reporter& r = State().reporter) {
        r(line);
    }
}

// Registration runs during static initialization. That works in whatever order files are
// initialized, because the table from Bindings is a function-local static, built on the first
// call.
[[maybe_unused]] const bool kRegistered = [] {
    UIInit::RegisterClass();
    return true;
}();

/// The host's channel; empty when the host cannot say.
std::string Channel() {
    // A missing bridge and a host call that throws both give the empty string. That compares
    // unequal to "iosglobal", so the dialog then keeps the layout's own texts and links.
    try {
        return PlatformBridge::Instance() ? PlatformBridge::Instance()->GetChannel() : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

/// The picture of bytes read from the read-only data; none when they do not decode.
eng::TexturePtr DecodeSplash(const Utility::Bytes& bytes, const std::string& name) {
    // Empty bytes return quietly, while bytes that do not decode are logged. The picture routine
    // skips the entry in both cases.
    if (bytes.empty()) {
        return nullptr;
    }
    eng::Result<eng::codec::Picture> picture = eng::codec::DecodePicture(bytes);
    if (!picture) {
        eng::Logger::Write(eng::LogType::Warning, "splash " + name + " is not a picture: " + picture.error());
        return nullptr;
    }
    return eng::Texture::FromPicture(*picture, name);
}

}  // namespace

UIInitSettings& UIInitSettings::Current() { return eng::Global<UIInitSettings>(); }

// An empty reporter turns reporting off again.
void UIInit::SetReporter(Reporter reporter) { State().reporter = std::move(reporter); }

// The dialog's widgets, each named once: the background, the splash picture, the health tips, the privacy block with
// its content, its two agreement links (pressed as links) and the labels and buttons to agree and refuse.
const BindTable<UIInit>& UIInit::Bindings() {
    // Built once, on the first call, and shared by all instances: the rows hold member pointers,
    // not widgets of one dialog.
    static const BindTable<UIInit> table = [] {
        using K = eng::WidgetKind;
        using U = UIInit;
        return BindTable<U>{
            Bind::Widget(eng::WidgetRow{"goBg", K::Img, {}}, &U::Background),
            Bind::Widget(eng::WidgetRow{"goRawImg", K::Registered, "RawImage"}, &U::Splash),
            Bind::Object("goHealthTips", &U::HealthTips),
            Bind::Object("goPrivacy", &U::_goPrivacy),
            Bind::Text("txtContent", &U::_txtContent),
            Bind::Widget(eng::WidgetRow{"txtPrivacy", K::Txt, {}}, &U::_txtPrivacy, &U::_OnClickPrivacy),
            Bind::Widget(eng::WidgetRow{"txtUser", K::Txt, {}}, &U::_txtUser, &U::_OnClickUser),
            Bind::Text("txtAgree", &U::_txtAgree),
            Bind::Text("txtRefuse", &U::_txtRefuse),
            Bind::OnClick("btnAgree", &U::_OnClickAgree),
            Bind::OnClick("btnRefuse", &U::_OnClickRefuse),
        };
    }();
    return table;
}

void UIInit::RegisterClass() { DialogRegistry::RegisterBound<UIInit, CGameUI>(kResKey, true, Bindings()); }

// A trapezoid over the picture's time: it rises during the first third, holds at 1 and falls
// during the last third. Ratio 0 gives 1.5 - 1.5 = 0, 1/6 gives 1.5 - 1 = 0.5, 1/2 gives 1.5 cut
// to 1, and 1 gives 0 again. The result stays within 0 to 1 only for ratios from 0 to 1, which
// LateUpdate ensures with its upper cap.
float UIInit::FadeAlpha(float ratio) { return std::min(1.5f - std::fabs(3 * ratio - 1.5f), 1.0f); }

std::string UIInit::ReadSplashList() {
    try {
        return AppUtil::GetSplashList();
    } catch (const std::exception& e) {
        // A failing host call becomes an empty list, so both routines run through without entries
        // and the start-up goes on to Finish.
        eng::Logger::Write(eng::LogType::Warning, std::string("splash list: ") + e.what());
        return {};
    }
}

void UIInit::Awake() {
    CGameUI::Awake();
    if (_goPrivacy) {
        _goPrivacy->SetActive(false);
    }
    // This also activates the splash picture's object, which ShowSplash relies on, as it changes
    // only texture, colour and scale.
    SetHealTipsVisible(false);
}

void UIInit::OnUIEnable() {
    if (Channel() != kIosGlobal) {
        return;
    }
    // Widgets the layout lacks are null and are passed over, so a partial layout still gets the
    // texts it can show.
    auto set = [](eng::Text* t, std::string_view text) {
        if (t) {
            t->SetText(std::string(text));
        }
    };
    set(_txtContent, _paContentEn);
    set(_txtPrivacy, _privacyAgreementEn);
    set(_txtUser, _userAgreementEn);
    set(_txtAgree, "Agree");
    set(_txtRefuse, "Refuse");
}

void UIInit::Start() {
    if (_goPrivacy) {
        _goPrivacy->SetActive(false);
    }
    StartShowSplash();
}

// Two paths lead to Finish from here: the chain of video and picture routines, and the time-out.
// The time-out bounds the whole splash, so a long list or a slow read cannot hold up the start-up.
void UIInit::StartShowSplash() {
    _coroutine = StartRoutine(InitCoroutine());
    Scheduler::Instance()->AddSingleTask(Action(this, &UIInit::Finish), kFinishTime);
}

void UIInit::OnDestroy() {
    CGameUI::OnDestroy();
    // A time-out still pending would call a dialog that is gone.
    if (Scheduler::HasInstance()) {
        // The task is looked up by an equal Action, made from the same object and method as in
        // StartShowSplash.
        const Action finish(this, &UIInit::Finish);
        // A loop, because StartShowSplash runs from Start and again from the agree button, so more
        // than one time-out may be pending.
        while (Scheduler::Instance()->HasTask(finish)) {
            Scheduler::Instance()->RemoveTask(finish);
        }
    }
}

eng::Routine UIInit::InitCoroutine() {
    const std::string list = ReadSplashList();
    co_await eng::NextFrame{};
    const std::vector<std::string> entries = SplitSplashList(list);
    Report(entries.empty() ? std::string("splash list empty")
                           : "splash list " + std::to_string(entries.size()) + " entries");
    for (const std::string& entry : entries) {
        // Done for each entry, pictures included, so no picture covers the scene while the videos
        // play. It sets the fade to its end, where LateUpdate computes an alpha of 0 and keeps it
        // there.
        HideSplash();
        if (!IsSplashVideo(entry)) {
            continue;
        }
        eng::SceneObject* camera = CGameUI::FindObj("Camera");
        if (!camera) {
            eng::Logger::Write(eng::LogType::Warning, "splash video " + entry + ": no scene object \"Camera\"");
            continue;
        }
        // The entry comes from the host's list, so it is joined in a way that can refuse it; a
        // refused entry is logged and the next one is tried.
        auto path = Utility::SafeJoin(kSplashFolder, entry);
        if (!path) {
            eng::Logger::Write(eng::LogType::Warning, "splash video " + entry + " refused: " + path.error());
            continue;
        }
        // An existing player on the camera is reused, otherwise one is added; either way the
        // settings below are written anew for this entry.
        eng::VideoPlayer* player = camera->GetComponent<eng::VideoPlayer>();
        if (!player) {
            player = camera->AddComponent<eng::VideoPlayer>();
        }
        player->playOnAwake = false;
        player->source = eng::VideoSource::Url;
        player->renderMode = eng::VideoRenderMode::CameraNearPlane;
        player->targetCamera = camera->GetComponent<eng::Camera>();
        player->url = eng::Application::Get().StreamingAssetsPath() + "/" + *path;
        player->aspectRatio = eng::VideoAspectRatio::FitOutside;
        // Preparing is asynchronous, so playback starts from this callback. All the listeners are
        // attached before Prepare is called, so no completion or error can be missed.
        player->prepareCompleted.AddListener([](eng::VideoPlayer* p) { p->Play(); });
        // The end and a failure destroy the player; the wait below ends when it is gone, so the
        // handlers hold nothing that could outlive this routine.
        player->loopPointReached.AddListener([](eng::VideoPlayer* p) { eng::Destroy(p); });
        player->errorReceived.AddListener([](eng::VideoPlayer* p, const std::string&) { eng::Destroy(p); });
        player->Prepare();
        const eng::Clock& clock = eng::Engine::Current()->GetClock();
        const double startTime = clock.RealtimeSinceStartup();
        // The ref turns null once the player is destroyed, which makes it the signal for the end
        // of the video. A raw pointer would dangle after the handlers above have run.
        eng::Ref<eng::VideoPlayer> ref(player);
        co_await eng::NextFrame{};
        while (eng::VideoPlayer* p = ref.get()) {
            // Counted from the call to Prepare, so loading time is part of the bound and a video
            // that never gets ready is cut as well.
            if (clock.RealtimeSinceStartup() - startTime >= kVideoCut) {
                eng::Destroy(p);
                break;
            }
            co_await eng::NextFrame{};
        }
    }
    // Pictures start only after the last video entry is done or skipped, whatever their order in
    // the list. The handle now refers to the picture routine.
    _coroutine = StartRoutine(InitLogoCoroutine());
}

// Reads the list again and takes only the pictures. For each one it loads the bytes over several
// frames, decodes them, shows the result and waits out its time. Entries that fail at any step are
// skipped, so the routine still reaches Finish.
eng::Routine UIInit::InitLogoCoroutine() {
    const std::string list = ReadSplashList();
    co_await eng::NextFrame{};
    for (const std::string& entry : SplitSplashList(list)) {
        // An entry carries a name and a show time, so the type check and the path use the parsed
        // name rather than the whole entry.
        const SplashEntry e = ParseSplashEntry(entry);
        if (!IsSplashPicture(e.name)) {
            continue;
        }
        // The name comes from the host: it may not leave the splash folder.
        auto path = Utility::SafeJoin(kSplashFolder, e.name);
        if (!path) {
            eng::Logger::Write(eng::LogType::Warning, "splash " + e.name + " refused: " + path.error());
            continue;
        }
        Utility::StreamingAssetsRequest read = Utility::ReadStreamingAssetsWww(*path);
        // Polled once a frame, so the read does not block the game loop.
        while (!read.isDone) {
            co_await eng::NextFrame{};
        }
        eng::TexturePtr texture = DecodeSplash(read.bytes, e.name);
        if (!texture || texture->height <= 0 || texture->width <= 0) {
            continue;  // no picture, or none to scale: skipped without a message
        }
        ShowSplash(texture, e.showTime);
        // The same time drives the fade in LateUpdate, so the picture has faded out at about the
        // moment the next one is begun.
        co_await eng::WaitSeconds{e.showTime};
        texture.reset();
    }
    // Reached also when the list held no usable picture, in which case the splash ends without
    // waiting for the time-out.
    Finish();
}

void UIInit::ShowSplash(const eng::TexturePtr& texture, float showTime) {
    if (Splash) {
        Splash->SetTexture(texture);
        // Fully transparent until LateUpdate applies the fade, so the new picture does not flash
        // at full strength for a moment.
        Splash->SetColor(eng::Color{0, 0, 0, 0});
        // Gives the widget the texture's own size, which the scale computed below assumes.
        Splash->SetNativeSize();
    }
    // The picture routine has filtered such textures already; for other callers this guard keeps
    // the corner reads and the division by the height valid, and leaves a black background.
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        if (Background) {
            Background->SetColor(eng::Color{0, 0, 0, 1});
        }
    } else {
        const int w = texture->width, h = texture->height;
        // The four corner pixels stand for the picture's edge, so the area around it gets a
        // matching tint.
        const eng::Color32 corners[4] = {texture->GetPixel32(0, 0), texture->GetPixel32(w - 1, 0),
                                         texture->GetPixel32(0, h - 1), texture->GetPixel32(w - 1, h - 1)};
        float r = 0, g = 0, b = 0, a = 0;
        for (const eng::Color32& c : corners) {
            r += c.r / 255.0f;
            g += c.g / 255.0f;
            b += c.b / 255.0f;
            a += c.a / 255.0f;
        }
        r *= 0.25f;
        g *= 0.25f;
        b *= 0.25f;
        a *= 0.25f;
        if (Background) {
            // The mean colour is multiplied by the mean alpha, as if laid over black, and the
            // background itself stays opaque. With two opaque white corners and two transparent
            // black ones, each channel averages 0.5 and alpha 0.5, which gives 0.25.
            Background->SetColor(eng::Color{r * a, g * a, b * a, 1});
        }
        if (Splash && Background) {
            const float bgHeight = Background->GameObject().GetComponent<eng::RectTransform>()
                                       ? Background->GameObject().GetComponent<eng::RectTransform>()->rect().height
                                       : static_cast<float>(h);
            // Shrinks a picture taller than the background and never enlarges one: background 720
            // and picture 1440 give 0.5, while a picture of 360 gives 2, cut to 1. Only the height
            // counts. Without a RectTransform the picture's own height is used, giving 1.
            const float scale = std::min(bgHeight / static_cast<float>(h), 1.0f);
            Splash->transform().SetLocalScale({scale, scale, scale});
        }
    }
    // Restarts the fade; from here on LateUpdate advances it.
    _ratio = 0;
    _showTime = showTime;
}

void UIInit::HideSplash() {
    _ratio = 1;
    if (Splash) {
        Splash->SetColor(eng::Color{0, 0, 0, 0});
    }
}

// The notice and the picture exclude each other. The picture's object is switched off here,
// whereas HideSplash only makes it transparent.
void UIInit::SetHealTipsVisible(bool visible) {
    if (HealthTips) {
        HealthTips->SetActive(visible);
    }
    if (Splash) {
        Splash->GameObject().SetActive(!visible);
    }
}

void UIInit::LateUpdate() {
    CGameUI::LateUpdate();
    const float dt = eng::Engine::Current() ? static_cast<float>(eng::Engine::Current()->GetClock().DeltaTime()) : 0;
    // A time of zero or less (the host's list may say so) shows the picture as over at once.
    _ratio = _showTime > 0 ? std::min(_ratio + dt / _showTime, 1.0f) : 1.0f;
    if (Splash) {
        Splash->SetColor(eng::Color{1, 1, 1, FadeAlpha(_ratio)});
    }
}

// Called by the picture routine and by the time-out. Whichever comes second finds the dialog
// disposed and returns, so the event is fired once.
void UIInit::Finish() {
    if (disposed()) {
        return;
    }
    FireEvent(CEvent::SplashFinishEvent{});
    Dispose();
}

void UIInit::_OnClickPrivacy() { _OnClickText(_txtPrivacy); }

void UIInit::_OnClickUser() { _OnClickText(_txtUser); }

void UIInit::_OnClickText(eng::Text* text) {
    if (!text) {
        return;
    }
    // The link's address is stored as the text of a child object named "Text", so the layout
    // decides where the link leads. A missing child, component or text makes the click do nothing.
    eng::Transform* child = text->GameObject().transform().Find("Text");
    eng::Text* label = child ? child->GameObject().GetComponent<eng::Text>() : nullptr;
    if (!label || label->text().empty()) {
        return;
    }
    std::string url = label->text();
    // On this channel the layout still holds the Chinese addresses, and an exact match is swapped
    // for the English page. If the English setting is empty, the address becomes empty and is
    // refused by the check below.
    if (Channel() == kIosGlobal) {
        const UIInitSettings& s = UIInitSettings::Current();
        if (!s.privacyPageZh.empty() && url == s.privacyPageZh) {
            url = s.privacyPageEn;
        } else if (!s.contractPageZh.empty() && url == s.contractPageZh) {
            url = s.contractPageEn;
        }
    }
    // The address is layout text: only web pages are opened.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        eng::Logger::Write(eng::LogType::Warning, "agreement link refused: not a web address");
        return;
    }
    eng::Application::Get().OpenURL(url);
}

// The splash is started from its beginning, with its own time-out, after the consent has been
// stored.
void UIInit::_OnClickAgree() {
    Util::SetLocalPrefsData(PrivacyStateKey, "1");
    StartShowSplash();
    if (_goPrivacy) {
        _goPrivacy->SetActive(false);
    }
}

void UIInit::_OnClickRefuse() { AppUtil::ForceExit(); }

}  // namespace wendle
