// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/progress/window/HeadlinePanel.h"

#include "core/foundation/Translate.h"
#include "core/progress/ProgressModel.h"
#include "ui/controls/TickingText.h"
#include "ui/foundation/Builders.h"
#include "ui/foundation/Fonts.h"
#include "ui/foundation/QtText.h"
#include "ui/foundation/Twips.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <array>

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
    QLabel *label = namedLabel(parent, name, QString(), font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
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
    setAccessibleName(tr("Your progress"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    leadCaption = new ElidedLabel(this);
    leadCaption->setObjectName(QStringLiteral("headlineName"));
    leadCaption->setFont(labelFont(true));
    column->addWidget(leadCaption);
    leadValue = plainLabel(this, "headlineTime", scaled(leadPoints, true));
    column->addWidget(leadValue);

    grid_ = new QGridLayout;
    grid_->setContentsMargins(0, twips(60), 0, 0);
    grid_->setHorizontalSpacing(twips(240));
    grid_->setVerticalSpacing(0);
    money = addFigure("headlineMoney", tr("Money Saved"));
    cigarettes = addFigure("headlineCigarettes", tr("Cigarettes not smoked"));
    life = addFigure("headlineLife", tr("Time / Life Saved"));
    next = addFigure("headlineNext", tr("Next milestone"));
    nextDue = plainLabel(this, "headlineNextDue", labelFont());
    // Each figure is read as it is on the screen, after its caption.
    readAsShown(*leadValue, leadCaption);
    for (const Figure &figure : {money, cigarettes, life, next})
        readAsShown(*figure.value, figure.caption);
    readAsShown(*nextDue);
    arrange();
    column->addLayout(grid_);

    problem = plainLabel(this, "headlineProblem", labelFont(true));
    problem->setText(toQt(translate("progress", unusablePersonText)));
    problem->hide();
    column->addWidget(problem);
}

HeadlinePanel::Figure HeadlinePanel::addFigure(const char *name, const QString &caption) {
    Figure figure;
    figure.caption = plainLabel(this, (std::string(name) + "Caption").c_str(), labelFont());
    figure.caption->setText(caption);
    figure.value = plainLabel(this, name, scaled(figurePoints, true));
    return figure;
}

void HeadlinePanel::arrange() {
    const std::array<const Figure *, 4> figures = {&money, &cigarettes, &life, &next};
    for (const Figure *figure : figures) {
        grid_->removeWidget(figure->caption);
        grid_->removeWidget(figure->value);
    }
    grid_->removeWidget(nextDue);
    if (compact_) {
        // Two figures a row, each caption beside its figure, the milestone's date and time left
        // below it.
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const int row = static_cast<int>(i / 2);
            const int column = static_cast<int>(i % 2) * 2;
            grid_->addWidget(figures.at(i)->caption, row, column);
            grid_->addWidget(figures.at(i)->value, row, column + 1);
        }
        // Across the whole row, so that it keeps to one line; it ends below the milestone.
        grid_->addWidget(nextDue, 2, 0, 1, 4);
        nextDue->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // The time of life regained is the longer of the left figures.
        const std::array<int, 4> stretch = {0, 3, 0, 2};
        for (int c = 0; c < 4; ++c)
            grid_->setColumnStretch(c, stretch.at(static_cast<std::size_t>(c)));
    } else {
        // A column a figure, its caption above it; the time of life regained and the next
        // milestone have the longest texts and get the most room.
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const int column = static_cast<int>(i);
            grid_->addWidget(figures.at(i)->caption, 0, column);
            grid_->addWidget(figures.at(i)->value, 1, column);
            grid_->setColumnStretch(column, column >= 2 ? 3 : 2);
        }
        grid_->addWidget(nextDue, 2, 3);
        nextDue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void HeadlinePanel::showTexts(const std::string &name, const HeadlineTexts &texts) {
    const QString person = toQt(name);
    // Without figures only the name and why they are missing show.
    for (const Figure &figure : {money, cigarettes})
        for (QLabel *label : {figure.caption, figure.value})
            label->setVisible(texts.usable);
    leadValue->setVisible(texts.usable);
    problem->setVisible(!texts.usable && !person.trimmed().isEmpty());
    if (!texts.usable) {
        leadCaption->setFullText(person);
        for (QLabel *label : {life.caption, life.value, next.caption, next.value, nextDue})
            label->hide();
        return;
    }
    if (texts.quitAhead) {
        leadCaption->setFullText(tr("%1 quits in:").arg(person));
        setTickingText(*leadValue, ahead(texts.timeNotSmoked));
        setTickingText(*money.caption, tr("Still to spend before the quit"));
        setTickingText(*money.value, ahead(texts.moneySaved));
        setTickingText(*cigarettes.caption, tr("Still to smoke before the quit"));
        setTickingText(*cigarettes.value, ahead(texts.cigarettesNotSmoked));
    } else {
        leadCaption->setFullText(tr("%1 has not smoked for:").arg(person));
        setTickingText(*leadValue, toQt(texts.timeNotSmoked));
        setTickingText(*money.caption, tr("Money Saved"));
        setTickingText(*money.value, toQt(texts.moneySaved));
        setTickingText(*cigarettes.caption, tr("Cigarettes not smoked"));
        setTickingText(*cigarettes.value, toQt(texts.cigarettesNotSmoked));
    }
    // Nothing is regained before the quit.
    life.caption->setVisible(!texts.quitAhead);
    life.value->setVisible(!texts.quitAhead);
    setTickingText(*life.value, toQt(texts.lifeRegained));
    const bool hasNext = !texts.nextMilestone.empty();
    for (QLabel *label : {next.caption, next.value, nextDue})
        label->setVisible(hasNext);
    setTickingText(*next.value, toQt(texts.nextMilestone));
    setTickingText(
        *nextDue,
        hasNext
            ? tr("on %1, in %2").arg(toQt(texts.nextMilestoneWhen), toQt(texts.timeToNextMilestone))
            : QString());
}

void HeadlinePanel::setCompact(bool compact) {
    if (compact == compact_)
        return;
    compact_ = compact;
    leadValue->setFont(scaled(compact ? compactLeadPoints : leadPoints, true));
    for (const Figure &figure : {money, cigarettes, life, next})
        figure.value->setFont(scaled(compact ? compactFigurePoints : figurePoints, true));
    arrange();
}

QString HeadlinePanel::spokenHeadline() const {
    if (leadValue->isHidden())
        return leadCaption->fullText();
    return QStringLiteral("%1 %2").arg(leadCaption->fullText(), leadValue->text());
}

} // namespace larkwell::ui
