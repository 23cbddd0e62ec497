// The campaign's background-knowledge dialog: a recycling list of its chapters, the selected chapter's description
// and the campaign's popular-science video.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "config/tables/CampaignTables.gen.h"
#include "engine/core/Life.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "ui/framework/CGameUI.h"

namespace eng {
class RectTransform;
class SceneObject;
class Text;
}  // namespace eng

namespace wendle {

template <class Owner>
struct BoundWidget;

class CampaignData;
class ScrollViewEx;
class UICampaignChapterDescCom;
class UICampaignChapterItem;
class UILink;
class UIVideoPlayer;

/// The dialog of campaign function 1003, opened with a `CampaignUIData` whose `args[0]` is the campaign id. The
/// chapter rows report their clicks through `UICampaignChapterItem::ClickAction` from its creation until it hides.
class UICampaignPopularScience final : public CGameUI {
public:
    static constexpr const char* kResKey = "UI/Campaign/UICampaignPopularScience";  ///< layout
    static constexpr int32_t kFunc = 1003;  ///< the campaign function whose name is the title
    /// The image root of chapter banners.
    static constexpr const char* IconRoot = "Assets/ArtResources/Textures/Icons/Campaign/";

    [[nodiscard]] const CUILayer* GetLayer() const override { return &CUILayer::SUB_WINDOW; }
    void OnUIEnable() override;
    void OnUIDisable() override;

    /// Registers the class with the dialog registry (once).
    static void RegisterClass();

    /// Title, the campaign's chapters (the first one to select) and the list rebuilt at row 0; disposes the dialog
    /// when the campaign is unknown.
    void ShowContent();
    /// Fills a row that became visible; the chapter to select is selected and described.
    void UpdateList(int32_t index, eng::RectTransform* row);
    /// Moves the selection to `index` and describes its chapter; the selected index again does nothing.
    void ClickChapter(int32_t index);
    /// Sets the selection mark of the row at `index`, when that row is built.
    void SetSelect(int32_t index, bool selected);

    /// Shows the video layer and plays the campaign's video (music off while it plays); an empty or refused address
    /// leaves the layer empty and the music as it is.
    void ShowVideo();
    void HideVideo();  ///< click on the video layer
    /// Stops the video, hides its layer and turns the music on when the player's music setting is on.
    void StopVideo();

    /// True for an address the dialog plays: a package asset name, or an https address.
    [[nodiscard]] static bool IsPlayableAddress(std::string_view url);

    eng::Ref<UILink> _uiLink;
    eng::Ref<eng::Text> _txtTitle;
    eng::Ref<ScrollViewEx> _scrollView;
    eng::Ref<eng::RectTransform> _chapterTemp;
    eng::Ref<UICampaignChapterDescCom> _descCom;
    eng::Ref<eng::SceneObject> _videoContent;
    eng::Ref<UIVideoPlayer> _goVideoPlayer;
    std::vector<const JCCampaignChapterData*> _chapterList;
    std::map<eng::RectTransform*, eng::Ref<UICampaignChapterItem>> _listItem;
    std::vector<eng::Ref<eng::RectTransform>> _listPool;  ///< recycled rows, last in first out
    int32_t _campaignID = 0;
    std::shared_ptr<CampaignData> _campaignData;
    const JCCampaignChapterData* _showChapter = nullptr;
    int32_t _curIndex = -1;

protected:
    void Awake() override;

private:
    /// The dialog's widgets and what it binds to them.
    static const std::vector<BoundWidget<UICampaignPopularScience>>& Bindings();
    /// How a synthesised layout lays the widgets out (see "ui/framework/LayoutHints.h").
    static const std::vector<eng::WidgetRow>& LayoutHints();
    eng::RectTransform* GetItemTemp(int32_t index);
    void RecycleItem(int32_t index, eng::RectTransform* row);
    void VideoCompleted();  ///< `_VideoCompleted`
    UICampaignChapterItem* ItemOf(eng::RectTransform* row) const;

    std::shared_ptr<const JCCampaignChapter> chapters_;  ///< keeps the rows of `_chapterList` alive
};

}  // namespace wendle
