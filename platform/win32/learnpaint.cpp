// The panels of the learning windows on Windows: their items laid out
// left to right and line by line (wrapped between items where a line is
// too long), and drawn as the chord charts draw them: paper background,
// a chord as two columns of three keys, a filled blue dot a key of the
// chord, a hollow grey one a key that stays up, its label under it.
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

// A chord: keys of radius 4, 10 pixels apart.
constexpr int kKeyR = 4;
constexpr int kPitch = 10;
constexpr int kChordW = 2 * kKeyR + 1 + kPitch;
constexpr int kChordH = 2 * kKeyR + 1 + 2 * kPitch;

// The PC keys of a chord stand this far right of its dots.
constexpr int kKeysGap = 4;

constexpr int kMargin = 6;
constexpr int kLineGap = 4;
// The column stops: the answer's word, its chords, the note.
constexpr int kFirstColumn = 100;
constexpr int kColumnStep = 170;

struct Fonts {
  HFONT plain, bold, small, keys, target, targetUnder, targetStruck, link;
};

HFONT MakeFont(int height, int weight, bool mono, bool underline, bool struck = false) {
  return CreateFontW(
      -height, 0, 0, 0, weight, FALSE, underline ? TRUE : FALSE, struck ? TRUE : FALSE,
      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
      (mono ? FIXED_PITCH : VARIABLE_PITCH) | FF_DONTCARE, mono ? L"Courier New" : L"Tahoma");
}

const Fonts& TheFonts() {
  static Fonts f = {};
  if (!f.plain) {
    f.plain = MakeFont(12, FW_NORMAL, false, false);
    f.bold = MakeFont(12, FW_BOLD, false, false);
    f.small = MakeFont(10, FW_NORMAL, false, false);
    f.keys = MakeFont(11, FW_BOLD, false, false);
    f.target = MakeFont(18, FW_BOLD, true, false);
    f.targetUnder = MakeFont(18, FW_BOLD, true, true);
    f.targetStruck = MakeFont(18, FW_BOLD, true, false, true);
    f.link = MakeFont(12, FW_NORMAL, false, true);
  }
  return f;
}

bool IsTarget(uint8_t style) { return style >= kStyleTarget && style <= kStyleExtra; }

HFONT FontOf(uint8_t style) {
  const Fonts& f = TheFonts();
  switch (style) {
    case kStyleHeading: return f.bold;
    case kStyleNext: return f.targetUnder;
    case kStyleExtra: return f.targetStruck;  // typed, but not in the line
    case kStyleLink: return f.link;
    default: return IsTarget(style) ? f.target : f.plain;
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

void Disc(HDC dc, int cx, int cy, int r, COLORREF fill, COLORREF edge) {
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN pen = CreatePen(PS_SOLID, 1, edge);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  Ellipse(dc, cx - r, cy - r, cx + r + 1, cy + r + 1);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
}

void DrawChord(HDC dc, int x, int y, uint8_t chord) {
  for (int col = 0; col < 2; ++col)
    for (int row = 0; row < 3; ++row) {
      const int cx = x + kKeyR + col * kPitch, cy = y + kKeyR + row * kPitch;
      if (chord & (1 << (col * 3 + row)))
        Disc(dc, cx, cy, kKeyR, kKeyOn, kKeyOn);
      else
        Disc(dc, cx, cy, kKeyR, RGB(255, 255, 255), kKeyOff);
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
int ChordBlockWidth(HDC dc, const PlatPanelItem& it) {
  if (!it.keys[0]) return kChordW;
  wchar_t keys[kPanelKeysMax + 2];
  Win32Wide(it.keys, keys, kPanelKeysMax + 2);
  return kChordW + kKeysGap + static_cast<int>(TextSize(dc, TheFonts().keys, keys).cx);
}

SIZE ItemSize(HDC dc, const PlatPanelItem& it) {
  wchar_t text[kPanelTextMax + 2];
  Win32Wide(it.text, text, kPanelTextMax + 2);
  switch (it.kind) {
    case kPanelText: return TextSize(dc, FontOf(it.style), text);
    case kPanelChord: {
      const SIZE label = TextSize(dc, TheFonts().small, text);
      const int block = ChordBlockWidth(dc, it);
      return SIZE{label.cx > block ? label.cx : block, kChordH + 2 + label.cy};
    }
    case kPanelThen: return SIZE{11, kChordH};
    case kPanelRoll: {
      const SIZE s = TextSize(dc, TheFonts().small, L"rolled into");
      return SIZE{s.cx + 12, kChordH};
    }
    default: return SIZE{0, 0};
  }
}

void DrawRun(HDC dc, uint8_t style, const char* text, int x, int y, int lineH) {
  static wchar_t wide[kPanelMaxItems * 4];
  Win32Wide(text, wide, kPanelMaxItems * 4);
  HFONT font = FontOf(style);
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

void DrawItem(HDC dc, const PlatPanelItem& it, int x, int y, int w, int lineH) {
  wchar_t text[kPanelTextMax + 2];
  Win32Wide(it.text, text, kPanelTextMax + 2);
  const int mid = y + lineH / 2;
  switch (it.kind) {
    case kPanelText: DrawRun(dc, it.style, it.text, x, y, lineH); break;
    case kPanelChord: {
      const SIZE label = TextSize(dc, TheFonts().small, text);
      const int h = kChordH + 2 + label.cy;
      const int top = mid - h / 2;
      const int left = x + (w - ChordBlockWidth(dc, it)) / 2;
      DrawChord(dc, left, top, it.chord);
      HGDIOBJ old = SelectObject(dc, TheFonts().small);
      SetTextColor(dc, kHint);
      // the label under the dots, within the item
      int labelX = left + kChordW / 2 - label.cx / 2;
      if (labelX + label.cx > x + w) labelX = x + w - label.cx;
      if (labelX < x) labelX = x;
      TextOutW(dc, labelX, top + kChordH + 2, text, static_cast<int>(std::wcslen(text)));
      if (it.keys[0]) {
        wchar_t keys[kPanelKeysMax + 2];
        Win32Wide(it.keys, keys, kPanelKeysMax + 2);
        const SIZE k = TextSize(dc, TheFonts().keys, keys);
        SelectObject(dc, TheFonts().keys);
        SetTextColor(dc, kKeysInk);
        TextOutW(dc, left + kChordW + kKeysGap, top + kChordH / 2 - k.cy / 2, keys,
                 static_cast<int>(std::wcslen(keys)));
      }
      SelectObject(dc, old);
      break;
    }
    case kPanelThen:
      // the charts' small dot between chords typed one after the other
      Disc(dc, x + 5, mid - 6, 1, kHint, kHint);
      break;
    case kPanelRoll: {
      HGDIOBJ old = SelectObject(dc, TheFonts().small);
      SetTextColor(dc, kHint);
      const SIZE s = TextSize(dc, TheFonts().small, L"rolled into");
      TextOutW(dc, x + 6, mid - 6 - s.cy / 2, L"rolled into", 11);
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

HFONT Win32PanelFont(uint8_t style) { return FontOf(style); }

SIZE Win32PanelLayout(HDC dc, const PlatPanel& panel, int width, int top, bool draw) {
  static Placed line[kPanelMaxItems];
  int32_t inLine = 0;
  // The words of one style placed one after the other so far: each word's
  // width is what it adds to the run, as the run is drawn in one go.
  static wchar_t runText[kPanelMaxItems * 4];
  size_t runLen = 0;
  int runWidth = 0;
  uint8_t runStyle = 0;
  int x = kMargin, y = kMargin + top, widest = 0;
  const int right = width - kMargin;
  SetBkMode(dc, TRANSPARENT);

  nLinks = 0;
  auto flush = [&](bool empty) {
    int h = 0;
    for (int32_t k = 0; k < inLine; ++k)
      if (line[k].h > h) h = line[k].h;
    if (inLine == 0 && empty) h = TextSize(dc, TheFonts().plain, L"X").cy / 2;
    for (int32_t k = 0; k < inLine && nLinks < kPanelMaxItems; ++k) {
      const PlatPanelItem& it = panel.item[line[k].index];
      if (it.kind == kPanelText && it.style == kStyleLink && it.action)
        links[nLinks++] = LinkPlace{{line[k].x, y, line[k].x + line[k].w, y + h}, it.action};
    }
    if (draw) {
      for (int32_t k = 0; k < inLine; ++k) {
        const PlatPanelItem& it = panel.item[line[k].index];
        if (it.kind != kPanelText) {
          DrawItem(dc, it, line[k].x, y, line[k].w, h);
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
        DrawRun(dc, it.style, run, line[k].x, y, h);
        k = last - 1;
      }
    }
    if (x > widest) widest = x;
    y += h + kLineGap;
    inLine = 0;
    x = kMargin;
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
      int stop = kMargin + kFirstColumn;
      while (stop < x + 8) stop += kColumnStep;
      x = stop;
      runLen = 0;
      continue;
    }
    SIZE s = ItemSize(dc, it);
    if (it.kind == kPanelText) {
      if (runLen > 0 && runStyle != it.style) runLen = 0;
      wchar_t word[kPanelTextMax + 2];
      Win32Wide(it.text, word, kPanelTextMax + 2);
      const size_t wordLen = std::wcslen(word);
      if (runLen > 0 && runLen + wordLen + 1 < sizeof runText / sizeof runText[0]) {
        std::wmemcpy(runText + runLen, word, wordLen + 1);
        const int whole = static_cast<int>(TextSize(dc, FontOf(it.style), runText).cx);
        s.cx = whole - runWidth;
        // too long for the line: this word starts the next one
        if (x + s.cx > right && width > 0) {
          flush(false);
          s = ItemSize(dc, it);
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
  return SIZE{widest + kMargin, y - top + kMargin};
}
