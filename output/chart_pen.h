// What the pictures' layouts draw with: shapes and texts placed in chart
// units, written into a list in pixels.
#pragma once

#include <cstdint>

#include "output/chart.h"

namespace chart {

struct Pen {
  ChartList* list;
  float k;       // pixels per unit
  float ox, oy;  // pixels of unit 0, 0

  void Shape(uint8_t kind, uint32_t colour, float x, float y, float w, float h, float r, float x2,
             float y2);
  void Rect(float x, float y, float w, float h, uint32_t colour) {
    Shape(kShapeRect, colour, x, y, w, h, 0, 0, 0);
  }
  void Round(float x, float y, float w, float h, float r, uint32_t colour) {
    Shape(kShapeRound, colour, x, y, w, h, r, 0, 0);
  }
  void Disc(float cx, float cy, float r, uint32_t colour) {
    Shape(kShapeDisc, colour, cx, cy, 0, 0, r, 0, 0);
  }
  void Ring(float cx, float cy, float r, float width, uint32_t colour) {
    Shape(kShapeRing, colour, cx, cy, width, 0, r, 0, 0);
  }
  void Line(float x0, float y0, float x1, float y1, float width, uint32_t colour) {
    Shape(kShapeLine, colour, x0, y0, width, 0, 0, x1, y1);
  }
  // A text of `size` units (the font's em) in the box x, y, w, h.
  void Text(float x, float y, float w, float h, const char* text, float size, uint32_t colour,
            bool centred, bool bold = false);
};

}  // namespace chart
