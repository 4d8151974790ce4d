// The Quickword sender: two rolled chords type a word or a command.
#include "output/output.h"

int32_t sc1 = 0, sc2 = 0;
char A[64];
char tx_char[2];
int32_t Nchar = 0;

void gSendShortcut() {}
void gSendShortcutSelect() {}
void gSendRest() {}
void SENDSTR(const char*) {}
void SENDCHAR(const char*) {}

void ResetQuickwordState() {
  sc1 = sc2 = 0;
  A[0] = 0;
  tx_char[0] = tx_char[1] = 0;
  Nchar = 0;
}
