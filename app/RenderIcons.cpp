// SPDX-License-Identifier: GPL-3.0-or-later
// Draws one of the program's SVG pictures as image files, at build time, so
// that the program itself never parses or renders SVG to show them:
//
//   sermora_render_icons <picture.svg> <size> <file> [<size> <file>]...
//
// A size is <width>x<height> or one number for a square. The picture keeps
// its own proportions, centred in the size, on a transparent ground. A file
// named *.png is a PNG file (for the icon theme); a file named *.rgba holds
// the bare pixels, row by row from the top, four bytes each (red, green,
// blue, alpha, premultiplied), which the program copies into an image
// without decoding anything.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// "16" or "65x57"; an empty size if it is neither.
QSize ParseSize(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() > 2) {
        return {};
    }
    bool widthRead = false;
    bool heightRead = false;
    const int width = parts.front().toInt(&widthRead);
    const int height = parts.back().toInt(&heightRead);
    if (!widthRead || !heightRead || width <= 0 || height <= 0) {
        return {};
    }
    return {width, height};
}

// Where the picture's view box lands in an image of `size`: as large as
// fits without distorting it, centred.
QRectF PlaceIn(const QSvgRenderer& picture, const QSize& size) {
    QSizeF drawn = picture.viewBoxF().size();
    if (drawn.isEmpty()) {
        drawn = size;
    }
    drawn.scale(size, Qt::KeepAspectRatio);
    return {(size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2, drawn.width(),
            drawn.height()};
}

bool RenderOne(QSvgRenderer& picture, const QSize& size, const QString& file) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter, PlaceIn(picture, size));
    painter.end();
    if (!QDir().mkpath(QFileInfo(file).path())) {
        return false;
    }
    if (!file.endsWith(QLatin1String(".rgba"))) {
        return image.save(file, "PNG");
    }
    // Bytes in this order on every machine, and no padding: four bytes a
    // pixel fill each row exactly.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()) ==
               pixels.sizeInBytes() &&
           out.flush();
}

} // namespace

int main(int argc, char* argv[]) {
    // Nothing is shown: the tool never needs a screen.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QGuiApplication app(argc, argv);
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s <picture.svg> <size> <file> [<size> <file>]...\n", argv[0]);
        return 2;
    }
    QSvgRenderer picture(QString::fromLocal8Bit(argv[1]));
    if (!picture.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const QSize size = ParseSize(QString::fromLocal8Bit(argv[i]));
        if (size.isEmpty() || !RenderOne(picture, size, QString::fromLocal8Bit(argv[i + 1]))) {
            std::fprintf(stderr, "cannot draw %s at size %s into %s\n", argv[1], argv[i],
                         argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
