#pragma once

// Identifiers of the dialog resources, their controls and the pictures; the
// resource script and the UI tests include this file too, so it holds only
// #defines.

// Dialogs.
#define IDD_TFMAIN 100
#define IDD_TFORM1 101
#define IDD_TABOUTBOX 102
#define IDD_INPUTBOX 103

// TFMain.
#define IDC_PAGECONTROL1 1001
#define IDC_EDIT1 1002
#define IDC_BUTTON1 1003
#define IDC_LABEL1 1004
#define IDC_EDIT2 1005
#define IDC_BUTTON3 1006
#define IDC_BUTTON2 1007
#define IDC_TOOLBAR1 1008
#define IDC_SETNDS 1010
#define IDC_TOOLBUTTON1 1011
#define IDC_ABOUT 1012
#define IDM_MCOPY 1020
#define IDM_MCUT 1021
#define IDM_MPASTE 1022
#define IDM_MUNDO 1023

// TForm1: each picture button's identifier is 1200 + its Tag; BitBtn3 is
// the cancel button (IDCANCEL, 2, which is its Tag as well).
#define IDC_MEMO1 1101
#define IDC_BITBTN1 1201
#define IDC_BITBTN2 1203
#define IDC_BITBTN4 1204
#define IDC_BITBTN3 2

// TAboutBox; OKButton is IDOK.
#define IDC_PANEL1 1301
#define IDC_PROGRAMICON 1302
#define IDC_PRODUCTNAME 1303
#define IDC_VERSION 1304
#define IDC_COPYRIGHT 1305
#define IDC_COMMENTS 1306

// The text prompt; its buttons are IDOK and IDCANCEL.
#define IDC_PROMPTLINE 1401
#define IDC_PROMPTEDIT 1402

// Pictures, made from the SVG files at build time. The program icon comes
// first, so that the shell shows it for the program file.
#define IDI_VELMORA 1
#define IDI_COPY 11
#define IDI_CUT 12
#define IDI_PASTE 13
#define IDI_UNDO 14
#define IDI_PIN_UP 21
#define IDI_PIN_DOWN 22
#define IDI_VAT 23
#define IDI_ABOUT 24
#define IDI_WORD 31
#define IDI_EXCEL 32
#define IDI_CLIPBOARD 33
