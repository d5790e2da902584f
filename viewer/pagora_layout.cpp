#include <QGridLayout>
#include <QProgressBar>
#include <QWebEngineView>

#include "ui/controls.h"
#include "ui/form_font.h"
#include "viewer/pagora_form.h"

namespace zep {

void TPagora::BuildLayout() {
    const TFormFontScope font(*this, FormFont(kMsSansSerif));
    setWindowTitle("ZEP-Pagora");
    setWindowIcon(Picture("next"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(612, 586);
    move(196, 0);

    // The view's default profile is off the record: it keeps nothing on disk.
    WebBrowser1 = NewControl<QWebEngineView>("WebBrowser1");

    auto* buttons = NewControl<TButtonPanel>("NavpanelRight", 143, 32, FormFont(kTahoma, QFont::Bold));
    Button2 = buttons->AddButton("Button2", "erster", Picture("first"));
    Button3 = buttons->AddButton("Button3", "zurück", Picture("previous"));
    Button5 = buttons->AddButton("Button5", "vor", Picture("next"));
    Button6 = buttons->AddButton("Button6", "letzter", Picture("last"));
    Button7 = buttons->AddButton("Button7", "senden", Picture("send"));
    Button4 = buttons->AddButton("Button4", "OK", Picture("ok"));
    Button1 = buttons->AddButton("Button1", "abbrechen", Picture("cancel"));
    for (QPushButton* optional : {Button2, Button3, Button5, Button6, Button7, Button4}) optional->hide();

    pb = NewControl<QProgressBar>("pb");
    pb->setMaximum(0);  // marquee
    pb->setTextVisible(false);
    pb->setFixedHeight(12);
    lproz = NewLabel("lproz");
    lproz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lproz->setMinimumWidth(42);
    Panel1 = NewControl<QWidget>("Panel1");
    auto* progressRow = new QHBoxLayout(Panel1);
    progressRow->setContentsMargins({});
    progressRow->addWidget(pb, 1);
    progressRow->addWidget(lproz);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(3);
    grid->addWidget(WebBrowser1, 0, 0);
    grid->addWidget(buttons, 0, 1);
    grid->addWidget(Panel1, 1, 0, 1, 2);
    grid->setRowStretch(0, 1);
}

}  // namespace zep
