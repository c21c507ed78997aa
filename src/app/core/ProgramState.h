// The program-wide values every window reads: language, screen class, which windows are loaded,
// the closing flag, the version and the player's name.
#pragma once

#include <QString>

namespace tz {

struct ProgramState {
    qint16 LanguageFlag = 0;  // 0 English, -1 French
    qint16 LargeScreen = 0;   // -1 on screens wider than 800 and taller than 600 pixels
    // -1 while the window is loaded.
    qint16 MainBoardLoaded = 0;  // Form1
    qint16 LibraryLoaded = 0;    // FrmPeriod
    qint16 AboutLoaded = 0;      // Form2
    qint16 RotateLoaded = 0;     // frmRotate
    qint16 ShapesLoaded = 0;     // FormPuzzShapes
    qint16 PuzzBoardLoaded = 0;  // FormPuzzBoard
    qint16 PuzzPixLoaded = 0;    // Frm2PuzzPix
    qint16 UpdateLoaded = 0;     // frmUpdate
    qint16 BackdropLoaded = 0;   // Form3
    QString QuitFlag;            // "QuitAll" while everything closes
    QString VersionNow;          // "6.90"
    QString PlayerName;          // at most 20 characters
    // Whether the data folder can be made and written; when not, no result is kept and the player
    // is told once on the notice line.
    bool dataFolderWritable = true;
    bool dataFolderNoticeShown = false;
};

inline constexpr const char* GameVersion = "6.90";
inline constexpr const char* MakerName = "Orvanto";
// The maker's home page, opened by the about panel's link.
inline constexpr const char* MakerHomePage = "https://www.orvanto.example/";
inline constexpr const char* MakerHomeText = "www.orvanto.example";

}  // namespace tz
