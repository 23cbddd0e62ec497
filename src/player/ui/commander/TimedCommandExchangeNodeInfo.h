// The conversion panel of the timed commander dialog: the source, way and target of one card conversion, and the
// list of convertible cards.
#pragma once

#include <cstdint>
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
class GrayGraphics;
class HeroCardData;
class TCChooseNodeInfo;
class TCHeroItemInfo;
struct JCItemData;

/// A component on the dialog's conversion host, binding its widgets from its own table (its host takes the rows from
/// `RowsAt`). Each showing starts with an empty source slot; picking a source chooses a way by itself the first time
/// (random when payable, else targeted), and the exchange button opens the confirmation that sends the conversion.
class TimedCommandExchangeNodeInfo : public BoundComponent<TimedCommandExchangeNodeInfo>, public CEventOwner {
public:
    static constexpr const char* kPickerDialog = "UITimedCommanderExchangItem";  ///< the target picker (sic)
    static constexpr const char* kTipDialog = "UITimeCommanderTipDialog";        ///< the confirmation

    /// Refreshes the left side and the list.
    void SetInfo();
    void OnClickSort();
    /// Applies filter `quilty` (0 all, 1 green ... 4 orange) (sic).
    void OnClickSortByQuilty(int32_t quilty);
    /// Fills the card cells from the listed cards (sic).
    void GreatScrollRectView();
    /// A way was chosen: its slot shown, the other way greyed.
    void OnClickChooseNodeCallBack(int32_t type);
    /// Greys the exchange button unless the chosen way can be sent.
    void CheckCanExchange();
    /// Whether the player owns enough for `itemData`.
    [[nodiscard]] static bool CheckCost(const JCItemData* itemData);
    /// Opens the target picker for the source, marking `data`.
    void OpenChooseUI(const std::shared_ptr<HeroCardData>& data);
    /// Opens the confirmation.
    void OnClickExchange();

    [[nodiscard]] TCHeroItemInfo* heroItemA() const { return _heroItemA.get(); }
    [[nodiscard]] TCHeroItemInfo* heroItemB() const { return _heroItemB.get(); }
    [[nodiscard]] TCHeroItemInfo* heroItemC() const { return _heroItemC.get(); }
    [[nodiscard]] TCChooseNodeInfo* ChooseNodeA() const { return _chooseNodeA.get(); }
    [[nodiscard]] TCChooseNodeInfo* ChooseNodeB() const { return _chooseNodeB.get(); }
    [[nodiscard]] int32_t Way() const { return _type; }
    [[nodiscard]] bool IsExchangeGray() const;
    [[nodiscard]] const std::vector<std::shared_ptr<HeroCardData>>& Cards() const { return _heroCardDatasList; }
    [[nodiscard]] const std::vector<eng::Ref<CommanderBookItemCell>>& Cells() const {
        return _commanderBookItemCellList;
    }

    int32_t sortQuiltyType = 0;  ///< the current filter (sic)

protected:
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend BoundComponent<TimedCommandExchangeNodeInfo>;
    /// The panel's widgets and what it binds to them.
    static const BindTable<TimedCommandExchangeNodeInfo>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const LayoutHintTable& LayoutHints();
    void OnChooseHeroCardEvent(const std::shared_ptr<HeroCardData>& card, int32_t type);
    void OnTargetConvertHeroCardDown();
    /// The convertible cards, of quality `quilty` unless 0.
    static std::vector<std::shared_ptr<HeroCardData>> Convertible(int32_t quilty);

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<TCHeroItemInfo> _heroItemA;
    eng::Ref<TCHeroItemInfo> _heroItemB;
    eng::Ref<TCHeroItemInfo> _heroItemC;
    eng::Ref<TCChooseNodeInfo> _chooseNodeA;
    eng::Ref<TCChooseNodeInfo> _chooseNodeB;
    eng::Ref<eng::SceneObject> _chooseNodeRoot;
    eng::Ref<eng::Text> _txtChooseTip;
    eng::Ref<eng::Button> _btnExchange;
    eng::Ref<GrayGraphics> _grayGraphics;
    eng::Ref<eng::Text> _txtChoose;
    eng::Ref<eng::SceneObject> _scrollRect;
    eng::Ref<eng::SceneObject> _listContent;  ///< the card cells' parent
    eng::Ref<CommanderBookItemCell> _commanderBookItemCell;
    eng::Ref<eng::SceneObject> _goSortList;
    eng::Ref<eng::Button> _btnSort;
    eng::Ref<eng::Text> _txtSort;
    CommanderSortList _sortList;  ///< the filter buttons and their check marks (`_gouList`)
    std::vector<std::shared_ptr<HeroCardData>> _heroCardDatasList;
    std::vector<eng::Ref<CommanderBookItemCell>> _commanderBookItemCellList;
    int32_t _type = 0;  ///< the chosen way: 0 none, 1 random, 2 targeted
};

}  // namespace wendle
