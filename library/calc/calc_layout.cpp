#include "library/calc/calc_layout.h"

#include <QApplication>

#include <span>

#include "library/calc/calculator.h"
#include "library/calc/compact_dialog.h"

namespace zep {
namespace {

using enum TCalcKey;

constexpr int kKeySize = 28;
constexpr QSize kKeyPadding(6, 4);
constexpr QSize kPictureSize(18, 18);
constexpr int kLargeCaptionPixels = 14;
constexpr int kDisplayPixels = 19;
constexpr QMargins kDisplayMargins(3, 0, 3, 0);
constexpr QColor kDisplayGrey(0x48, 0x48, 0x48);
constexpr QColor kDisplayLime(0x00, 0xFF, 0x00);
constexpr QColor kOperatorBlue(0x1F, 0x5F, 0xBF);
constexpr QColor kClearingRed(0xC8, 0x42, 0x3B);

enum class TFace { Plain, Digit, Operator, Clearing, Picture };

struct TKeySpot {
    const char* Name;
    TCalcKey Key;
    TFace Face;
    const char* Caption;  // or the picture's name
    int Left;
    int Top;
    int Width = kKeySize;
};

constexpr TKeySpot kBasicKeys[] = {
    {"ClearBtn", Clear, TFace::Clearing, "C", 103, 39},
    {"AllClearBtn", AllClear, TFace::Clearing, "AC", 139, 39},
    {"sevenbtn", Seven, TFace::Digit, "7", 3, 71},
    {"eightbtn", Eight, TFace::Digit, "8", 35, 71},
    {"ninebtn", Nine, TFace::Digit, "9", 67, 71},
    {"MultiplyBtn", Multiply, TFace::Operator, "×", 103, 71},
    {"BackSpaceBtn", BackSpace, TFace::Picture, "backspace", 139, 71},
    {"fourBtn", Four, TFace::Digit, "4", 3, 103},
    {"FiveBtn", Five, TFace::Digit, "5", 35, 103},
    {"sixbtn", Six, TFace::Digit, "6", 67, 103},
    {"DivideBtn", Divide, TFace::Operator, "÷", 103, 103},
    {"PercentBtn", Percent, TFace::Operator, "%", 139, 103},
    {"OneBtn", One, TFace::Digit, "1", 3, 135},
    {"TwoBtn", Two, TFace::Digit, "2", 35, 135},
    {"ThreeBtn", Three, TFace::Digit, "3", 67, 135},
    {"AddBtn", Add, TFace::Operator, "+", 103, 135},
    {"dmeuBtn", DmToEuro, TFace::Plain, "DM ... €", 139, 135, 64},
    {"ZeroBtn", Zero, TFace::Digit, "0", 3, 167},
    {"PointBtn", Point, TFace::Digit, "", 35, 167},
    {"ChangeSign", ChangeSign, TFace::Digit, "±", 67, 167},
    {"SubtractBtn", Subtract, TFace::Operator, "−", 103, 167},
    {"eudmbtn", EuroToDm, TFace::Plain, "€ ... DM", 139, 167, 64},
    {"LeftBracketBtn", LeftBracket, TFace::Operator, "(", 3, 199},
    {"RightBracketBtn", RightBracket, TFace::Operator, ")", 35, 199},
    {"EqualsBtn", Equals, TFace::Operator, "=", 67, 199, 64},
    {"brnBtn", GrossToNet, TFace::Plain, "Brutto ... Netto", 3, 232, 90},
    {"nbrBtn", NetToGross, TFace::Plain, "Netto ... Brutto", 104, 232, 99},
};

constexpr TKeySpot kMemoryKeys[] = {
    {"memclr", MemoryClear, TFace::Plain, "MC", 5, 34},
    {"memRec", MemoryRecall, TFace::Plain, "MR", 38, 34},
    {"memadd", MemoryAdd, TFace::Plain, "M+", 69, 34},
    {"memsub", MemorySubtract, TFace::Plain, "M−", 101, 34},
};

constexpr TKeySpot kScientificKeys[] = {
    {"sinbtn", Sin, TFace::Plain, "sin", 19, 76},
    {"cosbtn", Cos, TFace::Plain, "cos", 50, 76},
    {"tanbtn", Tan, TFace::Plain, "tan", 82, 76},
    {"RadBtn", AngleMode, TFace::Plain, "rad", 114, 76},
    {"invbtn", Inverse, TFace::Plain, "INV", 146, 76},
    {"powerbtn", Power, TFace::Plain, "x^y", 19, 107},
    {"sqrootbtn", SquareRoot, TFace::Plain, "√x", 50, 107},
    {"SquareBtn", Square, TFace::Plain, "x²", 82, 107},
    {"InverseBtn", Reciprocal, TFace::Plain, "1/x", 114, 107},
    {"logbtn", Log, TFace::Plain, "log", 19, 139},
    {"lnbtn", Ln, TFace::Plain, "ln", 50, 139},
};

// The large captions stand for the pictures on the keys, and the display has a font of its own. The form's font has
// one size and no bold, so these begin from the desktop's.
QFont BoldFont(int pixels) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QPushButton* PlaceKey(QWidget* panel, const char* name, TFace face, const char* caption, const QRect& bounds) {
    auto* key = PlaceControl<QPushButton>(panel, name, bounds);
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    if (face == TFace::Picture) {
        key->setIcon(Picture(caption));
        key->setIconSize(kPictureSize);
        return key;
    }
    if (face != TFace::Plain) key->setFont(BoldFont(kLargeCaptionPixels));
    if (face == TFace::Operator) SetTextColor(key, kOperatorBlue);
    if (face == TFace::Clearing) SetTextColor(key, kClearingRed);
    SetKeyCaption(key, caption);
    return key;
}

void PlaceKeys(QWidget* panel, std::span<const TKeySpot> spots, std::map<TCalcKey, QPushButton*>& keys) {
    for (const TKeySpot& spot : spots) {
        const QRect bounds(spot.Left, spot.Top, spot.Width, kKeySize);
        keys[spot.Key] = PlaceKey(panel, spot.Name, spot.Face, spot.Caption, bounds);
    }
}

QLabel* PlaceDisplay(QWidget* panel, const char* name, const QRect& bounds) {
    auto* display = PlaceControl<QLabel>(panel, name, bounds);
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display->setContentsMargins(kDisplayMargins);
    display->setAutoFillBackground(true);
    display->setPalette(QPalette(kDisplayGrey));
    SetTextColor(display, kDisplayLime);
    return display;
}

void PlaceBasicPanel(QWidget* client, TCalcControls& controls) {
    QFrame* panel = PlacePanel(client, "Panel4", {0, 0, 206, 294}, QFrame::Raised);
    QFrame* displayFrame = PlacePanel(panel, "Panel1", {4, 3, 172, 33}, QFrame::Sunken);
    controls.ValueDisplay = PlaceDisplay(displayFrame, "ValueDisplay", {4, 4, 164, 25});

    controls.decimals = PlaceControl<QSpinBox>(panel, "decimals", {3, 39, 37, 28});
    controls.decimals->setRange(0, TCalculator::kMaxDecimals);
    controls.decimals->setValue(TCalculator::kInitialDecimals);
    controls.decimals->resize(controls.decimals->size().expandedTo(controls.decimals->sizeHint()));
    controls.decimals->setToolTip("Nachkommastellen");

    PlaceKeys(panel, kBasicKeys, controls.Keys);
    controls.ExitBtn = PlaceKey(panel, "ExitBtn", TFace::Picture, "ok", {107, 263, kKeySize, kKeySize});
    controls.ExitBtn->setToolTip("Ergebnis übernehmen");
    controls.Button1 = PlaceKey(panel, "Button1", TFace::Picture, "cancel", {139, 263, kKeySize, kKeySize});
    controls.Button1->setToolTip("abbrechen");
    controls.wisbtn = PlaceKey(panel, "wisbtn", TFace::Plain, "...", {175, 263, kKeySize, kKeySize});
    controls.wisbtn->setToolTip("Speicher und Funktionen");
}

void PlaceScientificPanel(QWidget* client, TCalcControls& controls) {
    controls.wiss = PlacePanel(client, "wiss", {208, 0, 197, 294}, QFrame::Raised);
    controls.wiss->hide();
    PlacePanel(controls.wiss, "Panel2", {3, 7, 5, 284}, QFrame::Sunken);

    QFrame* memory = PlacePanel(controls.wiss, "Panel5", {15, 3, 179, 67}, QFrame::Sunken);
    controls.memorydisplay = PlaceDisplay(memory, "memorydisplay", {5, 5, 169, 25});
    PlaceKeys(memory, kMemoryKeys, controls.Keys);
    PlaceKeys(controls.wiss, kScientificKeys, controls.Keys);
}

}  // namespace

TCalcControls::TCalcControls(QWidget* client, const TLocale& locale)
    : fo(PlaceControl<QLineEdit>(client, "fo", {64, 48, 9, 21})) {
    fo->setReadOnly(true);
    PlaceBasicPanel(client, *this);
    PlaceScientificPanel(client, *this);
    SetKeyCaption(Keys.at(Point), QChar(locale.DecimalSeparator));
}

void SetDisplayText(QLabel* display, const QString& text) {
    QFont font = BoldFont(kDisplayPixels);
    font.setFamily("Arial");
    display->setFont(FittedFont(font, text, display->contentsRect().size()));
    display->setText(text);
}

void SetKeyCaption(QPushButton* key, const QString& caption) {
    key->setFont(FittedFont(key->font(), caption, key->size() - kKeyPadding));
    key->setText(caption);
}

}  // namespace zep
