// Ramps, coarse fields and the light buffer.
#include "Canvas.h"

namespace tzgen
{

// Fills 256 entries at t = i/255, one per lookup slot. The stops must be non-empty and in
// ascending order. Any t at or below the first stop takes the first colour; any t past the last
// stop keeps the last colour. Otherwise it blends between the two stops that bracket t. The span
// is floored at 1e-6 so two stops at the same position do not divide by zero.
Ramp::Ramp(std::initializer_list<std::pair<float, Rgb>> stops)
{
    std::vector<std::pair<float, Rgb>> s(stops);
    for (size_t i = 0; i < lut_.size(); ++i) {
        const float t = float(i) / 255.f;
        if (t <= s.front().first) {
            lut_[i] = s.front().second;
            continue;
        }
        lut_[i] = s.back().second;
        for (size_t k = 1; k < s.size(); ++k) {
            if (t <= s[k].first) {
                const float span = std::max(1e-6f, s[k].first - s[k - 1].first);
                lut_[i] = mix(s[k - 1].second, s[k].second, (t - s[k - 1].first) / span);
                break;
            }
        }
    }
}

void Light::splat(float cx, float cy, float radius, Rgb c)
{
    const int r = int(std::ceil(radius * 2.5f));
    const int x0 = int(cx) - r, x1 = int(cx) + r, y0 = int(cy) - r, y1 = int(cy) + r;
    const float inv = 1.f / (radius * radius);
    for (int y = std::max(0, y0); y <= std::min(h_ - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(w_ - 1, x1); ++x) {
            // Distances are measured to pixel centres.
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            const float d2 = (dx * dx + dy * dy) * inv;
            if (d2 < 6.25f)
                at(x, y) += c * fastExp(-d2);
        }
}

void Light::star(float cx, float cy, float b, Rgb c, bool spikes)
{
    splat(cx, cy, 0.7f + 0.5f * std::sqrt(b), c * b);
    if (b > 1.5f)
        splat(cx, cy, 2.5f + 2.f * std::sqrt(b), c * (0.06f * b));
    if (!spikes)
        return;
    // For b = 4, len = 6 + 9·2 = 24. Each spike's strength falls off quadratically to zero at its
    // tip.
    const int len = int(6.f + 9.f * std::sqrt(b));
    for (int i = 1; i < len; ++i) {
        const float k = b * 0.35f * std::pow(1.f - float(i) / float(len), 2.f);
        const Rgb s = c * k;
        // These go through add, which drops pixels outside the buffer.
        add(int(cx) + i, int(cy), s);
        add(int(cx) - i, int(cy), s);
        add(int(cx), int(cy) + i, s);
        add(int(cx), int(cy) - i, s);
    }
}

QImage Light::toImage(float exposure) const
{
    QImage img(w_, h_, QImage::Format_RGB32);
    // Values below 0.8 pass through unchanged, and values above it approach 1. For example, v = 1
    // maps to about 0.8 + 0.2·0.63 ≈ 0.93.
    auto knee = [](float v) { return v < 0.8f ? v : 0.8f + 0.2f * (1.f - fastExp(-(v - 0.8f) * 5.f)); };
    for (int y = 0; y < h_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w_; ++x) {
            const Rgb p = px_[size_t(y) * size_t(w_) + size_t(x)] * exposure;
            line[x] = toQRgb({knee(std::max(0.f, p.r)), knee(std::max(0.f, p.g)), knee(std::max(0.f, p.b))});
        }
    }
    return img;
}

Rgb starColour(float t)
{
    // Static, so the table is built once and shared by all calls.
    static const Ramp ramp{{0.f, hex(0x9bb0ff)},
                           {0.3f, hex(0xcad7ff)},
                           {0.5f, hex(0xfff4ea)},
                           {0.7f, hex(0xffd2a1)},
                           {1.f, hex(0xffa060)}};
    return ramp(t);
}

} // namespace tzgen
