// The program's own options beyond the 34 values of vexaw.ini, in a small
// key=value file of their own, "vexaw-options.ini", beside it. vexaw.ini
// keeps exactly what it always held, so every reader of it goes on working.
//
// The file is written only once an option has been set, and every line the
// program does not own (unknown keys, comments, anything else) is kept as
// it was, so that options of other versions of the program survive. Format
// in docs/learning.md.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr const char* kOptionsFileName = "vexaw-options.ini";
constexpr int32_t kOptionLines = 64;
constexpr int32_t kOptionKeyMax = 31;
constexpr int32_t kOptionValueMax = 63;
constexpr int32_t kOptionLineMax = 255;

// Reads the file if there is one; 0 read, 1 no file. A line that is not
// key=value is kept but means nothing; of a key given twice the last counts.
int32_t ReadOptions();
// Reads options from file text, exactly as ReadOptions does.
void ReadOptionsText(const char* text, size_t len);
// Writes the file if an option changed since it was read; 0 written or
// nothing to write, 1 not written.
int32_t SaveOptions();
// The value of key, nullptr when it is not set. The text stays until the
// next call.
const char* OptionText(const char* key);
// The value as a decimal number, `otherwise` when unset or not a number.
int32_t OptionInt(const char* key, int32_t otherwise);
// Sets a key (a-z, 0-9, - _ . up to 31 characters) to a value of printable
// characters up to 63; false for a key or value it cannot hold.
bool SetOptionText(const char* key, const char* value);
bool SetOptionInt(const char* key, int32_t value);
// The file's text as SaveOptions writes it; returns its length, 0 when it
// does not fit into cap.
size_t FormatOptions(char* out, size_t cap);
void ResetOptionsState();

// Writes a file beside the program's others so that it is always either
// the old or the complete new file: a temporary file "<path>.tmp" created
// afresh (never an existing file or link of that name), written, then put
// in its place with PlatReplaceFile. An existing file that cannot be opened
// for writing is left alone. 0 written, 1 not.
int32_t WriteFileSafely(const char* path, const char* data, size_t len);
