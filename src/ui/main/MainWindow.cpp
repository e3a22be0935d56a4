// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/MainWindow.h"

#include "core/clipboard/ClipboardSettings.h"
#include "core/clipboard/GroupClipboard.h"
#include "core/cravings/CravingsModel.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateServices.h"
#include "core/info/About.h"
#include "core/journal/JournalModel.h"
#include "core/stats/DisplayOptions.h"
#include "core/stats/Statistics.h"
#include "ui/backup/BackupWindowFactory.h"
#include "ui/clipboard/ClipboardSettingsWindow.h"
#include "ui/controls/LabelGrid.h"
#include "ui/controls/TickingText.h"
#include "ui/cravings/CravingsWindow.h"
#include "ui/desktop/WindowTitle.h"
#include "ui/entry/EntryWindow.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/FocusMark.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/Pictures.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/info/AboutWindow.h"
#include "ui/info/InformationWindow.h"
#include "ui/journal/JournalWindow.h"
#include "ui/main/TimeLifeSavedDialog.h"
#include "ui/milestones/MilestonesWindow.h"
#include "ui/progress/ProgressCompanion.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include <initializer_list>
#include <tuple>
#include <utility>

namespace larkwell::ui {

namespace {

// Grid geometry in twips: the four columns of row 0, and how far each next row lies below.
constexpr std::array<int, statsColumnCount> columnLeft = {360, 1920, 2955, 4095};
constexpr std::array<int, statsColumnCount> columnWidth = {1575, 1035, 1155, 5280};
constexpr int gridTop = 1320;
constexpr int cellHeight = 240;
constexpr int rowStep = 275;
constexpr int totalsGap = 300;  // from the top of row 9 to the totals row
constexpr int totalsExtra = 40; // the totals row is this much higher than a cell
constexpr int optionLeft = 5;
constexpr int optionWidth = 330;
constexpr int optionExtra = 50; // an option button is this much higher than a cell
constexpr int textLineHeight = 195;
constexpr int totalsTop = gridTop + (personCount - 1) * rowStep + totalsGap;
constexpr int totalsBottom = totalsTop + cellHeight + totalsExtra;
constexpr int nowRightEdge = 9330; // the date and time grow to the left from here
// A line's leading lies above its capitals: a text this far above the totals row's bottom edge
// has its capitals clear below it.
constexpr int captionLeading = 25;
constexpr int linkBelowTotalsTop = totalsBottom - captionLeading;

const QColor brown(0x80, 0x40, 0x00);

constexpr const char *exitQuestion = "Congratulations on quitting cigarettes!\r\r"
                                     "Are you sure you want to quit the program?";
constexpr const char *creditLine = "For everyone who quit";

QString arrayName(const char *name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Sets a label's text only when the core's text changed since it was last shown.
void showText(QLabel *label, std::string &shown, const std::string &text) {
    if (shown == text) {
        return;
    }
    shown = text;
    setTickingText(*label, toQt(text));
}

// The time not smoked of the window's caption as the window's description gives it: without
// the seconds, and without the minutes once there are hours, so that a screen reader hears of
// a change at most once a minute in the first hour and once an hour after it. Empty while the
// caption shows no time.
QString coarseTimeNotSmoked(const std::string &caption) {
    if (caption == applicationTitle)
        return {};
    const QStringList words = toQt(caption).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool hasHours = false;
    for (qsizetype i = 1; i < words.size(); i += 2) {
        if (!words[i].startsWith(QLatin1String("Second")) &&
            !words[i].startsWith(QLatin1String("Minute")))
            hasHours = true;
    }
    QStringList kept;
    for (qsizetype i = 1; i < words.size(); i += 2) {
        const QString &unit = words[i];
        if (unit.startsWith(QLatin1String("Second")) ||
            (hasHours && unit.startsWith(QLatin1String("Minute"))))
            continue;
        kept << words[i - 1] << unit;
    }
    return kept.isEmpty() ? QStringLiteral("less than a minute") : kept.join(QLatin1Char(' '));
}

} // namespace

MainWindow::MainWindow(AppState &state, ProgressCompanion &progress, UiServices &ui,
                       const Clock &clock, QWidget *parent)
    : QWidget(parent), ui_(ui), clock_(clock), state_(state), progress_(progress) {
    setObjectName(QStringLiteral("Form1"));
    markProgramWindow(this);
    setWindowTitle(QString::fromLatin1(applicationTitle));
    // The caption counts the seconds; a screen reader hears the program's name, which stays,
    // and finds the time in the description (see showTick).
    setAccessibleName(QString::fromLatin1(applicationTitle));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setBackgroundColor(this, buttonFace);
    resize(twipsSize(9480, 6060));

    // The picture is decoded on another thread while the controls are built.
    std::future<LoadedPicture> picture = std::async(std::launch::async, [] {
        PictureProblem problem = PictureProblem::None;
        QImage image = loadBackgroundPicture(QStringLiteral("clouds.bmp"), &problem);
        return LoadedPicture{std::move(image), problem};
    });
    buildControls();
    // Keys reach the window before its controls, so Esc works wherever the focus is.
    for (QWidget *child : findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::onCommitDataRequest);
    progress_.setTrayActions(
        {.showMainWindow = [this] { bringToFront(); },
         .copyToClipboard = [this] { onCopyLinkClicked(); },
         .quit = [this] { close(); },
         .openCravings = [this] { openCravings(); },
         .openProgress = [this] { openProgressFromOutside(); },
         .openMilestones = [this](int row) { openMilestonesFromOutside(row); }});
    startUp(std::move(picture));
}

MainWindow::~MainWindow() {
    // The entry window is a child and goes with this window; it must not call back into it.
    if (!entryWindow_.isNull())
        entryWindow_->disconnect(this);
    if (tickTimer != nullptr) {
        tickTimer->stop();
    }
    // The tray outlives the window: its menu no longer reaches it.
    progress_.setTrayActions({});
}

void MainWindow::setProgramEnder(std::function<void()> ender) {
    ender_ = std::move(ender);
}

void MainWindow::buildControls() {
    const auto label = [this](const char *name, const QString &text, const QRect &geometry,
                              bool bold = false) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setFont(labelFont(bold));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setGeometry(geometry);
        return l;
    };
    // A label whose size follows its text, placed by its top left corner.
    const auto autoLabel = [&label](const char *name, const QString &text, int left, int top,
                                    bool bold = false) {
        QLabel *l = label(name, text, QRect(twipsPoint(left, top), QSize(1, 1)), bold);
        l->adjustSize();
        return l;
    };
    const auto link = [this](const char *name, const char *text, int left, int top,
                             bool bold = false) {
        return LinkLabel::place(this, name, QString::fromLatin1(text), left, top, bold);
    };
    const auto boxed = [](QLabel *l, const QColor &background) {
        setBordered(l);
        l->setAutoFillBackground(true);
        setBackgroundColor(l, background);
    };

    bannerImage = new QLabel(this);
    bannerImage->setObjectName(QStringLiteral("Image1"));
    bannerImage->setGeometry(twipsRect(2025, 90, 5685, 630));
    setBordered(bannerImage);
    bannerImage->setAlignment(Qt::AlignCenter);
    bannerImage->setPixmap(
        QPixmap::fromImage(loadBackgroundPicture(QStringLiteral(":/larkwell/banner.bmp"))));

    creditLabel = label("Label30", QString::fromLatin1(creditLine),
                        twipsRect(5985, 720, 7710 - 5985, textLineHeight));
    creditLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    nameHeader = autoLabel("Label28", QStringLiteral("Name"), 375, 1065, true);
    cigarettesHeader = label("Label6", QStringLiteral("Cigarettes not smoked"),
                             twipsRect(1890, 840, 1065, 2 * textLineHeight), true);
    cigarettesHeader->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cigarettesHeader->setWordWrap(true);
    moneyHeader = label("Label7", QStringLiteral("Money Saved"),
                        twipsRect(3195, 855, 705, 2 * textLineHeight), true);
    moneyHeader->setWordWrap(true);
    timeHeader = autoLabel("Label26", QStringLiteral("Has not smoked for:"), 4275, 1065, true);
    for (QLabel *header : {nameHeader, cigarettesHeader, moneyHeader, timeHeader}) {
        setTextColor(header, darkRed);
    }
    headerRule = label("Label29", QString(), twipsRect(45, 1260, 9465, 45));
    setBordered(headerRule);

    optionGroup_ = new QButtonGroup(this);
    optionGroup_->setExclusive(true);
    for (int r = 0; r < personCount; ++r) {
        auto *option = new CaptionlessRadioButton(this);
        option->setObjectName(arrayName("Option1", r));
        // Filled with the window's colour (a button would fill with the button colour), so the
        // strip of option buttons takes the background colour of the window.
        option->setAutoFillBackground(true);
        option->setBackgroundRole(QPalette::Window);
        rowOptions.at(static_cast<std::size_t>(r)) = option;
        optionGroup_->addButton(option, r);
        connect(option, &QRadioButton::toggled, this, [this, r](bool checked) {
            if (checked) {
                runSelection(r);
            }
        });
    }
    for (int r = 0; r < personCount; ++r) {
        for (int c = 0; c < statsColumnCount; ++c) {
            const int index = statsCellIndex(r, c);
            QLabel *cell = label("", QString(), QRect());
            cell->setObjectName(arrayName("Label33", index));
            if (c == 1) { // cigarettes not smoked
                cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            }
            gridCells.at(static_cast<std::size_t>(index)) = cell;
        }
    }

    // A screen reader reads the rows as a table under the four headers, each row headed by its
    // option button, which carries the person's name.
    grid_ = new LabelGrid(
        this, QStringLiteral("People"), {nameHeader, cigarettesHeader, moneyHeader, timeHeader},
        {rowOptions.begin(), rowOptions.end()}, {gridCells.begin(), gridCells.end()});
    connect(optionGroup_, &QButtonGroup::buttonToggled, grid_, &LabelGrid::refresh);

    totalsCaption = label("Label38", QStringLiteral("Group Totals"), QRect(), true);
    totalsCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    totalCigarettesLabel = label("Label34", QStringLiteral("0.00"), QRect());
    totalCigarettesLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    totalMoneyLabel = label("Label35", QStringLiteral("0.00"), QRect());
    totalTimeLabel = label("Label36", QString(), QRect());
    for (QLabel *total : {totalsCaption, totalCigarettesLabel, totalMoneyLabel, totalTimeLabel}) {
        boxed(total, lightOrange);
    }
    shownTotals_ = {"0.00", "0.00", ""};

    // The box's top edge lies under the lower edge of the totals row, so the totals stay
    // readable; its caption moves down just enough for the tops of its capitals (the line's
    // leading lies above them) to clear that edge without touching the first caption below.
    quitInformationBox =
        label("Label17", QStringLiteral("Quit Information"), twipsRect(90, 4275, 3840, 1545), true);
    quitInformationBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    quitInformationBox->setContentsMargins(0, twips(totalsBottom - 4275 - captionLeading), 0, 0);
    boxed(quitInformationBox, buttonFace);
    setTextColor(quitInformationBox, brown);
    quitInformationBox->lower();

    const std::array<int, 5> personTops = {4545, 4725, 4905, 5070, 5265};
    const std::array<const char *, 5> captionNames = {"Label16", "Label1", "Label2", "Label3",
                                                      "Label4"};
    const std::array<const char *, 5> captions = {
        "Name:", "Quit Date:", "Quit Time:", "Cigarettes per day:", "Cost per pack of 20:"};
    std::array<QLabel *, 5> captionLabels{};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captionLabels.at(i) = label(captionNames.at(i), QString::fromLatin1(captions.at(i)),
                                    twipsRect(180, personTops.at(i), 1485, textLineHeight));
        captionLabels.at(i)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    nameCaption = captionLabels[0];
    quitDateCaption = captionLabels[1];
    quitTimeCaption = captionLabels[2];
    cigarettesPerDayCaption = captionLabels[3];
    costPerPackCaption = captionLabels[4];

    const std::array<const char *, 5> valueNames = {"Label18", "Label19", "Label20", "Label21",
                                                    "Label27"};
    const std::array<int, 5> valueLefts = {1875, 1890, 1890, 1890, 1890};
    std::array<QLabel *, 5> valueLabels{};
    for (std::size_t i = 0; i < valueNames.size(); ++i) {
        // Aligned with the top of its caption, reaching to the right edge of the box.
        valueLabels.at(i) = label(
            valueNames.at(i), QString(),
            twipsRect(valueLefts.at(i), personTops.at(i), 3900 - valueLefts.at(i), textLineHeight),
            true);
        setTextColor(valueLabels.at(i), darkTeal);
    }
    selectedNameLabel = valueLabels[0];
    selectedQuitDateLabel = valueLabels[1];
    selectedQuitTimeLabel = valueLabels[2];
    selectedCigarettesLabel = valueLabels[3];
    selectedCostLabel = valueLabels[4];

    changeQuitDataLink = link("Label12", "Change Quit Data", 1170, 5490, true);
    copyLink = link("Label10", "Copy to clipboard", 4320, 4365);
    groupCopyLink = link("Label37", "Copy Group Clipboard", 4320, 4590);
    changeClipboardLink = link("Label11", "Change Clipboard", 4320, 4815);
    decimalsLink = link("Label25", moreDecimalsFirstCaption, 4320, 5040);
    milestonesLink = link("Label9", "Click Here For Your Personal Milestones!", 4320, 5265, true);
    backgroundColorLink = link("Label15", "Change Background Color", 4335, 5490);
    backgroundColorLink->hide();
    noCloudsLink = link("Label32", "Why no cloud background?", 4320, 5715);
    noCloudsLink->setCursor(Qt::ArrowCursor);
    noCloudsLink->hide();
    // The two links beside the totals row start just low enough for their capitals to clear
    // its bottom edge, as the caption of the box does.
    informationLink = link("Label41", "Quitting 101 (Info)", 6390, linkBelowTotalsTop);
    timeLifeLink = link("Label42", "Time / Life Saved", 6390, 4545);
    progressLink = link("Label43", "Progress Charts", 6390, 4770);
    // The column's next free lines, below the two long links that cross it (the decimal places
    // and the milestones) and clear of the clock at the bottom right.
    cravingsLink = link("Label44", "Cravings & Slips", 6390, 5490);
    backupLink = link("backupLink", "Backup & Export", 6390, 5715);
    journalLink = link("Label31", "Journal Entry", 8190, linkBelowTotalsTop);
    aboutLink = link("Label13", "About", 8190, 4545);
    referencesLink = link("Label40", "References", 8190, 4770);

    // What the links do, for a screen reader, where their captions do not say it.
    for (const auto &[captioned, description] :
         std::initializer_list<std::pair<LinkLabel *, const char *>>{
             {changeQuitDataLink, "Add, change or delete the people and their quit data"},
             {copyLink, "Copies the selected person's clipboard text"},
             {groupCopyLink, "Copies the clipboard text of every person, one after another"},
             {changeClipboardLink, "Edit the clipboard text of the selected person"},
             {decimalsLink, "Shows the figures with more or fewer decimal places"},
             {milestonesLink, "Milestones, target calculators and reports for the selected person"},
             {informationLink, "Facts about smoking and quitting"},
             {timeLifeLink, "How much time of life the selected person has saved"},
             {progressLink, "Charts of the selected person's progress and the group totals"},
             {journalLink, "The selected person's journal"},
             {aboutLink, "About Larkwell"},
             {referencesLink, "Where the program's health facts come from"}})
        captioned->setAccessibleDescription(QString::fromLatin1(description));

    timeLifeSavedHolder = label("Label5", QString(), QRect());
    timeLifeSavedHolder->hide();

    quitButtonFrame = label("Label14", QStringLiteral("Quit"), twipsRect(8190, 5085, 812, 366));
    quitButtonFrame->setAutoFillBackground(true);
    setBackgroundColor(quitButtonFrame, darkRed);
    setTextColor(quitButtonFrame,
                 darkRed); // only a frame: its caption stays hidden behind the button
    quitButton = new QPushButton(QStringLiteral("Quit"), this);
    quitButton->setObjectName(QStringLiteral("Command1"));
    quitButton->setFont(labelFont());
    quitButton->setGeometry(twipsRect(8235, 5130, 735, 285));
    quitButton->setCursor(LinkLabel::linkCursor());
    quitButton->setAutoDefault(true); // Return presses it, as Space does

    nowLabel = label("Label24", QString(), QRect());
    nowLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColor(nowLabel, Qt::black);

    clipboardText = new QLineEdit(this);
    clipboardText->setObjectName(QStringLiteral("Text1"));
    clipboardText->hide();
    groupClipboardText = new QLineEdit(this);
    groupClipboardText->setObjectName(QStringLiteral("Text2"));
    groupClipboardText->hide();

    tickTimer = new TickTimer(this);
    tickTimer->setObjectName(QStringLiteral("Timer1"));
    connect(tickTimer, &TickTimer::tick, this, &MainWindow::onTimer);

    // The pointer moving over these changes colours; moves over other controls are dropped
    // by the toolkit before they reach the window, so those change nothing.
    for (QLabel *area : {bannerImage, creditLabel, nowLabel}) {
        area->setMouseTracking(true);
    }

    // Tab follows the layout: the rows, then the links column by column, then Quit.
    QWidget *previous = rowOptions[0];
    for (QWidget *next : std::initializer_list<QWidget *>{
             rowOptions[1],       rowOptions[2],      rowOptions[3],  rowOptions[4],
             rowOptions[5],       rowOptions[6],      rowOptions[7],  rowOptions[8],
             rowOptions[9],       changeQuitDataLink, copyLink,       groupCopyLink,
             changeClipboardLink, decimalsLink,       milestonesLink, backgroundColorLink,
             noCloudsLink,        informationLink,    timeLifeLink,   progressLink,
             cravingsLink,        backupLink,         journalLink,    aboutLink,
             referencesLink,      quitButton}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(changeQuitDataLink, &LinkLabel::clicked, this, [this] {
        // Building the entry window fills long drop-down lists.
        WaitCursor wait;
        openEntryWindow();
    });
    connect(milestonesLink, &LinkLabel::clicked, this, &MainWindow::openMilestones);
    connect(decimalsLink, &LinkLabel::clicked, this, &MainWindow::onDecimalLinkClicked);
    connect(backgroundColorLink, &LinkLabel::clicked, this, &MainWindow::onColorLinkClicked);
    connect(noCloudsLink, &LinkLabel::clicked, this, &MainWindow::onCloudExplanationClicked);
    connect(quitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(journalLink, &LinkLabel::clicked, this, &MainWindow::openJournal);
    connect(timeLifeLink, &LinkLabel::clicked, this, &MainWindow::onTimeLifeLinkClicked);
    connect(copyLink, &LinkLabel::clicked, this, &MainWindow::onCopyLinkClicked);
    connect(groupCopyLink, &LinkLabel::clicked, this, &MainWindow::onGroupCopyLinkClicked);
    connect(changeClipboardLink, &LinkLabel::clicked, this,
            &MainWindow::onChangeClipboardLinkClicked);
    connect(informationLink, &LinkLabel::clicked, this, &MainWindow::openInformationWindow);
    connect(progressLink, &LinkLabel::clicked, this, &MainWindow::openProgress);
    connect(cravingsLink, &LinkLabel::clicked, this, &MainWindow::openCravings);
    connect(backupLink, &LinkLabel::clicked, this, &MainWindow::openBackupWindow);
    connect(aboutLink, &LinkLabel::clicked, this, &MainWindow::openAboutWindow);
    connect(referencesLink, &LinkLabel::clicked, this, &MainWindow::onReferencesClicked);
}

void MainWindow::layOutGrid() {
    for (int r = 0; r < personCount; ++r) {
        const int top = gridTop + r * rowStep;
        for (int c = 0; c < statsColumnCount; ++c) {
            const auto column = static_cast<std::size_t>(c);
            cellAt(r, c)->setGeometry(
                twipsRect(columnLeft.at(column), top, columnWidth.at(column), cellHeight));
        }
        rowOptions.at(static_cast<std::size_t>(r))
            ->setGeometry(twipsRect(optionLeft, top, optionWidth, cellHeight + optionExtra));
    }
    const std::array<QLabel *, statsColumnCount> totals = {totalsCaption, totalCigarettesLabel,
                                                           totalMoneyLabel, totalTimeLabel};
    for (std::size_t c = 0; c < totals.size(); ++c) {
        totals.at(c)->setGeometry(
            twipsRect(columnLeft.at(c), totalsTop, columnWidth.at(c), cellHeight + totalsExtra));
    }
}

void MainWindow::startUp(std::future<LoadedPicture> picture) {
    const bool loaded = guarded([&] {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().topLeft());
        }
        for (QLabel *cell : gridCells) {
            cell->clear();
        }
        shownCells_ = {};
        layOutGrid();
        for (QLabel *person : {selectedNameLabel, selectedQuitDateLabel, selectedQuitTimeLabel,
                               selectedCigarettesLabel, selectedCostLabel}) {
            person->clear();
        }
        shownPerson_ = {};
        clipboardText->clear();
        groupClipboardText->clear();
        state_.programStartTime = clock_.now();
        loadPersonTable(state_.table);
    });
    // Said before anything else: the rows that follow are not the people of the file.
    if (loaded && state_.table.peopleFileUnread)
        ui_.messageBox(peopleFileUnreadText(), {Buttons::Ok, Icon::Exclamation});
    if (!loaded) {
        // Without people there is nothing to show: the entry window takes over.
        QTimer::singleShot(0, this, [this] { openEntryWindow(); });
        return;
    }

    loadPicture(std::move(picture));
    if (state_.cloudPictureMissing) {
        backgroundColorLink->show();
        noCloudsLink->show();
    }
    if (!guarded([&] {
            DateTime today = clock_.now();
            today.second = 0;
            state_.nowText = formatValue(today, "mm/dd/yyyy hh:mm:ss");
        })) {
        state_.nowText.clear();
    }
    showText(nowLabel, shownNow_, state_.nowText);
    placeNowLabel();

    loadBackgroundColor(state_);
    applyBackgroundColor();

    tickTimer->start();
    if (rowOptions[0]->isChecked()) {
        runSelection(0);
    } else {
        rowOptions[0]->setChecked(true);
    }
}

void MainWindow::loadPicture(std::future<LoadedPicture> picture) {
    state_.cloudPictureMissing = false;
    PictureProblem problem = PictureProblem::None;
    std::tie(picture_, problem) = picture.get();
    if (picture_.isNull()) {
        state_.cloudPictureMissing = true;
        if (problem == PictureProblem::Missing || problem == PictureProblem::None) {
            ui_.messageBox("The file 'CLOUDS.BMP' was not found!", MessageKind{},
                           Title{"File Not Found"});
        } else {
            // The picture is there but cannot be used: say why, not that it is missing.
            const PictureRefusal why =
                problem == PictureProblem::NotAFile   ? PictureRefusal::NotAFile
                : problem == PictureProblem::TooLarge ? PictureRefusal::TooLarge
                                                      : PictureRefusal::Unreadable;
            ui_.messageBox(pictureRefusedText(why), MessageKind{}, Title{pictureRefusedTitle});
        }
    }
    update();
}

void MainWindow::applyBackgroundColor() {
    // The option buttons fill themselves with the window's colour, which they inherit.
    const QColor color = rgbColor(backgroundColorOf(state_));
    if (palette().color(QPalette::Window) != color) {
        setBackgroundColor(this, color);
        update();
    }
}

QColor MainWindow::currentBackgroundColor() const {
    return palette().color(QPalette::Window);
}

void MainWindow::runSelection(int row) {
    const int previous = state_.selectedRow;
    const bool previousUsable = !state_.selectedPerson.quitDate.empty();
    selectRow(state_, row);
    const bool entryOpen = !entryWindow_.isNull() && !entryWindow_->isHidden();
    if (entryOpen) {
        // The entry window moves the selection as it works; what it leaves is seen when it
        // closes.
    } else if (state_.selectedPerson.quitDate.empty()) {
        // A free row selected anew is offered the entry window again.
        if (previousUsable && previous >= 0 && previous < personCount && previous != row)
            rowBeforeFree_ = previous;
        entryOfferedForFree_ = false;
    } else {
        rowBeforeFree_ = -1;
        entryOfferedForFree_ = false;
    }
    const auto styleRow = [this](int r, bool selected) {
        for (int c = 0; c < statsColumnCount; ++c) {
            QLabel *cell = cellAt(r, c);
            setBordered(cell, selected);
            cell->setAutoFillBackground(selected);
            if (selected) {
                setBackgroundColor(cell, buttonFace);
            }
        }
    };
    // Only the row that loses the selection and the one that gains it change.
    if (previous != row && previous >= 0 && previous < personCount) {
        styleRow(previous, false);
    }
    for (int r = 0; r < personCount; ++r) {
        if (r != row && cellAt(r, 0)->frameStyle() != QFrame::NoFrame) {
            styleRow(r, false);
        }
    }
    styleRow(row, true);
    showSelectedPerson();
}

void MainWindow::showSelectedPerson() {
    // The name is cut to the 20 characters the box has room for when the row is selected.
    const SelectedPerson &person = state_.selectedPerson;
    showText(selectedNameLabel, shownPerson_[0], person.name);
    showText(selectedQuitDateLabel, shownPerson_[1], person.quitDate);
    showText(selectedQuitTimeLabel, shownPerson_[2], person.quitTime);
    showText(selectedCigarettesLabel, shownPerson_[3], person.cigarettesPerDay);
    showText(selectedCostLabel, shownPerson_[4], person.costPerPack);
    const bool shown = selectedNameShown(state_);
    for (QLabel *l : {selectedNameLabel, selectedQuitDateLabel, selectedQuitTimeLabel,
                      selectedCigarettesLabel, selectedCostLabel}) {
        if (l->isHidden() == shown) {
            l->setVisible(shown);
        }
    }
}

void MainWindow::selectRowFromOtherWindow(int row) {
    if (row < 0 || row >= personCount) {
        return;
    }
    QRadioButton *option = rowOptions.at(static_cast<std::size_t>(row));
    if (option->isChecked()) {
        // Setting a button that is set already changes nothing but the row number; the
        // other window may have filled the selected person itself.
        state_.selectedRow = row;
        showSelectedPerson();
    } else {
        option->setChecked(true);
    }
}

void MainWindow::onTimer() {
    if (ticking_) {
        // A message of this tick is open; whatever asked for the tick is seen right after it.
        tickAgain_ = true;
        return;
    }
    ticking_ = true;
    tickAgain_ = false;
    // A tick never takes the program down; the next one tries again.
    guarded([&] {
        const TickOutcome outcome = refreshStatistics(state_, clock_);
        showTick();
        if (outcome == TickOutcome::Computed) {
            progress_.afterTick();
        }
        handleTickOutcome(outcome);
    });
    ticking_ = false;
    if (tickAgain_) {
        tickTimer->requestTick();
    }
}

void MainWindow::handleTickOutcome(TickOutcome outcome) {
    if (outcome == TickOutcome::Computed) {
        return;
    }
    // While a dialog is open the entry window waits: opening it would hide the dialog the user
    // is answering. The next tick after the dialog closes finds the same state.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    if (outcome == TickOutcome::NoUsablePerson) {
        if (rowBeforeFree_ >= 0) {
            // Offered once; after that the person decides, and Escape is a way out.
            if (entryOfferedForFree_)
                return;
            entryOfferedForFree_ = true;
        }
        openEntryWindow();
        return;
    }
    if (!entryWindow_.isNull() && entryWindow_->isVisible()) {
        return; // the user is correcting the data already
    }
    ui_.messageBox("Unable to calculate");
    openEntryWindow();
}

void MainWindow::showTick() {
    for (std::size_t i = 0; i < gridCells.size(); ++i) {
        showText(gridCells.at(i), shownCells_.at(i), state_.grid.cells.at(i));
    }
    grid_->refresh();
    showText(totalCigarettesLabel, shownTotals_[0], state_.grid.totalCigarettes);
    showText(totalMoneyLabel, shownTotals_[1], state_.grid.totalMoney);
    showText(totalTimeLabel, shownTotals_[2], state_.grid.totalTime);
    if (shownNow_ != state_.nowText) {
        showText(nowLabel, shownNow_, state_.nowText);
        placeNowLabel();
    }
    if (shownCaption_ != state_.caption) {
        shownCaption_ = state_.caption;
        setChangingWindowTitle(this, toQt(state_.caption));
        const QString time = coarseTimeNotSmoked(state_.caption);
        const QString description = time.isEmpty()
                                        ? QString()
                                        : QStringLiteral("%1 has not smoked for %2")
                                              .arg(toQt(state_.selectedPerson.name), time);
        if (accessibleDescription() != description)
            setAccessibleDescription(description);
    }
    showText(timeLifeSavedHolder, shownTimeLifeSaved_, state_.timeLifeSavedText);
    showSelectedPerson();
}

void MainWindow::placeNowLabel() {
    const QSize size = nowLabel->sizeHint();
    const QRect geometry(twips(nowRightEdge) - size.width(), twips(5670), size.width(),
                         size.height());
    if (nowLabel->geometry() != geometry) {
        nowLabel->setGeometry(geometry);
    }
}

void MainWindow::openEntryWindow() {
    // The entry window reports its own failures; nothing more can be done here.
    guarded([&] {
        if (!entryWindow_.isNull() && entryWindow_->isHidden()) {
            // Closed and waiting to be deleted: it does not come back.
            entryWindow_ = nullptr;
        }
        if (!entryWindow_.isNull()) {
            if (entryWindow_->isActiveWindow()) {
                return;
            }
            // Raising sets off window events that ask for another tick; the window system needs
            // a moment to follow before it is asked again.
            if (lastEntryRaise_.isValid() && lastEntryRaise_.elapsed() < 250) {
                return;
            }
            lastEntryRaise_.start();
            entryWindow_->raise();
            entryWindow_->activateWindow();
            return;
        }
        auto *entry = new EntryWindow(state_, ui_, clock_, *this, this);
        if (!entry->isWindow()) {
            entry->setWindowFlag(Qt::Window);
        }
        entry->setAttribute(Qt::WA_DeleteOnClose);
        connect(entry, &QObject::destroyed, this, &MainWindow::onEntryWindowGone);
        entryWindow_ = entry;
        lastEntryRaise_.start();
        entry->show();
        entry->raise();
        entry->activateWindow();
    });
}

void MainWindow::onEntryWindowGone() {
    const int back = rowBeforeFree_;
    if (!state_.selectedPerson.quitDate.empty()) {
        rowBeforeFree_ = -1; // Accept gave the row a person, or another row was chosen there
        entryOfferedForFree_ = false;
        return;
    }
    if (back < 0)
        return; // nowhere to go back to: without a person the entry window stays the way on
    if (back >= personCount || selectedPersonOf(state_.table[back]).quitDate.empty()) {
        rowBeforeFree_ = -1; // the row has no person any more: nowhere to go back to
        return;
    }
    QRadioButton *option = rowOptions.at(static_cast<std::size_t>(back));
    // The focus was on the free row's button; it follows the selection back, so a keyboard
    // user hears where they are.
    const bool focusOnRows =
        std::find(rowOptions.begin(), rowOptions.end(), focusWidget()) != rowOptions.end();
    option->setChecked(true);
    if (focusOnRows)
        option->setFocus(Qt::OtherFocusReason);
}

void MainWindow::openMilestones() {
    guarded([&] {
        if (!mayOpenPersonWindow(state_, optionGroup_->checkedId(), PersonWindow::Milestones,
                                 ui_)) {
            return;
        }
        auto *milestones = new MilestonesWindow(state_, ui_, clock_, *this, this);
        if (!milestones->isWindow())
            milestones->setWindowFlag(Qt::Window);
        showFreshWindow(milestonesWindow_, milestones);
    });
}

bool MainWindow::comeForwardForAWindow() {
    if (QApplication::activeModalWidget() != nullptr) {
        bringToFront(); // the question open first; the window asked for waits for its answer
        return false;
    }
    // The window opens over the main window, which comes back from the task bar first.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    return true;
}

void MainWindow::openMilestonesFromOutside(int row) {
    if (comeForwardForAWindow()) {
        selectRowFromOtherWindow(row);
        openMilestones();
    }
}

void MainWindow::openProgressFromOutside() {
    if (comeForwardForAWindow())
        openProgress();
}

void MainWindow::openProgress() {
    guarded([&] {
        if (!mayOpenPersonWindow(state_, optionGroup_->checkedId(), PersonWindow::Progress, ui_)) {
            return;
        }
        progress_.openProgressWindow(this);
    });
}

void MainWindow::openJournal() {
    // The journal reports its own failures; a window that cannot be built has nothing to say.
    guarded([&] {
        if (optionGroup_->checkedId() < 0) {
            rowOptions[0]->setChecked(true); // runs the selection of row 0
        }
        if (openJournalLink(state_, ui_) != JournalLink::Open) {
            return;
        }
        showFreshWindow(journalWindow_, new JournalWindow(state_, ui_, clock_, this));
    });
}

void MainWindow::openCravings() {
    // The window reports its own failures; one that cannot be built has nothing to say.
    guarded([&] {
        if (optionGroup_->checkedId() < 0) {
            rowOptions[0]->setChecked(true); // runs the selection of row 0
        }
        if (state_.table[state_.selectedRow].isFree()) {
            ui_.messageBox(selectPersonText);
            return;
        }
        showFreshWindow(cravingsWindow_, new CravingsWindow(state_, ui_, clock_, *this, this));
    });
}

void MainWindow::openBackupWindow() {
    guarded([&] {
        QWidget *window = nullptr;
        {
            // The first time, the window's plugin and the archive libraries are loaded.
            WaitCursor wait;
            if (BackupWindowFactory *factory = loadBackupWindowFactory(backupPluginPath_))
                window = factory->createBackupWindow({state_, ui_, clock_, *this}, this);
        }
        if (window == nullptr) {
            ui_.messageBox(backupWindowMissingText);
            return;
        }
        showFreshWindow(backupWindow_, window);
    });
}

void MainWindow::onTimeLifeLinkClicked() {
    showTimeLifeSavedDialog(state_, ui_, [this] { openMilestones(); });
}

void MainWindow::openInformationWindow() {
    guarded([&] {
        showFreshWindow(informationWindow_,
                        new InformationWindow(state_, ui_, clock_, LARKWELL_HOME_PAGE, this));
    });
}

void MainWindow::openAboutWindow() {
    guarded([&] {
        showFreshWindow(aboutWindow_, new AboutWindow(clock_, {}, LARKWELL_HOME_PAGE, this));
    });
}

void MainWindow::onReferencesClicked() {
    guarded([&] { showReferences(ui_); });
}

void MainWindow::onDecimalLinkClicked() {
    decimalsLink->setText(QString::fromLatin1(toggleDecimalMode(state_)));
    decimalsLink->adjustSize();
}

void MainWindow::onColorLinkClicked() {
    const bool saved = guarded([&] { changeBackgroundColor(state_); });
    // The new colour shows even when it could not be stored.
    applyBackgroundColor();
    if (!saved) {
        guarded([&] { ui_.messageBox("Unable to save background color"); });
    }
}

void MainWindow::onCloudExplanationClicked() {
    guarded([&] {
        ui_.messageBox(cloudExplanationText(fromQt(QDir::toNativeSeparators(QDir::currentPath()))),
                       MessageKind{}, Title{"Larkwell"});
    });
}

void MainWindow::onCopyLinkClicked() {
    // The copy reports its own failures.
    guarded([&] { copyToClipboard(state_, ui_, clock_); });
}

void MainWindow::onGroupCopyLinkClicked() {
    guarded([&] {
        // Each row is selected as a click on its option button selects it, so the grid shows
        // whose template is being filled in.
        const auto select = [this](int row) {
            QRadioButton *option = rowOptions.at(static_cast<std::size_t>(row));
            if (option->isChecked()) {
                runSelection(row);
            } else {
                option->setChecked(true);
            }
        };
        const GroupCopyResult result = copyGroupClipboard(state_, ui_, clock_, select);
        if (result.outcome == GroupCopyResult::Outcome::TemplateUnusable) {
            openClipboardSettings();
        }
    });
}

void MainWindow::onChangeClipboardLinkClicked() {
    guarded([&] {
        if (state_.selectedPerson.name.empty()) {
            ui_.messageBox(nobodySelectedSettingsText, MessageKind{}, Title{""});
            return;
        }
        openClipboardSettings();
    });
}

void MainWindow::openClipboardSettings() {
    guarded([&] {
        showFreshWindow(clipboardWindow_,
                        new ClipboardSettingsWindow(state_, ui_, clock_, *this, this));
    });
}

void MainWindow::bringToFront() {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    QWidget *front = QApplication::activeModalWidget();
    if (front == nullptr) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible() && isProgramWindow(window))
                front = window;
        }
    }
    if (front == nullptr) {
        activateWindow();
        return;
    }
    if (front->isMinimized())
        front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
    front->raise();
    front->activateWindow();
}

bool MainWindow::confirmExit() {
    if (askingExit_) {
        return false;
    }
    askingExit_ = true;
    // A question that cannot be asked keeps the program running.
    Answer answer = Answer::No;
    guarded([&] {
        answer = ui_.messageBox(exitQuestion, MessageKind{Buttons::YesNo, Icon::None, false},
                                Title{"Exit Program?"});
    });
    askingExit_ = false;
    return answer == Answer::Yes;
}

void MainWindow::endProgram() {
    if (ending_) {
        return;
    }
    ending_ = true;
    tickTimer->stop();
    if (ender_) {
        ender_();
        return;
    }
    // Every window goes at once and every event loop ends, also those of open dialogs.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (ending_) {
        event->accept();
        return;
    }
    if (!confirmExit()) {
        event->ignore();
        return;
    }
    event->accept();
    endProgram();
}

void MainWindow::onCommitDataRequest(QSessionManager &manager) {
    if (ending_ || !manager.allowsInteraction()) {
        return; // nothing to save: every change was written when it was made
    }
    const bool yes = confirmExit();
    manager.release();
    if (!yes) {
        manager.cancel();
        return;
    }
    endProgram();
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        for (int r = 0; r < personCount; ++r) {
            for (int c = 0; c < statsColumnCount; ++c) {
                if (watched != cellAt(r, c)) {
                    continue;
                }
                if (event->type() == QEvent::MouseButtonPress) {
                    rowOptions.at(static_cast<std::size_t>(r))->setChecked(true);
                } else {
                    openMilestones();
                }
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event) {
    // Moves over the window itself and over the three areas that follow the mouse (they pass
    // the move on) arrive here; what lies under the pointer decides which texts change colour.
    hoverAt(childAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void MainWindow::hoverAt(const QWidget *area) {
    if (area == nullptr) {
        setTextColor(nowLabel, Qt::black);
        setTextColor(creditLabel, basicColor(1));
    } else if (area == nowLabel) {
        setTextColor(nowLabel, basicColor(9));
    } else if (area == creditLabel) {
        setTextColor(creditLabel, basicColor(1));
    } else if (area == bannerImage) {
        setTextColor(creditLabel, basicColor(9));
    }
}

void MainWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setCursor(Qt::ArrowCursor);
    }
    QWidget::changeEvent(event);
}

void MainWindow::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    const QRect pictureRect(QPoint(0, 0), picture_.size());
    for (const QRect &rect : event->region()) {
        const QRect covered = picture_.isNull() ? QRect() : rect.intersected(pictureRect);
        if (covered != rect) {
            painter.fillRect(rect, background);
        }
        if (!covered.isEmpty()) {
            painter.drawImage(covered, picture_, covered);
        }
    }
}

} // namespace larkwell::ui
