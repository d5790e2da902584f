// The pieces that several windows are made of. Each control's objectName is its name in the code.
#pragma once

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <utility>

class QVBoxLayout;

namespace zep {

// A new control under its name; the layout or parent that it goes to owns it.
template <class TControl, class... TArguments>
TControl* NewControl(const char* name, TArguments&&... arguments) {
    auto* control = new TControl(std::forward<TArguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

// A layout for `parent` whose parts touch each other and the edge.
template <class TLayout>
TLayout* NewTightLayout(QWidget* parent) {
    auto* layout = new TLayout(parent);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

// A label that never takes its text for markup.
QLabel* NewLabel(const char* name, const QString& text = {});

// An edit that is disabled, yet easy to read.
QLineEdit* NewDisplayField(const char* name, const QString& text);

void MakeBold(QWidget* control);

// The drawing pictures/NAME.svg of any folder that the program is built from.
QIcon Picture(const QString& name);

// The white band at the top of a window, with a picture and a bold caption.
class TTitleBar final : public QFrame {
public:
    TTitleBar(const QIcon& picture, const QString& caption);
};

// The column of large buttons at a window's right edge. They gather at the bottom, in the order of adding. Their
// captions are bold, or in `buttonFont` where that is given.
class TButtonPanel final : public QFrame {
public:
    TButtonPanel(int width, int pictureSize, std::optional<QFont> buttonFont = {});

    QPushButton* AddButton(const char* name, const QString& caption, const QIcon& picture);

private:
    QVBoxLayout* FColumn;
    int FWidth;
    int FPictureSize;
    std::optional<QFont> FButtonFont;
};

}  // namespace zep
