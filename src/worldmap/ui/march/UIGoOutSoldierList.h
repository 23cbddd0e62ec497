// The soldier column of the march set-up: a row per owned soldier kind, the march's count, power, load and time,
// the power hint, and the auto, undo, average, ratio, train, bonus and march buttons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "events/CEventOwner.h"
#include "ui/common/widgets/ServerListBound.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class SlgUnitData;
class UIGoOutSoldierItem;
class UISlgGoOutModel;

/// Sends nothing to the server: its buttons fire events for the model and the dialog or open other dialogs by their
/// registered names. While shown it follows the model's change and list-refresh events.
class UIGoOutSoldierList : public eng::Component, public CEventOwner {
public:
    /// The soldier production dialog the train button opens, by its registered name.
    static constexpr const char* kProduceFactory = "UIProduceFactoryNew";
    /// The bonus breakdown the bonus button opens, by its registered name.
    static constexpr const char* kTeamAddition = "UISlgTeamAddition";

    // ---- layout fields ----
    eng::Ref<eng::SceneObject> _goNullList;       ///< shown when no soldier is owned
    eng::Ref<eng::SceneObject> _goSoldierList;    ///< the scrolling rows
    eng::Ref<eng::SceneObject> _goListButton;     ///< the buttons under the rows
    eng::Ref<eng::SceneObject> _content;          ///< the rows' parent
    eng::Ref<UIGoOutSoldierItem> _goSoldierItem;  ///< the row template
    eng::Ref<eng::Text> _txtQueueCnt;             ///< chosen / limit
    eng::Ref<eng::Text> _txtFightingCnt;          ///< power
    eng::Ref<eng::Text> _txtFightingTip;          ///< the power hint
    eng::Ref<eng::Text> _txtWeightCnt;            ///< load
    eng::Ref<eng::Text> _txtTimeCnt;              ///< march time
    eng::Ref<eng::Button> _btnUndo;               ///< undo
    eng::Ref<eng::Button> _btnGoOut;              ///< march
    eng::Ref<eng::Button> _btnToTrain;            ///< train
    eng::Ref<eng::Button> _btnTip;                ///< bonus details
    eng::Ref<eng::Button> _btnAuto;               ///< automatic choice
    eng::Ref<eng::Button> _btnAverage;            ///< even choice
    eng::Ref<eng::Button> _btnPercent;            ///< choice by ratio
    [[nodiscard]] const eng::Text* TxtTimeCnt() const { return _txtTimeCnt.get(); }

    /// The column's widgets as rows of a layout table under the column's node `node`: the column, and its row
    /// template saved inactive (rows are cloned from it).
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& node);

    /// Shown by the dialog: the march time `time` in seconds and the march `model`; the summary at 0 and the rows.
    void Initialize(int32_t time, UISlgGoOutModel* model);
    /// The summary: `queueCnt` chosen against `limit`, the power `fightingCnt`, the load `weightCnt`, the time.
    void RefreshGoOutInfo(int32_t queueCnt, int32_t limit, int32_t fightingCnt, int32_t weightCnt);
    /// Every row back to 0, then the summary at 0.
    void ResetList();
    /// With false the march button no longer acts (the march has been sent).
    void SetGoOutEnable(bool enable) { _btnGoOutEnable = enable; }
    /// A row per owned kind, strongest first, with the model's counts.
    void InitializeList(UISlgGoOutModel* model);
    /// Levels descending, equal levels by type ascending (both of the server records).
    [[nodiscard]] static bool SortSoldierList(const std::shared_ptr<SlgUnitData>& x,
                                              const std::shared_ptr<SlgUnitData>& y);

    [[nodiscard]] const std::vector<eng::Ref<UIGoOutSoldierItem>>& SoldierItems() const { return _soldierList; }
    [[nodiscard]] bool BtnGoOutEnable() const { return _btnGoOutEnable; }
    [[nodiscard]] int32_t MarchTime() const { return _marchTime; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUndoClick();
    void OnGoOutClick();
    void OnTrainClick();
    void OnTipClick();
    void OnAutoClick();
    void OnAverageClick();
    void OnPercentClick();
    /// Undo shown while soldiers or heroes are chosen, else auto.
    void OnGoOutSoldierCntChangeFinish();
    /// The rows take their counts from the model.
    void OnUpdateSoldierListOnly();
    void RefreshFightingTip();  ///< `_RefreshFightingTip`
    /// Shows undo (`undo`) or auto.
    void ShowUndo(bool undo);

    std::vector<eng::Ref<UIGoOutSoldierItem>> _soldierList;  ///< `_soldierList`: rows made so far, reused in order
    ServerListBound kinds_{"UIGoOutSoldierList", "unit kinds",
                           ServerListBound::kScrolledRows};  ///< the rows the list makes
    bool _btnGoOutEnable = true;                             ///< `_btnGoOutEnable`
    int32_t _marchTime = 0;                                  ///< `_marchTime`: seconds
    eng::Ref<UISlgGoOutModel> _model;                        ///< `_model`
};

}  // namespace wendle
