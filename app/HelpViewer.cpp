// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpViewer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace sermora {

namespace {

// Identifiers of the help project: a window's help number n is the
// identifier "sermora.context.n"; the contents and the page on using the
// help have identifiers of their own.
QString ContextId(int number) {
    // For example, topic 26 gives "sermora.context.26".
    return QStringLiteral("sermora.context.%1").arg(number);
}
const QString ContentsId = QStringLiteral("sermora.contents");
const QString HelpOnHelpId = QStringLiteral("sermora.helponhelp");

constexpr int StartWidth = 860;
constexpr int StartHeight = 600;
// The side panel's starting width in the splitter; the browser takes the rest of the starting
// width.
constexpr int SideWidth = 290;

// A button of the navigation row above the browser.
QToolButton* NavigationButton(QWidget* parent, const char* name, const char* text,
                              QStyle::StandardPixmap icon) {
    // Each button gets an object name for lookup, a German label and an icon from the current
    // style, with the text beside the icon.
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(text));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

// The topic browser: takes the pages of the help file from the help engine.
class THelpBrowser : public QTextBrowser {
public:
    explicit THelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

    void SetEngine(QHelpEngine* engine) { Engine = engine; }

    // Before SetEngine, and for any address that is not a qthelp one, resources are loaded by
    // QTextBrowser itself.
    QVariant loadResource(int type, const QUrl& name) override {
        // Style sheets and pictures come with addresses relative to the page.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        if (Engine != nullptr && url.scheme() == QLatin1String("qthelp")) {
            return Engine->fileData(url);
        }
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* Engine = nullptr;
};

// The window is built at once, but the help file is opened only by the first Execute, through
// OpenHelp.
THelpViewer::THelpViewer(const QString& helpFile, QWidget* parent)
    : QWidget(parent, Qt::Window), HelpFileName(helpFile) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Sermora! – Hilfe"));
    // The desktop's font, not the small font of the program's forms.
    setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    BuildWindow();
    resize(StartWidth, StartHeight);
}

THelpViewer::~THelpViewer() = default;

void THelpViewer::BuildWindow() {
    auto* back = NavigationButton(this, "HelpBack", "Zurück", QStyle::SP_ArrowBack);
    auto* forward = NavigationButton(this, "HelpForward", "Vor", QStyle::SP_ArrowForward);
    auto* home = NavigationButton(this, "HelpHome", "Inhalt", QStyle::SP_DirHomeIcon);
    // Back and Forward stay disabled until the browser reports history in that direction.
    back->setEnabled(false);
    forward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("HelpTabs"));
    BuildContentsPage();
    BuildIndexPage();
    BuildSearchPage();

    Browser = new THelpBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpBrowser"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(Tabs);
    splitter->addWidget(Browser);
    // When the window is resized, all extra width goes to the browser.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({SideWidth, StartWidth - SideWidth});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    connect(back, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    // While no help is open, Inhalt does nothing.
    connect(home, &QToolButton::clicked, this, [this] {
        if (Engine != nullptr) {
            ShowIdentifier(ContentsId, 0);
        }
    });
    // The signal comes before source() has changed, so the tree follows the
    // address it carries.
    connect(Browser, &QTextBrowser::sourceChanged, this, &THelpViewer::SyncContentsTree);
}

// The contents tree joins this page once the help is open.
void THelpViewer::BuildContentsPage() {
    // The layout starts empty; ConnectEngine adds the engine's contents tree to it.
    ContentsPage = new QWidget(Tabs);
    ContentsPage->setObjectName(QStringLiteral("ContentsPage"));
    new QVBoxLayout(ContentsPage);
    Tabs->addTab(ContentsPage, QStringLiteral("Inhalt"));
}

// A filter field above the keyword list, which joins the page once the help
// is open.
void THelpViewer::BuildIndexPage() {
    IndexPage = new QWidget(Tabs);
    IndexPage->setObjectName(QStringLiteral("IndexPage"));
    auto* layout = new QVBoxLayout(IndexPage);
    layout->addWidget(new QLabel(QStringLiteral("Stichwort:"), IndexPage));
    IndexFilter = new QLineEdit(IndexPage);
    IndexFilter->setObjectName(QStringLiteral("IndexFilter"));
    layout->addWidget(IndexFilter);
    Tabs->addTab(IndexPage, QStringLiteral("Index"));
}

// Words to look for, a button and the list of pages found.
void THelpViewer::BuildSearchPage() {
    auto* page = new QWidget(Tabs);
    page->setObjectName(QStringLiteral("SearchPage"));
    SearchInput = new QLineEdit(page);
    SearchInput->setObjectName(QStringLiteral("SearchInput"));
    auto* button = new QPushButton(QStringLiteral("Suchen"), page);
    button->setObjectName(QStringLiteral("SearchButton"));
    SearchResults = new QListWidget(page);
    SearchResults->setObjectName(QStringLiteral("SearchResults"));

    auto* row = new QHBoxLayout;
    row->addWidget(SearchInput);
    row->addWidget(button);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Suchen nach:"), page));
    layout->addLayout(row);
    layout->addWidget(SearchResults);
    Tabs->addTab(page, QStringLiteral("Suche"));

    // Enter in the field and the button both start a search; both activation and a single click on
    // a result open it.
    connect(SearchInput, &QLineEdit::returnPressed, this, &THelpViewer::SearchForInput);
    connect(button, &QPushButton::clicked, this, &THelpViewer::SearchForInput);
    connect(SearchResults, &QListWidget::itemActivated, this, &THelpViewer::ShowSearchResult);
    connect(SearchResults, &QListWidget::itemClicked, this, &THelpViewer::ShowSearchResult);
}

void THelpViewer::Execute(int command, int data) {
    // The command and its data are stored as properties even if the help cannot be opened.
    setProperty("helpCommand", command);
    setProperty("helpData", data);
    if (OpenHelp()) {
        switch (command) {
        case HELP_CONTEXT:
            ShowIdentifier(ContextId(data), data);
            break;
        case HELP_CONTENTS:
            ShowIdentifier(ContentsId, data);
            break;
        case HELP_HELPONHELP:
            ShowIdentifier(HelpOnHelpId, data);
            break;
        case HELP_FINDER:
            ShowFinder();
            break;
        default:
            // Any other command only brings up the viewer.
            break;
        }
    }
    // The viewer is shown in every case, so a failed open leaves the missing-help page visible.
    show();
    raise();
    activateWindow();
}

bool THelpViewer::OpenHelp() {
    // Once the help is open, later calls reuse the engine; after a failure Engine stays null, so
    // the next call tries again.
    if (Engine != nullptr) {
        return true;
    }
    const QFileInfo file(HelpFileName);
    if (!file.isFile() || !file.isReadable()) {
        ShowMissingHelp(HelpFileName);
        return false;
    }
    // The engine keeps its search index beside the collection, so it works
    // on a copy in the user's cache; the original may lie in a folder the
    // user cannot write to. Without a copy it reads the original only.
    const QString copy = UserCopyOfCollection();
    // With no copy, the engine works on the original and is set to read-only.
    auto* engine = new QHelpEngine(copy.isEmpty() ? HelpFileName : copy, this);
    engine->setReadOnly(copy.isEmpty());
    // The help counts as missing if setup fails or no documentation is registered.
    if (!engine->setupData() || engine->registeredDocumentations().isEmpty()) {
        delete engine;
        ShowMissingHelp(HelpFileName);
        return false;
    }
    const QStringList namespaces = engine->registeredDocumentations();
    // Every registered documentation file must be readable; the first unreadable one is named in
    // the message.
    for (const QString& name : namespaces) {
        const QString documentation = engine->documentationFileName(name);
        if (!QFileInfo(documentation).isReadable()) {
            delete engine;
            ShowMissingHelp(documentation);
            return false;
        }
    }
    Engine = engine;
    Browser->SetEngine(Engine);
    ConnectEngine();
    // The tabs are enabled again, since an earlier failed attempt disabled them through
    // ShowMissingHelp.
    Tabs->setEnabled(true);
    return true;
}

QString THelpViewer::UserCopyOfCollection() const {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // With no cache location, or a folder that cannot be made, the empty result makes OpenHelp use
    // the original.
    if (cache.isEmpty()) {
        return {};
    }
    const QString folder = cache + QStringLiteral("/sermora/help");
    if (!QDir().mkpath(folder)) {
        return {};
    }
    // One copy per original, so that the program in the build tree and an
    // installed one do not take each other's copy.
    const QFileInfo original(HelpFileName);
    // The key is the first 12 hex digits of the SHA-1 hash of the original's absolute path; the
    // copy is named with the original's base name, a dash and this key.
    const QByteArray key =
        QCryptographicHash::hash(original.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(12);
    const QString name = original.completeBaseName() + QLatin1Char('-') + QString::fromLatin1(key);
    const QString copy = folder + QLatin1Char('/') + name + QStringLiteral(".qhc");
    const QFileInfo existing(copy);
    // An existing copy is reused unless it is older than the original.
    if (existing.exists() && existing.lastModified() >= original.lastModified()) {
        return copy;
    }
    // A new help file: drop the old copy and its search index.
    QFile::remove(copy);
    // The engine's index for this copy lives in the hidden folder ".name" beside it, so that
    // folder goes with the copy.
    QDir(folder + QStringLiteral("/.") + name).removeRecursively();
    QHelpEngineCore source(HelpFileName);
    source.setReadOnly(true);
    // If copying fails, the empty result sends OpenHelp back to the original.
    if (!source.setupData() || !source.copyCollectionFile(copy)) {
        return {};
    }
    return copy;
}

void THelpViewer::ConnectEngine() {
    // The contents tree and the index list come from the engine and are placed on the prepared tab
    // pages.
    QHelpContentWidget* contents = Engine->contentWidget();
    contents->setObjectName(QStringLiteral("HelpContents"));
    ContentsPage->layout()->addWidget(contents);
    connect(contents, &QHelpContentWidget::linkActivated, this, &THelpViewer::ShowTopic);
    // The tree is built in the background and may come after the first page.
    connect(Engine->contentModel(), &QHelpContentModel::contentsCreated, this,
            [this] { SyncContentsTree(Browser->source()); });

    QHelpIndexWidget* index = Engine->indexWidget();
    index->setObjectName(QStringLiteral("HelpIndex"));
    IndexPage->layout()->addWidget(index);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document, const QString&) { ShowTopic(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& documents, const QString&) {
                if (!documents.isEmpty()) {
                    ShowTopic(documents.first().url);
                }
            });
    // The index is filtered as the user types, and Enter opens the current item.
    connect(IndexFilter, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    connect(IndexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);

    QHelpSearchEngine* search = Engine->searchEngine();
    // Indexing tracks the build of the search index; when it finishes, a search that was asked for
    // during indexing is run again.
    connect(search, &QHelpSearchEngine::indexingStarted, this, [this] { Indexing = true; });
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        Indexing = false;
        if (SearchPending) {
            SearchForInput();
        }
    });
    connect(search, &QHelpSearchEngine::searchingFinished, this, &THelpViewer::ShowSearchResults);
    // The search index is scheduled once, when the help is opened.
    search->scheduleIndexDocumentation();
}

void THelpViewer::ShowIdentifier(const QString& id, int number) {
    // The first document found for the identifier is shown; with none, a page names what was
    // missing, for example "die Hilfenummer 26".
    const QList<QHelpLink> documents = Engine->documentsForIdentifier(id);
    if (!documents.isEmpty()) {
        ShowTopic(documents.first().url);
        return;
    }
    const QString what = id == ContentsId     ? QStringLiteral("den Inhalt")
                         : id == HelpOnHelpId ? QStringLiteral("die Hilfe zur Hilfe")
                                              : QStringLiteral("die Hilfenummer %1").arg(number);
    ShowPage(QStringLiteral("Kein Hilfethema"),
             QStringLiteral("<p>Für %1 gibt es in der Hilfedatei kein Thema.</p>").arg(what));
}

void THelpViewer::ShowTopic(const QUrl& url) {
    // TopicShown marks a real topic, so only real topics are followed in the contents tree;
    // ShowPage clears it.
    TopicShown = true;
    Browser->setSource(url);
}

void THelpViewer::ShowFinder() {
    // Opens the Index tab with the focus in the filter, and shows the contents only if no topic is
    // on screen yet.
    Tabs->setCurrentWidget(IndexPage);
    IndexFilter->setFocus();
    if (!TopicShown) {
        ShowIdentifier(ContentsId, 0);
    }
}

void THelpViewer::ShowMissingHelp(const QString& path) {
    // The tabs are disabled because there is no engine to fill them.
    Tabs->setEnabled(false);
    ShowPage(QStringLiteral("Hilfe nicht verfügbar"),
             QStringLiteral("<p>Die Hilfedatei fehlt oder ist nicht lesbar:</p>"
                            "<p><b>%1</b></p>"
                            "<p>Alle anderen Teile von Sermora! funktionieren weiter.</p>")
                 .arg(QDir::toNativeSeparators(path).toHtmlEscaped()));
}

void THelpViewer::ShowPage(const QString& title, const QString& body) {
    TopicShown = false;
    // The title fills both %1 places and is escaped; the body goes in as HTML, so callers escape
    // what they put into it, as ShowMissingHelp does with the path.
    Browser->setHtml(QStringLiteral("<html><head><title>%1</title></head><body>"
                                    "<h2 style=\"color: #800000\">%1</h2>%2</body></html>")
                         .arg(title.toHtmlEscaped(), body));
}

void THelpViewer::SearchForInput() {
    // A search needs open help and non-blank text; otherwise nothing happens and the list keeps
    // its items.
    const QString text = SearchInput->text().trimmed();
    if (Engine == nullptr || text.isEmpty()) {
        return;
    }
    SearchResults->clear();
    // While indexing runs, the search is remembered and a message is shown; indexingFinished then
    // searches for the text the field holds at that time.
    if (Indexing) {
        SearchPending = true;
        new QListWidgetItem(QStringLiteral("Der Suchindex wird noch aufgebaut ..."), SearchResults);
        return;
    }
    SearchPending = false;
    Engine->searchEngine()->search(text);
}

void THelpViewer::ShowSearchResults() {
    SearchResults->clear();
    QHelpSearchEngine* search = Engine->searchEngine();
    // All results are fetched in one call, from 0 to count.
    const int count = search->searchResultCount();
    if (count == 0) {
        new QListWidgetItem(QStringLiteral("Nichts gefunden."), SearchResults);
        return;
    }
    const QList<QHelpSearchResult> results = search->searchResults(0, count);
    for (const QHelpSearchResult& result : results) {
        auto* item = new QListWidgetItem(result.title(), SearchResults);
        // The topic address is kept in Qt::UserRole; the message items have none.
        item->setData(Qt::UserRole, result.url());
    }
}

void THelpViewer::ShowSearchResult(QListWidgetItem* item) {
    // Messages in the list ("Nichts gefunden.") carry no address.
    const QUrl url = item->data(Qt::UserRole).toUrl();
    if (url.isValid()) {
        ShowTopic(url);
    }
}

void THelpViewer::SyncContentsTree(const QUrl& url) {
    // Pages set with setHtml are not in the tree, so only real topics move the selection.
    if (Engine == nullptr || !TopicShown) {
        return;
    }
    QHelpContentWidget* contents = Engine->contentWidget();
    // For an address not in the tree, the index is invalid and the current selection stays.
    const QModelIndex index = contents->indexOf(url);
    if (index.isValid()) {
        contents->setCurrentIndex(index);
    }
}

} // namespace sermora
