#pragma once
// The window's picture commands, and the file dialog they and the figure files share.
#include <QString>

#include <optional>

namespace pondrel {

// The plane's picture as it stands: Ctrl+Shift+C copies it to the clipboard, Ctrl+Shift+S
// saves it as PNG through the file dialog.
void CopyPicture();
void SavePictureAs();

// Qt's file dialog in Japanese, remembering nothing after it closes: the file chosen to save to
// (the suggested name first, its ending added to a name without one) or to open, or none.
std::optional<QString> AskForFile(const QString& title, const QString& filter, const QString& suggested, bool save);

}  // namespace pondrel
