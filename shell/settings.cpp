// The settings file "vexaw.ini": 34 whitespace-separated values, five words
// and then 29 decimal integers, one per line as written.
//
// The file is meant to be edited by hand, so the reader is forgiving: the
// values are taken position by position, a value that is missing or not a
// number leaves its setting as it was (the built-in value at start-up), and
// the port name is taken as it stands (a name that is no port gets the
// cannot-open box when serial input is selected, and is written back as it
// was). The file is saved through PlatSaveFile, so that a crash or a full
// disk while saving never leaves a truncated "vexaw.ini" behind.
#include <cstdio>
#include <cstring>

#include "engine/engine.h"
#include "input/input.h"
#include "input/switchkey.h"
#include "learn/learn.h"
#include "learn/options.h"
#include "output/output.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "tables/tables.h"

namespace {

constexpr const char* kFileName = "vexaw.ini";
constexpr const char* kHeader =
    "Params:_COMnum_Spare_Spare_Spare_Spare_Lang_QwertySet_PCkbd_NatLang_...WinX_WinY_..."
    "USmode_SimpleMode_COMmode_...VK_codes_for_A-F";
constexpr const char* kSpare = "123456789";
constexpr int32_t kDateStamp = 20061115;

// What the first-start box adds when the user's language had no words.
char firstStartNote[256];

constexpr int32_t kWordCount = 5;
constexpr int32_t kValueCount = 34;
// Longest token kept: a port name as long as PortNum takes; every valid
// value is far shorter.
constexpr size_t kTokenCap = kPortNameRoom;
// Room for the whole file as written (about 330 bytes).
constexpr size_t kFileTextCap = 1024;

// ---------------------------------------------------------- byte source
// The reader takes its bytes either from an open file or from a buffer.
FILE* sourceFile = nullptr;
const char* sourceText = nullptr;
size_t sourceLen = 0;
size_t sourcePos = 0;

int NextByte() {
  if (sourceFile) return std::fgetc(sourceFile);
  if (sourceText && sourcePos < sourceLen)
    return static_cast<unsigned char>(sourceText[sourcePos++]);
  return EOF;
}

bool IsBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The next whitespace-separated token. Its first kTokenCap - 1 bytes go to
// out (ended with 0); *length is the token's full length. False at the end
// of the input.
bool NextToken(char (&out)[kTokenCap], size_t* length) {
  int c = NextByte();
  while (c != EOF && IsBlank(c)) c = NextByte();
  if (c == EOF) return false;
  size_t n = 0;
  while (c != EOF && !IsBlank(c)) {
    if (n < kTokenCap - 1) out[n] = static_cast<char>(c);
    ++n;
    c = NextByte();
  }
  out[n < kTokenCap - 1 ? n : kTokenCap - 1] = '\0';
  *length = n;
  return true;
}

// A decimal integer with an optional sign that fits 32 bits, and nothing
// else in the token.
bool ParseInt(const char* token, size_t length, int32_t* value) {
  if (length == 0 || length >= kTokenCap) return false;
  size_t i = 0;
  bool negative = false;
  if (token[0] == '-' || token[0] == '+') {
    negative = token[0] == '-';
    i = 1;
  }
  if (i == length) return false;
  int64_t v = 0;
  for (; i < length; ++i) {
    if (token[i] < '0' || token[i] > '9') return false;
    v = v * 10 + (token[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  if (v > 2147483647LL || v < -2147483648LL) return false;
  *value = static_cast<int32_t>(v);
  return true;
}

// Reads the 34 values from the current source and stores them.
void ParseParams() {
  bool have[kValueCount + 1] = {};
  int32_t value[kValueCount + 1] = {};
  char token[kTokenCap];
  for (int32_t line = 1; line <= kValueCount; ++line) {
    size_t length = 0;
    if (!NextToken(token, &length)) break;
    if (line == 2) {
      // Whatever the word is, it is the user's port: a name that is no port
      // must not quietly become the built-in COM1.
      SetSavedPort(token);
    } else if (line > kWordCount) {
      have[line] = ParseInt(token, length, &value[line]);
    }
  }

  OutputSettings output = CurrentOutputSettings();
  if (have[6]) output.language = value[6];
  if (have[8]) output.pcKeyboard = value[8] > 9 ? 2 : value[8];
  if (have[9]) output.nativeLang = value[9];
  if (have[21]) output.usMode = value[21] != 0;
  SetOutputSettings(output);
  if (have[14]) gWinPosX = value[14] == 0 ? 100 : value[14];
  if (have[15]) gWinPosY = value[15] == 0 ? 100 : value[15];
  int32_t set = QwertySet;
  uint8_t simple = SimpleMode, com = ComMode, qwerty = QwertyMode, test = TestMode;
  if (have[7]) set = value[7];
  if (have[22]) simple = value[22] != 0;
  if (have[23]) com = value[23] != 0;
  if (have[30]) qwerty = value[30] != 0;
  if (have[31]) test = value[31] != 0;
  if (set == 0) set = 1;
  SetSavedInputMode(set, simple, qwerty, test, com);
  for (int32_t k = 0; k < 6; ++k)
    if (have[24 + k]) SetUserKey(k, value[24 + k]);
}

// Opens the saved serial port or takes the saved key set, and shows it.
void ApplyParams() {
  ClosePort();
  if (ComMode) {
    OpenSavedPort();
    ShowSerialInputStatus();
    return;
  }
  SetInputMode(QwertySet, SimpleMode, QwertyMode, TestMode);
  if (!SimpleMode && QwertySet == 1) StatusText(2, "Input: QWERTY Full");
  if (!SimpleMode && QwertySet == 5) StatusText(2, "Input: NumPad 789123");
  if (!SimpleMode && QwertySet == 6) StatusText(2, "Input:Modified NumPad");
  if (!SimpleMode && QwertySet == 7) StatusText(2, "Input: NumPad 014-9/");
  if (!SimpleMode && QwertySet == 9) StatusText(2, "Input: User keys Full");
  if (SimpleMode && QwertySet == 9) StatusText(2, "Input: User keys Simple");
  if (TestMode && QwertySet == 9) {
    StatusText(2, "Input: Simple TEST Mode");
    return;
  }
  if (SimpleMode && QwertySet != 9) StatusText(2, "Input: QWERTY Simple");
}

// The port name for line 2. After a failed open PortNum holds a sentence;
// the port that was tried is written instead, so the next start tries it
// again, and the file still reads back line for line.
const char* PortWord() {
  const bool failed = std::strcmp(PortNum, kNoInputSelected) == 0;
  const char* port = failed ? pcCommPort : PortNum;
  return port[0] ? port : "COM1";
}

// What a failed save at exit tells after its reason: the program ends
// all the same.
constexpr const char* kSettingsLostText = "The settings of this run are lost.";

}  // namespace

int32_t gReadParams() {
  // A file that cannot be updated counts as no file.
  const PlatFileState state = PlatProbeFile(kFileName);
  FILE* f = state == PlatFileState::kWritable ? std::fopen(kFileName, "r") : nullptr;
  if (!f) {
    // A first start: the settings that fit the system. A file that is
    // there but cannot be updated leaves the built-in values, as always.
    firstStartNote[0] = '\0';
    if (state == PlatFileState::kNoFile) gSystemParams();
    // What a new user meets first too: G and H as mouse buttons, and the
    // key that switches chord input.
    char key[32];
    FormatSwitchKey(SwitchKeyVk, SwitchKeyMods, true, key, sizeof key);
    char text[sizeof firstStartNote + 512];
    std::snprintf(text, sizeof text,
                  "File vexaw.ini for parameters will be created at exit.%s\n\nWhile chord input "
                  "is on, G and H are the left and right mouse buttons in key set 1 (S D F / J K "
                  "L). To type g and h with them, choose Keyboard > G and H type g and h.%s%s%s",
                  firstStartNote, key[0] ? "\n\n" : "", key,
                  key[0] ? " switches chord input off and on, from any program." : "");
    PlatMessageBox(text, "Running this program first time...", kBoxIconInfo);
    return 1;
  }
  sourceFile = f;
  ParseParams();
  sourceFile = nullptr;
  std::fclose(f);
  ApplyParams();
  return 0;
}

void gSystemParams() {
  // The layout the system gives a new window: US/UK and FIN/SWE where the
  // tables were made for it, else the setting that follows any layout (the
  // German layout too, whose characters the FIN/SWE tables miss in places).
  OutputSettings output = CurrentOutputSettings();
  const int32_t layout = PCkeyboardOfLayout(PlatSystemLayout());
  output.pcKeyboard = layout == 4 ? kPCkeyboardFollow : layout;
  // The user's language (primary language id): Finnish, Swedish, German, or
  // else English.
  switch (PlatUserLanguage() & 0x3FF) {
    case 0x0B: output.language = 2; break;
    case 0x1D: output.language = 3; break;
    case 0x07: output.language = 4; break;
    default: output.language = 1; break;
  }
  // Never a language whose rolled pairs type placeholders ("+ger+ "): the
  // closest one that has words, and the first-start box says so.
  const int32_t wanted = output.language;
  output.language = LanguageWithWords(wanted);
  if (output.language != wanted)
    std::snprintf(firstStartNote, sizeof firstStartNote,
                  "\n\nThe %s Quickwords are placeholders so far, so the language is %s. Put "
                  "words of your own language on pairs with Tools > Quickword editor.",
                  LanguageName(wanted), LanguageName(output.language));
  SetOutputSettings(output);
}

int32_t LanguageWithWords(int32_t language) {
  // The closest languages first.
  static const int32_t kCloser[5][4] = {
      {1, 4, 3, 2}, {1, 4, 3, 2}, {2, 1, 3, 4}, {3, 1, 4, 2}, {4, 1, 3, 2}};
  const int32_t* order = kCloser[language >= 1 && language <= 4 ? language : 0];
  for (int32_t i = 0; i < 4; ++i)
    if (LanguageWordCount(order[i]) >= kLanguageWordsMin) return order[i];
  return language;
}

int32_t gReadParamsText(const char* text, size_t len) {
  sourceText = text;
  sourceLen = text ? len : 0;
  sourcePos = 0;
  ParseParams();
  sourceText = nullptr;
  sourceLen = 0;
  ApplyParams();
  return 0;
}

size_t gFormatParams(char* out, size_t cap) {
  if (!out || cap == 0) return 0;
  int n = std::snprintf(out, cap,
                        "%s\n%s\n%s\n%s\n%s\n"      // 1 to 5
                        "%d\n%d\n%d\n%d\n"          // 6 to 9
                        "0\n0\n0\n0\n"              // 10 to 13
                        "%d\n%d\n%d\n"              // 14 to 16
                        "0\n0\n0\n0\n"              // 17 to 20
                        "%d\n%d\n%d\n"              // 21 to 23
                        "%d\n%d\n%d\n%d\n%d\n%d\n"  // 24 to 29
                        "%d\n%d\n"                  // 30, 31
                        "0\n0\n0\n",                // 32 to 34
                        kHeader, PortWord(), kSpare, kSpare, kSpare, Language, QwertySet,
                        PCkeyboard, NativeLang, gWinPosX, gWinPosY, kDateStamp, USmode ? 1 : 0,
                        SimpleMode ? 1 : 0, ComMode ? 1 : 0, gVK_A, gVK_B, gVK_C, gVK_D, gVK_E,
                        gVK_F, QwertyMode ? 1 : 0, TestMode ? 1 : 0);
  if (n <= 0 || static_cast<size_t>(n) >= cap) {
    out[0] = '\0';
    return 0;
  }
  return static_cast<size_t>(n);
}

int32_t gSaveParams() { return SaveParamsTelling(kSettingsLostText); }

int32_t SaveParamsTelling(const char* after) {
  static char text[kFileTextCap];
  const size_t length = gFormatParams(text, sizeof text);
  if (length == 0) return 1;
  // A file that exists but cannot be opened for update (read-only, a
  // directory) is left as it is (PlatSaveFile does so): the reader took it
  // as missing, so the values now held are not the user's, and replacing
  // it would throw away a file the user protected. The user is told once,
  // with the reason. Text mode: each line gets the platform's line end.
  return SaveFileTelling(kFileName, true, text, length, after);
}
