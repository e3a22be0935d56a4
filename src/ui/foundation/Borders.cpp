#include "foundation/Borders.h"

#include <QLabel>

namespace larkwell::ui {

void setBordered(QLabel *label, bool bordered) {
    label->setFrameStyle(bordered ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    label->setLineWidth(1);
    label->setIndent(0);
}

} // namespace larkwell::ui
