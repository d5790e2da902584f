// Starting Qt, and keeping its windows alive during long work.
#pragma once

#include <QApplication>

#include <cstdio>
#include <memory>

#include "ui/form_font.h"
#include "ui/guard.h"

namespace zep {

// An application object with German standard texts, or none without a display, where Qt itself would abort.
// Qt never sees the command line, so it can take nothing in it for an option of its own.
std::unique_ptr<QApplication> CreateApplication(const char* name);

// Lets windows repaint and buttons answer. It does so at most every few hundredths of a second and otherwise
// costs one look at the clock, so it may be called for every step of progress.
void ProcessMessages();

// The whole of a program's main function: shows its form until that closes, and gives the form's exit code.
// Without a display, or when the form cannot be built, it gives `failed` instead.
template <class TMainForm>
int RunProgram(const char* name, int failed = 1) {
    const std::unique_ptr<QApplication> application = CreateApplication(name);
    if (!application) {
        std::fprintf(stderr, "%s: Es ist keine Anzeige erreichbar (DISPLAY).\n", name);
        return failed;
    }
    const TFormFonts fonts;
    int exitCode = failed;
    RunGuarded([&] {
        TMainForm form;
        form.Open();
        QApplication::exec();
        exitCode = form.ExitCode;
    });
    return exitCode;
}

}  // namespace zep
