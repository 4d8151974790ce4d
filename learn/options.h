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

#include "platform/platform.h"

constexpr const char* kOptionsFileName = "vexaw-options.ini";
constexpr int32_t kOptionLines = 256;
constexpr int32_t kOptionKeyMax = 31;
constexpr int32_t kOptionValueMax = 63;
constexpr int32_t kOptionLineMax = 255;

// Reads the file if there is one; 0 read, 1 no file. A line that is not
// key=value is kept but means nothing; of a key given twice the last counts.
int32_t ReadOptions();
// Reads options from file text, exactly as ReadOptions does.
void ReadOptionsText(const char* text, size_t len);
// Writes the file if an option changed since it was read; 0 written or
// nothing to write, 1 not written. A file that cannot be written, or one
// that the program could not read whole (a zero byte, a line over 255
// bytes, over 256 lines, too large) and so never rewrites, is told once
// (TellSaveFailed, naming the first line it could not keep); the options
// set keep their values for the run.
int32_t SaveOptions();
constexpr const char* kOptionsKeptText =
    "What you set holds until vexaw ends, but will not be there at the next start.";
// The value of key, nullptr when it is not set. The text stays until the
// next call.
const char* OptionText(const char* key);
// The value as a decimal number, `otherwise` when unset or not a number.
int32_t OptionInt(const char* key, int32_t otherwise);
// Sets a key (a-z, 0-9, - _ . up to 31 characters) to a value of printable
// characters up to 63; false for a key or value it cannot hold.
bool SetOptionText(const char* key, const char* value);
bool SetOptionInt(const char* key, int32_t value);
// The line (from 1) of the last line of key, 0 when the key is not set;
// *length (if given) the length of its value in full, also when it is longer
// than OptionText gives.
int32_t OptionLineOf(const char* key, int32_t* length);
// Takes every line of key out; true when there was one.
bool RemoveOption(const char* key);
// The first line of the file that was not held (longer than kOptionLineMax,
// or past kOptionLines), 0 when every line was; *length its length. A file
// with such a line is never rewritten.
int32_t OptionsLineLeftOut(int32_t* length);
// The file's text as SaveOptions writes it; returns its length, 0 when it
// does not fit into cap.
size_t FormatOptions(char* out, size_t cap);
void ResetOptionsState();

// Writes a file beside the program's others so that it is always either
// the old or the complete new file: a temporary file "<path>.tmp" created
// afresh (never an existing file or link of that name), written, then put
// in its place with PlatReplaceFile (`text`: the platform's line ends). An
// existing file that cannot be opened for writing is left alone. When the
// save fails the user is told, as TellSaveFailed does, with the platform's
// reason in words. 0 written, 1 not.
int32_t SaveFileTelling(const char* path, bool text, const char* data, size_t len,
                        const char* after);
// Tells the user in a box that `path` could not be saved:
//   "<path> could not be saved: <reason>.\n\n<after>"
// once for each file: until the file is saved again (SaveFileTelling),
// later failures of it are not told again.
void TellSaveFailed(const char* path, const char* reason, const char* after);
// For a save the caller made itself: `result` kSaved forgets an earlier
// failure of `path`; any other is told as TellSaveFailed does, with the
// reason in words. 0 saved, 1 not.
int32_t TellSaveResult(const char* path, PlatSaveResult result, const char* after);
constexpr const char* kSaveFailedCaption = "File not saved";
// The reason of a failed save in words ("the folder C:\\vexaw cannot be
// written", "the file is read-only", ...), always ended.
void SaveReasonWords(PlatSaveResult result, char* out, size_t cap);
void ResetSaveTellingState();
