// The options file "vexaw-options.ini": key=value lines.
//
// Every line of the file is held as it was read; the lines of the keys the
// program sets are rewritten, new keys are added at the end, and all other
// lines go back into the file unchanged. A file too big to hold in full is
// read but never rewritten, so nothing in it is lost.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "learn/options.h"

namespace {

struct OptionLine {
  char text[kOptionLineMax + 1];
  int32_t len;
  int32_t number;  // its line in the file read, 0 for a line added since
};

OptionLine optionLines[kOptionLines];
int32_t lineCount;
bool dirty;     // a value changed since the file was read
bool overflow;  // the file held more than the table: never rewritten
// The first line of the file that the table could not keep (a zero byte,
// too long, one line too many), from 1; 0 when the file was just too large
// to read whole.
int32_t badLine;
bool full;              // an option could not be added: the table has no line left
int32_t leftOutLine;    // the first line not held, 0 none
int32_t leftOutLength;  // and its length
int32_t linesSeen;      // lines of the file read so far (and added since)

constexpr const char* kHeaderLine =
    "; vexaw options, one key=value a line (vexaw.ini keeps its 34 values)";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The key and value of a line, both trimmed: false when the line is not
// key=value (a comment, a blank line, anything else).
bool SplitLine(const OptionLine& line, char (&key)[kOptionKeyMax + 1], const char** value,
               int32_t* valueLen) {
  int32_t i = 0;
  const int32_t n = line.len;
  while (i < n && IsBlank(line.text[i])) ++i;
  int32_t k = 0;
  while (i < n && line.text[i] != '=' && !IsBlank(line.text[i])) {
    char c = Lower(line.text[i]);
    if (!IsKeyChar(c) || k >= kOptionKeyMax) return false;
    key[k++] = c;
    ++i;
  }
  key[k] = '\0';
  while (i < n && IsBlank(line.text[i])) ++i;
  if (k == 0 || i >= n || line.text[i] != '=') return false;
  ++i;
  while (i < n && IsBlank(line.text[i])) ++i;
  int32_t end = n;
  while (end > i && IsBlank(line.text[end - 1])) --end;
  *value = line.text + i;
  *valueLen = end - i;
  return true;
}

bool ValidKey(const char* key) {
  size_t n = key ? std::strlen(key) : 0;
  if (n == 0 || n > static_cast<size_t>(kOptionKeyMax)) return false;
  for (size_t i = 0; i < n; ++i)
    if (!IsKeyChar(key[i])) return false;
  return true;
}

bool ValidValue(const char* value) {
  if (!value) return false;
  size_t n = std::strlen(value);
  if (n > static_cast<size_t>(kOptionValueMax)) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(value[i]);
    if (c < 0x20 || c == 0x7F) return false;
  }
  // Blanks at either end would not read back.
  return n == 0 || (!IsBlank(value[0]) && !IsBlank(value[n - 1]));
}

// The line of the file being read (ReadOptionsText), from 1.
int32_t readingLine;

void CannotKeep() {
  if (!overflow && readingLine > 0) badLine = readingLine;
  overflow = true;
}

void AddLine(const char* text, size_t len) {
  ++linesSeen;
  if (lineCount >= kOptionLines || len > static_cast<size_t>(kOptionLineMax)) {
    CannotKeep();
    if (leftOutLine == 0) {
      leftOutLine = linesSeen;
      leftOutLength = static_cast<int32_t>(len);
    }
    return;
  }
  OptionLine& l = optionLines[lineCount++];
  std::memcpy(l.text, text, len);
  l.text[len] = '\0';
  l.len = static_cast<int32_t>(len);
  l.number = linesSeen;
}

// The value of the last line of key; nullptr when none.
const OptionLine* FindLast(const char* key, const char** value, int32_t* valueLen) {
  const OptionLine* found = nullptr;
  char k[kOptionKeyMax + 1];
  for (int32_t i = 0; i < lineCount; ++i) {
    const char* v;
    int32_t vl;
    if (SplitLine(optionLines[i], k, &v, &vl) && std::strcmp(k, key) == 0) {
      found = &optionLines[i];
      *value = v;
      *valueLen = vl;
    }
  }
  return found;
}

}  // namespace

void ReadOptionsText(const char* text, size_t len) {
  ResetOptionsState();
  size_t pos = 0;
  while (text && pos < len) {
    ++readingLine;
    const void* nl = std::memchr(text + pos, '\n', len - pos);
    size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - text) : len;
    size_t n = end - pos;
    if (n > 0 && text[pos + n - 1] == '\r') --n;
    // A zero byte would end the line early when it is used as text.
    if (std::memchr(text + pos, 0, n)) CannotKeep();
    AddLine(text + pos, n);
    pos = end + 1;
  }
  readingLine = 0;
}

int32_t ReadOptions() {
  std::FILE* f = std::fopen(kOptionsFileName, "rb");
  if (!f) {
    ResetOptionsState();
    return 1;
  }
  // The whole file at once: at most the table's lines of the longest length
  // and their line ends; a longer file cannot be held in full.
  static char buf[kOptionLines * (kOptionLineMax + 2) + 1];
  size_t n = std::fread(buf, 1, sizeof buf, f);
  bool more = std::fgetc(f) != EOF;
  std::fclose(f);
  ReadOptionsText(buf, n);
  if (more) overflow = true;
  return 0;
}

const char* OptionText(const char* key) {
  static char value[kOptionValueMax + 1];
  const char* v;
  int32_t vl;
  if (!key || !FindLast(key, &v, &vl)) return nullptr;
  if (vl > kOptionValueMax) vl = kOptionValueMax;
  std::memcpy(value, v, static_cast<size_t>(vl));
  value[vl] = '\0';
  return value;
}

int32_t OptionInt(const char* key, int32_t otherwise) {
  const char* v = OptionText(key);
  if (!v || !*v) return otherwise;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  if (*end != '\0' || n < -2147483647L - 1 || n > 2147483647L) return otherwise;
  return static_cast<int32_t>(n);
}

bool SetOptionText(const char* key, const char* value) {
  if (!ValidKey(key) || !ValidValue(value)) return false;
  const char* old;
  int32_t oldLen;
  if (FindLast(key, &old, &oldLen) && static_cast<size_t>(oldLen) == std::strlen(value) &&
      std::memcmp(old, value, static_cast<size_t>(oldLen)) == 0)
    return true;
  char line[kOptionLineMax + 1];
  int n = std::snprintf(line, sizeof line, "%s=%s", key, value);
  // Every line of the key gets the new value, so that none of them says
  // otherwise when the file is read again.
  bool replaced = false;
  char k[kOptionKeyMax + 1];
  for (int32_t i = 0; i < lineCount; ++i) {
    const char* v;
    int32_t vl;
    if (SplitLine(optionLines[i], k, &v, &vl) && std::strcmp(k, key) == 0) {
      std::memcpy(optionLines[i].text, line, static_cast<size_t>(n) + 1);
      optionLines[i].len = n;
      replaced = true;
    }
  }
  if (!replaced) {
    if (lineCount == 0) AddLine(kHeaderLine, std::strlen(kHeaderLine));
    if (lineCount >= kOptionLines) {
      full = true;
      return false;
    }
    AddLine(line, static_cast<size_t>(n));
  }
  dirty = true;
  return true;
}

bool SetOptionInt(const char* key, int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return SetOptionText(key, text);
}

size_t FormatOptions(char* out, size_t cap) {
  size_t len = 0;
  for (int32_t i = 0; i < lineCount; ++i) {
    size_t n = static_cast<size_t>(optionLines[i].len);
    if (len + n + 2 >= cap) return 0;
    std::memcpy(out + len, optionLines[i].text, n);
    len += n;
    out[len++] = '\r';
    out[len++] = '\n';
  }
  if (len >= cap) return 0;
  out[len] = '\0';
  return len;
}

int32_t SaveOptions() {
  if (!dirty && !full) return 0;
  // A file the table cannot hold whole is never rewritten: the lines it
  // could not keep would be lost.
  char reason[96];
  if (overflow) {
    if (badLine > 0)
      std::snprintf(reason, sizeof reason, "the file has a line vexaw cannot keep (line %d)",
                    static_cast<int>(badLine));
    else
      std::snprintf(reason, sizeof reason, "the file is too large to read whole");
    TellSaveFailed(kOptionsFileName, reason, kOptionsKeptText);
    return 1;
  }
  if (full) {
    std::snprintf(reason, sizeof reason, "the file has as many lines as vexaw can keep (%d)",
                  static_cast<int>(kOptionLines));
    TellSaveFailed(kOptionsFileName, reason, kOptionsKeptText);
    return 1;
  }
  static char text[kOptionLines * (kOptionLineMax + 2) + 1];
  size_t n = FormatOptions(text, sizeof text);
  if (n == 0 && lineCount > 0) return 1;
  if (SaveFileTelling(kOptionsFileName, false, text, n, kOptionsKeptText) != 0) return 1;
  dirty = false;
  return 0;
}

int32_t OptionLineOf(const char* key, int32_t* length) {
  const char* v;
  int32_t vl;
  const OptionLine* line = key ? FindLast(key, &v, &vl) : nullptr;
  if (!line) return 0;
  if (length) *length = vl;
  return line->number ? line->number : static_cast<int32_t>(line - optionLines) + 1;
}

bool RemoveOption(const char* key) {
  bool removed = false;
  char k[kOptionKeyMax + 1];
  int32_t out = 0;
  for (int32_t i = 0; i < lineCount; ++i) {
    const char* v;
    int32_t vl;
    if (key && SplitLine(optionLines[i], k, &v, &vl) && std::strcmp(k, key) == 0) {
      removed = true;
      continue;
    }
    if (out != i) optionLines[out] = optionLines[i];
    ++out;
  }
  lineCount = out;
  if (removed) dirty = true;
  return removed;
}

int32_t OptionsLineLeftOut(int32_t* length) {
  if (length) *length = leftOutLength;
  return leftOutLine;
}

void ResetOptionsState() {
  lineCount = 0;
  dirty = false;
  overflow = false;
  badLine = 0;
  full = false;
  readingLine = 0;
  leftOutLine = leftOutLength = linesSeen = 0;
}
