#include "library/calc/compact_dialog.h"

#include <QFontInfo>
#include <QFontMetrics>

#include "ui/form_font.h"

namespace zep {
namespace {

constexpr int kBorderWidth = 3;
constexpr int kFontPixels = 11;  // 8 points, unscaled

}  // namespace

TCompactDialog::TCompactDialog(const char* name, const QString& caption, Qt::WindowType type)
    : QDialog(nullptr, type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FClient(new QWidget(this)) {
    setObjectName(name);
    setWindowTitle(caption);
    QFont small = FormFont(kMsSansSerif);
    small.setPixelSize(kFontPixels);
    setFont(small);
    FClient->move(kBorderWidth, kBorderWidth);
}

void TCompactDialog::SizeToContents() {
    FClient->resize(FClient->childrenRect().size());
    setFixedSize(FClient->size() + 2 * QSize(kBorderWidth, kBorderWidth));
}

QFrame* PlacePanel(QWidget* parent, const char* name, const QRect& bounds, QFrame::Shadow shadow) {
    auto* panel = PlaceControl<QFrame>(parent, name, bounds);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(shadow);
    panel->setAutoFillBackground(true);
    return panel;
}

void SetTextColor(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    palette.setColor(control->foregroundRole(), color);
    control->setPalette(palette);
}

QFont FittedFont(QFont font, const QString& text, QSize room) {
    for (int pixels = QFontInfo(font).pixelSize() - 1; pixels > 0; --pixels) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height()) break;
        font.setPixelSize(pixels);
    }
    return font;
}

}  // namespace zep
