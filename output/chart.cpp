// The pictures' lists: writing shapes and texts into them, and drawing the
// shapes into pixels with smooth edges.
//
// Every shape is drawn by its distance from the pixel's centre: a pixel
// whose centre lies half a pixel or more inside the shape takes its colour,
// one half a pixel or more outside keeps what it has, and one between takes
// the share of the colour that the distance gives. So a disc is round at
// any size and a line has no steps.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "output/chart.h"
#include "output/chart_pen.h"

namespace chart {

void Pen::Shape(uint8_t kind, uint32_t colour, float x, float y, float w, float h, float r,
                float x2, float y2) {
  if (list->shapeCount >= kChartMaxShapes) {
    list->full = true;
    return;
  }
  ChartShape& s = list->shapes[list->shapeCount++];
  s.kind = kind;
  s.colour = colour;
  s.x = ox + x * k;
  s.y = oy + y * k;
  s.w = w * k;
  s.h = h * k;
  s.r = r * k;
  s.x2 = ox + x2 * k;
  s.y2 = oy + y2 * k;
}

void Pen::Text(float x, float y, float w, float h, const char* text, float size, uint32_t colour,
               bool centred, bool bold) {
  const size_t n = std::strlen(text);
  if (list->textCount >= kChartMaxTexts ||
      list->textUsed + static_cast<int32_t>(n) + 1 > kChartTextRoom) {
    list->full = true;
    return;
  }
  char* room = list->textRoom + list->textUsed;
  std::memcpy(room, text, n + 1);
  list->textUsed += static_cast<int32_t>(n) + 1;
  PlatPictureText& t = list->texts[list->textCount++];
  const float left = ox + x * k, topY = oy + y * k;
  t.x = static_cast<int32_t>(std::lround(left));
  t.y = static_cast<int32_t>(std::lround(topY));
  t.w = static_cast<int32_t>(std::lround(left + w * k)) - t.x;
  t.h = static_cast<int32_t>(std::lround(topY + h * k)) - t.y;
  t.size = std::max(1, static_cast<int32_t>(std::lround(size * k)));
  t.colour = colour;
  t.centred = centred ? 1 : 0;
  t.bold = bold ? 1 : 0;
  t.text = room;
}

}  // namespace chart

namespace {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Blends `colour` over the pixel by `cover` (0 to 1).
void Blend(uint32_t* p, uint32_t colour, float cover) {
  // 0 to 255 in even steps of the cover (1 is 256: whole)
  const int a = std::min(255, static_cast<int>(cover * 256.0f));
  if (a <= 0) return;
  if (a >= 255) {
    *p = colour;
    return;
  }
  const uint32_t d = *p;
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int s = static_cast<int>((colour >> shift) & 0xFF);
    const int t = static_cast<int>((d >> shift) & 0xFF);
    const int v = (s * a + t * (255 - a) + 127) / 255;
    out |= static_cast<uint32_t>(v) << shift;
  }
  *p = out;
}

struct Box {
  int x0, y0, x1, y1;  // pixels x0 <= x < x1
};

Box Bounds(float left, float top, float right, float bottom, int width, int height) {
  Box b;
  b.x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
  b.y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
  b.x1 = std::min(width, static_cast<int>(std::ceil(right)) + 1);
  b.y1 = std::min(height, static_cast<int>(std::ceil(bottom)) + 1);
  return b;
}

void FillRect(const ChartShape& s, uint32_t* px, int width, int height) {
  const Box b = Bounds(s.x, s.y, s.x + s.w, s.y + s.h, width, height);
  // the pixels the rectangle covers whole, filled at once
  const int ix0 = std::max(b.x0, static_cast<int>(std::ceil(s.x)));
  const int ix1 = std::min(b.x1, static_cast<int>(std::floor(s.x + s.w)));
  for (int j = b.y0; j < b.y1; ++j) {
    const float fj = static_cast<float>(j);
    const float cy = Clamp01(std::min(fj + 1.0f, s.y + s.h) - std::max(fj, s.y));
    if (cy <= 0) continue;
    uint32_t* row = px + static_cast<size_t>(j) * width;
    const bool whole = cy >= 1.0f && ix0 < ix1;
    for (int i = b.x0; i < b.x1; ++i) {
      if (whole && i == ix0) {
        std::fill(row + ix0, row + ix1, s.colour);
        i = ix1 - 1;
        continue;
      }
      const float fi = static_cast<float>(i);
      const float cx = Clamp01(std::min(fi + 1.0f, s.x + s.w) - std::max(fi, s.x));
      Blend(row + i, s.colour, cx * cy);
    }
  }
}

// Shapes given by a distance: negative inside, positive outside.
template <typename Distance>
void FillByDistance(const Box& b, uint32_t colour, uint32_t* px, int width, Distance distance) {
  for (int j = b.y0; j < b.y1; ++j)
    for (int i = b.x0; i < b.x1; ++i) {
      const float d = distance(static_cast<float>(i) + 0.5f, static_cast<float>(j) + 0.5f);
      Blend(px + static_cast<size_t>(j) * width + i, colour, Clamp01(0.5f - d));
    }
}

// The same for a convex shape, row by row: from either end towards the
// middle by the distance until a pixel lies whole inside, the span between
// at once.
template <typename Distance>
void FillConvex(const Box& b, uint32_t colour, uint32_t* px, int width, Distance distance) {
  for (int j = b.y0; j < b.y1; ++j) {
    uint32_t* row = px + static_cast<size_t>(j) * width;
    const float y = static_cast<float>(j) + 0.5f;
    int left = b.x0;
    for (; left < b.x1; ++left) {
      const float d = distance(static_cast<float>(left) + 0.5f, y);
      if (d <= -0.5f) break;
      Blend(row + left, colour, Clamp01(0.5f - d));
    }
    if (left == b.x1) continue;
    int right = b.x1 - 1;
    for (; right > left; --right) {
      const float d = distance(static_cast<float>(right) + 0.5f, y);
      if (d <= -0.5f) break;
      Blend(row + right, colour, Clamp01(0.5f - d));
    }
    std::fill(row + left, row + right + 1, colour);
  }
}

void DrawShape(const ChartShape& s, uint32_t* px, int width, int height) {
  switch (s.kind) {
    case kShapeRect: FillRect(s, px, width, height); break;
    case kShapeRound: {
      const float hw = s.w / 2, hh = s.h / 2, cx = s.x + hw, cy = s.y + hh;
      const float r = std::min({s.r, hw, hh});
      FillConvex(Bounds(s.x, s.y, s.x + s.w, s.y + s.h, width, height), s.colour, px, width,
                 [&](float x, float y) {
                   const float qx = std::fabs(x - cx) - (hw - r);
                   const float qy = std::fabs(y - cy) - (hh - r);
                   const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                   return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
                 });
      break;
    }
    case kShapeDisc:
      FillConvex(Bounds(s.x - s.r, s.y - s.r, s.x + s.r, s.y + s.r, width, height), s.colour, px,
                 width, [&](float x, float y) {
                   return std::sqrt((x - s.x) * (x - s.x) + (y - s.y) * (y - s.y)) - s.r;
                 });
      break;
    case kShapeRing: {
      // the line's outer edge on the radius
      const float mid = s.r - s.w / 2;
      FillByDistance(Bounds(s.x - s.r, s.y - s.r, s.x + s.r, s.y + s.r, width, height), s.colour,
                     px, width, [&](float x, float y) {
                       const float d = std::sqrt((x - s.x) * (x - s.x) + (y - s.y) * (y - s.y));
                       return std::fabs(d - mid) - s.w / 2;
                     });
      break;
    }
    case kShapeLine: {
      const float half = s.w / 2;
      const float dx = s.x2 - s.x, dy = s.y2 - s.y;
      const float len2 = dx * dx + dy * dy;
      FillByDistance(Bounds(std::min(s.x, s.x2) - half, std::min(s.y, s.y2) - half,
                            std::max(s.x, s.x2) + half, std::max(s.y, s.y2) + half, width, height),
                     s.colour, px, width, [&](float x, float y) {
                       float t = len2 > 0 ? ((x - s.x) * dx + (y - s.y) * dy) / len2 : 0;
                       t = Clamp01(t);
                       const float ex = x - (s.x + t * dx), ey = y - (s.y + t * dy);
                       return std::sqrt(ex * ex + ey * ey) - half;
                     });
      break;
    }
    default: break;
  }
}

}  // namespace

void ChartRaster(const ChartList& list, uint32_t* pixels) {
  const size_t n = static_cast<size_t>(list.width) * static_cast<size_t>(list.height);
  std::fill(pixels, pixels + n, list.background);
  for (int32_t i = 0; i < list.shapeCount; ++i)
    DrawShape(list.shapes[i], pixels, list.width, list.height);
}
