// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QuizPictures.h"

#include <QPainter>
#include <QSvgRenderer>

// The quiz pictures live in a static library: nothing would pull their
// resource data into the program without this explicit registration.
static void RegisterQuizPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(quiz);
        return true;
    }();
    (void)registered;
}

namespace sermora {

namespace {

QString PicturePath(const char* file) {
    RegisterQuizPictures();
    return QStringLiteral(":/quiz/images/") + QLatin1String(file);
}

QIcon Picture(const char* file) {
    return QIcon(PicturePath(file));
}

} // namespace

QIcon RightAnswerIcon() {
    return Picture("right.svg");
}

QIcon WrongAnswerIcon() {
    return Picture("wrong.svg");
}

QIcon NextQuestionIcon() {
    return Picture("next.svg");
}

QIcon CloseIcon() {
    return Picture("close.svg");
}

QPixmap GradeStroke(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(PicturePath("gradestroke.svg"));
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

} // namespace sermora
