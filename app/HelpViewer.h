// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help viewer: a window on the program's Qt help collection with a
// contents tree, a keyword index and a full-text search beside the topic
// browser. It takes the four help commands that the program's windows use.

#include <QString>
#include <QWidget>

class QHelpEngine;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QUrl;

namespace sermora {

// The help commands, numbered as the program's windows ask for them.
enum THelpCommand : int {
    // Shows the topic with the help number given as data.
    HELP_CONTEXT = 1,
    // Shows the contents topic.
    HELP_CONTENTS = 3,
    // Shows the topic on using the help viewer.
    HELP_HELPONHELP = 4,
    // Shows the viewer with its contents and index.
    HELP_FINDER = 11,
};

class THelpBrowser;

class THelpViewer : public QWidget {
    Q_OBJECT

public:
    // Opens nothing yet: the help collection `helpFile` is read on the
    // first request.
    THelpViewer(const QString& helpFile, QWidget* parent);
    ~THelpViewer() override;

    // Carries out one help request and shows the window. Afterwards the
    // window carries the request as the dynamic properties "helpCommand"
    // and "helpData". Invokable, since the program reaches the viewer
    // through its meta-object only (toolkit/OnDemand.h).
    Q_INVOKABLE void Execute(int command, int data);

    // The help collection this viewer reads.
    const QString& HelpFile() const { return HelpFileName; }

private:
    bool OpenHelp();
    QString UserCopyOfCollection() const;
    void ConnectEngine();
    void BuildWindow();
    void BuildContentsPage();
    void BuildIndexPage();
    void BuildSearchPage();

    void ShowIdentifier(const QString& id, int number);
    void ShowTopic(const QUrl& url);
    void ShowFinder();
    void ShowMissingHelp(const QString& path);
    void ShowPage(const QString& title, const QString& body);

    void SearchForInput();
    void ShowSearchResults();
    void ShowSearchResult(QListWidgetItem* item);
    void SyncContentsTree(const QUrl& url);

    QString HelpFileName;
    QHelpEngine* Engine = nullptr;
    THelpBrowser* Browser = nullptr;
    QTabWidget* Tabs = nullptr;
    QWidget* ContentsPage = nullptr;
    QWidget* IndexPage = nullptr;
    QLineEdit* IndexFilter = nullptr;
    QLineEdit* SearchInput = nullptr;
    QListWidget* SearchResults = nullptr;
    // A search typed while the search index is still being built; it runs
    // as soon as the index is ready.
    bool Indexing = false;
    bool SearchPending = false;
    // Whether the browser shows a topic of the help file (rather than a
    // message of the viewer's own).
    bool TopicShown = false;
};

} // namespace sermora
