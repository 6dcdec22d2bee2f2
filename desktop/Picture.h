#pragma once
// The window's picture commands.

namespace pondrel {

// The plane's picture as it stands: Ctrl+Shift+C copies it to the clipboard, Ctrl+Shift+S
// saves it as PNG through the file dialog.
void CopyPicture();
void SavePictureAs();

}  // namespace pondrel
