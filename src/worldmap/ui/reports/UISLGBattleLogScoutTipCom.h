// The scouted player's notice: who scouted them, and both players' names, alliances and positions.
#pragma once

#include <memory>

#include "engine/core/Life.h"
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
class UISLGBattleLogScoutTipCom : public UICommonBaseCom {
public:
    /// The scouting side, in "goTarget".
    void InitSourceInfo();
    /// The own side, in "goSelf".
    void InitSelfInfo();

protected:
    void OnAwake() override;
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
    static void Bind(eng::SceneObject* block, Side& side);
    static void Fill(const Side& side, const BattleLogScoutTipData& data);

    std::shared_ptr<SlgScoutTipData> _showData;
    eng::Ref<eng::Text> _txtContent;
    Side self_;    ///< `_txtSelfName`, `_txtSelfUnionName`, `_imgSelfUnion`, `_comSelfPos`
    Side source_;  ///< `_txtSourceName`, `_txtSourceUnionName`, `_imgSourceUnion`, `_comSourcePos`
};

}  // namespace wendle
