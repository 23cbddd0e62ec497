// The developer's diagnostics overlay.
#include "ui/flow/DebugGUI.h"

#include <malloc.h>

#include <cstdio>

#include "config/JCManager.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "util/host/AppUtil.h"
#include "util/time/DateTime.h"
#include "util/time/UtilityTime.h"

namespace wendle {
namespace {

// Update counts frames and rebuilds the first line's text once per interval, while OnGUI draws
// that stored text in every pass and reads the second line's config version afresh. Both hang on
// the drawer that Awake adds in a debug build: without it Update returns at once.
constexpr int64_t kMiB = 1048576;

// Bytes the allocator hands out now: the heap the game's own objects live on.
int64_t HeapInUse() { return static_cast<int64_t>(mallinfo2().uordblks); }

std::string FormatDateTime(const DateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

}  // namespace

void DebugGUI::Awake() {
    if (!eng::Application::Get().isDebugBuild) {
        eng::Destroy(&GameObject());  // a shipped client has no overlay
        return;
    }
    MonoSingleton::Awake();
    // The callback captures `this`, so OnDestroy resets the subscription before the base teardown.
    drawer_ = eng::ImmediateGui::Get().AddDrawer([this] { OnGUI(); });
}

void DebugGUI::OnDestroy() {
    drawer_.Reset();
    MonoSingleton::OnDestroy();
}

void DebugGUI::Update() {
    if (!drawer_) {
        return;  // not the overlay of a development build
    }
    ++frames;
    const double now = eng::Engine::Current()->GetClock().RealtimeSinceStartup();
    if (now - lastInterval < updateInterval) {
        return;
    }
    // Averages over the time really elapsed, not the nominal interval: 16 frames in 0.52 s give
    // 30.77, which the cast below cuts to "Fps:30".
    fps = static_cast<float>(static_cast<double>(frames) / (now - lastInterval));
    lastInterval = now;
    frames = 0;
    _mem = AppUtil::GetUsedMemory() / kMiB;
    const int64_t heap = HeapInUse() / kMiB;
    debugStr = "Fps:" + std::to_string(static_cast<int64_t>(fps)) + " Mem:" + std::to_string(_mem) +
               " Heap:" + std::to_string(heap) + " Time:" + FormatDateTime(Utility::GetServerDateTime(true)) +
               " ConfigVersion:" + Utility::SvrConfigVersion() + " GMVersion:" + Utility::SvrgGMVersion();
}

void DebugGUI::OnGUI() {
    eng::ImmediateGui& gui = eng::ImmediateGui::Get();
    if (!_labelStyle) {
        eng::GuiStyle style = eng::ImmediateGui::DefaultLabelStyle();
        style.fontSize = 20;
        style.alignment = eng::TextAnchor::MiddleLeft;
        _labelStyle = style;
    }
    // The drawing colour belongs to the shared gui object, so it is put back after the two labels.
    const eng::Color before = gui.color;
    gui.color = eng::Color(0, 1, 0, 1);
    const auto width = static_cast<float>(eng::Screen::Get().width);
    // On a 1920 wide screen the label spans x 1020 to 1820. The two boxes overlap, but their text
    // is centred vertically, at y 60 and y 90.
    gui.Label(eng::Rect(width - 900, 30, 800, 60), debugStr, *_labelStyle);
    gui.Label(eng::Rect(width - 900, 60, 800, 60), "CfgVer:" + JCManager::Instance()->ConfigVersion, *_labelStyle);
    gui.color = before;
}

}  // namespace wendle
