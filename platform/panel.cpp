// The plain text of a learning window's panel, the same for both backends:
// the Windows windows give it as their window text, the simulated system
// logs it.
#include <cstring>

#include "platform/platform.h"

namespace {

struct Out {
  char* buf;
  size_t cap;
  size_t len;
  void Put(char c) {
    if (len + 1 < cap) buf[len++] = c;
  }
  void Put(const char* s) {
    for (; *s; ++s) Put(*s);
  }
};

// The keys of a chord as the charts name them: "A+C+E".
void PutChord(Out& out, uint8_t chord) {
  bool first = true;
  for (int k = 0; k < 6; ++k) {
    if (!(chord & (1 << k))) continue;
    if (!first) out.Put('+');
    out.Put(static_cast<char>('A' + k));
    first = false;
  }
}

char MarkOf(uint8_t style) {
  switch (style) {
    case kStyleRight: return '=';
    case kStyleWrong: return 'x';
    case kStyleCorrected: return '~';
    case kStyleMissing: return '-';
    case kStyleExtra: return '+';
    default: return ' ';
  }
}

bool Marked(uint8_t style) {
  return style == kStyleRight || style == kStyleWrong || style == kStyleCorrected ||
         style == kStyleMissing || style == kStyleExtra;
}

}  // namespace

size_t PlatPanelText(const PlatPanel& panel, char* buf, size_t cap) {
  Out out{buf, cap, 0};
  if (cap == 0) return 0;
  const int32_t n = panel.n < 0 ? 0 : panel.n > kPanelMaxItems ? kPanelMaxItems : panel.n;
  int32_t lineStart = 0;
  for (int32_t i = 0; i <= n; ++i) {
    const bool end = i == n || panel.item[i].kind == kPanelLine;
    if (!end) {
      const PlatPanelItem& it = panel.item[i];
      switch (it.kind) {
        case kPanelText: {
          // a link in brackets: its words are the items of one action
          const bool link = it.style == kStyleLink;
          const bool first = link && (i == 0 || panel.item[i - 1].kind != kPanelText ||
                                      panel.item[i - 1].style != kStyleLink ||
                                      panel.item[i - 1].action != it.action);
          const bool last = link && (i + 1 >= n || panel.item[i + 1].kind != kPanelText ||
                                     panel.item[i + 1].style != kStyleLink ||
                                     panel.item[i + 1].action != it.action);
          if (first) out.Put('[');
          if (!last) {
            out.Put(it.text);
          } else {
            // the bracket before the blanks that end the link
            size_t len = std::strlen(it.text), words = len;
            while (words > 0 && it.text[words - 1] == ' ') --words;
            for (size_t c = 0; c < words; ++c) out.Put(it.text[c]);
            if (link) out.Put(']');
            for (size_t c = words; c < len; ++c) out.Put(it.text[c]);
          }
          break;
        }
        case kPanelChord:
          if (it.text[0]) {
            out.Put(it.text);
            out.Put(' ');
          }
          out.Put('(');
          PutChord(out, it.chord);
          if (it.keys[0]) {
            out.Put(", keys ");
            out.Put(it.keys);
          }
          out.Put(')');
          break;
        case kPanelThen: out.Put(" then "); break;
        case kPanelRoll: out.Put(" rolled into "); break;
        case kPanelColumn: out.Put("  "); break;
        default: break;
      }
      continue;
    }
    // The marks of the line's practice characters, under them.
    bool marked = false;
    for (int32_t k = lineStart; k < i; ++k)
      marked = marked || (panel.item[k].kind == kPanelText && Marked(panel.item[k].style));
    if (marked) {
      out.Put('\n');
      size_t kept = out.len;
      for (int32_t k = lineStart; k < i; ++k) {
        const PlatPanelItem& it = panel.item[k];
        const size_t len = it.kind == kPanelText ? std::strlen(it.text) : 0;
        for (size_t c = 0; c < len; ++c) {
          out.Put(MarkOf(it.style));
          if (MarkOf(it.style) != ' ') kept = out.len;
        }
      }
      out.len = kept;  // no blanks at the end of the marks
    }
    if (i + 1 < n) out.Put('\n');
    lineStart = i + 1;
  }
  out.buf[out.len] = '\0';
  return out.len;
}
