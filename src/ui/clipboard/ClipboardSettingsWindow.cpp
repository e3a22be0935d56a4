#include "ui/clipboard/ClipboardSettingsWindow.h"

#include "core/clipboard/ClipboardSettings.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/LinkLabel.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include <array>

namespace larkwell::ui {

namespace {

// The right edge of the two text boxes; the labels above them may reach that far.
constexpr int boxesLeft = 2790;
constexpr int boxesWidth = 5595;
constexpr int boxesRight = boxesLeft + boxesWidth;

const QColor previewBackground(0xFF, 0xE0, 0xC0);

// A template as the editor shows it: the document breaks lines at "\n".
QString editorText(const std::string &cp1252) {
    QString text = toQt(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The editor's text with CR LF line breaks. The raw text keeps non-breaking spaces, which the
// plain text of the document would turn into blanks.
std::string storedText(const QPlainTextEdit *edit) {
    const QString raw = edit->document()->toRawText();
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    for (const QChar ch : raw) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator ||
            ch == QLatin1Char('\n')) {
            text += QStringLiteral("\r\n");
        } else if (ch.unicode() != 0xFDD0 && ch.unicode() != 0xFDD1) {
            // 0xFDD0 and 0xFDD1 mark frame boundaries inside the document, not text.
            text += ch;
        }
    }
    return fromQt(text);
}

// A one-line label that shows as much of a name-bearing text as fits, the whole in its tip.
void setFittedText(QLabel *label, const std::string &cp1252) {
    const QString text = toQt(cp1252);
    const QString shown =
        QFontMetrics(label->font()).elidedText(text, Qt::ElideMiddle, label->width());
    label->setText(shown);
    label->setToolTip(shown == text ? QString() : text);
}

} // namespace

ClipboardSettingsWindow::ClipboardSettingsWindow(AppState &state, UiServices &ui,
                                                 const Clock &clock, const MainWindowLink &main,
                                                 QWidget *parent)
    : SecondaryWindow("Form4", QStringLiteral("Changing Clipboard"), parent), state_(state),
      ui_(ui), clock_(clock) {
    place({810, 765, 8550, 4185});

    buildControls();
    load(main);
    Text1->setFocus();
}

ClipboardSettingsWindow::~ClipboardSettingsWindow() = default;

void ClipboardSettingsWindow::buildControls() {
    const QFont plain = labelFont();

    Label10 = new QLabel(
        QStringLiteral("Click any of the below to add them to the clipboard settings."), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setTextFormat(Qt::PlainText);
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reaches to the editor's column, so two lines hold the text in this font as well.
    Label10->setGeometry(twipsRect(495, 270, boxesLeft - 60 - 495, 465));

    // The window's names and places of the links, in the core's order from top to bottom.
    struct Place {
        LinkLabel **label;
        const char *name;
        int top;
    };
    const std::array<Place, 8> places = {{
        {&Label3, "Label3", 765},
        {&Label4, "Label4", 1080},
        {&Label6, "Label6", 1395},
        {&Label1, "Label1", 1710},
        {&Label5, "Label5", 2025},
        {&Label9, "Label9", 2340},
        {&Label11, "Label11", 2700},
        {&Label8, "Label8", 3015},
    }};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place &place = places[i];
        const VariableLink &variableLink = variableLinks()[i];
        auto *label = LinkLabel::place(this, place.name, QString::fromLatin1(variableLink.caption),
                                       495, place.top);
        connect(label, &LinkLabel::clicked, this, [this, &variableLink] {
            onVariableLinkClicked(variableLink.variable, variableLink.includedMessage);
        });
        *place.label = label;
    }

    Label7 = new QLabel(QStringLiteral("Enter text for clipboard here..."), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setTextFormat(Qt::PlainText);
    Label7->setGeometry(twipsRect(2835, 135, boxesRight - 2835, 225));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(boxesLeft, 360, boxesWidth, 1275));
    Text1->setFont(plain);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Text1->setAutoFillBackground(true);
    refuseNonCp1252(Text1->document());
    Label7->setBuddy(Text1);
    connect(Text1, &QPlainTextEdit::textChanged, this, &ClipboardSettingsWindow::onTemplateChanged);

    Label2 = new QLabel(QStringLiteral("The clipboard now looks like this."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setGeometry(twipsRect(boxesLeft, 1800, boxesWidth, 225));

    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(twipsRect(boxesLeft, 2025, boxesWidth, 1365));
    Text2->setFont(plain);
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setTabChangesFocus(true);
    {
        QPalette pal = Text2->palette();
        pal.setColor(QPalette::Base, previewBackground);
        pal.setColor(QPalette::Text, Qt::black);
        Text2->setPalette(pal);
    }
    Label2->setBuddy(Text2);

    struct Button {
        QPushButton **button;
        const char *name;
        const char *text;
        int left, top, width, height;
    };
    const Button buttons[] = {
        {&Command1, "Command1", "Save", 2790, 3645, 645, 330},
        {&Command2, "Command2", "Cancel / Exit", 3690, 3645, 1230, 330},
        {&Command4, "Command4", "Clear", 5175, 3645, 645, 330},
        {&Command3, "Command3", "Default Settings #1", 6030, 3510, 1545, 285},
        {&Command6, "Command6", "Default Settings #2", 6030, 3780, 1545, 285},
        {&Command5, "Command5", "Help", 7785, 3645, 645, 330},
    };
    for (const Button &b : buttons) {
        auto *button = new QPushButton(QString::fromLatin1(b.text), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(twipsRect(b.left, b.top, b.width, b.height));
        button->setFont(plain);
        // Enter presses the focused button; the editor keeps Enter for its line breaks.
        button->setAutoDefault(true);
        *b.button = button;
    }
    connect(Command1, &QPushButton::clicked, this, &ClipboardSettingsWindow::onSave);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, [this] { guarded([&] { Text1->clear(); }); });
    connect(Command3, &QPushButton::clicked, this, [this] { onDefault(firstDefaultTemplate); });
    connect(Command6, &QPushButton::clicked, this, [this] { onDefault(secondDefaultTemplate); });
    connect(Command5, &QPushButton::clicked, this, &ClipboardSettingsWindow::onHelp);

    // Tab runs from the editor through the buttons, then down the links.
    QWidget *order[] = {Text1,  Command1, Command2, Command4, Command3, Command6, Command5, Text2,
                        Label3, Label4,   Label6,   Label1,   Label5,   Label9,   Label11,  Label8};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ClipboardSettingsWindow::load(const MainWindowLink &main) {
    // The picture is optional: without it the background colour shows.
    loadPicture(QStringLiteral("clouds.bmp"));
    Text1->blockSignals(true);
    Text1->clear();
    Text1->blockSignals(false);
    Text2->clear();
    // A row without a readable file opens with the first default, not yet saved.
    if (!guarded([&] {
            const ClipboardSettingsTexts texts = clipboardSettingsTexts(state_);
            setWindowTitle(toQt(texts.caption));
            setFittedText(Label7, texts.editorLabel);
            setFittedText(Label2, texts.previewLabel);
            takeMainWindowColor(main);
            setTemplate(templateToEdit(state_));
        })) {
        setTemplate(firstDefaultTemplate);
    }
}

void ClipboardSettingsWindow::setTemplate(const std::string &text) {
    // Every change of the editor, this one included, fills in the preview and the clipboard.
    Text1->setPlainText(editorText(text));
    Text1->moveCursor(QTextCursor::End);
}

std::string ClipboardSettingsWindow::templateText() const {
    return storedText(Text1);
}

std::string ClipboardSettingsWindow::previewText() const {
    return storedText(Text2);
}

void ClipboardSettingsWindow::onTemplateChanged() {
    guarded([&] {
        const std::string preview = refreshPreview(storedText(Text1), state_, ui_, clock_);
        // Typing in a long template keeps the part of the preview the user scrolled to.
        QScrollBar *scroll = Text2->verticalScrollBar();
        const int position = scroll->value();
        Text2->setPlainText(editorText(preview));
        scroll->setValue(position);
    });
}

void ClipboardSettingsWindow::onVariableLinkClicked(TemplateVariable variable,
                                                    const char *includedMessage) {
    guarded([&] {
        if (holdsVariable(storedText(Text1), variable)) {
            ui_.messageBox(includedMessage);
            return;
        }
        // Typed at the caret, replacing a selection, as the user's own keys would be.
        Text1->setFocus();
        Text1->insertPlainText(QString::fromLatin1(variableText(variable)));
    });
}

void ClipboardSettingsWindow::onSave() {
    guarded([&] {
        if (saveTemplate(state_, storedText(Text1), ui_))
            close();
    });
}

void ClipboardSettingsWindow::onDefault(const char *templateText) {
    guarded([&] {
        setTemplate(templateText);
        Command5->setFocus();
    });
}

void ClipboardSettingsWindow::onHelp() {
    guarded([&] {
        ui_.messageBox(clipboardHelpText(), MessageKind{}, std::string(clipboardHelpTitle));
    });
}

} // namespace larkwell::ui
