// The hall's main screen: the face the player comes back to between every other screen.
#pragma once

#include <cstdint>

#include "app/HallState.h"
#include "ui/framework/CGameUI.h"

namespace wendle {

/// The hall's main face. So far it is its frame only: it opens, tells the hall each time it is
/// shown, and is reached through `Instance`; its buttons and panels come with the hall screen.
class UIHallMain : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/HallMain/UIHallMain";  ///< layout

    /// The hall view the screen shows (the hall state's own enumeration).
    using EMainState = wendle::EMainState;
    /// The window the hall reopens when it is shown again after a fight.
    enum class EMainOpenWindow : int32_t {
        None = 0,              ///< none
        HeroBattleGround = 1,  ///< the hero battle ground
        BossBattleGround = 2,  ///< the alliance boss fight
        PvE = 3,               ///< the campaign
        PvENormal = 4,         ///< the normal campaign
        GVG = 5,               ///< the alliance war
    };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MAIN_FACE; }
    /// Each showing tells the hall, which reopens the window a fight left.
    void OnUIEnable() override;

    /// The open screen, or null.
    [[nodiscard]] static UIHallMain* Instance();
    /// How many times the screen was shown since it was made.
    [[nodiscard]] int32_t ShowCount() const { return showCount_; }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int32_t showCount_ = 0;  ///< see ShowCount
};

}  // namespace wendle
