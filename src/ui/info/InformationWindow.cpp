// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/InformationWindow.h"

#include "core/info/Information.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/foundation/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <array>
#include <utility>

namespace larkwell::ui {

namespace {

constexpr int columnLeft = 315; // the count, its caption and the subject links
// Tops and heights here are in twips. With the step below, the five links stand at 1620, 1920,
// 2220, 2520 and 2820, which leaves room above the version note at 3390.
constexpr int firstSubjectTop = 1620;
constexpr int subjectStep = 300;
// The text box ends at 495 + 3795 = 4290, so this row starts 90 twips under it.
constexpr int bottomRowTop = 4380; // the links under the text box

// Only marked for translation here; buildControls() looks it up with tr(). The context string has
// to match the class's full name, or that lookup finds no translation.
constexpr const char *versionNote = QT_TRANSLATE_NOOP(
    "larkwell::ui::InformationWindow", "If you like this program, be sure you have the most "
                                       "current version by checking the website below.  Free "
                                       "downloads are available at");

// Sets both role pairs because labels draw with WindowText on Window, while text edits draw with
// Text on Base. A null background leaves the widget's fill as it was.
void setColors(QWidget *widget, const QColor &text, const QColor *background = nullptr) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    if (background != nullptr) {
        pal.setColor(QPalette::Window, *background);
        pal.setColor(QPalette::Base, *background);
        // A plain child widget does not paint its Window colour by itself; without this the
        // label's white would not show.
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

} // namespace

// The state, services and clock are kept as references, so they must outlive the window; the
// address is the window's own copy.
InformationWindow::InformationWindow(const AppState &state, UiServices &ui, const Clock &clock,
                                     std::string homePage, QWidget *parent)
    : SecondaryWindow("Form7", tr("Qutting 101 - Information - Larkwell"), parent), state_(state),
      ui_(ui), clock_(clock), homePage_(std::move(homePage)) {
    place({645, 915, 8295, 4755});
    setColors(this, Qt::black, &buttonFace);

    // Has to come before the timer and the focus call below: updateCount() and setFocus() use
    // controls that are null until now.
    buildControls();

    // The first count shows as soon as the window is up, then one at each whole second. It is
    // always worked out from the program's start, so it never drifts and a reopened window
    // carries on with the same count.
    countTimer = new SecondTimer(this);
    countTimer->setObjectName(QStringLiteral("Timer1"));
    connect(countTimer, &SecondTimer::timeout, this, &InformationWindow::updateCount);
    countTimer->start();
    // Runs from the event loop, after the constructor has returned. With the window as context
    // object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(1, this, &InformationWindow::updateCount);

    additivesLink->setFocus();
}

InformationWindow::~InformationWindow() = default;

void InformationWindow::buildControls() {
    const auto link = [this](const char *name, const QString &text, int left, int top) {
        return LinkLabel::place(this, name, text, left, top);
    };

    // The placeholder stands until updateCount() first succeeds. It is not recorded in
    // shownCount_, which starts empty.
    deathCountLabel =
        namedLabel(this, "Label11", QString::fromLatin1(deathCountPlaceholder), labelFont(),
                   twipsRect(columnLeft, 360, 2625, 240), Qt::AlignCenter);
    const QColor white(Qt::white);
    setColors(deathCountLabel, linkBlue, &white);
    setBordered(deathCountLabel);

    deathCountCaption = namedLabel(this, "Label10",
                                   tr("The number of Americans who have died of smoking related "
                                      "causes since you started this program."),
                                   labelFont(), twipsRect(columnLeft, 690, 2625, 780),
                                   Qt::AlignHCenter | Qt::AlignTop);
    deathCountCaption->setWordWrap(true);

    // The five subjects stand one under the other, 300 twips apart.
    struct Subject {
        // Address of the window's field, so the loop below can store each link it creates.
        LinkLabel **label;
        const char *name;
        const char *caption;
    };
    // The order matters: a link's position here, plus one, is the subject number it asks for.
    const std::array<Subject, informationSubjectCount> subjects = {{
        {&additivesLink, "Label1", QT_TR_NOOP("599 Ingredients Found in Cigarettes")},
        {&benefitsLink, "Label3", QT_TR_NOOP("Some Health Benefits From Quitting")},
        {&lowTarLink, "Label4", QT_TR_NOOP("Low-tar cigarettes are safer?")},
        {&famousSmokersLink, "Label5", QT_TR_NOOP("Some famous dead smokers and chewers")},
        {&mortalityLink, "Label9", QT_TR_NOOP("Cigarette Smoking-Related Mortality")},
    }};
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        // Subjects count from 1 and the array from 0: the last link has i = 4, so it opens subject
        // 5 and stands at 1620 + 4 * 300 = 2820. The click handler captures this number by value
        // because the loop is over by then.
        const int subject = static_cast<int>(i) + 1;
        *subjects[i].label = link(subjects[i].name, tr(subjects[i].caption), columnLeft,
                                  firstSubjectTop + static_cast<int>(i) * subjectStep);
        connect(*subjects[i].label, &LinkLabel::clicked, this,
                [this, subject] { showSubject(subject); });
    }

    subjectText = new QPlainTextEdit(this);
    subjectText->setObjectName(QStringLiteral("Text1"));
    subjectText->setGeometry(twipsRect(3555, 495, 4560, 3795));
    // Must precede the interaction flags, since setReadOnly() replaces them with its own set.
    subjectText->setReadOnly(true);
    // Read only, but the keys still scroll and select, as in any text a user reads.
    subjectText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    subjectText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    subjectText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    subjectText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    subjectText->setFont(labelFont());
    // Without this the box would keep Tab for itself, and the tab chain set up below could not go
    // on past it.
    subjectText->setTabChangesFocus(true);
    setColors(subjectText, Qt::black, &white);

    versionNoteLabel = namedLabel(this, "Label6", tr(versionNote), labelFont(),
                                  twipsRect(columnLeft, 3390, 3015, 840));
    versionNoteLabel->setWordWrap(true);
    setColors(versionNoteLabel, darkTeal);

    homePageLink = link("Label8", toQt(homePage_), columnLeft, bottomRowTop);
    // The left of 0 is provisional: the final place depends on the width of the translated
    // caption, known only once the link exists. The box's centre is 3555 + 2280 = 5835 twips, and
    // half the link's width in pixels is taken off after conversion.
    copyTextLink = link("Label7", tr("Copy Above Info to Clipboard"), 0, bottomRowTop);
    // Centred under the text box.
    copyTextLink->move(twips(3555 + 4560 / 2) - copyTextLink->width() / 2, copyTextLink->y());
    returnLink = link("Label2", tr("Return"), 0, bottomRowTop - 15);
    QFont returnFont = namedFont(QStringLiteral("Arial"), 9.75, true);
    returnFont.setUnderline(true);
    returnLink->setFont(returnFont);
    // The new font changes the caption's width, so the link is resized before the move below uses
    // that width to line its right edge up with the box's, at 8115 twips.
    returnLink->adjustSize();
    returnLink->move(twips(3555 + 4560) - returnLink->width(), returnLink->y());

    // For a screen reader: the reading pane's name, and what the links do where their captions
    // do not say it.
    subjectText->setAccessibleName(tr("Information"));
    homePageLink->setAccessibleDescription(tr("Copies this web address to the clipboard"));
    returnLink->setAccessibleDescription(tr("Closes the information window"));

    connect(homePageLink, &LinkLabel::clicked, this, &InformationWindow::onCopyAddress);
    connect(copyTextLink, &LinkLabel::clicked, this, &InformationWindow::onCopyText);
    connect(returnLink, &LinkLabel::clicked, this, &QWidget::close);

    // Each call puts its second widget right after its first, so the pairs must run in chain
    // order, each starting where the last one ended.
    setTabOrder(additivesLink, benefitsLink);
    setTabOrder(benefitsLink, lowTarLink);
    setTabOrder(lowTarLink, famousSmokersLink);
    setTabOrder(famousSmokersLink, mortalityLink);
    setTabOrder(mortalityLink, subjectText);
    setTabOrder(subjectText, homePageLink);
    setTabOrder(homePageLink, copyTextLink);
    setTabOrder(copyTextLink, returnLink);
}

void InformationWindow::updateCount() {
    // A count that cannot be worked out is tried again at the next second.
    guarded([&] {
        // The count is compared with the last one shown, so the label is rewritten only when the
        // text differs, not at every tick.
        std::string count = deathCountText(state_.programStartTime, clock_.now());
        if (count != shownCount_) {
            shownCount_ = std::move(count);
            deathCountLabel->setText(toQt(shownCount_));
        }
    });
}

// Box and shownText_ are emptied together before reading, so a failed read cannot leave the
// previous subject on view or ready to be copied.
void InformationWindow::showSubject(int subject) {
    subjectText->clear();
    shownText_.clear();
    // Without the section the box stays empty, as it does for a missing information file.
    if (!guarded([&] {
            // The text is kept as read, for copying; the box gets the form messageText() makes of
            // it.
            shownText_ = readInformationSection(subject);
            subjectText->setPlainText(messageText(shownText_));
        })) {
        // Needed when the read succeeded but showing it failed: shownText_ would otherwise hold
        // text that the box does not.
        shownText_.clear();
    }
}

// Passes on the whole stored subject, whatever is selected in the box; before a subject is chosen
// that text is empty.
void InformationWindow::onCopyText() {
    guarded([&] { copyInformation(shownText_, homePage_, ui_); });
}

void InformationWindow::onCopyAddress() {
    guarded([&] { copyHomePage(homePage_, ui_); });
}

} // namespace larkwell::ui
