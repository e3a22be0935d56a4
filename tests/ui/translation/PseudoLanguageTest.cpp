// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in a test language that marks each text it translates, «thus». A text that a
// window shows without the marks never went through the translation system, and would stay
// English in every language, unless it is data: a person's name, a figure, a date, the text of
// a file or of the user's own templates.

#include "MainWindowHarness.h"
#include "People.h"
#include "WindowTesting.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Translation.h"
#include "ui/main/WindowRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

using namespace larkwell;
using larkwell::testing::MainWindowHarness;
using larkwell::testing::peopleFileText;

namespace {

// Marks every text it is asked for, in characters that the core's Windows-1252 texts can hold.
class MarkingTranslator : public QTranslator {
  public:
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char *context, const char *source,
                                    const char *disambiguation, int n) const override {
        (void)context;
        (void)disambiguation;
        (void)n;
        return QStringLiteral("\u00AB") + QString::fromUtf8(source) + QStringLiteral("\u00BB");
    }
};

// What may show unmarked: the people of the fixture, the journal's entry, the program's name, and
// the parts of the files' own format that a window shows as the file will hold them: the stamp of
// a journal entry and the minutes field's "Skip", which the milestones file stores as it is.
const QStringList dataTexts = {QStringLiteral("Sam Lee"),      QStringLiteral("Ann"),
                               QStringLiteral("A first day."), QStringLiteral("Larkwell"),
                               QStringLiteral("Date: "),       QStringLiteral("Skip")};

// Controls whose items are data in every language: the currency symbols of the entry window.
const QStringList dataControls = {QStringLiteral("Combo7")};

// The text without its marked parts (marks may nest: a marked text holds marked arguments),
// without data, and without what holds no words: addresses, numbers, signs.
QString unmarkedRest(QString text) {
    static const QRegularExpression marked(QStringLiteral("\u00AB[^\u00AB\u00BB]*\u00BB"));
    static const QRegularExpression address(QStringLiteral("(https?://|www\\.)\\S+"));
    for (qsizetype length = -1; length != text.size();) {
        length = text.size();
        text.remove(marked);
    }
    text.remove(address);
    for (const QString &data : dataTexts)
        text.remove(data);
    return text;
}

bool hasWords(const QString &text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    return word.match(text).hasMatch();
}

// Every text a person or a screen reader meets in the window, each with where it was found.
QList<QPair<QString, QString>> shownTexts(QWidget *window) {
    QList<QPair<QString, QString>> texts;
    const auto add = [&texts](const QWidget *widget, const char *what, const QString &text) {
        if (!text.isEmpty())
            texts.append(
                {QStringLiteral("%1 (%2) %3")
                     .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()),
                          QLatin1String(what)),
                 text});
    };
    add(window, "title", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (widget != window && !widget->isVisibleTo(window))
            continue;
        add(widget, "tool tip", widget->toolTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, "text",
                label->textFormat() == Qt::PlainText
                    ? label->text()
                    : QTextDocumentFragment::fromHtml(label->text()).toPlainText());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, "text", button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(widget, "title", group->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                add(widget, "tab", tabs->tabText(i));
                add(widget, "tab tool tip", tabs->tabToolTip(i));
            }
        if (auto *combo = qobject_cast<QComboBox *>(widget);
            combo != nullptr && !dataControls.contains(combo->objectName()))
            for (int i = 0; i < combo->count(); ++i) {
                add(widget, "item", combo->itemText(i));
                add(widget, "item tool tip", combo->itemData(i, Qt::ToolTipRole).toString());
            }
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(widget, "placeholder", edit->placeholderText());
        if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
            add(widget, "placeholder", edit->placeholderText());
        if (auto *edit = qobject_cast<QTextEdit *>(widget))
            add(widget, "placeholder", edit->placeholderText());
        if (auto *view = qobject_cast<QAbstractItemView *>(widget);
            view != nullptr && view->model() != nullptr) {
            const QAbstractItemModel *model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                add(widget, "header",
                    model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
            // The rows a person sees first are enough: the rest are made the same way.
            for (int row = 0; row < std::min(model->rowCount(), 40); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    add(widget, "row", model->index(row, column).data().toString());
        }
    }
    return texts;
}

} // namespace

class PseudoLanguageTest : public QObject, public MainWindowHarness {
    Q_OBJECT

    MarkingTranslator translator_;

    static QWidget *shownWindow(const char *form) {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(form) && window->isVisible())
                return window;
        return nullptr;
    }

  private slots:
    void initTestCase() { ui::installProgramTranslator(&translator_); }
    void cleanupTestCase() { ui::removeProgramTranslator(&translator_); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The walk finds what it must: a marked text passes, an unmarked one does not, data does.
    void theWalkTellsMarkedFromUnmarked_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unmarked");
        QTest::newRow("marked") << QStringLiteral("\u00ABQuit\u00BB") << false;
        QTest::newRow("nested") << QStringLiteral(
                                       "\u00AB\u00ABAnn\u00BB has \u00AB2 Days\u00BB\u00BB")
                                << false;
        QTest::newRow("plain") << QStringLiteral("Quit") << true;
        QTest::newRow("half") << QStringLiteral("\u00ABMoney saved:\u00BB in all") << true;
        QTest::newRow("name") << QStringLiteral("Sam Lee") << false;
        QTest::newRow("figures") << QStringLiteral("$1,234.56  12/19/2026 07:45:12") << false;
        QTest::newRow("address") << QStringLiteral("https://larkwell.example.org/") << false;
    }
    void theWalkTellsMarkedFromUnmarked() {
        QFETCH(QString, text);
        QFETCH(bool, unmarked);
        QCOMPARE(hasWords(unmarkedRest(text)), unmarked);
    }

    void everyWindowShowsOnlyTranslatedTexts_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << QStringLiteral("main");
        for (const ui::WindowEntry &entry : ui::windowRegistry())
            if (entry.id != ui::WindowId::Journal)
                QTest::newRow(entry.key) << QString::fromLatin1(entry.key);
        for (const char *name : {"journal-writing", "journal-reading", "cravings-ride"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void everyWindowShowsOnlyTranslatedTexts() {
        QFETCH(QString, window);
        dir->write("brenvale.dat",
                   peopleFileText({{"12/19/2026", "07:45:12", "20", "2.15", "Ann"},
                                   {"03/14/2019", "08:30:00", "15", "6.10", "Sam Lee"}}));
        dir->write("bvj0.txt", "Date: 12/19/2026 09:00:00\r\nA first day.\r\n\r\n");
        open();
        form->progress().setPluginSearchPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        form->setBackupPluginPath({QStringLiteral(LARKWELL_PLUGIN_BUILD_DIR)});
        services->messages.clear();
        QWidget *shown = window == QLatin1String("main") ? shownWindow("Form1") : nullptr;
        for (const ui::WindowEntry &entry : ui::windowRegistry()) {
            const bool journal =
                entry.id == ui::WindowId::Journal && window.startsWith(QLatin1String("journal-"));
            const bool ride =
                entry.id == ui::WindowId::Cravings && window == QLatin1String("cravings-ride");
            if (window != QLatin1String(entry.key) && !journal && !ride)
                continue;
            form->openWindow(entry.id);
            shown = shownWindow(entry.objectName);
            QVERIFY2(shown != nullptr,
                     qPrintable(window +
                                QString::fromStdString(services->messageTexts().empty()
                                                           ? std::string()
                                                           : services->messageTexts().front())));
            if (journal)
                emit shown
                    ->findChild<ui::LinkLabel *>(window.endsWith(QLatin1String("writing"))
                                                     ? QStringLiteral("Label6")
                                                     : QStringLiteral("Label5"))
                    ->clicked();
            if (ride)
                shown->findChild<QAbstractButton *>(QStringLiteral("rideButton"))->click();
        }
        QVERIFY2(shown != nullptr, qPrintable(window));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCoreApplication::processEvents();
        QStringList unmarked;
        for (const auto &[where, text] : shownTexts(shown))
            if (hasWords(unmarkedRest(text)))
                unmarked << QStringLiteral("%1: \"%2\"").arg(where, text.left(80));
        unmarked.removeDuplicates();
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(PseudoLanguageTest)
#include "PseudoLanguageTest.moc"
