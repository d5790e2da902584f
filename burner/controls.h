// The controls that only the burner has.
#pragma once

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

#include <functional>

namespace zep {

// A container that a skin looks into.
class TPanel final : public QFrame {};

// A round light. Its accessibleDescription names the colour.
class TLed final : public QWidget {
public:
    TLed();

    bool IsRed() const { return FRed; }
    void SetRed(bool red);  // otherwise lime

private:
    void paintEvent(QPaintEvent*) override;

    bool FRed = false;
};

// A flat button with a picture, which lets any background through and has a font for each of its states.
class TPictureButton final : public QPushButton {
public:
    TPictureButton(const QIcon& picture, const QString& caption);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    QFont NormalFont = font();
    QFont HotFont = font();
    QFont PressedFont = font();

private:
    void paintEvent(QPaintEvent*) override;
};

// A list that tells when the user has chosen a row, with the mouse or the keys.
class TListBox final : public QListWidget {
public:
    std::function<void()> OnClick;
    bool Locked = false;  // takes no input, but keeps its look and the focus

private:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void Click();
};

class TStatusBar final : public QStatusBar {
public:
    std::function<void()> OnDblClick;

private:
    void mouseDoubleClickEvent(QMouseEvent*) override;
};

// Makes the control's present colours its own, so that it no longer follows those of its form.
void KeepColours(QWidget* control);

}  // namespace zep
