// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/Accessibility.h"

#include "ui/controls/LabelGrid.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/TickingText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace larkwell::ui {

namespace {

// Gives the program's controls the interfaces through which Qt tells a screen reader what they
// are, what they say and what can be done with them. Once installed, accessibleFactory() picks a
// class for an object, and the classes work out their answers from the live controls when asked.
// The public functions leave their wishes on a control as dynamic properties, which the factory
// and the interfaces read later. Qt keeps an interface once it is made, so a property that decides
// the class has to be in place before that, or be followed by forgetAccessibleInterface().
constexpr const char *labelProperty = "larkwellNamingLabel";

// The label tied to a control by nameAfterLabel(), or else a label of the same window that has
// the control as its buddy.
QLabel *namingLabel(const QWidget *control) {
    // The tie made by nameAfterLabel() is tried first. The search after it covers the whole
    // top-level window, so a label needn't share a parent with its control.
    if (auto *label = qobject_cast<QLabel *>(control->property(labelProperty).value<QObject *>()))
        return label;
    for (QLabel *label : control->window()->findChildren<QLabel *>()) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}

// Trims before the colon test, so that a space at the end doesn't hide the colon, and again after
// it, for a space in front of the colon: "&Size : " gives "Size". Only one colon is taken off.
QString withoutColon(QString text) {
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// A link label: the link role, its caption as its name, and a press as its first (default)
// action, which a screen reader offers as "click".
class AccessibleLink : public QAccessibleWidget {
  public:
    explicit AccessibleLink(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // A name set on the link wins. Without one the caption is fetched on each call, so the
            // name can't fall behind a caption that changes.
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? link()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Later, from the event loop: the window or message the link opens must not run inside
        // the assistive technology's call, which waits for its answer.
        QPointer<LinkLabel> target = link();
        // The link is also the context object, so Qt drops the queued call if the link is
        // destroyed before the event loop gets to it.
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (!target.isNull())
                    target->click();
            },
            Qt::QueuedConnection);
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString &action) const override {
        if (action == pressAction())
            return {QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

  private:
    // The cast holds because the constructor accepts nothing but a LinkLabel. The other classes
    // here reach their controls by the same rule, so a constructor must not be widened to a more
    // general type.
    [[nodiscard]] LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }
};

// A drop-down field named by its label, with its current text as its value; its children are
// the drop-down list and, when it is editable, its text field.
class AccessibleDropDown : public QAccessibleWidget {
  public:
    explicit AccessibleDropDown(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            QString name = widget()->accessibleName();
            if (!name.isEmpty())
                return name;
            // Looked up only when the field has no name of its own. With neither a name nor a
            // label the result is empty, and Qt's own choice of a name is not asked for.
            const QLabel *label = namingLabel(widget());
            return label != nullptr ? withoutColon(label->text()) : QString();
        }
        case QAccessible::Value:
            // An editable field is asked for what stands in its text field, which need not be an
            // entry of the list.
            return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // This count, child() and indexOfChild() have to agree: index 0 is the list, index 1 the text
    // field, which exists only while the combo box is editable.
    [[nodiscard]] int childCount() const override { return combo()->lineEdit() != nullptr ? 2 : 1; }

    [[nodiscard]] QAccessibleInterface *child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit() != nullptr)
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override {
        if (child == nullptr)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->lineEdit() != nullptr && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    [[nodiscard]] QAccessibleInterface *focusChild() const override {
        // The combo box holds the focus on behalf of its text field, so the text field is reported
        // as the place where typing goes.
        if (combo()->lineEdit() != nullptr && combo()->hasFocus())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued for the same reason as a link's press: the reader's call returns before the list
        // opens.
        QPointer<QComboBox> target = combo();
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (target.isNull())
                    return;
                // One action both opens and closes the list. Which of the two it does is decided
                // when the queued call runs, not when it was asked for.
                if (target->view()->isVisible())
                    target->hidePopup();
                else
                    target->showPopup();
            },
            Qt::QueuedConnection);
    }

  private:
    [[nodiscard]] QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

// Takes the null test off the callers: a cell, header or caption that doesn't exist comes out as a
// null interface.
QAccessibleInterface *interfaceOf(QObject *object) {
    return object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// The group and announcer marks decide which class the factory picks, the unspoken mark keeps a
// widget out of the children listed by its group or window, and the announcement holds the text to
// be spoken.
constexpr const char *groupProperty = "larkwellGroup";
constexpr const char *unspokenProperty = "larkwellUnspoken";
constexpr const char *announcerProperty = "larkwellAnnouncer";
constexpr const char *announcementProperty = "larkwellAnnouncement";

// `text` as drawn: "&&" is one ampersand, any other "&" marks an access key.
QString withoutAccessKeys(const QString &text) {
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The mark is stepped over and the character after it copied, whatever it is, which is how
        // "&&" leaves one ampersand: "R&&D &Costs" gives "R&D Costs". A single "&" at the very end
        // has nothing after it and is dropped.
        if (text.at(i) == QLatin1Char('&') && ++i >= text.size())
            break;
        drawn += text.at(i);
    }
    return drawn;
}

// The text a label shows, as plain text, without the marks of an access key.
QString shownText(const QLabel *label) {
    QString text = label->text();
    // Rich text has to lose its tags first; for AutoText, Qt's own test tells whether the text
    // counts as rich. In plain text Qt treats "&" as an access key only when the label has a
    // buddy, so without one the ampersands are part of the text and stay.
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    else if (label->buddy() != nullptr)
        text = withoutAccessKeys(text);
    return text.trimmed();
}

// A caption as it is read before its figure: its own name where it has one, else its text.
QString captionText(const QLabel *caption) {
    // A caption that is itself read as shown goes by its text even when it has an accessible name.
    QString text = isReadAsShown(*caption) || caption->accessibleName().isEmpty()
                       ? shownText(caption)
                       : caption->accessibleName();
    // "Total" and "Total:" both come out as "Total:", while an empty caption stays empty and
    // doesn't become a bare colon.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char(':')))
        text += QLatin1Char(':');
    return text;
}

// A figure: read as it is shown at the moment it is asked for, after its caption.
class AccessibleFigure : public QAccessibleWidget {
  public:
    explicit AccessibleFigure(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // A spoken form, where there is one, replaces the text on the label. With the caption
        // "Balance" and the text "12.50" the name becomes "Balance: 12.50"; with nothing shown it
        // is the caption alone, without a space at its end.
        const QString spoken = spokenForm(*label());
        QString shown = spoken.isEmpty() ? shownText(label()) : spoken;
        const QLabel *caption = captionOf(*label());
        if (caption == nullptr)
            return shown;
        const QString before = captionText(caption);
        return shown.isEmpty() ? before : before + QLatin1Char(' ') + shown;
    }

    [[nodiscard]] QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found =
            QAccessibleWidget::relations(match);
        // Qt's own list goes by buddies and group boxes, so a caption known only to captionOf()
        // has to be added. It is added only when the caller's flags ask for labels.
        if (QLabel *caption = captionOf(*label());
            caption != nullptr && (match & QAccessible::Label) != 0)
            found.append({interfaceOf(caption), QAccessible::Label});
        return found;
    }

  private:
    [[nodiscard]] QLabel *label() const { return static_cast<QLabel *>(widget()); }
};

// A group of controls that answer one question: named by it, as a group box is.
class AccessibleGroup : public QAccessibleWidget {
  public:
    explicit AccessibleGroup(QWidget *group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    // Its controls, without the captions that only repeat the group's name.
    [[nodiscard]] int childCount() const override { return static_cast<int>(children().size()); }
    [[nodiscard]] QAccessibleInterface *child(int index) const override {
        // Built anew on each call, so an index holds only as long as the group's children and
        // their marks stay as they are.
        const QList<QObject *> list = children();
        return index >= 0 && index < list.size() ? interfaceOf(list[index]) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override {
        return child != nullptr ? static_cast<int>(children().indexOf(child->object())) : -1;
    }

  private:
    // The count, the lookup by index and the lookup by interface all go through this list, which
    // keeps them in step. Dialogs whose parent is the group are windows and don't belong to it,
    // and neither do widgets marked by leaveUnspoken().
    [[nodiscard]] QList<QObject *> children() const {
        QList<QObject *> list;
        for (QObject *object : widget()->children()) {
            auto *control = qobject_cast<QWidget *>(object);
            if (control != nullptr && !control->isWindow() &&
                !control->property(unspokenProperty).toBool())
                list.append(control);
        }
        return list;
    }
};

// The button that heads a row of a label grid: an option button named after its row, which
// gives the row's figures as its description. Its checked state says whether it is selected.
class AccessibleRowButton : public QAccessibleWidget {
  public:
    // The row number is the one LabelGrid::ofButton() gave the factory, and it stays fixed for the
    // life of the interface.
    AccessibleRowButton(QAbstractButton *button, LabelGrid *grid, int row)
        : QAccessibleWidget(button, QAccessible::RadioButton), grid_(grid), row_(row) {}

    // text() reaches through grid_ without a test of its own, so the interface has to count as
    // invalid once the grid is gone, even if the button still lives.
    [[nodiscard]] bool isValid() const override {
        return QAccessibleWidget::isValid() && !grid_.isNull();
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            // A description set on the button itself goes before the row's figures. Those are
            // fetched at the moment of asking, so they match what the grid holds then.
            const QString own = widget()->accessibleDescription();
            return own.isEmpty() ? grid_->rowFigures(row_) : own;
        }
        return QAccessibleWidget::text(t);
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued as in AccessibleLink. click() acts as a press by the person would, so a disabled
        // button does nothing.
        QPointer<QAbstractButton> target = button();
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (!target.isNull())
                    target->click();
            },
            Qt::QueuedConnection);
    }

  private:
    [[nodiscard]] QAbstractButton *button() const {
        return static_cast<QAbstractButton *>(widget());
    }
    QPointer<LabelGrid> grid_;
    int row_;
};

// What a window says of its own accord: a notification, which a screen reader speaks when it
// shows.
class AccessibleAnnouncer : public QAccessibleWidget {
  public:
    explicit AccessibleAnnouncer(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        // announce() sets this property before it shows the widget, so a reader that asks because
        // of the showing gets the new text.
        if (t == QAccessible::Name)
            return widget()->property(announcementProperty).toString();
        return QAccessibleWidget::text(t);
    }
};

// A label grid as a table: its children are the cells of the rows in use, row by row.
class AccessibleGridTable : public QAccessibleObject, public QAccessibleTableInterface {
  public:
    explicit AccessibleGridTable(LabelGrid *grid) : QAccessibleObject(grid) {}

    // Qt learns of the table side only through this call. The cast is needed because the two bases
    // lie at different addresses inside the object, and a void pointer can't be adjusted
    // afterwards.
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return nullptr;
    }

    [[nodiscard]] QWindow *window() const override {
        // The grid's window() is the widget that holds it; the second window() climbs to the
        // top-level widget, which is the one with a native window. The handle is null until that
        // window has been created.
        return grid()->window()->window()->windowHandle();
    }
    [[nodiscard]] QAccessibleInterface *parent() const override {
        return interfaceOf(grid()->window());
    }
    [[nodiscard]] int childCount() const override { return rowCount() * columnCount(); }
    [[nodiscard]] QAccessibleInterface *child(int index) const override {
        // Children are numbered row by row: with 4 columns, child 9 is row 9 / 4 = 2, column 9 % 4
        // = 1. The test for no columns guards the division, and an index past the end is caught by
        // the row check in cellAt().
        if (index < 0 || columnCount() == 0)
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override {
        int row = 0;
        int column = 0;
        const auto *label = child != nullptr ? qobject_cast<QLabel *>(child->object()) : nullptr;
        if (label == nullptr || !grid()->find(label, row, column))
            return -1;
        // find() gives the grid's own row number, while the table counts only the rows in use. If
        // those are 0, 2 and 5, a label in row 5, column 1 of 4 columns is child 2 * 4 + 1 = 9. A
        // label in a row out of use is no child.
        const std::vector<int> &used = grid()->tableRows();
        const auto at = std::find(used.begin(), used.end(), row);
        if (at == used.end())
            return -1;
        return static_cast<int>(at - used.begin()) * columnCount() + column;
    }
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override {
        // Asks each cell for its rectangle in turn. A point in the space between cells belongs to
        // none of them and gives null, as does a place without a label.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *cell = child(i);
            if (cell != nullptr && cell->rect().contains(x, y))
                return cell;
        }
        return nullptr;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? grid()->name() : QString();
    }
    [[nodiscard]] QRect rect() const override {
        // The table's rectangle is the union of its cells' rectangles. It starts as a null
        // rectangle, which a union ignores, and stays null when no row is in use.
        QRect united;
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface *cell = child(i))
                united |= cell->rect();
        return united;
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::Table; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        // The table is as visible as the widget that holds the grid.
        state.invisible = !grid()->window()->isVisible();
        state.readOnly = true;
        return state;
    }

    [[nodiscard]] QAccessibleInterface *caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface *summary() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface *cellAt(int row, int column) const override {
        // row is a position among the rows in use, and tableRows() turns it into the grid's own
        // number. Every method of the table interface counts rows in this way; only calls to the
        // grid take its own numbers.
        const std::vector<int> &used = grid()->tableRows();
        if (row < 0 || row >= static_cast<int>(used.size()))
            return nullptr;
        return interfaceOf(grid()->cell(used[static_cast<std::size_t>(row)], column));
    }
    [[nodiscard]] int selectedCellCount() const override {
        // Rows are selected whole, so the number of selected cells follows from the rows.
        return selectedRowCount() * columnCount();
    }
    [[nodiscard]] QList<QAccessibleInterface *> selectedCells() const override {
        QList<QAccessibleInterface *> cells;
        for (int row : selectedRows())
            for (int c = 0; c < columnCount(); ++c)
                cells.append(cellAt(row, c));
        return cells;
    }
    [[nodiscard]] QString columnDescription(int column) const override {
        // The header is cleaned like a naming label, so "Amount:" is read as "Amount". A column
        // without a header has an empty description.
        const QLabel *header = grid()->columnHeader(column);
        return header != nullptr ? withoutColon(header->text()) : QString();
    }
    [[nodiscard]] QString rowDescription(int row) const override {
        // The row goes by whatever its first cell gives as its name, so the first column should
        // hold the text that tells the rows apart.
        const QAccessibleInterface *first = cellAt(row, 0);
        return first != nullptr ? first->text(QAccessible::Name) : QString();
    }
    [[nodiscard]] int selectedColumnCount() const override { return 0; }
    [[nodiscard]] int selectedRowCount() const override {
        return static_cast<int>(selectedRows().size());
    }
    [[nodiscard]] int columnCount() const override { return grid()->columnCount(); }
    [[nodiscard]] int rowCount() const override {
        return static_cast<int>(grid()->tableRows().size());
    }
    [[nodiscard]] QList<int> selectedColumns() const override { return {}; }
    // A row is selected when its button is checked. The numbers returned are positions among the
    // rows in use, so they can be passed to cellAt() and isRowSelected() as they are. A row
    // without a button never appears here.
    [[nodiscard]] QList<int> selectedRows() const override {
        QList<int> rows;
        const std::vector<int> &used = grid()->tableRows();
        for (std::size_t i = 0; i < used.size(); ++i)
            if (const QAbstractButton *button = grid()->rowButton(used[i]);
                button != nullptr && button->isChecked())
                rows.append(static_cast<int>(i));
        return rows;
    }
    [[nodiscard]] bool isColumnSelected(int) const override { return false; }
    [[nodiscard]] bool isRowSelected(int row) const override {
        return selectedRows().contains(row);
    }
    // Selecting a row is what its button does.
    bool selectRow(int row) override {
        const std::vector<int> &used = grid()->tableRows();
        if (row < 0 || row >= static_cast<int>(used.size()))
            return false;
        QAbstractButton *button = grid()->rowButton(used[static_cast<std::size_t>(row)]);
        if (button == nullptr) // the totals row
            return false;
        // Done at once and not from the event loop, so the row is checked by the time the caller
        // gets its answer. setChecked() emits toggled() but not clicked(), so only what listens to
        // toggled() hears of a selection made this way.
        button->setChecked(true);
        return true;
    }
    // Selection lives in the row buttons: there is none for columns, and a request to unselect a
    // row is refused with false.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to do on a change, because the table stores no rows or cells: each answer is taken
    // from the grid.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

  private:
    [[nodiscard]] LabelGrid *grid() const { return static_cast<LabelGrid *>(object()); }
};

// A label of a label grid: a cell of its table, under its column's header, in the row its
// button heads.
class AccessibleGridCell : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    AccessibleGridCell(QLabel *label, LabelGrid *grid)
        : QAccessibleWidget(label, QAccessible::Cell), grid_(grid) {}

    void *interface_cast(QAccessible::InterfaceType type) override {
        // The cast has the same reason as in the table. Other requests go to QAccessibleWidget, so
        // that a cell keeps the interfaces each widget has, such as the one for actions.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The methods below use grid_ without testing it, so they may only be called while this holds.
    [[nodiscard]] bool isValid() const override {
        return QAccessibleWidget::isValid() && !grid_.isNull();
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    // The table, not the widget that holds the label. AccessibleWindow lists the grid in place of
    // its labels, so with the widget as parent a reader going up from a cell would reach an object
    // that doesn't list it as a child.
    [[nodiscard]] QAccessibleInterface *parent() const override { return interfaceOf(grid_); }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectable = true;
        state.selected = isSelected();
        return state;
    }

    [[nodiscard]] bool isSelected() const override {
        int row = 0;
        int column = 0;
        // The cell has no selection of its own: it shares that of the button heading its row. A
        // label the grid doesn't find, or one in a row without a button, is not selected.
        if (!grid_->find(label(), row, column))
            return false;
        const QAbstractButton *button = grid_->rowButton(row);
        return button != nullptr && button->isChecked();
    }
    [[nodiscard]] QList<QAccessibleInterface *> columnHeaderCells() const override {
        int row = 0;
        int column = 0;
        if (!grid_->find(label(), row, column))
            return {};
        return {interfaceOf(grid_->columnHeader(column))};
    }
    [[nodiscard]] QList<QAccessibleInterface *> rowHeaderCells() const override {
        int row = 0;
        int column = 0;
        // A row that no button heads, such as the totals row, has no header cell and gives an
        // empty list, not a list with a null in it.
        if (!grid_->find(label(), row, column) || grid_->rowButton(row) == nullptr)
            return {};
        return {interfaceOf(grid_->rowButton(row))};
    }
    [[nodiscard]] int columnIndex() const override {
        int row = 0;
        int column = -1;
        grid_->find(label(), row, column);
        return column;
    }
    [[nodiscard]] int rowIndex() const override {
        int row = -1;
        int column = 0;
        if (!grid_->find(label(), row, column))
            return -1;
        // Turns the grid's row number into the position the table uses: with the rows 0, 2 and 5
        // in use, a label in row 2 has the index 1. A row out of use gives -1.
        const std::vector<int> &used = grid_->tableRows();
        const auto at = std::find(used.begin(), used.end(), row);
        return at == used.end() ? -1 : static_cast<int>(at - used.begin());
    }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface *table() const override { return interfaceOf(grid_); }

  private:
    [[nodiscard]] const QLabel *label() const { return static_cast<const QLabel *>(widget()); }
    QPointer<LabelGrid> grid_;
};

// One row of a list box.
class AccessibleListRow : public QAccessibleInterface {
  public:
    // Stands for a position, not for an item: it speaks for whatever item is at that row when
    // asked. Sorting or refilling the list therefore needs no new interface, and one whose row is
    // gone becomes valid again when the list grows back.
    AccessibleListRow(ListBox *list, int row) : list_(list), row_(row) {}

    [[nodiscard]] bool isValid() const override { return !list_.isNull() && row_ < list_->count(); }
    // A row is a list item and no QObject, so Qt can't find this interface through an object.
    // AccessibleListBox registers it and finds it again by its id.
    [[nodiscard]] QObject *object() const override { return nullptr; }
    [[nodiscard]] QWindow *window() const override { return list_->window()->windowHandle(); }
    [[nodiscard]] QAccessibleInterface *parent() const override { return interfaceOf(list_); }
    [[nodiscard]] QAccessibleInterface *child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    [[nodiscard]] QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        const QListWidgetItem *item = list_->item(row_);
        if (item == nullptr)
            return {};
        return t == QAccessible::Name ? item->text() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    [[nodiscard]] QRect rect() const override {
        const QListWidgetItem *item = list_->item(row_);
        if (item == nullptr)
            return {};
        const QRect inView = list_->visualItemRect(item);
        // visualItemRect() counts from the corner of the viewport, while a screen reader expects
        // places on the screen. Only the corner needs mapping, as the size stays the same.
        return QRect(list_->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        const QListWidgetItem *item = list_->item(row_);
        if (item == nullptr) {
            // The list can shrink between two calls of the reader; a row that is gone says only
            // that it is invalid.
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = item->isSelected();
        state.focusable = true;
        state.focused = list_->hasFocus() && list_->currentRow() == row_;
        state.readOnly = true;
        const QRect inView = list_->visualItemRect(item);
        // A row scrolled out of the viewport is offscreen but not invisible: it is still part of
        // the list and can be reached by scrolling. Invisible goes with the whole list.
        if (!list_->isVisible() || !list_->viewport()->rect().intersects(inView))
            state.offscreen = true;
        state.invisible = !list_->isVisible();
        return state;
    }

  private:
    QPointer<ListBox> list_;
    int row_;
};

// A list box: a list of its rows, named by the heading tied to it, which it names as its label.
class AccessibleListBox : public QAccessibleWidget {
  public:
    explicit AccessibleListBox(ListBox *list) : QAccessibleWidget(list, QAccessible::List) {}
    ~AccessibleListBox() override {
        // Qt holds the registered rows under their ids. With no object whose end could take them
        // along, they have to be deleted here.
        for (const QAccessible::Id id : std::as_const(rows_))
            QAccessible::deleteAccessibleInterface(id);
    }
    // Two copies would hold the same ids and delete them twice.
    AccessibleListBox(const AccessibleListBox &) = delete;
    AccessibleListBox &operator=(const AccessibleListBox &) = delete;

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            // The value is the text of the current row, which isn't necessarily a selected one.
            // Without a current row it is empty.
            const QListWidgetItem *current = list()->currentItem();
            return current != nullptr ? current->text() : QString();
        }
        return QAccessibleWidget::text(t);
    }
    [[nodiscard]] int childCount() const override { return list()->count(); }
    [[nodiscard]] QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= list()->count())
            return nullptr;
        // A row's interface is made when first asked for and then kept, so the same row gives the
        // same pointer, which indexOfChild() relies on. Entries of rows that have since been
        // removed stay in the table and serve again if the list grows.
        auto found = rows_.constFind(index);
        if (found == rows_.constEnd())
            found = rows_.insert(index, QAccessible::registerAccessibleInterface(
                                            new AccessibleListRow(list(), index)));
        return QAccessible::accessibleInterface(found.value());
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override {
        if (child == nullptr)
            return -1;
        // Rows have no object to compare, so the pointers themselves are compared. An entry at or
        // past the present count belongs to a removed row and is no child now.
        for (auto row = rows_.constBegin(); row != rows_.constEnd(); ++row)
            if (QAccessible::accessibleInterface(row.value()) == child)
                return row.key() < list()->count() ? row.key() : -1;
        return -1;
    }
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override {
        // The point comes in screen coordinates, while itemAt() expects those of the viewport.
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QListWidgetItem *item = list()->itemAt(at);
        return item != nullptr ? child(list()->row(item)) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface *focusChild() const override {
        // Focus without a current row is possible; currentRow() is then -1, which child() turns
        // into null.
        return list()->hasFocus() ? child(list()->currentRow()) : nullptr;
    }
    [[nodiscard]] QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found =
            QAccessibleWidget::relations(match);
        // Qt finds a label by its buddy without help, so the naming label is added only when it
        // isn't in the list yet. Otherwise the same label would be listed twice.
        if ((match & QAccessible::Label) != 0) {
            if (QLabel *label = namingLabel(widget());
                label != nullptr &&
                std::none_of(found.begin(), found.end(),
                             [label](const auto &r) { return r.first->object() == label; }))
                found.append({interfaceOf(label), QAccessible::Label});
        }
        return found;
    }

  private:
    [[nodiscard]] ListBox *list() const { return static_cast<ListBox *>(widget()); }
    // From the row's position to the id Qt gave its interface. It is mutable because child() is
    // const and fills it on demand.
    mutable QHash<int, QAccessible::Id> rows_;
};

// One of the program's windows: a frame, or a dialog for the secondary windows that have a
// dialog's frame. The role follows the window's flags, which some windows set after they are
// built.
class AccessibleWindow : public QAccessibleWidget {
  public:
    explicit AccessibleWindow(QWidget *window) : QAccessibleWidget(window) {}

    // The window's controls, with the labels of a label grid replaced by the grid's table.
    [[nodiscard]] int childCount() const override { return static_cast<int>(children().size()); }
    [[nodiscard]] QAccessibleInterface *child(int index) const override {
        const QList<QObject *> list = children();
        return index >= 0 && index < list.size() ? interfaceOf(list[index]) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override {
        return child != nullptr ? static_cast<int>(children().indexOf(child->object())) : -1;
    }

    [[nodiscard]] QAccessible::Role role() const override {
        // A widget put inside another one stops being a window, and its interface then reports a
        // plain client area.
        if (!widget()->isWindow())
            return QAccessible::Client;
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }

  private:
    [[nodiscard]] QList<QObject *> children() const {
        const QList<LabelGrid *> grids =
            widget()->findChildren<LabelGrid *>(Qt::FindDirectChildrenOnly);
        QList<QObject *> list;
        for (QObject *object : widget()->children()) {
            // As the toolkit counts a widget's children: no windows, menus or focus frames.
            auto *control = qobject_cast<QWidget *>(object);
            if (control == nullptr || control->isWindow() || qobject_cast<QMenu *>(control) ||
                qobject_cast<QFocusFrame *>(control) ||
                control->property(unspokenProperty).toBool())
                continue;
            // The first label of a grid puts the grid into the list at that label's place, and the
            // later ones find it there and add nothing. With the children A, cell, cell, B the
            // result is A, grid, B, so the table is read where its labels stand.
            const auto grid =
                std::find_if(grids.begin(), grids.end(),
                             [control](const LabelGrid *g) { return g->owns(control); });
            if (grid == grids.end())
                list.append(control);
            else if (!list.contains(*grid))
                list.append(*grid);
        }
        return list;
    }
};

// Qt calls this with the object's own class name and then with those of its base classes, until an
// interface comes back. Null therefore means "not mine": Qt's own interfaces or the next base
// class get their turn. Comparing with one exact name also catches classes derived from it, unless
// something answered for the derived name first.
QAccessibleInterface *accessibleFactory(const QString &className, QObject *object) {
    if (object == nullptr)
        return nullptr;
    // Matched by type, whatever class name is being tried, and before the test for widgets that
    // everything below relies on.
    if (auto *grid = qobject_cast<LabelGrid *>(object))
        return new AccessibleGridTable(grid);
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new AccessibleLink(static_cast<LinkLabel *>(widget));
    if (className == QLatin1String("QLabel")) {
        // Asked before isReadAsShown(), so a label inside a grid is a cell even when both would
        // fit.
        if (LabelGrid *grid = LabelGrid::ofCell(widget))
            return new AccessibleGridCell(static_cast<QLabel *>(widget), grid);
        if (isReadAsShown(*static_cast<QLabel *>(widget)))
            return new AccessibleFigure(static_cast<QLabel *>(widget));
    }
    // Only a button that heads a row of a grid is taken here; the others fall through and keep the
    // interface Qt has for them.
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        int row = 0;
        if (LabelGrid *grid = LabelGrid::ofButton(button, row))
            return new AccessibleRowButton(button, grid, row);
    }
    if (className == QLatin1String("QWidget") && !widget->isWindow()) {
        // Announcers and groups are plain widgets told apart by a property alone. An interface
        // made before the property was set is of another class, which is why nameAsGroup() and
        // announce() discard it.
        if (widget->property(announcerProperty).toBool())
            return new AccessibleAnnouncer(widget);
        if (widget->property(groupProperty).toBool())
            return new AccessibleGroup(widget);
    }
    if (className == QLatin1String(ListBox::staticMetaObject.className()))
        return new AccessibleListBox(static_cast<ListBox *>(widget));
    if (className == QLatin1String("QComboBox"))
        return new AccessibleDropDown(static_cast<QComboBox *>(widget));
    // Plain widgets that are windows: dialogs, message boxes and main windows of the toolkit
    // have interfaces of their own before the search reaches QWidget.
    if (className == QLatin1String("QWidget") && widget->isWindow() &&
        (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog))
        return new AccessibleWindow(widget);
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The initialiser of a static runs once, however often the function is called.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}

void nameAsGroup(QWidget *group, const QString &name) {
    // The order matters: the factory goes by the property, an interface made earlier has to go,
    // and setting the name sends an event that may lead to the new one being made.
    group->setProperty(groupProperty, true);
    forgetAccessibleInterface(*group);
    group->setAccessibleName(name);
}

void leaveUnspoken(QWidget *widget) {
    // The mark acts on the lists that groups and windows build. The widget's own interface stays
    // as it is.
    widget->setProperty(unspokenProperty, true);
    // The window's list of what it holds changed.
    if (QAccessible::isActive() && widget->parentWidget() != nullptr) {
        QAccessibleEvent event(widget->parentWidget(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

void announce(QWidget *window, const QString &text) {
    QWidget *announcer = nullptr;
    // Each window has one announcer, made on first use and found again by its property. The search
    // stops at direct children, so the announcer of a dialog that belongs to the window isn't
    // taken for the window's own.
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->property(announcerProperty).toBool())
            announcer = child;
    if (announcer == nullptr) {
        announcer = new QWidget(window);
        announcer->setObjectName(QStringLiteral("announcer"));
        // Marked before its interface is discarded, so that the next one made is an
        // AccessibleAnnouncer.
        announcer->setProperty(announcerProperty, true);
        forgetAccessibleInterface(*announcer);
        // Nothing to see: the window shows the same news in its own way.
        announcer->setGeometry(0, 0, 0, 0);
        announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
        announcer->setFocusPolicy(Qt::NoFocus);
    }
    // Set before the widget is shown, because the text is read from here when the notification
    // appears.
    announcer->setProperty(announcementProperty, text);
    // Shown anew, a notification is spoken once, whatever it said before.
    announcer->hide();
    // In a hidden or minimized window nothing is spoken. Having been hidden explicitly, the
    // announcer doesn't appear with the window later on either, so old news isn't read out then.
    if (window->isVisible() && !window->isMinimized())
        announcer->show();
}

void FollowedChanges::changed(QWidget *object, QAccessible::Event type) {
    // Only a change in the control that has the focus, in a window that can be seen, is passed on.
    if (!QAccessible::isActive() || object == nullptr || !object->hasFocus() ||
        !object->isVisible() || object->window()->isMinimized())
        return;
    // At most one event a second for each FollowedChanges object, whatever the control or type.
    // Changes in between are dropped, not saved up: after an event at 0 ms, a change at 400 ms is
    // lost and one at 1000 ms goes out. The first one passes because sent_ hasn't been started.
    if (sent_.isValid() && sent_.elapsed() < 1000)
        return;
    sent_.start();
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

void nameAfterLabel(QWidget *control, QLabel *label, const QString &name) {
    // The buddy lets the label's access key move the focus to the control. The property is what
    // namingLabel() looks at first, so the tie also holds for controls whose interface asks for it
    // there.
    label->setBuddy(control);
    control->setProperty(labelProperty, QVariant::fromValue<QObject *>(label));
    // An empty name means the label's own text, so "&Account:" names its control "Account".
    const QString text = name.isEmpty() ? withoutColon(label->text()) : name;
    // Only a real change reaches a screen reader as a new name.
    const auto giveName = [&text](QWidget *widget) {
        if (widget->accessibleName() != text)
            widget->setAccessibleName(text);
    };
    giveName(control);
    // The text field of an editable combo box is a widget with an interface of its own, so it
    // needs the name as well.
    if (auto *combo = qobject_cast<QComboBox *>(control); combo != nullptr && combo->lineEdit())
        giveName(combo->lineEdit());
}

} // namespace larkwell::ui
