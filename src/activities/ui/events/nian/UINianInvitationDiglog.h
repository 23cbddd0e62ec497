// The year-beast team invitations: in mode 1 the members whose invitation waits for the player's answer, in
// mode 2 the other alliance members with their invitation state and a send button.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class ScrollRect;
class Text;
}  // namespace eng

namespace wendle {

struct CJsonAllianceMember;
class NianInvitationItemCell;
template <class Owner>
struct BoundWidget;

/// (sic) The mode comes from the opening context's tab (1 or 2; 0 without a context) and is fixed for the instance.
/// The list is built on creation and rebuilt on each invitation reply; surplus cells are hidden, never destroyed.
class UINianInvitationDiglog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Nian/UINianInvitationDiglog";  ///< (sic)

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// (sic) Takes the mode, then builds the list.
    void Intialize();
    /// Builds the list of the mode from the state record and the alliance's members, without the player.
    void SetBaseInfo();
    /// (sic) Fills the cells, reusing them by position and hiding the surplus.
    void GreatView();
    void OnClickClose() { Dispose(); }

    [[nodiscard]] int32_t Type() const { return type; }
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonAllianceMember>>& List() const { return _list; }
    [[nodiscard]] const std::vector<eng::Ref<NianInvitationItemCell>>& Cells() const { return cells_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// (sic) The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UINianInvitationDiglog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    int32_t type = 0;
    std::vector<std::shared_ptr<CJsonAllianceMember>> _list;
    std::vector<eng::Ref<NianInvitationItemCell>> cells_;  ///< `_NianInvitationItemCells`, reused by position
    /// The member rows; its log line names the dialog as the design spells it (sic).
    ServerListBound members_{"UINianInvitationDiglog", "alliance members", ServerListBound::kScrolledRows};
    eng::Ref<eng::Text> txtTitle_;
    eng::Ref<eng::ScrollRect> goScrollView_;
    eng::Ref<NianInvitationItemCell> goNianInvitationItem_;  ///< the cell template
};

}  // namespace wendle
