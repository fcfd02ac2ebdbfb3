// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/SavedLists.h"

#include "toolkit/DataFolder.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>

namespace sermora {

namespace {

// Counted in UTF-16 units, as QString::size counts; CleanName cuts there.
constexpr qsizetype MaxNameChars = 60;
// 1 MiB, 1048576 bytes; Read refuses larger files.
constexpr qint64 MaxListBytes = 1024 * 1024;
// FileNameOf appends it and Names lists only files ending in it; NameOfFile chops its length
// without checking.
const QString Suffix = QStringLiteral(".txt");

// isLetterOrNumber accepts non-ASCII letters too, so "ä" stays as it is in a file name.
bool KeptInFileName(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
           c == QLatin1Char('_');
}

// Writes `bytes` to `path` whole or not at all.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
    // Creates missing folders first; if that fails, nothing is written.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short
    // write or failed commit leaves an earlier file as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// Kind names both the list folder and the state file; every kind other than Noun is stored as
// verbs.
TSavedLists::TSavedLists(TVocabularyKind kind)
    : Kind(kind == TVocabularyKind::Noun ? QStringLiteral("Substantive")
                                         : QStringLiteral("Verben")) {}

QString TSavedLists::ListFolder() const {
    return DataFolder() + QStringLiteral("/Wortlisten/") + Kind;
}

// Next to the list folder: for verbs, Wortlisten/Verben.ini beside Wortlisten/Verben.
QString TSavedLists::StateFile() const {
    return DataFolder() + QStringLiteral("/Wortlisten/") + Kind + QStringLiteral(".ini");
}

// simplified() trims and joins runs of blanks into one; after a cut, a dangling high surrogate is
// dropped and trimmed() removes a blank that the cut left at the end.
QString TSavedLists::CleanName(const QString& name) {
    QString clean = name.simplified();
    if (clean.size() > MaxNameChars) {
        clean.truncate(MaxNameChars);
        // Never half of a character outside the basic plane.
        if (!clean.isEmpty() && clean.back().isHighSurrogate()) {
            clean.chop(1);
        }
        clean = clean.trimmed();
    }
    return clean;
}

// A "%" is not kept, so it becomes "%25" and decoding stays unambiguous; e.g. "Lektion 1/2" gives
// "Lektion 1%2f2.txt", in lowercase hex.
QString TSavedLists::FileNameOf(const QString& name) {
    QString file;
    for (qsizetype at = 0; at < name.size(); ++at) {
        const QChar c = name[at];
        if (KeptInFileName(c) && !c.isSurrogate()) {
            file += c;
            continue;
        }
        // A surrogate pair is encoded as one character, four bytes; the loop's at += length - 1
        // then skips the low half.
        const qsizetype length = c.isHighSurrogate() && at + 1 < name.size() ? 2 : 1;
        for (const char byte : name.mid(at, length).toUtf8()) {
            file += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16,
                                              QLatin1Char('0'));
        }
        at += length - 1;
    }
    return file + Suffix;
}

// Reverses FileNameOf: "%" with two hex digits inside the stem becomes one byte, anything else its
// UTF-8; the bytes are decoded once at the end so multi-byte characters join up again.
QString TSavedLists::NameOfFile(const QString& fileName) {
    QByteArray bytes;
    const QString stem = fileName.chopped(Suffix.size());
    for (qsizetype at = 0; at < stem.size(); ++at) {
        bool hex = false;
        if (stem[at] == QLatin1Char('%') && at + 2 < stem.size()) {
            const int value = stem.mid(at + 1, 2).toInt(&hex, 16);
            if (hex) {
                bytes += static_cast<char>(value);
                at += 2;
                continue;
            }
        }
        bytes += stem.mid(at, 1).toUtf8();
    }
    return QString::fromUtf8(bytes);
}

QStringList TSavedLists::Names() const {
    QStringList names;
    const QStringList files =
        QDir(ListFolder()).entryList({QStringLiteral("*") + Suffix}, QDir::Files);
    for (const QString& file : files) {
        const QString name = NameOfFile(file);
        // Only files whose name encodes back to the same file are listed; "a%2Fb.txt" decodes to
        // "a/b" but encodes to "a%2fb.txt", so it is left out.
        if (!CleanName(name).isEmpty() && FileNameOf(name) == file) {
            names << name;
        }
    }
    QCollator order{QLocale(QLocale::German, QLocale::Germany)};
    // Compares with German rules; the comparator's "< 0" gives std::sort a strict order.
    order.setNumericMode(true); // Lektion 9 before Lektion 10
    std::sort(names.begin(), names.end(),
              [&order](const QString& a, const QString& b) { return order.compare(a, b) < 0; });
    return names;
}

bool TSavedLists::Exists(const QString& name) const {
    // Encodes the name as given, without CleanName.
    return QFile::exists(ListFolder() + QLatin1Char('/') + FileNameOf(name));
}

bool TSavedLists::Read(const QString& name, QString& text, QString& error) const {
    QFile file(ListFolder() + QLatin1Char('/') + FileNameOf(name));
    // An unopenable file and one over the limit get the same message; `text` is left untouched on
    // failure.
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxListBytes) {
        error = QStringLiteral("Die Liste „%1“ lässt sich nicht lesen (%2).")
                    .arg(name, QDir::toNativeSeparators(file.fileName()));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool TSavedLists::Write(const QString& name, const QString& text, QString& error) const {
    // The cleaned name is used for the path and the message; an empty one is refused before the
    // disk is touched.
    const QString clean = CleanName(name);
    if (clean.isEmpty()) {
        error = QStringLiteral("Eine Liste braucht einen Namen.");
        return false;
    }
    const QString path = ListFolder() + QLatin1Char('/') + FileNameOf(clean);
    if (!WriteWhole(path, text.toUtf8())) {
        error = QStringLiteral("Die Liste „%1“ ließ sich nicht speichern (%2). Der Text bleibt "
                               "im Fenster.")
                    .arg(clean, QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

bool TSavedLists::Remove(const QString& name, QString& error) const {
    const QString path = ListFolder() + QLatin1Char('/') + FileNameOf(name);
    // A missing file counts as removed; false only when an existing file stays.
    if (QFile::exists(path) && !QFile::remove(path)) {
        error = QStringLiteral("Die Liste „%1“ ließ sich nicht löschen (%2).")
                    .arg(name, QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

QString TSavedLists::Draft() const {
    // No state file or no key gives an empty text.
    return QSettings(StateFile(), QSettings::IniFormat).value(QStringLiteral("Entwurf")).toString();
}

bool TSavedLists::SaveDraft(const QString& text) const {
    // The result of mkpath is not checked; a failure shows in status() after sync().
    QDir().mkpath(QFileInfo(StateFile()).absolutePath());
    QSettings state(StateFile(), QSettings::IniFormat);
    state.setValue(QStringLiteral("Entwurf"), text);
    state.sync();
    return state.status() == QSettings::NoError;
}

QString TSavedLists::CurrentName() const {
    return QSettings(StateFile(), QSettings::IniFormat).value(QStringLiteral("Liste")).toString();
}

QStringList TSavedLists::Ticked() const {
    // Empty list when nothing was stored.
    return QSettings(StateFile(), QSettings::IniFormat)
        .value(QStringLiteral("Angekreuzt"))
        .toStringList();
}

// Both keys are written and synced together; no status is returned.
void TSavedLists::SaveChoice(const QString& currentName, const QStringList& ticked) const {
    QDir().mkpath(QFileInfo(StateFile()).absolutePath());
    QSettings state(StateFile(), QSettings::IniFormat);
    state.setValue(QStringLiteral("Liste"), currentName);
    state.setValue(QStringLiteral("Angekreuzt"), ticked);
    state.sync();
}

} // namespace sermora
