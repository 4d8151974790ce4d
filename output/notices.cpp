// The table of notices of the core, and its empty handlers.
#include "output/notices.h"

namespace {

// The Notice functions call through the table without a null test, so each entry needs a real
// function, even one that does nothing.
void NoStatusText(int32_t, const char*) {}
void NoChart(int32_t) {}
void NoRef(int32_t) {}
void NoQuickword(int32_t) {}
void NoStateChange() {}
void NoSplit(const ChordSplit&) {}
// False leaves the pair to gSendShortcutSelect, which then types its word.
bool NoPairTaken(int32_t) { return false; }
void NoKeyHandedOn(uint32_t, bool) {}

// Filled by position, in the field order of CoreNotices; NoChart, NoRef and NoQuickword share one
// signature, so the compiler would not notice them swapped.
constexpr CoreNotices kNone = {NoStatusText,  NoChart, NoRef,       NoQuickword,
                               NoStateChange, NoSplit, NoPairTaken, NoKeyHandedOn};

}  // namespace

// Set from a constant before any code runs, so a notice may be called before InstallNotices.
CoreNotices gNotices = kNone;

// Replaces the whole table: a null entry goes back to its empty handler and does not keep the one
// installed earlier.
void InstallNotices(const CoreNotices& notices) {
  gNotices.statusText = notices.statusText ? notices.statusText : kNone.statusText;
  gNotices.chartWanted = notices.chartWanted ? notices.chartWanted : kNone.chartWanted;
  gNotices.typedRef = notices.typedRef ? notices.typedRef : kNone.typedRef;
  gNotices.typedQuickword = notices.typedQuickword ? notices.typedQuickword : kNone.typedQuickword;
  gNotices.stateChanged = notices.stateChanged ? notices.stateChanged : kNone.stateChanged;
  gNotices.chordSplit = notices.chordSplit ? notices.chordSplit : kNone.chordSplit;
  gNotices.pairRolled = notices.pairRolled ? notices.pairRolled : kNone.pairRolled;
  gNotices.keyHandedOn = notices.keyHandedOn ? notices.keyHandedOn : kNone.keyHandedOn;
}
