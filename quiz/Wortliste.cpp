// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Wortliste.h"

#include "grammar/Utf8.h"
#include "grammar/WordList.h"
#include "quiz/WordQuestions.h"

#include "ui_Wortliste.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTextCursor>

namespace sermora {

namespace {

// Where the window appears the first time; the settings windows stand
// further left.
constexpr QPoint StartPosition(460, 120);

// Larger files are refused: no word list comes near this.
constexpr qint64 MaxFileBytes = 1024 * 1024;

// The help topic of both list windows.
constexpr int WordListHelpContext = 36;

// The folder of the file loaded last into either list; empty before.
QString& LastFolder() {
    static QString folder;
    return folder;
}

} // namespace

TWortliste::TWortliste(TVocabularyKind kind, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::Given, WordListHelpContext), ListKind(kind),
      Form(std::make_unique<Ui::TWortliste>()) {
    setObjectName(QStringLiteral("TWortliste"));
    setWindowTitle(Title());
    move(StartPosition);
    // The edit and the hint are made when the list is first shown or loaded.
    BuildControlsLater([this] { BuildList(); });
}

QString TWortliste::Title() const {
    return ListKind == TVocabularyKind::Verb ? QStringLiteral("Eigene Liste: Verben")
                                             : QStringLiteral("Eigene Liste: Substantive");
}

void TWortliste::BuildList() {
    Form->setupUi(this);
    FixClientArea();
    // The form names and titles the window as designed; it keeps its own.
    setObjectName(QStringLiteral("TWortliste"));
    setWindowTitle(Title());
    Form->Vokabeln->setPlaceholderText(
        ListKind == TVocabularyKind::Verb
            ? QStringLiteral("laudare, laudo, laudavi, laudatum: loben\n"
                             "monēre, moneō, monuī, monitum: mahnen")
            : QStringLiteral("urbs, urbis f.: Stadt\nmare, maris n.: Meer\n"
                             "magnus, -a, -um: groß"));
    connect(Form->Vokabeln, &QPlainTextEdit::textChanged, this, &TWortliste::ReadLines);
    connect(Form->DateiLaden, &QPushButton::clicked, this, &TWortliste::LoadButtonClick);
}

TWortliste::~TWortliste() = default;

void TWortliste::ReadLines() {
    FileMessage.clear();
    TWordList list = ReadWordList(Form->Vokabeln->toPlainText().toStdString(), ListKind);
    Usable = std::move(list.Usable);
    Form->ListeHinweis->setText(QString::fromStdString(list.Hint));
}

bool TWortliste::LoadFile(const QString& path) {
    EnsureControls();
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    QString trouble;
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly)) {
        trouble = QStringLiteral("Die Datei „%1“ lässt sich nicht lesen.").arg(name);
    } else if (file.size() > MaxFileBytes) {
        trouble = QStringLiteral("Die Datei „%1“ ist zu groß für eine Wortliste (mehr als 1 MB).")
                      .arg(name);
    } else {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            trouble = QStringLiteral("Die Datei „%1“ lässt sich nicht lesen.").arg(name);
        }
    }
    if (!trouble.isEmpty()) {
        ReadLines();
        FileMessage = trouble;
        Form->ListeHinweis->setText(FileMessage + QLatin1Char('\n') + Form->ListeHinweis->text());
        return false;
    }
    // A file saved by an older word processor is no UTF-8 text: it is read
    // as Windows-1252, and a line above the hint says so.
    const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const bool legacy = !IsValidUtf8(raw);
    QString text =
        legacy ? QString::fromStdString(Windows1252ToUtf8(raw)) : QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Appended, so that nothing typed before is lost; one undo takes it back.
    QTextCursor cursor(Form->Vokabeln->document());
    cursor.movePosition(QTextCursor::End);
    if (!Form->Vokabeln->document()->isEmpty() && !Form->Vokabeln->toPlainText().endsWith('\n')) {
        text.prepend(QLatin1Char('\n'));
    }
    cursor.insertText(text);
    if (legacy) {
        FileMessage =
            QStringLiteral("Die Datei „%1“ wurde als Windows-1252 gelesen (kein UTF-8).").arg(name);
        Form->ListeHinweis->setText(FileMessage + QLatin1Char('\n') + Form->ListeHinweis->text());
    }
    return true;
}

void TWortliste::LoadButtonClick() {
    EnsureControls();
    if (FileDialog != nullptr && FileDialog->isVisible()) {
        FileDialog->raise();
        FileDialog->activateWindow();
        return;
    }
    // A fresh dialog each time: it has no file name filled in, and both
    // lists open it where a list was loaded last.
    delete FileDialog.data();
    FileDialog = new QFileDialog(this, QStringLiteral("Wortliste laden"), LastFolder(),
                                 QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"));
    FileDialog->setObjectName(QStringLiteral("DateiDialog"));
    FileDialog->setOption(QFileDialog::DontUseNativeDialog);
    FileDialog->setFileMode(QFileDialog::ExistingFile);
    connect(FileDialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        LastFolder() = QFileInfo(path).absolutePath();
        LoadFile(path);
    });
    FileDialog->open();
}

} // namespace sermora
