// The leader's confirmation of a declaration of war on a system city: its cost, the alliance's holdings and
// declarations against the limits, and the checks before it is sent.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/messages/WorldMapMessages.gen.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"
#include "worldmap/info/SlgCityInfoManager.h"

namespace eng {
class Text;
}  // namespace eng

namespace wendle {

/// Opened with the city's `SystemCityInfo` and the alliance's "union.slgCity" reply as its two arguments, read once
/// when it is first shown (closing destroys it, so every opening reads them afresh).
class UISysDeclareWarConfirm : public SingleInstanceUI<UISysDeclareWarConfirm> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UIDeclareWarConfirm";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Reads the arguments on the first showing and draws the cost and the counts.
    void OnUIEnable() override;

    /// `_GetOccupyCnt`: the cities the alliance holds, a held king city not counted; never below 0.
    [[nodiscard]] int32_t GetOccupyCnt() const;
    /// Whether the alliance's contribution covers the city's cost (false until drawn with an alliance record).
    [[nodiscard]] bool ResEnough() const { return _resEnough; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISysDeclareWarConfirm>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void refreshUI_();  ///< `_RefreshUI`
    [[nodiscard]] int32_t DeclaredCnt() const;
    void onDeclareClick_();  ///< `_OnDeclareClick`

    SystemCityInfo _info;
    std::shared_ptr<MsgRspUnionSlgCity> _info1;
    bool _resEnough = false;
    bool read_ = false;  ///< the arguments were read

    eng::Ref<eng::Text> _txtCnt;
    eng::Ref<eng::Text> _txtOccupied;
    eng::Ref<eng::Text> _txtDeclare;
    eng::Ref<eng::Text> _txtRemainDeclare;
};

}  // namespace wendle
