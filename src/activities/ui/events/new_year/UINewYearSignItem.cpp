// One day of the new-year sign-in calendar: its layout fields, its redraw and its button.
#include "activities/ui/events/new_year/UINewYearSignItem.h"

#include <memory>
#include <string>
#include <vector>

#include "activities/ActivitySignMgr.h"
#include "activities/ESignState.h"
#include "config/items/CItemData.h"
#include "config/items/JCItemData.gen.h"
#include "config/tables/PassTables.gen.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/UIPropItem.h"
#include "ui/shared/WidgetShow.h"
#include "util/log/DebugLogger.h"
#include "util/time/DateTime.h"

namespace wendle {
namespace {

// Draws one calendar day and handles its sign button. A static initialiser hands this function to
// the type table, which is how the layout's widgets reach the cell's fields. SetConfig stores the
// row and redraws from it; the sign state is not stored but asked of ActivitySignMgr at each
// redraw and again at each click. A redraw first hides the state-dependent widgets, then shows
// those the current state needs, so one cell can serve different rows as pages turn. The click
// only sends a request or starts a re-sign and does not redraw the cell.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    using I = UINewYearSignItem;
    table.Register<I>(
        "UINewYearSignItem",
        {MemberComponentRef<eng::Text, &I::_txtDay>("_txtDay", "Text"),
         MemberComponentRef<eng::Text, &I::_txtClaim>("_txtClaim", "Text"),
         MemberComponentRef<eng::Text, &I::_txtRepair>("_txtRepair", "Text"),
         MemberComponentRef<eng::Text, &I::_txtName>("_txtName", "Text"),
         MemberComponentRef<eng::Text, &I::_txtNumber>("_txtNumber", "Text"),
         MemberComponentRef<eng::Image, &I::_imgBackground>("_imgBackground", "Image"),
         MemberComponentRef<eng::Image, &I::_imgMask>("_imgMask", "Image"),
         MemberComponentRef<eng::Image, &I::_imgDone>("_imgDone", "Image"),
         MemberComponentRef<eng::Button, &I::_btnSign>("_btnSign", "Button"),
         MemberComponentRef<UIPropItem, &I::_rewardItem>("_rewardItem", "UIPropItem"),
         MemberComponentRef<eng::ParticleSystem, &I::_particleFrame>("_particleFrame", "ParticleSystem")});
}

// The variable exists for its initialiser, which runs during static initialisation. Shipped()
// returns it, giving other files something to call.
[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

using widget_show::SetShown;

/// What a state shows.
struct StateLook {
    const char* claimKey;    ///< the label's key; empty: no label
    const char* background;  ///< the background sprite
    eng::Color claimColour;  ///< the label's colour on a cell without a background
};

// Maps 0 to 255 onto 0 to 1 with full opacity: 120 becomes about 0.47.
constexpr eng::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0F, static_cast<float>(g) / 255.0F, static_cast<float>(b) / 255.0F, 1};
}

// Has no default label, so a compiler can warn when a newly added state is not handled. The key is
// an empty string where there is no label, never null, and RefreshContent relies on that when it
// reads the first character.
StateLook LookOf(ESignState state) {
    constexpr eng::Color kOpen = Rgb(40, 138, 65);
    constexpr eng::Color kOther = Rgb(120, 89, 88);
    switch (state) {
        case ESignState::UnSign:
            return {"newyear_login_4", "ui_cjhd_qd_bg_03", kOpen};
        case ESignState::Sign1:
            return {"newyear_login_5", "ui_cjhd_qd_bg_07", kOther};
        case ESignState::RepairSign:
            return {"newyear_login_6", "ui_cjhd_qd_bg_03", kOther};
        case ESignState::NotYet:
            return {"newyear_login_7", "ui_cjhd_qd_bg_03", kOther};
        case ESignState::Sign2:
        case ESignState::Unknown:
            break;
    }
    return {"", "ui_cjhd_qd_bg_03", kOther};
}

}  // namespace

bool UINewYearSignItem::Shipped() { return kShipped; }

void UINewYearSignItem::Awake() {
    // Bound once; the handler looks at the current row when clicked, so SetConfig never has to
    // rebind it.
    if (eng::Button* b = _btnSign.get()) {
        b->onClick.AddListener([this] { OnClickSign(); });
    }
}

void UINewYearSignItem::SetConfig(const JCNormalLoginData* row) {
    _config = row;
    RefreshContent();
}

void UINewYearSignItem::RefreshContent() {
    // A null row is stored but not drawn: the widgets keep their last content, and OnClickSign
    // ignores clicks.
    if (!_config) {
        DebugLogger::Log("_config == null");
        return;
    }
    // The cell may still show another row or state. The switch below only turns widgets on, so
    // everything it controls has to be off first.
    SetShown(_txtRepair, false);
    SetShown(_imgMask, false);
    SetShown(_imgDone, false);
    SetShown(_btnSign, false);

    if (!_config->reward.empty()) {
        // Only the first reward is shown. Working on a clone leaves the row in the shared table
        // untouched.
        JCItemData reward = _config->reward.front().Clone();
        if (const std::shared_ptr<CItemData> item = reward.GetItemData()) {
            if (eng::Text* t = _txtName.get()) {
                t->SetText(item->Name());
            }
            if (eng::Text* t = _txtNumber.get()) {
                t->SetText("x" + std::to_string(item->Number));
            }
        }
        if (UIPropItem* prop = _rewardItem.get()) {
            prop->Show(reward);
            prop->SetDescEnable(true);
            // Off by default; the UnSign case below turns it on again, so this has to stay ahead
            // of the switch.
            prop->SetParticleFrame(false);
        }
    }
    // The glow plays in every state, but only on cells that also have a background image.
    if (_particleFrame.get() && _imgBackground.get()) {
        SetShown(_particleFrame, true);
        _particleFrame->Play();
    }
    if (eng::Text* t = _txtDay.get()) {
        // Month goes before day: 5 February passes 2 and 5 to the localised text.
        const DateTime date = ActivitySignMgr::GetUtcDate(*_config);
        t->SetText(Localization::GetText("newyear_login_9", date.Month(), date.Day()));
    }

    // Read once, so the widgets shown and the look chosen below cannot disagree.
    const ESignState state = ActivitySignMgr::GetSignState(*_config);
    switch (state) {
        case ESignState::UnSign:
            // The button appears for just the two states that OnClickSign acts on, this one and
            // RepairSign.
            SetShown(_btnSign, true);
            if (UIPropItem* prop = _rewardItem.get()) {
                prop->SetParticleFrame(true);
            }
            break;
        case ESignState::Sign1:
            SetShown(_imgMask, true);
            SetShown(_imgDone, true);
            break;
        case ESignState::RepairSign:
            SetShown(_btnSign, true);
            break;
        default:
            break;
    }
    const StateLook look = LookOf(state);
    // The label is recoloured only on a cell without a background; with one, the sprite is set and
    // the label keeps its own colour.
    if (eng::Image* bg = _imgBackground.get()) {
        ImageRefHelperExt::SetSpriteDynamic(bg, look.background, kAtlasRoot, true, 1);
    } else if (eng::Text* t = _txtClaim.get()) {
        t->SetColor(look.claimColour);
    }
    if (eng::Text* t = _txtClaim.get()) {
        // An empty key clears the label instead of being looked up, so text from an earlier state
        // does not linger.
        t->SetText(*look.claimKey ? Localization::GetText(look.claimKey) : std::string());
    }
}

void UINewYearSignItem::OnClickSign() {
    if (!_config) {
        return;
    }
    ActivitySignMgr* mgr = ActivitySignMgr::Instance();
    // Asked again because the state may have changed since the last redraw, for example when the
    // day turned.
    switch (ActivitySignMgr::GetSignState(*_config)) {
        case ESignState::UnSign:
            // Today's sign names the group and the request type but not the row; the re-sign below
            // passes its row, as it has to say which day was missed.
            mgr->ReqDailySign(ActivitySignMgr::kNewYearGroup, 0, ActivitySignMgr::kTypeSign);
            break;
        case ESignState::RepairSign:
            mgr->OnRepairSign(*_config);
            break;
        default:
            break;
    }
}

}  // namespace wendle
