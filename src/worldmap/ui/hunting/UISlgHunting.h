// The world-map hunting event dialog: the monster level pick, free and paid searches, the own monsters, the counters,
// the ranking head and the event shop tab.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/tables/JCActivity.gen.h"
#include "engine/core/Life.h"
#include "engine/math/Color.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/RankMgr.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CommonStorePage;
class ScrollViewFiller;
class UIResItem;
class UISlgHuntingMonster;
struct JCNormalData;
struct JCPropData;
struct ZoneUnitData;

/// Opened by its registered name with no context. Counters come from player variables and item counts, monsters from
/// the world map's monster store, the ranking from the rank manager; it keeps nothing past its showing but its cells.
class UISlgHunting final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Slg/UISlgHunting";
    static constexpr int32_t kActivity = 4101;
    static constexpr int32_t kFirstShop = 21008;
    static constexpr int32_t kSecondShop = 21007;
    static constexpr const char* kTabRoot = "Assets/ArtResources/Textures/Atlas/SlgOccupySystemGlobal/";
    static constexpr const char* kButtonRoot = "Assets/ArtResources/Textures/Atlas/Common/";
    static constexpr const char* kQuestDialog = "UISlgHuntingQuest";
    static constexpr const char* kRankDialog = "UISlgHuntingRank";
    static constexpr eng::Color kShortColor{1, 0, 0, 1};

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    void OnClickClose() { Close(); }
    void OnClickFree();  ///< the single search
    void OnClickPlus();  ///< the plus search
    void OnClickSub();
    void OnClickAdd();
    void OnSliderChanged(float value);
    void ShowMainTab();
    void ShowShopTab();
    void OnTimer();
    /// The monster cells from the reply's list (null: none received).
    void UpdateMonster(const std::shared_ptr<const std::vector<std::shared_ptr<ZoneUnitData>>>& units);

    [[nodiscard]] int32_t RemainNumber() const { return _remainNumber; }
    [[nodiscard]] int32_t TouchNumber() const { return _touchNumber; }
    [[nodiscard]] const std::vector<eng::Ref<UISlgHuntingMonster>>& Monsters() const { return _monsterList; }
    [[nodiscard]] CommonStorePage* Store() const;

    /// Registers the class and its cells with the dialog registry (once).
    static void RegisterClass();

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UISlgHunting>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void OnClickRankReward();  ///< the ranking rewards
    void OnClickQuest();       ///< the hunting quests
    void OnClickInfo();        ///< the rules, in the notice dialog

    /// Element `i` of a configuration list, or none (logged once per list and index).
    std::optional<int32_t> Element(const std::vector<int32_t>* list, size_t i, const char* what);
    std::optional<int32_t> FreeAt(size_t i);
    std::optional<int32_t> ArgAt(size_t i);
    void UpdateMainTab();
    void UpdateLevel();
    void UpdateProp();
    void UpdateButton();
    void UpdateRank();
    /// Whether the own monster cap was reached (tip shown).
    bool AtMonsterCap();
    void PaidSearch(std::optional<int32_t> cost);
    void SetTabs(bool main);

    eng::Ref<eng::Text> _txtTimer;
    eng::Ref<eng::Text> _txtNumber;
    eng::Ref<eng::Slider> _sliderCount;
    eng::Ref<ScrollViewFiller> _svfScrollView;
    eng::Ref<eng::SceneObject> _rankItem;
    eng::Ref<eng::Text> _txtRankTip;
    eng::Ref<eng::Text> _txtTodayCount;
    eng::Ref<eng::SceneObject> _goOnceText;
    eng::Ref<eng::Text> _txtOnceNumber;
    eng::Ref<UIResItem> _goResItem;
    eng::Ref<eng::Image> _imgFreeDot;
    eng::Ref<eng::Image> _imgPlusDot;
    eng::Ref<eng::Text> _txtTips;
    eng::Ref<eng::Text> _txtPoint;
    eng::Ref<eng::Button> _btnHuntingFree;
    eng::Ref<eng::Text> _txtFree;
    eng::Ref<eng::Text> _txtPlusNumber;
    eng::Ref<eng::SceneObject> _btnTabMain;
    eng::Ref<eng::SceneObject> _btnTabShop;
    eng::Ref<eng::SceneObject> _btnQuest;
    eng::Ref<eng::SceneObject> _goMainNode;
    eng::Ref<eng::SceneObject> _store;
    eng::Ref<eng::SceneObject> _goContent;
    eng::Ref<eng::SceneObject> _goHuntingMonster;

    std::shared_ptr<JCNormalData> _normalConfig;
    std::shared_ptr<const JCPropData> _propConfig;
    int32_t _remainNumber = 0;
    int32_t _touchNumber = 0;
    std::vector<eng::Ref<UISlgHuntingMonster>> _monsterList;
    std::shared_ptr<const std::vector<std::shared_ptr<ZoneUnitData>>> _dataUnits;
    std::optional<JCActivityData> _config;   ///< a copy: the activity list may be rebuilt while the dialog shows
    RankMgr::PlayerList _rankRows;           ///< the ranking list shown
    std::set<std::string> _reportedMissing;  ///< configuration elements already logged as missing
};

}  // namespace wendle
