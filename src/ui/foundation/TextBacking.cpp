// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/foundation/TextBacking.h"

#include "ui/foundation/Palette.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

#include <cmath>

namespace larkwell::ui {

namespace {

// A little above 4.5: the picture is dithered to 16 bits and the band's edge is blended.
constexpr double wantedContrast = 4.7;
// Marks a widget that already has its filter, so that a second backText() on it adds no second
// band.
constexpr const char *backedProperty = "larkwellTextBacked";

QColor blend(const QColor &over, const QColor &under, double alpha) {
    const auto mix = [alpha](int a, int b) {
        return static_cast<int>(std::lround(alpha * a + (1.0 - alpha) * b));
    };
    return {mix(over.red(), under.red()), mix(over.green(), under.green()),
            mix(over.blue(), under.blue())};
}

} // namespace

QColor backedTextColor(const QWidget *widget) {
    // A window in the background still counts as Active here; only a disabled widget changes the
    // group.
    const QPalette::ColorGroup group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette::ColorRole role = qobject_cast<const QAbstractButton *>(widget) != nullptr
                                         ? QPalette::WindowText
                                         : widget->foregroundRole();
    return widget->palette().color(group, role);
}

// Where the widget's text lies, with a little room around it.
QRect backedTextArea(const QWidget *widget) {
    // Only the text of a plain, unwrapped label is measured. Wrapped or rich text, and the
    // buttons, get a band over the whole widget.
    if (const auto *label = qobject_cast<const QLabel *>(widget);
        label != nullptr && !label->wordWrap() && label->textFormat() != Qt::RichText &&
        !Qt::mightBeRichText(label->text())) {
        const QRect text = widget->style()->itemTextRect(
            label->fontMetrics(),
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                           -label->margin()),
            static_cast<int>(label->alignment()), label->isEnabled(), label->text());
        return text.adjusted(-3, -1, 3, 1).intersected(label->contentsRect());
    }
    return widget->rect();
}

namespace {

// A label of spaces alone counts as empty and gets no band; a button's text is not trimmed.
bool showsText(const QWidget *widget) {
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().trimmed().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    return false;
}

class Backing : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Painted before the widget paints itself, so its text lies on the band.
        if (event->type() == QEvent::Paint) {
            // The cast holds because backText() installs this filter on widgets only.
            auto *widget = static_cast<QWidget *>(watched);
            const QString measured = widget->property("larkwellBacking").toString();
            if (showsText(widget) && measured != QLatin1String("ground")) {
                // The painter ends with this block, before the widget opens its own: two painters
                // may not be active on one widget at once.
                QPainter painter(widget);
                painter.fillRect(backedTextArea(widget), textBackingFor(backedTextColor(widget)));
            }
            if (!measured.isEmpty())
                return true; // the widget's own painting left out
        }
        // Letting the event through makes the widget paint its text over the band.
        return false;
    }
};

} // namespace

QColor textBackingFor(const QColor &text) {
    const bool darkText = contrastRatio(text, Qt::white) >= contrastRatio(text, Qt::black);
    const QColor band = darkText ? QColor(Qt::white) : QColor(Qt::black);
    // The ground closest to the text's own side is the hardest case: dark text over black, light
    // text over white.
    const QColor worstGround = darkText ? QColor(Qt::black) : QColor(Qt::white);
    // Goes up in steps of one percent and stops at the first that suffices, so the picture stays
    // as visible as it can. For black text, step 47 tests a white band over black, which blends to
    // grey 120.
    for (int step = 0; step <= 100; ++step) {
        const double alpha = step / 100.0;
        if (contrastRatio(text, blend(band, worstGround, alpha)) >= wantedContrast) {
            QColor backing = band;
            backing.setAlphaF(static_cast<float>(alpha));
            return backing;
        }
    }
    // Reached when even the opaque band at step 100 falls short of wantedContrast, as a middling
    // grey text can; the band is then fully opaque.
    return band;
}

void backText(QWidget *widget) {
    if (widget->property(backedProperty).toBool())
        return;
    widget->setProperty(backedProperty, true);
    // The widget is the filter's parent, so the filter is deleted along with it.
    widget->installEventFilter(new Backing(widget));
}

void backTextsOverPicture(QWidget *window) {
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool caption = qobject_cast<QLabel *>(widget) != nullptr ||
                             qobject_cast<QCheckBox *>(widget) != nullptr ||
                             qobject_cast<QRadioButton *>(widget) != nullptr;
        // Only what the picture shows through: a widget that fills itself, or lies on a child
        // that does, has a ground of its own.
        bool overPicture = caption && !widget->autoFillBackground();
        // The walk ends below `window`, whose own fill is not asked about; any filled parent on
        // the way hides the picture.
        for (QWidget *up = widget->parentWidget(); overPicture && up != window && up != nullptr;
             up = up->parentWidget())
            overPicture = !up->autoFillBackground() && !up->isWindow();
        // findChildren() also returns the contents of child windows, which window() rules out
        // here.
        if (overPicture && widget->window() == window)
            backText(widget);
    }
}

} // namespace larkwell::ui
