#include "ui/milestones/MilestonesWindow.h"

#include "core/stats/TimeLifeDialogs.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/EntryComboBox.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/LinkLabel.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/SecondTimer.h"
#include "ui/foundation/Twips.h"
#include "ui/foundation/WaitCursor.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace larkwell::ui {

namespace {

const QColor purple(0x80, 0x00, 0x80);
const QColor linkBlue(0x00, 0x00, 0xFF);

// The centre of the column of target links, under the box of their introduction.
constexpr int linkColumnCentre = 315 + 4245 / 2;

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QFont &font) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

// A purple bold heading in a box of its own.
QLabel *makeHeading(QWidget *parent, const char *name, const QString &text, const QRect &box,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel *label = makeLabel(parent, name, text, labelFont(true));
    label->setGeometry(box);
    label->setAlignment(alignment);
    setTextColor(label, purple);
    return label;
}

QListWidget *makeList(QWidget *parent, const char *name, const QRect &box) {
    auto *list = new QListWidget(parent);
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

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, const QRect &box,
                        bool bold = false) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(box);
    button->setFont(labelFont(bold));
    // Enter presses the focused button, as Space does; it never presses another one.
    button->setAutoDefault(true);
    return button;
}

QStringList qtTexts(const std::vector<std::string> &texts) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string &text : texts)
        items.append(toQt(text));
    return items;
}

void fillList(QListWidget *list, const std::vector<std::string> &lines) {
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(qtTexts(lines));
    list->setUpdatesEnabled(true);
}

// Whether a key makes a character (or Enter or Backspace) for the field it is typed into.
bool typesCharacter(const QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        return !event->text().isEmpty() && event->text().at(0).isPrint();
    }
}

} // namespace

MilestonesWindow::MilestonesWindow(AppState &state, UiServices &ui, const Clock &clock,
                                   MainWindowLink &main, QWidget *parent)
    : SecondaryWindow("Form3", QString::fromLatin1(milestonesDesignCaption), parent), state_(state),
      ui_(ui), clock_(clock), main_(main) {
    place({60, 330, 9510, 6360});

    WaitCursor wait;
    // The picture is optional: without it the background colour shows.
    loadPicture(QStringLiteral("clouds.bmp"));
    buildControls();
    guarded([&] { model_.load(); });
    // The rate is set without building anything; the reports are built on activation.
    Combo1->addItems(qtTexts(model_.rateChoices()));
    Combo1->showText(toQt(model_.rateText()));
    Combo2->addItems(qtTexts(model_.minutesFieldChoices()));

    Timer1 = new SecondTimer(this);
    connect(Timer1, &SecondTimer::timeout, this, &MilestonesWindow::onReminderTick);
    Timer1->start();
    List3->setFocus();
}

MilestonesWindow::~MilestonesWindow() = default;

void MilestonesWindow::buildControls() {
    Label16 = makeHeading(this, "Label16", QString::fromLatin1(scheduleHeadingText),
                          twipsRect(270, 225, 4200, 195), Qt::AlignCenter);
    List3 = makeList(this, "List3", twipsRect(315, 450, 4350, 2790));
    List3->viewport()->installEventFilter(this);

    Label10 = makeLabel(this, "Label10", toQt(model_.targetIntroduction()), labelFont());
    Label10->setGeometry(twipsRect(315, 3330, 4245, 510));
    Label10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label10->setWordWrap(true);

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
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Link &link = links[i];
        auto *label =
            new LinkLabel(QString::fromLatin1(targetLinkCaption(link.kind)), this, linkBlue);
        label->setObjectName(QString::fromLatin1(link.name));
        label->setAlignment(Qt::AlignCenter);
        label->adjustSize();
        // Centred in one column, whatever the width of the font's text.
        label->move(twips(linkColumnCentre) - label->width() / 2, twips(link.top));
        const TargetKind kind = link.kind;
        connect(label, &LinkLabel::clicked, this, [this, kind] { onTarget(kind); });
        targetLinks_.at(i) = label;
    }

    // Right-aligned against the field it names, so a wider font never runs into the field.
    Label20 =
        makeLabel(this, "Label20", QStringLiteral("Time / Life Saved Per Minute"), labelFont());
    Label20->setGeometry(twipsRect(315, 5670, 2745 - 315 - 75, 315));
    Label20->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo2 = new EntryComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(twipsRect(2745, 5670, 690, 315));
    Combo2->setFont(labelFont());
    Combo2->lineEdit()->installEventFilter(this);
    // The reports quote what is typed here, and the minutes are stored.
    refuseNonCp1252(Combo2->lineEdit());
    Label20->setBuddy(Combo2);
    connect(Combo2, &EntryComboBox::typed, this,
            [this](const QString &text) { guarded([&] { model_.typeMinutes(fromQt(text)); }); });
    connect(Combo2, &EntryComboBox::picked, this, &MilestonesWindow::onMinutesPicked);

    Label15 = new LinkLabel(QStringLiteral("\"Time / Life Saved\" Explained..."), this, linkBlue);
    Label15->setObjectName(QStringLiteral("Label15"));
    Label15->move(twipsPoint(1080, 5985));
    Label15->adjustSize();
    connect(Label15, &LinkLabel::clicked, this, &MilestonesWindow::showTimeLifeExplanation);

    Label19 = makeHeading(this, "Label19", QStringLiteral("Old Smoking Stats"),
                          twipsRect(4860, 270, 4245, 240));
    List2 = makeList(this, "List2", twipsRect(4860, 495, 4425, 1230));
    Command4 = makeButton(this, "Command4", QString::fromLatin1(startDateCaptionText),
                          twipsRect(5760, 1755, 2625, 330));
    connect(Command4, &QPushButton::clicked, this, &MilestonesWindow::onChangeStartDate);

    Label18 = makeHeading(this, "Label18", QString(), twipsRect(4860, 2250, 4065, 240));
    List5 = makeList(this, "List5", twipsRect(4860, 2475, 4425, 1230));
    Label17 = makeHeading(this, "Label17", QString(), twipsRect(4905, 3915, 3975, 240));
    List4 = makeList(this, "List4", twipsRect(4905, 4140, 4380, 1230));

    Label13 = makeLabel(this, "Label13", QStringLiteral("Interest Rate"), labelFont());
    Label13->setGeometry(twipsRect(5985, 5400, 1185, 300));
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setWordWrap(true);
    setBordered(Label13);
    Combo1 = new EntryComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(twipsRect(7200, 5400, 690, 315));
    Combo1->setFont(labelFont());
    refuseNonCp1252(Combo1->lineEdit());
    Label13->setBuddy(Combo1);
    connect(Combo1, &EntryComboBox::typed, this, &MilestonesWindow::onRateTyped);
    connect(Combo1, &EntryComboBox::picked, this, &MilestonesWindow::onRatePicked);
    Label14 = makeLabel(this, "Label14", QStringLiteral("%"), labelFont(true));
    Label14->move(twipsPoint(7920, 5445));
    Label14->adjustSize();

    Command2 =
        makeButton(this, "Command2", QStringLiteral("Print"), twipsRect(4905, 5850, 1410, 285));
    Command3 = makeButton(this, "Command3", QStringLiteral("Copy To Clipboard"),
                          twipsRect(6435, 5850, 1590, 285));
    Command1 = makeButton(this, "Command1", QStringLiteral("Return"),
                          twipsRect(8100, 5850, 1095, 285), true);
    Command2->hide();
    Command3->hide();
    connect(Command2, &QPushButton::clicked, this, &MilestonesWindow::onPrint);
    connect(Command3, &QPushButton::clicked, this, &MilestonesWindow::onCopy);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    // Tab runs down the left half, then down the right half.
    std::vector<QWidget *> order = {List3};
    order.insert(order.end(), targetLinks_.begin(), targetLinks_.end());
    order.insert(order.end(), {Combo2, Label15, List2, Command4, List5, List4, Combo1, Command2,
                               Command3, Command1});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void MilestonesWindow::activate() {
    if (activated_)
        return;
    activated_ = true;
    guarded([&] {
        WaitCursor wait;
        takeMainWindowColor(main_);
        model_.activate(state_, clock_, ui_);
    });
    guarded([&] {
        Combo2->showText(toQt(model_.minutesText()));
        render();
    });
}

void MilestonesWindow::render() {
    setWindowTitle(toQt(model_.caption()));
    Label16->setText(toQt(model_.scheduleHeading()));
    fitTargetIntroduction();
    Label17->setText(toQt(model_.pensionHeading()));
    Label18->setText(toQt(model_.currentQuitStatsHeading()));

    const MilestonesModel::Revisions &revisions = model_.revisions();
    if (shown_.schedule != revisions.schedule) {
        shown_.schedule = revisions.schedule;
        showSchedule();
    }
    if (shown_.oldSmokingStats != revisions.oldSmokingStats) {
        shown_.oldSmokingStats = revisions.oldSmokingStats;
        fillList(List2, model_.oldSmokingStats());
    }
    if (shown_.currentQuitStats != revisions.currentQuitStats) {
        shown_.currentQuitStats = revisions.currentQuitStats;
        fillList(List5, model_.currentQuitStats());
    }
    if (shown_.pension != revisions.pension) {
        shown_.pension = revisions.pension;
        fillList(List4, model_.pensionReport());
    }
    Command2->setVisible(model_.printVisible());
    Command3->setVisible(model_.copyVisible());
    showStartDateButton();
}

void MilestonesWindow::showSchedule() {
    fillList(List3, model_.scheduleEntries());
    const int selected = model_.selectedEntry();
    if (selected < 0)
        return;
    // The next milestone at the top of the list's visible part, the coming ones below it.
    List3->setCurrentRow(List3->count() - 1);
    List3->scrollToBottom();
    List3->setCurrentRow(selected);
    List3->scrollToItem(List3->item(selected), QAbstractItemView::PositionAtTop);
}

void MilestonesWindow::showStartDateButton() {
    Command4->setText(toQt(model_.startDateCaption()));
    QFont font = Command4->font();
    if (font.bold() != model_.startDateBold()) {
        font.setBold(model_.startDateBold());
        Command4->setFont(font);
    }
}

void MilestonesWindow::fitTargetIntroduction() {
    // A long name would push the introduction over the links below it: the name is cut short
    // where the text would need a third line, and the whole text is there as a tool tip.
    const QString full = toQt(model_.targetIntroduction());
    Label10->setToolTip(QString());
    Label10->setText(full);
    const int room = Label10->height();
    if (Label10->heightForWidth(Label10->width()) <= room)
        return;
    const QString name = toQt(state_.table[state_.selectedRow].name);
    const qsizetype at = full.indexOf(name);
    if (name.isEmpty() || at < 0)
        return;
    for (qsizetype keep = name.size() - 1; keep > 0; --keep) {
        QString shortened = full;
        shortened.replace(at, name.size(), name.left(keep) + QChar(0x2026));
        Label10->setText(shortened);
        if (Label10->heightForWidth(Label10->width()) <= room)
            break;
    }
    Label10->setToolTip(full);
}

void MilestonesWindow::onReminderTick() {
    guarded([&] {
        if (model_.tickStartDateReminder(state_))
            showStartDateButton();
    });
}

void MilestonesWindow::onRateTyped(const QString &text) {
    guarded([&] {
        {
            WaitCursor wait;
            model_.changeRate(fromQt(text), state_, clock_, ui_);
        }
        render();
    });
}

void MilestonesWindow::onRatePicked(const QString &text) {
    onRateTyped(text);
    Command1->setFocus();
}

void MilestonesWindow::onMinutesPicked(const QString &text) {
    guarded([&] {
        {
            WaitCursor wait;
            model_.chooseMinutes(fromQt(text), state_, clock_, ui_);
        }
        render();
    });
    List3->setFocus();
}

void MilestonesWindow::onMinutesKey(const QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        guarded([&] {
            model_.typeMinutes(fromQt(Combo2->currentText()));
            model_.enterMinutes(state_, clock_, ui_);
            render();
        });
    }
    // The key still reaches the field; the focus moves on once it has.
    QMetaObject::invokeMethod(
        this, [this] { List3->setFocus(); }, Qt::QueuedConnection);
}

void MilestonesWindow::onSchedulePressed() {
    guarded([&] {
        model_.pressSchedule();
        Label16->setText(toQt(model_.scheduleHeading()));
    });
}

void MilestonesWindow::onTarget(TargetKind kind) {
    guarded([&] { model_.runTarget(kind, state_, ui_); });
}

void MilestonesWindow::onChangeStartDate() {
    guarded([&] {
        if (model_.changeStartDate(state_, clock_, ui_))
            render();
    });
    Command1->setFocus();
}

void MilestonesWindow::onPrint() {
    guarded([&] {
        WaitCursor wait;
        model_.print(state_, ui_);
    });
    Command1->setFocus();
}

void MilestonesWindow::onCopy() {
    guarded([&] {
        WaitCursor wait;
        model_.copyToClipboard(state_, ui_);
    });
}

void MilestonesWindow::showTimeLifeExplanation() {
    guarded([&] { larkwell::showTimeLifeExplanation(ui_); });
}

void MilestonesWindow::closeEvent(QCloseEvent *event) {
    // Any closing, whatever its cause; a closing is never refused.
    Timer1->stop();
    guarded([&] {
        model_.close();
        Command2->hide();
        Command3->hide();
        List3->clear();
    });
    event->accept();
}

bool MilestonesWindow::event(QEvent *event) {
    const bool handled = SecondaryWindow::event(event);
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) &&
        !activationQueued_) {
        // The lists are built once the window is on the screen, so a message that a report
        // shows while it is built has the window behind it.
        activationQueued_ = true;
        QMetaObject::invokeMethod(this, &MilestonesWindow::activate, Qt::QueuedConnection);
    }
    return handled;
}

bool MilestonesWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == List3->viewport() && event->type() == QEvent::MouseButtonPress)
        onSchedulePressed();
    else if (watched == Combo2->lineEdit() && event->type() == QEvent::KeyPress &&
             typesCharacter(static_cast<QKeyEvent *>(event)))
        onMinutesKey(static_cast<QKeyEvent *>(event));
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace larkwell::ui
