; The per-user installer of vexaw, built by tools/package.sh with makensis
; (see tools/package/installer.sh for the defines it is given).
;
; It needs no administrator rights: the program goes to the user's own
; programs folder (%LOCALAPPDATA%\Programs\vexaw), the Start-menu shortcut
; starts it in the user's settings folder (%APPDATA%\vexaw, created here),
; where vexaw keeps vexaw.ini and its Quickword files, and "Start vexaw when
; I sign in" is a shortcut in the user's Startup folder (no Run key) that
; starts it hidden to its notification-area icon (--hidden). The
; uninstaller removes the program files and the shortcuts and leaves the
; user's files where they are (vexaw.ini, vexaw-options.ini,
; vexa-shortcuts.usr, vexa-practice.txt); installing over an earlier version
; does not touch them either.
;
; Command line (for unattended installs): /S silent, /D=FOLDER install
; folder, /STARTUP=1 or /STARTUP=0 to choose the sign-in shortcut (without
; it the choice of the last installation is kept; off on a first one).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"
!include "WinMessages.nsh"

!ifndef VERSION
  !error "VERSION (the release version) is not defined"
!endif
!ifndef FILEVERSION
  !error "FILEVERSION (four numbers) is not defined"
!endif
!ifndef STAGE
  !error "STAGE (the folder of the release files) is not defined"
!endif
!ifndef OUTFILE
  !error "OUTFILE is not defined"
!endif
!ifndef ICON
  !error "ICON is not defined"
!endif
; The folder the shortcuts start vexaw in: its settings folder.
!ifndef WORKDIR
  !define WORKDIR "$APPDATA\vexaw"
!endif

!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\vexaw"
!define WINDOW_CLASS "VexawWindowClass"

Name "vexaw ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\vexaw"
InstallDirRegKey HKCU "${UNINST_KEY}" "InstallLocation"
BrandingText "vexaw ${VERSION}"

VIProductVersion "${FILEVERSION}"
VIFileVersion "${FILEVERSION}"
VIAddVersionKey "ProductName" "vexaw"
VIAddVersionKey "FileDescription" "vexaw ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "MIT License, the vexaw developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start vexaw now"
!define MUI_FINISHPAGE_RUN_FUNCTION StartVexaw
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\user-guide.html"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Show the user guide"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; A running vexaw holds vexaw.exe open and would write its settings after
; the files are gone: it is asked to close (it saves its settings then), and
; the installation waits until it has ended.
!macro CLOSE_VEXAW un
Function ${un}CloseVexaw
  FindWindow $0 "${WINDOW_CLASS}"
  ${If} $0 = 0
    Return
  ${EndIf}
  MessageBox MB_OKCANCEL|MB_ICONINFORMATION "vexaw is running. It will be closed now; its settings are saved.$\r$\n$\r$\nPress Cancel to stop here." /SD IDOK IDOK close
  Abort
close:
  StrCpy $1 0
  ${Do}
    FindWindow $0 "${WINDOW_CLASS}"
    ${If} $0 = 0
      ${Break}
    ${EndIf}
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    Sleep 200
    IntOp $1 $1 + 1
  ${LoopUntil} $1 >= 50
  ${If} $0 <> 0
    MessageBox MB_OK|MB_ICONSTOP "vexaw did not close. Close it (File > Exit) and start again." /SD IDOK
    Abort
  ${EndIf}
  ; the window is gone; the process lets go of its file a moment later
  Sleep 1000
FunctionEnd
!macroend
!insertmacro CLOSE_VEXAW ""
!insertmacro CLOSE_VEXAW "un."

Section "vexaw (required)" SecProgram
  SectionIn RO
  Call CloseVexaw
  SetOutPath "$INSTDIR"
  File "${STAGE}\vexaw.exe"
  File "${STAGE}\user-guide.html"
  File "${STAGE}\quickwords.html"
  File "${STAGE}\LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; the settings folder; the shortcut's working folder is the output folder
  ; at the time it is made
  CreateDirectory "${WORKDIR}"
  SetOutPath "${WORKDIR}"
  CreateShortCut "$SMPROGRAMS\vexaw.lnk" "$INSTDIR\vexaw.exe" "" "$INSTDIR\vexaw.exe" 0 \
    SW_SHOWNORMAL "" "Six-key chord keyboard driver"

  WriteRegStr HKCU "${UNINST_KEY}" "DisplayName" "vexaw"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINST_KEY}" "Publisher" "the vexaw developers"
  WriteRegStr HKCU "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\vexaw.exe"
  WriteRegStr HKCU "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINST_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINST_KEY}" "EstimatedSize" $0
SectionEnd

Section /o "Start vexaw when I sign in" SecStartup
  SetOutPath "${WORKDIR}"
  CreateShortCut "$SMSTARTUP\vexaw.lnk" "$INSTDIR\vexaw.exe" "--hidden" "$INSTDIR\vexaw.exe" 0 \
    SW_SHOWNORMAL "" "Six-key chord keyboard driver"
SectionEnd

; Unticked on an upgrade: the shortcut of the earlier installation goes.
Section "-SignInOff"
  ${IfNot} ${SectionIsSelected} ${SecStartup}
    Delete "$SMSTARTUP\vexaw.lnk"
  ${EndIf}
SectionEnd

Function .onInit
  ${If} ${FileExists} "$SMSTARTUP\vexaw.lnk"
    !insertmacro SelectSection ${SecStartup}
  ${EndIf}
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/STARTUP=" $1
  ${IfNot} ${Errors}
    ${If} $1 == "1"
      !insertmacro SelectSection ${SecStartup}
    ${Else}
      !insertmacro UnselectSection ${SecStartup}
    ${EndIf}
  ${EndIf}
FunctionEnd

Function StartVexaw
  SetOutPath "${WORKDIR}"
  Exec '"$INSTDIR\vexaw.exe"'
FunctionEnd

Section "Uninstall"
  Call un.CloseVexaw
  Delete "$INSTDIR\vexaw.exe"
  Delete "$INSTDIR\user-guide.html"
  Delete "$INSTDIR\quickwords.html"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\vexaw.lnk"
  Delete "$SMSTARTUP\vexaw.lnk"
  DeleteRegKey HKCU "${UNINST_KEY}"
  ; vexaw.ini, vexaw-options.ini, vexa-shortcuts.usr and vexa-practice.txt
  ; are the user's and stay (RMDir leaves a folder that holds them); the output
  ; copy of the word tables is written anew at every start and goes
  Delete "${WORKDIR}\vexa-shortcuts.dat"
  RMDir "${WORKDIR}"
SectionEnd
