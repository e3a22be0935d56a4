// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/HeadlinePanel.h"

#include "core/progress/ProgressModel.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace larkwell::ui {

// A one-line label that shows as much of its text as fits (a long name would otherwise hold the
// window wide), the whole of it in its tooltip and to a screen reader.
class ElidedLabel : public QLabel {
  public:
    explicit ElidedLabel(QWidget *parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

    void setFullText(const QString &text) {
        if (text == full_)
            return;
        full_ = text;
        setAccessibleName(text);
        fit();
    }
    [[nodiscard]] const QString &fullText() const { return full_; }
    [[nodiscard]] QSize minimumSizeHint() const override {
        return {0, QLabel::minimumSizeHint().height()};
    }
    [[nodiscard]] QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(full_), QLabel::sizeHint().height()};
    }

  protected:
    void resizeEvent(QResizeEvent *event) override {
        QLabel::resizeEvent(event);
        fit();
    }

  private:
    void fit() {
        const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, width());
        if (text() != shown)
            setText(shown);
        const QString tip = shown == full_ ? QString() : full_;
        if (toolTip() != tip)
            setToolTip(tip);
    }
    QString full_;
};

namespace {

// Point sizes of the time not smoked and of the other figures, in a window of ordinary height
// and in a low one.
constexpr double leadPoints = 18;
constexpr double figurePoints = 13;
constexpr double compactLeadPoints = 13;
constexpr double compactFigurePoints = 10;

// The figures stand out from the captions by size alone, so the desktop's own text colour
// stays readable on its own background, light or dark.
QFont scaled(double pointSize, bool bold) {
    return namedFont(QStringLiteral("Arial"), pointSize, bold);
}

QLabel *plainLabel(QWidget *parent, const char *name, const QFont &font) {
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void setIfChanged(QLabel *label, const QString &text) {
    if (label->text() != text)
        label->setText(text);
}

// Before the quit the main window counts down in negative figures; the headline says what is
// still ahead, so its figures drop the sign.
QString ahead(const std::string &text) {
    static const QRegularExpression minus(QStringLiteral("-(?=[0-9])"));
    return toQt(text).remove(minus);
}

} // namespace

HeadlinePanel::HeadlinePanel(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("headline"));
    setAccessibleName(QStringLiteral("Your progress"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    leadCaption = new ElidedLabel(this);
    leadCaption->setObjectName(QStringLiteral("headlineName"));
    leadCaption->setFont(labelFont(true));
    column->addWidget(leadCaption);
    leadValue = plainLabel(this, "headlineTime", scaled(leadPoints, true));
    column->addWidget(leadValue);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, twips(60), 0, 0);
    grid->setHorizontalSpacing(twips(240));
    grid->setVerticalSpacing(0);
    money = addFigure(grid, 0, "headlineMoney", QStringLiteral("Money Saved"));
    cigarettes = addFigure(grid, 1, "headlineCigarettes", QStringLiteral("Cigarettes not smoked"));
    life = addFigure(grid, 2, "headlineLife", QStringLiteral("Time / Life Saved"));
    next = addFigure(grid, 3, "headlineNext", QStringLiteral("Next milestone"));
    nextDue = plainLabel(this, "headlineNextDue", labelFont());
    grid->addWidget(nextDue, 2, 3);
    // The next milestone's label and time are the longest texts: they get the most room.
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 2);
    grid->setColumnStretch(3, 3);
    column->addLayout(grid);

    problem = plainLabel(this, "headlineProblem", labelFont(true));
    problem->setText(toQt(unusablePersonText));
    problem->hide();
    column->addWidget(problem);
}

HeadlinePanel::Figure HeadlinePanel::addFigure(QGridLayout *grid, int column, const char *name,
                                               const QString &caption) {
    Figure figure;
    figure.caption = plainLabel(this, (std::string(name) + "Caption").c_str(), labelFont());
    figure.caption->setText(caption);
    figure.value = plainLabel(this, name, scaled(figurePoints, true));
    grid->addWidget(figure.caption, 0, column);
    grid->addWidget(figure.value, 1, column);
    return figure;
}

void HeadlinePanel::showTexts(const std::string &name, const HeadlineTexts &texts) {
    const QString person = toQt(name);
    if (!texts.usable) {
        leadCaption->setFullText(person);
        for (QLabel *label :
             {leadValue, money.value, cigarettes.value, life.value, next.value, nextDue})
            setIfChanged(label, QString());
        problem->setVisible(!person.trimmed().isEmpty());
        return;
    }
    problem->hide();
    if (texts.quitAhead) {
        leadCaption->setFullText(QStringLiteral("%1 quits in:").arg(person));
        setIfChanged(leadValue, ahead(texts.timeNotSmoked));
        setIfChanged(money.caption, QStringLiteral("Still to spend before the quit"));
        setIfChanged(money.value, ahead(texts.moneySaved));
        setIfChanged(cigarettes.caption, QStringLiteral("Still to smoke before the quit"));
        setIfChanged(cigarettes.value, ahead(texts.cigarettesNotSmoked));
    } else {
        leadCaption->setFullText(QStringLiteral("%1 has not smoked for:").arg(person));
        setIfChanged(leadValue, toQt(texts.timeNotSmoked));
        setIfChanged(money.caption, QStringLiteral("Money Saved"));
        setIfChanged(money.value, toQt(texts.moneySaved));
        setIfChanged(cigarettes.caption, QStringLiteral("Cigarettes not smoked"));
        setIfChanged(cigarettes.value, toQt(texts.cigarettesNotSmoked));
    }
    // Nothing is regained before the quit.
    life.caption->setVisible(!texts.quitAhead);
    life.value->setVisible(!texts.quitAhead);
    setIfChanged(life.value, toQt(texts.lifeRegained));
    const bool hasNext = !texts.nextMilestone.empty();
    next.caption->setVisible(hasNext);
    setIfChanged(next.value, toQt(texts.nextMilestone));
    setIfChanged(nextDue,
                 hasNext ? QStringLiteral("%1, in %2")
                               .arg(toQt(texts.nextMilestoneWhen), toQt(texts.timeToNextMilestone))
                         : QString());
}

void HeadlinePanel::setCompact(bool compact) {
    if (compact == compact_)
        return;
    compact_ = compact;
    leadValue->setFont(scaled(compact ? compactLeadPoints : leadPoints, true));
    for (const Figure &figure : {money, cigarettes, life, next})
        figure.value->setFont(scaled(compact ? compactFigurePoints : figurePoints, true));
}

void HeadlinePanel::describe() {
    // A figure without a text is named by its caption alone.
    const auto name = [](QLabel *label, const QString &caption, const QString &text) {
        const QString named = text.isEmpty()      ? caption
                              : caption.isEmpty() ? text
                                                  : caption + QLatin1Char(' ') + text;
        if (label->accessibleName() != named)
            label->setAccessibleName(named);
    };
    name(leadValue, leadCaption->fullText(), leadValue->text());
    for (const Figure &figure : {money, cigarettes, life})
        name(figure.value, figure.caption->text() + QLatin1Char(':'), figure.value->text());
    name(next.value, next.caption->text() + QLatin1Char(':'), next.value->text());
    name(nextDue, QString(), nextDue->text());
}

} // namespace larkwell::ui
