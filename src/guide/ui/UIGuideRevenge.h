// The revenge war's boss story, told once the player reaches one of a mode's story levels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ui/framework/CGameUI.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

/// Shown by the sea map on entry while the tutorial manager's revenge-guide flag is set. Cached after its first open;
/// each enable reads the mode and the level afresh.
class UIGuideRevenge : public CGameUI {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Guide/UIGuideRevenge";  ///< layout
    static constexpr const char* kBossSprite = "revenge_boss_";                                    ///< + picture number
    static constexpr const char* kBossFolder = "Assets/ArtResources/Textures/Atlas/Guide/";  ///< the picture's folder
    // The three revenge battle modes.
    static constexpr int32_t kRevengeX = 20006;
    static constexpr int32_t kRevengeV = 20007;
    static constexpr int32_t kRevengeZ = 20008;

    /// What a revenge mode uses: its story levels and the numbers of its story and picture.
    struct Mode {
        std::span<const int32_t> levels;
        int32_t story = 1;
        int32_t picture = 1;
    };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::MESSAGE_BOX; }
    void OnUIEnable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();
    /// Opens the dialog when the current revenge mode's level is one of its story levels, and then clears the
    /// revenge-guide flag; otherwise the flag stays for the next entry.
    static void ShowGuide();
    /// The mode's table, or none for a mode that is not a revenge mode.
    [[nodiscard]] static std::optional<Mode> ModeOf(int32_t battleType);
    /// The player's level in `battleType`: its revenge variable's value minus one; none without the variable.
    [[nodiscard]] static std::optional<int32_t> LevelOf(int32_t battleType);

    void InitUI();
    void OnClickClose();

    eng::Text* txtDesc = nullptr;
    eng::Image* imgBoss = nullptr;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIGuideRevenge>>& Bindings();
};

}  // namespace wendle
