// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's SVG icon as PNG files for the hicolor icon theme, at
// build time: sermora_render_icon <icon.svg> <theme folder> <name> <size>...
// writes <theme folder>/<size>x<size>/apps/<name>.png for every size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool RenderOne(QSvgRenderer& icon, const QDir& theme, const QString& name, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    icon.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    if (!theme.mkpath(folder)) {
        return false;
    }
    return image.save(theme.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char* argv[]) {
    // Nothing is shown: the tool never needs a screen.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <icon.svg> <theme folder> <name> <size>...\n", argv[0]);
        return 2;
    }
    QSvgRenderer icon(QString::fromLocal8Bit(argv[1]));
    if (!icon.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir theme(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || size <= 0 || !RenderOne(icon, theme, name, size)) {
            std::fprintf(stderr, "cannot draw the icon at size %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
