// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window that says what a typed form is: every analysis among the
// words the program knows (the basic vocabulary, the lines of both quiz
// word lists and the word each module shows), one row each; for a typed
// sentence, the analyses of every word.

#include "grammar/FormAnalysis.h"
#include "toolkit/FixedDialog.h"

#include <QString>

#include <memory>
#include <vector>

class QMimeData;

namespace Ui {
class TFormBestimmen;
}

namespace sermora {

struct TProgramWindows;

class TFormBestimmen : public TFixedDialog {
    Q_OBJECT

public:
    explicit TFormBestimmen(TProgramWindows& windows, QWidget* parent = nullptr);
    ~TFormBestimmen() override;

    // Determines what `Form` holds and shows the result.
    void BestimmenClick();

    // What the window prints and copies: the typed text and the table;
    // empty before the first determination.
    QString SheetHtml() const;
    QString PdfName() const;
    QMimeData* MimeData() const;

private:
    void Build();
    // The words beside the basic vocabulary, as they are now.
    std::vector<TVocabularyEntry> ExtraWords() const;
    const TFormIndex& ExtraIndex();
    void ShowResult();
    QString Hint() const;
    QString TableHtml() const;
    bool IsSentence() const;

    TProgramWindows& Windows;
    std::unique_ptr<::Ui::TFormBestimmen> Form;
    // The index of the extra words, made again when they change.
    std::vector<TVocabularyEntry> ExtraIndexed;
    std::unique_ptr<TFormIndex> Extra;
    QString Typed;
    TTextDetermination Result;
    bool Determined = false;
};

} // namespace sermora
