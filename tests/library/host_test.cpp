// What the library promises to the process that it lives in.
#include "tests/library/host.h"

#include <kvr32d.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstring>
#include <sstream>
#include <thread>

#include "library/dialog_scope.h"
#include "platform/message_loop.h"
#include "ui/application.h"
#include "ui/message_box.h"

namespace zep {
namespace {

using testing::ElementsAre;

using TResults = std::map<std::string, int>;

class Host : public THostTest {
protected:
    // What the C host's command "all" reports when every dialog is cancelled.
    TResults Expected() const {
        const int windows = static_cast<int>((DriveC / "windows").native().size());
        const int system = windows + static_cast<int>(std::strlen("/system32"));
        return {
            {"KVR_WRITEPRIVATEPROFILESTRING", 1},
            {"KVR_WRITEPROFILESTRING", 1},
            {"KVR_GETPSTRING", 2},
            {"KVR_GETPRIVATEPROFILESTRING", 2},
            {"KVR_GETPROFILESTRING", 3},
            {"KVR_GETPRIVATEPROFILEINT", 42},
            {"KVR_SPLITPATH", 0},
            {"KVR_DOSFILENAME", 5},
            {"KVR_COPYFILE", 1},
            {"KVR_ZIPFILE", 0},
            {"KVR_CODEFILE", 0},
            {"KVR_ENCODEFILE", 0},
            {"KVR_UNZIPFILE", 0},
            {"KVR_FINDSTRINGINFILE", 4},
            {"KVR_PARAMETERS", 3},
            {"KVR_GETWINDOWSDIRECTORY", windows},
            {"KVR_GETSYSTEMDIRECTORY", system},
            {"KVR_GETWINVERSION", 2},
            {"KVR_GETVER", system + std::strlen("/kvr32d.dll  ")},
            {"KVR_STARTANDWAIT", 7},
            {"KVR_SLEEP", 0},
            {"KVR_FINDWINDOW", 0},
            {"KVR_ISWINDOW", 0},
            {"KVR_GETWNDTEXT", 0},
            {"KVR_GETFOCUS", 0},
            {"KVR_GETACTIVEWINDOW", 0},
            {"KVR_SETFOCUS", 0},
            {"KVR_SHOWWINDOW", 0},
            {"KVR_GETWINDOW", 0},
            {"KVR_WINHELP", 0},
            {"KVR_HELLO", 0},
            {"KVR_OPENFILEDIALOG", 0},
            {"KVR_OPENPICDIALOG", 0},
            {"KVR_SAVEFILEDIALOG", -1},
            {"KVR_SELECTDIR", -1},
            {"KVR_GETFONT", 0},
            {"KVR_CALCULATOR", -1},
            {"KVR_GETDATE", -1},
            {"KVR_INITCAPI", 0},
            {"KVR_CAPIGET", 0},
            {"KVR_CONNECTTOISDNTONET", -1},
            {"KVR_NETMONMSNS", 9},
            {"KVR_NETMONGET", -99},
            {"KVR_NETMONPUT", 0},
            {"KVR_CALLBYSOUND", 0},
        };
    }
};

TResults ResultsIn(const std::string& output) {
    TResults results;
    std::istringstream lines(output);
    for (std::string name; lines >> name;) lines >> results[name];
    return results;
}

TEST_F(Host, ExactlyThe45NamesAreExported) {
    std::string names;
    for (const auto& [name, result] : Expected()) names += name + '\n';
    EXPECT_EQ(Expected().size(), 45U);
    EXPECT_EQ(Shell("nm --dynamic --defined-only --extern-only --just-symbols '" +
                    (BuildFolder() / "lib/libkvr32d.so'").native()),
              names);
}

TEST_F(Host, EveryExportAnswersWithoutADisplayAndAfterReloading) {
    const TEnvironmentScope noDisplay("QT_QPA_PLATFORM", "");
    EXPECT_EQ(ResultsIn(RunHost({"all"}).Output), Expected());
    EXPECT_EQ(ResultsIn(RunHost({"all", "reload", "reload", "all"}).Output), Expected());
}

TEST_F(Host, LoadingTouchesNothing) {
    EXPECT_EQ(
        RunHost({"reload", "shell", "ls /proc/$PPID/task | wc -l; ls -l /proc/$PPID/fd | grep socket; true"}).Output,
        "1\n");
    EXPECT_EQ(TreeOf(Drives), (TTree{{"c/", ""}}));
}

TEST_F(Host, DialogsWorkAgainAfterReloading) {
    const TOutcome outcome =
        RunHost({"hello", "reload", "hello", "reload", "open", "", ""}, {"box OK", "box OK", "choose a"});
    const TBox hello = {"kvr32d", "hallo altes haus"};
    EXPECT_THAT(outcome.Boxes, ElementsAre(hello, hello));
    EXPECT_EQ(outcome.Output, "0\n0\n1|" + (Work / "a\n").native());
}

TEST_F(Host, AnExitHandlerCanStillWriteAProfile) {
    PutFile(DriveC / "windows/WIN.INI", "; \xFC\n");
    EXPECT_EQ(RunHost({"atexit", "remember"}).Output, "1\n1\n");
}

TEST_F(Host, HostsThatShareAProfileLoseNoKey) {
    Shell("for h in a b c d; do '" + HostFile() + "' $(seq -f \"key $h%g\" 10) & done; wait");
    EXPECT_EQ(std::ranges::count(ContentOf(DriveC / "windows/win.ini"), '='), 40);
}

TEST_F(Host, ANullPointerGivesTheFailureValue) {
    const TEnvironmentScope noDisplay("QT_QPA_PLATFORM", "");  // a dialog that opened would wait for ever
    char text[KVR_PATH_SIZE] = "";
    int32_t number = 0;
    PutFile("file", "A");
    EXPECT_THAT((std::vector<int64_t>{
                    KVR_GETPSTRING("S", "K", "x", nullptr, 9, "file"), KVR_GETPSTRING("S", "K", "x", text, 9, nullptr),
                    KVR_GETPRIVATEPROFILEINT(nullptr, "K", 0, "file"), KVR_WRITEPROFILESTRING(nullptr, "K", "V"),
                    KVR_WRITEPRIVATEPROFILESTRING("S", "K", "V", nullptr), KVR_DOSFILENAME("file", nullptr),
                    KVR_COPYFILE(nullptr, "file"), KVR_PARAMETERS(0, nullptr), KVR_GETWINDOWSDIRECTORY(nullptr),
                    KVR_GETVER(nullptr), KVR_FINDWINDOW(nullptr), KVR_WINHELP(0, nullptr, 3, 0),
                    KVR_OPENFILEDIALOG(nullptr, ""), KVR_OPENPICDIALOG(text, nullptr),
                    KVR_GETFONT(text, &number, &number, &number, &number, nullptr)}),
                testing::Each(0));
    EXPECT_THAT(
        (std::vector<int64_t>{KVR_SPLITPATH("a", text, nullptr, text), KVR_FINDSTRINGINFILE("file", "B", nullptr, 0),
                              KVR_ZIPFILE("file", nullptr, 0), KVR_UNZIPFILE(nullptr, "file", 0),
                              KVR_CODEFILE("file", nullptr), KVR_ENCODEFILE(nullptr, "k"), KVR_STARTANDWAIT(nullptr),
                              KVR_GETWNDTEXT(0, nullptr), KVR_SAVEFILEDIALOG(nullptr, ""),
                              KVR_SELECTDIR(nullptr, "", "", 0), KVR_CALCULATOR(nullptr), KVR_GETDATE(nullptr)}),
        testing::Each(-1));
}

TEST_F(Host, AHostsOwnApplicationIsUsedAndGoesOnAfterTheDialog) {
    const auto application = CreateApplication("host");
    QString shown;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            shown = box->text();
            box->close();
        });
        KVR_HELLO();
        QTimer::singleShot(0, [] { QApplication::exit(7); });
    });
    EXPECT_EQ(QApplication::exec(), 7);
    EXPECT_EQ(shown, "hallo altes haus");
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());

    char path[KVR_PATH_SIZE] = "";
    std::thread([&] { EXPECT_EQ(KVR_SAVEFILEDIALOG(path, ""), -1); }).join();
}

TEST_F(Host, AnApplicationWithoutWidgetsGetsNoDialog) {
    int count = 0;
    const QCoreApplication application(count, nullptr);
    char path[KVR_PATH_SIZE] = "";
    EXPECT_EQ(KVR_SAVEFILEDIALOG(path, ""), -1);
}

TEST_F(Host, AnOpenDialogRunsTheMessageLoop) {
    struct TCloser final : IMessageSource {
        void Dispatch() override { QApplication::closeAllWindows(); }
    };
    const auto closer = std::make_shared<TCloser>();
    AddMessageSource(closer);
    const auto application = CreateApplication("host");
    const TDialogScope dialogs;
    EXPECT_FALSE(AskYesNo(u"Nobody but the message source answers this."));
}

TEST_F(Host, TheExampleCompressesTheChosenFileAndRemembersIt) {
    PutFile("a.mdb", "data");
    const std::string example = BuildFolder() / "library/example_host";
    EXPECT_EQ(RunWithRobot({example}, {"choose a.mdb"}).Output, (Work / "a.mdb.z\n").native());
    EXPECT_EQ(RunWithRobot({example}, {"key Return", "box Nein"}).ExitCode, 1);
}

}  // namespace
}  // namespace zep
