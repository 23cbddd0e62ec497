// The bandit summon dialog: what the bandit of the chosen token is worth, its summon for the alliance and the solo
// fight with the token.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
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

struct CJsonBandit;

/// Opened from the bandit dialog with a bandit record made up for the chosen token (`CJsonBandit` in the context).
/// It keeps its bandit across showings and closes on the summon's success, which it hears from its first showing
/// until it is disposed.
class UIBanditAttackDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIBanditAttackDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// `_RefreshContent`: the bandit's marks, name, count, picture, time and reward previews.
    void RefreshContent();
    /// Summons the bandit for the alliance with its token.
    void OnClickAttack();
    /// Fights the bandit alone with the token.
    void OnClickAttackSingle();

    [[nodiscard]] const std::shared_ptr<CJsonBandit>& Bandit() const { return _bandit; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Hats() const { return _hatList; }
    /// The cloned reward cells, the alliance's first, then the solo ones.
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Rewards() const { return _rewardList; }

    // ---- widgets, bound on creation ----
    eng::Ref<eng::Image> _imgIcon;  ///< the token's picture
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtCount;                   ///< participants against the limit
    eng::Ref<eng::Text> _txtCountSingle;             ///< the solo fight's 0 of 1
    eng::Ref<eng::Text> _txtTime;                    ///< the fight's time
    eng::Ref<eng::SceneObject> _goHat;               ///< parent of the marks
    eng::Ref<eng::Image> _imgHat;                    ///< mark template
    eng::Ref<eng::SceneObject> _goContent;           ///< parent of the alliance reward cells
    eng::Ref<eng::SceneObject> _goRewardItem;        ///< alliance reward cell template
    eng::Ref<eng::SceneObject> _goContentSingle;     ///< parent of the solo reward cells
    eng::Ref<eng::SceneObject> _goRewardItemSingle;  ///< solo reward cell template
    eng::Ref<eng::Button> _btnAttack;                ///< summons

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBanditAttackDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::vector<eng::Ref<eng::SceneObject>> _rewardList;  ///< the cloned reward cells
    std::shared_ptr<CJsonBandit> _bandit;                 ///< the bandit shown
    std::vector<eng::Ref<eng::Image>> _hatList;           ///< the twelve cloned marks
};

}  // namespace wendle
