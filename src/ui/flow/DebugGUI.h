// The developer's diagnostics overlay: frame rate, memory, server time and versions, twice a second.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/MonoSingleton.h"

namespace wendle {

/// Made on the first access of `Instance`, in development builds only (in a shipped client the
/// access answers null). Each frame it counts; every `updateInterval` of real time it
/// recomputes its figures; each drawing pass it draws two green lines near the top right.
class DebugGUI : public MonoSingleton<DebugGUI>, public AutoCreateSingletonAttribute {
public:
    float updateInterval = 0.5f;  ///< seconds between recomputations
    double lastInterval = 0;      ///< real time of the last recomputation
    int64_t frames = 0;           ///< frames since then
    float fps = 0;                ///< the last frame rate
    int64_t _mem = 0;             ///< the last resident memory in MiB
    std::string debugStr;         ///< the first line

    /// The label style, made on the first drawing pass.
    [[nodiscard]] const std::optional<eng::GuiStyle>& LabelStyle() const { return _labelStyle; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    /// The drawing pass: the two lines in the drawing colour green, which is then restored.
    void OnGUI();

    std::optional<eng::GuiStyle> _labelStyle;
    eng::Subscription drawer_;
};

}  // namespace wendle
