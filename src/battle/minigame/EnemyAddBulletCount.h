// A bullet-count gate of the mini game: reports its count once when shot down, or passes it through its buff.
#pragma once

#include <cstdint>

#include "battle/minigame/Enemy.h"

namespace eng {
class Text;
}

namespace wendle {

/// `EnemyAddBulletCount`: its hit points keep the template's value until its first reset, and its buff
/// component is looked up only on contact.
class EnemyAddBulletCount final : public Enemy {
public:
    int32_t num = 0;                 ///< the change of the hero's bullet count it carries
    eng::Ref<eng::Text> textAddNum;  ///< shows it
    int32_t curNum = 0;              ///< the value in force
    bool isDie = false;              ///< its count has been reported

    /// `RandOmIndex` (sic): `curNum` = `num`, shown with a "+" when it is 1 or more.
    void RandOmIndex();

protected:
    void Awake() override {}
    void OnEnable() override;

private:
    void Update() override;
};

}  // namespace wendle
