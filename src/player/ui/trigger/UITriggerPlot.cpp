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
#include "ui/common/widgets/UILink.h"
#include "ui/framework/DialogRegistry.h"
#include "ui/framework/ImageRefHelperExt.h"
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

void UITriggerPlot::RegisterClass() {
    using K = eng::WidgetKind;
    DialogRegistry::Register<UITriggerPlot, CGameUI>(kResKey, true,
                                                     {{"imgMask", K::Img, {}},
                                                      {"imgLeft", K::Img, {}},
                                                      {"imgRight", K::Img, {}},
                                                      {"txtLeftName", K::Txt, {}},
                                                      {"txtRightName", K::Txt, {}},
                                                      {"txtContent", K::Txt, {}},
                                                      {"goLeftArrow", K::Go, {}},
                                                      {"goRightArrow", K::Go, {}}});
}

void UITriggerPlot::Awake() {
    SingleInstanceUI::Awake();
    _uiLink = GameObject().GetComponent<UILink>();
    if (!_uiLink) {
        return;
    }
    _imgLeft = _uiLink->Get<eng::Image>("imgLeft");
    _imgRight = _uiLink->Get<eng::Image>("imgRight");
    _txtNameLeft = _uiLink->Get<eng::Text>("txtLeftName");
    _txtNameRight = _uiLink->Get<eng::Text>("txtRightName");
    _txtContent = _uiLink->Get<eng::Text>("txtContent");
    _goLeftArrow = _uiLink->Get("goLeftArrow");
    _goRightArrow = _uiLink->Get("goRightArrow");
    _uiLink->AddClickEvent("imgMask", [this] { ShowGuide(); });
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
