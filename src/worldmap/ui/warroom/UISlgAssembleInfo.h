// The details of a gathering rally: its teams, soldier and team counts, the share of each soldier kind, and the
// leader's dissolve and the others' join.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/records/WorldMapRecords.gen.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class SlgGoTeamInfoCell;

/// Opened by a rally cell with the rally (a `std::shared_ptr<AssembleData>` as payload) and the prepared join
/// request (a `std::shared_ptr<SlgReqMarchData>` as the only argument). It registers no events: a rally changed on
/// the server shows only when the dialog is opened again.
class UISlgAssembleInfo final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgAssembleInfo";  ///< layout
    /// The march set-up dialog, opened by its registered name.
    static constexpr const char* kGoOutTo = "UISlgGoOutTo";
    static constexpr size_t kKinds = 3;  ///< the soldier kinds whose shares are shown

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Hides dissolve, join and recall, then shows dissolve to the leader, or join to a player with no team in it.
    void SetBtnInfo();
    /// The counts, the team rows and the shares.
    void SetInfo();
    void OnBtnJieSan();
    void OnBtnAdd();
    /// Shows the share panel when hidden, hides it when shown.
    void OnBtnProportion();
    /// Recall is never offered here; its click does nothing.
    void OnBtnZhaoHui() {}
    void OnClickClose();
    /// Seconds until the rally march arrives at its target, never below 0.
    [[nodiscard]] int32_t PathTime() const;

    [[nodiscard]] const std::vector<eng::Ref<SlgGoTeamInfoCell>>& Rows() const { return rows_; }

    eng::Ref<eng::Text> _txtTeamNum;                          ///< "txtTeamNum": teams / team limit
    eng::Ref<eng::Text> _txtSoilderNum;                       ///< "txtSoilderNum": the soldier line (sic)
    eng::Ref<eng::SceneObject> _goTeamInfoCell;               ///< "goTeamInfoCell": the team row template
    eng::Ref<eng::Button> _btnJieSan;                         ///< "btnJieSan": dissolve
    eng::Ref<eng::Button> _btnAdd;                            ///< "btnAdd": join
    eng::Ref<eng::Button> _btnZhaoHui;                        ///< "btnZhaoHui": recall, always hidden
    eng::Ref<eng::SceneObject> goProportion;                  ///< "goProportion": the share panel
    std::array<eng::Ref<eng::Text>, kKinds> _listProportion;  ///< "txtNum1" … "txtNum3": shares of kinds 1 … 3

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISlgAssembleInfo>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    std::shared_ptr<AssembleData> _assembleData;     ///< the rally
    std::shared_ptr<SlgReqMarchData> _reqMarchData;  ///< the prepared join request
    std::vector<eng::Ref<SlgGoTeamInfoCell>> rows_;  ///< the rows of the latest showing
    ServerListBound teams_{"UISlgAssembleInfo", "teams", ServerListBound::kScrolledRows};
};

}  // namespace wendle
