#include "library/font_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLayout>

#include <algorithm>
#include <tuple>

#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

constexpr std::uint32_t kLargestColor = 0xFFFFFF;

// Larger values name a colour of the system, which for a font is that of ordinary text.
QColor ToQColor(std::uint32_t color) {
    return color > kLargestColor ? QColor(Qt::black) : QColor(qBlue(color), qGreen(color), qRed(color));
}

std::uint32_t FromQColor(const QColor& color) { return qRgba(color.blue(), color.green(), color.red(), 0); }

// Left to itself, Qt's dialog looks for the German name of the style among the font's own, and finds another.
QString NearestStyle(const QString& family, const TFontChoice& choice) {
    const auto distance = [&](const QString& style) {
        const QFont font = QFontDatabase::font(family, style, QFont().pointSize());
        const int weight = font.weight() - (choice.Bold ? QFont::Bold : QFont::Normal);
        // Among equals the shortest name is the plain one: "Bold" before "Condensed Bold".
        return std::tuple(font.italic() != choice.Italic, std::abs(weight), style.size());
    };
    const QStringList styles = QFontDatabase::styles(family);
    return styles.isEmpty() ? QString() : std::ranges::min(styles, {}, distance);
}

QFont FontOf(const TFontChoice& choice) {
    QFont font(ToQString(choice.Name), choice.Size > 0 ? choice.Size : QFont().pointSize());
    font.setFamily(QFontInfo(font).family());
    font.setStyleName(NearestStyle(font.family(), choice));
    font.setBold(choice.Bold);
    font.setItalic(choice.Italic);
    font.setUnderline(choice.Underline);
    return font;
}

// Qt's dialog knows no colour, so a button for it joins the check boxes of the effects.
class TFontDialog final : public QFontDialog {
public:
    explicit TFontDialog(const TFontChoice& preset) {
        setOption(DontUseNativeDialog);
        setObjectName("FontDialog");
        setCurrentFont(FontOf(preset));

        FColorButton->setAutoDefault(false);
        findChild<QCheckBox*>()->parentWidget()->layout()->addWidget(FColorButton);
        OnClick(FColorButton, [this] { ChooseColor(); });
        SetColor(ToQColor(preset.Color));
    }

    TFontChoice Choice() const {
        const QFont font = selectedFont();
        const QString family = font.family().section(" [", 0, 0);  // without the foundry, which only Qt knows
        return {ToText(family), font.pointSize(), font.bold(), font.italic(), font.underline(), FromQColor(FColor)};
    }

private:
    void ChooseColor() {
        const QColor color = QColorDialog::getColor(FColor, this, {}, QColorDialog::DontUseNativeDialog);
        if (color.isValid()) SetColor(color);
    }

    void SetColor(const QColor& color) {
        FColor = color;
        QPixmap patch(FColorButton->iconSize());
        patch.fill(color);
        FColorButton->setIcon(patch);
        if (auto* sample = findChild<QWidget*>("qt_fontDialog_sampleEdit")) {
            QPalette palette = sample->palette();
            palette.setColor(QPalette::Text, color);
            sample->setPalette(palette);
        }
    }

    QPushButton* FColorButton = NewControl<QPushButton>("ColorButton", "Fa&rbe ...");
    QColor FColor;
};

}  // namespace

std::optional<TFontChoice> ChooseFont(const TFontChoice& preset) {
    TFontDialog dialog(preset);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choice();
}

}  // namespace zep
