// The purple wish event: its final reward, the pay and daily-wish tasks, the wall of rewarded players, the day's
// countdown and the drifting greetings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCActivityData;
struct JCWishPlayerBase;
class ScrollViewFiller;
class UIPropItem;

/// Opened by its class name from the function table. It reads the activity 3370 and the two tasks of the task list
/// 20701 through `PurpleWishMgr` each time it draws, and closes itself at the day change and when the activity row
/// or a task is missing.
class UIPurpleWishDialog : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/PurpleWish/UIPurpleWishDialog";  ///< layout
    static constexpr int32_t kActivityType = 3370;  ///< `EActivityType.PurpleWish`
    static constexpr int kGreetingRest = 4;         ///< greetings in a row before a quiet second
    static constexpr float kGreetingSeconds = 8;    ///< the drift of one greeting across the screen
    static constexpr size_t kMinPlaces = 7;         ///< rows the wall always shows

    /// The build's settings of the dialog.
    struct Settings {
        size_t maxRewarded = 200;  ///< rewarded players listed; the reply's later entries are dropped (logged)
    };
    [[nodiscard]] static Settings& settings();

    using PlayerList = std::vector<std::shared_ptr<JCWishPlayerBase>>;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes, starts the timer, reads the config, draws, sets the art and asks for the rewarded list.
    void OnUIEnable() override;
    /// Removes the subscriptions and stops the timer.
    void OnUIDisable() override;

    /// `_wishData` and `_config`.
    void InitConfig();
    /// The over state, or the task area: titles, rewards and both buttons by their tasks' states.
    void InitUI();
    /// The six sprites of the config's `imageName` and the title's gradient colours.
    void InitImage();
    /// Destroys every task reward item.
    void ClearList();
    /// The wall: `list` (none counts as empty) padded with empty places unless the activity is over.
    void InitList(const std::shared_ptr<const PlayerList>& list);
    /// Once a second: closes at the day change, shows the time left and makes the greetings.
    void OnTimer();
    /// A greeting drifting across the screen, led by `playerName`.
    void PopupText(const std::string& playerName);

    void OnClickClose() { Close(); }
    /// The top-up screen while the pay task runs; its claim once completed.
    void OnClickStore();
    /// The day's wish while the wish task runs; its claim once completed.
    void OnClickWish();
    /// The event's help.
    void OnClickInfo();

    /// The greetings on screen (copies of the greeting template under its parent), oldest first; destroyed ones read
    /// null.
    [[nodiscard]] const std::vector<eng::Ref<eng::Text>>& Greetings() const { return greetings_; }
    /// The reward items of the pay task and of the daily task.
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& StoreItems() const { return _listStoreItem; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& WishItems() const { return _listWishItem; }
    /// The rows given to the wall.
    [[nodiscard]] const std::shared_ptr<PlayerList>& Rows() const { return rows_; }
    [[nodiscard]] int32_t TimeIndex() const { return _timeIndex; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Hands the wall its row template; the wall starts without rows.
    void Awake() override;

private:
    static const BindTable<UIPurpleWishDialog>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    /// The activity row of 3370, looked up now.
    [[nodiscard]] static const JCActivityData* ActivityRow();
    /// Whether the activity is in its after-end display period.
    [[nodiscard]] static bool IsOver(const JCActivityData* row);
    /// A copy of the task reward template under `parent` showing `reward`.
    UIPropItem* AddReward(eng::SceneObject* parent, JCItemData reward);
    /// Sets the sprite and the label of a task button, and its dot, by the task's state.
    static void ShowButton(eng::Button* button, eng::Text* label, eng::Image* dot, int32_t state, bool wish);

    std::shared_ptr<JCItemData> _wishData;             ///< `_wishData`, the final reward
    const JCActivityData* _config = nullptr;           ///< `_config`, the activity row of 3370
    std::vector<eng::Ref<UIPropItem>> _listStoreItem;  ///< `_listStoreItem`
    std::vector<eng::Ref<UIPropItem>> _listWishItem;   ///< `_listWishItem`
    int32_t _timeIndex = 0;                            ///< `_timeIndex`
    std::shared_ptr<PlayerList> rows_;                 ///< the wall's rows
    std::vector<eng::Ref<eng::Text>> greetings_;       ///< greetings made this showing

    eng::Ref<UIPropItem> goWishItem_;
    eng::Ref<eng::SceneObject> goStoreLayout_, goWishLayout_, goBtm_, goPopup_, goReward_, itemTemplate_;
    eng::Ref<eng::Button> btnStore_, btnWish_;
    eng::Ref<eng::Text> txtStore_, txtStoreTitle_, txtWish_, txtWishTitle_, txtTime_, txtOver_, txtPopup_, txtTitle_;
    eng::Ref<eng::Image> imgStoreDot_, imgWishDot_, imgBackground_, imgRewardBg_, imgStore_, imgWish_, imgBox_,
        imgBanner_;
    eng::Ref<ScrollViewFiller> svfScrollView_;
};

}  // namespace wendle
