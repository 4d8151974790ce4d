// The panels of the learning windows on Windows: their items laid out
// left to right and line by line (wrapped between items where a line is
// too long), and drawn as the chord charts draw them: paper background,
// a chord as two columns of three keys, a filled blue dot a key of the
// chord, a hollow grey one a key that stays up, its label under it.
// Every size below is in pixels at 100 % and drawn at the window's display
// scaling, with the window's own fonts at that scaling (Win32PanelLook).
#include "platform/win32/win32.h"

#include <cstring>
#include <cwchar>

#include "platform/platform.h"

namespace {

// The chord charts' colours.
const COLORREF kPaper = RGB(250, 248, 238);
const COLORREF kInk = RGB(20, 20, 20);
const COLORREF kWordInk = RGB(128, 16, 16);
const COLORREF kKeyOn = RGB(24, 48, 160);
const COLORREF kKeyOff = RGB(140, 140, 140);
const COLORREF kHint = RGB(70, 70, 70);
const COLORREF kNote = RGB(96, 96, 96);
const COLORREF kRight = RGB(0, 120, 0);
const COLORREF kWrong = RGB(200, 0, 0);
const COLORREF kWrongBack = RGB(255, 214, 214);
const COLORREF kCorrected = RGB(190, 110, 0);
const COLORREF kKeysInk = RGB(0, 96, 112);  // the PC keys beside a chord
const COLORREF kLink = RGB(0, 70, 200);

// The sizes of a panel at one scaling: a chord's keys of radius 4, 10
// pixels apart (at 100 %), the PC keys of a chord this far right of its
// dots, the margins, the gap between lines and the column stops (the
// answer's word, its chords, the note).
struct Sizes {
  explicit Sizes(const Win32PanelLook& l)
      : look(l),
        keyR(Px(4)),
        pitch(Px(10)),
        chordW(2 * keyR + 1 + pitch),
        chordH(2 * keyR + 1 + 2 * pitch),
        keysGap(Px(4)),
        margin(Px(6)),
        lineGap(Px(4)),
        firstColumn(Px(100)),
        columnStep(Px(170)) {}
  int Px(int pixels) const { return Win32Scaled(pixels, look.dpi); }
  const Win32PanelLook& look;
  int keyR, pitch, chordW, chordH, keysGap, margin, lineGap, firstColumn, columnStep;
};

HFONT MakeFont(int height, int weight, bool mono, bool underline, bool struck = false) {
  return CreateFontW(
      -height, 0, 0, 0, weight, FALSE, underline ? TRUE : FALSE, struck ? TRUE : FALSE,
      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
      (mono ? FIXED_PITCH : VARIABLE_PITCH) | FF_DONTCARE, mono ? L"Courier New" : L"Tahoma");
}

HFONT Or(HFONT font) { return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

bool IsTarget(uint8_t style) { return style >= kStyleTarget && style <= kStyleExtra; }

HFONT FontOf(const Win32PanelLook& f, uint8_t style) {
  switch (style) {
    case kStyleHeading: return Or(f.bold);
    case kStyleNext: return Or(f.targetUnder);
    case kStyleExtra: return Or(f.targetStruck);  // typed, but not in the line
    case kStyleLink: return Or(f.link);
    default: return Or(IsTarget(style) ? f.target : f.plain);
  }
}

COLORREF ColourOf(uint8_t style) {
  switch (style) {
    case kStyleHeading: return kWordInk;
    case kStyleNote: return kNote;
    case kStyleRight: return kRight;
    case kStyleWrong:
    case kStyleMissing:
    case kStyleExtra: return kWrong;
    case kStyleLink: return kLink;
    case kStyleCorrected: return kCorrected;
    default: return kInk;
  }
}

// The size of a text as TextOut draws it: the blanks at its end measured
// as the font sets them between two letters (an extent that ends in
// blanks can come out short).
SIZE TextSize(HDC dc, HFONT font, const wchar_t* text) {
  SIZE s = {0, 0};
  HGDIOBJ old = SelectObject(dc, font);
  int n = static_cast<int>(std::wcslen(text)), blanks = 0;
  while (n > 0 && text[n - 1] == L' ') {
    --n;
    ++blanks;
  }
  GetTextExtentPoint32W(dc, text, n, &s);
  if (n == 0) GetTextExtentPoint32W(dc, L"x", 1, &s), s.cx = 0;
  if (blanks > 0) {
    SIZE two = {0, 0}, three = {0, 0};
    GetTextExtentPoint32W(dc, L"xx", 2, &two);
    GetTextExtentPoint32W(dc, L"x x", 3, &three);
    s.cx += blanks * (three.cx - two.cx);
  }
  SelectObject(dc, old);
  return s;
}

void Disc(const Sizes& z, HDC dc, int cx, int cy, int r, COLORREF fill, COLORREF edge) {
  HBRUSH brush = CreateSolidBrush(fill);
  // the edge as thick as the scaling makes a pixel, inside the dot's box
  const int thick = z.Px(1);
  HPEN pen = CreatePen(PS_INSIDEFRAME, thick > 1 ? thick : 1, edge);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  Ellipse(dc, cx - r, cy - r, cx + r + 1, cy + r + 1);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void DrawChord(const Sizes& z, HDC dc, int x, int y, uint8_t chord) {
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 3; ++row) {
      const int cx = x + z.keyR + col * z.pitch, cy = y + z.keyR + row * z.pitch;
      if (chord & (1 << (col * 3 + row)))
        Disc(z, dc, cx, cy, z.keyR, kKeyOn, kKeyOn);
      else
        Disc(z, dc, cx, cy, z.keyR, RGB(255, 255, 255), kKeyOff);
    }
}

// The links of the panel as last laid out: where they are, what they do.
struct LinkPlace {
  RECT r;
  uint8_t action;
};
LinkPlace links[kPanelMaxItems];
int32_t nLinks;

// The size of one item, and what it draws.
struct Placed {
  int32_t index;
  int x, w, h;
};

// The dots of a chord with its PC keys beside them.
int ChordBlockWidth(const Sizes& z, HDC dc, const PlatPanelItem& it) {
  if (!it.keys[0]) return z.chordW;
  wchar_t keys[kPanelKeysMax + 2];
  Win32Wide(it.keys, keys, kPanelKeysMax + 2);
  return z.chordW + z.keysGap + static_cast<int>(TextSize(dc, Or(z.look.keys), keys).cx);
}

SIZE ItemSize(const Sizes& z, HDC dc, const PlatPanelItem& it) {
  wchar_t text[kPanelTextMax + 2];
  Win32Wide(it.text, text, kPanelTextMax + 2);
  switch (it.kind) {
    case kPanelText: return TextSize(dc, FontOf(z.look, it.style), text);
    case kPanelChord: {
      const SIZE label = TextSize(dc, Or(z.look.label), text);
      const int block = ChordBlockWidth(z, dc, it);
      return SIZE{label.cx > block ? label.cx : block, z.chordH + z.Px(2) + label.cy};
    }
    case kPanelThen: return SIZE{z.Px(11), z.chordH};
    case kPanelRoll: {
      const SIZE s = TextSize(dc, Or(z.look.label), L"rolled into");
      return SIZE{s.cx + z.Px(12), z.chordH};
    }
    default: return SIZE{0, 0};
  }
}

void DrawRun(const Sizes& z, HDC dc, uint8_t style, const char* text, int x, int y, int lineH) {
  static wchar_t wide[kPanelMaxItems * 4];
  Win32Wide(text, wide, kPanelMaxItems * 4);
  HFONT font = FontOf(z.look, style);
  const SIZE s = TextSize(dc, font, wide);
  const int top = y + lineH / 2 - s.cy / 2;
  if (style == kStyleWrong || style == kStyleMissing) {
    RECT back = {x, top, x + s.cx, top + s.cy};
    HBRUSH b = CreateSolidBrush(kWrongBack);
    FillRect(dc, &back, b);
    DeleteObject(b);
    if (style == kStyleMissing) {
      // left out: a frame round where it belongs
      HBRUSH edge = CreateSolidBrush(kWrong);
      FrameRect(dc, &back, edge);
      DeleteObject(edge);
    }
  }
  HGDIOBJ old = SelectObject(dc, font);
  SetTextColor(dc, ColourOf(style));
  // Each character where the measured extents put it: drawn glyphs can run
  // wider than the extents say (fractional advances), and the next item
  // stands where the extents end.
  static int ends[kPanelMaxItems * 4], steps[kPanelMaxItems * 4];
  const int n = static_cast<int>(std::wcslen(wide));
  int fit = 0;
  SIZE whole = {0, 0};
  if (n > 0 && GetTextExtentExPointW(dc, wide, n, 1 << 30, &fit, ends, &whole)) {
    for (int i = 0; i < n; ++i) steps[i] = ends[i] - (i > 0 ? ends[i - 1] : 0);
    ExtTextOutW(dc, x, top, 0, nullptr, wide, static_cast<UINT>(n), steps);
  } else {
    TextOutW(dc, x, top, wide, n);
  }
  SelectObject(dc, old);
}

void DrawItem(const Sizes& z, HDC dc, const PlatPanelItem& it, int x, int y, int w, int lineH) {
  wchar_t text[kPanelTextMax + 2];
  Win32Wide(it.text, text, kPanelTextMax + 2);
  const int mid = y + lineH / 2;
  switch (it.kind) {
    case kPanelText: DrawRun(z, dc, it.style, it.text, x, y, lineH); break;
    case kPanelChord: {
      const SIZE label = TextSize(dc, Or(z.look.label), text);
      const int h = z.chordH + z.Px(2) + label.cy;
      const int top = mid - h / 2;
      const int left = x + (w - ChordBlockWidth(z, dc, it)) / 2;
      DrawChord(z, dc, left, top, it.chord);
      HGDIOBJ old = SelectObject(dc, Or(z.look.label));
      SetTextColor(dc, kHint);
      // the label under the dots, within the item
      int labelX = left + z.chordW / 2 - label.cx / 2;
      if (labelX + label.cx > x + w) labelX = x + w - label.cx;
      if (labelX < x) labelX = x;
      TextOutW(dc, labelX, top + z.chordH + z.Px(2), text, static_cast<int>(std::wcslen(text)));
      if (it.keys[0]) {
        wchar_t keys[kPanelKeysMax + 2];
        Win32Wide(it.keys, keys, kPanelKeysMax + 2);
        const SIZE k = TextSize(dc, Or(z.look.keys), keys);
        SelectObject(dc, Or(z.look.keys));
        SetTextColor(dc, kKeysInk);
        TextOutW(dc, left + z.chordW + z.keysGap, top + z.chordH / 2 - k.cy / 2, keys,
                 static_cast<int>(std::wcslen(keys)));
      }
      SelectObject(dc, old);
      break;
    }
    case kPanelThen:
      // the charts' small dot between chords typed one after the other
      Disc(z, dc, x + z.Px(5), mid - z.Px(6), z.Px(1), kHint, kHint);
      break;
    case kPanelRoll: {
      HGDIOBJ old = SelectObject(dc, Or(z.look.label));
      SetTextColor(dc, kHint);
      const SIZE s = TextSize(dc, Or(z.look.label), L"rolled into");
      TextOutW(dc, x + z.Px(6), mid - z.Px(6) - s.cy / 2, L"rolled into", 11);
      SelectObject(dc, old);
      break;
    }
    default: break;
  }
}

}  // namespace

void Win32Wide(const char* text, wchar_t* out, int cap) {
  if (cap <= 0) return;
  out[0] = 0;
  if (!text) return;
  if (MultiByteToWideChar(1252, 0, text, -1, out, cap) == 0) out[0] = 0;
  out[cap - 1] = 0;
}

COLORREF Win32PanelBackground() { return kPaper; }

int32_t Win32PanelLinkAt(POINT at) {
  for (int32_t i = 0; i < nLinks; ++i)
    if (PtInRect(&links[i].r, at)) return links[i].action;
  return 0;
}

void Win32MakePanelLook(Win32PanelLook* look, UINT dpi) {
  const auto px = [dpi](int pixels) { return Win32Scaled(pixels, dpi); };
  look->dpi = dpi;
  look->plain = MakeFont(px(12), FW_NORMAL, false, false);
  look->bold = MakeFont(px(12), FW_BOLD, false, false);
  look->label = MakeFont(px(10), FW_NORMAL, false, false);
  look->keys = MakeFont(px(11), FW_BOLD, false, false);
  look->target = MakeFont(px(18), FW_BOLD, true, false);
  look->targetUnder = MakeFont(px(18), FW_BOLD, true, true);
  look->targetStruck = MakeFont(px(18), FW_BOLD, true, false, true);
  look->link = MakeFont(px(12), FW_NORMAL, false, true);
  look->ui = MakeFont(px(13), FW_NORMAL, false, false);
}

void Win32FreePanelLook(Win32PanelLook* look) {
  const HFONT fonts[] = {look->plain,        look->bold,   look->label,
                         look->keys,         look->target, look->targetUnder,
                         look->targetStruck, look->link,   look->ui};
  for (HFONT f : fonts)
    if (f) DeleteObject(f);
  *look = Win32PanelLook{};
}

HFONT Win32PanelFont(const Win32PanelLook& look, uint8_t style) { return FontOf(look, style); }

SIZE Win32PanelLayout(HDC dc, const PlatPanel& panel, const Win32PanelLook& look, int width,
                      int top, bool draw) {
  const Sizes z(look);
  static Placed line[kPanelMaxItems];
  int32_t inLine = 0;
  // The words of one style placed one after the other so far: each word's
  // width is what it adds to the run, as the run is drawn in one go.
  static wchar_t runText[kPanelMaxItems * 4];
  size_t runLen = 0;
  int runWidth = 0;
  uint8_t runStyle = 0;
  int x = z.margin, y = z.margin + top, widest = 0;
  const int right = width - z.margin;
  SetBkMode(dc, TRANSPARENT);

  nLinks = 0;
  auto flush = [&](bool empty) {
    int h = 0;
    for (int32_t k = 0; k < inLine; ++k)
      if (line[k].h > h) h = line[k].h;
    if (inLine == 0 && empty) h = TextSize(dc, Or(look.plain), L"X").cy / 2;
    for (int32_t k = 0; k < inLine && nLinks < kPanelMaxItems; ++k) {
      const PlatPanelItem& it = panel.item[line[k].index];
      if (it.kind == kPanelText && it.style == kStyleLink && it.action)
        links[nLinks++] = LinkPlace{{line[k].x, y, line[k].x + line[k].w, y + h}, it.action};
    }
    if (draw) {
      for (int32_t k = 0; k < inLine; ++k) {
        const PlatPanelItem& it = panel.item[line[k].index];
        if (it.kind != kPanelText) {
          DrawItem(z, dc, it, line[k].x, y, line[k].w, h);
          continue;
        }
        // a run of words of one style in one go, with the font's own
        // spacing between them
        static char run[kPanelMaxItems * 4];
        size_t len = 0;
        int32_t last = k;
        while (last < inLine && panel.item[line[last].index].kind == kPanelText &&
               panel.item[line[last].index].style == it.style &&
               (last == k || line[last].x == line[last - 1].x + line[last - 1].w) &&
               len + std::strlen(panel.item[line[last].index].text) < sizeof run) {
          const char* t = panel.item[line[last].index].text;
          std::memcpy(run + len, t, std::strlen(t));
          len += std::strlen(t);
          ++last;
        }
        run[len] = '\0';
        DrawRun(z, dc, it.style, run, line[k].x, y, h);
        k = last - 1;
      }
    }
    if (x > widest) widest = x;
    y += h + z.lineGap;
    inLine = 0;
    x = z.margin;
    runLen = 0;
  };

  const int32_t n = panel.n < 0 ? 0 : panel.n > kPanelMaxItems ? kPanelMaxItems : panel.n;
  for (int32_t i = 0; i < n; ++i) {
    const PlatPanelItem& it = panel.item[i];
    if (it.kind == kPanelLine) {
      flush(true);
      continue;
    }
    if (it.kind == kPanelColumn) {
      int stop = z.margin + z.firstColumn;
      while (stop < x + z.Px(8)) stop += z.columnStep;
      x = stop;
      runLen = 0;
      continue;
    }
    SIZE s = ItemSize(z, dc, it);
    if (it.kind == kPanelText) {
      if (runLen > 0 && runStyle != it.style) runLen = 0;
      wchar_t word[kPanelTextMax + 2];
      Win32Wide(it.text, word, kPanelTextMax + 2);
      const size_t wordLen = std::wcslen(word);
      if (runLen > 0 && runLen + wordLen + 1 < sizeof runText / sizeof runText[0]) {
        std::wmemcpy(runText + runLen, word, wordLen + 1);
        const int whole = static_cast<int>(TextSize(dc, FontOf(look, it.style), runText).cx);
        s.cx = whole - runWidth;
        // too long for the line: this word starts the next one
        if (x + s.cx > right && width > 0) {
          flush(false);
          s = ItemSize(z, dc, it);
        } else {
          runLen += wordLen;
          runWidth = whole;
        }
      } else {
        runLen = 0;
      }
      if (runLen == 0) {
        if (inLine > 0 && x + s.cx > right && width > 0) flush(false);
        std::wmemcpy(runText, word, wordLen + 1);
        runLen = wordLen;
        runWidth = static_cast<int>(s.cx);
        runStyle = it.style;
      }
    } else {
      runLen = 0;
      // too long for the line: on in the next one
      if (inLine > 0 && x + s.cx > right && width > 0) flush(false);
    }
    line[inLine++] = Placed{i, x, static_cast<int>(s.cx), static_cast<int>(s.cy)};
    x += s.cx;
  }
  if (inLine > 0) flush(false);
  return SIZE{widest + z.margin, y - top + z.margin};
}
