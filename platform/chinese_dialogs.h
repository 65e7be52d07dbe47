// Qt's own dialogs (file choosers, colour and font choosers) in Chinese, like the
// rest of the interface.
#pragma once

class QCoreApplication;

namespace quarnex {

// Loads Qt's simplified-Chinese translations when they are installed; without
// them the standard dialogs stay in English.
void InstallChineseQtTranslations(QCoreApplication& app);

}  // namespace quarnex
