// Gradient noise over a hashed integer lattice.
#include "engine/math/PerlinNoise.h"

#include <cmath>
#include <cstdint>

namespace eng {
namespace {

// A fixed shuffle of 0..255: the lattice hash. Fixed so that noise is the same on every run.
constexpr uint8_t kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

int Hash(int x, int y) { return kPerm[(kPerm[x & 255] + y) & 255]; }

// Quintic ease: zero first and second derivatives at both ends, so the noise has no creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Dot product of the offset (x, y) with one of eight unit-length-ish gradients picked by `h`.
float Grad(int h, float x, float y) {
    switch (h & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

// The lattice cell of `v` (taken modulo 256, so huge coordinates never overflow an int) and the
// offset of `v` inside it.
void Split(float v, int& cell, float& offset) {
    const float fl = std::floor(v);
    offset = v - fl;
    cell = static_cast<int>(std::fmod(static_cast<double>(fl), 256.0));
    if (cell < 0) {
        cell += 256;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x)) {
        x = 0;
    }
    if (!std::isfinite(y)) {
        y = 0;
    }
    int xi = 0, yi = 0;
    float xf = 0, yf = 0;
    Split(x, xi, xf);
    Split(y, yi, yf);
    const float u = Fade(xf), v = Fade(yf);
    const float n00 = Grad(Hash(xi, yi), xf, yf);
    const float n10 = Grad(Hash(xi + 1, yi), xf - 1, yf);
    const float n01 = Grad(Hash(xi, yi + 1), xf, yf - 1);
    const float n11 = Grad(Hash(xi + 1, yi + 1), xf - 1, yf - 1);
    const float n = Lerp(Lerp(n00, n10, u), Lerp(n01, n11, u), v);
    const float r = 0.5f + 0.5f * n;
    return r < 0 ? 0 : (r > 1 ? 1 : r);
}

}  // namespace eng
