// The ranking dialog: six tabs of server rankings, a pop-up menu per row and the player card in place of the list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/RankMgr.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
}  // namespace eng

namespace wendle {

struct CJsonPlayer;
struct CJsonPlayerBase;
struct CJsonUnionBase;
class ScrollViewFiller;
class TabButtonGroup;
class UIPlayerInfoItem;
class UIPopMenu;
class UIRankBaseItem;
class UIRankHeroEquip;
class UIRankUnionItem;
enum class EPopMenuShowType : int32_t;
template <class Owner>
struct BoundWidget;

/// Opened from the hall with no context, or with a context whose payload is a player id (64-bit), which opens the
/// dialog on that player's card. Closing only hides it: the shown rank type stays for the next opening, the card
/// does not. The lists belong to the rank manager; an open list follows each stored reply of its type while no card
/// is shown (alliance replies announce nothing, so the alliance tab shows what was cached when it was opened).
class UIRank final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Rank/UIRank";  ///< layout
    static constexpr int32_t kTabs = 6;                       ///< one tab per rank type

    UIRank() = default;
    ~UIRank() override;

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// `_TabIdx2RankType`: index 4 gives 44, index 5 gives 43, any other index gives index + 1.
    [[nodiscard]] static ERankType TabIdx2RankType(int32_t idx);

    /// `_OnButtons`: a tab click.
    void OnButtons(int32_t idx);
    /// `_OnClickReturn`: from the card back to the list of the current type.
    void OnClickReturn();
    /// `_OnClickBg`: hides the pop-up menu.
    void OnClickBg();
    /// `_OnPopMenuCallback`: the pressed menu button.
    void OnPopMenuCallback(EPopMenuShowType button);
    /// `_ShowPlayerInfo`: the card replaces the list; a null player does nothing.
    void ShowPlayerInfo(const std::shared_ptr<CJsonPlayer>& player);

    [[nodiscard]] ERankType CurType() const { return _curType; }
    [[nodiscard]] bool IsShowPlayerInfo() const { return _bShowPlayerInfo; }
    [[nodiscard]] const std::shared_ptr<CJsonPlayer>& ShownPlayer() const { return _showPlayerInfo; }
    [[nodiscard]] const std::shared_ptr<CJsonPlayerBase>& ClickPlayer() const { return _clickPlayer; }
    [[nodiscard]] const std::shared_ptr<CJsonUnionBase>& ClickUnion() const { return _clickUnion; }
    /// List 1 to 4 (`i` 0 to 3), or null.
    [[nodiscard]] ScrollViewFiller* List(size_t i) const;
    [[nodiscard]] eng::Button* ReturnButton() const { return _btnReturn.get(); }
    [[nodiscard]] TabButtonGroup* Tabs() const { return _tabBtns.get(); }
    [[nodiscard]] UIPlayerInfoItem* Card() const { return playerInfoItem_.get(); }
    [[nodiscard]] UIPopMenu* PopMenu() const { return _popMenu.get(); }
    [[nodiscard]] UIRankBaseItem* BaseTemplate() const { return _baseItem.get(); }
    [[nodiscard]] UIRankUnionItem* UnionTemplate() const { return _baseItem1.get(); }
    [[nodiscard]] UIRankBaseItem* HeroPointsTemplate() const { return _baseItem2.get(); }
    [[nodiscard]] UIRankHeroEquip* HeroEquipTemplate() const { return _baseHeroEquip.get(); }

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIRank>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickClose() { Close(); }
    /// `_RefrehsContent` (sic): the card, then the lists.
    void RefrehsContent();
    /// `_RefreshPlayerInfo`.
    void RefreshPlayerInfo();
    /// `_RefreshItemList`.
    void RefreshItemList();
    /// `_RefreshPopMenu`: shows the menu at `position` with `buttons`' bits; none hides it.
    void RefreshPopMenu(eng::Vector3 position, int32_t buttons);
    /// `_HidePopMenu`.
    void HidePopMenu();
    /// `_OnClickBaseItem` and `_OnClickHeroEquipItem`: a player row's menu.
    void OnClickPlayerItem(const std::shared_ptr<CJsonPlayerBase>& player, eng::Vector3 position);
    /// `_OnClickUnionItem`: an alliance row's menu.
    void OnClickUnionItem(const std::shared_ptr<CJsonUnionBase>& alliance, eng::Vector3 position);
    /// The rank manager behind its port; null while another service fills it.
    [[nodiscard]] static RankMgr* Ranks();

    eng::Ref<eng::Button> _btnClose;
    eng::Ref<eng::Button> _btnReturn;                ///< shown only with the card
    eng::Ref<TabButtonGroup> _tabBtns;               ///< the six tabs
    eng::Ref<UIPlayerInfoItem> playerInfoItem_;      ///< `_PlayerInfoItem`: the player card
    eng::Ref<ScrollViewFiller> _svf;                 ///< list 1: types 1 and 2
    eng::Ref<ScrollViewFiller> _svf2;                ///< list 2: type 3
    eng::Ref<ScrollViewFiller> _svf3;                ///< list 3: type 4
    eng::Ref<ScrollViewFiller> _svf4;                ///< list 4: types 43 and 44
    eng::Ref<UIRankBaseItem> _baseItem;              ///< the row template of list 1
    eng::Ref<UIRankUnionItem> _baseItem1;            ///< the row template of list 2
    eng::Ref<UIRankBaseItem> _baseItem2;             ///< the row template of list 3
    eng::Ref<UIRankHeroEquip> _baseHeroEquip;        ///< the row template of list 4
    eng::Ref<UIPopMenu> _popMenu;                    ///< the player pop-up menu, hidden on creation
    ERankType _curType = ERankType::RANK_TYPE_ZONE;  ///< the shown rank type
    bool _bShowPlayerInfo = false;                   ///< the card replaces the list
    std::shared_ptr<CJsonPlayer> _showPlayerInfo;    ///< the card's player
    int64_t _openParam = 0;                          ///< the context's player id, consumed once
    std::shared_ptr<CJsonPlayerBase> _clickPlayer;   ///< the player row the menu belongs to
    std::shared_ptr<CJsonUnionBase> _clickUnion;     ///< or the alliance row
};

}  // namespace wendle
