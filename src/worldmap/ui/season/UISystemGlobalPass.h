// The season pass page of the world-battle hub: level and points, the level rows of the three tracks, the buying of
// the two paid tracks and the claim of everything claimable.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/UIAttach.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

class CurPassInfoData;
class ResItem;
class ScrollViewFiller;
struct JCItemData;
struct OperationYRPassDataItemInfo;

/// Attached into the hub's pass holder. While shown it redraws on every pass update; it changes no pass state
/// itself: claims and purchases go to the pass manager and come back as its update.
class UISystemGlobalPass : public UIAttach {
public:
    static constexpr const char* kResKey = "UI/Slg/OccupySystemGlobal/UISystemGlobalPass";
    static constexpr int32_t TYPELEV1 = 1;       ///< sale level of the first paid track
    static constexpr int32_t TYPELEV2 = 2;       ///< sale level of the second paid track
    static constexpr float kMoveSeconds = 0.3F;  ///< the level list's move to its row

    int32_t GROUP = 15;     ///< the world battle's pass group
    int32_t curSkipLv = 0;  ///< the first level with a claimable reward, as last found

    void SetSkipCallback(std::function<void()> callback) { _skipCallback = std::move(callback); }

    void SetInfo();
    void UpdateView();
    void SetUICommonTopInfo();
    void SetUICommonDown();
    /// Claims everything claimable, unless the claim-all button is greyed.
    void OnGetAward();
    /// Collects every claimable track's rewards into the pass manager's expected rewards.
    void CheckCanGetAwardData();
    void OnBuy1();
    void OnBuy2();
    void OnInfoBtnClick();
    void OnClickBattle();
    void OnClickClose();

    [[nodiscard]] ScrollViewFiller* List() const { return _goScrollview.get(); }
    using Row = std::shared_ptr<const OperationYRPassDataItemInfo>;
    [[nodiscard]] const std::vector<Row>& Rows() const { return _operationYRPassDataItemInfos; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISystemGlobalPass>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void Buy(int32_t level, const eng::Ref<eng::Button>& button);
    void InitializeText();  ///< `_initializeText`

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtLV;
    eng::Ref<eng::Text> _txtDeslv;
    eng::Ref<eng::Text> _txtScore;
    eng::Ref<eng::Slider> _sliderScore;
    eng::Ref<eng::Text> _txtScore1;
    eng::Ref<eng::Text> _txtScoreDes;
    eng::Ref<eng::Text> _txtBattle;
    eng::Ref<ScrollViewFiller> _goScrollview;
    eng::Ref<eng::SceneObject> _goPassCommonInfoItem;      ///< the level row template
    eng::Ref<eng::SceneObject> _goPassCommonInfoItemLast;  ///< the fixed row of the last level
    eng::Ref<eng::Text> _txtFree;
    eng::Ref<eng::Text> _txtAdvanced;
    eng::Ref<eng::Text> _txtLavish;
    eng::Ref<eng::SceneObject> _goSuo1;
    eng::Ref<eng::SceneObject> _goSuo2;
    eng::Ref<eng::Text> _txtTip;
    eng::Ref<eng::Button> _btnBuy1;
    eng::Ref<eng::Text> _txtBuy1;
    eng::Ref<eng::Button> _btnBuy2;
    eng::Ref<eng::Text> _txtBuy2;
    eng::Ref<ResItem> _goResItem1;
    eng::Ref<ResItem> _goResItem2;
    eng::Ref<eng::Button> _btnGetAward;
    eng::Ref<eng::Text> _txtGetAward;
    eng::Ref<eng::SceneObject> _goMask1;
    eng::Ref<eng::SceneObject> _goMask2;
    std::vector<Row> _operationYRPassDataItemInfos;  ///< copies of the manager's rows, as the list shares them
    std::shared_ptr<CurPassInfoData> _curPassInfoData;
    std::function<void()> _skipCallback;
};

}  // namespace wendle
