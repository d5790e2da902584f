// The fonts that the forms were drawn in. Their pixel geometry fits the texts in those fonts only, and the desktop's
// font is often far wider. Debian's fonts-wine has free fonts with the same metrics, in a folder of its own that the
// rest of the desktop does not see; they are loaded for our windows only. Where they are missing, the forms keep the
// desktop's font, and give their texts the room that it needs.
#pragma once

#include <QFont>

class QWidget;

namespace zep {

inline constexpr const char* kTahoma = "Tahoma";
inline constexpr const char* kMsSansSerif = "MS Sans Serif";

// Makes the forms' fonts available to this process while one of these lives, and then takes back those that it
// added. A font that the process has already is left alone. Needs the application object, on its thread.
class TFormFonts {
public:
    TFormFonts();
    TFormFonts(const TFormFonts&) = delete;
    TFormFonts& operator=(const TFormFonts&) = delete;
    ~TFormFonts();
};

// The family at 8 points, the size that all forms name; without it, the desktop's font at its own size. On a screen
// that is drawn larger, a family that cannot grow gives Tahoma.
QFont FormFont(const char* family, QFont::Weight weight = QFont::Normal);

// Controls are made before they join their form, and take their fonts and sizes from the application's font. While
// this lives, that is the form's, which the form keeps when the desktop's font comes back. Only for a program's own
// forms: the change would reach every other window of the process.
class TFormFontScope {
public:
    TFormFontScope(QWidget& form, const QFont& font);
    TFormFontScope(const TFormFontScope&) = delete;
    TFormFontScope& operator=(const TFormFontScope&) = delete;
    ~TFormFontScope();

private:
    QFont FDesktopFont;
};

}  // namespace zep
