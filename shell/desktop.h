// The window on the desktop: the notification-area icon (its tooltip, its
// menu, a click on it, minimising to it), the check marks of the menu bar,
// where the edit boxes lie, and how wide the status-bar parts are. What the
// user sees follows the program's state: ShowDesktopState sends what
// changed, after every command and in every tick.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"
#include "resources/resource.h"

// Commands of the desktop, beside the menu bar's.
constexpr int32_t kCmdMinimiseToIcon = IDM_MINIMISE_TO_ICON;  // option: minimise to the icon
constexpr int32_t kCmdShowWindow = IDM_SHOW_WINDOW;    // the icon's menu: the window back, in front
constexpr int32_t kCmdChordInput = IDM_CHORD_INPUT;    // the icon's menu: chord input on or off
constexpr int32_t kCmdSwitchSound = IDM_SWITCH_SOUND;  // option: a sound when chord input switches
constexpr int32_t kCmdStartHidden = IDM_START_HIDDEN;  // option: every start hidden to the icon

// Runs a command of the desktop; false for any other id.
bool DesktopCommand(int32_t id);

// Sends the check marks, the icon's tooltip and the edit boxes' places that
// differ from what the user sees now.
void ShowDesktopState();
// What they show may have changed (a command, a learning window, a notice
// of the core, the picture that follows the mode): the next tick, or the
// menu as it opens, works them out again. Until then no tick does.
void MarkDesktopStale();
// ShowDesktopState when something was marked since it last ran: the tick's.
void ShowStaleDesktopState();
// The next ShowDesktopState sends everything (a new window shows nothing).
void ForgetDesktopState();

// ------------------------------------------------------------ check marks
// Whether menu item `id` carries its check mark in the program's state now:
// the view and the picture, the input (a COM port, or the key set with its
// mode), the PC keyboard layout, the language, and the options.
bool MenuItemChecked(int32_t id);
// The Input item of the chord source now: the COM port that is open (none
// while a port could not be opened), or the key set with its mode as the
// Input commands set them. A settings file may hold a mix that no command
// sets; the key set then decides, and Simple mode. Key sets 2 to 4 come
// only from a settings file and have no item (0).
int32_t InputMenuItem();

// ------------------------------------------------------------- the icon
extern uint8_t MinimiseToIcon;  // the option, kept in the options file
extern uint8_t TrayIconShown;   // the icon is in the notification area now

// Reads the option (the options file must have been read) and puts the
// icon into the notification area: the end of window creation.
void DesktopStart();
// The icon's picture for the state now (PlatTrayPicture): no chord source
// (serial input with no port open or a port that stopped answering, or the
// PC keys without a hook), chord input off (the off switch, HQ mode), the
// mouse mode, or chord input on.
int32_t TrayPictureNow();
// Sends the picture when it differs from the one shown.
void ShowTrayPicture();
// The icon's tooltip for the state now, in the Windows Western code page:
// "vexaw \x97 QWERTY Full mode, chord input on". Returns its length.
size_t TrayTipText(char* out, size_t cap);

constexpr size_t kTrayMenuMax = 32;
// The icon's menu for the state now; returns the number of entries.
size_t TrayMenuEntries(PlatMenuEntry* out, size_t cap);

// ------------------------------------------- the keyboard's options
// Reads G and H as letters and the switch key from the options file (the
// file must have been read), and shows the switch key in the Keyboard
// menu, beside "Chord input off and on".
void KeyOptionsStart();
void SwitchKeyOptionStart();
// Keyboard > G and H type g and h (saved in the options file); false for
// any other command.
bool KeyOptionCommand(int32_t id);
// "&Chord input on" with the switch key after a tab, as the menus show it.
const char* ChordInputItemText();

// ------------------------------------------------------- a quiet start
extern uint8_t StartHiddenOption;  // the option: every start hidden to the icon
// Whether a command line holds the switch of a quiet start: --hidden (also
// -hidden or /hidden, in any case) as a word of its own.
bool HiddenSwitchGiven(const char* commandLine);
// Reads the option (the options file must have been read).
void QuietStartOption();
// Sets the option and saves it in the options file.
void SetStartHiddenOption(bool on);
// Whether the window stays hidden at the end of this start: asked for by
// the command line or the option, and the icon is there to bring it back,
// and it is not the first start (no settings file).
bool StartsHidden();
void ResetQuietStart();

// ------------------------------------------------------------- the sound
extern uint8_t SwitchSoundOn;  // the option: a sound when chord input goes off and on
// Reads the option (the options file must have been read) and notes the
// state of chord input now.
void SwitchSoundStart();
// Sets the option and saves it in the options file.
void SetSwitchSoundOption(bool on);
// Plays the sound when chord input from the PC keys went off or on since
// the last call, and the option is on.
void SwitchSoundFollows();
void ResetSwitchSound();

// What the user sees and hears of a state the core told of (its notice
// stateChanged): the icon's picture and tooltip, the device's light in the
// main window, and the sound.
void DesktopStateChanged();

// ---------------------------------------------------------------- edit boxes
// The edit box prompts, by input.
extern const char* const kEditPrompt;        // keyboard input
extern const char* const kEditPromptSerial;  // serial input
// MONITOR or "M": the large edit box in front, with `prompt`. Created the
// first time; later the same box comes back, and takes the new prompt only
// when it shows another input's prompt (what was typed stays otherwise).
void ShowLargeEditBox(const char* prompt);
// Where the small edit box lies: over the device's display while the
// MONITOR view shows the device, else in a strip under the picture.
enum EditPlace : int32_t {
  kEditOverDisplay = 0,
  kEditBelowPicture = 1,
  kEditHidden = 2,  // behind the large edit box, which is in front
};
EditPlace SmallEditPlace();
extern uint8_t LargeEditShown;  // the large edit box is in front of the picture

// ------------------------------------------------------- status-bar parts
// Right edges of parts 0 and 1 for part widths `need` (pixels, what each
// part's longest text takes) in a bar `room` pixels wide (without the size
// grip). Part 2 reaches to the right end. When the three do not fit, part 2
// keeps its width and parts 0 and 1 share what is left in proportion.
void StatusPartEdges(const int32_t need[3], int32_t room, int32_t edges[2]);
// Measures the texts that each part can show and sets the edges for the
// bar's width now (at its creation and when the window's size changes).
void LayStatusParts();
// A text that goes into a part: the edges are laid out anew when it is wider
// than what the part was sized for.
void StatusPartText(int32_t part, const char* text);
// The texts each part is sized for: its longest ones. Ends with nullptr.
const char* const* StatusPartTexts(int32_t part);

// The pieces of ShowDesktopState and of the shut-down steps.
void ShowMenuChecks();
void ForgetMenuChecks();
void ShowTrayTip();
// Takes the icon out of the notification area (harmless when repeated).
void RemoveTrayIcon();
void ResetStatusParts();

void ResetDesktopState();
