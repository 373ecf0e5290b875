; The Windows installer of Zarib 2800: one program file, a Persian Start-menu entry and desktop
; shortcut with the program's icon, an uninstaller, and a choice between installing for every
; user (administrator rights) or for the current user only (no rights needed).
; makensis -DVERSION=1.0.0 -DEXE=...\zarib2800.exe -DCLI=...\zarib2800-cli.exe -DOUT=...\setup.exe -DROOT=... installer.nsi
Target amd64-unicode ; a 64-bit installer for a 64-bit program
SetCompressor /SOLID lzma

!define NAME "Zarib 2800"
!define PERSIAN_NAME "ضرايب زلزله 2800"
!define REGKEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zarib2800"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Zarib2800"
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!include MultiUser.nsh
!include MUI2.nsh

Name "${PERSIAN_NAME} (${NAME}) ${VERSION}"
OutFile "${OUT}"
BrandingText "${NAME} ${VERSION}"
!define MUI_ICON "${ROOT}\assets\icons\zarib2800.ico"
!define MUI_UNICON "${ROOT}\assets\icons\zarib2800.ico"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_LICENSE "${ROOT}\LICENSE"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\zarib2800.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Farsi"
!insertmacro MUI_LANGUAGE "English"

; NSIS has no Persian texts for the install-mode page.
LangString MULTIUSER_TEXT_INSTALLMODE_TITLE ${LANG_FARSI} "نوع نصب"
LangString MULTIUSER_TEXT_INSTALLMODE_SUBTITLE ${LANG_FARSI} "برنامه برای چه کسانی نصب شود؟"
LangString MULTIUSER_INNERTEXT_INSTALLMODE_TOP ${LANG_FARSI} "برنامه را می‌توانید برای همه کاربران این رایانه یا فقط برای خودتان نصب کنید."
LangString MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS ${LANG_FARSI} "برای همه کاربران این رایانه (دسترسی مدیر لازم است)"
LangString MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER ${LANG_FARSI} "فقط برای من (دسترسی مدیر لازم نیست)"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Zarib 2800"
  SetOutPath "$INSTDIR"
  File "/oname=zarib2800.exe" "${EXE}"
  File "/oname=zarib2800-cli.exe" "${CLI}"
  File "/oname=LICENSE.txt" "${ROOT}\LICENSE"
  File "/oname=THIRD-PARTY-NOTICES.txt" "${ROOT}\THIRD-PARTY-NOTICES.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${PERSIAN_NAME}.lnk" "$INSTDIR\zarib2800.exe" "" "$INSTDIR\zarib2800.exe" 0
  CreateShortCut "$DESKTOP\${PERSIAN_NAME}.lnk" "$INSTDIR\zarib2800.exe" "" "$INSTDIR\zarib2800.exe" 0
  WriteRegStr SHCTX "${REGKEY}" "DisplayName" "${PERSIAN_NAME} (${NAME})"
  WriteRegStr SHCTX "${REGKEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${REGKEY}" "DisplayIcon" "$INSTDIR\zarib2800.exe"
  WriteRegStr SHCTX "${REGKEY}" "Publisher" "Zarib 2800 developers"
  WriteRegStr SHCTX "${REGKEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${REGKEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${REGKEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${REGKEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PERSIAN_NAME}.lnk"
  Delete "$DESKTOP\${PERSIAN_NAME}.lnk"
  Delete "$INSTDIR\zarib2800.exe"
  Delete "$INSTDIR\zarib2800-cli.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${REGKEY}"
SectionEnd
