// The marches of the loaded zones as pooled line objects, held back while a battle show runs,
// and the win-or-lose marks handed to the march lines.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3Int.h"
#include "events/CEventOwner.h"
#include "foundation/design/AutoCreateSingletonAttribute.h"
#include "foundation/design/Singleton.h"
#include "worldmap/view/SlgVisualFamily.h"

namespace wendle {

namespace CEvent {
struct OnPathDataChanged;
}  // namespace CEvent
class EventSender;
class SlgPathController;
struct PathInfo;

/// One line object per march id, made from `PathRendererTemplate` and drawn by its
/// `SlgPathController`. Marches carry no head label; the label queue holds the win-or-lose marks.
class SlgPathVisualManager : public Singleton<SlgPathVisualManager>,
                             public AutoCreateSingletonAttribute,
                             public CEventOwner,
                             public SlgVisualFamily<SlgPathVisualManager, int64_t> {
    using Family = SlgVisualFamily<SlgPathVisualManager, int64_t>;

public:
    /// How long a win-or-lose mark shows before it goes back to the queue, seconds.
    static constexpr float kWinOrLoseSeconds = 2;
    /// Fills a win-or-lose mark with the battle's result (1 win, 2 lose). The mark's look belongs to the screens
    /// above the map, which install it once.
    using WinOrLoseFiller = std::function<void(eng::SceneObject& mark, int32_t battleState)>;
    /// Installs the filler every march line uses from then on (empty: the marks stay unfilled, the default).
    static void SetWinOrLoseFiller(WinOrLoseFiller filler);
    /// The installed filler; empty when none is.
    [[nodiscard]] static const WinOrLoseFiller& GetWinOrLoseFiller();

    [[nodiscard]] eng::SceneObject* PathRendererTemplate() const { return objectPool_.Template(); }
    void SetPathRendererTemplate(eng::SceneObject* obj) { objectPool_.SetTemplate(obj); }
    /// The line shown for each march.
    [[nodiscard]] const Table& PathInstances() const { return instances_; }
    /// The battle entries: march id to its start and end tile cells, while its battle shows.
    [[nodiscard]] const std::map<int64_t, std::vector<eng::Vector3Int>>& BattlePosDic() const { return _battlePosDic; }

    void Initialize() override;
    void Uninitialize() override;

    /// A batch: every shown march the batch does not list goes (no zone test), then the listed
    /// ones are shown.
    void HandlePathDataChanged(const EventSender& sender, const CEvent::OnPathDataChanged& e);
    /// Shows or redraws the march, unless it is held back for a battle show or has not started.
    void UpdateCityVisual(int64_t pathID);
    /// Gives the march's line back, hiding its carriage first; a line whose battle shows stays.
    /// Win-or-lose marks handed out for the march go back with it.
    void ReturnToPool(int64_t pathID);
    /// Adds (`isAdd`) or removes the battle entry of a march: its start and end cells, in that order.
    void UpdateBattlePos(bool isAdd, int64_t pathID, const std::vector<eng::Vector3Int>& posList);
    /// Whether `info` returns home from a target whose attack march's battle is showing.
    [[nodiscard]] bool CheckPathInBattle(const PathInfo& info) const;
    /// A win-or-lose mark for the caller to place, fill and show (or null). It goes back to the
    /// queue after its show, or with the march `pathID` when that goes first.
    [[nodiscard]] eng::SceneObject* GreatWinOrLoseUI(int64_t pathID = 0);
    /// The line controller of the march, or null.
    [[nodiscard]] SlgPathController* GetPathController(int64_t pathID) const;
    /// Ends every battle entry, then gives every line and mark back.
    void ClearAll();
    /// Marks handed out and not yet given back.
    [[nodiscard]] size_t ShownWinOrLose() const;

private:
    friend class Singleton<SlgPathVisualManager>;
    SlgPathVisualManager() = default;
    ~SlgPathVisualManager() override = default;

    struct WinOrLoseMark {
        eng::Ref<eng::SceneObject> label;  ///< cleared once given back
        int64_t pathID = 0;                ///< the march it was shown for; 0 for none
    };
    /// The oldest mark's show ended: it goes back, unless its march took it already.
    void ReclaimOldestWinOrLose();
    void GiveBackWinOrLose(WinOrLoseMark& mark);

    std::map<int64_t, std::vector<eng::Vector3Int>> _battlePosDic;
    /// Marks in the order they were handed out; each has one pending reclaim in the scheduler.
    std::deque<WinOrLoseMark> winOrLose_;
};

}  // namespace wendle
