// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuImages.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <array>
#include <memory>

namespace sermora {

namespace {

// Resource path of each place of the menu image list; empty places have
// no picture.
constexpr std::array<const char*, MenuImageCount> MenuImageFiles = {
    ":/images/verbmodul.svg",         // 0
    ":/images/verbquiz.svg",          // 1
    ":/images/nounmodul.svg",         // 2
    ":/images/nounquiz.svg",          // 3
    nullptr,                          // 4
    nullptr,                          // 5
    ":/images/info.svg",              // 6
    ":/images/quit.svg",              // 7
    ":/images/help.svg",              // 8
    ":/images/helpindex.svg",         // 9
    ":/images/helpindex-toolbar.svg", // 10
    ":/images/print.svg",             // 11
};

// An icon drawn from an SVG file only when a pixmap of it is first asked
// for, in that size; Qt's own SVG icon engine would read and parse the file
// as soon as the icon is made, long before most of them are ever shown.
class TSvgIcon : public QIconEngine {
public:
    explicit TSvgIcon(QString file) : File(std::move(file)) {}

    QIconEngine* clone() const override { return new TSvgIcon(File); }
    QString key() const override { return QStringLiteral("TSvgIcon"); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/) override {
        const QString cacheKey =
            QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(int(mode));
        const auto cached = Drawn.constFind(cacheKey);
        if (cached != Drawn.constEnd()) {
            return *cached;
        }
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        if (Renderer == nullptr) {
            Renderer = std::make_unique<QSvgRenderer>(File);
        }
        {
            QPainter painter(&pixmap);
            Renderer->render(&painter);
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
    QString File;
    // Read once, at the first pixmap; every size is drawn from it.
    std::unique_ptr<QSvgRenderer> Renderer;
    QHash<QString, QPixmap> Drawn;
};

QIcon SvgIcon(const QString& file) {
    return QIcon(new TSvgIcon(file));
}

} // namespace

QIcon MenuImage(int index) {
    if (index < 0 || index >= MenuImageCount) {
        return {};
    }
    const char* file = MenuImageFiles[static_cast<std::size_t>(index)];
    return file == nullptr ? QIcon() : SvgIcon(QString::fromLatin1(file));
}

QIcon ProgramIcon() {
    return SvgIcon(QStringLiteral(":/images/sermora.svg"));
}

QIcon AboutPicture() {
    return SvgIcon(QStringLiteral(":/images/about.svg"));
}

} // namespace sermora
