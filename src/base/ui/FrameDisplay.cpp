// The frame readout: smoothing, the periodic text and the label.
#include "base/ui/FrameDisplay.h"

#include "engine/app/Screen.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GlobalState.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "util/text/CompositeFormat.h"

namespace wendle {

namespace {

// Smooths the frame time and draws it as a green label. Start prepares the style and registers
// OnGUI as a drawer; Update gathers time and periodically calls Refresh, which writes the text
// that OnGUI draws. The switch is one global shared by all readouts, and Refresh applies it, so a
// change shows at the next refresh.
struct FrameDisplaySwitch {
    bool on = false;
};

}  // namespace

bool& FrameDisplay::Display() { return eng::Global<FrameDisplaySwitch>().on; }

void FrameDisplay::Start() {
    _style = eng::ImmediateGui::DefaultLabelStyle();
    _style.alignment = eng::TextAnchor::UpperLeft;
    _style.fontSize = static_cast<int>(static_cast<float>(eng::Screen::Get().height) * 0.05f);
    drawer_ = eng::ImmediateGui::Get().AddDrawer([this] { OnGUI(); });
}

void FrameDisplay::Update() {
    eng::Engine* engine = eng::Engine::Current();
    const float unscaled = engine ? static_cast<float>(engine->GetClock().UnscaledDeltaTime()) : 0.0f;
    // Each frame closes a tenth of the gap: from 0, steady 0.020 s frames give 0.002, then 0.0038,
    // so the first readings are too low.
    _deltaTime += (unscaled - _deltaTime) * 0.1f;
    sinceRefresh_ += static_cast<float>(eng::Time::deltaTime());
    if (sinceRefresh_ >= _updateInterval) {
        sinceRefresh_ = 0;
        Refresh();
    }
}

void FrameDisplay::Refresh() {
    if (!Display()) {
        _text.clear();
        return;
    }
    _msec = _deltaTime * 1000.0f;
    _fps = _deltaTime > 0 ? 1.0f / _deltaTime : 0.0f;
    _text = text::Format("{0:0.0} ms ({1:0.} fps)", _msec, _fps);
}

void FrameDisplay::OnGUI() {
    eng::ImmediateGui& gui = eng::ImmediateGui::Get();
    const eng::Color before = gui.color;
    gui.color = eng::Color(0, 1, 0, 1);
    const auto& screen = eng::Screen::Get();
    gui.Label(eng::Rect(400, 0, static_cast<float>(screen.width), static_cast<float>(screen.height) * 0.05f), _text,
              _style);
    // The GUI object is shared, so without this later drawers would inherit the green.
    gui.color = before;
}

// The drawer's lambda captures this, so its subscription must not outlive the component.
void FrameDisplay::OnDestroy() { drawer_ = {}; }

}  // namespace wendle
