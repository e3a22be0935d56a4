#include "ui/info/InformationWindow.h"

#include "core/info/Information.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/LinkLabel.h"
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

const QColor buttonFace(0xC0, 0xC0, 0xC0);
const QColor linkBlue(0, 0, 192);
const QColor teal(0, 128, 128);

constexpr int columnLeft = 315; // the count, its caption and the subject links
constexpr int firstSubjectTop = 1620;
constexpr int subjectStep = 300;
constexpr int bottomRowTop = 4380; // the links under the text box

constexpr const char *versionNote = "If you like this program, be sure you have the most "
                                    "current version by checking the website below.  Free "
                                    "downloads are available at";

void setColors(QWidget *widget, const QColor &text, const QColor *background = nullptr) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    if (background != nullptr) {
        pal.setColor(QPalette::Window, *background);
        pal.setColor(QPalette::Base, *background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(pal);
}

} // namespace

InformationWindow::InformationWindow(const AppState &state, UiServices &ui, const Clock &clock,
                                     std::string homePage, QWidget *parent)
    : SecondaryWindow("Form7", QStringLiteral("Qutting 101 - Information - Larkwell"), parent),
      state_(state), ui_(ui), clock_(clock), homePage_(std::move(homePage)) {
    place({645, 915, 8295, 4755});
    setColors(this, Qt::black, &buttonFace);

    buildControls();

    // The first count shows as soon as the window is up, then one at each whole second. It is
    // always worked out from the program's start, so it never drifts and a reopened window
    // carries on with the same count.
    Timer1 = new SecondTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &SecondTimer::timeout, this, &InformationWindow::updateCount);
    Timer1->start();
    QTimer::singleShot(1, this, &InformationWindow::updateCount);

    Label1->setFocus();
}

InformationWindow::~InformationWindow() = default;

void InformationWindow::buildControls() {
    const auto link = [this](const char *name, const QString &text, int left, int top) {
        return LinkLabel::place(this, name, text, left, top);
    };

    Label11 = new QLabel(QString::fromLatin1(deathCountPlaceholder), this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setTextFormat(Qt::PlainText);
    Label11->setGeometry(twipsRect(columnLeft, 360, 2625, 240));
    Label11->setAlignment(Qt::AlignCenter);
    const QColor white(Qt::white);
    setColors(Label11, linkBlue, &white);
    setBordered(Label11);

    Label10 = new QLabel(QStringLiteral("The number of Americans who have died of smoking related "
                                        "causes since you started this program."),
                         this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setTextFormat(Qt::PlainText);
    Label10->setGeometry(twipsRect(columnLeft, 690, 2625, 780));
    Label10->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label10->setWordWrap(true);

    // The five subjects stand one under the other, 300 twips apart.
    struct Subject {
        LinkLabel **label;
        const char *name;
        const char *caption;
    };
    const std::array<Subject, informationSubjectCount> subjects = {{
        {&Label1, "Label1", "599 Ingredients Found in Cigarettes"},
        {&Label3, "Label3", "Some Health Benefits From Quitting"},
        {&Label4, "Label4", "Low-tar cigarettes are safer?"},
        {&Label5, "Label5", "Some famous dead smokers and chewers"},
        {&Label9, "Label9", "Cigarette Smoking-Related Mortality"},
    }};
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const int subject = static_cast<int>(i) + 1;
        *subjects[i].label = link(subjects[i].name, QString::fromLatin1(subjects[i].caption),
                                  columnLeft, firstSubjectTop + static_cast<int>(i) * subjectStep);
        connect(*subjects[i].label, &LinkLabel::clicked, this,
                [this, subject] { showSubject(subject); });
    }

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(3555, 495, 4560, 3795));
    Text1->setReadOnly(true);
    // Read only, but the keys still scroll and select, as in any text a user reads.
    Text1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setFont(labelFont());
    Text1->setTabChangesFocus(true);
    setColors(Text1, Qt::black, &white);

    Label6 = new QLabel(QString::fromLatin1(versionNote), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setTextFormat(Qt::PlainText);
    Label6->setGeometry(twipsRect(columnLeft, 3390, 3015, 840));
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label6->setWordWrap(true);
    setColors(Label6, teal);

    Label8 = link("Label8", toQt(homePage_), columnLeft, bottomRowTop);
    Label7 = link("Label7", QStringLiteral("Copy Above Info to Clipboard"), 0, bottomRowTop);
    // Centred under the text box.
    Label7->move(twips(3555 + 4560 / 2) - Label7->width() / 2, Label7->y());
    Label2 = link("Label2", QStringLiteral("Return"), 0, bottomRowTop - 15);
    QFont returnFont = namedFont(QStringLiteral("Arial"), 9.75, true);
    returnFont.setUnderline(true);
    Label2->setFont(returnFont);
    Label2->adjustSize();
    Label2->move(twips(3555 + 4560) - Label2->width(), Label2->y());

    connect(Label8, &LinkLabel::clicked, this, &InformationWindow::onCopyAddress);
    connect(Label7, &LinkLabel::clicked, this, &InformationWindow::onCopyText);
    connect(Label2, &LinkLabel::clicked, this, &QWidget::close);

    setTabOrder(Label1, Label3);
    setTabOrder(Label3, Label4);
    setTabOrder(Label4, Label5);
    setTabOrder(Label5, Label9);
    setTabOrder(Label9, Text1);
    setTabOrder(Text1, Label8);
    setTabOrder(Label8, Label7);
    setTabOrder(Label7, Label2);
}

void InformationWindow::updateCount() {
    // A count that cannot be worked out is tried again at the next second.
    guarded([&] {
        std::string count = deathCountText(state_.programStartTime, clock_.now());
        if (count != shownCount_) {
            shownCount_ = std::move(count);
            Label11->setText(toQt(shownCount_));
        }
    });
}

void InformationWindow::showSubject(int subject) {
    Text1->clear();
    shownText_.clear();
    // Without the section the box stays empty, as it does for a missing information file.
    if (!guarded([&] {
            shownText_ = readInformationSection(subject);
            Text1->setPlainText(messageText(shownText_));
        })) {
        shownText_.clear();
    }
}

void InformationWindow::onCopyText() {
    guarded([&] { copyInformation(shownText_, homePage_, ui_); });
}

void InformationWindow::onCopyAddress() {
    guarded([&] { copyHomePage(homePage_, ui_); });
}

} // namespace larkwell::ui
