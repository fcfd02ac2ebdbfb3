// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pictures of the program: the image list of the main window's menu and
// tool bar, the program's icon and the About box picture. The build draws
// each from its SVG file (app/images/) as pixel files in the sizes the
// program shows it; the program only copies those.

#include <QIcon>
#include <QString>

namespace sermora {

// Number of places in the menu image list, 0 to 13.
constexpr int MenuImageCount = 14;

// Picture number `index` of the menu image list: 0 verb module, 1 verb
// quiz, 2 noun module, 3 noun quiz, 6 About box, 7 quit, 8 help, 9 help
// index, 10 help index on the tool bar, 11 print, 12 progress window. Places 4 and 5 are not
// used; they and any number outside 0 to 11 give a null icon.
QIcon MenuImage(int index);

// The program's icon, also the icon of every window.
QIcon ProgramIcon();

// The About box picture, drawn for 65 x 57 pixels.
QIcon AboutPicture();

} // namespace sermora
