// Resource numbers of vexaw.exe. Shared by the resource script and the
// Windows code; plain defines so that the resource compiler reads it too.
#pragma once

#define IDI_VEXAW 101     // icon group: the program's icon, large and small
#define IDR_MAINMENU 102  // the menu bar

// The notification-area icon's pictures, by PlatTrayPicture from
// IDI_TRAY_ON on (drawn by tools/trayicons), and the sounds of chord input
// going off and on, by PlatSound from IDW_CHORD_OFF on.
#define IDI_TRAY_ON 110
#define IDI_TRAY_OFF 111
#define IDI_TRAY_MOUSE 112
#define IDI_TRAY_NOINPUT 113
#define IDW_CHORD_OFF 120
#define IDW_CHORD_ON 121

// The pictures, drawn by the program (their numbers name them).
#define IDB_VEXA 905        // the device, front and back
#define IDB_VEXA_A 906      // letters chart
#define IDB_VEXA_CTR 907    // functions chart
#define IDB_VEXA_NUM 908    // numbers and navigation chart
#define IDB_VEXA_SYM 909    // symbols chart
#define IDB_VEXA_INFO 910   // information panel
#define IDB_VEXA_MOUSE 912  // mouse chart

// Toolbar: the window id, and the number its buttons' commands count from.
#define IDC_TOOLBAR 1080
#define IDB_TOOLSTRIP 1081
#define IDC_STATUSBAR 1090
#define IDC_EDITBOX 1100

// Menu commands.
#define IDM_EXIT 1000
#define IDM_MINIMISE_TO_ICON 1001  // option: minimising hides the window to the icon
#define IDM_SHOW_WINDOW 1002       // the icon's menu only
#define IDM_CHORD_INPUT 1003       // chord input on or off: the Keyboard menu and the icon's
#define IDM_START_HIDDEN 1004      // option: every start hidden to the icon
#define IDM_SWITCH_SOUND 1005      // option: a sound when chord input goes off and on
#define IDM_DRIVER 1010
#define IDM_MONITOR 1011
#define IDM_CHART_KEYS 1012  // option: the PC keys under the chords of the charts
#define IDM_PICTURE 1020
#define IDM_LETTERS 1021
#define IDM_NUMBERS 1022
#define IDM_SYMBOLS 1023
#define IDM_FUNCTIONS 1024
#define IDM_MOUSE 1025
#define IDM_COM1 1031
#define IDM_COM2 1032
#define IDM_COM3 1033
#define IDM_COM4 1034
#define IDM_COM5 1035
#define IDM_COM6 1036
#define IDM_COM7 1037
#define IDM_QWERTY_FULL 1039
#define IDM_QWERTY_SIMPLE 1040
#define IDM_NUMPAD_789 1041
#define IDM_NUMPAD_SPECIAL 1042
#define IDM_NUMPAD_014 1043
#define IDM_USER_FULL 1044
#define IDM_ENHANCED 1045
#define IDM_USER_SIMPLE 1046
#define IDM_USER_TEST 1047
#define IDM_FINSWE 1050
#define IDM_USUK 1051
#define IDM_FOLLOW_LAYOUT 1056
#define IDM_ENGLISH 1052
#define IDM_FINNISH 1053
#define IDM_SWEDISH 1054
#define IDM_GERMAN 1055
#define IDM_GH_LETTERS 1058  // option: G and H of key set 1 type g and h
#define IDM_HELP 1060
#define IDM_ABOUT 1061
#define IDM_LOOKUP 1062      // the lookup window of the chords
#define IDM_PRACTICE 1063    // the practice window
#define IDM_HINTS 1064       // the option: hints while typing
#define IDM_USER_GUIDE 1065  // the user guide beside the program
#define IDM_KEYMIME 1070
#define IDM_TIMER 1071  // Tools: the speed test (the toolbar's clock button, 1090, too)
// The Tools menu's windows of the user's own settings.
#define IDM_WORD_EDITOR 1110    // the Quickword editor
#define IDM_USER_KEYS 1111      // the user keys, set by pressing them
#define IDM_PROGRAM_RULES 1112  // the programs in which chord input is off
