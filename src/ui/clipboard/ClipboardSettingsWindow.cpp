// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clipboard/ClipboardSettingsWindow.h"

#include "core/clipboard/ClipboardSettings.h"
#include "core/foundation/TextFile.h"
#include "core/foundation/Translate.h"
#include "ui/controls/Cp1252Input.h"
#include "ui/controls/LineLimitedEdit.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"

#include <QCloseEvent>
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
    : SecondaryWindow("Form4", tr("Changing Clipboard"), parent), state_(state),
      row_(state.selectedRow), ui_(ui), clock_(clock) {
    place({810, 765, 8550, 4185});

    buildControls();
    load(main);
    templateEditor->setFocus();
    // What Save checks the file against: a version the sync brought meanwhile is not undone.
    try {
        templateRead_ = readVersioned(templateFileName(row_)).version;
    } catch (const CalcError &) {
        // Unreadable now: there is nothing to compare with, and Save replaces it as it always
        // did.
        templateRead_.reset();
    }
}

ClipboardSettingsWindow::~ClipboardSettingsWindow() = default;

void ClipboardSettingsWindow::buildControls() {
    buildLinks();
    buildBoxes();
    buildButtons();
    orderTabs();
}

void ClipboardSettingsWindow::buildLinks() {
    instructionLabel = namedLabel(
        this, "Label10", tr("Click any of the below to add them to the clipboard settings."));
    instructionLabel->setWordWrap(true);
    instructionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reaches to the editor's column, so two lines hold the text in this font as well.
    instructionLabel->setGeometry(twipsRect(495, 270, boxesLeft - 60 - 495, 465));

    // The window's names and places of the links, in the core's order from top to bottom.
    struct Place {
        LinkLabel **label;
        const char *name;
        int top;
    };
    const std::array<Place, 8> places = {{
        {&timeNotSmokedLink, "Label3", 765},
        {&cigarettesLink, "Label4", 1080},
        {&moneyLink, "Label6", 1395},
        {&quitDateLink, "Label1", 1710},
        {&currentDateLink, "Label5", 2025},
        {&startDateLink, "Label9", 2340},
        {&timeLifePerMinuteLink, "Label11", 2700},
        {&timeLifeLink, "Label8", 3015},
    }};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Place &place = places[i];
        const VariableLink &variableLink = variableLinks()[i];
        auto *label = LinkLabel::place(
            this, place.name, toQt(translate("clipboard", variableLink.caption)), 495, place.top);
        QString what = toQt(translate("clipboard", variableLink.caption)).toLower();
        if (what.startsWith(QLatin1String("show ")))
            what.remove(0, 5);
        label->setAccessibleDescription(tr("Adds the %1 to the clipboard text").arg(what));
        connect(label, &LinkLabel::clicked, this, [this, &variableLink] {
            onVariableLinkClicked(variableLink.variable, variableLink.includedMessage);
        });
        *place.label = label;
    }
}

void ClipboardSettingsWindow::buildBoxes() {
    const QFont plain = labelFont();
    editorCaption = namedLabel(this, "Label7", tr("Enter text for clipboard here..."));
    editorCaption->setGeometry(twipsRect(2835, 135, boxesRight - 2835, 225));

    templateEditor = new LineLimitedEdit(TextFile::maxLineLength, this);
    templateEditor->setObjectName(QStringLiteral("Text1"));
    templateEditor->setGeometry(twipsRect(boxesLeft, 360, boxesWidth, 1275));
    templateEditor->setFont(plain);
    templateEditor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    templateEditor->setTabChangesFocus(true);
    templateEditor->setAutoFillBackground(true);
    refuseNonCp1252(templateEditor);
    editorCaption->setBuddy(templateEditor);
    connect(templateEditor, &QPlainTextEdit::textChanged, this,
            &ClipboardSettingsWindow::onTemplateChanged);

    previewCaption = namedLabel(this, "Label2", tr("The clipboard now looks like this."));
    previewCaption->setGeometry(twipsRect(boxesLeft, 1800, boxesWidth, 225));

    previewBox = new QPlainTextEdit(this);
    previewBox->setObjectName(QStringLiteral("Text2"));
    previewBox->setGeometry(twipsRect(boxesLeft, 2025, boxesWidth, 1365));
    previewBox->setFont(plain);
    previewBox->setReadOnly(true);
    previewBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    previewBox->setTabChangesFocus(true);
    {
        QPalette pal = previewBox->palette();
        pal.setColor(QPalette::Base, lightOrange);
        pal.setColor(QPalette::Text, Qt::black);
        previewBox->setPalette(pal);
    }
    previewCaption->setBuddy(previewBox);
}

void ClipboardSettingsWindow::buildButtons() {
    const QFont plain = labelFont();
    struct Button {
        QPushButton **button;
        const char *name;
        const char *text;
        int left, top, width, height;
    };
    // Save is wider than the other small buttons, into the gap before Cancel / Exit, so that the
    // word is whole in the languages whose word for it is longer than "Save".
    const Button buttons[] = {
        {&saveButton, "Command1", QT_TR_NOOP("Save"), 2790, 3645, 795, 330},
        {&cancelButton, "Command2", QT_TR_NOOP("Cancel / Exit"), 3690, 3645, 1230, 330},
        {&clearButton, "Command4", QT_TR_NOOP("Clear"), 5175, 3645, 645, 330},
        {&firstDefaultButton, "Command3", QT_TR_NOOP("Default Settings #1"), 6030, 3510, 1545, 285},
        {&secondDefaultButton, "Command6", QT_TR_NOOP("Default Settings #2"), 6030, 3780, 1545,
         285},
        {&helpButton, "Command5", QT_TR_NOOP("Help"), 7785, 3645, 645, 330},
    };
    for (const Button &b : buttons) {
        // Enter presses the focused button; the editor keeps Enter for its line breaks.
        *b.button = namedButton(this, b.name, tr(b.text), plain,
                                twipsRect(b.left, b.top, b.width, b.height));
    }
    connect(saveButton, &QPushButton::clicked, this, &ClipboardSettingsWindow::onSave);
    // Cancel / Exit is the user's own choice to drop the edit.
    connect(cancelButton, &QPushButton::clicked, this, [this] {
        keepEdit_ = false;
        close();
    });
    connect(clearButton, &QPushButton::clicked, this,
            [this] { guarded([&] { templateEditor->clear(); }); });
    connect(firstDefaultButton, &QPushButton::clicked, this,
            [this] { onDefault(firstDefaultTemplate); });
    connect(secondDefaultButton, &QPushButton::clicked, this,
            [this] { onDefault(secondDefaultTemplate); });
    connect(helpButton, &QPushButton::clicked, this, &ClipboardSettingsWindow::onHelp);
}

void ClipboardSettingsWindow::orderTabs() {
    // Tab runs from the editor through the buttons, then down the links.
    QWidget *order[] = {templateEditor,  saveButton,         cancelButton,
                        clearButton,     firstDefaultButton, secondDefaultButton,
                        helpButton,      previewBox,         timeNotSmokedLink,
                        cigarettesLink,  moneyLink,          quitDateLink,
                        currentDateLink, startDateLink,      timeLifePerMinuteLink,
                        timeLifeLink};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ClipboardSettingsWindow::load(const MainWindowLink &main) {
    // The picture is optional: without it the background colour shows.
    loadPicture(QStringLiteral("clouds.bmp"));
    templateEditor->blockSignals(true);
    templateEditor->clear();
    templateEditor->blockSignals(false);
    previewBox->clear();
    // A row without a readable file opens with the first default, not yet saved.
    if (!guarded([&] {
            const ClipboardSettingsTexts texts = clipboardSettingsTexts(state_);
            setWindowTitle(toQt(texts.caption));
            setFittedText(editorCaption, texts.editorLabel);
            setFittedText(previewCaption, texts.previewLabel);
            takeMainWindowColor(main);
            setTemplate(templateToEdit(state_));
        })) {
        setTemplate(firstDefaultTemplate);
    }
    loadedTemplate_ = templateText();
    // An edit that was neither saved nor cancelled when the window last closed for this row.
    // It is the window's again until it closes.
    auto &kept = state_.drafts.clipboardTemplate.at(static_cast<std::size_t>(row_));
    if (kept) {
        setTemplate(*kept);
        kept.reset();
    }
}

void ClipboardSettingsWindow::closeEvent(QCloseEvent *event) {
    guarded([&] {
        auto &draft = state_.drafts.clipboardTemplate.at(static_cast<std::size_t>(row_));
        const std::string edited = templateText();
        if (keepEdit_ && edited != loadedTemplate_)
            draft = edited;
        else
            draft.reset();
    });
    SecondaryWindow::closeEvent(event);
}

void ClipboardSettingsWindow::setTemplate(const std::string &text) {
    // Every change of the editor, this one included, fills in the preview and the clipboard.
    templateEditor->setPlainText(editorText(text));
    templateEditor->moveCursor(QTextCursor::End);
}

std::string ClipboardSettingsWindow::templateText() const {
    return storedText(templateEditor);
}

std::string ClipboardSettingsWindow::previewText() const {
    return storedText(previewBox);
}

void ClipboardSettingsWindow::onTemplateChanged() {
    guarded([&] {
        const std::string preview = refreshPreview(storedText(templateEditor), state_, ui_, clock_);
        // Typing in a long template keeps the part of the preview the user scrolled to.
        QScrollBar *scroll = previewBox->verticalScrollBar();
        const int position = scroll->value();
        previewBox->setPlainText(editorText(preview));
        scroll->setValue(position);
    });
}

void ClipboardSettingsWindow::onVariableLinkClicked(TemplateVariable variable,
                                                    const char *includedMessage) {
    guarded([&] {
        if (holdsVariable(storedText(templateEditor), variable)) {
            ui_.messageBox(translate("clipboard", includedMessage));
            return;
        }
        // Typed at the caret, replacing a selection, as the user's own keys would be.
        templateEditor->setFocus();
        templateEditor->insertPlainText(QString::fromLatin1(variableText(variable)));
    });
}

void ClipboardSettingsWindow::onSave() {
    guarded([&] {
        const bool saved = templateRead_ ? saveTemplate(state_, storedText(templateEditor), ui_,
                                                        *templateRead_, clock_.now())
                                         : saveTemplate(state_, storedText(templateEditor), ui_);
        if (saved) {
            keepEdit_ = false;
            close();
        }
    });
}

void ClipboardSettingsWindow::onDefault(const char *templateText) {
    guarded([&] {
        setTemplate(templateText);
        helpButton->setFocus();
    });
}

void ClipboardSettingsWindow::onHelp() {
    guarded([&] {
        ui_.messageBox(clipboardHelpText(), MessageKind{},
                       translate("clipboard", clipboardHelpTitle));
    });
}

} // namespace larkwell::ui
