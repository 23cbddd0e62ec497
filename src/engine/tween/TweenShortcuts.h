// Ready-made tweens of transforms, rect transforms, graphics, groups and images.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenManager.h"

namespace eng {

class Transform;
class RectTransform;
class Graphic;
class CanvasGroup;
class Image;

// Each tween has its component as target: `DOKill(component)` ends it, and it ends without
// writing once the component is destroyed.

Tweener<Vector3>& DOScale(Transform& t, Vector3 end, float duration);
Tweener<Vector3>& DOScale(Transform& t, float end, float duration);
Tweener<Vector3>& DOLocalMove(Transform& t, Vector3 end, float duration);
Tweener<float>& DOLocalMoveX(Transform& t, float end, float duration);
Tweener<float>& DOLocalMoveY(Transform& t, float end, float duration);
Tweener<Vector3>& DOMove(Transform& t, Vector3 end, float duration);
Tweener<float>& DOMoveX(Transform& t, float end, float duration);
Tweener<float>& DOMoveY(Transform& t, float end, float duration);
/// Rotations by Euler angles (degrees), along the shorter arc.
Tweener<Quaternion>& DORotate(Transform& t, Vector3 euler, float duration);
Tweener<Quaternion>& DOLocalRotate(Transform& t, Vector3 euler, float duration);
Tweener<Vector2>& DOAnchorPos(RectTransform& t, Vector2 end, float duration);
Tweener<float>& DOAnchorPosX(RectTransform& t, float end, float duration);
Tweener<float>& DOAnchorPosY(RectTransform& t, float end, float duration);
Tweener<Vector2>& DOSizeDelta(RectTransform& t, Vector2 end, float duration);
Tweener<float>& DOFade(Graphic& g, float end, float duration);
Tweener<float>& DOFade(CanvasGroup& g, float end, float duration);
Tweener<Color>& DOColor(Graphic& g, Color end, float duration);
Tweener<float>& DOFillAmount(Image& i, float end, float duration);

/// Jumps to `end` in `jumps` arcs of height `power` (the arcs on linear time, the way on the ease).
Tween& DOLocalJump(Transform& t, Vector3 end, float power, int jumps, float duration);
Tween& DOAnchorPosJump(RectTransform& t, Vector2 end, float power, int jumps, float duration);

ShakeTweener& DOShakePosition(Transform& t, float duration, const ShakeSettings& s = {});
ShakeTweener& DOShakeAnchorPos(RectTransform& t, float duration, const ShakeSettings& s = {});
ShakeTweener& DOShakeScale(Transform& t, float duration, const ShakeSettings& s = {});
ShakeTweener& DOShakeRotation(Transform& t, float duration, const ShakeSettings& s = {});

/// Kills every tween whose target is `target` (completing them first when `complete`).
int DOKill(const void* target, bool complete = false);

}  // namespace eng
