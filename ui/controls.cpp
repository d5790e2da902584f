#include "ui/controls.h"

#include <QBoxLayout>

#include <algorithm>
#include <utility>

namespace zep {
namespace {

constexpr int kTitleBarHeight = 49;
constexpr int kTitlePictureSize = 40;
constexpr int kPanelMargin = 5;

}  // namespace

QLabel* NewLabel(const char* name, const QString& text) {
    auto* label = NewControl<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLineEdit* NewDisplayField(const char* name, const QString& text) {
    auto* field = NewControl<QLineEdit>(name, text);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::WindowText));
    field->setPalette(colours);
    field->setEnabled(false);
    return field;
}

void MakeBold(QWidget* control) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

QIcon Picture(const QString& name) { return QIcon(":/pictures/" + name + ".svg"); }

TTitleBar::TTitleBar(const QIcon& picture, const QString& caption) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMinimumHeight(kTitleBarHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    QLabel* image = NewLabel("Image1");
    image->setPixmap(picture.pixmap(kTitlePictureSize));
    QLabel* title = NewLabel("Panel4", caption);
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title->setFont(font);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(12);
    row->addWidget(image);
    row->addWidget(title, 1);
}

TButtonPanel::TButtonPanel(int width, int pictureSize, std::optional<QFont> buttonFont)
    : FColumn(new QVBoxLayout(this)), FWidth(width), FPictureSize(pictureSize), FButtonFont(std::move(buttonFont)) {
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(width);
    FColumn->setContentsMargins(kPanelMargin, kPanelMargin, kPanelMargin, kPanelMargin);
    FColumn->setSpacing(kPanelMargin);
    FColumn->addStretch();
}

QPushButton* TButtonPanel::AddButton(const char* name, const QString& caption, const QIcon& picture) {
    auto* button = NewControl<QPushButton>(name, picture, caption);
    if (FButtonFont) {
        button->setFont(*FButtonFont);
    } else {
        MakeBold(button);
    }
    button->setIconSize({FPictureSize, FPictureSize});
    button->setStyleSheet("text-align: left; padding: 3px 6px");
    button->setAutoDefault(true);  // so that Return presses the button with the focus
    FColumn->addWidget(button);

    FWidth = std::max(FWidth, button->sizeHint().width() + 2 * (kPanelMargin + frameWidth()));
    setFixedWidth(FWidth);
    return button;
}

}  // namespace zep
