// A Qt plug-in that plays the user of an unchanged program. It takes the steps in ROBOT_STEPS, one to a line, in
// the topmost window; each waits until it can be done. NAME is an objectName, or "." for the window itself.
//
//   click NAME [X Y]           press a button, or click that point of any control
//   doubleclick NAME X Y
//   open NAME TEXT             double-click the row of a list that shows TEXT
//   type TEXT                  type the characters
//   key KEYS                   press one key, such as Return or Ctrl+C
//   set NAME PROPERTY VALUE
//   read NAME [PROPERTY]       report a property ("text" by default); "rows" is the content of a list
//   await NAME PROPERTY VALUE  wait until the property begins with VALUE
//   choose FILE                answer a file dialog
//   box [BUTTON]               wait for a message box and answer it, by default with its first button
//   close                      close the window as its title bar does
//   shot FILE                  save a picture of the window
//
// A message box that no step waits for gets its first button too. The file ROBOT_REPORT receives zero-terminated
// fields: "step" for each step taken, "read" and the value, "box" and its caption and text.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>

namespace zep {
namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kExitCodeWhenStuck = 100;

QWidget* TopWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) return window;
    }
    return nullptr;
}

QString RowsOf(const QAbstractItemView& list) {
    const QAbstractItemModel& model = *list.model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
        QStringList cells;
        for (int column = 0; model.hasIndex(row, column, list.rootIndex()); ++column) {
            cells << model.index(row, column, list.rootIndex()).data().toString();
        }
        rows << cells.join('|');
    }
    return rows.join('\n');
}

QString PropertyOf(const QWidget& control, const QString& property) {
    const auto* list = qobject_cast<const QAbstractItemView*>(&control);
    if (list && property == "rows") return RowsOf(*list);
    return control.property(property.isEmpty() ? "text" : qPrintable(property)).toString();
}

// Input is posted, never sent, so that a dialog which it opens does not hold up the robot.
void PostKey(QWidget& window, QKeyCombination key, const QString& text) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QApplication::postEvent(target, new QKeyEvent(type, key.key(), key.keyboardModifiers(), text));
    }
}

// Qt moves the focus only for clicks that come from the window system.
void PostFocus(QWidget* control) {
    while (control && !(control->focusPolicy() & Qt::ClickFocus)) control = control->parentWidget();
    if (!control) return;
    QMetaObject::invokeMethod(
        control, [control] { control->setFocus(Qt::MouseFocusReason); }, Qt::QueuedConnection);
}

void PostClick(QWidget& control, QPoint point, QEvent::Type press) {
    if (QWidget* child = control.childAt(point)) return PostClick(*child, child->mapFrom(&control, point), press);
    PostFocus(&control);
    for (const QEvent::Type type : {press, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == press ? Qt::LeftButton : Qt::NoButton;
        QApplication::postEvent(&control,
                                new QMouseEvent(type, point, control.mapToGlobal(point), Qt::LeftButton, held, {}));
    }
}

void PostDoubleClick(QWidget& control, QPoint point) {
    PostClick(control, point, QEvent::MouseButtonPress);
    PostClick(control, point, QEvent::MouseButtonDblClick);
}

bool OpenRow(QAbstractItemView& list, const QString& text) {
    const QModelIndexList rows =
        list.model()->match(list.model()->index(0, 0, list.rootIndex()), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    if (rows.isEmpty()) return false;
    list.scrollTo(rows.first());
    PostDoubleClick(*list.viewport(), list.visualRect(rows.first()).center());
    return true;
}

bool ChooseFile(QWidget& window, const QString& file) {
    auto* dialog = qobject_cast<QFileDialog*>(&window);
    if (!dialog) return false;
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);
    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    return true;
}

class TRobot final : public QObject {
public:
    TRobot() {
        FReport.open(QIODevice::Append | QIODevice::Unbuffered);
        FWaiting.start();
        // The plug-in is made before Qt can run timers.
        QMetaObject::invokeMethod(
            this, [this] { startTimer(2); }, Qt::QueuedConnection);
    }

private:
    void timerEvent(QTimerEvent*) override {
        QWidget* window = TopWindow();
        const QString verb = FSteps.value(0).section(' ', 0, 0);
        const QString rest = FSteps.value(0).section(' ', 1);
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            Answer(*box, verb == "box" ? rest : QString());
            if (verb == "box") FinishStep();
        } else if (window && !FSteps.isEmpty() && TryStep(*window, verb, rest)) {
            FinishStep();
        } else if (window && FWaiting.hasExpired(kPatienceMs)) {
            std::_Exit(kExitCodeWhenStuck);
        }
    }

    void Answer(QMessageBox& box, const QString& caption) {
        Report({"box", box.windowTitle(), box.text()});
        for (QAbstractButton* button : box.buttons()) {
            if (caption.isEmpty() || button->text().remove('&') == caption) return button->click();
        }
        std::_Exit(kExitCodeWhenStuck);
    }

    bool TryStep(QWidget& window, const QString& verb, const QString& rest) {
        if (verb == "choose") return ChooseFile(window, rest);
        if (verb == "shot") return window.grab().save(rest);
        if (verb == "close") return QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection);
        if (verb == "key") {
            PostKey(window, QKeySequence(rest)[0], {});
            return true;
        }
        if (verb == "type") {
            for (const QChar letter : rest) PostKey(window, Qt::Key(letter.toUpper().unicode()), letter);
            return true;
        }
        const QString name = rest.section(' ', 0, 0);
        QWidget* control = name == "." ? &window : window.findChild<QWidget*>(name);
        return !name.isEmpty() && control && TryOnControl(*control, verb, rest.section(' ', 1));
    }

    bool TryOnControl(QWidget& control, const QString& verb, const QString& rest) {
        const QString first = rest.section(' ', 0, 0);
        const QString second = rest.section(' ', 1);
        if (verb == "await") return PropertyOf(control, first).startsWith(second);
        if (verb == "set") return control.setProperty(qPrintable(first), second);
        if (verb == "read") {
            Report({"read", PropertyOf(control, first)});
            return true;
        }
        if (!control.isVisible() || !control.isEnabled()) return false;
        if (auto* list = qobject_cast<QAbstractItemView*>(&control); list && verb == "open")
            return OpenRow(*list, rest);

        const QPoint point = rest.isEmpty() ? control.rect().center() : QPoint(first.toInt(), second.toInt());
        if (verb == "click") PostClick(control, point, QEvent::MouseButtonPress);
        if (verb == "doubleclick") PostDoubleClick(control, point);
        return verb == "click" || verb == "doubleclick";
    }

    void FinishStep() {
        Report({"step"});
        FSteps.removeFirst();
        FWaiting.restart();
    }

    void Report(const QStringList& fields) {
        for (const QString& field : fields) FReport.write(field.toUtf8() + '\0');
    }

    QStringList FSteps = qEnvironmentVariable("ROBOT_STEPS").split('\n', Qt::SkipEmptyParts);
    QFile FReport{qEnvironmentVariable("ROBOT_REPORT")};
    QElapsedTimer FWaiting;
};

}  // namespace

class TRobotPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "robot.json")

public:
    QObject* create(const QString&, const QString&) override {
        qunsetenv("QT_QPA_GENERIC_PLUGINS");  // programs that this one starts have their own user
        return new TRobot;
    }
};

}  // namespace zep

#include "robot.moc"
