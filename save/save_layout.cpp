#include <QBoxLayout>
#include <QListWidget>

#include "archive_ui/meter_bar.h"
#include "save/save_form.h"
#include "ui/controls.h"
#include "ui/form_font.h"

namespace zep {
namespace {

constexpr QSize kClientSize(549, 178);
constexpr int kButtonPanelWidth = 143;
constexpr int kFieldPadding = 10;

// The archive field cannot be scrolled, so it has room for the usual name in any font.
constexpr const char* kUsualArchive = R"(c:\dorvalis2000\backup\0000_00_00Um00_00_00.zip)";

}  // namespace

void TForm11::BuildLayout() {
    const TFormFontScope font(*this, FormFont(kTahoma));
    setWindowIcon(Picture("save"));

    lbq = NewControl<QListWidget>("lbq");
    MakeBold(lbq);
    lbq->setFrameShape(QFrame::NoFrame);
    lbq->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbq->setTextElideMode(Qt::ElideMiddle);
    lbq->setMinimumHeight(3 * lbq->fontMetrics().height());
    ProgressBar2 = NewControl<TMeterBar>("ProgressBar2");
    z = NewDisplayField("z", "a:\\");
    z->setMinimumWidth(z->fontMetrics().horizontalAdvance(kUsualArchive) + kFieldPadding);
    ProgressBar1 = NewControl<TMeterBar>("ProgressBar1");

    auto* column = new QVBoxLayout;
    column->setContentsMargins(6, 2, 6, 4);
    column->setSpacing(1);
    column->addWidget(NewLabel("Label1", "zu sichernde Dateien:"));
    column->addWidget(lbq, 1);
    column->addWidget(ProgressBar2);
    column->addWidget(NewLabel("Label2", "komprimierte Datei"));
    column->addWidget(z);
    column->addWidget(ProgressBar1);

    auto* buttons = NewControl<TButtonPanel>("NavpanelRight", kButtonPanelWidth, 40);
    Button4 = buttons->AddButton("Button4", "speichern unter", Picture("folder"));
    Button1 = buttons->AddButton("Button1", "ausführen", Picture("save"));

    auto* grid = NewTightLayout<QGridLayout>(this);
    grid->addWidget(NewControl<TTitleBar>("Panel1", windowIcon(), "Zip-Datei erstellen"), 0, 0);
    grid->addLayout(column, 1, 0);
    grid->addWidget(buttons, 0, 1, 2, 1);
    SetFixedClientSize(kClientSize);
    Button1->setFocus();
}

}  // namespace zep
