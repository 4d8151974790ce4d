// The alignment of a typed text with its target, as typing tutors align
// them: the fewest slips that turn the one into the other, each slip a
// character too many, a character left out, a wrong character, or two
// neighbours swapped. So a slip marks its own place, and what follows it
// keeps its marks.
//
// Where two alignments have as few slips, the slips go as late as they can:
// "cca" typed for "ccca" left out the last c, not the first one. While a
// line is being typed the text is aligned with the part of the target it
// has reached (the longest part of the fewest slips).
#include <cstring>

#include "learn/learn_internal.h"

namespace {

constexpr int32_t kMaxTyped = kLearnAlignTyped;
constexpr int32_t kMaxTarget = kLearnTargetMax;

int16_t cost[kMaxTyped + 1][kMaxTarget + 1];

int16_t Min(int16_t a, int16_t b) { return a < b ? a : b; }

bool Swapped(const char* target, const char* typed, int32_t i, int32_t j) {
  return i > 1 && j > 1 && typed[i - 1] == target[j - 2] && typed[i - 2] == target[j - 1] &&
         typed[i - 1] != typed[i - 2];
}

}  // namespace

int32_t LearnAlign(const char* target, int32_t m, const char* typed, int32_t n, bool whole,
                   LearnAlignStep* out, int32_t cap, int32_t* reached) {
  if (m > kMaxTarget) m = kMaxTarget;
  if (n > kMaxTyped) n = kMaxTyped;
  if (m < 0) m = 0;
  if (n < 0) n = 0;
  for (int32_t i = 0; i <= n; ++i) cost[i][0] = static_cast<int16_t>(i);
  for (int32_t j = 0; j <= m; ++j) cost[0][j] = static_cast<int16_t>(j);
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= m; ++j) {
      int16_t c = static_cast<int16_t>(cost[i - 1][j - 1] + (typed[i - 1] != target[j - 1]));
      c = Min(c, static_cast<int16_t>(cost[i - 1][j] + 1));
      c = Min(c, static_cast<int16_t>(cost[i][j - 1] + 1));
      if (Swapped(target, typed, i, j)) c = Min(c, static_cast<int16_t>(cost[i - 2][j - 2] + 1));
      cost[i][j] = c;
    }
  }
  // How far into the target the text goes: all of it, or the longest part
  // with the fewest slips.
  int32_t end = m;
  if (!whole) {
    for (int32_t j = m; j >= 0; --j)
      if (cost[n][j] < cost[n][end]) end = j;
  }
  if (reached) *reached = end;

  // Back from the end; on a tie a slip comes before a match, which puts
  // the slips as late in the line as they can be.
  static LearnAlignStep back[kMaxTyped + kMaxTarget];
  int32_t k = 0, i = n, j = end;
  while (i > 0 || j > 0) {
    LearnAlignStep s{};
    const int16_t here = cost[i][j];
    if (i > 0 && j > 0 && Swapped(target, typed, i, j) && cost[i - 2][j - 2] + 1 == here) {
      s = {kAlignSwapped, static_cast<uint8_t>(j - 2), static_cast<uint8_t>(i - 2)};
      i -= 2;
      j -= 2;
    } else if (i > 0 && j > 0 && typed[i - 1] != target[j - 1] && cost[i - 1][j - 1] + 1 == here) {
      s = {kAlignWrong, static_cast<uint8_t>(j - 1), static_cast<uint8_t>(i - 1)};
      --i;
      --j;
    } else if (j > 0 && cost[i][j - 1] + 1 == here) {
      s = {kAlignMissing, static_cast<uint8_t>(j - 1), static_cast<uint8_t>(i)};
      --j;
    } else if (i > 0 && cost[i - 1][j] + 1 == here) {
      s = {kAlignExtra, static_cast<uint8_t>(j), static_cast<uint8_t>(i - 1)};
      --i;
    } else {
      s = {kAlignMatch, static_cast<uint8_t>(j - 1), static_cast<uint8_t>(i - 1)};
      --i;
      --j;
    }
    back[k++] = s;
  }
  int32_t written = 0;
  while (k > 0 && written < cap) out[written++] = back[--k];
  return written;
}
