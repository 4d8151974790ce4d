// Help > User guide and Help > About.
//
// The user guide, user-guide.html, comes beside vexaw.exe in the zip and in
// the installed program's folder; it opens in the browser. Where it is
// missing, a box says where it was looked for and where it comes from.
#include <cstdio>

#include "platform/platform.h"
#include "shell/shell.h"

namespace {

constexpr const char* kGuideFile = "user-guide.html";

}  // namespace

void OpenUserGuide() {
  char path[512];
  const int32_t result = PlatOpenProgramDocument(kGuideFile, path, sizeof path);
  if (result == kDocumentOpened) return;
  char text[1024];
  if (result == kDocumentMissing)
    std::snprintf(text, sizeof text,
                  "The user guide is not beside vexaw.exe, where it belongs:\n\n%s\n\n"
                  "It comes with vexaw, in the zip beside vexaw.exe and in the folder the "
                  "installer puts vexaw in: take it from the release again. It is also "
                  "docs/user-guide.md in vexaw's source.",
                  path);
  else
    std::snprintf(text, sizeof text,
                  "The user guide is here:\n\n%s\n\nbut no program opened it. Open it in "
                  "your web browser.",
                  path);
  PlatMessageBox(text, "User guide", kBoxIconInfo);
}

void ShowAbout() {
  char version[128], program[512], text[1024];
  PlatProgramVersion(version, sizeof version);
  PlatProgramFile(program, sizeof program);
  // The box's first lines are as they have always been; VEXA_VERSION is
  // the release, from the file VERSION.
  std::snprintf(text, sizeof text,
                "VEXA Monitor/Driver\n\n - Version " VEXA_VERSION
                " - \n\n22 April 2008\n\nvexaw %s\nFree software under the MIT licence "
                "(LICENSE.txt beside the program).\nMade by the vexaw developers; this copy "
                "runs from\n%s",
                version[0] ? version : VEXA_VERSION, program[0] ? program : "vexaw.exe");
  PlatMessageBox(text, "About...", kBoxOk);
}
