#include "restore/path_label.h"

#include <QPainter>

namespace zep {

TPathLabel::TPathLabel(const QString& text) : QLabel(text) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(fontMetrics().height() + 6);
}

void TPathLabel::paintEvent(QPaintEvent*) {
    const QRect room = contentsRect();
    QPainter(this).drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                            fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
}

}  // namespace zep
