// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuImages.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace sermora {

namespace {

// Name of the picture of each place of the menu image list; empty places
// have no picture.
constexpr std::array<const char*, MenuImageCount> MenuImageNames = {
    "verbmodul",         // 0
    "verbquiz",          // 1
    "nounmodul",         // 2
    "nounquiz",          // 3
    "adjmodul",          // 4
    nullptr,             // 5
    "info",              // 6
    "quit",              // 7
    "help",              // 8
    "helpindex",         // 9
    "helpindex-toolbar", // 10
    "print",             // 11
    "formbestimmen",     // 12
    "lernstand",         // 13
};

// A picture the build drew from its SVG file as pixel files, one for each of
// a few sizes (":/images/<name>-<size>.rgba", app/RenderIcons.cpp). A file
// is read only when a pixmap of its size is first asked for: QIcon's own
// engine would read every size of every picture as soon as the icon is
// made, at start-up.
class TDrawnIcon : public QIconEngine {
public:
    TDrawnIcon(QString name, QList<QSize> sizes)
        : Name(std::move(name)), Sizes(std::move(sizes)), Read(Sizes.size()) {}

    QIconEngine* clone() const override { return new TDrawnIcon(Name, Sizes); }
    QString key() const override { return QStringLiteral("TDrawnIcon"); }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return Sizes;
    }

    // The file's size, made smaller to fit into `size` if it is larger;
    // a picture is never drawn larger than its largest file.
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        QSize actual = Sizes[FileFor(size)];
        if (actual.width() > size.width() || actual.height() > size.height()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize actual = actualSize(size, mode, state);
        const QString cacheKey =
            QStringLiteral("%1x%2/%3").arg(actual.width()).arg(actual.height()).arg(int(mode));
        const auto cached = Drawn.constFind(cacheKey);
        if (cached != Drawn.constEnd()) {
            return *cached;
        }
        QPixmap pixmap = File(FileFor(size));
        if (pixmap.size() != actual && !pixmap.isNull()) {
            pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            // Greyed the way the style greys every other picture.
            QStyleOption option;
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        Drawn.insert(cacheKey, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap drawn = pixmap(rect.size() * scale, mode, state);
        drawn.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, drawn);
    }

private:
    // The smallest file at least as large as `size`, or else the largest.
    qsizetype FileFor(const QSize& size) const {
        for (qsizetype i = 0; i < Sizes.size(); ++i) {
            if (Sizes[i].width() >= size.width() && Sizes[i].height() >= size.height()) {
                return i;
            }
        }
        return Sizes.size() - 1;
    }

    const QPixmap& File(qsizetype index) {
        QPixmap& file = Read[static_cast<std::size_t>(index)];
        if (file.isNull()) {
            const QSize size = Sizes[index];
            const QString sizeName =
                size.width() == size.height()
                    ? QString::number(size.width())
                    : QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            // The bare pixels, copied: nothing to decode.
            const QResource resource(QStringLiteral(":/images/%1-%2.rgba").arg(Name, sizeName));
            const QByteArray pixels = resource.uncompressedData();
            QImage image(size, QImage::Format_RGBA8888_Premultiplied);
            if (pixels.size() == image.sizeInBytes()) {
                std::memcpy(image.bits(), pixels.constData(), pixels.size());
                file = QPixmap::fromImage(std::move(image));
            }
        }
        return file;
    }

    QString Name;
    // Sizes of the files, smallest first.
    QList<QSize> Sizes;
    std::vector<QPixmap> Read;
    QHash<QString, QPixmap> Drawn;
};

QIcon DrawnPicture(QLatin1String name, std::initializer_list<QSize> sizes) {
    return QIcon(new TDrawnIcon(name, QList<QSize>(sizes)));
}

} // namespace

QIcon MenuImage(int index) {
    if (index < 0 || index >= MenuImageCount) {
        return {};
    }
    const char* name = MenuImageNames[static_cast<std::size_t>(index)];
    if (name == nullptr) {
        return {};
    }
    return DrawnPicture(QLatin1String(name), {{16, 16}, {24, 24}, {32, 32}});
}

QIcon ProgramIcon() {
    // The window manager takes every size at start-up. Larger pictures (task
    // switchers, menus) come from the installed icon theme, which the
    // desktop finds through the program's desktop file name.
    return DrawnPicture(QLatin1String("sermora"), {{16, 16}, {32, 32}, {48, 48}, {64, 64}});
}

QIcon AboutPicture() {
    return DrawnPicture(QLatin1String("about"), {{65, 57}, {130, 114}});
}

} // namespace sermora
