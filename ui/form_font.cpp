#include "ui/form_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#include <vector>

namespace zep {
namespace {

constexpr qreal kFormPoints = 8;

constexpr const char* kFontFolder = "/usr/share/wine/fonts/";  // where fonts-wine puts them

// The package's bold Tahoma has bold pictures of a few pixel sizes only; its outlines, which smooth text is drawn
// from, are the regular ones at the wider advances of bold, so that its text looks spaced out rather than bold. The
// bold that Qt makes from the regular outlines is narrower than the form was drawn for, and thus fits.
constexpr struct {
    const char* Family;
    const char* File;
} kFontFiles[] = {
    {kTahoma, "tahoma.ttf"},
    {kMsSansSerif, "ms_sans_serif.ttf"},
};

int Users = 0;           // the TFormFonts that live
std::vector<int> Added;  // the fonts that they brought

}  // namespace

TFormFonts::TFormFonts() {
    if (Users++ > 0) return;
    const QStringList present = QFontDatabase::families();
    for (const auto& [family, file] : kFontFiles) {
        if (present.contains(family)) continue;
        if (const int id = QFontDatabase::addApplicationFont(QString(kFontFolder) + file); id != -1)
            Added.push_back(id);
    }
}

TFormFonts::~TFormFonts() {
    if (--Users > 0) return;
    for (const int id : Added) QFontDatabase::removeApplicationFont(id);
    Added.clear();
}

QFont FormFont(const char* family, QFont::Weight weight) {
    // A font made of pictures has them in a few pixel sizes only, and a screen that is drawn larger would spread its
    // letters apart without making them any larger. There Tahoma stands in, which is made of outlines.
    if (!QFontDatabase::isScalable(family) && qApp->devicePixelRatio() != 1) family = kTahoma;
    QFont font = QApplication::font();
    if (QFontDatabase::hasFamily(family)) {
        font = QFont(family);
        font.setPointSizeF(kFormPoints);
    }
    font.setWeight(weight);
    return font;
}

TFormFontScope::TFormFontScope(QWidget& form, const QFont& font) : FDesktopFont(QApplication::font()) {
    form.setFont(font);
    QApplication::setFont(font);
}

TFormFontScope::~TFormFontScope() { QApplication::setFont(FDesktopFont); }

}  // namespace zep
