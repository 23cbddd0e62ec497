// The scouting confirmation: the target, the scout's travel time, and when the player scouted the same target in
// the last ten minutes, how long ago with a button to that scout report.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Life.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

/// Opened by the city and resource tile pop-ups with a `DetectiveInfo` as payload (by value) and, as the only
/// argument, a `std::function<void()>` that sends the scout march.
class UISlgDetective final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgDetective";  ///< layout
    static constexpr int32_t kReportFunc = 10078;                    ///< the world-map report list
    static constexpr int64_t kLastScoutWindow = 600;                 ///< seconds a scout counts as recent

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The position, the coloured names, the travel time and the last scout.
    void SetInfo();
    /// Sends the scout through the opener's action, then disposes the dialog.
    void OnBtnDetective();
    /// Opens the report list at the last scout report, lets the map go, then disposes the dialog.
    void OnBtnBaoGao();
    void OnClose();

    /// The report index of the last scout of the target; −1 for none.
    [[nodiscard]] int32_t BaoGaoIndex() const { return _baoGaoIndex; }

    eng::Ref<eng::Text> _txtPos;          ///< "txtPos": the target's position
    eng::Ref<eng::Image> _imgCostIcon;    ///< "imgCostIcon" (not filled)
    eng::Ref<eng::Text> _txtName;         ///< "txtName": alliance and target names
    eng::Ref<eng::Text> _txtCostNum;      ///< "txtCostNum" (not filled)
    eng::Ref<eng::Text> _txtTime;         ///< "txtTime": the scout's travel time
    eng::Ref<eng::Text> _txtZhanQu;       ///< "txtZhanQu" (not filled)
    eng::Ref<eng::Text> _txtLastTime;     ///< "txtLastTime": the time since the last scout
    eng::Ref<eng::Button> _btnDetective;  ///< "btnDetective": send the scout
    eng::Ref<eng::Button> _btnBaoGao;     ///< "btnBaoGao": the last scout report

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgDetective>& Bindings();

    DetectiveInfo _detectiveInfo;   ///< the target
    bool hasInfo_ = false;          ///< a target was handed in
    int32_t _baoGaoIndex = -1;      ///< the last scout's report index
    std::function<void()> _action;  ///< what sending does
};

}  // namespace wendle
