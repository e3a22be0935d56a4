#include "ui/info/AboutWindow.h"

#include "core/info/About.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/LinkLabel.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

namespace larkwell::ui {

namespace {

const QColor buttonFace(0xC0, 0xC0, 0xC0);
const QColor lightGrey(224, 224, 224);

QLabel *makeBox(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                Qt::Alignment alignment) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, lightGrey);
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    setBordered(label);
    return label;
}

} // namespace

AboutWindow::AboutWindow(const Clock &clock, std::string executablePath, std::string homePage,
                         QWidget *parent)
    : SecondaryWindow("Form5", QStringLiteral("About Larkwell"), parent,
                      Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinMaxButtonsHint) {
    place({2490, 990, 4680, 5115}, Sizing::Sizable);
    setWindowColor(buttonFace);

    buildControls();

    if (executablePath.empty()) {
        executablePath = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    }
    // Without the program's date there is no version text; the window still opens.
    guarded([&] {
        Label4->setText(
            messageText(aboutVersionText(executablePath, clock, LARKWELL_VERSION, homePage)));
    });
    makeRoomForVersionText();
    Label1->setFocus();
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::buildControls() {
    Label4 = makeBox(this, "Label4", QString(), twipsRect(135, 135, 4380, 2460),
                     Qt::AlignLeft | Qt::AlignTop);
    // The text keeps clear of the border.
    Label4->setMargin(twips(60));
    Label2 = makeBox(this, "Label2", QString::fromLatin1(aboutStatement),
                     twipsRect(180, 2700, 4335, 840), Qt::AlignCenter);
    Label2->setMargin(twips(60));
    Label3 = makeBox(this, "Label3", QString(), twipsRect(180, 3645, 4335, 825), Qt::AlignCenter);

    Label1 = new LinkLabel(QStringLiteral("Return to Larkwell"), this, QColor(0, 0, 192), true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->adjustSize();
    // Centred under the boxes.
    Label1->move(twips(135 + 4380 / 2) - Label1->width() / 2, twips(4590));
    connect(Label1, &LinkLabel::clicked, this, &QWidget::close);
}

void AboutWindow::makeRoomForVersionText() {
    // The box is laid out for the text in the fonts it was designed with; where the fonts of
    // this system, the date format or the home-page address make the text longer, the box grows
    // and everything below it moves down, so no line is cut off.
    const int extra = Label4->heightForWidth(Label4->width()) - Label4->height();
    if (extra <= 0) {
        return;
    }
    Label4->resize(Label4->width(), Label4->height() + extra);
    for (QWidget *below : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label3),
                           static_cast<QWidget *>(Label1)}) {
        below->move(below->x(), below->y() + extra);
    }
    resize(width(), height() + extra);
}

} // namespace larkwell::ui
