// The activity test panel: seventeen numbered buttons, each opening one activity dialog directly or once what it
// needs has arrived.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

/// Reached only by its class name ("UIActivityTempDialog"), from a function row or a "ui" link. It opens the other
/// activity dialogs by their registered names. While shown it answers the replies the dialogs wait for, whoever
/// asked for them; it has no state of its own.
class UIActivityTempDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Activity/UIActivityTempDialog";
    static constexpr int32_t kButtons = 17;          ///< "btn1" to "btn17"
    static constexpr int32_t kLimitLottery = 10002;  ///< the limited hero lottery's activity
    static constexpr int32_t kArena = 20002;         ///< the arena's activity and battle type
    static constexpr int32_t kArenaGlobal = 20003;   ///< the cross-server arena's
    static constexpr int32_t kDefense = 20004;       ///< the defence battle type; also the ore-war group
    static constexpr int32_t kRevenge = 20006;       ///< the revenge ladder's battle type
    static constexpr int32_t kArenaRank = 5;         ///< the arena's rank type
    static constexpr int32_t kArenaGlobalRank = 6;   ///< the cross-server arena's

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// The action of button `n` ("btn{n}"); nothing outside 1 to 17.
    void OnClickButton(int32_t n);

    /// The dialog's widget table, from which a layout is made when no package holds one.
    [[nodiscard]] static std::vector<eng::WidgetRow> Widgets();
    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    void OnClickLimitLottery();
    void OnClickRevenge();
    static void ReqBattleList(int32_t activityType);
    void OnBattlePlayerSuccess(int32_t battleType);
    void OnRankSuccess(int32_t rankType);
};

}  // namespace wendle
