// The hero choice of a dispatch task: one slot per hero the task asks for, every hero of the player in a list, the
// automatic choice of the lowest qualified levels, and the confirmation that starts the task.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class ScrollRect;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CampaignChooseHeroItem;
class CampaignSelectHeroItem;
class HeroData;
struct CampaignTaskData;
class CSTcpMsg;

/// The chosen heroes in their places: each hero once; a removed hero frees its place, and the next hero added takes
/// the most recently freed place, else a new one at the end. Listed in the order of their places.
class HeroSelection {
public:
    void Add(const std::shared_ptr<HeroData>& hero);
    void Remove(int64_t heroId);
    [[nodiscard]] bool Contains(int64_t heroId) const;
    [[nodiscard]] size_t Count() const;
    /// The heroes in the order of their places.
    [[nodiscard]] std::vector<std::shared_ptr<HeroData>> Ordered() const;
    void Clear();

private:
    std::vector<std::shared_ptr<HeroData>> places_;  ///< null where a place is free
    std::vector<size_t> freed_;                      ///< free places, the most recent last
};

/// Opened by a task row's dispatch button with the task in `CampaignTaskMgr::ChooseUICampaignTaskData`; closing
/// disposes it.
class UICampaignTaskChooseHero final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignTaskChooseHero";  ///< layout

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    void SetInfo();
    /// One empty slot per hero the task asks for, the earlier slots removed. (sic)
    void GreatChooseRoot();
    /// Every hero in the list, highest level first, each cell from the pool. (sic)
    void GreatHeroListInfo();
    /// Adds or drops `hero`; a full choice gives its last place to it.
    void SetSelectHero(const std::shared_ptr<HeroData>& hero);
    /// Each slot shows the hero of its place. (sic)
    void UpDateChooseRootInfo();

    [[nodiscard]] const HeroSelection& Selection() const { return _selectHeroList; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroData>>& AllHeroDatas() const { return _allHeroDatas; }
    [[nodiscard]] const std::vector<eng::Ref<CampaignSelectHeroItem>>& Slots() const {
        return _campaignChooseHeroItemList;
    }
    /// The list cell of hero `heroId`, or null.
    [[nodiscard]] CampaignChooseHeroItem* CellOf(int64_t heroId) const;

    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<eng::Text> _txtDesc;
    eng::Ref<eng::Text> _textBtnSure;
    eng::Ref<eng::Text> _textBtnChoose;
    eng::Ref<eng::SceneObject> _goChooseRoot;
    eng::Ref<CampaignChooseHeroItem> _selectHeroItem;    ///< the list's cell template
    eng::Ref<CampaignSelectHeroItem> _goHeroChooseItem;  ///< the slot template
    eng::Ref<eng::ScrollRect> scrollView_;               ///< `_ScrollView`

    using CGameUI::Dispose;

protected:
    void Awake() override;
    void Dispose(bool disposing) override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignTaskChooseHero>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnSelectHero(const std::shared_ptr<HeroData>& hero, bool isCancl);     ///< `_OnSelectHero`
    void OnClickChoose();                                                       ///< `_OnClickChoose`
    void OnClickSure();                                                         ///< `_OnClickSure`
    void OnRspStartCampaignDispatchTask(const std::shared_ptr<CSTcpMsg>& msg);  ///< `_OnRspStartCampaignDispatchTask`
    [[nodiscard]] int32_t HeroCount() const;
    [[nodiscard]] CampaignChooseHeroItem* TakeCell();
    void ReturnCells();

    std::vector<eng::Ref<CampaignChooseHeroItem>> pool_;  ///< `_pool`: cells parked under the list's content
    std::shared_ptr<CampaignTaskData> _taskData;
    std::vector<std::shared_ptr<HeroData>> _allHeroDatas;
    HeroSelection _selectHeroList;
    std::map<int64_t, bool> _selectHeroIdList;
    std::map<int64_t, eng::Ref<CampaignChooseHeroItem>> _campSelectHeroItemDic;
    std::vector<eng::Ref<CampaignSelectHeroItem>> _campaignChooseHeroItemList;
};

}  // namespace wendle
