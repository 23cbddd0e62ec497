// The pop-up that asks the player to rate the game with one to five stars.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CSTcpMsg;

/// Five stars, a rate and a close button. Rating sends one request, whose reply may carry a
/// reward; five stars also open the host application's in-app review. The dialog stays open
/// after rating: the player closes it.
class UIPopupRate : public SingleInstanceUI<UIPopupRate> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Popup/UIPopupRate";  ///< layout
    static constexpr int kStars = 5;                                  ///< stars "imgStar0" .. "imgStar4"
    static constexpr const char* kLockKey = "game.iosSubmitScore";    ///< the request's input lock
    static constexpr const char* kNoStarKey = "high_opniona_text_2";  ///< tip when no star is chosen
    static constexpr const char* kThanksKey = "high_opniona_text_4";  ///< thanks after rating

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// The bound widget table: every widget name written once.
    static const std::vector<BoundWidget<UIPopupRate>>& Bindings();
    /// Opens the pop-up and ends in the frame in which `Instance` exists.
    static eng::Routine ShowRateGame();

    /// The chosen number of stars, 0 .. 5.
    [[nodiscard]] int32_t RateValue() const { return _rateValue; }
    /// Whether star `i` (0 .. 4) shows grey.
    [[nodiscard]] bool StarGrey(int i) const { return i >= 0 && i < kStars && _grey[static_cast<size_t>(i)]; }

    void _RefreshContent();
    void _OnClickStar(int32_t stars);
    void _OnClickStar0() { _OnClickStar(1); }
    void _OnClickStar1() { _OnClickStar(2); }
    void _OnClickStar2() { _OnClickStar(3); }
    void _OnClickStar3() { _OnClickStar(4); }
    void _OnClickStar4() { _OnClickStar(5); }
    void _OnClickClose();
    void _OnClickRate();
    static void _OnRate(const std::shared_ptr<CSTcpMsg>& msg);

protected:
    void Awake() override;

private:
    std::array<eng::SceneObject*, kStars> _grays{};  ///< the star images, in order
    std::array<bool, kStars> _grey{};                ///< what each star shows
    bool _bound = false;                             ///< the stars were bound
    int32_t _rateValue = 0;
};

}  // namespace wendle
