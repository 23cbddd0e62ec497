// The world map's search panel: a kind of target and a level, the server's answer, and the camera stepped through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/SingleInstanceUI.h"

namespace eng {
class SceneObject;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class TabButtonGroup;
class UICommonSlider;
class UISlgMapSearchItem;

/// Opened by the HUD's search button with no context, on the free layer. Each showing rebuilds the kinds (resource
/// kinds of the resource table, then the monster kinds) and their tabs; the panel is in its search state (search
/// button) until a non-empty answer puts it in its next state (next button), which steps the camera through the
/// answer's cells in a cycle. A tap or drag beside the panel closes it (kept cached) and still reaches what lies
/// beneath.
class UISlgMapSearch : public SingleInstanceUI<UISlgMapSearch> {
public:
    static constexpr const char* kResKey = "Assets/ArtResources/Prefabs/UI/SlgMamBookmark/UISlgMapSearch";  ///< layout
    static constexpr const char* kResourceIconPath = "Assets/ArtResources/Textures/Atlas/Slg/";      ///< resources
    static constexpr const char* kMonsterIconPath = "Assets/ArtResources/Textures/Atlas/SlgCreep/";  ///< monsters
    static constexpr const char* kEmptyKey = "ui_slg_bookmark_4";  ///< the message of an empty answer

    /// The kinds a search asks for; the server takes the number.
    enum class ESearchType : int32_t {
        R5 = 1,           ///< a resource field (resource kinds take their row's type)
        R6 = 2,           ///< a resource field
        Monster = 3,      ///< a monster
        City = 4,         ///< a city (no kind of this is built)
        MonsterBoss = 5,  ///< a monster boss
    };

    /// One searchable kind.
    struct SearchItemData {
        ESearchType searchType = ESearchType::R5;  ///< what is asked for
        std::string icon;                          ///< picture name
        std::string iconPath;                      ///< its folder
        std::string name;                          ///< display text
        int32_t maxLevel = 0;                      ///< config rows of the kind: levels 1 to `maxLevel`
    };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::FREE_UI; }
    /// Subscribes to the answer, shows the panel and rebuilds the kinds and the tabs.
    void OnUIEnable() override;
    /// Drops the dialog's subscriptions.
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// The kinds of the last showing, resource kinds first.
    [[nodiscard]] const std::vector<SearchItemData>& SearchItemDatas() const { return _searchItemDatas; }
    /// The chosen level.
    [[nodiscard]] int32_t SelectLevel() const { return _selectLevel; }
    /// The cells of the last answer (server positions) and the index of the next one to visit.
    [[nodiscard]] const std::vector<int32_t>& SearchPos() const { return _searchPos; }
    [[nodiscard]] int32_t JumpPosIndex() const { return _jumpPosIndex; }
    /// The tab widgets made so far.
    [[nodiscard]] const std::vector<UISlgMapSearchItem*>& ListItem() const { return _listItem; }

    eng::SceneObject* _imgMask = nullptr;     ///< the mask, which passes a tap on to what lies below
    eng::SceneObject* rootContent = nullptr;  ///< the panel
    eng::SceneObject* _tabResTemp = nullptr;  ///< one tab's template
    eng::SceneObject* _btnSearch = nullptr;   ///< `btnSearch`
    eng::SceneObject* _btnNext = nullptr;     ///< `btnNext`
    TabButtonGroup* _tabResGroup = nullptr;   ///< the kind tabs
    UICommonSlider* _selectCom = nullptr;     ///< the level picker
    SearchItemData _selectItems;              ///< the kind of the current tab

protected:
    void Awake() override;

private:
    /// The panel's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgMapSearch>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();

    void BuildItems();                                          ///< the two passes over the tables
    void BuildTabs();                                           ///< the tab widgets, then the selection
    void OnTabClick(int32_t index);                             ///< a tab's click, or the selection after a rebuild
    void OnLevelChange(int64_t value);                          ///< the picker's value
    void SetSearchState(bool search);                           ///< search state (true) or next state
    void OnClickSearch();                                       ///< asks the server
    void OnClickNext();                                         ///< visits the next cell of the answer
    void OnSearchResult(const std::vector<int32_t>& unitsPos);  ///< the answer

    std::vector<SearchItemData> _searchItemDatas;  ///< see SearchItemDatas
    int32_t _selectLevel = 1;                      ///< see SelectLevel
    std::vector<UISlgMapSearchItem*> _listItem;    ///< see ListItem
    std::vector<int32_t> _searchPos;               ///< see SearchPos
    int32_t _jumpPosIndex = 0;                     ///< see JumpPosIndex
};

}  // namespace wendle
