// Injected input in batches: every key and pointer event of one output (one
// reference, one Quickword, one mouse action) goes to the system in one
// call, so that no key the user types can fall between its events.
//
// The keyboard hook stays installed while the program types. Every event
// carries the program's mark in its extra information, and the hook lets
// marked events go on untouched; the typing demonstration's keys carry the
// read-back mark instead, which the hook reads as chord keys.
#include "output/output.h"

#include <cstring>

#include "input/input.h"
#include "platform/platform.h"
#include "platform/vkeys.h"

namespace {

// Room for the longest output: a Quickword of 32 characters, each with
// Shift and AltGr pressed twice, and the armed modifiers around it. A batch
// that would grow beyond it goes out in parts.
constexpr size_t kBatchRoom = 512;

// Start values: ResetInjectState.
PlatInputEvent batch[kBatchRoom];
size_t batchLength;
int32_t batchDepth;
uint32_t batchSerial;  // counts the outermost batches begun

// The events waiting so far go out in one call. The batch is emptied first,
// since the hook may start an output of its own while they are delivered.
void Flush() {
  const size_t n = batchLength;
  if (n == 0) return;
  PlatInputEvent events[kBatchRoom];
  std::memcpy(events, batch, n * sizeof events[0]);
  batchLength = 0;
  PlatSendInput(events, n);
}

void Add(const PlatInputEvent& event) {
  if (batchLength == kBatchRoom) Flush();
  batch[batchLength++] = event;
  if (batchDepth == 0) Flush();
}

}  // namespace

void OutputBegin() {
  if (batchDepth++ == 0 && ++batchSerial == 0) batchSerial = 1;
}

uint32_t OutputBatch() { return batchDepth > 0 ? batchSerial : 0; }

void OutputEnd() {
  if (batchDepth > 0) --batchDepth;
  if (batchDepth == 0) Flush();
}

void InjectKey(uint8_t vk, uint8_t scan, uint32_t flags, uintptr_t mark) {
  PlatInputEvent e{};
  e.vk = vk;
  e.scan = scan;
  e.flags = flags;
  e.extra = mark;
  Add(e);
}

void InjectUnicode(uint16_t unit, bool up) {
  PlatInputEvent e{};
  e.scan = unit;
  e.flags = kKeyEventUnicode | (up ? kKeyEventUp : 0);
  e.extra = kOwnInputMark;
  Add(e);
}

void InjectMouse(uint32_t flags, int32_t moveX, int32_t moveY, int32_t data) {
  PlatInputEvent e{};
  e.mouse = true;
  e.flags = flags;
  e.dx = moveX;
  e.dy = moveY;
  e.data = data;
  e.extra = kOwnInputMark;
  Add(e);
}

void ReadKeyboardState(uint8_t state[256]) {
  PlatGetKeyboardState(state);
  // A lock key pressed earlier in this output has not reached the system
  // yet; its toggle is counted as if it had, as the lock setters decide by it.
  for (size_t i = 0; i < batchLength; ++i) {
    const PlatInputEvent& e = batch[i];
    if (e.mouse || (e.flags & kKeyEventUp)) continue;
    if (e.vk == kVkCapital || e.vk == kVkNumLock || e.vk == kVkScroll) state[e.vk] ^= 1;
  }
}

void ResetInjectState() {
  batchLength = 0;
  batchDepth = 0;
  batchSerial = 0;
}
