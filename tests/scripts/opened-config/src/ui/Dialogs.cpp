// A fixture source: the dialog classes the tree registers, directly and through a template helper.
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
    return true;
}();

}  // namespace
}  // namespace wendle
