// The monthly sign-in calendar: the month's day cells, the cumulative rewards with their bar, the sign and double
// buttons.
#pragma once

#include <optional>
#include <vector>

#include "config/items/JCItemData.gen.h"
#include "engine/core/Life.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

struct JCMonthLoginData;
class UIDailySignItem;
class UIDailySignPointItem;

/// The hall's daily pop-up sequence opens it by name and waits until `Instance` is null again. It only reads
/// `DailySignMgr`, sends the player's choices through it and redraws when the variable "sign" changes. Closing
/// disposes it, so every opening builds it anew.
class UIDailySignDialog : public SingleInstanceUI<UIDailySignDialog> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/DailySign/UIDailySignDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    /// Subscribes, takes the month's rows, rebuilds the cumulative cells and redraws.
    void OnUIEnable() override;
    /// Removes every subscription of the dialog.
    void OnUIDisable() override;

    /// Redraws the day cells, the double button, the sign button, the cumulative cells and the bar.
    void UpdateUI();
    /// The sign button: signs today, takes today's double, or re-signs every missed day.
    void OnClickSign();

    /// The day cells made so far, in calendar order (`_signList`).
    [[nodiscard]] const std::vector<eng::Ref<UIDailySignItem>>& SignList() const { return _signList; }
    /// The cumulative cells of this showing (`_pointList`).
    [[nodiscard]] const std::vector<eng::Ref<UIDailySignPointItem>>& PointList() const { return _pointList; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    /// Binds the widgets and the four buttons.
    void Awake() override;

private:
    void InitConfig();
    /// Destroys the cumulative cells and makes one per cumulative row, spread over the strip.
    void InitUI();
    void UpdateSignCells();
    void UpdateDoubleButton();
    void UpdateSignButton();
    void UpdateProgress();

    std::vector<const JCMonthLoginData*> _config;            ///< this month's day rows, by `day`
    std::vector<eng::Ref<UIDailySignItem>> _signList;        ///< `_signList`
    std::vector<eng::Ref<UIDailySignPointItem>> _pointList;  ///< `_pointList`

    eng::Ref<eng::SceneObject> goSignLayout_;   ///< "goSignLayout"
    eng::Ref<UIDailySignItem> signItem_;        ///< "UIDailySignItem", the day template
    eng::Ref<eng::Button> btnSign_;             ///< "btnSign"
    eng::Ref<eng::Text> txtSign_;               ///< "txtSign"
    eng::Ref<eng::Button> btnDouble_;           ///< "btnDouble"
    eng::Ref<eng::Text> txtDouble_;             ///< "txtDouble"
    eng::Ref<eng::Text> txtDouble2_;            ///< "txtDouble2"
    eng::Ref<eng::Text> txtPrice_;              ///< "txtPrice"
    eng::Ref<eng::Image> imgPriceIcon_;         ///< "imgPriceIcon"
    eng::Ref<eng::SceneObject> goPointLayout_;  ///< "goPointLayout"
    eng::Ref<UIDailySignPointItem> pointItem_;  ///< "UIDailySignPointItem", the cumulative template
    eng::Ref<eng::Image> imgProgress_;          ///< "imgProgress"
    std::optional<JCItemData> pricedWith_;      ///< the price whose icon and number are shown
};

}  // namespace wendle
