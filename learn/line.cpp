// A target line typed into a box: the box's text aligned with the line
// after every change (align.cpp), the time of each of its characters, and
// the slips the user took back. A character too many, one left out, a
// wrong one or two swapped mark their own place, and the rest of the line
// keeps its marks; a slip that Backspace took back (or that was typed
// over) still counts, and its place is marked corrected once it is right.
#include <cstring>

#include "learn/learn_internal.h"

namespace {

bool IsSlip(const LearnAlignStep& s) { return s.op != kAlignMatch; }

// Blanks typed after the end of the line are no slips: a Quickword types
// its blank with the last word.
bool BlankAfterEnd(const LearnLine& line, const LearnAlignStep& s) {
  return s.op == kAlignExtra && s.target >= line.targetLen && line.typed[s.typed] == ' ';
}

// The last character of the box a step covers; -1 for none.
int32_t LastTyped(const LearnAlignStep& s) {
  switch (s.op) {
    case kAlignMissing: return -1;
    case kAlignSwapped: return s.typed + 1;
    default: return s.typed;
  }
}

}  // namespace

int32_t LearnSlipCountsAgainst(const LearnLine& line, const LearnAlignStep& s) {
  if (s.op == kAlignMatch || s.target >= line.targetLen) return -1;
  if (s.op != kAlignExtra) return s.target;
  const int32_t before = s.target - 1;
  return before >= 0 && line.typed[s.typed] == line.target[before] ? before : -1;
}

void LearnLineStart(LearnLine* line, const char* target) {
  std::memset(line, 0, sizeof *line);
  size_t n = target ? std::strlen(target) : 0;
  if (n > static_cast<size_t>(kLearnTargetMax)) n = kLearnTargetMax;
  if (n) std::memcpy(line->target, target, n);
  line->target[n] = '\0';
  line->targetLen = static_cast<int32_t>(n);
}

void LearnLineInput(LearnLine* line, const char* text, uint32_t nowMs) {
  if (!text) return;
  int32_t n = 0;
  while (n < kLearnAlignTyped && text[n]) ++n;
  int32_t p = 0;
  while (p < n && p < line->typedLen && text[p] == line->typed[p]) ++p;
  // What is taken back (or typed over) takes its slips with it: they count
  // still, and their places are marked corrected once right.
  if (p < line->typedLen) {
    for (int32_t k = 0; k < line->nSteps; ++k) {
      const LearnAlignStep& s = line->steps[k];
      if (!IsSlip(s) || BlankAfterEnd(*line, s)) continue;
      const int32_t last = s.op == kAlignMissing ? s.typed : LastTyped(s);
      if (last < p) continue;
      if (s.target < line->targetLen) ++line->slipsAt[s.target];
      const int32_t against = LearnSlipCountsAgainst(*line, s);
      if (against >= 0) ++line->missedAt[against];
      ++line->slipsBack;
    }
  }
  for (int32_t i = p; i < n; ++i) line->typedAt[i] = nowMs;
  if (n > p && !line->started) {
    line->started = true;
    line->startMs = nowMs;
  }
  std::memcpy(line->typed, text, static_cast<size_t>(n));
  line->typed[n] = '\0';
  line->typedLen = n;
  line->nSteps = LearnAlign(line->target, line->targetLen, line->typed, line->typedLen, false,
                            line->steps, kLearnLineSteps, &line->reached);
  if (line->reached > line->reachedMost) line->reachedMost = line->reached;
}

void LearnLineScore(const LearnLine& line, LearnLineMarks* out) {
  std::memset(out, 0, sizeof *out);
  const int32_t m = line.targetLen;
  for (int32_t i = 0; i < m; ++i) out->typedOf[i] = -1;
  out->lastMs = line.startMs;
  out->completeAt = -1;
  bool lastRight = false;
  int32_t lastAt = -1;
  auto cell = [&](char ch, uint8_t mark, int32_t target) {
    if (out->nCells >= kLearnCellsMax) return;
    out->cell[out->nCells++] = LearnCell{ch, mark, static_cast<int16_t>(target)};
  };
  for (int32_t k = 0; k < line.nSteps; ++k) {
    const LearnAlignStep& s = line.steps[k];
    if (BlankAfterEnd(line, s)) continue;
    // the time runs to the last character typed into the line, not past it
    const int32_t x = LastTyped(s);
    const bool inLine = x >= 0 && s.target < m;
    if (inLine && static_cast<int32_t>(line.typedAt[x] - out->lastMs) > 0)
      out->lastMs = line.typedAt[x];
    if (IsSlip(s)) {
      ++out->slipsNow;
      if (s.target < m) out->slipNow[s.target] = 1;
      const int32_t against = LearnSlipCountsAgainst(line, s);
      if (against >= 0) out->missNow[against] = 1;
    }
    switch (s.op) {
      case kAlignMatch: {
        const uint8_t mark = line.slipsAt[s.target] ? kMarkCorrected : kMarkRight;
        out->mark[s.target] = mark;
        out->typedOf[s.target] = s.typed;
        cell(line.target[s.target], mark, s.target);
        ++out->right;
        break;
      }
      case kAlignWrong:
        out->mark[s.target] = kMarkWrong;
        cell(line.target[s.target], kMarkWrong, s.target);
        break;
      case kAlignMissing:
        out->mark[s.target] = kMarkMissing;
        cell(line.target[s.target], kMarkMissing, s.target);
        break;
      case kAlignSwapped:
        for (int32_t t = s.target; t < s.target + 2; ++t) {
          out->mark[t] = kMarkWrong;
          out->slipNow[t] = 1;
          out->missNow[t] = 1;
          cell(line.target[t], kMarkWrong, t);
        }
        break;
      default: cell(line.typed[s.typed], kMarkExtra, -1); break;
    }
    if (s.op != kAlignExtra) {
      lastRight = s.op == kAlignMatch;
      lastAt = x;
    }
  }
  for (int32_t i = line.reached; i < m; ++i) cell(line.target[i], kMarkNone, i);
  out->tried = line.reachedMost > line.reached ? line.reachedMost : line.reached;
  out->slips = line.slipsBack + out->slipsNow;
  out->complete = m > 0 && line.reached == m && lastRight;
  if (out->complete) out->completeAt = lastAt;
}
