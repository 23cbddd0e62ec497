// The scout report sections: scouted resources, the players found, their bonuses, heroes and troops, the
// nobody-found tip, and the scouted player's notice of who scouted them.
#pragma once

#include <memory>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "ui/shared/UICommonBaseCom.h"
#include "worldmap/reports/SlgReportSections.h"
#include "worldmap/ui/reports/UISLGBattleLogCellList.h"
#include "worldmap/ui/reports/UISLGBattleLogScoutHeroItem.h"
#include "worldmap/ui/reports/UISLGBattleLogSections.h"

namespace eng {
class Image;
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class SlgBuffData;
class SlgUnitData;
class UICommonPos;

/// The scouted target's resources: both kinds always, 0 for a kind not found.
class UISLGBattleLogScoutResCom : public UISLGBattleLogResCom {
protected:
    void OnShow() override;

private:
    std::shared_ptr<SlgReportScoutResData> _showData;
};

/// One player found by the scout: level, "[s{server}]{name}" and troops.
class UISLGBattleLogScoutOverviewItem : public eng::Component {
public:
    void Show(const ReportEnemyOverviewPlayerData& data);

    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtNum;
};

class UISLGBattleLogEnemyOverviewCom : public UICommonBaseCom {
public:
    void InitPlayer();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogScoutOverviewItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportEnemyOverviewData> _contentData;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogScoutOverviewItem> _listItem;
};

/// One bonus of the scouted team: its name and value.
class UISLGBattleLogScoutBuffItem : public eng::Component {
public:
    void Show(const SlgBuffData& data);

    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtValue;
};

class UISLGBattleLogEnemyBuffCom : public UICommonBaseCom {
public:
    void InitBuff();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogScoutBuffItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogScoutBuffItem> _listItem;
    std::shared_ptr<SlgReportEnemyBuffData> _showData;
};

/// The scouted heroes, one card each, with their skills.
class UISLGBattleLogEnemyHeroCom : public UICommonBaseCom {
public:
    void InitHero();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogScoutHeroItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportEnemyHeroData> _showData;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogScoutHeroItem> _listItem;
};

/// One scouted troop: icon, type, level, name and count in short form.
class UISLGBattleLogScoutUnitItem : public eng::Component {
public:
    void Show(const SlgUnitData& data);

    eng::Ref<eng::Image> _imgIcon;
    eng::Ref<eng::Image> _imgType;
    eng::Ref<eng::Text> _txtLevel;
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtNum;
};

class UISLGBattleLogEnemyUnitCom : public UICommonBaseCom {
public:
    void InitUnit();
    [[nodiscard]] const UISLGBattleLogCellList<UISLGBattleLogScoutUnitItem>& Cells() const { return _listItem; }

protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportEnemyUnitData> _showData;
    eng::Ref<eng::SceneObject> _goTemp;
    eng::Ref<eng::RectTransform> _goContent;
    UISLGBattleLogCellList<UISLGBattleLogScoutUnitItem> _listItem;
};

/// The line shown when the scout found no player at the target.
class UISLGBattleLogTipCom : public UICommonBaseCom {
protected:
    void OnAwake() override;
    void OnShow() override;
    void OnHide() override {}
    void OnDispose() override {}

private:
    std::shared_ptr<SlgReportTipData> _showData;
    eng::Ref<eng::Text> _txtContent;
};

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
