// Forward declarations of the gfx module's classes, for headers that only pass them by pointer or reference.
#pragma once

namespace eng {

class Animation;
class Animator;
class Camera;
class LineRenderer;
class ColorGradient;
class Light;
class MaterialPropertyBlock;
class Mesh;
class MeshFilter;
class MeshRenderer;
class ParticleSystem;
class ParticleSystemRenderer;
class Renderer;
class RendererRegistry;
class SortingGroup;
class SpriteRenderer;
class SpriteSheetAnimationSet;
class SpriteSheetAnimator;
class TrailRenderer;

}  // namespace eng
