// One day cell of the returning player's sign-in page: its reward, its state mark and its sign button.
#pragma once

#include <cstdint>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

struct JCNormalLoginData;
class UIBPAwardItem;

/// A day cell laid out in advance on the sign-in page; its widgets are set in the layout. It counts signs, not
/// dates: the cell at position `dayCnt` is signable when it is the next day and the last sign was on another date.
class UISignItemNew : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Text> _txtDayCnt;      ///< "day {n}"
    eng::Ref<UIBPAwardItem> _awardItem;  ///< the day's first reward and its state marks
    eng::Ref<eng::Text> _txtItemName;    ///< optional: "{name}x{number}"
    eng::Ref<eng::Button> _btnGot;       ///< optional: signs the day

    /// Binds a row (it lives with `ActivitySignMgr`'s table) and its 1-based position, and redraws the cell.
    void UpdateUI(const JCNormalLoginData* row, int32_t dayCnt);

    [[nodiscard]] const JCNormalLoginData* Config() const { return _config; }
    [[nodiscard]] int32_t DayCnt() const { return _dayCnt; }
    /// The day's label; null without one.
    [[nodiscard]] const eng::Text* DayCntText() const { return _txtDayCnt.get(); }
    /// The day's first reward with its state marks; null without one.
    [[nodiscard]] const UIBPAwardItem* AwardItem() const { return _awardItem.get(); }
    /// The sign button; null without one.
    [[nodiscard]] const eng::Button* GotButton() const { return _btnGot.get(); }

protected:
    /// Binds the sign button to fire `CEvent.RTDailySignClick` with the cell's row and position.
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    const JCNormalLoginData* _config = nullptr;  ///< `_config`
    int32_t _dayCnt = 0;                         ///< `_dayCnt`
};

}  // namespace wendle
