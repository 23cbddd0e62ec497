// One row of the arena battle log: what happened in one battle, with its replay button.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/common/widgets/IScrollViewFillItem.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonBattleLog;

/// A log row: the own side and the result give its text; the replay button shows for a record with a replay.
class UIArenaLogItem final : public eng::Component, public IScrollViewFillItem {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnVideo;
    eng::Ref<eng::Text> _txtDesc;

    /// A row handed the record it shows already keeps its text.
    void SetFillParam(const AnyRef& value, int32_t index) override;
    /// Plays the record's replay.
    void OnBtnVideo();

    [[nodiscard]] int32_t Index() const { return _index; }
    [[nodiscard]] const std::shared_ptr<CJsonBattleLog>& Config() const { return _config; }
    /// The fight's description and the replay button; null without one.
    [[nodiscard]] const eng::Text* DescText() const { return _txtDesc.get(); }
    [[nodiscard]] const eng::Button* VideoButton() const { return _btnVideo.get(); }

protected:
    void Awake() override;

private:
    void RefreshContent();  ///< `_RefreshContent`

    int32_t _index = 0;                       ///< the row index
    std::shared_ptr<CJsonBattleLog> _config;  ///< the record shown
};

}  // namespace wendle
