#include "viewer/pagora_form.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QWebEngineView>

#include <algorithm>

#include "platform/command_line.h"
#include "platform/errors.h"
#include "ui/application.h"
#include "ui/qt_text.h"
#include "viewer/page_address.h"

namespace zep {
namespace {

constexpr int kTopEdge = 10;
constexpr int kStartDelayMs = 5;
constexpr int kProgressPauseMs = 100;
constexpr int kLargestExtent = 8192;  // pixels; the window's picture must still fit into memory

int ExtentOf(const Text& parameter) {
    const auto pixels = ParseInteger(parameter);
    if (!pixels) throw EConvertError("\"" + ToUtf8(parameter) + "\" ist keine gültige ganze Zahl");
    return std::clamp(*pixels, 0, kLargestExtent);
}

bool IsChosen(std::size_t parameter) { return Parameter(parameter) == u"1"; }

}  // namespace

TPagora::TPagora() : TForm("Pagora") {
    BuildLayout();

    int code = 0;
    for (QPushButton* button : {Button2, Button3, Button5, Button6, Button4, Button1, Button7}) {
        OnClick(button, [this, code = ++code] { ExitWith(code); });
    }
    // Queued, because the handler runs the message loop, which the browser does not bear inside its own calls.
    connect(
        WebBrowser1, &QWebEngineView::loadProgress, this,
        [this](int percent) { RunGuarded([&] { WebBrowser1ProgressChange(percent, 100); }); }, Qt::QueuedConnection);
    OnSignal(&Timer1, &QTimer::timeout, [this] { Timer1Timer(); });
}

void TPagora::FormCreate() {
    move(x(), kTopEdge);
    if (const Text wanted = Parameter(9); !wanted.empty()) resize(ExtentOf(wanted) + kButtonWidth, height());
    if (const Text wanted = Parameter(10); !wanted.empty()) resize(width(), ExtentOf(wanted));
}

void TPagora::FormActivate() { Timer1.start(kStartDelayMs); }

void TPagora::Timer1Timer() {
    Timer1.stop();
    WebBrowser1->load(PageAddress(Parameter(1)));
    WebBrowser1->setFocus();  // so that the space bar scrolls the page, and does not press "abbrechen"
    setWindowTitle(windowTitle() + ' ' + ToQString(Parameter(1)));
    ShowChosenButtons();
}

void TPagora::ShowChosenButtons() {
    Button2->setVisible(IsChosen(2));
    Button3->setVisible(IsChosen(3));
    Button5->setVisible(IsChosen(4));
    Button6->setVisible(IsChosen(5));
    Button4->setVisible(IsChosen(6));
    Panel1->setVisible(!IsChosen(7));
    Button7->setVisible(IsChosen(8));
}

void TPagora::WebBrowser1ProgressChange(int progress, int progressMax) {
    FProgress.Report(progress, progressMax);
    if (!FProgress.IsMarquee()) {
        pb->setMaximum(100);
        pb->setValue(FProgress.Position());
    }
    lproz->setText(QString::number(FProgress.Position()) + " %");
    ProcessMessages();
    if (isVisible()) QThread::msleep(kProgressPauseMs);
}

void TPagora::ExitWith(int code) {
    ExitCode = code;
    close();
    QApplication::quit();
}

}  // namespace zep
