// What the calculator and the calendar share: small windows whose controls stand at fixed pixels, counted for MS Sans
// Serif at 8 points. Their texts adapt to the room, because without that font the desktop's may be wider. They live
// in a host's process, so they set their font on themselves only.
#pragma once

#include <QDialog>
#include <QFont>

#include <utility>

#include "ui/controls.h"

namespace zep {

// A modal window that is exactly as large as its visible controls, and a narrow border.
class TCompactDialog : public QDialog {
protected:
    TCompactDialog(const char* name, const QString& caption, Qt::WindowType type);

    // The parent of all controls.
    QWidget* Client() const { return FClient; }

    // To be called whenever a control has appeared or gone.
    void SizeToContents();

private:
    QWidget* FClient;
};

template <class TControl, class... TArguments>
TControl* PlaceControl(QWidget* parent, const char* name, const QRect& bounds, TArguments&&... arguments) {
    auto* control = NewControl<TControl>(name, std::forward<TArguments>(arguments)...);
    control->setParent(parent);
    control->setGeometry(bounds);
    return control;
}

QFrame* PlacePanel(QWidget* parent, const char* name, const QRect& bounds, QFrame::Shadow shadow);

void SetTextColor(QWidget* control, const QColor& color);

// The font, made smaller as far as the text needs to fit the room.
QFont FittedFont(QFont font, const QString& text, QSize room);

}  // namespace zep
