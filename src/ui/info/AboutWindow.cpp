// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/AboutWindow.h"

#include "core/foundation/DateServices.h"
#include "core/foundation/Translate.h"
#include "core/info/About.h"
#include "ui/controls/LinkLabel.h"
#include "ui/foundation/Borders.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/Guarded.h"
#include "ui/foundation/Palette.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

namespace larkwell::ui {

namespace {

QLabel *makeBox(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                Qt::Alignment alignment) {
    QLabel *label = namedLabel(parent, name, text, parent->font(), geometry, alignment);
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
    : SecondaryWindow("Form5", tr("About Larkwell"), parent,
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
        const ReleaseFacts release{LARKWELL_VERSION, parseDateTime(LARKWELL_RELEASE_DATE),
                                   homePage};
        versionBox->setText(messageText(aboutVersionText(executablePath, clock, release)));
    });
    makeRoomForVersionText();
    returnLink->setFocus();
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::buildControls() {
    versionBox = makeBox(this, "Label4", QString(), twipsRect(135, 135, 4380, 2460),
                         Qt::AlignLeft | Qt::AlignTop);
    // The text keeps clear of the border.
    versionBox->setMargin(twips(60));
    statementBox = makeBox(this, "Label2", toQt(translate("info", aboutStatement)),
                           twipsRect(180, 2700, 4335, 840), Qt::AlignCenter);
    statementBox->setMargin(twips(60));
    disclaimerBox = makeBox(this, "Label3", toQt(translate("info", aboutDisclaimer)),
                            twipsRect(180, 3645, 4335, 825), Qt::AlignCenter);
    disclaimerBox->setMargin(twips(60));

    returnLink = new LinkLabel(tr("Return to Larkwell"), this, linkBlue, true);
    returnLink->setObjectName(QStringLiteral("Label1"));
    returnLink->adjustSize();
    // Centred under the boxes.
    returnLink->move(twips(135 + 4380 / 2) - returnLink->width() / 2, twips(4590));
    connect(returnLink, &LinkLabel::clicked, this, &QWidget::close);
}

void AboutWindow::makeRoomForVersionText() {
    // The box is laid out for the text in the fonts it was designed with; where the fonts of
    // this system, the date format or the home-page address make the text longer, the box grows
    // and everything below it moves down, so no line is cut off.
    const int extra = versionBox->heightForWidth(versionBox->width()) - versionBox->height();
    if (extra <= 0) {
        return;
    }
    versionBox->resize(versionBox->width(), versionBox->height() + extra);
    for (QWidget *below :
         {static_cast<QWidget *>(statementBox), static_cast<QWidget *>(disclaimerBox),
          static_cast<QWidget *>(returnLink)}) {
        below->move(below->x(), below->y() + extra);
    }
    resize(width(), height() + extra);
}

} // namespace larkwell::ui
