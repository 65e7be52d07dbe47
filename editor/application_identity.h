// SPDX-License-Identifier: GPL-3.0-or-later
// How the editor names itself to the desktop: the application title, and the
// desktop entry it is started from, so that docks and task bars group its window
// with the menu entry and show the entry's icon.
#pragma once

namespace quarnex {

// The editor's reverse-DNS id, the reverse of the home page's domain: the name of the
// desktop entry installed with it (without ".desktop"), of its icon and of its
// AppStream metainfo (packaging/).
inline constexpr char kEditorDesktopEntry[] = "org.example.zorvath_optics.opticslab";

// Names the running application (a QGuiApplication exists).
void NameEditorApplication();

}  // namespace quarnex
