// One row of the ore-war battle log: the fight's outcome and mine, and its replay and revenge buttons.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "net/records/BattleLogRecords.gen.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace wendle {

/// A scene component of the log's row template; its widgets are references set in the layout.
class UIOresWarLogItem : public eng::Component {
public:
    // ---- layout fields ----
    eng::Ref<eng::Button> _btnVideo;    ///< plays the fight's replay
    eng::Ref<eng::Button> _btnRevenge;  ///< shown for a fight that may be avenged
    eng::Ref<eng::Text> _txtDesc;       ///< the fight in words

    /// Shows `record`.
    void SetConfig(std::shared_ptr<const CJsonBattleLog> record);
    /// Draws the record shown.
    void OnUpdateUI();
    /// Plays the replay.
    void OnBtnVideo();
    /// Has no effect: what an ore-war revenge starts is not settled.
    void OnBtnRevenge() {}

    [[nodiscard]] const std::shared_ptr<const CJsonBattleLog>& Config() const { return _config; }
    /// The fight's description, the replay button and the revenge button; null without one.
    [[nodiscard]] const eng::Text* DescText() const { return _txtDesc.get(); }
    [[nodiscard]] const eng::Button* VideoButton() const { return _btnVideo.get(); }
    [[nodiscard]] const eng::Button* RevengeButton() const { return _btnRevenge.get(); }

protected:
    void Awake() override;

private:
    std::shared_ptr<const CJsonBattleLog> _config;  ///< the record shown
};

}  // namespace wendle
