// One flag cell of the flag choice: the flag's picture and the toggle that marks it chosen.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Toggle;
}  // namespace eng

namespace wendle {

/// Reports itself through the callback each time its toggle turns on while it was not marked; a toggle turning off
/// unmarks it.
class UIAllianceFlagItem : public eng::Component {
public:
    using Callback = std::function<void(UIAllianceFlagItem*)>;

    // ---- layout fields ----
    eng::Ref<eng::Image> _imgFlag;  ///< the flag picture
    eng::Ref<eng::Toggle> _toggle;  ///< the chosen mark

    /// Shows the flag "u_f" + `flagIndex` and remembers the index; the toggle is set to the mark again.
    void SetImage(int32_t flagIndex);
    /// Sets the toggle, which runs its handler when the value changes.
    void SetSelectState(bool isSelect);
    void SetCallback(Callback callback) { callback_ = std::move(callback); }
    [[nodiscard]] int32_t GetFlagIndex() const { return _showIndex; }
    [[nodiscard]] bool IsOn() const { return isOn_; }
    /// Marks or unmarks the row; marking reports the row through the callback first, then stores the mark.
    void SetIsOn(bool value);

protected:
    void Awake() override;

private:
    void OnToggle(bool value);

    int32_t _showIndex = -1;  ///< the flag number; -1 until set
    bool isOn_ = false;
    Callback callback_;
};

}  // namespace wendle
