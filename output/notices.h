// What the core (engine, input, output) tells the layers above it: the
// shell and the learning aids. The core never names them; it calls one of
// these notices, and the shell installs its handlers at start
// (ResetAllState). A test can install its own.
//
// Every notice is called synchronously, in the statement where the core
// knows what it tells, so whatever a handler does happens exactly where it
// happened when the core called the shell itself. An entry left empty does
// nothing.
#pragma once

#include <cstdint>

// The engine split what it took as two chords (the overlap split: the keys
// held longest also form the chord before), or typed the keys down at the
// last tick because every key was let go too soon (the fast hit).
struct ChordSplit {
  int32_t before;    // the chord before (key bits A = 1 ... F = 32), 0 for none
  int32_t chord;     // the chord typed (after `before`)
  int32_t holds[6];  // how long each key A..F was held (or is, when still
                     // down), in ticks; 0 for a key not in the stretch
  int32_t shortest;  // the shortest hold that counted (the chord's measure)
  uint8_t fastHit;   // 1: `chord` comes from the keys down at the last tick
};

struct CoreNotices {
  // Status part 0, 1 or 2 shows `text` (the shell sends only a change).
  void (*statusText)(int32_t part, const char* text);
  // The chart picture `select` (a BmpSelect value) is wanted; the picture
  // follows at the next tick.
  void (*chartWanted)(int32_t select);
  // A reference the user typed goes out now (before its keystrokes).
  void (*typedRef)(int32_t ref);
  // The Quickword of `slot` goes out now (before its keystrokes).
  void (*typedQuickword)(int32_t slot);
  // A state the user must see may have changed: chord input on or off (the
  // off switch, HQ mode, Esc, the icon's menu), the mouse mode on or off,
  // the chord source (a port opened, closed or lost, the PC keys back).
  // Called after the change; it may come when nothing changed.
  void (*stateChanged)();
  // The engine split a chord or took a fast hit (see ChordSplit); called
  // before the chords of the evaluation are typed.
  void (*chordSplit)(const ChordSplit& split);
  // The user rolled the pair of language slot `slot` (1..781), before its
  // word is typed: true when a window above takes the pair itself (the
  // Quickword editor choosing a pair), and the word is then not typed.
  bool (*pairRolled)(int32_t slot);
  // While the keyboard hook hands every key to a window above (see
  // HookHandsKeysOn), a key of the user's went down or up.
  void (*keyHandedOn)(uint32_t vk, bool down);
};

// The handlers now; written only by InstallNotices.
extern CoreNotices gNotices;
// Installs `notices`; empty entries do nothing.
void InstallNotices(const CoreNotices& notices);

inline void NoticeStatusText(int32_t part, const char* text) { gNotices.statusText(part, text); }
inline void NoticeChartWanted(int32_t select) { gNotices.chartWanted(select); }
inline void NoticeTypedRef(int32_t ref) { gNotices.typedRef(ref); }
inline void NoticeTypedQuickword(int32_t slot) { gNotices.typedQuickword(slot); }
inline void NoticeStateChanged() { gNotices.stateChanged(); }
inline void NoticeChordSplit(const ChordSplit& split) { gNotices.chordSplit(split); }
inline bool NoticePairRolled(int32_t slot) { return gNotices.pairRolled(slot); }
inline void NoticeKeyHandedOn(uint32_t vk, bool down) { gNotices.keyHandedOn(vk, down); }
