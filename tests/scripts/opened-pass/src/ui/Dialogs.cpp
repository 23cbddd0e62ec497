// A fixture source: the dialog classes the tree registers, directly and through a template helper, and the pages,
// bases and dialogs reached without a name.
#include "ui/framework/DialogRegistry.h"

namespace wendle {
namespace {

template <class T>
void RegisterKind(const char* resKey) {
    DialogRegistry::Register<T, CGameUI>(resKey, true, {});
}

[[maybe_unused]] const bool kRegistered = [] {
    DialogRegistry::Register<UIStore, CGameUI>("ui/store", true, {});
    DialogRegistry::Register<wendle::UIAlliance, CGameUI>("ui/alliance", true, {});
    RegisterKind<UIQuestDialogOfTheHall>("ui/quest");
    RegisterKind<UIMarquee>("ui/marquee");
    RegisterKind<UIArenaDialog>("ui/arena");
    RegisterKind<UIHeroDetails>("ui/hero");
    // reached another way than by a name given to an open: through the config, by type, through a template helper,
    // as the page of a host's widget table, as the base of an opened class, or listed as opened by nothing
    RegisterKind<UIRankList>("ui/rank");
    RegisterKind<UIVipDialog>("ui/vip");
    RegisterKind<UISideDialog>("ui/side");
    RegisterKind<UIPageOfTheStore>("ui/store/page");
    DialogRegistry::Register<UIShopBase, CGameUI>("ui/shop", true, {});
    DialogRegistry::Register<UIShop, UIShopBase>("ui/shop", true, {{"goPage", K::Registered, "UIPageOfTheStore"}});
    RegisterKind<UINothingOpens>("ui/none");
    return true;
}();

}  // namespace
}  // namespace wendle
