// The campaign's background-knowledge dialog.
#include "battle/campaign/ui/popup/UICampaignPopularScience.h"

#include <string>
#include <utility>

#include "app/platform/GameSettings.h"
#include "app/ports/AudioPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignFuncData.h"
#include "battle/campaign/CampaignFuncMgr.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/info/UICampaignChapterDescCom.h"
#include "battle/campaign/ui/map/UICampaignChapterItem.h"
#include "config/JCManager.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutSynthesizer.h"
#include "engine/ui/Text.h"
#include "events/CEventManager.h"
#include "ui/common/media/UIVideoPlayer.h"
#include "ui/common/widgets/ScrollRowPool.h"
#include "ui/common/widgets/ScrollViewEx.h"
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/LayoutHints.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

// Drives a chapter browser with a video layer on top. Enabling the dialog reads the campaign id,
// loads that campaign's chapters and gives their count to the scroll view, which calls back for
// row sizes, row objects and row contents. Filling the row of the chapter to show triggers the
// first selection; later ones arrive through the static click callback of the row class. Both
// routes meet in ClickChapter, which keeps the current index, the marks and the description in
// step. The video runs beside this, and its press and its natural end both leave through
// StopVideo.
constexpr const char* kChapter = "goChapter";  ///< the chapter row template
constexpr const char* kVideo = "goVideo";      ///< the video panel

/// The video panel's player.
std::string Player() { return std::string(kVideo) + "/goVideoPlayer"; }

// Serves both the address check and the choice of URL type in ShowVideo, so the two agree on what
// counts as a web address. The match is case-sensitive.
constexpr std::string_view kHttps = "https://";

}  // namespace

// The dialog's widgets, each named once: the mask and close button (both close it), the title, the chapter panel, the
// chapter list with its hidden row template and the template's button, the play button, and the video panel (a press
// hides it) with its player.
const BindTable<UICampaignPopularScience>& UICampaignPopularScience::Bindings() {
    static const BindTable<UICampaignPopularScience> table = [] {
        using U = UICampaignPopularScience;
        using K = eng::WidgetKind;
        const std::string chapterName = kChapter;
        const std::string video = kVideo;
        return BindTable<U>{
            Bind::OnClick<CGameUI>(eng::WidgetRow{"imgMask", K::Img, {}}, &CGameUI::Dispose),
            Bind::OnClick<CGameUI>("btnClose", &CGameUI::Dispose),
            Bind::Text("txtTitle", &U::_txtTitle),
            Bind::Part("goPanel", &U::_descCom),
            Bind::Part("goList", &U::_scrollView),
            BoundWidget<U>(eng::WidgetRow{chapterName, K::Registered, "UICampaignChapterItem"},
                           [chapterName](U& u, UILink& link) {
                               // The lambda owns a copy of the name because the static table
                               // outlives the locals of this initializer. Without a template
                               // object the reference stays as it was.
                               if (eng::SceneObject* temp = link.Get(chapterName)) {
                                   u._chapterTemp = temp->GetComponent<eng::RectTransform>();
                               }
                           }),
            Bind::OnClick("btnPlay", &U::ShowVideo),
            Bind::Button(video, &U::_videoContent, &U::HideVideo),
            Bind::Part(Player(), &U::_goVideoPlayer),
        };
    }();
    return table;
}

// How the widgets are laid out: the chapter row template saved hidden with its button; the screen's player is the
// widget's own type, so its values reach it, with the picture and the engine's player beside it: it plays once and
// reports its end.
const LayoutHintTable& UICampaignPopularScience::LayoutHints() {
    static const LayoutHintTable hints = [] {
        using K = eng::WidgetKind;
        using V = eng::LayoutValue;
        eng::WidgetRow chapter = HiddenHint(kChapter);
        // Built while the chapter row still holds its name, since that row is moved into the table
        // below. The same string fills `_btnClick` and names the button's own row, so the two
        // cannot drift apart.
        const std::string button = chapter.name + "/btnClick";
        chapter.values = {{"_btnClick", V::String(button)}};
        eng::WidgetRow player = HintWithParts(Player(), {"RawImage", "VideoPlayer"});
        player.values = {{"Loop", V::Bool(false)}};
        return LayoutHintTable{std::move(chapter), eng::WidgetRow{button, K::Btn, {}}, std::move(player)};
    }();
    return hints;
}

void UICampaignPopularScience::RegisterClass() {
    RegisterBoundWithHints<UICampaignPopularScience, CGameUI>(kResKey, true, Bindings(), LayoutHints());
}

void UICampaignPopularScience::Awake() {
    CGameUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    widget_show::SetShown(_videoContent.get(), false);
    UICampaignChapterItem::ClickAction() = [this](int32_t index) { ClickChapter(index); };
    if (ScrollViewEx* list = _scrollView.get()) {
        list->SetUpdateFunc([this](int32_t index, eng::RectTransform* row) { UpdateList(index, row); });
        // Every row has the template's size, whatever its index; with no template the size is a
        // zero vector.
        list->SetItemSizeFunc([this](int32_t) {
            const eng::RectTransform* temp = _chapterTemp.get();
            return temp ? eng::Vector2{temp->rect().width, temp->rect().height} : eng::Vector2{};
        });
        list->SetItemGetAndRecycleFunc([this](int32_t index) { return GetItemTemp(index); },
                                       [this](int32_t index, eng::RectTransform* row) { RecycleItem(index, row); });
    }
}

void UICampaignPopularScience::OnUIEnable() {
    // Set again on every showing: hiding clears it, and a dialog shown again from the cache must hear its rows.
    UICampaignChapterItem::ClickAction() = [this](int32_t index) { ClickChapter(index); };
    const auto* payload = Payload<CampaignUIData>();
    // The pointer form of any_cast gives null for another type instead of throwing. A missing
    // payload, empty args or a first argument that is not an int32_t therefore all skip
    // ShowContent.
    const int32_t* id = payload && !payload->args.empty() ? std::any_cast<int32_t>(&payload->args[0]) : nullptr;
    if (id) {
        _campaignID = *id;
        ShowContent();
    }
}

void UICampaignPopularScience::OnUIDisable() {
    CEventManager::UnregEventHandler(this);
    // The callback slot is shared by all rows and its lambda holds a raw `this`, so it is emptied
    // when the dialog hides.
    UICampaignChapterItem::ClickAction() = nullptr;
}

void UICampaignPopularScience::ShowContent() {
    _campaignData = CampaignMgr::Instance()->GetCampaignData(_campaignID);
    if (!_campaignData) {
        Dispose();
        return;
    }
    const CampaignFuncData* func = CampaignFuncMgr::Instance()->GetFunctionData(kFunc);
    widget_show::SetText(_txtTitle.get(), func ? func->name() : std::string());
    chapters_ = JCManager::Instance()->GetConfig<JCCampaignChapter>();
    _chapterList = chapters_ ? chapters_->GetCampaignChapter(_campaignID) : std::vector<const JCCampaignChapterData*>();
    // Set before the list is updated, because UpdateList compares each row's chapter with it to
    // decide which one to select. With no chapters it is null and no row gets selected.
    _showChapter = _chapterList.empty() ? nullptr : _chapterList.front();
    if (ScrollViewEx* list = _scrollView.get()) {
        list->UpdateData(static_cast<int32_t>(_chapterList.size()), true);
        list->ScrollTo(0);
    }
}

// Looks the row up without inserting, so an unknown or null row gives null and leaves the map
// unchanged.
UICampaignChapterItem* UICampaignPopularScience::ItemOf(eng::RectTransform* row) const {
    const auto it = _listItem.find(row);
    return it != _listItem.end() ? it->second.get() : nullptr;
}

void UICampaignPopularScience::UpdateList(int32_t index, eng::RectTransform* row) {
    if (!row || index < 0 || static_cast<size_t>(index) >= _chapterList.size()) {
        return;
    }
    UICampaignChapterItem* item = ItemOf(row);
    if (!item) {
        // Runs once per row object: the component is remembered under the row, so a row that comes
        // back from the pool skips both the lookup and InitBase.
        item = row->GetComponent<UICampaignChapterItem>();
        if (!item) {
            return;
        }
        _listItem[row] = item;
        item->InitBase();
    }
    const JCCampaignChapterData* chapter = _chapterList[static_cast<size_t>(index)];
    item->Show(chapter, index);
    // A recycled row may still carry the mark of the chapter it showed before, so the mark is
    // cleared first and set again only on a match.
    item->SetSelect(false);
    if (_showChapter && chapter && chapter->id == _showChapter->id) {
        // Marked directly because ClickChapter returns early when this index is already current,
        // as when the selected row scrolls back into view.
        item->SetSelect(true);
        ClickChapter(index);
    }
}

void UICampaignPopularScience::ClickChapter(int32_t index) {
    if (index == _curIndex || index < 0 || static_cast<size_t>(index) >= _chapterList.size()) {
        return;
    }
    // Order matters: the old mark goes while `_curIndex` still names it. Going from row 0 to row 2
    // clears 0, stores 2, then marks 2. On the first selection `_curIndex` is -1, which SetSelect
    // ignores.
    SetSelect(_curIndex, false);
    _curIndex = index;
    SetSelect(index, true);
    // Also tells UpdateList which chapter to mark when its row is filled again later.
    _showChapter = _chapterList[static_cast<size_t>(index)];
    if (UICampaignChapterDescCom* desc = _descCom.get(); desc && _showChapter) {
        desc->ShowDesc(*_showChapter);
    }
}

void UICampaignPopularScience::SetSelect(int32_t index, bool selected) {
    ScrollViewEx* list = _scrollView.get();
    if (!list || index < 0 || static_cast<size_t>(index) >= _chapterList.size()) {
        return;
    }
    // A row without a known item is skipped; it gets its mark from UpdateList once it is filled.
    if (UICampaignChapterItem* item = ItemOf(list->GetItem(index))) {
        item->SetSelect(selected);
    }
}

// Takes a spare row first and makes a new one from the template only when the pool has none. The
// index plays no part, since UpdateList fills the contents.
eng::RectTransform* UICampaignPopularScience::GetItemTemp(int32_t) {
    eng::RectTransform* row = scroll_rows::TakeSpare(_listPool);
    return row ? row : scroll_rows::NewRow(_chapterTemp.get());
}

void UICampaignPopularScience::RecycleItem(int32_t, eng::RectTransform* row) {
    if (row) {
        // The row's entry in `_listItem` stays, so its item is found again on reuse.
        _listPool.emplace_back(row);
    }
}

bool UICampaignPopularScience::IsPlayableAddress(std::string_view url) {
    if (url.starts_with(kHttps)) {
        return url.size() > kHttps.size();
    }
    // A package asset: a plain name under the package, no scheme, no way out of its folder.
    return !url.empty() && url.find(':') == std::string_view::npos && url.front() != '/' &&
           url.find("..") == std::string_view::npos && url.find('\\') == std::string_view::npos;
}

void UICampaignPopularScience::ShowVideo() {
    widget_show::SetShown(_videoContent.get(), true);
    const std::string url = _campaignData ? _campaignData->scienceVideoUrl() : std::string();
    if (url.empty()) {
        return;
    }
    if (!IsPlayableAddress(url)) {
        // Only package assets and https addresses play: config text must not reach any other scheme.
        eng::Logger::Write(eng::LogType::Error, "popular-science video refused: " + eng::PeerText(url));
        return;
    }
    if (UIVideoPlayer* player = _goVideoPlayer.get()) {
        // The type is set before Play. An address without the https prefix has already passed the
        // package-name rules here, so it is played from the streaming assets.
        player->UrlType =
            url.starts_with(kHttps) ? UIVideoPlayer::EnumUrlType::Full : UIVideoPlayer::EnumUrlType::StreamingAssets;
        player->Play(url, [this] { VideoCompleted(); });
    }
    AudioPort::Current()->BgmEnable(false);
}

void UICampaignPopularScience::HideVideo() { StopVideo(); }

void UICampaignPopularScience::VideoCompleted() { StopVideo(); }

void UICampaignPopularScience::StopVideo() {
    if (UIVideoPlayer* player = _goVideoPlayer.get()) {
        player->TryStop();
    }
    widget_show::SetShown(_videoContent.get(), false);
    // The music comes back by the player's setting, not by its state before the video.
    if (GameSettings::Instance()->BgmOn()) {
        AudioPort::Current()->BgmEnable(true);
    }
}

}  // namespace wendle
