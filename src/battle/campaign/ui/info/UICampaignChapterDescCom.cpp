// The chapter description of the popular-science dialog.
#include "battle/campaign/ui/info/UICampaignChapterDescCom.h"

#include "config/tables/CampaignTables.gen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"
#include "ui/common/localization/Localization.h"
#include "ui/framework/ImageRefHelperExt.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {
namespace {

using T = UICampaignChapterDescCom;

// Fills a chapter's banner, title and text from one config record. The layout fields are declared
// by a function handed to the type table during static initialisation, and `ShowDesc` later writes
// both localised strings, requests the banner sprite and lays the description's parent out again.
void RegisterFields(eng::UiTypeTable& table) {
    using namespace eng::fields;
    table.Register<T>("UICampaignChapterDescCom",
                      {MemberComponentRef<eng::Image, &T::_imgBannar>("_imgBannar", "Image"),
                       MemberComponentRef<eng::Text, &T::_txtTitle>("_txtTitle", "Text"),
                       MemberComponentRef<eng::Text, &T::_txtDesc>("_txtDesc", "Text")});
}

[[maybe_unused]] const bool kShipped = [] {
    eng::UiTypeTable::Ship(&RegisterFields);
    return true;
}();

}  // namespace

// The body is empty because `kShipped` does the registration; a call from elsewhere gives the
// linker a reason to keep this object file and its static initialiser.
void UICampaignChapterDescCom::RegisterClass() {}

void UICampaignChapterDescCom::ShowDesc(const JCCampaignChapterData& chapter) {
    widget_show::SetText(_txtTitle.get(), Localization::GetText(chapter.name()));
    widget_show::SetText(_txtDesc.get(), Localization::GetText(chapter.desc()));
    ImageRefHelperExt::SetSpriteDynamic(_imgBannar.get(), chapter.icon(), kIconRoot, false, 1);
    // The parent is rebuilt after the text is set, since a longer or shorter description changes
    // the size it needs; without a text or a parent the step is skipped.
    if (eng::Text* desc = _txtDesc.get(); desc && desc->GameObject().parent()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(widget_show::Rect(desc->GameObject().parent()));
    }
}

}  // namespace wendle
