// The battle weapon info panel: its queue, the fill of one entry (kind picture, weapon items) and the slide-in.
#include "battle/ui/hud/UIBattleWeaponInfo.h"

#include <utility>

#include "base/weapons/WeaponData.h"
#include "battle/ui/hud/BattleInfoSlideIn.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using widget_show::SetText;

// Shows queued weapon lists one at a time as sliding panels. DisplayWeaponInfo only appends to the
// queue; Update takes the front entry once no slide-in runs and hands it to Show, which rebuilds
// the items and starts the slide. The slide's end callback clears _isPlaying, and that flag is
// what lets the next Update go on. Awake has to run first, because it records the home position
// and the alpha group that the other methods rely on.
void RegisterTypes(eng::UiTypeTable& table) {
    using T = UIBattleWeaponInfo;
    table.Register<T>(
        "UIBattleWeaponInfo",
        {eng::fields::MemberComponentRef<eng::Image, &T::_imgType>("_imgType", "Image"),
         eng::fields::MemberObjectRef<&T::_goRoot>("_goRoot"), eng::fields::MemberObjectRef<&T::_item>("_item")});
}

// Initialising this constant hands RegisterTypes to the type table, so no caller is needed; the
// value itself is never read.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterTypes);
    return true;
}();

/// The unit-kind picture's sprite; empty for a kind without one.
const char* KindSprite(EWeaponEquipType t) {
    switch (t) {
        case EWeaponEquipType::ShiBing:
            return "tanchu_01bubing";
        case EWeaponEquipType::TanKe:
            return "tanchu_03tanke";
        case EWeaponEquipType::FeiJi:
            return "tanchu_02feiji";
        default:
            return "";
    }
}

// Gives null both when the child is missing and when it carries no image.
eng::Image* ImageChild(eng::SceneObject& item, const char* name) {
    eng::SceneObject* o = item.FindChild(name);
    return o ? o->GetComponent<eng::Image>() : nullptr;
}

}  // namespace

std::vector<eng::WidgetRow> UIBattleWeaponInfo::WidgetRows(const std::string& at) {
    using eng::WidgetKind;
    // With `at` = "Root/info", path("_item") gives "Root/info/_item".
    const auto path = [&at](const char* sub) { return at + "/" + sub; };
    eng::WidgetRow panel{at, WidgetKind::Registered, "UIBattleWeaponInfo"};
    panel.values.emplace_back("_item", eng::LayoutValue::String(path("_item")));
    return {panel,
            {path("_item"), WidgetKind::Go, "", {}, 0, {}, true},
            {path("_item/imgBg"), WidgetKind::Img, ""},
            {path("_item/imgIcon"), WidgetKind::Img, ""},
            {path("_item/txtLv"), WidgetKind::Txt, ""}};
}

void UIBattleWeaponInfo::Awake() {
    group_ = GameObject().GetComponent<eng::CanvasGroup>();
    if (!group_) {
        group_ = GameObject().AddComponent<eng::CanvasGroup>();
    }
    // The panel only shows: it slides over the deploy bar and the field, where the player's presses go through it.
    group_->blocksRaycasts = false;
    // Anything queued before Awake runs is dropped here.
    _cacheList.clear();
    _curCache.reset();
    _isPlaying = false;
    // Home is read once, before any slide or Hide moves the panel; reading it again later could
    // take a shifted position for home.
    _original = transform().LocalPosition();
}

void UIBattleWeaponInfo::Update() {
    if (!_cacheList.empty() && !_isPlaying) {
        BattleWeaponInfoCache next = std::move(_cacheList.front());
        _cacheList.pop_front();
        Show(std::move(next));
    }
}

void UIBattleWeaponInfo::OnDisable() {
    // The tweens stop before the position is restored, so a running slide cannot move the panel
    // away from home again.
    battle_info::StopTweens(transform(), *group_);
    transform().SetLocalPosition(_original);
    _cacheList.clear();
    _curCache.reset();
    _isPlaying = false;
}

// Entries are neither merged nor checked: an empty list still gets its own slide-in, just without
// items.
void UIBattleWeaponInfo::DisplayWeaponInfo(EWeaponEquipType t, std::vector<std::shared_ptr<WeaponData>> list) {
    _cacheList.push_back(BattleWeaponInfoCache{t, std::move(list)});
}

// Counted from home and not from the current position, so repeated calls do not add up: home x 100
// gives -180 each time.
void UIBattleWeaponInfo::Hide() { transform().SetLocalPosition(_original + _moveOffset); }

void UIBattleWeaponInfo::Show(BattleWeaponInfoCache cache) {
    battle_info::StopTweens(transform(), *group_);
    if (eng::SceneObject* root = _goRoot.get()) {
        // DestroyImmediate takes the child out at once, which is what lets the count reach zero.
        // The template `_item` must not sit under `_goRoot`, or it would be destroyed too.
        while (root->ChildCount() > 0) {
            eng::DestroyImmediate(root->GetChild(root->ChildCount() - 1));
        }
    }
    _curCache = std::move(cache);
    _holdList = _curCache->list;
    // A kind without a sprite leaves the picture as the previous entry set it.
    if (const std::string kind = KindSprite(_curCache->t); !kind.empty()) {
        ImageRefHelperExt::SetSpriteDynamic(_imgType.get(), kind, _bgRoot);
    }
    if (_item && _goRoot) {
        for (const std::shared_ptr<WeaponData>& weapon : _holdList) {
            if (!weapon) {
                continue;
            }
            eng::SceneObject* item = eng::Instantiate(*_item, &_goRoot->transform());
            item->SetActive(true);
            // Quality 3 gives "zhgzs_bg_03".
            ImageRefHelperExt::SetSpriteDynamic(ImageChild(*item, "imgBg"), _bgName + std::to_string(weapon->Quality()),
                                                _bgRoot);
            ImageRefHelperExt::SetSpriteDynamic(ImageChild(*item, "imgIcon"), weapon->Icon(),
                                                std::string(WeaponData::IconRoot));
            eng::SceneObject* lv = item->FindChild("txtLv");
            SetText(lv ? lv->GetComponent<eng::Text>() : nullptr, "Lv." + std::to_string(weapon->Level()));
        }
    }
    // Set before the slide starts, so that an end callback arriving during the call is not
    // overwritten and the queue does not stall.
    _isPlaying = true;
    battle_info::SlideIn(transform(), *group_, _original, _moveOffset, [this] { _isPlaying = false; });
}

}  // namespace wendle
