#include "burner/controls.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "ui/guard.h"

namespace zep {
namespace {

constexpr int kLedSize = 18;
constexpr int kButtonPictureSize = 26;
constexpr int kButtonPadding = 8;
constexpr int kButtonHeight = 34;
constexpr qreal kButtonCornerRadius = 4;

// A button is shaded with its own text colour, which stands out from whatever lies behind it.
constexpr float kRestingShade = 0.04F;
constexpr float kHotShade = 0.12F;
constexpr float kPressedShade = 0.22F;
constexpr float kOutlineShade = 0.2F;
constexpr float kFocusShade = 0.55F;

QColor Shade(QColor colour, float opacity) {
    colour.setAlphaF(opacity);
    return colour;
}

// Puts an outline on whole pixels.
QRectF OutlineOf(const QWidget& control) { return QRectF(control.rect()).adjusted(0.5, 0.5, -0.5, -0.5); }

}  // namespace

TLed::TLed() {
    setFixedSize(kLedSize, kLedSize);
    SetRed(false);
}

void TLed::SetRed(bool red) {
    FRed = red;
    setAccessibleDescription(red ? "rot" : "grün");
    update();
}

void TLed::paintEvent(QPaintEvent*) {
    const QColor colour = FRed ? Qt::red : Qt::green;
    QRadialGradient glow(QPointF(width(), height()) / 3, width());
    glow.setStops({{0, Qt::white}, {0.3, colour}, {1, colour.darker()}});

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker());
    painter.setBrush(glow);
    painter.drawEllipse(OutlineOf(*this));
}

TPictureButton::TPictureButton(const QIcon& picture, const QString& caption) : QPushButton(picture, caption) {
    setAttribute(Qt::WA_Hover);
    setAutoDefault(true);
}

QSize TPictureButton::sizeHint() const {
    QSize caption;
    for (const QFont& font : {NormalFont, HotFont, PressedFont}) {
        caption = caption.expandedTo(QFontMetrics(font).size(Qt::TextSingleLine, text()));
    }
    return {kButtonPictureSize + caption.width() + 3 * kButtonPadding, std::max(kButtonHeight, caption.height())};
}

void TPictureButton::paintEvent(QPaintEvent*) {
    const bool hot = underMouse() && isEnabled();
    const QColor ink = palette().color(QPalette::ButtonText);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Shade(ink, hasFocus() ? kFocusShade : kOutlineShade));
    painter.setBrush(Shade(ink, isDown() ? kPressedShade : hot ? kHotShade : kRestingShade));
    painter.drawRoundedRect(OutlineOf(*this), kButtonCornerRadius, kButtonCornerRadius);

    const QRect picture(kButtonPadding, 0, kButtonPictureSize, height());
    icon().paint(&painter, picture, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.setPen(ink);
    painter.setFont(isDown() ? PressedFont : hot ? HotFont : NormalFont);
    painter.drawText(rect().adjusted(picture.right() + kButtonPadding, 0, 0, 0), Qt::AlignVCenter, text());
}

bool TListBox::event(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QListWidget::event(event);
    if (Locked) return true;
    const int row = currentRow();
    const bool handled = QListWidget::event(event);
    if (currentRow() != row) Click();
    return handled;
}

bool TListBox::viewportEvent(QEvent* event) {
    if (Locked && event->isInputEvent()) return true;
    const bool handled = QListWidget::viewportEvent(event);
    if (event->type() == QEvent::MouseButtonRelease && isEnabled()) Click();
    return handled;
}

void TListBox::Click() {
    if (OnClick && currentRow() >= 0) RunGuarded(OnClick);
}

void TStatusBar::mouseDoubleClickEvent(QMouseEvent*) {
    if (OnDblClick) RunGuarded(OnDblClick);
}

void KeepColours(QWidget* control) {
    QPalette palette = control->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, palette.color(role));
    control->setPalette(palette);
}

}  // namespace zep
