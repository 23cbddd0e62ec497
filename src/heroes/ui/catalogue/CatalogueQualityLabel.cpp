// The quality header's colour and label.
#include "heroes/ui/catalogue/CatalogueQualityLabel.h"

#include "config/ConfigConst.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/common/localization/Localization.h"
#include "ui/shared/WidgetShow.h"

namespace wendle {

// Picks a quality header's text and background colour. Fill takes the caller's key first, then the
// key from QualityKey, and falls back to the template's text kept in the header when both are
// null.
const char* CatalogueQualityLabel::QualityKey(int32_t quality) {
    switch (quality) {
        case 1:
            return "herosys_24";
        case 2:
            return "herosys_25";
        case 3:
            return "herosys_26";
        default:
            return nullptr;
    }
}

void CatalogueQualityLabel::Fill(eng::Image* bg, eng::Text* label, int32_t quality, const char* labelKey) {
    if (bg) {
        if (const eng::Color* colour = ConfigConst::QualityColor2().Find(static_cast<QualityType>(quality))) {
            bg->SetColor(*colour);
        }
    }
    if (!label) {
        return;
    }
    // This has to run before the SetText below: read any later, the label would hold the text of
    // an earlier fill. With no key given, quality 5 has none of its own and so shows this text.
    if (!templateLabel_) {
        templateLabel_ = label->text();
    }
    const char* key = labelKey ? labelKey : QualityKey(quality);
    widget_show::SetText(label, key ? Localization::GetText(key) : *templateLabel_);
}

}  // namespace wendle
