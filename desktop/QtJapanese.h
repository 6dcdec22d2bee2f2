#pragma once
// Qt's own texts in Japanese: the boxes' context menus, the file dialog and Qt's message
// boxes speak the window's language under any locale.
class QTranslator;

namespace pondrel {

// Loads qtbase_ja from Qt's translations folder (Debian's qt6-translations-l10n) into the
// running application, which owns it. Null when the file is missing: Qt then speaks English.
QTranslator* InstallQtJapanese();

}  // namespace pondrel
