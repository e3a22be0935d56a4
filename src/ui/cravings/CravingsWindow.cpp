// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cravings/CravingsWindow.h"

#include "core/cravings/CravingFiles.h"
#include "core/cravings/QuitAttempts.h"
#include "core/cravings/RideItOut.h"
#include "core/data/PersonFiles.h"
#include "core/foundation/CalcError.h"
#include "core/foundation/DateText.h"
#include "core/foundation/DisplayStyle.h"
#include "core/foundation/Translate.h"
#include "core/prices/PriceHistory.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/controls/TickingText.h"
#include "ui/cravings/BreathingCircle.h"
#include "ui/cravings/CravingsChart.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/FreedMemory.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace larkwell::ui {
namespace {

// The key of each trigger, underlined in its caption, in the order of triggerNames.
constexpr std::array<const char *, triggerNames.size()> triggerCaptions = {
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "&Waking up"),
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "&Coffee or tea"),
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "After a &meal"),
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "&Alcohol"),
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "&Stress"),
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "&Boredom"),
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "&Driving"),
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "With smo&kers"),
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "&Phone or screen"),
    QT_TRANSLATE_NOOP("larkwell::ui::CravingsWindow", "&Other")};
constexpr std::array<char, triggerNames.size()> triggerKeys = {'W', 'C', 'M', 'A', 'S',
                                                               'B', 'D', 'K', 'P', 'O'};

const QColor failureColor(0xA0, 0x00, 0x00);

// For the texts of records, attempts and messages, which are UTF-8. The person's name in the
// window title goes through toQt instead.
QString utf8(const std::string &text) {
    return QString::fromStdString(text);
}

QString cravingItemText(const CravingRecord &record, bool beganAttempt) {
    QString text = utf8(momentText(record.moment)) +
                   QCoreApplication::translate("larkwell::ui::CravingsWindow", "   intensity %1   ")
                       .arg(record.intensity) +
                   utf8(utf8::translate("cravings", triggerLabel(record.trigger).data()));
    if (!record.triggerText.empty())
        text += QStringLiteral(": ") + utf8(record.triggerText);
    if (beganAttempt)
        text += QCoreApplication::translate("larkwell::ui::CravingsWindow",
                                            "   (slip, a new attempt began)");
    else if (record.slip)
        text += QCoreApplication::translate("larkwell::ui::CravingsWindow", "   (slip)");
    if (!record.note.empty()) {
        QString note = utf8(record.note);
        note.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        note.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        note.replace(QLatin1Char('\n'), QStringLiteral("\n    "));
        text += QStringLiteral("\n    ") + note;
    }
    return text;
}

// A craving on one line, its note after a dash, so that every row has the same height and the
// list lays out only the rows it shows; the whole text, the note on lines of its own, is the
// row's tool tip.
QString cravingRowText(const CravingRecord &record, bool beganAttempt) {
    QString text = cravingItemText(record, beganAttempt);
    const qsizetype noteStart = text.indexOf(QLatin1Char('\n'));
    if (noteStart < 0)
        return text;
    QString note = text.mid(noteStart + 1).trimmed();
    note.replace(QStringLiteral("\n    "), QStringLiteral(" / "));
    return text.left(noteStart) + QStringLiteral("   \u2014 ") + note;
}

QString attemptItemText(const QuitAttempt &attempt, bool current) {
    const AttemptTexts texts = attemptTexts(attempt);
    const QString from = utf8(momentText(attempt.quitMoment));
    const QString span =
        current
            ? QCoreApplication::translate("larkwell::ui::CravingsWindow", "Since %1 (this attempt)")
                  .arg(from)
            : QCoreApplication::translate("larkwell::ui::CravingsWindow", "%1 to %2")
                  .arg(from, utf8(momentText(attempt.endMoment)));
    return span + QCoreApplication::translate("larkwell::ui::CravingsWindow",
                                              ":\n    %1, %2 cigarettes not smoked, %3 saved")
                      .arg(texts.time.empty()
                               ? QCoreApplication::translate("larkwell::ui::CravingsWindow",
                                                             "under a minute")
                               : utf8(texts.time),
                           utf8(texts.cigarettes), utf8(texts.money));
}

QLabel *headingLabel(const QString &text, QWidget *parent) {
    return namedLabel(parent, nullptr, text, labelFont(true));
}

} // namespace

// The model's cravings, newest first, each row's text made only when the view draws it.
class CravingsWindow::CravingListModel : public QAbstractListModel {
  public:
    CravingListModel(const CravingsModel &model, QObject *parent)
        : QAbstractListModel(parent), model_(model) {}

    [[nodiscard]] int rowCount(const QModelIndex &parent) const override {
        return parent.isValid() ? 0 : rows();
    }

    // The view asks for the index of every row whenever it lays the list out: without the
    // checks through rowCount and columnCount that the base class makes, a million rows take
    // a third of the time.
    [[nodiscard]] QModelIndex index(int row, int column,
                                    const QModelIndex &parent = {}) const override {
        if (row < 0 || column != 0 || parent.isValid() || row >= rows())
            return {};
        return createIndex(row, 0);
    }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override {
        const std::size_t row = static_cast<std::size_t>(index.row()) + pending_;
        if (!index.isValid() || row >= model_.oldestFirst.size())
            return {};
        const CravingRecord &record = model_.newest(row);
        switch (role) {
        case Qt::DisplayRole:
            return cravingRowText(record, startedNewAttempt(model_, record));
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            return record.note.empty()
                       ? QVariant()
                       : QVariant(cravingItemText(record, startedNewAttempt(model_, record)));
        default:
            return {};
        }
    }

    // The model was built anew.
    void reset() {
        beginResetModel();
        endResetModel();
    }

    // One craving was put at the top of the model: the rows below move down one.
    void insertedAtTop() {
        pending_ = 1;
        beginInsertRows({}, 0, 0);
        pending_ = 0;
        endInsertRows();
    }

  private:
    [[nodiscard]] int rows() const noexcept {
        return static_cast<int>(model_.oldestFirst.size() - pending_);
    }

    const CravingsModel &model_;
    std::size_t pending_ = 0; // rows in the model that the view has not been told of yet
};

CravingsWindow::CravingsWindow(AppState &state, UiServices &ui, const Clock &clock,
                               MainWindowLink &main, QWidget *parent)
    : SecondaryWindow("CravingsWindow",
                      tr("%1's Cravings & Slips").arg(toQt(state.table[state.selectedRow].name)),
                      parent),
      state_(state), ui_(ui), clock_(clock), main_(main), row_(state.selectedRow),
      countdownSeconds_(rideItOutSeconds) {
    place({555, 795, 11400, 7800}, Sizing::Sizable);
    countdown_.setSingleShot(true);
    countdown_.setTimerType(Qt::PreciseTimer);
    connect(&countdown_, &QTimer::timeout, this, &CravingsWindow::onCountdownTick);
    secondTimer = new SecondTimer(this);
    secondTimer->setObjectName(QStringLiteral("secondTimer"));
    connect(secondTimer, &SecondTimer::timeout, this, &CravingsWindow::onSecond);

    buildControls();
    reload();
    intensityOptions[0]->setFocus();
}

CravingsWindow::~CravingsWindow() {
    returnFreedMemoryLater();
}

QWidget *CravingsWindow::buildForm() {
    form = new QGroupBox(tr("Log a craving: its intensity, what set it off, Enter"), this);
    form->setObjectName(QStringLiteral("form"));
    auto *layout = new QGridLayout(form);
    layout->setHorizontalSpacing(twips(120));
    layout->setVerticalSpacing(twips(60));

    layout->addWidget(new QLabel(tr("Intensity:"), form), 0, 0);
    // The options are one group, named by the question they answer, as a screen reader
    // announces it when the focus comes in.
    auto *intensityBox = new QWidget(form);
    intensityBox->setObjectName(QStringLiteral("intensityGroup"));
    nameAsGroup(intensityBox, tr("Intensity, 1 mild to 5 very strong"));
    // A layout inside a grid with unequal spacings gets none of its own: set it.
    auto *intensities = new QHBoxLayout(intensityBox);
    intensities->setContentsMargins(0, 0, 0, 0);
    intensities->setSpacing(twips(120));
    intensityGroup = new QButtonGroup(form);
    for (int i = 0; i < maximumIntensity; ++i) {
        auto *option = new QRadioButton(QStringLiteral("&%1").arg(i + 1), intensityBox);
        option->setObjectName(QStringLiteral("intensity%1").arg(i + 1));
        intensityGroup->addButton(option, i + 1);
        option->installEventFilter(this);
        intensities->addWidget(option);
        intensityOptions.at(static_cast<std::size_t>(i)) = option;
    }
    auto *scale = new QLabel(tr("(1 mild to 5 very strong)"), intensityBox);
    // The group's name says it already.
    leaveUnspoken(scale);
    intensities->addWidget(scale);
    intensities->addStretch();
    layout->addWidget(intensityBox, 0, 1, 1, 3);

    layout->addWidget(new QLabel(tr("Trigger:"), form), 1, 0, Qt::AlignTop);
    auto *triggerBox = new QWidget(form);
    triggerBox->setObjectName(QStringLiteral("triggerGroup"));
    nameAsGroup(triggerBox, tr("Trigger"));
    auto *triggers = new QGridLayout(triggerBox);
    triggers->setContentsMargins(0, 0, 0, 0);
    triggers->setHorizontalSpacing(twips(120));
    triggerGroup = new QButtonGroup(form);
    for (std::size_t i = 0; i < triggerNames.size(); ++i) {
        auto *option = new QRadioButton(tr(triggerCaptions.at(i)), triggerBox);
        option->setObjectName(QStringLiteral("trigger-") +
                              QString::fromLatin1(triggerNames.at(i).key));
        triggerGroup->addButton(option, static_cast<int>(i));
        option->installEventFilter(this);
        triggers->addWidget(option, static_cast<int>(i / 5), static_cast<int>(i % 5));
        triggerOptions.at(i) = option;
    }
    layout->addWidget(triggerBox, 1, 1, 1, 3);

    auto *detailsLabel = new QLabel(tr("Tri&gger details:"), form);
    triggerDetails = new QLineEdit(form);
    triggerDetails->setObjectName(QStringLiteral("triggerDetails"));
    detailsLabel->setBuddy(triggerDetails);
    // Named without the label's colon, which a screen reader would speak.
    triggerDetails->setAccessibleName(tr("Trigger details"));
    auto *noteLabel = new QLabel(tr("Not&e:"), form);
    noteField = new QLineEdit(form);
    noteField->setObjectName(QStringLiteral("note"));
    noteLabel->setBuddy(noteField);
    noteField->setAccessibleName(tr("Note"));
    layout->addWidget(detailsLabel, 2, 0);
    layout->addWidget(triggerDetails, 2, 1);
    layout->addWidget(noteLabel, 2, 2);
    layout->addWidget(noteField, 2, 3);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 2);

    slipOption = new QCheckBox(tr("&I smoked (a slip)"), form);
    slipOption->setObjectName(QStringLiteral("slip"));
    layout->addWidget(slipOption, 3, 0, 1, 4);
    slipQuestion = new QWidget(form);
    slipQuestion->setObjectName(QStringLiteral("slipQuestion"));
    auto *question = new QVBoxLayout(slipQuestion);
    question->setContentsMargins(twips(300), 0, 0, 0);
    question->setSpacing(twips(30));
    keepQuitDateOption =
        new QRadioButton(utf8(utf8::translate("cravings", keepQuitDateText)), slipQuestion);
    keepQuitDateOption->setObjectName(QStringLiteral("keepQuitDate"));
    newAttemptOption =
        new QRadioButton(utf8(utf8::translate("cravings", startNewAttemptText)), slipQuestion);
    newAttemptOption->setObjectName(QStringLiteral("newAttempt"));
    keepQuitDateOption->setChecked(true);
    question->addWidget(keepQuitDateOption);
    question->addWidget(newAttemptOption);
    slipQuestion->hide();
    layout->addWidget(slipQuestion, 4, 0, 1, 4);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(twips(120));
    logButton = namedButton(form, "logButton", tr("&Log craving"));
    rideButton = namedButton(form, "rideButton", tr("&Ride it out"));
    rideButton->setToolTip(
        tr("A craving usually passes within a few minutes: breathe with the circle "
           "for three of them."));
    statusLabel = new QLabel(form);
    statusLabel->setObjectName(QStringLiteral("status"));
    statusLabel->setWordWrap(true);
    statusLabel->setTextFormat(Qt::PlainText);
    buttons->addWidget(logButton);
    buttons->addWidget(rideButton);
    buttons->addWidget(statusLabel, 1);
    layout->addLayout(buttons, 5, 0, 1, 4);

    connect(logButton, &QPushButton::clicked, this, &CravingsWindow::onLog);
    connect(rideButton, &QPushButton::clicked, this, &CravingsWindow::onRideItOut);
    connect(slipOption, &QCheckBox::toggled, this, &CravingsWindow::onSlipToggled);
    return form;
}

QWidget *CravingsWindow::buildRidePanel() {
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ridePanel"));
    auto *layout = new QVBoxLayout(panel);
    countdownLabel = new QLabel(panel);
    countdownLabel->setObjectName(QStringLiteral("countdown"));
    countdownLabel->setFont(namedFont(QStringLiteral("Arial"), 20, true));
    countdownLabel->setAlignment(Qt::AlignCenter);
    breathLabel = new QLabel(panel);
    breathLabel->setObjectName(QStringLiteral("breath"));
    breathLabel->setAlignment(Qt::AlignCenter);
    breathLabel->setFont(labelFont(true));
    // Read when asked, and told of once a minute by the announcements, never every second.
    readAsShown(*countdownLabel);
    readAsShown(*breathLabel);
    circle = new BreathingCircle(panel);
    circle->setObjectName(QStringLiteral("breathingCircle"));
    circle->setAccessibleName(tr("Breathing guide"));
    stopButton = namedButton(panel, "stopButton", tr("S&top"));

    passedQuestion = new QWidget(panel);
    passedQuestion->setObjectName(QStringLiteral("passedQuestion"));
    // The answers are named by their question, which a screen reader says as the focus comes to
    // the first of them.
    nameAsGroup(passedQuestion, utf8(utf8::translate("cravings", cravingPassedQuestion)));
    auto *question = new QHBoxLayout(passedQuestion);
    auto *questionLabel =
        new QLabel(utf8(utf8::translate("cravings", cravingPassedQuestion)), passedQuestion);
    leaveUnspoken(questionLabel);
    question->addWidget(questionLabel);
    passedButton = namedButton(passedQuestion, "passedButton", tr("&Yes, it passed"));
    notPassedButton = namedButton(passedQuestion, "notPassedButton", tr("&Not yet"));
    question->addWidget(passedButton);
    question->addWidget(notPassedButton);
    passedQuestion->hide();

    // The two texts change each second of a ride: at a size of their own, a change repaints
    // them alone instead of laying the whole window out again, with the summaries' long texts
    // on the page beneath.
    const QFontMetrics countdownMetrics(countdownLabel->font());
    countdownLabel->setFixedSize(countdownMetrics.horizontalAdvance(QStringLiteral("00:00")) +
                                     twips(120),
                                 countdownMetrics.height());
    const QFontMetrics breathMetrics(breathLabel->font());
    breathLabel->setFixedSize(
        std::max(breathMetrics.horizontalAdvance(QString::fromLatin1(breatheInText)),
                 breathMetrics.horizontalAdvance(QString::fromLatin1(breatheOutText))) +
            twips(120),
        breathMetrics.height());
    layout->addWidget(countdownLabel, 0, Qt::AlignHCenter);
    layout->addWidget(breathLabel, 0, Qt::AlignHCenter);
    layout->addWidget(circle, 1);
    layout->addWidget(passedQuestion, 0, Qt::AlignHCenter);
    layout->addWidget(stopButton, 0, Qt::AlignHCenter);

    connect(stopButton, &QPushButton::clicked, this, &CravingsWindow::stopRide);
    connect(passedButton, &QPushButton::clicked, this, [this] { onRideAnswered(true); });
    connect(notPassedButton, &QPushButton::clicked, this, [this] { onRideAnswered(false); });
    return panel;
}

void CravingsWindow::buildControls() {
    cravingsList = new QListView(this);
    cravingRows_ = new CravingListModel(model_, cravingsList);
    cravingsList->setModel(cravingRows_);
    cravingsList->setObjectName(QStringLiteral("cravingsList"));
    cravingsList->setSelectionMode(QAbstractItemView::SingleSelection);
    cravingsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A million cravings lay out as fast as ten: one line each, the whole text in the tool tip.
    cravingsList->setUniformItemSizes(true);
    cravingsList->setWordWrap(false);
    cravingsList->setTextElideMode(Qt::ElideRight);
    cravingsList->setAccessibleName(tr("Cravings, newest first"));

    auto *summaryPanel = new QWidget(this);
    auto *summaryLayout = new QVBoxLayout(summaryPanel);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    summaryLabel = new QLabel(summaryPanel);
    summaryLabel->setObjectName(QStringLiteral("summary"));
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextFormat(Qt::PlainText);
    summaryLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    chart = new CravingsChart(summaryPanel);
    chart->setObjectName(QStringLiteral("chart"));
    chart->setAccessibleName(tr("Cravings per day"));
    summaryLayout->addWidget(summaryLabel);
    summaryLayout->addWidget(chart, 1);

    rightPane = new QStackedWidget(this);
    rightPane->setObjectName(QStringLiteral("rightPane"));
    rightPane->setAccessibleName(tr("This attempt"));
    rightPane->addWidget(summaryPanel);
    rightPane->addWidget(buildRidePanel());

    attemptsList = new QListWidget(this);
    attemptsList->setObjectName(QStringLiteral("attemptsList"));
    attemptsList->setWordWrap(true);
    attemptsList->setAccessibleName(tr("Attempts"));

    closeButton = namedButton(this, "closeButton", tr("Close"));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    auto *left = new QVBoxLayout;
    // Each list is labelled by its heading, as a screen reader announces it.
    QLabel *cravingsHeading = headingLabel(tr("Cravings, newest first"), this);
    cravingsHeading->setBuddy(cravingsList);
    QLabel *attemptsHeading = headingLabel(tr("Attempts"), this);
    attemptsHeading->setBuddy(attemptsList);
    left->addWidget(cravingsHeading);
    left->addWidget(cravingsList, 2);
    left->addWidget(attemptsHeading);
    left->addWidget(attemptsList, 1);
    auto *right = new QVBoxLayout;
    paneHeading = headingLabel(tr("This attempt"), this);
    paneHeading->setObjectName(QStringLiteral("paneHeading"));
    // The heading names the pane and the summary beneath it: tied to them, neither is read as
    // loose text of the window, which a screen reader would give as the window's description
    // whenever the window or one of its announcements is spoken.
    paneHeading->setBuddy(rightPane);
    readAsShown(*summaryLabel, paneHeading);
    right->addWidget(paneHeading);
    right->addWidget(rightPane, 1);
    auto *lists = new QHBoxLayout;
    lists->addLayout(left, 1);
    lists->addLayout(right, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(120), twips(120), twips(120), twips(120));
    layout->setSpacing(twips(90));
    layout->addWidget(buildForm());
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);

    QWidget *order[] = {intensityOptions[0], triggerOptions[0],  triggerDetails, noteField,
                        slipOption,          keepQuitDateOption, logButton,      rideButton,
                        cravingsList,        attemptsList,       stopButton,     passedButton,
                        notPassedButton,     closeButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CravingsWindow::dataFilesChangedOutside(const QStringList &names) {
    const QString cravings = QString::fromStdString(cravingsFileName(row_));
    const QString attempts = QString::fromStdString(attemptsFileName(row_));
    const QString prices = QString::fromStdString(pricesFileName(row_));
    const QString people = QString::fromLatin1(peopleFileName);
    if (!names.contains(cravings) && !names.contains(attempts) && !names.contains(prices) &&
        !names.contains(people))
        return;
    reload();
    setStatus(tr("The cravings were changed outside this window (by the sync or another "
                 "program); the lists show them as they are now. What you entered here is kept."),
              false);
}

// Rebuilds the whole model from the shared state instead of patching the lists, so what is shown
// matches what was stored. The wait cursor lasts until the method returns.
void CravingsWindow::reload() {
    WaitCursor wait;
    model_ = buildCravingsModel(state_, row_, clock_.now());
    showModel();
}

void CravingsWindow::showModel() {
    cravingRows_->reset();
    attemptsList->clear();
    currentAttemptItem = nullptr;
    for (const QuitAttempt &attempt : model_.endedAttempts)
        attemptsList->addItem(attemptItemText(attempt, false));
    showFigures();
}

void CravingsWindow::showFigures() {
    refreshSummaries(model_, clock_.now());
    showSummaries();
}

void CravingsWindow::showSummaries() {
    const DateTime now = clock_.now();
    QStringList lines;
    if (!model_.problem.empty())
        lines.append(utf8(model_.problem));
    for (const std::string &line : badLineTexts(model_))
        lines.append(utf8(line));
    const std::vector<std::string> shown = summaryLines(model_, now);
    const std::size_t shownLines = shown.size();
    for (const std::string &line : shown)
        lines.append(utf8(line));
    // Set only when changed, so that a tick repaints only what moved; and not while a ride
    // hides the summaries: their long text, set anew, would lay the window out again at each
    // second of it. Ending the ride shows them again.
    if (rightPane->currentIndex() == 0) {
        const QString summary = lines.join(QLatin1Char('\n'));
        if (summaryLabel->text() != summary) {
            summaryLabel->setText(summary);
            // The same, as a screen reader reads it: the weeks as sentences.
            QStringList spoken = lines.mid(0, lines.size() - static_cast<qsizetype>(shownLines));
            for (const std::string &line : summaryLines(model_, now, true))
                spoken.append(utf8(line));
            setSpokenForm(*summaryLabel, spoken.join(QLatin1Char('\n')));
        }
        chart->setDays(model_.summary.days);
    }

    const std::optional<QuitAttempt> current = currentAttempt(state_, row_, now);
    if (!current) {
        delete currentAttemptItem;
        currentAttemptItem = nullptr;
        return;
    }
    const QString text = attemptItemText(*current, true);
    if (currentAttemptItem == nullptr) {
        currentAttemptItem = new QListWidgetItem(text);
        attemptsList->addItem(currentAttemptItem);
    } else if (currentAttemptItem->text() != text) {
        currentAttemptItem->setText(text);
    }
}

void CravingsWindow::onSecond() {
    guarded([&] { showFigures(); });
}

void CravingsWindow::setStatus(const QString &text, bool failure) {
    QPalette colors = statusLabel->palette();
    colors.setColor(QPalette::WindowText,
                    failure ? failureColor : palette().color(QPalette::WindowText));
    statusLabel->setPalette(colors);
    statusLabel->setText(text);
    // A result or an error is said once, wherever the focus goes next.
    announce(this, text);
}

std::optional<CravingRecord> CravingsWindow::formRecord(bool prompt) {
    // The focus first: a screen reader speaks the new focus at once and would cut short a
    // message said before it.
    if (intensityGroup->checkedId() < 0) {
        intensityOptions[0]->setFocus();
        // After a ride the person did not choose to log anything yet: say what saves the answer.
        setStatus(prompt ? tr("To log the craving with your answer, choose how strong it was, 1 "
                              "to 5, and what set it off, then press Enter.")
                         : tr("Choose how strong the craving is: 1 to 5."),
                  !prompt);
        return std::nullopt;
    }
    if (triggerGroup->checkedId() < 0) {
        triggerOptions[0]->setFocus();
        setStatus(tr("Choose what set the craving off."), !prompt);
        return std::nullopt;
    }
    CravingRecord record;
    record.moment = clock_.now();
    record.row = row_;
    record.intensity = intensityGroup->checkedId();
    record.trigger = triggerNames.at(static_cast<std::size_t>(triggerGroup->checkedId())).trigger;
    record.triggerText = triggerDetails->text().trimmed().toStdString();
    record.note = noteField->text().trimmed().toStdString();
    record.slip = slipOption->isChecked();
    if (const std::optional<std::string> problem = cravingProblem(record)) {
        setStatus(utf8(*problem), true);
        return std::nullopt;
    }
    return record;
}

void CravingsWindow::onLog() {
    guarded([&] {
        const std::optional<CravingRecord> record = formRecord();
        if (!record)
            return;
        const bool newAttempt = record->slip && newAttemptOption->isChecked();
        // When nothing was stored, the craving stays in the form to be logged again.
        const bool logged = guarded(
            [&] {
                WaitCursor wait;
                logCraving(state_, *record,
                           newAttempt ? SlipAnswer::StartNewAttempt : SlipAnswer::KeepQuitDate,
                           &model_.cravingsFile);
            },
            [this](const std::string &problem) { setStatus(utf8(problem), true); });
        if (!logged)
            return;
        clearForm();
        const QString at = utf8(shownValue(record->moment, "hh:mm:ss"));
        setStatus(newAttempt ? tr("Logged at %1. A new attempt begins now.").arg(at)
                             : tr("Logged at %1.").arg(at),
                  false);
        if (newAttempt)
            main_.selectRowFromOtherWindow(row_);
        // A new attempt changes the quit date and the attempts: the files tell it all. Any other
        // craving joins what the window holds.
        if (!newAttempt && addLoggedCraving(model_, *record, clock_.now())) {
            cravingRows_->insertedAtTop();
            showSummaries();
        } else {
            reload();
        }
        intensityOptions[0]->setFocus();
    });
}

void CravingsWindow::clearForm() {
    for (QButtonGroup *group : {intensityGroup, triggerGroup}) {
        // An exclusive group keeps one button checked; unchecking needs it open for a moment.
        group->setExclusive(false);
        for (QAbstractButton *button : group->buttons())
            button->setChecked(false);
        group->setExclusive(true);
    }
    triggerDetails->clear();
    noteField->clear();
    // If the box was ticked this also runs onSlipToggled, which hides the question.
    slipOption->setChecked(false);
    keepQuitDateOption->setChecked(true);
}

// Unticking takes the answer back to keeping the quit date, so a new attempt chosen earlier does
// not return unnoticed with the next slip.
void CravingsWindow::onSlipToggled(bool on) {
    slipQuestion->setVisible(on);
    if (!on)
        keepQuitDateOption->setChecked(true);
}

void CravingsWindow::onRideItOut() {
    guarded([&] {
        passedQuestion->hide();
        stopButton->show();
        countdownLabel->setText(utf8(countdownClockText(countdownSeconds_)));
        breathLabel->setText(utf8(utf8::translate("cravings", breatheInText)));
        rightPane->setCurrentIndex(1);
        paneHeading->setText(tr("Ride it out: breathe with the circle"));
        rightPane->setAccessibleName(paneHeading->text());
        countdownElapsed_.start();
        countdown_.start(1000);
        circle->start();
        stopButton->setFocus();
        announcedMinutes_ = minutesBegun(countdownSeconds_);
        const QString length = countdownSeconds_ % 60 == 0
                                   ? tr("%n minute(s)", nullptr, countdownSeconds_ / 60)
                                   : tr("%n second(s)", nullptr, countdownSeconds_);
        announce(this, tr("Ride it out: %1. Breathe with the circle.").arg(length));
    });
}

void CravingsWindow::onCountdownTick() {
    const double elapsed = static_cast<double>(countdownElapsed_.elapsed()) / 1000.0;
    const double left = countdownSeconds_ - elapsed;
    countdownLabel->setText(utf8(countdownClockText(left)));
    breathLabel->setText(utf8(utf8::translate(
        "cravings", breathAt(elapsed).breathingIn ? breatheInText : breatheOutText)));
    if (left <= 0.0005) {
        circle->stop();
        // The question first, so that the focus goes straight to its first answer and not
        // through the next control in line as the Stop button goes.
        passedQuestion->show();
        passedButton->setFocus();
        stopButton->hide();
        announce(this, tr("The ride is over."));
        return;
    }
    // Once for each whole minute left, never for every second.
    if (const int minutesLeft = minutesBegun(left); minutesLeft < announcedMinutes_) {
        announcedMinutes_ = minutesLeft;
        announce(this, tr("%n minute(s) left.", nullptr, minutesLeft));
    }
    // Aimed at the next whole second of the countdown, so the clock never drifts.
    const double untilNext = left - std::floor(left - 1e-9);
    countdown_.start(std::max(1, static_cast<int>(std::ceil(untilNext * 1000))));
}

void CravingsWindow::stopCountdown() {
    countdown_.stop();
    circle->stop();
    if (rightPane->currentIndex() != 0) {
        rightPane->setCurrentIndex(0);
        showSummaries();
    }
    paneHeading->setText(tr("This attempt"));
    if (rightPane->accessibleName() != paneHeading->text())
        rightPane->setAccessibleName(paneHeading->text());
}

void CravingsWindow::onRideAnswered(bool passed) {
    guarded([&] {
        // Off the answer before its pane goes, or the focus runs through the controls in line.
        intensityOptions[0]->setFocus();
        stopCountdown();
        const QString answer = QString::fromLatin1(passed ? passedNote : notPassedNote);
        const QString note = noteField->text().trimmed();
        noteField->setText(note.isEmpty() ? answer : note + QLatin1Char(' ') + answer);
        if (intensityGroup->checkedId() >= 0 && triggerGroup->checkedId() >= 0) {
            onLog();
            return;
        }
        formRecord(true); // says what the form still needs, and goes there
    });
}

void CravingsWindow::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Enter on a button presses it; anywhere else in the form it logs the craving.
        if (auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget()))
            button->click();
        else
            onLog();
        event->accept();
        return;
    }
    // Keys the focused control did not take: a digit is the intensity, a letter the trigger.
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) {
        if (key >= Qt::Key_1 && key <= Qt::Key_5) {
            choose(intensityOptions.at(static_cast<std::size_t>(key - Qt::Key_1)));
            event->accept();
            return;
        }
        for (std::size_t i = 0; i < triggerKeys.size(); ++i) {
            if (key == triggerKeys.at(i)) {
                choose(triggerOptions.at(i));
                event->accept();
                return;
            }
        }
    }
    SecondaryWindow::keyPressEvent(event);
}

bool CravingsWindow::eventFilter(QObject *watched, QEvent *event) {
    auto *option = qobject_cast<QAbstractButton *>(watched);
    QButtonGroup *group = option != nullptr ? option->group() : nullptr;
    if (group == nullptr || (group != intensityGroup && group != triggerGroup))
        return SecondaryWindow::eventFilter(watched, event);
    if (event->type() == QEvent::Shortcut) {
        // The toolkit would click an option that already has the focus without a word.
        choose(option);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        const int key = press->key();
        const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
        const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
        if ((press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && (forward || back)) {
            // Every arrow moves the choice through the group in its order, round at the ends:
            // the toolkit moves only by position, so Down in a row of options does nothing.
            const QList<QAbstractButton *> options = group->buttons();
            const auto count = options.size();
            const auto at = options.indexOf(option);
            choose(options.at((at + (forward ? 1 : count - 1)) % count));
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

void CravingsWindow::choose(QAbstractButton *option) {
    if (option == nullptr)
        return;
    const bool hadFocus = option->hasFocus();
    option->setChecked(true);
    option->setFocus(Qt::OtherFocusReason);
    if (hadFocus)
        announce(this,
                 tr("%1 selected.")
                     .arg(QAccessible::queryAccessibleInterface(option)->text(QAccessible::Name)));
}

void CravingsWindow::escapePressed() {
    if (rightPane->currentIndex() == 1)
        stopRide();
    else
        close();
}

void CravingsWindow::stopRide() {
    stopCountdown();
    rideButton->setFocus();
    announce(this, tr("Ride it out stopped."));
}

// Both timers are stopped before the base class handles the event, so no tick arrives for a window
// on its way out.
void CravingsWindow::closeEvent(QCloseEvent *event) {
    stopCountdown();
    SecondaryWindow::closeEvent(event);
}

void CravingsWindow::showEvent(QShowEvent *event) {
    SecondaryWindow::showEvent(event);
    showFigures();
    secondTimer->start();
}

void CravingsWindow::hideEvent(QHideEvent *event) {
    // A countdown or a clock nobody sees wakes the program for nothing.
    stopCountdown();
    secondTimer->stop();
    SecondaryWindow::hideEvent(event);
}

} // namespace larkwell::ui
