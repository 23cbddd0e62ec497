// The campaign screen's map panel.
#include "battle/campaign/ui/map/UICampaignMap.h"

#include <string>
#include <string_view>
#include <utility>

#include "app/AssetsLoader.h"
#include "app/Global.h"
#include "app/ports/AudioPort.h"
#include "battle/campaign/CampaignData.h"
#include "battle/campaign/CampaignIntelligenceData.h"
#include "battle/campaign/CampaignMgr.h"
#include "battle/campaign/ui/intelligence/UICampaignIntelligenceMapItem.h"
#include "battle/campaign/ui/map/CampaignMapFile.h"
#include "battle/campaign/ui/map/UICampaignMapItem.h"
#include "battle/campaign/ui/map/UICampaignProcessRoot.h"
#include "battle/campaign/ui/map/UICampaignStageRoot.h"
#include "engine/assets/PackageManifest.h"
#include "engine/core/GlobalState.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "events/catalog/CampaignEvents.gen.h"
#include "events/catalog/CEvent.h"
#include "events/CEventManager.h"
#include "ui/common/resources/ResObject.h"
#include "ui/shared/UIPopMenu.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignMap;

/// What the map keeps for the process: the shared pop-up menu and the loading count.
struct MapStatics {
    // Set by the map's `Awake` and read by each item's `Awake`; being a `Ref`, it does not own the
    // menu.
    eng::Ref<UIPopMenu> popMenu;
    // Lives outside the panel, so it outlasts a single showing and has to be reset by hand in
    // `OnUIEnable`, on a stage change and in `OnUIDisable`.
    int32_t mapLoadedNum = 0;
};

void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>(
        "UICampaignMap",
        {MemberComponentRef<eng::RectTransform, &T::_mapIntelligenceContent>("_mapIntelligenceContent",
                                                                             "RectTransform"),
         MemberComponentRef<eng::RectTransform, &T::_mapIntelligenceItem>("_mapIntelligenceItem", "RectTransform"),
         MemberComponentRef<eng::RectTransform, &T::_mapItemContent>("_mapItemContent", "RectTransform"),
         MemberComponentRef<UIPopMenu, &T::_popMenu>("_popMenu", "UIPopMenu")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

/// An asset key the map may load: relative, inside the asset root, without a scheme.
bool SafeKey(std::string_view key) {
    // Also catches the empty key that `InitMap` builds when there is no campaign data. The colon
    // test refuses anything with a scheme or drive letter, such as "file:x", before the engine's
    // own check.
    return !key.empty() && key.find(':') == std::string_view::npos && eng::IsSafeAssetLocation(key);
}

// Compares the squared length, so the limit is a length of 0.00001: (0, 0, 0) counts as zero,
// (0.001, 0, 0) gives 0.000001 and does not.
bool IsZero(const eng::Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

}  // namespace

void UICampaignMap::RegisterClass() {}

UIPopMenu* UICampaignMap::PopMenu() { return eng::Global<MapStatics>().popMenu.get(); }

int32_t& UICampaignMap::MapLoadedNum() { return eng::Global<MapStatics>().mapLoadedNum; }

// Has to run before any map item wakes, because an item copies the shared menu once in its own
// `Awake`.
void UICampaignMap::Awake() { eng::Global<MapStatics>().popMenu = _popMenu; }

// The layer that moves is the parent, so the stage roots and items below `_mapItemContent` travel
// with it.
eng::RectTransform* UICampaignMap::MovingLayer() const {
    return _mapItemContent ? widget_show::Rect(_mapItemContent->GameObject().parent()) : nullptr;
}

bool UICampaignMap::Focusing() const {
    const eng::Tween* running = _tweener.get();
    return running && running->IsPlaying();
}

// `loading_` keeps its value after the routine ends by itself, so the handle alone proves nothing
// and the scene's runner is asked. `IsAlive` is tested before the scene is reached through the
// object.
bool UICampaignMap::Loading() const {
    return loading_ && IsAlive() && GameObject().scene().Routines().IsRunning(loading_);
}

// Null means either that no root has this stage number or that the root has since been destroyed.
UICampaignStageRoot* UICampaignMap::StageRoot(int32_t stage) const {
    auto it = _stageObjs.find(stage);
    return it != _stageObjs.end() ? it->second.get() : nullptr;
}

// The layout key is the item's identity. An entry whose object is gone also yields null, so its
// layout may be made again.
eng::SceneObject* UICampaignMap::MadeItem(const std::string& key) const {
    for (const auto& [made, item] : _listMapItem) {
        if (made == key) {
            return item.get();
        }
    }
    return nullptr;
}

void UICampaignMap::OnUIEnable() {
    // Drops earlier registrations first, so enabling twice in a row does not leave two handlers
    // that each refresh the map.
    CEventManager::UnregEventHandler(this);
    CEventManager::RegEventHandler<CEvent::CampaignUpdateScore>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateScore&) { ShowContent(); });
    CEventManager::RegEventHandler<CEvent::CampaignUpdateStage>(
        this, [this](const EventSender&, const CEvent::CampaignUpdateStage&) {
            // Count and list are reset before `ShowContent`. An old list would make `InitMapItem`
            // skip a layout that the new stage shares with the old one. `_mapLoaded` is kept, so a
            // stage already read is not read again.
            MapLoadedNum() = 0;
            // The items made stay below the old stage's root, which hides.
            _listMapItem.clear();
            ShowContent();
        });
    CEventManager::RegEventHandler<CEvent::UpdateIntelligence>(
        this, [this](const EventSender&, const CEvent::UpdateIntelligence&) { ShowContent(); });
    // Emptied so that `InitRoot` collects the roots again and runs each one's set-up for this
    // showing.
    _stageObjs.clear();
    MapLoadedNum() = 0;
    MoveFocus();
    InitRoot();
    AudioPort::Current()->SetBgm(kBgm);
}

// Puts the layer at the point saved by `OnUIDisable`. Only when that point is zero, and no focus
// tween is playing, does it slide to the current stage's focus over half a second.
void UICampaignMap::MoveFocus() {
    eng::RectTransform* layer = MovingLayer();
    if (!layer) {
        return;
    }
    const eng::Vector3 saved = CampaignMgr::MapPoint;
    layer->SetAnchoredPosition(eng::Vector2(saved.x, saved.y));
    if (!IsZero(saved) || Focusing() || !_campaignData) {
        return;  // a later showing stands where the map was hidden
    }
    const eng::Vector3 focus = _campaignData->GetCurStageFocus();
    if (IsZero(focus)) {
        eng::Logger::Write(eng::LogType::Warning, "campaign map: no focus point for stage " +
                                                      std::to_string(_campaignData->CurStage()) +
                                                      "; the map stays at the zero point");
        return;
    }
    // The completion callback goes through a `Ref` instead of a bare `this`, so a tween that ends
    // after the panel is gone does nothing.
    eng::Ref<UICampaignMap> self(this);
    auto& tween = eng::DOAnchorPos(*layer, eng::Vector2(focus.x, focus.y), kFocusSeconds);
    tween.SetEase(eng::Ease::Linear);
    tween.SetTarget(this, Life());
    tween.OnComplete([self] {
        if (UICampaignMap* map = self.get()) {
            map->_tweener = nullptr;
        }
    });
    _tweener = &tween;
}

void UICampaignMap::InitRoot() {
    if (!_mapItemContent) {
        return;
    }
    std::vector<UICampaignStageRoot*> roots;
    // The search covers all levels below the content node, so the roots need not be its direct
    // children.
    _mapItemContent->GameObject().GetComponentsInChildren(roots, true);
    for (UICampaignStageRoot* root : roots) {
        // The first root found for a stage number wins; a second one with the same number is
        // neither stored nor set up.
        if (_stageObjs.contains(root->Stage)) {
            continue;
        }
        _stageObjs.emplace(root->Stage, root);
        root->InitRoot();
    }
}

// Takes one of three paths: a stage already read is only refreshed, a stage being read is left to
// its routine, and any other stage starts a new routine. It can therefore be called on every
// event.
void UICampaignMap::ShowContent() {
    if (!_campaignData) {
        return;
    }
    const int32_t stage = _campaignData->CurStage();
    if (auto it = _mapLoaded.find(stage); it != _mapLoaded.end()) {
        // Takes the stored entry count as progress, since nothing will be loaded for this stage.
        // With a stored 0 there are no items, and the refresh is left out.
        MapLoadedNum() = it->second;
        if (MapLoadedNum() != 0) {
            ShowInfo();
        }
        return;
    }
    if (Loading()) {
        if (loadingStage_ == stage) {
            return;  // that routine shows the stage when it is done
        }
        StopLoading();  // the stage changed while another one was read
    }
    // Noted next to the handle so that a later call can tell whether the running routine is for
    // the same stage.
    loadingStage_ = stage;
    loading_ = StartRoutine(InitMap());
    if (MapLoadedNum() != 0) {
        ShowInfo();
    }
}

// Can be called with nothing running. The stage goes back to -1 so that the bookkeeping names no
// stage while no routine is held.
void UICampaignMap::StopLoading() {
    if (loading_) {
        StopRoutine(loading_);
    }
    loading_ = {};
    loadingStage_ = -1;
}

// Reads the map file, keeps the current stage's entries and makes them one after another. A
// refused key, a missing loader, an empty file or a parse error all leave `entries` empty, and the
// routine still runs to `ShowInfo`.
eng::Routine UICampaignMap::InitMap() {
    std::vector<MapItemData> entries;
    const std::string key = _campaignData ? _campaignData->MapResDir() + "/map.txt" : std::string();
    const std::shared_ptr<AssetsLoader>& loader = Global::asset_loader_plus();
    if (!SafeKey(key)) {
        eng::Logger::Write(eng::LogType::Error, "campaign map: refused the map file key \"" + key + "\"");
    } else if (loader) {
        ResLoadHandle handle = loader->AsyncLoadFromCache(key);
        // Yields between polls, so the frame goes on while the file loads.
        while (!handle.IsDone()) {
            co_await eng::WaitSeconds{0.01};
        }
        const auto text = handle.ObjectAs<TextAsset>();
        if (text && !text->bytes().empty()) {
            auto read = CampaignMapFile::Read(text->bytes());
            if (read) {
                entries = std::move(read.value());
            } else {
                eng::Logger::Write(eng::LogType::Error, "campaign map " + key + ": " + read.error());
            }
        }
    }
    // Read after the wait, so the filter uses the stage that is current now, not the one from when
    // loading began.
    const int32_t stage = _campaignData ? _campaignData->CurStage() : 0;
    entries = CampaignMapFile::StageItems(std::move(entries), stage);
    // Recorded even when it is 0, which marks the stage as read; `ShowContent` then does not open
    // the file again until `OnUIDisable` clears the map. `try_emplace` leaves an existing count
    // alone.
    _mapLoaded.try_emplace(stage, static_cast<int32_t>(entries.size()));
    for (MapItemData& entry : entries) {
        co_await InitMapItem(std::move(entry));
        // Counts each entry whatever became of it, because `InitMapItem` returns normally on
        // failure too. Three entries with one broken layout still add 3.
        ++MapLoadedNum();
    }
    ShowInfo();
    co_await eng::NextFrame{};
}

eng::Routine UICampaignMap::InitMapItem(MapItemData mapItemData) {
    // Two entries with the same layout give one object; the second only costs a frame and is
    // counted by the caller.
    if (MadeItem(mapItemData.prefabPath)) {
        co_await eng::NextFrame{};
        co_return;
    }
    UICampaignStageRoot* root = StageRoot(mapItemData.stage);
    // An item needs both a root for its stage and a band for its process. Without them there is
    // nowhere to hang it, so its layout is not even loaded.
    UICampaignProcessRoot* band = root ? root->GetProcessRoot(mapItemData.process) : nullptr;
    if (!band) {
        co_await eng::NextFrame{};
        co_return;
    }
    const std::shared_ptr<AssetsLoader>& loader = Global::asset_loader_plus();
    std::shared_ptr<TemplateObject> layout;
    if (!SafeKey(mapItemData.prefabPath)) {
        eng::Logger::Write(eng::LogType::Error,
                           "campaign map: refused the item layout key \"" + mapItemData.prefabPath + "\"");
    } else if (loader) {
        ResLoadHandle handle = loader->AsyncLoadFromCache(mapItemData.prefabPath);
        while (!handle.IsDone()) {
            co_await eng::WaitSeconds{0.01};
        }
        layout = handle.ObjectAs<TemplateObject>();
    }
    eng::Ref<UICampaignProcessRoot> parent(band);
    if (!layout || !layout->root() || !parent) {
        // Counted as done all the same, so the loading screen never waits for it.
        eng::Logger::Write(eng::LogType::Error,
                           "campaign map: the item layout " + mapItemData.prefabPath + " did not load");
        co_await eng::NextFrame{};
        co_return;
    }
    eng::SceneObject* made = eng::Instantiate(*layout->root(), &parent->transform());
    if (made) {
        if (!MadeItem(mapItemData.prefabPath)) {
            _listMapItem.emplace_back(mapItemData.prefabPath, made);
        }
        // The clamp turns -1 into 0; cast straight to `size_t` it would become a huge index.
        // Entries arrive in rising sibling order, so lower places are filled first.
        made->SetSiblingIndex(static_cast<size_t>(std::max(0, mapItemData.siblingIndex)));
    }
    co_await eng::NextFrame{};
}

// The order matters during a mission. `SetMapShow` first applies the real progress,
// `SetIntelligence` then looks for its item among the active bands and copies its position, and
// only after that are the roots given -1 for stage and process.
void UICampaignMap::ShowInfo() {
    if (!_campaignData) {
        return;
    }
    const bool intel = _campaignData->IsHaveIntelligenceData();
    SetMapShow(_campaignData->CurStage(), _campaignData->StageProcess());
    widget_show::SetShown(_mapIntelligenceContent.get(), intel);
    if (intel) {
        SetIntelligence();
        SetMapShow(-1, -1);
    }
}

void UICampaignMap::SetMapShow(int32_t stage, int32_t process) {
    // A destroyed root stays in the map as an empty `Ref` and is passed over.
    for (const auto& [number, root] : _stageObjs) {
        if (root) {
            root->SetCurState(stage, process);
        }
    }
}

void UICampaignMap::SetIntelligence() {
    UICampaignMapItem* found = nullptr;
    for (const auto& [key, made] : _listMapItem) {
        UICampaignMapItem* item = made ? made->GetComponent<UICampaignMapItem>() : nullptr;
        const eng::SceneObject* band = item ? item->GameObject().parent() : nullptr;
        // Only an item directly below an active band counts, and its first function must be the
        // intelligence one. The loop has no early exit, so the last match in creation order is
        // used.
        if (item && band && band->ActiveSelf() && item->GetItemFuncID() == kIntelligencePlay) {
            found = item;
        }
    }
    if (!found || !_mapIntelligenceContent) {
        return;
    }
    // Moves the whole marker container onto the found item, so the markers made below it follow.
    _mapIntelligenceContent->SetPosition(found->transform().position());
    InitIntelligence();
}

// Hides every marker, then shows one per active event, reusing those made earlier. With two
// markers and three events, the first two are reused and a third is made; with one event, the
// second stays hidden.
void UICampaignMap::InitIntelligence() {
    for (const eng::Ref<UICampaignIntelligenceMapItem>& marker : _listItem) {
        widget_show::SetShown(marker.get(), false);
    }
    if (!_campaignData || !_mapIntelligenceContent) {
        return;
    }
    const auto events = _campaignData->intelligenceData().GetActiveIntelligence();
    for (size_t i = 0; i < events.size(); ++i) {
        UICampaignIntelligenceMapItem* marker = i < _listItem.size() ? _listItem[i].get() : nullptr;
        if (!marker && _mapIntelligenceItem) {
            eng::SceneObject* made =
                eng::Instantiate(_mapIntelligenceItem->GameObject(), &_mapIntelligenceContent->transform());
            marker = made ? made->GetComponent<UICampaignIntelligenceMapItem>() : nullptr;
            if (!marker) {
                eng::Logger::Write(eng::LogType::Error, "campaign map: the marker template holds no marker");
                return;
            }
            // Cuts off a dead entry at `i`, so the new marker lands at index `i` and keeps
            // matching event `i`.
            _listItem.resize(i);
            _listItem.emplace_back(marker);
        }
        if (!marker) {
            return;
        }
        widget_show::SetShown(marker, true);
        marker->Show(_campaignData->ID, events[i]);
    }
}

void UICampaignMap::OnUIDisable() {
    // Stopped first, so the routine cannot add an item while the list is being destroyed and
    // cleared.
    StopLoading();
    for (auto& [key, made] : _listMapItem) {
        if (made) {
            eng::DestroyImmediate(made.get());
        }
    }
    _listMapItem.clear();
    // Forgetting the counts goes with destroying the items: the next `ShowContent` must load the
    // stage again instead of taking it as done.
    _mapLoaded.clear();
    MapLoadedNum() = 0;
    if (eng::RectTransform* layer = MovingLayer()) {
        const eng::Vector2 at = layer->AnchoredPosition();
        // Kept outside the panel for the next `MoveFocus`. A layer left exactly at the zero point
        // reads as nothing saved, so the focus slide plays again.
        CampaignMgr::MapPoint = eng::Vector3(at.x, at.y, 0.0f);
    }
    CEventManager::UnregEventHandler(this);
}

}  // namespace wendle
