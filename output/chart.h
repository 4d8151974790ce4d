// The pictures of the main window drawn from the program's own tables at
// any size: the device, the five chord charts, the information panel and
// the toolbar's button images.
//
// A picture is laid out into a list of shapes and texts in pixels for the
// size it is drawn at (ChartLayout): rectangles, rounded rectangles, discs,
// rings and strokes, each with its exact (fractional) place, and texts with
// a box, a size and a colour. ChartRaster turns the shapes into pixels with
// smooth edges; the texts are left to the caller, which sets them in a real
// font of the system (the Windows program) or in a built-in pixel font
// (chartgen). Every chord a chart shows is looked up in the chord table by
// the reference the chart names, so a chart cannot show a chord the program
// does not recognise.
//
// Nothing here allocates once a list exists: the lists have fixed room.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

// The pictures, by their BmpSelect numbers, and the toolbar's images.
constexpr int32_t kPictureDevice = 1;
constexpr int32_t kPictureLetters = 2;
constexpr int32_t kPictureSymbols = 3;
constexpr int32_t kPictureNumbers = 4;
constexpr int32_t kPictureFunctions = 5;
constexpr int32_t kPictureMouse = 6;
constexpr int32_t kPictureInfo = 9;
constexpr int32_t kPictureToolbar = 20;  // ten button images side by side

// The size a picture is laid out for, in chart units; at 100 % display
// scaling one unit is kChartPixelsPerUnit pixels when the window has its
// first size.
constexpr float kChartPixelsPerUnit = 1.5f;
constexpr int32_t kToolbarImages = 10;
constexpr float kToolbarImageUnits = 20.0f;  // one button image, square

// A shape of the list. Colours are 0xRRGGBB.
enum ChartShapeKind : uint8_t {
  kShapeRect = 0,   // x, y, w, h
  kShapeRound = 1,  // x, y, w, h, corner radius r
  kShapeDisc = 2,   // centre x, y, radius r
  kShapeRing = 3,   // centre x, y, radius r, line width w
  kShapeLine = 4,   // from x, y to x2, y2, width w, round ends
};
struct ChartShape {
  uint8_t kind;
  uint32_t colour;
  float x, y, w, h, r, x2, y2;
};

// A chord's PC keys as a label, such as "F+D+J", for the chart's option of
// keys under the dots: writes into out (cap bytes, always ended) and
// returns the length, 0 for none. `chord`: A = 1 ... F = 32.
using ChartKeysLabel = size_t (*)(int32_t chord, char* out, size_t cap);

constexpr int32_t kChartMaxShapes = 1400;
constexpr int32_t kChartMaxTexts = 240;
constexpr int32_t kChartTextRoom = 6144;

struct ChartList {
  int32_t picture = 0;
  int32_t width = 0, height = 0;  // pixels
  uint32_t background = 0;        // the colour of the whole area
  float scale = 0;                // pixels per chart unit
  float left = 0, top = 0;        // where the picture's unit 0, 0 lies
  int32_t shapeCount = 0;
  int32_t textCount = 0;
  int32_t textUsed = 0;
  bool full = false;  // something did not fit into the list
  // The device's display, where the small edit box lies (device picture).
  int32_t displayX = 0, displayY = 0, displayW = 0, displayH = 0;
  // The device's light (device picture): the state it shows (kTrayChordsOn
  // ...) and its centre in pixels.
  int32_t light = kTrayChordsOn;
  float lightX = 0, lightY = 0;
  ChartShape shapes[kChartMaxShapes];
  PlatPictureText texts[kChartMaxTexts];
  char textRoom[kChartTextRoom];
};

// The picture's size in chart units; with keys the charts have a line
// under each chord for its PC keys. 0 x 0 for a number that is no picture.
void ChartUnits(int32_t picture, bool keys, float* width, float* height);

// Lays the picture out into width x height pixels: as large as it fits
// keeping its proportions, at the top, centred across; the rest of the
// area is the picture's background. `keys` (or null): the PC keys of each
// chord under it. `light`: the state the device's light shows (a PlatTrayPicture
// value), in the colour of the notification-area icon of that state. False
// when the number is no picture or a chart names a reference that no chord
// gives (the list is then empty).
bool ChartLayout(int32_t picture, int32_t width, int32_t height, ChartKeysLabel keys,
                 ChartList* out, int32_t light = kTrayChordsOn);

// The colour of the device's light for a state (a PlatTrayPicture value; any
// other number: chord input on): the fill of that state's icon, green on,
// grey off, violet the mouse mode, red no chord source.
uint32_t ChartLightColour(int32_t light);

// Where the device's display lies when the device picture is laid out into
// width x height pixels (the small edit box goes over it).
PlatRect ChartDisplayPlace(int32_t width, int32_t height);

// Draws the list's shapes (not its texts) into pixels: width x height
// values 0x00RRGGBB, rows from the top. Edges are smooth: a pixel that a
// shape covers in part takes its colour in that part.
void ChartRaster(const ChartList& list, uint32_t* pixels);
