// The world-map HUD's home arrow: points from the screen towards the own city and takes the camera back there.
#pragma once

#include "engine/core/Life.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "worldmap/ui/hud/UISlgMainCom.h"

namespace eng {
class Button;
class RectTransform;
class Text;
template <class T>
class Tweener;
}  // namespace eng

namespace wendle {

/// Recomputed at every fixed physics step while active: hidden within 10 cells of the own city, otherwise it shows
/// the distance, turns the arrow towards the city and slides the button to the widget's edge on the city's side. A
/// click takes the camera back to the city. It follows no events.
class UISlgMapPosArrow : public UISlgMainCom {
public:
    /// Declares the widget's type to layouts (once).
    static void RegisterClass();

    static constexpr float kHiddenWithin = 10;   ///< cells from the city within which the button hides
    static constexpr float kMoveSeconds = 0.1F;  ///< the button's slide to its new place
    static constexpr float kPushToEdge = 1000;   ///< pushes the direction past the widget's edge
    static constexpr float kZeroLength = 1e-5F;  ///< a direction this short counts as none
    static constexpr const char* kDistanceKey = "ui_slg_bookmark_5";  ///< the distance text, {0} whole cells

    // ---- layout fields ----
    eng::Ref<eng::Button> _btnBackToHome;   ///< takes the camera home; slides along the widget's edge
    eng::Ref<eng::RectTransform> _goArrow;  ///< the arrow, turned towards home
    eng::Ref<eng::Text> _txtDistance;       ///< the distance

    /// One recomputation, as at each fixed step.
    void Refresh();

    eng::RectTransform* _rectHome = nullptr;  ///< the button's rectangle (taken on creation)
    eng::Vector3 _cameraPos;                  ///< the camera's grid cell, z 0
    eng::Vector2 _moveSize;                   ///< half the width and height of the widget's own rectangle

    /// The running slide of the button, or null.
    [[nodiscard]] eng::Tweener<eng::Vector3>* Move() const { return move_.get(); }
    [[nodiscard]] eng::Button* BtnBackToHome() const { return _btnBackToHome.get(); }

protected:
    void RegisterEvent() override {}
    void UnRegisterEvent() override {}
    void OnAwake() override;
    void OnShow() override {}
    void OnHide() override {}
    void OnDispose() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Ref<eng::Tweener<eng::Vector3>> move_;  ///< see Move
};

}  // namespace wendle
