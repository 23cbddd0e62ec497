// The PvP tier table: the rows of one rank reward group, highest scores first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UILink;
class UActivitySSPVPDescItem;

/// Opened with the group in the context's `tabIndex` (20009 from the PvP dialog, 10 from the hero arena). Every
/// dismiss destroys it, so each opening builds its rows afresh.
class UActivitySSPVPDesc final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Activity/UActivitySSPVPDesc";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Reads the group from the context and fills the rows.
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Fills the rows of `_type`.
    void InitRewardView();

    [[nodiscard]] int32_t Type() const { return _type; }
    [[nodiscard]] const std::vector<eng::Ref<UActivitySSPVPDescItem>>& Rows() const { return _listItem; }

    static void RegisterClass();

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UActivitySSPVPDesc>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }
    eng::Ref<UActivitySSPVPDescItem> _rankItem;  ///< the row template
    eng::Ref<eng::SceneObject> _goRankContent;
    std::vector<eng::Ref<UActivitySSPVPDescItem>> _listItem;  ///< rows, reused in order
    int32_t _type = 0;                                        ///< the rank reward group shown
};

}  // namespace wendle
