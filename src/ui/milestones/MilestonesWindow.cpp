// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/milestones/MilestonesWindow.h"

#include "core/foundation/CalcError.h"
#include "core/foundation/Cp1252.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/ReplaceQuestion.h"
#include "core/foundation/TextFile.h"
#include "core/foundation/Translate.h"
#include "core/milestones/MilestoneCalendar.h"
#include "core/stats/TimeLifeDialogs.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/controls/Cp1252Input.h"
#include "ui/controls/EntryComboBox.h"
#include "ui/controls/LinkLabel.h"
#include "ui/controls/ListBox.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace larkwell::ui {

namespace {

// The centre of the column of target links, under the box of their introduction.
constexpr int linkColumnCentre = 315 + 4245 / 2;

// A purple bold heading in a box of its own.
QLabel *makeHeading(QWidget *parent, const char *name, const QString &text, const QRect &box,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    // Created without a rectangle; the caller's box and alignment are set afterwards, since they
    // differ from heading to heading.
    QLabel *label = namedLabel(parent, name, text, labelFont(true));
    label->setGeometry(box);
    label->setAlignment(alignment);
    setTextColor(label, purple);
    return label;
}

// The four lists of the window share this set-up. Lines are never shortened with dots: a line
// wider than the box is reached with the horizontal scroll bar.
QListWidget *makeList(QWidget *parent, const char *name, const QRect &box) {
    auto *list = new ListBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(box);
    list->setFont(labelFont());
    // Items are measured one by one, so the longest line sets the horizontal scroll range.
    list->setUniformItemSizes(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

// The minutes and the rate are shown with the window language's decimal separator and handed to
// the model in the stored form.
QStringList qtTexts(const std::vector<std::string> &texts) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string &text : texts)
        items.append(toQt(shownPlainNumberOf(text)));
    return items;
}

QString shownFigure(const std::string &stored) {
    return toQt(shownPlainNumberOf(stored));
}

// The way back from shownFigure(): what is typed or picked in the two fields passes through here
// before the model sees it, so the model never has to know the language's decimal separator.
std::string storedFigure(const QString &shown) {
    return fileFormOfShownNumber(fromQt(shown));
}

// Painting is off between clearing and refilling, so the list does not flash empty. Clearing also
// drops the selection and the scroll position, which is why showSchedule() sets both again
// afterwards.
void fillList(QListWidget *list, const std::vector<std::string> &lines) {
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(qtTexts(lines));
    list->setUpdatesEnabled(true);
}

} // namespace

// The window comes to life in two stages. The constructor makes the controls, loads the model and
// fills the two fields; the headings that depend on the person and the four lists stay unfilled
// until activate() runs from the event queue and calls render().
MilestonesWindow::MilestonesWindow(AppState &state, UiServices &ui, const Clock &clock,
                                   MainWindowLink &main, QWidget *parent)
    : SecondaryWindow("Form3", toQt(translate("milestones", milestonesDesignCaption)), parent),
      state_(state), ui_(ui), clock_(clock), main_(main) {
    place({60, 330, 9510, 6360});

    WaitCursor wait;
    // The picture is optional: without it the background colour shows.
    loadPicture(QStringLiteral("clouds.bmp"));
    // The controls come before the model's data, because the lines after the load write into the
    // fields made here. The introduction text set in there is therefore provisional, and render()
    // sets it again.
    buildControls();
    guarded([&] { model_.load(); });
    // The rate is set without building anything; the reports are built on activation.
    rateField->addItems(qtTexts(model_.rateChoices()));
    rateField->showText(shownFigure(model_.rateText()));
    minutesField->addItems(qtTexts(model_.minutesFieldChoices()));

    // Runs from construction until closeEvent() stops it, so ticks can arrive before activate()
    // has run.
    reminderTimer = new SecondTimer(this);
    connect(reminderTimer, &SecondTimer::timeout, this, &MilestonesWindow::onReminderTick);
    reminderTimer->start();
    scheduleList->setFocus();
}

MilestonesWindow::~MilestonesWindow() = default;

// Makes every control once, as a child of the window so that Qt deletes it with the window, and
// connects it to its handler. Positions are given in twips. Texts that depend on the person or the
// reports are left for render().
void MilestonesWindow::buildControls() {
    scheduleHeading =
        makeHeading(this, "Label16", toQt(translate("milestones", scheduleHeadingText)),
                    twipsRect(270, 225, 4200, 195), Qt::AlignCenter);
    // The list gives up a button's height to "Add to calendar…" below it.
    scheduleList = makeList(this, "List3", twipsRect(315, 450, 4350, 2790 - 345));
    calendarButton = namedButton(this, "calendarButton", tr("Add to calendar\u2026"), labelFont(),
                                 twipsRect(315, 2925, 2100, 300));
    calendarButton->setAccessibleDescription(tr("Saves the coming milestones as a calendar file"));
    connect(calendarButton, &QPushButton::clicked, this, &MilestonesWindow::onAddToCalendar);
    // Mouse presses in a scrolling list are delivered to its viewport, not to the list itself, so
    // the filter has to sit there for eventFilter() to see them.
    scheduleList->viewport()->installEventFilter(this);

    targetIntroductionLabel =
        namedLabel(this, "Label10", toQt(model_.targetIntroduction()), labelFont());
    targetIntroductionLabel->setGeometry(twipsRect(315, 3330, 4245, 510));
    targetIntroductionLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    targetIntroductionLabel->setWordWrap(true);

    struct Link {
        const char *name;
        TargetKind kind;
        int top;
    };
    const std::array<Link, 9> links = {{
        {"Label1", TargetKind::Money, 3750},
        {"Label2", TargetKind::Cigarettes, 3960},
        {"Label3", TargetKind::Seconds, 4170},
        {"Label4", TargetKind::Minutes, 4380},
        {"Label5", TargetKind::Hours, 4590},
        {"Label6", TargetKind::Days, 4800},
        {"Label7", TargetKind::Weeks, 5010},
        {"Label8", TargetKind::Months, 5220},
        {"Label9", TargetKind::Years, 5445},
    }};
    // The index ties a link to its slot in targetLinks, which also gives the links their place in
    // the tab order further down.
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link &link = links[i];
        auto *label =
            new LinkLabel(toQt(translate("milestones", targetLinkCaption(link.kind))), this, blue);
        label->setObjectName(QString::fromLatin1(link.name));
        label->setAlignment(Qt::AlignCenter);
        // The size has to be settled first: the move below takes half of the label's width off the
        // column's centre, which is 315 + 2122 = 2437 twips.
        label->adjustSize();
        // Centred in one column, whatever the width of the font's text.
        label->move(twips(linkColumnCentre) - label->width() / 2, twips(link.top));
        label->setAccessibleDescription(tr("Asks for a target of %1 and tells when it is reached")
                                            .arg(label->text().toLower()));
        // A copy of its own for the handler, which is called long after the local table of links
        // has gone.
        const TargetKind kind = link.kind;
        connect(label, &LinkLabel::clicked, this, [this, kind] { onTarget(kind); });
        targetLinks.at(i) = label;
    }

    // Right-aligned against the field it names, so a wider font never runs into the field.
    minutesCaption = namedLabel(this, "Label20", tr("Time / Life Saved Per Minute"), labelFont());
    // The width is 2745 - 315 - 75 = 2355 twips, so the caption ends at 2670 and leaves a gap of
    // 75 before the field at 2745.
    minutesCaption->setGeometry(twipsRect(315, 5670, 2745 - 315 - 75, 315));
    minutesCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    minutesField = new EntryComboBox(this);
    minutesField->setObjectName(QStringLiteral("Combo2"));
    minutesField->setGeometry(twipsRect(2745, 5670, 690, 315));
    minutesField->setFont(labelFont());
    // Keys go to the field itself (its line edit only draws the text), and so does the focus.
    minutesField->installEventFilter(this);
    // The reports quote what is typed here, and the minutes are stored.
    refuseNonCp1252(minutesField->lineEdit());
    minutesCaption->setBuddy(minutesField);
    // Typing only tells the model what the field holds and raises minutesTyped_. Storing waits for
    // commitTypedMinutes(), which Enter or leaving the field brings about; a half-typed number
    // such as the 2 of 25 is thus not stored on the way.
    connect(minutesField, &EntryComboBox::typed, this, [this](const QString &text) {
        minutesTyped_ = true;
        guarded([&] { model_.typeMinutes(storedFigure(text)); });
    });
    connect(minutesField, &EntryComboBox::picked, this, &MilestonesWindow::onMinutesPicked);

    timeLifeExplainedLink = new LinkLabel(tr("\"Time / Life Saved\" Explained..."), this, blue);
    timeLifeExplainedLink->setObjectName(QStringLiteral("Label15"));
    timeLifeExplainedLink->move(twipsPoint(1080, 5985));
    timeLifeExplainedLink->adjustSize();
    connect(timeLifeExplainedLink, &LinkLabel::clicked, this,
            &MilestonesWindow::showTimeLifeExplanation);

    oldStatsHeading =
        makeHeading(this, "Label19", tr("Old Smoking Stats"), twipsRect(4860, 270, 4245, 240));
    oldStatsList = makeList(this, "List2", twipsRect(4860, 495, 4425, 1230));
    startDateButton =
        namedButton(this, "Command4", toQt(translate("milestones", startDateCaptionText)),
                    labelFont(), twipsRect(5760, 1755, 2625, 330));
    connect(startDateButton, &QPushButton::clicked, this, &MilestonesWindow::onChangeStartDate);

    // Empty for now: this heading and the pension heading below get their words from the model in
    // render().
    currentStatsHeading = makeHeading(this, "Label18", QString(), twipsRect(4860, 2250, 4065, 240));
    currentStatsList = makeList(this, "List5", twipsRect(4860, 2475, 4425, 1230));
    pensionHeading = makeHeading(this, "Label17", QString(), twipsRect(4905, 3915, 3975, 240));
    pensionList = makeList(this, "List4", twipsRect(4905, 4140, 4380, 1230));

    rateCaption = namedLabel(this, "Label13", tr("Interest Rate"), labelFont());
    rateCaption->setGeometry(twipsRect(5985, 5400, 1185, 300));
    rateCaption->setAlignment(Qt::AlignCenter);
    rateCaption->setWordWrap(true);
    setBordered(rateCaption);
    rateField = new EntryComboBox(this);
    rateField->setObjectName(QStringLiteral("Combo1"));
    rateField->setGeometry(twipsRect(7200, 5400, 690, 315));
    rateField->setFont(labelFont());
    refuseNonCp1252(rateField->lineEdit());
    rateCaption->setBuddy(rateField);
    // Unlike the minutes, the rate takes effect with each change of the text; there is no separate
    // step that stores it.
    connect(rateField, &EntryComboBox::typed, this, &MilestonesWindow::onRateTyped);
    connect(rateField, &EntryComboBox::picked, this, &MilestonesWindow::onRatePicked);
    percentLabel = namedLabel(this, "Label14", QStringLiteral("%"), labelFont(true));
    percentLabel->move(twipsPoint(7920, 5445));
    percentLabel->adjustSize();

    printButton =
        namedButton(this, "Command2", tr("Print"), labelFont(), twipsRect(4905, 5850, 1410, 285));
    copyButton = namedButton(this, "Command3", tr("Copy To Clipboard"), labelFont(),
                             twipsRect(6435, 5850, 1590, 285));
    returnButton = namedButton(this, "Command1", tr("Return"), labelFont(true),
                               twipsRect(8100, 5850, 1095, 285));
    // Both stay out of sight until render() finds the model willing to show them, and closeEvent()
    // hides them again.
    printButton->hide();
    copyButton->hide();
    connect(printButton, &QPushButton::clicked, this, &MilestonesWindow::onPrint);
    connect(copyButton, &QPushButton::clicked, this, &MilestonesWindow::onCopy);
    connect(returnButton, &QPushButton::clicked, this, &QWidget::close);

    // Tab runs down the left half, then down the right half.
    std::vector<QWidget *> order = {scheduleList, calendarButton};
    // The order in this vector is the tab order. A new control has to be inserted where it stands
    // on the window, because the loop below only links neighbours.
    order.insert(order.end(), targetLinks.begin(), targetLinks.end());
    order.insert(order.end(),
                 {minutesField, timeLifeExplainedLink, oldStatsList, startDateButton,
                  currentStatsList, pensionList, rateField, printButton, copyButton, returnButton});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The two fields are named by their captions, also in their text parts.
    nameAfterLabel(minutesField, minutesCaption);
    nameAfterLabel(rateField, rateCaption);
    // Gives the lists names from the headings as they are now; two headings are still empty, so
    // this is repeated whenever render() changes them.
    nameListsAfterHeadings();
}

void MilestonesWindow::activate() {
    if (activated_)
        return;
    // Set before the work starts, so a further call returns at once even if it comes while the
    // model is still showing a message. It is never reset: the reports are built for one
    // activation in the window's life.
    activated_ = true;
    // The wait cursor lasts for this block alone. The model reads the shared state here and builds
    // its reports, which the next block puts on the screen.
    guarded([&] {
        WaitCursor wait;
        takeMainWindowColor(main_);
        model_.activate(state_, clock_, ui_);
    });
    // Guarded separately, so a failure while the reports are built does not keep the window from
    // showing whatever the model holds by then.
    guarded([&] {
        minutesField->showText(shownFigure(model_.minutesText()));
        render();
    });
}

void MilestonesWindow::nameListsAfterHeadings() {
    // The headings change with the person and the reports: the lists' names follow them.
    const std::pair<QListWidget *, QLabel *> headed[] = {{scheduleList, scheduleHeading},
                                                         {oldStatsList, oldStatsHeading},
                                                         {currentStatsList, currentStatsHeading},
                                                         {pensionList, pensionHeading}};
    for (const auto &[list, heading] : headed)
        nameAfterLabel(list, heading);
}

// Brings the window in line with the model and can be called after any change. Headings and
// buttons are set each time; a list is refilled only when its revision differs from the one last
// shown. If just the pension revision moved, the other three lists keep their scroll position and
// selection.
void MilestonesWindow::render() {
    setWindowTitle(toQt(model_.caption()));
    scheduleHeading->setText(toQt(model_.scheduleHeading()));
    fitTargetIntroduction();
    pensionHeading->setText(toQt(model_.pensionHeading()));
    currentStatsHeading->setText(toQt(model_.currentQuitStatsHeading()));
    // Has to follow the heading texts above, since the lists take their accessible names from
    // them.
    nameListsAfterHeadings();

    const MilestonesModel::Revisions &revisions = model_.revisions();
    if (shown_.schedule != revisions.schedule) {
        // The revision is noted together with the refill; without it every later render() would
        // fill the list again and throw away the person's scroll position.
        shown_.schedule = revisions.schedule;
        showSchedule();
    }
    if (shown_.oldSmokingStats != revisions.oldSmokingStats) {
        shown_.oldSmokingStats = revisions.oldSmokingStats;
        fillList(oldStatsList, model_.oldSmokingStats());
    }
    if (shown_.currentQuitStats != revisions.currentQuitStats) {
        shown_.currentQuitStats = revisions.currentQuitStats;
        fillList(currentStatsList, model_.currentQuitStats());
    }
    if (shown_.pension != revisions.pension) {
        shown_.pension = revisions.pension;
        fillList(pensionList, model_.pensionReport());
    }
    printButton->setVisible(model_.printVisible());
    copyButton->setVisible(model_.copyVisible());
    showStartDateButton();
}

void MilestonesWindow::showSchedule() {
    fillList(scheduleList, model_.scheduleEntries());
    const int selected = model_.selectedEntry();
    // A negative number means that the model has no entry to point at; the freshly filled list is
    // then left without a selection.
    if (selected < 0)
        return;
    // The next milestone at the top of the list's visible part, the coming ones below it.
    scheduleList->setCurrentRow(scheduleList->count() - 1);
    // Going to the end first means the wanted row is approached from below. The list cannot scroll
    // past its last line, so a row among the last few ends up lower than the top.
    scheduleList->scrollToBottom();
    scheduleList->setCurrentRow(selected);
    scheduleList->scrollToItem(scheduleList->item(selected), QAbstractItemView::PositionAtTop);
}

// Used by render() and by the reminder tick, so the button can change its words and weight without
// the rest of the window being touched.
void MilestonesWindow::showStartDateButton() {
    startDateButton->setText(toQt(model_.startDateCaption()));
    QFont font = startDateButton->font();
    // The font is replaced only when the weight really differs, which spares the button a new
    // layout on the other calls.
    if (font.bold() != model_.startDateBold()) {
        font.setBold(model_.startDateBold());
        startDateButton->setFont(font);
    }
}

void MilestonesWindow::fitTargetIntroduction() {
    // A long name would push the introduction over the links below it: the name is cut short
    // where the text would need a third line, and the whole text is there as a tool tip.
    const QString full = toQt(model_.targetIntroduction());
    // Cleared first, because the tool tip is wanted only for a shortened text; one left from a
    // longer name would otherwise stay when the new text fits.
    targetIntroductionLabel->setToolTip(QString());
    targetIntroductionLabel->setText(full);
    // The label's height is fixed at 510 twips, so whether a text fits is found by asking how high
    // it would become when wrapped at the label's width.
    const int room = targetIntroductionLabel->height();
    if (targetIntroductionLabel->heightForWidth(targetIntroductionLabel->width()) <= room)
        return;
    const QString name = toQt(state_.table[state_.selectedRow].name);
    const qsizetype at = full.indexOf(name);
    // With no name in the text there is nothing to cut: the full text stays as it is, without a
    // tool tip.
    if (name.isEmpty() || at < 0)
        return;
    // One character fewer each round until the text fits. For "Alexander" the first try keeps
    // eight letters, "Alexande…", the next seven, "Alexand…". At least one letter is kept, and if
    // even that is too long the last attempt remains.
    for (qsizetype keep = name.size() - 1; keep > 0; --keep) {
        // Each round starts from the full text, so the position and length found above stay valid
        // for the replacement.
        QString shortened = full;
        shortened.replace(at, name.size(), name.left(keep) + QChar(0x2026));
        targetIntroductionLabel->setText(shortened);
        if (targetIntroductionLabel->heightForWidth(targetIntroductionLabel->width()) <= room)
            break;
    }
    targetIntroductionLabel->setToolTip(full);
}

void MilestonesWindow::onReminderTick() {
    guarded([&] {
        // The model says whether the button has to look different now; if so only the button is
        // updated, as a full render() every second would be wasted work.
        if (model_.tickStartDateReminder(state_))
            showStartDateButton();
    });
}

// The model recalculates first, then render() refills the lists whose revisions moved. The inner
// braces give the wait cursor back before the drawing starts.
void MilestonesWindow::onRateTyped(const QString &text) {
    guarded([&] {
        {
            WaitCursor wait;
            model_.changeRate(storedFigure(text), state_, clock_, ui_);
        }
        render();
    });
}

void MilestonesWindow::onRatePicked(const QString &text) {
    onRateTyped(text);
    // A choice from the list is finished at once, so the focus leaves the field; mere typing in
    // onRateTyped() must not do this, or the second digit would go elsewhere.
    returnButton->setFocus();
}

void MilestonesWindow::onMinutesPicked(const QString &text) {
    // The pick replaces anything typed before it. Lowering the flag first matters because moving
    // the focus below makes the field lose it, and eventFilter() would otherwise queue a second
    // commit.
    minutesTyped_ = false;
    guarded([&] {
        {
            WaitCursor wait;
            model_.chooseMinutes(storedFigure(text), state_, clock_, ui_);
        }
        render();
    });
    scheduleList->setFocus();
}

// Stores what stands in the field and tells whether the model took it. The answer is also false
// when the work fails part-way. Enter uses it to decide where the focus goes; the commit after
// leaving the field ignores it.
bool MilestonesWindow::commitTypedMinutes() {
    minutesTyped_ = false;
    bool taken = false;
    guarded([&] {
        {
            WaitCursor wait;
            // The field's present text is handed over once more before it is entered, so what gets
            // stored is what the person sees at this moment, also when the call comes late from
            // the event queue.
            model_.typeMinutes(storedFigure(minutesField->currentText()));
            taken = model_.enterMinutes(state_, clock_, ui_);
        }
        if (!taken) // the stored value is back in the field
            minutesField->showText(shownFigure(model_.minutesText()));
        render();
    });
    return taken;
}

// Only the heading can change here, so the lists are not refilled and the row under the mouse
// keeps its place.
void MilestonesWindow::onSchedulePressed() {
    guarded([&] {
        model_.pressSchedule();
        scheduleHeading->setText(toQt(model_.scheduleHeading()));
        nameListsAfterHeadings();
    });
}

void MilestonesWindow::onTarget(TargetKind kind) {
    guarded([&] { model_.runTarget(kind, state_, ui_); });
}

void MilestonesWindow::onChangeStartDate() {
    guarded([&] {
        // The window is drawn again only when the model reports a change of date. The focus moves
        // to Return in either case, as that line lies outside the guard.
        if (model_.changeStartDate(state_, clock_, ui_))
            render();
    });
    returnButton->setFocus();
}

void MilestonesWindow::onPrint() {
    guarded([&] {
        WaitCursor wait;
        model_.print(state_, ui_);
    });
    returnButton->setFocus();
}

void MilestonesWindow::onCopy() {
    guarded([&] {
        WaitCursor wait;
        model_.copyToClipboard(state_, ui_);
    });
}

// Asks for a file, checks that it may be replaced, writes the calendar and reports the result.
// Leaving at any step before the writing changes nothing on disk here.
void MilestonesWindow::onAddToCalendar() {
    guarded([&] {
        // Names are held in Windows-1252, while the suggested file name is UTF-8. For "Anna" it
        // reads "Anna milestones.ics"; an empty name gives "larkwell milestones.ics".
        const std::string name = cp1252ToUtf8(state_.table[state_.selectedRow].name);
        const std::string path =
            ui_.saveFileName(fromQt(tr("Add the coming milestones to a calendar")),
                             (name.empty() ? std::string("larkwell") : name) + " milestones.ics");
        // A second form of the path, for messages only. The file itself is opened with the path
        // exactly as it was returned.
        const std::string shown = fromQt(QString::fromLocal8Bit(path.c_str()));
        // An empty path means that no file was chosen, and it is tested first so that the question
        // about replacing is not asked for it.
        if (path.empty() || !mayReplaceFile(ui_, path, shown))
            return;
        // This inner guard has a handler of its own: a failure is shown in a message box and gives
        // false, so the message of success below is skipped.
        const bool saved = guarded(
            [&] {
                WaitCursor wait;
                // The clock is read once and the same moment is used for the local time and its
                // UTC seconds; two readings could fall on different sides of a second.
                const DateTime now = clock_.now();
                TextFile file = TextFile::openOutput(path);
                file.write(
                    milestoneCalendar(model_.schedule(), state_, now, utcSecondsOfLocal(now)));
                // Comes last, so that an error while the calendar is built or written leaves
                // before the file is committed.
                file.commit();
            },
            [this](const std::string &problem) {
                ui_.messageBox(problem, {Buttons::Ok, Icon::Exclamation});
            });
        if (!saved)
            return;
        ui_.messageBox(fromQt(tr("The coming milestones were saved to %1. Open that file with "
                                 "your calendar program to add them; opening it again later "
                                 "updates them.")
                                  .arg(toQt(shown))),
                       {Buttons::Ok, Icon::Information});
    });
}

void MilestonesWindow::showTimeLifeExplanation() {
    // The namespace has to be spelled out: the member of the same name hides the free function,
    // and the bare name would mean this method.
    guarded([&] { larkwell::showTimeLifeExplanation(ui_); });
}

void MilestonesWindow::closeEvent(QCloseEvent *event) {
    // Any closing, whatever its cause; a closing is never refused.
    reminderTimer->stop();
    // The timer above and the acceptance below stay outside the guard, so the ticks end and the
    // window closes even if the model fails while closing.
    guarded([&] {
        model_.close();
        printButton->hide();
        copyButton->hide();
        scheduleList->clear();
    });
    event->accept();
}

bool MilestonesWindow::event(QEvent *event) {
    // The base class goes first and its answer is what is returned; the activation is only an
    // addition to the normal handling.
    const bool handled = SecondaryWindow::event(event);
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) &&
        !activationQueued_) {
        // The lists are built once the window is on the screen, so a message that a report
        // shows while it is built has the window behind it.
        activationQueued_ = true;
        // Whichever of the two events comes first queues the call. The flag stays set, so coming
        // back to the window later does not queue another.
        QMetaObject::invokeMethod(this, &MilestonesWindow::activate, Qt::QueuedConnection);
    }
    return handled;
}

// Watches the schedule's viewport and the minutes field. Only Enter in the field is swallowed; the
// rest goes on to the base class, so a press on the schedule still selects its row.
bool MilestonesWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == scheduleList->viewport() && event->type() == QEvent::MouseButtonPress)
        onSchedulePressed();
    else if (watched == minutesField && event->type() == QEvent::KeyPress) {
        // Typing stays in the field, so that "25" can be typed; Enter stores it, and the
        // schedule that it changed takes the focus, as after a choice from the list.
        const int key = static_cast<QKeyEvent *>(event)->key();
        // While the drop-down list is open, Enter belongs to the list and picks its row, which
        // arrives through onMinutesPicked() instead.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !minutesField->view()->isVisible()) {
            if (commitTypedMinutes()) {
                // The focus moves on to the schedule: the stored value is said first, as a key
                // alone ("return") would tell nothing of it.
                announce(this,
                         tr("%1 set to %2.")
                             .arg(minutesField->accessibleName(), minutesField->currentText()));
                // Moving the focus raises FocusOut on the field, but the commit has already
                // lowered minutesTyped_, so the value is not stored twice. A value that was not
                // taken keeps the focus in the field, selected for typing over.
                scheduleList->setFocus();
            } else
                minutesField->lineEdit()->selectAll();
            return true;
        }
    } else if (watched == minutesField && event->type() == QEvent::FocusOut && minutesTyped_) {
        // Leaving the field for another control stores what was typed; the window losing its
        // activation (a dialog, another window) or the drop-down list opening does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Tab, for example, comes with a different reason and stores the value. The commit is
        // queued so that it runs after the focus has finished moving, not in the middle of that
        // change.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                this, [this] { commitTypedMinutes(); }, Qt::QueuedConnection);
    }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace larkwell::ui
