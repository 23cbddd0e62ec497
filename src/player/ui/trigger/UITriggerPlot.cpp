// The story plot dialogue.
#include "player/ui/trigger/UITriggerPlot.h"

#include <string>

#include "app/ports/AudioPort.h"
#include "app/ports/DialogsPort.h"
#include "engine/app/Files.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/TriggerPlotMgr.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/framework/WidgetBinding.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

/// One side's portrait: a missing (or unsafe) name leaves the image transparent and hides the side's arrow.
void ShowPortrait(eng::Image* image, eng::SceneObject* arrow, const std::string& name) {
    bool shown = !name.empty();
    if (shown && !eng::Files::SafeJoin(TriggerPlotGuideData::IconRoot, name).ok()) {
        eng::Logger::Write(eng::LogType::Error, "trigger plot: refused a portrait name of a dialogue page");
        shown = false;
    }
    widget_show::SetShown(arrow, shown);
    if (!image) {
        return;
    }
    if (shown) {
        ImageRefHelperExt::SetSpriteDynamic(image, name, TriggerPlotGuideData::IconRoot, true);
    } else {
        eng::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
    }
}

}  // namespace

// The dialog's widgets, each named once: the mask (the next page), the two portraits, the two names, the line and the
// two arrows.
const BindTable<UITriggerPlot>& UITriggerPlot::Bindings() {
    static const BindTable<UITriggerPlot> table = [] {
        using U = UITriggerPlot;
        return BindTable<U>{
            Bind::OnClick("imgMask", &U::ShowGuide),       Bind::Image("imgLeft", &U::_imgLeft),
            Bind::Image("imgRight", &U::_imgRight),        Bind::Text("txtLeftName", &U::_txtNameLeft),
            Bind::Text("txtRightName", &U::_txtNameRight), Bind::Text("txtContent", &U::_txtContent),
            Bind::Object("goLeftArrow", &U::_goLeftArrow), Bind::Object("goRightArrow", &U::_goRightArrow),
        };
    }();
    return table;
}

void UITriggerPlot::RegisterClass() {
    DialogRegistry::RegisterBound<UITriggerPlot, CGameUI>(kResKey, true, Bindings());
}

void UITriggerPlot::OnUIEnable() {
    CGameUI::OnUIEnable();
    const int32_t* guide = Payload<int32_t>();
    if (!guide) {
        return;
    }
    _triggerGuideID = *guide;
    _triggerGuide = *guide;
    ShowGuide();
}

void UITriggerPlot::ShowGuide() {
    const TriggerPlotGuideData* page =
        _triggerGuideID > 0 ? TriggerPlotMgr::Instance()->GetGuideData(_triggerGuideID) : nullptr;
    if (!page) {
        Dispose();
        return;
    }
    ShowPortrait(_imgLeft.get(), _goLeftArrow.get(), page->IconLeft());
    ShowPortrait(_imgRight.get(), _goRightArrow.get(), page->IconRight());
    widget_show::SetText(_txtNameLeft.get(), page->NameLeft());
    widget_show::SetText(_txtNameRight.get(), page->NameRight());
    widget_show::SetText(_txtContent.get(), page->Content());
    if (const std::string sound = page->Sound(); !sound.empty()) {
        // The page asks for group 5, one past the last mixer group (`Count`): it plays as an effect.
        (void)AudioPort::Current()->PlayOnce(AudioGroupType::Effect, sound, 1.0f);
    }
    _triggerGuideID = page->nextGuideID();
}

void UITriggerPlot::Dispose(bool disposing) {
    CGameUI::Dispose(disposing);
    if (_triggerGuideID == -1) {
        return;  // never opened on a plot
    }
    if (_triggerGuide == kRescuePlot) {
        DialogsPort::Current()->OpenUI(kRescueDialog, nullptr, false);
    } else if (_triggerGuide == kDefendPlot) {
        DialogContext context;
        context.tabIndex = 0;
        DialogsPort::Current()->OpenUI(kDefendDialog, &context, false);
    }
}

}  // namespace wendle
