// The dismantling panel of the timed commander dialog: the dismantlable cards, the picked units, the preview of the
// items they yield and the one request for the whole selection.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "events/CEventOwner.h"
#include "player/ui/commander/CommanderSortList.h"
#include "ui/framework/BoundComponent.h"

namespace eng {
class Button;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class CommanderBookItemCell;
class CSTcpMsg;
class GrayGraphics;
class HeroCardData;
struct CJsonDismantleHeroCardData;

/// A component on the dialog's dismantling host, binding its widgets from its own table (its host takes the rows
/// from `RowsAt`). Each showing starts on the green filter with nothing picked; leaving the tab empties the
/// selection, and every reply reloads the cards.
class TimedCommandBreakNodeInfo : public BoundComponent<TimedCommandBreakNodeInfo>, public CEventOwner {
public:
    static constexpr const char* kCommand = "game.dismantleHeroCard";  ///< the request, and its screen lock
    static constexpr int32_t kGreenCapHint = 10;  ///< the unit size the empty green "select all" names

    /// Refreshes the select label and the list; the argument is not used.
    void SetInfo(int32_t isInti);
    void OnClickSort();
    /// Applies filter `quilty` (0 all, 1 green ... 4 orange) and empties the selection (sic).
    void OnClickSortByQuilty(int32_t quilty);
    /// Fills the card cells from the listed cards (sic).
    void GreatScrollRectView();
    /// Adds (1) or removes (2) one unit of `data`.
    void UpdateMsgReqDataList(int32_t type, const std::shared_ptr<HeroCardData>& data);
    /// The preview of the items the selection yields.
    void LoadYuLan();
    /// Select every whole unit of the green and blue cards listed, or clear the selection.
    void OnClickSelectAll();
    void UpdateGetAllBtnInfo();
    void UpdateIsSelectedText();
    /// Dismantles the selection, after a confirmation when it holds purple or orange cards.
    void OnClickBreak();
    /// Sends the request unless the confirmation was closed without a button.
    void BreakDown(int32_t button);

    /// The current filter (sic).
    [[nodiscard]] int32_t SortQuiltyType() const { return sortQuiltyType; }
    [[nodiscard]] bool Selected() const { return IsSelected; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroCardData>>& Cards() const { return _heroCardDatasList; }
    [[nodiscard]] const std::vector<eng::Ref<CommanderBookItemCell>>& Cells() const {
        return _commanderBookItemCellList;
    }
    [[nodiscard]] const std::vector<eng::Ref<eng::SceneObject>>& AwardCells() const { return _goAwardCellList; }
    [[nodiscard]] const std::vector<std::shared_ptr<CJsonDismantleHeroCardData>>& Selection() const {
        return _msgReqDataList;
    }
    [[nodiscard]] bool IsBreakGray() const;

    int32_t sortQuiltyType = 1;  ///< the current filter (sic)
    bool IsSelected = false;     ///< something is picked: the select button clears

protected:
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend BoundComponent<TimedCommandBreakNodeInfo>;
    /// The panel's widgets and what it binds to them.
    static const BindTable<TimedCommandBreakNodeInfo>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const LayoutHintTable& LayoutHints();
    /// Empties the selection and applies the green filter (sic).
    void Intialize();
    void ClearSelection();
    void RebuildList();
    void OnChooseHeroCardEvent(const std::shared_ptr<HeroCardData>& card, int32_t type, int32_t addOrRemoveType);
    /// The dismantling reply (`_OnBreakDown`).
    void OnBreakDownReply(const std::shared_ptr<CSTcpMsg>& msg);

    eng::Ref<eng::Text> _txtyuLan;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::SceneObject> _imgNull;
    eng::Ref<eng::Text> _txtDes;
    eng::Ref<eng::SceneObject> _goAwardContent;
    eng::Ref<eng::SceneObject> _goAwardCell;
    eng::Ref<eng::SceneObject> scrollViewItem_;  ///< the card list (`_ScrollViewItem`)
    eng::Ref<eng::SceneObject> _listContent;     ///< the card cells' parent
    eng::Ref<CommanderBookItemCell> _goCommanderBookItemCell;
    eng::Ref<eng::Button> _btnSort;
    eng::Ref<eng::SceneObject> _goSortList;
    eng::Ref<eng::Button> _btnSelect;
    eng::Ref<eng::Button> _btnBraek;  ///< the dismantle button (sic)
    eng::Ref<GrayGraphics> _grayGraphicsBreak;
    eng::Ref<eng::Text> _txtSort;
    eng::Ref<eng::Text> _txtSelect;
    eng::Ref<eng::Text> _txtBreak;
    CommanderSortList _sortList;  ///< the filter buttons and their check marks (`_gouList`)
    std::vector<std::shared_ptr<HeroCardData>> _heroCardDatasList;
    std::vector<eng::Ref<CommanderBookItemCell>> _commanderBookItemCellList;
    std::vector<eng::Ref<eng::SceneObject>> _goAwardCellList;
    std::vector<std::shared_ptr<CJsonDismantleHeroCardData>> _msgReqDataList;  ///< the selection as sent
    /// The selection being edited, by card id: the request lists the cards in id order.
    std::map<int64_t, std::shared_ptr<CJsonDismantleHeroCardData>> _msgReqDataDic;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  ///< for the reply and the confirmation
};

}  // namespace wendle
