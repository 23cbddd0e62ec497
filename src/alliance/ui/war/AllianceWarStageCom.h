// The base of the alliance-war stage panels, with the parts most panels share.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "ui/shared/UICommonBaseCom.h"

namespace eng {
class Text;
struct WidgetRow;
}  // namespace eng

namespace wendle {

class AllianceWarMgr;
class UIAllianceWarInfoCom;
class UIAllianceWarStageInfoCom;
template <class Owner>
struct BoundWidget;

/// One panel of the hub per stage, shown with `Show` and hidden with `Hide`; the subscriptions a panel makes in
/// `RegisterEvent` end with its `Hide`, so none of the panels drops anything itself. Each panel binds from its own
/// table, which takes the shared parts its stage shows from the rows below.
class AllianceWarStageCom : public UICommonBaseCom {
protected:
    /// Takes the panel's `UILink` and the war manager, then `OnAwake`.
    void Awake() override;
    void UnRegisterEvent() override {}
    void OnHide() override {}
    void OnDispose() override {}

    /// The header, shown.
    void ShowHeader();
    /// The own alliance's card.
    void ShowSelfCard();
    /// The rival alliance's card (its empty face until the rival's record arrived).
    void ShowTargetCard();
    /// The campaign cycle, counted from 1.
    void ShowCycle();
    /// The defence editor of the war's layout: the player-data type, then the hall state's event.
    void GoDefenceEditor();
    /// Opens the dialog registered as `name` with no context.
    static void Open(const char* name, bool wait = false);

    // ---- the shared parts, as rows of a panel's table
    /// The stage header.
    [[nodiscard]] static BoundWidget<AllianceWarStageCom> HeaderRow();
    /// The own alliance's card.
    [[nodiscard]] static BoundWidget<AllianceWarStageCom> SelfCardRow();
    /// The rival's card.
    [[nodiscard]] static BoundWidget<AllianceWarStageCom> TargetCardRow();
    /// The cycle line.
    [[nodiscard]] static BoundWidget<AllianceWarStageCom> CycleRow();
    /// The button that opens the fighter list.
    [[nodiscard]] static BoundWidget<AllianceWarStageCom> MemberRow();
    /// The rows of a part at a path from the dialog's root: its own binder or fields and its widgets.
    using PartWidgets = std::vector<eng::WidgetRow> (*)(const std::string& path);
    /// The rows of a panel of class `type` at `path` whose table has `rows` (named from the panel): its binder naming
    /// the rows directly below it, then the rows below `path`, a row of a part in `parts` (by its name in the table)
    /// giving way to the part's own rows.
    [[nodiscard]] static std::vector<eng::WidgetRow> PanelRows(
        const std::string& path, std::string_view type, const std::vector<eng::WidgetRow>& rows,
        const std::vector<std::pair<std::string_view, PartWidgets>>& parts = {});

    AllianceWarMgr* _allianceWarMgr = nullptr;  ///< the war manager

private:
    void OnClickMember() { Open("UIAllianceWarPlayer"); }

    eng::Ref<UIAllianceWarStageInfoCom> _header;
    eng::Ref<UIAllianceWarInfoCom> _selfCard;
    eng::Ref<UIAllianceWarInfoCom> _targetCard;
    eng::Ref<eng::Text> _txtCycle;
};

}  // namespace wendle
