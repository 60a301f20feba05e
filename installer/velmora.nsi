; velmora-setup.exe: Velmora for the current user, without administrator
; rights. Built by CMake (installer/CMakeLists.txt) with makensis:
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.6.0.0 -DSTAGE=DIR -DOUTFILE=FILE
;            [-DXLL64=velmora.xll -DXLL32=velmora32.xll] velmora.nsi
; STAGE holds velmora.exe, velmora-convert.exe, readme.txt and license.txt.
; With XLL64 and XLL32 the add-ins are installed too, and a checked choice
; adds the function to Excel.
Unicode true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

!ifndef VERSION | STAGE | OUTFILE
  !error "VERSION, STAGE and OUTFILE are to be defined"
!endif
!ifdef XLL64
  !ifndef XLL32
    !error "XLL64 comes with XLL32"
  !endif
  !define WITH_EXCEL
!endif

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"

Name "Velmora"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Velmora"
; Installed before: the same folder again, so that a new version replaces
; the old one in place.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductName" "Velmora"
VIAddVersionKey /LANG=1049 "CompanyName" "Orlinex"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка Velmora"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© Orlinex"

!define MUI_ABORTWARNING
!define MUI_ICON "${STAGE}\velmora.ico"
!define MUI_UNICON "${STAGE}\velmora.ico"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\license.txt"
!ifdef WITH_EXCEL
  !insertmacro MUI_PAGE_COMPONENTS
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\readme.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; The folder of the Start menu entry: the user's own, where Velmora keeps
; Saved.dat, not the program's folder.
!define WORK_FOLDER "$APPDATA\Velmora"

!ifdef WITH_EXCEL
; Excel opens at its start the add-ins that the values OPEN, OPEN1, OPEN2 ...
; of the user's key Software\Microsoft\Office\<version>\Excel\Options name,
; up to the first missing number; each holds /R and the quoted path.
!define EXCEL_OPTIONS "Excel\Options"

; Takes our add-in (either file) out of the list of the Office version on
; the stack, and closes up the numbers of the others so that Excel still
; reads them all: the others stay as they were, in their order.
!macro REMOVE_ADDIN un
Function ${un}RemoveAddIn
  Exch $0 ; the version
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  StrCpy $0 "Software\Microsoft\Office\$0\${EXCEL_OPTIONS}"
  StrCpy $1 0 ; the number read
  StrCpy $2 0 ; the number the next value of another keeps
  ${Do}
    ${If} $1 == 0
      StrCpy $3 "OPEN"
    ${Else}
      StrCpy $3 "OPEN$1"
    ${EndIf}
    ClearErrors
    ReadRegStr $4 HKCU $0 $3
    ${If} ${Errors}
      ${Break}
    ${EndIf}
    ${If} $4 == '/R "$INSTDIR\velmora.xll"'
    ${OrIf} $4 == '/R "$INSTDIR\velmora32.xll"'
      DeleteRegValue HKCU $0 $3
    ${Else}
      ${If} $2 != $1
        ${If} $2 == 0
          StrCpy $5 "OPEN"
        ${Else}
          StrCpy $5 "OPEN$2"
        ${EndIf}
        WriteRegStr HKCU $0 $5 $4
        DeleteRegValue HKCU $0 $3
      ${EndIf}
      IntOp $2 $2 + 1
    ${EndIf}
    IntOp $1 $1 + 1
  ${Loop}
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!macroend
!insertmacro REMOVE_ADDIN ""
!insertmacro REMOVE_ADDIN "un."

; Whether Excel of the version is installed: its key in the user's part of
; the registry (Excel makes it at its first start) or its InstallRoot in
; the machine's, in either view of a 64-bit Windows. 1 or 0 on the stack.
Function ExcelInstalled
  Exch $0
  Push $1
  StrCpy $1 0
  ClearErrors
  EnumRegKey $R9 HKCU "Software\Microsoft\Office\$0\Excel" 0
  ${IfNot} ${Errors}
    StrCpy $1 1
  ${EndIf}
  ${If} $1 == 0
    ${If} ${RunningX64}
      SetRegView 64
      ClearErrors
      ReadRegStr $R9 HKLM "Software\Microsoft\Office\$0\Excel\InstallRoot" "Path"
      ${IfNot} ${Errors}
        StrCpy $1 1
      ${EndIf}
      SetRegView 32
    ${EndIf}
    ClearErrors
    ReadRegStr $R9 HKLM "Software\Microsoft\Office\$0\Excel\InstallRoot" "Path"
    ${IfNot} ${Errors}
      StrCpy $1 1
    ${EndIf}
  ${EndIf}
  StrCpy $0 $1
  Pop $1
  Exch $0
FunctionEnd

; Excel's bitness for the version: "x64" or "x86" on the stack. Read, as
; Microsoft documents it, from the value Bitness of
; Software\Microsoft\Office\<version>\Outlook (Office 2010 and later,
; installed with Windows Installer), in the machine's part of the registry
; (64-bit view first) and then the user's; else from Platform of
; Software\Microsoft\Office\ClickToRun\Configuration (Click-to-Run, Office
; 2016 and later; 15.0\ClickToRun\Configuration for Office 2013). A 32-bit
; Windows runs 32-bit Office only; where nothing says, Office 2010 and 2013
; were 32-bit unless chosen otherwise and 2016 and later are 64-bit.
Function ExcelBitness
  Exch $0
  Push $1
  StrCpy $1 ""
  ${IfNot} ${RunningX64}
    StrCpy $1 "x86"
  ${EndIf}
  ${If} $1 == ""
    SetRegView 64
    ReadRegStr $1 HKLM "Software\Microsoft\Office\$0\Outlook" "Bitness"
    SetRegView 32
  ${EndIf}
  ${If} $1 == ""
    ReadRegStr $1 HKLM "Software\Microsoft\Office\$0\Outlook" "Bitness"
  ${EndIf}
  ${If} $1 == ""
    ReadRegStr $1 HKCU "Software\Microsoft\Office\$0\Outlook" "Bitness"
  ${EndIf}
  ${If} $1 == ""
  ${AndIf} $0 == "15.0"
    SetRegView 64
    ReadRegStr $1 HKLM "Software\Microsoft\Office\15.0\ClickToRun\Configuration" "Platform"
    SetRegView 32
  ${EndIf}
  ${If} $1 == ""
  ${AndIf} $0 == "16.0"
    SetRegView 64
    ReadRegStr $1 HKLM "Software\Microsoft\Office\ClickToRun\Configuration" "Platform"
    SetRegView 32
  ${EndIf}
  ${If} $1 == ""
    ${If} $0 == "16.0"
      StrCpy $1 "x64"
    ${Else}
      StrCpy $1 "x86"
    ${EndIf}
  ${EndIf}
  StrCpy $0 $1
  Pop $1
  Exch $0
FunctionEnd

; Our add-in of the version's bitness at the end of its list, once.
Function AddAddIn
  Exch $0 ; the version
  Push $1
  Push $2
  Push $3
  Push $0
  Call RemoveAddIn
  Push $0
  Call ExcelBitness
  Pop $1
  ${If} $1 == "x64"
    StrCpy $1 '/R "$INSTDIR\velmora.xll"'
  ${Else}
    StrCpy $1 '/R "$INSTDIR\velmora32.xll"'
  ${EndIf}
  StrCpy $2 0
  ${Do}
    ${If} $2 == 0
      StrCpy $3 "OPEN"
    ${Else}
      StrCpy $3 "OPEN$2"
    ${EndIf}
    ClearErrors
    ReadRegStr $R9 HKCU "Software\Microsoft\Office\$0\${EXCEL_OPTIONS}" $3
    ${If} ${Errors}
      ${Break}
    ${EndIf}
    IntOp $2 $2 + 1
  ${Loop}
  WriteRegStr HKCU "Software\Microsoft\Office\$0\${EXCEL_OPTIONS}" $3 $1
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd
!endif

Section "Velmora" SecProgram
  SectionIn RO
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\velmora.exe"
  File "${STAGE}\velmora-convert.exe"
  File "${STAGE}\readme.txt"
  File "${STAGE}\license.txt"
!ifdef WITH_EXCEL
  File "/oname=velmora.xll" "${XLL64}"
  File "/oname=velmora32.xll" "${XLL32}"
!endif
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "${WORK_FOLDER}"
  ; The shortcut starts in the folder that SetOutPath names.
  SetOutPath "${WORK_FOLDER}"
  CreateShortcut "$SMPROGRAMS\Velmora.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Velmora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Orlinex"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmora.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
!ifdef WITH_EXCEL
  ; An earlier install's Excel entries go; the next section adds them again
  ; when it is chosen.
  Push "14.0"
  Call RemoveAddIn
  Push "15.0"
  Call RemoveAddIn
  Push "16.0"
  Call RemoveAddIn
!endif
  ; Velmora started from the last page works in its folder too.
  SetOutPath "${WORK_FOLDER}"
SectionEnd

!ifdef WITH_EXCEL
!macro ADD_IF_INSTALLED version
  Push "${version}"
  Call ExcelInstalled
  Pop $0
  ${If} $0 == 1
    Push "${version}"
    Call AddAddIn
  ${EndIf}
!macroend

Section "Добавить функцию СУММАПРОПИСЬЮ в Excel" SecExcel
  SetShellVarContext current
  !insertmacro ADD_IF_INSTALLED "14.0"
  !insertmacro ADD_IF_INSTALLED "15.0"
  !insertmacro ADD_IF_INSTALLED "16.0"
SectionEnd
!endif

!ifdef WITH_EXCEL
!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "Velmora и velmora-convert, ярлык в меню «Пуск»."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecExcel} "Excel будет открывать надстройку Velmora при запуске (для каждой установленной версии Office)."
!insertmacro MUI_FUNCTION_DESCRIPTION_END
!endif

Section "Uninstall"
  SetShellVarContext current
!ifdef WITH_EXCEL
  Push "14.0"
  Call un.RemoveAddIn
  Push "15.0"
  Call un.RemoveAddIn
  Push "16.0"
  Call un.RemoveAddIn
  Delete "$INSTDIR\velmora.xll"
  Delete "$INSTDIR\velmora32.xll"
!endif
  Delete "$SMPROGRAMS\Velmora.lnk"
  Delete "$INSTDIR\velmora.exe"
  Delete "$INSTDIR\velmora-convert.exe"
  Delete "$INSTDIR\readme.txt"
  Delete "$INSTDIR\license.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; Saved.dat stays; the folder goes only when nothing is left in it.
  RMDir "${WORK_FOLDER}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
