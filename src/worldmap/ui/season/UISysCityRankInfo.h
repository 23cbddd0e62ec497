// The system-city ranking: the season's alliances (asked for with the own alliance's place) and players, each with
// the own row pinned below the list.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "net/CSTcpMsg.h"
#include "player/RankMgr.h"
#include "ui/framework/SingleInstanceUI.h"
#include "ui/framework/WidgetBinding.h"

namespace eng {
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

class ScrollViewFiller;
class TabButtonGroup;
class UISysCityPlayerItem;
class UISysCityUnionItem;

/// Opened without context from the occupation dialog and the king-city dialog. Each showing starts on the alliance
/// tab (0) and asks for it; the player tab (1) asks for the top 50 players. A player reply redraws only while its tab
/// is current; an alliance reply always keeps its list, then redraws the current tab.
class UISysCityRankInfo : public SingleInstanceUI<UISysCityRankInfo> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/Slg/OccupySystemCity/UISysCityRankInfo";
    static constexpr int32_t kPlayerCount = 50;  ///< players asked for

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    /// Follows the ranking replies and opens the alliance tab.
    void OnUIEnable() override;
    /// Stops following the replies.
    void OnUIDisable() override;

    /// Marks tab `i` and asks for its ranking; other tabs than 0 and 1 do nothing.
    void OnTabClick(int32_t i);
    /// Shows the list of the current kind, its own row and the empty-list tip.
    void RefreshItemList();

    [[nodiscard]] ERankType CurType() const { return _curType; }
    /// The alliances of the last alliance reply.
    [[nodiscard]] const RankMgr::UnionList& Unions() const { return _unions; }
    [[nodiscard]] ScrollViewFiller* PlayerList() const { return _svfPlayer.get(); }
    [[nodiscard]] ScrollViewFiller* UnionList() const { return _svfUnion.get(); }
    [[nodiscard]] UISysCityPlayerItem* SelfPlayer() const { return _goSelfPlayer.get(); }
    [[nodiscard]] UISysCityUnionItem* SelfUnion() const { return _goSelfUnion.get(); }
    [[nodiscard]] eng::Text* NullTip() const { return _txtNullTip.get(); }

    /// Registers the class and its rows with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The widgets and what the screen binds to them.
    static const BindTable<UISysCityRankInfo>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void OnGetUnionRankSuccess(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnGetUnionRankSuccess`
    void OnRankSuccess(int32_t rankType);                              ///< `_OnRankSuccess`
    void RefreshSelfPlayerInfo();                                      ///< `_RefreshSelfPlayerInfo`
    void RefreshSelfUnionInfo();                                       ///< `_RefreshSelfUnionInfo`

    eng::Ref<ScrollViewFiller> _svfPlayer;        ///< "goPlayerRank"
    eng::Ref<ScrollViewFiller> _svfUnion;         ///< "goUnionRank"
    eng::Ref<eng::SceneObject> _playerItem;       ///< "goPlayerItem": the player row template
    eng::Ref<eng::SceneObject> _unionItem;        ///< "goUnionItem": the alliance row template
    eng::Ref<TabButtonGroup> _tabBtns;            ///< "goTabs"
    eng::Ref<UISysCityPlayerItem> _goSelfPlayer;  ///< "goSelfPlayer"
    eng::Ref<UISysCityUnionItem> _goSelfUnion;    ///< "goSelfUnion"
    eng::Ref<eng::Text> _txtNullTip;              ///< "txtNullTip"
    ERankType _curType = ERankType::RANK_TYPE_SLG_GLOBAL_UNION;
    RankMgr::UnionList _unions;
};

}  // namespace wendle
