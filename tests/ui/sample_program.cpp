// The smallest program on the window layer, for the tests to start.
#include <QBoxLayout>

#include <stdexcept>

#include "platform/command_line.h"
#include "ui/application.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

class TSampleForm final : public TForm {
public:
    TSampleForm() : TForm("Sample") {
        auto* buttons = new TButtonPanel(100, 32);
        OnClick(buttons->AddButton("Fail", "scheitern", Picture("cancel")),
                [] { throw std::runtime_error("<b>mißglückt</b>"); });
        OnClick(buttons->AddButton("Ask", "fragen", Picture("ok")),
                [this] { ExitCode = AskYesNo(u"Wirklich?") ? 7 : 8; });

        auto* column = new QVBoxLayout(this);
        column->addWidget(
            new TTitleBar(Picture("folder"), ToQString(Parameter(1) + u'|' + Parameter(2) + u'|' + Parameter(3))));
        column->addWidget(buttons);
        setWindowTitle(VersionCaption("Sample"));
    }
};

}  // namespace
}  // namespace zep

int main() { return zep::RunProgram<zep::TSampleForm>("Sample"); }
