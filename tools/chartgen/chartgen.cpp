// chartgen: draws the pictures of vexaw.exe: the device picture, the five
// chord charts, the information panel, the toolbar strip and the icon.
//
// Every chord drawn on a chart comes from the program's own chord table
// (gCharRef, filled by SetChordTable), looked up by the reference the chart
// names, and the digits of the numbers chart come from AscToVEXA; a chart
// therefore cannot show a chord that the program does not recognise. A
// reference that no chord gives stops the generator with an error.
//
//   chartgen OUTDIR    writes OUTDIR/vexa*.bmp, toolbar.bmp and vexaw.ico
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tables/refs.h"
#include "tables/tables.h"
#include "tools/chartgen/font.h"

namespace {

// ------------------------------------------------------------------ canvas

struct Rgb {
  uint8_t r, g, b;
};

bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

struct Canvas {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  std::vector<uint8_t> alpha;  // icons only: 0 transparent, 255 opaque
};

Canvas MakeCanvas(int w, int h, Rgb bg) {
  Canvas c;
  c.w = w;
  c.h = h;
  c.px.assign(static_cast<size_t>(w) * h, bg);
  c.alpha.assign(static_cast<size_t>(w) * h, 255);
  return c;
}

void Put(Canvas& c, int x, int y, Rgb col) {
  if (x < 0 || y < 0 || x >= c.w || y >= c.h) return;
  c.px[static_cast<size_t>(y) * c.w + x] = col;
  c.alpha[static_cast<size_t>(y) * c.w + x] = 255;
}

void FillRect(Canvas& c, int x, int y, int w, int h, Rgb col) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Put(c, i, j, col);
}

void FrameRect(Canvas& c, int x, int y, int w, int h, Rgb col) {
  for (int i = x; i < x + w; ++i) {
    Put(c, i, y, col);
    Put(c, i, y + h - 1, col);
  }
  for (int j = y; j < y + h; ++j) {
    Put(c, x, j, col);
    Put(c, x + w - 1, j, col);
  }
}

bool InRound(int i, int j, int x, int y, int w, int h, int r) {
  int cx = i < x + r ? x + r : (i > x + w - 1 - r ? x + w - 1 - r : i);
  int cy = j < y + r ? y + r : (j > y + h - 1 - r ? y + h - 1 - r : j);
  int dx = i - cx, dy = j - cy;
  return dx * dx + dy * dy <= r * r;
}

void FillRound(Canvas& c, int x, int y, int w, int h, int r, Rgb col) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (InRound(i, j, x, y, w, h, r)) Put(c, i, j, col);
}

void Disc(Canvas& c, int cx, int cy, int r, Rgb col) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
      if (i * i + j * j <= r * r + r) Put(c, cx + i, cy + j, col);
}

void Ring(Canvas& c, int cx, int cy, int r, Rgb col) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i) {
      int d = i * i + j * j;
      if (d <= r * r + r && d > (r - 1) * (r - 1) + (r - 1)) Put(c, cx + i, cy + j, col);
    }
}

void Line(Canvas& c, int x0, int y0, int x1, int y1, Rgb col) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Put(c, x0, y0, col);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// An arrow through (cx, cy) pointing along (dx, dy), each -1, 0 or 1.
void Arrow(Canvas& c, int cx, int cy, int dx, int dy, int len, Rgb col) {
  int half = len / 2;
  if (dx != 0 && dy != 0) half = half * 3 / 4;
  int x0 = cx - dx * half, y0 = cy - dy * half, x1 = cx + dx * half, y1 = cy + dy * half;
  Line(c, x0, y0, x1, y1, col);
  // a second line beside the first makes the shaft bold
  if (dy == 0)
    Line(c, x0, y0 + 1, x1, y1 + 1, col);
  else
    Line(c, x0 + 1, y0, x1 + 1, y1, col);
  // the head: two strokes back from the tip, 45 degrees either side
  int hl = len / 3 > 2 ? len / 3 : 2;
  int ax = -dx - dy, ay = -dy + dx;  // direction rotated back by 135 degrees
  int bx = -dx + dy, by = -dy - dx;  // and by -135 degrees
  auto norm = [&](int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
  for (int k = 0; k <= hl; ++k) {
    Put(c, x1 + norm(ax) * k, y1 + norm(ay) * k, col);
    Put(c, x1 + norm(bx) * k, y1 + norm(by) * k, col);
    Put(c, x1 + norm(ax) * k + (dy == 0 ? 0 : 1), y1 + norm(ay) * k + (dy == 0 ? 1 : 0), col);
    Put(c, x1 + norm(bx) * k + (dy == 0 ? 0 : 1), y1 + norm(by) * k + (dy == 0 ? 1 : 0), col);
  }
}

// ------------------------------------------------------------------- text

int TextWidth(const std::string& s, int scale) {
  if (s.empty()) return 0;
  return static_cast<int>(s.size()) * 6 * scale - scale;
}

void Text(Canvas& c, int x, int y, const std::string& s, int scale, Rgb col) {
  for (size_t k = 0; k < s.size(); ++k) {
    uint8_t cols[5];
    chartfont::Columns(static_cast<unsigned char>(s[k]), cols);
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 8; ++j)
        if (cols[i] & (1 << j))
          FillRect(c, x + (static_cast<int>(k) * 6 + i) * scale, y + j * scale, scale, scale, col);
  }
}

void TextCentered(Canvas& c, int cx, int y, const std::string& s, int scale, Rgb col) {
  Text(c, cx - TextWidth(s, scale) / 2, y, s, scale, col);
}

// ----------------------------------------------------------------- chords

// The chord value whose chord table entry is `ref`.
int32_t ChordFor(int32_t ref) {
  for (int32_t v = 1; v < 64; ++v)
    if (gCharRef[v] == ref) return v;
  std::fprintf(stderr, "chartgen: no chord gives reference %d\n", ref);
  std::exit(1);
}

// A chord's keys drawn as the hands hold them: A B C down the left column,
// D E F down the right one; a filled dot is a key of the chord.
struct ChordStyle {
  int r;      // key radius
  int pitch;  // distance between key centres
  Rgb on, off, face;
};

int ChordWidth(const ChordStyle& s) { return 2 * s.r + 1 + s.pitch; }
int ChordHeight(const ChordStyle& s) { return 2 * s.r + 1 + 2 * s.pitch; }

void DrawChord(Canvas& c, int x, int y, int32_t chord, const ChordStyle& s) {
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 3; ++row) {
      int bit = 1 << (col * 3 + row);
      int cx = x + s.r + col * s.pitch, cy = y + s.r + row * s.pitch;
      if (chord & bit) {
        Disc(c, cx, cy, s.r, s.on);
      } else {
        Disc(c, cx, cy, s.r, s.face);
        Ring(c, cx, cy, s.r, s.off);
      }
    }
}

// ---------------------------------------------------------------- palette

const Rgb kPaper = {250, 248, 238};
const Rgb kPaper2 = {236, 234, 220};
const Rgb kInk = {20, 20, 20};
const Rgb kWordInk = {128, 16, 16};
const Rgb kKeyOn = {24, 48, 160};
const Rgb kKeyOff = {140, 140, 140};
const Rgb kWhite = {255, 255, 255};
const Rgb kHint = {70, 70, 70};

const ChordStyle kSmall = {3, 8, kKeyOn, kKeyOff, kWhite};
const ChordStyle kLarge = {4, 11, kKeyOn, kKeyOff, kWhite};

// Everything that matters stays left of this x: the window shows a few
// pixels less than the pictures are wide.
constexpr int kChartRight = 333;

// ------------------------------------------------------------ chart cells
//
// A chart is rows of cells. A cell shows a label and one or more chords in
// the order they are typed. In the side layout the label stands at the left
// of its chords (a single sign or an arrow large, a word small); in the top
// layout it stands above them.

struct Label {
  std::string text;
  int dx = 0, dy = 0;  // an arrow instead of text when not both 0
};

struct Cell {
  Label label;
  std::vector<int32_t> refs;  // references, one chord each, typed in turn
  int width = 0;              // 0: as narrow as the content
};

enum Layout { kSide, kTop };

Label T(const std::string& s) { return Label{s, 0, 0}; }
Label A(int dx, int dy) { return Label{"", dx, dy}; }

bool IsArrow(const Label& l) { return l.dx != 0 || l.dy != 0; }
bool IsBig(const Label& l) { return IsArrow(l) || l.text.size() == 1; }

int ChordsWidth(const Cell& cell, const ChordStyle& s) {
  int n = static_cast<int>(cell.refs.size());
  return n * ChordWidth(s) + (n - 1) * (s.r + 3);
}

int SideLabelWidth(const Label& l) { return IsBig(l) ? 10 : TextWidth(l.text, 1); }

int CellWidth(const Cell& cell, const ChordStyle& s, Layout layout, int scale) {
  if (cell.width) return cell.width;
  int chords = ChordsWidth(cell, s);
  if (layout == kSide) return 1 + SideLabelWidth(cell.label) + 3 + chords + 1;
  int label = TextWidth(cell.label.text, scale);
  return (label > chords ? label : chords) + 8;
}

// Draws one cell at x, y of height h; returns its width.
int DrawCell(Canvas& c, int x, int y, int h, const Cell& cell, const ChordStyle& s, Layout layout,
             int scale, Rgb bg) {
  int w = CellWidth(cell, s, layout, scale);
  FillRect(c, x, y, w, h, bg);
  int n = static_cast<int>(cell.refs.size());
  int cx, cy;
  if (layout == kSide) {
    const Label& l = cell.label;
    if (IsArrow(l))
      Arrow(c, x + 6, y + h / 2, l.dx, l.dy, 11, kWordInk);
    else if (IsBig(l))
      Text(c, x + 1, y + (h - 14) / 2, l.text, 2, kInk);
    else
      Text(c, x + 1, y + (h - 7) / 2, l.text, 1, kWordInk);
    cx = x + 1 + SideLabelWidth(l) + 3;
    cy = y + (h - ChordHeight(s)) / 2;
  } else {
    int lh = 7 * scale;
    int top = y + (h - lh - 4 - ChordHeight(s)) / 2;
    TextCentered(c, x + w / 2, top, cell.label.text, scale, kWordInk);
    cx = x + (w - ChordsWidth(cell, s)) / 2;
    cy = top + lh + 4;
  }
  for (int k = 0; k < n; ++k) {
    DrawChord(c, cx, cy, ChordFor(cell.refs[k]), s);
    cx += ChordWidth(s);
    if (k + 1 < n) {
      // a small dot between chords typed one after the other
      Disc(c, cx + (s.r + 3) / 2, cy + ChordHeight(s) / 2, 1, kHint);
      cx += s.r + 3;
    }
  }
  return w;
}

// Draws a row of cells from x, the cells shaded in turn; returns the x after
// the last one.
int DrawRow(Canvas& c, int x, int y, int h, const std::vector<Cell>& cells, const ChordStyle& s,
            Layout layout, int scale, int shade) {
  for (const Cell& cell : cells)
    x += DrawCell(c, x, y, h, cell, s, layout, scale, (shade++ & 1) ? kPaper2 : kPaper);
  return x;
}

// A note filling the rest of a row, from x to the right edge of the charts.
void Note(Canvas& c, int x, int y, int h, const std::vector<std::string>& lines, Rgb bg) {
  FillRect(c, x, y, kChartRight - x, h, bg);
  int ty = y + (h - static_cast<int>(lines.size()) * 10 + 3) / 2;
  for (const std::string& line : lines) {
    Text(c, x + 6, ty, line, 1, kHint);
    ty += 10;
  }
}

Cell Char(char ch, int32_t ref) { return Cell{T(std::string(1, ch)), {ref}, 0}; }
Cell Word(const std::string& w, std::vector<int32_t> refs, int width = 0) {
  return Cell{T(w), std::move(refs), width};
}
Cell Dir(int dx, int dy, int32_t ref) { return Cell{A(dx, dy), {ref}, 0}; }

// The charts of single signs: four rows of 33 pixels.
constexpr int kRowH = 33;
int RowY(int row) { return 1 + row * kRowH; }

// ----------------------------------------------------------------- charts

Canvas LettersChart() {
  Canvas c = MakeCanvas(347, 134, kPaper);
  std::vector<Cell> rows[3];
  for (int k = 0; k < 26; ++k) rows[k / 11].push_back(Char(static_cast<char>('a' + k), k + 1));
  // the letters-plane punctuation after w to z
  const char punct[] = ".,?!'-";
  const int32_t punctRef[] = {31, 32, 34, 33, 36, 35};
  for (int k = 0; k < 6; ++k) rows[2].push_back(Char(punct[k], punctRef[k]));
  for (int r = 0; r < 3; ++r) DrawRow(c, 3, RowY(r), kRowH, rows[r], kSmall, kSide, 1, r);
  std::vector<Cell> row4 = {Word("Shift", {ref::kShift}), Word("CAPS", {ref::kShift, ref::kShift}),
                            Word("123", {ref::kNumbers}), Word("Space", {ref::kSpace}),
                            Word("BkSp", {ref::kBackspace})};
  int x = DrawRow(c, 3, RowY(3), kRowH, row4, kSmall, kSide, 1, 1);
  if (x < kChartRight) FillRect(c, x, RowY(3), kChartRight - x, kRowH, kPaper2);
  return c;
}

Canvas FunctionsChart() {
  Canvas c = MakeCanvas(347, 134, kPaper);
  std::vector<Cell> row1 = {Word("Esc", {ref::kEsc}, 52), Word("Ctrl", {ref::kCtrl}, 60),
                            Word("Alt", {ref::kAlt}, 52), Word("Delete", {ref::kDelete}, 80),
                            Word("Insert", {ref::kInsert}, 80)};
  std::vector<Cell> row2 = {Word("Tab", {ref::kTab}, 52), Word("Enter", {ref::kEnter}, 68),
                            Word("Shift", {ref::kShift}, 68),
                            Word("CAPS", {ref::kShift, ref::kShift}, 68),
                            Word("SYMB", {ref::kSymb}, 68)};
  DrawRow(c, 3, 1, 66, row1, kLarge, kTop, 2, 0);
  DrawRow(c, 3, 67, 66, row2, kLarge, kTop, 2, 1);
  return c;
}

Canvas NumbersChart() {
  Canvas c = MakeCanvas(347, 134, kPaper);
  std::vector<Cell> row1;
  const char digits[] = "1234567890";
  for (int k = 0; k < 10; ++k) {
    int32_t ref = AscToVEXA[static_cast<unsigned char>(digits[k])];
    if (ref <= ref::kPlaneShift) {
      std::fprintf(stderr, "chartgen: digit %c has no numbers-plane reference\n", digits[k]);
      std::exit(1);
    }
    row1.push_back(Char(digits[k], ref - ref::kPlaneShift));
  }
  row1.push_back(Char('#', AscToVEXA[static_cast<unsigned char>('#')] - ref::kPlaneShift));
  DrawRow(c, 3, RowY(0), kRowH, row1, kSmall, kSide, 1, 0);
  std::vector<Cell> row2 = {
      Char('*', AscToVEXA[static_cast<unsigned char>('*')] - ref::kPlaneShift),
      Char('+', 78 - ref::kPlaneShift),  // the + key of the numbers plane
      Dir(0, -1, ref::kUp),
      Dir(0, 1, ref::kDown),
      Dir(-1, 0, ref::kLeft),
      Dir(1, 0, ref::kRight),
      Word("Home", {ref::kHome}),
      Word("End", {ref::kEnd})};
  int x = DrawRow(c, 3, RowY(1), kRowH, row2, kSmall, kSide, 1, 1);
  if (x < kChartRight) FillRect(c, x, RowY(1), kChartRight - x, kRowH, kPaper);
  std::vector<Cell> row3 = {Word("PgUp", {ref::kPageUp}), Word("PgDn", {ref::kPageDown}),
                            Word("Back Space", {ref::kBackspace}), Word("Space", {ref::kSpace})};
  x = DrawRow(c, 3, RowY(2), kRowH, row3, kSmall, kSide, 1, 0);
  if (x < kChartRight) FillRect(c, x, RowY(2), kChartRight - x, kRowH, kPaper2);
  std::vector<Cell> row4 = {Word("123", {ref::kNumbers}), Word("ABC", {ref::kNumbers})};
  x = DrawRow(c, 3, RowY(3), kRowH, row4, kSmall, kSide, 1, 1);
  Note(c, x, RowY(3), kRowH, {"123 first, then the chord;", "ABC goes back to the letters."},
       kPaper2);
  return c;
}

Canvas SymbolsChart() {
  Canvas c = MakeCanvas(347, 134, kPaper);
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
    int x = DrawRow(c, 3, RowY(r), kRowH, rows[r], kSmall, kSide, 1, r);
    if (x < kChartRight)
      FillRect(c, x, RowY(r), kChartRight - x, kRowH, (r + k) & 1 ? kPaper : kPaper2);
  }
  std::vector<Cell> row4 = {Word("SYMB", {ref::kSymb})};
  int x = DrawRow(c, 3, RowY(3), kRowH, row4, kSmall, kSide, 1, 1);
  Note(c, x, RowY(3), kRowH, {"SYMB first, then the chord of the sign."}, kPaper);
  return c;
}

Canvas MouseChart() {
  Canvas c = MakeCanvas(347, 134, kPaper);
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
  int x = DrawRow(c, 3, 1, 44, row1, kSmall, kTop, 1, 0);
  if (x < kChartRight) FillRect(c, x, 1, kChartRight - x, 44, kPaper);

  // Move: each single key points where it sits; the top pair moves straight
  // up, the bottom pair straight down.
  const int y0 = 45, h = 88;
  FillRect(c, 3, y0, 66, h, kPaper2);
  TextCentered(c, 36, y0 + 3, "Move", 1, kWordInk);
  const int dir[6][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}};
  for (int k = 0; k < 6; ++k) {
    int32_t chord = ChordFor(k + 1);  // the references 1..6: the keys A..F alone
    int bit = 0;
    while ((1 << bit) != chord) ++bit;
    int col = bit / 3, row = bit % 3;
    int kx = 6 + col * 42, ky = y0 + 14 + row * 25;
    FillRound(c, kx, ky, 18, 18, 4, kKeyOn);
    Arrow(c, kx + 9, ky + 9, dir[k][0], dir[k][1], 11, kWhite);
  }
  const ChordStyle tiny = {2, 5, kKeyOn, kKeyOff, kWhite};
  TextCentered(c, 36, y0 + 15, "\x01", 1, kWordInk);
  DrawChord(c, 31, y0 + 25, ChordFor(ref::kUp), tiny);
  DrawChord(c, 31, y0 + 48, ChordFor(ref::kDown), tiny);
  TextCentered(c, 36, y0 + 66, "\x02", 1, kWordInk);

  // Faster: more keys on the same side move further.
  FillRect(c, 69, y0, 36, h, kPaper);
  Text(c, 72, y0 + 12, "Move", 1, kWordInk);
  Text(c, 72, y0 + 22, "faster", 1, kWordInk);
  Text(c, 72, y0 + 56, "Even", 1, kWordInk);
  Text(c, 72, y0 + 66, "faster", 1, kWordInk);
  std::vector<Cell> faster = {Dir(-1, -1, 15), Dir(-1, 0, 46), Dir(-1, 1, 19),
                              Dir(1, -1, 7),   Dir(1, 0, 50),  Dir(1, 1, 11)};
  std::vector<Cell> fastest = {Dir(-1, -1, 16), Dir(-1, 0, 48), Dir(-1, 1, 22),
                               Dir(1, -1, 8),   Dir(1, 0, 52),  Dir(1, 1, 14)};
  DrawRow(c, 105, y0, 44, faster, kSmall, kSide, 1, 1);
  x = DrawRow(c, 105, y0 + 44, 44, fastest, kSmall, kSide, 1, 0);

  // In the scroll mode the up and down chords turn the wheel.
  FillRect(c, x, y0, kChartRight - x, h, kPaper2);
  int mid = (x + kChartRight) / 2;
  TextCentered(c, mid, y0 + 3, "Wheel", 1, kWordInk);
  Text(c, x + 3, y0 + 26, "\x01", 1, kWordInk);
  DrawChord(c, x + 12, y0 + 16, ChordFor(ref::kUp), kSmall);
  Text(c, x + 3, y0 + 64, "\x02", 1, kWordInk);
  DrawChord(c, x + 12, y0 + 54, ChordFor(ref::kDown), kSmall);
  return c;
}

Canvas InfoPanel() {
  const Rgb blue = {16, 40, 140};
  const Rgb yellow = {255, 224, 64};
  Canvas c = MakeCanvas(347, 134, blue);
  Text(c, 8, 8, "VEXA chord keyboard", 2, yellow);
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
  int y = 32;
  for (const char* line : white) {
    Text(c, 8, y, line, 1, kWhite);
    y += 10;
  }
  y += 6;
  for (const char* line : gold) {
    Text(c, 8, y, line, 1, yellow);
    y += 10;
  }
  Text(c, 8, y + 8, "The View menu and the toolbar show the charts.", 1, kWhite);
  return c;
}

// The device: the front with its display (where the small edit box of the
// MONITOR view lies, x 38..150, y 24..84 of the picture) and the back with
// the three keys under each hand.
Canvas DevicePicture() {
  const Rgb bg = {206, 212, 220};
  const Rgb body = {54, 58, 68};
  const Rgb bezel = {88, 94, 106};
  const Rgb lcd = {212, 226, 200};
  const Rgb lcdInk = {40, 56, 40};
  const Rgb key = {40, 80, 190};
  const Rgb keyEdge = {20, 40, 110};
  const Rgb grey = {170, 176, 186};
  Canvas c = MakeCanvas(347, 134, bg);

  // front
  FillRound(c, 20, 4, 148, 126, 14, body);
  FillRound(c, 30, 16, 128, 76, 6, bezel);
  FillRect(c, 36, 22, 116, 64, lcd);
  const char* page[] = {"Dear Anna,",      "typing with six", "keys is quicker",
                        "than I thought.", "See you soon!",   ""};
  for (int k = 0; k < 6; ++k) Text(c, 40, 25 + k * 10, page[k], 1, lcdInk);
  Text(c, 70, 97, "VEXA", 2, kWhite);
  Disc(c, 150, 104, 2, {90, 220, 90});
  TextCentered(c, 94, 118, "FRONT", 1, grey);

  // back: the keys sit along both edges, A B C for the left hand and D E F
  // for the right one, top to bottom
  FillRound(c, 190, 4, 140, 126, 14, body);
  FillRound(c, 226, 20, 68, 86, 8, bezel);
  FillRect(c, 252, 8, 16, 6, {150, 30, 30});  // infrared window
  const char left[] = "ABC", right[] = "DEF";
  for (int k = 0; k < 3; ++k) {
    int y = 20 + k * 30;
    FillRound(c, 196, y, 24, 24, 5, keyEdge);
    FillRound(c, 197, y + 1, 22, 21, 5, key);
    Text(c, 201, y + 5, std::string(1, left[k]), 2, kWhite);
    FillRound(c, 300, y, 24, 24, 5, keyEdge);
    FillRound(c, 301, y + 1, 22, 21, 5, key);
    Text(c, 305, y + 5, std::string(1, right[k]), 2, kWhite);
  }
  TextCentered(c, 260, 118, "BACK", 1, grey);
  return c;
}

// --------------------------------------------------------- toolbar strip

const Rgb kFace = {192, 192, 192};  // the toolbar maps it to the button face
const Rgb kRed = {200, 0, 0};
const Rgb kBlue = {0, 0, 200};
const Rgb kBlack = {0, 0, 0};
const Rgb kDark = {128, 128, 128};

void ToolCentered(Canvas& c, int image, const std::string& s, int scale, Rgb col) {
  int x = image * 20 + (20 - TextWidth(s, scale)) / 2;
  int y = (20 - 7 * scale) / 2;
  Text(c, x, y, s, scale, col);
}

Canvas ToolbarStrip() {
  Canvas c = MakeCanvas(440, 20, kFace);
  ToolCentered(c, 1, "M", 2, kBlack);
  ToolCentered(c, 2, "D", 2, kBlack);
  ToolCentered(c, 3, "A", 2, kRed);
  ToolCentered(c, 4, "1", 2, kRed);
  ToolCentered(c, 5, "#", 2, kRed);
  ToolCentered(c, 6, "Ctr", 1, kRed);
  // 7: a mouse with its cord
  {
    int x = 7 * 20;
    FillRound(c, x + 5, 6, 10, 13, 4, kWhite);
    for (int j = 6; j < 19; ++j)
      for (int i = x + 5; i < x + 15; ++i)
        if (InRound(i, j, x + 5, 6, 10, 13, 4) && !InRound(i, j, x + 6, 7, 8, 11, 3))
          Put(c, i, j, kBlack);
    Line(c, x + 5, 11, x + 14, 11, kBlack);
    Line(c, x + 10, 6, x + 10, 11, kBlack);
    Line(c, x + 10, 5, x + 10, 3, kBlack);
    Line(c, x + 10, 2, x + 14, 1, kBlack);
  }
  // 8: a robot face
  {
    int x = 8 * 20;
    Line(c, x + 10, 1, x + 10, 4, kBlack);
    Disc(c, x + 10, 1, 1, kRed);
    FillRect(c, x + 3, 5, 14, 12, kDark);
    FrameRect(c, x + 3, 5, 14, 12, kBlack);
    FillRect(c, x + 6, 8, 3, 3, kRed);
    FillRect(c, x + 11, 8, 3, 3, kRed);
    FillRect(c, x + 6, 13, 8, 2, kBlack);
    FillRect(c, x + 1, 9, 2, 4, kBlack);
    FillRect(c, x + 17, 9, 2, 4, kBlack);
  }
  // 9: a clock
  {
    int x = 9 * 20;
    Disc(c, x + 10, 10, 8, kWhite);
    Ring(c, x + 10, 10, 8, kBlack);
    Line(c, x + 10, 10, x + 10, 4, kBlack);
    Line(c, x + 10, 10, x + 14, 10, kBlack);
    Put(c, x + 10, 3, kBlack);
    Put(c, x + 17, 10, kBlack);
    Put(c, x + 10, 17, kBlack);
    Put(c, x + 3, 10, kBlack);
  }
  // 10: a blue i
  {
    int x = 10 * 20;
    FillRect(c, x + 9, 3, 3, 3, kBlue);
    FillRect(c, x + 9, 8, 3, 9, kBlue);
    FillRect(c, x + 7, 8, 2, 2, kBlue);
    FillRect(c, x + 7, 16, 7, 2, kBlue);
  }
  // 11..21: an arrow pointer and drawing tools (not used by the toolbar)
  {
    int x = 11 * 20;  // arrow pointer
    for (int j = 0; j < 11; ++j) Line(c, x + 6, 3 + j, x + 6 + j * 7 / 10, 3 + j, kBlack);
    Line(c, x + 9, 13, x + 12, 18, kBlack);
    Line(c, x + 10, 13, x + 13, 18, kBlack);
    x = 12 * 20;  // pencil
    for (int k = 0; k < 3; ++k) Line(c, x + 4 + k, 16, x + 14 + k, 4 + k, {200, 150, 0});
    Line(c, x + 3, 17, x + 5, 15, kBlack);
    x = 13 * 20;  // line
    Line(c, x + 3, 16, x + 16, 3, kBlack);
    Line(c, x + 4, 16, x + 17, 3, kBlack);
    x = 14 * 20;  // rectangle
    FrameRect(c, x + 3, 5, 14, 10, kBlack);
    x = 15 * 20;  // filled rectangle
    FillRect(c, x + 3, 5, 14, 10, kBlue);
    FrameRect(c, x + 3, 5, 14, 10, kBlack);
    x = 16 * 20;  // ellipse
    Ring(c, x + 10, 10, 7, kBlack);
    x = 17 * 20;  // filled ellipse
    Disc(c, x + 10, 10, 7, kRed);
    Ring(c, x + 10, 10, 7, kBlack);
    x = 18 * 20;  // eraser
    FillRect(c, x + 4, 7, 12, 7, kWhite);
    FrameRect(c, x + 4, 7, 12, 7, kBlack);
    FillRect(c, x + 4, 7, 4, 7, {220, 120, 140});
    x = 19 * 20;  // selection frame
    for (int i = 3; i < 17; i += 2) {
      Put(c, x + i, 4, kBlack);
      Put(c, x + i, 15, kBlack);
    }
    for (int j = 4; j < 16; j += 2) {
      Put(c, x + 3, j, kBlack);
      Put(c, x + 16, j, kBlack);
    }
    x = 20 * 20;  // magnifier
    Ring(c, x + 8, 8, 5, kBlack);
    Line(c, x + 12, 12, x + 17, 17, kBlack);
    Line(c, x + 12, 13, x + 16, 17, kBlack);
    x = 21 * 20;  // fill bucket
    FillRect(c, x + 5, 7, 9, 9, kDark);
    FrameRect(c, x + 5, 7, 9, 9, kBlack);
    Line(c, x + 14, 8, x + 16, 14, kBlue);
    Line(c, x + 15, 8, x + 17, 14, kBlue);
  }
  return c;
}

// ------------------------------------------------------------------ icon

// A small six-key chord keyboard: a rounded body with two columns of three
// keys, two of them held down.
Canvas IconImage(int size) {
  Canvas c = MakeCanvas(size, size, {0, 0, 0});
  std::fill(c.alpha.begin(), c.alpha.end(), 0);
  const Rgb body = {44, 52, 70};
  const Rgb keyUp = {220, 226, 236};
  const Rgb keyDown = {40, 110, 230};
  int m = size / 16;
  FillRound(c, m + size / 8, m, size - 2 * m - size / 4, size - 2 * m, size / 6, body);
  int kw = size * 5 / 32, kh = size * 6 / 32;
  int gx = size * 9 / 32, gy = size * 4 / 32;
  int x0 = size / 2 - kw - gx / 2, y0 = size * 4 / 32;
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 3; ++row) {
      bool held = (col == 0 && row == 0) || (col == 1 && row == 1);
      int x = x0 + col * (kw + gx), y = y0 + row * (kh + gy);
      FillRound(c, x, y, kw + 1, kh + 1, size >= 32 ? 2 : 1, held ? keyDown : keyUp);
    }
  return c;
}

// ----------------------------------------------------------------- files

void Le16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Le32(std::vector<uint8_t>& out, uint32_t v) {
  Le16(out, v & 0xFFFF);
  Le16(out, v >> 16);
}

void InfoHeader(std::vector<uint8_t>& out, int w, int h, int bits, uint32_t imageSize,
                uint32_t colours) {
  Le32(out, 40);
  Le32(out, static_cast<uint32_t>(w));
  Le32(out, static_cast<uint32_t>(h));
  Le16(out, 1);
  Le16(out, static_cast<uint32_t>(bits));
  Le32(out, 0);  // BI_RGB
  Le32(out, imageSize);
  Le32(out, 2835);  // 72 dpi
  Le32(out, 2835);
  Le32(out, colours);
  Le32(out, 0);
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

bool WriteBmp24(const std::string& path, const Canvas& c) {
  const uint32_t stride = (static_cast<uint32_t>(c.w) * 3 + 3) & ~3u;
  const uint32_t image = stride * static_cast<uint32_t>(c.h);
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Le32(out, 14 + 40 + image);
  Le32(out, 0);
  Le32(out, 14 + 40);
  InfoHeader(out, c.w, c.h, 24, image, 0);
  for (int y = c.h - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < c.w; ++x) {
      Rgb p = c.px[static_cast<size_t>(y) * c.w + x];
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    while (out.size() - start < stride) out.push_back(0);
  }
  return WriteFile(path, out);
}

bool WriteBmp8(const std::string& path, const Canvas& c) {
  std::vector<Rgb> palette;
  std::vector<uint8_t> index(c.px.size());
  for (size_t k = 0; k < c.px.size(); ++k) {
    size_t p = 0;
    while (p < palette.size() && !(palette[p] == c.px[k])) ++p;
    if (p == palette.size()) {
      if (palette.size() == 256) {
        std::fprintf(stderr, "chartgen: %s has more than 256 colours\n", path.c_str());
        return false;
      }
      palette.push_back(c.px[k]);
    }
    index[k] = static_cast<uint8_t>(p);
  }
  while (palette.size() < 256) palette.push_back({0, 0, 0});
  const uint32_t stride = (static_cast<uint32_t>(c.w) + 3) & ~3u;
  const uint32_t image = stride * static_cast<uint32_t>(c.h);
  const uint32_t offset = 14 + 40 + 256 * 4;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  Le32(out, offset + image);
  Le32(out, 0);
  Le32(out, offset);
  InfoHeader(out, c.w, c.h, 8, image, 256);
  for (const Rgb& p : palette) {
    out.push_back(p.b);
    out.push_back(p.g);
    out.push_back(p.r);
    out.push_back(0);
  }
  for (int y = c.h - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < c.w; ++x) out.push_back(index[static_cast<size_t>(y) * c.w + x]);
    while (out.size() - start < stride) out.push_back(0);
  }
  return WriteFile(path, out);
}

// An icon file with one 32-bit image per size (colour with alpha, and the
// AND mask older systems read).
bool WriteIco(const std::string& path, const std::vector<Canvas>& images) {
  std::vector<std::vector<uint8_t>> blobs;
  for (const Canvas& c : images) {
    std::vector<uint8_t> b;
    const uint32_t maskStride = ((static_cast<uint32_t>(c.w) + 31) / 32) * 4;
    InfoHeader(b, c.w, c.h * 2, 32, static_cast<uint32_t>(c.w * c.h * 4) + maskStride * c.h, 0);
    for (int y = c.h - 1; y >= 0; --y)
      for (int x = 0; x < c.w; ++x) {
        size_t k = static_cast<size_t>(y) * c.w + x;
        b.push_back(c.px[k].b);
        b.push_back(c.px[k].g);
        b.push_back(c.px[k].r);
        b.push_back(c.alpha[k]);
      }
    for (int y = c.h - 1; y >= 0; --y) {
      std::vector<uint8_t> row(maskStride, 0);
      for (int x = 0; x < c.w; ++x)
        if (c.alpha[static_cast<size_t>(y) * c.w + x] == 0)
          row[x / 8] = static_cast<uint8_t>(row[x / 8] | (0x80 >> (x % 8)));
      b.insert(b.end(), row.begin(), row.end());
    }
    blobs.push_back(b);
  }
  std::vector<uint8_t> out;
  Le16(out, 0);
  Le16(out, 1);  // icon
  Le16(out, static_cast<uint32_t>(images.size()));
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (size_t k = 0; k < images.size(); ++k) {
    out.push_back(static_cast<uint8_t>(images[k].w >= 256 ? 0 : images[k].w));
    out.push_back(static_cast<uint8_t>(images[k].h >= 256 ? 0 : images[k].h));
    out.push_back(0);
    out.push_back(0);
    Le16(out, 1);
    Le16(out, 32);
    Le32(out, static_cast<uint32_t>(blobs[k].size()));
    Le32(out, offset);
    offset += static_cast<uint32_t>(blobs[k].size());
  }
  for (const auto& b : blobs) out.insert(out.end(), b.begin(), b.end());
  return WriteFile(path, out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: chartgen OUTDIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  // the chord and keystroke tables only: the word tables would read and
  // write the shortcuts files of the working directory
  SetChordTable();
  SetKeyTables();

  struct Out {
    const char* name;
    Canvas canvas;
  };
  // clang-format off
  const Out pictures[] = {
      {"vexa.bmp", DevicePicture()},          {"vexa-letters.bmp", LettersChart()},
      {"vexa-functions.bmp", FunctionsChart()}, {"vexa-numbers.bmp", NumbersChart()},
      {"vexa-symbols.bmp", SymbolsChart()},   {"vexa-info.bmp", InfoPanel()},
      {"vexa-mouse.bmp", MouseChart()},
  };
  // clang-format on
  bool ok = true;
  for (const Out& o : pictures) ok = WriteBmp24(dir + "/" + o.name, o.canvas) && ok;
  ok = WriteBmp8(dir + "/toolbar.bmp", ToolbarStrip()) && ok;
  ok = WriteIco(dir + "/vexaw.ico", {IconImage(16), IconImage(32), IconImage(48)}) && ok;
  if (!ok) {
    std::fprintf(stderr, "chartgen: could not write the pictures to %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
