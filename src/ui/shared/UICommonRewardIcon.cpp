// The reward picture with its background and count.
#include "ui/shared/UICommonRewardIcon.h"

#include <memory>
#include <string>
#include <utility>

#include "config/items/CItemData.h"
#include "config/items/ItemLookups.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/Util.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/HeroCardItem.h"
#include "ui/shared/UICommonEquipItem.h"
#include "ui/shared/UIPopItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"

namespace wendle {
namespace {

// Shows one reward row as picture, background and count, and builds the text panel its tap opens.
// SetReward keeps the row and switches the parts' visibility by reward kind; OnClickTouch later
// reads that row and the hero-card data found along with it. AddCopy and DestroyCopies manage runs
// of such widgets: the caller holds the list, the first appends to it and the second empties it.
// HideFrameAndNumber restyles a widget that is already filled.
constexpr const char* kCommonAtlas = "Assets/ArtResources/Textures/Atlas/Common/";

// The two special views are built ahead of the list because their optional flag has to be set
// before they go in. The other four fields keep the flag's default. The quoted names are the keys
// the fields are registered under, so renaming a member does not require changing its string.
void RegisterType(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UICommonRewardIcon;
    eng::UiField equip = ComponentRef<T, UICommonEquipItem>(
        "_equipItem", "UICommonEquipItem", [](const T& t) { return t._equipItem.get(); },
        [](T& t, UICommonEquipItem* e) { t._equipItem = e; });
    equip.optional = true;
    eng::UiField card = ComponentRef<T, HeroCardItem>(
        "_heroCardIcon", "HeroCardItem", [](const T& t) { return t._heroCardIcon.get(); },
        [](T& t, HeroCardItem* c) { t._heroCardIcon = c; });
    card.optional = true;
    table.Register<T>("UICommonRewardIcon",
                      {ComponentRef<T, eng::Image>(
                           "_imgIcon", "Image", [](const T& t) { return t._imgIcon.get(); },
                           [](T& t, eng::Image* i) { t._imgIcon = i; }),
                       ComponentRef<T, eng::Text>(
                           "_txtCount", "Text", [](const T& t) { return t._txtCount.get(); },
                           [](T& t, eng::Text* x) { t._txtCount = x; }),
                       std::move(equip), std::move(card),
                       ComponentRef<T, eng::Button>(
                           "_btnTouch", "Button", [](const T& t) { return t._btnTouch.get(); },
                           [](T& t, eng::Button* b) { t._btnTouch = b; }),
                       ComponentRef<T, eng::Image>(
                           "_imgBackground", "Image", [](const T& t) { return t._imgBackground.get(); },
                           [](T& t, eng::Image* i) { t._imgBackground = i; })});
}

// Initialized for its side effect alone, which ships RegisterType before any code can ask this
// file for it at run time.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterType);
    return true;
}();

using widget_show::SetShown;

}  // namespace

// The tap handler is attached here once; SetReward merely shows or hides the button and never
// touches its listeners.
void UICommonRewardIcon::Awake() {
    if (eng::Button* b = _btnTouch.get()) {
        b->onClick.AddListener(eng::Delegate<void()>(this, &UICommonRewardIcon::OnClickTouch));
    }
}

// The count is written before the kinds are told apart, so it is set for every reward, as are the
// background sprite and the tap area at the end.
void UICommonRewardIcon::SetReward(const JCItemData& reward, bool sizeChange, bool touch) {
    _reward = reward;
    _sizeChange = sizeChange;
    _touch = touch;
    if (eng::Text* t = _txtCount.get()) {
        t->SetText(Util::NumberShort(reward.number));
    }
    // These ids are tested before the type, so they take the equipment view whatever BigType says.
    // Picture and background are hidden here, and the last branch is the one that shows them
    // again.
    if (reward.id == 9025 || reward.id == 9026) {
        SetShown(_imgIcon.get(), false);
        if (UICommonEquipItem* e = _equipItem.get()) {
            e->SetReward(reward);
            SetShown(e, true);
        } else {
            DebugLogger::LogError("9025 or 9026 需要展示！！");
        }
        SetShown(_imgBackground.get(), false);
        SetShown(_heroCardIcon.get(), false);
    } else if (_reward.BigType() == EType::TYPE_HERO_CARD) {
        // The picture and the background keep their visibility.
        const std::shared_ptr<CItemData> item = _reward.GetItemData();
        // OnClickTouch reads this for its panel. A row without an item leaves it null, and the tap
        // then opens nothing.
        _cardData = item ? ItemLookups::Current().HeroCardData(*item) : nullptr;
        if (HeroCardItem* view = _heroCardIcon.get()) {
            view->Show(_cardData, false);
        }
    } else {
        // Undoes what the other two branches may have left on a reused widget: their views go off,
        // and the picture and background that the equipment view hid come back.
        SetShown(_heroCardIcon.get(), false);
        SetShown(_equipItem.get(), false);
        SetShown(_imgBackground.get(), true);
        SetShown(_imgIcon.get(), true);
        eng::Image* img = _imgIcon.get();
        // Stays empty unless a resize is wanted and a picture is bound, so the lambda never holds
        // a null image. The fit is passed on as a callback, not run here.
        std::function<void()> fit;
        if (sizeChange && img) {
            fit = [img] { Util::AdjustImageSize(img, 50, 50, 1); };
        }
        ImageRefHelperExt::SetSpriteFromReward(img, reward, sizeChange, 1, std::move(fit));
    }
    // The row's quality as stored: the background keeps it even where it stays hidden.
    ImageRefHelperExt::SetSpriteDynamic(_imgBackground.get(), "pz_icon_0" + std::to_string(reward.quality),
                                        kCommonAtlas);
    SetShown(_btnTouch.get(), touch);
}

// Meant for after SetReward, which sets the background sprite by quality for each reward and would
// overwrite this plain one.
void UICommonRewardIcon::HideFrameAndNumber() {
    ImageRefHelperExt::SetSpriteDynamic(_imgBackground.get(), "wuqi-ditu2", kCommonAtlas);
    SetShown(_txtCount.get(), false);
}

// Collects the panel's rows first and opens it once at the end, so the early returns leave no
// half-filled panel. A hero card gives a title, a target row, one row per description line and a
// closing title: two description lines make five rows.
void UICommonRewardIcon::OnClickTouch() {
    using K = UIPopItemData::EUIPopItemData;
    std::vector<UIPopItemData> rows;
    if (_reward.BigType() == EType::TYPE_HERO_CARD) {
        if (!_cardData) {
            return;
        }
        const std::string grey = "<color=#b8b8b8>";
        rows.push_back({K::Title, "<b><size=22><color=#fff06d>" + _cardData->NameLv() + "</color></size></b>", {}});
        rows.push_back({K::Info, grey + Localization::GetText("heroweapon_4") + "</color>", _cardData->TargetDesc()});
        const std::vector<std::string> lines = _cardData->Desc();
        // The first line alone carries the label. Later lines get an empty coloured label, so they
        // remain Info rows with their text in the same field as the first.
        for (size_t i = 0; i < lines.size(); ++i) {
            rows.push_back(
                {K::Info, grey + (i == 0 ? Localization::GetText("heroweapon_5") : "") + "</color>", lines[i]});
        }
        rows.push_back({K::Title, Localization::GetText("heroweapon_18"), {}});
    } else {
        const std::shared_ptr<CItemData> item = _reward.GetItemData();
        // The description decides: an item with a name but no description opens no panel.
        if (!item || item->Des().empty()) {
            return;
        }
        rows.push_back({K::Title, item->Name(), {}});
        rows.push_back({K::Title, item->Des(), {}});
    }
    UIPopItem::Show(transform().position(), std::move(rows));
}

// The list is touched last, so a failed copy leaves it as it was. The returned pointer is for
// immediate use; the entry in the list is what DestroyCopies works from.
UICommonRewardIcon* UICommonRewardIcon::AddCopy(const UICommonRewardIcon* tmpl, eng::SceneObject* parent,
                                                const JCItemData& reward, bool sizeChange,
                                                std::vector<eng::Ref<UICommonRewardIcon>>& made, bool touch) {
    if (!tmpl || !parent) {
        return nullptr;
    }
    UICommonRewardIcon* icon = eng::Instantiate(*tmpl, &parent->transform());
    if (!icon) {
        return nullptr;
    }
    // Activated explicitly, so the result is shown whatever state the template is in.
    icon->GameObject().SetActive(true);
    icon->SetReward(reward, sizeChange, touch);
    made.emplace_back(icon);
    return icon;
}

// Entries whose widget is already gone test false and are skipped. The whole scene object is
// destroyed, not just this component, and clearing the list makes a second call harmless.
void UICommonRewardIcon::DestroyCopies(std::vector<eng::Ref<UICommonRewardIcon>>& made) {
    for (const eng::Ref<UICommonRewardIcon>& icon : made) {
        if (icon) {
            eng::Destroy(&icon->GameObject());
        }
    }
    made.clear();
}

}  // namespace wendle
