// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <map>
#include <vector>

namespace sermora {

namespace {

// How far a caption may stand from the field it names, in pixels of the
// window design: beside it (the usual case) or just above it.
constexpr int BesideGap = 16;
constexpr int AboveGap = 12;

// Controls whose caption is a picture or a symbol, with the words a
// screen reader says for them.
struct TFixedName {
    const char* Control;
    const char* Name;
};

constexpr TFixedName FixedNames[] = {
    // The navigation buttons of both quiz control windows.
    {"SpeedButton1", "Erste Frage"},
    {"SpeedButton5", "Vorige Frage"},
    {"SpeedButton3", "Nächste Frage"},
    {"SpeedButton4", "Letzte Frage"},
    // The verdict pictures of both question windows.
    {"RightAnswerPic", "Richtig"},
    {"WrongAnswerPic", "Falsch"},
    // The tool bar's help button has no hint; it does what the menu
    // entry "Index" does.
    {"ToolButton9", "Index"},
    {"HelpBrowser", "Hilfethema"},
};

// A caption as it is read: "A&lle" is "Alle", "&&" one ampersand.
QString WithoutAccessKey(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                text += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        text += caption[i];
    }
    return text;
}

// Widgets whose children are their own business (the viewport of a list,
// the arrows of a tab bar, the menu titles): their insides are not looked at.
bool IsClosedControl(const QWidget* widget) {
    return qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QTabBar*>(widget) != nullptr ||
           qobject_cast<const QMenuBar*>(widget) != nullptr;
}

// A field that a caption label names.
bool IsField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QProgressBar*>(widget) != nullptr;
}

// Whether the two spans [a, a + aLength) and [b, b + bLength) share a pixel.
bool Overlap(int a, int aLength, int b, int bLength) {
    return a < b + bLength && b < a + aLength;
}

// Whether `label` stands on the same line as `control`: the middle of one
// lies within the height of the other.
bool SameRow(const QRect& label, const QRect& control) {
    const int labelMiddle = label.y() + label.height() / 2;
    const int controlMiddle = control.y() + control.height() / 2;
    return (labelMiddle >= control.y() && labelMiddle < control.y() + control.height()) ||
           (controlMiddle >= label.y() && controlMiddle < label.y() + label.height());
}

// The children of one parent, in the parent's coordinates.
struct TSiblings {
    std::vector<QLabel*> Labels;
    std::vector<QWidget*> Controls;
};

// The caption beside `field` on its left, if one stands close enough.
QLabel* CaptionBeside(const QWidget* field, const std::vector<QLabel*>& labels) {
    const QRect place = field->geometry();
    QLabel* best = nullptr;
    for (QLabel* label : labels) {
        const QRect caption = label->geometry();
        const int right = caption.x() + caption.width();
        if (right <= place.x() && place.x() - right <= BesideGap && SameRow(caption, place) &&
            (best == nullptr || right > best->geometry().x() + best->geometry().width())) {
            best = label;
        }
    }
    return best;
}

// The caption just above `field`, if one stands close enough.
QLabel* CaptionAbove(const QWidget* field, const std::vector<QLabel*>& labels) {
    const QRect place = field->geometry();
    QLabel* best = nullptr;
    for (QLabel* label : labels) {
        const QRect caption = label->geometry();
        const int bottom = caption.y() + caption.height();
        if (bottom <= place.y() && place.y() - bottom <= AboveGap &&
            Overlap(caption.x(), caption.width(), place.x(), place.width()) &&
            (best == nullptr || bottom > best->geometry().y() + best->geometry().height())) {
            best = label;
        }
    }
    return best;
}

// The headings of a control in a grid: the caption that starts its row,
// then the captions above it that span its middle, top to bottom
// ("Present Aktiv Indikativ").
QString Headings(const QWidget* control, const std::vector<QLabel*>& labels) {
    const QRect place = control->geometry();
    const int middle = place.x() + place.width() / 2;
    QLabel* row = nullptr;
    std::vector<QLabel*> columns;
    for (QLabel* label : labels) {
        const QRect caption = label->geometry();
        if (label->text().isEmpty()) {
            continue;
        }
        if (caption.x() + caption.width() <= place.x() && SameRow(caption, place)) {
            if (row == nullptr || caption.x() > row->geometry().x()) {
                row = label;
            }
        } else if (caption.y() + caption.height() <= place.y() && caption.x() <= middle &&
                   middle < caption.x() + caption.width()) {
            columns.push_back(label);
        }
    }
    std::sort(columns.begin(), columns.end(),
              [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    QStringList parts;
    if (row != nullptr) {
        parts << WithoutAccessKey(row->text());
    }
    for (const QLabel* column : columns) {
        parts << WithoutAccessKey(column->text());
    }
    return parts.join(QLatin1Char(' '));
}

// The title of the tab page that holds `widget`, if any.
QString TabTitle(const QWidget* widget) {
    for (const QWidget* page = widget; page != nullptr; page = page->parentWidget()) {
        const QWidget* stack = page->parentWidget();
        if (qobject_cast<const QStackedWidget*>(stack) == nullptr) {
            continue;
        }
        if (const auto* tabs = qobject_cast<const QTabWidget*>(stack->parentWidget())) {
            const int index = tabs->indexOf(const_cast<QWidget*>(page));
            if (index >= 0) {
                return WithoutAccessKey(tabs->tabText(index));
            }
        }
    }
    return {};
}

// Collects the children of `parent` and of the containers inside it,
// grouped by the parent they are placed in.
void CollectSiblings(QWidget* parent, std::map<QWidget*, TSiblings>& groups) {
    const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Hidden children count too: the question window shows its
        // verdict pictures only after an answer.
        if (child->isWindow()) {
            continue;
        }
        // An empty label may be filled later: the question above the
        // answer field.
        if (auto* label = qobject_cast<QLabel*>(child)) {
            groups[parent].Labels.push_back(label);
            continue;
        }
        groups[parent].Controls.push_back(child);
        if (!IsClosedControl(child)) {
            CollectSiblings(child, groups);
        }
    }
}

bool HasBuddy(const QWidget* field, const std::vector<QLabel*>& labels) {
    return std::any_of(labels.begin(), labels.end(),
                       [field](const QLabel* label) { return label->buddy() == field; });
}

// Makes `caption` name `field`; the field takes the caption's hint when it
// has none of its own (the windows give their hints to the captions).
void TakeCaption(QLabel* caption, QWidget* field) {
    caption->setBuddy(field);
    if (field->toolTip().isEmpty() && field->accessibleDescription().isEmpty()) {
        field->setAccessibleDescription(caption->toolTip());
    }
}

void NameField(QWidget* field, std::vector<QLabel*>& free) {
    QLabel* caption = CaptionBeside(field, free);
    if (caption == nullptr) {
        caption = CaptionAbove(field, free);
    }
    if (caption != nullptr) {
        TakeCaption(caption, field);
        free.erase(std::find(free.begin(), free.end(), caption));
    }
}

bool NeedsCaption(const QWidget* field, const std::vector<QLabel*>& labels) {
    return IsField(field) && field->accessibleName().isEmpty() && !HasBuddy(field, labels);
}

// The widgets of a layout and of the layouts inside it, in their order.
void LayoutOrder(const QLayout* layout, std::vector<QWidget*>& widgets) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() != nullptr) {
            widgets.push_back(item->widget());
        } else if (item->layout() != nullptr) {
            LayoutOrder(item->layout(), widgets);
        }
    }
}

// In a laid-out container a caption names the field that comes right
// after it; the geometry of a page that was never shown means nothing.
void NameLaidOutFields(const QLayout* layout, const TSiblings& siblings) {
    std::vector<QWidget*> order;
    LayoutOrder(layout, order);
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(order[i]);
        QWidget* field = order[i + 1];
        if (label != nullptr && label->buddy() == nullptr && !label->text().isEmpty() &&
            NeedsCaption(field, siblings.Labels)) {
            TakeCaption(label, field);
        }
    }
}

void NameFields(QWidget* parent, TSiblings& siblings) {
    if (parent->layout() != nullptr) {
        NameLaidOutFields(parent->layout(), siblings);
        return;
    }
    std::vector<QLabel*> free;
    for (QLabel* label : siblings.Labels) {
        if (label->buddy() == nullptr && label->pixmap().isNull()) {
            free.push_back(label);
        }
    }
    for (QWidget* control : siblings.Controls) {
        if (NeedsCaption(control, siblings.Labels)) {
            NameField(control, free);
        }
    }
}

void NameFromTable(QWidget* control) {
    for (const TFixedName& fixed : FixedNames) {
        if (control->objectName() == QLatin1String(fixed.Control)) {
            control->setAccessibleName(QString::fromUtf8(fixed.Name));
            return;
        }
    }
}

void NameButton(QAbstractButton* button, const std::vector<QLabel*>& labels) {
    if (!button->text().isEmpty()) {
        return;
    }
    QString name = button->toolTip();
    if (name.isEmpty()) {
        // A check box of a grid.
        name = Headings(button, labels);
    }
    button->setAccessibleName(name);
}

void NameView(QWidget* view) {
    if (qobject_cast<QAbstractItemView*>(view) != nullptr ||
        qobject_cast<QTextEdit*>(view) != nullptr) {
        view->setAccessibleName(TabTitle(view));
    }
}

void NameOthers(const TSiblings& siblings) {
    for (QWidget* control : siblings.Controls) {
        if (control->accessibleName().isEmpty()) {
            NameFromTable(control);
        }
        if (!control->accessibleName().isEmpty()) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            NameButton(button, siblings.Labels);
        } else {
            NameView(control);
        }
    }
}

// Buttons that share their caption with another button of the window
// ("Alle" at the end of every row) are told apart by their headings.
void DescribeRepeatedButtons(const std::map<QWidget*, TSiblings>& groups) {
    std::map<QString, int> captions;
    for (const auto& [parent, siblings] : groups) {
        for (QWidget* control : siblings.Controls) {
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                ++captions[WithoutAccessKey(button->text())];
            }
        }
    }
    for (const auto& [parent, siblings] : groups) {
        for (QWidget* control : siblings.Controls) {
            auto* button = qobject_cast<QAbstractButton*>(control);
            if (button == nullptr || button->text().isEmpty() ||
                captions[WithoutAccessKey(button->text())] < 2 || !button->toolTip().isEmpty() ||
                !button->accessibleDescription().isEmpty()) {
                continue;
            }
            button->setAccessibleDescription(Headings(button, siblings.Labels));
        }
    }
}

} // namespace

void NameControls(QWidget* window) {
    if (window == nullptr) {
        return;
    }
    std::map<QWidget*, TSiblings> groups;
    CollectSiblings(window, groups);
    for (auto& [parent, siblings] : groups) {
        NameFields(parent, siblings);
        NameOthers(siblings);
    }
    DescribeRepeatedButtons(groups);
}

TControlNamer::TControlNamer(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool TControlNamer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Menus and tool tips are windows too, but hold no controls.
        if (widget->isWindow() && widget->windowType() != Qt::Popup &&
            widget->windowType() != Qt::ToolTip) {
            NameControls(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace sermora
