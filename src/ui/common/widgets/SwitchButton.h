// A cycling multi-state button: one button per state, only the current state's shown.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
}

namespace wendle {

/// Each click on any of its buttons moves to the next state, wrapping after the last.
class SwitchButton : public eng::Component {
public:
    // ---- layout fields ----
    std::vector<eng::Ref<eng::Button>> Btns;           ///< one button per state
    std::function<void(int32_t)> StateChangeCallback;  ///< told each new state, optional

    /// The current state.
    [[nodiscard]] int32_t CurState() const { return _state; }
    /// Moves to `value` when it differs: shows only button `value`, then calls back.
    void SetCurState(int32_t value);

protected:
    void Awake() override;
    /// A copy takes the layout fields, references into the copied tree pointed at their copies.
    bool CopyTo(eng::Component& copy, const eng::CloneMap& map) const override;
    void OnDestroy() override;

private:
    void OnClick();
    void ShowState();

    int32_t _state = 0;  ///< the current state
};

}  // namespace wendle
