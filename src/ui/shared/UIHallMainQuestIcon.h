// The hall's quest corner: the quest button with its claimable-quest dot and the chapter line that claims or
// jumps to one quest of the story chapter.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/scene/Component.h"
#include "events/CEventOwner.h"
#include "net/CSTcpMsg.h"
#include "player/TaskMgr.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wendle {

struct JCItemData;

/// Reads the quest model and recomputes on quest changes while enabled. The line names the chapter's first
/// claimable quest, else its first running one with its progress, else the finished chapter; pressing it claims,
/// jumps, or opens the quest dialog. The hall and the campaign rank screen host it.
class UIHallMainQuestIcon : public eng::Component, public CEventOwner {
public:
    /// The quest dialog both buttons may open.
    static constexpr const char* kQuestDialog = "UIQuestDialog";
    /// The folder of the quest button's two pictures.
    static constexpr const char* kAtlas = "Assets/ArtResources/Textures/Atlas/Quest/";
    static constexpr const char* kIconDot = "ui_da_rw_bg03s";  ///< the picture while something is claimable
    static constexpr const char* kIcon = "ui_da_rw_bg03";      ///< the picture otherwise
    static constexpr float kRewardTipDelay = 0.1f;             ///< seconds from a good claim to its tip

    // ---- layout fields, in declaration order ----
    eng::Ref<eng::Button> _btnQuest;      ///< the quest button
    eng::Ref<eng::Button> _btnQuestLine;  ///< the chapter line
    eng::Ref<eng::Image> _imgIcon;        ///< the quest button's picture
    eng::Ref<eng::Image> _imgLight;       ///< the line's glow
    eng::Ref<eng::Text> _txtDesc;         ///< the line's text
    eng::Ref<eng::Image> _imgDot;         ///< the dot on the quest button
    eng::Ref<eng::Text> _txtDotCount;     ///< the number in the dot

    ~UIHallMainQuestIcon() override;

    /// Whether the icon sits on the campaign rank screen (the hall passes false), before `OnCheckUI`.
    void SetPVEPanel(bool pvePanel) { _pvePanel = pvePanel; }
    /// Recomputes the line, its visibility, the glow and the dot.
    void OnCheckUI();
    /// On the hall with a chapter: shows the line when `active`, hides it otherwise; else nothing.
    void SetLineActive(bool active);
    /// The quest button: the quest dialog.
    void OnClickQuest();
    /// The chapter line: claim the shown quest's reward, jump to its target, or open the quest dialog.
    void OnClickQuestLine();
    /// The reply of the claim: a good one with rewards shows their tip 0.1 s later.
    void OnTaskCallBack(const std::shared_ptr<CSTcpMsg>& result);
    /// The reward tip of the last good claim, when there is one.
    void ShowRewardTip();

    // ---- state, for the host and tests ----
    [[nodiscard]] const TaskGroupPtr& Task() const { return _task; }
    [[nodiscard]] bool DoneAll() const { return _doneAll; }
    [[nodiscard]] bool LineActive() const { return _lineActive; }
    [[nodiscard]] bool PvePanel() const { return _pvePanel; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine DelayedRewardTip();  ///< the 0.1 s wait before `ShowRewardTip`

    TaskGroupPtr _task;                                     ///< the chapter's group the line names, or null
    std::shared_ptr<std::vector<JCItemData>> _cacheReward;  ///< rewards of the last good claim, or null
    bool _doneAll = false;                                  ///< the line names the finished chapter
    bool _lineActive = false;                               ///< a chapter exists, so the line may show
    bool _pvePanel = false;                                 ///< on the campaign rank screen
    eng::RoutineHandle tip_;                                ///< the pending reward tip
};

}  // namespace wendle
