// The layout fields both replay player blocks declare to the type table.
#pragma once

#include "battle/ui/hud/ReplayPlayerInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiTypeTable.h"

namespace wendle::replay_player {

/// Ships the registration of `T`, a replay player block, under `T::kTypeName` with its ten references.
template <class T>
void Ship() {
    eng::UiTypeTable::Ship([](eng::UiTypeTable& table) {
        using B = ReplayPlayerInfo;
        using eng::fields::ComponentRef;
        const auto text = [](const char* field, eng::Ref<eng::Text> B::*m) {
            return ComponentRef<T, eng::Text>(
                field, "Text", [m](const T& t) { return (t.*m).get(); }, [m](T& t, eng::Text* x) { t.*m = x; });
        };
        const auto image = [](const char* field, eng::Ref<eng::Image> B::*m) {
            return ComponentRef<T, eng::Image>(
                field, "Image", [m](const T& t) { return (t.*m).get(); }, [m](T& t, eng::Image* x) { t.*m = x; });
        };
        table.Register<T>(T::kTypeName,
                          {text("txtCoins", &B::txtCoins), text("txtOils", &B::txtOils), text("txtU", &B::txtU),
                           text("txtName", &B::txtName), text("txtLv", &B::txtLv), text("txtUnion", &B::txtUnion),
                           image("imgCoins", &B::imgCoins), image("imgOils", &B::imgOils), image("imgU", &B::imgU),
                           image("ImgUnionIcon", &B::ImgUnionIcon)});
    });
}

}  // namespace wendle::replay_player
