// The lower panel of the world-map soldier page: choose and train a batch, watch and finish, speed up or cancel
// the running batch, receive the finished one, or go to the research that unlocks the soldier.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/dialogs/SlgCostRows.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"

namespace eng {
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class BuildingData;
class SlgUnitData;
class UISlgUnitItem;

/// A scene component of the production dialog. It sends its requests through the soldier manager and changes
/// nothing itself: the building's new record or the new stock moves it to another face when the page selects again.
class UISlgUnitMultiCreate : public eng::Component {
public:
    /// `UISlgUnitMultiCreateType`: the face shown.
    enum class UISlgUnitMultiCreateType : int32_t {
        None = 0,          ///< the panel is hidden
        StartProduce = 1,  ///< "goStartProduce"
        Producing = 2,     ///< "goProducing"
        ProduceOver = 3,   ///< "goReceive"
        Lock = 4,          ///< "goUnlock"
    };
    using Face = UISlgUnitMultiCreateType;
    static constexpr float kRefreshRate = 0.25f;  ///< seconds between running-face refreshes
    static constexpr int32_t kAccGroup = 11001;   ///< the speed-up items of soldier production

    /// The panel's rows of a host's widget table, the panel itself at `at`.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets(const std::string& at);

    /// Stores the building and the soldier and shows face `t`.
    void ShowUI(int64_t buildingId, std::shared_ptr<SlgUnitData> data, Face t);

    [[nodiscard]] Face Style() const { return _style; }
    [[nodiscard]] int32_t RemainNumber() const { return _remainNumber; }
    [[nodiscard]] int32_t CreateCnt() const { return _createCnt; }
    [[nodiscard]] int32_t NeedCreditsCnt() const { return _pNeedCreditsCnt; }
    [[nodiscard]] int32_t CostTime() const { return _costTime; }
    [[nodiscard]] const SlgCostRows::Amounts& Cost() const { return _cost; }
    [[nodiscard]] const std::shared_ptr<SlgUnitData>& Unit() const { return _unitData; }
    /// Whether the running-face refresh repeats.
    [[nodiscard]] bool Refreshing() const;

    // ---- widgets, found under the panel on creation ----
    eng::SceneObject* goStartProduce = nullptr;
    eng::SceneObject* goProducing = nullptr;
    eng::SceneObject* goReceive = nullptr;
    eng::SceneObject* goUnlock = nullptr;
    eng::SceneObject* goTouch = nullptr;
    eng::SceneObject* goConsume = nullptr;
    eng::Text* txtMoneyCnt = nullptr;
    eng::Text* txtNumber = nullptr;
    eng::Slider* sliderCount = nullptr;
    eng::Text* txtNeedTime = nullptr;
    eng::Text* txtMoneyCompleteCnt = nullptr;
    SlgCostRows costRows;  ///< "txtR1Cnt" ... "txtR6Cnt"
    UISlgUnitItem* goProducingItem = nullptr;
    eng::Slider* goProgress = nullptr;
    eng::Text* txtTrainTip = nullptr;
    eng::Text* txtRemainTime = nullptr;
    eng::Text* txtQuick = nullptr;
    eng::Text* txtQuickFee = nullptr;
    UISlgUnitItem* goFinishItem = nullptr;
    eng::Text* txtFinishTip = nullptr;
    eng::Text* txtUnlocktip = nullptr;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    /// Finds the widgets below the panel (once).
    void Bind();
    void SetUIStyle(Face t);
    void UpdateNumber();
    void UpdateSlider();
    void UpdateCostInfo();
    void OnClickSub();
    void OnClickAdd();
    void OnSliderChanged_(float value);  ///< `_OnSliderChanged`
    void OnProduce();
    void OnBtnComplete();
    /// Steps 1 and 2 of training: a batch is chosen and the building has no queue (else its refusal shows).
    [[nodiscard]] bool CanTrain() const;
    void DoReqProduce_();        ///< `_DoReqProduce`
    void RefreshQuickButton_();  ///< `_RefreshQuickButton`
    void OnQuick();
    void OnClickAcc_();  ///< `_OnClickAcc`
    void OnCancel();
    void OnReceive();
    void OnGoUnlockClick();
    [[nodiscard]] std::shared_ptr<BuildingData> Building() const;
    /// The soldier row's name, localized once.
    [[nodiscard]] std::string RowName() const;

    int64_t _buildingId = 0;                 ///< the production building
    std::shared_ptr<SlgUnitData> _unitData;  ///< the soldier shown
    int32_t _remainNumber = 0;               ///< the batch limit
    int32_t _createCnt = 0;                  ///< the chosen batch size
    int32_t _pNeedCreditsCnt = 0;            ///< credits for training the batch at once
    SlgCostRows::Amounts _cost{};            ///< the batch's r1, r2, r5, r6
    int32_t _costTime = 0;                   ///< the batch's time
    Face _style = Face::None;
    bool bound_ = false;
};

}  // namespace wendle
