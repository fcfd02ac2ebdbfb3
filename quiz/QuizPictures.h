// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pictures of the quiz windows, drawn from SVG files in the program's
// resources.

#include <QIcon>
#include <QPixmap>

namespace sermora {

// The green tick of a right answer and of the "OK" button.
QIcon RightAnswerIcon();

// The red circle crossed by a bar of a wrong answer.
QIcon WrongAnswerIcon();

// The green walking figure of the "Nächstes" button.
QIcon NextQuestionIcon();

// The glyph of the evaluation window's close button.
QIcon CloseIcon();

// The red pen stroke under the grade, drawn for `size` pixels on a
// transparent ground.
QPixmap GradeStroke(QSize size);

} // namespace sermora
