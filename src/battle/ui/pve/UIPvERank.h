// The level dialog of one PvE chapter: its levels two to a row, the selected level's rewards and the battle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/pve/ChapterLevelsData.h"
#include "battle/ui/pve/PveLevelsList.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ChapterData;
class ScrollViewEx;
class UIHallMainQuestIcon;
class UIPropItem;
template <class Owner>
struct BoundWidget;
struct PVEStageData;

/// Opened with the group as decimal text and, from the chapter list, the chapter as the first argument; destroyed
/// whenever it is left.
class UIPvERank final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/PVE/UIPveRank";  ///< layout
    static constexpr int32_t kGuideStepOpen = 9;                ///< the guided battle's step that waits for this dialog
    static constexpr int32_t kGuideStepBattle = 10;             ///< the step that waits for the battle button

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    using CGameUI::Dispose;
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void ShowContent();
    void ShowLevelsInfo();
    void OnClickLevels(const std::shared_ptr<ChapterLevelsData>& data, int32_t listIndex);
    void OnClickChapter();
    void OnClickBattle();

    // ---- state, for the tests and the road
    [[nodiscard]] int32_t ShowChapterID() const { return _showChapterID; }
    [[nodiscard]] int32_t ChapterGroup() const { return _chapterGroup; }
    [[nodiscard]] const PveLevelsList<ChapterLevelsData>& Levels() const { return levels_; }
    [[nodiscard]] eng::SceneObject* BattleButton() const { return btnBattle_.get(); }
    /// The completed-level tip (sic).
    [[nodiscard]] eng::SceneObject* GetTip() const { return _gotGetTip.get(); }
    [[nodiscard]] eng::Text* Title() const { return _title.get(); }
    [[nodiscard]] UIHallMainQuestIcon* Quest() const { return _goQuest.get(); }

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    static const std::vector<BoundWidget<UIPvERank>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Dispose(); }

    eng::Ref<eng::Text> _title;
    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<eng::RectTransform> _temp;         ///< the row template
    eng::Ref<eng::SceneObject> _rewardContent;  ///< the reward container
    eng::Ref<UIPropItem> _rewardTemp;           ///< the reward icon template
    eng::Ref<eng::SceneObject> _gotGetTip;      ///< shown for a completed level (sic)
    int32_t _showChapterID = -1;
    int32_t _chapterGroup = -1;
    std::shared_ptr<ChapterData> _chapterData;
    const PVEStageData* _levelStageData = nullptr;  ///< the selected level's stage, or null
    eng::Ref<UIHallMainQuestIcon> _goQuest;         ///< the chapter-quest strip of this dialog
    eng::Ref<eng::SceneObject> btnBattle_;          ///< the battle button, shown for the current level only
    /// The rows, the row pool, the selection, its row (`_curIndex`) and the reward icons.
    PveLevelsList<ChapterLevelsData> levels_;
};

}  // namespace wendle
