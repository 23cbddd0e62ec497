// The world-map HUD's home arrow: its layout fields, the fixed-step recomputation and the way home.
#include "worldmap/ui/hud/UISlgMapPosArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"
#include "worldmap/grid/SlgMapTileMgr.h"
#include "worldmap/ui/hud/FixedStepRefresh.h"

namespace wendle {
namespace {

// Keeps a button on the widget's border pointing at the player's city. Creation measures the
// widget and wires the click; enabling starts a routine that calls Refresh after each physics
// step, and disabling stops it. Refresh takes the camera cell and the city cell from the map
// manager, then derives visibility, distance text, slide target and arrow angle from their
// difference. The type must be registered before a layout can fill the three linked fields.
void RegisterTypes(eng::UiTypeTable& table) {
    using T = UISlgMapPosArrow;
    table.Register<T>("UISlgMapPosArrow",
                      {eng::fields::MemberComponentRef<eng::Button, &T::_btnBackToHome>("_btnBackToHome", "Button"),
                       eng::fields::MemberComponentRef<eng::RectTransform, &T::_goArrow>("_goArrow", "RectTransform"),
                       eng::fields::MemberComponentRef<eng::Text, &T::_txtDistance>("_txtDistance", "Text")});
}

constexpr float kPi = 3.14159265358979323846F;

}  // namespace

void UISlgMapPosArrow::RegisterClass() { eng::UiTypeTable::Ship(&RegisterTypes); }

void UISlgMapPosArrow::OnAwake() {
    if (auto* own = widget_show::Rect(this)) {
        const eng::Rect r = own->rect();
        // Half extents serve as the slide limits, measured once here, so a later resize of the
        // widget does not move them.
        _moveSize = {r.width / 2, r.height / 2};
    }
    if (eng::Button* button = _btnBackToHome.get()) {
        _rectHome = widget_show::Rect(button);
        // Clearing first leaves the way home as the button's one listener.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(eng::Delegate<void()>([] { SlgMapTileMgr::Instance()->GoBackCity(); }));
    }
}

void UISlgMapPosArrow::OnEnable() { StartRoutine(EveryFixedStep(this, &UISlgMapPosArrow::Refresh)); }

void UISlgMapPosArrow::OnDisable() { StopAllRoutines(); }

void UISlgMapPosArrow::Refresh() {
    SlgMapTileMgr* map = SlgMapTileMgr::Instance();
    const eng::Vector2Int look = map->CameraLookPos();
    _cameraPos = {static_cast<float>(look.x), static_cast<float>(look.y), 0};
    const eng::Vector2Int home = map->GetMyPos();
    const float dx = static_cast<float>(home.x) - _cameraPos.x;
    const float dy = static_cast<float>(home.y) - _cameraPos.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    eng::Button* button = _btnBackToHome.get();
    widget_show::SetShown(button, d > kHiddenWithin);
    // At exactly 10 cells the button is already hidden; text, arrow and any running slide are left
    // as they are.
    if (d <= kHiddenWithin) {
        return;
    }
    widget_show::SetText(_txtDistance.get(), Localization::GetText(kDistanceKey, static_cast<int32_t>(std::floor(d))));
    // Grid directions become screen directions of the diamond-shaped map by a +45° turn.
    const float c = std::cos(kPi / 4);
    const float s = std::sin(kPi / 4);
    // A city 20 cells along grid x gives about (14.1, 14.1), up and to the right; one at (20, 20)
    // gives (0, 28.3), straight up.
    float x = dx * c - dy * s;
    float y = dx * s + dy * c;
    const float len = std::sqrt(x * x + y * y);
    if (len > kZeroLength) {
        x /= len;
        y /= len;
    } else {
        x = 0;
        y = 0;
    }
    // The old slide has to end before the next starts, or two would move the same rectangle.
    if (eng::Tweener<eng::Vector3>* running = move_.get()) {
        running->Kill(false);  // stays where it got to
    }
    move_ = nullptr;
    if (_rectHome) {
        // Each axis is clamped alone: with half sizes 300 and 200, direction (0.6, 0.8) becomes
        // (600, 800) and lands in the corner (300, 200).
        const eng::Vector3 to{std::clamp(x * kPushToEdge, -_moveSize.x, _moveSize.x),
                              std::clamp(y * kPushToEdge, -_moveSize.y, _moveSize.y), 0};
        eng::Tweener<eng::Vector3>& t = eng::DOLocalMove(*_rectHome, to, kMoveSeconds);
        t.SetEase(eng::Ease::Linear);
        move_ = &t;
    }
    // The angle between the direction and up, 0° to 180°, signed so that the arrow's up side points home.
    const float a = (x == 0 && y == 0) ? 0.0F : std::acos(std::clamp(y, -1.0F, 1.0F)) * 180.0F / kPi;
    if (eng::RectTransform* arrow = _goArrow.get()) {
        // Positive z turns counterclockwise, so a city to the right, direction (1, 0), gives -90.
        arrow->SetLocalEulerAngles({0, 0, x < 0 ? a : -a});
    }
}

}  // namespace wendle
