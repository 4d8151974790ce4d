// What the learning windows' panels show: texts, chords as dot patterns
// with their labels, and the lookup's answers as lines of both.
#include <cstdio>
#include <cstring>

#include "learn/learn.h"
#include "output/output.h"
#include "shell/learnwin.h"
#include "shell/shell.h"

namespace {

PlatPanelItem* NewItem(PlatPanel* panel, uint8_t kind) {
  if (panel->n < 0) panel->n = 0;
  if (panel->n >= kPanelMaxItems) return nullptr;
  PlatPanelItem* it = &panel->item[panel->n++];
  it->kind = kind;
  it->style = kStylePlain;
  it->chord = 0;
  it->text[0] = '\0';
  it->keys[0] = '\0';
  it->action = 0;
  return it;
}

void PanelWord(PlatPanel* panel, const char* text, size_t len, uint8_t style) {
  PlatPanelItem* it = NewItem(panel, kPanelText);
  if (!it) return;
  if (len > static_cast<size_t>(kPanelTextMax)) len = kPanelTextMax;
  std::memcpy(it->text, text, len);
  it->text[len] = '\0';
  it->style = style;
}

// What the chord of one step is called under its dot pattern: the chart's
// name of the chord for the chords of a word (th, the, Down, SHIFT), what
// it types on this setting for the chords of a character or a command.
void StepLabel(const LearnStep& step, int32_t kind, int32_t language, int32_t pcKeyboard,
               char* out) {
  if (kind == kLearnQuickword || kind == kLearnWordChord)
    LearnChordName(step.ref, language, out);
  else
    LearnRefLabel(step.ref, language, pcKeyboard, out);
}

// The note after a lookup answer.
void ResultNote(const LearnResult& r, int32_t language, char* out, size_t cap) {
  out[0] = '\0';
  switch (r.kind) {
    case kLearnCharacter: {
      const char* plane = r.plane == kPlaneNumbers   ? "numbers plane"
                          : r.plane == kPlaneSymbols ? "symbols plane"
                                                     : "letters";
      const char* also = r.altPlane == kPlaneNumbers   ? ", also the numbers plane"
                         : r.altPlane == kPlaneSymbols ? ", also the symbols plane"
                                                       : "";
      std::snprintf(out, cap, "%s%s%s", plane, also,
                    r.dead ? ", a dead key: Space for the mark alone" : "");
      break;
    }
    case kLearnQuickword:
      std::snprintf(out, cap, "Quickword%s%s%s%s%s", r.ending ? ", an ending" : "",
                    r.capital ? ", with a capital" : "", r.wordChord ? ", also a word chord" : "",
                    r.language != language ? ", " : "",
                    r.language != language ? LanguageName(r.language) : "");
      break;
    case kLearnWordChord:
      std::snprintf(out, cap, "%s", language == 1 ? "word chord" : "word chord, English");
      break;
    case kLearnSpelled: std::snprintf(out, cap, "no Quickword: letter by letter"); break;
    default: break;
  }
}

}  // namespace

void PanelClear(PlatPanel* panel) { panel->n = 0; }

void PanelText(PlatPanel* panel, const char* text, uint8_t style) {
  if (!text) return;
  // One item a word with the blanks after it, so that a long text can be
  // wrapped between its words.
  const char* p = text;
  while (*p) {
    const char* end = p;
    while (*end && *end != ' ') ++end;
    while (*end == ' ') ++end;
    PanelWord(panel, p, static_cast<size_t>(end - p), style);
    p = end;
  }
}

void PanelLink(PlatPanel* panel, const char* text, uint8_t action) {
  const int32_t from = panel->n < 0 ? 0 : panel->n;
  PanelText(panel, text, kStyleLink);
  for (int32_t i = from; i < panel->n; ++i) panel->item[i].action = action;
}

void PanelChord(PlatPanel* panel, uint8_t chord, const char* label) {
  PlatPanelItem* it = NewItem(panel, kPanelChord);
  if (!it) return;
  it->chord = chord;
  std::snprintf(it->text, sizeof it->text, "%s", label ? label : "");
  // The PC keys of the key set in use beside the dots (none for the serial
  // keyboard); the keys field has room for six key names.
  static_assert(kPanelKeysMax + 1 >= kLearnPcKeysMax, "room for the keys of a chord");
  LearnChordPcKeys(chord, PCkeyboard, it->keys);
}

void PanelMark(PlatPanel* panel, uint8_t kind) { NewItem(panel, kind); }

void PanelChords(PlatPanel* panel, const LearnSeq& seq, int32_t most, int32_t kind,
                 int32_t language, int32_t pcKeyboard) {
  for (int32_t i = 0; i < seq.n && i < most; ++i) {
    if (i > 0) PanelMark(panel, (seq.step[i - 1].flags & kStepRolled) ? kPanelRoll : kPanelThen);
    char label[16];
    StepLabel(seq.step[i], kind, language, pcKeyboard, label);
    PanelChord(panel, seq.step[i].chord, label);
  }
  if (seq.n > most) PanelText(panel, " \x85", kStyleNote);
}

void PanelCells(PlatPanel* panel, const LearnCell* cells, int32_t n, bool markNext) {
  bool next = markNext;
  for (int32_t i = 0; i < n; ++i) {
    const LearnCell& c = cells[i];
    uint8_t style = kStyleTarget;
    switch (c.mark) {
      case kMarkRight: style = kStyleRight; break;
      case kMarkWrong: style = kStyleWrong; break;
      case kMarkCorrected: style = kStyleCorrected; break;
      case kMarkMissing: style = kStyleMissing; break;
      case kMarkExtra: style = kStyleExtra; break;
      default:
        if (next) style = kStyleNext;
        next = false;
        break;
    }
    const char one[2] = {c.ch, 0};
    PanelText(panel, one, style);
  }
}

void PanelResult(PlatPanel* panel, const LearnResult& r, int32_t language, int32_t pcKeyboard) {
  PanelText(panel, r.text, kStyleHeading);
  PanelMark(panel, kPanelColumn);
  // The chords of a word are named in the word's own language.
  const int32_t chordLanguage =
      (r.kind == kLearnQuickword || r.kind == kLearnWordChord) && r.language ? r.language
                                                                             : language;
  PanelChords(panel, r.seq, 16, r.kind, chordLanguage, pcKeyboard);
  char note[96];
  ResultNote(r, language, note, sizeof note);
  if (note[0]) {
    PanelMark(panel, kPanelColumn);
    PanelText(panel, note, kStyleNote);
  }
  PanelMark(panel, kPanelLine);
}
