// An on-screen readout of the smoothed frame time and frame rate.
#pragma once

#include <string>

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ImmediateGui.h"

namespace wendle {

/// Smooths the unscaled frame time each frame, refreshes its text every `_updateInterval`
/// seconds and draws it as a label on every GUI pass. Shows text only while `Display` is on.
class FrameDisplay : public eng::Component {
public:
    float _deltaTime = 0;          ///< smoothed frame time, seconds
    float _fps = 0;                ///< frames per second of that time
    float _updateInterval = 0.1f;  ///< seconds between text refreshes
    eng::GuiStyle _style;          ///< the label's style
    std::string _text;             ///< what the label shows
    float _msec = 0;               ///< the smoothed frame time in milliseconds

    /// The readout's switch (off at start; nothing in the client turns it on).
    [[nodiscard]] static bool& Display();

    /// The label's text from the current values: "{0:0.0} ms ({1:0.} fps)" while on, empty while off.
    void Refresh();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnGUI();

    float sinceRefresh_ = 0;    // seconds since the last refresh
    eng::Subscription drawer_;  // the GUI pass's call-back
};

}  // namespace wendle
