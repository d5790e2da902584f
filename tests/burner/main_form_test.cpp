// The window in this process, over a scripted disc master.
#include "burner/main_form.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "burner/apply_skin.h"
#include "tests/burner/scripted_disc_master.h"
#include "tests/support/faults.h"
#include "ui/application.h"

namespace zep {
namespace {

using testing::ElementsAre;

class MainForm : public TSandboxTest {
protected:
    MainForm() {
        QObject::connect(&Reader, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            Boxes.push_back(box->text().toStdString());
            BoxDetails = box->detailedText().toStdString();
            EXPECT_LT(box->height(), box->screen()->size().height());
            box->accept();
        });
        Reader.start();
    }

    template <class TControl = QWidget>
    TControl& Control(const char* name) {
        return dynamic_cast<TControl&>(*Form.findChild<QWidget*>(name));
    }

    void Click(const char* name) { Control<QAbstractButton>(name).click(); }

    void ClickRecorder(int row) {
        auto& list = Control<QListWidget>("lbRecorders");
        const QPoint point = list.visualItemRect(list.item(row)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, point, Qt::LeftButton, Qt::LeftButton, {});
            QApplication::sendEvent(list.viewport(), &event);
        }
    }

    void PressInRecorders(Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, {});
        QApplication::sendEvent(&Control("lbRecorders"), &event);
    }

    QRgb Colour(const char* name, QPalette::ColorRole role) { return Control(name).palette().color(role).rgb(); }

    const std::unique_ptr<QApplication> Application = CreateApplication("Discora");
    QTimer Reader;
    TLines Boxes;
    std::string BoxDetails;
    TScript Script;
    bool HasMaster = true;
    TFrmMain Form{[this] { return HasMaster ? std::make_unique<TScriptedDiscMaster>(Script) : nullptr; }};
};

TEST_F(MainForm, IgnoresOtherActionsRecordersAndClosingWhileOneRuns) {
    Script.Recorders = 2;
    Form.Open();
    PutFile("data/a", "1");
    Control<QLineEdit>("z").setText("data");
    Script.During["RecordDisc"] = Script.During["Erase"] = [&] {
        const TLines before = Script.Calls;
        for (const char* button : {"CmdAusf", "CmdCDDelete", "CmdCDInfo", "CMDAusw", "BitBtn1"}) Click(button);
        ClickRecorder(1);
        PressInRecorders(Qt::Key_Down);
        EXPECT_FALSE(Form.close());
        EXPECT_EQ(Script.Calls, before);
        EXPECT_EQ(Control<QListWidget>("lbRecorders").currentRow(), 0);
        EXPECT_TRUE(Control("fly").isVisible());
        EXPECT_EQ(Form.cursor().shape(), Qt::WaitCursor);
    };
    Click("CmdAusf");
    Click("CmdCDDelete");
    EXPECT_EQ(Script.Count("RecordDisc") + Script.Count("Erase"), 2);
    EXPECT_FALSE(Control("fly").isVisible());
    EXPECT_EQ(Form.cursor().shape(), Qt::ArrowCursor);

    Script.Calls.clear();
    ClickRecorder(1);
    PressInRecorders(Qt::Key_Up);
    EXPECT_EQ(Script.Count("SetActiveDiscRecorder"), 2);
    EXPECT_TRUE(Form.close());
}

TEST_F(MainForm, StartsWithoutARecorder) {
    Script.Recorders = 0;
    Script.Results["Open"] = 0x80040222;
    Form.Open();
    EXPECT_THAT(Boxes, ElementsAre("Imapi Schnittstelle ist bereits geöffnet",
                                   "Auf Ihrem PC wurde leider kein kompatibler CD-Brenner gefunden"));
    EXPECT_EQ(Control<QListWidget>("lbRecorders").item(0)->text(), "!!!!  Kein CD-Brenner gefunden  !!!!!!");
    EXPECT_EQ(Control<QListWidget>("lbFormats").item(0)->text(), "Redbook Audio CD");
    for (const char* name : {"CmdCDDelete", "CmdCDInfo", "CmdAusf", "ToolButton6", "CMDAusw", "lbRecorders"}) {
        EXPECT_FALSE(Control(name).isEnabled()) << name;
    }
}

TEST_F(MainForm, EveryActionSaysSoWithoutADiscMaster) {
    HasMaster = false;
    Form.Open();
    for (const char* button : {"CmdAusf", "CmdCDDelete", "CmdCDInfo", "CMDAusw"}) Click(button);
    EXPECT_EQ(Boxes, TLines(5, "Imapi-Objekt nicht vorhanden"));
}

TEST_F(MainForm, GivesUpADiscMasterThatHasNoJolietFormat) {
    Script.Results["SetActiveDiscMasterFormat"] = 0x80040221;
    Form.Open();
    for (const char* button : {"CmdAusf", "CMDAusw"}) Click(button);
    EXPECT_THAT(Boxes, ElementsAre("Fehler 0x80040221 beim Brennsystem", "Imapi-Objekt nicht vorhanden",
                                   "Imapi-Objekt nicht vorhanden"));
    EXPECT_EQ(Script.Count("Close"), 1);
}

TEST_F(MainForm, NamesAnyNumberOfUnreadableFilesInABoxThatFitsTheScreen) {
    for (int i = 0; i < 1000; ++i) PutFile(Format("data/gesperrt%03d", i), "");
    const TFaultScope fault(TFileOperation::Open, "gesperrt");
    Form.Open();
    Control<QLineEdit>("z").setText("data");
    Click("CmdAusf");
    EXPECT_THAT(Boxes, ElementsAre(testing::StartsWith("Nicht lesbar, fehlt auf der CD: gesperrt000, ")));
    EXPECT_THAT(BoxDetails, testing::EndsWith(", gesperrt999"));
}

TEST_F(MainForm, WearsASkinExceptInItsFooter) {
    TSkin skin;
    skin.Value4 = 0x030201;
    skin.Value7 = 0x000007;
    skin.Value8 = 0x000800;
    skin.Value9 = 0x090000;
    skin.Value10 = static_cast<std::int32_t>(0xFF000005);  // the system's colour for the inside of windows
    skin.Picture = u"blau";
    PutFile(DriveC / "Program Files/ZEP/skins/blauuf.png", "");
    QImage picture(900, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString(DriveC / "Program Files/ZEP/skins/blauuf.png")));
    ApplySkin(skin, Form);
    Form.Open();

    const QPalette plain = QApplication::palette();
    EXPECT_EQ(Colour("Label7", QPalette::Window), qRgb(1, 2, 3));
    EXPECT_EQ(Colour("Label7", QPalette::WindowText), qRgb(0, 8, 0));
    EXPECT_EQ(Colour("Ue1", Control("Ue1").foregroundRole()), qRgb(7, 0, 0));
    EXPECT_EQ(Colour("CmdAusf", QPalette::ButtonText), qRgb(7, 0, 0));
    EXPECT_EQ(Colour("z", QPalette::Base), qRgb(0, 0, 9));
    EXPECT_EQ(Colour("lbProps", QPalette::Text), plain.color(QPalette::Base).rgb());
    EXPECT_EQ(Colour("sbStatus", QPalette::Window), plain.color(QPalette::Window).rgb());
    EXPECT_EQ(Colour("pb", QPalette::Base), plain.color(QPalette::Base).rgb());

    const auto& button = Control<TPictureButton>("CmdAusf");
    EXPECT_EQ(std::pair(button.y(), button.height()), std::pair(8, 32));
    EXPECT_TRUE(button.HotFont.underline() && !button.NormalFont.underline());
    EXPECT_EQ(Form.grab().toImage().pixel(700, 40), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace zep
