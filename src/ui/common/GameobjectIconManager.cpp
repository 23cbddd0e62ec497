// Editor icons: tables filled from an editor that is not there, objects left alone.
#include "ui/common/GameobjectIconManager.h"

#include "engine/core/GlobalState.h"

namespace wendle {

namespace {

// Keeps two process-wide icon tables, each filled on the first `SetIcon` call of its enum with
// what `GetTextures` returns, an empty vector. The optional tells a table never asked for from one
// filled with nothing.
struct IconTables {
    std::optional<std::vector<eng::TexturePtr>> labelIcons;  // filled on first use
    std::optional<std::vector<eng::TexturePtr>> largeIcons;  // filled on first use
};

IconTables& Tables() { return eng::Global<IconTables>(); }

}  // namespace

std::vector<eng::TexturePtr> GameobjectIconManager::GetTextures(std::string_view baseName, std::string_view postFix,
                                                                int startIndex, int count) {
    (void)baseName;
    (void)postFix;
    (void)startIndex;
    (void)count;
    return {};
}

void GameobjectIconManager::SetIcon(eng::SceneObject* gObj, LabelIcon icon) {
    (void)gObj;
    (void)icon;
    auto& t = Tables().labelIcons;
    // Tests whether the table was set, not whether it holds icons, so `GetTextures` runs once per
    // table even though its result is empty.
    if (!t) {
        t = GetTextures("sv_label_", "", 0, 8);
    }
}

void GameobjectIconManager::SetIcon(eng::SceneObject* gObj, Icon icon) {
    (void)gObj;
    (void)icon;
    auto& t = Tables().largeIcons;
    // Independent of the label table: a call with an `Icon` leaves `labelIcons` unset.
    if (!t) {
        t = GetTextures("sv_icon_dot", "_pix16_gizmo", 0, 16);
    }
}

// An explicit texture needs no table, so neither one is filled here.
void GameobjectIconManager::SetIcon(eng::SceneObject* gObj, const eng::TexturePtr& texture) {
    (void)gObj;
    (void)texture;
}

void GameobjectIconManager::ClearIcon(eng::SceneObject* gObj) { (void)gObj; }

const std::optional<std::vector<eng::TexturePtr>>& GameobjectIconManager::labelIcons() { return Tables().labelIcons; }

const std::optional<std::vector<eng::TexturePtr>>& GameobjectIconManager::largeIcons() { return Tables().largeIcons; }

}  // namespace wendle
