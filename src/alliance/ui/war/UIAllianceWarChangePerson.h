// The alliance war's fighter-count dialog: the leader picks a tier of the war reward table and sends it.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace eng

namespace wendle {

class AllianceWarMgr;
template <class Owner>
struct BoundWidget;

/// Opened with no context by the war hub and the sign-up panel. One toggle per tier, made once per dialog object and
/// reused; the toggles form one exclusive choice.
class UIAllianceWarChangePerson : public CGameUI {
public:
    static constexpr const char* kResKey =
        "Assets/ArtResources/Prefabs/UI/AllianceWar/UIAllianceWarChangePerson";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The confirmation: checks the chosen count against the alliance and the fighters, then sends it.
    void OnClickChange();
    /// The server accepted a count: a change is confirmed with a message, then the dialog closes.
    void OnAllianceWarJoin();

    /// The toggle of `tier`, or null when none was made.
    [[nodiscard]] eng::Toggle* ToggleOf(int32_t tier) const;
    [[nodiscard]] int32_t CurSelectNum() const { return _curSelectNum; }
    [[nodiscard]] const std::vector<int32_t>& PersonMap() const { return _personMap; }

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIAllianceWarChangePerson>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose();
    void ShowToggles();
    /// The tier of the first toggle that is on, in the order they were made; 0 when none is.
    [[nodiscard]] int32_t ChosenNum() const;

    std::map<int32_t, eng::Ref<eng::Toggle>> _allToggle;  ///< by tier
    std::vector<int32_t> _madeOrder;                      ///< the tiers in the order their toggles were made
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::ToggleGroup> _toggleGroup;
    eng::Ref<eng::SceneObject> _toggleTemp;
    eng::Ref<eng::SceneObject> _btnClose;
    AllianceWarMgr* _allianceWarMgr = nullptr;
    int32_t _curSelectNum = 0;        ///< the count the server held when shown; 0: none set
    std::vector<int32_t> _personMap;  ///< the tiers, ascending
};

}  // namespace wendle
