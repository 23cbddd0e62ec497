// A card of the super-weapon factory's research grids.
#include "base/dialogs/UISuperResearchItem.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingMgr.h"
#include "base/dialogs/UISuperItemDialog.h"
#include "base/research/AcademyData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/common/widgets/GrayGraphics.h"
#include "ui/framework/CUIManager.h"
#include "ui/framework/EMessageTipsStyle.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/UIPopupMessage.h"
#include "ui/shared/WidgetShow.h"
#include "util/text/CompositeFormat.h"

namespace wendle {
namespace {

// Draws one research as a card and turns clicks on it into an opened dialog or an error message.
// At load the fields are registered under their layout names, which is how a layout fills them.
// The owner then calls InitSuperResearchItem, which stores the research and redraws the card from
// it in one pass, so a later change of that research shows only after another such call. The
// stored research and click flag are what the two click handlers read, and one condition check
// both colours the requirement text and decides the marks.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using T = UISuperResearchItem;
    using eng::Image;
    using eng::Text;
    // The buttons first: a made-up layout stacks the fields from the card's top, where a press reaches them.
    std::vector<eng::UiField> f = {MemberComponentRef<eng::Button, &T::btnSelf>("btnSelf", "Button"),
                                   MemberComponentRef<eng::Button, &T::btnInfo>("btnInfo", "Button"),
                                   MemberObjectRef<&T::goContent>("goContent"),
                                   MemberObjectRef<&T::goContentNull>("goContentNull"),
                                   MemberComponentRef<Image, &T::imgIcon>("imgIcon", "Image"),
                                   MemberComponentRef<Image, &T::imgLevelUp>("imgLevelUp", "Image"),
                                   MemberComponentRef<Image, &T::imgRedDot>("imgRedDot", "Image"),
                                   MemberComponentRef<Image, &T::imgLock>("imgLock", "Image"),
                                   MemberComponentRef<Text, &T::txtName>("txtName", "Text"),
                                   MemberComponentRef<Text, &T::txtCondition>("txtCondition", "Text"),
                                   MemberComponentRef<Text, &T::txtUpgradeState>("txtUpgradeState", "Text"),
                                   MemberObjectRef<&T::goStarRoot>("goStarRoot")};
    // The index is captured by value because the table keeps these accessors and runs them after
    // the loop has ended. A layout has to use the numbered names, here imgStars0 to imgStars9.
    for (size_t i = 0; i < UISuperResearchItem::kStarCount; ++i) {
        f.push_back(ComponentRef<T, Image>(
            "imgStars" + std::to_string(i), "Image", [i](const T& t) { return t.imgStars[i].get(); },
            [i](T& t, Image* img) { t.imgStars[i] = img; }));
    }
    for (size_t i = 0; i < 2; ++i) {
        f.push_back(SpriteName<T>(
            "sprStars" + std::to_string(i), [i](const T& t) { return t.sprStars[i]; },
            [i](T& t, eng::SpritePtr s) { t.sprStars[i] = std::move(s); }));
    }
    for (size_t i = 0; i < UISuperResearchItem::kGrayParts; ++i) {
        f.push_back(ComponentRef<T, GrayGraphics>(
            "partGrayGraphics" + std::to_string(i), "GrayGraphics",
            [i](const T& t) { return t.partGrayGraphics[i].get(); },
            [i](T& t, GrayGraphics* g) { t.partGrayGraphics[i] = g; }));
    }
    table.Register<T>("UISuperResearchItem", std::move(f));
}

// Exists for the side effect of its initialiser, which hands RegisterFields to the type table
// during static initialisation.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

// Registers the dialog class before asking the manager to open it. The context holds a
// shared_ptr<AcademyData> inside the any, so a reader must cast to exactly that type. Without a
// current manager the call does nothing.
void OpenItemDialog(const std::shared_ptr<AcademyData>& data, int32_t view) {
    if (CUIManager* mgr = CUIManager::Current()) {
        UISuperItemDialog::RegisterClass();
        mgr->OpenUI<UISuperItemDialog>(std::make_shared<UIContex>(view, std::any(data)));
    }
}

}  // namespace

bool UISuperResearchItem::MatchLevelUpCondition(AcademyData& data) {
    const std::shared_ptr<BuildingData> cond = data.GetCondBuilding();
    if (!cond) {
        return true;
    }
    const auto owned = BuildingMgr::Instance()->GetBuildingData(cond->ModelID());
    // An unowned building counts as level 1, so a condition of level 1 is met without it while one
    // of level 2 is not.
    return (owned ? owned->Level() : 1) >= cond->Level();
}

void UISuperResearchItem::Awake() {
    if (eng::Button* b = btnSelf.get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::Delegate<void()>(this, &UISuperResearchItem::OnClickSelf));
        if (eng::Button* info = btnInfo.get()) {
            info->onClick.AddListener(eng::Delegate<void()>(this, &UISuperResearchItem::OnClickInfo));
        }
    }
}

void UISuperResearchItem::InitSuperResearchItem(std::shared_ptr<AcademyData> data, bool invokeClick) {
    data_ = std::move(data);
    invokeClick_ = invokeClick;
    RefreshContent();
}

// Without a research the card keeps its present look. A card can be filled again, so the normal
// path sets each part anew, hidden ones included, and nothing of the previous research stays
// visible.
void UISuperResearchItem::RefreshContent() {
    if (!data_) {
        return;
    }
    AcademyData& d = *data_;
    if (d.TypeID() == 0) {
        SetShown(goContent.get(), false);
        SetShown(goContentNull.get(), true);
        return;
    }
    SetShown(goContent.get(), true);
    SetShown(goContentNull.get(), false);
    const bool running = d.IsUpgrading();
    const int32_t level = d.Level();
    // A first unlock in progress already counts as active: level 0 with a running step is drawn in
    // colour and with its stars.
    const bool active = level > 0 || running;
    ImageRefHelperExt::SetSpriteDynamic(imgIcon.get(), d.Icon(), std::string(AcademyData::IconRoot), true);
    for (const eng::Ref<GrayGraphics>& part : partGrayGraphics) {
        if (GrayGraphics* g = part.get()) {
            g->SetGray(!active);
        }
    }
    if (txtName) {
        txtName->SetText(d.Name());
    }
    // The condition text is hidden here and comes back below only for an inactive research that
    // has a condition building.
    SetShown(txtName.get(), false);
    SetShown(txtCondition.get(), false);
    if (!active && txtCondition) {
        txtCondition->SetText("");
        if (const std::shared_ptr<BuildingData> cond = d.GetCondBuilding()) {
            SetShown(txtCondition.get(), true);
            // The level is converted for display only; MatchLevelUpCondition compares the
            // unconverted values.
            txtCondition->SetText(text::Format("{0}Lv.{1}", cond->Name(), cond->LogLevel2ShowLevel(cond->Level())));
            txtCondition->SetColor(MatchLevelUpCondition(d) ? eng::Color(0, 1, 0, 1) : eng::Color(1, 0, 0, 1));
        }
    }
    SetShown(btnInfo.get(), active);
    SetShown(goStarRoot.get(), active);
    if (active) {
        // At level 3 of at most 5, stars 0 to 2 get the reached sprite, 3 and 4 the empty one, and
        // 5 to 9 are hidden.
        for (int32_t i = 0; i < kStarCount; ++i) {
            if (eng::Image* star = imgStars[static_cast<size_t>(i)].get()) {
                star->SetSprite(sprStars[i < level ? 1 : 0]);
                SetShown(star, i < d.MaxLvel());
            }
        }
    }
    // The four marks are cleared first, so each branch below only has to switch on its own.
    SetShown(txtUpgradeState.get(), false);
    SetShown(imgLock.get(), false);
    SetShown(imgRedDot.get(), false);
    SetShown(imgLevelUp.get(), false);
    // A running step returns with the marks still cleared, so it shows no lock, dot or arrow.
    // Level 0 selects the unlocking text, a higher level the upgrading one.
    if (running) {
        if (txtUpgradeState) {
            txtUpgradeState->SetText(Localization::GetText(level > 0 ? "upgrading_txt" : "unlocking_txt"));
        }
        return;
    }
    const bool met = MatchLevelUpCondition(d);
    if (active) {
        // At the top level the mark stays off even when the condition is met: at 5 of 5 the test 5
        // < 5 fails.
        SetShown(imgLevelUp.get(), level >= 1 && level < d.MaxLvel() && met);
    } else {
        // The lock appears on any idle research of level 0; the dot joins it only once the
        // condition is met.
        SetShown(imgLock.get(), true);
        SetShown(imgRedDot.get(), met);
    }
}

void UISuperResearchItem::OnClickSelf() {
    // The flag is tested before the empty card, so a card filled with invokeClick false does not
    // show the message either.
    if (!data_ || !invokeClick_) {
        return;
    }
    if (data_->TypeID() == 0) {
        UIPopupMessage::Show(Localization::GetText("medal_text_48"), EMessageTipsStyle::ERROR);
        return;
    }
    OpenItemDialog(data_, 0);
}

void UISuperResearchItem::OnClickInfo() {
    if (data_ && invokeClick_) {
        OpenItemDialog(data_, 1);
    }
}

}  // namespace wendle
