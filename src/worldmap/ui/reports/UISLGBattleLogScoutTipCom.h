// The scouted player's notice: who scouted them, and both players' names, alliances and positions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/BoundComponent.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgReportSections.h"

namespace eng {
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class UICommonPos;

/// The scouted player's notice: who scouted them, and both players' names, alliances and positions.
class UISLGBattleLogScoutTipCom : public BoundComponent<UISLGBattleLogScoutTipCom, UICommonBaseCom> {
public:
    /// The notice's rows at `path` of its host's table: the notice with its binder, then its text and both sides.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& path);
    /// The scouting side, in "goTarget".
    void InitSourceInfo();
    /// The own side, in "goSelf".
    void InitSelfInfo();

protected:
    void OnAwake() override {}
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    struct Side {
        eng::Ref<eng::Text> name;
        eng::Ref<eng::Text> unionName;
        eng::Ref<eng::Image> unionIcon;
        eng::Ref<UICommonPos> pos;
    };
    friend BoundComponent<UISLGBattleLogScoutTipCom, UICommonBaseCom>;
    /// The notice's widgets and what it binds to them; each side's widgets bind over the side's own link.
    static const BindTable<UISLGBattleLogScoutTipCom>& Bindings();
    /// A side's widgets, from the side's object.
    static const BindTable<Side>& SideBindings();
    static void Fill(const Side& side, const BattleLogScoutTipData& data);

    std::shared_ptr<SlgScoutTipData> _showData;
    eng::Ref<eng::Text> _txtContent;
    Side self_;    ///< `_txtSelfName`, `_txtSelfUnionName`, `_imgSelfUnion`, `_comSelfPos`
    Side source_;  ///< `_txtSourceName`, `_txtSourceUnionName`, `_imgSourceUnion`, `_comSourcePos`
};

}  // namespace wendle
