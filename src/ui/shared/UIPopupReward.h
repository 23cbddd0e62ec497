// The pop-up that shows what the player has just received: a grid of rewards revealed one by
// one, then a tip line and optional buttons or an "again" row; the caller hears when it hides.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class GridLayoutGroup;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class BPAwardCellView;
class IRewardPresenter;
class ResItem;
class UIPropItem;
template <class Owner>
struct BoundWidget;

enum class EUIPopupRewardType : int32_t { None = 0, Intelligence = 1 };
enum class EUIPopupRewardBgType : int32_t { Blue = 0, Gold = 1 };

/// A button shown after the reveal.
struct UIPopupRewardBtnData {
    std::string title;               ///< its text
    JCItemData cost;                 ///< what it costs
    std::function<void()> callback;  ///< run after the pop-up closed
};

/// The "again" row shown after the reveal.
struct UIPopupRewardAgainData {
    std::vector<JCItemData> costDisplay;  ///< the costs of doing it again
    std::function<void()> rewardCall;     ///< run after the pop-up closed
    std::string btnName;                  ///< the again button's text
};

/// One request to show rewards.
struct UIPopupRewardData {
    std::vector<JCItemData> rewards;  ///< in display order
    std::vector<std::shared_ptr<UIPopupRewardBtnData>> btnInfo;
    std::shared_ptr<UIPopupRewardAgainData> rewardAgain;
    EUIPopupRewardType titleType = EUIPopupRewardType::None;
    EUIPopupRewardBgType bgType = EUIPopupRewardBgType::Blue;
    std::string _desc;
    bool showName = false;  ///< item names under the icons
    /// The title text of `titleType` ("campaign_text_240" for a type without its own key).
    [[nodiscard]] std::string GetTitle() const;
};

/// One reward cell of the grid.
class UIPopupRewardItem : public eng::Component {
public:
    eng::Ref<UIPropItem> goPropItem;         ///< the item
    eng::Ref<eng::Text> txtInfo;             ///< the name line
    eng::Ref<eng::SceneObject> effectLight;  ///< the light effect
};

/// One button cell.
class UIPopupRewardBtn : public eng::Component {
public:
    eng::Ref<eng::Button> btnInfo;    ///< the button
    eng::Ref<eng::Text> txtBtnTitle;  ///< its text
    eng::Ref<ResItem> goResCost;      ///< its cost
    std::function<void()> _callback;  ///< the button's action
    /// Closes the pop-up, then runs the action.
    void OnClick();
};

class UIPopupReward final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Common/UIPopupReward";  ///< layout
    static constexpr double kAllAnimTime = 2;     ///< the whole reveal at most
    static constexpr double kOnceMaxTime = 0.15;  ///< one step at most

    /// Shows `rewardData` (null or without rewards: nothing, and `callback` is not called).
    static void Show(std::shared_ptr<UIPopupRewardData> rewardData, int32_t lightID, std::function<void()> callback);
    static void Show(std::vector<JCItemData> rewards, std::vector<std::shared_ptr<UIPopupRewardBtnData>> btns,
                     EUIPopupRewardBgType bgType, EUIPopupRewardType titleType, int32_t lightID,
                     std::function<void()> callback);
    /// Buttons from `btn1` and `btn2`, leaving out a null one.
    static void Show(std::vector<JCItemData> rewards, EUIPopupRewardBgType bgType, EUIPopupRewardType titleType,
                     std::shared_ptr<UIPopupRewardBtnData> btn1, std::shared_ptr<UIPopupRewardBtnData> btn2,
                     int32_t lightID, std::function<void()> callback);
    static void Show(std::vector<JCItemData> rewards, std::shared_ptr<UIPopupRewardAgainData> again,
                     EUIPopupRewardBgType bgType, EUIPopupRewardType titleType, int32_t lightID,
                     std::function<void()> callback, const std::string& desc);
    [[nodiscard]] static UIPopupReward* Instance();
    /// The item the last showing frames, and what it shows (null before the first), for the callers' checks.
    [[nodiscard]] static int32_t LightID();
    [[nodiscard]] static const UIPopupRewardData* ShownData();
    static void RegisterClass();

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void ShowContent();
    void SetBgInfo();
    void InitRewardView();
    void SetItemName(UIPopupRewardItem& item, JCItemData& itemData);
    [[nodiscard]] static std::string GetItemName(JCItemData& itemData);
    /// The scroll range of the grid (sic).
    void InitGirdInfo();
    void InitAnimTime();
    void ScrollToCurShowProp(int32_t curIndex);
    void InitBtnInfo();
    void SetBtnList();
    void SetBtnInfo(UIPopupRewardBtn& item, const std::shared_ptr<UIPopupRewardBtnData>& data);
    void InitRewardAgainInfo();
    void Clear();
    /// The mask tap: skips the reveal, or closes once it has ended.
    void OnClickClose();
    /// The again button: closes the pop-up, then runs the again action.
    void OnClickAgain();

    [[nodiscard]] bool IsEnd() const { return _isEnd; }
    [[nodiscard]] double OnceTime() const { return _onceTime; }
    [[nodiscard]] const std::vector<eng::Ref<UIPopupRewardItem>>& Items() const { return _listItem; }
    [[nodiscard]] const std::vector<eng::Ref<UIPopupRewardBtn>>& Buttons() const { return _lisBtnItem; }
    [[nodiscard]] const std::vector<eng::Ref<BPAwardCellView>>& CostCells() const { return _costList; }

    // ---- widgets
    eng::GridLayoutGroup* _layContent = nullptr;
    eng::SceneObject* _goPropContent = nullptr;
    UIPopupRewardItem* _propItem = nullptr;
    eng::SceneObject* _goBtnContent = nullptr;
    UIPopupRewardBtn* _linkBtnTemplate = nullptr;
    eng::SceneObject* _btnMask = nullptr;
    eng::Text* _txtTip = nullptr;
    eng::Text* _txtTitle = nullptr;
    eng::Text* _txtBlueTitle = nullptr;
    eng::SceneObject* _imgTitle = nullptr;
    eng::Text* _txtDesc = nullptr;
    eng::SceneObject* _goBlueBg = nullptr;
    eng::SceneObject* _goGoldBg = nullptr;
    eng::SceneObject* _goRewardAgain = nullptr;
    eng::SceneObject* _goCostLayout = nullptr;
    BPAwardCellView* _costTemplate = nullptr;  ///< the cost cell template
    eng::Text* _txtAgain = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The pop-up's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIPopupReward>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    eng::Routine ShowPropAnim();
    void StopReveal();

    std::vector<JCItemData> _rewards;  ///< the rewards shown, the first of the request's
    ServerListBound shownRewards_{"UIPopupReward", "rewards", ServerListBound::kScrolledRows};
    std::vector<eng::Ref<UIPopupRewardItem>> _listItem;
    std::vector<eng::Ref<UIPopupRewardBtn>> _lisBtnItem;
    std::vector<eng::Ref<BPAwardCellView>> _costList;  ///< destroyed on each refill and when hidden
    bool _isEnd = true;
    bool _bSkip = false;
    float _scrollHeight = 0;
    float _rewardContentMinY = 0;
    float _rewardContentMaxY = 0;
    double _onceTime = kOnceMaxTime;
    eng::SceneObject* _curBgObj = nullptr;
    eng::RoutineHandle _reveal;
};

/// The player model's reward port filled by the pop-up: the blue background with no buttons,
/// light or callback.
[[nodiscard]] std::shared_ptr<IRewardPresenter> MakeRewardPresenter();

}  // namespace wendle
