#include "ui/foundation/Accessibility.h"

#include "ui/foundation/LinkLabel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>

namespace larkwell::ui {

namespace {

// Key of the dynamic property that nameAfterLabel() writes and namingLabel() reads. The label is
// stored as a QObject pointer, so the reader has to cast it back to QLabel.
constexpr const char *labelProperty = "larkwellNamingLabel";

// The label tied to a control by nameAfterLabel(), or else a label of the same window that has
// the control as its buddy.
QLabel *namingLabel(const QWidget *control) {
    // A control without the property yields an empty QVariant, whose value is a null pointer;
    // qobject_cast passes null through, so the search goes on to the buddies.
    if (auto *label = qobject_cast<QLabel *>(control->property(labelProperty).value<QObject *>()))
        return label;
    // The search covers the whole window at any depth, because a label need not share the
    // control's parent. If several labels have the same buddy, the first one found wins.
    for (QLabel *label : control->window()->findChildren<QLabel *>()) {
        if (label->buddy() == control)
            return label;
    }
    return nullptr;
}

// Turns a caption into a spoken name. The text is trimmed before the colon test, so a colon
// followed by spaces still counts as the last character, and again afterwards for a space before
// it: "&Name : " becomes "Name". One colon at most is removed, and none inside the text.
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
        // A name set explicitly on the widget takes precedence over the caption, which is passed
        // on as it stands.
        if (t == QAccessible::Name) {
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
        // The label is also the context object of the queued call: Qt drops the call if the label
        // is destroyed before the event loop gets to it. The lambda's own QPointer check guards
        // the same case.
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
    // The cast is unchecked. It holds because accessibleFactory() creates this class only for
    // objects whose class, or a base of it, is LinkLabel.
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
            const QString name = widget()->accessibleName();
            if (!name.isEmpty())
                return name;
            const QLabel *label = namingLabel(widget());
            return label != nullptr ? withoutColon(label->text()) : QString();
        }
        case QAccessible::Value:
            return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The numbering is fixed: 0 is the drop-down list, 1 the text field, which exists only while
    // the combo box is editable. child() and indexOfChild() have to keep to the same order.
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
        // Qt makes the combo box the focus proxy of its text field, so the combo box is the one
        // that has the focus while the user types. Asking the text field instead would find no
        // focus.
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
        QPointer<QComboBox> target = combo();
        // Queued for the same reason as a link's press: opening the list must not happen inside
        // the assistive technology's call.
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (target.isNull())
                    return;
                // One action both opens and closes the list. Visibility is tested when the queued
                // call runs, not when it was requested, so two requests in a row open the list and
                // close it again.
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

// One of the program's windows: a frame, or a dialog for the secondary windows that have a
// dialog's frame. The role follows the window's flags, which some windows set after they are
// built.
class AccessibleWindow : public QAccessibleWidget {
  public:
    explicit AccessibleWindow(QWidget *window) : QAccessibleWidget(window) {}

    [[nodiscard]] QAccessible::Role role() const override {
        // A window can be placed inside another widget later on; it then reports itself as a plain
        // client area.
        if (!widget()->isWindow())
            return QAccessible::Client;
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

QAccessibleInterface *accessibleFactory(const QString &className, QObject *object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new AccessibleLink(static_cast<LinkLabel *>(widget));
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
    // The static variable is initialized once, so repeated calls install the factory a single
    // time. Qt keeps the interface it has made for an object, so anything queried before this call
    // retains its earlier one.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    (void)installed;
}

void nameAfterLabel(QWidget *control, QLabel *label, const QString &name) {
    label->setBuddy(control);
    control->setProperty(labelProperty, QVariant::fromValue<QObject *>(label));
    const QString text = name.isEmpty() ? withoutColon(label->text()) : name;
    control->setAccessibleName(text);
    if (auto *combo = qobject_cast<QComboBox *>(control); combo != nullptr && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(text);
}

} // namespace larkwell::ui
