#include "burner/apply_skin.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <utility>

#include "burner/controls.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

constexpr int kPanelDepth = 2;
constexpr int kButtonTop = 8;
constexpr int kButtonHeight = 32;
constexpr int kButtonFontSize = 10;

// The desktop's counterpart of a system colour, by the number that skin lists use.
QPalette::ColorRole RoleOfSystemColour(std::uint8_t number) {
    constexpr std::pair<std::uint8_t, QPalette::ColorRole> kRoles[] = {
        {2, QPalette::Highlight},    {5, QPalette::Base},
        {6, QPalette::Shadow},       {7, QPalette::WindowText},
        {8, QPalette::Text},         {9, QPalette::HighlightedText},
        {13, QPalette::Highlight},   {14, QPalette::HighlightedText},
        {16, QPalette::Dark},        {17, QPalette::Dark},
        {18, QPalette::ButtonText},  {19, QPalette::WindowText},
        {20, QPalette::Light},       {21, QPalette::Shadow},
        {22, QPalette::Midlight},    {23, QPalette::ToolTipText},
        {24, QPalette::ToolTipBase}, {26, QPalette::Link},
    };
    for (const auto& [key, role] : kRoles) {
        if (key == number) return role;
    }
    return QPalette::Window;  // all others are faces and borders
}

QColor ColourOf(std::int32_t value) {
    const auto byte = [value](int index) { return static_cast<std::uint8_t>(value >> (8 * index)); };
    return value < 0 ? QApplication::palette().color(RoleOfSystemColour(byte(0))) : QColor(byte(0), byte(1), byte(2));
}

void SetColour(QWidget& control, QPalette::ColorRole role, std::int32_t value) {
    QPalette palette = control.palette();
    palette.setColor(role, ColourOf(value));
    control.setPalette(palette);
}

void SkinHeaderImage(QLabel& image, const TSkin& skin) {
    if (const Text file = FindHeaderPicture(skin); !file.empty()) image.setPixmap(QPixmap(ToQtPath(file), "PNG"));
}

void SkinLabel(QLabel& label, const TSkin& skin) {
    const bool isTitle = label.objectName().startsWith("Ue");
    SetColour(label, label.foregroundRole(), isTitle ? skin.Value7 : skin.Value8);
    if (!isTitle) SetColour(label, label.backgroundRole(), skin.Value4);
    label.setAutoFillBackground(!isTitle);
}

void SkinButton(TPictureButton& button, const TSkin& skin) {
    button.move(button.x(), kButtonTop);
    button.setFixedHeight(kButtonHeight);
    button.NormalFont = button.HotFont = button.PressedFont = QFont("Segoe UI", kButtonFontSize, QFont::Normal);
    button.HotFont.setUnderline(true);
    SetColour(button, QPalette::ButtonText, skin.Value7);
    button.updateGeometry();
}

void SkinControlsOn(QWidget& container, const TSkin& skin, int depth) {
    for (QWidget* control : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        ApplySkinToControl(*control, skin);
        auto* panel = dynamic_cast<TPanel*>(control);
        if (panel && depth < kPanelDepth) SkinControlsOn(*panel, skin, depth + 1);
    }
}

}  // namespace

void ApplySkinToControl(QWidget& control, const TSkin& skin) {
    if (auto* label = dynamic_cast<QLabel*>(&control)) {
        // Qt shows pictures in labels too.
        if (label->objectName() == "KopfImage") SkinHeaderImage(*label, skin);
        if (!label->text().isEmpty()) SkinLabel(*label, skin);
    } else if (dynamic_cast<QListWidget*>(&control) || dynamic_cast<QLineEdit*>(&control)) {
        SetColour(control, QPalette::Text, skin.Value10);
        SetColour(control, QPalette::Base, skin.Value9);
    } else if (auto* button = dynamic_cast<TPictureButton*>(&control)) {
        SkinButton(*button, skin);
    }
}

void ApplySkin(const TSkin& skin, QWidget& form) {
    SetColour(form, QPalette::Window, skin.Value4);
    SetColour(form, QPalette::Base, skin.Value4);  // the header's, which is white without a skin
    SkinControlsOn(form, skin, 0);
}

}  // namespace zep
