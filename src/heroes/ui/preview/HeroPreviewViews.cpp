// The item widgets' hero preview.
#include "heroes/ui/preview/HeroPreviewViews.h"

#include <memory>

#include "heroes/ui/preview/UIHeroPreview.h"

namespace wendle {

// Forwards the item widgets' hero preview calls to the static functions of UIHeroPreview. Install
// hands a shared instance to ItemDetailViews, and the class holds no state.
void HeroPreviewViews::Install() { ItemDetailViews::Install(std::make_shared<HeroPreviewViews>()); }

void HeroPreviewViews::ShowHeroPreview(int32_t heroId, bool maxLevel) { UIHeroPreview::Show(heroId, maxLevel); }

bool HeroPreviewViews::IsHeroPreviewShowing() { return UIHeroPreview::IsShowing(); }

}  // namespace wendle
