// The quest dialog: the chapter page with its reward and the main and side quests page.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "player/TaskMgr.h"
#include "ui/common/widgets/ServerListBound.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class RedDotCom;
class UIPropItem;
class UIQuestItem;

/// Opened by the hall's quest icon with no context; it only shows and asks through the task and quest managers.
class UIQuestDialog final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Quest/UIQuestDialog";
    static constexpr const char* kBannerRoot = "Assets/ArtResources/Textures/Atlas/Quest/";
    static constexpr const char* kChapterRoot = "Assets/ArtResources/Textures/FullTextures/Quest/";

    enum class EQuestTouchType : int32_t { Chapter = 0, Main = 1 };

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::DIALOGUE_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Chooses the tab to open from the quests' states.
    void CheckTab();
    void OnClickChapter();
    void OnClickMain();
    void UpdateTab();
    /// Rebuilds the open page.
    void UpdateScrollView();
    void ClearList();
    void CheckTabDot();
    void OnClickChapterReward();
    void OnClickClose() { Close(); }

    [[nodiscard]] EQuestTouchType TouchType() const { return _touchType; }
    [[nodiscard]] const std::vector<eng::Ref<UIQuestItem>>& Items() const { return _itemList; }
    [[nodiscard]] const std::vector<eng::Ref<UIPropItem>>& ChapterRewards() const { return _chapterList; }
    [[nodiscard]] const std::vector<eng::Ref<eng::Image>>& Banners() const { return _bannerList; }
    /// The main quests' tab button, shown once the main quests are open.
    [[nodiscard]] const eng::Button* MainTabButton() const { return _btnMain.get(); }
    /// The chapter reward's button, on once every quest of the chapter is claimed.
    [[nodiscard]] const eng::Button* ChapterRewardButton() const { return _btnChapterReward.get(); }

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    eng::Ref<UIQuestItem> _taskItem;
    eng::Ref<eng::SceneObject> _goChapterReward;
    eng::Ref<UIPropItem> _propItem;
    eng::Ref<eng::SceneObject> _goChapter;
    eng::Ref<eng::SceneObject> _goMain;
    eng::Ref<eng::SceneObject> _goChapterContent;
    eng::Ref<eng::SceneObject> _goMainContent;
    eng::Ref<eng::Button> _btnChapterReward;
    eng::Ref<eng::Button> _btnChapter;
    eng::Ref<eng::Button> _btnMain;
    eng::Ref<eng::Image> _imgBanner;
    eng::Ref<eng::Image> _imgChapter;
    eng::Ref<eng::Text> _txtChapter;
    eng::Ref<eng::Text> _txtChapterTitle;
    eng::Ref<RedDotCom> _goChapterDot;
    eng::Ref<RedDotCom> _goMainDot;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UIQuestDialog>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    void Open(EQuestTouchType type);
    UIQuestItem* AddRow(eng::SceneObject* parent);
    void AddBanner(const char* picture, const char* textKey, uint8_t r, uint8_t g, uint8_t b);
    void OnChapterRewardsSuccess();

    std::vector<eng::Ref<UIQuestItem>> _itemList;
    ServerListBound chapterRows_{"UIQuestDialog", "chapter quests",
                                 ServerListBound::kScrolledRows};  ///< the chapter rows made
    ServerListBound mainRows_{"UIQuestDialog", "main quests",
                              ServerListBound::kScrolledRows};  ///< the main quest rows made
    ServerListBound sideRows_{"UIQuestDialog", "side quests",
                              ServerListBound::kScrolledRows};  ///< the side quest rows made
    std::vector<eng::Ref<UIPropItem>> _chapterList;
    std::vector<eng::Ref<eng::Image>> _bannerList;
    EQuestTouchType _touchType = EQuestTouchType::Chapter;
};

}  // namespace wendle
