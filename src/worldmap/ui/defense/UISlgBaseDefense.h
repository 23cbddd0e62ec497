// The base defence: the own city's hit points and their stage, the three defence heroes with their summed power, and
// the lock switch of the defence formation.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class UIHeroItem;

/// Opened with no context (the hall's defence function, the map face's defence button). It only reads the formation,
/// the lock and the hit points of the world-map managers; the lock switch sends the formation last shown, and the
/// dialog changes nothing itself until the server's success comes back.
class UISlgBaseDefense final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgBaseDefense";  ///< layout
    static constexpr int kHeroItems = 3;                               ///< one cell per world-map hero type
    static constexpr const char* kChooseHeroDialog = "UISlgChooseHeroDefense";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Hit points, stage, heroes, power and the lock tick, from the data at hand.
    void SetInfo();
    /// Locked: unlocks at once. Unlocked: asks first, and locks only on OK.
    void OnBtnState();
    void OnBtnChooseHero();
    void OnClickClose();

    [[nodiscard]] bool SelectHeroLock() const { return _selectHeroLock; }
    [[nodiscard]] const std::vector<int64_t>& SelectHeroList() const { return _selectHeroList; }
    [[nodiscard]] const std::vector<eng::Ref<UIHeroItem>>& HeroItems() const { return _heroItems; }

    eng::Ref<eng::Text> _txtHpStage;       ///< the wall's stage
    eng::Ref<eng::Text> _txtHP;            ///< hit points of the maximum
    eng::Ref<eng::Image> _imgHP;           ///< the filled bar
    eng::Ref<eng::Text> _txtHeroFightNum;  ///< the defenders' power
    eng::Ref<eng::Button> _btnChooseHero;  ///< opens the hero choice
    eng::Ref<eng::Button> _btnState;       ///< the defence switch
    eng::Ref<eng::SceneObject> _imgGou;    ///< the lock tick

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgBaseDefense>>& Bindings();

    std::vector<eng::Ref<UIHeroItem>> _heroItems;  ///< the defenders' cells, slot order
    bool _selectHeroLock = false;                  ///< the lock as last shown
    std::vector<int64_t> _selectHeroList;          ///< the formation as last shown
};

}  // namespace wendle
