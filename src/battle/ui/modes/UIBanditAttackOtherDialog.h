// The bandit join dialog: a bandit of the alliance's list with the players who fought it, its reward preview, who
// summoned it and the player's reward count, and the player's attack on it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/common/widgets/ServerListBound.h"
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
class UIBanditListItem;
class UICommonReward;

/// Opened from a row of the bandit list with that bandit (`CJsonBandit` in the context); keeps its bandit across
/// showings and subscribes nothing.
class UIBanditAttackOtherDialog final : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/Activity/UIBanditAttackOtherDialog";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// `_RefreshContent`: the bandit's marks, name, count and picture, the reward count, the participants, the
    /// reward preview and who summoned it.
    void RefreshContent();
    /// Attacks the bandit.
    void OnClickAttack();

    [[nodiscard]] const std::shared_ptr<CJsonBandit>& Bandit() const { return _bandit; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Hats() const { return _hatList; }
    [[nodiscard]] const std::vector<eng::Ref<UIBanditListItem>>& Players() const { return _playerList; }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& Rewards() const { return _rewardList; }

    // ---- widgets, bound on creation ----
    eng::Ref<eng::Image> _imgIcon;  ///< the token's picture
    eng::Ref<eng::Text> _txtName;
    eng::Ref<eng::Text> _txtCount;         ///< participants against the limit
    eng::Ref<eng::SceneObject> _goHat;     ///< parent of the marks
    eng::Ref<eng::Image> _imgHat;          ///< mark template
    eng::Ref<eng::SceneObject> _goReward;  ///< parent of the reward icons
    eng::Ref<UICommonReward> _rewardItem;  ///< reward icon template
    eng::Ref<eng::Text> _txtTip;           ///< the player's reward count against its limit
    eng::Ref<eng::Button> _btnAttack;
    eng::Ref<eng::Text> _txtSource;          ///< who summoned it
    eng::Ref<eng::SceneObject> _goList;      ///< parent of the participant rows
    eng::Ref<UIBanditListItem> _playerItem;  ///< participant row template

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIBanditAttackOtherDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    std::vector<eng::Ref<UIBanditListItem>> _playerList;  ///< the cloned participant rows
    /// The rows the dialog shows: as many as the bandit takes fighters (its row's `max_player`).
    ServerListBound players_{"UIBanditAttackOtherDialog", "participants", 0};
    std::vector<eng::Ref<eng::SceneObject>> _rewardList;  ///< the cloned reward icons
    std::shared_ptr<CJsonBandit> _bandit;                 ///< the bandit shown
    std::vector<eng::Ref<eng::Image>> _hatList;           ///< the twelve cloned marks
};

}  // namespace wendle
