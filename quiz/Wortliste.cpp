// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Wortliste.h"

#include "grammar/Utf8.h"
#include "grammar/WordList.h"
#include "quiz/WordQuestions.h"
#include "toolkit/DataFolder.h"

#include "ui_Wortliste.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextCursor>
#include <QTimer>

namespace sermora {

namespace {

// Where the window appears the first time; the settings windows stand
// further left.
constexpr QPoint StartPosition(460, 120);

// Larger files are refused: no word list comes near this.
constexpr qint64 MaxFileBytes = 1024 * 1024;

// How long after the last keystroke the lines are kept in the data folder.
constexpr int DraftDelayMs = 700;

// The help topic of both list windows.
constexpr int WordListHelpContext = 36;

// The folder of the file loaded last into either list; empty before.
QString& LastFolder() {
    // One folder for both list windows, kept for the whole run. It stays empty until a file is
    // chosen in either dialog.
    static QString folder;
    return folder;
}

} // namespace

// Saved is made for this kind, so the verb and noun windows each keep their own lists.
TWortliste::TWortliste(TVocabularyKind kind, QWidget* parent)
    : TFixedDialog(parent, TStartPosition::Given, WordListHelpContext), ListKind(kind),
      Form(std::make_unique<Ui::TWortliste>()), Saved(kind) {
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
    connect(Form->DateiSpeichern, &QPushButton::clicked, this, &TWortliste::SaveFileButtonClick);
    connect(Form->ListeSpeichern, &QPushButton::clicked, this, &TWortliste::SaveListClick);
    connect(Form->ListeLoeschen, &QPushButton::clicked, this, &TWortliste::DeleteListClick);
    // The edit is filled here, after textChanged is tied to ReadLines, so the restored lines are
    // parsed. It comes before the draft timer exists, so restoring starts no draft save.
    RestoreKept();
    connect(Form->Listen, &QComboBox::activated, this, &TWortliste::ChooseList);
    connect(Form->Lektionen, &QListWidget::itemChanged, this, [this] {
        TicksChanged();
        SaveChoice();
    });
    // What is typed is kept in the data folder a moment later, and when
    // the window closes or the program ends.
    DraftTimer = new QTimer(this);
    DraftTimer->setSingleShot(true);
    DraftTimer->setInterval(DraftDelayMs);
    connect(DraftTimer, &QTimer::timeout, this, &TWortliste::KeepDraft);
    // Each change restarts the single-shot timer, so the draft is written DraftDelayMs after the
    // last keystroke.
    connect(Form->Vokabeln, &QPlainTextEdit::textChanged, DraftTimer, qOverload<>(&QTimer::start));
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &TWortliste::KeepDraft);
}

void TWortliste::RestoreKept() {
    OpenName = Saved.CurrentName();
    QString error;
    // A missing or unreadable saved name is treated as a new, unnamed list.
    if (OpenName.isEmpty() || !Saved.Read(OpenName, SavedText, error)) {
        OpenName.clear();
        SavedText.clear();
    }
    // The edit shows the kept draft, not the saved text. SavedText is kept apart so ChooseList can
    // tell whether there are unsaved changes.
    KeptText = Saved.Draft();
    Form->Vokabeln->setPlainText(KeptText);
    FillListChoice(OpenName);
    FillTicks(Saved.Ticked());
}

const std::vector<TVocabularyEntry>& TWortliste::Entries() {
    // This builds the controls first, so the lines are parsed. AllEntries is rebuilt on each call,
    // and the returned reference stays good until the next one.
    EnsureControls();
    AllEntries = Usable;
    AllEntries.insert(AllEntries.end(), TickedEntries.begin(), TickedEntries.end());
    return AllEntries;
}

void TWortliste::FillListChoice(const QString& current) {
    QComboBox& choice = *Form->Listen;
    // Blocked so that refilling does not emit activated and call ChooseList.
    const QSignalBlocker quiet(choice);
    choice.clear();
    choice.addItem(QStringLiteral("(neue Liste)"), QString());
    for (const QString& name : Saved.Names()) {
        choice.addItem(name, name);
    }
    // Item 0 carries an empty name, standing for the new list. When findData finds no entry and
    // gives -1, std::max falls back to it.
    choice.setCurrentIndex(std::max(0, choice.findData(current)));
    Form->ListeLoeschen->setEnabled(!current.isEmpty());
}

void TWortliste::FillTicks(const QStringList& ticked) {
    QListWidget& list = *Form->Lektionen;
    {
        // Blocked so that setting each check state does not run TicksChanged and SaveChoice once
        // per row; TicksChanged runs once after.
        const QSignalBlocker quiet(list);
        list.clear();
        for (const QString& name : Saved.Names()) {
            auto* item = new QListWidgetItem(name, &list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(ticked.contains(name) ? Qt::Checked : Qt::Unchecked);
        }
    }
    TicksChanged();
}

void TWortliste::TicksChanged() {
    TickedEntries.clear();
    QStringList ticked;
    for (int row = 0; row < Form->Lektionen->count(); ++row) {
        const QListWidgetItem* item = Form->Lektionen->item(row);
        if (item->checkState() != Qt::Checked) {
            continue;
        }
        ticked << item->text();
        // The open list's lines are those in the edit.
        QString text;
        QString error;
        // A ticked list that cannot be read adds no entries and no message.
        if (item->text() != OpenName && Saved.Read(item->text(), text, error)) {
            TWordList lines = ReadWordList(text.toStdString(), ListKind);
            TickedEntries.insert(TickedEntries.end(), lines.Usable.begin(), lines.Usable.end());
        }
    }
    // This re-parses the edit so the hint also shows the count of ticked lines.
    ReadLines();
}

void TWortliste::SaveChoice() const {
    QStringList ticked;
    for (int row = 0; row < Form->Lektionen->count(); ++row) {
        if (Form->Lektionen->item(row)->checkState() == Qt::Checked) {
            ticked << Form->Lektionen->item(row)->text();
        }
    }
    Saved.SaveChoice(OpenName, ticked);
}

TWortliste::~TWortliste() = default;

void TWortliste::ReadLines() {
    // Any edit clears an earlier file message from the hint.
    FileMessage.clear();
    TWordList list = ReadWordList(Form->Vokabeln->toPlainText().toStdString(), ListKind);
    Usable = std::move(list.Usable);
    QString hint = QString::fromStdString(list.Hint);
    if (!TickedEntries.empty()) {
        hint += QStringLiteral("\nDazu %1 Zeilen aus den angekreuzten Listen.")
                    .arg(TickedEntries.size());
    }
    Form->ListeHinweis->setText(hint);
}

void TWortliste::ShowTrouble(const QString& message) {
    // The hint is refreshed first, then the message goes above it.
    ReadLines();
    FileMessage = message;
    Form->ListeHinweis->setText(FileMessage + QLatin1Char('\n') + Form->ListeHinweis->text());
}

void TWortliste::KeepDraft() {
    // DraftTimer is checked first because it is null until BuildList ran; then Form's widgets are
    // not set up and must not be touched.
    if (DraftTimer == nullptr || Form->Vokabeln->toPlainText() == KeptText) {
        return;
    }
    const QString text = Form->Vokabeln->toPlainText();
    if (Saved.SaveDraft(text)) {
        // KeptText changes only on success, so a failed save is tried again at the next trigger.
        KeptText = text;
    } else {
        ShowTrouble(QStringLiteral("Die Zeilen ließen sich nicht im Datenordner sichern (%1).")
                        .arg(QDir::toNativeSeparators(DataFolder())));
    }
}

void TWortliste::hideEvent(QHideEvent* event) {
    KeepDraft();
    TFixedDialog::hideEvent(event);
}

// A question of this window, answered without blocking the program:
// `answered` gets the button clicked.
void TWortliste::Ask(const QString& name, const QString& text, QMessageBox::StandardButtons buttons,
                     std::function<void(QMessageBox::StandardButton)> answered) {
    // The box is opened window-modal and deletes itself on close. It never blocks, so any state
    // the callback reads may have changed by the time it runs.
    auto* box = new QMessageBox(QMessageBox::Question, windowTitle(), text, buttons, this);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [box, answered = std::move(answered)] {
        answered(box->standardButton(box->clickedButton()));
    });
    box->open();
}

void TWortliste::ChooseList(int index) {
    const QString name = Form->Listen->itemData(index).toString();
    if (name == OpenName) {
        return;
    }
    // The choice shows the open list until the other one is open.
    FillListChoice(OpenName);
    // With no unsaved changes, the other list opens at once.
    if (Form->Vokabeln->toPlainText() == SavedText) {
        OpenList(name);
        return;
    }
    const QString text =
        OpenName.isEmpty()
            ? QStringLiteral("Die Zeilen sind noch nicht als Liste gespeichert. Trotzdem „%1“ "
                             "öffnen? Die Zeilen gehen dann verloren.")
                  .arg(name.isEmpty() ? Form->Listen->itemText(0) : name)
            : QStringLiteral("Die Änderungen an „%1“ sind nicht gespeichert. Vorher speichern?")
                  .arg(OpenName);
    // Yes and No, not Save and Discard: their access key would be Alt+S,
    // the noun module's key in every window.
    const auto buttons = OpenName.isEmpty()
                             ? QMessageBox::Yes | QMessageBox::Cancel
                             : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    Ask(QStringLiteral("ListeWechselnFrage"), text, buttons,
        [this, name](QMessageBox::StandardButton answer) {
            // Yes with a named list saves first and switches only if the save succeeded. Yes for
            // an unnamed list, or No, switches without saving. Cancel or closing the box keeps
            // everything.
            const bool saveFirst = answer == QMessageBox::Yes && !OpenName.isEmpty();
            if (saveFirst ? SaveUnder(OpenName)
                          : answer == QMessageBox::Yes || answer == QMessageBox::No) {
                OpenList(name);
            }
        });
}

void TWortliste::OpenList(const QString& name) {
    QString text;
    QString error;
    // An empty name opens a new list with empty lines. A failed read leaves the open list as it
    // was.
    if (!name.isEmpty() && !Saved.Read(name, text, error)) {
        ShowTrouble(error);
        return;
    }
    OpenName = name;
    SavedText = text;
    Form->Vokabeln->setPlainText(text);
    FillListChoice(OpenName);
    // The open list's entries come from the edit, so the ticked entries must be read again. The
    // choice is then stored.
    TicksChanged();
    SaveChoice();
}

void TWortliste::SaveListClick() {
    EnsureControls();
    if (!OpenName.isEmpty()) {
        SaveUnder(OpenName);
        return;
    }
    auto* dialog = new QInputDialog(this);
    dialog->setObjectName(QStringLiteral("ListenNameDialog"));
    dialog->setWindowTitle(QStringLiteral("Liste speichern"));
    dialog->setLabelText(QStringLiteral("Name der Liste (zum Beispiel „Lektion 12“):"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QInputDialog::textValueSelected, this, [this](const QString& given) {
        // A name that is empty after cleaning is ignored.
        const QString name = TSavedLists::CleanName(given);
        if (name.isEmpty()) {
            return;
        }
        if (!Saved.Exists(name)) {
            SaveUnder(name);
            return;
        }
        // An existing name is replaced only after a Yes.
        Ask(QStringLiteral("ListeErsetzenFrage"),
            QStringLiteral("Eine Liste „%1“ gibt es schon. Ersetzen?").arg(name),
            QMessageBox::Yes | QMessageBox::No, [this, name](QMessageBox::StandardButton answer) {
                if (answer == QMessageBox::Yes) {
                    SaveUnder(name);
                }
            });
    });
    dialog->open();
}

bool TWortliste::SaveUnder(const QString& name) {
    const QString text = Form->Vokabeln->toPlainText();
    QString error;
    if (!Saved.Write(name, text, error)) {
        ShowTrouble(error);
        // The false return keeps ChooseList from switching after a failed save.
        return false;
    }
    OpenName = TSavedLists::CleanName(name);
    SavedText = text;
    // The ticks are read before refilling, since FillTicks rebuilds its rows from Saved.Names(),
    // which may now hold the new name.
    const QStringList ticked = Saved.Ticked();
    FillListChoice(OpenName);
    FillTicks(ticked);
    SaveChoice();
    return true;
}

void TWortliste::DeleteListClick() {
    EnsureControls();
    if (OpenName.isEmpty()) {
        return;
    }
    const QString name = OpenName;
    Ask(QStringLiteral("ListeLoeschenFrage"),
        QStringLiteral("Die Liste „%1“ löschen? Die Zeilen bleiben im Fenster.").arg(name),
        QMessageBox::Yes | QMessageBox::No, [this, name](QMessageBox::StandardButton answer) {
            QString error;
            // Another list may have been opened while the question was up; then nothing is
            // deleted.
            if (answer != QMessageBox::Yes || name != OpenName) {
                return;
            }
            if (!Saved.Remove(name, error)) {
                ShowTrouble(error);
                return;
            }
            QStringList ticked = Saved.Ticked();
            ticked.removeAll(name);
            // The lines stay as an unnamed new list. With SavedText cleared, switching away will
            // ask before they are lost.
            OpenName.clear();
            SavedText.clear();
            FillListChoice(OpenName);
            FillTicks(ticked);
            SaveChoice();
        });
}

void TWortliste::SaveFileButtonClick() {
    EnsureControls();
    // The suggested name is the open list's name, or the window title, with ".txt" in the folder
    // used last.
    const QString suggested =
        QDir(LastFolder()).filePath((OpenName.isEmpty() ? Title() : OpenName) + ".txt");
    auto* dialog = new QFileDialog(this, QStringLiteral("Wortliste als Datei speichern"), suggested,
                                   QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"));
    dialog->setObjectName(QStringLiteral("DateiSpeichernDialog"));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        LastFolder() = QFileInfo(path).absolutePath();
        QSaveFile file(path);
        const QByteArray bytes = Form->Vokabeln->toPlainText().toUtf8();
        // QSaveFile replaces the target only on commit, after every byte was written; a short
        // write counts as failure.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            ShowTrouble(QStringLiteral("Die Datei „%1“ ließ sich nicht speichern.")
                            .arg(QFileInfo(path).fileName()));
        }
    });
    dialog->open();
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
        // The same as ShowTrouble, written out.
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
    // CRLF must be replaced before a lone CR, or each CRLF would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Appended, so that nothing typed before is lost; one undo takes it back.
    QTextCursor cursor(Form->Vokabeln->document());
    cursor.movePosition(QTextCursor::End);
    // Without this line break, the file's first line would join the last typed line.
    if (!Form->Vokabeln->document()->isEmpty() && !Form->Vokabeln->toPlainText().endsWith('\n')) {
        text.prepend(QLatin1Char('\n'));
    }
    cursor.insertText(text);
    // Set after inserting, because the insertion's textChanged runs ReadLines, which clears
    // FileMessage and rewrites the hint.
    if (legacy) {
        FileMessage =
            QStringLiteral("Die Datei „%1“ wurde als Windows-1252 gelesen (kein UTF-8).").arg(name);
        Form->ListeHinweis->setText(FileMessage + QLatin1Char('\n') + Form->ListeHinweis->text());
    }
    return true;
}

void TWortliste::LoadButtonClick() {
    EnsureControls();
    // An open dialog is brought to the front instead of opening a second one.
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
        // The folder is stored before loading, so it is remembered even when the file cannot be
        // read.
        LoadFile(path);
    });
    FileDialog->open();
}

} // namespace sermora
