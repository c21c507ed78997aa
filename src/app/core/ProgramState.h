// The program-wide values every window reads: language, screen class, the closing flag, the
// version, the player's name and the main window's state. Which windows are loaded is the window
// registry's to say (Game::isLoaded); their loaded flags are model values read from it.
#pragma once

#include "app/core/MainWindowState.h"

#include <QString>

namespace tz
{

struct ProgramState {
    qint16 LanguageFlag = 0; // 0 English, -1 French
    qint16 LargeScreen = 0;  // -1 on screens wider than 800 and taller than 600 pixels
    QString QuitFlag;        // "QuitAll" while everything closes
    QString VersionNow;      // "6.90"
    QString PlayerName;      // at most 20 characters
    MainWindowState mainWindow;
    // Whether the data folder can be made and written (read once at start); when not, no result
    // is kept.
    bool dataFolderWritable = true;

    // The wider of the two layouts is for screens above 800 x 600.
    bool largeScreen() const { return LargeScreen == -1; }
};

inline constexpr const char* GameVersion = "6.90";
inline constexpr const char* MakerName = "Orvanto";
// The maker's home page, opened by the about panel's link.
inline constexpr const char* MakerHomePage = "https://www.orvanto.example/";
inline constexpr const char* MakerHomeText = "www.orvanto.example";

} // namespace tz
