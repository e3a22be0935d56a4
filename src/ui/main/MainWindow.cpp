// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/MainWindow.h"

#include "core/data/PersonFiles.h"
#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/stats/DisplayOptions.h"
#include "core/stats/Statistics.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/desktop/FirstFrame.h"
#include "ui/desktop/WindowTitle.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/OutsideChanges.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/Pictures.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/TextBacking.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"
#include "ui/main/MainLayout.h"
#include "ui/main/ShownText.h"
#include "ui/progress/ProgressCompanion.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace larkwell::ui {

namespace {

constexpr int textLineHeight = mainlayout::textLineHeight;
constexpr int nowRightEdge = 9330; // the date and time grow to the left from here

constexpr const char *exitQuestion =
    QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "Congratulations on quitting cigarettes!\r\r"
                                                  "Are you sure you want to quit the program?");
constexpr const char *creditLine =
    QT_TRANSLATE_NOOP("larkwell::ui::MainWindow", "For everyone who quit");

// The time not smoked of the window's caption as the window's description gives it: without
// the seconds, and without the minutes once there are hours, so that a screen reader hears of
// a change at most once a minute in the first hour and once an hour after it. Empty while the
// caption shows no time.
QString coarseTimeNotSmoked(const std::string &caption) {
    if (caption == applicationTitle)
        return {};
    const QStringList words = toQt(caption).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The unit words as the statistics write them in the shown language, singular and plural.
    const auto unitWords = [](const char *countText, const char *english) {
        QStringList shown{QString::fromLatin1(english)};
        for (const int n : {1, 2})
            if (const std::optional<std::string> form = translateCount("stats", countText, n))
                shown << toQt(*form).section(QLatin1Char(' '), 1, 1);
        return shown;
    };
    const QStringList secondWords = unitWords("%n Second(s)", "Second");
    const QStringList minuteWords = unitWords("%n Minute(s)", "Minute");
    const auto isUnit = [](const QString &word, const QStringList &unit) {
        return std::any_of(unit.begin(), unit.end(), [&word](const QString &start) {
            return !start.isEmpty() && word.startsWith(start);
        });
    };
    bool hasHours = false;
    for (qsizetype i = 1; i < words.size(); i += 2) {
        if (!isUnit(words[i], secondWords) && !isUnit(words[i], minuteWords))
            hasHours = true;
    }
    QStringList kept;
    for (qsizetype i = 1; i < words.size(); i += 2) {
        const QString &unit = words[i];
        if (isUnit(unit, secondWords) || (hasHours && isUnit(unit, minuteWords)))
            continue;
        kept << words[i - 1] << unit;
    }
    return kept.isEmpty()
               ? QCoreApplication::translate("larkwell::ui::MainWindow", "less than a minute")
               : kept.join(QLatin1Char(' '));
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
    if (QWidget *entry = slots_.at(static_cast<std::size_t>(WindowId::Entry)).data())
        entry->disconnect(this);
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
    buildHeading();
    people_ = std::make_unique<PeopleGrid>(this, [this](int row) { runSelection(row); });
    person_ = std::make_unique<QuitInformationPanel>(this);
    links_ = std::make_unique<LinkBlock>(this);
    buildFooter();
    orderTabs();
    connectLinks();
}

void MainWindow::buildHeading() {
    bannerImage = new QLabel(this);
    bannerImage->setObjectName(QStringLiteral("Image1"));
    bannerImage->setGeometry(twipsRect(2025, 90, 5685, 630));
    setBordered(bannerImage);
    bannerImage->setAlignment(Qt::AlignCenter);
    bannerImage->setPixmap(
        QPixmap::fromImage(loadBackgroundPicture(QStringLiteral(":/larkwell/banner.bmp"))));
    // The banner is the program's name drawn as a picture.
    bannerImage->setAccessibleName(tr("Larkwell"));

    creditLabel = namedLabel(this, "Label30", tr(creditLine), labelFont(),
                             twipsRect(5985, 720, 7710 - 5985, textLineHeight),
                             Qt::AlignHCenter | Qt::AlignTop);
}

void MainWindow::buildFooter() {
    timeLifeSavedHolder = namedLabel(this, "Label5", QString(), labelFont(), QRect());
    timeLifeSavedHolder->hide();

    quitButtonFrame =
        namedLabel(this, "Label14", tr("Quit"), labelFont(), twipsRect(8190, 5085, 812, 366));
    quitButtonFrame->setAutoFillBackground(true);
    setBackgroundColor(quitButtonFrame, darkRed);
    // Only a frame: its caption stays hidden behind the button, and the button alone is read.
    setTextColor(quitButtonFrame, darkRed);
    leaveUnspoken(quitButtonFrame);
    quitButton =
        namedButton(this, "Command1", tr("Quit"), labelFont(), twipsRect(8235, 5130, 735, 285));
    quitButton->setCursor(LinkLabel::linkCursor());
    connect(quitButton, &QPushButton::clicked, this, &QWidget::close);

    nowLabel =
        namedLabel(this, "Label24", QString(), labelFont(), QRect(), Qt::AlignRight | Qt::AlignTop);
    setTextColor(nowLabel, Qt::black);
    readAsShown(*nowLabel);
    readAsShown(*timeLifeSavedHolder);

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
    for (QLabel *area : {bannerImage, creditLabel, nowLabel})
        area->setMouseTracking(true);
}

void MainWindow::orderTabs() {
    // Tab follows the layout: the rows, then the links column by column, then Quit.
    const std::vector<QWidget *> links = links_->tabOrder();
    std::vector<QWidget *> order;
    order.reserve(personCount + links.size() + 1);
    for (int r = 0; r < personCount; ++r)
        order.push_back(people_->option(r));
    order.insert(order.end(), links.begin(), links.end());
    order.push_back(quitButton);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void MainWindow::startUp(std::future<LoadedPicture> picture) {
    std::string priceProblems;
    const bool loaded = guarded([&] {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().topLeft());
        }
        people_->clear();
        people_->layOut();
        person_->clear();
        clipboardText->clear();
        groupClipboardText->clear();
        state_.programStartTime = clock_.now();
        loadPersonTable(state_.table);
        priceProblems = loadPriceHistories(state_);
    });
    // Said before anything else: the rows that follow are not the people of the file.
    if (loaded && state_.table.peopleFileUnread)
        ui_.messageBox(peopleFileUnreadText(), {Buttons::Ok, Icon::Exclamation});
    // A price history that cannot be read counts for nothing until it is mended; say so once.
    if (loaded && !priceProblems.empty())
        ui_.messageBox(priceProblems, {Buttons::Ok, Icon::Exclamation});
    if (!loaded) {
        // Without people there is nothing to show: the entry window takes over.
        QTimer::singleShot(0, this, [this] { openEntryWindow(); });
        return;
    }

    loadPicture(std::move(picture));
    if (state_.cloudPictureMissing) {
        links_->backgroundColor->show();
        links_->noClouds->show();
    }
    if (!guarded([&] {
            DateTime today = clock_.now();
            today.second = 0;
            state_.nowText = formatValue(today, "mm/dd/yyyy hh:mm:ss");
        })) {
        state_.nowText.clear();
    }
    showText(nowLabel, shownNow_, shownNowText());
    placeNowLabel();

    loadBackgroundColor(state_);
    applyBackgroundColor();

    tickTimer->start();
    if (people_->option(0)->isChecked()) {
        runSelection(0);
    } else {
        people_->option(0)->setChecked(true);
    }
}

void MainWindow::loadPicture(std::future<LoadedPicture> picture) {
    state_.cloudPictureMissing = false;
    PictureProblem problem = PictureProblem::None;
    std::tie(picture_, problem) = picture.get();
    if (picture_.isNull()) {
        state_.cloudPictureMissing = true;
        std::string text;
        const char *title = pictureMissingTitle;
        if (problem == PictureProblem::Missing || problem == PictureProblem::None) {
            text = pictureMissingText(fromQt(QDir::toNativeSeparators(QDir::currentPath())));
        } else {
            // The picture is there but cannot be used: say why, not that it is missing.
            const PictureRefusal why =
                problem == PictureProblem::NotAFile   ? PictureRefusal::NotAFile
                : problem == PictureProblem::TooLarge ? PictureRefusal::TooLarge
                                                      : PictureRefusal::Unreadable;
            text = pictureRefusedText(why);
            title = pictureRefusedTitle;
        }
        // Said over the window once it is drawn: asked inside the constructor, the message would
        // be the first window, and the window and all that follows its first frame would wait
        // for the answer.
        afterFirstFrame(this, [this, text = std::move(text), title] {
            ui_.messageBox(text, MessageKind{}, Title{translate("stats", title)});
        });
    } else {
        // Text over the picture gets a band that keeps it readable on any part of it.
        backTextsOverPicture(this);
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
    const bool entryOpen = entryWindow() != nullptr;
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
    people_->markSelection(previous, row);
    showSelectedPerson();
}

void MainWindow::showSelectedPerson() {
    person_->show(state_.selectedPerson, selectedNameShown(state_));
}

void MainWindow::reloadAfterOutsideChange(const QStringList &names) {
    const auto any = [&names](std::initializer_list<const DataFile *> files) {
        for (const QString &name : names) {
            const DataFile *file = findDataFile(name.toStdString());
            if (file != nullptr && std::find(files.begin(), files.end(), file) != files.end())
                return true;
        }
        return false;
    };
    guarded([&] {
        if (any({&peopleFile, &currencyFile, &startFile, &minutesFile, &pricesFile})) {
            // Read as at start, a short file (one written by hand) included; but a people file
            // that cannot be read just now keeps what the table holds, so that nothing is
            // emptied that the next Accept would write.
            PersonTable fresh;
            loadPersonTable(fresh, DefaultFiles::KeepInMemory);
            if (!fresh.peopleFileUnread)
                state_.table = std::move(fresh);
            (void)loadPriceHistories(state_);
            if (state_.selectedRow >= 0 && state_.selectedRow < personCount)
                state_.selectedPerson = selectedPersonOf(state_.table[state_.selectedRow]);
            showSelectedPerson();
        }
        if (any({&colorFile})) {
            loadBackgroundColor(state_);
            applyBackgroundColor();
        }
    });
    // The windows that show files of their own read them again.
    for (const QPointer<QWidget> &slot : slots_)
        if (auto *listener = dynamic_cast<OutsideChangeListener *>(slot.data());
            listener != nullptr && slot->isVisible())
            guarded([&] { listener->dataFilesChangedOutside(names); });
    tickTimer->requestTick();
}

void MainWindow::selectRowFromOtherWindow(int row) {
    if (row < 0 || row >= personCount) {
        return;
    }
    QRadioButton *option = people_->option(row);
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
    if (shownWindow(WindowId::Entry) != nullptr) {
        return; // the user is correcting the data already
    }
    ui_.messageBox(fromQt(tr("Unable to calculate")));
    openEntryWindow();
}

const StatsGrid &MainWindow::shownGrid() {
    // The state keeps the stored forms, which the totals are summed from; only the labels get
    // the language's. English is the stored form: nothing to convert, nothing allocated.
    if (shownStyle().isStoredForm())
        return state_.grid;
    for (int r = 0; r < personCount; ++r) {
        const auto cell = [&](int column) -> std::string & {
            return shownGrid_.cells.at(static_cast<std::size_t>(statsCellIndex(r, column)));
        };
        cell(0) = state_.grid.cell(r, 0);
        cell(1) = shownNumber(state_.grid.cell(r, 1));
        cell(2) = shownMoneyOf(state_.table[r]);
        cell(3) = state_.grid.cell(r, 3);
    }
    shownGrid_.totalCigarettes = shownNumber(state_.grid.totalCigarettes);
    shownGrid_.totalMoney = state_.grid.totalMoney == state_.groupMoneyText
                                ? shownGroupMoney(state_)
                                : shownNumber(state_.grid.totalMoney);
    shownGrid_.totalTime = state_.grid.totalTime;
    return shownGrid_;
}

const std::string &MainWindow::shownNowText() {
    if (shownStyle().isStoredForm())
        return state_.nowText;
    shownNowText_ = shownDateOf(state_.nowText);
    return shownNowText_;
}

void MainWindow::showTick() {
    people_->show(shownGrid());
    if (shownNow_ != shownNowText()) {
        showText(nowLabel, shownNow_, shownNowText());
        placeNowLabel();
    }
    showCaption();
    showText(timeLifeSavedHolder, shownTimeLifeSaved_, state_.timeLifeSavedText);
    showSelectedPerson();
}

void MainWindow::showCaption() {
    if (shownCaption_ == state_.caption)
        return;
    shownCaption_ = state_.caption;
    setChangingWindowTitle(this, toQt(state_.caption));
    const QString time = coarseTimeNotSmoked(state_.caption);
    const QString description =
        time.isEmpty() ? QString()
                       : tr("%1 has not smoked for %2").arg(toQt(state_.selectedPerson.name), time);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void MainWindow::placeNowLabel() {
    const QSize size = nowLabel->sizeHint();
    const QRect geometry(twips(nowRightEdge) - size.width(), twips(5670), size.width(),
                         size.height());
    if (nowLabel->geometry() != geometry) {
        nowLabel->setGeometry(geometry);
    }
}

bool MainWindow::confirmExit() {
    if (askingExit_) {
        return false;
    }
    askingExit_ = true;
    // A question that cannot be asked keeps the program running.
    Answer answer = Answer::No;
    guarded([&] {
        answer =
            ui_.messageBox(fromQt(tr(exitQuestion)), MessageKind{Buttons::YesNo, Icon::None, false},
                           Title{fromQt(tr("Exit Program?"))});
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
        if (const int row = people_->rowOfCell(watched); row >= 0) {
            if (event->type() == QEvent::MouseButtonPress)
                people_->option(row)->setChecked(true);
            else
                openMilestones();
            return true;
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
