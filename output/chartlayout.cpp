// The pictures' layouts in chart units: the five chord charts, the device,
// the information panel and the toolbar's images.
//
// A chart is rows of cells. A cell shows a label and one or more chords in
// the order they are typed. In the side layout the label stands at the left
// of its chords (a single sign or an arrow large, a word small); in the top
// layout it stands above them. With the PC keys shown, each chord has a
// line under it for the keys that make it, and the rows are taller.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "output/chart.h"
#include "output/chart_pen.h"
#include "tables/refs.h"
#include "tables/tables.h"

namespace {

using chart::Pen;

// ---------------------------------------------------------------- palette

constexpr uint32_t kPaper = 0xFAF8EE;
constexpr uint32_t kPaper2 = 0xECEADC;
constexpr uint32_t kInk = 0x141414;
constexpr uint32_t kWordInk = 0x801010;
constexpr uint32_t kKeyOn = 0x1830A0;
constexpr uint32_t kKeyOff = 0x8C8C8C;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kHint = 0x464646;
constexpr uint32_t kKeysInk = 0x2A5A2A;

// Text sizes (the font's em) in units.
constexpr float kBigSize = 15.0f;    // a single sign or letter beside its chord
constexpr float kWordSize = 9.5f;    // a word
constexpr float kWord2Size = 17.0f;  // a word of the functions chart
constexpr float kNoteSize = 8.5f;    // a note
constexpr float kKeysSize = 8.5f;    // the PC keys under a chord
constexpr float kKeysLine = 10.0f;   // their line

// Every chart's width; everything stays left of kChartRight.
constexpr float kChartWidth = 336.0f;
constexpr float kChartRight = 333.0f;

// A chord's keys drawn as the hands hold them: A B C down the left column,
// D E F down the right one; a filled dot is a key of the chord.
struct ChordStyle {
  float r;      // key radius, less the half pixel of the edge
  float pitch;  // distance between key centres
};
constexpr ChordStyle kSmall = {3, 8};
constexpr ChordStyle kLarge = {4, 11};
constexpr ChordStyle kTiny = {2, 5};

float ChordWidth(const ChordStyle& s) { return 2 * s.r + 1 + s.pitch; }
float ChordHeight(const ChordStyle& s) { return 2 * s.r + 1 + 2 * s.pitch; }

struct Ctx {
  Pen pen;
  ChartKeysLabel keys;
  bool ok;
};

// The chord value whose chord table entry is `ref`; 0 (and the layout
// fails) when no chord gives it.
int32_t ChordFor(Ctx& c, int32_t ref) {
  for (int32_t v = 1; v < 64; ++v)
    if (gCharRef[v] == ref) return v;
  c.ok = false;
  return 0;
}

void DrawChord(Ctx& c, float x, float y, int32_t chord, const ChordStyle& s) {
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 3; ++row) {
      const int bit = 1 << (col * 3 + row);
      const float cx = x + s.r + 0.5f + static_cast<float>(col) * s.pitch;
      const float cy = y + s.r + 0.5f + static_cast<float>(row) * s.pitch;
      if (chord & bit) {
        c.pen.Disc(cx, cy, s.r + 0.5f, kKeyOn);
      } else {
        c.pen.Disc(cx, cy, s.r + 0.5f, kWhite);
        c.pen.Ring(cx, cy, s.r + 0.5f, 1.0f, kKeyOff);
      }
    }
}

// About how wide `text` is set at `size` units: the system's proportional
// font, a narrow letter a little more than a quarter of the em, a capital,
// a digit or a plus sign about three fifths.
float TextExtent(const char* text, float size) {
  float em = 0;
  for (const char* p = text; *p; ++p) {
    const char ch = *p;
    if (std::strchr("ijlI.,;:'!| ", ch))
      em += 0.28f;
    else if (ch >= 'a' && ch <= 'z')
      em += 0.5f;
    else if (ch == '+')
      em += 0.65f;
    else
      em += 0.6f;
  }
  return em * size;
}

// The PC keys of `chord` in the box x, y, w (one keys line high), as the
// learning windows name them ("F+D+J") where that fits; where it does not,
// a shorter form the reader still takes in at a glance: "all six" for the
// chord of every key, and the keys' names run together ("FDSJ") when each
// is one character. Only what is still too wide is set smaller.
void KeysText(Ctx& c, float x, float y, float w, int32_t chord) {
  if (!c.keys || chord == 0) return;
  char label[64];
  if (c.keys(chord, label, sizeof label) == 0) return;
  if (TextExtent(label, kKeysSize) > w * 1.1f) {
    char joined[8];
    size_t n = 0;
    bool single = true;  // every key's name one character
    for (int32_t k = 0; k < 6; ++k) {
      if (!(chord & (1 << k))) continue;
      char name[16] = "";
      single = single && c.keys(1 << k, name, sizeof name) == 1;
      joined[n++] = name[0];
    }
    joined[n] = '\0';
    if (chord == 63)
      std::snprintf(label, sizeof label, "all six");
    else if (single)
      std::snprintf(label, sizeof label, "%s", joined);
  }
  c.pen.Text(x, y, w, kKeysLine, label, kKeysSize, kKeysInk, true);
}

// An arrow through (cx, cy) pointing along (dx, dy), each -1, 0 or 1.
void Arrow(Ctx& c, float cx, float cy, int dx, int dy, float len, uint32_t colour,
           float width = 1.6f) {
  float half = len / 2;
  if (dx != 0 && dy != 0) half = half * 0.75f;
  const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
  const float x1 = cx + fx * half, y1 = cy + fy * half;
  c.pen.Line(cx - fx * half, cy - fy * half, x1, y1, width, colour);
  // the head: two strokes back from the tip, 45 degrees either side
  const float hl = len * 0.38f;
  const float ax = static_cast<float>(-dx - dy), ay = static_cast<float>(-dy + dx);
  const float bx = static_cast<float>(-dx + dy), by = static_cast<float>(-dy - dx);
  auto norm = [](float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); };
  const float diag = 0.7071f;
  auto scale = [&](float vx, float vy) { return (norm(vx) != 0 && norm(vy) != 0) ? diag : 1.0f; };
  const float sa = scale(ax, ay), sb = scale(bx, by);
  c.pen.Line(x1, y1, x1 + norm(ax) * hl * sa, y1 + norm(ay) * hl * sa, width, colour);
  c.pen.Line(x1, y1, x1 + norm(bx) * hl * sb, y1 + norm(by) * hl * sb, width, colour);
}

// ------------------------------------------------------------ chart cells

struct Label {
  std::string text;
  int dx = 0, dy = 0;  // an arrow instead of text when not both 0
};

struct Cell {
  Label label;
  std::vector<int32_t> refs;  // references, one chord each, typed in turn
  float width = 0;            // 0: as narrow as the content
};

enum Layout { kSide, kTop };

bool IsArrow(const Label& l) { return l.dx != 0 || l.dy != 0; }
bool IsBig(const Label& l) { return IsArrow(l) || l.text.size() == 1; }

// The width a label is laid out for: six units a character at the word
// size, twelve at the large size.
float TextWidth(const std::string& s, int scale) {
  return s.empty() ? 0 : static_cast<float>(s.size() * 6 * scale - scale);
}

float ChordsWidth(const Cell& cell, const ChordStyle& s) {
  const float n = static_cast<float>(cell.refs.size());
  return n * ChordWidth(s) + (n - 1) * (s.r + 3);
}

float SideLabelWidth(const Label& l) { return IsBig(l) ? 10 : TextWidth(l.text, 1); }

float CellWidth(const Cell& cell, const ChordStyle& s, Layout layout, int scale) {
  if (cell.width > 0) return cell.width;
  const float chords = ChordsWidth(cell, s);
  if (layout == kSide) return 1 + SideLabelWidth(cell.label) + 3 + chords + 1;
  const float label = TextWidth(cell.label.text, scale);
  return (label > chords ? label : chords) + 8;
}

// Draws one cell at x, y of height h; returns its width. `keysLine`: the
// room under the chords for their PC keys (0 without).
float DrawCell(Ctx& c, float x, float y, float h, const Cell& cell, const ChordStyle& s,
               Layout layout, int scale, uint32_t bg, float keysLine) {
  const float w = CellWidth(cell, s, layout, scale);
  c.pen.Rect(x, y, w, h, bg);
  const size_t n = cell.refs.size();
  float cx, cy;
  const float room = h - keysLine;
  if (layout == kSide) {
    const Label& l = cell.label;
    if (IsArrow(l))
      Arrow(c, x + 6.5f, y + room / 2, l.dx, l.dy, 11, kWordInk);
    else if (IsBig(l))
      c.pen.Text(x - 1, y, 14, room, l.text.c_str(), kBigSize, kInk, true);
    else
      c.pen.Text(x + 1, y, SideLabelWidth(l) + 2, room, l.text.c_str(), kWordSize, kWordInk, false);
    cx = x + 1 + SideLabelWidth(l) + 3;
    cy = y + (room - ChordHeight(s)) / 2;
  } else {
    const float lh = 7.0f * static_cast<float>(scale);
    const float top = y + (room - lh - 4 - ChordHeight(s)) / 2;
    c.pen.Text(x + 1, top - 2, w - 2, lh + 4, cell.label.text.c_str(),
               scale > 1 ? kWord2Size : kWordSize, kWordInk, true);
    cx = x + (w - ChordsWidth(cell, s)) / 2;
    cy = top + lh + 4;
  }
  // the keys' line at the bottom of the cell
  const float keysY = y + room;
  for (size_t k = 0; k < n; ++k) {
    const int32_t chord = ChordFor(c, cell.refs[k]);
    DrawChord(c, cx, cy, chord, s);
    if (keysLine > 0) {
      if (n == 1)
        KeysText(c, x + 1, keysY, w - 2, chord);
      else {
        // under its chord, as far as the gaps to its neighbours, inside the cell
        const float left = std::max(cx - (s.r + 3) / 2, x + 1);
        const float right = std::min(cx + ChordWidth(s) + (s.r + 3) / 2, x + w - 1);
        KeysText(c, left, keysY, right - left, chord);
      }
    }
    cx += ChordWidth(s);
    if (k + 1 < n) {
      // a small dot between chords typed one after the other
      c.pen.Disc(cx + (s.r + 3) / 2, cy + ChordHeight(s) / 2, 1.2f, kHint);
      cx += s.r + 3;
    }
  }
  return w;
}

// Draws a row of cells from x, the cells shaded in turn; returns the x after
// the last one.
float DrawRow(Ctx& c, float x, float y, float h, const std::vector<Cell>& cells,
              const ChordStyle& s, Layout layout, int scale, int shade, float keysLine) {
  for (const Cell& cell : cells)
    x += DrawCell(c, x, y, h, cell, s, layout, scale, (shade++ & 1) ? kPaper2 : kPaper, keysLine);
  return x;
}

// The rest of a row, from x to the right edge of the charts.
void FillRest(Ctx& c, float x, float y, float h, uint32_t bg) {
  if (x < kChartRight) c.pen.Rect(x, y, kChartRight - x, h, bg);
}

// A note filling the rest of a row.
void Note(Ctx& c, float x, float y, float h, const std::vector<std::string>& lines, uint32_t bg) {
  FillRest(c, x, y, h, bg);
  float ty = y + (h - static_cast<float>(lines.size()) * 10) / 2;
  for (const std::string& line : lines) {
    c.pen.Text(x + 5, ty, kChartRight - x - 6, 10, line.c_str(), kNoteSize, kHint, false);
    ty += 10;
  }
}

Cell Char(char ch, int32_t ref) { return Cell{Label{std::string(1, ch)}, {ref}, 0}; }
Cell Word(const std::string& w, std::vector<int32_t> refs, float width = 0) {
  return Cell{Label{w}, std::move(refs), width};
}
Cell Dir(int dx, int dy, int32_t ref) { return Cell{Label{"", dx, dy}, {ref}, 0}; }

// The charts of single signs: four rows.
float RowHeight(bool keys) { return keys ? 33 + kKeysLine - 1 : 33; }
float KeysLine(bool keys) { return keys ? kKeysLine : 0; }
float RowY(int row, bool keys) { return 1 + static_cast<float>(row) * RowHeight(keys); }

// ----------------------------------------------------------------- charts

void LettersChart(Ctx& c, bool keys) {
  const float h = RowHeight(keys), kl = KeysLine(keys);
  std::vector<Cell> rows[3];
  for (int k = 0; k < 26; ++k) rows[k / 11].push_back(Char(static_cast<char>('a' + k), k + 1));
  // the letters-plane punctuation after w to z
  const char punct[] = ".,?!'-";
  const int32_t punctRef[] = {ref::kPeriod,      ref::kComma,      ref::kQuestion,
                              ref::kExclamation, ref::kApostrophe, ref::kHyphen};
  for (int k = 0; k < 6; ++k) rows[2].push_back(Char(punct[k], punctRef[k]));
  for (int r = 0; r < 3; ++r) DrawRow(c, 3, RowY(r, keys), h, rows[r], kSmall, kSide, 1, r, kl);
  std::vector<Cell> row4 = {Word("Shift", {ref::kShift}), Word("CAPS", {ref::kShift, ref::kShift}),
                            Word("123", {ref::kNumbers}), Word("Space", {ref::kSpace}),
                            Word("BkSp", {ref::kBackspace})};
  const float x = DrawRow(c, 3, RowY(3, keys), h, row4, kSmall, kSide, 1, 1, kl);
  FillRest(c, x, RowY(3, keys), h, kPaper2);
}

void FunctionsChart(Ctx& c, bool keys) {
  const float h = keys ? 76 : 66, kl = KeysLine(keys);
  std::vector<Cell> row1 = {Word("Esc", {ref::kEsc}, 52), Word("Ctrl", {ref::kCtrl}, 60),
                            Word("Alt", {ref::kAlt}, 52), Word("Delete", {ref::kDelete}, 80),
                            Word("Insert", {ref::kInsert}, 80)};
  std::vector<Cell> row2 = {Word("Tab", {ref::kTab}, 52), Word("Enter", {ref::kEnter}, 68),
                            Word("Shift", {ref::kShift}, 68),
                            Word("CAPS", {ref::kShift, ref::kShift}, 68),
                            Word("SYMB", {ref::kSymb}, 68)};
  DrawRow(c, 3, 1, h, row1, kLarge, kTop, 2, 0, kl);
  DrawRow(c, 3, 1 + h, h, row2, kLarge, kTop, 2, 1, kl);
}

void NumbersChart(Ctx& c, bool keys) {
  const float h = RowHeight(keys), kl = KeysLine(keys);
  std::vector<Cell> row1;
  const char digits[] = "1234567890";
  for (int k = 0; k < 10; ++k) {
    const int32_t ref = AscToVEXA[static_cast<unsigned char>(digits[k])];
    if (ref <= ref::kPlaneShift) {
      c.ok = false;
      return;
    }
    row1.push_back(Char(digits[k], ref - ref::kPlaneShift));
  }
  row1.push_back(Char('#', AscToVEXA[static_cast<unsigned char>('#')] - ref::kPlaneShift));
  DrawRow(c, 3, RowY(0, keys), h, row1, kSmall, kSide, 1, 0, kl);
  std::vector<Cell> row2 = {
      Char('*', AscToVEXA[static_cast<unsigned char>('*')] - ref::kPlaneShift),
      Char('+', ref::kPlus - ref::kPlaneShift),
      Dir(0, -1, ref::kUp),
      Dir(0, 1, ref::kDown),
      Dir(-1, 0, ref::kLeft),
      Dir(1, 0, ref::kRight),
      Word("Home", {ref::kHome}),
      Word("End", {ref::kEnd})};
  float x = DrawRow(c, 3, RowY(1, keys), h, row2, kSmall, kSide, 1, 1, kl);
  FillRest(c, x, RowY(1, keys), h, kPaper);
  std::vector<Cell> row3 = {Word("PgUp", {ref::kPageUp}), Word("PgDn", {ref::kPageDown}),
                            Word("Back Space", {ref::kBackspace}), Word("Space", {ref::kSpace})};
  x = DrawRow(c, 3, RowY(2, keys), h, row3, kSmall, kSide, 1, 0, kl);
  FillRest(c, x, RowY(2, keys), h, kPaper2);
  std::vector<Cell> row4 = {Word("123", {ref::kNumbers}), Word("ABC", {ref::kNumbers})};
  x = DrawRow(c, 3, RowY(3, keys), h, row4, kSmall, kSide, 1, 1, kl);
  Note(c, x, RowY(3, keys), h, {"123 first, then the chord;", "ABC goes back to the letters."},
       kPaper2);
}

void SymbolsChart(Ctx& c, bool keys) {
  const float h = RowHeight(keys), kl = KeysLine(keys);
  // what each reference of the symbols plane types (FIN/SWE layout)
  struct Sym {
    int32_t ref;
    const char* text;
  };
  // clang-format off
  const Sym syms[] = {
      {74, "#"},    {75, "\xBD"}, {76, "&"},  {77, "@"},    {78, "+"},    {79, "%"},
      {80, "="},    {81, "^"},    {82, "*"},  {83, "$"},    {84, "\x80"}, {85, "\xA3"},
      {86, "("},    {87, "["},    {88, "<"},  {89, "{"},    {90, ")"},    {91, "]"},
      {92, ">"},    {93, "}"},    {94, ":"},  {95, ";"},    {96, "|"},    {97, "~"},
      {98, "_"},    {99, "\""},   {100, "\xB4"}, {101, "`"}, {102, "|"},  {103, "\xA7"},
      {104, "\xA4"},
  };
  // clang-format on
  std::vector<Cell> rows[3];
  int k = 0;
  for (const Sym& s : syms) rows[(k++) / 11].push_back(Char(s.text[0], s.ref - ref::kPlaneShift));
  for (int r = 0; r < 3; ++r) {
    const float x = DrawRow(c, 3, RowY(r, keys), h, rows[r], kSmall, kSide, 1, r, kl);
    FillRest(c, x, RowY(r, keys), h, (r + k) & 1 ? kPaper : kPaper2);
  }
  std::vector<Cell> row4 = {Word("SYMB", {ref::kSymb})};
  const float x = DrawRow(c, 3, RowY(3, keys), h, row4, kSmall, kSide, 1, 1, kl);
  Note(c, x, RowY(3, keys), h, {"SYMB first, then the chord of the sign."}, kPaper);
}

void MouseChart(Ctx& c, bool keys) {
  const float kl = KeysLine(keys);
  const float h1 = keys ? 54 : 44;
  std::vector<Cell> row1 = {
      Word("Mouse ON", {ref::kShift, ref::kNumbers}),
      Word("OFF", {ref::kNumbers}),
      Word("Left", {27}),
      Word("Right", {23}),
      Word("Middle", {40}),
      Word("Drag", {34}),
      Word("Release", {33}),
      Word("Scroll", {ref::kSymb}),
  };
  float x = DrawRow(c, 3, 1, h1, row1, kSmall, kTop, 1, 0, kl);
  FillRest(c, x, 1, h1, kPaper);

  // Move: each single key points where it sits; the top pair moves straight
  // up, the bottom pair straight down.
  const float y0 = 1 + h1, h = keys ? 100 : 88;
  const float pitch = keys ? 30 : 25;  // between the rows of keys
  const float stretch = pitch / 25;
  c.pen.Rect(3, y0, 66, h, kPaper2);
  c.pen.Text(3, y0 + 1, 66, 11, "Move", kWordSize, kWordInk, true);
  const int dir[6][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (int k = 0; k < 6; ++k) {
    const int32_t chord = ChordFor(c, k + 1);  // the references 1..6: the keys A..F alone
    int bit = 0;
    while (bit < 6 && (1 << bit) != chord) ++bit;
    const int col = bit / 3, row = bit % 3;
    const float kx = 6 + static_cast<float>(col) * 42;
    const float ky = y0 + 14 + static_cast<float>(row) * pitch;
    c.pen.Round(kx, ky, 18, 18, 4, kKeyOn);
    Arrow(c, kx + 9, ky + 9, dir[k][0], dir[k][1], 11, kWhite);
    if (keys) KeysText(c, kx - 3, ky + 18.5f, 24, chord);
  }
  Arrow(c, 36, y0 + 20 * stretch, 0, -1, 7, kWordInk, 1.3f);
  DrawChord(c, 31, y0 + 25 * stretch, ChordFor(c, ref::kUp), kTiny);
  DrawChord(c, 31, y0 + 48 * stretch, ChordFor(c, ref::kDown), kTiny);
  Arrow(c, 36, y0 + 68 * stretch, 0, 1, 7, kWordInk, 1.3f);

  // Faster: more keys on the same side move further.
  const float half = h / 2;
  c.pen.Rect(69, y0, 36, h, kPaper);
  c.pen.Text(70, y0 + half / 2 - 10, 35, 10, "Move", kWordSize, kWordInk, false);
  c.pen.Text(70, y0 + half / 2, 35, 10, "faster", kWordSize, kWordInk, false);
  c.pen.Text(70, y0 + half + half / 2 - 10, 35, 10, "Even", kWordSize, kWordInk, false);
  c.pen.Text(70, y0 + half + half / 2, 35, 10, "faster", kWordSize, kWordInk, false);
  std::vector<Cell> faster = {Dir(-1, -1, 15), Dir(-1, 0, 46), Dir(-1, 1, 19),
                              Dir(1, -1, 7),   Dir(1, 0, 50),  Dir(1, 1, 11)};
  std::vector<Cell> fastest = {Dir(-1, -1, 16), Dir(-1, 0, 48), Dir(-1, 1, 22),
                               Dir(1, -1, 8),   Dir(1, 0, 52),  Dir(1, 1, 14)};
  DrawRow(c, 105, y0, half, faster, kSmall, kSide, 1, 1, kl);
  x = DrawRow(c, 105, y0 + half, half, fastest, kSmall, kSide, 1, 0, kl);

  // In the scroll mode the up and down chords turn the wheel.
  c.pen.Rect(x, y0, kChartRight - x, h, kPaper2);
  c.pen.Text(x, y0 + 1, kChartRight - x, 11, "Wheel", kWordSize, kWordInk, true);
  const float upY = y0 + 16, downY = y0 + (keys ? 60.0f : 54.0f);
  Arrow(c, x + 6, upY + ChordHeight(kSmall) / 2, 0, -1, 8, kWordInk, 1.3f);
  DrawChord(c, x + 12, upY, ChordFor(c, ref::kUp), kSmall);
  Arrow(c, x + 6, downY + ChordHeight(kSmall) / 2, 0, 1, 8, kWordInk, 1.3f);
  DrawChord(c, x + 12, downY, ChordFor(c, ref::kDown), kSmall);
  if (keys) {
    const float w = kChartRight - x - 4;
    KeysText(c, x + 2, upY + ChordHeight(kSmall) + 1.5f, w, ChordFor(c, ref::kUp));
    KeysText(c, x + 2, downY + ChordHeight(kSmall) + 1.5f, w, ChordFor(c, ref::kDown));
  }
}

constexpr uint32_t kInfoBlue = 0x10288C;

void InfoPanel(Ctx& c) {
  const uint32_t yellow = 0xFFE040;
  c.pen.Text(8, 5, 320, 20, "VEXA chord keyboard", kWord2Size, yellow, false, true);
  const char* white[] = {
      "Six keys: A B C under the left hand, D E F under",
      "the right. Every letter, digit, sign and command",
      "is a chord: keys pressed together and released.",
  };
  const char* gold[] = {
      "Roll two chords into each other to type a whole",
      "word, a Quickword. A held chord repeats. After any",
      "other PC key has switched chord input off, Esc",
      "turns it on again.",
  };
  float y = 29;
  for (const char* line : white) {
    c.pen.Text(8, y, 320, 10, line, kWordSize, kWhite, false);
    y += 10;
  }
  y += 6;
  for (const char* line : gold) {
    c.pen.Text(8, y, 320, 10, line, kWordSize, yellow, false);
    y += 10;
  }
  c.pen.Text(8, y + 6, 320, 10, "The View menu and the toolbar show the charts.", kWordSize, kWhite,
             false);
}

constexpr uint32_t kDeviceBack = 0xCED4DC;

constexpr float kLightX = 150.5f, kLightY = 104.5f;  // the light's centre, in units

// The device: the front with its display (where the small edit box of the
// MONITOR view lies) and its light, which shows the state as the
// notification-area icon does, and the back with the three keys under each
// hand.
void DevicePicture(Ctx& c, int32_t light) {
  const uint32_t body = 0x363A44, bezel = 0x585E6A, lcd = 0xD4E2C8, lcdInk = 0x283828;
  const uint32_t key = 0x2850BE, keyEdge = 0x14286E, grey = 0xAAB0BA;
  // front
  c.pen.Round(20, 4, 148, 126, 14, body);
  c.pen.Round(30, 16, 128, 76, 6, bezel);
  c.pen.Rect(36, 22, 116, 64, lcd);
  const char* page[] = {"Dear Anna,", "typing with six", "keys is quicker", "than I thought.",
                        "See you soon!"};
  for (int k = 0; k < 5; ++k)
    c.pen.Text(40, 24 + static_cast<float>(k) * 10, 110, 10, page[k], 9, lcdInk, false);
  c.pen.Text(60, 94, 68, 20, "VEXA", kWord2Size, kWhite, true, true);
  c.pen.Disc(kLightX, kLightY, 2.5f, ChartLightColour(light));
  c.pen.Text(60, 114, 68, 12, "FRONT", 8, grey, true);

  // back: the keys sit along both edges, A B C for the left hand and D E F
  // for the right one, top to bottom
  c.pen.Round(190, 4, 140, 126, 14, body);
  c.pen.Round(226, 20, 68, 86, 8, bezel);
  c.pen.Rect(252, 8, 16, 6, 0x961E1E);  // infrared window
  const char* left[] = {"A", "B", "C"};
  const char* right[] = {"D", "E", "F"};
  for (int k = 0; k < 3; ++k) {
    const float y = 20 + static_cast<float>(k) * 30;
    c.pen.Round(196, y, 24, 24, 5, keyEdge);
    c.pen.Round(197, y + 1, 22, 21, 5, key);
    c.pen.Text(197, y + 1, 22, 21, left[k], 14, kWhite, true, true);
    c.pen.Round(300, y, 24, 24, 5, keyEdge);
    c.pen.Round(301, y + 1, 22, 21, 5, key);
    c.pen.Text(301, y + 1, 22, 21, right[k], 14, kWhite, true, true);
  }
  c.pen.Text(226, 114, 68, 12, "BACK", 8, grey, true);
}

// The toolbar's ten button images, 20 units square each: "M", "D", a red
// "A", a red "1", a red "#", a red "Ctr", a mouse, a robot face, a clock
// and a blue "i".
void ToolbarImages(Ctx& c) {
  const uint32_t black = 0x000000, red = 0xC80000, blue = 0x0000C8, dark = 0x808080;
  const char* letters[] = {"M", "D", "A", "1", "#"};
  const uint32_t inks[] = {black, black, red, red, red};
  for (int k = 0; k < 5; ++k)
    c.pen.Text(static_cast<float>(k) * 20, 0, 20, 20, letters[k], 17, inks[k], true, true);
  c.pen.Text(100, 0, 20, 20, "Ctr", 9, red, true, true);
  // a mouse with its cord
  float x = 120;
  c.pen.Round(x + 5, 6, 10, 13, 4, black);
  c.pen.Round(x + 6, 7, 8, 11, 3, kWhite);
  c.pen.Line(x + 5.5f, 11.5f, x + 14.5f, 11.5f, 1, black);
  c.pen.Line(x + 10, 7, x + 10, 11.5f, 1, black);
  c.pen.Line(x + 10, 6, x + 10, 3, 1, black);
  c.pen.Line(x + 10, 3, x + 14.5f, 1.5f, 1, black);
  // a robot face
  x = 140;
  c.pen.Line(x + 10, 1.5f, x + 10, 5, 1, black);
  c.pen.Disc(x + 10, 1.8f, 1.4f, red);
  c.pen.Rect(x + 3, 5, 14, 12, black);
  c.pen.Rect(x + 4, 6, 12, 10, dark);
  c.pen.Rect(x + 6, 8, 3, 3, red);
  c.pen.Rect(x + 11, 8, 3, 3, red);
  c.pen.Rect(x + 6, 13, 8, 2, black);
  c.pen.Rect(x + 1, 9, 2, 4, black);
  c.pen.Rect(x + 17, 9, 2, 4, black);
  // a clock
  x = 160;
  c.pen.Disc(x + 10, 10, 8.5f, kWhite);
  c.pen.Ring(x + 10, 10, 8.5f, 1.2f, black);
  c.pen.Line(x + 10, 10, x + 10, 4, 1.2f, black);
  c.pen.Line(x + 10, 10, x + 14, 10, 1.2f, black);
  // a blue i
  x = 180;
  c.pen.Disc(x + 10.5f, 4.5f, 1.8f, blue);
  c.pen.Rect(x + 9, 8, 3, 9, blue);
  c.pen.Rect(x + 7, 8, 2, 2, blue);
  c.pen.Rect(x + 7, 16, 7, 2, blue);
}

constexpr uint32_t kButtonFace = 0xC0C0C0;

}  // namespace

void ChartUnits(int32_t picture, bool keys, float* width, float* height) {
  float w = kChartWidth, h = 134;
  switch (picture) {
    case kPictureLetters:
    case kPictureNumbers:
    case kPictureSymbols: h = 2 + 4 * RowHeight(keys); break;
    case kPictureFunctions: h = keys ? 154 : 134; break;
    case kPictureMouse: h = keys ? 156 : 134; break;
    case kPictureDevice:
    case kPictureInfo: break;
    case kPictureToolbar:
      w = kToolbarImages * kToolbarImageUnits;
      h = kToolbarImageUnits;
      break;
    default: w = h = 0; break;
  }
  *width = w;
  *height = h;
}

namespace {

// The scale and the left edge of a picture of uw x uh units laid out into
// width x height pixels.
void Fit(float uw, float uh, int32_t width, int32_t height, float* k, float* left) {
  const float kx = static_cast<float>(width) / uw, ky = static_cast<float>(height) / uh;
  *k = kx < ky ? kx : ky;
  // Whole pixels for the picture's corner, so that its edges stay sharp.
  *left = static_cast<float>(static_cast<int32_t>((static_cast<float>(width) - uw * *k) / 2));
}

}  // namespace

PlatRect ChartDisplayPlace(int32_t width, int32_t height) {
  PlatRect r = {0, 0, 0, 0};
  if (width <= 0 || height <= 0) return r;
  float uw, uh, k, left;
  ChartUnits(kPictureDevice, false, &uw, &uh);
  Fit(uw, uh, width, height, &k, &left);
  // the display's glass, inside its frame
  const float dx = 38, dy = 24, dw = 112, dh = 60;
  r.x = static_cast<int32_t>(std::lround(left + dx * k));
  r.y = static_cast<int32_t>(std::lround(dy * k));
  r.w = static_cast<int32_t>(std::lround(left + (dx + dw) * k)) - r.x;
  r.h = static_cast<int32_t>(std::lround((dy + dh) * k)) - r.y;
  return r;
}

// The key caps of the icon's pictures (tools/trayicons; a test compares
// the two).
uint32_t ChartLightColour(int32_t light) {
  switch (light) {
    case kTrayChordsOff: return 0x808084;
    case kTrayMouseMode: return 0x7040C8;
    case kTrayNoInput: return 0xD63A1E;
    default: return 0x18963C;
  }
}

bool ChartLayout(int32_t picture, int32_t width, int32_t height, ChartKeysLabel keys,
                 ChartList* out, int32_t light) {
  // Which pictures can show PC keys: the chord charts.
  const bool chordChart = picture == kPictureLetters || picture == kPictureNumbers ||
                          picture == kPictureSymbols || picture == kPictureFunctions ||
                          picture == kPictureMouse;
  if (!chordChart) keys = nullptr;
  float uw, uh;
  ChartUnits(picture, keys != nullptr, &uw, &uh);
  out->picture = picture;
  out->width = width > 0 ? width : 0;
  out->height = height > 0 ? height : 0;
  out->shapeCount = out->textCount = out->textUsed = 0;
  out->full = false;
  out->displayX = out->displayY = out->displayW = out->displayH = 0;
  out->light = light;
  out->lightX = out->lightY = 0;
  out->scale = 0;
  out->left = out->top = 0;
  switch (picture) {
    case kPictureDevice: out->background = kDeviceBack; break;
    case kPictureInfo: out->background = kInfoBlue; break;
    case kPictureToolbar: out->background = kButtonFace; break;
    default: out->background = kPaper; break;
  }
  if (uw <= 0 || out->width == 0 || out->height == 0) return uw > 0;
  float k, left;
  Fit(uw, uh, out->width, out->height, &k, &left);
  out->scale = k;
  out->left = left;
  out->top = 0;
  Ctx c = {Pen{out, k, out->left, out->top}, keys, true};
  switch (picture) {
    case kPictureLetters: LettersChart(c, keys != nullptr); break;
    case kPictureFunctions: FunctionsChart(c, keys != nullptr); break;
    case kPictureNumbers: NumbersChart(c, keys != nullptr); break;
    case kPictureSymbols: SymbolsChart(c, keys != nullptr); break;
    case kPictureMouse: MouseChart(c, keys != nullptr); break;
    case kPictureInfo: InfoPanel(c); break;
    case kPictureDevice: {
      DevicePicture(c, light);
      out->lightX = left + kLightX * k;
      out->lightY = kLightY * k;
      const PlatRect d = ChartDisplayPlace(out->width, out->height);
      out->displayX = d.x;
      out->displayY = d.y;
      out->displayW = d.w;
      out->displayH = d.h;
      break;
    }
    case kPictureToolbar: ToolbarImages(c); break;
    default: break;
  }
  if (!c.ok) {
    out->shapeCount = out->textCount = out->textUsed = 0;
    return false;
  }
  return true;
}
