#include "library/file_dialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QUrl>

#include "library/file_filter.h"
#include "platform/drives.h"
#include "ui/controls.h"
#include "ui/qt_text.h"

namespace zep {
namespace {

constexpr QSize kPreviewSize(200, 200);

QString AbsoluteQtPath(TextView path) { return QDir::current().absoluteFilePath(ToQtPath(path)); }

// Always Qt's own dialog: a desktop's native one would load its whole toolkit into the host, and takes no preview.
class TPathDialog : public QFileDialog {
public:
    TPathDialog(const char* name, const QString& caption) {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite | HideNameFilterDetails);
        setObjectName(name);
        setWindowTitle(caption);
        setDirectory(QDir::current());
    }

    void SetFilter(TextView filter) {
        QStringList filters;
        for (const Text& entry : NameFilters(filter)) filters << ToQString(entry);
        if (!filters.isEmpty()) setNameFilters(filters);
    }

    // Qt itself tells only the description, which two pairs may share.
    int FilterIndex() const { return findChild<QComboBox*>("fileTypeCombo")->currentIndex() + 1; }

    void StartAtFile(TextView file) {
        const QFileInfo start(AbsoluteQtPath(file));
        StartInFolder(start.isDir() ? start.filePath() : start.path());
        if (!start.isDir()) selectFile(start.fileName());
    }

    void StartInFolder(const QString& folder) {
        if (QFileInfo(folder).isDir()) setDirectory(folder);
    }

    std::optional<Text> Run() {
        if (exec() != Accepted) return std::nullopt;
        return FromQtPath(QDir::cleanPath(selectedFiles().value(0)));
    }
};

class TOpenDialog : public TPathDialog {
public:
    TOpenDialog(TextView initialFile, TextView filter) : TPathDialog("OpenDialog", "Öffnen") {
        SetFilter(filter);
        StartAtFile(initialFile);
    }
};

class TOpenPictureDialog final : public TOpenDialog {
public:
    TOpenPictureDialog(TextView initialFile, TextView filter) : TOpenDialog(initialFile, filter) {
        FPreview->setFixedSize(kPreviewSize);
        FPreview->setAlignment(Qt::AlignCenter);
        FPreview->setFrameShape(QFrame::StyledPanel);
        auto* panel = new QVBoxLayout;
        panel->addWidget(FPreview);
        panel->addWidget(FSize, 0, Qt::AlignHCenter);
        panel->addStretch();
        auto* grid = static_cast<QGridLayout*>(layout());
        grid->addLayout(panel, 1, grid->columnCount(), -1, 1);
        resize(size() + QSize(kPreviewSize.width(), 0));

        connect(this, &QFileDialog::currentChanged, this, &TOpenPictureDialog::ShowPreview);
        ShowPreview(AbsoluteQtPath(initialFile));
    }

private:
    void ShowPreview(const QString& file) {
        // Opening a pipe would hold the dialog for ever.
        const QImage picture = QFileInfo(file).isFile() ? QImageReader(file).read() : QImage();
        if (picture.isNull()) {
            FPreview->setText("(kein Bild)");
            FSize->clear();
            return;
        }
        const QSize room = picture.size().boundedTo(FPreview->contentsRect().size());
        FPreview->setPixmap(QPixmap::fromImage(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        FSize->setText(QString("%1 × %2").arg(picture.width()).arg(picture.height()));
    }

    QLabel* FPreview = NewLabel("Preview");
    QLabel* FSize = NewLabel("PictureSize");
};

class TFolderDialog final : public TPathDialog {
public:
    TFolderDialog(TextView initialFolder, const QString& caption) : TPathDialog("FolderDialog", caption) {
        setFileMode(Directory);
        setOption(ShowDirsOnly);
        StartInFolder(AbsoluteQtPath(initialFolder));
    }

    void OfferDrives() {
        QList<QUrl> drives;
        for (const char16_t letter : DriveLetters()) drives << QUrl::fromLocalFile(ToQtPath(Text{letter} + u":\\"));
        setSidebarUrls(drives);
    }

    void StayWithin(const QString& root) {
        FRoot = QDir::cleanPath(root);
        setSidebarUrls({QUrl::fromLocalFile(FRoot)});
        connect(this, &QFileDialog::directoryEntered, this, &TFolderDialog::TurnBackIfOutside, Qt::QueuedConnection);
        TurnBackIfOutside(directory().path());
    }

    // Qt saves the places in the side bar for all of the user's programs.
    ~TFolderDialog() override { setSidebarUrls(FUsersPlaces); }

    void accept() override {
        if (!TurnBackIfOutside(selectedFiles().value(0))) TPathDialog::accept();
    }

private:
    bool TurnBackIfOutside(const QString& folder) {
        const bool outside = !FRoot.isEmpty() && QDir(FRoot).relativeFilePath(folder).section('/', 0, 0) == "..";
        if (outside) setDirectory(FRoot);
        return outside;
    }

    QList<QUrl> FUsersPlaces = sidebarUrls();
    QString FRoot;
};

}  // namespace

std::optional<Text> ChooseFileToOpen(TextView initialFile, TextView filter) {
    return TOpenDialog(initialFile, filter).Run();
}

std::optional<Text> ChoosePictureToOpen(TextView initialFile, TextView filter) {
    return TOpenPictureDialog(initialFile, filter).Run();
}

std::optional<TSaveChoice> ChooseFileToSave(TextView filter) {
    TPathDialog dialog("SaveDialog", "Speichern unter");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.SetFilter(filter);
    const std::optional<Text> file = dialog.Run();
    if (!file) return std::nullopt;
    return TSaveChoice{WithDefaultExtension(*file, filter, dialog.FilterIndex()), dialog.FilterIndex()};
}

std::optional<Text> ChooseFolder(TextView initialFolder) {
    TFolderDialog dialog(initialFolder, "Verzeichnis auswählen");
    dialog.OfferDrives();
    return dialog.Run();
}

std::optional<Text> BrowseForFolder(TextView initialFolder, TextView caption, TextView root) {
    TFolderDialog dialog(initialFolder, ToQString(caption));
    if (QFileInfo(ToQtPath(root)).isDir()) dialog.StayWithin(AbsoluteQtPath(root));
    return dialog.Run();
}

}  // namespace zep
