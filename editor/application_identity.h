// How the editor names itself to the desktop: the application title, and the
// desktop entry it is started from, so that docks and task bars group its window
// with the menu entry and show the entry's icon.
#pragma once

namespace quarnex {

// The desktop entry installed with the editor, without ".desktop".
inline constexpr char kEditorDesktopEntry[] = "quarnex-raybench";

// Names the running application (a QGuiApplication exists).
void NameEditorApplication();

}  // namespace quarnex
